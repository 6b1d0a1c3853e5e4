// The player's orders on a real battle of the data tree (army 0 commanded by the local player):
// the records the issue operations make for the selected divisions (layout kept or not, dragged
// facing or not, per-division retreat and regroup targets, stop, formation change, stances, army
// buttons, special abilities), their execution step in and out of a network battle, nothing made
// in a playback, the selection's rules, and a moved division that shows the record ran.
#include "battle/PlayerOrders.h"
#include "RealBattle.h"
#include "army/Army.h"
#include "battle/DivisionSelection.h"
#include "battlefield/Battlefield.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Each test fills the request kept in a CPlayerOrders, calls one of its issue methods and reads
// what arrived in the battle's order list as plain copies. The fixture starts a fresh battle per
// test, and within a test the one request is shared by successive issues: an issue resets its
// target and dragged facing but keeps its order kind, so a target has to be set again before the
// next call. Pending records also stay until they are cleared or run. The selection test works on
// the divisions' flags instead, and the last test steps the battle so that a record is carried
// out.
constexpr DWORD ORDERS_BATTLE_SEED = 4242;

// A flat copy of a record and its order, so the values can still be compared after the list itself
// has been cleared.
struct SRecordView
{
    // Is -1 in the record of an army button, which addresses no single division.
    int32_t nDivNo;
    int32_t nStep;
    int32_t nType;
    CPoint2i target;
    float fFacing;
    int32_t nActionType;
};

// Keeps the list's order, on which the tests rely when they match record i with entry i of the
// selection.
std::vector<SRecordView> Records(const COrderInfoList& list)
{
    std::vector<SRecordView> views;
    for (const COrderInformation* pRecord : list)
    {
        const COrder* pOrder = pRecord->GetOrder();
        // A record that carries no order gives type -2 and zeros for the rest, so the null pointer
        // is not followed.
        views.push_back({pRecord->m_nDivNo, pRecord->m_nExecFrame, pOrder ? pOrder->m_nType : -2,
                         pOrder ? pOrder->m_ptTarget : CPoint2i(0, 0), pOrder ? pOrder->m_Facing.GetAngle() : 0.0f,
                         pOrder ? pOrder->m_nActionType : 0});
    }
    return views;
}

class PlayerOrdersTest : public CSharedTreeTest
{
protected:
    // The base set-up runs first because the battle is built from the data tree. A failed ASSERT
    // here also keeps the test body from running, so m_pOrders is not used while null.
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        SBattleSetupChoice choice;
        choice.nDivisions = 4;
        // The issue operations act for the local army, so the divisions the tests place and read
        // have to be those of army 0.
        choice.nLocalArmy = 0;
        ASSERT_TRUE(m_Battle.Start(choice, ORDERS_BATTLE_SEED)) << m_Battle.GetBattle().GetStartError();
        ASSERT_EQ(Battle().m_nLocalArmyIndex, 0);
        m_pOrders = std::make_unique<CPlayerOrders>(Battle());
    }
    CBattle& Battle() { return m_Battle.GetBattle(); }
    // The pointer is followed without a check, so the number must be one the army has; absent
    // numbers such as 7 or 11 go to the code under test only.
    CDivision& Division(int32_t nDivNo) { return *Battle().GetLocalArmy()->GetDivision(nDivNo, false); }
    // Puts the division at the point, facing the angle (what the request reads of it).
    void Place(int32_t nDivNo, CPoint2i point, float fFacing)
    {
        // Writes the fields directly, so the new place counts at once and no step of the battle
        // has to pass.
        Division(nDivNo).m_Position = point;
        Division(nDivNo).m_Facing.SetAngle(fFacing);
    }
    std::vector<SRecordView> Pending() { return Records(Battle().m_PendingOrderList); }
    // Needed between issues: records of the previous one would otherwise add to the count the next
    // check expects.
    void Clear() { Battle().m_PendingOrderList.DeleteAll(true); }

    CRealBattle m_Battle;
    // Declared after m_Battle and therefore destroyed before the battle it was built with.
    std::unique_ptr<CPlayerOrders> m_pOrders;
};
} // namespace

// The divisions stand at x 0, 100 and 200, so their middle is 100 and their offsets are -100, 0
// and 100. Kept around the target x 1000 this gives 900, 1000 and 1100; without the layout each
// goes to 1000 itself.
TEST_F(PlayerOrdersTest, AMoveKeepsTheSelectionsLayoutOnlyWhenAskedAndTakesADraggedFacing)
{
    Place(0, CPoint2i(0, 0), 90.0f);
    Place(1, CPoint2i(100, 0), 90.0f);
    Place(2, CPoint2i(200, 0), 90.0f);
    const CPoint2i target(1000, 500);
    // Facings are measured from a division's own place to the ordered point, not to its place in
    // the layout: the first looks from (0, 0) to (1000, 500) although it is sent to (900, 500).
    const float fFromFirst = COrientation::COrientationFromPoints(CPoint2i(0, 0), target).GetAngle();
    const float fFromLast = COrientation::COrientationFromPoints(CPoint2i(200, 0), target).GetAngle();
    struct SCase
    {
        const char* szName;
        std::vector<int32_t> selection;
        bool bKeepLayout;
        bool bDragged;
        std::vector<CPoint2i> targets;
        std::vector<float> facings;
    };
    // The entries of targets and facings follow the order of the selection. With a single division
    // the middle is the division itself, so keeping the layout cannot shift its target.
    const SCase cases[] = {
        {"layout kept, facing from each",
         {0, 1, 2},
         true,
         false,
         {CPoint2i(900, 500), target, CPoint2i(1100, 500)},
         {fFromFirst, COrientation::COrientationFromPoints(CPoint2i(100, 0), target).GetAngle(), fFromLast}},
        {"layout kept, facing dragged",
         {0, 1, 2},
         true,
         true,
         {CPoint2i(900, 500), target, CPoint2i(1100, 500)},
         {45.0f, 45.0f, 45.0f}},
        {"all to the point", {0, 2}, false, false, {target, target}, {fFromFirst, fFromLast}},
        {"one division ignores the layout", {2}, true, false, {target}, {fFromLast}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Clear();
        // A reference to the request the issue call consumes, so each case fills in the target and
        // facing afresh.
        CDivOrderRequest& request = m_pOrders->m_DivOrderRequest;
        request.m_nOrderType = ORDER_MOVE;
        request.m_TargetPoint = target;
        COrientation dragged;
        dragged.SetAngle(45.0f);
        // The angle 45 is handed over in every case and only the flag differs. No line from a
        // division to the target is diagonal, so an undragged 45 that was used by mistake would
        // fail the comparison.
        request.SetFacing(dragged, c.bDragged);
        m_pOrders->IssueDivisionOrders(c.selection, c.bKeepLayout);
        const std::vector<SRecordView> records = Pending();
        // Must stop the test on a mismatch, because the loop below uses the record's index in the
        // selection, targets and facings.
        ASSERT_EQ(records.size(), c.selection.size());
        for (size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_EQ(records[i].nDivNo, c.selection[i]);
            EXPECT_EQ(records[i].nType, ORDER_MOVE);
            EXPECT_EQ(records[i].target, c.targets[i]) << i;
            EXPECT_NEAR(records[i].fFacing, c.facings[i], 0.01f) << i;
        }
        // The request is spent; its kind stays for the next command.
        EXPECT_EQ(request.m_TargetPoint, CPoint2i(ORDER_REQUEST_NO_TARGET, ORDER_REQUEST_NO_TARGET));
        EXPECT_FALSE(request.IsFacingDragged());
        EXPECT_EQ(request.m_nOrderType, ORDER_MOVE);
    }
}

// The step of a record is the current step plus a delay: 100 + 2 = 102 in a local battle, and 100
// + 7 = 107 with a remote player.
TEST_F(PlayerOrdersTest, ARecordMadeAtAStepRunsTwoStepsLaterOrSevenInANetworkBattle)
{
    // The record takes its step from this global counter, so it is set before the issue call.
    g_nFrame = 100;
    m_pOrders->m_DivOrderRequest.m_TargetPoint = CPoint2i(3000, 3000);
    m_pOrders->IssueDivisionOrders({1}, true);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].nStep, 102);
    Clear();
    // With a remote player the record waits in the outgoing frame, not in the pending list.
    Battle().m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    // The network kind is set together with a remote slot, so this part covers a battle that
    // really has another player to send to.
    Battle().m_RemotePlayerSlots = {1};
    // The first issue has reset the target, so it is given again.
    m_pOrders->m_DivOrderRequest.m_TargetPoint = CPoint2i(3000, 3000);
    m_pOrders->IssueDivisionOrders({1}, true);
    EXPECT_TRUE(Pending().empty());
    const std::vector<SRecordView> outgoing = Records(Battle().GetOutgoingOrderList());
    ASSERT_EQ(outgoing.size(), 1u);
    EXPECT_EQ(outgoing[0].nStep, 107);
    // Slots and kind are put back, so the fixture takes down a local battle again.
    Battle().m_RemotePlayerSlots.clear();
    Battle().m_BattleInfo.m_nBattleKind = 0;
}

// The three parts share one request. Each sets the kind and the flag it needs before issuing, and
// the pending list is cleared in between.
TEST_F(PlayerOrdersTest, RetreatStopFormationAndUnknownDivisionsGiveEachDivisionItsOwnTarget)
{
    const int32_t nHeight = Battle().GetBattlefield()->GetHeight();
    Place(0, CPoint2i(5000, 5000), 30.0f);
    Place(1, CPoint2i(1000, 2000), 200.0f);
    // Retreat: twice the field's height away from the division, opposite to the army's facing.
    CDivOrderRequest& request = m_pOrders->m_DivOrderRequest;
    request.m_nOrderType = ORDER_RETREAT;
    // No target point is given here: the target is worked out from the place of each division.
    request.m_bPerDivisionTarget = 1;
    m_pOrders->IssueDivisionOrders({0, 7}, true);
    std::vector<SRecordView> records = Pending();
    ASSERT_EQ(records.size(), 1u) << "division 7 does not exist and is skipped";
    CPoint2i away;
    // A vector of twice the field's height along the army's facing. Subtracting it from (5000,
    // 5000) gives the point straight behind the division.
    away.SetFromOrientation(Battle().GetLocalArmy()->m_Orientation, 2.0 * nHeight, true);
    EXPECT_EQ(records[0].target, CPoint2i(5000 - away.x, 5000 - away.y));
    // Checks the length apart from the direction, so a target pulled back to a nearer point would
    // fail. The tolerance of 2 covers rounding to whole coordinates.
    EXPECT_NEAR(std::hypot(records[0].target.x - 5000.0, records[0].target.y - 5000.0), 2.0 * nHeight, 2.0);
    Clear();
    // Stop: each keeps its own place and facing.
    request.m_nOrderType = ORDER_SPECIAL;
    request.m_bStayInPlace = 1;
    // A point that must not appear in any record: staying in place takes precedence over a target
    // in the request.
    request.m_TargetPoint = CPoint2i(4000, 4000);
    m_pOrders->IssueDivisionOrders({0, 1}, true);
    records = Pending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].target, CPoint2i(5000, 5000));
    EXPECT_NEAR(records[0].fFacing, 30.0f, 0.01f);
    EXPECT_EQ(records[1].target, CPoint2i(1000, 2000));
    EXPECT_NEAR(records[1].fFacing, 200.0f, 0.01f);
    Clear();
    // A formation change goes on with each division's own order, target and facing.
    Division(0).m_Order.Set(__LINE__, __FILE__, ORDER_DEFEND, CPoint2i(10, 20), -1, COrientation(360, 15), ORDER_NONE,
                            -1, -1);
    // The two orders differ in kind, target and facing, so a record that took over the other
    // division's order would show.
    Division(1).m_Order.Set(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(30, 40), -1, COrientation(360, 25), ORDER_NONE, -1,
                            -1);
    // This kind exists in the request only. The records come out as ORDER_DEFEND and ORDER_MOVE,
    // the divisions' current orders, with formation 7 added.
    request.m_nOrderType = ORDER_FORMATION_CHANGE;
    request.m_nFormationID = 7;
    request.m_bStayInPlace = 1;
    m_pOrders->IssueDivisionOrders({0, 1}, true);
    records = Pending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].nType, ORDER_DEFEND);
    EXPECT_EQ(records[0].target, CPoint2i(10, 20));
    EXPECT_EQ(records[1].nType, ORDER_MOVE);
    EXPECT_EQ(records[1].target, CPoint2i(30, 40));
    // Read from the list itself because SRecordView does not carry the formation.
    EXPECT_EQ(Battle().m_PendingOrderList.GetFirst()->GetOrder()->m_nFormationID, 7);
    Clear();
    // Nothing selected: no record, the request is reset all the same.
    request.m_TargetPoint = CPoint2i(1, 1);
    m_pOrders->IssueDivisionOrders({}, true);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(request.m_TargetPoint, CPoint2i(ORDER_REQUEST_NO_TARGET, ORDER_REQUEST_NO_TARGET));
}

// A stance record keeps the target of the division's current order, so changing the stance does
// not send it elsewhere. An army button makes one record for the whole army, and an ability is
// recorded only for an accepted bit and an existing division.
TEST_F(PlayerOrdersTest, StancesArmyButtonsAndAbilitiesAreRecordsOfTheirOwn)
{
    Division(1).m_Order.Set(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(300, 400), -1, COrientation(360, 10), ORDER_NONE,
                            -1, -1);
    // Division 9 does not exist and is passed over without stopping the others. The value 0x200
    // has to arrive unchanged as the action type.
    m_pOrders->IssueStanceOrders({1, 9}, 0x200);
    std::vector<SRecordView> records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nType, ORDER_SPECIAL);
    EXPECT_EQ(records[0].nActionType, 0x200);
    EXPECT_EQ(records[0].target, CPoint2i(300, 400));
    Clear();
    m_pOrders->IssueArmyButtonOrder(5);
    m_pOrders->IssueArmyButtonOrder(12);
    records = Pending();
    ASSERT_EQ(records.size(), 1u) << "type 12 is no button's";
    EXPECT_EQ(records[0].nDivNo, -1);
    EXPECT_TRUE(Battle().m_PendingOrderList.GetFirst()->GetOrder()->m_bArmyOrder);
    // The target of a button's record is this fixed point and does not depend on where the
    // divisions stand.
    EXPECT_EQ(records[0].target, CPoint2i(10000, 0));
    Clear();
    struct SCase
    {
        DWORD dwBit;
        int32_t nDivNo;
        bool bIssued;
    };
    // Being a single bit is not enough, as 0x8000 is refused. 0x3 is refused as two bits at once
    // (0x1 and 0x2), and 0x10, accepted for division 1, is refused for the absent division 11.
    const SCase cases[] = {{0x10, 1, true},    {0x1, 1, true},  {0x10000, 2, true},
                           {0x8000, 1, false}, {0x3, 1, false}, {0x10, 11, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.dwBit);
        Clear();
        // The return value and the list have to agree: true comes with exactly one record, false
        // with none.
        EXPECT_EQ(m_pOrders->IssueAbilityOrder(c.nDivNo, c.dwBit, CPoint2i(500, 600), CVector2f(3e6f, -1.0f)),
                  c.bIssued);
        records = Pending();
        ASSERT_EQ(records.size(), c.bIssued ? 1u : 0u);
        if (c.bIssued)
        {
            EXPECT_EQ(records[0].nType, ORDER_USE_ABILITY);
            EXPECT_EQ(records[0].nActionType, static_cast<int32_t>(c.dwBit));
            EXPECT_EQ(records[0].target, CPoint2i(500, 600));
        }
    }
}

// All four issue operations are called before the one check, so a record from any of them makes it
// fail.
TEST_F(PlayerOrdersTest, APlaybackTakesNoOrdersOfThePlayer)
{
    Battle().m_BattleInfo.m_bPlayReplay = 1;
    m_pOrders->m_DivOrderRequest.m_TargetPoint = CPoint2i(3000, 3000);
    m_pOrders->IssueDivisionOrders({0, 1}, true);
    m_pOrders->IssueStanceOrders({0}, 0x2);
    m_pOrders->IssueAbilityOrder(0, 0x10, CPoint2i(0, 0), CVector2f());
    m_pOrders->IssueArmyButtonOrder(9);
    EXPECT_TRUE(Pending().empty());
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}

// The list keeps the order of selecting, not of the numbers: 2 and then 0 stay {2, 0}, also when 2
// is selected again. The m_bSelected flag of a division has to follow the list.
TEST_F(PlayerOrdersTest, SelectionKeepsEachNumberOnceAndRefusesDivisionsTheArmyLacks)
{
    CDivisionSelection selection;
    // The army comes first, since division numbers are checked against it.
    selection.SetArmy(Battle().GetLocalArmy());
    EXPECT_TRUE(selection.SelectDivision(2, true, false));
    EXPECT_TRUE(selection.SelectDivision(0, true, false));
    EXPECT_TRUE(selection.SelectDivision(2, true, false));
    EXPECT_EQ(selection.GetSelectedDivisions(), (std::vector<int32_t>{2, 0}));
    EXPECT_TRUE(Division(2).m_bSelected);
    // Without the exclusive flag a missing division changes nothing.
    EXPECT_FALSE(selection.SelectDivision(11, true, false));
    EXPECT_EQ(selection.GetSelectedDivisions(), (std::vector<int32_t>{2, 0}));
    // With both flags false, a division that is already selected is taken out.
    EXPECT_TRUE(selection.SelectDivision(2, false, false));
    EXPECT_EQ(selection.GetSelectedDivisions(), (std::vector<int32_t>{0}));
    EXPECT_FALSE(Division(2).m_bSelected);
    // The exclusive flag replaces the whole selection and selects division 3 even though the
    // second argument is false. Division 0 loses its flag as well as its place in the list.
    EXPECT_TRUE(selection.SelectDivision(3, false, true));
    EXPECT_EQ(selection.GetSelectedDivisions(), (std::vector<int32_t>{3}));
    EXPECT_FALSE(Division(0).m_bSelected);
    // Exclusive with a missing division: nothing is left selected.
    EXPECT_FALSE(selection.SelectDivision(11, true, true));
    EXPECT_TRUE(selection.IsEmpty());
}

// The record reaches the battle: the ordered division walks toward the player's point, where the
// same battle without the order leaves it.
TEST_F(PlayerOrdersTest, APlayersMoveOrderMovesTheDivisionInTheRealBattle)
{
    const CPoint2i start = Division(1).GetPosition();
    // 1500 to the side along x, far enough for the walk to stand out against the movement of an
    // unordered division.
    const CPoint2i target(start.x + 1500, start.y);
    m_pOrders->m_DivOrderRequest.m_nOrderType = ORDER_MOVE;
    m_pOrders->m_DivOrderRequest.m_TargetPoint = target;
    m_pOrders->IssueDivisionOrders({1}, true);
    // Thirty steps are well past the two-step delay, so the record must have left the pending list
    // by now.
    m_Battle.Fight(30);
    EXPECT_TRUE(Battle().m_PendingOrderList.IsEmpty()) << "the record ran at its step";
    EXPECT_EQ(Division(1).m_Order.m_ptTarget, target);
    m_Battle.Fight(400);
    const CPoint2i ordered = Division(1).GetPosition();

    // The same choice and seed give a battle to compare with in which only the player's order is
    // absent.
    CRealBattle unordered;
    SBattleSetupChoice choice;
    choice.nDivisions = 4;
    choice.nLocalArmy = 0;
    ASSERT_TRUE(unordered.Start(choice, ORDERS_BATTLE_SEED));
    // Equals the 30 + 400 steps of the ordered battle, so both positions are taken at the same
    // step.
    unordered.Fight(430);
    const CPoint2i idle = unordered.GetBattle().GetLocalArmy()->GetDivision(1, false)->GetPosition();
    const auto distance = [&](CPoint2i p) { return std::hypot(double(p.x - target.x), double(p.y - target.y)); };
    // Arrival is not required. The ordered division has to be nearer to the target than the idle
    // one by more than 300, so a small difference between the battles does not pass.
    EXPECT_LT(distance(ordered), distance(idle) - 300.0)
        << "ordered " << ordered.x << "," << ordered.y << " idle " << idle.x << "," << idle.y;
}
