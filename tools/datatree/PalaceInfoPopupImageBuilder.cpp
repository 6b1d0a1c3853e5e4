// The panel under the palace's city information pop-up that holds a nation's attitude toward the
// selected nation: its friendliness and the eleven lines of its causes.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

namespace
{
constexpr int INFO_CAUSES_WIDTH = 220;
constexpr int INFO_CAUSES_HEIGHT = 232;
} // namespace

void DT_BuildPalaceInfoPopupImages(CBuildContext& context)
{
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\wrld\\dlgPalace_info_popup_causes.BMP"), INFO_CAUSES_WIDTH, INFO_CAUSES_HEIGHT,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, INFO_CAUSES_WIDTH, INFO_CAUSES_HEIGHT, 6, DT_DialogGold());
            c.FillRoundRectGradient(2, 2, INFO_CAUSES_WIDTH - 2, INFO_CAUSES_HEIGHT - 2, 5, DT_Rgb(0x3A2C1E),
                                    DT_Rgb(0x1E160E));
        },
        false);
}
