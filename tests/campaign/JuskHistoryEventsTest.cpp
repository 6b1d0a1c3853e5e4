// The Jusk edition's scripted history and its questions of faith and land on small campaigns: the
// civil war of nation 22, the alliance of three, the missionaries' chance by the nation's faith,
// the Christian ruler and the temples' war, the plundering marshal and the hungry peasants; and a
// castle's output factor in its record.
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Keeps the key of each notice as its own string, in order of arrival. Repeats stay in the list,
// so a test can count questions through its size as well as look for one key.
class CHistoryHeard : public CEmptyCampaignInterface
{
public:
    void OnStoryNotice(const SStoryEventNotice& notice) override { m_Keys.emplace_back(notice.pKey); }
    bool Heard(const std::string& key) const
    {
        for (const std::string& heard : m_Keys)
            if (heard == key)
                return true;
        return false;
    }
    std::vector<std::string> m_Keys;
};

// The castle is allocated here and handed to the campaign; the returned pointer serves only for
// further setup and is not deleted by the tests. The position follows from the ID, so castles with
// different IDs never share a spot: castle 29 stands at (290, 290). Only the owner's ID is set, so
// Link has to run afterwards.
CCastle* AddHistoryCastle(CCampaignData& campaign, int32_t nID, int32_t nNationID, int32_t nPopulation = 10000)
{
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = nID;
    pCastle->m_nOwnerNationID = nNationID;
    pCastle->m_ptMapPosition = CPoint2i(10 * nID, 10 * nID);
    pCastle->m_Resource.m_nPopulation = nPopulation;
    campaign.AddCastle(pCastle);
    return pCastle;
}

// Makes a nation together with its capital and its living ruler, so callers add only the further
// castles. Without a ruler ID the person gets 1000 + nID: nation 1 is ruled by person 1001, the ID
// several tests look up.
void AddHistoryNation(CCampaignData& campaign, int32_t nID, int32_t nCapitalID, int32_t nRulerID = -1)
{
    if (nRulerID == -1)
        nRulerID = 1000 + nID;
    CNation* pNation = campaign.CreateNation(nID);
    pNation->m_strName = ("Nation " + std::to_string(nID)).c_str();
    pNation->m_nCapitalID = nCapitalID;
    pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] = nRulerID;
    AddHistoryCastle(campaign, nCapitalID, nID);
    CPerson* pRuler = campaign.CreatePerson(nRulerID);
    pRuler->m_nNationID = nID;
    pRuler->m_nBaseCityID = nCapitalID;
    pRuler->m_dwJob = PERSON_JOB_RULER;
    pRuler->m_nBirthYear = 1510;
    pRuler->m_bAlive = true;
    pRuler->m_bMale = true;
    pRuler->m_nSpouseID = -1;
    pRuler->m_nWorldArmyID = -1;
    pRuler->m_nStartHonour = pRuler->m_nHonour = 50;
}

// Run this after the castles, nations and persons have been added. A test that creates someone
// later has to call it again, as the marshal's test does.
void Link(CCampaignData& campaign)
{
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
}

class JuskHistoryEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Campaign.m_Date = CDate(1552, 3, 1, 0, 0);
        m_Campaign.SetCampaignInterface(&m_Heard, false);
    }
    // m_Heard is declared after m_Campaign and so is destroyed before it. Detaching it here keeps
    // the campaign from holding a pointer to a dead recorder during its own destruction.
    void TearDown() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // Declared first on purpose of order: members are built from top to bottom and destroyed in
    // reverse, so the campaign is created and destroyed while edition 0 is in force.
    CEditionScope m_Edition{0};
    CCampaignData m_Campaign;
    CHistoryHeard m_Heard;
};
} // namespace

TEST_F(JuskHistoryEventsTest, NationTwentyTwoWinsTheCivilWarTakingNationTensCastlesAndMovingItsCourt)
{
    m_Campaign.m_nPlayerNationID = 1;
    AddHistoryNation(m_Campaign, 1, 100);
    AddHistoryNation(m_Campaign, 22, 2200);
    AddHistoryNation(m_Campaign, 10, 1000);
    AddHistoryNation(m_Campaign, 14, 1400);
    // Nation 10 now holds two castles, its capital 1000 and castle 29. Both must change hands, and
    // 29 rather than 2200 becomes the winner's capital.
    AddHistoryCastle(m_Campaign, 29, 10);
    Link(m_Campaign);
    // A low draw, or the player ruling nation 22, leaves the war undecided.
    m_Campaign.CheckUlvrethCivilWar(49);
    m_Campaign.m_nPlayerNationID = 22;
    // The highest draw is used here, so the draw can't be what holds the war back; only the
    // player's nation differs from a deciding call.
    m_Campaign.CheckUlvrethCivilWar(100);
    m_Campaign.m_nPlayerNationID = 1;
    EXPECT_EQ(m_Campaign.FindCastle(29)->GetNationID(), 10);
    // 50 is the lowest draw that decides the war, right above the 49 that did nothing.
    m_Campaign.CheckUlvrethCivilWar(50);
    EXPECT_EQ(m_Campaign.FindCastle(29)->GetNationID(), 22);
    EXPECT_EQ(m_Campaign.FindCastle(1000)->GetNationID(), 22);
    EXPECT_EQ(m_Campaign.FindNation(10), nullptr) << "a nation without castles is gone";
    EXPECT_EQ(m_Campaign.FindNation(22)->m_nCapitalID, 29);
    // Each nation keeps its own set of treaties, so the alliance has to be read from both sides; a
    // treaty entered on one side only would pass just one of these two checks.
    EXPECT_TRUE(m_Campaign.FindNation(14)->HasMilitaryTreatyWith(m_Campaign.FindNation(22)));
    EXPECT_TRUE(m_Campaign.FindNation(22)->HasMilitaryTreatyWith(m_Campaign.FindNation(14)));
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_ULVRETH_WYSTREVAN_WON"));
}

TEST_F(JuskHistoryEventsTest, TheThreeNationsAllyOnADrawAboveNinetySixBefore1565)
{
    const struct
    {
        int32_t nYear;
        int32_t nDraw;
        int32_t nPlayer;
        // The first row is the one that allies, with the lowest sufficient draw of 97. The others
        // each break one condition: a draw of 96, the year 1565 despite a draw of 100, and a
        // player who rules one of the three nations.
        bool bAllied;
    } cases[] = {{1552, 97, 1, true}, {1552, 96, 1, false}, {1565, 100, 1, false}, {1552, 100, 12, false}};
    for (const auto& c : cases)
    {
        // A fresh campaign for each row, since treaties and a peace made in the first row would
        // otherwise still stand in the next ones.
        CCampaignData campaign;
        campaign.m_Date = CDate(c.nYear, 3, 1, 0, 0);
        campaign.m_nPlayerNationID = c.nPlayer;
        for (int32_t nID : {10, 11, 12})
        {
            AddHistoryNation(campaign, nID, 100 * nID);
            AddHistoryCastle(campaign, 100 * nID + 1, nID);
        }
        Link(campaign);
        // War is entered in both nations' sets, because each side records its own enemies.
        campaign.FindNation(10)->m_setAtWar.insert(11);
        campaign.FindNation(11)->m_setAtWar.insert(10);
        campaign.CheckThreeNationAlliance(c.nDraw);
        CNation& first = *campaign.FindNation(10);
        for (int32_t nOther : {11, 12})
        {
            EXPECT_EQ(first.HasMilitaryTreatyWith(campaign.FindNation(nOther)), c.bAllied) << c.nYear << " " << c.nDraw;
            EXPECT_EQ(campaign.FindNation(nOther)->HasMilitaryTreatyWith(&first), c.bAllied) << c.nDraw;
        }
        // In the three rows without an alliance the war must still stand, so the check also
        // catches a peace made without the treaty.
        EXPECT_EQ(first.IsAtWarWith(11), !c.bAllied) << "peace comes with the alliance";
    }
}

TEST_F(JuskHistoryEventsTest, TheMissionariesChanceFollowsTheNationsFaith)
{
    const struct
    {
        double adShares[3];
        DWORD dwFlags;
        // The chance is a whole number, so 2.05 is expected as 2 and 8.2 as 8. A refusal is -1,
        // which is kept apart from the 0 of a nation where no faith has a share. Rows with equal
        // shares show the flags at work: a Christian ruler turns -1 into 8, the Buddhist name
        // turns 2 into -1.
        int32_t nChance;
    } cases[] = {
        {{0.90, 0.05, 0.05}, 0, 2},                         // the old faith, few Christians: 2.05
        {{0.70, 0.10, 0.20}, 0, -1},                        // the old faith, Christians at 0.1 or more
        {{0.20, 0.70, 0.10}, 0, -1},                        // the second faith never lets them in
        {{0.70, 0.10, 0.20}, JUSK_FLAG_CHRISTIAN_RULER, 8}, // a Christian ruler: 8.2
        {{0.90, 0.05, 0.05}, JUSK_FLAG_BUDDHIST_NAME, -1},  // the ruler's name in the old faith
        {{0.0, 0.0, 0.0}, 0, 0},                            // nobody to count
    };
    AddHistoryNation(m_Campaign, 1, 100);
    Link(m_Campaign);
    // The nation has this one castle, so the three shares set on it are the shares of the whole
    // nation.
    CCastle& capital = *m_Campaign.FindCastle(100);
    for (const auto& c : cases)
    {
        for (int32_t i = 0; i < 3; ++i)
            capital.m_adPhilosophyShares[i] = c.adShares[i];
        // The whole word is assigned, not a bit added, so the flag of one row is gone before the
        // next row is tried.
        m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] = c.dwFlags;
        EXPECT_EQ(m_Campaign.GetPromoteChristianChance(*m_Campaign.FindNation(1)), c.nChance)
            << c.adShares[0] << " " << c.dwFlags;
    }
}

TEST_F(JuskHistoryEventsTest, AChristianRulerBringsTheTemplesWarAndTheirUprisingOnlyInPeace)
{
    m_Campaign.m_nPlayerNationID = 1;
    AddHistoryNation(m_Campaign, 1, 100);
    AddHistoryNation(m_Campaign, 2, 200);
    AddHistoryCastle(m_Campaign, 101, 1);
    Link(m_Campaign);
    // The two castles get different religion codes, 1 here and 0 in the capital, so that the
    // missionaries' later choice between them has a single answer.
    m_Campaign.FindCastle(101)->m_nPhilosophy = 1;
    m_Campaign.FindCastle(100)->m_nPhilosophy = 0;
    CNation& own = *m_Campaign.FindNation(1);
    CNation& temples = *m_Campaign.FindNation(2);
    // The starting friendliness is read rather than assumed; only the drop of 50 is checked
    // against it.
    const int32_t nFriendliness = temples.GetFriendliness(&own);
    ASSERT_TRUE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_GENERAL, JUSK_BECOME_CHRISTIAN_QUESTION));
    // Religion code 2 matches index 2 of a castle's faith shares, the one that grows when
    // missionaries are let in.
    EXPECT_EQ(m_Campaign.FindPerson(1001)->m_nPhilosophy, 2);
    EXPECT_TRUE(temples.IsAtWarWithNation(&own));
    EXPECT_TRUE(own.IsAtWarWithNation(&temples));
    EXPECT_EQ(temples.GetFriendliness(&own) - nFriendliness, -50);
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_BECOME_CHRISTIAN_YES_SELVATRIK"));
    // At war already, no uprising; at peace again, the temples rise once.
    m_Campaign.CheckReligiousUprising(own);
    EXPECT_FALSE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_DOSSA_VESHT"));
    // Both war sets are emptied, since peace on one side would leave the other nation still at
    // war. The Yes given above stays in effect, so the second check differs from the first only by
    // the peace.
    own.m_setAtWar.clear();
    temples.m_setAtWar.clear();
    m_Campaign.CheckReligiousUprising(own);
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_DOSSA_VESHT"));
    EXPECT_TRUE(temples.IsAtWarWithNation(&own));
    // The missionaries settle in the castle of the lowest religion code, the capital.
    CCastle& capital = *m_Campaign.FindCastle(100);
    // The shares add up to 1. The Christians already stand at 0.1, which leaves the land question
    // further down above its limit of five in a hundred.
    capital.m_adPhilosophyShares[0] = 0.5;
    capital.m_adPhilosophyShares[1] = 0.4;
    capital.m_adPhilosophyShares[2] = 0.1;
    ASSERT_TRUE(m_Campaign.AnswerEventQuestionYes(CLAN_EVENT_CATEGORY_GENERAL, JUSK_PROMOTE_CHRISTIAN_QUESTION));
    // The Christian share gains 0.05, from 0.1 to 0.15, and the first faith gives up 0.025 of it,
    // from 0.5 to 0.475.
    EXPECT_DOUBLE_EQ(capital.m_adPhilosophyShares[2], 0.15);
    EXPECT_DOUBLE_EQ(capital.m_adPhilosophyShares[0], 0.475);
    EXPECT_DOUBLE_EQ(capital.m_dOutputFactor, 1.05);
    // The other castle keeps the plain factor of 1.0, so the gain of 0.05 belongs to the chosen
    // castle alone and not to the nation.
    EXPECT_DOUBLE_EQ(m_Campaign.FindCastle(101)->m_dOutputFactor, 1.0);
    // Christians at five in a hundred or more: the murder of Christians is asked about once.
    m_Heard.m_Keys.clear();
    for (int32_t nMonth = 0; nMonth < 2; ++nMonth)
        m_Campaign.CheckLandQuestions(own, 50);
    EXPECT_EQ(m_Heard.m_Keys.size(), 1u);
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_CHRISTIANS_MURDERED"));
}

TEST_F(JuskHistoryEventsTest, TheMarshalIsJudgedAndThePeasantsFedAsThePlayerAnswers)
{
    m_Campaign.m_nPlayerNationID = 1;
    AddHistoryNation(m_Campaign, 1, 100);
    Link(m_Campaign);
    CPerson* pMarshal = m_Campaign.CreatePerson(77);
    pMarshal->m_nNationID = 1;
    pMarshal->m_nBaseCityID = 100;
    pMarshal->m_bAlive = true;
    pMarshal->m_nWorldArmyID = -1;
    // Person 77 was created after the first Link, so the links are made again to take him in.
    Link(m_Campaign);
    CCastle& capital = *m_Campaign.FindCastle(100);
    capital.m_Resource.m_nGold = 1500;
    const char* pPeasants = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_HUNGRY_PEASANTS";
    // A nation of one castle is asked on a draw of 1 only.
    m_Campaign.CheckLandQuestions(*m_Campaign.FindNation(1), 2);
    EXPECT_FALSE(m_Heard.Heard(pPeasants));
    m_Campaign.CheckLandQuestions(*m_Campaign.FindNation(1), 1);
    EXPECT_TRUE(m_Heard.Heard(pPeasants));
    // A No is an answer that is accepted too, hence true, but it costs nothing. The -1 fills the
    // person's place for a question that concerns nobody in particular.
    EXPECT_TRUE(m_Campaign.AnswerJuskQuestion(pPeasants, false, -1));
    EXPECT_EQ(capital.m_Resource.m_nGold, 1500);
    EXPECT_TRUE(m_Campaign.AnswerJuskQuestion(pPeasants, true, -1));
    // Feeding the peasants costs 1000 gold: 1500 before the Yes, 500 after it.
    EXPECT_EQ(capital.m_Resource.m_nGold, 500);
    const char* pPlunder = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_PLUNDERING_ARMY";
    // 1001 is the ruler's ID that AddHistoryNation gave nation 1. The same Yes is carried out for
    // person 77 right after, so the refusal comes from who is judged.
    EXPECT_FALSE(m_Campaign.AnswerJuskQuestion(pPlunder, true, 1001)) << "the ruler is never judged";
    EXPECT_TRUE(m_Campaign.AnswerJuskQuestion(pPlunder, true, 77));
    const CPerson* pJudged = m_Campaign.FindPerson(77);
    // A dead person may be gone from the campaign or still be listed as not alive; either counts
    // as judged.
    EXPECT_TRUE(!pJudged || !pJudged->m_bAlive);
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_PLUNDERING_ARMY_YES"));
    // The inner scope changes the edition for the rest of the test, and a question that was
    // answered twice under edition 0 is no longer accepted.
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_FALSE(m_Campaign.AnswerJuskQuestion(pPeasants, true, -1));
}

TEST(CastleOutputFactorTest, TheFactorScalesTheOutputAndTravelsInTheRecordAnOlderRecordWithout)
{
    CEditionScope edition(0);
    CCastle castle;
    castle.m_Resource.m_dBaseOutput0 = 100.0;
    // Measured while the castle still has its starting factor, so the next check compares two
    // outputs and doesn't depend on how the base output itself is worked out.
    const double dPlain = castle.GetBaseOutput(1);
    castle.m_dOutputFactor = 1.2;
    EXPECT_DOUBLE_EQ(castle.GetBaseOutput(1), 1.2 * dPlain);
    castle.m_dOutputFactor = 3.0;
    // Writing the field sets no limit by itself; the cap is applied by this call, which brings 3.0
    // down to the maximum.
    castle.HoldOutputFactor();
    EXPECT_DOUBLE_EQ(castle.m_dOutputFactor, CCastle::MAX_OUTPUT_FACTOR);
    castle.m_dOutputFactor = 1.2;
    std::string bytes = WrittenBytes(castle);
    CCastle read;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    EXPECT_DOUBLE_EQ(read.m_dOutputFactor, 1.2);
    // The record of the version before: without the factor's eight bytes.
    const int32_t nOld = CCastle::WRITE_VERSION - 1;
    // The record begins with its version as a 32-bit number, so overwriting the first four bytes
    // makes the reader take it for the older layout.
    bytes.replace(0, sizeof(nOld), reinterpret_cast<const char*>(&nOld), sizeof(nOld));
    // This works only while the factor is the last field of the record. If a field is added after
    // it and the version is raised, the number of bytes cut here has to follow.
    bytes.resize(bytes.size() - sizeof(double));
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    // The same object held 1.2 from the first read, so 1.0 shows that loading an older record
    // resets the factor instead of leaving the old value in place.
    EXPECT_DOUBLE_EQ(read.m_dOutputFactor, 1.0);
    bytes = WrittenBytes(castle);
    // Five of the factor's eight bytes remain while the version is the current one, so the read
    // must fail rather than fall back to 1.0.
    bytes.resize(bytes.size() - 3);
    EXPECT_FALSE(ReadFromBytes(read, bytes)) << "cut inside the factor";
}

TEST_F(JuskHistoryEventsTest, OnlyTheBattlesOfNationTensCampaignAgainstNationNineRaiseTheClanWarsTally)
{
    const struct
    {
        int32_t nA;
        int32_t nB;
        int32_t nStrengthA;
        int32_t nStrengthB;
        bool bCampaign;
        // The tally rises by a fiftieth of both strengths together: (1000 + 1500) / 50 = 50 and
        // (201 + 249) / 50 = 9. The order of the two nations doesn't matter. A side of only 200
        // makes the battle count for nothing, even against 5000.
        int32_t nTally;
    } cases[] = {
        {9, 10, 1000, 1500, true, 50}, {10, 9, 201, 249, true, 9},    {10, 9, 200, 5000, true, 0},
        {9, 11, 1000, 1500, true, 0},  {9, 10, 1000, 1500, false, 0},
    };
    for (const auto& c : cases)
    {
        // Set back to zero so that each row shows the gain of its own battle.
        m_Campaign.m_nClanWarTally = 0;
        // 0x10 is the bit that CheckGorvessanCampaign sets in this word once nation 10's campaign
        // has begun.
        m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] = c.bCampaign ? 0x10 : 0;
        m_Campaign.TallyClanWar(c.nA, c.nB, c.nStrengthA, c.nStrengthB);
        EXPECT_EQ(m_Campaign.m_nClanWarTally, c.nTally) << c.nA << " " << c.nB << " " << c.nStrengthA;
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] = 0x10;
    // The battle that gave 50 in the first row, with the campaign's bit set. The last row left the
    // tally at 0, so it must stay there.
    m_Campaign.TallyClanWar(9, 10, 1000, 1500);
    EXPECT_EQ(m_Campaign.m_nClanWarTally, 0);
}

TEST_F(JuskHistoryEventsTest, NationTensCampaignDeclaresItsWarsAndSendsItsLordsArmy)
{
    m_Campaign.m_nPlayerNationID = 1;
    m_Campaign.m_Date = CDate(1557, 3, 1, 0, 0);
    // Nation 10 is ruled by its lord of the start list, person 266.
    for (int32_t nID : {1, 9, 10, 11, 12, 3})
        AddHistoryNation(m_Campaign, nID, 100 * nID, nID == 10 ? 266 : -1);
    // Nation 10 holds five castles; castle 5 is nation 3's, castle 6 the player's, castle 12
    // nation 11's (an ally of nation 10).
    for (int32_t nCastleID : {1001, 1002, 1003, 1004})
        AddHistoryCastle(m_Campaign, nCastleID, 10);
    AddHistoryCastle(m_Campaign, 5, 3);
    AddHistoryCastle(m_Campaign, 6, 1);
    AddHistoryCastle(m_Campaign, 12, 11);
    Link(m_Campaign);
    CNation& gorvessan = *m_Campaign.FindNation(10);
    // Two of the three pairs are tied here, 10 with 12 and 12 with 11. The pair 10 and 11 is left
    // open on purpose and closed further down.
    for (auto [a, b] : {std::pair{10, 12}, std::pair{12, 11}})
        m_Campaign.FindNation(a)->m_setMilitaryTreaties.insert(b);
    // Without the third treaty nothing starts.
    m_Campaign.CheckGorvessanCampaign();
    EXPECT_EQ(m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] & 0x10, 0u);
    m_Campaign.FindNation(11)->m_setMilitaryTreaties.insert(10);
    gorvessan.m_setMilitaryTreaties.insert(11);
    m_Campaign.CheckGorvessanCampaign();
    EXPECT_NE(m_Campaign.m_adwEventFlags[JUSK_GENERAL_WORD_2] & 0x10, 0u);
    EXPECT_TRUE(gorvessan.IsAtWarWith(3)) << "the owner of castle 5";
    EXPECT_TRUE(m_Campaign.FindNation(3)->IsAtWarWith(10));
    // Castle 6 is the player's, yet owning it brings no war by itself, unlike castle 5 for nation
    // 3.
    EXPECT_FALSE(gorvessan.IsAtWarWith(1)) << "the player decides his wars himself";
    EXPECT_FALSE(gorvessan.IsAtWarWith(11)) << "an ally stays one";
    EXPECT_EQ(gorvessan.m_Intelligence.m_nTargetEnemyID, 3);
    EXPECT_TRUE(m_Heard.Heard("LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_GORVESSAN_CAMPAIGN_TO_BROSK"));
}

TEST_F(JuskHistoryEventsTest, NationTensHeirFoundsTheNorthernNationOnceItsLordIsDead)
{
    m_Campaign.m_nPlayerNationID = 9;
    AddHistoryNation(m_Campaign, 9, 900);
    AddHistoryNation(m_Campaign, 10, 1000);
    for (int32_t nCastleID : {14, 15})
        AddHistoryCastle(m_Campaign, nCastleID, 10);
    CPerson* pHeir = m_Campaign.CreatePerson(242);
    pHeir->m_nNationID = 10;
    pHeir->m_nBaseCityID = 14;
    pHeir->m_dwJob = PERSON_JOB_GENERAL;
    pHeir->m_bAlive = true;
    pHeir->m_bMale = true;
    pHeir->m_nBirthYear = 1525;
    pHeir->m_nSpouseID = -1;
    pHeir->m_nWorldArmyID = -1;
    // The ruler's office of nation 10 is held by person 1010 from the helper. What the heir waits
    // for is therefore the death of person 266 himself, not a change in that office.
    CPerson* pLord = m_Campaign.CreatePerson(266);
    pLord->m_nNationID = 10;
    pLord->m_nBaseCityID = 1000;
    pLord->m_bAlive = true;
    pLord->m_nBirthYear = 1500;
    pLord->m_nWorldArmyID = -1;
    Link(m_Campaign);
    // While nation 10's lord lives, his heir waits.
    m_Campaign.CheckNorthernNation();
    EXPECT_EQ(m_Campaign.FindNation(61), nullptr);
    // Nothing else changes between the two calls, so the lord's death alone lets the new nation
    // appear.
    pLord->m_bAlive = false;
    m_Campaign.CheckNorthernNation();
    const CNation* pNorth = m_Campaign.FindNation(61);
    // Stops the test here on failure, because the checks below use the pointer.
    ASSERT_NE(pNorth, nullptr);
    EXPECT_STREQ(pNorth->GetName().GetText(), "Halvoresk");
    EXPECT_EQ(pNorth->GetRulerID(false), 242);
    EXPECT_EQ(m_Campaign.FindCastle(14)->GetNationID(), 61);
    EXPECT_EQ(m_Campaign.FindCastle(15)->GetNationID(), 61);
    EXPECT_EQ(pNorth->GetFriendliness(m_Campaign.FindNation(9)), 100);
    EXPECT_EQ(m_Campaign.FindNation(9)->GetFriendliness(pNorth), 100);
}

TEST_F(JuskHistoryEventsTest, AnEvilRulersMostVirtuousPopularSubjectDiesInProtestOnADrawOfEightyOrMore)
{
    const struct
    {
        int32_t nRulerVirtue;
        int32_t nDraw;
        // 20 is the highest virtue of a ruler that still provokes the protest, and 80 the lowest
        // draw. One step past either limit, a draw of 79 or a virtue of 21, nobody dies.
        bool bDies;
    } cases[] = {{20, 80, true}, {20, 79, false}, {21, 100, false}};
    for (const auto& c : cases)
    {
        CCampaignData campaign;
        campaign.m_nPlayerNationID = 1;
        campaign.m_Date = CDate(1552, 3, 1, 0, 0);
        campaign.m_bEvilFactorEventEnabled = true;
        AddHistoryNation(campaign, 1, 100);
        // Person 72, the most virtuous, stands in the middle of the list, so picking the first or
        // last one would fail. Popularity runs 171, 172, 173, so picking by popularity would take
        // 73 instead.
        for (auto [nID, nVirtue] : {std::pair{71, 40}, std::pair{72, 90}, std::pair{73, 60}})
        {
            CPerson* pPerson = campaign.CreatePerson(nID);
            pPerson->m_nNationID = 1;
            pPerson->m_nBaseCityID = 100;
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            pPerson->m_bAlive = true;
            pPerson->m_nBirthYear = 1520;
            pPerson->m_nWorldArmyID = -1;
            pPerson->m_nVirtue = nVirtue;
            pPerson->m_nPopularity = 100 + nID;
        }
        Link(campaign);
        campaign.FindPerson(1001)->m_nVirtue = c.nRulerVirtue;
        campaign.CheckProtestSuicide(*campaign.FindNation(1), c.nDraw);
        const CPerson* pVictim = campaign.FindPerson(72);
        EXPECT_EQ(!pVictim || !pVictim->m_bAlive, c.bDies) << c.nRulerVirtue << " " << c.nDraw;
        EXPECT_TRUE(campaign.FindPerson(73)->m_bAlive) << "only the most virtuous";
    }
}
