// The special items a person carries, looked up in his campaign's item list.
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
// Exactly two items of these categories (counted together) make a pair.
constexpr int32_t PAIR_CATEGORY_A = 14;
constexpr int32_t PAIR_CATEGORY_B = 17;
constexpr int32_t PAIR_ATTACK_BONUS = 5;
constexpr int32_t PAIR_FEAR_BONUS = -500;

// Ownership is decided by comparing owner ids over the campaign's whole list, so a person without
// a campaign or a list carries nothing. The count is read again on each pass, so fn must not add
// to or remove from the list being walked.
template <class TFn> void ForEachCarried(const CPerson& person, TFn fn)
{
    const CSpecialItemList* pItems = person.m_pCampaign ? person.m_pCampaign->GetSpecialItems() : nullptr;
    for (int32_t i = 0; pItems && i < pItems->GetCount(); ++i)
        if (pItems->GetAt(i)->m_nOwnerID == person.m_nID)
            fn(pItems->GetAt(i));
}

template <class TFn> int32_t SumCarried(const CPerson& person, TFn fn)
{
    int32_t nSum = 0;
    ForEachCarried(person, [&](const CSpecialItem* pItem) { nSum += fn(*pItem); });
    return nSum;
}

// The lambda scores 1 for either category: two of 14, two of 17 or one of each make the pair,
// while a third such item gives 3 and undoes it.
bool CarriesPair(const CPerson& person)
{
    return SumCarried(person, [](const CSpecialItem& item)
                      { return item.m_nCategory == PAIR_CATEGORY_A || item.m_nCategory == PAIR_CATEGORY_B ? 1 : 0; }) ==
           2;
}
} // namespace

void CPerson::GetSpecialItems(CSpecialItemList* pList) const
{
    // Matches are added to what pList already holds; nothing here empties it first.
    if (pList)
        ForEachCarried(*this, [&](CSpecialItem* pItem) { pList->Add(pItem); });
}

void CPerson::GetSpecialItemsOfType(CSpecialItemList* pList, int32_t nCategory) const
{
    if (pList)
        ForEachCarried(*this,
                       [&](CSpecialItem* pItem)
                       {
                           if (pItem->m_nCategory == nCategory)
                               pList->Add(pItem);
                       });
}

int32_t CPerson::GetSpecialItemCount() const
{
    int32_t nCount = 0;
    ForEachCarried(*this, [&](CSpecialItem*) { ++nCount; });
    return nCount;
}

int32_t CPerson::GetBattleBonus1(int32_t n) const
{
    // The pair bonus is added once, not per item: two paired items worth 3 each give 3 + 3 + 5 =
    // 11.
    return SumCarried(*this, [n](const CSpecialItem& item) { return item.GetBattleBonus1(n != 0); }) +
           (CarriesPair(*this) ? PAIR_ATTACK_BONUS : 0);
}

int32_t CPerson::GetBattleBonus2() const
{
    return SumCarried(*this, [](const CSpecialItem& item) { return item.GetBattleBonus2(); });
}

int32_t CPerson::GetBattleBonus3() const
{
    // No floor is applied, so a pair whose items sum to 40 yields 40 - 500 = -460.
    return SumCarried(*this, [](const CSpecialItem& item) { return item.GetBattleBonus3(); }) +
           (CarriesPair(*this) ? PAIR_FEAR_BONUS : 0);
}

int32_t CPerson::GetBattleBonus4() const
{
    return SumCarried(*this, [](const CSpecialItem& item) { return item.GetBattleBonus4(); });
}
