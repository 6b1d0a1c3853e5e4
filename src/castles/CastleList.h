// The list of castles of the campaign side: the campaign's list of all castles (which owns them),
// each nation's list of its castles, and the lists made for one decision. It keeps castle pointers
// in order, reads and writes itself, finds, sums and collects castles and keeps them in the sort
// orders of CastleListSort.cpp. Only RemoveAll(true) destroys castles.
//
// Record (version 1): version, count, the castle records.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"

#include <vector>

class CCastle;

class CCastleList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CCastleList() = default;
    CCastleList(const CCastleList&) = default;
    CCastleList& operator=(const CCastleList& other) { return CopyFrom(other); }
    // Frees the list's own entries; the castles are untouched.
    virtual ~CCastleList();

    // False, with a log line and the list as it was, on another version, a count the stream cannot
    // hold or a castle record that fails. The castles read are appended.
    virtual bool Read(CFileStream& stream);
    // Version 1 and every castle; false when a write was refused.
    virtual bool Write(CFileStream& stream);

    void RemoveAll(bool bDeleteCastles);
    void Add(CCastle* pCastle);
    void AddUnique(CCastle* pCastle);
    void Remove(CCastle* pCastle);
    void RemoveAllIn(const CCastleList& other);
    void AppendAll(const CCastleList& other);
    CCastleList& CopyFrom(const CCastleList& other);

    CCastle* FindByID(int32_t nCastleID) const;
    // 1-based; null outside 1..count.
    CCastle* GetAt(int32_t nPosition) const;
    // Wrapping; null when the castle is not in the list.
    CCastle* GetNextWrapped(const CCastle* pCastle) const;
    CCastle* GetPrevWrapped(const CCastle* pCastle) const;
    CCastle* FindCapitalOf(int32_t nNationID) const;
    // Nation -1: every castle. The first wins ties.
    CCastle* FindMostPopulous(int32_t nNationID) const;
    // Smallest move time to the point, castles with flag 3 passed over; the first wins ties.
    CCastle* FindNearest(const CPoint2i& pt) const;
    // Within a distance (move time or straight line), with a nation (not -1) matching the relation
    // mask toward it; the later wins ties.
    CCastle* FindNearestWithin(const CPoint2i& pt, int32_t nNationID, int32_t nRelationMask, int32_t nMaxDistance,
                               bool bMoveTime) const;

    // Sums over every castle of its military power, supply score, prestige, castle score and soldiers.
    int32_t GetTotalMilitaryPower() const;
    int32_t GetTotalSupplyScore() const;
    int32_t GetTotalPrestige() const;
    int32_t GetTotalCastleScore() const;
    int32_t GetTotalSoldiers() const;
    int32_t GetTotalPopulation(int32_t nNationID) const;
    // The averages over castles without population are 0.
    double GetAverageOrder(int32_t nNationID) const;
    double GetIncomePerHead(int32_t nNationID) const;
    // Each castle's income per head refreshed and weighed by its population (whole coins per
    // castle), over the total population.
    double GetAverageIncomePerHead(int32_t nNationID) const;
    int32_t GetAverageUnrest(int32_t nNationID) const;
    int32_t GetTotalBaseOutputType3(bool bAll) const;
    int32_t GetTotalBaseOutputType2(bool bAll) const;
    int32_t GetTotalBaseOutputFoot(bool bAll) const;
    // The soldiers of the castles and of their persons' troops: every castle, or (bAll false) only
    // the castles that have developments, as the other totals choose them.
    int32_t GetTotalForces(bool bAll) const;
    void LowerOrder(int32_t nAmount);
    // The castles' supply harvest of a turn, for the castles of a nation (-1 all); CastleListTurn.cpp.
    void ProduceSuppliesAll(int32_t nNationID, double dFactor);
    // The castles' economy step of a turn, for the castles of a nation (-1 all); CastleListTurn.cpp.
    void ProcessTurn(int32_t nNationID, double dFactor);

    // Nation -1 here collects the castles without a nation; inserted by id, highest first.
    void CollectOfNation(int32_t nNationID, CCastleList* pOut) const;
    void CollectWithinMoveTime(const CPoint2i& pt, CCastleList* pOut, int32_t nRelationMask, int32_t nMaxTime,
                               int32_t nNationID) const;
    void CollectRebelling(CCastleList* pOut) const;
    // Castles whose nearby friendly (or hostile) armies are strictly between the two strengths.
    void CollectByArmyStrength(CCastleList* pOut, bool bFriendly, int32_t nMax, int32_t nMin) const;
    // Up to n castles with hostile armies near and too few friendly ones: a friendly share below
    // 0.75, or friendly strength below a hundredth of the population.
    void CollectThreatened(CCastleList* pOut, int32_t nMaxCount) const;
    // This list's castles into out, out sorted by the criterion, then cut to this list's first n.
    void SelectByCriterion(int32_t nCriterion, CCastleList* pOut, int32_t nCount) const;

    // Sort orders (CastleListSort.cpp): each insertion puts a castle before the first of a strictly
    // smaller key (larger for an ascending order), else at the end; each re-sort re-inserts a copy.
    void InsertSortedByNameDesc(CCastle* pCastle);
    void SortByNameDesc();
    void InsertSortedByNameAsc(CCastle* pCastle);
    void SortByNameAsc();
    void InsertSortedByPhilosophyAsc(CCastle* pCastle);
    void SortByPhilosophyAsc();
    void InsertSortedByFlagsAsc(CCastle* pCastle);
    void SortByFlagsAsc();
    void InsertSortedByFlagsDesc(CCastle* pCastle);
    void SortByFlagsDesc();
    void InsertSortedByLeaderNameDesc(CCastle* pCastle);
    void SortByLeaderNameDesc();
    void InsertSortedByLeaderNameAsc(CCastle* pCastle);
    void SortByLeaderNameAsc();
    void InsertSortedByPersonsInServiceAsc(CCastle* pCastle);
    void SortByPersonsInServiceAsc();
    void InsertSortedByPersonsInServiceDesc(CCastle* pCastle);
    void SortByPersonsInServiceDesc();
    void InsertSortedBySupplyProductionAsc(CCastle* pCastle);
    void SortBySupplyProductionAsc();
    void InsertSortedBySupplyProductionDesc(CCastle* pCastle);
    void SortBySupplyProductionDesc();
    void InsertSortedByProductionCat0Asc(CCastle* pCastle);
    void SortByProductionCat0Asc();
    void InsertSortedByProductionCat0Desc(CCastle* pCastle);
    void SortByProductionCat0Desc();
    void InsertSortedByProductionCat1Asc(CCastle* pCastle);
    void SortByProductionCat1Asc();
    void InsertSortedByProductionCat1Desc(CCastle* pCastle);
    void SortByProductionCat1Desc();
    void InsertSortedByProductionCat3Asc(CCastle* pCastle);
    void SortByProductionCat3Asc();
    void InsertSortedByProductionCat3Desc(CCastle* pCastle);
    void SortByProductionCat3Desc();
    void InsertSortedByProductionCat2Asc(CCastle* pCastle);
    void SortByProductionCat2Asc();
    void InsertSortedByProductionCat2Desc(CCastle* pCastle);
    void SortByProductionCat2Desc();
    void InsertSortedByProductionCat4Asc(CCastle* pCastle);
    void SortByProductionCat4Asc();
    void InsertSortedByProductionCat4Desc(CCastle* pCastle);
    void SortByProductionCat4Desc();
    void InsertSortedBySuppliesAsc(CCastle* pCastle);
    void SortBySuppliesAsc();
    void InsertSortedBySuppliesDesc(CCastle* pCastle);
    void SortBySuppliesDesc();
    void InsertSortedBySoldiers1Asc(CCastle* pCastle);
    void SortBySoldiers1Asc();
    void InsertSortedBySoldiers1Desc(CCastle* pCastle);
    void SortBySoldiers1Desc();
    void InsertSortedBySoldiers0Asc(CCastle* pCastle);
    void SortBySoldiers0Asc();
    void InsertSortedBySoldiers0Desc(CCastle* pCastle);
    void SortBySoldiers0Desc();
    void InsertSortedBySoldiers4Asc(CCastle* pCastle);
    void SortBySoldiers4Asc();
    void InsertSortedBySoldiers4Desc(CCastle* pCastle);
    void SortBySoldiers4Desc();
    void InsertSortedBySoldiers2Asc(CCastle* pCastle);
    void SortBySoldiers2Asc();
    void InsertSortedBySoldiers2Desc(CCastle* pCastle);
    void SortBySoldiers2Desc();
    void InsertSortedBySoldiers3Asc(CCastle* pCastle);
    void SortBySoldiers3Asc();
    void InsertSortedBySoldiers3Desc(CCastle* pCastle);
    void SortBySoldiers3Desc();
    void InsertSortedByDevelopmentsAsc(CCastle* pCastle);
    void SortByDevelopmentsAsc();
    void InsertSortedByDevelopmentsDesc(CCastle* pCastle);
    void SortByDevelopmentsDesc();
    void InsertSortedByTotalSoldiersDesc(CCastle* pCastle);
    void SortByTotalSoldiersDesc();
    void InsertSortedByTotalSoldiersAsc(CCastle* pCastle);
    void SortByTotalSoldiersAsc();
    void InsertSortedByPopulationDesc(CCastle* pCastle);
    void SortByPopulationDesc();
    // Criterion 0 order, 4 prestige, 5 supply score, 6 military power, 8 castle score; any other
    // appends.
    void InsertSortedBy(CCastle* pCastle, int32_t nCriterion);
    void SortBy(int32_t nCriterion);
    void InsertSortedByIDDesc(CCastle* pCastle);

    int32_t GetCount() const { return static_cast<int32_t>(m_lstCastles.size()); }
    bool IsEmpty() const { return m_lstCastles.empty(); }
    bool Contains(const CCastle* pCastle) const;
    std::vector<CCastle*>::const_iterator begin() const { return m_lstCastles.begin(); }
    std::vector<CCastle*>::const_iterator end() const { return m_lstCastles.end(); }

private:
    bool IsSelected(const CCastle& castle, int32_t nNationID) const;
    // Puts the castle before the first whose key is strictly smaller (descending) or larger.
    template <class TKey> void InsertByKey(CCastle* pCastle, TKey key, bool bDescending);
    template <class TInsert> void Resort(TInsert insert);

    std::vector<CCastle*> m_lstCastles;
};
