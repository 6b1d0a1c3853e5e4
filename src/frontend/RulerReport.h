// What the campaign-end report says of the ruler whose reign ended: his three scores and their
// total, the description picked by the level of each score, his personal record and his nation's
// military record over his latest reign, each value formatted as the report shows it.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CCampaignData;
class CHistoryRecord;
class CPerson;

class CRulerReport
{
public:
    // A score of at most this is low; from HIGH_FROM it is high; between, medium.
    static constexpr int32_t LOW_UP_TO = 32;
    static constexpr int32_t HIGH_FROM = 68;

    // "LOW", "MED" or "HI".
    static const char* GetLevelName(int32_t nScore);
    // The prefix followed by the three levels, e.g. "..._MED_BRV_HI_HNR_LOW_ACH".
    static std::string GetDescriptionKey(const char* pPrefix, int32_t nBravery, int32_t nHonour, int32_t nAchievement);
    // Whole years of a reign of the months, half a year rounding up; 0 for none.
    static int32_t GetYearsOnThrone(int32_t nMonths);
    // A name that holds "Unknown" anywhere is shown as "--".
    static std::u16string GetShownName(const std::u16string& name);
    // The ruler's name as the report gives it: the Cirn and Dolv editions his localized name, the
    // Yarv and Bexa editions the text of his name tag, the others that of his name's key.
    static std::u16string GetRulerName(CPerson& ruler);
    // The wide text of a number in a printf format ("%d", "%5d").
    static std::u16string Format(const char* pFormat, int32_t nValue);
    static std::u16string FormatWonLost(int32_t nWon, int32_t nLost);

    // Reads the ruler's values; his reign record is his latest over his nation (none: its values
    // count 0).
    CRulerReport(const CCampaignData& campaign, CPerson& ruler);

    std::string GetDescriptionKey(const char* pPrefix) const
    {
        return GetDescriptionKey(pPrefix, m_nBravery, m_nHonour, m_nAchievement);
    }

    int32_t m_nBravery = 0;
    int32_t m_nHonour = 0;
    int32_t m_nAchievement = 0;
    int32_t m_nTotal = 0;
    std::u16string m_name;
    int32_t m_nAge = 0;
    std::u16string m_nationName;
    int32_t m_nYearsOnThrone = 0;
    int32_t m_nBattlesWon = 0;
    int32_t m_nBattlesLost = 0;
    int32_t m_nPopularity = 0;
    int32_t m_nAssassinations = 0;
    int32_t m_nSpecialItems = 0;
    int32_t m_nNationTroops = 0;
    int32_t m_nNationBattlesWon = 0;
    int32_t m_nNationBattlesLost = 0;
    int32_t m_nNationsEliminated = 0;
    int32_t m_nCitiesTaken = 0;
    int32_t m_nCitiesConverted = 0;
};
