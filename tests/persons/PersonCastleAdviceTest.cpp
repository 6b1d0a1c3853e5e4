// What an advisor of the ninja editions advises on the castle where he is: the castle's diagnosis
// picks the problem unless he is asked about one, the castle's state and his character pick the
// advice, a problem with nothing to be done passes on to the next, and without a castle he turns to
// the strategy topics or says what everybody says.
#include "StableTextKeys.h"
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonTalkText.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace
{
constexpr DWORD CASTLE_ADVICE = 0x4;
const std::string CASTLE_TALK = "LOCALTEXT_CMN_TALK_A_CASTLE_";

class CCastleAdviceCampaign : public CWorldCampaign
{
public:
    double GetNationalTax(const CNation&) const override { return m_dTax; }
    bool GetCastleAdviceFigures(const CPerson&, SCastleAdviceFigures& out) const override
    {
        out = m_figures;
        return m_bAtCastle;
    }

    double m_dTax = 0.1;
    SCastleAdviceFigures m_figures;
    bool m_bAtCastle = true;
};

class PersonCastleAdviceTest : public ::testing::Test
{
protected:
    PersonCastleAdviceTest()
    {
        PERSON_SetTextIndexLookup(CStableTextKeys::Lookup);
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pAdviser = m_campaign.AddPlaced(1, CAPITAL);
        m_pAdviser->m_nPoliticalSkill = 60;
    }
    ~PersonCastleAdviceTest() override { PERSON_SetTextIndexLookup(nullptr); }

    std::string Advice(DWORD dwSubject)
    {
        const int32_t nIndex = m_pAdviser->GetNationAdviceTalkText(dwSubject, CASTLE_ADVICE);
        return CStableTextKeys::KeyOf(nIndex);
    }

    CEditionScope m_edition{EDITION_FLAG_YARV};
    CCastleAdviceCampaign m_campaign;
    CPerson* m_pAdviser = nullptr;
};
} // namespace

TEST_F(PersonCastleAdviceTest, EachProblemHasItsAdviceByTheCastlesState)
{
    struct SCase
    {
        const char* pName;
        DWORD dwSubject;
        std::function<void(SCastleAdviceFigures&, CPerson&)> setUp;
        std::string word;
    };
    const auto none = [](SCastleAdviceFigures&, CPerson&) {};
    const SCase cases[] = {
        {"food: a local tax above the nation's", 0x200, [](SCastleAdviceFigures& f, CPerson&) { f.dLocalTax = 0.2; },
         "REDUCE_LOCAL_TAX"},
        {"food: an insecure castle", 0x200, none, "INCREASE_SECURITY_ARMY"},
        {"food: a secure castle without a library", 0x200,
         [](SCastleAdviceFigures& f, CPerson&)
         {
             f.bSecure = true;
             f.abLacking[SCastleAdviceFigures::LIBRARY] = true;
         },
         "BUILD_LIBRARY_FOR_PRODUCTION"},
        {"supplies", 0x10, none, "INCREASE_SUPPLY"},
        {"salaries of a hungry castle", 0x100, none, "ASK_AID_FROM_CAPITAL"},
        {"income without a market and the gold for one", 0x80,
         [](SCastleAdviceFigures& f, CPerson&)
         {
             f.abLacking[SCastleAdviceFigures::MARKET] = true;
             f.nGold = 3001;
             f.nMarketCost = 3000;
         },
         "BUILD_MARKET"},
        {"income without a market, too poor", 0x80,
         [](SCastleAdviceFigures& f, CPerson&)
         {
             f.abLacking[SCastleAdviceFigures::MARKET] = true;
             f.nGold = 3000;
             f.nMarketCost = 3000;
         },
         "REDUCE_EXPENSE"},
        {"income under a weak economy and a worse minister", 0x80,
         [](SCastleAdviceFigures& f, CPerson&)
         {
             static CPerson minister(true);
             minister.m_nPoliticalSkill = 40;
             minister.m_bMale = false;
             f.pEconomyMinister = &minister;
         },
         "ASK_REPLACE_EM_FEMALE"},
        {"income under a weak economy and no worse minister", 0x80, none, "INCREASE_TRADE"},
        {"income with an underfunded market", 0x80,
         [](SCastleAdviceFigures& f, CPerson&)
         {
             f.dEconomyFactor = 0.6;
             f.adBudgetRatio[SCastleAdviceFigures::MARKET] = 0.5;
         },
         "INCREASE_MARKET_BUDGET"},
        {"entertainment without an arena", 0x400,
         [](SCastleAdviceFigures& f, CPerson&) { f.abLacking[SCastleAdviceFigures::ARENA] = true; }, "BUILD_ARENA"},
        {"culture with nothing to do passes on to trade", 0x1000 | 0x2000,
         [](SCastleAdviceFigures& f, CPerson&) { f.dCultureFactor = 0.6; }, "INCREASE_TRADE"},
    };
    for (const SCase& c : cases)
    {
        m_campaign.m_figures = SCastleAdviceFigures();
        c.setUp(m_campaign.m_figures, *m_pAdviser);
        EXPECT_EQ(Advice(c.dwSubject), CASTLE_TALK + c.word) << c.pName;
    }
}

TEST_F(PersonCastleAdviceTest, TheCastlesDiagnosisPicksTheProblemAndWithoutACastleHeSaysWhatEverybodySays)
{
    // Unasked, the castle's diagnosis speaks: supplies short and salaries unpaid, salaries first.
    m_campaign.m_figures.dwProblems = 0x10 | 0x100;
    m_campaign.m_figures.dFoodRatio = 0.95;
    EXPECT_EQ(Advice(0), CASTLE_TALK + "INCREASE_LOCAL_TAX");
    m_campaign.m_bAtCastle = false;
    EXPECT_EQ(Advice(0x10), "LOCALTEXT_STD_TALK_A_GENERIC");
}
