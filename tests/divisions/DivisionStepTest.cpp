// The division's think cadence, arrival, crowding level, order reception and refusal, the hand-out
// of battalion orders and the stance a division settles into.
#include "DivisionFixtures.h"
#include "DivisionFrameGuard.h"
#include "EditionWithoutOwnFeatures.h"
#include "divisions/Battalion.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Each test builds its divisions through SDivisionOwners, writes the fields that matter straight
// into them, makes one call and compares the result with a table or a worked value. The cadence
// tests drive time by writing the global g_nFrame and calling Action. The order tests enter at one
// of two depths: ReceiveOrder takes a heap order from MakeOrder, which the test never deletes,
// while DistributeOrder takes an order by reference that stays with the test. Orders then show up
// in m_Order, in m_Action and in each battalion's m_StandingOrder, which is where the checks look.
COrder* MakeOrder(int32_t nType, CPoint2i pt = CPoint2i(6000, 6000))
{
    return new COrder(__LINE__, __FILE__, nType, pt, SDivisionOwners::FORMATION_ID, COrientation());
}
} // namespace

TEST(DivisionStep, ThinkSlotsFollowTheTwelveStepCadence)
{
    struct SCase
    {
        int32_t nDivNo;
        int32_t nSlot;
    };
    // Neighbouring numbers share a slot in pairs, and the count wraps after 24: 6 and 7 both give
    // 3, 23 gives 11, and 24 starts again at 0.
    const SCase cases[] = {{0, 0}, {1, 0}, {6, 3}, {7, 3}, {23, 11}, {24, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(CDivision::GetThinkSlot(c.nDivNo), c.nSlot) << c.nDivNo;
}

TEST(DivisionStep, ThinksOnlyOnItsFramesAndAnEliminatedDivisionStops)
{
    SFrameGuard guard;
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(6, 0, 300);
    // Elimination does not show at once: Action still returns true between think frames, so a
    // caller can learn of it up to eleven frames late.
    pDivision->m_bEliminated = true;
    // Division 6 has slot 3, so forty frames take in four of its think frames: 3, 15, 27 and 39.
    for (int32_t nFrame = 0; nFrame < 40; ++nFrame)
    {
        g_nFrame = nFrame;
        // False only on a think frame (3, 15, 27 ...) of an eliminated division.
        EXPECT_EQ(pDivision->Action(), nFrame % 12 != 3) << nFrame;
    }
}

TEST(DivisionStep, ReinforcementArrivesOnItsFirstThinkFrameAtOrAfterItsFrame)
{
    SFrameGuard guard;
    struct SCase
    {
        int32_t nLight;
        size_t nMessages;
    };
    // The light level decides only about the message: 36 still posts it and 35 no longer does,
    // while the division arrives in both cases.
    const SCase cases[] = {{36, 1}, {35, 0}};
    for (const SCase& c : cases)
    {
        SDivisionOwners owners(1);
        struct SArmy : CTestDivisionArmy
        {
            int32_t GetLocalHumanArmyIndex() const override { return 0; }
            int32_t GetLightLevel() const override { return m_nLight; }
            void PostArrivalMessage(int32_t nID, CPerson* pPerson) override { m_Posted.push_back({nID, pPerson}); }
            int32_t m_nLight = 100;
            std::vector<std::pair<int32_t, CPerson*>> m_Posted;
        };
        auto pDivision = owners.MakeDivision(14, 0, 300);
        SArmy army;
        army.m_nIndex = 1;
        army.m_nLight = c.nLight;
        pDivision->m_pArmy = &army;
        pDivision->m_nArmyIndex = 1;
        // The field holds a frame number while the division is awaited and the marker
        // ARRIVAL_PRESENT once it is there, so code that compares it with g_nFrame must tell the
        // two apart.
        pDivision->m_nArrivalFrame = 2400;
        // Division 14 thinks on frames 7 mod 12: 2395 waits, 2407 is the first at or after 2400.
        g_nFrame = 2395;
        pDivision->Action();
        EXPECT_EQ(pDivision->m_nArrivalFrame, 2400);
        g_nFrame = 2407;
        pDivision->Action();
        EXPECT_EQ(pDivision->m_nArrivalFrame, CDivision::ARRIVAL_PRESENT);
        // This has to stop the test on a mismatch, because the block below reads m_Posted[0].
        ASSERT_EQ(army.m_Posted.size(), c.nMessages) << c.nLight;
        if (c.nMessages)
        {
            // 33 is the ID that the table in ArrivalMessagesBySideAndNumber gives for division 14
            // on side 2.
            EXPECT_EQ(army.m_Posted[0].first, 33);
            EXPECT_EQ(army.m_Posted[0].second, nullptr);
        }
    }
}

TEST(DivisionStep, ArrivalMessagesBySideAndNumber)
{
    struct SCase
    {
        int32_t nDivNo, nSide, nID;
    };
    // Within a side the even numbers take the higher of two IDs: on side 0, 12 gives 28 and 15
    // gives 27. Numbers 11 and 20 lie just outside the range and give -1, no message.
    const SCase cases[] = {{12, 0, 28}, {18, 1, 35}, {14, 2, 33}, {15, 0, 27},
                           {19, 1, 34}, {17, 2, 32}, {20, 0, -1}, {11, 2, -1}};
    for (const SCase& c : cases)
        EXPECT_EQ(CDivision::GetArrivalMessageID(c.nDivNo, c.nSide), c.nID) << c.nDivNo << " " << c.nSide;
}

TEST(DivisionStep, CrowdingLevels)
{
    struct SCase
    {
        int32_t nOwn, nHostile;
        int8_t nLevel;
    };
    // The rows sit on the borders. Three own to one hostile is still level 1 (30 to 10), one fewer
    // is level 2 (29 to 10), equal numbers stay at 2, and a single hostile more makes 3. Without
    // hostiles the level is 0, even with no own units either.
    const SCase cases[] = {{10, 0, 0}, {30, 10, 1}, {10, 10, 2}, {10, 11, 3}, {29, 10, 2}, {0, 0, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(CDivision::GetCrowdingLevelFor(c.nOwn, c.nHostile), c.nLevel) << c.nOwn << "/" << c.nHostile;
}

TEST(DivisionOrderReception, AbilityTimersRefuseAllButRetreatAndRegroup)
{
    struct SCase
    {
        int32_t nFalse, nParalyse, nLure;
        bool bIgnoreLure;
        int32_t nType;
        bool bAdopted;
    };
    // At most one timer runs in each row, so a refusal can be traced to it. The two lure rows
    // differ only in bIgnoreLure, which turns the refused move into an adopted one.
    const SCase cases[] = {
        {1, 0, 0, false, ORDER_ATTACK, false}, {1, 0, 0, false, ORDER_RETREAT, true},
        {0, 1, 0, false, ORDER_MOVE, false},   {0, 0, 1, false, ORDER_MOVE, false},
        {0, 0, 1, true, ORDER_MOVE, true},     {0, 1, 0, false, ORDER_REGROUP, true},
        {0, 0, 0, false, ORDER_ATTACK, true},
    };
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        auto pDivision = owners.MakeDivision(2, 0, 300);
        ASSERT_GT(pDivision->m_BattList.GetCount(true), 0);
        pDivision->m_nFalseCommandTimer = c.nFalse;
        pDivision->m_nParalyzeTimer = c.nParalyse;
        pDivision->m_nLureOutTimer = c.nLure;
        pDivision->ReceiveOrder(MakeOrder(c.nType), false, false, c.bIgnoreLure);
        // A refused order leaves m_Order untouched, so the type of a new division, ORDER_UNSET, is
        // the sign of refusal.
        EXPECT_EQ(pDivision->m_Order.m_nType != ORDER_UNSET, c.bAdopted) << c.nType;
    }
}

TEST(DivisionOrderReception, HandsEveryBattalionItsActionType)
{
    struct SCase
    {
        int32_t nOrder;
        int32_t anBattalion[4];
    };
    // Only order 4 looks at the battalion's index: the first and fourth get 8, the two between
    // them 2. A type without an entry of its own, such as 999, falls back to 8.
    const SCase cases[] = {{1, {4, 4, 4, 4}},
                           {2, {2, 2, 2, 2}},
                           {4, {8, 2, 2, 8}},
                           {8, {0x10000, 0x10000, 0x10000, 0x10000}},
                           {16, {256, 256, 256, 256}},
                           {64, {32, 32, 32, 32}},
                           {128, {2048, 2048, 2048, 2048}},
                           {256, {4096, 4096, 4096, 4096}},
                           {512, {8, 8, 8, 8}},
                           {999, {8, 8, 8, 8}}};
    for (const SCase& c : cases)
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(CDivision::GetBattalionActionFor(c.nOrder, i, nullptr), c.anBattalion[i]) << c.nOrder << " " << i;
}

TEST(DivisionOrderReception, LoneBattalionStandsOffThePointWithTwoDraws)
{
    SDivisionOwners owners;
    // Twenty troops fill one battalion.
    auto pDivision = owners.MakeDivision(2, 0, 20);
    ASSERT_EQ(pDivision->m_nBattalionCount, 1);
    COrder order(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(6000, 6000), SDivisionOwners::FORMATION_ID, COrientation());
    // The number of draws is part of the behaviour: one draw more or less would shift every later
    // result taken from the same random stream.
    const int32_t nDraws = MATH_GetRandomCallCount();
    pDivision->DistributeOrder(order);
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws + 2);
    CBattalion* pBattalion = pDivision->m_BattList.GetBattalion(0, true, true);
    ASSERT_NE(pBattalion, nullptr);
    // The battalion stands 20 short of the point on both axes: 6000 - 20 = 5980.
    EXPECT_EQ(pBattalion->m_StandingOrder.m_ptTarget, CPoint2i(5980, 5980));
    EXPECT_EQ(pBattalion->m_StandingOrder.m_nType, 256);
}

TEST(DivisionOrderReception, SettlesIntoTheStanceOfItsOrder)
{
    SEditionWithoutOwnFeatures edition;
    struct SCase
    {
        int32_t nOrder;
        int32_t nStance;
    };
    // Move and regroup share stance 128, defend and type 4 share 512, and attack and stand guard
    // keep their own type as the stance.
    const SCase cases[] = {{ORDER_MOVE, 128}, {ORDER_REGROUP, 128},         {ORDER_DEFEND, 512},
                           {4, 512},          {ORDER_ATTACK, ORDER_ATTACK}, {ORDER_STAND_GUARD, ORDER_STAND_GUARD}};
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        auto pDivision = owners.MakeDivision(2, 0, 300);
        // The stance is read from the current order, so setting its type is enough and nothing has
        // to be handed out to the battalions.
        pDivision->m_Order.m_nType = c.nOrder;
        EXPECT_EQ(pDivision->GetSettleStance(), c.nStance) << c.nOrder;
    }
}

TEST(DivisionOrderReception, ReceivedOrderSettlesAfterItsLegsWithoutAField)
{
    SEditionWithoutOwnFeatures edition;
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(2, 0, 300);
    pDivision->ReceiveOrder(MakeOrder(ORDER_MOVE), false, false, false);
    // Without a battlefield the move is one leg, started at once; the queue is empty.
    EXPECT_TRUE(pDivision->m_OrderQueue.IsEmpty());
    EXPECT_TRUE(pDivision->m_SubOrders.IsEmpty());
    EXPECT_EQ(pDivision->m_Action.m_nType, ORDER_MOVE);
    EXPECT_EQ(pDivision->m_Action.m_ptTarget, CPoint2i(6000, 6000));
    // Once the battalions report their arrival, the division settles into its stance.
    for (CBattalion* pBattalion : pDivision->m_BattList)
        pBattalion->m_bArrivalReported = true;
    // Called directly, since no frame is run here; the flags set above stand in for the march.
    pDivision->CheckActionDone();
    // 128 is the stance that a move settles into, as in the table of the test before.
    EXPECT_EQ(pDivision->m_Action.m_nType, 128);
    EXPECT_TRUE(pDivision->m_bSettled);
}

namespace
{
// A marker of the battle screen that remembers what the division made of it.
class CTestSprite : public CDivisionSprite
{
public:
    void SetVisible(bool bVisible) override { m_bVisible = bVisible; }
    bool IsVisible() const override { return m_bVisible; }
    void SetSelected(bool bSelected) override { m_bSelected = bSelected; }

    bool m_bVisible = false;
    bool m_bSelected = false;
};
} // namespace

TEST(DivisionStep, SelectionMarksTheIconAndEveryUnit)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(1, 0, 30);
    // The division keeps bare pointers to these markers, and being declared after it they are
    // destroyed first. The loop near the end that nulls the pointers therefore also keeps the
    // division from outliving what it points to.
    CTestSprite aSprites[CDivision::SPRITE_COUNT];
    for (int32_t i = 0; i < CDivision::SPRITE_COUNT; ++i)
        pDivision->m_apSprites[i] = &aSprites[i];
    // Selecting comes first because the markers start unselected: true proves that the mark is
    // set, false that it is taken away again.
    for (const bool bSelected : {true, false})
    {
        pDivision->SetSelected(bSelected);
        EXPECT_EQ(pDivision->m_bSelected, bSelected);
        // The icon is the third marker; the banners have no selected look.
        EXPECT_EQ(aSprites[2].m_bSelected, bSelected);
        EXPECT_FALSE(aSprites[0].m_bSelected);
        EXPECT_FALSE(aSprites[1].m_bSelected);
    }
    // Without markers (a battle without a screen) selection still works.
    for (CDivisionSprite*& pSprite : pDivision->m_apSprites)
        pSprite = nullptr;
    pDivision->SetSelected(true);
    EXPECT_TRUE(pDivision->m_bSelected);
}

TEST(DivisionOrderReception, EachBattalionKeepsTheOrderItStoodByBeforeTheNewOne)
{
    SDivisionOwners owners;
    auto pDivision = owners.MakeDivision(1, 0, 70);
    // With a single battalion the test could not show that each one keeps its own order rather
    // than a shared one.
    ASSERT_GE(pDivision->m_nBattalionCount, 2);
    pDivision->ReceiveOrder(MakeOrder(ORDER_ATTACK, CPoint2i(6000, 6000)), false, false, false);
    // Type and target are kept by position, so the second pass relies on the list giving the
    // battalions in the same order.
    std::vector<std::pair<int32_t, CPoint2i>> first;
    for (const CBattalion* pBattalion : pDivision->m_BattList)
    {
        EXPECT_EQ(pBattalion->m_PreviousOrder.m_nType, ORDER_UNSET);
        first.emplace_back(pBattalion->m_StandingOrder.m_nType, pBattalion->m_StandingOrder.m_ptTarget);
    }
    // The new point differs from the first on both axes, so a standing order that was not replaced
    // would show in the last check below.
    pDivision->ReceiveOrder(MakeOrder(ORDER_MOVE, CPoint2i(7000, 6500)), false, false, false);
    size_t i = 0;
    for (const CBattalion* pBattalion : pDivision->m_BattList)
    {
        // Stops before first[i] is read past its end, should the second pass meet more battalions
        // than the first.
        ASSERT_LT(i, first.size());
        EXPECT_EQ(pBattalion->m_PreviousOrder.m_nType, first[i].first) << i;
        EXPECT_EQ(pBattalion->m_PreviousOrder.m_ptTarget, first[i].second) << i;
        EXPECT_NE(pBattalion->m_StandingOrder.m_ptTarget, first[i].second) << i;
        ++i;
    }
}
