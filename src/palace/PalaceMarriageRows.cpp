// The marriage tab's candidate rows: a row per candidate with his tiny portrait, his name, the
// figures under the column headings and an icon of where he is (on his way, in an army, at home);
// six rows in view from the scroll position, the rest hidden. The editions of the court ranks also
// keep the ruler's family as the marriage list of their own nation.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
// The set is loaded once under this number and shared by the rows of every candidate;
// NewMarriageRow loads it when the first row is made.
constexpr int32_t MARRIAGE_ROW_SET = 205740;
constexpr const char* MARRIAGE_ROW_PICTURE = "images\\wrld\\dlgPalace_panel_city_row.BMP";
constexpr int32_t MARRIAGE_ROW_LEFT = 640;
constexpr int32_t MARRIAGE_ROW_DEPTH = 6;
const CPoint2i MARRIAGE_NAME_AT(26, 3);
const CPoint2i MARRIAGE_TINY_AT(2, 1);
// The name stays within its heading, after the tiny portrait.
constexpr int32_t MARRIAGE_NAME_WIDTH = 74;
// Where the location icons stand: under the location heading, the arrival turns beside them.
constexpr int32_t MARRIAGE_ICON_DEPTH = 5;
// Icons not in use rest at this negative depth; UpdateMarriageRowIcons lifts the one chosen above
// its row and puts the others back here.
constexpr int32_t MARRIAGE_ICON_HIDDEN_DEPTH = -5;
const CPoint2i MARRIAGE_ICON_AT(4, 2);
constexpr int32_t MARRIAGE_ARRIVAL_DX = 15;
constexpr int32_t MARRIAGE_GROWN_AGE = 15;
constexpr int32_t MARRIAGE_LOCATION_HEADING = 9717515;

// One kind of location icon. A person's own icon sprite has the ID nBase plus his person ID, while
// nSet is the image set that all rows share for this kind.
struct SMarriageIcon
{
    int32_t nBase;
    int32_t nSet;
    const char* pPicture;
};
// The order must match the three index constants below, since UpdateMarriageRowIcons compares the
// position in this table with the index it chose.
constexpr SMarriageIcon MARRIAGE_ICONS[] = {
    {CDDDlgPalace::MARRIAGE_ARRIVING_ICON_BASE, 203108, "images\\wrld\\dlgPalace_icon_arrivingPerson.bmp"},
    {CDDDlgPalace::MARRIAGE_IN_CITY_ICON_BASE, 203109, "images\\wrld\\dlgPalace_icon_inCity.bmp"},
    {CDDDlgPalace::MARRIAGE_IN_ARMY_ICON_BASE, 203110, "images\\wrld\\dlgPalace_icon_inArmy.bmp"},
};
constexpr int32_t MARRIAGE_ICON_ARRIVING = 0;
constexpr int32_t MARRIAGE_ICON_IN_CITY = 1;
constexpr int32_t MARRIAGE_ICON_IN_ARMY = 2;
} // namespace

// Fills m_lstMarriageCandidates, which is a different list from m_lstMarriageList that the rows
// are drawn from. The list is emptied before the checks, so without a nation or a campaign it ends
// up empty rather than stale.
void CDDDlgPalace::CollectRulerFamilyForMarriage(CNation* pNation)
{
    m_lstMarriageCandidates.Clear(false);
    const CCampaignData* pCampaign = GetCampaign();
    if (!pNation || !pCampaign)
        return;
    CPersonList family;
    pNation->CollectRulerFamily(true, 0, family, false, false, false);
    const int32_t nYear = pCampaign->GetCurrentYear();
    // A person with a negative age in the current year is left out, and so is anyone for whom
    // CanBeReassigned(false) holds.
    for (CPerson* pPerson : family)
        if (pPerson->GetAge(nYear) >= 0 && !pPerson->CanBeReassigned(false))
            m_lstMarriageCandidates.Add(pPerson);
}

int32_t CDDDlgPalace::GetMarriageRowsInView()
{
    return HasMarriageInfoBox() ? MARRIAGE_VISIBLE_ROWS : MARRIAGE_ROWS_OVER_COUPLE;
}

// Places the rows in view one below the other and then lets ShowVisibleMarriageRows show them. It
// makes no rows: a person whose row NewMarriageRow has not made yet is passed over.
void CDDDlgPalace::LayOutMarriageRows()
{
    const CPersonList& list = m_lstMarriageList;
    const int32_t nInView = GetMarriageRowsInView();
    // Callers may move the scroll position freely, as it is brought back into range here. With ten
    // candidates and six rows in view it stays within 0 to 4; with four candidates it is 0.
    m_nMarriageScrollPos = std::clamp(m_nMarriageScrollPos, 0, std::max(list.GetCount() - nInView, 0));
    const CDDImageSet* pSet = GetImageSet(MARRIAGE_ROW_SET);
    const int32_t nRowHeight = pSet ? pSet->GetCellHeight() : 0;
    int32_t y = GetMarriageRowsTop();
    for (int32_t i = m_nMarriageScrollPos; i < m_nMarriageScrollPos + nInView && i < list.GetCount(); ++i)
    {
        // GetAt counts from one, the scroll position and i from zero.
        CPerson* pPerson = list.GetAt(i + 1);
        if (CDDSprite* pRow = pPerson ? GetSprite(MARRIAGE_ROW_BASE + pPerson->GetID()) : nullptr)
        {
            pRow->SetPosition(GetTopLeft().x + MARRIAGE_ROW_LEFT, y, false);
            // y moves on only for a row that exists, so a missing one leaves no gap. Without the
            // image set the sprite's own height is used.
            y += nRowHeight ? nRowHeight : pRow->m_nHeight;
        }
    }
    ShowVisibleMarriageRows();
}

// Goes through the whole list and not just the window, so that rows scrolled out of view are
// hidden together with their cells. Positions must be set before, because the icons are placed
// from the row's m_nY. On any other tab every row comes out hidden.
void CDDDlgPalace::ShowVisibleMarriageRows()
{
    const CPersonList& list = m_lstMarriageList;
    const int32_t nInView = GetMarriageRowsInView();
    const bool bShown = GetCurrentTab() == PALACE_TAB_MARRIAGE;
    for (int32_t i = 0; i < list.GetCount(); ++i)
    {
        CPerson* pPerson = list.GetAt(i + 1);
        CDDSprite* pRow = pPerson ? GetSprite(MARRIAGE_ROW_BASE + pPerson->GetID()) : nullptr;
        if (!pRow)
            continue;
        const bool bInView = bShown && i >= m_nMarriageScrollPos && i < m_nMarriageScrollPos + nInView;
        pRow->SetVisible(bInView);
        ShowMarriageRowCells(*pPerson, *pRow, bInView);
        UpdateMarriageRowIcons(*pPerson, *pRow, bInView);
    }
}

// Returns the person's row, making it with its cells on first use and hidden until it is laid out.
// The ID must lie below PERSON_RANGE, because clicks and drops recover the person by subtracting
// MARRIAGE_ROW_BASE and accept only that range.
CDDSprite* CDDDlgPalace::NewMarriageRow(CPerson& person)
{
    if (person.GetID() < 0 || person.GetID() >= PERSON_RANGE)
        return nullptr;
    if (CDDSprite* pRow = GetSprite(MARRIAGE_ROW_BASE + person.GetID()))
        return pRow;
    CDDImageSet* pSet = GetImageSet(MARRIAGE_ROW_SET);
    if (!pSet)
        pSet = NewButtonImageSet(GAME_GetEditionPath(MARRIAGE_ROW_PICTURE), MARRIAGE_ROW_SET, 3, false);
    CDDSprite* pRow = NewSprite2(pSet, MARRIAGE_ROW_BASE + person.GetID(), 0, 0, MARRIAGE_ROW_DEPTH);
    if (!pRow)
        return nullptr;
    pRow->m_nUserData1 = person.GetID();
    pRow->SetVisible(false);
    // The cells look the row up by its ID, so this can only follow the making of the row sprite.
    NewMarriageRowCells(person);
    return pRow;
}

void CDDDlgPalace::NewMarriageRowCells(CPerson& person)
{
    CDDSprite* pRow = GetSprite(MARRIAGE_ROW_BASE + person.GetID());
    if (!pRow)
        return;
    // The tiny portrait carries the person, as every portrait a tool-tip reads.
    if (CDDSprite* pTiny =
            NewSlaveSprite2(pRow, GetTinyPortraitImageSet(person), MARRIAGE_TINY_PORTRAIT_BASE + person.GetID(),
                            MARRIAGE_TINY_AT.x, MARRIAGE_TINY_AT.y, 1))
        pTiny->m_nUserData1 = person.GetID();
    // The mini portrait waits hidden for the drag.
    if (CDDSprite* pMini =
            NewSprite2(GetMiniPortraitImageSet(person), MARRIAGE_MINI_PORTRAIT_BASE + person.GetID(), 0, 0, DRAG_DEPTH))
    {
        // This portrait is a sprite of its own and not a slave of the row, so the row does not
        // govern whether it shows.
        pMini->m_nUserData1 = person.GetID();
        pMini->SetVisible(false);
    }
    if (CTextBlock* pName = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_ROW"), 0, MARRIAGE_NAME_AT,
                                              pRow->m_nDepth + 1))
    {
        pName->SetText(person.GetLocalizedName());
        // Fitting has to follow SetText, as it works on the name just set.
        FitToOneLine(pName, MARRIAGE_NAME_WIDTH);
        pRow->SetLabel(pName);
    }
    // Each person gets all three icons at once, hidden; later updates only choose among them and
    // never make new ones.
    for (const SMarriageIcon& icon : MARRIAGE_ICONS)
    {
        CDDImageSet* pSet = GetImageSet(icon.nSet);
        if (!pSet)
            pSet = NewImageSet(GAME_GetEditionPath(icon.pPicture), icon.nSet, 1, 1, true);
        if (CDDSprite* pIcon = NewSprite2(pSet, icon.nBase + person.GetID(), 0, 0, MARRIAGE_ICON_HIDDEN_DEPTH))
            pIcon->SetVisible(false);
    }
    if (CTextBlock* pTurns = NewTextBlock(MARRIAGE_ARRIVAL_TEXT_BASE + person.GetID(),
                                          DLG_GetTextTemplate("LOCALTEXT_PALACE_SHEET_CELL"), CPoint2i(0, 0)))
    {
        pTurns->m_nDepth = pRow->m_nDepth + MARRIAGE_ICON_DEPTH;
        pTurns->SetVisible(false);
    }
}

// Chooses at most one of the three icons, moves all of them to the row's present place and shows
// the chosen one. It must run again whenever the row moves.
void CDDDlgPalace::UpdateMarriageRowIcons(const CPerson& person, const CDDSprite& row, bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    // Only where the player sees: on his way (and grown), with an army in the field, else at home.
    int32_t nShown = -1;
    // -1 matches no icon, so a person not known to the player shows none. With an away state of 2,
    // a person aged 20 gets the arriving icon and the number 2; at age 12 he is treated as if not
    // travelling and gets the army or city icon.
    if (bShow && pCampaign && IsPersonKnown(person))
        nShown = person.m_nAwayState >= 1 && person.GetAge(pCampaign->GetCurrentYear()) >= MARRIAGE_GROWN_AGE
                     ? MARRIAGE_ICON_ARRIVING
                 : pCampaign->IsWorldArmyOfficer(person.GetID()) ? MARRIAGE_ICON_IN_ARMY
                                                                 : MARRIAGE_ICON_IN_CITY;
    const CDDSprite* pHeading = GetSprite(MARRIAGE_LOCATION_HEADING);
    // The icons line up under the location heading; without that heading they fall back to the
    // row's left edge.
    const int32_t x = (pHeading ? pHeading->m_nX : row.m_nX) + MARRIAGE_ICON_AT.x;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(MARRIAGE_ICONS)); ++i)
        if (CDDSprite* pIcon = GetSprite(MARRIAGE_ICONS[i].nBase + person.GetID()))
        {
            pIcon->SetPosition(x, row.m_nY + MARRIAGE_ICON_AT.y, false);
            pIcon->m_nDepth = i == nShown ? row.m_nDepth + MARRIAGE_ICON_DEPTH : MARRIAGE_ICON_HIDDEN_DEPTH;
            pIcon->SetVisible(i == nShown);
        }
    if (CTextBlock* pTurns = GetTextBlock(MARRIAGE_ARRIVAL_TEXT_BASE + person.GetID()))
    {
        pTurns->SetText(PalaceNumber(person.m_nAwayState));
        pTurns->m_nX = x + MARRIAGE_ARRIVAL_DX;
        pTurns->m_nY = row.m_nY + MARRIAGE_ICON_AT.y;
        // The number is written for every person but seen only beside the arriving icon.
        pTurns->SetVisible(nShown == MARRIAGE_ICON_ARRIVING);
    }
}
