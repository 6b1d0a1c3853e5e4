// The sort orders of the castle list. Every order is stable: a castle goes before the first castle
// whose key is strictly smaller (strictly larger for an ascending order), so castles of equal keys
// keep the order in which they were inserted; a re-sort re-inserts a copy of the list in order.
// Computed keys are computed again at every comparison.
#include "castles/CastleList.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"

#include <string_view>

namespace
{
// Names compare byte by byte as unsigned characters, as string_view does.
std::string_view NameKey(const CCastle& castle)
{
    // The view borrows the castle's text, and InsertByKey holds the new castle's view through its
    // whole scan, so the name must not change or move during an insertion.
    return castle.GetName();
}

int32_t PhilosophyKey(const CCastle& castle)
{
    return castle.m_nPhilosophy;
}

// The flag word is compared as one unsigned number, so the highest differing bit decides: 0x4
// ranks above 0x3, although 0x3 has more bits set.
DWORD FlagsKey(const CCastle& castle)
{
    return castle.m_dwFlags;
}

// The castle's generals plus the officers its campaign counts for it: 4 generals and 3 officers
// give 7. Without a campaign only the generals count.
int32_t PersonsInServiceKey(const CCastle& castle)
{
    const int32_t nOfficers = castle.m_pCampaignData ? castle.m_pCampaignData->GetArmyOfficerCount(castle) : 0;
    return castle.m_GeneralList.GetCount() + nOfficers;
}

// In the Bexa, Cirn and Dolv editions the production with the leader's part and the developments'
// bonus; in the others the stored base output of the category.
template <int32_t CATEGORY> double ProductionKey(const CCastle& castle)
{
    // The edition is looked up for each key, so the same list can sort differently under another
    // edition.
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV)
        return castle.m_pCampaignData ? castle.m_pCampaignData->GetProduction(castle, CATEGORY) : 0;
    const CCastleResource& resource = castle.m_Resource;
    // The category is not the number of the base output: category 0 reads output 1, 1 reads 0, 3
    // reads 4 and 4 reads 3, while 5 is the supply output. CATEGORY must lie within 0 to 5, the
    // bounds of this array.
    const double adBase[6] = {resource.m_dBaseOutput1, resource.m_dBaseOutput0, resource.m_dBaseOutput2,
                              resource.m_dBaseOutput4, resource.m_dBaseOutput3, resource.m_dBaseSupplyOutput};
    return adBase[CATEGORY];
}

int32_t SuppliesKey(const CCastle& castle)
{
    return castle.m_Resource.m_nSupplies;
}

// The type number goes to the resource as it is, without the reordering that ProductionKey applies
// to its categories.
template <int32_t TYPE> int32_t SoldiersKey(const CCastle& castle)
{
    return castle.m_Resource.GetSoldiersOf(TYPE);
}

int32_t DevelopmentsKey(const CCastle& castle)
{
    return castle.CountDevelopments(-1, 100);
}

// This is the figure that CCastleList::GetTotalForces adds up, so the order and the total agree.
int32_t TotalSoldiersKey(const CCastle& castle)
{
    return castle.GetTotalSoldiers();
}

int32_t PopulationKey(const CCastle& castle)
{
    return castle.m_Resource.m_nPopulation;
}

int32_t IDKey(const CCastle& castle)
{
    return castle.m_nCastleID;
}

// The key of a criterion; false for a code without one.
bool CriterionKey(const CCastle& castle, int32_t nCriterion, int32_t& nKey)
{
    // A castle without a campaign still has a key, 0, for the campaign criteria. It is therefore
    // ranked among the others instead of being appended like an unknown code.
    const CCastleCampaign* pCampaign = castle.m_pCampaignData;
    switch (nCriterion)
    {
    case 0:
        nKey = castle.m_nOrder;
        return true;
    case 4:
        nKey = pCampaign ? pCampaign->GetPrestige(castle) : 0;
        return true;
    case 5:
        nKey = pCampaign ? pCampaign->GetSupplyScore(castle) : 0;
        return true;
    case 6:
        nKey = pCampaign ? pCampaign->GetMilitaryPower(castle) : 0;
        return true;
    // The sum of criteria 4, 5 and 6, equal to CastleScore in CastleList.cpp, which feeds
    // GetTotalCastleScore.
    case 8:
        nKey = pCampaign ? pCampaign->GetPrestige(castle) + pCampaign->GetMilitaryPower(castle) +
                               pCampaign->GetSupplyScore(castle)
                         : 0;
        return true;
    default:
        // nKey is left unwritten here, so a caller must check the result or start from a value of
        // its own.
        return false;
    }
}

// The display name of a castle's leader; false without a leader.
bool LeaderName(const CCastle& castle, std::u16string_view& name)
{
    CPerson* pLeader = castle.GetLeader();
    if (!pLeader)
        return false;
    const WCHAR* pName = pLeader->GetName();
    // A leader whose name is null counts as a leader with an empty name. The callers treat that
    // differently from having no leader at all.
    name = pName ? std::u16string_view(pName) : std::u16string_view();
    return true;
}
} // namespace

// The list must already be in the order of this key, because the scan stops at the first castle
// that should come later. With keys 90, 50, 50, 20 in descending order, a new 50 goes between the
// second 50 and the 20. The template is defined here and not in the header, so other source files
// reach it through the named insertions.
template <class TKey> void CCastleList::InsertByKey(CCastle* pCastle, TKey key, bool bDescending)
{
    if (!pCastle)
        return;
    // The new castle's key is computed once, while each listed castle's key is computed as the
    // scan reaches it; with campaign figures that makes an insertion costly on long lists.
    const auto newKey = key(*pCastle);
    for (auto it = m_lstCastles.begin(); it != m_lstCastles.end(); ++it)
    {
        const auto listKey = key(**it);
        // Both comparisons are strict, which is what keeps equal keys in insertion order; <= or >=
        // would reverse them.
        if (bDescending ? listKey < newKey : listKey > newKey)
        {
            // The insertion invalidates the iterator, so the method must return at once and not go
            // on with the loop.
            m_lstCastles.insert(it, pCastle);
            return;
        }
    }
    // Reached on an empty list and when no listed castle has to come later.
    m_lstCastles.push_back(pCastle);
}

// Each castle goes back through the same insertion that callers use, so a re-sort and single
// insertions follow one rule. The list is sorted after every step, as InsertByKey needs. The
// number of comparisons grows with the square of the list's length in the worst case.
template <class TInsert> void CCastleList::Resort(TInsert insert)
{
    std::vector<CCastle*> copy;
    for (CCastle* pCastle : m_lstCastles)
        if (pCastle)
            copy.push_back(pCastle);
    // The list must be emptied before the insertions, or every castle would be listed twice. Only
    // pointers move, and no castle is destroyed.
    m_lstCastles.clear();
    for (CCastle* pCastle : copy)
        insert(pCastle);
}

void CCastleList::InsertSortedByNameDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, NameKey, true);
}

void CCastleList::SortByNameDesc()
{
    Resort([this](CCastle* p) { InsertSortedByNameDesc(p); });
}

// Comparing bytes puts capitals before small letters, so "Zeta" comes before "alpha", and a name
// comes before any longer name that begins with it.
void CCastleList::InsertSortedByNameAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, NameKey, false);
}

void CCastleList::SortByNameAsc()
{
    Resort([this](CCastle* p) { InsertSortedByNameAsc(p); });
}

// Philosophy has an ascending order only; castles of the same value stay together in the order
// they came in.
void CCastleList::InsertSortedByPhilosophyAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, PhilosophyKey, false);
}

void CCastleList::SortByPhilosophyAsc()
{
    Resort([this](CCastle* p) { InsertSortedByPhilosophyAsc(p); });
}

void CCastleList::InsertSortedByFlagsAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, FlagsKey, false);
}

void CCastleList::SortByFlagsAsc()
{
    Resort([this](CCastle* p) { InsertSortedByFlagsAsc(p); });
}

void CCastleList::InsertSortedByFlagsDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, FlagsKey, true);
}

void CCastleList::SortByFlagsDesc()
{
    Resort([this](CCastle* p) { InsertSortedByFlagsDesc(p); });
}

// The same castle can be inserted twice through this and the other key-based insertions, since
// InsertByKey does not look for it; only the orders by leader name refuse a duplicate.
void CCastleList::InsertSortedByPersonsInServiceAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, PersonsInServiceKey, false);
}

void CCastleList::SortByPersonsInServiceAsc()
{
    Resort([this](CCastle* p) { InsertSortedByPersonsInServiceAsc(p); });
}

void CCastleList::InsertSortedByPersonsInServiceDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, PersonsInServiceKey, true);
}

void CCastleList::SortByPersonsInServiceDesc()
{
    Resort([this](CCastle* p) { InsertSortedByPersonsInServiceDesc(p); });
}

// Supply is category 5 of ProductionKey, so it follows the same choice by edition as the numbered
// categories.
void CCastleList::InsertSortedBySupplyProductionAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<5>, false);
}

void CCastleList::SortBySupplyProductionAsc()
{
    Resort([this](CCastle* p) { InsertSortedBySupplyProductionAsc(p); });
}

void CCastleList::InsertSortedBySupplyProductionDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<5>, true);
}

void CCastleList::SortBySupplyProductionDesc()
{
    Resort([this](CCastle* p) { InsertSortedBySupplyProductionDesc(p); });
}

// Where the edition uses stored outputs, category 0 sorts by m_dBaseOutput1.
void CCastleList::InsertSortedByProductionCat0Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<0>, false);
}

void CCastleList::SortByProductionCat0Asc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat0Asc(p); });
}

void CCastleList::InsertSortedByProductionCat0Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<0>, true);
}

void CCastleList::SortByProductionCat0Desc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat0Desc(p); });
}

// Where the edition uses stored outputs, category 1 sorts by m_dBaseOutput0, the reverse of
// category 0.
void CCastleList::InsertSortedByProductionCat1Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<1>, false);
}

void CCastleList::SortByProductionCat1Asc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat1Asc(p); });
}

void CCastleList::InsertSortedByProductionCat1Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<1>, true);
}

void CCastleList::SortByProductionCat1Desc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat1Desc(p); });
}

// Where the edition uses stored outputs, category 3 sorts by m_dBaseOutput4.
void CCastleList::InsertSortedByProductionCat3Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<3>, false);
}

void CCastleList::SortByProductionCat3Asc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat3Asc(p); });
}

void CCastleList::InsertSortedByProductionCat3Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<3>, true);
}

void CCastleList::SortByProductionCat3Desc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat3Desc(p); });
}

// Category 2 is the one numbered category whose stored output has the same number.
void CCastleList::InsertSortedByProductionCat2Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<2>, false);
}

void CCastleList::SortByProductionCat2Asc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat2Asc(p); });
}

void CCastleList::InsertSortedByProductionCat2Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<2>, true);
}

void CCastleList::SortByProductionCat2Desc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat2Desc(p); });
}

// Where the edition uses stored outputs, category 4 sorts by m_dBaseOutput3, the value
// GetTotalBaseOutputType3 adds up.
void CCastleList::InsertSortedByProductionCat4Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<4>, false);
}

void CCastleList::SortByProductionCat4Asc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat4Asc(p); });
}

void CCastleList::InsertSortedByProductionCat4Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, ProductionKey<4>, true);
}

void CCastleList::SortByProductionCat4Desc()
{
    Resort([this](CCastle* p) { InsertSortedByProductionCat4Desc(p); });
}

// Sorts by the supplies in stock, in contrast to the supply production orders above.
void CCastleList::InsertSortedBySuppliesAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, SuppliesKey, false);
}

void CCastleList::SortBySuppliesAsc()
{
    Resort([this](CCastle* p) { InsertSortedBySuppliesAsc(p); });
}

void CCastleList::InsertSortedBySuppliesDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, SuppliesKey, true);
}

void CCastleList::SortBySuppliesDesc()
{
    Resort([this](CCastle* p) { InsertSortedBySuppliesDesc(p); });
}

// The soldier orders compare one troop type each; the orders by total soldiers further down use
// the castle's whole count.
void CCastleList::InsertSortedBySoldiers1Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<1>, false);
}

void CCastleList::SortBySoldiers1Asc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers1Asc(p); });
}

void CCastleList::InsertSortedBySoldiers1Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<1>, true);
}

void CCastleList::SortBySoldiers1Desc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers1Desc(p); });
}

void CCastleList::InsertSortedBySoldiers0Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<0>, false);
}

void CCastleList::SortBySoldiers0Asc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers0Asc(p); });
}

void CCastleList::InsertSortedBySoldiers0Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<0>, true);
}

void CCastleList::SortBySoldiers0Desc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers0Desc(p); });
}

void CCastleList::InsertSortedBySoldiers4Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<4>, false);
}

void CCastleList::SortBySoldiers4Asc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers4Asc(p); });
}

void CCastleList::InsertSortedBySoldiers4Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<4>, true);
}

void CCastleList::SortBySoldiers4Desc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers4Desc(p); });
}

void CCastleList::InsertSortedBySoldiers2Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<2>, false);
}

void CCastleList::SortBySoldiers2Asc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers2Asc(p); });
}

void CCastleList::InsertSortedBySoldiers2Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<2>, true);
}

void CCastleList::SortBySoldiers2Desc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers2Desc(p); });
}

void CCastleList::InsertSortedBySoldiers3Asc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<3>, false);
}

void CCastleList::SortBySoldiers3Asc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers3Asc(p); });
}

void CCastleList::InsertSortedBySoldiers3Desc(CCastle* pCastle)
{
    InsertByKey(pCastle, SoldiersKey<3>, true);
}

void CCastleList::SortBySoldiers3Desc()
{
    Resort([this](CCastle* p) { InsertSortedBySoldiers3Desc(p); });
}

// The count is taken afresh for each comparison, so a development finished later does not move the
// castle until the list is sorted again.
void CCastleList::InsertSortedByDevelopmentsAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, DevelopmentsKey, false);
}

void CCastleList::SortByDevelopmentsAsc()
{
    Resort([this](CCastle* p) { InsertSortedByDevelopmentsAsc(p); });
}

void CCastleList::InsertSortedByDevelopmentsDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, DevelopmentsKey, true);
}

void CCastleList::SortByDevelopmentsDesc()
{
    Resort([this](CCastle* p) { InsertSortedByDevelopmentsDesc(p); });
}

void CCastleList::InsertSortedByTotalSoldiersDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, TotalSoldiersKey, true);
}

void CCastleList::SortByTotalSoldiersDesc()
{
    Resort([this](CCastle* p) { InsertSortedByTotalSoldiersDesc(p); });
}

void CCastleList::InsertSortedByTotalSoldiersAsc(CCastle* pCastle)
{
    InsertByKey(pCastle, TotalSoldiersKey, false);
}

void CCastleList::SortByTotalSoldiersAsc()
{
    Resort([this](CCastle* p) { InsertSortedByTotalSoldiersAsc(p); });
}

void CCastleList::InsertSortedByPopulationDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, PopulationKey, true);
}

// Afterwards GetAt(1) is the castle FindMostPopulous(-1) returns, as both let the earlier castle
// win a tie.
void CCastleList::SortByPopulationDesc()
{
    Resort([this](CCastle* p) { InsertSortedByPopulationDesc(p); });
}

// The insertion by leader name refuses a castle already listed, so this re-sort also reduces a
// castle listed twice to one entry.
void CCastleList::SortByLeaderNameDesc()
{
    Resort([this](CCastle* p) { InsertSortedByLeaderNameDesc(p); });
}

void CCastleList::SortByLeaderNameAsc()
{
    Resort([this](CCastle* p) { InsertSortedByLeaderNameAsc(p); });
}

void CCastleList::InsertSortedByLeaderNameDesc(CCastle* pCastle)
{
    // Unlike InsertByKey, this insertion ignores a castle that is already in the list, and leaves
    // it where it stands even if its leader has changed.
    if (!pCastle || Contains(pCastle))
        return;
    std::u16string_view newName;
    if (!LeaderName(*pCastle, newName))
    {
        // Without a leader there is no name to compare, so the castle goes to the end.
        m_lstCastles.push_back(pCastle);
        return;
    }
    // Castles without a leader do not stop the scan, so they have no fixed place in this order. If
    // X has no leader and stands alone, adding leaders B, A and then C gives X, C, B, A.
    for (auto it = m_lstCastles.begin(); it != m_lstCastles.end(); ++it)
    {
        std::u16string_view listName;
        // A castle without a leader is passed over.
        if (LeaderName(**it, listName) && listName < newName)
        {
            m_lstCastles.insert(it, pCastle);
            return;
        }
    }
    m_lstCastles.push_back(pCastle);
}

void CCastleList::InsertSortedByLeaderNameAsc(CCastle* pCastle)
{
    if (!pCastle || Contains(pCastle))
        return;
    std::u16string_view newName;
    if (!LeaderName(*pCastle, newName))
    {
        m_lstCastles.push_back(pCastle);
        return;
    }
    // The scan ends at the first castle with a greater leader name or, for a named leader, at the
    // first castle without a leader. With A, X listed and X without a leader, B goes between them.
    for (auto it = m_lstCastles.begin(); it != m_lstCastles.end(); ++it)
    {
        std::u16string_view listName;
        // An empty name does not push in front of castles without a leader: added to a list
        // holding only such castles, it lands at the end.
        const bool bHasLeader = LeaderName(**it, listName);
        // Castles without a leader stay behind those with a named one.
        if ((!bHasLeader && !newName.empty()) || (bHasLeader && listName > newName))
        {
            m_lstCastles.insert(it, pCastle);
            return;
        }
    }
    // Reached when no listed name is greater and no castle without a leader stopped the scan.
    m_lstCastles.push_back(pCastle);
}

void CCastleList::InsertSortedBy(CCastle* pCastle, int32_t nCriterion)
{
    if (!pCastle)
        return;
    int32_t nNewKey = 0;
    // This first call only finds out whether the criterion has a key; the value is dropped and
    // InsertByKey computes it again. An unknown code must not reach InsertByKey as an ordinary
    // key.
    if (!CriterionKey(*pCastle, nCriterion, nNewKey))
    {
        m_lstCastles.push_back(pCastle);
        return;
    }
    InsertByKey(
        pCastle,
        [nCriterion](const CCastle& castle)
        {
            int32_t nKey = 0;
            // The result can be ignored because the code was accepted above, and acceptance
            // depends on the criterion alone and not on the castle.
            CriterionKey(castle, nCriterion, nKey);
            return nKey;
        },
        true);
}

// With a criterion that has no key, each castle is appended in turn and the list keeps its order.
// SelectByCriterion sorts its output list through this.
void CCastleList::SortBy(int32_t nCriterion)
{
    Resort([this, nCriterion](CCastle* p) { InsertSortedBy(p, nCriterion); });
}

// Has no matching re-sort: CollectOfNation builds its result with it one castle at a time, which
// gives the full order if the list started empty.
void CCastleList::InsertSortedByIDDesc(CCastle* pCastle)
{
    InsertByKey(pCastle, IDKey, true);
}
