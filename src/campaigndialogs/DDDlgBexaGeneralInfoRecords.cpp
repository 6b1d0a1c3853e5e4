// The Bexa general-info pop-up's generals-killed page (a row for each slain general on his clan's
// icon, with his small portrait and name), and the list pages' rows laid out and clipped in the list
// window as they scroll.
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/PortraitLooks.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
const CPoint2i BEXA_KILLED_LIST_AT(232, 80);
const CPoint2i BEXA_ABILITIES_AT(240, 80);
const CPoint2i BEXA_PORTRAIT_IN_ROW(6, 1);
const CPoint2i BEXA_NAME_IN_ROW(54, 16);
const CPoint2i BEXA_NONE_AT(244, 100);
constexpr int32_t BEXA_ROW_DEPTH = 3;
constexpr int32_t BEXA_KILLED_NAME = 91;
// A row's portrait set and sprite; the hover finds the row back from its portrait.
constexpr int32_t BEXA_PORTRAIT_TO_ROW = 600001;
// Ids from the base plus 1 up to the base plus 600000 belong to a band, and the base itself does
// not. The offset BuildKilledRow adds to KILLED_ROW therefore has to lie between 1 and 600000 for
// Hover to find the row.
constexpr int32_t BEXA_ROW_BAND = 600000;

// Pairs the id an icon set is registered under with the picture it loads from. Two codes can share
// a picture under separate ids, as 2 and 4 do with 50027 and 50029.
struct SBexaClan
{
    int32_t nSet;
    const char* pFile;
};
// Codes 1 to 8, then the one of every other clan.
constexpr SBexaClan BEXA_CLANS[] = {{50035, "general_info_popup_GeneralKilled_clan_vrass_tembrel.bmp"},
                                    {50027, "general_info_popup_GeneralKilled_clan_gurrek.bmp"},
                                    {50028, "general_info_popup_GeneralKilled_clan_horsk.bmp"},
                                    {50029, "general_info_popup_GeneralKilled_clan_gurrek.bmp"},
                                    {50030, "general_info_popup_GeneralKilled_clan_olbrek.bmp"},
                                    {50031, "general_info_popup_GeneralKilled_clan_vrass.bmp"},
                                    {50032, "general_info_popup_GeneralKilled_clan_ossrel.bmp"},
                                    {50033, "general_info_popup_GeneralKilled_clan_drahth.bmp"},
                                    {50034, "general_info_popup_GeneralKilled_clan_other.bmp"}};
// Index of the table's last entry; a clan added before it moves this and the upper bound in
// ClanIndex.
constexpr int32_t BEXA_OTHER_CLAN = 8;

// Turns a one-based clan code into a table index: 3 gives index 2 and so set 50028, while 0, a
// negative code or 9 gives index 8 and set 50034. The lookup so stays inside the table for any
// code.
int32_t ClanIndex(int32_t nClan)
{
    return nClan >= 1 && nClan <= 8 ? nClan - 1 : BEXA_OTHER_CLAN;
}
} // namespace

int32_t CDDDlgBexaGeneralInfo::GetClanIconSet(int32_t nClan)
{
    return BEXA_CLANS[ClanIndex(nClan)].nSet;
}

const char* CDDDlgBexaGeneralInfo::GetClanIconFile(int32_t nClan)
{
    return BEXA_CLANS[ClanIndex(nClan)].pFile;
}

void CDDDlgBexaGeneralInfo::BuildKilledPage()
{
    if (CTextBlock* pNone = NewTextBlock(
            TEXT_NO_KILLS, DLG_GetTextTemplate("LOCALTEXT_Bexa_GENERAL_INFO_GENERALS_KILLED_NONE"), BEXA_NONE_AT))
    {
        pNone->m_nDepth = LABEL_DEPTH;
        pNone->SetVisible(false);
    }
    BuildKilledRows();
}

void CDDDlgBexaGeneralInfo::BuildKilledRow(int32_t nPersonIndex, int32_t nRecordIndex, const CHistoryRecord& record)
{
    // One person's rows stay apart from the next person's only while nRecordIndex is below
    // KILLED_PERSON_STRIDE.
    const int32_t nRowID = nPersonIndex * KILLED_PERSON_STRIDE + nRecordIndex + KILLED_ROW;
    // The clan's code is the nation the slain general served.
    const int32_t nClan = record.m_Details.m_nDeadNationID;
    // The icon set is shared: the first row of a clan loads it, later rows find it by its id.
    CDDImageSet* pSet = GetImageSet(GetClanIconSet(nClan));
    if (!pSet)
    {
        char path[512];
        std::snprintf(path, sizeof(path), "%sImages\\cmn\\%s", GAME_GetEditionDir(), GetClanIconFile(nClan));
        pSet = NewImageSet(path, GetClanIconSet(nClan), 1, 3, false);
    }
    CDDSprite* pRow = NewSprite2(pSet, nRowID, BEXA_KILLED_LIST_AT.x, BEXA_KILLED_LIST_AT.y, BEXA_ROW_DEPTH);
    if (!pRow)
        return;
    // Hover subtracts 600001 to get from this id back to the row's, so KILLED_PORTRAIT has to stay
    // exactly that far above KILLED_ROW.
    const int32_t nPortrait = nRowID - KILLED_ROW + KILLED_PORTRAIT;
    NewSlaveSprite2(pRow, NewImageSet(GetMiniPortraitPath(record).c_str(), nPortrait, 1, PORTRAIT_SMALL_LOOKS, false),
                    nPortrait, BEXA_PORTRAIT_IN_ROW.x, BEXA_PORTRAIT_IN_ROW.y, 1);
    MakeLabelOf(*pRow,
                NewTextBlockFromText(nRowID - KILLED_ROW + BEXA_KILLED_NAME, 0, record.m_Details.m_wstrName.GetText(),
                                     BEXA_NAME_IN_ROW),
                BEXA_NAME_IN_ROW);
    // Rows are built hidden and remembered, as ShowKilledPage hides them through this list; a row
    // whose sprite could not be made is not in it.
    pRow->SetVisible(false);
    m_lstKilledRowIDs.push_back(nRowID);
}

void CDDDlgBexaGeneralInfo::ShowKilledPage(bool bShow)
{
    // Every row is hidden first, on showing too, so that rows shown earlier for another person do
    // not stay up.
    for (int32_t nID : m_lstKilledRowIDs)
        ShowSprite(nID, false);
    ShowText(TEXT_NO_KILLS, bShow && m_pPerson && m_pPerson->m_lstHistory.GetCount() == 0);
    if (bShow)
        CollectKilledRows(KILLED_ROW);
}

void CDDDlgBexaGeneralInfo::Hover(int32_t nSpriteID)
{
    if (m_nCategory != CGeneralInfoPages::PAGE_GENERALS_KILLED)
        return;
    // A portrait lights the row it sits on.
    int32_t nRow = -1;
    if (nSpriteID > KILLED_ROW && nSpriteID <= KILLED_ROW + BEXA_ROW_BAND)
        nRow = nSpriteID;
    else if (nSpriteID > KILLED_PORTRAIT && nSpriteID <= KILLED_PORTRAIT + BEXA_ROW_BAND)
        nRow = nSpriteID - BEXA_PORTRAIT_TO_ROW;
    // Setting every row, not just the lit one, puts the row lit before back to cell 0. With nRow
    // still -1, for a sprite outside both bands, all of them go dark.
    for (int32_t nID : m_lstRows)
        SetCell(nID, nID == nRow ? 1 : 0);
}

CPoint2i CDDDlgBexaGeneralInfo::GetListOrigin() const
{
    return m_nCategory == CGeneralInfoPages::PAGE_GENERALS_KILLED ? BEXA_KILLED_LIST_AT : BEXA_ABILITIES_AT;
}

void CDDDlgBexaGeneralInfo::LayoutRows(int32_t nGlide)
{
    // The dialog's corner is added here, whereas BuildKilledRow gives NewSprite2 the list's place
    // without it. Row k takes its height from its index, so a row without a sprite leaves its
    // place empty.
    const CPoint2i at = GetTopLeft() + GetListOrigin();
    for (size_t k = 0; k < m_lstRows.size(); ++k)
        if (CDDSprite* pRow = GetSprite(m_lstRows[k]))
            pRow->SetPosition(at.x, at.y + m_Scroll.GetRowOffset(static_cast<int32_t>(k)) + nGlide, false);
}

void CDDDlgBexaGeneralInfo::ClipRows()
{
    // A row is shown whole or not at all: one that leaves the window hides with its name.
    for (int32_t nID : m_lstRows)
        if (CDDSprite* pRow = GetSprite(nID))
        {
            // Reads the position LayoutRows has set, so it has to run after it. A row that just
            // touches the window's edge still counts as inside.
            const CRect2i rect = pRow->GetRect();
            pRow->SetVisible(rect.top >= m_rcListWindow.top && rect.bottom <= m_rcListWindow.bottom);
        }
}
