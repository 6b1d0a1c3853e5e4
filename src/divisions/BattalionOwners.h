// What a battalion reads and asks of its division and its army. The battle's division and army
// classes implement these on top of what their units ask of them (CUnitDivision, CUnitArmy); every
// operation has a neutral default body, so that a battalion can be built and tested with a small
// division and army of the test's own, and so that each part of the battalion can add what it needs
// here without breaking anybody's build.
#pragma once

#include "units/OrderTypes.h"
#include "units/UnitOwners.h"

class CBattalion;
class CBattalionArmy;
class CDivAction;
class CPerson;
class CUnitTypeTable;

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
};

inline CUnitArmy* CBattalionDivision::GetArmy() const
{
    return GetBattalionArmy();
}
