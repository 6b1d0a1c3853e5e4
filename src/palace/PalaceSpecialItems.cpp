// The special-items tab: its panel, built once when the palace opens (the panel picture, the row of
// the nation's unowned items with its two arrows, the five equipment slots, the general's skill
// table and the description), the three icon image sets of each item, and entering the tab.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/SpecialItem.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "ui/DDCmdBtn.h"

#include <string>
#include <tuple>

namespace
{
// Builds the item panel's sprites and text blocks hidden under fixed ids, and the other methods
// find them again by id instead of through kept pointers. EnterSpecialItemsTab hides what an
// earlier visit left on screen, refills m_lstItems from the nation and then shows the panel.
// ShowSpecialItemsPanel calls InitSpecialItemsPanel itself, so the panel is built before it is
// switched. The id of an item's icon set is a base for the size plus the item's type, which lets
// the mouse code read an item back from the set a sprite draws.
constexpr const char* ITEMS_PANEL_PICTURE = "images\\wrld\\dlgPalace_panel_spitems.BMP";
constexpr const char* ITEMS_SCROLL_LEFT_PICTURE = "images\\wrld\\dlgPalace_btn_flagsleft.bmp";
constexpr const char* ITEMS_SCROLL_RIGHT_PICTURE = "images\\wrld\\dlgPalace_btn_flagsright.bmp";
constexpr const char* ITEMS_EMPTY_SLOT_PICTURE = "images\\cmn\\specialitems\\cmn_specialitems_dummy_invisibleMini.bmp";
constexpr const char* ITEMS_OTHER_TINY = "images\\cmn\\specialitems\\cmn_specialitems_Other001Tiny.bmp";
constexpr const char* ITEMS_OTHER_MINI = "images\\cmn\\specialitems\\cmn_specialitems_Other001Mini.bmp";
constexpr const char* ITEMS_OTHER_FULL = "images\\cmn\\specialitems\\cmn_specialitems_Other001.bmp";
constexpr int32_t ITEMS_PANEL_SET = 205748;
constexpr int32_t ITEMS_SCROLL_LEFT_SET = 205750;
constexpr int32_t ITEMS_SCROLL_RIGHT_SET = 205751;
constexpr int32_t ITEMS_ICON_CELLS = 3;
constexpr int32_t ITEMS_PATH_SIZE = 520;
const CPoint2i ITEMS_PANEL_AT(612, 390);
const CPoint2i ITEMS_LEFT_ARROW_AT(612, 391);
const CPoint2i ITEMS_RIGHT_ARROW_AT(972, 391);
constexpr int32_t ITEMS_ARROW_DEPTH = 11;
constexpr int32_t ITEMS_SLOT_X = 619;
constexpr int32_t ITEMS_SLOT_Y = 607;
constexpr int32_t ITEMS_SLOT_GAP = 12;
constexpr int32_t ITEMS_SLOT_DEPTH = 2;
constexpr int32_t ITEMS_TEXT_DEPTH = 60;
constexpr int32_t ITEMS_VALUE_FONT = 28;
constexpr int32_t ITEMS_BONUS_FONT = 25;
constexpr int32_t ITEMS_NAME_FONT = 0;
// With its width of 370 and height of 85 the description box ends at (990, 515), just above the
// first table line at y 526.
const CPoint2i ITEMS_DESCRIPTION_AT(620, 430);
constexpr int32_t ITEMS_DESCRIPTION_WIDTH = 370;
constexpr int32_t ITEMS_DESCRIPTION_HEIGHT = 85;

// The columns of the skill table: label, value and bonus x.
struct SItemsStatColumn
{
    int32_t nLabelX;
    int32_t nValueX;
    int32_t nBonusX;
};
// Indexed by SItemsStatRow::nColumn, so a row may hold 0 or 1 there.
constexpr SItemsStatColumn ITEMS_STAT_COLUMNS[] = {{700, 788, 813}, {849, 937, 962}};

// A row of the skill table: its label key, its first text block (label, value, bonus follow), its
// column and its line.
struct SItemsStatRow
{
    const char* pLabelKey;
    // The ids run on without a gap: the name row has just a label and a value, 3832849 and
    // 3832850, because 3832851 is already the next row's label. From there each row takes three
    // ids.
    int32_t nFirstID;
    int32_t nColumn;
    int32_t y;
};
// ShowGeneralItemStats fills the rows by position, not by key, so a row added or moved here needs
// the same change in its figures array.
constexpr SItemsStatRow ITEMS_STAT_ROWS[] = {
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_NAME_LABEL", 3832849, 0, 526},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_COMBAT_SKILL_LABEL", 3832851, 0, 545},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_INTELLIGENCE_LABEL", 3832854, 0, 564},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_POLITICAL_SKILL_LABEL", 3832857, 0, 583},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_LINF_SKILL_LABEL", 3832860, 1, 526},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_HINF_SKILL_LABEL", 3832863, 1, 545},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_ARCH_SKILL_LABEL", 3832866, 1, 564},
    {"LOCALTEXT_Cirn_PALACE_SPECIAL_ITEM_MODE_GENERAL_STAT_CAV_SKILL_LABEL", 3832869, 1, 583},
};

// The icon's path with its last four characters (".bmp") replaced by the size's ending.
std::string ItemsSizedIconPath(CSpecialItem& item, const char* pEnding)
{
    // An icon "sword.bmp" with the ending "Tiny.bmp" becomes "swordTiny.bmp". A path shorter than
    // four characters is not cut and just gets the ending.
    std::string path = item.GetIconFileName();
    if (path.size() >= 4)
        path.resize(path.size() - 4);
    path += pEnding;
    // The limit leaves room for a closing zero: a path of 520 characters or more is cut to 519.
    if (path.size() >= ITEMS_PATH_SIZE)
        path.resize(ITEMS_PATH_SIZE - 1);
    return path;
}

bool ItemsPictureExists(const std::string& path)
{
    return !path.empty() && PLAT_FileExists(FILE_GetPath(path.c_str()).c_str());
}

// The image set of the id, loaded from the item's own picture or else the fall-back one; the id
// is returned whether or not either loads. The own path is under the edition's folder, or already
// names it (the editions whose items all show one picture). A missing picture loads as a blank
// set, so the files are looked for first.
int32_t ItemsLoadIconSet(CDDDialog& dialog, int32_t nSetID, const std::string& ownPath, const char* pFallBack,
                         int32_t nColumns)
{
    // A set is loaded once per id; later calls return here without looking for files again.
    if (dialog.GetImageSet(nSetID))
        return nSetID;
    // Three places are tried in turn: the item's path under the edition's folder, the same path as
    // it stands, and the fall-back picture under the edition's folder. The last one is passed on
    // without a check.
    std::string path = GAME_GetEditionPath(ownPath.c_str());
    if (!ItemsPictureExists(path))
        path = ItemsPictureExists(ownPath) ? ownPath : std::string(GAME_GetEditionPath(pFallBack));
    dialog.NewImageSet(path.c_str(), nSetID, 1, nColumns, true);
    return nSetID;
}

// The type is added to a set base to form an id, so a type outside the range would yield an id
// beyond the block of that size. The three getters below answer -1 for it, as they do for no item.
bool ItemsTypeInRange(const CSpecialItem* pItem)
{
    return pItem && pItem->m_nType >= 0 && pItem->m_nType < CDDDlgPalace::ITEM_TYPE_RANGE;
}
} // namespace

// Both rectangles are relative to the dialog's corner: DropSpecialItem subtracts GetTopLeft before
// it tests them. The row lies between the arrows placed at x 612 and 972, and its icons are
// clipped to it.
const CRect2i CDDDlgPalace::ITEM_ROW_RECT(633, 390, 955, 430);
const CRect2i CDDDlgPalace::ITEM_EQUIPMENT_RECT(612, 600, 993, 680);

// The drag icon draws this size, and DropSpecialItem subtracts ITEM_TINY_SET_BASE from its set id
// to learn the type.
int32_t CDDDlgPalace::GetItemTinyImageSet(CSpecialItem* pItem)
{
    if (!ItemsTypeInRange(pItem))
        return -1;
    return ItemsLoadIconSet(*this, ITEM_TINY_SET_BASE + pItem->m_nType, ItemsSizedIconPath(*pItem, "Tiny.bmp"),
                            ITEMS_OTHER_TINY, ITEMS_ICON_CELLS);
}

// The equipment slots draw this size; a slot's set id less ITEM_MINI_SET_BASE is the type of the
// item in it.
int32_t CDDDlgPalace::GetItemMiniImageSet(CSpecialItem* pItem)
{
    if (!ItemsTypeInRange(pItem))
        return -1;
    return ItemsLoadIconSet(*this, ITEM_MINI_SET_BASE + pItem->m_nType, ItemsSizedIconPath(*pItem, "Mini.bmp"),
                            ITEMS_OTHER_MINI, ITEMS_ICON_CELLS);
}

int32_t CDDDlgPalace::GetItemImageSet(CSpecialItem* pItem)
{
    if (!ItemsTypeInRange(pItem))
        return -1;
    // The large picture is the item's icon file itself, with no size ending and a single cell.
    return ItemsLoadIconSet(*this, ITEM_FULL_SET_BASE + pItem->m_nType, pItem->GetIconFileName(), ITEMS_OTHER_FULL, 1);
}

void CDDDlgPalace::InitSpecialItemsPanel()
{
    // The panel sprite stands for the whole build: once it exists, nothing below is made a second
    // time.
    if (GetSprite(ITEM_PANEL_SPRITE))
        return;
    if (CDDSprite* pPanel = NewImageSetSprite(GAME_GetEditionPath(ITEMS_PANEL_PICTURE), ITEMS_PANEL_SET,
                                              ITEM_PANEL_SPRITE, 1, 1, ITEMS_PANEL_AT.x, ITEMS_PANEL_AT.y, 1, true))
        pPanel->SetVisible(false);
    // The arrows draw the palace's scroll pictures, the same the flag row of the diplomacy tab uses.
    CDDImageSet* pLeft = GetImageSet(ITEMS_SCROLL_LEFT_SET);
    if (!pLeft)
        pLeft = NewButtonImageSet(GAME_GetEditionPath(ITEMS_SCROLL_LEFT_PICTURE), ITEMS_SCROLL_LEFT_SET, 3, true);
    CDDImageSet* pRight = GetImageSet(ITEMS_SCROLL_RIGHT_SET);
    if (!pRight)
        pRight = NewButtonImageSet(GAME_GetEditionPath(ITEMS_SCROLL_RIGHT_PICTURE), ITEMS_SCROLL_RIGHT_SET, 3, true);
    // An arrow whose picture set could not be had is left out, and the rest of the panel is still
    // built.
    for (auto [pSet, nID, at] : {std::tuple{pLeft, ITEM_ROW_LEFT_ARROW, ITEMS_LEFT_ARROW_AT},
                                 std::tuple{pRight, ITEM_ROW_RIGHT_ARROW, ITEMS_RIGHT_ARROW_AT}})
        if (CDDRolloverCmdBtn* pArrow =
                pSet ? NewRolloverCmb(pSet, nID, at.x, at.y, ITEMS_ARROW_DEPTH, false, CPoint2i(0, 0)) : nullptr)
            pArrow->SetVisible(false);
    RebuildItemRow();
    // Hidden after the rebuild, so that the icons it puts in the list are covered too.
    for (CDDSprite* pIcon : m_lstItemIcons)
        pIcon->SetVisible(false);
    NewEquipmentSlots();
    for (const SItemsStatRow& row : ITEMS_STAT_ROWS)
    {
        const SItemsStatColumn& column = ITEMS_STAT_COLUMNS[row.nColumn];
        // A missing text template costs the row its label, while the value and the bonus are made
        // regardless.
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(row.pLabelKey))
            if (CTextBlock* pLabel = NewTextBlock(row.nFirstID, pTemplate, CPoint2i(column.nLabelX, row.y)))
            {
                pLabel->m_nDepth = ITEMS_TEXT_DEPTH;
                pLabel->SetVisible(false);
            }
        // The name row ends after its value, since its third id would be the label of the row
        // below. It also takes the name font in place of the figures' font.
        const bool bName = row.nFirstID == ITEM_FIRST_STAT_TEXT;
        if (CTextBlock* pValue = NewTextBlockFromText(row.nFirstID + 1, bName ? ITEMS_NAME_FONT : ITEMS_VALUE_FONT, u"",
                                                      CPoint2i(column.nValueX, row.y)))
        {
            pValue->m_nDepth = ITEMS_TEXT_DEPTH;
            pValue->SetVisible(false);
        }
        if (bName)
            continue;
        if (CTextBlock* pBonus =
                NewTextBlockFromText(row.nFirstID + 2, ITEMS_BONUS_FONT, u"", CPoint2i(column.nBonusX, row.y)))
        {
            pBonus->m_nDepth = ITEMS_TEXT_DEPTH;
            pBonus->SetVisible(false);
        }
    }
    if (CTextBlock* pDescription = NewTextBlockFromText(ITEM_DESCRIPTION_TEXT, 0, u"", ITEMS_DESCRIPTION_AT))
    {
        pDescription->m_nWidth = ITEMS_DESCRIPTION_WIDTH;
        pDescription->m_nHeight = ITEMS_DESCRIPTION_HEIGHT;
        pDescription->m_nDepth = ITEMS_TEXT_DEPTH;
        pDescription->SetVisible(false);
    }
}

void CDDDlgPalace::NewEquipmentSlots()
{
    CDDImageSet* pEmpty = GetImageSet(ITEM_EMPTY_SLOT_SET);
    if (!pEmpty)
        pEmpty =
            NewImageSet(GAME_GetEditionPath(ITEMS_EMPTY_SLOT_PICTURE), ITEM_EMPTY_SLOT_SET, 1, ITEMS_ICON_CELLS, true);
    // The slots take their width and first picture from this set, so without it none are made.
    if (!pEmpty)
        return;
    const int32_t w = pEmpty->GetCellWidth();
    // The step is the cell width plus the gap: cells 60 wide would stand at x 619, 691, 763 and so
    // on.
    for (int32_t k = 0; k < ITEM_SLOT_COUNT; ++k)
        if (CDDSprite* pSlot = NewSprite2(pEmpty, ITEM_SLOT_FIRST + k, ITEMS_SLOT_X + k * (w + ITEMS_SLOT_GAP),
                                          ITEMS_SLOT_Y, ITEMS_SLOT_DEPTH))
            pSlot->SetVisible(false);
}

bool CDDDlgPalace::EnterSpecialItemsTab()
{
    ListPlayersPersonsAnew();
    ShowPersonnelPanel(true);
    ShowPlayersInfo(false);
    m_nShownSpecialItemType = -1;
    m_nItemScrollPos = 0;
    // Hiding first matters because showing the panel leaves the slots and the general's table as
    // they are; a general picked on an earlier visit would otherwise still be displayed.
    ShowSpecialItemsPanel(false);
    m_lstItems.Clear(false);
    // Without a player nation the list stays empty and the tab opens with no items.
    if (m_pPlayerNation)
        m_pPlayerNation->CollectSpecialItems(m_lstItems);
    ShowNationListPanel(false, false);
    ShowSpecialItemsPanel(true);
    ScrollItemList();
    m_bInfoPopupShown = false;
    ReleaseMapOverlays();
    // No general is picked on entry. The press handler compares this id before and after the list
    // has seen the click to notice a new choice.
    m_nPendingPersonID = -1;
    ShowTabPanels(true, true);
    return false;
}

void CDDDlgPalace::ShowSpecialItemsPanel(bool bShow)
{
    // With an item list the panel of this file is neither built nor shown.
    if (HasItemList())
        return ShowItemListPanel(bShow);
    InitSpecialItemsPanel();
    for (int32_t nID : {ITEM_PANEL_SPRITE, ITEM_ROW_LEFT_ARROW, ITEM_ROW_RIGHT_ARROW})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(bShow);
    if (bShow)
    {
        // Rebuilt on each showing, so that the row follows the items as they stand now, then
        // clipped to the space between the arrows.
        RebuildItemRow();
        ClipSpriteListToRect(m_lstItemIcons, ITEM_ROW_RECT);
    }
    else
        for (CDDSprite* pIcon : m_lstItemIcons)
            pIcon->SetVisible(false);
    // The slots and the general's table come with a general picked in the list.
    for (int32_t k = 0; k < ITEM_SLOT_COUNT; ++k)
        if (CDDSprite* pSlot = GetSprite(ITEM_SLOT_FIRST + k); pSlot && !bShow)
            pSlot->SetVisible(false);
    if (!bShow)
        ShowSpecialItemTexts(false);
}

// Switches the whole table at once, empty bonuses included; ShowGeneralItemStats calls it first
// and then hides the bonuses that are zero.
void CDDDlgPalace::ShowSpecialItemTexts(bool bShow)
{
    if (CDDSprite* pPortrait = GetSprite(ITEM_GENERAL_PORTRAIT))
        pPortrait->SetVisible(bShow);
    for (int32_t nID = ITEM_FIRST_STAT_TEXT; nID <= ITEM_LAST_STAT_TEXT; ++nID)
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShow);
    if (CTextBlock* pDescription = GetTextBlock(ITEM_DESCRIPTION_TEXT))
        pDescription->SetVisible(bShow);
}
