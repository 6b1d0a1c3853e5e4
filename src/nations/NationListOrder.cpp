// The orderings of the nation list.
#include "nations/NationList.h"

#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "persons/Person.h"

#include <cstring>
#include <string_view>

namespace
{
// Keeps the list's nation pointers in order by insertion. An InsertBy method reads the key of the
// nation to place, and InsertBeforeFirst puts it ahead of the first listed nation its test picks,
// or at the end. A SortBy method empties the list through Resort and feeds the nations back one at
// a time, so an InsertBy call on its own expects a list already in that same order. Except in
// InsertByStrength the tests are strict, so nations with equal keys keep their former order
// through a re-sort.
int32_t CompareNames(const CNation& a, const CNation& b)
{
    return strcmp(a.m_strName.GetText(), b.m_strName.GetText());
}

// The rulers' display names in the order of their wide characters.
int32_t CompareRulerNames(const CNation& a, const CNation& b)
{
    // The ruler pointers are followed untested, so a list ordered this way must hold nations that
    // have a ruler.
    const std::u16string_view nameA(a.GetRulerNoCheck()->GetName());
    const std::u16string_view nameB(b.GetRulerNoCheck()->GetName());
    return nameA.compare(nameB);
}

int64_t GetAlliedPower(const CNation& nation)
{
    const CNationalIntelligence& intelligence = nation.m_Intelligence;
    // The cast comes before the addition, so the sum is formed in 64 bits and two large 32-bit
    // powers cannot overflow it.
    return static_cast<int64_t>(intelligence.GetOwnMilitaryPower()) +
           intelligence.GetStrength(CNationalIntelligence::STRENGTH_MILITARY_POWER, RELATION_MILITARY_ALLY);
}

// The map holds signed values (strengths, populations) in its unsigned words.
int32_t GetMapValue(const CUIntMap& values, const CNation& nation)
{
    DWORD nValue = 0;
    values.Get(static_cast<DWORD>(nation.m_nID), nValue);
    // Cast back before comparing: a stored -1 is 0xFFFFFFFF as a DWORD and would otherwise rank
    // above every positive value.
    return static_cast<int32_t>(nValue);
}

// Both -1 and white count as having no colour of its own.
bool HasOwnColor(const CNation& nation)
{
    return nation.m_nColorIndex != -1 && nation.m_nColorIndex != NATION_COLOR_WHITE;
}

bool HasOwnFlag(const CNation& nation)
{
    return nation.m_nNationFlagID != -1 && nation.m_nNationFlagID != NATION_FLAG_DEFAULT;
}
} // namespace

// Armies in the nation's own list plus those the campaign counts in its castles; without campaign
// data the castles add 0.
int32_t CNationList::GetArmyCount(const CNation& nation)
{
    const int32_t nCastleArmies = nation.m_pCampaignData ? nation.m_pCampaignData->GetCastleArmyCount(nation.m_nID) : 0;
    return nation.m_listArmies.GetCount() + nCastleArmies;
}

int32_t CNationList::GetCommanderCount(const CNation& nation)
{
    return nation.m_pCampaignData ? nation.m_pCampaignData->CountCastleCommanders(nation.m_nID) : 0;
}

// The walk stops at the first match, so the result is ordered only if the list already was. With A
// and C listed, B by name stops at C and lands between them. An empty list, or one without a
// match, gets the nation at its end.
template <class TGoesBefore> void CNationList::InsertBeforeFirst(CNation* pNation, TGoesBefore goesBefore)
{
    for (auto it = m_nations.begin(); it != m_nations.end(); ++it)
        if (goesBefore(**it))
        {
            // Inserting invalidates the vector's iterators, so the method must return here and not
            // go on with the loop.
            m_nations.insert(it, pNation);
            return;
        }
    m_nations.push_back(pNation);
}

// An insertion sort: the callback has to put its nation back into m_nations, or that nation is
// lost from the list. Every insertion walks the list built so far, so the cost grows with the
// square of the count.
template <class TInsert> void CNationList::Resort(TInsert insert)
{
    // A copy is needed because the callbacks refill m_nations while the loop is still reading the
    // former order.
    const std::vector<CNation*> former = m_nations;
    m_nations.clear();
    for (CNation* pNation : former)
        insert(pNation);
}

void CNationList::InsertByName(CNation* pNation)
{
    InsertBeforeFirst(pNation, [&](const CNation& other) { return CompareNames(other, *pNation) > 0; });
}

// Reversing the comparison, not the finished list, keeps nations of equal name in their former
// order here too.
void CNationList::InsertByNameDesc(CNation* pNation)
{
    InsertBeforeFirst(pNation, [&](const CNation& other) { return CompareNames(other, *pNation) < 0; });
}

void CNationList::SortByName()
{
    Resort([this](CNation* pNation) { InsertByName(pNation); });
}

void CNationList::SortByNameDesc()
{
    Resort([this](CNation* pNation) { InsertByNameDesc(pNation); });
}

void CNationList::InsertByRulerName(CNation* pNation)
{
    InsertBeforeFirst(pNation, [&](const CNation& other) { return CompareRulerNames(other, *pNation) > 0; });
}

void CNationList::InsertByRulerNameDesc(CNation* pNation)
{
    InsertBeforeFirst(pNation, [&](const CNation& other) { return CompareRulerNames(other, *pNation) < 0; });
}

void CNationList::SortByRulerName()
{
    Resort([this](CNation* pNation) { InsertByRulerName(pNation); });
}

void CNationList::SortByRulerNameDesc()
{
    Resort([this](CNation* pNation) { InsertByRulerNameDesc(pNation); });
}

void CNationList::InsertByCastleCount(CNation* pNation)
{
    // The new nation's count is read once, before the walk; the others' counts are read again at
    // each comparison.
    const int32_t nCount = pNation->GetCastleCount();
    InsertBeforeFirst(pNation, [&](const CNation& other) { return other.GetCastleCount() > nCount; });
}

void CNationList::InsertByCastleCountDesc(CNation* pNation)
{
    const int32_t nCount = pNation->GetCastleCount();
    InsertBeforeFirst(pNation, [&](const CNation& other) { return other.GetCastleCount() < nCount; });
}

void CNationList::SortByCastleCount()
{
    Resort([this](CNation* pNation) { InsertByCastleCount(pNation); });
}

void CNationList::SortByCastleCountDesc()
{
    Resort([this](CNation* pNation) { InsertByCastleCountDesc(pNation); });
}

void CNationList::InsertByArmyCount(CNation* pNation)
{
    const int32_t nCount = GetArmyCount(*pNation);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return GetArmyCount(other) > nCount; });
}

void CNationList::InsertByArmyCountDesc(CNation* pNation)
{
    const int32_t nCount = GetArmyCount(*pNation);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return GetArmyCount(other) < nCount; });
}

void CNationList::SortByArmyCount()
{
    Resort([this](CNation* pNation) { InsertByArmyCount(pNation); });
}

void CNationList::SortByArmyCountDesc()
{
    Resort([this](CNation* pNation) { InsertByArmyCountDesc(pNation); });
}

void CNationList::InsertByCommanderCount(CNation* pNation)
{
    const int32_t nCount = GetCommanderCount(*pNation);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return GetCommanderCount(other) > nCount; });
}

void CNationList::InsertByCommanderCountDesc(CNation* pNation)
{
    const int32_t nCount = GetCommanderCount(*pNation);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return GetCommanderCount(other) < nCount; });
}

void CNationList::SortByCommanderCount()
{
    Resort([this](CNation* pNation) { InsertByCommanderCount(pNation); });
}

void CNationList::SortByCommanderCountDesc()
{
    Resort([this](CNation* pNation) { InsertByCommanderCountDesc(pNation); });
}

// Strongest first. With X and Y both at 50 and listed in that order, a re-sort places X, then Y
// meets 50 <= 50 and goes ahead of it, giving Y, X.
void CNationList::InsertByStrength(CNation* pNation)
{
    // Before its equals: a re-sort turns the order of equal nations round.
    const int32_t nStrength = pNation->GetStrength();
    InsertBeforeFirst(pNation, [&](const CNation& other) { return other.GetStrength() <= nStrength; });
}

void CNationList::SortByStrengthDesc()
{
    Resort([this](CNation* pNation) { InsertByStrength(pNation); });
}

// Friendliest first, by what the listed nations feel toward pToward, not by what pToward feels for
// them.
void CNationList::InsertByFriendlinessToward(CNation* pNation, const CNation* pToward)
{
    const int32_t nFriendliness = pNation->GetFriendliness(pToward);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return other.GetFriendliness(pToward) < nFriendliness; });
}

void CNationList::SortByFriendlinessToward(const CNation* pToward)
{
    Resort([this, pToward](CNation* pNation) { InsertByFriendlinessToward(pNation, pToward); });
}

// Descending although the name does not say so: power 80 stops at the first nation below 80.
void CNationList::InsertByMilitaryPower(CNation* pNation)
{
    const int32_t nPower = pNation->GetMilitaryPower();
    InsertBeforeFirst(pNation, [&](const CNation& other) { return other.GetMilitaryPower() < nPower; });
}

void CNationList::SortByMilitaryPower()
{
    Resort([this](CNation* pNation) { InsertByMilitaryPower(pNation); });
}

void CNationList::InsertByAlliedPower(CNation* pNation)
{
    const int64_t nPower = GetAlliedPower(*pNation);
    InsertBeforeFirst(pNation, [&](const CNation& other) { return GetAlliedPower(other) < nPower; });
}

void CNationList::SortByAlliedPower()
{
    Resort([this](CNation* pNation) { InsertByAlliedPower(pNation); });
}

// With bByColor set, nations with a colour of their own come before those without, whatever their
// values; within a group the larger value leads. Without it the value alone decides. The list must
// have been built with the same values and the same bByColor.
void CNationList::InsertByColourClaim(CNation* pNation, const CUIntMap& values, bool bByColor)
{
    const bool bOwnColor = HasOwnColor(*pNation);
    const int32_t nValue = GetMapValue(values, *pNation);
    InsertBeforeFirst(pNation,
                      [&](const CNation& other)
                      {
                          // In a list of an own colour with 100 and a white one with 500, a
                          // coloured nation with 10 passes the first, as 100 < 10 fails, and stops
                          // at the white one.
                          if (bByColor && bOwnColor != HasOwnColor(other))
                              return bOwnColor;
                          return GetMapValue(values, other) < nValue;
                      });
}

void CNationList::SortByPopulation(bool bByColor)
{
    CUIntMap populations;
    // The map has to be filled before Resort, as the insertions read both sides of a comparison
    // from it.
    for (const CNation* pNation : m_nations)
        populations.Set(static_cast<DWORD>(pNation->m_nID), static_cast<DWORD>(pNation->GetPopulation()));
    Resort([&](CNation* pNation) { InsertByColourClaim(pNation, populations, bByColor); });
}

// The same two-step order as InsertByColourClaim, with the flag test always applied: own flags
// first, then the larger value. The caller supplies the values, keyed by nation id.
void CNationList::InsertByFlagClaim(CNation* pNation, const CUIntMap& values)
{
    const bool bOwnFlag = HasOwnFlag(*pNation);
    const int32_t nValue = GetMapValue(values, *pNation);
    InsertBeforeFirst(pNation,
                      [&](const CNation& other)
                      {
                          if (bOwnFlag != HasOwnFlag(other))
                              return bOwnFlag;
                          return GetMapValue(values, other) < nValue;
                      });
}
