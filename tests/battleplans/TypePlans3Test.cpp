#include "TypePlansScatter.h"
#include "TypePlansStanceFixtures.h"

#include <gtest/gtest.h>

TEST(TypePlans3, TheCentreStanceSendsTheCentreColumnAndBringsUpBothWings)
{
    SStanceField f;
    f.AddColumns();
    f.AddEnemyInEachStrip();
    // The centre column one behind the other.
    for (int32_t n : {1, 4, 8})
        f.Own(n)->m_Position.y = 4300 + 25 * n;
    f.Own().m_nStance = 0x4;
    MATH_SeedRandomStream(0, 7);
    SAIPlansField::SStreamPeek peek(7);
    f.Own().DoFormationType3Plan();
    // The centre column, front first, far off: each to the target.
    const CPoint2i q(4000, 1500);
    Words expected;
    for (int32_t n : {1, 4, 8})
        expected.push_back(SStanceField::Word(n, 128, Scattered(peek, q)));
    const Words wings = {SStanceField::Move(3, 128, f.Slot(3, -150, -150), 100, 1),
                         SStanceField::Move(6, 128, f.Slot(6, -100, -100), 100, 2),
                         SStanceField::Move(10, 128, f.Slot(10, -100, -100), 200),
                         SStanceField::Move(2, 128, f.Slot(2, -150, -150), 100, 7),
                         SStanceField::Move(5, 128, f.Slot(5, -100, -100), 100, 6),
                         SStanceField::Move(9, 128, f.Slot(9, -100, -100), 200)};
    expected.insert(expected.end(), wings.begin(), wings.end());
    EXPECT_EQ(f.StanceOrders(), expected);
}

TEST(TypePlans3, InTheCentreStanceADivisionClosesInByItsDistance)
{
    struct SCase
    {
        int32_t nDistance;
        bool bToTarget;
        int32_t nType;
    };
    const SCase cases[] = {
        {500, true, 128}, {499, false, ORDER_CHARGE}, {201, false, ORDER_CHARGE}, {200, false, ORDER_ATTACK}};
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
        f.Own().DoFormationType3Plan();
        const std::string word =
            c.bToTarget ? SStanceField::Word(1, 128, Scattered(peek, q)) : SStanceField::At(1, c.nType, 2);
        EXPECT_EQ(f.StanceOrders(), Words{word});
    }
}

TEST(TypePlans3, OnTheFlankADivisionWellBehindTheTargetSwingsOutAndTheCentreJoinsOnceOneAttacks)
{
    SStanceField f;
    // The target of the flank of bands 0-1: the only hostile division, in the own half.
    const CPoint2i q(4000, 3000);
    f.AddDivision(f.Enemy(), 1, q);
    f.AddDivision(f.Own(), 2, CPoint2i(5500, 3400));
    f.AddDivision(f.Own(), 5, CPoint2i(5500, 3200));
    for (int32_t n : {1, 4, 8})
        f.AddDivision(f.Own(), n, CPoint2i(300 + 700 * n, 4500));
    f.Own().m_nStance = 0x40;
    MATH_SeedRandomStream(0, 7);
    SAIPlansField::SStreamPeek peek(7);
    f.Own().DoFormationType3Plan();
    // Front first: 5 (the smaller y) attacks, 2 is more than 250 behind and east of 5000: it swings
    // out to the point level with the target. The centre's first moves up, the others attack.
    const Words expected = {SStanceField::At(5, ORDER_ATTACK, 1),
                            SStanceField::Word(2, 128, Scattered(peek, CPoint2i(6000, 3000))),
                            SStanceField::Move(1, 128, f.Slot(1, -100, -100), 100),
                            SStanceField::At(4, ORDER_ATTACK, 1), SStanceField::At(8, ORDER_ATTACK, 1)};
    EXPECT_EQ(f.StanceOrders(), expected);

    // Nobody attacks: the centre's second and third move to their slots.
    SStanceField g;
    g.AddDivision(g.Enemy(), 1, q);
    g.AddDivision(g.Own(), 2, CPoint2i(5500, 3400));
    g.AddDivision(g.Own(), 5, CPoint2i(5500, 3600));
    for (int32_t n : {1, 4, 8})
        g.AddDivision(g.Own(), n, CPoint2i(300 + 700 * n, 4500));
    g.Own().m_nStance = 0x40;
    g.Own().DoFormationType3Plan();
    const Words words = g.StanceOrders();
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(Words(words.begin() + 2, words.end()), (Words{SStanceField::Move(1, 128, g.Slot(1, -100, -100), 100),
                                                            SStanceField::Move(4, 128, g.Slot(4, -100, -100), 100),
                                                            SStanceField::Move(8, 2, g.Slot(8, -100, -100), 200)}));
}

TEST(TypePlans3, TheSwingTestOfEachFlankStance)
{
    // Facing north, target at (4000, 3000): the division stands 300 behind it at the x given.
    struct SCase
    {
        int32_t nStance;
        int32_t x;
        bool bSwings;
        // The swing point's x, else the order type that reaches the division (a charge from
        // farther than the primitives allow arrives as an attack).
        int32_t nSwingXOrType;
    };
    const SCase cases[] = {{0x40, 5001, true, 6000},  {0x40, 5000, false, 1},    {0x80, 4999, true, 4000},
                           {0x80, 5000, false, 1},    {0x100, 6001, true, 7000}, {0x100, 6000, false, 2},
                           {0x200, 3999, true, 3000}, {0x200, 4000, false, 1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nStance);
        SCOPED_TRACE(c.x);
        SStanceField f;
        const CPoint2i q(4000, 3000);
        f.AddDivision(f.Enemy(), 1, q);
        // The first division of the stance's assault group.
        const int32_t nDivNo = c.nStance == 0x40 || c.nStance == 0x100 ? 2 : 3;
        f.AddDivision(f.Own(), nDivNo, CPoint2i(c.x, 3300));
        f.Own().m_nStance = c.nStance;
        MATH_SeedRandomStream(0, 7);
        SAIPlansField::SStreamPeek peek(7);
        f.Own().DoFormationType3Plan();
        const Words words = f.StanceOrders();
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], c.bSwings
                                ? SStanceField::Word(nDivNo, 128, Scattered(peek, CPoint2i(c.nSwingXOrType, 3000)))
                                : SStanceField::At(nDivNo, c.nSwingXOrType, 1));
    }
}

TEST(TypePlans3, AShortFlankAssaultTakesDivisionFourFromTheCentre)
{
    SStanceField f;
    for (int32_t n : {1, 2, 4, 5, 8, 9})
        f.AddDivision(f.Own(), n, CPoint2i(300 + 700 * n, 4200 + 25 * n));
    f.AddEnemyInEachStrip();
    f.Own().m_nStance = 0x200;
    f.Own().DoFormationType3Plan();
    // Assault 4, 5 and 8; the wing of bands 0-1 keeps 2 and 9; the centre column only 1.
    const Words words = f.StanceOrders();
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(Words(words.begin() + 3, words.end()), (Words{SStanceField::Move(2, 128, f.Slot(2, -150, -150), 100, 7),
                                                            SStanceField::Move(9, 128, f.Slot(5, -100, -100), 100, 6),
                                                            SStanceField::Move(1, 128, f.Slot(1, -100, -100), 100)}));
    // Front first; 4 and 5 swing out west of the line, 8 attacks.
    const char* const apAssault[] = {"4>", "5>", "8>"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(words[i].substr(0, 2), apAssault[i]);
}

TEST(TypePlans3, StancesWithoutAnAssault)
{
    for (int32_t nStance : {0x1, 0x400, 0x800, 0x8})
    {
        SCOPED_TRACE(nStance);
        SStanceField f;
        f.AddColumns();
        f.AddEnemyInEachStrip();
        f.Own().m_nStance = nStance;
        f.Own().DoFormationType3Plan();
        EXPECT_TRUE(f.Own().m_Issued.empty());
    }
    SStanceField f;
    f.AddColumns();
    f.Own().m_nStance = 0x80;
    f.Own().DoFormationType3Plan();
    EXPECT_TRUE(f.Own().m_Issued.empty());
}
