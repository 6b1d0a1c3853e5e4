// The campaign-end report's judgement of a ruler: the three scores of a table of rulers, the
// description their levels pick, the years of a reign and the names the report hides.
#include "campaign/CampaignFixture.h"

#include "foundation/FlagWords.h"
#include "frontend/RulerReport.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <string>

namespace ruler_report_test
{
// Kept apart from the level words because GetDescriptionKey takes the prefix as an argument; the
// table test joins it with each row's suffix to form the full expected key.
constexpr const char* REPORT_PREFIX = "LOCALTEXT_STD_CMPGNEND_RULER_DESC_";

TEST(RulerReportTest, ScoresFallIntoLowMediumAndHighAtTheirBounds)
{
    // Both sides of each bound are listed: 32 is still LOW and 33 is MED, 67 is still MED and 68
    // is HI.
    const std::pair<int32_t, const char*> cases[] = {{0, "LOW"},  {1, "LOW"}, {32, "LOW"}, {33, "MED"},
                                                     {67, "MED"}, {68, "HI"}, {99, "HI"},  {100, "HI"}};
    for (const auto& [nScore, pLevel] : cases)
        EXPECT_STREQ(CRulerReport::GetLevelName(nScore), pLevel) << nScore;
    // The scores go in as bravery, honour, achievement, and their levels appear in the key in that
    // order: 1, 99, 0 give LOW_BRV, HI_HNR, LOW_ACH. Swapping two arguments would pick another
    // text.
    EXPECT_EQ(CRulerReport::GetDescriptionKey(REPORT_PREFIX, 1, 99, 0),
              "LOCALTEXT_STD_CMPGNEND_RULER_DESC_LOW_BRV_HI_HNR_LOW_ACH");
    EXPECT_EQ(CRulerReport::GetDescriptionKey("LOCALTEXT_Jusk_CMPGNEND_RULER_DESC_", 50, 68, 33),
              "LOCALTEXT_Jusk_CMPGNEND_RULER_DESC_MED_BRV_HI_HNR_MED_ACH");
}

TEST(RulerReportTest, AReignCountsWholeYearsWithHalfAYearRoundingUp)
{
    // The results match adding six months and dividing by twelve without remainder: 17 gives 23 /
    // 12 = 1, 18 gives 24 / 12 = 2. A negative span of -3 months counts as no years.
    const std::pair<int32_t, int32_t> cases[] = {{-3, 0}, {0, 0}, {5, 0}, {6, 1}, {17, 1}, {18, 2}, {120, 10}};
    for (const auto& [nMonths, nYears] : cases)
        EXPECT_EQ(CRulerReport::GetYearsOnThrone(nMonths), nYears) << nMonths << " months";
}

TEST(RulerReportTest, ANameHoldingUnknownAnywhereIsShownAsDashes)
{
    EXPECT_EQ(CRulerReport::GetShownName(u"Unknown"), u"--");
    EXPECT_EQ(CRulerReport::GetShownName(u"The Unknown Lord"), u"--");
    EXPECT_EQ(CRulerReport::GetShownName(u"Aldric"), u"Aldric");
    // The search for the word minds its case, so a small first letter leaves the name as it is.
    EXPECT_EQ(CRulerReport::GetShownName(u"unknown"), u"unknown");
    // Each number is padded with spaces to three places, which keeps the columns aligned.
    EXPECT_EQ(CRulerReport::FormatWonLost(3, 12), u"  3 /  12");
}

// A ruler of the fixture's first nation with the reward bonus (a tenth of it is his bravery and
// adds to his popularity), base popularity and honour.
struct SRulerRow
{
    const char* pName;
    int32_t nRewardBonus;
    int32_t nPopularity;
    int32_t nStartHonour;
    int32_t nHonour;
    // From here on the fields are expected results, not input; nHonourScore is the judged score,
    // while nHonour above is the value set on the ruler.
    int32_t nBravery;
    int32_t nHonourScore;
    int32_t nAchievement;
    const char* pKeySuffix;
};

TEST(RulerReportTest, ATableOfRulersGetsTheirScoresAndTheirDescription)
{
    // The rows fit this arithmetic. Bravery is a tenth of the bonus held within 1 to 99, so 0
    // gives 1 and 1500 gives 99. Honour is 50 times the current over the starting honour, capped
    // at 99: 60 over 40 gives 75. Achievement is popularity plus the tenth of the bonus, divided
    // by 50 and rounded: 1600 + 33 gives 32.66, so 33. The tenth is added there before bravery's
    // cap: 4850 + 150 gives 100.
    const SRulerRow rows[] = {
        {"a coward of his word without a following", 0, 10, 50, 100, 1, 99, 0, "LOW_BRV_HI_HNR_LOW_ACH"},
        {"a fair soldier of some renown", 500, 2450, 40, 60, 50, 75, 50, "MED_BRV_HI_HNR_MED_ACH"},
        // A starting honour above 100 is taken as the current honour: the honour score is 50.
        {"a hero whose old honour is forgotten", 1500, 4850, 200, 30, 99, 50, 100, "HI_BRV_MED_HNR_HI_ACH"},
        {"at the bounds", 320, 3368, 100, 134, 32, 67, 68, "LOW_BRV_MED_HNR_HI_ACH"},
        {"who lost his honour", 330, 1600, 80, 10, 33, 6, 33, "MED_BRV_LOW_HNR_MED_ACH"},
    };
    for (const SRulerRow& row : rows)
    {
        SCOPED_TRACE(row.pName);
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        // The age checked below is counted from this date, so it must be set before the report is
        // built.
        campaign.m_Date = CDate(1560, 0, 1, 0, 0);
        CPerson* pRuler = campaign.FindNation(1)->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        pRuler->GetReward().m_nBonusPoints = row.nRewardBonus;
        pRuler->m_nPopularity = row.nPopularity;
        pRuler->m_nStartHonour = row.nStartHonour;
        pRuler->m_nHonour = row.nHonour;
        // Won and lost differ so that a report mixing up the two counters fails.
        pRuler->GetReward().m_nBattlesA = 4;
        pRuler->GetReward().m_nBattlesB = 1;
        const CRulerReport report(campaign, *pRuler);
        EXPECT_EQ(report.m_nBravery, row.nBravery);
        EXPECT_EQ(report.m_nHonour, row.nHonourScore);
        EXPECT_EQ(report.m_nAchievement, row.nAchievement);
        EXPECT_EQ(report.GetDescriptionKey(REPORT_PREFIX), std::string(REPORT_PREFIX) + row.pKeySuffix);
        EXPECT_EQ(report.m_nBattlesWon, 4);
        EXPECT_EQ(report.m_nBattlesLost, 1);
        EXPECT_EQ(report.m_nAge, 1560 - 1510);
    }
}

TEST(RulerReportTest, TheReignsRecordGivesTheYearsAndTheNationsDeeds)
{
    CCampaignData campaign;
    FillFixtureCampaign(campaign);
    CPerson* pRuler = campaign.FindNation(1)->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(1);
    ASSERT_NE(pReign, nullptr);
    pReign->m_dateStart = CDate(1550, 3, 1, 0, 0);
    // From month 3 of 1550 to month 8 of 1551 is 12 + 5 months, one short of rounding up to a
    // second year.
    pReign->m_dateEnd = CDate(1551, 8, 1, 0, 0); // 17 months
    // The four deeds get different numbers, so a value read from the wrong slot shows up.
    pReign->m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON] = 7;
    pReign->m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST] = 2;
    pReign->m_anReign[CHistoryRecord::REIGN_NATIONS_ELIMINATED] = 1;
    pReign->m_anReign[CHistoryRecord::REIGN_ASSASSINATIONS] = 3;
    const CRulerReport report(campaign, *pRuler);
    EXPECT_EQ(report.m_nYearsOnThrone, 1);
    EXPECT_EQ(report.m_nNationBattlesWon, 7);
    EXPECT_EQ(report.m_nNationBattlesLost, 2);
    EXPECT_EQ(report.m_nNationsEliminated, 1);
    EXPECT_EQ(report.m_nAssassinations, 3);
    pReign->m_dateEnd = CDate(1551, 9, 1, 0, 0); // 18 months
    // The years are a plain member filled when a report is built, so the changed end date needs a
    // new report.
    EXPECT_EQ(CRulerReport(campaign, *pRuler).m_nYearsOnThrone, 2);
}
// The Cirn and Dolv editions name the ruler by his localized name; the Yarv and Bexa editions by
// the text of his name tag, which texts without it leave unknown: the report shows "--".
TEST(RulerReportTest, TheRulersNameComesFromHisLocalizedNameOrFromHisNameTagByEdition)
{
    struct SCase
    {
        DWORD dwEdition;
        bool bTagged;
    };
    for (const SCase& c : {SCase{EDITION_FLAG_CIRN, false}, SCase{EDITION_FLAG_DOLV, false},
                           SCase{EDITION_FLAG_YARV, true}, SCase{EDITION_FLAG_BEXA, true}})
    {
        // Declared before the campaign, so the edition is set while the fixture and report are
        // built and the scope is destroyed after them.
        CEditionScope edition(c.dwEdition);
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        CPerson* pRuler = campaign.FindNation(1)->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        const WCHAR* pLocalized = pRuler->GetLocalizedName();
        const std::u16string localized = pLocalized ? pLocalized : u"";
        // If the localized name itself held the word, the report would show dashes in every
        // edition and the two sources could not be told apart.
        ASSERT_EQ(localized.find(u"Unknown"), std::u16string::npos);
        const CRulerReport report(campaign, *pRuler);
        EXPECT_EQ(report.m_name, c.bTagged ? std::u16string(u"--") : localized) << c.dwEdition;
    }
}
} // namespace ruler_report_test
