// What the battlefield needs of an army: its index and relations, its player, its engagement and
// checkpoint, and its divisions, battalions and units in the army's order. The battle's army
// class implements it; the battlefield owns the armies it takes in.
#pragma once

#include "foundation/Point2i.h"

#include <vector>

class CBattalion;
class CBattlefieldUnit;
class CDivision;
class CPerson;

class CBattlefieldArmy
{
public:
    // Relations toward another army index.
    static constexpr int32_t RELATION_ALLIED = 1;
    static constexpr int32_t RELATION_HOSTILE = 3;
    // Unit-group flag of an army that marches to checkpoint 1.
    static constexpr DWORD UNIT_GROUP_CHECKPOINT = 0x40;

    virtual ~CBattlefieldArmy() = default;

    // 0 to 3.
    virtual int32_t GetArmyIndex() const = 0;
    // The relation toward army index 0 to 3.
    virtual int32_t GetRelation(int32_t nArmyIndex) const = 0;
    // The player is human and the local one.
    virtual bool IsLocalHumanArmy() const = 0;
    virtual bool IsEngaged() const = 0;
    // The army's share of the fighting strength (0.5 before engagement).
    virtual float GetAdvantageRatio() const = 0;
    virtual DWORD GetUnitGroupFlags() const = 0;
    virtual CPoint2i GetCheckpoint() const = 0;
    virtual void SetCheckpoint(const CPoint2i& pt) = 0;
    // One of the divisions numbered 0 to 24 is commanded by the person.
    virtual bool HasDivisionCommandedBy(const CPerson* pPerson) const = 0;
    // Appends the divisions, each division's battalions and each battalion's units in order.
    virtual void CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                                std::vector<CBattlefieldUnit*>& units) const = 0;

    bool IsAlliedWith(int32_t nArmyIndex) const { return GetRelation(nArmyIndex) == RELATION_ALLIED; }
};
