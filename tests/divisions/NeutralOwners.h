// A division and armies for the division tests that answer every owner question neutrally: no
// commander, no units, no flags, full light, skills ready, nothing in reach, dry open ground. Each
// test's own owner derives from one of these and answers what its test needs.
#pragma once

#include "divisions/BattalionOwners.h"
#include "divisions/DivisionOwners.h"
#include "foundation/Rect2i.h"
#include "units/UnitGroupInfo.h"

#include <vector>

// Every question of the battlefield, the units and the battalions, for an army of index 0.
template <class TArmy> class CNeutralArmyOf : public TArmy
{
public:
    int32_t GetArmyIndex() const override { return 0; }
    int32_t GetRelation(int32_t nArmyIndex) const override
    {
        // Asks the virtual GetArmyIndex instead of comparing with 0. A test that overrides the
        // index with 3 is then allied with army 3 and hostile to army 0 without overriding this
        // method as well.
        return nArmyIndex == this->GetArmyIndex() ? CBattlefieldArmy::RELATION_ALLIED
                                                  : CBattlefieldArmy::RELATION_HOSTILE;
    }
    bool IsLocalHumanArmy() const override { return false; }
    bool IsEngaged() const override { return false; }
    float GetAdvantageRatio() const override { return 0.5f; }
    DWORD GetUnitGroupFlags() const override { return 0; }
    CPoint2i GetCheckpoint() const override { return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT); }
    // The point is dropped, so GetCheckpoint still answers NO_POINT afterwards. A test that
    // follows checkpoints has to override both.
    void SetCheckpoint(const CPoint2i&) override {}
    bool HasDivisionCommandedBy(const CPerson*) const override { return false; }
    // The three vectors are left as they were, not cleared, so entries the caller already had
    // remain.
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>&,
                        std::vector<CBattlefieldUnit*>&) const override
    {
    }
    // CUnitArmy.
    int32_t GetCivilization() const override { return 1; }
    // There is no type table, so a test whose path looks up unit types through the army has to
    // supply one.
    const CUnitTypeTable* GetUnitTypeTable() const override { return nullptr; }
    double GetMoraleBonus() const override { return 0.0; }
    // Full light on a scale where 1.0 is the maximum. CNeutralDivisionArmy states the same light
    // as a level of 100, so a test about darkness should change the two together.
    double GetLightFactor() const override { return 1.0; }
    CUnit* GetGeneralUnit() const override { return nullptr; }
    bool IsHumanPlayer() const override { return false; }
    int32_t GetArmyValue() const override { return 0; }
    int32_t GetDivisionCount() const override { return 0; }
    void AdjustMorale(int32_t) override {}
    bool PassesLeadersTest() const override { return false; }
    bool LetsLeadersFall() const override { return false; }
    bool HasLostLeaderMark() const override { return false; }
    // The mark does not stick: HasLostLeaderMark still answers false after this call. A step that
    // should run once and is guarded by the mark would therefore run again; a test of that needs a
    // stored flag. The leader loss and leader kill pairs behave the same way.
    void SetLostLeaderMark() override {}
    bool HasLeaderLoss() const override { return false; }
    void SetLeaderLoss() override {}
    bool HasFatigueFlag() const override { return false; }
    bool HasRestFlag() const override { return false; }
    bool HasMoraleDriftFlag(int32_t) const override { return false; }
    double GetRoutDivisor() const override { return 0.0; }
    bool IsFlagLost() const override { return false; }
    int32_t CalculateMorale() const override { return 0; }
    int32_t GetSoundVolume() const override { return 0; }
    DWORD GetGeneralNationAbilityFlags() const override { return 0; }
    CUnitGroupInfo GetUnitGroupInfo() const override { return CUnitGroupInfo(); }
    // The value is discarded, and GetUnitGroupInfo keeps answering with a newly made default.
    void SetUnitGroupInfo(CUnitGroupInfo) override {}
    void SetFinalCheckpointReached() override {}
    bool HasSetUpFlag() const override { return false; }
    bool FightsOnWalls() const override { return false; }
    COrientation GetArmyFacing() const override { return COrientation(); }
    bool HasLeaderKill() const override { return false; }
    void SetLeaderKill() override {}
    void PostPopupMessage(int32_t, const CUnitDivision*) override {}
    CUnit* GetEnemyGeneralUnit() const override { return nullptr; }
    CUnitDivision* GetNearestEnemyDivision(const CPoint2i&, const COrientation&) const override { return nullptr; }
    // CBattalionArmy.
    CPerson* GetGeneral() const override { return nullptr; }
    bool HasSetupFlag() const override { return false; }
    bool HasResultsLossFlag() const override { return false; }
    // Null for every index, even the army's own 0, so code that looks armies up by index does not
    // find this one either.
    const CBattalionArmy* GetBattleArmy(int32_t) const override { return nullptr; }
    CFlag* GetBattleFlag(int32_t) const override { return nullptr; }
    void CollectEnemyLeaderUnitsWithinRadius(const CPoint2i&, int32_t, CUnitList&) const override {}
    // Hands the caller's point back unchanged, which means that no attack target replaces it.
    CPoint2i GetAttackTargetPoint(const CPoint2i& ptDefault) const override { return ptDefault; }
};

using CNeutralBattalionArmy = CNeutralArmyOf<CBattalionArmy>;

class CNeutralDivisionArmy : public CNeutralArmyOf<CDivisionArmy>
{
public:
    int32_t GetSideValue() const override { return 0; }
    void SetCommander(CPerson*) override {}
    CRect2i GetZoneRect(int32_t) const override { return CRect2i(); }
    // Nothing is added to the list, in keeping with the hostile division count of 0. A test that
    // puts enemies in the list should override the count as well.
    void GetEnemyDivisions(CDivList&, bool, bool, bool) const override {}
    void OnDivisionEliminated(CDivision*) override {}
    void PostDivisionPopupMessage(CDivision*, DWORD, int32_t) override {}
    bool IsSkillReady(const CPerson*) const override { return true; }
    // No timer is kept, so a skill is ready again directly after its use. Tests of waiting times
    // have to override this together with IsSkillReady.
    void ResetSkillTimer(CPerson*, DWORD, bool) override {}
    void GetUnitsInReach(const CDivision*, const CPoint2i&, int32_t, bool, CUnitList&) const override {}
    double GetGroundWetness() const override { return 0.0; }
    bool HasBurnableNear(const CPoint2i&, int32_t) const override { return false; }
    void SetFireNear(const CPoint2i&, int32_t, CUnit*) override {}
    void SetWantedWind(const CVector2d&, int32_t) override {}
    SGeneralTemper GetGeneralTemper(const CPerson*) const override { return SGeneralTemper(); }
    int32_t GetEventsLeft(EBattleEvent) const override { return 0; }
    // Nothing is counted down. A test that grants events through GetEventsLeft also needs its own
    // version of this, or the number left will not fall.
    void SpendEvent(EBattleEvent) override {}
    int32_t GetHostileDivisionCount() const override { return 0; }
    double GetMoraleRatio() const override { return 1.0; }
    void OnObjectCollected(CPerson*, int32_t, int32_t) override {}
    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override
    {
        // The exception among the neutral answers: the order goes on to the handling in
        // CDivisionArmy, so orders given in a test take effect. The class name in front is needed;
        // without it the call would be virtual and would call itself without end. A test that
        // wants to watch orders can override this and still pass them on.
        CDivisionArmy::IssueDivisionOrder(pDivision, pOrder, bClearQueue, bFlush, bStoreFlag, bIgnoreLureOut);
    }
    void MarkOrdersGiven() override {}
    // No army index is -1, which agrees with IsLocalHumanArmy answering false.
    int32_t GetLocalHumanArmyIndex() const override { return -1; }
    int32_t GetLightLevel() const override { return 100; }
    void PostArrivalMessage(int32_t, CPerson*) override {}
    int32_t GetInitialBehaviour(int32_t) const override { return -1; }
};

// Division number 0 with nothing in it: no army, commander, order, leader or units.
class CNeutralBattalionDivision : public CBattalionDivision
{
public:
    int32_t GetDivisionNo() const override { return 0; }
    // Goes through the virtual GetBattalionArmy, so a test overrides that one method and both
    // views of the army stay the same object.
    CUnitArmy* GetArmy() const override { return GetBattalionArmy(); }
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
    int32_t GetArrivalFrame() const override { return -1; }
    CPoint2i GetOrderTargetPoint() const override { return CPoint2i(-1000, -1000); }
    int32_t GetUnitCount(bool, bool) const override { return 0; }
    void OnObjectCollected(int32_t, int32_t) override {}
    // Follows GetOrderType, so a test that overrides the order type changes the action type with
    // it. Override this one only where the two should differ.
    int32_t GetOrderActionType() const override { return GetOrderType(); }
    bool RoutesThroughGate() const override { return false; }
    void SetUnderGateRoof(bool) override {}
    void KillCommander() override {}
    void RecordFallenCommander(const CUnitDivision&) override {}
    // CBattalionDivision.
    CBattalionArmy* GetBattalionArmy() const override { return nullptr; }
    CPerson* GetGeneral() const override { return nullptr; }
    const CUnitCommander* GetCommanderFor(const CPerson*) const override { return nullptr; }
    int32_t GetGroundClass() const override { return 1; }
    bool HasAssaultRoute() const override { return false; }
    bool IsHoldingAction() const override { return false; }
    const CDivAction* GetCurrentAction() const override { return nullptr; }
    // The single yes among the yes-or-no answers of this class.
    bool HasStoreOrderFlag() const override { return true; }
    int32_t GetFormationID() const override { return -1; }
    bool IsActionReached() const override { return false; }
    void OnBattalionEliminated(CBattalion*) override {}
    // Returns false without writing to the values, so the caller may not read them after a
    // refusal.
    bool GetCommanderValues(const CPerson*, int32_t, SCommanderValues*) const override { return false; }
    COrientation GetFacing() const override { return COrientation(); }
    void CheckActionDone() override {}
    // The division takes over the order it is given, and with no battalion to pass it to, it has
    // to delete it here or each order would leak. The caller must not use the order afterwards,
    // and an override has to delete it or keep it.
    void GiveBattalionOrder(int32_t, COrder* pOrder, bool, bool, bool, bool) override { delete pOrder; }
    // Receives no order object, so there is nothing to free.
    void OrderBattalion(CBattalion*, int32_t, bool, bool) override {}
};
