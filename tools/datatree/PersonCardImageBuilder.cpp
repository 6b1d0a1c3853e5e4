// The pictures of the person card and the general-info pop-up, drawn by code in the style of the other campaign
// dialogs: its background and the blank one of the whole biography, the troop-kind and battle-record icons, the
// royal-family marks on the portrait, and its two buttons (normal and pressed side by side).
// Colour-keyed pictures keep their top-left pixel in the key colour.
#include "BuildContext.h"
#include "Canvas.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include <cmath>
#include <functional>
#include <string>

namespace
{
const SColor kLight = DT_Rgb(0xF2D88E);
const SColor kDark = DT_Rgb(0x2E2216);
constexpr int ICON_W = 40;
constexpr int ICON_H = 30;
constexpr int MARK_SIZE = 22;
constexpr int MINI_MARK_SIZE = 14;

// The card: a panel with a darker inset behind each column and the biography box.
void PaintCard(CCanvas& c)
{
    DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
    DT_PaintPanel(c, 8, 20, 296, 232, 0.55f);
    DT_PaintPanel(c, 304, 20, 590, 210, 0.55f);
    DT_PaintPanel(c, 8, 236, 296, 326, 0.55f);
    DT_PaintPanel(c, 304, 218, 590, 326, 0.55f);
}

// A plate on which each icon draws its symbol.
// It fills the whole picture: the key colour would fringe a rounded edge.
void PaintIconPlate(CCanvas& c)
{
    c.FillRoundRect(0, 0, ICON_W, ICON_H, 0, kDark);
    c.Bevel(0, 0, ICON_W, ICON_H, 2, 0.3f);
}

void Star(CCanvas& c, float cx, float cy, float r, const SColor& colour)
{
    std::vector<SPointF> points;
    for (int i = 0; i < 10; ++i)
    {
        const float a = -PI / 2 + i * PI / 5;
        const float rr = i % 2 ? r * 0.45f : r;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.FillPolygon(points, colour);
}

using Painter = std::function<void(CCanvas&)>;

Painter Symbol(const char* pKind)
{
    const std::string kind = pKind;
    return [kind](CCanvas& c)
    {
        PaintIconPlate(c);
        const float cx = ICON_W / 2.0f, cy = ICON_H / 2.0f;
        if (kind == "cavalry")
        {
            c.Ring(cx, cy + 2, 8, 3, kLight);
            c.FillRoundRect(cx - 10, cy + 6, cx + 10, cy + 12, 0, kDark);
        }
        else if (kind == "linf")
            c.Line(cx - 8, cy + 10, cx + 8, cy - 10, 2, kLight);
        else if (kind == "hinf")
            c.FillPolygon({{cx - 8, cy - 10}, {cx + 8, cy - 10}, {cx + 8, cy}, {cx, cy + 11}, {cx - 8, cy}}, kLight);
        else if (kind == "archer")
        {
            c.Ring(cx + 4, cy, 10, 2, kLight);
            c.FillRoundRect(cx + 4, cy - 12, cx + 16, cy + 12, 0, kDark);
            c.Line(cx - 10, cy, cx + 8, cy, 2, kLight);
        }
        else if (kind == "rifle")
        {
            c.Ring(cx - 4, cy + 4, 6, 2, kLight);
            c.Line(cx - 12, cy - 6, cx + 12, cy - 6, 2, kLight);
        }
        else if (kind == "battlefield")
        {
            c.Line(cx - 9, cy - 9, cx + 9, cy + 9, 2.5f, kLight);
            c.Line(cx + 9, cy - 9, cx - 9, cy + 9, 2.5f, kLight);
        }
        else if (kind == "supply")
        {
            // A tied sack of grain.
            c.FillRoundRect(cx - 8, cy - 4, cx + 8, cy + 11, 6, kLight);
            c.FillPolygon({{cx - 4, cy - 11}, {cx + 4, cy - 11}, {cx + 2, cy - 4}, {cx - 2, cy - 4}}, kLight);
            c.Line(cx - 4, cy - 4, cx + 4, cy - 4, 2, kDark);
        }
        else if (kind == "bravery")
            Star(c, cx, cy, 11, kLight);
        else if (kind == "flag")
        {
            c.Line(cx - 8, cy - 11, cx - 8, cy + 11, 2, kLight);
            c.FillPolygon({{cx - 7, cy - 11}, {cx + 10, cy - 6}, {cx - 7, cy}}, DT_Rgb(0xC04030));
        }
        else
        {
            c.FillCircle(cx, cy - 2, 8, kLight);
            c.FillRoundRect(cx - 6, cy + 6, cx + 6, cy + 12, 2, kLight);
        }
    };
}

// A mark in a corner of the portrait, on a small plate: a crown, a ring, a small figure or a star.
Painter Mark(int nKind)
{
    return [nKind](CCanvas& c)
    {
        const float s = MARK_SIZE;
        c.FillRoundRect(0, 0, s, s, 0, kDark);
        c.Bevel(0, 0, MARK_SIZE, MARK_SIZE, 1, 0.4f);
        if (nKind == 0)
            c.FillPolygon({{5, 15}, {5, 7}, {8, 11}, {11, 5}, {14, 11}, {17, 7}, {17, 15}}, kLight);
        else if (nKind == 1)
            c.Ring(s / 2, s / 2, 5, 2, kLight);
        else if (nKind == 2)
        {
            c.FillCircle(s / 2, 8, 3, kLight);
            c.FillRoundRect(8, 11, 14, 17, 2, kLight);
        }
        else
            Star(c, s / 2, s / 2, 6, kLight);
    };
}

// The same marks for the small portraits, on a plate of MINI_MARK_SIZE.
Painter MiniMark(int nKind)
{
    return [nKind](CCanvas& c)
    {
        const float s = MINI_MARK_SIZE;
        c.FillRoundRect(0, 0, s, s, 0, kDark);
        c.Bevel(0, 0, MINI_MARK_SIZE, MINI_MARK_SIZE, 1, 0.4f);
        if (nKind == 0)
            c.FillPolygon({{3, 10}, {3, 5}, {5, 7}, {7, 3}, {9, 7}, {11, 5}, {11, 10}}, kLight);
        else if (nKind == 1)
            c.Ring(s / 2, s / 2, 3.5f, 1.5f, kLight);
        else if (nKind == 2)
        {
            c.FillCircle(s / 2, 5, 2, kLight);
            c.FillRoundRect(5, 7, 9, 11, 1, kLight);
        }
        else
            Star(c, s / 2, s / 2, 4, kLight);
    };
}

// Two cells: a plate with a label shape, and the same pressed.
Painter TwoCellButton(bool bHead)
{
    return [bHead](CCanvas& c)
    {
        const int w = c.Width() / 2, h = c.Height();
        for (int i = 0; i < 2; ++i)
        {
            const float x0 = static_cast<float>(i * w);
            c.FillRoundRect(x0 + 1, 1, x0 + w - 1, static_cast<float>(h - 1), 5, DT_DialogGold());
            c.FillRoundRect(x0 + 3, 3, x0 + w - 3, static_cast<float>(h - 3), 4, DT_Rgb(i ? 0x2A1C10 : 0x5A3A20));
            const float cx = x0 + w / 2.0f, cy = h / 2.0f;
            if (bHead)
            {
                c.FillCircle(cx, cy - 3, 6, kLight);
                c.FillRoundRect(cx - 5, cy + 3, cx + 5, cy + 8, 2, kLight);
            }
            else
                for (int k = -1; k <= 1; ++k)
                    c.FillCircle(cx + k * 7.0f, cy, 2.5f, kLight);
        }
    };
}

// Three cells side by side (normal, highlighted, pressed), each with the symbol on its plate.
Painter ThreeCellPlate(uint32_t base, int nSymbol)
{
    return [base, nSymbol](CCanvas& c)
    {
        DT_PaintDialogPlates(c, base, 3);
        const int w = c.Width() / 3, h = c.Height();
        for (int i = 0; i < 3; ++i)
        {
            const float cx = i * w + w / 2.0f, cy = h / 2.0f, r = h * 0.22f;
            if (nSymbol == 1 || nSymbol == 2) // plus, minus
            {
                c.Line(cx - r, cy, cx + r, cy, 2.5f, kLight);
                if (nSymbol == 1)
                    c.Line(cx, cy - r, cx, cy + r, 2.5f, kLight);
            }
            else if (nSymbol == 3 || nSymbol == 4) // up, down
            {
                const float d = nSymbol == 3 ? -1.0f : 1.0f;
                c.FillPolygon({{cx - r, cy - d * r * 0.6f}, {cx + r, cy - d * r * 0.6f}, {cx, cy + d * r}}, kLight);
            }
            else if (nSymbol == 5 || nSymbol == 6) // next, previous
            {
                const float d = nSymbol == 5 ? 1.0f : -1.0f;
                c.FillPolygon({{cx - d * r * 0.6f, cy - r}, {cx + d * r, cy}, {cx - d * r * 0.6f, cy + r}}, kLight);
            }
        }
    };
}

// A unit-type panel in three cells, with the kind's symbol at its left.
Painter TypePanel(const char* pKind)
{
    const std::string kind = pKind;
    return [kind](CCanvas& c)
    {
        ThreeCellPlate(0x3A2A18, 0)(c);
        const int w = c.Width() / 3;
        for (int i = 0; i < 3; ++i)
        {
            CCanvas icon(ICON_W, ICON_H);
            Symbol(kind.c_str())(icon);
            for (int y = 0; y < ICON_H; ++y)
                for (int x = 0; x < ICON_W; ++x)
                    c.Set(i * w + w - ICON_W - 8 + x, 8 + y, icon.Get(x, y));
        }
    };
}

// A skill bar in 20 rows, each a twentieth longer; the rest of a row is the key colour.
Painter Bars(uint32_t rgb)
{
    return [rgb](CCanvas& c)
    {
        const int rowHeight = c.Height() / 20;
        for (int row = 0; row < 20; ++row)
        {
            const float length = c.Width() * (row + 1) / 20.0f;
            c.FillRoundRect(0, static_cast<float>(row * rowHeight + 1), length,
                            static_cast<float>((row + 1) * rowHeight - 1), 0, DT_Rgb(rgb));
        }
    };
}

void BuildGeneralInfoImages(CBuildContext& context)
{
    const auto path = [](const char* pName) { return DT_EditionPath((std::string("images\\cmn\\") + pName).c_str()); };
    DT_BuildDialogPicture(
        context, path("general_info_popup_bkgnd.bmp"), 700, 560,
        [](CCanvas& c)
        {
            DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
            DT_PaintPanel(c, 8, 8, 214, 250, 0.55f);
            DT_PaintPanel(c, 8, 256, 214, 372, 0.55f);
            DT_PaintPanel(c, 226, 66, 690, 430, 0.55f);
            DT_PaintPanel(c, 226, 436, 690, 496, 0.55f);
        },
        false);
    DT_BuildDialogPicture(context, path("general_info_btn_scrollUp.bmp"), 3 * 32, 28, ThreeCellPlate(0x5A3A20, 3),
                          false);
    DT_BuildDialogPicture(context, path("general_info_btn_scrollDn.bmp"), 3 * 32, 28, ThreeCellPlate(0x5A3A20, 4),
                          false);
    DT_BuildDialogPicture(context, path("general_info_btn_category.bmp"), 3 * 74, 32, ThreeCellPlate(0x5A3A20, 0),
                          false);
    DT_BuildDialogPicture(context, path("general_info_btn_ok.bmp"), 3 * 96, 32, ThreeCellPlate(0x3A5A20, 0), false);
    DT_BuildDialogPicture(context, path("general_info_btn_next.bmp"), 3 * 60, 32, ThreeCellPlate(0x5A3A20, 5), false);
    DT_BuildDialogPicture(context, path("general_info_btn_prev.bmp"), 3 * 60, 32, ThreeCellPlate(0x5A3A20, 6), false);
    DT_BuildDialogPicture(context, path("cmn_btn_plus.bmp"), 3 * 24, 22, ThreeCellPlate(0x3A5A20, 1), false);
    DT_BuildDialogPicture(context, path("cmn_btn_minus.bmp"), 3 * 24, 22, ThreeCellPlate(0x5A2A20, 2), false);
    DT_BuildDialogPicture(context, path("general_info_popup_unitTypeSpear_panel.bmp"), 3 * 280, 52, TypePanel("linf"),
                          false);
    DT_BuildDialogPicture(context, path("general_info_popup_unitTypeSword_panel.bmp"), 3 * 280, 52, TypePanel("hinf"),
                          false);
    DT_BuildDialogPicture(context, path("general_info_popup_unitTypeArcher_panel.bmp"), 3 * 280, 52,
                          TypePanel("archer"), false);
    DT_BuildDialogPicture(context, path("general_info_popup_unitTypeCavalry_panel.bmp"), 3 * 280, 52,
                          TypePanel("cavalry"), false);
    DT_BuildDialogPicture(context, path("general_info_popup_bar_yellow.bmp"), 100, 20 * 10, Bars(0xE8C040), true);
    DT_BuildDialogPicture(context, path("general_info_popup_bar_red.bmp"), 100, 20 * 10, Bars(0xC04030), true);
    const struct
    {
        const char* pName;
        const char* pKind;
    } levelIcons[] = {{"general_info_popUp_levelUp_points.bmp", "bravery"},
                      {"general_info_popUp_levelUp_combatskill.bmp", "battlefield"},
                      {"general_info_popUp_levelUp_intelligence.bmp", "head"},
                      {"general_info_popUp_levelUp_leadership.bmp", "flag"}};
    for (const auto& icon : levelIcons)
        DT_BuildDialogPicture(context, path(icon.pName), ICON_W, ICON_H, Symbol(icon.pKind), true);
    // The slain generals' page: the strip of the counts above the rows, and a row (normal, lit,
    // chosen) with room for the portrait at its left and the flag at its right.
    DT_BuildDialogPicture(
        context, path("general_info_popup_kills_spreadsheet.BMP"), 390, 40,
        [](CCanvas& c) { DT_PaintDialogPlates(c, 0x3A2A18, 1); }, false);
    DT_BuildDialogPicture(
        context, path("general_info_popup_GeneralKilled.BMP"), 3 * 400, 52,
        [](CCanvas& c)
        {
            for (int i = 0; i < 3; ++i)
            {
                const float x0 = i * 400.0f;
                c.FillRoundRect(x0, 0, x0 + 400, 52, 0, DT_Rgb(i == 0 ? 0x241A12 : (i == 1 ? 0x4A3620 : 0x6A4E24)));
                c.FillRoundRect(x0, 51, x0 + 400, 52, 0, DT_DialogGold());
            }
        },
        false);
    // The abilities' icons (normal, lit, pressed), each with its own mark.
    const char* abilities[] = {"wind",       "fire",          "trap", "morale",  "fear",
                               "god_of_war", "false_command", "lure", "paralyze"};
    for (int k = 0; k < 9; ++k)
        DT_BuildDialogPicture(
            context, path(("general_info_popup_specialskill_" + std::string(abilities[k]) + ".bmp").c_str()), 3 * 48,
            44,
            [k](CCanvas& c)
            {
                DT_PaintDialogPlates(c, 0x2A3A5A, 3);
                for (int i = 0; i < 3; ++i)
                {
                    const float cx = i * 48 + 24.0f, cy = 22.0f;
                    c.Ring(cx, cy, 11, 2, kLight);
                    for (int s = 0; s <= k % 5; ++s)
                        c.FillCircle(cx - 8 + s * 4.0f, cy + (k < 5 ? 0.0f : 5.0f), 1.5f, kLight);
                }
            },
            true);
    // The items page: a grid row, a dark strip with a gold-edged place for each of its five items,
    // and the slots' backgrounds, each with its kind's symbol faint in the middle.
    DT_BuildDialogPicture(
        context, path("general_info_popup_specialItemsframe.bmp"), 380, 70,
        [](CCanvas& c)
        {
            c.FillRoundRect(0, 0, 380, 70, 0, DT_Rgb(0x1E1610));
            for (int k = 0; k < 5; ++k)
            {
                const float x0 = 8.0f + k * 68.0f;
                c.FillRoundRect(x0, 4, x0 + 62, 66, 4, DT_DialogGold());
                c.FillRoundRect(x0 + 2, 6, x0 + 60, 64, 3, kDark);
            }
        },
        false);
    const struct
    {
        const char* pName;
        const char* pKind;
    } slots[] = {{"general_info_popup_specialItem_slot_weapon.bmp", "linf"},
                 {"general_info_popup_specialItem_slot_horse.bmp", "cavalry"},
                 {"general_info_popup_specialItem_slot_book.bmp", "head"}};
    for (const auto& slot : slots)
        DT_BuildDialogPicture(
            context, path(slot.pName), 64, 64,
            [kind = std::string(slot.pKind)](CCanvas& c)
            {
                c.FillRoundRect(0, 0, 64, 64, 4, DT_DialogGold());
                c.FillRoundRect(2, 2, 62, 62, 3, kDark);
                CCanvas icon(ICON_W, ICON_H);
                Symbol(kind.c_str())(icon);
                for (int y = 0; y < ICON_H; ++y)
                    for (int x = 0; x < ICON_W; ++x)
                        c.Set(12 + x, 17 + y, DT_Mix(kDark, icon.Get(x, y), 0.35f));
            },
            false);
}
} // namespace

void DT_BuildPersonCardImages(CBuildContext& context)
{
    BuildGeneralInfoImages(context);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"), 598, 340, PaintCard,
                          false);
    DT_BuildDialogPicture(
        context, DT_EditionPath("Images\\cmn\\dlgPersonalInfo_bkgnd_blank.bmp"), 598, 340,
        [](CCanvas& c) { DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f); }, false);
    const struct
    {
        const char* pPath;
        const char* pKind;
    } icons[] = {{"Images\\wrld\\wrld_icon_symbol_cavalry.BMP", "cavalry"},
                 {"Images\\wrld\\wrld_icon_symbol_Linfantry.BMP", "linf"},
                 {"Images\\wrld\\wrld_icon_symbol_Hinfantry.BMP", "hinf"},
                 {"Images\\wrld\\wrld_icon_symbol_archer.BMP", "archer"},
                 {"Images\\wrld\\wrld_icon_symbol_rifle.BMP", "rifle"},
                 {"Images\\wrld\\wrld_icon_symbol_supply.BMP", "supply"},
                 {"Images\\wrld\\wrld_icon_symbol_battlefield.BMP", "battlefield"},
                 {"Images\\wrld\\wrld_icon_symbol_bravery.BMP", "bravery"},
                 {"Images\\wrld\\wrld_icon_symbol_flag.BMP", "flag"},
                 {"Images\\wrld\\wrld_icon_symbol_head.BMP", "head"}};
    for (const auto& icon : icons)
        DT_BuildDialogPicture(context, DT_EditionPath(icon.pPath), ICON_W, ICON_H, Symbol(icon.pKind), true);
    const char* marks[] = {"Images\\cmn\\cmn_icon_bigRuler.bmp", "Images\\cmn\\cmn_icon_bigSpouse.bmp",
                           "Images\\cmn\\cmn_icon_bigChild.bmp", "Images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};
    const char* miniMarks[] = {"Images\\cmn\\cmn_icon_miniRuler.bmp", "Images\\cmn\\cmn_icon_miniSpouse.bmp",
                               "Images\\cmn\\cmn_icon_miniChild.bmp",
                               "Images\\cmn\\cmn_icon_miniOtherRoyalFamilyMember.bmp"};
    for (int i = 0; i < 4; ++i)
    {
        DT_BuildDialogPicture(context, DT_EditionPath(marks[i]), MARK_SIZE, MARK_SIZE, Mark(i), true);
        DT_BuildDialogPicture(context, DT_EditionPath(miniMarks[i]), MINI_MARK_SIZE, MINI_MARK_SIZE, MiniMark(i), true);
    }
    // The gauge behind a person's medium portrait (64 x 80, laid 6 pixels above it): a bar of his
    // popularity along its right edge, full in the first of the 20 rows, and a bar of his loyalty
    // along its foot, from a red sliver in the first of the 5 columns to a full green one.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\cmn_icon_bigPortraitStatus.bmp"), 5 * 72, 20 * 86,
        [](CCanvas& c)
        {
            for (int row = 0; row < 20; ++row)
                for (int col = 0; col < 5; ++col)
                {
                    const float x0 = col * 72.0f, y0 = row * 86.0f;
                    c.FillRoundRect(x0 + 64, y0, x0 + 72, y0 + 86, 0, kDark);
                    c.FillRoundRect(x0, y0 + 74, x0 + 72, y0 + 86, 0, kDark);
                    const float fPopular = (20 - row) / 20.0f;
                    c.FillRoundRect(x0 + 66, y0 + 84 - 82 * fPopular, x0 + 70, y0 + 84, 0, kLight);
                    const SColor loyal = DT_Mix(DT_Rgb(0xC03020), DT_Rgb(0x40B040), col / 4.0f);
                    c.FillRoundRect(x0 + 2, y0 + 77, x0 + 2 + 60 * (col + 1) / 5.0f, y0 + 83, 0, loyal);
                }
        },
        true);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\dlgPersonalInfo_heads_cut_btn.bmp"), 2 * 44, 30,
                          TwoCellButton(true), false);
    DT_BuildDialogPicture(context, DT_EditionPath("Images\\cmn\\cmn_btn_more.bmp"), 2 * 36, 22, TwoCellButton(false),
                          false);
    // The flag of a nation without one of its own, in the three cells (and the size) of the nations'
    // flags.
    DT_BuildDialogPicture(
        context, DT_EditionPath("images\\cmn\\nationflags\\cmn_btn_NationFlag062.bmp"), 3 * 40, 36,
        [](CCanvas& c)
        {
            for (int i = 0; i < 3; ++i)
            {
                const float x0 = i * 40.0f;
                c.FillRoundRect(x0 + 2, 2, x0 + 38, 34, 3, DT_Rgb(i == 1 ? 0x9A9A90 : 0x7A7A72));
                c.Emblem(x0 + 20, 18, 22, kLight, kDark);
            }
        },
        false);
}

// The Bexa edition's general-info pop-up: its own background (with room for the fifth bar), the
// rifles' type panel, the level-up icons of the five division-type skills, and a slain general's
// row on each clan's colours with its emblem at the right.
void DT_BuildOtherEditionGeneralInfoImages(CBuildContext& context)
{
    // A slain general's row stops short of the pop-up's scroll buttons.
    constexpr int CLAN_ROW_WIDTH = 380;
    const auto path = [](const char* pName) { return std::string("Bexa\\images\\cmn\\") + pName; };
    DT_BuildDialogPicture(
        context, path("general_info_popup_bkgnd2.bmp"), 700, 560,
        [](CCanvas& c)
        {
            DT_PaintPanel(c, 0, 0, c.Width(), c.Height(), 0.95f);
            DT_PaintPanel(c, 8, 8, 214, 246, 0.55f);
            DT_PaintPanel(c, 8, 250, 214, 400, 0.55f);
            DT_PaintPanel(c, 226, 66, 690, 430, 0.55f);
            DT_PaintPanel(c, 226, 436, 690, 496, 0.55f);
        },
        false);
    DT_BuildDialogPicture(context, path("general_info_popup_unitTypeRifle_panel.bmp"), 3 * 280, 52, TypePanel("rifle"),
                          false);
    const struct
    {
        const char* pName;
        const char* pKind;
    } skillIcons[] = {{"general_info_popUp_levelUp_LinfSkill.bmp", "linf"},
                      {"general_info_popUp_levelUp_HinfSkill.bmp", "hinf"},
                      {"general_info_popUp_levelUp_ArcSkill.bmp", "archer"},
                      {"general_info_popUp_levelUp_CavSkill.bmp", "cavalry"},
                      {"general_info_popUp_levelUp_RifleSkill.bmp", "rifle"}};
    for (const auto& icon : skillIcons)
        DT_BuildDialogPicture(context, path(icon.pName), ICON_W, ICON_H, Symbol(icon.pKind), true);
    const struct
    {
        const char* pName;
        uint32_t rgb;
    } clans[] = {{"vrass_tembrel", 0x7A3A8A}, {"gurrek", 0x3A6A3A}, {"horsk", 0x8A5A2A},  {"olbrek", 0x2A4A8A},
                 {"vrass", 0x8A2A2A},         {"ossrel", 0x6A6A6A}, {"drahth", 0x2A6A7A}, {"other", 0x4A3A2A}};
    for (const auto& clan : clans)
        DT_BuildDialogPicture(
            context, path(("general_info_popup_GeneralKilled_clan_" + std::string(clan.pName) + ".bmp").c_str()),
            3 * CLAN_ROW_WIDTH, 52,
            [rgb = clan.rgb](CCanvas& c)
            {
                for (int i = 0; i < 3; ++i)
                {
                    const float x0 = static_cast<float>(i * CLAN_ROW_WIDTH);
                    const SColor base = DT_Mix(DT_Rgb(0x241A12), DT_Rgb(rgb), 0.35f + 0.2f * i);
                    c.FillRoundRect(x0, 0, x0 + CLAN_ROW_WIDTH, 52, 0, base);
                    c.FillRoundRect(x0, 51, x0 + CLAN_ROW_WIDTH, 52, 0, DT_DialogGold());
                    c.Emblem(x0 + CLAN_ROW_WIDTH - 30, 26, 36, DT_Rgb(rgb), kLight);
                }
            },
            false);
}
