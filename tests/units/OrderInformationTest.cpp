#include "units/OrderInformation.h"
#include "units/OrderList.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
using SKey = std::tuple<int32_t, int32_t, int32_t>; // step, army, division

COrderInformation* MakeRecord(const SKey& key, int32_t nType = ORDER_MOVE)
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = std::get<0>(key);
    pRecord->m_nArmyIndex = std::get<1>(key);
    pRecord->m_nDivNo = std::get<2>(key);
    pRecord->SetOrder(new COrder(__LINE__, __FILE__, nType, CPoint2i(10, 20), -1, COrientation(16, 4)));
    return pRecord;
}

std::vector<SKey> Keys(const COrderInfoList& list)
{
    std::vector<SKey> keys;
    for (const COrderInformation* pRecord : list)
        keys.emplace_back(pRecord->m_nExecFrame, pRecord->m_nArmyIndex, pRecord->m_nDivNo);
    return keys;
}

// Counts its deletions, so that ownership can be seen.
int g_nDeletedOrders = 0;
class CCountedOrder : public COrder
{
public:
    CCountedOrder() : COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(1, 2), -1, COrientation()) {}
    ~CCountedOrder() override { ++g_nDeletedOrders; }
};
} // namespace

TEST(OrderInformationTest, RecordIsFiftySevenBytes)
{
    std::unique_ptr<COrderInformation> pRecord(MakeRecord({12, 1, 3}));
    std::string bytes = WrittenBytes(*pRecord);
    ASSERT_EQ(bytes.size(), 57u);
    EXPECT_EQ(bytes.substr(0, 16), Le32({1, 1, 3, 12}));
    EXPECT_EQ(bytes.substr(16), WrittenBytes(*pRecord->GetOrder()));
    EXPECT_EQ(pRecord->m_nVersion, 1);

    COrderInformation copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    ASSERT_NE(copy.GetOrder(), nullptr);
    EXPECT_EQ(copy.m_nExecFrame, 12);
    EXPECT_EQ(copy.GetOrder()->m_nType, ORDER_MOVE);
    EXPECT_EQ(copy.GetOrder()->m_Facing.GetAngle(), 90.0f);
    EXPECT_EQ(WrittenBytes(copy), bytes);
    ExpectFileRoundTrip(*pRecord);
}

TEST(OrderInformationTest, RefusedRecordHoldsNoOrder)
{
    std::unique_ptr<COrderInformation> pRecord(MakeRecord({12, 1, 3}));
    std::string bytes = WrittenBytes(*pRecord);
    std::string badVersion = Le32({2}) + bytes.substr(4);
    COrderInformation read;
    read.SetOrder(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(1, 1), -1, COrientation()));
    EXPECT_FALSE(ReadFromBytes(read, badVersion));
    EXPECT_EQ(read.GetOrder(), nullptr);
    EXPECT_EQ(read.m_nVersion, 0);
    // A record whose order is of an unknown version is refused too.
    std::string badOrder = bytes;
    badOrder.replace(16, 4, Le32({9}));
    EXPECT_FALSE(ReadFromBytes(read, badOrder));
    EXPECT_EQ(read.GetOrder(), nullptr);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<COrderInformation>(); });
}

// A peer's frame or a replay names only an army and a division a battle can have, as the order
// file does: each field beyond its limit refuses the record.
TEST(OrderInformationTest, FieldsOutOfRangeAreRefused)
{
    const struct
    {
        SKey key;
        bool bArmyOrder;
        int32_t nTargetArmy;
        int32_t nTargetDiv;
        bool bRead;
    } cases[] = {
        {{12, 1, 3}, false, -1, -1, true},   {{0, 0, 0}, false, 3, 24, true},     {{7, 3, 24}, false, -1, -1, true},
        {{7, 2, -1}, true, -1, -1, true},    {{-1, 1, 3}, false, -1, -1, false},  {{12, 4, 3}, false, -1, -1, false},
        {{12, -1, 3}, false, -1, -1, false}, {{12, 1, 25}, false, -1, -1, false}, {{12, 1, -2}, false, -1, -1, false},
        {{12, 1, -1}, false, -1, -1, false}, {{12, 1, 3}, true, -1, -1, false},   {{12, 1, 3}, false, 4, -1, false},
        {{12, 1, 3}, false, -2, -1, false},  {{12, 1, 3}, false, -1, 25, false},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<COrderInformation> pRecord(MakeRecord(c.key));
        pRecord->GetOrder()->m_bArmyOrder = c.bArmyOrder;
        pRecord->GetOrder()->m_nTargetArmy = c.nTargetArmy;
        pRecord->GetOrder()->m_nTargetDivNo = c.nTargetDiv;
        COrderInformation read;
        EXPECT_EQ(ReadFromBytes(read, WrittenBytes(*pRecord)), c.bRead)
            << std::get<0>(c.key) << " " << std::get<1>(c.key) << " " << std::get<2>(c.key);
        EXPECT_EQ(read.GetOrder() != nullptr, c.bRead);
    }
}

TEST(OrderInformationTest, AssignmentCopiesTheOrderValues)
{
    std::unique_ptr<COrderInformation> pSource(MakeRecord({5, 2, 1}, ORDER_CHARGE));
    pSource->GetOrder()->m_bArmyOrder = true;
    COrderInformation empty;
    empty = *pSource;
    ASSERT_NE(empty.GetOrder(), nullptr);
    EXPECT_NE(empty.GetOrder(), pSource->GetOrder());
    EXPECT_EQ(empty.GetOrder()->m_nType, ORDER_CHARGE);
    EXPECT_TRUE(empty.GetOrder()->m_bArmyOrder);
    EXPECT_EQ(empty.m_nArmyIndex, 2);

    // Without an order in the source, the record keeps its own.
    COrderInformation noOrder;
    noOrder.m_nExecFrame = 9;
    COrder* pKept = empty.GetOrder();
    empty = noOrder;
    EXPECT_EQ(empty.GetOrder(), pKept);
    EXPECT_EQ(empty.GetOrder()->m_nType, ORDER_CHARGE);
    EXPECT_EQ(empty.m_nExecFrame, 9);
}

TEST(OrderInfoListTest, InsertKeepsStepArmyDivisionOrderAndEqualKeysInArrival)
{
    COrderInfoList list;
    COrderInformation* pFirst = MakeRecord({5, 1, 2});
    COrderInformation* pSecond = MakeRecord({5, 1, 2});
    list.InsertSorted(pFirst);
    list.InsertSorted(MakeRecord({5, 0, 7}));
    list.InsertSorted(MakeRecord({4, 1, 0}));
    list.InsertSorted(pSecond);
    EXPECT_EQ(Keys(list), (std::vector<SKey>{{4, 1, 0}, {5, 0, 7}, {5, 1, 2}, {5, 1, 2}}));
    EXPECT_EQ(*std::next(list.begin(), 2), pFirst);
    EXPECT_EQ(*std::next(list.begin(), 3), pSecond);
    EXPECT_TRUE(list.Contains(pSecond));

    // The cases of each field: a smaller step goes first whatever its army, a smaller division
    // only within its step and army, a greater key at the end, a negative division before 0.
    list.InsertSorted(MakeRecord({3, 3, 9}));
    list.InsertSorted(MakeRecord({5, 1, -1}));
    list.InsertSorted(MakeRecord({5, 0, 8}));
    list.InsertSorted(MakeRecord({6, 0, 0}));
    EXPECT_EQ(
        Keys(list),
        (std::vector<SKey>{{3, 3, 9}, {4, 1, 0}, {5, 0, 7}, {5, 0, 8}, {5, 1, -1}, {5, 1, 2}, {5, 1, 2}, {6, 0, 0}}));
    COrderInformation* pTaken = list.RemoveFirst();
    EXPECT_EQ(pTaken->m_nExecFrame, 3);
    EXPECT_FALSE(list.Contains(pTaken));
    delete pTaken;
}

TEST(OrderInfoListTest, ReadingAListWrittenInAnyOrderSortsIt)
{
    // Records written in reverse order (a list of our own bytes).
    std::string bytes = Le32({1, 3});
    for (const SKey& key : {SKey{9, 0, 0}, SKey{2, 1, 1}, SKey{2, 0, 5}})
    {
        std::unique_ptr<COrderInformation> pRecord(MakeRecord(key));
        bytes += WrittenBytes(*pRecord);
    }
    COrderInfoList list;
    ASSERT_TRUE(ReadFromBytes(list, bytes));
    EXPECT_EQ(Keys(list), (std::vector<SKey>{{2, 0, 5}, {2, 1, 1}, {9, 0, 0}}));
    std::string sorted = WrittenBytes(list);
    EXPECT_EQ(sorted.size(), 8u + 3u * 57u);
    COrderInfoList again;
    ASSERT_TRUE(ReadFromBytes(again, sorted));
    EXPECT_EQ(WrittenBytes(again), sorted);

    // Reading appends to what the list holds, sorted among it.
    ASSERT_TRUE(ReadFromBytes(again, bytes));
    EXPECT_EQ(again.GetCount(), 6);
    EXPECT_EQ(Keys(again).front(), (SKey{2, 0, 5}));
    EXPECT_EQ(Keys(again).back(), (SKey{9, 0, 0}));
}

// A replay or an order file of many records in no particular order goes in and comes out sorted with
// equal keys in their arrival order. (A walk of the list per record would make these 60,000 records
// take minutes: the test's time-out catches that; no clock is read here, since a loaded machine
// would make any bound flaky.)
TEST(OrderInfoListTest, ManyRecordsInAScatteredOrderGoInSorted)
{
    constexpr int32_t RECORDS = 60000;
    COrderInfoList written;
    for (int32_t i = 0; i < RECORDS; ++i)
    {
        // Two records of each key, the first made with a move and the second with an attack.
        const int32_t nKey = (i / 2 * 7919) % (RECORDS / 2);
        ASSERT_TRUE(written.PushBack(MakeRecord({nKey / 4, nKey % 4, 0}, i % 2 == 0 ? ORDER_MOVE : ORDER_ATTACK)));
    }
    const std::string bytes = WrittenBytes(written);
    COrderInfoList read;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    COrderInfoList inserted;
    while (COrderInformation* pRecord = read.RemoveFirst())
        inserted.InsertSorted(pRecord);
    ASSERT_EQ(inserted.GetCount(), RECORDS);
    const COrderInformation* pPrevious = nullptr;
    for (const COrderInformation* pRecord : inserted)
    {
        if (pPrevious)
        {
            ASSERT_FALSE(pRecord->IsBefore(*pPrevious));
            if (!pPrevious->IsBefore(*pRecord))
            {
                EXPECT_EQ(pRecord->GetOrder()->m_nType, ORDER_ATTACK) << "the later of two equal keys";
            }
        }
        pPrevious = pRecord;
    }
}

TEST(OrderInfoListTest, BadListsAreRefusedWhole)
{
    COrderInfoList source;
    source.InsertSorted(MakeRecord({1, 0, 0}));
    source.InsertSorted(MakeRecord({2, 0, 0}));
    std::string bytes = WrittenBytes(source);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<COrderInfoList>(); });

    COrderInfoList list;
    list.InsertSorted(MakeRecord({7, 7, 7}));
    EXPECT_FALSE(ReadFromBytes(list, Le32({2}) + bytes.substr(4)));
    std::string badSecond = bytes;
    badSecond.replace(8 + 57, 4, Le32({3}));
    EXPECT_FALSE(ReadFromBytes(list, badSecond));
    EXPECT_FALSE(ReadFromBytes(list, Le32({1, 1000000})));
    EXPECT_FALSE(ReadFromBytes(list, Le32({1, -1})));
    EXPECT_EQ(Keys(list), (std::vector<SKey>{{7, 7, 7}}));

    COrderInfoList empty;
    ASSERT_TRUE(ReadFromBytes(empty, Le32({1, 0})));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(OrderInfoListTest, DeleteAllDeletesOnlyWhenAsked)
{
    g_nDeletedOrders = 0;
    auto* pRecord = new COrderInformation;
    pRecord->SetOrder(new CCountedOrder);
    {
        COrderInfoList borrowed;
        borrowed.InsertSorted(pRecord);
        borrowed.DeleteAll(false);
        EXPECT_TRUE(borrowed.IsEmpty());
    }
    EXPECT_EQ(g_nDeletedOrders, 0) << "the record stays alive";
    COrderInfoList owner;
    owner.InsertSorted(pRecord);
    owner.DeleteAll(true);
    EXPECT_EQ(g_nDeletedOrders, 1) << "the record's order went with it";
    EXPECT_TRUE(owner.IsEmpty());
}

TEST(OrderListTest, EmptyListAnswersNoPointAndFacingZero)
{
    COrderList list;
    EXPECT_EQ(list.GetFirstTargetPoint(), CPoint2i(-1000, -1000));
    EXPECT_EQ(list.GetFirstFacing().GetAngle(), 0.0f);
    list.DeleteFirst();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(OrderListTest, FrontBackSharingAndOwnership)
{
    g_nDeletedOrders = 0;
    {
        COrderList owner;
        owner.PushBack(new CCountedOrder, __LINE__, __FILE__);
        auto* pFront = new COrder(__LINE__, __FILE__, ORDER_CHARGE, CPoint2i(5, 6), -1, COrientation(16, 8));
        owner.PushFront(pFront, __LINE__, __FILE__);
        EXPECT_EQ(owner.GetFirst(), pFront);
        EXPECT_EQ(owner.GetFirstTargetPoint(), CPoint2i(5, 6));
        EXPECT_EQ(owner.GetFirstFacing().GetAngle(), 180.0f);

        COrderList shared;
        shared.AppendList(owner);
        EXPECT_EQ(shared.GetCount(), 2);
        EXPECT_EQ(shared.GetFirst(), pFront);
        shared.DeleteAll(false);

        owner.DeleteFirst();
        EXPECT_EQ(owner.GetFirstTargetPoint(), CPoint2i(1, 2));
        EXPECT_EQ(g_nDeletedOrders, 0);
    }
    EXPECT_EQ(g_nDeletedOrders, 1) << "the list deletes what it still holds";
}

// Popping the first order hands it over: the list forgets it and deletes only what it still holds.
TEST(OrderListTest, PopFrontHandsTheFirstOrderOver)
{
    g_nDeletedOrders = 0;
    std::unique_ptr<COrder> pTaken;
    {
        COrderList list;
        EXPECT_EQ(list.PopFront(), nullptr);
        auto* pFirst = new CCountedOrder;
        list.PushBack(pFirst, __LINE__, __FILE__);
        list.PushBack(new CCountedOrder, __LINE__, __FILE__);
        pTaken.reset(list.PopFront());
        EXPECT_EQ(pTaken.get(), pFirst);
        EXPECT_EQ(list.GetCount(), 1);
    }
    EXPECT_EQ(g_nDeletedOrders, 1);
    pTaken.reset();
    EXPECT_EQ(g_nDeletedOrders, 2);
}

// A long mix of pushes at both ends, pops, hand-overs and appends keeps the order of a double-ended
// queue, whatever room the list reuses after its pops.
TEST(OrderListTest, MixedPushesAndPopsKeepQueueOrder)
{
    COrderList list;
    COrderList other;
    std::deque<COrder*> model;
    std::deque<COrder*> otherModel;
    std::mt19937 generator(39);
    auto make = [](int32_t n)
    { return new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(n, -n), -1, COrientation()); };
    for (int32_t n = 0; n < 2000; ++n)
    {
        switch (generator() % 6)
        {
        case 0:
        case 1:
            model.push_back(make(n));
            list.PushBack(model.back(), __LINE__, __FILE__);
            break;
        case 2:
            model.push_front(make(n));
            list.PushFront(model.front(), __LINE__, __FILE__);
            break;
        case 3:
            ASSERT_EQ(list.PopFront(), model.empty() ? nullptr : model.front());
            if (!model.empty())
            {
                delete model.front();
                model.pop_front();
            }
            break;
        case 4:
            otherModel.push_back(make(n));
            other.PushBack(otherModel.back(), __LINE__, __FILE__);
            other.DeleteFirst();
            otherModel.pop_front();
            otherModel.push_back(make(n));
            other.PushBack(otherModel.back(), __LINE__, __FILE__);
            break;
        default:
            list.TakeAll(other);
            model.insert(model.end(), otherModel.begin(), otherModel.end());
            otherModel.clear();
            EXPECT_TRUE(other.IsEmpty());
            break;
        }
        ASSERT_EQ(list.GetCount(), static_cast<int32_t>(model.size()));
        ASSERT_EQ(list.GetFirst(), model.empty() ? nullptr : model.front());
        ASSERT_TRUE(std::equal(list.begin(), list.end(), model.begin(), model.end()));
    }
}

// A list keeps a lone order in itself and more in its vector: taking all of another list gives the
// same orders in the same order, and the same deletions, whatever each list holds and however it
// came to hold it (pushed, or left after a pop in front).
TEST(OrderListTest, TakeAllBetweenEveryHoldingCount)
{
    for (int32_t nOwn = 0; nOwn <= 3; ++nOwn)
        for (int32_t nOther = 0; nOther <= 3; ++nOther)
            for (bool bOtherPopped : {false, true})
            {
                SCOPED_TRACE(testing::Message() << nOwn << " taking " << nOther << (bOtherPopped ? " popped" : ""));
                g_nDeletedOrders = 0;
                std::vector<COrder*> expected;
                {
                    COrderList list;
                    COrderList other;
                    for (int32_t i = 0; i < nOwn; ++i)
                    {
                        expected.push_back(new CCountedOrder);
                        list.PushBack(expected.back(), __LINE__, __FILE__);
                    }
                    if (bOtherPopped)
                    {
                        other.PushBack(new CCountedOrder, __LINE__, __FILE__);
                        other.PushBack(new CCountedOrder, __LINE__, __FILE__);
                        other.DeleteFirst();
                        other.DeleteFirst();
                        other.PushBack(new CCountedOrder, __LINE__, __FILE__);
                        other.PushBack(new CCountedOrder, __LINE__, __FILE__);
                        other.DeleteFirst();
                        other.DeleteFirst();
                    }
                    for (int32_t i = 0; i < nOther; ++i)
                    {
                        expected.push_back(new CCountedOrder);
                        other.PushBack(expected.back(), __LINE__, __FILE__);
                    }
                    const int32_t nPopped = g_nDeletedOrders;
                    list.TakeAll(other);
                    EXPECT_TRUE(other.IsEmpty());
                    EXPECT_EQ(other.GetCount(), 0);
                    EXPECT_EQ(other.begin(), other.end());
                    EXPECT_EQ(list.GetCount(), nOwn + nOther);
                    EXPECT_EQ(list.GetFirst(), expected.empty() ? nullptr : expected.front());
                    EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin(), expected.end()));
                    EXPECT_EQ(g_nDeletedOrders, nPopped) << "nothing is deleted in the hand-over";
                    // Both lists go on working after the hand-over.
                    other.PushFront(new CCountedOrder, __LINE__, __FILE__);
                    EXPECT_EQ(other.GetCount(), 1);
                    g_nDeletedOrders = 0;
                }
                EXPECT_EQ(g_nDeletedOrders, nOwn + nOther + 1) << "each order is deleted once, by its owner";
            }
}

// Orders made on one thread may be deleted on another, and both threads end cleanly.
TEST(OrderListTest, OrdersCrossThreads)
{
    std::vector<COrder*> made;
    std::thread maker(
        [&made]
        {
            for (int32_t n = 0; n < 100; ++n)
                made.push_back(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(n, n), -1, COrientation()));
        });
    maker.join();
    std::thread deleter(
        [&made]
        {
            for (COrder* pOrder : made)
                delete pOrder;
            // The deleted blocks are made again here, with their values set anew.
            auto pAgain = std::make_unique<COrder>(__LINE__, __FILE__, ORDER_CHARGE, CPoint2i(3, 4), 7, COrientation());
            EXPECT_EQ(pAgain->GetTargetPoint(), CPoint2i(3, 4));
            EXPECT_EQ(pAgain->m_nFormationID, 7);
            EXPECT_EQ(pAgain->m_nTargetArmy, -1);
        });
    deleter.join();
}
