// What a battalion reads and asks of its division and its army. The battle's division and army
// classes implement these on top of what their units ask of them (CUnitDivision, CUnitArmy). Every
// operation is pure: a real division or army that forgets one does not compile, and a test's own
// division or army answers each of them itself.
#pragma once

#include "units/Order.h"
#include "units/OrderTypes.h"
#include "units/UnitOwners.h"

class CBattalion;
class CBattalionArmy;
class CFlag;
class CUnitList;
class CDivAction;
class CPerson;
class CUnitTypeTable;

// A person's values as a battalion's commanders give them to its units.
struct SCommanderValues
{
    int32_t m_nLeadershipWithItems = 0;
    int32_t m_nLeadershipWithoutItems = 0;
    int32_t m_nCombatSkillWithItems = 0;
    // Skill with the person's own division type, with items.
    int32_t m_nOwnTypeSkillWithItems = 0;
    // The attribute table's affinity for the battalion's type (its entry / 50: 0..2).
    double m_dAffinity = 0.0;
    // Attribute-table entries 16, 8, 5 and 6 (0..100): base chance, condition, attack and block.
    int32_t m_nChanceEntry = 0;
    int32_t m_nConditionEntry = 0;
    int32_t m_nAttackEntry = 0;
    int32_t m_nBlockEntry = 0;
    // 25..99.
    int32_t m_nBattleRating = 0;
};

class CBattalionDivision : public CUnitDivision
{
public:
    // --- Set-up, geometry and results of the battalion ---
    // The division's army as the battalion knows it; null without one.
    virtual CBattalionArmy* GetBattalionArmy() const = 0;
    // The division's general (its commander), or null.
    virtual CPerson* GetGeneral() const = 0;
    // The commander that the fighting code sees for a person of this division (the battalion's
    // leader); null when the division has no adapter for him.
    virtual const CUnitCommander* GetCommanderFor(const CPerson* pPerson) const = 0;
    // 2 when the division's target is a wall or gate (its wall-target bit), else 1.
    virtual int32_t GetGroundClass() const = 0;
    // The route flag: set while the division's route leads to the assault points of a wall or gate.
    virtual bool HasAssaultRoute() const = 0;
    // The division holds its action.
    virtual bool IsHoldingAction() const = 0;
    // What the division is doing now; null before its first action.
    virtual const CDivAction* GetCurrentAction() const = 0;

    // --- Route legs of the battalion ---
    // The store flag of the division's last received order: far legs are then cut like middle ones.
    virtual bool HasStoreOrderFlag() const = 0;
    // --- Perimeters, engagement, morale and losses of the battalion ---
    // The id of the division's current formation, -1 without one (some shrink the battalions' rear
    // and flank perimeters).
    virtual int32_t GetFormationID() const = 0;
    // The division stands at the target of its current action.
    virtual bool IsActionReached() const = 0;
    // The battalion has lost its last unit, or has none alive or on the field; it may report more
    // than once, and the division books it once.
    virtual void OnBattalionEliminated(CBattalion* pBattalion) = 0;
    // The values of a person (the battalion's leader, the division's or the army's general) for a
    // battalion type; false when the division cannot read them.
    virtual bool GetCommanderValues(const CPerson* pPerson, int32_t nBattalionType,
                                    SCommanderValues* pValues) const = 0;

    // --- What the battalion's step and order handling ask of the division ---
    // The division's facing.
    virtual COrientation GetFacing() const = 0;
    // A battalion has run out of work: the division checks whether its step is done.
    virtual void CheckActionDone() = 0;
    // Hands the battalion of the number an order, which the division or the battalion then owns
    // (the division deletes it when it has no such battalion).
    virtual void GiveBattalionOrder(int32_t nBattalionNo, COrder* pOrder, bool bClearQueue, bool bAdopt,
                                    bool bSetCurrent, bool bMark) = 0;
    // The slot order of the battalion for the division's current action.
    virtual void OrderBattalion(CBattalion* pBattalion, int32_t nType, bool bHold, bool bSetCurrent) = 0;
};

class CBattalionArmy : public CUnitArmy
{
public:
    // --- Set-up, geometry and results of the battalion ---
    // The army's general, or null.
    virtual CPerson* GetGeneral() const = 0;
    // The set-up flag the army was created with (the last argument of its constructor).
    virtual bool HasSetupFlag() const = 0;
    // The army's flag that makes unit number 3 of every battalion count as lost in the results.
    virtual bool HasResultsLossFlag() const = 0;

    // --- Perimeters, engagement and morale of the battalion ---
    static constexpr int32_t MAX_BATTLE_ARMIES = 4;
    static constexpr int32_t FLAGS_PER_ARMY = 2;
    // The battle's army of an index 0..3, or null.
    virtual const CBattalionArmy* GetBattleArmy(int32_t nArmyIndex) const = 0;
    // The army's battle flag 0 or 1, or null.
    virtual CFlag* GetBattleFlag(int32_t n) const = 0;
    // Inserts the leader units of the hostile divisions (not delayed) within the radius of the
    // point into the list, nearest first (their sort key becomes the squared distance).
    virtual void CollectEnemyLeaderUnitsWithinRadius(const CPoint2i& point, int32_t nRadius, CUnitList& out) const = 0;
    // The point the army's AI means to attack, else the default.
    virtual CPoint2i GetAttackTargetPoint(const CPoint2i& ptDefault) const = 0;
};
