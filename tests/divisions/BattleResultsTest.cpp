// Totals of the battle results and their application to the generals.
#include "divisions/BattleResults.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The result is made with new and goes into a slot of a division; the tests do not delete it
// themselves. The reward value is fixed at 2, so two battalions add up to 4.
CBattleResults* MakeBattalion(int32_t nScore, int32_t nKilled, int32_t nLost, int32_t nSurvivors, CPerson* pCommander,
                              bool bFallen = false)
{
    auto* pResults = new CBattleResults;
    pResults->m_nScore = nScore;
    pResults->m_nKilled = nKilled;
    pResults->m_nLost = nLost;
    pResults->m_nSurvivors = nSurvivors;
    pResults->m_nRewardValue = 2;
    pResults->m_pCommander = pCommander;
    pResults->m_bCommanderFallen = bFallen ? 1 : 0;
    return pResults;
}

// The start values are the base of the expected numbers below: leadership 50, rating 50 and skill
// experience 40. Declare the general before the results that point to him, so that he outlives
// them.
std::unique_ptr<CPerson> MakeGeneral(int32_t nTroops, int32_t nUnitType = 0)
{
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_bAlive = true;
    pPerson->m_nTroops = nTroops;
    pPerson->m_nUnitType = nUnitType;
    pPerson->m_nLeadership = 50;
    pPerson->m_tblAttributes.m_nExperience = 50;
    pPerson->m_tblSkills.m_nExperience = 40;
    return pPerson;
}
} // namespace

TEST(BattleResultsTest, DivisionTotalTakesTheCommanderFromSlotZeroOnly)
{
    CPerson general(true);
    CPerson captain(true);
    CBattleResultsDiv division;
    // Both battalions have a fallen commander, but only the one in slot 0 counts for the division.
    // Slots 1 and 3 stay empty and must be passed over in the sums.
    division.m_apBattalionResults[0] = MakeBattalion(100, 1, 2, 3, &general, true);
    division.m_apBattalionResults[2] = MakeBattalion(50, 4, 5, 6, &captain, true);
    division.Total();
    EXPECT_EQ(division.m_pCommander, &general);
    EXPECT_EQ(division.m_bCommanderFallen, 1);
    EXPECT_EQ(division.m_nScore, 150);
    EXPECT_EQ(division.m_nKilled, 5);
    EXPECT_EQ(division.m_nLost, 7);
    EXPECT_EQ(division.m_nSurvivors, 9);
    EXPECT_EQ(division.m_nRewardValue, 4);

    CBattleResultsDiv noLeader;
    // With slot 0 empty no other commander moves up, and the fall of the captains does not mark
    // the division, while their scores still add up to 30.
    for (int32_t i = 1; i < 4; ++i)
        noLeader.m_apBattalionResults[i] = MakeBattalion(10, 1, 1, 1, &captain, true);
    noLeader.Total();
    EXPECT_EQ(noLeader.m_pCommander, nullptr);
    EXPECT_EQ(noLeader.m_bCommanderFallen, 0);
    EXPECT_EQ(noLeader.m_nScore, 30);
}

TEST(BattleResultsTest, ArmyTotalAddsTheBonusAndScales)
{
    CBattleResultsArmy army;
    army.m_apDivisionResults[3] = new CBattleResultsDiv;
    army.m_apDivisionResults[3]->m_nScore = 110;
    army.m_apDivisionResults[3]->m_nRewardValue = 9;
    army.m_apDivisionResults[3]->m_nKilled = 2;
    army.Total(2.0, -10); // a penalty of 10 weighs 12
    EXPECT_EQ(army.m_nBonus, -12);
    // The bonus is added before the factor is applied: (110 - 12) * 2 = 196.
    EXPECT_EQ(army.m_nScore, 196);
    EXPECT_EQ(army.m_nKilled, 2);
    EXPECT_EQ(army.m_nRewardValue, 0); // the divisions' reward values are not summed
    EXPECT_EQ(army.m_pCommander, nullptr);

    CBattleResultsArmy scaled;
    // A positive bonus keeps its value, unlike a penalty. The score 7 * 0.5 = 3.5 is cut to 3.
    scaled.Total(0.5, 7);
    EXPECT_EQ(scaled.m_nBonus, 7);
    EXPECT_EQ(scaled.m_nScore, 3);
}

TEST(BattleResultsTest, ArmyScoreMovesLeadershipOnlyInTheEditionsWithoutOwnFeatures)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nScore;
        int32_t nLeadership;
    };
    // The score counts in whole steps of 5000, cut toward zero: 12000 gives 2 and -12000 gives -2.
    // A gain is worth 3 points of leadership a step, a loss only three tenths of a point. From 50,
    // 40 steps would lead to 170, which stops at 99.
    const SCase cases[] = {
        {0, 12000, 56},                 // Jusk: 3 x 2
        {0, -12000, 50},                // 3 x -2 / 10 truncates to 0
        {0, -40000, 48},                // 3 x -8 / 10 = -2
        {EDITION_FLAG_DOLV, 5000, 53},  // Dolv as Jusk
        {EDITION_FLAG_CIRN, 12000, 50}, // Cirn: nothing
        {0, 5000 * 40, 99},             // kept within 0..99
    };
    for (const SCase& c : cases)
    {
        // The edition has to be set before Total runs, since it decides whether leadership moves.
        CEditionScope edition(c.dwEdition);
        auto pGeneral = MakeGeneral(10);
        CBattleResultsArmy army;
        army.m_apDivisionResults[0] = new CBattleResultsDiv;
        army.m_apDivisionResults[0]->m_pCommander = pGeneral.get();
        army.m_apDivisionResults[0]->m_nScore = c.nScore;
        // With factor 1 and no bonus the army's score is that of the division. Total itself
        // changes the leadership of the commander it finds through division slot 0; ApplyResults
        // is not needed for it.
        army.Total(1.0, 0);
        EXPECT_EQ(army.m_pCommander, pGeneral.get());
        EXPECT_EQ(pGeneral->m_nLeadership, c.nLeadership) << "score " << c.nScore << " edition " << c.dwEdition;
    }
}

TEST(BattleResultsTest, TroopsOfTheGeneralAfterLosses)
{
    struct SCase
    {
        bool bFallen;
        int32_t nTroops;
        int32_t nKilled;
        int32_t nLost;
        int32_t nExpected;
    };
    // Troops less killed less lost, with one added back for a fallen general: 10 - 4 - 2 gives 4,
    // or 5 if he fell. 10 - 4 - 8 = -2 is raised to 1 for a living general; with one added back it
    // is -1 and is raised to 0 for a fallen one.
    const SCase cases[] = {
        {false, 10, 4, 8, 1},                      // a living general keeps at least himself
        {true, 10, 4, 8, 0},                       // a fallen one may keep nobody
        {false, 10, 4, 2, 4}, {true, 10, 4, 2, 5}, // he no longer counts among his own losses
        {false, 6, 3, 3, 1},
    };
    for (const SCase& c : cases)
    {
        auto pGeneral = MakeGeneral(c.nTroops);
        CBattleResultsDiv division;
        // The totals are set by hand and Total is not called, so ApplyResults works on exactly
        // these numbers.
        division.m_pCommander = pGeneral.get();
        division.m_bCommanderFallen = c.bFallen ? 1 : 0;
        division.m_nKilled = c.nKilled;
        division.m_nLost = c.nLost;
        // The argument becomes the death value of a commander who fell.
        division.ApplyResults(1550);
        EXPECT_EQ(pGeneral->m_nTroops, c.nExpected) << c.nTroops << " - " << c.nKilled << " - " << c.nLost;
        EXPECT_EQ(pGeneral->m_bAlive, !c.bFallen);
        if (c.bFallen)
        {
            EXPECT_EQ(pGeneral->m_nDeathValue, 1550);
        }
    }
}

TEST(BattleResultsTest, SecondTroopCounterOfUnitTypeTwo)
{
    // This unit type keeps two troop counters, and the full losses come off each: 3 + 2 = 5 turns
    // 10 into 5 and 20 into 15.
    auto pGeneral = MakeGeneral(10, CBattleResultsDiv::TWO_COUNTER_UNIT_TYPE);
    pGeneral->m_nTroopsType2 = 20;
    CBattleResultsDiv division;
    division.m_pCommander = pGeneral.get();
    division.m_nKilled = 3;
    division.m_nLost = 2;
    division.ApplyResults(-1);
    EXPECT_EQ(pGeneral->m_nTroops, 5);
    EXPECT_EQ(pGeneral->m_nTroopsType2, 15);

    auto pFallen = MakeGeneral(10, CBattleResultsDiv::TWO_COUNTER_UNIT_TYPE);
    pFallen->m_nTroopsType2 = 3;
    CBattleResultsDiv lost;
    lost.m_pCommander = pFallen.get();
    lost.m_bCommanderFallen = 1;
    // The first counter gives 10 - 8 + 1 = 3, as the fallen general is added back. The second
    // would fall below zero, 3 against 8 killed, and stops at 0.
    lost.m_nKilled = 8;
    lost.ApplyResults(-1);
    EXPECT_EQ(pFallen->m_nTroops, 3);
    EXPECT_EQ(pFallen->m_nTroopsType2, 0);

    // For another unit type the second counter stays as it is, whatever the losses.
    auto pOther = MakeGeneral(10, 1);
    pOther->m_nTroopsType2 = 20;
    CBattleResultsDiv other;
    other.m_pCommander = pOther.get();
    other.m_nKilled = 3;
    other.ApplyResults(-1);
    EXPECT_EQ(pOther->m_nTroopsType2, 20);
}

TEST(BattleResultsTest, ApplyingRewardsRatingAndExperience)
{
    auto pGeneral = MakeGeneral(30);
    auto pCaptain = MakeGeneral(5);
    CBattleResultsDiv division;
    // The unit kind selects which kill counter of the battalion's record is credited, here
    // m_nKillsKind2.
    division.m_nUnitKind = 2;
    division.m_pCommander = pGeneral.get();
    division.m_apBattalionResults[1] = MakeBattalion(0, 0, 0, 0, pCaptain.get(), true);
    // 30 * 1000 / 3 = 10000 points, the number expected in both kill counters below.
    division.m_apBattalionResults[1]->m_Reward.m_anCounters[12] = 30; // 1000 points each, a third
    division.ApplyResults(7);

    // The captain's fall, and his record gets its base score as kills of the division's kind.
    EXPECT_FALSE(pCaptain->m_bAlive);
    EXPECT_EQ(pCaptain->m_nDeathValue, 7);
    const CReward& battalionReward = division.m_apBattalionResults[1]->m_Reward;
    EXPECT_EQ(battalionReward.m_nKillsKind2, 10000);
    EXPECT_EQ(battalionReward.m_nKillsTotal, 10000);
    // The counters travel upward: from the battalion's reward to the division's, and from there to
    // the general's own.
    EXPECT_EQ(division.m_Reward.m_anCounters[12], 30);
    EXPECT_EQ(pGeneral->m_Reward.m_anCounters[12], 30);

    // Score 10000: the rating would gain 100 and stops at 99; the experience gain is capped at 5.
    EXPECT_EQ(pGeneral->m_tblAttributes.m_nExperience, 99);
    // 40 + 5: the skill experience takes no more than 5 from one battle, however high the score.
    EXPECT_EQ(pGeneral->m_tblSkills.m_nExperience, 45);
    EXPECT_TRUE(pGeneral->m_bAlive);
}

TEST(BattleResultsTest, RatingStaysWithinItsBounds)
{
    struct SCase
    {
        int32_t nRating;
        int32_t nDemerits;
        int32_t nExpected;
    };
    // A demerit counter (index 6) costs a third of a point each.
    const SCase cases[] = {{30, 3000, 25}, {26, 0, 26}, {98, 0, 98}, {99, 0, 99}, {60, 300, 59}};
    for (const SCase& c : cases)
    {
        auto pGeneral = MakeGeneral(10);
        pGeneral->m_tblAttributes.m_nExperience = c.nRating;
        CBattleResultsDiv division;
        division.m_pCommander = pGeneral.get();
        // No battalion adds to the reward, so the counter alone decides. 3000 demerits cost 1000
        // points, and 100 points make one point of rating: 30 would fall to 20 and is held at 25.
        // 300 demerits cost 1, from 60 to 59.
        division.m_Reward.m_anCounters[6] = c.nDemerits;
        division.ApplyResults(-1);
        EXPECT_EQ(pGeneral->m_tblAttributes.m_nExperience, c.nExpected) << c.nRating << " " << c.nDemerits;
    }
}

TEST(BattleResultsTest, ArmyApplyAddsDivisionRewardsAndMarksTheFallenCommander)
{
    auto pGeneral = MakeGeneral(10);
    CBattleResultsArmy army;
    // The commander is set directly and the division has none, so his death must come from the
    // army's own ApplyResults.
    army.m_pCommander = pGeneral.get();
    army.m_bCommanderFallen = 1;
    army.m_apDivisionResults[4] = new CBattleResultsDiv;
    army.m_apDivisionResults[4]->m_Reward.m_anCounters[8] = 2;
    army.ApplyResults(1600);
    EXPECT_EQ(army.m_Reward.m_anCounters[8], 2);
    EXPECT_FALSE(pGeneral->m_bAlive);
    EXPECT_EQ(pGeneral->m_nDeathValue, 1600);
}

TEST(BattleResultsTest, ResetEmptiesTheArmyRecord)
{
    CBattleResultsArmy army;
    // A new record is not all zeros: its first value starts at 20.
    EXPECT_EQ(army.m_anValues[0], 20);
    army.m_nScore = 5;
    army.m_nDivisionCount = 3;
    army.m_Reward.m_anCounters[1] = 4;
    // This division lives on the stack, so it must leave the army through Reset(false); a deleting
    // reset would call delete on memory that did not come from new.
    CBattleResultsDiv kept;
    army.m_apDivisionResults[2] = &kept;
    army.Reset(false); // not deleted: the test owns it
    EXPECT_EQ(army.m_apDivisionResults[2], nullptr);
    EXPECT_EQ(army.m_nScore, 0);
    EXPECT_EQ(army.m_nDivisionCount, 0);
    EXPECT_EQ(army.m_anValues[1], 0);
    EXPECT_EQ(army.m_Reward.GetScore(true), 0);
    // This one comes from new and is handed over: Reset(true) deletes it and empties the slot.
    army.m_apDivisionResults[5] = new CBattleResultsDiv;
    army.Reset(true);
    EXPECT_EQ(army.m_apDivisionResults[5], nullptr);
}
