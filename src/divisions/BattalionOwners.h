// What a battalion reads and asks of its division and its army. The battle's division and army
// classes implement these on top of what their units ask of them (CUnitDivision, CUnitArmy); every
// operation has a neutral default body, so that a battalion can be built and tested with a small
// division and army of the test's own, and so that each part of the battalion can add what it needs
// here without breaking anybody's build.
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
    // --- What units ask of their division (neutral answers) ---
    int32_t GetDivisionNo() const override { return 0; }
    CUnitArmy* GetArmy() const override;
    const CUnitCommander* GetCommander() const override { return nullptr; }
    int32_t GetOrderType() const override { return ORDER_UNSET; }
    COrientation GetOrderFacing() const override { return COrientation(); }
    int32_t GetDivType() const override { return 0; }
    bool IsSettled() const override { return false; }
    CUnit* FindLeaderUnit() const override { return nullptr; }
    CPoint2i GetPosition() const override { return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT); }
    CRect2i GetOwnGroundRect() const override { return CRect2i(); }
    int32_t GetEnemyEffectCountdown(int32_t) const override { return 0; }
    void AdjustMorale(int32_t) override {}

    // --- Set-up, geometry and results of the battalion ---
    // The division's army as the battalion knows it; null without one.
    virtual CBattalionArmy* GetBattalionArmy() const { return nullptr; }
    // The division's general (its commander), or null.
    virtual CPerson* GetGeneral() const { return nullptr; }
    // The commander that the fighting code sees for a person of this division (the battalion's
    // leader); null when the division has no adapter for him.
    virtual const CUnitCommander* GetCommanderFor(const CPerson*) const { return nullptr; }
    // 2 when the division's target is a wall or gate (its wall-target bit), else 1.
    virtual int32_t GetGroundClass() const { return 1; }
    // The route flag: set while the division's route leads to the assault points of a wall or gate.
    virtual bool HasAssaultRoute() const { return false; }
    // The division holds its action.
    virtual bool IsHoldingAction() const { return false; }
    // What the division is doing now; null before its first action.
    virtual const CDivAction* GetCurrentAction() const { return nullptr; }

    // --- Route legs of the battalion ---
    // The store flag of the division's last received order: far legs are then cut like middle ones.
    virtual bool HasStoreOrderFlag() const { return true; }
    // --- Perimeters, engagement, morale and losses of the battalion ---
    // The id of the division's current formation, -1 without one (some shrink the battalions' rear
    // and flank perimeters).
    virtual int32_t GetFormationID() const { return -1; }
    // The division stands at the target of its current action.
    virtual bool IsActionReached() const { return false; }
    // The battalion has lost its last unit, or has none alive or on the field; it may report more
    // than once, and the division books it once.
    virtual void OnBattalionEliminated(CBattalion*) {}
    // The values of a person (the battalion's leader, the division's or the army's general) for a
    // battalion type; false when the division cannot read them.
    virtual bool GetCommanderValues(const CPerson*, int32_t, SCommanderValues*) const { return false; }

    // --- What the battalion's step and order handling ask of the division (neutral answers) ---
    // The division's facing.
    virtual COrientation GetFacing() const { return COrientation(); }
    // A battalion has run out of work: the division checks whether its step is done.
    virtual void CheckActionDone() {}
    // Hands the battalion of the number an order, which the division or the battalion then owns.
    virtual void GiveBattalionOrder(int32_t nBattalionNo, COrder* pOrder, bool bClearQueue, bool bAdopt,
                                    bool bSetCurrent, bool bMark)
    {
        (void)nBattalionNo, (void)bClearQueue, (void)bAdopt, (void)bSetCurrent, (void)bMark;
        delete pOrder;
    }
    // The slot order of the battalion for the division's current action.
    virtual void OrderBattalion(CBattalion* pBattalion, int32_t nType, bool bHold, bool bSetCurrent)
    {
        (void)pBattalion, (void)nType, (void)bHold, (void)bSetCurrent;
    }
};

class CBattalionArmy : public CUnitArmy
{
public:
    // --- What the battlefield and units ask of an army (neutral answers) ---
    int32_t GetArmyIndex() const override { return 0; }
    int32_t GetRelation(int32_t nArmyIndex) const override
    {
        return nArmyIndex == GetArmyIndex() ? RELATION_ALLIED : RELATION_HOSTILE;
    }
    bool IsLocalHumanArmy() const override { return false; }
    bool IsEngaged() const override { return false; }
    float GetAdvantageRatio() const override { return 0.5f; }
    DWORD GetUnitGroupFlags() const override { return 0; }
    CPoint2i GetCheckpoint() const override { return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT); }
    void SetCheckpoint(const CPoint2i&) override {}
    bool HasDivisionCommandedBy(const CPerson*) const override { return false; }
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>&) const override
    {
    }
    int32_t GetCivilization() const override { return 1; }
    const CUnitTypeTable* GetUnitTypeTable() const override { return nullptr; }
    double GetMoraleBonus() const override { return 0.0; }
    double GetLightFactor() const override { return 1.0; }
    CUnit* GetGeneralUnit() const override { return nullptr; }
    bool IsHumanPlayer() const override { return false; }
    int32_t GetArmyValue() const override { return 0; }
    int32_t GetDivisionCount() const override { return 0; }
    void AdjustMorale(int32_t) override {}
    bool PassesLeadersTest() const override { return false; }
    bool LetsLeadersFall() const override { return false; }
    bool HasLostLeaderMark() const override { return false; }
    void SetLostLeaderMark() override {}
    bool HasLeaderLoss() const override { return false; }
    void SetLeaderLoss() override {}
    bool HasFatigueFlag() const override { return false; }
    bool HasRestFlag() const override { return false; }

    // --- Set-up, geometry and results of the battalion ---
    // The army's general, or null.
    virtual CPerson* GetGeneral() const { return nullptr; }
    // The set-up flag the army was created with (the last argument of its constructor).
    virtual bool HasSetupFlag() const { return false; }
    // The army's flag that makes unit number 3 of every battalion count as lost in the results.
    virtual bool HasResultsLossFlag() const { return false; }

    // --- Perimeters, engagement and morale of the battalion ---
    static constexpr int32_t MAX_BATTLE_ARMIES = 4;
    static constexpr int32_t FLAGS_PER_ARMY = 2;
    // The battle's army of an index 0..3, or null.
    virtual const CBattalionArmy* GetBattleArmy(int32_t) const { return nullptr; }
    // The army's battle flag 0 or 1, or null.
    virtual CFlag* GetBattleFlag(int32_t) const { return nullptr; }
    // The general's unit of the first hostile army that has one, or null.
    CUnit* GetEnemyGeneralUnit() const override { return nullptr; }
    // Inserts the leader units of the hostile divisions (not delayed) within the radius of the
    // point into the list, nearest first (their sort key becomes the squared distance).
    virtual void CollectEnemyLeaderUnitsWithinRadius(const CPoint2i&, int32_t, CUnitList&) const {}
    // The point the army's AI means to attack, else the default.
    virtual CPoint2i GetAttackTargetPoint(const CPoint2i& ptDefault) const { return ptDefault; }
};

inline CUnitArmy* CBattalionDivision::GetArmy() const
{
    return GetBattalionArmy();
}
