/*
 * Exercises the parts of CCastleList other than sorting: its binary form, lookups, membership,
 * nearest-castle searches, sums and filtered collections. The fixture's Add builds a castle,
 * registers it with the campaign and appends it to the list, and a test then sets figures on the
 * castle or in the campaign before it asks the list. Expected values sit on the edges, such as
 * ties, inclusive or strict limits, zero population, rounding and integer overflow.
 */
#include "castles/CastleList.h"

#include "CastleFixtures.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class CastleListTest : public ::testing::Test
{
protected:
    // Returns the castle so that a test can set its figures in the same statement. A nation of -1
    // means none, and m_castles keeps the ownership.
    CCastle* Add(int32_t nID, int32_t nNationID = -1, CPoint2i pt = {200, 200})
    {
        m_castles.push_back(MakeCastle(nID, "C", static_cast<DWORD>(nID)));
        CCastle* p = m_castles.back().get();
        m_campaign.AddCastle(*p, nNationID);
        p->m_ptMapPosition = pt;
        m_list.Add(p);
        return p;
    }

    std::vector<int32_t> IDs(const CCastleList& list) const
    {
        std::vector<int32_t> ids;
        for (const CCastle* p : list)
            ids.push_back(p->m_nCastleID);
        return ids;
    }

    CTestCastleCampaign m_campaign;
    std::vector<std::unique_ptr<CCastle>> m_castles;
    CCastleList m_list;
};

TEST_F(CastleListTest, AnEmptyListIsTwoWords)
{
    CCastleList empty;
    EXPECT_EQ(WrittenBytes(empty), Le32({1, 0}));
    CCastleList read;
    ASSERT_TRUE(ReadFromBytes(read, Le32({1, 0})));
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(CastleListTest, CastlesRoundTripByteForByteAndAreAppended)
{
    Add(3)->m_strName.SetText("North");
    Add(5)->m_Resource.m_nPopulation = 900;
    const std::string bytes = WrittenBytes(m_list);
    CCastleList copy;
    // A castle already in the list shows that reading appends: it stays first and the read castles
    // follow at 2 and 3, as GetAt counts from 1.
    auto pKept = MakeCastle(8);
    copy.Add(pKept.get());
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetAt(1), pKept.get());
    EXPECT_STREQ(copy.GetAt(2)->GetName(), "North");
    EXPECT_EQ(copy.GetAt(3)->GetPopulation(), 900);
    // Leaves just the read castles for the comparison. pKept belongs to its unique_ptr, so it also
    // has to be out before RemoveAll(true) frees what the list holds.
    copy.Remove(pKept.get());
    EXPECT_EQ(WrittenBytes(copy), bytes);
    copy.RemoveAll(true);
}

TEST_F(CastleListTest, BadRecordsFailAndAddNothing)
{
    Add(3);
    Add(5);
    const std::string good = WrittenBytes(m_list);
    std::string brokenSecond = good;
    // The second castle's version word, found after the first castle's record.
    CFileStream first;
    // Writes the first castle alone to learn the length of its record; the list's own header takes
    // the 8 bytes before it.
    first.OpenMemoryForWrite();
    m_castles[0]->Write(first);
    brokenSecond.replace(8 + first.GetMemory().size(), 4, Le32({44}));
    // In turn: a list version of 2, a count of 1 with no castle after it, a negative count, a
    // count of 3 with two records, a broken second castle, and a last byte cut off.
    for (const std::string& bad : {Le32({2, 0}), Le32({1, 1}), Le32({1, -1}), Le32({1, 3}) + good.substr(8),
                                   brokenSecond, good.substr(0, good.size() - 1)})
    {
        CCastleList list;
        // Where the first castle reads well before the failure, it must not stay in the list
        // either.
        EXPECT_FALSE(ReadFromBytes(list, bad));
        EXPECT_TRUE(list.IsEmpty());
    }
}

TEST_F(CastleListTest, LookupsByIdPositionAndNeighbour)
{
    CCastle* pA = Add(3);
    CCastle* pB = Add(5);
    CCastle* pC = Add(7);
    EXPECT_EQ(m_list.FindByID(5), pB);
    EXPECT_EQ(m_list.FindByID(4), nullptr);
    EXPECT_EQ(m_list.GetAt(0), nullptr);
    EXPECT_EQ(m_list.GetAt(3), pC);
    EXPECT_EQ(m_list.GetAt(4), nullptr);
    EXPECT_EQ(m_list.GetNextWrapped(pC), pA);
    EXPECT_EQ(m_list.GetPrevWrapped(pA), pC);
    EXPECT_EQ(m_list.GetNextWrapped(pA), pB);
    auto pOutside = MakeCastle(9);
    EXPECT_EQ(m_list.GetNextWrapped(pOutside.get()), nullptr);
    EXPECT_EQ(CCastleList().GetPrevWrapped(pA), nullptr);
    // A nation of one castle: both ways lead back to it.
    CCastleList one;
    one.Add(pB);
    EXPECT_EQ(one.GetNextWrapped(pB), pB);
    EXPECT_EQ(one.GetPrevWrapped(pB), pB);
    EXPECT_EQ(m_list.GetPrevWrapped(pB), pA);
    // Castle 7 was added without a nation, so the lookup goes by the nation's capital id and not
    // by the castle's owner.
    m_campaign.Nation(2).nCapitalID = 7;
    EXPECT_EQ(m_list.FindCapitalOf(2), pC);
    EXPECT_EQ(m_list.FindCapitalOf(3), nullptr);
}

TEST_F(CastleListTest, MembershipChanges)
{
    CCastle* pA = Add(3);
    CCastle* pB = Add(5);
    // Add takes a castle a second time but ignores null, while AddUnique skips one that is
    // present. Remove below takes out both entries of castle 3.
    m_list.Add(pA);
    m_list.Add(nullptr);
    m_list.AddUnique(pB);
    EXPECT_EQ(IDs(m_list), (std::vector<int32_t>{3, 5, 3}));
    m_list.Remove(pA);
    EXPECT_EQ(IDs(m_list), (std::vector<int32_t>{5}));
    CCastleList other;
    other.CopyFrom(m_list);
    // Appending a list to itself must stop at the length it had at the start, so one entry becomes
    // two. RemoveAllIn then clears both, though m_list holds the castle once.
    other.AppendAll(other);
    EXPECT_EQ(other.GetCount(), 2);
    other.RemoveAllIn(m_list);
    EXPECT_TRUE(other.IsEmpty());
}

TEST_F(CastleListTest, NearestAndMostPopulousTies)
{
    CCastle* pA = Add(3, -1, {0, 10});
    CCastle* pB = Add(5, -1, {10, 0});
    CCastle* pC = Add(7, -1, {50, 0});
    m_campaign.m_moveCost = [](int32_t nCastleID, const CPoint2i&) { return nCastleID == 7 ? 1 : 4; };
    // The limit is inclusive: castles 3 and 5 both lie at distance 10, so 10 finds one and 9 finds
    // none.
    EXPECT_EQ(m_list.FindNearestWithin({0, 0}, -1, 0, 10, false), pB) << "the later of two at 10";
    EXPECT_EQ(m_list.FindNearestWithin({0, 0}, -1, 0, 9, false), nullptr);
    // With true the move cost decides, so castle 7 wins with 1 against 4 although it lies furthest
    // away.
    EXPECT_EQ(m_list.FindNearestWithin({0, 0}, -1, 0, 1000, true), pC);
    EXPECT_EQ(m_list.FindNearest({0, 0}), pC);
    // The flag takes castle 7 out of the search and leaves a tie at cost 4. FindNearest keeps the
    // earlier castle, unlike FindNearestWithin above, so swapping one for the other changes ties.
    pC->m_bFlag3 = true;
    EXPECT_EQ(m_list.FindNearest({0, 0}), pA) << "the earlier of two";
    pA->m_Resource.m_nPopulation = 100;
    pB->m_Resource.m_nPopulation = 100;
    EXPECT_EQ(m_list.FindMostPopulous(-1), pA);
    EXPECT_EQ(m_list.FindMostPopulous(4), nullptr);
}

TEST_F(CastleListTest, NearestWithinARelation)
{
    m_campaign.Nation(1);
    m_campaign.Nation(2);
    m_campaign.m_Relations[{1, 2}] = 0;
    // The nation's own castle is nearer, 5 against 8, so a search that ignored the relation would
    // return it.
    Add(3, 1, {0, 5});
    CCastle* pEnemy = Add(5, 2, {0, 8});
    EXPECT_EQ(m_list.FindNearestWithin({0, 0}, 1, 1, 100, false), pEnemy);
    EXPECT_EQ(m_list.FindNearestWithin({0, 0}, 1, 32, 100, false), m_list.GetAt(1));
    CCastleList out;
    m_campaign.m_moveCost = [](int32_t, const CPoint2i&) { return 2; };
    m_list.CollectWithinMoveTime({0, 0}, &out, 1, 120, 1);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{5}));
    // A cost of 2 comes to a time of 120, so the limit of 120 took castle 5 and 119 takes none.
    // The output list is not cleared, and its one entry is from the call before.
    m_list.CollectWithinMoveTime({0, 0}, &out, 1, 119, -1);
    EXPECT_EQ(out.GetCount(), 1);
}

TEST_F(CastleListTest, AverageIncomePerHeadCountsWholeCoinsPerCastle)
{
    m_campaign.Nation(1);
    CCastle* pA = Add(3, 1);
    CCastle* pB = Add(5);
    EXPECT_EQ(m_list.GetAverageIncomePerHead(-1), 0.0);
    pA->m_Resource.m_nPopulation = 7;
    pB->m_Resource.m_nPopulation = 13;
    const double dA = pA->RefreshIncomePerHead();
    const double dB = pB->RefreshIncomePerHead();
    ASSERT_GT(dA * 7 - std::trunc(dA * 7), 0.0); // the fixture has a fraction to drop
    // Each castle's income is cut to whole coins before the sum, which is then divided by 7 + 13 =
    // 20 heads. Cutting after the sum could differ: 1.6 + 1.6 gives 3, but 1 + 1 gives 2.
    EXPECT_DOUBLE_EQ(m_list.GetAverageIncomePerHead(-1), (std::trunc(dA * 7) + std::trunc(dB * 13)) / 20);
    EXPECT_DOUBLE_EQ(m_list.GetAverageIncomePerHead(1), std::trunc(dA * 7) / 7);
}

TEST_F(CastleListTest, SumsAndAveragesNeverDivideByZero)
{
    m_campaign.Nation(1);
    CCastle* pA = Add(3, 1);
    CCastle* pB = Add(5);
    EXPECT_EQ(m_list.GetAverageOrder(-1), 0.0);
    EXPECT_EQ(m_list.GetIncomePerHead(-1), 0.0);
    EXPECT_EQ(m_list.GetAverageUnrest(-1), 0);
    pA->m_nWealth = 500;
    pA->m_nUnrest = 40;
    EXPECT_FALSE(std::isnan(m_list.GetIncomePerHead(1)));
    EXPECT_EQ(m_list.GetIncomePerHead(1), 0.0);
    pA->m_Resource.m_nPopulation = 100;
    pA->m_nOrder = 50;
    pB->m_Resource.m_nPopulation = 300;
    pB->m_nOrder = 10;
    pB->m_nUnrest = 11;
    EXPECT_EQ(m_list.GetTotalPopulation(-1), 400);
    EXPECT_EQ(m_list.GetTotalPopulation(1), 100);
    // Weighted by population: (50 * 100 + 10 * 300) / 400 = 20, where a plain mean would be 30.
    EXPECT_DOUBLE_EQ(m_list.GetAverageOrder(-1), 20.0);
    EXPECT_DOUBLE_EQ(m_list.GetIncomePerHead(-1), 1.25);
    EXPECT_EQ(m_list.GetAverageUnrest(-1), 18); // (4000 + 3300) / 400 = 18.25
    pA->m_Resource.m_dBaseOutput3 = 1.6;
    pB->m_Resource.m_dBaseOutput3 = 1.6;
    pB->m_Resource.m_dBaseOutput0 = 2.5;
    pB->m_Resource.m_dBaseOutput4 = 0.6;
    CTerritory development;
    pB->m_lstDevelopments.Add(&development);
    // The sum is cut at the end, not castle by castle: 1.6 + 1.6 = 3.2 gives 3.
    EXPECT_EQ(m_list.GetTotalBaseOutputType3(true), 3);
    // False counts just the castles with developments, here castle 5 alone, and 1.6 gives 1.
    EXPECT_EQ(m_list.GetTotalBaseOutputType3(false), 1);
    // Adds two outputs of castle 5 before cutting: 2.5 + 0.6 = 3.1 gives 3, where cutting each
    // first would give 2.
    EXPECT_EQ(m_list.GetTotalBaseOutputFoot(false), 3);
    EXPECT_EQ(m_list.GetTotalBaseOutputType2(true), 0);
}

TEST_F(CastleListTest, SumsOfDamagedValuesStayWithinTheIntRange)
{
    CCastle* pA = Add(3);
    CCastle* pB = Add(5);
    // Two such values overflow a 32-bit sum, so the totals have to stop at INT32_MAX.
    pA->m_Resource.m_nPopulation = INT32_MAX;
    pB->m_Resource.m_nPopulation = INT32_MAX;
    pA->m_Resource.m_nSoldiers0 = INT32_MAX;
    pA->m_Resource.m_nSoldiers1 = INT32_MAX;
    EXPECT_EQ(m_list.GetTotalPopulation(-1), INT32_MAX);
    EXPECT_EQ(pA->m_Resource.GetSoldiers(false, false, 1, -1), INT32_MAX);
    EXPECT_EQ(m_list.GetTotalSoldiers(), INT32_MAX);
    pA->m_nOrder = 90;
    // INT32_MIN has no positive counterpart in 32 bits, so negating it there would overflow; the
    // result still has to be the cap of 100.
    m_list.LowerOrder(INT32_MIN);
    EXPECT_EQ(pA->m_nOrder, 100);
    m_campaign.m_moveCost = [](int32_t, const CPoint2i&) { return INT32_MAX; };
    EXPECT_EQ(pA->GetMoveTimeTo(*pB, {0, 0}), INT32_MAX);
}

TEST_F(CastleListTest, OrderLowersAndIsCapped)
{
    CCastle* pA = Add(3);
    CCastle* pB = Add(5);
    pA->m_nOrder = 20;
    pB->m_nOrder = 90;
    m_list.LowerOrder(30);
    EXPECT_EQ(pA->m_nOrder, 0);
    EXPECT_EQ(pB->m_nOrder, 60);
    pB->m_nOrder = 90;
    // A negative amount raises the order: 90 + 30 = 120 is capped at 100.
    m_list.LowerOrder(-30);
    EXPECT_EQ(pB->m_nOrder, 100);
}

TEST_F(CastleListTest, CollectionsOfNationAndRevolt)
{
    m_campaign.Nation(1);
    Add(3);
    Add(9, 1);
    Add(5);
    Add(7)->m_bInRevolt = true;
    CCastleList out;
    m_list.CollectOfNation(-1, &out);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{7, 5, 3})) << "castles without nation, highest id first";
    CCastleList ofNation;
    m_list.CollectOfNation(1, &ofNation);
    EXPECT_EQ(IDs(ofNation), (std::vector<int32_t>{9}));
    CCastleList rebels;
    m_list.CollectRebelling(&rebels);
    EXPECT_EQ(IDs(rebels), (std::vector<int32_t>{7}));
}

TEST_F(CastleListTest, ThreatenedCastlesAndArmyStrengths)
{
    CCastle* pA = Add(3);
    CCastle* pB = Add(5);
    CCastle* pC = Add(7);
    Add(9);
    // Castle 3: share exactly 0.75, taken only when 300 is below population / 100.
    m_campaign.m_hostileNear = {{3, 100}, {5, 100}, {7, 50}};
    // The share is friendly / (friendly + hostile): 300 / 400 = 0.75 for castle 3, 200 / 300 =
    // 0.67 for castle 5 and 1000 / 1050 = 0.95 for castle 7. Castle 5 lies below 0.75 and is taken
    // in both full collections.
    m_campaign.m_friendlyNear = {{3, 300}, {5, 200}, {7, 1000}};
    pA->m_Resource.m_nPopulation = 30000;
    CCastleList out;
    m_list.CollectThreatened(&out, 5);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{5}));
    pA->m_Resource.m_nPopulation = 30100;
    // In whole numbers 100099 / 100 is 1000, which castle 7's 1000 is not below; with the fraction
    // kept, 1000.99 would let it in.
    pC->m_Resource.m_nPopulation = 100099;
    CCastleList again;
    m_list.CollectThreatened(&again, 5);
    EXPECT_EQ(IDs(again), (std::vector<int32_t>{3, 5}));
    CCastleList limited;
    m_list.CollectThreatened(&limited, 1);
    EXPECT_EQ(IDs(limited), (std::vector<int32_t>{3}));
    (void)pB;
    CCastleList strong;
    // True looks at friendly strength, with the upper bound first: of 300, 200 and 1000, just 300
    // lies between 200 and 1000.
    m_list.CollectByArmyStrength(&strong, true, 1000, 200);
    EXPECT_EQ(IDs(strong), (std::vector<int32_t>{3})) << "both bounds are strict";
    CCastleList hostile;
    // Hostile strengths 100, 100 and 50 lie between 0 and 101; castle 9 has none near and falls to
    // the strict lower bound.
    m_list.CollectByArmyStrength(&hostile, false, 101, 0);
    EXPECT_EQ(IDs(hostile), (std::vector<int32_t>{3, 5, 7}));
}

TEST_F(CastleListTest, TotalsOfTheCastlesFigures)
{
    Add(3)->m_Resource.m_nSoldiers1 = 10;
    Add(5)->m_Resource.m_nSoldiers3 = 5;
    m_campaign.m_military = {{3, 7}, {5, 1}};
    m_campaign.m_prestige = {{5, 20}};
    m_campaign.m_supplyScore = {{3, 4}};
    EXPECT_EQ(m_list.GetTotalMilitaryPower(), 8);
    EXPECT_EQ(m_list.GetTotalPrestige(), 20);
    EXPECT_EQ(m_list.GetTotalSupplyScore(), 4);
    // The score is the sum of the three totals above: 8 + 20 + 4.
    EXPECT_EQ(m_list.GetTotalCastleScore(), 32);
    EXPECT_EQ(m_list.GetTotalSoldiers(), 15);
}

// The briefing's soldiers: every castle's, or only those of the castles with developments.
TEST_F(CastleListTest, TotalForcesOfEveryCastleOrOfThoseWithDevelopments)
{
    Add(3)->m_Resource.m_nSoldiers1 = 10;
    CCastle* pBuilt = Add(5);
    pBuilt->m_Resource.m_nSoldiers3 = 5;
    // False asks for the castles with developments, and there is none yet.
    EXPECT_EQ(m_list.GetTotalForces(false), 0);
    CTerritory development;
    pBuilt->m_lstDevelopments.Add(&development);
    EXPECT_EQ(m_list.GetTotalForces(true), 15);
    EXPECT_EQ(m_list.GetTotalForces(false), 5);
    pBuilt->m_lstDevelopments.Remove(&development);
}

TEST_F(CastleListTest, SelectionByCriterionKeepsThisListsFirstCastles)
{
    Add(3)->m_nOrder = 10;
    Add(5)->m_nOrder = 50;
    Add(7)->m_nOrder = 30;
    auto pForeign = MakeCastle(20);
    pForeign->m_nOrder = 40;
    CCastleList out;
    out.Add(pForeign.get());
    // The limit of 2 goes by place in this list: castles 3 and 5 are taken and castle 7 is not,
    // though its 30 beats castle 3's 10. They join what out already holds, highest order first:
    // 50, 40, 10.
    m_list.SelectByCriterion(0, &out, 2);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{5, 20, 3}));
    CCastleList none;
    m_list.SelectByCriterion(0, &none, 0);
    EXPECT_TRUE(none.IsEmpty());
}
} // namespace
