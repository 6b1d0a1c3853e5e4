// What a castle gives its armies: the divisions of an army-type code, the cap on divisions,
// soldiers for the officers and generals to staff an army.
#include "campaign/ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
using TCounts = int32_t[CCastle::ARMY_DIVISION_TYPE_COUNT];

// GoogleTest builds a new fixture object for each test, so the stocks, dates and lists that one
// test changes in m_World do not reach the next.
class CastleArmiesTest : public ::testing::Test
{
protected:
    CCastle& Base() { return *m_World.m_pBase; }
    CArmyWorld m_World;
};

TEST_F(CastleArmiesTest, AnArmyTypeCodeSharesTwentyFourDivisionsByTheCivilizationsWeights)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nCivilization;
        int32_t nCode;
        // Types 1, 0, 2, 4, 6, 3.
        int32_t anExpected[6];
    };
    // A share is weight over total weight times 24, rounded by itself. In the first row the
    // weights 8, 4, 2, 2 of 16 give 12, 6, 3, 3. In the third, 8 of 54 gives 3.6, so 4, and the
    // row adds up to 25. In the fifth, types 2 and 4 leave 6 divisions over, which top up type 3
    // in the last place.
    const SCase cases[] = {
        {GAME_EDITION_FLAGS, 1, 0x2405, {12, 6, 3, 3, 0, 0}},
        {GAME_EDITION_FLAGS, 7, 0x2405, {3, 3, 15, 3, 0, 0}},
        // Bit 0x40 weighs type 2 twenty times (40 of 54), in the edition without a flag three times (6 of 20).
        {GAME_EDITION_FLAGS, 1, 0x2445, {4, 2, 18, 1, 0, 0}},
        {0, 1, 0x2445, {10, 5, 7, 2, 0, 0}},
        // Without the bits of types 2 and 4 their weight still counts toward the whole.
        {GAME_EDITION_FLAGS, 1, 0x0005, {12, 6, 0, 0, 0, 6}},
        // Strength code 15: nothing, and no top-up.
        {GAME_EDITION_FLAGS, 1, 0x240F, {0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases)
    {
        // Declared inside the loop, so each case has its own edition scope, which ends with that
        // case.
        CEditionScope edition(c.dwEdition);
        Base().m_nCivilization = c.nCivilization;
        TCounts counts = {};
        Base().GetArmyTypeDivisions(c.nCode, 24, false, counts);
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(c.anExpected[i], counts[i])
                << "civilization " << c.nCivilization << " code " << c.nCode << " count " << i;
    }
}

TEST_F(CastleArmiesTest, TheSummerLevyOfTheEditionWithoutAFlagIsAllOfTypeThree)
{
    CEditionScope edition(0);
    Base().m_nCivilization = 1;
    // The levy needs the summer date, the edition without a flag and true as the third argument
    // together. The call with false below keeps the first two and gets no levy.
    m_World.m_CastleCampaign.m_Date = CDate(1560, 7, 1, 0, 0);
    TCounts counts = {};
    Base().GetArmyTypeDivisions(0x2405, 10, true, counts);
    EXPECT_EQ(10, counts[5]);
    EXPECT_EQ(0, counts[0] + counts[1] + counts[2] + counts[3] + counts[4]);
    // Outside the summer, or without everyone, the code's shares.
    Base().GetArmyTypeDivisions(0x2405, 10, false, counts);
    // The 10 asked for does not bound this call: the shares are taken of twenty-four, so type 1
    // gets 12 as in the table above.
    EXPECT_EQ(12, counts[0]);
}

TEST_F(CastleArmiesTest, TheCapTakesDivisionsOfTypesSixFourAndZeroFirst)
{
    // The places stand for types 1, 0, 2, 4, 6, 3. Of 9 divisions 3 must go: there are none of
    // type 6, type 4 loses both of its own and type 0 loses one.
    TCounts counts = {3, 2, 2, 2, 0, 0};
    EXPECT_EQ(6, CCastle::CapArmyDivisions(counts, 6));
    const int32_t anExpected[6] = {3, 1, 2, 0, 0, 0};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(anExpected[i], counts[i]) << i;
    TCounts none = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(0, CCastle::CapArmyDivisions(none, -3)) << "a negative cap leaves nothing and ends";
}

TEST_F(CastleArmiesTest, OfficersGetTheirShareOfAFullDivisionPerCall)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    pArmy->m_nSupplies = 10;
    CPerson* pEmpty = m_World.Person(1, 0, 0);
    CPerson* pNearlyFull = m_World.Person(2, 0, 70);
    pArmy->AddOfficer(pEmpty, true, false);
    pArmy->AddOfficer(pNearlyFull, false, false);
    Base().m_Resource.m_nSoldiers0 = 500;
    // A quarter of a full division of 80 is 20. The empty officer gets that, the one with 70 takes
    // only the 10 he lacks, and the stock falls by 30 to 470.
    Base().ReinforceArmyOfficers(pArmy, 25, false, nullptr);
    EXPECT_EQ(20, pEmpty->m_nTroops);
    EXPECT_EQ(80, pNearlyFull->m_nTroops);
    EXPECT_EQ(470, Base().m_Resource.m_nSoldiers0);

    // An army without food gets nothing.
    pArmy->m_nSupplies = 0;
    // There are still 470 soldiers and the first officer has room for 60 more, so only the missing
    // supplies can hold him at 20.
    Base().ReinforceArmyOfficers(pArmy, 25, false, nullptr);
    EXPECT_EQ(20, pEmpty->m_nTroops);
}

TEST_F(CastleArmiesTest, AStockSmallerThanTheOfficersGoesOneByOneInListOrder)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    pArmy->m_nSupplies = 10;
    for (int32_t n = 0; n < 8; ++n)
        pArmy->AddOfficer(m_World.Person(10 + n, 2, 0), false, false);
    Base().m_Resource.m_nSoldiers2 = 5;
    // Even at 100 percent the first officer does not take the 5 soldiers for himself: the first
    // five officers get one each and the last three none.
    Base().ReinforceArmyOfficers(pArmy, 100, false, nullptr);
    for (int32_t n = 1; n <= 8; ++n)
        EXPECT_EQ(n <= 5 ? 1 : 0, pArmy->m_Officers.GetAt(n)->m_nTroops) << n;
    EXPECT_EQ(0, Base().m_Resource.m_nSoldiers2);
}

TEST_F(CastleArmiesTest, StaffingTakesTheGeneralsAtHomeAndArmsThemFromTheCastlesSoldiers)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    pArmy->m_nSupplies = 10;
    CPerson* pAway = m_World.Person(3);
    // This is the only difference that matters between him and the two generals who are taken.
    pAway->m_nAwayState = 2;
    for (CPerson* p : {m_World.Person(1, 2, 0), m_World.Person(2, 4, 0), pAway})
        Base().m_GeneralList.Add(p);
    // Only type 0 has soldiers, and 1000 is more than the 160 that two full divisions need. The
    // generals of types 2 and 4 therefore have to change to type 0 to be armed.
    Base().m_Resource.m_nSoldiers0 = 1000;
    for (int32_t* p : {&Base().m_Resource.m_nSoldiers1, &Base().m_Resource.m_nSoldiers2,
                       &Base().m_Resource.m_nSoldiers4, &Base().m_Resource.m_nSoldiers6})
        *p = 0;
    MATH_SeedRandomStream(0, 5);
    Base().StaffArmy(pArmy);
    ASSERT_EQ(2, pArmy->m_Officers.GetCount());
    for (const CPerson* p : pArmy->m_Officers)
    {
        EXPECT_EQ(0, p->m_nUnitType);
        EXPECT_EQ(80, p->m_nTroops);
    }
    EXPECT_EQ(1, Base().m_GeneralList.GetCount()) << "the general on the road stays on the castle's list";
}
} // namespace
