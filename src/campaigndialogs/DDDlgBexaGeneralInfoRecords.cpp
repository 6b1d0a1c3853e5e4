// The Bexa general-info pop-up's read-only list pages: the generals the person has slain (a row each
// on his clan's icon, with his small portrait and name) and the person's special abilities; and the
// rows' layout and clipping in the list window as they scroll.
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/YarvGeneralInfoLayout.h"
#include "dialogs/DialogHelpers.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
const CPoint2i BEXA_KILLED_LIST_AT(232, 80);
const CPoint2i BEXA_ABILITIES_LIST_AT(240, 80);
const CPoint2i BEXA_PORTRAIT_IN_ROW(6, 1);
const CPoint2i BEXA_NAME_IN_ROW(54, 16);
const CPoint2i BEXA_ABILITY_NAME_IN_ROW(60, 14);
const CPoint2i BEXA_NONE_AT(244, 100);
constexpr int32_t BEXA_ROW_DEPTH = 3;
constexpr int32_t BEXA_KILLED_NAME = 91;
// A row's portrait set and sprite; the hover finds the row back from its portrait.
constexpr int32_t BEXA_PORTRAIT_TO_ROW = 600001;
constexpr int32_t BEXA_ROW_BAND = 600000;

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
constexpr int32_t BEXA_OTHER_CLAN = 8;

struct SBexaAbility
{
    int32_t nFlag;
    const char* pWord;
    const char* pIcon;
};
constexpr SBexaAbility BEXA_ABILITIES[CDDDlgBexaGeneralInfo::ABILITY_COUNT] = {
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
constexpr int32_t BEXA_FIRST_ABILITY_SET = 50016;
constexpr int32_t BEXA_FIRST_ABILITY_NAME = 65;
constexpr int32_t BEXA_FIRST_ABILITY_DESCRIPTION = 76;
constexpr int32_t BEXA_LAST_ABILITY_INDEX = 17;

int32_t ClanIndex(int32_t nClan)
{
    return nClan >= 1 && nClan <= 8 ? nClan - 1 : BEXA_OTHER_CLAN;
}

const char* BexaCmnPath(const char* pName)
{
    static thread_local std::string path;
    path = std::string("images\\cmn\\") + pName;
    return GAME_GetEditionPath(path.c_str());
}

std::string BexaMiniPortraitPath(const CHistoryRecord& record)
{
    std::string path = record.m_Details.m_strPortrait.GetStdString();
    path.resize(path.size() >= 4 ? path.size() - 4 : 0);
    return path + "Mini.bmp";
}

void MakeLabelOf(CDDSprite& row, CTextBlock* pText, const CPoint2i& at, CTextBlockMap& texts)
{
    if (!pText)
        return;
    texts.Remove(pText->m_nID);
    pText->m_nX = at.x;
    pText->m_nY = at.y;
    pText->m_nDepth = 2;
    row.SetLabel(pText);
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
    for (int32_t k = 0; k < m_lstPersons.GetCount(); ++k)
        if (CPerson* pPerson = m_lstPersons.GetAt(k + 1))
            for (int32_t r = 0; r < pPerson->m_lstHistory.GetCount(); ++r)
                if (const CHistoryRecord* pRecord = pPerson->m_lstHistory.GetAt(r + 1))
                    BuildKilledRow(k * KILLED_PERSON_STRIDE + r + KILLED_ROW, *pRecord);
}

void CDDDlgBexaGeneralInfo::BuildKilledRow(int32_t nRowID, const CHistoryRecord& record)
{
    // The clan's code is the nation the slain general served.
    const int32_t nClan = record.m_Details.m_nDeadNationID;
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
    const int32_t nPortrait = nRowID - KILLED_ROW + KILLED_PORTRAIT;
    NewSlaveSprite2(pRow, NewImageSet(BexaMiniPortraitPath(record).c_str(), nPortrait, 1, 1, false), nPortrait,
                    BEXA_PORTRAIT_IN_ROW.x, BEXA_PORTRAIT_IN_ROW.y, 1);
    MakeLabelOf(*pRow,
                NewTextBlockFromText(nRowID - KILLED_ROW + BEXA_KILLED_NAME, 0, record.m_Details.m_wstrName.GetText(),
                                     BEXA_NAME_IN_ROW),
                BEXA_NAME_IN_ROW, m_TextBlocks);
    pRow->SetVisible(false);
    m_lstKilledRowIDs.push_back(nRowID);
}

void CDDDlgBexaGeneralInfo::ShowKilledPage(bool bShow)
{
    for (int32_t nID : m_lstKilledRowIDs)
        ShowSprite(nID, false);
    ShowText(TEXT_NO_KILLS, bShow && m_pPerson && m_pPerson->m_lstHistory.GetCount() == 0);
    if (!bShow || !m_pPerson)
        return;
    int32_t k = -1;
    for (int32_t n = 1; n <= m_lstPersons.GetCount() && k < 0; ++n)
        if (m_lstPersons.GetAt(n) == m_pPerson)
            k = n - 1;
    for (int32_t r = 0; k >= 0 && r < m_pPerson->m_lstHistory.GetCount(); ++r)
        if (const int32_t nID = k * KILLED_PERSON_STRIDE + r + KILLED_ROW; GetSprite(nID))
            m_lstRows.push_back(nID);
}

void CDDDlgBexaGeneralInfo::HoverKilledRow(int32_t nSpriteID)
{
    if (m_nCategory != CGeneralInfoPages::PAGE_GENERALS_KILLED)
        return;
    // A portrait lights the row it sits on.
    int32_t nRow = -1;
    if (nSpriteID > KILLED_ROW && nSpriteID <= KILLED_ROW + BEXA_ROW_BAND)
        nRow = nSpriteID;
    else if (nSpriteID > KILLED_PORTRAIT && nSpriteID <= KILLED_PORTRAIT + BEXA_ROW_BAND)
        nRow = nSpriteID - BEXA_PORTRAIT_TO_ROW;
    for (int32_t nID : m_lstRows)
        SetCell(nID, nID == nRow ? 1 : 0);
}

void CDDDlgBexaGeneralInfo::BuildAbilitiesPage()
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
    {
        const SBexaAbility& ability = BEXA_ABILITIES[i];
        CDDSprite* pIcon =
            NewImageSetSprite(BexaCmnPath(ability.pIcon), BEXA_FIRST_ABILITY_SET + i, FIRST_ABILITY_ICON + i, 1, 3,
                              BEXA_ABILITIES_LIST_AT.x, BEXA_ABILITIES_LIST_AT.y, PAGE_DEPTH, true);
        const std::string name = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_NAME_") + ability.pWord;
        const std::string description = std::string("LOCALTEXT_Yarv_SPECIAL_ABILITIES_DESCRIPTION_") + ability.pWord;
        if (CTextBlock* pDescription = NewTextBlock(BEXA_FIRST_ABILITY_DESCRIPTION + i,
                                                    DLG_GetTextTemplate(description.c_str()), CPoint2i(0, 0)))
            pDescription->SetVisible(false);
        if (!pIcon)
            continue;
        MakeLabelOf(
            *pIcon,
            NewTextBlock(BEXA_FIRST_ABILITY_NAME + i, DLG_GetTextTemplate(name.c_str()), BEXA_ABILITY_NAME_IN_ROW),
            BEXA_ABILITY_NAME_IN_ROW, m_TextBlocks);
        pIcon->SetVisible(false);
    }
    if (CTextBlock* pNone = NewTextBlock(
            TEXT_NO_ABILITIES, DLG_GetTextTemplate("LOCALTEXT_Bexa_GENERAL_INFO_SPECIAL_ABILITIES_NONE"), BEXA_NONE_AT))
    {
        pNone->m_nDepth = LABEL_DEPTH;
        pNone->SetVisible(false);
    }
}

void CDDDlgBexaGeneralInfo::ShowAbilitiesPage(bool bShow)
{
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        ShowSprite(FIRST_ABILITY_ICON + i, false);
    const int32_t nFlags = m_pPerson ? m_pPerson->GetAbilityFlags() : 0;
    ShowText(TEXT_NO_ABILITIES, bShow && nFlags == 0);
    if (!bShow || nFlags == 0)
        return;
    for (int32_t nIndex = 1; nIndex <= BEXA_LAST_ABILITY_INDEX; ++nIndex)
    {
        const int32_t nFlag = CPerson::AbilityIndexToFlag(nIndex);
        if ((nFlags & nFlag) == 0)
            continue;
        for (int32_t i = 0; i < ABILITY_COUNT; ++i)
            if (BEXA_ABILITIES[i].nFlag == nFlag && GetSprite(FIRST_ABILITY_ICON + i))
                m_lstRows.push_back(FIRST_ABILITY_ICON + i);
    }
}

bool CDDDlgBexaGeneralInfo::DescribeAbility(int32_t nSpriteID)
{
    if (nSpriteID < FIRST_ABILITY_ICON || nSpriteID >= FIRST_ABILITY_ICON + ABILITY_COUNT)
        return false;
    for (int32_t i = 0; i < ABILITY_COUNT; ++i)
        SetCell(FIRST_ABILITY_ICON + i, FIRST_ABILITY_ICON + i == nSpriteID ? 1 : 0);
    DescribeWith(BEXA_FIRST_ABILITY_DESCRIPTION + nSpriteID - FIRST_ABILITY_ICON);
    return true;
}

CPoint2i CDDDlgBexaGeneralInfo::GetListOrigin() const
{
    return m_nCategory == CGeneralInfoPages::PAGE_GENERALS_KILLED ? BEXA_KILLED_LIST_AT : BEXA_ABILITIES_LIST_AT;
}

void CDDDlgBexaGeneralInfo::LayoutRows(int32_t nGlide)
{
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
            const CRect2i rect = pRow->GetRect();
            pRow->SetVisible(rect.top >= m_rcListWindow.top && rect.bottom <= m_rcListWindow.bottom);
        }
}
