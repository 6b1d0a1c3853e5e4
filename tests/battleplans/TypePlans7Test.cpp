#include "TypePlansStanceFixtures.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t ORDER_OF_DIVISIONS[9] = {1, 4, 8, 2, 5, 9, 3, 6, 10};
// A cell of the table: 0 attack the target, else advance to the own slot with this order type.
constexpr int32_t T = 0;

Words Expected(SStanceField& f, const int32_t (&cells)[9], int32_t nEnemy)
{
    Words words;
    for (int32_t i = 0; i < 9; ++i)
    {
        const int32_t n = ORDER_OF_DIVISIONS[i];
        words.push_back(cells[i] == T ? SStanceField::At(n, ORDER_ATTACK, nEnemy)
                                      : SStanceField::Move(n, cells[i], f.Slot(n), 1000));
    }
    return words;
}
} // namespace

TEST(TypePlans7, EachStanceAttacksItsTargetOrAdvancesDivisionByDivision)
{
    struct SCase
    {
        int32_t nStance;
        int32_t nEnemy;
        int32_t cells[9]; // divisions 1, 4, 8, 2, 5, 9, 3, 6, 10
    };
    const SCase cases[] = {
        {0x4, 2, {T, 2, 512, T, 2, 512, T, 2, 512}},     {0x40, 1, {T, 2, 512, T, T, T, 2, 2, 512}},
        {0x100, 1, {T, 2, 512, T, T, T, 2, 2, 512}},     {0x80, 3, {2, T, 512, 512, 512, 128, T, T, 2}},
        {0x200, 3, {2, T, 512, 512, 512, 128, T, T, 2}}, {0x400, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {0x800, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},         {0x1000, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {0x8, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nStance);
        SStanceField f;
        f.AddColumns();
        f.AddEnemyInEachStrip();
        f.Own().m_nStance = c.nStance;
        f.Own().DoFormationType7Plan();
        EXPECT_EQ(f.StanceOrders(), Expected(f, c.cells, c.nEnemy));
    }
}

TEST(TypePlans7, WithoutItsTargetTheStanceAdvancesThoseThatWouldAttack)
{
    SStanceField f;
    f.AddColumns();
    // Only the wings hold hostile divisions: no target for the centre stance.
    f.AddDivision(f.Enemy(), 1, CPoint2i(1300, 1500));
    f.AddDivision(f.Enemy(), 3, CPoint2i(6600, 1500));
    f.Own().m_nStance = 0x4;
    f.Own().DoFormationType7Plan();
    EXPECT_EQ(f.StanceOrders(), Expected(f, {2, 2, 512, 2, 2, 512, 2, 2, 512}, 0));
}

TEST(TypePlans7, DivisionOneAdvancesOnTheShorterRangesOnTheFlankOfBands4And5)
{
    // A hostile division 2000 behind the slot of division 1: the search of 2200 finds it and the
    // division stops short toward it; the search of 1800 does not, and it goes on past its slot.
    for (int32_t nStance : {0x400, 0x80})
    {
        SCOPED_TRACE(nStance);
        SStanceField f;
        f.AddDivision(f.Own(), 1, CPoint2i(1000, 4500));
        f.Own().m_ptPosOffset = CPoint2i(0, -2500);
        const CPoint2i slot = f.Slot(1);
        f.AddDivision(f.Enemy(), 4, slot + CPoint2i(0, 2000));
        f.Own().m_nStance = nStance;
        f.Own().DoFormationType7Plan();
        EXPECT_EQ(f.StanceOrders(), Words{SStanceField::Move(1, 2, slot, nStance == 0x80 ? 1000 : -1000)});
    }
}

TEST(TypePlans7, StancesOfNoActionAndOfAllOut)
{
    SStanceField f;
    f.AddColumns();
    f.AddEnemyInEachStrip();
    f.Own().m_nStance = 0x1;
    f.Own().DoFormationType7Plan();
    EXPECT_TRUE(f.Own().m_Issued.empty());

    f.Own().m_nStance = 0x2;
    f.Own().DoFormationType7Plan();
    EXPECT_EQ(f.Own().m_nAIPlanMode, CArmy::AIPLAN_STANCE);
}
