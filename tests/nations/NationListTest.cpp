/*
 * Checks the nation list: its stored form, lookups, sorts, filters by relation, and the handing
 * out of colours and flags. The helpers come first: CNations makes nations and lists them, IDs
 * turns the list's present order into numbers to compare, and Strengths and Colors build the
 * arguments for the assignments. Where an answer depends on castles, armies or commanders, the
 * nations are tied to a CNationTestCampaign that must be filled before the list is asked. Several
 * tests go on with the order or values left by their earlier steps, so their statements cannot be
 * moved freely.
 */
#include "nations/NationList.h"

#include "NationFixtures.h"

#include "support/EditionScope.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Nations of the ids, owned by the test.
class CNations
{
public:
    // The list gets plain pointers while m_owned keeps the nations. Growth of the vector moves the
    // unique_ptrs and not the nations, so the pointers listed earlier stay good.
    explicit CNations(std::initializer_list<int32_t> ids, CNationCampaign* pCampaign = nullptr)
    {
        for (int32_t nID : ids)
        {
            m_owned.push_back(MakeNation(nID, pCampaign));
            list.Add(m_owned.back().get());
        }
    }
    // Counts in the order of construction, not of the list: after a sort, nations[0] is still the
    // nation of the first id given.
    CNation& operator[](size_t n) { return *m_owned[n]; }

    CNationList list;

private:
    std::vector<std::unique_ptr<CNation>> m_owned;
};

std::vector<int32_t> IDs(const CNationList& list)
{
    std::vector<int32_t> ids;
    for (const CNation* pNation : list)
        ids.push_back(pNation->m_nID);
    return ids;
}

// A list that deletes the nations it read.
class COwningNationList : public CNationList
{
public:
    ~COwningNationList() override { Clear(true); }
};

CUIntMap Strengths(std::initializer_list<std::pair<int32_t, int32_t>> values)
{
    CUIntMap map;
    for (auto [nID, nStrength] : values)
        map.Set(static_cast<DWORD>(nID), static_cast<DWORD>(nStrength));
    return map;
}

CIntSet Colors(std::initializer_list<int32_t> values)
{
    CIntSet set;
    set.insert(values.begin(), values.end());
    return set;
}
} // namespace

TEST(NationListTest, RoundTripsByteForByteAndRefusesAnotherVersion)
{
    CNations nations({4, 9});
    nations[0].m_strName.SetText("Hesk");
    nations[1].m_nColorIndex = 7;
    const std::string bytes = WrittenBytes(nations.list);
    // The list opens with its version, 1, and the number of nations, 2, as four-byte values; the
    // first nation follows at byte 8.
    EXPECT_EQ(bytes.substr(0, 8), Le32({1, 2}));

    COwningNationList read;
    CNation held;
    // A nation already in the list shows that reading appends. It lives on the stack, so it has to
    // be taken out again before the list's destructor deletes what it holds.
    read.Add(&held);
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    EXPECT_EQ(IDs(read), (std::vector<int32_t>{-1, 4, 9})) << "the nations held stay first";
    read.RemoveByIDs(
        []
        {
            CIntList ids;
            ids.Add(-1);
            return ids;
        }());
    // With the held nation gone the list has just the two it read, so the bytes must match; with
    // it the count alone would be 3.
    EXPECT_EQ(WrittenBytes(read), bytes);
    EXPECT_STREQ(read.FindByID(4)->m_strName.GetText(), "Hesk");

    // Version 2, a count beyond the bytes, and a nation of an unknown version: nothing changes.
    COwningNationList refused;
    // Each case swaps one field and keeps the rest: the list's version at byte 0, the count at
    // byte 4 with records for two nations behind it, and the first nation's own version at byte 8.
    EXPECT_FALSE(ReadFromBytes(refused, Le32({2}) + bytes.substr(4)));
    EXPECT_FALSE(ReadFromBytes(refused, Le32({1, 50}) + bytes.substr(8)));
    std::string damaged = bytes;
    damaged.replace(8, 4, Le32({CNation::WRITE_VERSION + 1}));
    EXPECT_FALSE(ReadFromBytes(refused, damaged));
    // Not even the two whole nations read before the count of 50 ran out of bytes are kept.
    EXPECT_EQ(refused.GetCount(), 0);
}

TEST(NationListTest, LookupsByIDNameAndOrder)
{
    CNations nations({3, 60, 61});
    nations[0].m_strName.SetText("Vrenn");
    nations[1].m_strName.SetText("vrenn");
    // The two names differ in their first letter's case alone, and the lower-case one stands
    // second, so a search blind to case would stop at nations[0].
    EXPECT_EQ(nations.list.FindByName("vrenn"), &nations[1]) << "case counts";
    EXPECT_EQ(nations.list.FindByName("VRENN"), nullptr);
    EXPECT_EQ(nations.list.GetNext(61), &nations[0]) << "the last wraps round";
    EXPECT_EQ(nations.list.GetNext(3), &nations[1]);
    EXPECT_EQ(nations.list.GetNext(5), nullptr);
    EXPECT_EQ(nations.list.GetHighestID(-1), 62) << "60 is reported as 62";
    EXPECT_EQ(nations.list.GetHighestID(3), 3);

    CNations two({3, 61});
    // 61 is left out of the highest id, so beside it 3 is the answer.
    EXPECT_EQ(two.list.GetHighestID(-1), 3);
    CNations one({8});
    EXPECT_EQ(one.list.GetNext(8), &one[0]);
    EXPECT_EQ(CNationList().GetHighestID(-1), 0);
}

TEST(NationListTest, PowersAndTheNearestCapital)
{
    CNationTestCampaign campaign;
    CNations nations({1, 2, 3}, &campaign);
    nations[0].m_Intelligence.m_anStrength[0][RELATION_SELF] = 500;
    nations[1].m_Intelligence.m_anStrength[0][RELATION_SELF] = 900;
    nations[2].m_Intelligence.m_anStrength[0][RELATION_SELF] = 500;
    // The argument is the nation left out: without nation 2 and its 900, the highest is 500.
    EXPECT_EQ(nations.list.GetMaxMilitaryPower(2), 500);
    EXPECT_EQ(nations.list.FindStrongest(1), &nations[1]);
    EXPECT_EQ(nations.list.FindWeakest(2), &nations[0]) << "the first of equals";
    EXPECT_EQ(nations.list.GetTotalMilitaryPower(), 1900);

    campaign.AddCastle(10, 1).point = CPoint2i(100, 100);
    campaign.AddCastle(20, 2).point = CPoint2i(10, 10);
    // Castle 30 lies exactly at the point asked about but belongs to nation 1, while nation 3
    // names it as its capital. Nation 3 is therefore passed over, and nation 2 at (10, 10) is
    // nearer than nation 1 at (100, 100).
    campaign.AddCastle(30, 1).point = CPoint2i(0, 0);
    nations[0].m_nCapitalID = 10;
    nations[1].m_nCapitalID = 20;
    nations[2].m_nCapitalID = 30;
    EXPECT_EQ(nations.list.FindNearestCapital(CPoint2i(0, 0), 9), &nations[1]) << "30 is not nation 3's";
    EXPECT_EQ(nations.list.FindNearestCapital(CPoint2i(0, 0), 2), &nations[0]);
}

TEST(NationListTest, ResortsKeepOrReverseEqualsAsTheirOrderSays)
{
    CNationTestCampaign campaign;
    CNations nations({1, 2, 3}, &campaign);
    // No strengths are set, so the three nations tie and the order 1, 2, 3 comes out reversed. The
    // sort by name below starts from that order.
    nations.list.SortByStrengthDesc();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{3, 2, 1})) << "equal strength turns round";
    for (size_t i = 0; i < 3; ++i)
        nations[i].m_strName.SetText("Same");
    nations.list.SortByName();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{3, 2, 1})) << "equal names keep their order";

    nations[0].m_strName.SetText("Brolm");
    nations[2].m_strName.SetText("Zorvelt");
    nations.list.SortByNameDesc();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{3, 2, 1}));
    nations.list.SortByName();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{1, 2, 3}));

    // Each nation's own count of commanders, and of castle armies with its world armies.
    campaign.m_commanders = {{1, 4}, {2, 9}, {3, 1}};
    nations.list.SortByCommanderCountDesc();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{2, 1, 3}));
    nations.list.SortByCommanderCount();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{3, 1, 2}));
    campaign.m_castleArmies = {{1, 1}, {3, 1}};
    // Nation 1 now has one castle army and one world army, two in all, against one for nation 3
    // and none for nation 2.
    nations[0].m_listArmies.Add(70);
    nations.list.SortByArmyCountDesc();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{1, 3, 2}));

    nations[0].m_mapFriendliness.Set(2, 90);
    nations[2].m_mapFriendliness.Set(2, 20);
    // The nation asked about comes first, then the others from the friendliest down: 90 before 20.
    nations.list.SortByFriendlinessToward(&nations[1]);
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{2, 1, 3}));

    nations[2].m_Intelligence.m_anStrength[0][RELATION_SELF] = 50;
    nations[0].m_Intelligence.m_anStrength[0][RELATION_SELF] = 40;
    nations[0].m_Intelligence.m_anStrength[0][RELATION_MILITARY_ALLY] = 20;
    // Strongest first, though the name has no Desc: 50, 40, 0. Counting allies lifts nation 1 to
    // 40 + 20 = 60, past nation 3's 50.
    nations.list.SortByMilitaryPower();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{3, 1, 2}));
    nations.list.SortByAlliedPower();
    EXPECT_EQ(IDs(nations.list), (std::vector<int32_t>{1, 3, 2}));
}

TEST(NationListTest, FiltersByRelation)
{
    CNations nations({1, 2, 3});
    nations[1].m_setAtWar.insert(1);
    nations[2].m_setMilitaryTreaties.insert(1);
    CNationList out;
    // Nation 2 is put in beforehand to show that the mask filters replace the contents of out:
    // appending would give 2, 1, 2. The nation itself matches this mask along with the one at war
    // with it.
    out.Add(&nations[1]);
    nations.list.CollectByRelation(out, &nations[0], 1 | 32);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{1, 2}));
    nations.list.CollectByRelationNotInMask(out, &nations[0], 1 | 32);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{3}));
    // Takes a single relation level instead of a mask, and adds to the 3 left by the call before.
    nations.list.CollectByRelationLevel(out, &nations[0], RELATION_MILITARY_ALLY);
    EXPECT_EQ(IDs(out), (std::vector<int32_t>{3, 3})) << "appended";
}

TEST(NationListTest, ColoursGoToTheStrongestClaimsAndTheRestWhite)
{
    CNationTestCampaign campaign;
    // Three castles each, so that these nations do not fall under the rule for small ones tested
    // further down.
    for (int32_t nID = 1; nID <= 7; ++nID)
        for (int32_t nCastle = 0; nCastle < 3; ++nCastle)
            campaign.AddCastle(nID * 10 + nCastle, nID);

    // Seven nations, five free colours: the two ranked last are white.
    CNations seven({1, 2, 3, 4, 5, 6, 7}, &campaign);
    seven.list.AssignColors(
        Strengths({{1, 70000}, {2, 60000}, {3, 50000}, {4, 40000}, {5, 30000}, {6, 20000}, {7, 10000}}), true,
        Colors({0, 1, 2, 3, 4}));
    std::vector<int32_t> colors;
    for (const CNation* pNation : seven.list)
        colors.push_back(pNation->m_nColorIndex);
    EXPECT_EQ(colors, (std::vector<int32_t>{0, 1, 2, 3, 4, 10, 10}));

    // A weak nation of two castles waits for nothing: white though colours remain.
    CNationTestCampaign small;
    small.AddCastle(1, 1);
    small.AddCastle(2, 1);
    CNations weak({1}, &small);
    weak.list.AssignColors(Strengths({{1, 9999}}), true, Colors({0, 1, 2}));
    EXPECT_EQ(weak[0].m_nColorIndex, NATION_COLOR_WHITE);

    // Two claims on one colour: the first ranked keeps it; the other takes its free second choice,
    // or else, when it had a colour of its own, keeps that one.
    CNations claims({1, 2, 3, 4}, &campaign);
    claims[0].m_nColorIndex = 5;
    claims[1].m_nColorIndex = 5;
    claims[1].m_nAltColorIndex = 6;
    claims[2].m_nColorIndex = 5;
    claims[2].m_nAltColorIndex = 11;
    // No colour and no claim, so this nation gets one from the free set {2, 5, 6, 7}.
    claims[3].m_nColorIndex = -1;
    claims.list.AssignColors(Strengths({{1, 40000}, {2, 30000}, {3, 20000}, {4, 15000}}), true, Colors({2, 5, 6, 7}));
    EXPECT_EQ(claims[0].m_nColorIndex, 5);
    EXPECT_EQ(claims[1].m_nColorIndex, 6);
    EXPECT_EQ(claims[2].m_nColorIndex, 5) << "its second choice is not free";
    EXPECT_EQ(claims[3].m_nColorIndex, 2) << "the smallest free and unused colour";
}

TEST(NationListTest, FlagsAreDistinctAndDrawnFromTheEditionsRange)
{
    // A fixed seed makes the flags drawn below the same on every run.
    MATH_SeedRandomStream(0, 5);
    CNations nations({1, 2, 3, 4});
    nations[0].m_nNationFlagID = 50;
    nations[1].m_nNationFlagID = 50;
    nations[1].m_nAltNationFlagID = 51;
    // Both of nation 3's choices, 50 and 51, are gone by its turn, so like nation 4 it must be
    // given another flag.
    nations[2].m_nNationFlagID = 50;
    nations[2].m_nAltNationFlagID = 51;
    nations.list.AssignFlags(Strengths({{1, 9}, {2, 8}, {3, 7}, {4, 6}}));
    EXPECT_EQ(nations[0].m_nNationFlagID, 50);
    EXPECT_EQ(nations[1].m_nNationFlagID, 51);
    CIntSet flags;
    for (const CNation* pNation : nations.list)
    {
        EXPECT_GE(pNation->m_nNationFlagID, 42);
        EXPECT_LE(pNation->m_nNationFlagID, 62);
        flags.insert(pNation->m_nNationFlagID);
    }
    EXPECT_EQ(flags.size(), 4u);

    CUIntMap taken;
    // Takes 20 of the 21 flags from 42 to 62, so the draw has one possible result. Once 62 is
    // taken too, the default flag is the answer.
    for (int32_t nFlag = 42; nFlag <= 61; ++nFlag)
        taken.Set(static_cast<DWORD>(nFlag), 1);
    EXPECT_EQ(CNationList::ChooseFlag(nations[3], taken), 62) << "the one left";
    taken.Set(62, 1);
    EXPECT_EQ(CNationList::ChooseFlag(nations[3], taken), NATION_FLAG_DEFAULT);
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        CNation none;
        // The flag is drawn, so the range is sampled 20 times with nothing taken.
        for (int i = 0; i < 20; ++i)
        {
            const int32_t nFlag = CNationList::ChooseFlag(none, CUIntMap());
            EXPECT_GE(nFlag, 24);
            EXPECT_LE(nFlag, 60);
        }
    }
}
