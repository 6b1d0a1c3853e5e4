// The pictures only the Yarv edition and the edition without a flag show in their palace: the
// treaty-mode page's column headings (normal and pressed), its make-treaty button, the page
// the chosen nation's figures stand on, the tiny unit symbols beside its troop counts, the item
// list's header, card and rows, and the covert castle view's box and marks. They
// go under both editions' roots ("Yarv\" and the game folder itself); everything else of their
// palace is the Cirn palace's, which the other editions' files share.
#include "BuildContext.h"
#include "DialogPictures.h"

#include <string>

namespace
{
constexpr const char* TREATY_ROOTS[] = {"Yarv\\", ""};
constexpr int TREATY_HEADING_WIDTH = 80;
constexpr int TREATY_NAME_HEADING_WIDTH = 130;
constexpr int TREATY_HEADING_HEIGHT = 20;
constexpr int TREATY_BUTTON_WIDTH = 130;
constexpr int TREATY_BUTTON_HEIGHT = 36;
// The figures' page: from (624, 4) down to the troop rows' end, short of the tab row.
constexpr int TREATY_PAGE_WIDTH = 390;
constexpr int TREATY_PAGE_HEIGHT = 515;
// The troop table's band on the page (the rows stand at y 371 to 510 of the screen).
constexpr int TREATY_TROOPS_TOP = 357;
constexpr int TREATY_TINY_SIZE = 16;

// Two plates side by side: plain, then sunken (pressed), with a small mark in the middle.
void PaintHeadingPlates(CCanvas& c, uint32_t nMark)
{
    DT_PaintDialogPlates(c, 0x4A3A26, 2);
    const int w = c.Width() / 2;
    for (int i = 0; i < 2; ++i)
    {
        const float cx = i * w + w - 10.0f;
        c.FillCircle(cx, TREATY_HEADING_HEIGHT / 2.0f, 3.0f, DT_Rgb(nMark));
    }
}

// A seal-red plate with a quill across it, plain and pressed.
void PaintTreatyButton(CCanvas& c)
{
    DT_PaintDialogPlates(c, 0x7A2A1E, 2);
    for (int i = 0; i < 2; ++i)
    {
        const float x0 = i * TREATY_BUTTON_WIDTH + 14.0f, y = TREATY_BUTTON_HEIGHT / 2.0f;
        c.Line(x0, y + 8, x0 + 14, y - 8, 2.0f, DT_Rgb(0xF2E6C4));
        c.FillCircle(x0 + 16, y - 9, 3.0f, DT_Rgb(0xE8C060));
    }
}

void PaintFiguresPage(CCanvas& c)
{
    c.FillRoundRect(0, 0, TREATY_PAGE_WIDTH, TREATY_PAGE_HEIGHT, 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, TREATY_PAGE_WIDTH - 3, TREATY_PAGE_HEIGHT - 3, 7, DT_Rgb(0x4A3A28), DT_Rgb(0x241A10));
    // The troop table sits on a band of its own.
    c.FillRoundRect(12, TREATY_TROOPS_TOP, TREATY_PAGE_WIDTH - 12, TREATY_PAGE_HEIGHT - 8, 6, DT_Rgb(0x3A2A1A));
}

constexpr int ITEM_LIST_WIDTH = 462;
constexpr int ITEM_LIST_HEIGHT = 380;
constexpr int ITEM_CARD_WIDTH = 386;
constexpr int ITEM_CARD_HEIGHT = 512;
constexpr int ITEM_ROW_WIDTH = 400;
constexpr int ITEM_ROW_HEIGHT = 22;
constexpr int COVERT_BOX_WIDTH = 560;
constexpr int COVERT_BOX_HEIGHT = 270;
constexpr int COVERT_MARK_SIZE = 16;

// A dark page in a gold frame.
void PaintPage(CCanvas& c, int w, int h)
{
    c.FillRoundRect(0, 0, float(w), float(h), 8, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, float(w - 3), float(h - 3), 7, DT_Rgb(0x4A3A28), DT_Rgb(0x241A10));
}

// A mark unlit (a dark ring) and lit (a gold disc in it).
void PaintCovertMarks(CCanvas& c)
{
    const float m = COVERT_MARK_SIZE / 2.0f;
    for (int i = 0; i < 2; ++i)
    {
        const float cx = i * COVERT_MARK_SIZE + m;
        c.FillCircle(cx, m, m - 1.0f, DT_Rgb(0x1A120A));
        c.Ring(cx, m, m - 1.5f, 1.2f, DT_Rgb(0x8A7048));
        if (i == 1)
            c.FillCircle(cx, m, m - 4.0f, DT_Rgb(0xE8C060));
    }
}

// The unit kinds as the world map draws them, small: a spear, a shield, a bow, a horse's head and
// a rifle, in light ink on a dark disc.
enum ETinyUnit
{
    TINY_LIGHT_INFANTRY,
    TINY_HEAVY_INFANTRY,
    TINY_ARCHER,
    TINY_CAVALRY,
    TINY_RIFLE,
};
struct STinyUnit
{
    const char* pFile;
    ETinyUnit eKind;
};
constexpr STinyUnit TINY_UNITS[] = {
    {"images\\wrld\\wrld_icon_symbol_Linfantry_tiny.BMP", TINY_LIGHT_INFANTRY},
    {"images\\wrld\\wrld_icon_symbol_Hinfantry_tiny.BMP", TINY_HEAVY_INFANTRY},
    {"images\\wrld\\wrld_icon_symbol_archer_tiny.BMP", TINY_ARCHER},
    {"images\\wrld\\wrld_icon_symbol_cavalry_tiny.BMP", TINY_CAVALRY},
    {"images\\wrld\\wrld_icon_symbol_rifle_tiny.BMP", TINY_RIFLE},
};

void PaintTinyUnit(CCanvas& c, ETinyUnit eKind)
{
    const float s = TREATY_TINY_SIZE, m = s / 2.0f;
    c.FillCircle(m, m, m - 0.5f, DT_Rgb(0x2A2014));
    const SColor ink = DT_Rgb(0xF2E6C4);
    switch (eKind)
    {
    case TINY_LIGHT_INFANTRY:
        c.Line(4, s - 3, s - 4, 3, 1.5f, ink);
        c.FillPolygon({{s - 3, 2}, {s - 7, 4}, {s - 5, 6}}, ink);
        break;
    case TINY_HEAVY_INFANTRY:
        c.FillRoundRect(4, 3, s - 4, s - 4, 3, ink);
        break;
    case TINY_ARCHER:
        c.Ring(m - 2, m, 5.0f, 1.5f, ink);
        c.Line(m - 2, 3, m - 2, s - 3, 1.0f, ink);
        break;
    case TINY_CAVALRY:
        c.FillPolygon({{4, s - 3}, {6, 5}, {11, 3}, {13, 7}, {9, 8}, {9, s - 3}}, ink);
        break;
    case TINY_RIFLE:
        c.Line(3, s - 5, s - 3, 5, 2.0f, ink);
        c.Line(4, s - 4, 7, s - 3, 2.0f, ink);
        break;
    }
}
} // namespace

void DT_BuildOtherEditionPalaceImages(CBuildContext& context)
{
    for (const char* pRoot : TREATY_ROOTS)
    {
        const std::string wrld = std::string(pRoot) + "images\\wrld\\";
        for (const char* pName : {"dlgPalace_btn_TreatyMode_nationName.bmp", "dlgPalace_btn_TreatyMode_rulerName.bmp"})
            DT_BuildDialogPicture(
                context, wrld + pName, 2 * TREATY_NAME_HEADING_WIDTH, TREATY_HEADING_HEIGHT,
                [](CCanvas& c) { PaintHeadingPlates(c, 0xD8C89C); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_btn_TreatyMode_numCities.bmp", 2 * TREATY_HEADING_WIDTH, TREATY_HEADING_HEIGHT,
            [](CCanvas& c) { PaintHeadingPlates(c, 0xE8C060); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_btn_TreatyMode_numArmies.bmp", 2 * TREATY_HEADING_WIDTH, TREATY_HEADING_HEIGHT,
            [](CCanvas& c) { PaintHeadingPlates(c, 0xC04030); }, false);
        DT_BuildDialogPicture(context, wrld + "dlgPalace_btn_makeTreaty.bmp", 2 * TREATY_BUTTON_WIDTH,
                              TREATY_BUTTON_HEIGHT, PaintTreatyButton, true);
        DT_BuildDialogPicture(context, wrld + "dlgPalace_rankingInterface.bmp", TREATY_PAGE_WIDTH, TREATY_PAGE_HEIGHT,
                              PaintFiguresPage, false);
        // The item list's header and card, its rows (shorter than the other editions', so that
        // fifteen fit above the person list), the covert castle view's box and its marks.
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_panel_ItemList.bmp", ITEM_LIST_WIDTH, ITEM_LIST_HEIGHT,
            [](CCanvas& c) { PaintPage(c, ITEM_LIST_WIDTH, ITEM_LIST_HEIGHT); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_panel_ItemCard.bmp", ITEM_CARD_WIDTH, ITEM_CARD_HEIGHT,
            [](CCanvas& c) { PaintPage(c, ITEM_CARD_WIDTH, ITEM_CARD_HEIGHT); }, false);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_btn_Specialitems.BMP", 2 * ITEM_ROW_WIDTH, ITEM_ROW_HEIGHT,
            [](CCanvas& c) { DT_PaintDialogPlates(c, 0x4A3A28, 2); }, true);
        DT_BuildDialogPicture(
            context, wrld + "dlgPalace_icon_PanelBoxFull.bmp", COVERT_BOX_WIDTH, COVERT_BOX_HEIGHT,
            [](CCanvas& c) { PaintPage(c, COVERT_BOX_WIDTH, COVERT_BOX_HEIGHT); }, false);
        DT_BuildDialogPicture(context, wrld + "dlgPalace_icon_CovertMark.bmp", 2 * COVERT_MARK_SIZE, COVERT_MARK_SIZE,
                              PaintCovertMarks, true);
        for (const STinyUnit& unit : TINY_UNITS)
            DT_BuildDialogPicture(
                context, std::string(pRoot) + unit.pFile, TREATY_TINY_SIZE, TREATY_TINY_SIZE,
                [&unit](CCanvas& c) { PaintTinyUnit(c, unit.eKind); }, true);
    }
}
