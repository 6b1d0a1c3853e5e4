// The general-info pop-up's read-only list pages: the generals the person has slain (a row each with
// the slain general's small portrait, name and nation flag, under the counts of heads and flags he
// took) and his special abilities (an icon each, named, described on hover).
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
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
const CPoint2i ABILITY_NAME_IN_ROW(60, 14);
const CPoint2i HEADS_LABEL_AT(244, 93);
const CPoint2i HEADS_VALUE_AT(350, 93);
const CPoint2i FLAGS_LABEL_AT(420, 93);
const CPoint2i FLAGS_VALUE_AT(526, 93);
const CPoint2i NONE_AT(244, 140);
constexpr int32_t RECORDS_TEXT_FONT = 0;
constexpr int32_t ROW_PITCH_GAP = 2;
constexpr int32_t SET_SPREADSHEET = 50528;
constexpr int32_t SET_KILLED_ROW = 50026;
constexpr int32_t SET_FIRST_FLAG = 50027;
constexpr int32_t SPRITE_SPREADSHEET = 1201077;
constexpr int32_t TEXT_NO_ABILITIES = 60;
constexpr int32_t TEXT_HEADS_LABEL = 50088;
constexpr int32_t TEXT_FLAGS_LABEL = 50089;
constexpr int32_t TEXT_HEADS = 50090;
constexpr int32_t TEXT_FLAGS = 50091;
// A row's numbers: the person's place in the list times this, plus the record's place in his list.
constexpr int32_t PERSON_STRIDE = 50000;
constexpr int32_t ROW_SPRITE = 1075;
constexpr int32_t ROW_FLAG = 601076;
constexpr int32_t ROW_PORTRAIT = 1201078;
// The name's text block, in a band of its own as the row's children take theirs: a smaller offset
// met the page's own texts (the second person's rows reached 50088 and up) and took their place.
constexpr int32_t ROW_NAME = 1800087;

struct SAbility
{
    int32_t nFlag;
    const char* pWord;
    const char* pIcon;
};
constexpr SAbility ABILITIES[CDDDlgYarvGeneralInfo::ABILITY_COUNT] = {
    {1, "WIND", "general_info_popup_specialskill_wind.bmp"},
    {2, "FIRE", "general_info_popup_specialskill_fire.bmp"},
    {0x8000, "TRAP", "general_info_popup_specialskill_trap.bmp"},
    {16, "MORALE", "general_info_popup_specialskill_morale.bmp"},
    {32, "FEAR", "general_info_popup_specialskill_fear.bmp"},
    {64, "GOD_OF_WAR", "general_info_popup_specialskill_god_of_war.bmp"},
    {128, "FALSE_COMMAND", "general_info_popup_specialskill_false_command.bmp"},
    {256, "LURE", "general_info_popup_specialskill_lure.bmp"},
    {512, "PARALYZE", "general_info_popup_specialskill_paralyze.bmp"},
    // Healing shows the morale icon.
    {0x10000, "HEAL", "general_info_popup_specialskill_morale.bmp"},
};
constexpr int32_t FIRST_ABILITY_SET = 50015;
constexpr int32_t FIRST_ABILITY_NAME = 61;
constexpr int32_t FIRST_ABILITY_DESCRIPTION = 72;
constexpr int32_t LAST_ABILITY_INDEX = 17;

const char* CmnPath(const char* pName)
{
    static thread_local std::string path;
    path = std::string("images\\cmn\\") + pName;
    return GAME_GetEditionPath(path.c_str());
}

std::u16string WidenBytes(const std::string& text)
{
    std::u16string wide;
    for (unsigned char c : text)
        wide.push_back(static_cast<char16_t>(c));
    return wide;
}

// The small portrait of a record: its base picture's "Mini" size.
std::string MiniPortraitPath(const CHistoryRecord& record)
{
    std::string path = record.m_Details.m_strPortrait.GetStdString();
    path.resize(path.size() >= 4 ? path.size() - 4 : 0);
    return path + "Mini.bmp";
}
} // namespace

int32_t CDDDlgYarvGeneralInfo::GetKilledRowID(int32_t nPersonIndex, int32_t nRecordIndex)
{
    return nPersonIndex * PERSON_STRIDE + nRecordIndex + ROW_SPRITE;
}

void CDDDlgYarvGeneralInfo::BuildKilledPage()
{
    NewImageSet(CmnPath("general_info_popup_kills_spreadsheet.BMP"), SET_SPREADSHEET, 1, 1, true);
    CDDImageSet* pRowSet = NewImageSet(CmnPath("general_info_popup_GeneralKilled.BMP"), SET_KILLED_ROW, 1, 3, true);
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
    for (int32_t k = 0; k < m_lstPersons.GetCount(); ++k)
        if (CPerson* pPerson = m_lstPersons.GetAt(k + 1))
            for (int32_t r = 0; r < pPerson->m_lstHistory.GetCount(); ++r)
                if (const CHistoryRecord* pRecord = pPerson->m_lstHistory.GetAt(r + 1))
                    BuildKilledRow(GetKilledRowID(k, r), *pRecord, pRowSet);
}

void CDDDlgYarvGeneralInfo::BuildKilledRow(int32_t nRowID, const CHistoryRecord& record, CDDImageSet* pRowSet)
{
    CDDImageSet* pFlagSet = GetImageSet(record.m_Details.m_nNationFlagID + SET_FIRST_FLAG);
    if (!pFlagSet || record.m_Details.m_nNationFlagID < 0)
        return;
    CDDSprite* pRow = NewSprite2(pRowSet, nRowID, KILLED_LIST_AT.x, KILLED_LIST_AT.y, PAGE_DEPTH);
    if (!pRow)
        return;
    NewSlaveSprite2(pRow, pFlagSet, nRowID - ROW_SPRITE + ROW_FLAG, FLAG_IN_ROW.x, FLAG_IN_ROW.y, 1);
    const int32_t nPortrait = nRowID - ROW_SPRITE + ROW_PORTRAIT;
    NewSlaveSprite2(pRow, NewImageSet(MiniPortraitPath(record).c_str(), nPortrait, 1, 1, false), nPortrait,
                    PORTRAIT_IN_ROW.x, PORTRAIT_IN_ROW.y, 1);
    // The name travels with the row as its label.
    if (CTextBlock* pName = NewTextBlockFromText(nRowID - ROW_SPRITE + ROW_NAME, RECORDS_TEXT_FONT,
                                                 record.m_Details.m_wstrName.GetText(), NAME_IN_ROW))
    {
        m_TextBlocks.Remove(pName->m_nID);
        pName->m_nX = NAME_IN_ROW.x;
        pName->m_nY = NAME_IN_ROW.y;
        pName->m_nDepth = 2;
        pRow->SetLabel(pName);
    }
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
    if (!bShow)
        return;
    m_lstRows.clear();
    int32_t k = -1;
    for (int32_t n = 1; n <= m_lstPersons.GetCount() && k < 0; ++n)
        if (m_lstPersons.GetAt(n) == m_pPerson)
            k = n - 1;
    for (int32_t r = 0; k >= 0 && r < m_pPerson->m_lstHistory.GetCount(); ++r)
        if (GetSprite(GetKilledRowID(k, r)))
            m_lstRows.push_back(GetKilledRowID(k, r));
}

void CDDDlgYarvGeneralInfo::BuildAbilitiesPage()
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
    {
        const SAbility& ability = ABILITIES[i];
        CDDSprite* pIcon = NewImageSetSprite(CmnPath(ability.pIcon), FIRST_ABILITY_SET + i, FIRST_ABILITY_ICON + i, 1,
                                             3, ABILITIES_LIST_AT.x, ABILITIES_LIST_AT.y, PAGE_DEPTH, true);
        const std::string name = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_NAME_") + ability.pWord;
        const std::string description = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_DESCRIPTION_") + ability.pWord;
        if (CTextBlock* pDescription =
                NewTextBlock(FIRST_ABILITY_DESCRIPTION + i, DLG_GetTextTemplate(description.c_str()), CPoint2i(0, 0)))
            pDescription->SetVisible(false);
        if (!pIcon)
            continue;
        if (CTextBlock* pName =
                NewTextBlock(FIRST_ABILITY_NAME + i, DLG_GetTextTemplate(name.c_str()), ABILITY_NAME_IN_ROW))
        {
            m_TextBlocks.Remove(pName->m_nID);
            pName->m_nX = ABILITY_NAME_IN_ROW.x;
            pName->m_nY = ABILITY_NAME_IN_ROW.y;
            pName->m_nDepth = 2;
            pIcon->SetLabel(pName);
        }
        pIcon->SetVisible(false);
    }
    if (CTextBlock* pNone = NewTextBlock(
            TEXT_NO_ABILITIES, DLG_GetTextTemplate("LOCALTEXT_Yarv_GENERAL_INFO_SPECIAL_ABILITIES_NONE"), NONE_AT))
    {
        pNone->m_nDepth = LABEL_DEPTH;
        pNone->SetVisible(false);
    }
}

void CDDDlgYarvGeneralInfo::ShowAbilitiesPage(bool bShow)
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        ShowSprite(FIRST_ABILITY_ICON + i, false);
    if (bShow)
        m_lstRows.clear();
    const int32_t nFlags = m_pPerson ? m_pPerson->GetAbilityFlags() : 0;
    ShowText(TEXT_NO_ABILITIES, bShow && nFlags == 0);
    if (!bShow || nFlags == 0)
        return;
    for (int32_t nIndex = 1; nIndex <= LAST_ABILITY_INDEX; ++nIndex)
    {
        const int32_t nFlag = CPerson::AbilityIndexToFlag(nIndex);
        if ((nFlags & nFlag) == 0)
            continue;
        for (int32_t i = 0; i < ABILITY_COUNT; ++i)
            if (ABILITIES[i].nFlag == nFlag && GetSprite(FIRST_ABILITY_ICON + i))
                m_lstRows.push_back(FIRST_ABILITY_ICON + i);
    }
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

bool CDDDlgYarvGeneralInfo::DescribeAbility(int32_t nSpriteID)
{
    if (nSpriteID < FIRST_ABILITY_ICON || nSpriteID >= FIRST_ABILITY_ICON + ABILITY_COUNT)
        return false;
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        SetCell(FIRST_ABILITY_ICON + i, FIRST_ABILITY_ICON + i == nSpriteID ? 1 : 0);
    const CTextBlock* pTemplate = GetTextBlock(FIRST_ABILITY_DESCRIPTION + nSpriteID - FIRST_ABILITY_ICON);
    if (CTextBlock* pBox = GetTextBlock(TEXT_DESCRIPTION); pBox && pTemplate)
        pBox->SetText(pTemplate->GetTextString());
    return true;
}
