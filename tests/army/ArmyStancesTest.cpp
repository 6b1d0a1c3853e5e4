// The stance switch of a computer army: the early answers, the cautious and attack branches with
// scripted draws, and the role words that a stance gives the divisions.
#include "ArmyAIFixtures.h"

namespace
{
// Own strength in bands 0-1 and enemy strength in bands 2-5, over the rows 2-9 only.
void SetFlankPicture(CArmy& army)
{
    for (int32_t nBand = 0; nBand < CArmy::SECTOR_BANDS; ++nBand)
        for (int32_t nRow = 0; nRow < CArmy::SECTOR_ROWS; ++nRow)
        {
            // The sector arrays are laid out band by band, so row 3 of band 1 is at SECTOR_ROWS +
            // 3. Swapping the factors would mix bands with rows.
            const int32_t i = nBand * CArmy::SECTOR_ROWS + nRow;
            const bool bMiddle = nRow >= 2 && nRow <= 9;
            // The working array and its copy get the same values, so the picture is the same
            // whichever of the two a method reads.
            army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = bMiddle && nBand < 2 ? 1000 : 0;
            army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = bMiddle && nBand >= 2 ? 1000 : 0;
        }
}
} // namespace

// UpdateStance both chooses the stance and applies it, so the test checks the stored stance and
// also the word each division receives: 0x8 and no other bit.
TEST_F(CArmyAITest, AnEnemyWithOneDivisionLeftIsEngagedNearestWithoutADraw)
{
    CArmy& army = Build(0, {0, 1, 2, 3});
    Build(1, {0});
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    // Comparing the draw count before and after shows that the answer came from the early exit. An
    // added draw would shift the random values that later code takes from the same stream.
    const int32_t nCalls = MATH_GetRandomCallCount();
    army.UpdateStance();
    EXPECT_EQ(nCalls, MATH_GetRandomCallCount());
    EXPECT_EQ(CArmy::STANCE_ENGAGE_NEAREST, army.m_nStance);
    for (const CDivision* pDivision : army.m_DivList)
        EXPECT_EQ(0x8u, pDivision->m_dwStatusFlags) << pDivision->m_nDivNo;
}

TEST_F(CArmyAITest, AHoldingFormationDefendsEarlyWithoutADraw)
{
    CArmy& army = Build(0, {0, 1, 2, 3});
    Build(1, {0, 1, 2});
    army.m_nAIPlanMode = CArmy::AIPLAN_DEPLOY;
    army.m_nArmyFormationType = 133;
    army.m_bEngaged = true;
    g_nFrame = 3000;
    const int32_t nCalls = MATH_GetRandomCallCount();
    EXPECT_EQ(CArmy::STANCE_DEFEND, army.ChooseStanceEarly());
    EXPECT_EQ(nCalls, MATH_GetRandomCallCount());
    // Engaged past step 3600 the choice is made in full.
    g_nFrame = 3700;
    army.ChooseStanceEarly();
    // The full choice may draw more than once, so the test asks only that the count has grown, and
    // the stance it returns is left open.
    EXPECT_GT(MATH_GetRandomCallCount(), nCalls);
}

// The draw from 8 to 15 sets how many times 360 steps must pass before the battle counts as late.
// A draw of 8 gives 2880, which step 3000 has passed; the next test scripts a 9, which gives 3240,
// and the same army is still cautious.
TEST_F(CArmyAITest, ALateBattleAttacksOnTheStrongFlankAfterOneDraw)
{
    CArmy& army = Build(0, {1, 2, 3});
    Build(1, {0, 1, 2});
    army.m_pCommander = nullptr;
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.m_nAILevel = 2;
    army.m_fStrengthShare = 0.3f;
    SetFlankPicture(army);
    // Step 3000 is past 8 x 360: the battle is late and the army bold.
    g_nFrame = 3000;
    ASSERT_TRUE(SeedForDraws({DrawOf(8, 15, 8)}));
    EXPECT_EQ(CArmy::STANCE_FLANK01, army.ChooseStance());
    // The count is compared as an absolute number, so it relies on the seeding starting it from
    // zero. One draw means the bold branch never reached the draw from 1 to 100 that a cautious
    // army makes.
    EXPECT_EQ(1, MATH_GetRandomCallCount());
}

TEST_F(CArmyAITest, ACautiousArmyFollowsItsPlanVariantAfterTwoDraws)
{
    CArmy& army = Build(0, {1, 2, 3});
    Build(1, {0, 1, 2});
    army.m_pCommander = nullptr;
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.m_nAILevel = 2;
    army.m_fStrengthShare = 0.3f;
    SetFlankPicture(army);
    g_nFrame = 3000;
    // The array is indexed by the plan variant, which runs from 1 to 5 here; element 0 is a
    // filler.
    const int32_t aExpected[] = {0,
                                 CArmy::STANCE_ALL_OUT,
                                 CArmy::STANCE_CENTRE,
                                 CArmy::STANCE_STRONG_FLANK45,
                                 CArmy::STANCE_STRONG_FLANK01,
                                 CArmy::STANCE_DEFEND};
    for (int32_t nVariant = 1; nVariant <= 5; ++nVariant)
    {
        army.m_nPlanVariant = nVariant;
        // Both draws are used up by each ChooseStance call, so the stream has to be seeded again
        // for every variant.
        ASSERT_TRUE(SeedForDraws({DrawOf(8, 15, 9), DrawOf(1, 100, 1)}));
        EXPECT_EQ(aExpected[nVariant], army.ChooseStance()) << nVariant;
        EXPECT_EQ(2, MATH_GetRandomCallCount());
    }
    // A castle defender defends whatever its variant.
    army.m_bCastleBattle = true;
    ASSERT_TRUE(SeedForDraws({DrawOf(8, 15, 9), DrawOf(1, 100, 1)}));
    EXPECT_EQ(CArmy::STANCE_DEFEND, army.ChooseStance());
}

// Apart from the enemy this is the set-up of the late battle above, with the same draw of 8, which
// there gave STANCE_FLANK01.
TEST_F(CArmyAITest, WithoutAnObjectiveTheAttackEngagesTheNearest)
{
    CArmy& army = Build(0, {1, 2, 3});
    // The enemy has no division 0 here, and its flags are switched off below, so neither a
    // general's division nor a flag is left to serve as the objective.
    CArmy& enemy = Build(1, {1, 2, 3});
    enemy.m_bHasFlags = false;
    army.m_pCommander = nullptr;
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.m_nAILevel = 2;
    army.m_fStrengthShare = 0.3f;
    SetFlankPicture(army);
    g_nFrame = 3000;
    ASSERT_TRUE(SeedForDraws({DrawOf(8, 15, 8)}));
    EXPECT_EQ(CArmy::STANCE_ENGAGE_NEAREST, army.ChooseStance());
}

TEST_F(CArmyAITest, AllOutSpreadsSevenDivisionsTwoThreeTwoFromTheRight)
{
    CArmy& army = Build(0, {0, 1, 2, 3, 4, 5, 6, 8, 9});
    Build(1, {0, 1, 2});
    army.m_dwArmyFlags |= 0x4; // no reserves
    // i / SECTOR_ROWS recovers the band from the flat index. Strength in band 2 alone makes the
    // middle pair the strongest, and for seven divisions that means groups of 2, 3 and 2.
    for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
        army.m_aSectorEnemyStrength[i] = i / CArmy::SECTOR_ROWS == 2 ? 100 : 0;
    // Divisions 1..6 and 8 stand from west to east; 9 is too weak to take part.
    const int32_t aOrder[] = {1, 2, 3, 4, 5, 6, 8};
    for (int32_t i = 0; i < 7; ++i)
    {
        CDivision* pDivision = Division(army, aOrder[i]);
        // This makes the present strength the reference, so these seven count as undiminished.
        // Division 9 gets a reference of 1000000 below, against which its real strength is a tiny
        // share.
        pDivision->StoreInitialStrength();
        pDivision->m_Position = CPoint2i(1000 + 200 * i, 3000);
    }
    Division(army, 9)->m_nInitialStrength = 1000000;
    army.ApplyStance(CArmy::STANCE_ALL_OUT);
    // Facing north, the group of bands 4-5 is taken first, from the greatest x.
    const DWORD aExpected[] = {0x20, 0x20, 0x80, 0x80, 0x80, 0x40, 0x40};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(aExpected[i], Division(army, aOrder[i])->m_dwStatusFlags & 0xefff) << aOrder[i];
    // The mask above drops bit 0x1000, but these two words are compared whole: division 0 stays
    // out of the groups with 0x100, and the weak division 9 is set apart with 0x200.
    EXPECT_EQ(0x100u, Division(army, 0)->m_dwStatusFlags);
    EXPECT_EQ(0x200u, Division(army, 9)->m_dwStatusFlags);
}

// Divisions 7 and 11 come last in the list, yet both are taken, so the reserves are chosen by
// number and not by list order.
TEST_F(CArmyAITest, ReservesTakeDivisionsSevenAndElevenFirst)
{
    CArmy& army = Build(0, {1, 2, 3, 4, 5, 6, 7, 11});
    Build(1, {0, 1, 2});
    for (CDivision* pDivision : army.m_DivList)
        pDivision->StoreInitialStrength();
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.m_nPlanVariant = 1;
    army.m_bEngaged = false; // early: no draw
    const int32_t nCalls = MATH_GetRandomCallCount();
    army.ApplyStance(CArmy::STANCE_DEFEND);
    EXPECT_EQ(nCalls, MATH_GetRandomCallCount());
    EXPECT_EQ(0x4101u, Division(army, 7)->m_dwStatusFlags);
    EXPECT_EQ(0x4101u, Division(army, 11)->m_dwStatusFlags);
    // 0xe0 joins the group bits 0x20, 0x40 and 0x80. The test asks that each remaining division is
    // in a group, without fixing which one.
    for (int32_t nNo = 1; nNo <= 6; ++nNo)
        EXPECT_NE(0u, Division(army, nNo)->m_dwStatusFlags & 0xe0) << nNo;
}

TEST_F(CArmyAITest, TheReserveDrawCanGiveUpReservesForTheRestOfTheBattle)
{
    CArmy& army = Build(0, {1, 2, 3, 4, 5});
    Build(1, {0, 1, 2});
    army.m_pCommander = nullptr; // chance 50
    army.m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
    army.m_nPlanVariant = 3;
    // The chance is 50 in 100, so 51 is the lowest draw that keeps the reserves and 50 the highest
    // that gives them up. The keeping case must run first, because giving up sets bit 0x4 in the
    // army's flags and that bit stays set.
    ASSERT_TRUE(SeedForDraws({DrawOf(1, 100, 51)}));
    EXPECT_EQ(2, army.GetReserveCount(CArmy::STANCE_CENTRE, 5));
    EXPECT_EQ(0u, army.m_dwArmyFlags & 0x4);
    ASSERT_TRUE(SeedForDraws({DrawOf(1, 100, 50)}));
    EXPECT_EQ(0, army.GetReserveCount(CArmy::STANCE_CENTRE, 5));
    EXPECT_NE(0u, army.m_dwArmyFlags & 0x4);
    // No seed is prepared for this call: bit 0x4 now answers for it.
    EXPECT_EQ(0, army.GetReserveCount(CArmy::STANCE_CENTRE, 5));
}

TEST_F(CArmyAITest, StanceReservesByCountAndKind)
{
    CArmy& army = Build(0, {1, 2});
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.m_nPlanVariant = 1; // early: no draw
    struct SCase
    {
        int32_t nStance;
        int32_t n;
        int32_t nReserves;
    };
    // The counts lie on both sides of the steps: the centre stance goes from one reserve at ten
    // divisions to two at eleven, while a defending army already holds back one of one and two of
    // nine.
    const SCase cases[] = {
        {CArmy::STANCE_CENTRE, 0, 0},  {CArmy::STANCE_CENTRE, 1, 0}, {CArmy::STANCE_DEFEND, 1, 1},
        {CArmy::STANCE_CENTRE, 2, 0},  {CArmy::STANCE_DEFEND, 2, 1}, {CArmy::STANCE_CENTRE, 4, 1},
        {CArmy::STANCE_CENTRE, 9, 1},  {CArmy::STANCE_DEFEND, 9, 2}, {CArmy::STANCE_CENTRE, 10, 1},
        {CArmy::STANCE_CENTRE, 11, 2},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.nReserves, army.GetReserveCount(c.nStance, c.n)) << std::hex << c.nStance << std::dec << " " << c.n;
    army.m_nAIPlanMode = CArmy::AIPLAN_DEPLOY;
    // The same question gave 2 in the table above, so the plan mode alone turns the reserves off.
    EXPECT_EQ(0, army.GetReserveCount(CArmy::STANCE_DEFEND, 9));
}

TEST_F(CArmyAITest, TheStanceSetsItsFormationMask)
{
    CArmy& army = Build(0, {0, 1, 2});
    Build(1, {0});
    army.m_nAIPlanMode = CArmy::AIPLAN_STANCE;
    army.UpdateStance();
    // The check below only has meaning under this stance, which the enemy's single division brings
    // about, so any other stance stops the test here.
    ASSERT_EQ(CArmy::STANCE_ENGAGE_NEAREST, army.m_nStance);
    // An engage-nearest stance keeps the mask it had.
    EXPECT_EQ(0x20000, army.m_nFormationMask);
}
