/*
 * Fills the description of a saved game from the running campaign. The slot name, save time, flag,
 * campaign date and mission number are set on every call, the nation's and ruler's fields only
 * when these are found. The ruler is reached through the nation, so without a nation both groups
 * of fields keep what the caller's object held before.
 */
#include "worldmap/SaveSlotDescription.h"

#include "campaign/CampaignData.h"
#include "dialogs/SavedGameSlotInfo.h"
#include "foundation/FlagWords.h"
#include "foundation/StringConversion.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
// The flag of a nation without one of its own.
constexpr int32_t SLOT_DEFAULT_FLAG = 62;
constexpr int32_t SLOT_MONTHS = 12;

// The text of a tag; empty when the text file lacks it.
std::u16string SlotTagText(const char* pTag)
{
    const CTextBlock* pBlock = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag(pTag) : nullptr;
    const std::u16string text = pBlock ? std::u16string(pBlock->GetText()) : std::u16string();
    // The text "?" counts as no text, so it never shows up inside a date.
    return text == u"?" ? std::u16string() : text;
}

// Null gives an empty string.
std::u16string SlotWidened(const char* pText)
{
    const size_t nLength = pText ? std::strlen(pText) : 0;
    // One element more than the text leaves room for the closing zero, which the conversion's size
    // includes; the resize below cuts it off again.
    std::u16string wide(nLength + 1, u'\0');
    STR_NarrowToWide(wide.data(), pText ? pText : "", static_cast<int32_t>(nLength + 1));
    wide.resize(nLength);
    return wide;
}

// The local date "MM/DD/YY" and time "HH:MM:SS" of the save.
void FillSaveTime(CSavedGameSlotInfo& info)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char szDate[32] = {};
    char szTime[32] = {};
    // tm_mon counts from 0, hence the 1 added. tm_year counts from 1900, so 2024 is held as 124
    // and the remainder gives 24.
    std::snprintf(szDate, sizeof(szDate), "%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
    std::snprintf(szTime, sizeof(szTime), "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    info.m_strSaveDate.SetText(szDate);
    info.m_strSaveTime.SetText(szTime);
}

void FillNation(CSavedGameSlotInfo& info, CNation& nation)
{
    const CTextBlock* pBlock =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(GAME_LookupNationNameId(nation.GetName().GetText()))
                            : nullptr;
    const std::u16string text = pBlock ? std::u16string(pBlock->GetText()) : std::u16string();
    // A name without a text of its own finds the unknown text ("?"): the stored name is shown.
    const bool bOwnText = !text.empty() && text != u"?";
    // The widened name is a temporary that lives until the end of this statement, so its pointer
    // may be used only inside this call.
    info.m_wstrNationName.SetText(bOwnText ? text.c_str() : SlotWidened(nation.GetName().GetText()).c_str());
    info.m_nNationColor = nation.m_nColorIndex;
    info.m_nNationID = nation.GetID();
}

void FillRuler(CSavedGameSlotInfo& info, CPerson& ruler)
{
    // The Bexa family names the ruler through the text lookup; the other editions by his own name.
    const EEdition edition = GAME_GetEdition();
    const bool bLocalised = edition != EDITION_YARV && edition != EDITION_JUSK;
    info.m_wstrRulerName.SetText(bLocalised ? ruler.GetLocalizedName() : ruler.GetName());
    info.m_nRulerID = ruler.GetID();
    std::string portrait = ruler.GetPortraitFileName();
    // The last four characters are taken for the extension without a look at them: "Abc.bmp"
    // becomes "AbcMini.bmp". A shorter name stays whole, since the subtraction would wrap round
    // below zero.
    if (portrait.size() >= 4)
        portrait = portrait.substr(0, portrait.size() - 4) + "Mini.bmp";
    info.m_strPortraitImage.SetText(portrait.c_str());
}
} // namespace

// The sign of the year only picks the era word, and the number is shown without it. In the Jusk
// edition year -200 and month 3 give the BCE word, "200" and the text of MONTH4, with blanks and a
// comma between them unless the text variants are on.
std::u16string WRLD_GetSlotCampaignDate(int32_t nYear, int32_t nMonth)
{
    const EEdition edition = GAME_GetEdition();
    const bool bJuskWords = edition == EDITION_JUSK || edition == EDITION_YARV;
    const bool bBce = nYear < 0;
    const char* pEra =
        bJuskWords ? (bBce ? "LOCALTEXT_Jusk_WRLD_GAMEMENU_BCE_PREFIX" : "LOCALTEXT_Jusk_WRLD_GAMEMENU_AD_PREFIX")
                   : (bBce ? "LOCALTEXT_Bexa_WRLD_GAMEMENU_BCE_PREFIX" : "LOCALTEXT_Bexa_WRLD_GAMEMENU_AD_PREFIX");
    // The text variants join the words without blanks.
    const bool bTight = (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0;
    std::u16string date =
        SlotTagText(pEra) + (bTight ? u"" : u" ") + SlotWidened(std::to_string(std::abs(nYear)).c_str());
    // Only the Jusk edition adds the month, though Yarv shares its era words. A month outside 0 to
    // 11 has no tag, so the date then ends with the year.
    if (edition != EDITION_JUSK || nMonth < 0 || nMonth >= SLOT_MONTHS)
        return date;
    // Months count from 0 and the tags from 1.
    const std::string monthTag = "LOCALTEXT_Jusk_WRLD_GAMEMENU_MONTH" + std::to_string(nMonth + 1);
    return date + (bTight ? u"," : u", ") + SlotTagText(monthTag.c_str());
}

void WRLD_FillSlotInfo(CSavedGameSlotInfo& info, CCampaignData& campaign, int32_t nPlayerNationID,
                       const char* pSlotName)
{
    CNation* pNation = campaign.FindNation(nPlayerNationID);
    CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    info.m_strSlotName.SetText(pSlotName);
    FillSaveTime(info);
    char szFlag[260] = {};
    // The flag number is padded to three digits, so flag 7 reads "007". A missing nation or a
    // negative flag ID takes the default, "062".
    std::snprintf(szFlag, sizeof(szFlag), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                  GAME_GetEditionDir(),
                  pNation && pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : SLOT_DEFAULT_FLAG);
    info.m_strFlagImage.SetText(szFlag);
    if (pNation)
        FillNation(info, *pNation);
    if (pRuler)
        FillRuler(info, *pRuler);
    const CDate date = campaign.GetCurrentDate();
    info.m_wstrCampaignDate.SetText(WRLD_GetSlotCampaignDate(date.GetYear(), date.GetMonth()).c_str());
    // The edition without a flag plays no missions.
    info.m_nMissionNumber = GAME_GetEdition() == EDITION_JUSK ? -1 : campaign.GetMissionNumber();
}
