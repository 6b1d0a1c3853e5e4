/*
 * Builds the button lists of the two order panels from constant tables, with the edition flags
 * deciding which table, offsets and label texts apply. The flag word gives a family and a layout,
 * these select the buttons, and GetPanelOrigin gives the point their offsets count from. Labelled
 * families share one row table per panel and differ in tag prefix and offset column, while the
 * icon family has finished buttons that are copied as they are. Nothing here keeps state between
 * calls.
 */
#include "battle/BattleCommandPanels.h"

#include <iterator>
#include <string>

namespace BTTL3D
{
namespace
{
// One labelled button with its three possible offsets side by side; Labelled picks one and turns
// the row into an SPanelButton. The tables fill it by position, so a new field must take the same
// place in each row.
struct SLabelledRow
{
    int32_t nID;
    const char* pKey; // after the edition prefix
    CPoint2i yarvCirn;
    CPoint2i bexa;
    CPoint2i basic;
    int32_t nLabelID;
    int32_t nGroup;
    int32_t nImageSetID;
};

constexpr int32_t NONE = PANEL_NO_GROUP;
// Label ids 0 to 6, 19 and 20 are used here and 7 to 18 by the division rows, so no id occurs
// twice across the two tables. The last offset column is not read for this table, since
// GetArmyPanelButtons passes false for the basic layout.
const SLabelledRow ARMY_ROWS[] = {
    {5, "BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_FORWARD", {121, 0}, {124, 0}, {121, 0}, 0, NONE, PANEL_ORDER_SET_ID},
    {6, "BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_BACKWARD", {121, 44}, {124, 46}, {121, 44}, 1, NONE, PANEL_ORDER_SET_ID},
    {7, "BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_LEFT", {0, 11}, {-5, 23}, {0, 11}, 2, NONE, PANEL_ORDER_SET_ID},
    {8, "BTTL_ORDER_BUTTON_LABEL_ARMY_MOVE_RIGHT", {241, 11}, {252, 23}, {241, 11}, 3, NONE, PANEL_ORDER_SET_ID},
    {9, "BTTL_ORDER_BUTTON_LABEL_ARMY_STOP", {121, 22}, {124, 23}, {121, 22}, 4, NONE, PANEL_ORDER_SET_ID},
    {11, "BTTL_ORDER_BUTTON_LABEL_ARMY_MORALE", {241, 33}, {252, 46}, {241, 33}, 5, NONE, PANEL_ORDER_SET_ID},
    {12, "BTTL_ORDER_BUTTON_LABEL_ARMY_FORMATION", {0, 33}, {-5, 46}, {0, 33}, 6, NONE, PANEL_ORDER_SET_ID},
    {PANEL_MENU_BUTTON, "BTTL_BUTTON_LABEL_MENU", {121, 66}, {-5, 0}, {121, 66}, 19, NONE, PANEL_MENU_SET_ID},
    {PANEL_HELP_BUTTON, "BTTL_BUTTON_LABEL_HELP", {121, 88}, {252, 0}, {121, 88}, 20, NONE, PANEL_MENU_SET_ID},
};
constexpr int32_t S = PANEL_STANCE_GROUP;
constexpr int32_t O = PANEL_ORDER_GROUP;
const SLabelledRow DIVISION_ROWS[] = {
    {133, "BTTL_ORDER_BUTTON_LABEL_DIV_STANCE_AGGRESSIVE", {121, 0}, {124, 0}, {121, 0}, 16, S, PANEL_STANCE_SET_ID},
    {135, "BTTL_ORDER_BUTTON_LABEL_DIV_STANCE_HOLD", {0, 11}, {-5, 0}, {0, 11}, 18, S, PANEL_STANCE_SET_ID},
    {134, "BTTL_ORDER_BUTTON_LABEL_DIV_STANCE_DEFENSIVE", {241, 11}, {252, 0}, {241, 11}, 17, S, PANEL_STANCE_SET_ID},
    {124, "BTTL_ORDER_BUTTON_LABEL_DIV_CHARGE", {121, 44}, {-5, 23}, {121, 22}, 7, O, PANEL_ORDER_SET_ID},
    {127, "BTTL_ORDER_BUTTON_LABEL_DIV_DEFEND", {0, 0}, {0, 0}, {121, 44}, 8, O, PANEL_ORDER_SET_ID},
    {128, "BTTL_ORDER_BUTTON_LABEL_DIV_REGROUP", {241, 55}, {252, 46}, {121, 66}, 9, O, PANEL_ORDER_SET_ID},
    {123, "BTTL_ORDER_BUTTON_LABEL_DIV_MOVE", {121, 22}, {124, 23}, {0, 33}, 10, O, PANEL_ORDER_SET_ID},
    {125, "BTTL_ORDER_BUTTON_LABEL_DIV_ATTACK", {0, 0}, {0, 0}, {241, 33}, 11, O, PANEL_ORDER_SET_ID},
    {131, "BTTL_ORDER_BUTTON_LABEL_DIV_FORMATION", {0, 33}, {-5, 46}, {0, 55}, 12, O, PANEL_ORDER_SET_ID},
    {130, "BTTL_ORDER_BUTTON_LABEL_DIV_STOP", {241, 33}, {252, 23}, {241, 55}, 13, O, PANEL_ORDER_SET_ID},
    {129, "BTTL_ORDER_BUTTON_LABEL_DIV_RETREAT", {121, 66}, {124, 46}, {121, 88}, 14, O, PANEL_ORDER_SET_ID},
    {132, "BTTL_ORDER_BUTTON_LABEL_DIV_SPECIAL_ABILITES", {0, 55}, {-5, 69}, {0, 77}, 15, O, PANEL_ORDER_SET_ID},
};

// The icons stand on a grid with columns at x 2, 44 and 86 and rows at y 28, 60 and 92; the cell
// at (86, 92) is left free. The image set id equals the button id here. The tags are std::string,
// so the table is built during static initialisation and must not be read from another file's
// static initialisers.
const SPanelButton ARMY_ICONS[] = {
    {6,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_MOVE",
     {44, 92},
     -1,
     NONE,
     6,
     "images\\bttl\\interface\\bttl_btn_IfcArmyMoveDown.bmp"},
    {5,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_MOVE",
     {44, 28},
     -1,
     NONE,
     5,
     "images\\bttl\\interface\\bttl_btn_IfcArmyMoveUp.bmp"},
    {7,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_MOVE",
     {2, 60},
     -1,
     NONE,
     7,
     "images\\bttl\\interface\\bttl_btn_IfcArmyMoveLeft.bmp"},
    {8,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_MOVE",
     {86, 60},
     -1,
     NONE,
     8,
     "images\\bttl\\interface\\bttl_btn_IfcArmyMoveRight.bmp"},
    {9,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_HALT",
     {44, 60},
     -1,
     NONE,
     9,
     "images\\bttl\\interface\\bttl_btn_IfcArmyHalt.bmp"},
    {12,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_FORMATION",
     {2, 28},
     -1,
     NONE,
     12,
     "images\\bttl\\interface\\bttl_btn_IfcArmyFormation.bmp"},
    {11,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_MORALE",
     {86, 28},
     -1,
     NONE,
     11,
     "images\\bttl\\interface\\bttl_btn_IfcArmyMoraleDrum.bmp"},
    {10,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_ARMY_ORDER_RETREAT",
     {2, 92},
     -1,
     NONE,
     10,
     "images\\bttl\\interface\\bttl_btn_IfcArmyRetreat.bmp"},
};
// The grid is that of the army icons. Image set ids lie 123 above the button ids from 123 to 129,
// but 131 has 253 and not 254, so the set cannot be computed from the id.
const SPanelButton DIVISION_ICONS[] = {
    {131,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_FORMATION",
     {2, 28},
     -1,
     NONE,
     253,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersFormation.bmp"},
    {124,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_CHARGE",
     {44, 28},
     -1,
     NONE,
     247,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersCharge.bmp"},
    {128,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_REGROUP",
     {86, 28},
     -1,
     NONE,
     251,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersRegroup.bmp"},
    {125,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_ATTACK",
     {2, 60},
     -1,
     NONE,
     248,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersAttack.bmp"},
    {126,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_STAND_GUARD",
     {44, 60},
     -1,
     NONE,
     249,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersStandGround.bmp"},
    {127,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_DEFEND",
     {86, 60},
     -1,
     NONE,
     250,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersDefense.bmp"},
    {129,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_RETREAT",
     {2, 92},
     -1,
     NONE,
     252,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersRetreat.bmp"},
    {123,
     "LOCALTEXT_Jusk_TOOLTIP_BTTL_DIVISION_ORDER_MOVE",
     {44, 92},
     -1,
     NONE,
     246,
     "images\\bttl\\interface\\bttl_btn_IfcDivOrdersMove.bmp"},
};

std::vector<SPanelButton> Labelled(const SLabelledRow* pRows, size_t nRows, EPanelFamily eFamily, bool bBasic)
{
    // Only the Yarv family takes the Yarv tags; the Cirn family, and Dolv with it, reads the Bexa
    // ones.
    const char* pPrefix = eFamily == PANEL_FAMILY_YARV ? "LOCALTEXT_Yarv_" : "LOCALTEXT_Bexa_";
    std::vector<SPanelButton> buttons;
    for (size_t i = 0; i < nRows; ++i)
    {
        const SLabelledRow& row = pRows[i];
        SPanelButton button;
        button.nID = row.nID;
        button.strTag = std::string(pPrefix) + row.pKey;
        // The basic layout wins over the family, and Cirn otherwise shares the Yarv column. The
        // charge button thus stands at (121, 22) in the basic layout, (-5, 23) for Bexa and (121,
        // 44) for the rest.
        button.offset = bBasic ? row.basic : eFamily == PANEL_FAMILY_BEXA ? row.bexa : row.yarvCirn;
        button.nLabelID = row.nLabelID;
        button.nGroup = row.nGroup;
        button.nImageSetID = row.nImageSetID;
        buttons.push_back(button);
    }
    return buttons;
}
} // namespace

EPanelFamily GetPanelFamily(DWORD dwEditionFlags)
{
    if (dwEditionFlags & EDITION_FLAG_CIRN)
        return PANEL_FAMILY_CIRN;
    if (dwEditionFlags & EDITION_FLAG_BEXA)
        return PANEL_FAMILY_BEXA;
    // Dolv comes after Bexa and before Yarv: a word with Dolv and Bexa gives the Bexa panels, one
    // with Dolv and Yarv the Cirn ones.
    if (dwEditionFlags & EDITION_FLAG_DOLV)
        return PANEL_FAMILY_CIRN;
    if (dwEditionFlags & EDITION_FLAG_YARV)
        return PANEL_FAMILY_YARV;
    return PANEL_FAMILY_ICONS;
}

bool IsBasicPanelLayout(DWORD dwEditionFlags)
{
    // A word with no flag at all passes too, so the icon panels share the basic origin with Dolv
    // alone.
    return (dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0;
}

CPoint2i GetPanelOrigin(DWORD dwEditionFlags, int32_t nDisplayWidth)
{
    // The basic origin stays fixed whatever the display width. Otherwise the panel is placed from
    // the right edge: a width of 1024 gives (645, 6).
    return IsBasicPanelLayout(dwEditionFlags) ? CPoint2i(896, 644) : CPoint2i(nDisplayWidth - 379, 6);
}

std::vector<SPanelButton> GetArmyPanelButtons(EPanelFamily eFamily)
{
    // The caller gets copies and may change them without touching the table; the picture paths are
    // string literals, which live as long as the program.
    if (eFamily == PANEL_FAMILY_ICONS)
        return std::vector<SPanelButton>(std::begin(ARMY_ICONS), std::end(ARMY_ICONS));
    return Labelled(ARMY_ROWS, std::size(ARMY_ROWS), eFamily, false);
}

std::vector<SPanelButton> GetDivisionPanelButtons(EPanelFamily eFamily, bool bBasicLayout)
{
    if (eFamily == PANEL_FAMILY_ICONS)
        return std::vector<SPanelButton>(std::begin(DIVISION_ICONS), std::end(DIVISION_ICONS));
    // Only the Cirn family is built with layout B (the Dolv edition alone).
    return Labelled(DIVISION_ROWS, std::size(DIVISION_ROWS), eFamily, bBasicLayout && eFamily == PANEL_FAMILY_CIRN);
}
} // namespace BTTL3D
