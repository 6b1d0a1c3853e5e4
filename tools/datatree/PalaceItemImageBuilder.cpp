// The special items' pictures: every item type's icon in three sizes (the row's tiny icon, the
// slot's mini icon and the card's full picture), each a plate with the item drawn on it (a blade,
// a banner, a book, a crown, a bow, an instrument...), the stand-ins the palace falls back on, and
// the palace's items panel with the row's well, the description, the general's table and the five
// slots where the equipment area lies.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int ITEM_ICON_CELLS = 3;
constexpr int ITEM_TINY_SIZE = 31;
constexpr int ITEM_MINI_SIZE = 58;
constexpr int ITEM_FULL_SIZE = 120;
// The types drawn: the campaigns' items are among them.
constexpr int ITEM_TYPES_DRAWN = 60;
constexpr int ITEM_PANEL_WIDTH = 381;
constexpr int ITEM_PANEL_HEIGHT = 290;

enum EItemShape
{
    ITEM_SHAPE_BLADE,
    ITEM_SHAPE_BANNER,
    ITEM_SHAPE_BOOK,
    ITEM_SHAPE_CROWN,
    ITEM_SHAPE_BOW,
    ITEM_SHAPE_INSTRUMENT,
    ITEM_SHAPE_SPEAR,
    ITEM_SHAPE_AXE,
    ITEM_SHAPE_HELM,
    ITEM_SHAPE_MAIL,
    ITEM_SHAPE_COUNT
};

// What the sample campaigns' items are; other types take a shape by their number.
struct SItemLook
{
    int nType;
    EItemShape eShape;
};
constexpr SItemLook ITEM_LOOKS[] = {
    {1, ITEM_SHAPE_BANNER}, {2, ITEM_SHAPE_CROWN},       {5, ITEM_SHAPE_BLADE},       {9, ITEM_SHAPE_BLADE},
    {11, ITEM_SHAPE_SPEAR}, {13, ITEM_SHAPE_BOW},        {21, ITEM_SHAPE_HELM},       {22, ITEM_SHAPE_AXE},
    {29, ITEM_SHAPE_BOOK},  {33, ITEM_SHAPE_MAIL},       {36, ITEM_SHAPE_BANNER},     {37, ITEM_SHAPE_INSTRUMENT},
    {0, ITEM_SHAPE_BLADE},  {6, ITEM_SHAPE_SPEAR},       {8, ITEM_SHAPE_MAIL},        {10, ITEM_SHAPE_AXE},
    {12, ITEM_SHAPE_AXE},   {14, ITEM_SHAPE_BLADE},      {18, ITEM_SHAPE_INSTRUMENT}, {20, ITEM_SHAPE_BLADE},
    {24, ITEM_SHAPE_BOW},   {25, ITEM_SHAPE_INSTRUMENT}, {26, ITEM_SHAPE_BOW},        {32, ITEM_SHAPE_BOOK},
};

EItemShape ItemShapeOf(int nType)
{
    for (const SItemLook& look : ITEM_LOOKS)
        if (look.nType == nType)
            return look.eShape;
    return static_cast<EItemShape>(nType % ITEM_SHAPE_COUNT);
}

// A metal or cloth colour that differs from one type to the next.
SColor ItemColourOf(int nType)
{
    static const uint32_t COLOURS[] = {0xD8D8E0, 0xC8402C, 0xE8C060, 0x3C78C0, 0x58A048, 0x9A6AC8, 0xD09040};
    return DT_Rgb(COLOURS[nType % (sizeof(COLOURS) / sizeof(COLOURS[0]))]);
}

const SColor ITEM_WOOD = DT_Rgb(0x7A4E24);
const SColor ITEM_GOLD = DT_Rgb(0xF2D88E);

// The item's shape in a square of side s at (x0, y0).
void PaintItemShape(CCanvas& c, float x0, float y0, float s, EItemShape eShape, const SColor& colour)
{
    const float cx = x0 + s / 2, cy = y0 + s / 2, u = s / 10;
    switch (eShape)
    {
    case ITEM_SHAPE_BLADE:
        c.FillPolygon({{cx - u * 0.6f, cy + u},
                       {cx + u * 0.6f, cy + u},
                       {cx + u * 0.4f, y0 + u},
                       {cx, y0 + u * 0.3f},
                       {cx - u * 0.4f, y0 + u}},
                      colour);
        c.FillRoundRect(cx - u * 2, cy + u, cx + u * 2, cy + u * 1.6f, u * 0.3f, ITEM_GOLD);
        c.FillRoundRect(cx - u * 0.4f, cy + u * 1.6f, cx + u * 0.4f, y0 + s - u, u * 0.2f, ITEM_WOOD);
        break;
    case ITEM_SHAPE_BANNER:
        c.FillRoundRect(x0 + u * 2, y0 + u, x0 + u * 2.6f, y0 + s - u, u * 0.2f, ITEM_WOOD);
        c.FillPolygon({{x0 + u * 2.6f, y0 + u * 1.5f},
                       {x0 + s - u * 1.5f, y0 + u * 2.5f},
                       {x0 + u * 5.5f, cy},
                       {x0 + s - u * 1.5f, cy + u * 1.5f},
                       {x0 + u * 2.6f, cy + u}},
                      colour);
        break;
    case ITEM_SHAPE_BOOK:
        c.FillRoundRect(x0 + u * 2, y0 + u * 2, x0 + s - u * 2, y0 + s - u * 2, u * 0.5f, colour);
        c.FillRoundRect(x0 + u * 3, y0 + u * 2.5f, x0 + s - u * 2.5f, y0 + s - u * 2.5f, u * 0.3f, DT_Rgb(0xF0E6C8));
        c.Line(x0 + u * 4, cy - u, x0 + s - u * 3.5f, cy - u, u * 0.3f, DT_Rgb(0x6A5A40));
        c.Line(x0 + u * 4, cy + u, x0 + s - u * 3.5f, cy + u, u * 0.3f, DT_Rgb(0x6A5A40));
        break;
    case ITEM_SHAPE_CROWN:
        c.FillPolygon({{x0 + u * 1.5f, cy + u * 2},
                       {x0 + u * 1.5f, cy - u * 2},
                       {x0 + u * 3.3f, cy},
                       {cx, cy - u * 3},
                       {x0 + s - u * 3.3f, cy},
                       {x0 + s - u * 1.5f, cy - u * 2},
                       {x0 + s - u * 1.5f, cy + u * 2}},
                      ITEM_GOLD);
        c.FillCircle(cx, cy + u * 0.8f, u * 0.8f, colour);
        break;
    case ITEM_SHAPE_BOW:
        // The bow's curve, a half circle in short strokes.
        for (int i = 0; i < 8; ++i)
        {
            const float a0 = -1.5708f + i * 0.3927f, a1 = a0 + 0.3927f;
            c.Line(cx - u * 2 + std::cos(a0) * u * 3.8f, cy + std::sin(a0) * u * 3.8f,
                   cx - u * 2 + std::cos(a1) * u * 3.8f, cy + std::sin(a1) * u * 3.8f, u * 0.8f, ITEM_WOOD);
        }
        c.Line(cx - u * 2, cy - u * 3.8f, cx - u * 2, cy + u * 3.8f, u * 0.25f, colour);
        c.Line(cx - u * 2, cy, cx + u * 3, cy, u * 0.3f, colour);
        break;
    case ITEM_SHAPE_INSTRUMENT:
        c.Ring(cx, cy, u * 3.2f, u * 0.6f, ITEM_GOLD);
        c.Ring(cx, cy, u * 1.8f, u * 0.4f, colour);
        c.Line(cx - u * 3.2f, cy, cx + u * 3.2f, cy, u * 0.3f, ITEM_GOLD);
        break;
    case ITEM_SHAPE_SPEAR:
        c.Line(x0 + u * 2, y0 + s - u * 2, x0 + s - u * 3, y0 + u * 3, u * 0.5f, ITEM_WOOD);
        c.FillPolygon({{x0 + s - u * 3.8f, y0 + u * 2.6f}, {x0 + s - u, y0 + u}, {x0 + s - u * 2.6f, y0 + u * 3.8f}},
                      colour);
        break;
    case ITEM_SHAPE_AXE:
        // A round head on the shaft's top, its back edge against the shaft.
        c.FillCircle(cx + u * 1.2f, y0 + u * 3.2f, u * 2.4f, colour);
        c.Line(cx, y0 + u, cx, y0 + s - u, u * 0.7f, ITEM_WOOD);
        break;
    case ITEM_SHAPE_HELM:
        c.FillCircle(cx, cy, u * 3.2f, colour);
        c.FillRoundRect(cx - u * 3.4f, cy, cx + u * 3.4f, cy + u * 3.2f, u * 0.4f, colour);
        c.FillRoundRect(cx - u * 2.2f, cy - u * 0.3f, cx + u * 2.2f, cy + u * 0.6f, 0, DT_Rgb(0x1A120A));
        break;
    default:
        c.FillPolygon({{cx - u * 3, y0 + u * 2},
                       {cx + u * 3, y0 + u * 2},
                       {cx + u * 3.6f, cy + u * 3.5f},
                       {cx - u * 3.6f, cy + u * 3.5f}},
                      colour);
        c.Line(cx - u * 3, cy - u, cx + u * 3, cy - u, u * 0.3f, ITEM_GOLD);
        c.Line(cx - u * 3.2f, cy + u, cx + u * 3.2f, cy + u, u * 0.3f, ITEM_GOLD);
        break;
    }
}

// An icon sheet: the plates, each with the item on it.
void BuildItemIcon(CBuildContext& context, const std::string& path, int nSize, int nCells, EItemShape eShape,
                   const SColor& colour)
{
    DT_BuildDialogPicture(
        context, DT_EditionPath(path.c_str()), nSize * nCells, nSize,
        [=](CCanvas& c)
        {
            DT_PaintDialogPlates(c, 0x2E2216, nCells);
            for (int i = 0; i < nCells; ++i)
                PaintItemShape(c, float(i * nSize), 0, float(nSize), eShape, colour);
        },
        true);
}

void BuildItemIcons(CBuildContext& context, const std::string& stem, EItemShape eShape, const SColor& colour)
{
    BuildItemIcon(context, stem + "Tiny.bmp", ITEM_TINY_SIZE, ITEM_ICON_CELLS, eShape, colour);
    BuildItemIcon(context, stem + "Mini.bmp", ITEM_MINI_SIZE, ITEM_ICON_CELLS, eShape, colour);
    BuildItemIcon(context, stem + ".bmp", ITEM_FULL_SIZE, 1, eShape, colour);
}

void PaintItemsPanel(CCanvas& c)
{
    const float w = ITEM_PANEL_WIDTH, h = ITEM_PANEL_HEIGHT;
    c.FillRoundRect(0, 0, w, h, 6, DT_DialogGold());
    c.FillRoundRectGradient(2, 2, w - 2, h - 2, 5, DT_Rgb(0x4A3A28), DT_Rgb(0x241A12));
    // The row's well between the arrows, the description under it, the general's table and the
    // equipment area with its five slot frames.
    c.FillRoundRect(20, 2, 344, 40, 3, DT_Rgb(0x1C150E));
    c.FillRoundRect(6, 42, w - 6, 128, 3, DT_Rgb(0x2A2016));
    c.FillRoundRect(6, 132, w - 6, 206, 3, DT_Rgb(0x1C150E));
    c.Bevel(6, 132, ITEM_PANEL_WIDTH - 6, 206, 2, 0.4f, true);
    c.FillRoundRect(0, 210, w, h - 2, 4, DT_Rgb(0x30241A));
    for (int k = 0; k < 5; ++k)
    {
        const float x = 7.0f + k * (ITEM_MINI_SIZE + 12);
        c.FillRoundRect(x - 2, 215, x + ITEM_MINI_SIZE + 2, 277, 3, DT_DialogGold());
        c.FillRoundRect(x, 217, x + ITEM_MINI_SIZE, 275, 2, DT_Rgb(0x140E08));
    }
}
} // namespace

void DT_BuildPalaceItemImages(CBuildContext& context)
{
    char stem[96] = {};
    for (int nType = 0; nType < ITEM_TYPES_DRAWN; ++nType)
    {
        std::snprintf(stem, sizeof(stem), "images\\cmn\\specialitems\\cmn_specialitems_Item%03d", nType);
        BuildItemIcons(context, stem, ItemShapeOf(nType), ItemColourOf(nType));
    }
    // What an item without a picture of its own shows.
    BuildItemIcons(context, "images\\cmn\\specialitems\\cmn_specialitems_Other001", ITEM_SHAPE_COUNT, DT_Rgb(0x8A8A8A));
    BuildItemIcon(context, "images\\cmn\\specialitems\\cmn_specialitems_Dummy001Tiny.bmp", ITEM_TINY_SIZE,
                  ITEM_ICON_CELLS, ITEM_SHAPE_COUNT, DT_Rgb(0x5A5A5A));
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\dlgPalace_panel_spitems.BMP"), ITEM_PANEL_WIDTH,
                          ITEM_PANEL_HEIGHT, PaintItemsPanel, false);
}
