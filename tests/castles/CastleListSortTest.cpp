/*
 * Checks the order that the sorts and sorted insertions of CCastleList leave, by reading back the
 * castle ids. The fixture owns the castles and hands them to the list and the campaign, so a test
 * can empty and refill the list freely. A table pairs key setters with sorts and insertions
 * through member pointers, and one test runs all of it. The other tests take keys with rules of
 * their own, such as finished developments, name bytes, the edition in force, criterion codes and
 * leaders.
 */
#include "castles/CastleList.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Four castles (ids 1 to 4) in the campaign, in that order in the list.
class CastleListSortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int32_t nID = 1; nID <= 4; ++nID)
        {
            m_castles.push_back(MakeCastle(nID, "C", static_cast<DWORD>(nID)));
            // The campaign needs the castles too, since some keys, such as the persons in service,
            // are looked up there by castle id.
            m_campaign.AddCastle(*m_castles.back(), -1);
            m_list.Add(m_castles.back().get());
        }
    }

    std::vector<int32_t> IDs() const
    {
        std::vector<int32_t> ids;
        for (const CCastle* p : m_list)
            ids.push_back(p->m_nCastleID);
        return ids;
    }

    // A finished (or, below 100, unfinished) development of the castle.
    void AddDevelopment(CCastle& castle, int32_t nProgress)
    {
        m_developments.push_back(std::make_unique<CTerritory>());
        m_developments.back()->m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
        m_developments.back()->m_nProgress = nProgress;
        castle.m_lstDevelopments.Add(m_developments.back().get());
    }

    CTestCastleCampaign m_campaign;
    std::vector<std::unique_ptr<CCastle>> m_castles;
    std::vector<std::unique_ptr<CTerritory>> m_developments;
    CCastleList m_list;
};

using TSetKey = std::function<void(CCastle&, CTestCastleCampaign&, int32_t)>;

// One row of the table: how to give a castle a key, and the sort and insertion that must honour
// it.
struct SOrder
{
    const char* pName;
    TSetKey setKey;
    void (CCastleList::*sort)();
    void (CCastleList::*insert)(CCastle*);
    bool bDescending;
};

TSetKey Soldiers(int32_t nType)
{
    return [nType](CCastle& c, CTestCastleCampaign&, int32_t k) { *c.m_Resource.GetSoldierCount(nType) = k; };
}

// The Yarv production key: the stored base output of the category.
TSetKey BaseOutput(double CCastleResource::*pMember)
{
    // pMember is captured by value, as the setter outlives this call. Keys 2, 5, 2, 1 are stored
    // as 1.0, 2.5, 1.0, 0.5.
    return [pMember](CCastle& c, CTestCastleCampaign&, int32_t k) { c.m_Resource.*pMember = k * 0.5; };
}

// Expands to two table rows, ascending then descending. #NAME joins the suffix to form the label
// and ## pastes the name into the member names, so ORDER_PAIR(Name, name) refers to SortByNameAsc,
// InsertSortedByNameAsc and their Desc partners.
#define ORDER_PAIR(NAME, SETTER)                                                                                       \
    SOrder{#NAME "Asc", SETTER, &CCastleList::SortBy##NAME##Asc, &CCastleList::InsertSortedBy##NAME##Asc, false},      \
        SOrder                                                                                                         \
    {                                                                                                                  \
#NAME "Desc", SETTER, &CCastleList::SortBy##NAME##Desc, &CCastleList::InsertSortedBy##NAME##Desc, true         \
    }

std::vector<SOrder> SortOrders()
{
    // One digit after the letter makes text order agree with number order: N1, N2, N5. A key of 10
    // would break that, as N10 sorts before N2.
    const TSetKey name = [](CCastle& c, CTestCastleCampaign&, int32_t k)
    { c.m_strName.SetText(("N" + std::to_string(k)).c_str()); };
    // Read as a signed number, 0x80000000 would be negative and land below the other keys.
    const TSetKey flags = [](CCastle& c, CTestCastleCampaign&, int32_t k)
    {
        // The largest key sets the top bit: flags compare unsigned.
        c.m_dwFlags = k == 5 ? 0x80000000u : static_cast<DWORD>(k);
    };
    const TSetKey service = [](CCastle& c, CTestCastleCampaign& campaign, int32_t k)
    { campaign.m_officers[c.m_nCastleID] = k; };
    const TSetKey supplies = [](CCastle& c, CTestCastleCampaign&, int32_t k) { c.m_Resource.m_nSupplies = k; };
    const TSetKey total = [](CCastle& c, CTestCastleCampaign&, int32_t k) { c.m_Resource.m_nSoldiers4 = k; };
    // Category and field numbers do not run in step: category 0 uses m_dBaseOutput1 and 1 uses
    // m_dBaseOutput0, while 3 uses m_dBaseOutput4 and 4 uses m_dBaseOutput3.
    return {
        ORDER_PAIR(Name, name),
        SOrder{"PhilosophyAsc", [](CCastle& c, CTestCastleCampaign&, int32_t k) { c.m_nPhilosophy = k; },
               &CCastleList::SortByPhilosophyAsc, &CCastleList::InsertSortedByPhilosophyAsc, false},
        ORDER_PAIR(Flags, flags),
        ORDER_PAIR(PersonsInService, service),
        ORDER_PAIR(SupplyProduction, BaseOutput(&CCastleResource::m_dBaseSupplyOutput)),
        ORDER_PAIR(ProductionCat0, BaseOutput(&CCastleResource::m_dBaseOutput1)),
        ORDER_PAIR(ProductionCat1, BaseOutput(&CCastleResource::m_dBaseOutput0)),
        ORDER_PAIR(ProductionCat2, BaseOutput(&CCastleResource::m_dBaseOutput2)),
        ORDER_PAIR(ProductionCat3, BaseOutput(&CCastleResource::m_dBaseOutput4)),
        ORDER_PAIR(ProductionCat4, BaseOutput(&CCastleResource::m_dBaseOutput3)),
        ORDER_PAIR(Supplies, supplies),
        ORDER_PAIR(Soldiers0, Soldiers(0)),
        ORDER_PAIR(Soldiers1, Soldiers(1)),
        ORDER_PAIR(Soldiers2, Soldiers(2)),
        ORDER_PAIR(Soldiers3, Soldiers(3)),
        ORDER_PAIR(Soldiers4, Soldiers(4)),
        ORDER_PAIR(TotalSoldiers, total),
        SOrder{"PopulationDesc", [](CCastle& c, CTestCastleCampaign&, int32_t k) { c.m_Resource.m_nPopulation = k; },
               &CCastleList::SortByPopulationDesc, &CCastleList::InsertSortedByPopulationDesc, true},
    };
}
#undef ORDER_PAIR

// Keys 2, 5, 2, 1 for castles 1 to 4: descending 2, 1, 3, 4 and ascending 4, 1, 3, 2, the two
// castles of key 2 in their first order either way.
TEST_F(CastleListSortTest, EveryOrderIsStableInBothDirections)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    const int32_t anKeys[4] = {2, 5, 2, 1};
    for (const SOrder& order : SortOrders())
    {
        SCOPED_TRACE(order.pName);
        for (int32_t i = 0; i < 4; ++i)
            order.setKey(*m_castles[static_cast<size_t>(i)], m_campaign, anKeys[i]);
        // Each order starts from what the one before left, not from 1, 2, 3, 4. Stability still
        // shows, because castle 1 stands before castle 3 in both expected sequences.
        const std::vector<int32_t> expected =
            order.bDescending ? std::vector<int32_t>{2, 1, 3, 4} : std::vector<int32_t>{4, 1, 3, 2};
        (m_list.*order.sort)();
        EXPECT_EQ(IDs(), expected);
        // Sorting again changes nothing; an insertion goes after the castles of an equal key.
        (m_list.*order.sort)();
        EXPECT_EQ(IDs(), expected);
        auto pExtra = MakeCastle(9);
        m_campaign.AddCastle(*pExtra, -1);
        order.setKey(*pExtra, m_campaign, 2);
        (m_list.*order.insert)(pExtra.get());
        std::vector<int32_t> withExtra = expected;
        // Position 3 is right both ways, as the new key 2 goes behind castles 1 and 3: 2, 1, 3, 9,
        // 4 descending and 4, 1, 3, 9, 2 ascending.
        withExtra.insert(withExtra.begin() + 3, 9);
        EXPECT_EQ(IDs(), withExtra);
        (m_list.*order.insert)(nullptr);
        EXPECT_EQ(m_list.GetCount(), 5);
        // pExtra is destroyed at the end of this pass, so both lists must let go of it first.
        m_list.Remove(pExtra.get());
        m_campaign.GetCastleList().Remove(pExtra.get());
        // Clears the key so that it cannot weigh in a later order, for instance soldiers of one
        // type in the total.
        for (auto& pCastle : m_castles)
            order.setKey(*pCastle, m_campaign, 0);
    }
}

TEST_F(CastleListSortTest, DevelopmentsCountOnlyFinishedOnes)
{
    // Finished developments 2, 1, 2, 0; castle 4 has one unfinished.
    AddDevelopment(*m_castles[0], 100);
    // 120 counts as finished just like 100, while the 99 further down does not.
    AddDevelopment(*m_castles[0], 120);
    AddDevelopment(*m_castles[1], 100);
    AddDevelopment(*m_castles[2], 100);
    AddDevelopment(*m_castles[2], 100);
    AddDevelopment(*m_castles[3], 99);
    m_list.SortByDevelopmentsDesc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{1, 3, 2, 4}));
    m_list.SortByDevelopmentsAsc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{4, 2, 1, 3}));
}

TEST_F(CastleListSortTest, SoldiersOfTypeZeroDescendingKeepTheEqualOnesInOrder)
{
    // Drops the castles that SetUp added; false leaves the objects alone, as m_castles owns them
    // and three are added again below.
    m_list.RemoveAll(false);
    const int32_t anSoldiers[3] = {50, 80, 50};
    for (int32_t i = 0; i < 3; ++i)
    {
        m_castles[static_cast<size_t>(i)]->m_Resource.m_nSoldiers0 = anSoldiers[i];
        m_list.Add(m_castles[static_cast<size_t>(i)].get());
    }
    m_list.SortBySoldiers0Desc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{2, 1, 3}));
}

TEST_F(CastleListSortTest, NamesCompareByteByByte)
{
    m_list.RemoveAll(false);
    m_castles[0]->m_strName.SetText("alpha");
    m_castles[1]->m_strName.SetText("Zeta");
    m_castles[2]->m_strName.SetText("\xE9vora"); // above every ASCII letter as an unsigned byte
    for (int32_t i = 0; i < 3; ++i)
        m_list.Add(m_castles[static_cast<size_t>(i)].get());
    // First bytes decide: Z is 90, a is 97 and the last name starts with 233. Upper case thus goes
    // before lower case, and a signed comparison would read 233 as -23 and put castle 3 first.
    m_list.SortByNameAsc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{2, 1, 3}));
    m_list.SortByNameDesc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(CastleListSortTest, ProductionInTheCirnEditionIsTheCampaignsSum)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    m_campaign.m_production = {{1, 3}, {2, 1}, {3, 4}, {4, 1}};
    // The Yarv key would say otherwise.
    m_castles[1]->m_Resource.m_dBaseOutput1 = 1000.0;
    m_list.SortByProductionCat0Desc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{3, 1, 2, 4}));
    // This scope opens inside the first and takes over for the rest of the test. Castle 2 now
    // leads with its 1000, and the others keep the order 3, 1, 4 from the sort above.
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_list.SortByProductionCat0Desc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{2, 3, 1, 4}));
}

TEST_F(CastleListSortTest, CriteriaAndUnknownCodes)
{
    struct SCase
    {
        int32_t nCriterion;
        std::vector<int32_t> expected;
    };
    m_castles[0]->m_nOrder = 10;
    m_castles[1]->m_nOrder = 30;
    // Codes 4, 5 and 6 rank by prestige, supply score and military in turn. The order for code 8
    // is that of their sums: castle 4 has 1 + 9 + 3 = 13, castle 3 has 5, and castles 1 and 2 tie
    // at 2.
    m_campaign.m_prestige = {{3, 5}, {4, 1}};
    m_campaign.m_supplyScore = {{4, 9}};
    m_campaign.m_military = {{1, 2}, {2, 2}, {4, 3}};
    const SCase cases[] = {
        {0, {2, 1, 3, 4}}, {4, {3, 4, 1, 2}}, {5, {4, 1, 2, 3}}, {6, {4, 1, 2, 3}}, {8, {4, 3, 1, 2}},
    };
    for (const SCase& c : cases)
    {
        // Starts each case from 1, 2, 3, 4 again, since the ties in the expected orders depend on
        // it.
        m_list.RemoveAll(false);
        for (auto& pCastle : m_castles)
            m_list.Add(pCastle.get());
        m_list.SortBy(c.nCriterion);
        EXPECT_EQ(IDs(), c.expected) << c.nCriterion;
    }
    m_list.RemoveAll(false);
    for (int32_t i : {2, 0, 3, 1})
        m_list.Add(m_castles[static_cast<size_t>(i)].get());
    m_list.SortBy(3);
    EXPECT_EQ(IDs(), (std::vector<int32_t>{3, 1, 4, 2})) << "a code without a key keeps the order";
    // Castle 1 is in the list already, yet with a code that has no key it is put at the end a
    // second time.
    m_list.InsertSortedBy(m_castles[0].get(), 7);
    EXPECT_EQ(m_list.GetCount(), 5) << "appended";
}

class CastleLeaderSortTest : public CastleListSortTest
{
protected:
    // Castle i gets a governor of the name, or none for null.
    void SetLeaders(std::initializer_list<const char16_t*> names)
    {
        // i moves on before the null check, so a null name uses up its castle, and the first
        // castle's governor gets id 101. The index is not checked: give no more names than there
        // are castles.
        size_t i = 0;
        for (const char16_t* pName : names)
        {
            CCastle& castle = *m_castles[i++];
            castle.m_pGovernor = nullptr;
            if (!pName)
                continue;
            m_leaders.push_back(MakeCastlePerson(static_cast<int32_t>(100 + i), PERSON_JOB_GOVERNOR));
            m_leaders.back()->m_wstrName.SetText(pName);
            castle.m_pGovernor = m_leaders.back().get();
        }
    }

    // The display names are kept as set (no text variants worked out at each call).
    CEditionScope m_edition{EDITION_FLAG_CIRN};
    std::vector<std::unique_ptr<CPerson>> m_leaders;
};

TEST_F(CastleLeaderSortTest, CastlesWithoutLeaderAreSkippedInDescendingOrder)
{
    m_list.RemoveAll(false);
    SetLeaders({nullptr, u"B", u"A"});
    for (int32_t i = 0; i < 3; ++i)
        m_list.Add(m_castles[static_cast<size_t>(i)].get());
    // Castle 1 has no leader and stays in front, where it was, while B and A are ordered behind
    // it.
    m_list.SortByLeaderNameDesc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{1, 2, 3}));
    m_list.SortByLeaderNameAsc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{3, 2, 1})) << "named leaders go before castles without one";
    // A castle already in the list is not inserted twice.
    m_list.InsertSortedByLeaderNameAsc(m_castles[1].get());
    EXPECT_EQ(m_list.GetCount(), 3);
}

TEST_F(CastleLeaderSortTest, TheCapitalsLeaderIsTheRuler)
{
    SetLeaders({u"D", u"B", u"C", u"A"});
    auto pRuler = MakeCastlePerson(300, PERSON_JOB_RULER);
    pRuler->m_wstrName.SetText(u"Z");
    m_campaign.Nation(1).nCapitalID = 4;
    m_campaign.Nation(1).pRuler = pRuler.get();
    m_castles[3]->SetOwner(1, m_campaign.NationToken(1));
    // By governor the result would be 1, 3, 2, 4; the ruler's Z moves castle 4 from last to first.
    m_list.SortByLeaderNameDesc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{4, 1, 3, 2}));
    m_list.SortByLeaderNameAsc();
    EXPECT_EQ(IDs(), (std::vector<int32_t>{2, 3, 1, 4}));
}
} // namespace
