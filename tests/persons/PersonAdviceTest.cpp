// What a person advises in the editions whose advisors give tips: situation advice new to him, tips
// the player was not shown (kept in the options record), the palace pages' tips and their closing
// words, and the strategy topics of the campaign's queue.
#include "StableTextKeys.h"
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "persons/PersonMemory.h"
#include "persons/PersonTalkText.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "shell/OptionsInfo.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

namespace
{
constexpr DWORD WORLD_ADVISOR = 0x20000000;
const std::string GENERIC = "LOCALTEXT_STD_TALK_A_GENERIC";
const std::string SITUATION = "LOCALTEXT_STD_TALK_A_NATION_SITUATION_";

class CTopicCampaign : public CWorldCampaign
{
public:
    int32_t TakeStrategyTopic() override
    {
        if (m_topics.empty())
            return 0;
        const int32_t n = m_topics.front();
        m_topics.pop_front();
        return n;
    }
    double GetNationalTax(const CNation&) const override { return m_dTax; }
    bool IsNationAtWar(const CNation&) const override { return m_bAtWar; }
    void CollectMostPopularPersons(const CNation&, int32_t, int32_t, CPersonList& out) const override
    {
        out.Append(&m_popular);
    }
    bool NeedsImperialArmies(const CNation&, double) const override { return m_bNeedsArmies; }

    std::deque<int32_t> m_topics;
    double m_dTax = 0.0;
    bool m_bAtWar = false;
    CPersonList m_popular;
    bool m_bNeedsArmies = false;
};

class PersonAdviceTest : public ::testing::Test
{
protected:
    PersonAdviceTest()
    {
        PERSON_SetTextIndexLookup(CStableTextKeys::Lookup);
        g_pOptionsInfo = &m_options;
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        m_pFirst = m_campaign.AddPlaced(1, CAPITAL);
        m_pSecond = m_campaign.AddPlaced(2, CAPITAL);
        MATH_SeedRandomStream(0, 4);
    }
    ~PersonAdviceTest() override
    {
        PERSON_SetTextIndexLookup(nullptr);
        g_pOptionsInfo = nullptr;
    }

    static std::string Key(int32_t nIndex) { return CStableTextKeys::KeyOf(nIndex); }
    std::string Advice(CPerson* pPerson, DWORD dwSubject, DWORD dwMode)
    {
        return Key(pPerson->GetAdviceTalkText(dwSubject, dwMode));
    }
    void Show(const std::string& key) { m_options.AddShownTip(CStableTextKeys::Lookup(key.c_str())); }
    void ShowSituationTips()
    {
        for (int32_t i = 1; i <= 13; ++i)
            Show(SITUATION + (i < 10 ? "TIPS_0" : "TIPS_") + std::to_string(i));
    }

    CEditionScope m_edition{EDITION_FLAG_CIRN};
    COptionsInfo m_options;
    CTopicCampaign m_campaign;
    CPerson* m_pFirst = nullptr;
    CPerson* m_pSecond = nullptr;
};
} // namespace

TEST_F(PersonAdviceTest, SituationAdviceIsNewToEachPersonOnce)
{
    ShowSituationTips();
    const DWORD dwSubject = 0x800 | 0x2000;
    EXPECT_EQ(Advice(m_pFirst, dwSubject, WORLD_ADVISOR), SITUATION + "CAPITAL_IN_DANGER");
    EXPECT_EQ(Advice(m_pFirst, dwSubject, WORLD_ADVISOR), SITUATION + "ARMY_SUPPLY_TOO_LOW");
    EXPECT_EQ(Advice(m_pSecond, dwSubject, WORLD_ADVISOR), SITUATION + "CAPITAL_IN_DANGER")
        << "what one advised another may still advise";
    EXPECT_EQ(m_pFirst->GetMemory().m_lstAdviceGiven.GetCount(), 2);
    // Nothing new to him, no weakness, an empty queue: the generic advice.
    EXPECT_EQ(Advice(m_pFirst, dwSubject, WORLD_ADVISOR), GENERIC);
    // Once the situation advice is a tip the player was shown, nobody gives it again.
    Show(SITUATION + "RULER_LOW_POPULARITY");
    EXPECT_EQ(Advice(m_pSecond, 0x200000, WORLD_ADVISOR), GENERIC);
}

TEST_F(PersonAdviceTest, TheWeakNationsAdviceByItsAllies)
{
    ShowSituationTips();
    const std::string weaker = SITUATION + "MUCH_WEAKER_THAN_ENEMY_AND_";
    EXPECT_EQ(Advice(m_pFirst, 0x8 | 0x2000000 | 0x20000000, WORLD_ADVISOR), weaker + "HAVE_POTENTIAL_COMMON_ENEMY");
    EXPECT_EQ(Advice(m_pFirst, 0x8 | 0x2000000, WORLD_ADVISOR), weaker + "HAVE_ALLIES");
    EXPECT_EQ(Advice(m_pFirst, 0x10, WORLD_ADVISOR), weaker + "HAVE_MARRIAGE_CANDIDATE");
    EXPECT_EQ(Advice(m_pFirst, 0x10, WORLD_ADVISOR), weaker + "HAVE_ONLY_POTENTIAL_ALLIES");
    m_campaign.m_topics = {5};
    EXPECT_EQ(Advice(m_pFirst, 0x10, WORLD_ADVISOR), "LOCALTEXT_CMN_TALK_STRATEGY_BTTL_CHAIN_OF_COMMAND")
        << "the queue's front topic";
    EXPECT_TRUE(m_campaign.m_topics.empty());
}

TEST_F(PersonAdviceTest, TheAdvisorGivesEachSituationTipOnceUntilTheyAreCleared)
{
    int32_t nTips = 0;
    for (int32_t i = 0; i < 200; ++i)
        nTips += Advice(m_pFirst, 0, WORLD_ADVISOR).find("_TIPS_") != std::string::npos ? 1 : 0;
    EXPECT_EQ(nTips, 13);
    EXPECT_TRUE(m_options.WasTipShown(CStableTextKeys::Lookup((SITUATION + "TIPS_13").c_str())));
}

TEST_F(PersonAdviceTest, PalacePagesGiveTheirTipsThenCloseAndDiplomacyStartsOver)
{
    EXPECT_EQ(Advice(m_pFirst, 0, 0x20000), "LOCALTEXT_STD_TALK_A_TECH_TREE_INTRO");
    // The closing words: the generic text while it is fresh (it is not marked as shown).
    EXPECT_EQ(Advice(m_pFirst, 0, 0x20000), GENERIC);
    EXPECT_EQ(Advice(m_pFirst, 0, 0x20000), GENERIC);
    Show(GENERIC);
    m_campaign.m_topics = {14};
    EXPECT_EQ(Advice(m_pFirst, 0, 0x20000), "LOCALTEXT_CMN_TALK_STRATEGY_RIOTING_USE_ARMY");

    // The diplomacy page in this edition has eleven tips; after them, with the generic text
    // fresh, every tip is fresh again.
    m_options.ClearShownTips();
    int32_t nTips = 0;
    while (Advice(m_pFirst, 0, 0x2000) != GENERIC)
        ++nTips;
    EXPECT_EQ(nTips, 11);
    EXPECT_FALSE(m_options.WasTipShown(CStableTextKeys::Lookup("LOCALTEXT_STD_TALK_A_DIPLOMACY_MESSENGER_DELAY_ARMY")));
    EXPECT_EQ(Advice(m_pFirst, 0, 0x2000), "LOCALTEXT_STD_TALK_A_DIPLOMACY_MESSENGER_DELAY_ARMY");
    // A mode word of no page: the fallback.
    EXPECT_EQ(Advice(m_pFirst, 0, 0x4), GENERIC);
}

// The ninja editions' advisor speaks of his nation's problem by his own character.
TEST_F(PersonAdviceTest, TheNinjaEditionsAdvisorAdvisesByTheProblemAndHisCharacter)
{
    CEditionScope jusk(0);
    constexpr DWORD NATION_ADVICE = 0x2;
    const std::string CMN = "LOCALTEXT_CMN_TALK_A_";
    CPerson& advisor = *m_pFirst;
    advisor.m_nIntelligence = 60;
    advisor.m_nCharisma = 60;
    advisor.m_nHonour = 60;
    advisor.m_nAmbition = 60;
    struct SCase
    {
        DWORD dwSubject;
        const char* pWord;
    };
    const SCase cases[] = {
        {0x800, "CALL_LOCAL_ARMIES_TO_HELP_CAPITAL"},
        {0x1000, "SEND_ARMIES_TO_STOP_REVOLTING"},
        {0x4000, "TRY_TO_SATISFY_PERSONNEL_DEMANDS"},
        {0x8000, "LEAVE_GOLD_FOR_PEOPLE_TO_INVEST"},
        {0x10000, "ASK_CASTLES_TO_BUILD_MORE_ARMY"},
        {0x20000, "RAISE_NATIONAL_TAX"},
        {0x80000, "GENETIC"},
        {0x100000, "ASK_CASTLES_TO_BUILD_MORE_ARMY"},
        {0x200000, "GENETIC"},
        {0x400000, "EXECUTE_UNLOYAL_PALACE_PERSONNEL"},
        {0, "GENETIC"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Advice(&advisor, c.dwSubject, NATION_ADVICE), CMN + c.pWord) << std::hex << c.dwSubject;

    // His character and the nation's state turn the same problem to other advice.
    m_campaign.m_dTax = 0.06;
    EXPECT_EQ(Advice(&advisor, 0x8000, NATION_ADVICE), CMN + "REDUCE_NATIONAL_TAX");
    m_campaign.m_bNeedsArmies = true;
    EXPECT_EQ(Advice(&advisor, 0x20000, NATION_ADVICE), CMN + "BUILD_MORE_IMPERIAL_ARMIES");
    advisor.m_nHonour = 40;
    EXPECT_EQ(Advice(&advisor, 0x4000, NATION_ADVICE), CMN + "GIVE_GIFT_FOR_TEMP_LOYALTY");
    advisor.m_nIntelligence = 20;
    advisor.m_nCharisma = 20;
    EXPECT_EQ(Advice(&advisor, 0x4000, NATION_ADVICE), CMN + "EXECUTE_UNLOYAL_PERSONS");
    EXPECT_EQ(Advice(&advisor, 0x800 | 0x1000, NATION_ADVICE), CMN + "SEND_ARMIES_TO_STOP_REVOLTING")
        << "a dull advisor does not see the capital's danger";
    EXPECT_EQ(Advice(&advisor, 0x10000, NATION_ADVICE), CMN + "REDUCE_NATIONAL_TAX");
    advisor.m_nAmbition = 60;
    advisor.m_nTrait6 = 70;
    EXPECT_EQ(Advice(&advisor, 0x100000, NATION_ADVICE), CMN + "CHANGE_TO_A_HAPPIER_PHILOSOPHY");
    advisor.m_nAmbition = 10;
    EXPECT_EQ(Advice(&advisor, 0x100000, NATION_ADVICE), CMN + "MAKE_MORE_ARENA");
}

TEST_F(PersonAdviceTest, TheNinjaEditionsAdvisorOnAnUnpopularRuler)
{
    CEditionScope jusk(0);
    constexpr DWORD NATION_ADVICE = 0x2;
    const std::string CMN = "LOCALTEXT_CMN_TALK_A_";
    CPerson& advisor = *m_pFirst;
    advisor.m_nHonour = 40;
    advisor.m_nLoyalty = 50;
    // The least loyal of the popular persons is the last after sorting by loyalty.
    CPerson& popular = *m_pSecond;
    popular.m_nLoyalty = 50;
    popular.m_bMale = 0;
    CPerson* pLoyal = m_campaign.AddPlaced(3, CAPITAL);
    pLoyal->m_nLoyalty = 90;
    m_campaign.m_popular.Add(&popular);
    m_campaign.m_popular.Add(pLoyal);
    EXPECT_EQ(Advice(&advisor, 0x200000, NATION_ADVICE), CMN + "KILL_THE_POPULAR_FEMALE");
    popular.m_bMale = 1;
    EXPECT_EQ(Advice(&advisor, 0x200000, NATION_ADVICE), CMN + "KILL_THE_POPULAR_GUY");
    popular.m_nLoyalty = 51;
    EXPECT_EQ(Advice(&advisor, 0x200000, NATION_ADVICE), CMN + "GENETIC") << "more loyal than he is";
    m_campaign.m_bAtWar = true;
    EXPECT_EQ(Advice(&advisor, 0x200000, NATION_ADVICE), CMN + "ASK_RULE_TO_LEAD_AN_ARMY");

    // A minister with nothing pressing speaks of the strategy waiting; the castle advice, which
    // this campaign does not diagnose, falls back on it too.
    m_campaign.m_topics = {5, 5};
    EXPECT_EQ(Advice(&advisor, 0, NATION_ADVICE | 0x40), "LOCALTEXT_CMN_TALK_STRATEGY_BTTL_CHAIN_OF_COMMAND");
    EXPECT_EQ(Advice(&advisor, 0, 0x4), "LOCALTEXT_CMN_TALK_STRATEGY_BTTL_CHAIN_OF_COMMAND");
    EXPECT_EQ(Advice(&advisor, 0, 0x4), GENERIC);

    // No advice from a child or from the ruler's own spouse.
    advisor.m_nSpouseID = RULER;
    EXPECT_EQ(Advice(&advisor, 0x1000, NATION_ADVICE), "<none>");
    advisor.m_nSpouseID = -1;
    advisor.m_nBirthYear = m_campaign.GetCurrentYear() - 5;
    EXPECT_EQ(Advice(&advisor, 0x1000, NATION_ADVICE), "<none>");
}
