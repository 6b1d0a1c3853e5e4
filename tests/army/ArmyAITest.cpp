// The battle AI's main step: its tick schedule, victory and defeat, the retreat decision, the morale
// drum and the battle-clock message.
#include "ArmyAIFixtures.h"

#include "units/Player.h"

#include <iterator>
#include <utility>

namespace
{
// Bits of m_UnitGroupInfo.m_dwFlags; they combine with OR, and the tick they are measured against
// stands in m_nFrameLimit.
constexpr DWORD GROUP_HOLD_OUT = 0x2;
constexpr DWORD GROUP_TIME_LIMIT = 0x4;

// Runs one AI step at the tick given, past the frame schedule that Action keeps. The number is
// written anew on each call, so a test can jump straight to the tick it is about, such as 39 and
// then 40.
void RunTick(CArmy& army, int32_t nTick)
{
    army.m_nAITick = nTick;
    army.AIMain();
}
} // namespace

TEST_F(CArmyAITest, ArmyTwoThinksOnSteps2And18AndRebuildsItsPictureFirstOnItsFourthTick)
{
    CArmy& army = Build(2, {0, 1, 2}, true);
    // Any value but 0 would do: it has to differ from what the first tick leaves, or the reset
    // would not show.
    army.m_nFormationChangeHold = 7;
    std::vector<int32_t> ticks;
    int32_t nHoldAtTick3 = -1;
    // Frame 50 is the last one needed: thoughts come 16 frames apart, at 2, 18, 34 and 50, and the
    // fourth is the first that may touch the hold.
    for (g_nFrame = 0; g_nFrame <= 50; ++g_nFrame)
    {
        const int32_t nBefore = army.m_nAITick;
        army.Action();
        // A changed tick number is the sign that Action let the army think on this frame.
        if (army.m_nAITick != nBefore)
            ticks.push_back(g_nFrame);
        // Tick 3 lasts from frame 34 until frame 50, so the -1 marks "not read yet" and only the
        // first reading is kept.
        if (army.m_nAITick == 3 && nHoldAtTick3 < 0)
            nHoldAtTick3 = army.m_nFormationChangeHold;
    }
    EXPECT_EQ((std::vector<int32_t>{2, 18, 34, 50}), ticks);
    // The first tick sets the hold to 0; the picture step lowers it only from tick 4 on.
    EXPECT_EQ(0, nHoldAtTick3);
}

TEST_F(CArmyAITest, TheFirstTickOnlySetsUpAndTheCountdownsRunFromThen)
{
    CArmy& army = Build(0, {0, 1, 2}, true);
    RunTick(army, 1);
    EXPECT_GE(army.m_nPlanCooldown, 10);
    EXPECT_LE(army.m_nPlanCooldown, 30);
    // A human army keeps its engage gap; only computer armies draw one.
    EXPECT_EQ(800, army.m_nEngageGap);
    // The drawn cooldown is replaced by a fixed one, so that the countdown below can be checked to
    // the exact value.
    army.m_nPlanCooldown = 20;
    army.m_nFormationChangeHold = 5;
    for (int32_t nTick = 2; nTick <= 8; ++nTick)
    {
        RunTick(army, nTick);
        // One less on each tick: 19 after tick 2, 13 after tick 8.
        EXPECT_EQ(20 - (nTick - 1), army.m_nPlanCooldown) << nTick;
        // The hold falls only on every fourth tick: 5 on ticks 2 and 3, 4 from tick 4 to 7, 3 on
        // tick 8.
        EXPECT_EQ(nTick < 4 ? 5 : (nTick < 8 ? 4 : 3), army.m_nFormationChangeHold) << nTick;
    }
}

TEST_F(CArmyAITest, AComputerArmyDrawsItsEngageGapOnTheFirstTick)
{
    CArmy& army = Build(0, {0, 1, 2});
    RunTick(army, 1);
    // Ranges are checked and not values, so the test does not hang on which numbers the seeded
    // stream happens to give.
    EXPECT_GE(army.m_nEngageGap, 1200);
    EXPECT_LE(army.m_nEngageGap, 2200);
    EXPECT_GE(army.m_nPlanCooldown, 10);
    EXPECT_LE(army.m_nPlanCooldown, 30);
}

TEST_F(CArmyAITest, HoldingOutWithAFlagWinsOnTheTickLimitAndDrivesTheEnemyOff)
{
    CArmy& army = Build(0, {0, 1}, true);
    CArmy& enemy = Build(1, {0, 1}, true);
    PlantFlags(army, CPoint2i(3000, 3500), CPoint2i(3200, 3500));
    army.m_UnitGroupInfo.m_dwFlags = GROUP_HOLD_OUT;
    army.m_UnitGroupInfo.m_nFrameLimit = 40;
    // The limit itself counts for holding out: with a limit of 40, tick 39 decides nothing and
    // tick 40 wins.
    RunTick(army, 39);
    EXPECT_FALSE(army.m_bVictory);
    EXPECT_FALSE(enemy.m_bDefeated);
    RunTick(army, 40);
    EXPECT_TRUE(army.m_bVictory);
    EXPECT_TRUE(enemy.m_bDefeated);
    EXPECT_EQ(0, enemy.m_nVictorArmyIndex);
    EXPECT_TRUE(enemy.m_bRetreating);
    // With the victory already recorded, the condition is expected to read false.
    EXPECT_FALSE(army.HasMetVictoryCondition());
}

TEST_F(CArmyAITest, LosingBothFlagsBeatsAHoldingArmy)
{
    CArmy& army = Build(0, {0, 1}, true);
    Build(1, {0}, true);
    PlantFlags(army, CPoint2i(3000, 3500), CPoint2i(3200, 3500));
    army.m_UnitGroupInfo.m_dwFlags = GROUP_HOLD_OUT;
    // States 3 and 4 both count as a lost flag. One of them leaves the army in the battle; the
    // defeat comes when the second flag goes too.
    army.m_apFlags[0]->m_nState = 3;
    // Far beyond the ticks run here, so that the army cannot win by holding out before its flags
    // are lost.
    army.m_UnitGroupInfo.m_nFrameLimit = 1000;
    RunTick(army, 2);
    EXPECT_FALSE(army.m_bDefeated);
    army.m_apFlags[1]->m_nState = 4;
    RunTick(army, 3);
    EXPECT_TRUE(army.m_bDefeated);
    // The victor is the highest index the army is hostile to, whether an army stands there or not.
    EXPECT_EQ(3, army.m_nVictorArmyIndex);
}

TEST_F(CArmyAITest, ATimeLimitBeatsTheArmyAfterItsTickWhileAHostileArmyIsStillIn)
{
    CArmy& army = Build(0, {0, 1}, true);
    CArmy& first = Build(1, {0}, true);
    CArmy& last = Build(3, {0}, true);
    army.m_UnitGroupInfo.m_dwFlags = GROUP_TIME_LIMIT;
    army.m_UnitGroupInfo.m_nFrameLimit = 100;
    // Unlike the hold-out, the time limit does not strike on its own tick: 100 of 100 is still in
    // time.
    RunTick(army, 100);
    EXPECT_FALSE(army.m_bDefeated);
    // Tick 101 is past the limit, but with both hostile armies out there is nobody left to lose
    // to.
    first.m_bAllDivisionsOut = last.m_bAllDivisionsOut = true;
    RunTick(army, 101);
    EXPECT_FALSE(army.m_bDefeated);
    // One hostile army back in is enough for the defeat. Army 3 stays out, which shows that the
    // victor named below is not picked by presence.
    first.m_bAllDivisionsOut = false;
    RunTick(army, 102);
    EXPECT_TRUE(army.m_bDefeated);
    // The highest hostile index is named the victor, whoever is still in.
    EXPECT_EQ(3, army.m_nVictorArmyIndex);
}

TEST_F(CArmyAITest, NoChecksFlagStopsVictoryAndDefeat)
{
    CArmy& army = Build(0, {0, 1}, true);
    Build(1, {0}, true);
    // Bit 0x1 switches the checks off. Tick 50 is well past the limit of 10 and army 1 is still
    // in, so without this bit the army would be beaten.
    army.m_UnitGroupInfo.m_dwFlags = GROUP_TIME_LIMIT | 0x1;
    army.m_UnitGroupInfo.m_nFrameLimit = 10;
    RunTick(army, 50);
    EXPECT_FALSE(army.m_bDefeated);
}

TEST_F(CArmyAITest, AWeakEngagedArmyRetreatsLateInTheBattle)
{
    CArmy& army = Build(0, {1, 2});
    Build(1, {0, 1, 2});
    // One departure from a starting state in which the army retreats. Except for the two shares
    // that still retreat, each case breaks a single condition, so a failure points at that
    // condition.
    struct SCase
    {
        const char* pName;
        std::function<void(CArmy&)> change;
        bool bRetreats;
    };
    const SCase cases[] = {
        {"a share of 0.2", [](CArmy&) {}, true},
        {"a share below 0.05", [](CArmy& a) { a.m_fStrengthShare = 0.04f; }, true},
        {"a share of 0.22 with the general safe", [](CArmy& a) { a.m_fStrengthShare = 0.22f; }, false},
        {"a share above 0.25", [](CArmy& a) { a.m_fStrengthShare = 0.26f; }, false},
        {"before step 1500", [](CArmy&) { g_nFrame = 1499; }, false},
        {"not engaged", [](CArmy& a) { a.m_bEngaged = false; }, false},
        {"a good local ratio", [](CArmy& a) { a.m_dTargetForceRatio = 1.3; }, false},
        {"a castle defender", [](CArmy& a) { a.m_bCastleBattle = true; }, false},
        {"already retreating", [](CArmy& a) { a.m_bRetreating = true; }, false},
    };
    for (const SCase& c : cases)
    {
        // The cases write to the same army and to g_nFrame, so the whole starting state is
        // restored before each one.
        g_nFrame = 2000;
        army.m_bEngaged = true;
        army.m_dTargetForceRatio = 1.0;
        army.m_fStrengthShare = 0.2f;
        army.m_bCastleBattle = army.m_bRetreating = false;
        // The army is outnumbered in every sector, in the counts and in their copies alike, so the
        // sector strengths give no reason to stay.
        for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
        {
            army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = 0;
            army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = 1000;
        }
        // Has to follow the reset, which would otherwise wipe out what the case changes.
        c.change(army);
        EXPECT_EQ(c.bRetreats, army.ShouldRetreat()) << c.pName;
    }
}

TEST_F(CArmyAITest, OneFallenFlagSilencesTheDrumOfAHumanArmy)
{
    CArmy& army = Build(0, {0, 1}, true);
    PlantFlags(army, CPoint2i(2900, 3200), CPoint2i(3100, 3200));
    EXPECT_GE(army.m_MoraleDrum.Use(), 0);
    // Flag 0 knocked out, flag 1 still up: the army still has a flag, but the drum is silent.
    army.m_apFlags[0]->m_nState = 3;
    EXPECT_TRUE(army.HasFlagLeft());
    EXPECT_EQ(army.m_MoraleDrum.Use(), CMoraleDrum::RESULT_FLAG_LOST);
    // The refused use is not counted: only the beat made while both flags stood is.
    EXPECT_EQ(army.m_MoraleDrum.GetUses(), 1);
}

TEST_F(CArmyAITest, TheDrumIsUsedTwiceOnOneTickAtItsThirdUseWhenMoraleIsLow)
{
    CArmy& army = Build(0, {0, 1, 2}, true);
    // The drum beats only while both flags stand.
    PlantFlags(army, CPoint2i(2900, 3200), CPoint2i(3100, 3200));
    // The messages counted below are for the local player, so the army is made his.
    army.m_Player.m_nPlayerID = g_nLocalPlayerID;
    army.m_bEngaged = true;
    // Two beats beforehand make the next one the third.
    army.m_MoraleDrum.Use();
    army.m_MoraleDrum.Use();
    ASSERT_EQ(2, army.m_MoraleDrum.GetUses());
    SetUnitMorale(army, 1500);
    army.UseMoraleDrum();
    // The beat and then the drum's refusal (its third beat was its last), each shown to the player.
    EXPECT_EQ(3, army.m_MoraleDrum.GetUses());
    ASSERT_EQ(2, army.m_PopupMsgList.GetCount());
    EXPECT_EQ(10, (*std::next(army.m_PopupMsgList.begin()))->m_nMessageID);
}

// Without a screen nothing empties the army's pop-ups: it keeps the newest MAX_QUEUED_POPUPS, in
// the order they came, whether written into stocked records, new ones or the oldest ones again.
TEST_F(CArmyAITest, AnArmyKeepsItsNewestPopupsForAScreen)
{
    CArmy& army = Build(0, {0, 1, 2}, true);
    army.StockPopupRecords();
    constexpr int32_t POSTED = CArmy::MAX_QUEUED_POPUPS + 6;
    for (int32_t nMessage = 0; nMessage < POSTED; ++nMessage)
        army.PostPopupMessage(nMessage, static_cast<void*>(nullptr));
    ASSERT_EQ(CArmy::MAX_QUEUED_POPUPS, army.m_PopupMsgList.GetCount());
    // Six more were posted than fit, so messages 0 to 5 are gone and the oldest one kept is number
    // 6.
    int32_t nExpected = POSTED - CArmy::MAX_QUEUED_POPUPS;
    for (const CPopupMsgDataSet* pRecord : army.m_PopupMsgList)
    {
        EXPECT_EQ(nExpected++, pRecord->m_nMessageID);
        EXPECT_EQ(-1, pRecord->m_nParam2);
    }
    // The list is full, so this message goes into a used record, whose m_nParam2 was -1 until now.
    army.PostDivisionPopupMessage(nullptr, 7);
    EXPECT_EQ(7, (*std::prev(army.m_PopupMsgList.end()))->m_nParam2) << "a rewritten record takes every value";
}

TEST_F(CArmyAITest, TheDrumWaitsForEngagementAndLowMorale)
{
    // No flags are planted and the beats below still count: this is a computer army, while the
    // tests that need both flags use human ones.
    CArmy& army = Build(0, {0, 1, 2});
    SetUnitMorale(army, 2500);
    army.UseMoraleDrum();
    EXPECT_EQ(0, army.m_MoraleDrum.GetUses());
    army.m_bEngaged = true;
    // The first beat needs engagement alone; morale is still 2500 here.
    army.UseMoraleDrum();
    EXPECT_EQ(1, army.m_MoraleDrum.GetUses());
    // The second beat waits for morale below 2200.
    SetUnitMorale(army, 2500);
    army.UseMoraleDrum();
    EXPECT_EQ(1, army.m_MoraleDrum.GetUses());
    SetUnitMorale(army, 2100);
    army.UseMoraleDrum();
    EXPECT_EQ(2, army.m_MoraleDrum.GetUses());
    // At the third, high morale still gives the one unconditional beat.
    SetUnitMorale(army, 2500);
    // Only one use is added, where low morale at the same point also brings the refused second
    // try.
    army.UseMoraleDrum();
    EXPECT_EQ(3, army.m_MoraleDrum.GetUses());
}

TEST_F(CArmyAITest, TheAverageMoraleWeighsDivisionsByTheirLivingUnits)
{
    CArmy& army = Build(0, {0, 1}, false);
    SetUnitMorale(army, 1000);
    for (CBattalion* pBattalion : Division(army, 1)->m_BattList)
        for (CUnit* pUnit : pBattalion->m_Units)
            pUnit->m_fMorale = 2000;
    // Half of division 1 has fallen.
    CUnitList& units = (*Division(army, 1)->m_BattList.begin())->m_Units;
    int32_t nFallen = 0;
    for (CUnit* pUnit : units)
        if (nFallen < Division(army, 1)->GetUnitCount(false, false) / 2)
            pUnit->m_bAlive = false, pUnit->m_bEliminated = true, ++nFallen;
    const int32_t n0 = Division(army, 0)->GetUnitCount(false, true);
    const int32_t n1 = Division(army, 1)->GetUnitCount(false, true);
    // With equal counts the weighted and the plain average would be the same, and the check below
    // would prove nothing.
    ASSERT_NE(n0, n1);
    const int32_t m0 = Division(army, 0)->CalculateMorale();
    const int32_t m1 = Division(army, 1)->CalculateMorale();
    // Whole-number arithmetic, multiplied before it is divided. For example 400 units at 1000 and
    // 200 at 2000 give 800000 / 600 = 1333, where a plain average of the two divisions would give
    // 1500.
    EXPECT_EQ((n0 * m0 + n1 * m1) / (n0 + n1), army.GetAverageMorale());
    // An army without divisions has no units to divide by; its average is 0.
    CArmy& empty = Build(1, {});
    EXPECT_EQ(0, empty.GetAverageMorale());
}

TEST_F(CArmyAITest, TheBattleClockMessageIsPostedOncePerBattle)
{
    CArmy& army = Build(0, {0, 1}, true);
    CArmy& other = Build(1, {0, 1}, true);
    army.m_pBattlefield->m_BattleStart.SetHour(8);
    army.m_pBattlefield->m_BattleClock.SetHour(14);
    other.m_pBattlefield->m_BattleStart.SetHour(8);
    other.m_pBattlefield->m_BattleClock.SetHour(15);
    // Six hours after the start, from 8 to 14, is too early; at 15, after seven, the message
    // comes.
    RunTick(army, 4);
    EXPECT_EQ(0, CountMessages(army, 51));
    army.m_pBattlefield->m_BattleClock.SetHour(15);
    RunTick(army, 8);
    RunTick(army, 12);
    // The other army's clock also stands at 15, but the message has already been posted for this
    // battle.
    RunTick(other, 4);
    EXPECT_EQ(1, CountMessages(army, 51));
    EXPECT_EQ(0, CountMessages(other, 51));
}

TEST_F(CArmyAITest, DivisionMessagesCarryTheValueInTheirLastNumber)
{
    CArmy& army = Build(0, {0, 1}, true);
    army.PostDivisionPopupMessage(Division(army, 1), 77);
    ASSERT_EQ(1, army.m_PopupMsgList.GetCount());
    const CPopupMsgDataSet* pRecord = *army.m_PopupMsgList.begin();
    EXPECT_EQ(46, pRecord->m_nMessageID);
    EXPECT_EQ(Division(army, 1), pRecord->m_pSubject);
    EXPECT_EQ(77, pRecord->m_nParam2);
    EXPECT_EQ(-1, pRecord->m_nParam1);
}

// With its general pressed, a weak engaged army retreats up to a quarter of the strength, and not
// above it.
TEST_F(CArmyAITest, AnArmyWithItsGeneralPressedRetreatsUpToAQuarterOfTheStrength)
{
    CArmy& army = Build(0, {0, 1, 2});
    // The enemy stands far from the default set-up point of army 0, so only the crowding level
    // written below presses the general.
    Build(1, {0, 1, 2}, false, CPoint2i(30000, 30000));
    CDivision* pGeneral = army.m_DivList.GetDivision(0, false, false);
    ASSERT_NE(pGeneral, nullptr);
    // 0.25 is exact as a float, so the third pair tests the limit itself, which still retreats.
    for (auto [fShare, bRetreats] : {std::pair{0.21f, true}, {0.24f, true}, {0.25f, true}, {0.26f, false}})
    {
        g_nFrame = 2000;
        army.m_bEngaged = true;
        army.m_dTargetForceRatio = 1.0;
        army.m_bCastleBattle = army.m_bRetreating = false;
        for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
        {
            army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = 0;
            army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = 1000;
        }
        army.m_fStrengthShare = fShare;
        pGeneral->m_nCrowdingLevel = 0;
        // None of the four shares is below 0.05, so a safe general means no retreat in every case.
        EXPECT_EQ(army.ShouldRetreat(), fShare < 0.05f) << fShare << " with the general safe";
        // Nothing but the crowding level changes between the two questions, so a different answer
        // can come only from the general being pressed.
        pGeneral->m_nCrowdingLevel = 2;
        EXPECT_EQ(army.ShouldRetreat(), bRetreats) << fShare << " with the general pressed";
    }
}
