// The pictures of the details the palace shows beside its map: the box they stand in, the small
// icons of a governor's loyalty, popularity and political skill and of an army's soldiers, morale
// and supplies, and the empty portrait of a city without governor.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

#include <functional>

namespace
{
constexpr int DETAILS_BOX_WIDTH = 170;
constexpr int DETAILS_BOX_HEIGHT = 96;
constexpr int DETAILS_ICON_SIZE = 16;
constexpr int DETAILS_PORTRAIT_WIDTH = 40;
constexpr int DETAILS_PORTRAIT_HEIGHT = 50;
// The tiny portraits' size: the map's governors.
constexpr int DETAILS_TINY_WIDTH = 24;
constexpr int DETAILS_TINY_HEIGHT = 30;
const SColor DETAILS_INK = DT_Rgb(0xF2D88E);

void PaintDetailsBox(CCanvas& c)
{
    c.FillRoundRect(0, 0, DETAILS_BOX_WIDTH, DETAILS_BOX_HEIGHT, 6, DT_DialogGold());
    c.FillRoundRectGradient(2, 2, DETAILS_BOX_WIDTH - 2, DETAILS_BOX_HEIGHT - 2, 5, DT_Rgb(0x3A2C1C), DT_Rgb(0x160F08));
}

void PaintEmptyPortrait(CCanvas& c)
{
    c.FillRoundRect(0, 0, DETAILS_PORTRAIT_WIDTH, DETAILS_PORTRAIT_HEIGHT, 3, DT_Rgb(0x2A2018));
    // A head and shoulders in outline: nobody sits here.
    c.FillCircle(20, 18, 9, DT_Rgb(0x4A3C2C));
    c.FillRoundRect(6, 32, 34, 50, 8, DT_Rgb(0x4A3C2C));
}

void PaintEmptyTinyPortrait(CCanvas& c)
{
    c.FillRoundRect(0, 0, DETAILS_TINY_WIDTH, DETAILS_TINY_HEIGHT, 2, DT_Rgb(0x2A2018));
    c.FillCircle(12, 11, 5.5f, DT_Rgb(0x4A3C2C));
    c.FillRoundRect(4, 19, 20, 30, 5, DT_Rgb(0x4A3C2C));
}

// One small icon: a disc in the icon's colour with a mark that tells it from the others.
void PaintIcon(CCanvas& c, const SColor& colour, int nMarks)
{
    c.FillCircle(8, 8, 7.5f, DT_Rgb(0x140E08));
    c.FillCircle(8, 8, 6.5f, colour);
    for (int k = 0; k < nMarks; ++k)
        c.FillCircle(5.0f + float(k) * 3.0f, 8, 1.2f, DETAILS_INK);
}

struct SDetailsIcon
{
    const char* pPath;
    uint32_t rgb;
    int nMarks;
};
constexpr SDetailsIcon DETAILS_ICONS[] = {
    {"images\\wrld\\dlgPalace_icon_loyalty.bmp", 0x2E6A3A, 1},
    {"images\\wrld\\dlgPalace_icon_influence.bmp", 0x2E4A8A, 2},
    {"images\\wrld\\dlgPalace_icon_satisfaction.bmp", 0x8A6A20, 3},
    {"images\\wrld\\dlgPalace_icon_armyUnits.bmp", 0x8A2A20, 1},
    {"images\\wrld\\dlgPalace_icon_armyMorale.bmp", 0x6A2A6A, 2},
    {"images\\wrld\\dlgPalace_icon_armySupply.bmp", 0x5A4A20, 3},
    // The spreadsheet's status column: on his way, at home, with an army.
    {"images\\wrld\\dlgPalace_icon_arrivingPerson.bmp", 0xC08A20, 1},
    {"images\\wrld\\dlgPalace_icon_inCity.bmp", 0x2E6A3A, 2},
    {"images\\wrld\\dlgPalace_icon_inArmy.bmp", 0x8A2A20, 3},
};
} // namespace

void DT_BuildPalaceMapDetailImages(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_panel_mapDetails.bmp"), DETAILS_BOX_WIDTH,
                          DETAILS_BOX_HEIGHT, PaintDetailsBox, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_icon_noGovernorPortraitMini.bmp"),
                          DETAILS_PORTRAIT_WIDTH, DETAILS_PORTRAIT_HEIGHT, PaintEmptyPortrait, false);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_icon_noGovernorPortraitTiny.bmp"),
                          DETAILS_TINY_WIDTH, DETAILS_TINY_HEIGHT, PaintEmptyTinyPortrait, true);
    for (const SDetailsIcon& icon : DETAILS_ICONS)
        DT_BuildDialogPicture(
            context, DT_EditionPath(icon.pPath), DETAILS_ICON_SIZE, DETAILS_ICON_SIZE,
            [&icon](CCanvas& c) { PaintIcon(c, DT_Rgb(icon.rgb), icon.nMarks); }, true);
}
