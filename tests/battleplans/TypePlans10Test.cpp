#include "TypePlansScatter.h"
#include "TypePlansStanceFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The divisions that got an order of the type, in the order of the words given.
std::vector<int32_t> OrderedOfTypeAmong(const SStanceField& f, size_t nFirst, size_t nCount, int32_t nType)
{
    std::vector<int32_t> numbers;
    for (size_t i = nFirst; i < nFirst + nCount && i < f.armies[0]->m_Issued.size(); ++i)
        if (f.armies[0]->m_Issued[i].m_nType == nType)
            numbers.push_back(f.armies[0]->m_Issued[i].m_pDivision->m_nDivNo);
    return numbers;
}
} // namespace

TEST(TypePlans10, TheAssaultGroupGoesForTheTargetAndTheWingOfBands4And5ComesUp)
{
    SStanceField f;
    f.AddColumns();
    f.AddEnemyInEachStrip();
    f.Own().m_nStance = 0x40;
    f.Own().DoFormationType10Plan();
    // All five are 1000 or more from the target: each is sent to its aim point. The centre column
    // (4 and 8) gets nothing; of the other wing the western division takes slot 6, the other 10.
    ASSERT_EQ(f.Own().m_Issued.size(), 7u);
    const std::vector<int32_t> assault = OrderedOfTypeAmong(f, 0, 5, ORDER_STAND_GUARD);
    EXPECT_EQ(std::set<int32_t>(assault.begin(), assault.end()), (std::set<int32_t>{1, 2, 3, 5, 9}));
    const Words words = f.StanceOrders();
    EXPECT_EQ(Words(words.begin() + 5, words.end()),
              (Words{SStanceField::Move(6, 128, f.Slot(6), 800), SStanceField::Move(10, 512, f.Slot(10), 800)}));
}

TEST(TypePlans10, AShortAssaultGroupTakesTwoDivisionsFromTheColumns)
{
    SStanceField f;
    for (int32_t n : {1, 2, 3, 4, 5, 8, 9})
        f.AddDivision(f.Own(), n, CPoint2i(300 + 700 * n, 4500));
    f.AddEnemyInEachStrip();
    f.Own().m_nStance = 0x80;
    f.Own().DoFormationType10Plan();
    ASSERT_EQ(f.Own().m_Issued.size(), 5u);
    const std::vector<int32_t> assault = OrderedOfTypeAmong(f, 0, 3, ORDER_STAND_GUARD);
    EXPECT_EQ(std::set<int32_t>(assault.begin(), assault.end()), (std::set<int32_t>{3, 5, 8}));
    const Words words = f.StanceOrders();
    EXPECT_EQ(Words(words.begin() + 3, words.end()), (Words{SStanceField::Move(2, 128, f.Slot(2, -150, -150), 800),
                                                            SStanceField::Move(9, 128, f.Slot(5, -100, -100), 800)}));
}

TEST(TypePlans10, AMatchedDivisionClosesInByItsDistanceToTheTarget)
{
    struct SCase
    {
        int32_t nDistance;
        const char* pOrder; // "O" to the aim point, else the order type at the target
        int32_t nType;
    };
    const SCase cases[] = {{1000, "O", 128}, {999, "", ORDER_CHARGE}, {301, "", ORDER_CHARGE}, {300, "", ORDER_ATTACK}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nDistance);
        SStanceField f;
        f.AddEnemyInEachStrip();
        const CPoint2i q(4000, 1500);
        f.AddDivision(f.Own(), 1, q + CPoint2i(0, c.nDistance));
        f.Own().m_nStance = 0x4;
        MATH_SeedRandomStream(0, 7);
        SAIPlansField::SStreamPeek peek(7);
        f.Own().DoFormationType10Plan();
        // Round 0 aims at the target itself.
        const Words expected = {c.pOrder[0] == 'O' ? SStanceField::Word(1, 128, Scattered(peek, q))
                                                   : SStanceField::At(1, c.nType, 2)};
        EXPECT_EQ(f.StanceOrders(), expected);
    }
}

TEST(TypePlans10, ADivisionWithoutLivingUnitsIsLeftOverAndHandledAfterTheRounds)
{
    struct SCase
    {
        int32_t nDistance;
        bool bToAimPoint;
        int32_t nType;
    };
    const SCase cases[] = {
        {450, true, 128}, {449, false, ORDER_CHARGE}, {201, false, ORDER_CHARGE}, {200, false, ORDER_ATTACK}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nDistance);
        SStanceField f;
        f.AddEnemyInEachStrip();
        const CPoint2i q(4000, 1500);
        f.AddDivision(f.Own(), 1, q + CPoint2i(0, 800));
        f.AddDivision(f.Own(), 4, q + CPoint2i(0, c.nDistance))->m_bHasLivingBattalions = false;
        f.Own().m_nStance = 0x4;
        MATH_SeedRandomStream(0, 7);
        SAIPlansField::SStreamPeek peek(7);
        f.Own().DoFormationType10Plan();
        // The last round's aim point: 150 toward band 5 and 200 toward the rear.
        const std::string leftover = c.bToAimPoint ? SStanceField::Word(4, 128, Scattered(peek, q + CPoint2i(150, 200)))
                                                   : SStanceField::At(4, c.nType, 2);
        EXPECT_EQ(f.StanceOrders(), (Words{SStanceField::At(1, ORDER_CHARGE, 2), leftover}));
    }
}

TEST(TypePlans10, FacingTowardIncreasingXTheAimPointsTurnWithTheArmy)
{
    SStanceField f;
    CRecordingArmy& army = f.Own();
    army.m_Orientation.SetAngle(90.0f);
    army.InitSectors();
    // The middle bands of an army facing east run along y through the middle of the field.
    const CPoint2i q(6000, 3000);
    f.AddDivision(f.Enemy(), 2, q);
    // Slot 1 placed 500 short of the target: its division there is matched first and attacks; the
    // other, 2000 away, is matched to slot 3 and sent to the aim point of that round.
    army.m_ptPosOffset = q + CPoint2i(-500, 0) - f.Slot(1);
    f.AddDivision(army, 1, f.Slot(1));
    f.AddDivision(army, 4, q + CPoint2i(-2000, 0));
    army.m_nStance = 0x4;
    MATH_SeedRandomStream(0, 7);
    SAIPlansField::SStreamPeek peek(7);
    army.DoFormationType10Plan();
    EXPECT_EQ(f.StanceOrders(), (Words{SStanceField::At(1, ORDER_CHARGE, 2),
                                       SStanceField::Word(4, 128, Scattered(peek, q + CPoint2i(-350, 250)))}));
}

TEST(TypePlans10, StancesWithoutAnAssault)
{
    for (int32_t nStance : {0x1, 0x400, 0x800, 0x8})
    {
        SCOPED_TRACE(nStance);
        SStanceField f;
        f.AddColumns();
        f.AddEnemyInEachStrip();
        f.Own().m_nStance = nStance;
        f.Own().DoFormationType10Plan();
        EXPECT_TRUE(f.Own().m_Issued.empty());
    }
    // No hostile division at all: no target, no orders.
    SStanceField f;
    f.AddColumns();
    f.Own().m_nStance = 0x4;
    f.Own().DoFormationType10Plan();
    EXPECT_TRUE(f.Own().m_Issued.empty());
}

TEST(TypePlans10, AMatchedDivisionFirstTakesTheDivisionFormationOfItsSlot)
{
    SStanceField f;
    f.AddEnemyInEachStrip();
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 2000));
    f.Own().m_pArmyFormation->m_anSlotValueA[1] = SAIPlansField::OTHER_DIV_FORMATION_ID;
    f.Own().m_nStance = 0x4;
    f.Own().DoFormationType10Plan();
    ASSERT_EQ(f.Own().m_Issued.size(), 2u);
    EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, pDivision);
    EXPECT_EQ(f.Own().m_Issued[0].m_nFormationID, SAIPlansField::OTHER_DIV_FORMATION_ID);
    EXPECT_EQ(f.StanceOrders()[1], SStanceField::At(1, ORDER_CHARGE, 2));
}

TEST(TypePlans10, ReachedThroughTheEditionsPlanTheDistanceIsDrawnBeforeTheAssaultScatters)
{
    SStanceField f;
    f.AddEnemyInEachStrip();
    const CPoint2i q(4000, 1500);
    f.AddDivision(f.Own(), 1, q + CPoint2i(0, 1000));
    // A root formation of type 10 with the field's slots.
    auto* pType10 = new CArmyFormation(10);
    pType10->m_nParentID = -1;
    for (int32_t n = 0; n < CArmyFormation::SLOT_COUNT; ++n)
    {
        pType10->SetSlotPoint(n, f.Own().m_pArmyFormation->m_aptSlot[n]);
        pType10->m_anSlotValueA[n] = SAIPlansField::DIV_FORMATION_ID;
    }
    f.formations.m_ArmyFormations.AddTail(pType10);
    f.Own().m_pArmyFormationList = &f.formations.m_ArmyFormations;
    f.Own().m_pArmyFormation = pType10;
    // The fronts near: the plan of the type runs instead of an advance.
    f.SetFrontGap(100);
    f.Own().m_nStance = 0x4;
    MATH_SeedRandomStream(0, 7);
    SAIPlansField::SStreamPeek peek(7);
    peek.Next(2, 8);
    f.Own().DoFormationTypePlanJusk();
    EXPECT_EQ(f.StanceOrders(), Words{SStanceField::Word(1, 128, Scattered(peek, q))});
}
