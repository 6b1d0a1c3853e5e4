// The general-info pop-up's generals-killed page: a row for each general the person has slain, with
// the slain general's small portrait, name and nation flag, under the counts of heads and flags he
// took; and the list pages' rows placed in the list window.
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/PortraitLooks.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
const CPoint2i SPREADSHEET_AT(232, 83);
const CPoint2i KILLED_LIST_AT(232, 130);
const CPoint2i ABILITIES_LIST_AT(240, 80);
const CPoint2i FLAG_IN_ROW(333, 4);
const CPoint2i PORTRAIT_IN_ROW(6, 1);
const CPoint2i NAME_IN_ROW(54, 16);
const CPoint2i HEADS_LABEL_AT(244, 93);
const CPoint2i HEADS_VALUE_AT(350, 93);
const CPoint2i FLAGS_LABEL_AT(420, 93);
const CPoint2i FLAGS_VALUE_AT(526, 93);
constexpr int32_t RECORDS_TEXT_FONT = 0;
constexpr int32_t ROW_PITCH_GAP = 2;
constexpr int32_t SET_SPREADSHEET = 50528;
constexpr int32_t SET_KILLED_ROW = 50026;
constexpr int32_t SET_FIRST_FLAG = 50027;
constexpr int32_t SPRITE_SPREADSHEET = 1201077;
constexpr int32_t TEXT_HEADS_LABEL = 50088;
constexpr int32_t TEXT_FLAGS_LABEL = 50089;
constexpr int32_t TEXT_HEADS = 50090;
constexpr int32_t TEXT_FLAGS = 50091;
// A row's numbers from the row's id: its sprite, flag, portrait.
constexpr int32_t ROW_SPRITE = 1075;
constexpr int32_t ROW_FLAG = 601076;
constexpr int32_t ROW_PORTRAIT = 1201078;
// The name's text block, in a band of its own as the row's children take theirs: a smaller offset
// met the page's own texts (the second person's rows reached 50088 and up) and took their place.
constexpr int32_t ROW_NAME = 1800087;

std::u16string WidenBytes(const std::string& text)
{
    std::u16string wide;
    for (unsigned char c : text)
        wide.push_back(static_cast<char16_t>(c));
    return wide;
}

} // namespace

int32_t CDDDlgYarvGeneralInfo::GetKilledRowID(int32_t nPersonIndex, int32_t nRecordIndex)
{
    return nPersonIndex * KILLED_PERSON_STRIDE + nRecordIndex + ROW_SPRITE;
}

void CDDDlgYarvGeneralInfo::BuildKilledPage()
{
    NewImageSet(GetCmnImagePath("general_info_popup_kills_spreadsheet.BMP"), SET_SPREADSHEET, 1, 1, true);
    NewImageSet(GetCmnImagePath("general_info_popup_GeneralKilled.BMP"), SET_KILLED_ROW, 1, 3, true);
    if (CDDSprite* pSheet = NewSprite2(GetImageSet(SET_SPREADSHEET), SPRITE_SPREADSHEET, SPREADSHEET_AT.x,
                                       SPREADSHEET_AT.y, PAGE_DEPTH))
        pSheet->SetVisible(false);
    for (CTextBlock* pText :
         {NewTextBlock(TEXT_HEADS_LABEL, DLG_GetTextTemplate("LOCALTEXT_STD_CMN_HEADS_CUT"), HEADS_LABEL_AT),
          NewTextBlock(TEXT_FLAGS_LABEL, DLG_GetTextTemplate("LOCALTEXT_STD_CMN_FLAGS_CUT"), FLAGS_LABEL_AT),
          NewTextBlockFromText(TEXT_HEADS, RECORDS_TEXT_FONT, u"", HEADS_VALUE_AT),
          NewTextBlockFromText(TEXT_FLAGS, RECORDS_TEXT_FONT, u"", FLAGS_VALUE_AT)})
        if (pText)
        {
            pText->m_nDepth = LABEL_DEPTH;
            pText->SetVisible(false);
        }
    // Every nation's flag the rows may show.
    if (m_pCampaignData)
        for (const CNation* pNation : m_pCampaignData->GetNationList())
        {
            const int32_t nFlag = pNation ? pNation->m_nNationFlagID : -1;
            if (nFlag < 0 || GetImageSet(nFlag + SET_FIRST_FLAG))
                continue;
            char path[512];
            std::snprintf(path, sizeof(path), "%sImages\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                          GAME_GetEditionDir(), nFlag);
            NewImageSet(path, nFlag + SET_FIRST_FLAG, 1, 3, false);
        }
    BuildKilledRows();
}

void CDDDlgYarvGeneralInfo::BuildKilledRow(int32_t nPersonIndex, int32_t nRecordIndex, const CHistoryRecord& record)
{
    const int32_t nRowID = GetKilledRowID(nPersonIndex, nRecordIndex);
    CDDImageSet* pFlagSet = GetImageSet(record.m_Details.m_nNationFlagID + SET_FIRST_FLAG);
    if (!pFlagSet || record.m_Details.m_nNationFlagID < 0)
        return;
    CDDSprite* pRow = NewSprite2(GetImageSet(SET_KILLED_ROW), nRowID, KILLED_LIST_AT.x, KILLED_LIST_AT.y, PAGE_DEPTH);
    if (!pRow)
        return;
    NewSlaveSprite2(pRow, pFlagSet, nRowID - ROW_SPRITE + ROW_FLAG, FLAG_IN_ROW.x, FLAG_IN_ROW.y, 1);
    const int32_t nPortrait = nRowID - ROW_SPRITE + ROW_PORTRAIT;
    NewSlaveSprite2(pRow, NewImageSet(GetMiniPortraitPath(record).c_str(), nPortrait, 1, PORTRAIT_SMALL_LOOKS, false),
                    nPortrait, PORTRAIT_IN_ROW.x, PORTRAIT_IN_ROW.y, 1);
    // The name travels with the row as its label.
    MakeLabelOf(*pRow,
                NewTextBlockFromText(nRowID - ROW_SPRITE + ROW_NAME, RECORDS_TEXT_FONT,
                                     record.m_Details.m_wstrName.GetText(), NAME_IN_ROW),
                NAME_IN_ROW);
    pRow->SetVisible(false);
    m_KilledRowIDs.push_back(nRowID);
}

void CDDDlgYarvGeneralInfo::ShowKilledPage(bool bShow)
{
    ShowSprite(SPRITE_SPREADSHEET, bShow);
    for (int32_t nID : {TEXT_HEADS_LABEL, TEXT_FLAGS_LABEL, TEXT_HEADS, TEXT_FLAGS})
        ShowText(nID, bShow);
    for (int32_t nID : m_KilledRowIDs)
        ShowSprite(nID, false);
    if (!m_pPerson)
        return;
    if (CTextBlock* pHeads = GetTextBlock(TEXT_HEADS))
        pHeads->SetText(WidenBytes(std::to_string(m_pPerson->m_lstHistory.GetCount())));
    if (CTextBlock* pFlags = GetTextBlock(TEXT_FLAGS))
        pFlags->SetText(WidenBytes(std::to_string(m_pPerson->GetReward().m_anCounters[CReward::COUNTER_FLAGS_TAKEN])));
    if (bShow)
        CollectKilledRows(ROW_SPRITE);
}

// The rows of the shown list page, one under the other from the first row shown; those outside
// the list window are hidden. nGlide moves them during a scroll.
void CDDDlgYarvGeneralInfo::PlaceListRows(int32_t nGlide)
{
    const bool bKilled = m_nCategory == CGeneralInfoPages::PAGE_GENERALS_KILLED;
    const CPoint2i at = GetTopLeft() + (bKilled ? KILLED_LIST_AT : ABILITIES_LIST_AT);
    const int32_t nVisible = CGeneralInfoScroll::GetVisibleRowsOfPage(m_nCategory);
    for (size_t k = 0; k < m_lstRows.size(); ++k)
    {
        CDDSprite* pRow = GetSprite(m_lstRows[k]);
        if (!pRow)
            continue;
        const int32_t nOffset = m_Scroll.GetRowOffset(static_cast<int32_t>(k)) + nGlide;
        pRow->SetPosition(at.x, at.y + nOffset, false);
        pRow->SetVisible(nOffset >= 0 && nOffset + pRow->m_nHeight <= nVisible * GetListRowHeight());
    }
}

int32_t CDDDlgYarvGeneralInfo::GetListRowHeight() const
{
    const CDDSprite* pFirst = m_lstRows.empty() ? nullptr : GetSprite(m_lstRows.front());
    return pFirst ? pFirst->m_nHeight + ROW_PITCH_GAP : 0;
}
