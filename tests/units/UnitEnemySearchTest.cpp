// The enemy search of the fighting behaviours on an open field: the nearest living enemy, the cone
// that hides enemies behind a charger, the crowded enemy and the height gap of melee.
#include "UnitFixtures.h"

#include "../battlefield/BattlefieldFixtures.h"

#include "battlefield/Battlefield.h"

#include <gtest/gtest.h>

namespace
{
class UnitEnemySearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MakeOpenField(m_field, 40, 40, 25);
        m_red.army.m_nIndex = 1;
    }

    std::unique_ptr<CUnit> Place(SUnitOwners& owners, int32_t nUnitNo, CPoint2i pt, int32_t nType = 4)
    {
        auto pUnit = owners.MakeUnit(nUnitNo, nType, pt, &m_field);
        pUnit->SetPosition(CPoint2i(pt.x + 1, pt.y), true);
        pUnit->SetPosition(pt, true);
        return pUnit;
    }

    CBattlefield m_field;
    SUnitOwners m_blue{9, 1, 1};
    SUnitOwners m_red{9, 2, 3};
};

TEST_F(UnitEnemySearchTest, TheNearestLivingEnemyWithinTheRadiusIsFound)
{
    auto pSelf = Place(m_blue, 1, CPoint2i(200, 200));
    auto pFriend = Place(m_blue, 2, CPoint2i(205, 200));
    auto pDead = Place(m_red, 1, CPoint2i(210, 200));
    pDead->m_nHealth = 0;
    auto pNear = Place(m_red, 2, CPoint2i(200, 230));
    auto pFar = Place(m_red, 3, CPoint2i(260, 200));
    EXPECT_EQ(pNear.get(), pSelf->FindNearestEnemy(pSelf->m_ptPosition, 100, true));
    // Strictly within the radius.
    EXPECT_EQ(nullptr, pSelf->FindNearestEnemy(pSelf->m_ptPosition, 30, true));
    pNear->m_bActive = false;
    EXPECT_EQ(pFar.get(), pSelf->FindNearestEnemy(pSelf->m_ptPosition, 100, false));
}

TEST_F(UnitEnemySearchTest, AnEnemyWithAFullCloseListOrAcrossAHeightGapIsSkipped)
{
    auto pSelf = Place(m_blue, 1, CPoint2i(200, 200));
    auto pCrowded = Place(m_red, 1, CPoint2i(210, 200));
    auto pNext = Place(m_red, 2, CPoint2i(230, 200));
    std::vector<std::unique_ptr<CUnit>> attackers;
    for (int32_t i = 0; i < pCrowded->GetKindRating(); ++i)
    {
        attackers.push_back(Place(m_blue, 3 + i, CPoint2i(190 - 3 * i, 220)));
        pCrowded->m_lstCloseAttackers.AddTail(attackers.back().get());
    }
    EXPECT_EQ(pNext.get(), pSelf->FindNearestEnemy(pSelf->m_ptPosition, 100, true));
    pNext->m_fAltitude = pSelf->m_fAltitude + 101.0;
    EXPECT_EQ(nullptr, pSelf->FindNearestEnemy(pSelf->m_ptPosition, 100, true));
    // A shooter reaches across the gap.
    auto pArcher = Place(m_blue, 20, CPoint2i(200, 210), 6);
    EXPECT_EQ(pNext.get(), pArcher->FindNearestEnemy(pArcher->m_ptPosition, 100, true));
    pCrowded->m_lstCloseAttackers.RemoveAll();
}

TEST_F(UnitEnemySearchTest, TheConeHidesEnemiesOutsideTheInnerRadius)
{
    // The unit's action faces north; the cone behind it (8 of 16, one sixteenth wide) hides the
    // enemy to the south unless it is within the inner radius.
    auto pSelf = Place(m_blue, 1, CPoint2i(200, 200));
    auto pBehind = Place(m_red, 1, CPoint2i(200, 220));
    auto pAhead = Place(m_red, 2, CPoint2i(200, 160));
    CUnit::SEnemySearch search;
    search.m_ptCentre = pSelf->m_ptPosition;
    search.m_nRadius = 100;
    search.m_bNeedFreeLine = true;
    search.m_bSkipCone = false;
    search.m_Reference = COrientation(16, 8);
    search.m_nConeWidth = 1;
    search.m_nInnerRadius = 0;
    EXPECT_EQ(pAhead.get(), pSelf->FindEnemyInReach(search));
    search.m_nInnerRadius = 25;
    EXPECT_EQ(pBehind.get(), pSelf->FindEnemyInReach(search));
    search.m_bSkipCone = true;
    search.m_nInnerRadius = 0;
    EXPECT_EQ(pBehind.get(), pSelf->FindEnemyInReach(search));
}
} // namespace
