#include "BattlefieldFixtures.h"

#include "battlefield/CellRoomStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace
{
std::vector<CBattlefieldUnit*> UnitsOf(const CBattlefieldUnitList& list)
{
    return std::vector<CBattlefieldUnit*>(list.begin(), list.end());
}

// Fills the list through the store as a cell does, one unit at a time.
void FillThrough(CCellRoomStore& store, CBattlefieldUnitList& list, std::vector<CTestUnit>& units)
{
    for (CTestUnit& unit : units)
    {
        store.MakeRoomForOne(list);
        const std::size_t nRoom = list.GetRoom();
        list.AddTail(&unit);
        ASSERT_EQ(list.GetRoom(), nRoom) << "the list asked the heap itself";
    }
}
} // namespace

TEST(CellRoomStore, AnEmptiedListsRoomGoesToTheNextNewList)
{
    CCellRoomStore store;
    std::vector<CTestUnit> units(3, CTestUnit(nullptr, 0));
    CBattlefieldUnitList first;
    FillThrough(store, first, units);
    EXPECT_EQ(first.GetRoom(), static_cast<std::size_t>(CCellRoomStore::FIRST_ROOM));
    first.RemoveAll();
    store.TakeBack(first);
    EXPECT_EQ(first.GetRoom(), 0U);
    EXPECT_EQ(store.GetSpareCount(), 1U);

    CBattlefieldUnitList second;
    store.MakeRoomForOne(second);
    EXPECT_EQ(second.GetRoom(), static_cast<std::size_t>(CCellRoomStore::FIRST_ROOM));
    EXPECT_EQ(store.GetSpareCount(), 0U);
}

TEST(CellRoomStore, AListThatStillHoldsUnitsKeepsItsRoom)
{
    CCellRoomStore store;
    std::vector<CTestUnit> units(2, CTestUnit(nullptr, 0));
    CBattlefieldUnitList list;
    FillThrough(store, list, units);
    store.TakeBack(list);
    EXPECT_EQ(UnitsOf(list), (std::vector<CBattlefieldUnit*>{&units[0], &units[1]}));
    EXPECT_EQ(store.GetSpareCount(), 0U);
}

// A list past its room moves into a larger one, a spare one when the store has it, and its units
// keep their order: the cells' lists decide the order of the collision and search answers.
TEST(CellRoomStore, AListPastItsRoomKeepsItsUnitsInOrder)
{
    for (const bool bLargerSpare : {false, true})
    {
        SCOPED_TRACE(bLargerSpare ? "a larger spare room" : "no spare room");
        CCellRoomStore store;
        CBattlefieldUnitList list;
        store.MakeRoomForOne(list);
        if (bLargerSpare)
        {
            CBattlefieldUnitList big;
            big.Reserve(CCellRoomStore::FIRST_ROOM * 3);
            store.TakeBack(big);
        }
        std::vector<CTestUnit> units(CCellRoomStore::FIRST_ROOM * 2 + 1, CTestUnit(nullptr, 0));
        FillThrough(store, list, units);
        std::vector<CBattlefieldUnit*> expected;
        for (CTestUnit& unit : units)
            expected.push_back(&unit);
        EXPECT_EQ(UnitsOf(list), expected);
        // The rooms it left behind wait for the next lists.
        EXPECT_GE(store.GetSpareCount(), 1U);
        EXPECT_EQ(list.GetRoom() == static_cast<std::size_t>(CCellRoomStore::FIRST_ROOM * 3), bLargerSpare);
    }
}

// Units walking over the field: the cell a unit leaves empty gives its room away, and the cells'
// lists hold their units in the order they came, as without the store.
TEST(CellRoomStore, TheCellsListsLendTheirRoomsAsTheUnitsWalk)
{
    // A thread of its own starts with an empty store.
    std::thread(
        []
        {
            CBattlefield field;
            field.CreateCellGrid(FIELD_CELL * 4, FIELD_CELL * 4, FIELD_CELL);
            CCellRoomStore& store = *CCellRoomStore::ForThread();
            std::vector<CTestUnit> units(CCellRoomStore::FIRST_ROOM + 8, CTestUnit(&field, 1, CellCentre(0, 0)));
            for (CTestUnit& unit : units)
                unit.Enter();
            std::vector<CBattlefieldUnit*> expected;
            for (CTestUnit& unit : units)
                expected.push_back(&unit);
            EXPECT_EQ(UnitsOf(field.GetCell(0, 0)->GetUnitList(1)), expected);
            for (CTestUnit& unit : units)
                unit.SetPosition(CellCentre(2, 2), true);
            EXPECT_EQ(field.GetCell(0, 0)->GetUnitList(1).GetRoom(), 0U) << "the emptied cell kept its room";
            EXPECT_EQ(UnitsOf(field.GetCell(2, 2)->GetUnitList(1)), expected);
            // From now on the walks trade the rooms there are: no new one is made.
            const std::size_t nSpare = store.GetSpareCount();
            for (const auto& [x, y] : {std::pair{3, 3}, std::pair{1, 2}, std::pair{0, 0}})
            {
                for (CTestUnit& unit : units)
                    unit.SetPosition(CellCentre(x, y), true);
                EXPECT_EQ(UnitsOf(field.GetCell(x, y)->GetUnitList(1)), expected);
                EXPECT_EQ(store.GetSpareCount(), nSpare);
            }
        })
        .join();
}

// A stocked store lends rooms without making any: a sixteenth of them large, and never more than it
// keeps spare.
TEST(CellRoomStore, AStockedStoreHoldsTheRoomsItWasAskedFor)
{
    CCellRoomStore store;
    store.Stock(64);
    EXPECT_EQ(store.GetSpareCount(), 64U);
    store.Stock(10);
    EXPECT_EQ(store.GetSpareCount(), 64U) << "a smaller stock takes nothing away";
    std::vector<std::size_t> rooms;
    for (int32_t i = 0; i < 64; ++i)
    {
        CBattlefieldUnitList list;
        store.MakeRoomForOne(list);
        rooms.push_back(list.GetRoom());
    }
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), static_cast<std::size_t>(CCellRoomStore::FIRST_ROOM)), 60);
    EXPECT_EQ(std::count(rooms.begin(), rooms.end(), static_cast<std::size_t>(CCellRoomStore::FIRST_ROOM * 2)), 4);
    EXPECT_EQ(store.GetSpareCount(), 0U);

    CCellRoomStore capped;
    capped.Stock(CCellRoomStore::MAX_SPARE_ROOMS * 2);
    EXPECT_EQ(capped.GetSpareCount(), CCellRoomStore::MAX_SPARE_ROOMS);
}

// The units of the armies a battle adds stock the thread's store for one list in two units.
TEST(CellRoomStore, TheArmiesTakingTheFieldStockTheStore)
{
    std::thread(
        []
        {
            CBattlefield field;
            MakeOpenField(field, 20, 20);
            auto* pArmy = new CTestArmy(0);
            for (int32_t i = 0; i < 40; ++i)
                pArmy->AddUnit(&field, CellCentre(i % 20, i / 20 * 10));
            field.AddArmy(pArmy);
            CCellRoomStore& store = *CCellRoomStore::ForThread();
            EXPECT_GE(store.GetSpareCount(), 20U);
        })
        .join();
}
