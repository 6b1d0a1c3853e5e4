// The pictures of the world map's own dialogs, in the style of the common dialogs: the sheet of
// the treaty offers and of the successor's choice, the civil rewards' sheet and their token (a
// gold medal on a colour-keyed ground).
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "Scenery.h"

namespace
{
constexpr int WRLD_DIALOG_WIDTH = 598;
constexpr int WRLD_DIALOG_HEIGHT = 350;
constexpr int WRLD_TOKEN_SIZE = 36;

void PaintWrldDialogSheet(CCanvas& canvas)
{
    DT_PaintPanel(canvas, 0, 0, canvas.Width(), canvas.Height(), 0.95f);
}

// A gold medal on its red ribbon.
void PaintRewardToken(CCanvas& canvas)
{
    const float s = static_cast<float>(canvas.Width());
    canvas.FillPolygon({{s * 0.3f, 0}, {s * 0.5f, s * 0.35f}, {s * 0.7f, 0}}, DT_Rgb(0x8A1A14));
    canvas.FillCircle(s * 0.5f, s * 0.6f, s * 0.36f, DT_Rgb(0x7A5A18));
    canvas.FillCircle(s * 0.5f, s * 0.6f, s * 0.3f, DT_DialogGold());
    canvas.Ring(s * 0.5f, s * 0.6f, s * 0.2f, 1.5f, DT_Rgb(0xF2D88E));
    DT_KeyTheEdges(canvas);
}
} // namespace

void DT_BuildWorldMapDialogImages(CBuildContext& context)
{
    for (const char* pPath :
         {"images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp", "images\\wrld\\dlgPopularityReward_bkgnd.bmp"})
        DT_BuildDialogPicture(context, DT_EditionPath(pPath), WRLD_DIALOG_WIDTH, WRLD_DIALOG_HEIGHT,
                              PaintWrldDialogSheet, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_civilReward.bmp"), WRLD_TOKEN_SIZE,
                          WRLD_TOKEN_SIZE, PaintRewardToken, true);
    // The civil reward's tree: the lines from the ruler to his officials and down the governors.
    const struct
    {
        const char* pPath;
        int nWidth, nHeight;
    } lines[] = {{"images\\wrld\\dlgPopularityReward_icon_Hline.bmp", 35, 3},
                 {"images\\wrld\\dlgPopularityReward_icon_LongHline.bmp", 35, 3},
                 {"images\\wrld\\dlgPopularityReward_icon_Vline.bmp", 3, 113}};
    for (const auto& line : lines)
        DT_BuildDialogPicture(
            context, DT_EditionPath(line.pPath), line.nWidth, line.nHeight,
            [](CCanvas& c) { c.FillRoundRect(0, 0, c.Width(), c.Height(), 0, DT_DialogGold()); }, false);
}
