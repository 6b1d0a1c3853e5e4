// The division list: insertion orders, sorting, pops, lookups and searches.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Divisions without generals (no battalions), named by letter, numbered and placed as asked.
struct SDivisions
{
    // The division stays owned by this helper, and the raw pointer is what the lists hold. The
    // letter is kept under that pointer, so it stays valid when a test changes the division's
    // number or position.
    CDivision* Make(char cName, int32_t nNo, CPoint2i position)
    {
        owned.push_back(owners.MakeDivision(nNo, nullptr));
        owned.back()->m_Position = position;
        names[owned.back().get()] = cName;
        return owned.back().get();
    }

    // One letter per entry from front to back, so a division held twice shows twice. It cannot be
    // const, because the look-up with [] may insert.
    std::string Names(const CDivList& list)
    {
        std::string s;
        for (CDivision* pDivision : list)
            s += names[pDivision];
        return s;
    }

    // Declared before the divisions on purpose: members are destroyed in reverse order, so the
    // divisions go before the owners they were made from.
    SDivisionOwners owners;
    std::vector<std::unique_ptr<CDivision>> owned;
    std::map<CDivision*, char> names;
};

// One row of the table test. The action is a plain function pointer, so the lambdas in the table
// must not capture anything; what they need comes in as arguments.
struct SOrderCase
{
    const char* pName;
    // Divisions A, B, C, D at these x and y.
    CPoint2i positions[4];
    // What to do with the list A, B, C, D (or with them inserted in order).
    void (*run)(CDivList& list, CDivision* const (&divisions)[4], std::string& popped);
    // The letters of the list after the action, front to back.
    const char* pExpected;
    // The letters of the divisions the action took out, in that order, with "-" for a call that
    // found nothing.
    const char* pPopped;
};

class DivListOrderTest : public ::testing::TestWithParam<SOrderCase>
{
};

// Gives "-" for a null result and "?" for a pointer that is none of the four, so that an empty
// answer and a wrong one look different in a failure.
std::string NameOf(CDivision* pDivision, CDivision* const (&divisions)[4])
{
    for (int32_t i = 0; i < 4; ++i)
        if (divisions[i] == pDivision)
            return std::string(1, static_cast<char>('A' + i));
    return pDivision ? "?" : "-";
}

TEST_P(DivListOrderTest, GivesTheOrder)
{
    const SOrderCase& c = GetParam();
    SDivisions d;
    // A to D get the numbers 1 to 4. A case that needs other numbers changes them itself before it
    // fills the list.
    CDivision* const divisions[4] = {d.Make('A', 1, c.positions[0]), d.Make('B', 2, c.positions[1]),
                                     d.Make('C', 3, c.positions[2]), d.Make('D', 4, c.positions[3])};
    // The list starts empty; each case adds what it needs. It is declared after the divisions and
    // is therefore gone before them.
    CDivList list;
    std::string popped;
    c.run(list, divisions, popped);
    EXPECT_EQ(d.Names(list), c.pExpected) << c.pName;
    EXPECT_EQ(popped, c.pPopped) << c.pName;
}

using Divs = CDivision* const (&)[4];
// The origin serves both as a position where the place does not matter and as the point from which
// distances are measured.
const CPoint2i P0(0, 0);

// Each row gives its name, the four positions, the action, the expected list and the expected
// pops. In the first row the list is A, B, A, and a single Remove must take out both entries of A.
INSTANTIATE_TEST_SUITE_P(
    Cases, DivListOrderTest,
    ::testing::Values(SOrderCase{"remove takes every entry",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string&)
                                 { l.Add(v[0]), l.Add(v[1]), l.Add(v[0]), l.Remove(v[0]); },
                                 "B",
                                 ""},
                      SOrderCase{"insert by equal keys reverses",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     // Each newcomer goes in front of the entries with an equal
                                     // key: A, then BA, CBA and DCBA.
                                     for (CDivision* p : v)
                                         l.InsertByKey(p);
                                 },
                                 "DCBA",
                                 ""},
                      SOrderCase{"insert by distance value ascends",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     const int32_t values[4] = {30, 10, 20, 10};
                                     for (int32_t i = 0; i < 4; ++i)
                                     {
                                         // The value has to be set before the insertion, which
                                         // compares it. 30, 10, 20, 10 build A, BA, BCA and DBCA:
                                         // the second 10 goes in front of the first.
                                         v[i]->m_nSortDistance = values[i];
                                         l.InsertByDistanceValue(v[i]);
                                     }
                                 },
                                 "DBCA",
                                 ""},
                      SOrderCase{"insert sorted by distance runs farthest first, ties behind",
                                 {CPoint2i(300, 0), CPoint2i(100, 0), CPoint2i(200, 0), CPoint2i(0, 200)},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     // The distances are 300, 100, 200 and 200. D ties with C and
                                     // goes behind it, the reverse of how the other insertions
                                     // treat equals.
                                     for (CDivision* p : v)
                                         l.InsertSortedByDistance(p, P0);
                                 },
                                 "ACDB",
                                 ""},
                      SOrderCase{"insert sorted by y puts a new one in front of equals",
                                 {CPoint2i(0, 5), CPoint2i(0, 1), CPoint2i(0, 5), CPoint2i(0, 3)},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     // With y values 5, 1, 5, 3 the list grows as A, BA, BCA and
                                     // BDCA; C goes in front of A, which has the same y.
                                     for (CDivision* p : v)
                                         l.InsertSortedByY(p);
                                 },
                                 "BDCA",
                                 ""},
                      SOrderCase{"sort by x ascending reverses equals",
                                 {CPoint2i(5, 0), CPoint2i(1, 0), CPoint2i(5, 0), CPoint2i(9, 0)},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     // D is left out, so its x of 9 plays no part.
                                     l.Add(v[0]), l.Add(v[1]), l.Add(v[2]);
                                     // A and C share x = 5 and change places here. Sorting an
                                     // already sorted list again can therefore still change the
                                     // order of equals.
                                     l.SortByX(true);
                                 },
                                 "BCA",
                                 ""},
                      SOrderCase{"sort by x descending keeps equals",
                                 {CPoint2i(5, 0), CPoint2i(1, 0), CPoint2i(5, 0), CPoint2i(9, 0)},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     l.Add(v[0]), l.Add(v[1]), l.Add(v[2]);
                                     // With the same three positions A stays in front of C, so the
                                     // result ACB is the exact reverse of the ascending BCA.
                                     l.SortByX(false);
                                 },
                                 "ACB",
                                 ""},
                      SOrderCase{"sort by y descending",
                                 {CPoint2i(0, 2), CPoint2i(0, 8), CPoint2i(0, 4), CPoint2i(0, 6)},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     // The y values 8, 6, 4, 2 belong to B, D, C and A.
                                     l.SortByY(false);
                                 },
                                 "BDCA",
                                 ""},
                      SOrderCase{"pop max y takes the last of equals",
                                 {CPoint2i(0, 7), CPoint2i(0, 3), CPoint2i(0, 7), CPoint2i(0, 1)},
                                 [](CDivList& l, Divs v, std::string& s)
                                 {
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     // A and C both have the largest y of 7. The later entry is
                                     // taken, and the others keep their order.
                                     s = NameOf(l.PopMaxY(), v);
                                 },
                                 "ABD",
                                 "C"},
                      SOrderCase{"pop max x on an empty list",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string& s) { s = NameOf(l.PopMaxX(), v); },
                                 "",
                                 "-"},
                      SOrderCase{"pop nearest within reach",
                                 {CPoint2i(100, 0), CPoint2i(50, 0), CPoint2i(500, 0), CPoint2i(60, 0)},
                                 [](CDivList& l, Divs v, std::string& s)
                                 {
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     // B at 50 is the nearest and leaves the list.
                                     s = NameOf(l.PopNearest(P0, 200), v);
                                     // D at 60 is now the nearest, but a division exactly at the
                                     // reach is not taken: the result is null and the list stays
                                     // as it is.
                                     s += NameOf(l.PopNearest(P0, 60), v);
                                 },
                                 "ACD",
                                 "B-"},
                      SOrderCase{"pop preferred takes division 7 before a nearer 11",
                                 {CPoint2i(10, 0), CPoint2i(900, 0), CPoint2i(20, 0), CPoint2i(5, 0)},
                                 [](CDivList& l, Divs v, std::string& s)
                                 {
                                     // Number 7 goes first although B is by far the farthest at
                                     // 900. Number 11 follows, although A and D are nearer than C.
                                     v[1]->m_nDivNo = 7;
                                     v[2]->m_nDivNo = 11;
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     s = NameOf(l.PopPreferred(P0), v);
                                     s += NameOf(l.PopPreferred(P0), v);
                                     // With neither number left the distance decides: D at 5 goes
                                     // before A at 10.
                                     s += NameOf(l.PopPreferred(P0), v);
                                 },
                                 "A",
                                 "BCD"},
                      SOrderCase{"pop preferred finds nothing beyond its reach",
                                 {CPoint2i(10000, 0), CPoint2i(20000, 0), P0, P0},
                                 [](CDivList& l, Divs v, std::string& s)
                                 {
                                     l.Add(v[0]), l.Add(v[1]);
                                     // A at 10000 is already too far, so the call gives null and
                                     // takes nothing out, while the 900 of the case before was
                                     // still within reach.
                                     s = NameOf(l.PopPreferred(P0), v);
                                 },
                                 "AB",
                                 "-"},
                      SOrderCase{"get head with removal and remove by number",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string& s)
                                 {
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     // C now stands in the list twice. Removing number 3 has to
                                     // take both entries and still return the division, which is
                                     // why only B and D remain.
                                     l.Add(v[2]);
                                     s = NameOf(l.GetHead(true), v);
                                     s += NameOf(l.RemoveByNumber(3), v);
                                     // No division has number 9: the result is null and the list
                                     // does not change.
                                     s += NameOf(l.RemoveByNumber(9), v);
                                 },
                                 "BD",
                                 "AC-"},
                      SOrderCase{"removals by state",
                                 {P0, P0, P0, P0},
                                 [](CDivList& l, Divs v, std::string&)
                                 {
                                     for (CDivision* p : v)
                                         l.Add(p);
                                     // An arrival frame of 300 makes A a delayed division, and the
                                     // flag makes B an eliminated one. Each of the two removals
                                     // takes only its own kind, and C and D have neither mark.
                                     v[0]->m_nArrivalFrame = 300;
                                     v[1]->m_bEliminated = true;
                                     l.RemoveDelayed();
                                     l.RemoveEliminated();
                                 },
                                 "CD",
                                 ""}));

TEST(DivListTest, GetDivisionLooksAtTheFirstOfANumberOnly)
{
    SDivisions d;
    CDivision* pBusy = d.Make('A', 4, P0);
    CDivision* pFree = d.Make('B', 4, P0);
    // Both divisions have number 4 and the busy one stands first.
    pBusy->m_bBusy = true;
    CDivList list;
    list.Add(pBusy);
    list.Add(pFree);
    // The last argument refuses a busy division. The search does not go on to the free one behind
    // it, so the answer is null.
    EXPECT_EQ(list.GetDivision(4, false, true), nullptr);
    EXPECT_EQ(list.GetDivision(4, false, false), pBusy);
    pBusy->m_bBusy = false;
    pBusy->m_bEliminated = true;
    // The second argument refuses an eliminated division in the same way, again without trying the
    // next one of that number.
    EXPECT_EQ(list.GetDivision(4, true, false), nullptr);
    EXPECT_EQ(list.GetDivision(5, false, false), nullptr);
    // Positions count from 1: in a list of two, 2 is the last entry, and 0 and 3 give null.
    EXPECT_EQ(list.GetByIndex(2), pFree);
    EXPECT_EQ(list.GetByIndex(0), nullptr);
    EXPECT_EQ(list.GetByIndex(3), nullptr);
}

namespace
{
// The first division of each number as a walk of the list finds it.
CDivision* FirstOfNumber(const CDivList& list, int32_t nNumber)
{
    // A plain walk that does not use the look-up under test, so it can serve as the reference for
    // it.
    for (CDivision* pDivision : list)
        if (pDivision->m_nDivNo == nNumber)
            return pDivision;
    return nullptr;
}
} // namespace

// The look-up by number is answered from an index of the list: after every kind of change it must
// give what a walk of the list gives, for numbers inside and outside the index.
TEST(DivListTest, GetDivisionFollowsEveryChangeOfTheList)
{
    // A and C share number 0, and B and E share number 3. A change of order can thus change which
    // one is first, which an index not brought up to date would get wrong.
    SDivisions d;
    CDivision* pA = d.Make('A', 0, CPoint2i(30, 5));
    CDivision* pB = d.Make('B', 3, CPoint2i(10, 40));
    CDivision* pC = d.Make('C', 0, CPoint2i(20, 20));
    CDivision* pD = d.Make('D', 40, CPoint2i(5, 30));
    CDivision* pE = d.Make('E', 3, CPoint2i(40, 10));
    CDivList other;
    other.Add(pE);
    other.Add(pC);
    // The steps run one after the other on the same list, so their order matters. Appending the
    // list to itself must stop at the old end, although the list grows meanwhile.
    const std::vector<std::pair<const char*, void (*)(CDivList&, CDivList&)>> changes = {
        {"add", [](CDivList&, CDivList&) {}},
        {"sort by x", [](CDivList& l, CDivList&) { l.SortByX(true); }},
        {"sort by y down", [](CDivList& l, CDivList&) { l.SortByY(false); }},
        {"pop head", [](CDivList& l, CDivList&) { l.GetHead(true); }},
        {"remove number 3", [](CDivList& l, CDivList&) { l.RemoveByNumber(3); }},
        {"append", [](CDivList& l, CDivList& o) { l.AppendList(o); }},
        {"append itself", [](CDivList& l, CDivList&) { l.AppendList(l); }},
        {"remove all of other", [](CDivList& l, CDivList& o) { l.RemoveAll(o); }},
        {"pop max x", [](CDivList& l, CDivList&) { l.PopMaxX(); }},
        {"clear", [](CDivList& l, CDivList&) { l.Clear(); }},
    };
    CDivList list;
    for (const auto& [pName, change] : changes)
    {
        // Asked before the change, so that a stale index would answer after it.
        list.GetDivision(0, false, false);
        // The step "add" has an empty function because this loop is its change. For "clear" the
        // loop makes sure there is something to remove.
        if (std::string(pName) == "add" || std::string(pName) == "clear")
            for (CDivision* pDivision : {pA, pB, pC, pD, pE})
                list.Add(pDivision);
        change(list, other);
        // 0 and 3 are the shared numbers, 40 is the high one of D, 7 belongs to no division and -1
        // is below any number in use.
        for (int32_t nNumber : {0, 3, 40, 7, -1})
            EXPECT_EQ(list.GetDivision(nNumber, false, false), FirstOfNumber(list, nNumber))
                << pName << ", number " << nNumber;
        // C has number 0 like A, so inserting it can put a new first division in front of the one
        // just found. The entry stays in the list, and later steps work with the duplicates.
        list.InsertByKey(pC);
        EXPECT_EQ(list.GetDivision(0, false, false), FirstOfNumber(list, 0)) << pName << " and an insertion";
    }
}

TEST(DivListTest, NearestDivisionReachAndSector)
{
    SDivisions d;
    CDivision* pEast = d.Make('A', 1, CPoint2i(100, 0));
    // North is toward negative y, so B lies due north of the origin at a distance of 150.
    CDivision* pNorth = d.Make('B', 2, CPoint2i(0, -150));
    CDivList list;
    list.Add(pEast);
    list.Add(pNorth);
    const COrientation north(8, 0);
    // Exactly at the reach is not found.
    EXPECT_EQ(list.GetNearestDivision(P0, north, true, true, 100, -1, CDivList::NO_SECTOR), nullptr);
    // A at a distance of 100 is found once the reach is 101. Without a sector the facing does not
    // matter, and the nearer eastern division wins over the northern one.
    EXPECT_EQ(list.GetNearestDivision(P0, north, true, true, 101, -1, CDivList::NO_SECTOR), pEast);
    // Within 45 degrees of north only the northern one.
    EXPECT_EQ(list.GetNearestDivision(P0, north, true, true, 1000, -1, 45), pNorth);
    // The type filter and the living filter.
    pNorth->m_nDivType = 2;
    // The type 2 passes over A, though it is nearer; the -1 of the calls before takes either type.
    EXPECT_EQ(list.GetNearestDivision(P0, north, true, true, 1000, 2, CDivList::NO_SECTOR), pNorth);
    // Now B fails the living filter and A the type filter, so nothing is left to find.
    pNorth->m_bHasLivingBattalions = false;
    EXPECT_EQ(list.GetNearestDivision(P0, north, true, true, 1000, 2, CDivList::NO_SECTOR), nullptr);
}

TEST(DivListTest, FilteredCountByUnitRatio)
{
    // Declared before the divisions, so that it is destroyed after them.
    SDivisionOwners owners;
    std::vector<std::unique_ptr<CDivision>> divisions;
    CDivList list;
    // Units left of 10: 10, 5 (exactly half counts), 4 (dropped at half), eliminated.
    const int32_t anLeft[4] = {10, 5, 4, 10};
    for (int32_t i = 0; i < 4; ++i)
    {
        divisions.push_back(owners.MakeDivision(i + 1, 0, 10));
        (*divisions.back()->m_BattList.begin())->m_nUnitCount = anLeft[i];
        list.Add(divisions.back().get());
    }
    // The fourth division still has all of its 10 units, so nothing but its elimination can keep
    // it out of the counts.
    divisions[3]->m_bEliminated = true;
    // Without arguments every entry counts, the eliminated one too.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetCount(true, 0.0), 3);
    // The ratio is units left to full strength: 10 of 10 and 5 of 10 reach 0.5, while 4 of 10 does
    // not. With a ratio of 0.0 only the eliminated division drops out.
    EXPECT_EQ(list.GetCount(true, 0.5), 2);
    EXPECT_EQ(list.CountPresent(), 3);
}
} // namespace
