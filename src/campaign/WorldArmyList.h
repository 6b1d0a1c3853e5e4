// An ordered list of world armies. The campaign's list owns its armies and deletes them with
// DeleteAll(true); every other list (a castle's near armies, a nation's, a cell of the cell index,
// the decisions' and the world map's temporary lists) is a view and never deletes.
//
// Record: version 1, the count, then each army's id (the id form) or each army's whole record.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"

#include <map>
#include <vector>

class CNation;
class CPerson;
class CPt2iList;
class CWorldArmy;

class CWorldArmyList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;

    CWorldArmyList() = default;
    // The same armies, shared.
    CWorldArmyList(const CWorldArmyList& other) = default;
    CWorldArmyList& operator=(const CWorldArmyList& other) = default;
    // Leaves the armies alone: an owner empties its list with DeleteAll(true) first.
    virtual ~CWorldArmyList() = default;

    // Appends; a null army is refused.
    void Add(CWorldArmy* pArmy);
    void AddFront(CWorldArmy* pArmy);
    // Before the first army of a higher id, else at the end; a null army is refused. A castle keeps
    // its armies so, however they came to it, which is the order a campaign read from its save
    // gives them: the castle's reinforcements then go the same way in both.
    void InsertSortedByID(CWorldArmy* pArmy);
    // Takes every entry of the army out; with bDelete the army is destroyed once.
    void Remove(CWorldArmy* pArmy, bool bDelete);
    // Empties the list; with bDelete every army is destroyed first.
    void DeleteAll(bool bDelete);
    // Appends every army of the other list (also when it is this list).
    void AppendAll(const CWorldArmyList& other);

    int32_t GetCount() const { return static_cast<int32_t>(m_armies.size()); }
    bool IsEmpty() const { return m_armies.empty(); }
    // The n-th army from 1; null outside 1..count.
    CWorldArmy* GetAt(int32_t n) const;
    CWorldArmy* GetFirst() const { return m_armies.empty() ? nullptr : m_armies.front(); }
    CWorldArmy* GetLast() const { return m_armies.empty() ? nullptr : m_armies.back(); }
    // Moves the first army to the end; nothing for an empty list.
    void RotateFirstToEnd();

    bool Contains(const CWorldArmy* pArmy) const;
    // Whether an army of the list belongs to the nation.
    bool ContainsNation(int32_t nNationID) const;
    // The first army of the id, of the commander, or with the person among its officers.
    CWorldArmy* FindByID(int32_t nArmyID) const;
    CWorldArmy* FindByCommander(int32_t nPersonID) const;
    CWorldArmy* FindByOfficer(int32_t nPersonID) const;
    // -1 counts every kind.
    int32_t CountOfKind(int32_t nKind) const;
    // The largest army id; 0 for an empty list or when every id is below 0.
    int32_t GetHighestID() const;
    bool HasDuplicateIDs() const;
    // The commanders in job-rank order: the first, null when no army has one.
    CPerson* GetSeniorCommander() const;
    int32_t GetTotalSupplies() const;

    // Sums and changes of a whole side (WorldArmyListStrength.cpp). The strengths' sum stops at the
    // largest int.
    int32_t GetTotalStrength(bool bMorale, bool bLeader) const;
    int32_t GetTotalMarchSupplyNeed() const;
    // Every army takes its losses; true when any officer was hit, false for an empty list. A wound
    // that kills may take an army off the map: the armies gone leave the list.
    bool TakeLossesAll(double dFraction, int32_t nArg);
    // The winners gain twice the force ratio in morale, the losers lose ten over it (all of it
    // when the ratio is nothing).
    void AdjustMoraleAfterBattle(double dRatio, bool bWon);
    // Before the first army of strictly lower strength (morale and leader counted), else at the end.
    void InsertSortedByStrength(CWorldArmy* pArmy);
    // Strongest first; armies of equal strength keep their order.
    void SortByStrength();
    // After a fight: stars and merit shared by each army's part of the side's strength. nA is what
    // the side lost, nB what it took from the enemy; a side without strength still counts the
    // battle won or lost for every officer, with nothing to share.
    void DistributeBattleRewards(double dFactor, int32_t nA, int32_t nB, bool bVictory, bool bShare, double dX);
    void AddMovePoints(double dPoints);
    // Appends to pOut the armies of the kind (-1 any) that share a bit of the unit flags.
    void CollectByUnitFlags(CWorldArmyList* pOut, DWORD dwFlags, int32_t nKind) const;

    // Filters and searches (WorldArmyListQueries.cpp); each filter appends to pOut. A relation mask
    // has a bit per relation level of the nation toward the army's nation (1 at war, 16 military
    // treaty, 32 itself); an army of no nation never matches, and no nation matches nothing.
    void CollectByRelation(CWorldArmyList* pOut, int32_t nMask, const CNation* pNation, int32_t nKind) const;
    // As CollectByRelation, of the armies that the point reaches in strictly less than the move
    // time (measured from the castle whose area holds the point to the army's cell); an army outside
    // a campaign has no move time and is never in range.
    void CollectInRange(CWorldArmyList* pOut, int32_t nMask, const CNation* pNation, int32_t nKind, int32_t nMaxTime,
                        const CPoint2i& pt) const;
    void CollectOnWater(CWorldArmyList* pOut) const;
    // Every army's position (bRaw: its world point, else its cell on the land grid), then the
    // repeated points of the whole output dropped.
    void CollectPositions(CPt2iList* pOut, bool bRaw) const;
    // Of the armies CollectByRelation gives, the nearest to the point in a straight line; the first
    // of equals. Null without a nation or a match.
    CWorldArmy* FindNearestByRelation(const CPoint2i& pt, int32_t nMask, const CNation* pNation, int32_t nKind) const;
    // The same around the army, toward its nation; the army itself counts when it matches.
    CWorldArmy* FindNearestTo(const CWorldArmy* pArmy, int32_t nMask, int32_t nKind) const;
    // Whether every army stands where its base castle says (WorldArmyListCheck.cpp): a sane id,
    // soldiers, a commander among its officers, and officers who are persons of the base castle.
    // The first fault ends the check with false; an officer of another castle is logged.
    bool VerifyBaseCastles() const;

    // Keeps the first entry of each army; null entries are dropped.
    void RemoveDuplicates();
    // Keeps the first army of each id.
    void RemoveDuplicateIDs();

    // With bIDs the ids of the armies held (of an id form not yet resolved: its ids); otherwise every
    // army's whole record. False when the stream refused a write.
    bool Write(CFileStream& stream, bool bIDs);
    // Version 1 only. With bIDs the ids are kept until ConvertLinkIDsToRealPointers; otherwise each
    // entry becomes a new army that this list then owns. False, with a log line and nothing
    // appended, on another version, a count the stream cannot hold or an army that does not read.
    bool Read(CFileStream& stream, bool bIDs);
    // The ids read become the armies of the map, in order; ids the map lacks are dropped.
    void ConvertLinkIDsToRealPointers(const std::map<int32_t, CWorldArmy*>& armies);
    bool IsIDForm() const { return m_bIDForm; }

    std::vector<CWorldArmy*>::const_iterator begin() const { return m_armies.begin(); }
    std::vector<CWorldArmy*>::const_iterator end() const { return m_armies.end(); }

private:
    bool ReadArmies(CFileStream& stream, int32_t nCount, std::vector<CWorldArmy*>& read);

    std::vector<CWorldArmy*> m_armies;
    std::vector<int32_t> m_ids;
    bool m_bIDForm = false;
};
