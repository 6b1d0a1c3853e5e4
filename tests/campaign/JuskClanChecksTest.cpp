// The first and the second clan's story checks of the Jusk edition on a small campaign of the
// nations and persons they name: each question comes only when its conditions hold and only once,
// the successor quarrel, and the No answers of the second clan and of the general events.
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Listens in place of the screen and keeps the key of each story notice, so that the tests can
// count which questions and answers the campaign showed. The fill functions build one small world
// per clan, a test changes a single condition, seeds the next draw where one matters, and then
// calls the clan's check or answers No. The campaign holds only a pointer to the listener, so the
// listener is set before the checks and taken out again before it goes out of scope.
class CClanQuestionsHeard : public CEmptyCampaignInterface
{
public:
    // The key is copied into a string of its own, so the record does not depend on how long the
    // notice lives.
    void OnStoryNotice(const SStoryEventNotice& notice) override { m_Keys.emplace_back(notice.pKey); }
    int32_t Count(const std::string& key) const
    {
        int32_t n = 0;
        for (const std::string& heard : m_Keys)
            n += heard == key ? 1 : 0;
        return n;
    }
    std::vector<std::string> m_Keys;
};

// Fills in ids only; the campaign's pointers follow when the caller runs
// ConvertLinkIDsToRealPointers. The -1 values stand for no spouse and no army. The returned
// pointer lets a caller change a single value in the same statement, such as the father or the
// loyalty.
CPerson* AddClanPerson(CCampaignData& campaign, int32_t nID, int32_t nNationID, int32_t nCastleID, bool bMale)
{
    CPerson* pPerson = campaign.CreatePerson(nID);
    pPerson->m_nNationID = nNationID;
    pPerson->m_nBaseCityID = nCastleID;
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    pPerson->m_nBirthYear = 1520;
    pPerson->m_bAlive = true;
    pPerson->m_bMale = bMale;
    pPerson->m_nSpouseID = -1;
    pPerson->m_nWorldArmyID = -1;
    pPerson->m_nStartHonour = 50;
    pPerson->m_nHonour = 50;
    pPerson->m_nLoyalty = 60;
    CPerson::SetText(pPerson->m_szName, ("Person " + std::to_string(nID)).c_str());
    return pPerson;
}

// Makes a nation with one castle and a ruler living in it. The castle's id is 100 times the
// nation's, so nation 9 has castle 900 at (900, 900), and the tests rely on this when they move
// persons about. The ruler is linked from both sides, by the nation's office and by his own job,
// and the two have to name the same person.
void AddClanNation(CCampaignData& campaign, int32_t nID, int32_t nRulerID, int32_t nRulerFather = -1)
{
    CNation* pNation = campaign.CreateNation(nID);
    pNation->m_strName = ("Nation " + std::to_string(nID)).c_str();
    pNation->m_nCapitalID = 100 * nID;
    pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] = nRulerID;
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = 100 * nID;
    pCastle->m_nOwnerNationID = nID;
    pCastle->m_ptMapPosition = CPoint2i(100 * nID, 100 * nID);
    campaign.AddCastle(pCastle);
    CPerson* pRuler = AddClanPerson(campaign, nRulerID, nID, 100 * nID, true);
    pRuler->m_dwJob = PERSON_JOB_RULER;
    pRuler->m_nFatherID = nRulerFather;
}

// Each nation keeps its own set of enemies, so the war is entered on both sides; with one entry
// the two nations would disagree about it.
void SetAtWar(CCampaignData& campaign, int32_t nFirst, int32_t nSecond)
{
    campaign.FindNation(nFirst)->m_setAtWar.insert(nSecond);
    campaign.FindNation(nSecond)->m_setAtWar.insert(nFirst);
}

// The default stream seeded so that its next draw of 1..100 satisfies the test.
void SeedDraw(const std::function<bool(int32_t)>& wanted)
{
    // Tries one seed after another until the first draw suits the test. A test that accepts any
    // draw stops at seed 1.
    for (DWORD nSeed = 1; nSeed < 10000; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        if (wanted(MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__)))
        {
            // The trial above used up the draw, so the same seed is set again and the campaign's
            // next draw repeats the value just accepted.
            MATH_SeedRandomStream(0, nSeed);
            return;
        }
    }
}

// The first clan's world: nation 9 (the player, ruled by 126) at war with nation 10 (ruled by 266),
// whose heir 242 is the son of 526; nation 8 ruled by 109 with the bride 524; nation 6 with
// Cassimor (100) and his bride 525.
void FillHeskCampaign(CCampaignData& campaign)
{
    campaign.m_nPlayerNationID = 9;
    campaign.m_Date = CDate(1549, 3, 1, 0, 0);
    AddClanNation(campaign, 9, 126);
    AddClanNation(campaign, 10, 266);
    AddClanNation(campaign, 8, 109);
    AddClanNation(campaign, 6, 600);
    AddClanPerson(campaign, 526, 10, 1000, true);
    // The capture question depends on this father: the case "another father" changes only this id
    // and the question stays away.
    AddClanPerson(campaign, 242, 10, 1000, true)->m_nFatherID = 526;
    AddClanPerson(campaign, 192, 9, 900, true);
    AddClanPerson(campaign, 524, 8, 800, false);
    AddClanPerson(campaign, 100, 6, 600, true);
    AddClanPerson(campaign, 525, 9, 900, false);
    // This is the rival whose loyalty the No to the second marriage raises; 50 leaves room to see
    // it rise.
    AddClanPerson(campaign, 203, 9, 900, true)->m_nLoyalty = 50;
    SetAtWar(campaign, 9, 10);
    // Pointers are set from ids, so this comes after the last nation, person and war has been
    // added. A setup that adds an army later has to run both calls again.
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
}

// Count compares whole strings, so these keys must match the campaign's letter for letter, the
// spelling SECOND_WARNIING included.
const char* const HESK_CAPTURE = "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CAPTURING_PELLOVRASK_PIRVALESK";
const char* const HESK_RETURN = "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_RETURNING_PELLOVRASK_PIRVALESK";
const char* const HESK_WARNING = "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_SECOND_WARNIING_OF_DORVELSK_ARMY";
const char* const HESK_FIRST_MARRIAGE = "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_ZELMARITH_MARRIED_YSMEREL";
const char* const HESK_SECOND_MARRIAGE = "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CASSIMOR_MARRIED_THYREL";

class JuskClanChecksTest : public ::testing::Test
{
protected:
    // The default stream is shared by the whole test program, and SeedDraw leaves it on a chosen
    // seed; setting it to 1 keeps that choice from reaching later tests.
    void TearDown() override { MATH_SeedRandomStream(0, 1); }
    CEditionScope m_Edition{0};
};
} // namespace

TEST_F(JuskClanChecksTest, TheFirstClansQuestionsComeWhenTheirConditionsHoldAndOnce)
{
    using Setup = std::function<void(CCampaignData&)>;
    // Puts the story after the capture: the flag says that the heir was taken, and he now lives in
    // castle 900, the player's capital. Two cases build on it and then spoil one condition each.
    const Setup returned = [](CCampaignData& c)
    {
        c.m_adwEventFlags[STORY_WORD_1] |= 0x1;
        c.m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_CAPTURED;
        c.FindPerson(242)->m_nBaseCityID = 900;
    };
    const Setup warning = [](CCampaignData& c)
    {
        // A draw of 1 to 100 can never reach 101, so the tally passes whatever the seed. The
        // counter-case sets it to 1, which no draw falls below.
        c.m_nClanWarTally = 101;
        CWorldArmy* pArmy = c.CreateWorldArmy(-1);
        pArmy->m_nBaseCastleID = 1000;
        // The commander is named in the army, among its officers and in his own record, and the
        // three have to agree. The army is new since the campaign was filled, hence the two
        // pointer calls that follow.
        pArmy->m_nCommanderID = 266;
        pArmy->m_Officers.Add(c.FindPerson(266));
        c.FindPerson(266)->m_nWorldArmyID = pArmy->m_nArmyID;
        c.SetOwnerPointers();
        c.ConvertLinkIDsToRealPointers();
    };
    // The marriage questions turn on a draw of 30: 30 itself still brings the question, 29 does
    // not.
    const auto high = [](int32_t r) { return r >= 30; };
    const auto low = [](int32_t r) { return r < 30; };
    const auto any = [](int32_t) { return true; };
    // One row for each case: a change to the filled campaign, the draw wanted, the key to look for
    // and how often it may come. Most rows with 0 differ from an asking row in one condition, so a
    // failure points to that condition.
    const struct
    {
        const char* pCase;
        Setup setup;
        std::function<bool(int32_t)> draw;
        const char* pKey;
        int32_t nAsked;
    } cases[] = {
        {"the hostage in 1549", [](CCampaignData&) {}, any, HESK_CAPTURE, 1},
        {"the hostage in 1551", [](CCampaignData& c) { c.m_Date = CDate(1551, 3, 1, 0, 0); }, any, HESK_CAPTURE, 0},
        {"another father", [](CCampaignData& c) { c.FindPerson(242)->m_nFatherID = 192; }, any, HESK_CAPTURE, 0},
        {"at peace",
         [](CCampaignData& c) { c.FindNation(9)->m_setAtWar.clear(), c.FindNation(10)->m_setAtWar.clear(); }, any,
         HESK_CAPTURE, 0},
        {"the lord dead", [](CCampaignData& c) { c.FindPerson(126)->m_bAlive = false; }, any, HESK_CAPTURE, 0},
        {"the captive at the capital", returned, any, HESK_RETURN, 1},
        {"the captive elsewhere", [&](CCampaignData& c) { returned(c), c.FindPerson(242)->m_nBaseCityID = 1000; }, any,
         HESK_RETURN, 0},
        {"the captive kept", [&](CCampaignData& c) { returned(c), c.m_adwEventFlags[STORY_WORD_2] |= 0x2; }, any,
         HESK_RETURN, 0},
        {"the war's tally above every draw", warning, any, HESK_WARNING, 1},
        {"a tally of 1", [&](CCampaignData& c) { warning(c), c.m_nClanWarTally = 1; }, any, HESK_WARNING, 0},
        {"the lord at home", [](CCampaignData& c) { c.m_nClanWarTally = 101; }, any, HESK_WARNING, 0},
        {"the first marriage in 1553", [](CCampaignData& c) { c.m_Date = CDate(1553, 3, 1, 0, 0); }, high,
         HESK_FIRST_MARRIAGE, 1},
        {"the first marriage on a low draw", [](CCampaignData& c) { c.m_Date = CDate(1553, 3, 1, 0, 0); }, low,
         HESK_FIRST_MARRIAGE, 0},
        {"the first marriage in 1552", [](CCampaignData& c) { c.m_Date = CDate(1552, 3, 1, 0, 0); }, high,
         HESK_FIRST_MARRIAGE, 0},
        {"the first marriage with an ally",
         [](CCampaignData& c) { c.m_Date = CDate(1553, 3, 1, 0, 0), c.FindNation(9)->m_setMilitaryTreaties.insert(8); },
         high, HESK_FIRST_MARRIAGE, 0},
        {"the second marriage in 1564", [](CCampaignData& c) { c.m_Date = CDate(1564, 3, 1, 0, 0), SetAtWar(c, 9, 6); },
         high, HESK_SECOND_MARRIAGE, 1},
        {"the second marriage in 1563", [](CCampaignData& c) { c.m_Date = CDate(1563, 3, 1, 0, 0), SetAtWar(c, 9, 6); },
         high, HESK_SECOND_MARRIAGE, 0},
    };
    for (const auto& c : cases)
    {
        // A new campaign for each case, because the flags that mark a question as asked stay in
        // the campaign and would silence the next case.
        CCampaignData campaign;
        FillHeskCampaign(campaign);
        // Makes sure that the first marriage is possible at all; if it were not, the rows
        // expecting 0 would pass for the wrong reason.
        ASSERT_EQ(campaign.FindPerson(192)->CheckMarriage(campaign.FindPerson(524)), MARRIAGE_ALLOWED);
        CClanQuestionsHeard heard;
        campaign.SetCampaignInterface(&heard, false);
        c.setup(campaign);
        // Seeded after the setup and right before the check, so that nothing in between uses up
        // the chosen draw.
        SeedDraw(c.draw);
        campaign.CheckForHeskClanEvents();
        EXPECT_EQ(heard.Count(c.pKey), c.nAsked) << c.pCase;
        // Asked once: the flag stays, whatever the answer.
        SeedDraw(c.draw);
        campaign.CheckForHeskClanEvents();
        // The second check gets the same draw and the same date, so only the flag can keep a count
        // of 1 from becoming 2. A count of 0 has to stay 0 as well.
        EXPECT_EQ(heard.Count(c.pKey), c.nAsked) << c.pCase << ", the second month";
        // The listener ends with this round of the loop, before the campaign does, so the campaign
        // must let go of it first.
        campaign.SetCampaignInterface(nullptr, false);
    }
}

TEST_F(JuskClanChecksTest, WhileTheScreenSuspendsItsEventsNoClanAsksAndNothingIsMarkedAsked)
{
    class CSuspendedScreen : public CClanQuestionsHeard
    {
    public:
        bool AreEventsSuspended() const override { return m_bSuspended; }
        bool m_bSuspended = true;
    };
    CCampaignData campaign;
    FillHeskCampaign(campaign);
    campaign.m_Date = CDate(1564, 3, 1, 0, 0);
    SetAtWar(campaign, 9, 6);
    CSuspendedScreen screen;
    campaign.SetCampaignInterface(&screen, false);
    // All the event words are copied, not only this clan's, because the checks of all three clans
    // run while the screen is suspended.
    const std::vector<DWORD> flags(std::begin(campaign.m_adwEventFlags), std::end(campaign.m_adwEventFlags));
    SeedDraw([](int32_t r) { return r >= 30; });
    campaign.CheckForHeskClanEvents();
    campaign.CheckForVarosaClanEvents();
    campaign.CheckForUlvrethClanEvents();
    EXPECT_EQ(screen.Count(HESK_SECOND_MARRIAGE), 0);
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), std::begin(campaign.m_adwEventFlags)))
        << "a check that opens nothing marks nothing asked";
    // Let go again, the question waiting comes.
    screen.m_bSuspended = false;
    // Seeded again, so that the draw is a high one whatever the suspended checks took from the
    // stream.
    SeedDraw([](int32_t r) { return r >= 30; });
    campaign.CheckForHeskClanEvents();
    EXPECT_EQ(screen.Count(HESK_SECOND_MARRIAGE), 1);
    campaign.SetCampaignInterface(nullptr, false);
}

TEST_F(JuskClanChecksTest, TheFirstClansNoToTheReturnKillsTheCaptiveWithoutASecondDeclaration)
{
    CCampaignData campaign;
    FillHeskCampaign(campaign);
    CClanQuestionsHeard heard;
    campaign.SetCampaignInterface(&heard, false);
    CPerson& ruler = *campaign.FindPerson(126);
    // A known start for the virtue: the refusal adds 15 and the check below expects 65.
    ruler.m_nVirtue = 50;
    ASSERT_TRUE(campaign.AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_HESK, HESK_RETURN));
    // Looked up only after the answer, since a dead person may have left the campaign; a null
    // counts as dead here.
    const CPerson* pCaptive = campaign.FindPerson(242);
    EXPECT_TRUE(!pCaptive || !pCaptive->m_bAlive);
    EXPECT_EQ(ruler.m_nVirtue, 65);
    // The two nations were at war from the start, and killing the captive leaves that war as it
    // is.
    EXPECT_TRUE(campaign.FindNation(10)->IsAtWarWith(9));
    EXPECT_EQ(heard.Count("LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_RETURNING_PELLOVRASK_PIRVALESK_NO"), 1);
    // Refusing the second marriage makes a friend of the slighted rival, up to 99.
    ASSERT_TRUE(campaign.AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_HESK, HESK_SECOND_MARRIAGE));
    EXPECT_EQ(campaign.FindPerson(203)->m_nLoyalty, 99);
    campaign.SetCampaignInterface(nullptr, false);
}

namespace
{
// The second clan's world: nation 22 (the player), ruled by 700, the son of the old lord 495, whose
// other sons 293 and 505 serve it; nations 11 and 12 at war; a governor of honour 30.
void FillUlvrethCampaign(CCampaignData& campaign)
{
    campaign.m_nPlayerNationID = 22;
    campaign.m_Date = CDate(1570, 3, 1, 0, 0);
    // The old lord is only a father's id here: no person is made for him. Sharing that id is what
    // makes 700, 293 and 505 brothers.
    AddClanNation(campaign, 22, 700, ULVRETH_OLD_LORD);
    AddClanNation(campaign, 11, 1100);
    AddClanNation(campaign, 12, 1200);
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = 2201;
    pCastle->m_nOwnerNationID = 22;
    campaign.AddCastle(pCastle);
    AddClanPerson(campaign, 293, 22, 2200, true)->m_nFatherID = ULVRETH_OLD_LORD;
    AddClanPerson(campaign, 505, 22, 2200, true)->m_nFatherID = ULVRETH_OLD_LORD;
    CPerson* pGovernor = AddClanPerson(campaign, 2299, 22, 2201, true);
    pGovernor->m_dwJob = PERSON_JOB_GOVERNOR;
    pGovernor->m_nHonour = 30;
    pGovernor->m_nLoyalty = 90;
    // The governor is tied to castle 2201 from both sides, by his job and base above and by the
    // castle's own field here.
    pCastle->m_nGovernorID = 2299;
    // The ruler's 500 against his brother's 10 makes the change plain: after the quarrel the
    // brother has 500.
    campaign.FindPerson(700)->m_nPopularity = 500;
    campaign.FindPerson(293)->m_nPopularity = 10;
    SetAtWar(campaign, 11, 12);
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
    campaign.FindCastle(2200)->m_Resource.m_nGold = 1000;
    // The player's nation lies between the two at war: stronger than nation 11 with 100, weaker
    // than nation 12 with 300.
    campaign.FindNation(11)->m_Intelligence.m_anStrength[0][RELATION_SELF] = 100;
    campaign.FindNation(12)->m_Intelligence.m_anStrength[0][RELATION_SELF] = 300;
    campaign.FindNation(22)->m_Intelligence.m_anStrength[0][RELATION_SELF] = 200;
}
} // namespace

TEST_F(JuskClanChecksTest, TheSecondClansQuestionsAndItsSuccessionQuarrelComeOnce)
{
    CCampaignData campaign;
    FillUlvrethCampaign(campaign);
    CClanQuestionsHeard heard;
    campaign.SetCampaignInterface(&heard, false);
    campaign.CheckForUlvrethClanEvents();
    for (const char* pKey : {"LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_REVITALIZING_SEAPORT_PEMBERLOSK",
                             "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ALLY_WITH_THROSK_AGAINTS_VAROSA",
                             "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_ULVRETH_WYSTROLEK",
                             "LOCALTEXT_JUSK_EVENTS_ULVRETH_INFO_SUCCESSOR_CONFLICT"})
        EXPECT_EQ(heard.Count(pKey), 1) << pKey;
    // The first adoption waits for a friend in nation 11 (above 70).
    const char* pAdopt = "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_WYSTREVAN";
    EXPECT_EQ(heard.Count(pAdopt), 0);
    // The quarrel: the first son who does not rule takes the most popular's favour; the governor
    // loses loyalty the less honourable he is.
    EXPECT_EQ(campaign.FindPerson(293)->m_nPopularity, 500);
    // The brother falls from 60 to 25, while 505, the later son, keeps his 60. The governor falls
    // from 90 to 20, a loss of 70, which is 100 less his honour of 30.
    EXPECT_EQ(campaign.FindPerson(293)->m_nLoyalty, 25);
    EXPECT_EQ(campaign.FindPerson(505)->m_nLoyalty, 60);
    EXPECT_EQ(campaign.FindPerson(2299)->m_nLoyalty, 20);
    // Lifts the friendliness towards nation 11 past the mark, the one condition that was still
    // missing, so the next check asks.
    campaign.FindNation(22)->AdjustFriendliness(campaign.FindNation(11), 40, 0);
    campaign.CheckForUlvrethClanEvents();
    EXPECT_EQ(heard.Count(pAdopt), 1);
    campaign.CheckForUlvrethClanEvents();
    // Four notices from the first check and the adoption from the second; the third check adds
    // nothing. Counting all the keys also catches a notice that no line above asks about.
    EXPECT_EQ(heard.m_Keys.size(), 5u) << "each once";
    campaign.SetCampaignInterface(nullptr, false);

    // The month's checks run the first clan's story for its player, not in the Cirn edition.
    for (const DWORD dwEdition : {DWORD{0}, EDITION_FLAG_CIRN})
    {
        // Sets the edition for this round only, inside the fixture's own scope of 0. Both rounds
        // use the same world, so the edition alone decides whether the question comes.
        CEditionScope edition(dwEdition);
        CCampaignData hesk;
        FillHeskCampaign(hesk);
        CClanQuestionsHeard told;
        hesk.SetCampaignInterface(&told, false);
        hesk.CheckForEvents();
        EXPECT_EQ(told.Count(HESK_CAPTURE), dwEdition == 0 ? 1 : 0) << dwEdition;
        hesk.SetCampaignInterface(nullptr, false);
    }
}

TEST_F(JuskClanChecksTest, TheSecondClansAndTheGeneralEventsNoShowTheirAnswers)
{
    CCampaignData campaign;
    FillUlvrethCampaign(campaign);
    campaign.FindNation(22)->m_strName = "Wystrevan";
    campaign.FindNation(11)->m_strName = "Throsk";
    campaign.FindNation(12)->m_strName = "Varosa";
    CClanQuestionsHeard heard;
    campaign.SetCampaignInterface(&heard, false);
    CNation& own = *campaign.FindNation(22);
    // The values are taken before the answer because only the change is checked: 10 up towards
    // nation 12 and 10 down towards nation 11.
    const int32_t nTowardVarosa = own.GetFriendliness(campaign.FindNation(12));
    const int32_t nTowardThrosk = own.GetFriendliness(campaign.FindNation(11));
    ASSERT_TRUE(campaign.AnswerEventQuestionNo(
        CLAN_EVENT_CATEGORY_ULVRETH, "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ALLY_WITH_THROSK_AGAINTS_VAROSA"));
    EXPECT_EQ(own.GetFriendliness(campaign.FindNation(12)) - nTowardVarosa, 10);
    EXPECT_EQ(own.GetFriendliness(campaign.FindNation(11)) - nTowardThrosk, -10);
    const struct
    {
        int32_t nGroup;
        const char* pQuestion;
        const char* pAnswer;
    } cases[] = {
        {CLAN_EVENT_CATEGORY_ULVRETH, "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_WYSTREVAN",
         "LOCALTEXT_JUSK_EVENTS_ULVRETH_ANSWER_ADOPT_WYSTREVAN_NO"},
        {CLAN_EVENT_CATEGORY_GENERAL, JUSK_BECOME_CHRISTIAN_QUESTION,
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_BECOME_CHRISTIAN_NO"},
        {CLAN_EVENT_CATEGORY_GENERAL, JUSK_BUDDHIST_QUESTION,
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_CHANGE_BUDDIST_NAME_NO"},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(campaign.AnswerEventQuestionNo(c.nGroup, c.pQuestion)) << c.pQuestion;
        EXPECT_EQ(heard.Count(c.pAnswer), 1) << c.pQuestion;
    }
    // The group and the question have to belong together: this question was accepted in the
    // general group just above and is refused under the clan's.
    EXPECT_FALSE(campaign.AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_ULVRETH, JUSK_BUDDHIST_QUESTION));
    // In the Yarv edition the clans' answers change nothing.
    CEditionScope yarv(EDITION_FLAG_YARV);
    // The same group and question were answered in the loop above, so the false comes from the
    // edition and not from the key.
    EXPECT_FALSE(campaign.AnswerEventQuestionNo(CLAN_EVENT_CATEGORY_GENERAL, JUSK_BUDDHIST_QUESTION));
    campaign.SetCampaignInterface(nullptr, false);
}
