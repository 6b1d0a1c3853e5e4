/*
 * Copies a ruler's figures from the person, his nation and his latest reign into plain fields
 * once, at construction, so the report does not follow later changes to the campaign. The static
 * helpers hold the wording, rounding and layout rules; the constructor applies those for the name
 * and the reign's length, while description keys and formatted numbers are made on request.
 */
#include "frontend/RulerReport.h"

#include "frontend/NationNameText.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "foundation/CodePage1252.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
// Room for the longest name the texts give a person.
constexpr size_t RULER_NAME_CHARS = 260;

std::u16string RulerReportWide(const char* pText)
{
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += CP1252_ToWide(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

const char* CRulerReport::GetLevelName(int32_t nScore)
{
    // The scores are never negative; compared unsigned, a negative one would count as high.
    const auto nValue = static_cast<uint32_t>(nScore);
    // With the present limits 32 is still low, 33 to 67 are medium and 68 is already high.
    if (nValue <= LOW_UP_TO)
        return "LOW";
    return nValue < HIGH_FROM ? "MED" : "HI";
}

std::string CRulerReport::GetDescriptionKey(const char* pPrefix, int32_t nBravery, int32_t nHonour,
                                            int32_t nAchievement)
{
    // The order bravery, honour, achievement is part of the key. Scores of 50, 80 and 10 give
    // MED_BRV_HI_HNR_LOW_ACH after the prefix; a null prefix counts as empty.
    return std::string(pPrefix ? pPrefix : "") + GetLevelName(nBravery) + "_BRV_" + GetLevelName(nHonour) + "_HNR_" +
           GetLevelName(nAchievement) + "_ACH";
}

int32_t CRulerReport::GetYearsOnThrone(int32_t nMonths)
{
    // Adding 6 before the whole-number division does the rounding: 17 months give 23 / 12 = 1, 18
    // give 24 / 12 = 2.
    return nMonths > 0 ? (nMonths + 6) / 12 : 0;
}

std::u16string CRulerReport::GetShownName(const std::u16string& name)
{
    return name.find(u"Unknown") != std::u16string::npos ? u"--" : name;
}

std::u16string CRulerReport::Format(const char* pFormat, int32_t nValue)
{
    char sz[32];
    // The format must consume exactly one int, and snprintf cuts the text after 31 characters.
    std::snprintf(sz, sizeof(sz), pFormat, nValue);
    return RulerReportWide(sz);
}

std::u16string CRulerReport::FormatWonLost(int32_t nWon, int32_t nLost)
{
    char sz[48];
    std::snprintf(sz, sizeof(sz), "%3d / %3d", nWon, nLost);
    return RulerReportWide(sz);
}

std::u16string CRulerReport::GetRulerName(CPerson& ruler)
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_CIRN || edition == EDITION_DOLV)
    {
        const WCHAR* pName = ruler.GetLocalizedName();
        // A string must not be built from a null pointer, so a ruler without a localized name gets
        // an empty one.
        return pName ? std::u16string(pName) : std::u16string();
    }
    // Zeroed first, so the name is empty rather than garbage if the lookup writes nothing.
    WCHAR szName[RULER_NAME_CHARS] = {};
    const char* pKey =
        edition == EDITION_YARV || edition == EDITION_BEXA ? ruler.GetCampaignEndNameKey() : ruler.GetNameTextKey();
    GAME_GetPersonNameText(pKey, &ruler, szName, RULER_NAME_CHARS);
    return std::u16string(szName);
}

CRulerReport::CRulerReport(const CCampaignData& campaign, CPerson& ruler)
{
    m_nBravery = ruler.GetBraveryScore();
    m_nHonour = ruler.GetHonourScore();
    m_nAchievement = ruler.GetAchievementScore();
    m_nTotal = ruler.GetTotalScore();
    m_name = GetShownName(GetRulerName(ruler));
    m_nAge = ruler.GetAge(campaign.GetCurrentYear());
    const CNation* pNation = campaign.FindNation(ruler.GetNationID());
    // When the nation is not found, its name stays empty and the remaining values are still read.
    if (pNation)
        m_nationName = FRONTEND_GetNationNameText(*pNation);
    m_nBattlesWon = ruler.GetReward().m_nBattlesA;
    m_nBattlesLost = ruler.GetReward().m_nBattlesB;
    m_nPopularity = ruler.GetPopularity();
    m_nSpecialItems = ruler.GetSpecialItemCount();
    m_nNationTroops = campaign.GetNationWorldArmyTroops(ruler.GetNationID());
    const CHistoryRecord* pReign = ruler.m_lstHistoryRefs.FindLatestForNation(ruler.GetNationID());
    // Everything below comes from the reign record, so values that do not depend on it must be
    // read above this return.
    if (!pReign)
        return;
    m_nYearsOnThrone = GetYearsOnThrone(pReign->m_dateEnd.GetMonthsSince(pReign->m_dateStart));
    m_nAssassinations = pReign->m_anReign[CHistoryRecord::REIGN_ASSASSINATIONS];
    m_nNationBattlesWon = pReign->m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON];
    m_nNationBattlesLost = pReign->m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST];
    m_nNationsEliminated = pReign->m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED];
    m_nCitiesTaken = pReign->m_anReign[CHistoryRecord::REIGN_CASTLES_GAINED];
    m_nCitiesConverted = pReign->m_anReign[CHistoryRecord::REIGN_CASTLES_GAINED2];
}
