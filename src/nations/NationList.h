// An ordered list of nations. The campaign's list holds all its nations and is stored with the
// campaign; screens and the AI build temporary lists to filter, rank and show nations. A list never
// owns its nations: clearing it frees only the list, unless its owner asks for the nations to be
// deleted too (the campaign, or whoever read them).
//
// Record: version 1, count, the nation records.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/IntSet.h"
#include "foundation/Point2i.h"
#include "foundation/UIntMap.h"

#include <vector>

class CNation;

class CNationList
{
public:
    static constexpr int32_t WRITE_VERSION = 1;
    // The ids that GetHighestID passes over or reports otherwise.
    static constexpr int32_t SPECIAL_NATION_ID = 61;
    static constexpr int32_t RESERVED_HIGHEST_ID = 60;
    static constexpr int32_t REPORTED_HIGHEST_ID = 62;
    // Below this strength, a nation of fewer than this many castles waits for no colour of its own.
    static constexpr int32_t MIN_STRENGTH_FOR_COLOR = 10000;
    static constexpr int32_t MIN_CASTLES_FOR_COLOR = 3;

    CNationList() = default;
    CNationList(const CNationList& other) = default;
    CNationList& operator=(const CNationList& other) = default;
    // Frees the list only.
    virtual ~CNationList() = default;

    // Appends the nations read after those held; the caller owns them. False on a version other
    // than 1 (only the version read), a count the stream cannot hold, or a nation that does not
    // read; then nothing is appended and the nations made are deleted again.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    // Empties the list; with bDelete its nations are deleted too (for their owner).
    void Clear(bool bDelete);
    void Add(CNation* pNation);
    void CopyFrom(const CNationList& other);
    void Append(const CNationList& other);
    void AddUnique(CNation* pNation);
    void RemoveByIDs(const CIntList& ids);
    // Takes an army id out of every nation's armies and out of its intelligence's army lists.
    void RemoveArmyFromAll(int32_t nArmyID);

    int32_t GetCount() const { return static_cast<int32_t>(m_nations.size()); }
    // The n-th nation from 1; null outside 1..count.
    CNation* GetAt(int32_t n) const;
    std::vector<CNation*>::const_iterator begin() const { return m_nations.begin(); }
    std::vector<CNation*>::const_iterator end() const { return m_nations.end(); }

    // Lookups.
    CNation* FindByID(int32_t nNationID) const;
    // The first nation whose name is the text byte for byte.
    CNation* FindByName(const char* pName) const;
    // The nation after the one of the id, the first after the last; null when the id is absent.
    CNation* GetNext(int32_t nNationID) const;
    // The largest id above 0 (of every nation with -1, or of those with the id), 61 passed over,
    // 60 reported as 62; 0 when none.
    int32_t GetHighestID(int32_t nNationID) const;
    // Over the nations other than the id, by the military power of their own castles.
    int32_t GetMaxMilitaryPower(int32_t nNationID) const;
    CNation* FindStrongest(int32_t nNationID) const;
    CNation* FindWeakest(int32_t nNationID) const;
    int32_t GetTotalMilitaryPower() const;
    // Of the nations other than the id that have a capital, the one whose capital is nearest.
    CNation* FindNearestCapital(const CPoint2i& point, int32_t nNationID) const;

    // Filters by the relation of each nation E of this list toward a nation N.
    // Empties out, then appends each E whose relation flag toward N has a bit of the mask.
    void CollectByRelation(CNationList& out, const CNation* pNation, int32_t nMask) const;
    void CollectByRelationNotInMask(CNationList& out, const CNation* pNation, int32_t nMask) const;
    // Appends, without emptying, each E whose relation level toward N is the level.
    void CollectByRelationLevel(CNationList& out, const CNation* pNation, int32_t nLevel) const;
    // Append, without emptying, each E of N's relation mask that N can overwhelm, or that
    // threatens N, within the move-time limit (NationListThreats.cpp).
    void CollectOverwhelmable(CNationList& out, const CNation* pNation, int32_t nMask, int32_t nLimit) const;
    void CollectThreats(CNationList& out, const CNation* pNation, int32_t nMask, int32_t nLimit) const;

    // Orderings: each insertion puts the nation before the first one that the order places after
    // it; each re-sort inserts the nations again in their former order. All keep equal nations in
    // their order except the strength order, which puts a nation before its equals.
    void InsertByName(CNation* pNation);
    void InsertByNameDesc(CNation* pNation);
    void SortByName();
    void SortByNameDesc();
    // Every nation must have a ruler.
    void InsertByRulerName(CNation* pNation);
    void InsertByRulerNameDesc(CNation* pNation);
    void SortByRulerName();
    void SortByRulerNameDesc();
    void InsertByCastleCount(CNation* pNation);
    void InsertByCastleCountDesc(CNation* pNation);
    void SortByCastleCount();
    void SortByCastleCountDesc();
    // What the army and commander orders count: a nation's world armies and its castles' own
    // armies; the commanders in its castles.
    static int32_t GetArmyCount(const CNation& nation);
    static int32_t GetCommanderCount(const CNation& nation);
    // World armies and the castles' own armies.
    void InsertByArmyCount(CNation* pNation);
    void InsertByArmyCountDesc(CNation* pNation);
    void SortByArmyCount();
    void SortByArmyCountDesc();
    void InsertByCommanderCount(CNation* pNation);
    void InsertByCommanderCountDesc(CNation* pNation);
    void SortByCommanderCount();
    void SortByCommanderCountDesc();
    void InsertByStrength(CNation* pNation);
    void SortByStrengthDesc();
    void InsertByFriendlinessToward(CNation* pNation, const CNation* pToward);
    void SortByFriendlinessToward(const CNation* pToward);
    void InsertByMilitaryPower(CNation* pNation);
    void SortByMilitaryPower();
    // Its own castles' power and its military allies'.
    void InsertByAlliedPower(CNation* pNation);
    void SortByAlliedPower();
    // By the values of the map (a missing id counts 0), greatest first; with bByColor the nations
    // with a colour of their own before the others.
    void InsertByColourClaim(CNation* pNation, const CUIntMap& values, bool bByColor);
    // The colour claim by each nation's population.
    void SortByPopulation(bool bByColor);
    // The nations with a flag of their own first, then by the values of the map, greatest first.
    void InsertByFlagClaim(CNation* pNation, const CUIntMap& values);

    // Gives every nation a colour: the strongest claims first, a taken colour passed to the
    // second choice or the smallest free one, the weak and the overflow white (10). The free set
    // holds at most 17 colours and never white.
    void AssignColors(const CUIntMap& strengths, bool bByColor, const CIntSet& freeColors);
    // Gives every nation a flag of its own, the strongest claims first.
    void AssignFlags(const CUIntMap& strengths);
    // The nation's own flag or second choice when not taken, else a free one of the edition's range
    // drawn from the default stream, else the default flag.
    static int32_t ChooseFlag(const CNation& nation, const CUIntMap& taken);

private:
    // Inserts before the first nation for which goesBefore(nation) holds, else at the end.
    template <class TGoesBefore> void InsertBeforeFirst(CNation* pNation, TGoesBefore goesBefore);
    // Empties the list and inserts its nations again, in their order, with the insertion.
    template <class TInsert> void Resort(TInsert insert);
    // The nation other than the id with the largest (bStrongest) or smallest power, first of equals.
    CNation* FindByPower(int32_t nNationID, bool bStrongest) const;

    std::vector<CNation*> m_nations;
};
