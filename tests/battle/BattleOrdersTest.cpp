// The pending orders of a battle: when a record made now executes, where a submitted record goes
// (the pending list, the outgoing network list, the replay, nowhere in a playback), the order in
// which due records execute, and what the army makes of an army-wide order. The armies are those of
// the headless army battle on the data tree; each records the orders it hands to its divisions.
#include "army/ArmyBattle.h"
#include "battle/Battle.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/DivFormation.h"
#include "foundation/BattleGlobals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t ARMY_ORDER_MOVE_LEFT = 5;
constexpr int32_t ARMY_ORDER_HALT = 7;
constexpr int32_t ARMY_ORDER_RETREAT = 8;
constexpr int32_t ARMY_ORDER_FORMATION = 10;

COrderInformation* MakeRecord(int32_t nStep, int32_t nArmy, int32_t nDivNo, int32_t nType,
                              CPoint2i target = CPoint2i(0, 0))
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = nStep;
    pRecord->m_nArmyIndex = nArmy;
    pRecord->m_nDivNo = nDivNo;
    auto* pOrder = new COrder(__LINE__, __FILE__, nType, target, -1, COrientation());
    pOrder->m_bArmyOrder = nDivNo == -1;
    pRecord->SetOrder(pOrder);
    return pRecord;
}

std::vector<const COrderInformation*> RecordsOf(const COrderInfoList& list)
{
    return std::vector<const COrderInformation*>(list.begin(), list.end());
}

// The battle's step counter for one test.
class CStepGuard
{
public:
    explicit CStepGuard(int32_t nStep) { g_nFrame = nStep; }
    ~CStepGuard() { g_nFrame = 0; }
    CStepGuard(const CStepGuard&) = delete;
    CStepGuard& operator=(const CStepGuard&) = delete;
};
} // namespace

TEST(BattleOrdersTest, AnOrderMadeNowExecutesTwoStepsLaterAndFiveMoreInANetworkBattle)
{
    struct SCase
    {
        const char* szName;
        int32_t nKind;
        bool bRemotePlayer;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {"quick battle", 0, false, 102},
        {"network battle", CBattleInfo::KIND_NETWORK, true, 107},
        {"network kind without a remote player", CBattleInfo::KIND_NETWORK, false, 102},
    };
    for (const SCase& c : cases)
    {
        // A new battle starts its step counter at 0: the order is made at step 100 of it.
        CBattle battle(nullptr);
        CStepGuard step(100);
        battle.m_BattleInfo.m_nBattleKind = c.nKind;
        if (c.bRemotePlayer)
            battle.m_RemotePlayerSlots.push_back(1);
        EXPECT_EQ(battle.GetNewOrderExecFrame(), c.nExpected) << c.szName;
    }
}

TEST(BattleOrdersTest, ASubmittedRecordGoesToOneListAndIsRecordedOnce)
{
    struct SCase
    {
        const char* szName;
        bool bNetwork;
        bool bRecording;
        bool bPlayback;
        int32_t nPending, nOutgoing, nReplay;
    };
    const SCase cases[] = {
        {"quick battle", false, false, false, 1, 0, 0},
        {"recorded quick battle", false, true, false, 1, 0, 1},
        // Sent with the next frame, recorded when the merged frame comes back.
        {"recorded network battle", true, true, false, 0, 1, 0},
        {"playback", false, false, true, 0, 0, 0},
        {"playback with the record flag", false, true, true, 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        CBattle battle(nullptr);
        if (c.bNetwork)
        {
            battle.m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
            battle.m_RemotePlayerSlots.push_back(1);
        }
        battle.m_BattleInfo.m_bRecordReplay = c.bRecording;
        battle.m_BattleInfo.m_bPlayReplay = c.bPlayback;
        battle.SubmitOrder(MakeRecord(102, 0, 3, ORDER_MOVE, CPoint2i(400, 500)));
        EXPECT_EQ(battle.m_PendingOrderList.GetCount(), c.nPending) << c.szName;
        EXPECT_EQ(battle.GetOutgoingOrderList().GetCount(), c.nOutgoing) << c.szName;
        EXPECT_EQ(battle.m_ReplayData.m_lstOrderInfo.GetCount(), c.nReplay) << c.szName;
        if (c.nReplay == 1)
        {
            const COrderInformation* pCopy = battle.m_ReplayData.m_lstOrderInfo.GetFirst();
            const COrderInformation* pPending = battle.m_PendingOrderList.GetFirst();
            EXPECT_NE(pCopy, pPending);
            EXPECT_NE(pCopy->GetOrder(), pPending->GetOrder());
            EXPECT_EQ(pCopy->m_nExecFrame, 102);
            EXPECT_EQ(pCopy->GetOrder()->m_ptTarget, CPoint2i(400, 500));
        }
        // A merged frame of the network: into the pending list, and recorded then; a playback
        // takes none.
        if (c.bNetwork)
            battle.ApplyMergedOrder(*battle.GetOutgoingOrderList().GetFirst());
        battle.ApplyMergedOrder(*std::unique_ptr<COrderInformation>(MakeRecord(105, 1, 2, ORDER_ATTACK)));
        const int32_t nMerged = c.bPlayback ? 0 : (c.bNetwork ? 2 : 1);
        EXPECT_EQ(battle.m_PendingOrderList.GetCount(), c.nPending + nMerged) << c.szName;
        EXPECT_EQ(battle.m_ReplayData.m_lstOrderInfo.GetCount(), c.nReplay + (c.bRecording ? nMerged : 0)) << c.szName;
    }
}

TEST(BattleOrdersTest, PushBackAppendsWhateverTheKeyAndNeverHoldsARecordTwice)
{
    COrderInfoList list;
    COrderInformation* pLate = MakeRecord(50, 0, 0, ORDER_MOVE);
    COrderInformation* pEarly = MakeRecord(10, 0, 0, ORDER_MOVE);
    EXPECT_TRUE(list.PushBack(pLate));
    EXPECT_TRUE(list.PushBack(pEarly));
    EXPECT_FALSE(list.PushBack(pLate));
    EXPECT_FALSE(list.PushBack(nullptr));
    EXPECT_EQ(RecordsOf(list), (std::vector<const COrderInformation*>{pLate, pEarly}));
}

TEST(BattleOrdersTest, WithNoDueRecordTheListIsLeftAsItIs)
{
    CBattle battle(nullptr);
    battle.m_PendingOrderList.InsertSorted(MakeRecord(15, 0, 1, ORDER_MOVE));
    battle.m_PendingOrderList.InsertSorted(MakeRecord(12, 1, -1, ARMY_ORDER_HALT));
    const std::vector<const COrderInformation*> before = RecordsOf(battle.m_PendingOrderList);
    CStepGuard step(11);
    battle.ProcessDispatchedOrders();
    EXPECT_EQ(RecordsOf(battle.m_PendingOrderList), before);
    for (const COrderInformation* pRecord : battle.m_PendingOrderList)
        EXPECT_NE(pRecord->GetOrder(), nullptr);
}

namespace
{
// Two computer armies of twelve divisions on a field map, handed to a battle object as its armies;
// every order an army hands to a division is in the trace.
class BattleOrdersArmyTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        m_pArmies = std::make_unique<CArmyBattle>(SArmyBattleSetup());
        ASSERT_TRUE(m_pArmies->IsReady());
        m_pBattle = std::make_unique<CBattle>(nullptr);
        for (CArmy* pArmy : m_pArmies->GetArmies())
            m_pBattle->m_ArmyList.Add(pArmy);
    }
    void TearDown() override
    {
        // The armies belong to the army battle's field.
        m_pBattle->m_ArmyList.Clear(false);
        m_pBattle.reset();
        m_pArmies.reset();
        g_nFrame = 0;
    }

    // The trace as labels: "retreat" for each army-wide retreat (its orders to every division
    // counted once), "a<army>d<division>@<x>" for other orders.
    std::vector<std::string> TraceLabels() const
    {
        std::vector<std::string> labels;
        for (const SArmyOrderRecord& r : m_pArmies->GetOrderTrace())
        {
            std::string label = r.nType == ORDER_RETREAT
                                    ? "retreat"
                                    : "a" + std::to_string(r.nArmy) + "d" + std::to_string(r.nDivision) + "@" +
                                          std::to_string(r.target.x);
            if (labels.empty() || label != "retreat" || labels.back() != "retreat")
                labels.push_back(label);
        }
        return labels;
    }
    size_t TraceSize() const { return m_pArmies->GetOrderTrace().size(); }

    std::unique_ptr<CArmyBattle> m_pArmies;
    std::unique_ptr<CBattle> m_pBattle;
};
} // namespace

TEST_F(BattleOrdersArmyTest, DueRecordsExecuteByStepArmyAndDivisionEqualKeysInTheirOrder)
{
    COrderInfoList& pending = m_pBattle->m_PendingOrderList;
    g_nFrame = 5;
    pending.InsertSorted(MakeRecord(5, 1, 2, ORDER_MOVE, CPoint2i(1001, 900)));
    pending.InsertSorted(MakeRecord(5, 0, 5, ORDER_MOVE, CPoint2i(1002, 900)));
    pending.InsertSorted(MakeRecord(5, 0, -1, ARMY_ORDER_RETREAT));
    pending.InsertSorted(MakeRecord(5, 0, 0, ORDER_MOVE, CPoint2i(1003, 900)));
    pending.InsertSorted(MakeRecord(5, 0, 5, ORDER_MOVE, CPoint2i(1004, 900)));
    // A late record (its frame came after its step) and one that is not due yet.
    pending.InsertSorted(MakeRecord(2, 1, 4, ORDER_MOVE, CPoint2i(1005, 900)));
    pending.InsertSorted(MakeRecord(6, 1, 4, ORDER_MOVE, CPoint2i(1006, 900)));
    m_pBattle->ProcessDispatchedOrders();
    const std::vector<std::string> expected = {"a1d4@1005", "retreat",   "a0d0@1003",
                                               "a0d5@1002", "a0d5@1004", "a1d2@1001"};
    EXPECT_EQ(TraceLabels(), expected);
    ASSERT_EQ(pending.GetCount(), 1);
    g_nFrame = 6;
    m_pBattle->ProcessDispatchedOrders();
    EXPECT_EQ(TraceLabels().back(), "a1d4@1006");
    EXPECT_TRUE(pending.IsEmpty());
}

TEST_F(BattleOrdersArmyTest, ARecordNamingNoArmyOrDivisionIsDroppedWithItsOrder)
{
    COrderInfoList& pending = m_pBattle->m_PendingOrderList;
    pending.InsertSorted(MakeRecord(0, 3, 1, ORDER_MOVE));
    pending.InsertSorted(MakeRecord(0, -1, -1, ARMY_ORDER_HALT));
    pending.InsertSorted(MakeRecord(0, 0, 20, ORDER_MOVE));
    pending.InsertSorted(MakeRecord(0, 1, 25, ORDER_MOVE));
    auto* pWithout = MakeRecord(0, 0, 1, ORDER_MOVE);
    delete pWithout->TakeOrder();
    pending.InsertSorted(pWithout);
    m_pBattle->ProcessDispatchedOrders();
    EXPECT_TRUE(pending.IsEmpty());
    EXPECT_EQ(TraceSize(), 0u);
}

TEST_F(BattleOrdersArmyTest, ADivisionOrderWithoutAFormationTakesThatOfTheDivisionsAction)
{
    CDivision* pDivision = m_pArmies->GetArmy(0)->GetDivision(3, false);
    ASSERT_NE(pDivision, nullptr);
    ASSERT_NE(pDivision->GetFormationID(), -1);
    // Before its first action a division has only its own formation.
    CDivFormation actionFormation(4242);
    for (CDivFormation* pActionFormation : {static_cast<CDivFormation*>(nullptr), &actionFormation})
    {
        pDivision->m_Action.m_pFormation = pActionFormation;
        const int32_t nExpected = pActionFormation ? 4242 : pDivision->GetFormationID();
        m_pBattle->m_PendingOrderList.InsertSorted(MakeRecord(0, 0, 3, ORDER_MOVE, pDivision->m_Position));
        m_pBattle->ProcessDispatchedOrders();
        EXPECT_EQ(pDivision->m_Order.m_nType, ORDER_MOVE);
        EXPECT_EQ(pDivision->m_Order.m_nFormationID, nExpected);
        pDivision->m_Action.m_pFormation = nullptr;
    }
    EXPECT_EQ(TraceSize(), 2u);
}

TEST_F(BattleOrdersArmyTest, MoveOffsetsAreTurnedToTheArmysFacing)
{
    struct SCase
    {
        float fFacing;
        CPoint2i expected;
    };
    // The move-left button's offset is meant for an army facing south (direction 2 of 4).
    const SCase cases[] = {
        {0.0f, CPoint2i(300, 0)},
        {90.0f, CPoint2i(0, 300)},
        {180.0f, CPoint2i(-300, 0)},
        {270.0f, CPoint2i(0, -300)},
    };
    CArmy* pArmy = m_pArmies->GetArmy(0);
    for (const SCase& c : cases)
    {
        pArmy->m_Orientation.SetAngle(c.fFacing);
        COrder order(__LINE__, __FILE__, ARMY_ORDER_MOVE_LEFT, CPoint2i(-300, 0), -1, COrientation());
        order.m_bArmyOrder = true;
        const size_t nBefore = TraceSize();
        m_pBattle->ExecuteArmyOrder(pArmy, &order);
        EXPECT_EQ(order.m_ptTarget, c.expected) << c.fFacing;
        EXPECT_EQ(order.m_nFormationID, pArmy->m_pArmyFormation->m_nID) << c.fFacing;
        // Division by division, the general's division and the wings' 7 and 11 left where they are.
        ASSERT_GT(TraceSize(), nBefore) << c.fFacing;
        for (size_t i = nBefore; i < TraceSize(); ++i)
        {
            const int32_t nDivNo = m_pArmies->GetOrderTrace()[i].nDivision;
            EXPECT_TRUE(nDivNo != 0 && nDivNo != 7 && nDivNo != 11) << nDivNo;
        }
    }
}

TEST_F(BattleOrdersArmyTest, ArmyOrdersReachTheArmyAndUnknownTypesAreDropped)
{
    struct SCase
    {
        int32_t nType;
        bool bDivisionOrders;
        int32_t nStoredSlot; // -1: none
    };
    const SCase cases[] = {
        {0, false, -1},
        {2, false, -1},
        {ARMY_ORDER_HALT, true, -1},
        {ARMY_ORDER_FORMATION, true, -1},
        {11, false, -1},
        {12, false, 1},
        {13, false, 0},
        {17, false, 0},
        {18, false, 1},
        {19, false, -1},
        {-1, false, -1},
        // A division order's type given to the army.
        {ORDER_RETREAT, false, -1},
    };
    CArmy* pArmy = m_pArmies->GetArmy(1);
    for (const SCase& c : cases)
    {
        for (COrder& stored : pArmy->m_aOrders)
            stored.m_nType = ORDER_UNSET;
        const size_t nBefore = TraceSize();
        m_pBattle->m_PendingOrderList.InsertSorted(MakeRecord(0, 1, -1, c.nType, CPoint2i(2000, 3000)));
        m_pBattle->ProcessDispatchedOrders();
        EXPECT_TRUE(m_pBattle->m_PendingOrderList.IsEmpty()) << c.nType;
        EXPECT_EQ(TraceSize() > nBefore, c.bDivisionOrders) << c.nType;
        for (int32_t nSlot = 0; nSlot < 2; ++nSlot)
            EXPECT_EQ(pArmy->m_aOrders[nSlot].m_nType, nSlot == c.nStoredSlot ? c.nType : ORDER_UNSET) << c.nType;
    }
}
