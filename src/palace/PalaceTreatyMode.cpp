// The treaty mode of the Yarv palace and of the palace without a flag: every nation in a list of
// five sortable columns (name, ruler, cities, generals, armies), the figures of the nation chosen
// in it (its flag, how friendly it is toward the player, the marriages between the two houses, its
// favour with the emperor, its three strongest allies and enemies, what its castles hold), and the
// make-treaty button that sends the prime minister to negotiate with it. The Tab key reaches the
// mode from the overview; a marker that is never drawn makes it the current tab so that its
// buttons answer.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgClickableImage.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
constexpr int32_t TREATY_COUNT_LABEL_TEXT = 1086;
constexpr int32_t TREATY_COUNT_VALUE_TEXT = 1087;
constexpr int32_t TREATY_LIST_BACKGROUND = 7706627;
constexpr int32_t TREATY_LIST_BACKGROUND_SET = 203143;
constexpr const char* TREATY_LIST_BACKGROUND_PICTURE = "images\\wrld\\dlgArmyManagement_tab_bkgrnd.BMP";
constexpr int32_t TREATY_INFO_BACKGROUND = 8906755;
constexpr int32_t TREATY_INFO_BACKGROUND_SET = 203196;
constexpr const char* TREATY_INFO_BACKGROUND_PICTURE = "images\\wrld\\dlgPalace_rankingInterface.bmp";
constexpr int32_t TREATY_PAGE_UP = 304556;
constexpr int32_t TREATY_PAGE_DOWN = 304557;
// The button's and the markers' sets lie out of the range of the allies' and enemies' mini flags
// (203199 + nation id).
constexpr int32_t TREATY_MAKE_BUTTON_SET = 213200;
constexpr const char* TREATY_MAKE_BUTTON_PICTURE = "images\\wrld\\dlgPalace_btn_makeTreaty.bmp";
constexpr int32_t TREATY_MARKER_SET = 213201;
constexpr int32_t TREATY_MAKE_BUTTON = 8756750;
constexpr int32_t TREATY_COUNT_GAP = 10;
// A row's slot has this number plus the nation's id, and TreatiesLeftButtonDown subtracts it again
// to learn which nation was pressed.
constexpr int32_t TREATY_ROW_SLOT_BASE = 304055;
constexpr int32_t TREATY_ROW_SLOT_SET = 22;
constexpr const char* TREATY_ROW_SLOT_PICTURE = "images\\wrld\\dlgPalace_panel_info_slot_medium.BMP";
// The row cells: one block per nation and column.
constexpr int32_t TREATY_CELL_BASE = 11200000;
// A cell's id is base + column * stride + nation id: the cities (column 2) of nation 7 are block
// 11202007. Nation ids must stay below 1000, or one column's cells would run into the next
// column's.
constexpr int32_t TREATY_CELL_STRIDE = 1000;
constexpr int32_t TREATY_HEADING_LABEL_BASE = 2827969;
constexpr int32_t TREATY_ROWS_IN_VIEW = 12;
// The greater depth lies in front: the list's background, the headings, the row slots, the
// buttons, and the cells' texts over their slots.
constexpr int32_t TREATY_LIST_DEPTH = 1;
constexpr int32_t TREATY_HEADING_DEPTH = 2;
constexpr int32_t TREATY_ROW_DEPTH = 3;
constexpr int32_t TREATY_CELL_DEPTH = 6;
constexpr int32_t TREATY_BUTTON_DEPTH = 5;
// The figures' page lies over the map, its castles' flags and its view buttons.
constexpr int32_t TREATY_PAGE_DEPTH = 1280;
// The page's texts stand in front of its background at 1280, and the flags and icons in front of
// both.
constexpr int32_t TREATY_INFO_DEPTH = 1290;
constexpr int32_t TREATY_FLAG_DEPTH = 1292;
// Pressed and chosen are columns of the button and slot pictures. The pressed column is also the
// only record between press and release of which button went down.
constexpr int32_t TREATY_PRESSED = 1;
constexpr int32_t TREATY_CHOSEN = 2;
const CPoint2i TREATY_COUNT_AT(22, 385);
const CPoint2i TREATY_LIST_AT(15, 406);
const CPoint2i TREATY_HEADINGS_AT(22, 406);
const CPoint2i TREATY_PAGE_BUTTONS_AT(203, 669);
const CPoint2i TREATY_MAKE_BUTTON_AT(874, 654);
const CPoint2i TREATY_INFO_AT(624, 4);
// The offset of the figures from the page's corner in both directions, not only in x: the block
// begins at (624 + 50, 4 + 40) = (674, 44).
const CPoint2i TREATY_INFO_BLOCK_DX(50, 40);
const CPoint2i TREATY_CELL_INSET(4, 2);
const CPoint2i TREATY_QUESTION_AT(213, 171);
const CPoint2i TREATY_QUESTION_TEXT_AT(65, 27);

// One sortable column. Its place in the table is the column number used by TreatyColumnValue,
// UpdateNationRows, RefreshNationList and the sort flags, so a change of order has to be made in
// all of them. The button ids must also run on without gaps, because a press is recognised by the
// range from the first to the last.
struct STreatyHeading
{
    int32_t nID;
    int32_t nSetID;
    const char* pPicture;
    const char* pLabel;
    const char* pToolTip;
};
// The generals' heading shares the armies' picture.
const STreatyHeading TREATY_HEADINGS[] = {
    {8756745, 203176, "images\\wrld\\dlgPalace_btn_TreatyMode_nationName.bmp", "PALACE_TREATYMODE_NATION_NAME",
     "TOOLTIP_NATION_NAME"},
    {8756746, 203178, "images\\wrld\\dlgPalace_btn_TreatyMode_rulerName.bmp", "PALACE_TREATYMODE_RULERS_NAME",
     "TOOLTIP_RULER_NAME"},
    {8756747, 203197, "images\\wrld\\dlgPalace_btn_TreatyMode_numCities.bmp", "PALACE_TREATYMODE_NUM_CITIES",
     "TOOLTIP_NUM_CITIES"},
    {8756748, 203198, "images\\wrld\\dlgPalace_btn_TreatyMode_numArmies.bmp", "PALACE_TREATYMODE_NUM_GENS",
     "TOOLTIP_NUM_GENS"},
    {8756749, 203198, "images\\wrld\\dlgPalace_btn_TreatyMode_numArmies.bmp", "PALACE_TREATYMODE_NUM_ARMIES",
     "TOOLTIP_NUM_ARMIES"},
};
constexpr int32_t TREATY_COLUMNS = static_cast<int32_t>(std::size(TREATY_HEADINGS));

// The chosen nation's figures: one block each, refilled for whichever nation is chosen (ids of
// their own: the city table's cells take the low ones).
constexpr int32_t TREATY_INFO_FLAG = 8906756;
// The large flags' sets are numbered by nation id from here, as their sprites are from
// TREATY_INFO_FLAG.
constexpr int32_t TREATY_FLAG_SET_BASE = 202592;
constexpr int32_t TREATY_FLAG_DX = 120;
constexpr int32_t TREATY_INFO_FRIENDLINESS = 11300000;
constexpr int32_t TREATY_INFO_MARRIAGES = 11300001;
constexpr int32_t TREATY_INFO_FAVOUR = 11300002;
constexpr int32_t TREATY_INFO_ALLIES = 11300003;
constexpr int32_t TREATY_INFO_ENEMIES = 11300004;
// A mini flag's sprite id is base + 3 * chosen nation's id + place: the third ally of nation 10 is
// 8908265 + 30 + 2 = 8908297. The two bases lie 1501 apart, which leaves room for nation ids 0 to
// 499.
constexpr int32_t TREATY_ALLY_FLAG_BASE = 8908265;
constexpr int32_t TREATY_ENEMY_FLAG_BASE = 8909766;
constexpr int32_t TREATY_MINI_FLAG_SET_BASE = 203199;
// Changing this number moves the sprite ids of the mini flags as well as the length of the lists,
// and the room between allies and enemies has to follow.
constexpr int32_t TREATY_NAMED_RELATIONS = 3;
constexpr int32_t TREATY_NAME_UNITS = 50;
constexpr int32_t TREATY_FLAG_HEIGHT_GAP = 35;
constexpr int32_t TREATY_LINE = 20;
constexpr int32_t TREATY_VALUE_DX = 223;
constexpr int32_t TREATY_RELATION_NAME_DX = 179;
constexpr int32_t TREATY_ALLY_FLAG_DX = 154;
constexpr int32_t TREATY_ENEMY_FLAG_DX = 139;
// Three lines of 20 from 65 end at 125, just above the enemies at 132.
constexpr int32_t TREATY_ALLIES_DY = 65;
constexpr int32_t TREATY_ENEMIES_DY = 132;
// The flag picture's number for a nation whose own flag id is negative.
constexpr int32_t TREATY_UNKNOWN_FLAG = 62;
constexpr int32_t TREATY_MILITARY_TREATY = 16;
constexpr int32_t TREATY_AT_WAR = 1;

// A caption by its block id and text tag. The offset counts down from the first line of the
// figures; the table of troop headings uses the same field differently.
struct STreatyLabel
{
    int32_t nID;
    const char* pTag;
    int32_t nDY;
};
const STreatyLabel TREATY_INFO_LABELS[] = {
    {1098, "LOCALTEXT_PALACE_TREATYMODE_FRIENDLINESS_LABEL", 0},
    {1099, "LOCALTEXT_PALACE_TREATYMODE_MARRIAGES_LABEL", TREATY_LINE},
    {1100, "LOCALTEXT_PALACE_TREATYMODE_FAVOUR_LABEL", 2 * TREATY_LINE},
    {1101, "LOCALTEXT_PALACE_TREATYMODE_ALLIES_LABEL", TREATY_ALLIES_DY},
    {1102, "LOCALTEXT_PALACE_TREATYMODE_ENEMIES_LABEL", TREATY_ENEMIES_DY},
};

// What the castles hold, by category (division types 0 to 4, then the supplies), in the table's
// row order: light and heavy infantry, archers, cavalry, rifles, supplies.
struct STreatyTroopRow
{
    // The value's position anchors the whole row: the label and the icon take their y from it and
    // have fixed x positions of their own.
    int32_t nValueID;
    int32_t nCategory;
    int32_t nLabelID;
    const char* pLabel;
    int32_t nIconID;
    int32_t nIconSet;
    const char* pIcon;
    CPoint2i valueAt;
};
// The category is what the castles are asked for and does not follow the row order: archers are
// category 4 in the third row, cavalry 2 in the fourth. The supplies have no icon, which the null
// picture tells InitNationInfoBlocks.
const STreatyTroopRow TREATY_TROOP_ROWS[] = {
    {8633, 0, 1109, "LOCALTEXT_PALACE_TREATYMODE_LIGHT_INFANTRY", 8907760, 203702,
     "images\\wrld\\wrld_icon_symbol_Linfantry_tiny.BMP", CPoint2i(820, 392)},
    {8132, 1, 1110, "LOCALTEXT_PALACE_TREATYMODE_HEAVY_INFANTRY", 8907759, 203701,
     "images\\wrld\\wrld_icon_symbol_Hinfantry_tiny.BMP", CPoint2i(820, 413)},
    {9134, 4, 1111, "LOCALTEXT_PALACE_TREATYMODE_ARCHERS", 8907761, 203703,
     "images\\wrld\\wrld_icon_symbol_archer_tiny.BMP", CPoint2i(820, 434)},
    {10136, 2, 1112, "LOCALTEXT_PALACE_TREATYMODE_CAVALRY", 8907763, 203705,
     "images\\wrld\\wrld_icon_symbol_cavalry_tiny.BMP", CPoint2i(820, 452)},
    {9635, 3, 1113, "LOCALTEXT_PALACE_TREATYMODE_RIFLES", 8907762, 203704,
     "images\\wrld\\wrld_icon_symbol_rifle_tiny.BMP", CPoint2i(820, 472)},
    {7631, CASTLE_CATEGORY_SUPPLIES, 1114, "LOCALTEXT_PALACE_TREATYMODE_SUPPLIES", -1, -1, nullptr, CPoint2i(820, 493)},
};
constexpr int32_t TREATY_TROOP_LABEL_X = 680;
constexpr int32_t TREATY_TROOP_ICON_X = 644;
constexpr int32_t TREATY_TROOP_LABEL_DY = -1;
// Here the last field is an x position, not an offset in y: the headings stand at (644, 371) and
// (820, 371), over the icons and the values.
const STreatyLabel TREATY_TROOP_HEADINGS[] = {
    {1115, "LOCALTEXT_PALACE_TREATYMODE_TROOPS_LABEL", 644},
    {1116, "LOCALTEXT_PALACE_TREATYMODE_COUNT_HEADING", 820},
};
constexpr int32_t TREATY_TROOP_HEADING_Y = 371;

std::u16string TreatyNationName(const CNation& nation)
{
    // The local keeps the name alive while its characters are widened. A name of 60 characters is
    // cut to the first 50.
    const CMyString name = nation.GetName();
    return PalaceWiden(name.GetText()).substr(0, TREATY_NAME_UNITS);
}

std::u16string TreatyRulerName(const CNation& nation)
{
    // A nation may be without a ruler; its cell then stays empty.
    CPerson* pRuler = nation.GetRulerNoCheck();
    return pRuler ? std::u16string(pRuler->GetLocalizedName()) : std::u16string();
}

// The nation's figures in a column of the list.
int32_t TreatyColumnValue(const CNation& nation, int32_t nColumn)
{
    // Columns 0 and 1 are texts, which UpdateNationRows fills itself, so the 0 given for them is
    // not shown.
    switch (nColumn)
    {
    case 2:
        return nation.GetCastleCount();
    case 3:
        return CNationList::GetCommanderCount(nation);
    case 4:
        return CNationList::GetArmyCount(nation);
    default:
        return 0;
    }
}

// What the nation's castles hold of a category, their armies, generals, ruler and governors not counted.
int32_t TreatyCastleHoldings(const CCampaignData& campaign, int32_t nNationID, int32_t nCategory)
{
    // A nation without castles gets 0. The whole castle list is walked for one category, so
    // filling the table walks it once per row.
    int32_t nTotal = 0;
    for (const CCastle* pCastle : campaign.GetCastleList())
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->GetResourceTotal(nCategory, false, false, false, false);
    return nTotal;
}
} // namespace

bool CDDDlgPalace::HasTreatyMode()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}

void CDDDlgPalace::InitTreatyModePanel()
{
    // Caption and number are made at the same place; the number is moved behind the caption
    // afterwards, when the caption's width is known.
    for (int32_t nID : {TREATY_COUNT_LABEL_TEXT, TREATY_COUNT_VALUE_TEXT})
        if (const CTextBlock* pTemplate =
                DLG_GetTextTemplate(nID == TREATY_COUNT_LABEL_TEXT ? "LOCALTEXT_PALACE_TREATYMODE_COUNT_LABEL"
                                                                   : "LOCALTEXT_PALACE_TREATYMODE_VALUE"))
            if (CTextBlock* pText = NewTextBlock(nID, pTemplate, TREATY_COUNT_AT))
            {
                pText->m_nDepth = TREATY_INFO_DEPTH;
                pText->SetVisible(false);
            }
    // The count follows its caption.
    if (const CTextBlock* pCaption = GetTextBlock(TREATY_COUNT_LABEL_TEXT))
        if (CTextBlock* pValue = GetTextBlock(TREATY_COUNT_VALUE_TEXT))
            pValue->m_nX = pCaption->m_nX + pCaption->m_nWidth + TREATY_COUNT_GAP;
    // The set is made only if the dialog does not have it yet; the same test stands before the
    // other sets that several places or calls may ask for.
    CDDImageSet* pList = GetImageSet(TREATY_LIST_BACKGROUND_SET);
    if (!pList)
        pList =
            NewImageSet(GAME_GetEditionPath(TREATY_LIST_BACKGROUND_PICTURE), TREATY_LIST_BACKGROUND_SET, 1, 1, false);
    if (CDDSprite* pSprite =
            NewSprite2(pList, TREATY_LIST_BACKGROUND, TREATY_LIST_AT.x, TREATY_LIST_AT.y, TREATY_LIST_DEPTH))
        pSprite->SetVisible(false);
    if (CDDSprite* pInfo = NewImageSetSprite(GAME_GetEditionPath(TREATY_INFO_BACKGROUND_PICTURE),
                                             TREATY_INFO_BACKGROUND_SET, TREATY_INFO_BACKGROUND, 1, 1, TREATY_INFO_AT.x,
                                             TREATY_INFO_AT.y, TREATY_PAGE_DEPTH, false))
        pInfo->SetVisible(false);
    InitTreatyModeHeadings();
    // The second arrow starts where the first ends. If the first could not be made, x stays put
    // and the second takes its place. Their two picture sets are only looked up here, so they must
    // already be in the dialog.
    int32_t x = TREATY_PAGE_BUTTONS_AT.x;
    for (int32_t nID : {TREATY_PAGE_UP, TREATY_PAGE_DOWN})
        if (CDDSprite* pArrow = NewSprite2(GetImageSet(nID == TREATY_PAGE_UP ? 201569 : 201570), nID, x,
                                           TREATY_PAGE_BUTTONS_AT.y, TREATY_BUTTON_DEPTH))
        {
            pArrow->SetVisible(false);
            x += pArrow->m_nWidth;
        }
    CDDImageSet* pMake =
        NewButtonImageSet(GAME_GetEditionPath(TREATY_MAKE_BUTTON_PICTURE), TREATY_MAKE_BUTTON_SET, 2, true);
    if (CDDSprite* pButton = NewSprite2(pMake, TREATY_MAKE_BUTTON, TREATY_MAKE_BUTTON_AT.x, TREATY_MAKE_BUTTON_AT.y,
                                        TREATY_BUTTON_DEPTH))
    {
        // The button gets a copy of the template, not the template itself, one depth in front of
        // its own picture.
        if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_MAKE_TREATY_LABEL"),
                                                   0, CPoint2i(5, 8), pButton->m_nDepth + 1))
            pButton->SetLabel(pLabel);
        pButton->SetVisible(false);
    }
    InitNationInfoBlocks();
    // Cleared first, so that filling it again lists no nation twice. Ids outside 0 to OBJECT_RANGE
    // - 1 are left out, because slots, cells and flags are numbered by adding the nation's id to a
    // base, and a press on a row is recognised by that same range.
    m_lstListedNations.Clear(false);
    if (CCampaignData* pCampaign = GetCampaign())
        for (CNation* pNation : pCampaign->GetNationList())
            if (pNation && pNation->GetID() >= 0 && pNation->GetID() < OBJECT_RANGE)
                m_lstListedNations.Add(pNation);
    // The markers that make the mode and the visit to the emperor current: never drawn, never hit.
    CDDImageSet* pMarkers = NewImageSet(GAME_GetEditionPath(TREATY_MAKE_BUTTON_PICTURE), TREATY_MARKER_SET, 1, 3, true);
    // The markers carry the tabs' own numbers as sprite ids. They need a picture set to exist at
    // all, and the make-treaty button's picture serves.
    for (int32_t nTab : {PALACE_TAB_TREATIES, PALACE_TAB_VISIT_EMPEROR})
        if (CDDSprite* pMarker = NewSprite2(pMarkers, nTab, 0, 0, 0))
        {
            pMarker->SetVisible(false);
            pMarker->m_bNoHitTest = true;
        }
}

void CDDDlgPalace::InitTreatyModeHeadings()
{
    // The headings stand edge to edge, each starting where the widths so far end. One that could
    // not be made takes no room, and the cells follow because they read their x from the heading.
    int32_t x = TREATY_HEADINGS_AT.x;
    for (int32_t k = 0; k < TREATY_COLUMNS; ++k)
    {
        const STreatyHeading& heading = TREATY_HEADINGS[k];
        // The generals' and the armies' headings name the same set, 203198: the first makes it and
        // the second finds it here.
        CDDImageSet* pSet = GetImageSet(heading.nSetID);
        if (!pSet)
            pSet = NewButtonImageSet(GAME_GetEditionPath(heading.pPicture), heading.nSetID, 2, false);
        CDDSprite* pButton = NewSprite2(pSet, heading.nID, x, TREATY_HEADINGS_AT.y, TREATY_HEADING_DEPTH);
        if (!pButton)
            continue;
        if (CTextBlock* pLabel =
                DLG_CopyTextBlock(DLG_GetTextTemplate(GAME_MakeTextKey(heading.pLabel, false)),
                                  TREATY_HEADING_LABEL_BASE + k, CPoint2i(3, 0), pButton->m_nDepth + 1))
            pButton->SetLabel(pLabel);
        if (const CTextBlock* pTip = DLG_GetTextTemplate(GAME_MakeTextKey(heading.pToolTip, false)))
            NewToolTip(pButton, pTip, 28, 744);
        pButton->SetVisible(false);
        x += pButton->m_nWidth;
    }
}

void CDDDlgPalace::InitNationInfoBlocks()
{
    // The origin is (674, 44). With h = 36 + 35 = 71 the first line of figures stands at y 115,
    // the allies at 180 and the enemies at 247.
    const CPoint2i b(TREATY_INFO_AT.x + TREATY_INFO_BLOCK_DX.x, TREATY_INFO_AT.y + TREATY_INFO_BLOCK_DX.y);
    // The flags are 36 high: the figures start below them.
    const int32_t h = 36 + TREATY_FLAG_HEIGHT_GAP;
    const CTextBlock* pValue = DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_VALUE");
    const CTextBlock* pNames = DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_NAMES");
    // Makes one hidden block of the page. Without its template the block is simply left out, which
    // is why the later steps test what GetTextBlock returns before using it.
    const auto newText = [this](int32_t nID, const CTextBlock* pTemplate, const CPoint2i& at)
    {
        if (CTextBlock* pText = pTemplate ? NewTextBlock(nID, pTemplate, at) : nullptr)
        {
            pText->m_nDepth = TREATY_INFO_DEPTH;
            pText->SetVisible(false);
        }
    };
    newText(TREATY_INFO_FRIENDLINESS, pValue, CPoint2i(b.x + TREATY_VALUE_DX, b.y + h));
    newText(TREATY_INFO_MARRIAGES, pValue, CPoint2i(b.x + TREATY_VALUE_DX, b.y + h + TREATY_LINE));
    newText(TREATY_INFO_FAVOUR, pValue, CPoint2i(b.x + TREATY_VALUE_DX, b.y + h + 2 * TREATY_LINE));
    // Allies and enemies get one block each for up to three names, one name to a line, not a block
    // per name.
    newText(TREATY_INFO_ALLIES, pNames, CPoint2i(b.x + TREATY_RELATION_NAME_DX, b.y + h + TREATY_ALLIES_DY));
    newText(TREATY_INFO_ENEMIES, pNames, CPoint2i(b.x + TREATY_RELATION_NAME_DX, b.y + h + TREATY_ENEMIES_DY));
    for (const STreatyLabel& label : TREATY_INFO_LABELS)
        newText(label.nID, DLG_GetTextTemplate(label.pTag), CPoint2i(b.x, b.y + h + label.nDY));
    // The x comes from nDY in this table, and the y is the same for both headings.
    for (const STreatyLabel& heading : TREATY_TROOP_HEADINGS)
        newText(heading.nID, DLG_GetTextTemplate(heading.pTag), CPoint2i(heading.nDY, TREATY_TROOP_HEADING_Y));
    for (const STreatyTroopRow& row : TREATY_TROOP_ROWS)
    {
        newText(row.nValueID, pValue, row.valueAt);
        newText(row.nLabelID, DLG_GetTextTemplate(row.pLabel),
                CPoint2i(TREATY_TROOP_LABEL_X, row.valueAt.y + TREATY_TROOP_LABEL_DY));
        if (row.pIcon)
            if (CDDSprite* pIcon = NewImageSetSprite(GAME_GetEditionPath(row.pIcon), row.nIconSet, row.nIconID, 1, 1,
                                                     TREATY_TROOP_ICON_X, row.valueAt.y, TREATY_FLAG_DEPTH, true))
                pIcon->SetVisible(false);
    }
}

bool CDDDlgPalace::EnterTreatiesTab()
{
    // View 0 is the nation view: the trade routes then follow the selected nation rather than a
    // castle.
    m_nMapViewMode = 0;
    UpdatePlayersInfo();
    // The scroll position and the selections are shared with the tabs that list persons, so what
    // was left there must not carry over into the list of nations.
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_PersonList.Clear(false);
    ShowTreatiesPanel(true, false);
    ShowPlayersInfo(false);
    m_nPendingPersonID = -1;
    return false;
}

void CDDDlgPalace::ShowTreatiesPanel(bool bShow, bool bKeepToggle)
{
    // The map shows the chosen nation's wars and treaties while the mode is open.
    if (bShow && !bKeepToggle)
    {
        // Relations on and influence off: the two toggles show which picture the map carries. A
        // caller passing bKeepToggle leaves both toggles and the map as they are.
        if (CDDSprite* pRelations = GetSprite(RELATIONS_TOGGLE))
            pRelations->SetCellColumn(TREATY_CHOSEN);
        if (CDDSprite* pInfluence = GetSprite(INFLUENCE_TOGGLE))
            pInfluence->SetCellColumn(0);
        ShowMapOverlays(true, true);
    }
    for (int32_t nID : {TREATY_LIST_BACKGROUND, TREATY_INFO_BACKGROUND, TREATY_PAGE_UP, TREATY_PAGE_DOWN})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(bShow);
    for (const STreatyHeading& heading : TREATY_HEADINGS)
        if (CDDSprite* pHeading = GetSprite(heading.nID))
            pHeading->SetVisible(bShow);
    // There is nobody to negotiate with until a nation is chosen; ChooseTreatyNation brings the
    // button up later.
    if (CDDSprite* pMake = GetSprite(TREATY_MAKE_BUTTON))
        pMake->SetVisible(bShow && m_nRelationsNationID != -1);
    UpdateNationRows(bShow);
    UpdateNationInfo(bShow);
}

void CDDDlgPalace::NewNationRow(const CNation& nation)
{
    // The rows share one picture set, made with the first row. Its three columns include the
    // chosen look, column 2.
    CDDImageSet* pSlots = GetImageSet(TREATY_ROW_SLOT_SET);
    if (!pSlots)
        pSlots = NewImageSet(GAME_GetEditionPath(TREATY_ROW_SLOT_PICTURE), TREATY_ROW_SLOT_SET, 1, 3, true);
    if (CDDSprite* pSlot = NewSprite2(pSlots, TREATY_ROW_SLOT_BASE + nation.GetID(), 0, 0, TREATY_ROW_DEPTH))
    {
        // The slot also carries the nation's id as data, though the press handler reads it from
        // the sprite's id. It stays hidden at (0, 0) until UpdateNationRows places it.
        pSlot->m_nUserData1 = nation.GetID();
        pSlot->SetVisible(false);
    }
    NewNationRowCells(nation);
}

void CDDDlgPalace::NewNationRowCells(const CNation& nation)
{
    // Without the template the loop does not run, and the row has a slot but no texts.
    const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_TREATYMODE_CELL");
    for (int32_t k = 0; pTemplate && k < TREATY_COLUMNS; ++k)
        if (CTextBlock* pCell =
                NewTextBlock(TREATY_CELL_BASE + k * TREATY_CELL_STRIDE + nation.GetID(), pTemplate, CPoint2i(0, 0)))
        {
            pCell->m_nDepth = TREATY_CELL_DEPTH;
            pCell->SetVisible(false);
        }
}

void CDDDlgPalace::UpdateNationRows(bool bShow)
{
    // The rows hang under the headings, so without the first heading there is nothing to place
    // them by and the list is left as it is.
    const CDDSprite* pFirstHeading = GetSprite(TREATY_HEADINGS[0].nID);
    if (!pFirstHeading)
        return;
    const int32_t x = pFirstHeading->m_nX, y = pFirstHeading->m_nY + pFirstHeading->m_nHeight;
    const int32_t nCount = m_lstListedNations.GetCount();
    // Callers may move the position freely and leave the limits to this line. With 30 nations it
    // stays within 0 to 18: a step down from 18 gives 19 and comes back to 18. With 12 or fewer it
    // is 0.
    m_nListScrollPos = std::clamp(m_nListScrollPos, 0, std::max(0, nCount - TREATY_ROWS_IN_VIEW));
    int32_t k = 0;
    for (const CNation* pNation : m_lstListedNations)
    {
        const int32_t n = pNation->GetID();
        // A row is made the first time it is needed. UpdateNationRows is the one place that does
        // so, for nations out of view as well.
        if (!GetSprite(TREATY_ROW_SLOT_BASE + n))
            NewNationRow(*pNation);
        CDDSprite* pSlot = GetSprite(TREATY_ROW_SLOT_BASE + n);
        // The counter moves on even if the slot is missing, so the rows below keep their places.
        // Scrolled to 5, the nation at index 7 stands in row 2, index 4 gives -1 and index 17
        // gives 12, both out of view.
        const int32_t nRow = k++ - m_nListScrollPos;
        const bool bVisible = bShow && nRow >= 0 && nRow < TREATY_ROWS_IN_VIEW;
        if (!pSlot)
            continue;
        pSlot->SetCellColumn(n == m_nRelationsNationID ? TREATY_CHOSEN : 0);
        pSlot->SetPosition(x, y + nRow * pSlot->m_nHeight, false);
        pSlot->SetVisible(bVisible);
        // Each cell stands under its heading.
        for (int32_t c = 0; c < TREATY_COLUMNS; ++c)
        {
            CTextBlock* pCell = GetTextBlock(TREATY_CELL_BASE + c * TREATY_CELL_STRIDE + n);
            const CDDSprite* pHeading = GetSprite(TREATY_HEADINGS[c].nID);
            if (!pCell || !pHeading)
                continue;
            // Names and counts are worked out only for rows in view; the others keep their old
            // text while hidden and get a fresh one when scrolled in. The slot is placed before
            // this, since the cell takes its y from it.
            if (bVisible)
            {
                pCell->SetText(c == 0   ? TreatyNationName(*pNation)
                               : c == 1 ? TreatyRulerName(*pNation)
                                        : PalaceNumber(TreatyColumnValue(*pNation, c)));
                pCell->m_nX = pHeading->m_nX + TREATY_CELL_INSET.x;
                pCell->m_nY = pSlot->m_nY + TREATY_CELL_INSET.y;
            }
            pCell->SetVisible(bVisible);
        }
    }
    for (int32_t nID : {TREATY_COUNT_LABEL_TEXT, TREATY_COUNT_VALUE_TEXT})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShow);
    // The number of nations listed, not of the rows in view.
    if (CTextBlock* pValue = GetTextBlock(TREATY_COUNT_VALUE_TEXT))
        pValue->SetText(PalaceNumber(nCount));
}

void CDDDlgPalace::UpdateNationInfo(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    CNation* pNation = pCampaign ? pCampaign->FindNation(m_nRelationsNationID) : nullptr;
    // The figures need a chosen nation as well as an open page, while the captions and icons
    // further down need only the page.
    const bool bShown = bShow && pNation;
    // Filling comes before showing: it makes the nation's large flag if there is none yet, and the
    // loop over the nations below then finds it and makes it visible.
    if (bShown)
        FillNationInfo(*pNation);
    for (int32_t nID :
         {TREATY_INFO_FRIENDLINESS, TREATY_INFO_MARRIAGES, TREATY_INFO_FAVOUR, TREATY_INFO_ALLIES, TREATY_INFO_ENEMIES})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShown);
    for (const STreatyTroopRow& row : TREATY_TROOP_ROWS)
        if (CTextBlock* pText = GetTextBlock(row.nValueID))
            pText->SetVisible(bShown);
    for (const CNation* pOther : m_lstListedNations)
    {
        const int32_t n = pOther->GetID();
        const bool bChosen = bShown && pOther == pNation;
        if (CDDSprite* pFlag = GetSprite(TREATY_INFO_FLAG + n))
            pFlag->SetVisible(bChosen);
        // The chosen nation's mini flags are skipped because FillNationInfo has already shown or
        // hidden them. With the page closed no nation counts as chosen, so those of the listed
        // nations are hidden.
        for (int32_t k = 0; !bChosen && k < TREATY_NAMED_RELATIONS; ++k)
            for (int32_t nBase : {TREATY_ALLY_FLAG_BASE, TREATY_ENEMY_FLAG_BASE})
                if (CDDSprite* pMini = GetSprite(nBase + TREATY_NAMED_RELATIONS * n + k))
                    pMini->SetVisible(false);
    }
    // The labels and icons stand whenever the page does.
    for (const STreatyLabel& label : TREATY_INFO_LABELS)
        if (CTextBlock* pText = GetTextBlock(label.nID))
            pText->SetVisible(bShow);
    for (const STreatyLabel& heading : TREATY_TROOP_HEADINGS)
        if (CTextBlock* pText = GetTextBlock(heading.nID))
            pText->SetVisible(bShow);
    for (const STreatyTroopRow& row : TREATY_TROOP_ROWS)
    {
        if (CTextBlock* pText = GetTextBlock(row.nLabelID))
            pText->SetVisible(bShow);
        if (CDDSprite* pIcon = GetSprite(row.nIconID))
            pIcon->SetVisible(bShow);
    }
}

void CDDDlgPalace::FillNationInfo(CNation& nation)
{
    // The campaign is used below without a test: UpdateNationInfo calls this only after finding
    // the nation in it, and any other caller has to make sure of the same.
    CCampaignData* pCampaign = GetCampaign();
    const int32_t n = nation.GetID();
    if (CTextBlock* pText = GetTextBlock(TREATY_INFO_FRIENDLINESS))
    {
        // The figure is asked of the player's nation about the chosen one and written like "45 /
        // 100". Without a player's nation it is 0.
        const int32_t nFriendliness = m_pPlayerNation ? m_pPlayerNation->GetFriendliness(&nation) : 0;
        pText->SetText(PalaceNumber(nFriendliness) + u" / 100");
    }
    if (CTextBlock* pText = GetTextBlock(TREATY_INFO_MARRIAGES))
        pText->SetText(PalaceNumber(m_pPlayerNation ? m_pPlayerNation->CountMarriageTiesWith(&nation) : 0));
    if (CTextBlock* pText = GetTextBlock(TREATY_INFO_FAVOUR))
        pText->SetText(PalaceNumber(pCampaign->GetImperialFavour(n)));
    // Each nation's flag is made the first time it is chosen.
    if (!GetSprite(TREATY_INFO_FLAG + n))
    {
        // The flag's number is padded to three digits: 7 becomes "007", and a nation without a
        // flag id gets "062".
        char path[96];
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                      nation.m_nNationFlagID >= 0 ? nation.m_nNationFlagID : TREATY_UNKNOWN_FLAG);
        CDDImageSet* pSet = GetImageSet(TREATY_FLAG_SET_BASE + n);
        if (!pSet)
            pSet = NewButtonImageSet(GAME_GetEditionPath(path), TREATY_FLAG_SET_BASE + n, 3, false);
        // The flag is not shown from here; UpdateNationInfo does that and hides the flag of the
        // nation chosen before.
        NewSprite2(pSet, TREATY_INFO_FLAG + n, TREATY_INFO_AT.x + TREATY_INFO_BLOCK_DX.x + TREATY_FLAG_DX,
                   TREATY_INFO_AT.y + TREATY_INFO_BLOCK_DX.y, TREATY_FLAG_DEPTH);
    }
    const CNationList& nations = pCampaign->GetNationList();
    const CPoint2i b(TREATY_INFO_AT.x + TREATY_INFO_BLOCK_DX.x, TREATY_INFO_AT.y + TREATY_INFO_BLOCK_DX.y);
    // Must stay the same sum as in InitNationInfoBlocks, or the mini flags would no longer stand
    // beside the names.
    const int32_t h = 36 + TREATY_FLAG_HEIGHT_GAP;
    for (const bool bAllies : {true, false})
    {
        CNationList related;
        nations.CollectByRelation(related, &nation, bAllies ? TREATY_MILITARY_TREATY : TREATY_AT_WAR);
        // Only the first three are named, so the sorting is what makes them the strongest.
        related.SortByStrengthDesc();
        std::u16string names;
        const int32_t nBase = bAllies ? TREATY_ALLY_FLAG_BASE : TREATY_ENEMY_FLAG_BASE;
        int32_t k = 0;
        for (const CNation* pOther : related)
        {
            if (k == TREATY_NAMED_RELATIONS)
                break;
            // One name to a line, with its flag 20 lower for each place: the second ally's flag
            // stands at (674 + 154, 44 + 71 + 65 + 20) = (828, 200).
            names += TreatyNationName(*pOther) + u"\n";
            ShowRelationMiniFlag(
                nBase + TREATY_NAMED_RELATIONS * n + k, *pOther,
                CPoint2i(b.x + (bAllies ? TREATY_ALLY_FLAG_DX : TREATY_ENEMY_FLAG_DX),
                         b.y + h + (bAllies ? TREATY_ALLIES_DY : TREATY_ENEMIES_DY) + TREATY_LINE * k));
            ++k;
        }
        // Relations may have changed since this nation was last shown. With one ally left, places
        // 1 and 2 are hidden here, or their old flags would stand beside no name.
        for (; k < TREATY_NAMED_RELATIONS; ++k)
            if (CDDSprite* pMini = GetSprite(nBase + TREATY_NAMED_RELATIONS * n + k))
                pMini->SetVisible(false);
        // Set even when nobody was found: the block is shared by all nations and would keep the
        // names of the one chosen before.
        if (CTextBlock* pText = GetTextBlock(bAllies ? TREATY_INFO_ALLIES : TREATY_INFO_ENEMIES))
            pText->SetText(names);
    }
    for (const STreatyTroopRow& row : TREATY_TROOP_ROWS)
        if (CTextBlock* pText = GetTextBlock(row.nValueID))
            pText->SetText(PalaceNumber(TreatyCastleHoldings(*pCampaign, n, row.nCategory)));
}

void CDDDlgPalace::ShowRelationMiniFlag(int32_t nSpriteID, const CNation& nation, const CPoint2i& at)
{
    const int32_t nFlag = nation.m_nNationFlagID >= 0 ? nation.m_nNationFlagID : TREATY_UNKNOWN_FLAG;
    // The set belongs to the nation named, not to the place, so a nation that is an ally of one
    // and an enemy of another uses one picture for both.
    const int32_t nSetID = TREATY_MINI_FLAG_SET_BASE + nation.GetID();
    CDDImageSet* pSet = GetImageSet(nSetID);
    if (!pSet)
    {
        char path[96];
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dMini.bmp", nFlag);
        // Three looks side by side, as the world map reads the picture.
        pSet = NewButtonImageSet(GAME_GetEditionPath(path), nSetID, 3, false);
    }
    // A place keeps its sprite; another nation there brings its own picture.
    CDDSprite* pMini = GetSprite(nSpriteID);
    if (!pMini)
        pMini = NewSprite2(pSet, nSpriteID, at.x, at.y, TREATY_FLAG_DEPTH);
    else
        pMini->m_pImageSet = pSet;
    if (pMini)
    {
        pMini->SetPosition(at.x, at.y, false);
        pMini->SetVisible(true);
    }
}

void CDDDlgPalace::RefreshNationList(int32_t nKey)
{
    // The rows are left hidden after sorting; the caller shows them in the new order with
    // UpdateNationRows(true).
    UpdateNationRows(false);
    // A key that is no column sorts by name. The direction is only read here, not turned, so
    // sorting again by the same key keeps the order.
    const int32_t nSorted = nKey >= 0 && nKey < TREATY_COLUMNS ? nKey : 0;
    const bool bUp = m_abNationSortFlags[nSorted];
    // The cases are the places in TREATY_HEADINGS; column 0, the name, is the default.
    switch (nSorted)
    {
    case 1:
        bUp ? m_lstListedNations.SortByRulerName() : m_lstListedNations.SortByRulerNameDesc();
        break;
    case 2:
        bUp ? m_lstListedNations.SortByCastleCount() : m_lstListedNations.SortByCastleCountDesc();
        break;
    case 3:
        bUp ? m_lstListedNations.SortByCommanderCount() : m_lstListedNations.SortByCommanderCountDesc();
        break;
    case 4:
        bUp ? m_lstListedNations.SortByArmyCount() : m_lstListedNations.SortByArmyCountDesc();
        break;
    default:
        bUp ? m_lstListedNations.SortByName() : m_lstListedNations.SortByNameDesc();
        break;
    }
    m_nNationSortOrder = nSorted;
}

void CDDDlgPalace::TreatiesLeftButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    // The mode's own buttons and rows first: they lie where the other tabs list their persons,
    // and the list's click would take them.
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    // A hidden sprite counts as none. The -1 lies outside both id ranges below, so such a press
    // goes on to the list and the map.
    const int32_t nID = pSprite && pSprite->IsVisible() ? pSprite->m_nID : -1;
    const bool bHeading = nID >= TREATY_HEADINGS[0].nID && nID <= TREATY_HEADINGS[TREATY_COLUMNS - 1].nID;
    if (bHeading || nID == TREATY_MAKE_BUTTON || nID == TREATY_PAGE_UP || nID == TREATY_PAGE_DOWN)
    {
        // The press only changes the look. The action comes on release, where TreatiesLeftButtonUp
        // looks for this column.
        pSprite->SetCellColumn(TREATY_PRESSED);
        return;
    }
    if (nID >= TREATY_ROW_SLOT_BASE && nID < TREATY_ROW_SLOT_BASE + OBJECT_RANGE)
    {
        // A row, unlike the buttons, acts at once: slot 304062 is nation 304062 - 304055 = 7.
        ChooseTreatyNation(nID - TREATY_ROW_SLOT_BASE);
        return;
    }
    // The shared handler wants somewhere to report whether it took the press; nothing follows here
    // that would need the answer.
    bool bHandled = false;
    HandleListAndMapClick(hWnd, nMessage, wParam, lParam, bHandled, bEntered);
}

void CDDDlgPalace::ChooseTreatyNation(int32_t nNationID)
{
    // Both are set so that the figures and the map's selection speak of the same nation.
    m_nRelationsNationID = m_nSelectedNationID = nNationID;
    // The rows are redone whole, because the chosen look has to leave the old row as well as reach
    // the new one.
    UpdateNationRows(true);
    UpdateNationInfo(true);
    ShowMapOverlays(true, true);
    if (CDDSprite* pMake = GetSprite(TREATY_MAKE_BUTTON))
        pMake->SetVisible(true);
}

void CDDDlgPalace::TreatiesLeftButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    // The page buttons move the list by one row in these editions.
    for (int32_t nID : {TREATY_PAGE_UP, TREATY_PAGE_DOWN})
        if (CDDSprite* pArrow = GetSprite(nID); pArrow && pArrow->m_nColumn == TREATY_PRESSED)
        {
            // A pressed arrow acts wherever the button is let go. The step may lead past either
            // end of the list, as UpdateNationRows brings the position back into range.
            pArrow->SetCellColumn(0);
            m_nListScrollPos += nID == TREATY_PAGE_UP ? -1 : 1;
            UpdateNationRows(true);
        }
    // Sorting comes before the headings are reset, because it knows the pressed heading by its
    // column. The reset then also clears a heading that was pressed but let go elsewhere.
    SortTreatyNationList(point);
    for (const STreatyHeading& heading : TREATY_HEADINGS)
        if (CDDSprite* pHeading = GetSprite(heading.nID))
            pHeading->SetCellColumn(0);
    CDDSprite* pMake = GetSprite(TREATY_MAKE_BUTTON);
    if (!pMake || pMake->m_nColumn != TREATY_PRESSED)
        return;
    // The look is reset whether or not the press counts; letting go away from the button cancels
    // it.
    pMake->SetCellColumn(0);
    if (pMake->ContainsPoint(point, true, false, false))
        OpenTreatyWithChosenNation();
}

void CDDDlgPalace::OpenTreatyWithChosenNation()
{
    CCampaignData* pCampaign = GetCampaign();
    CNation* pNation = pCampaign ? pCampaign->FindNation(m_nRelationsNationID) : nullptr;
    if (!pNation || !m_pPlayerNation)
    {
        // With no partner or no player's nation there is nothing to negotiate, and the palace is
        // left without a sub-dialog.
        SetSubDialog(nullptr);
        return;
    }
    if (pNation == m_pPlayerNation)
    {
        // Choosing one's own nation is allowed in the list, so it is answered here with a message
        // instead of a negotiation.
        SetSubDialog(CDDDlgClickableImage::ConstructLayout5(
            TREATY_QUESTION_AT, "LOCALTEXT_Jusk_PALACE_NEGOTIATE_OWN_NATION",
            FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), TREATY_QUESTION_TEXT_AT, false));
        return;
    }
    // The prime minister negotiates; the treaties dialog is the diplomacy tab's.
    OpenNegotiation(pNation, m_pPlayerNation->GetPrimeMinister(true));
}

void CDDDlgPalace::SortTreatyNationList(const CPoint2i& point)
{
    // The heading under the pointer must be the pressed one: dragged from one heading to another,
    // the release finds a column of 0 and sorts nothing.
    const CDDSprite* pSprite = GetSpriteAtPoint(point, true, false, false);
    if (!pSprite || pSprite->m_nColumn != TREATY_PRESSED || m_lstListedNations.GetCount() == 0)
        return;
    for (int32_t k = 0; k < TREATY_COLUMNS; ++k)
        if (TREATY_HEADINGS[k].nID == pSprite->m_nID)
        {
            // Turned before sorting, so a second press on the same heading reverses the list. The
            // columns keep their directions apart: sorting by armies in between does not change
            // the one remembered for names.
            m_abNationSortFlags[k] = !m_abNationSortFlags[k];
            RefreshNationList(k);
            // Brings back the rows that RefreshNationList hid. The scroll position stays, so the
            // same rows of the window show other nations, and the chosen nation may now be out of
            // view.
            UpdateNationRows(true);
            return;
        }
}
