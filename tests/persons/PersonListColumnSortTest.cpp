// The person table's columns as sort orders: each column key sorts in its first-click order
// (names A to Z, numbers highest first, the group it marks first) and its reverse.
#include "WorldCampaign.h"

#include "support/EditionScope.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Persons 1 to 4 of a campaign, grown men alike until a case gives them their values.
struct SFourPersons
{
    SFourPersons()
    {
        for (int32_t nID = 1; nID <= 4; ++nID)
        {
            CPerson* pPerson = m_campaign.AddPerson(nID);
            pPerson->m_nBirthYear = m_campaign.GetCurrentYear() - 30;
            pPerson->m_nSpouseID = -1;
            pPerson->m_dwTraits = 0;
            pPerson->m_dwAbilities = 0;
            pPerson->m_bMale = 1;
        }
    }
    CPerson& P(int32_t nID) { return *m_campaign.FindPerson(nID); }
    // Persons 1 to 4 in id order, sorted by the key.
    std::vector<int32_t> Sorted(int32_t nKey, bool bFirstClick, bool* pbSorted = nullptr)
    {
        CPersonList list;
        for (int32_t nID : {1, 2, 3, 4})
            list.Add(&P(nID));
        const bool bSorted = list.SortByColumnKey(nKey, bFirstClick, nullptr, m_campaign.GetCurrentYear());
        if (pbSorted)
            *pbSorted = bSorted;
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : list)
            ids.push_back(pPerson->m_nID);
        return ids;
    }

    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
};

struct SColumnCase
{
    const char* pName;
    int32_t nKey;
    // Gives person i (1 to 4) his value: the numbers 2, 1, 2, 3, or the groups by the index.
    std::function<void(CPerson&, int32_t nValue, int32_t nID)> set;
    std::vector<int32_t> firstClick;
    std::vector<int32_t> secondClick;
};
} // namespace

TEST(PersonListColumnSortTest, EachColumnSortsItsFirstClickOrderAndTheReverse)
{
    // Numbers 2, 1, 2, 3: highest first is 4, 1, 3, 2 (equals keep their order), lowest first
    // 2, 1, 3, 4. Names Ac, Ab, Ac, Ad: A to Z is 2, 1, 3, 4. Groups hold persons 2 and 4.
    const std::vector<int32_t> high = {4, 1, 3, 2};
    const std::vector<int32_t> low = {2, 1, 3, 4};
    const SColumnCase cases[] = {
        {"name", 0,
         [](CPerson& p, int32_t k, int32_t) {
             p.m_wstrName.SetText(k == 1 ? u"Ab" : k == 2 ? u"Ac" : u"Ad");
         },
         low, high},
        {"age", 4, [](CPerson& p, int32_t k, int32_t) { p.m_nBirthYear = p.GetCurrentYear() - 20 - k; }, high, low},
        {"political skill", 5, [](CPerson& p, int32_t k, int32_t) { p.m_nPoliticalSkill = k; }, high, low},
        {"loyalty", 8, [](CPerson& p, int32_t k, int32_t) { p.m_nLoyalty = k; }, high, low},
        {"married",
         27,
         [](CPerson& p, int32_t, int32_t n) { p.m_nSpouseID = n % 2 == 0 ? 100 + n : -1; },
         {2, 4, 3, 1},
         {1, 3, 4, 2}},
        {"sex", 45, [](CPerson& p, int32_t, int32_t n) { p.m_bMale = n % 2 == 0 ? 0 : 1; }, {2, 4, 3, 1}, {1, 3, 4, 2}},
        {"first ability (bit 0x1)",
         28,
         [](CPerson& p, int32_t, int32_t n) { p.m_dwAbilities = n % 2 == 0 ? 0x1 : 0; },
         {2, 4, 3, 1},
         {1, 3, 4, 2}},
        {"last ability (bit 0x4000)",
         40,
         [](CPerson& p, int32_t, int32_t n) { p.m_dwAbilities = n % 2 == 0 ? 0x4000 : 0x1; },
         {2, 4, 3, 1},
         {1, 3, 4, 2}},
        {"status",
         11,
         [](CPerson& p, int32_t, int32_t n) { p.m_nAwayState = n % 2 == 0 ? 5 : 0; },
         {1, 3, 2, 4},
         {2, 4, 1, 3}},
    };
    const int32_t values[] = {2, 1, 2, 3};
    for (const SColumnCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        SFourPersons fixture;
        for (int32_t nID = 1; nID <= 4; ++nID)
            c.set(fixture.P(nID), values[nID - 1], nID);
        EXPECT_EQ(c.firstClick, fixture.Sorted(c.nKey, true));
        EXPECT_EQ(c.secondClick, fixture.Sorted(c.nKey, false));
    }
}

TEST(PersonListColumnSortTest, AKeyOfNoColumnLeavesTheOrder)
{
    SFourPersons fixture;
    for (int32_t nKey : {-1, 1, 3, 7, 16, 23, 41, 44, 46})
    {
        bool bSorted = true;
        fixture.P(2).m_nLoyalty = 90;
        EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), fixture.Sorted(nKey, true, &bSorted)) << nKey;
        EXPECT_FALSE(bSorted) << nKey;
    }
    EXPECT_EQ(0x1, CPersonList::GetColumnKeyAbilityBit(28));
    EXPECT_EQ(0x10000, CPersonList::GetColumnKeyAbilityBit(32));
    EXPECT_EQ(0x4000, CPersonList::GetColumnKeyAbilityBit(40));
    EXPECT_EQ(0, CPersonList::GetColumnKeyAbilityBit(41));
    EXPECT_EQ(0, CPersonList::GetColumnKeyAbilityBit(27));
}
