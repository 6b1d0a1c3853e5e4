// The pictures of the palace's messenger panel that its castle and army lists add: the short up and
// down arrows beside each list, in three looks (normal, lit, pressed).
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

namespace
{
constexpr int MESSENGER_ARROW_WIDTH = 20;
constexpr int MESSENGER_ARROW_HEIGHT = 20;
constexpr int MESSENGER_ARROW_LOOKS = 3;

void PaintMessengerArrows(CCanvas& c, bool bUp)
{
    DT_PaintDialogPlates(c, 0x5A3A20, MESSENGER_ARROW_LOOKS);
    const float d = bUp ? -1.0f : 1.0f;
    for (int i = 0; i < MESSENGER_ARROW_LOOKS; ++i)
    {
        const float cx = i * MESSENGER_ARROW_WIDTH + MESSENGER_ARROW_WIDTH / 2.0f;
        const float cy = MESSENGER_ARROW_HEIGHT / 2.0f;
        c.FillPolygon({{cx - 5, cy - d * 4}, {cx + 5, cy - d * 4}, {cx, cy + d * 4}},
                      i == 0 ? DT_Rgb(0xF2D88E) : DT_Rgb(0xFFF4C8));
    }
}
} // namespace

void DT_BuildPalaceMessengerImages(CBuildContext& context)
{
    for (const bool bUp : {true, false})
        DT_BuildDialogPicture(
            context,
            DT_EditionPath(bUp ? "images\\wrld\\dlgPalace_btn_uparrow_short.BMP"
                               : "images\\wrld\\dlgPalace_btn_dnarrow_short.BMP"),
            MESSENGER_ARROW_LOOKS * MESSENGER_ARROW_WIDTH, MESSENGER_ARROW_HEIGHT,
            [bUp](CCanvas& c) { PaintMessengerArrows(c, bUp); }, true);
}
