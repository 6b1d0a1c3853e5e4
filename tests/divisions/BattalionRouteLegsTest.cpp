/*
 * Checks how a battalion turns one order into a route of legs and how it spreads its units around
 * a target. PlanRouteLegs takes over the order it is given and fills m_RouteLegs, whose last entry
 * is that order; GetNextLeg makes one step of such a route and returns either the order itself or
 * a new leg. The later tests call MoveUnitsToPoint and read the resulting unit orders from
 * m_Given. There, m_bNoEngage tells the two ways of placing units apart: it is set when they
 * spread over the places of nearby objects and clear when they do not.
 */
#include "BattalionOrderFixtures.h"

#include "foundation/MathHelpers.h"
#include "support/TempFolder.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
// The distances named in the cases are measured from here. Facing 0 looks toward smaller y, so a
// point at y 1300 lies 200 ahead and one at y 2300 lies 800 behind.
const CPoint2i START(1500, 1500);

COrientation Facing(float fDegrees)
{
    COrientation facing;
    facing.SetAngle(fDegrees);
    return facing;
}

std::unique_ptr<COrder> MakeRouteOrder(int32_t nType, CPoint2i target, float fFacing = 0.0f)
{
    // The order always carries formation 3, which the tests look for again in the legs cut from
    // it.
    return std::make_unique<COrder>(__LINE__, __FILE__, nType, target, 3, Facing(fFacing));
}

std::vector<const COrder*> Legs(const CBattalion& battalion)
{
    // Copies only the pointers, so that legs can be reached by index. The battalion keeps the
    // orders, and the result is of use only while they stay in its list.
    return std::vector<const COrder*>(battalion.m_RouteLegs.begin(), battalion.m_RouteLegs.end());
}
} // namespace

TEST(BattalionRouteLegsTest, OrdersThatAreNeverCutAreTheirOwnSingleLeg)
{
    struct SCase
    {
        const char* szName;
        int32_t nType;
        CPoint2i target;
    };
    // The first target is 250 away, inside the 300 up to which a special advance stays whole. The
    // other targets are much farther, so there the order type or the straight path is what keeps
    // the order in one piece.
    const SCase cases[] = {
        {"special advance within 300", 0x20000, CPoint2i(1500, 1250)},
        {"regroup", 0x20, CPoint2i(1500, 300)},
        {"retreat", 0x1000, CPoint2i(300, 2800)},
        {"charge along a straight path", 4, CPoint2i(1500, 300)},
        {"move along a straight path", 16, CPoint2i(1500, 300)},
    };
    for (const SCase& c : cases)
    {
        SBattalionOnField f;
        // release() gives the order up to the battalion. The raw pointer is kept only to check
        // that the same object, not a copy, ends up in the list.
        auto* pOrder = MakeRouteOrder(c.nType, c.target).release();
        ASSERT_TRUE(f.battalion->PlanRouteLegs(pOrder)) << c.szName;
        ASSERT_EQ(f.battalion->m_RouteLegs.GetCount(), 1) << c.szName;
        EXPECT_EQ(f.battalion->m_RouteLegs.GetFirst(), pOrder) << c.szName;
    }
}

TEST(BattalionRouteLegsTest, AFarSpecialAdvanceFirstMovesTo200ShortOfItsTarget)
{
    SBattalionOnField f;
    const CPoint2i target(1500, 500);
    auto* pOrder = MakeRouteOrder(0x20000, target, 0.0f).release();
    // Repeats the way the planner finds its starting point, the centre of the units moved to
    // passable ground. It is read before planning, so that the expected leg is computed from the
    // same place.
    const CPoint2i start = f.field.GetPassablePointEx(f.battalion->GetUnitsCentre(), f.battalion.get(), 10000, 0);
    ASSERT_TRUE(f.battalion->PlanRouteLegs(pOrder));
    const std::vector<const COrder*> legs = Legs(*f.battalion);
    ASSERT_EQ(legs.size(), 2u);
    // The vector from the target back to the start is shortened to 200. From a start at (1500,
    // 1500) this gives (1500, 700), 200 short of the target at y 500.
    const CPoint2i shortOf = target + CPoint2i::CPoint2iWithLength(start - target, 200);
    EXPECT_EQ(legs[0]->m_nType, 256);
    EXPECT_EQ(legs[0]->GetTargetPoint(), shortOf);
    EXPECT_EQ(legs[0]->m_nFormationID, 3);
    EXPECT_EQ(legs[0]->m_Facing.GetAngle(), COrientation(start, shortOf).GetAngle()) << "from the start toward it";
    EXPECT_EQ(legs[1], pOrder);
}

TEST(BattalionRouteLegsTest, TheNextPathPointDecidesTheLeg)
{
    struct SCase
    {
        const char* szName;
        CPoint2i pathPoint;
        float fOrderFacing;
        bool bStoreOrders;
        bool bHolding;
        bool bOrderItself;
        int32_t nType;
        CPoint2i target;
        float fFacing;
    };
    const CPoint2i T(1500, 100);
    // The first path point lies 200 (near), 400 (middle) or 800 (far) from START. A cut leg ends
    // 200 along the way, at y 1300. An about-face, facing 0 to an order facing 180, is split by a
    // leg that turns only 90. A far leg takes its facing from the march and not from the order,
    // which is why it shows 0 where the order says 45.
    const SCase cases[] = {
        {"near, about-face: turn at the point by 90", CPoint2i(1500, 1300), 180.0f, false, false, false, 16,
         CPoint2i(1500, 1300), 90.0f},
        {"near, no about-face: the order itself", CPoint2i(1500, 1300), 0.0f, false, false, true, 0, T, 0.0f},
        {"middle: 200 on with the order's facing", CPoint2i(1500, 1100), 45.0f, false, false, false, 16,
         CPoint2i(1500, 1300), 45.0f},
        {"middle, about-face: 200 on, turned by 90", CPoint2i(1500, 1100), 180.0f, false, false, false, 16,
         CPoint2i(1500, 1300), 90.0f},
        {"far ahead: a move leg 200 on", CPoint2i(1500, 700), 45.0f, false, false, false, 256, CPoint2i(1500, 1300),
         0.0f},
        {"far behind: a move leg turning where it stands", CPoint2i(1500, 2300), 0.0f, false, false, false, 256, START,
         90.0f},
        {"far with stored orders: cut like a middle leg", CPoint2i(1500, 700), 45.0f, true, false, false, 16,
         CPoint2i(1500, 1300), 45.0f},
        {"far with stored orders while holding: a move leg", CPoint2i(1500, 700), 45.0f, true, true, false, 256,
         CPoint2i(1500, 1300), 0.0f},
    };
    for (const SCase& c : cases)
    {
        SBattalionOnField f;
        // Stored orders make a far leg keep the order's own type and facing; m_bHolding cancels
        // that again, as the last two cases show.
        f.division.m_bStoreOrders = c.bStoreOrders;
        f.battalion->m_bHolding = c.bHolding;
        auto order = MakeRouteOrder(16, T, c.fOrderFacing);
        // GetNextLeg changes the list, so each case builds its own. It needs the next path point
        // in front and the order's target behind it.
        CPt2iList path;
        path.AddTail(c.pathPoint);
        path.AddTail(T);
        COrder* pLeg = f.battalion->GetNextLeg(START, Facing(0.0f), order.get(), path);
        if (c.bOrderItself)
        {
            EXPECT_EQ(pLeg, order.get()) << c.szName;
            continue;
        }
        ASSERT_NE(pLeg, order.get()) << c.szName;
        // A new leg belongs to the caller. The check before this line matters, because if pLeg
        // were the order itself, two unique_ptrs would delete the same object.
        std::unique_ptr<COrder> leg(pLeg);
        EXPECT_EQ(leg->m_nType, c.nType) << c.szName;
        EXPECT_EQ(leg->GetTargetPoint(), c.target) << c.szName;
        EXPECT_EQ(leg->m_Facing.GetAngle(), c.fFacing) << c.szName;
        EXPECT_EQ(leg->m_nFormationID, 3) << c.szName;
        // The path point that decided the leg is gone from the list even when the leg stops short
        // of it: a leg to y 1300 uses up the point at y 700.
        EXPECT_EQ(path.GetFirst(), T) << c.szName << ": the rest of the route stays";
    }
}

TEST(BattalionRouteLegsTest, ARouteAroundAWallIsCutIntoStepsOf200AndEndsWithTheOrder)
{
    // A wall across the field with a gap at its left end; the route graph is built in the test's folder.
    CTempFolder folder;
    std::vector<std::string> rows(200, std::string(200, '.'));
    for (int32_t y = 100; y < 104; ++y)
        for (int32_t x = 30; x < 200; ++x)
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    SBattalionOnField f(0, 5, CPoint2i(1500, 1500));
    MakeField(f.field, rows, 100);
    // The graph describes the field's cells, so it is built after MakeField has set the wall and
    // before the planner asks for a route.
    f.field.GetPathController().BuildNodeGraph(false, nullptr, nullptr);
    // Start and target share x 1500 and the wall lies between them, so a direct path is blocked
    // and the route has to swing out to the left and back.
    auto* pOrder = MakeRouteOrder(16, CPoint2i(1500, 300)).release();
    ASSERT_TRUE(f.battalion->PlanRouteLegs(pOrder));
    const std::vector<const COrder*> legs = Legs(*f.battalion);
    ASSERT_GT(legs.size(), 5u);
    EXPECT_EQ(legs.back(), pOrder);
    CPoint2i from = f.field.GetPassablePointEx(f.battalion->GetUnitsCentre(), f.battalion.get(), 10000, 0);
    // The last leg is left out, since it is the order itself and its target is not bound to the
    // step length.
    for (size_t i = 0; i + 1 < legs.size(); ++i)
    {
        // Far from the next turn a leg only walks; nearer it carries the order's own type.
        EXPECT_TRUE(legs[i]->m_nType == 256 || legs[i]->m_nType == 16) << "leg " << i;
        // One more than the step of 200 is allowed because leg targets are whole coordinates and
        // can lie slightly beyond the exact length.
        EXPECT_LE(MATH_RoundedDistance(from, legs[i]->GetTargetPoint()), 201) << "leg " << i;
        from = legs[i]->GetTargetPoint();
    }
    // A leg target with x below 400 cannot come from the straight line at x 1500, so it shows the
    // detour was taken.
    EXPECT_TRUE(std::any_of(legs.begin(), legs.end(), [](const COrder* p) { return p->GetTargetPoint().x < 400; }))
        << "the route goes through the gap";
    EXPECT_EQ(legs.front()->m_nType, 256);
}

TEST(BattalionRouteLegsTest, NoOrderOrNoBattlefieldPlansNoLegs)
{
    SBattalionOnField f;
    EXPECT_FALSE(f.battalion->PlanRouteLegs(nullptr));
    SBattalionOwners owners;
    std::unique_ptr<CBattalion> pLoose = owners.MakeBattalion(0, 0, 3);
    // The battalion takes the order over even when planning fails. A caller must not use or delete
    // it after a false result.
    EXPECT_FALSE(pLoose->PlanRouteLegs(MakeRouteOrder(16, CPoint2i(100, 100)).release())) << "and the order is deleted";
    EXPECT_TRUE(pLoose->m_RouteLegs.IsEmpty());
}

TEST(BattalionRouteLegsTest, UnderEnemyPressureUnitsTakeTheMarchingSlotsAroundTheTarget)
{
    SBattalionOnField f(0, 5);
    // A share of 0.3 is above the quarter up to which units spread over objects. The object added
    // below has a place right beside the target, yet it has to be ignored.
    f.battalion->m_fEnemyShare = 0.3;
    f.division.m_nGroundClass = 2;
    f.battalion->m_StandingOrder.SetTargetPoint(CPoint2i(1000, 1000), __LINE__, __FILE__);
    f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1050), {CPoint2i(1000, 1060)});
    // An eliminated unit gets no order and uses up no slot, so units 1, 3 and 4 take slots 1, 2
    // and 3 without a gap. Together with unit 0 on the target itself that makes four orders.
    f.Unit(2)->m_bEliminated = true;
    ASSERT_TRUE(f.battalion->MoveUnitsToPoint(16, CPoint2i(1000, 1000), nullptr));
    EXPECT_FALSE(f.battalion->m_bNoEngage);
    const CBattFormation* pMarching = f.owners.formations.m_BattFormations.GetFormation(SBattalionOnField::MARCHING_ID);
    // Slot offsets depend on the scale, so the expected positions use the battalion's own value
    // and the default facing, north.
    const float fScale = static_cast<float>(f.battalion->GetFormationScale());
    const COrientation north;
    ASSERT_EQ(f.battalion->m_Given.size(), 4u);
    EXPECT_EQ(f.battalion->m_Given[0].m_pUnit, f.Unit(0));
    EXPECT_EQ(f.battalion->m_Given[0].m_ptTarget, CPoint2i(1000, 1000));
    // The slots are handed out in turn to the units that take one.
    const int32_t anUnit[] = {1, 3, 4};
    for (int32_t s = 1; s <= 3; ++s)
    {
        const SGivenOrder& given = f.battalion->m_Given[static_cast<size_t>(s)];
        EXPECT_EQ(given.m_pUnit, f.Unit(anUnit[s - 1]));
        EXPECT_EQ(given.m_ptTarget, CPoint2i(1000, 1000) + pMarching->GetSlotOffset(s, north, fScale));
        EXPECT_EQ(given.m_nType, 16);
        EXPECT_TRUE(given.m_bNow);
    }
}

TEST(BattalionRouteLegsTest, UnitsSpreadOverThePlacesOfObjectsAroundTheStandingTarget)
{
    SBattalionOnField f(0, 5);
    const CPoint2i target(1000, 1000);
    f.division.m_nGroundClass = 2;
    f.battalion->m_StandingOrder.SetTargetPoint(target, __LINE__, __FILE__);
    const std::vector<CPoint2i> places = {CPoint2i(1000, 1080), CPoint2i(1100, 1000)};
    f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1100), {places[0], places[1]});
    ASSERT_TRUE(f.battalion->MoveUnitsToPoint(16, target, nullptr));
    EXPECT_TRUE(f.battalion->m_bNoEngage);
    ASSERT_EQ(f.battalion->m_Given.size(), 5u) << "two places doubled until they cover five units";
    EXPECT_EQ(f.battalion->m_Given[0].m_ptTarget, target);
    for (size_t i = 1; i < 5; ++i)
    {
        const SGivenOrder& given = f.battalion->m_Given[i];
        // The object faces north, so the units face south and scatter up to 20 toward the north.
        EXPECT_EQ(given.m_Facing.GetAngle(), 180.0f);
        // Around the place (1000, 1080), for example, x may run from 975 to 1025 and y from 1060
        // to 1080. The window opens only toward smaller y, because the scatter in depth goes
        // north.
        const bool bNearAPlace = std::any_of(places.begin(), places.end(),
                                             [&](const CPoint2i& p)
                                             {
                                                 const int32_t dx = given.m_ptTarget.x - p.x;
                                                 const int32_t dy = given.m_ptTarget.y - p.y;
                                                 return dx >= -25 && dx <= 25 && dy >= -20 && dy <= 0;
                                             });
        EXPECT_TRUE(bNearAPlace) << given.m_ptTarget.x << ", " << given.m_ptTarget.y;
    }
}

TEST(BattalionRouteLegsTest, OnLowGroundSpreadUnitsKeepTheDepthOfTheirPlaces)
{
    SBattalionOnField f(0, 6);
    const CPoint2i target(1000, 1000);
    f.owners.army.m_bSetupFlag = true;
    f.division.m_nOrderType = ORDER_STAND_GUARD;
    // Three places serve the five units after the first, so some are used twice. All share y 1040,
    // which lets the check below ask for that exact value.
    const std::vector<CPoint2i> places = {CPoint2i(960, 1040), CPoint2i(1000, 1040), CPoint2i(1040, 1040)};
    f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1050), {places[0], places[1], places[2]});
    ASSERT_TRUE(f.battalion->MoveUnitsToPoint(16, target, nullptr));
    ASSERT_EQ(f.battalion->m_Given.size(), 6u);
    for (size_t i = 1; i < 6; ++i)
    {
        const SGivenOrder& given = f.battalion->m_Given[i];
        EXPECT_EQ(given.m_Facing.GetAngle(), 0.0f) << "the object's own facing while setting up";
        EXPECT_EQ(given.m_ptTarget.y, 1040) << "exactly the depth of the places";
        const int32_t dx = given.m_ptTarget.x - 960;
        // Places lie at dx 0, 40 and 80. Adding 5 before the remainder accepts 5 to either side:
        // dx 43 gives 48 % 40 = 8 and passes, dx 20 gives 25 and fails. The range check is needed
        // as well, since a dx of -6 would give a remainder of -1 and slip through.
        EXPECT_TRUE((dx + 5) % 40 <= 10 && dx >= -5 && dx <= 85) << "at most 5 sideways: " << given.m_ptTarget.x;
    }
}

TEST(BattalionRouteLegsTest, EnemyPressureAboveAQuarterNeverSpreadsOverObjects)
{
    // The limit itself still allows spreading: 0.25 sets m_bNoEngage, 0.26 does not.
    for (double dShare : {0.25, 0.26})
    {
        SBattalionOnField f(0, 3);
        f.division.m_nGroundClass = 2;
        f.battalion->m_fEnemyShare = dShare;
        f.battalion->m_StandingOrder.SetTargetPoint(CPoint2i(1000, 1000), __LINE__, __FILE__);
        f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1050), {CPoint2i(1000, 1060)});
        f.battalion->MoveUnitsToPoint(16, CPoint2i(1000, 1000), nullptr);
        EXPECT_EQ(f.battalion->m_bNoEngage, dShare <= 0.25) << dShare;
    }
}

TEST(BattalionRouteLegsTest, UnitsLeftWhenTheSkippingUsesUpThePlacesGetNoOrder)
{
    // Ten places for five units: each unit after the first skips a place, and each may take one more
    // by chance, so on some draws the places run out before the last unit.
    bool bRanOut = false;
    bool bAllPlaced = false;
    for (DWORD dwSeed = 1; dwSeed <= 60; ++dwSeed)
    {
        SBattalionOnField f(0, 5);
        f.division.m_nGroundClass = 2;
        f.battalion->m_StandingOrder.SetTargetPoint(CPoint2i(1000, 1000), __LINE__, __FILE__);
        f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1100),
                    {CPoint2i(900, 1080), CPoint2i(920, 1080), CPoint2i(940, 1080), CPoint2i(960, 1080),
                     CPoint2i(980, 1080), CPoint2i(1000, 1080), CPoint2i(1020, 1080), CPoint2i(1040, 1080),
                     CPoint2i(1060, 1080), CPoint2i(1080, 1080)});
        // The seed is set after the field is built, so the draws of MoveUnitsToPoint start at the
        // beginning of the sequence whatever the setup did.
        MATH_SeedRandomStream(0, dwSeed);
        const bool bPlaced = f.battalion->MoveUnitsToPoint(16, CPoint2i(1000, 1000), nullptr);
        // The return value tells whether everybody was placed: it is true exactly when all five
        // units got an order.
        EXPECT_EQ(f.battalion->m_Given.size() == 5u, bPlaced) << dwSeed;
        EXPECT_GE(f.battalion->m_Given.size(), 4u) << "at least one place each for the first three" << dwSeed;
        bRanOut |= !bPlaced;
        bAllPlaced |= bPlaced;
    }
    // Both outcomes have to occur among the sixty seeds; otherwise the comparison in the loop
    // would have covered only one of them.
    EXPECT_TRUE(bRanOut && bAllPlaced);
}

TEST(BattalionRouteLegsTest, TheCommandDivisionsShootersSpreadOnlyOverPlacesNearTheirTarget)
{
    for (const int32_t nDivisionNo : {0, 1})
    {
        SBattalionOnField f(3, 3);
        const CPoint2i target(1000, 1000);
        f.division.m_nGroundClass = 2;
        f.battalion->m_nDivisionNo = nDivisionNo;
        // With a leash of 400, 2.5 leashes reach 1000, so the place at distance 500 is open to
        // division 1. Division 0 is held to 375 and must leave it alone, though its units still
        // get their orders.
        f.battalion->m_nLeashDistance = 400;
        f.battalion->m_StandingOrder.SetTargetPoint(target, __LINE__, __FILE__);
        // One place 500 from the target: within 2.5 leashes, beyond 375.
        f.AddObject(TERRAIN_MARKED, CPoint2i(1000, 1400), {CPoint2i(1000, 1500)});
        ASSERT_TRUE(f.battalion->MoveUnitsToPoint(16, target, nullptr));
        EXPECT_EQ(f.battalion->m_bNoEngage, nDivisionNo != 0) << nDivisionNo;
    }
}
