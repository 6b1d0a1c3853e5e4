// The battle plan of the army formation in force (plan mode 2): the checks that hand the army back
// to the stance plan, the dispatch to the decision operation of a derived formation's type, and the
// formation-type plans of the editions with their default plan for the types without one.
#include "army/Army.h"

#include "divisions/ArmyFormation.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <string>

namespace
{
// Below this many divisions still in the battle a field army gives up its formation plan; in the
// formation type of few divisions the limit is lower.
constexpr int32_t MIN_PLAN_DIVISIONS = 6;
// This is compared with the type that GetFormationType returns, not with a formation ID.
constexpr int32_t FEW_DIVISIONS_FORMATION_TYPE = 133;
// DoFormationPlan reads this limit only after the count has fallen below MIN_PLAN_DIVISIONS, so it
// takes effect only while it stays the smaller of the two.
constexpr int32_t MIN_PLAN_DIVISIONS_FEW = 3;
// A derived formation of a smaller size class has no decision operation.
constexpr int32_t DECISION_SIZE_CLASS = 4;
// The advance when the formation changes to a better matching one.
constexpr int32_t MATCHING_FORMATION_ADVANCE = 200;
// After this many unready calls the plan stops advancing.
constexpr int32_t MAX_UNREADY_CALLS = 1000;
// The special formation that keeps its type plan.
constexpr int32_t KEPT_SPECIAL_FORMATION = 32;

// The default plan's near and far distances of the first plan variant and of the others, and the
// window of the odd variants beyond the far distance.
constexpr int32_t NEAR_FIRST_VARIANT = 1200;
constexpr int32_t FAR_FIRST_VARIANT = 2400;
constexpr int32_t NEAR_OTHER_VARIANTS = 800;
constexpr int32_t FAR_OTHER_VARIANTS = 1800;
constexpr int32_t ODD_VARIANT_WINDOW = 1000;
constexpr int32_t ODD_VARIANT_SECOND_TEST = 500;
constexpr int32_t ODD_VARIANT_ADVANCE = 300;

// The active stances (0x2 to 0x200); any other stance is calm.
constexpr int32_t ACTIVE_STANCE_MASK = 0x3FE;

using DecisionOperation = void (CArmy::*)();
struct SDecisionEntry
{
    int32_t nType;
    DecisionOperation pDecide;
};
// A type without a row here, such as -990, gets no decision. DoDerivedFormationPlan then goes
// straight on to ManeuverDivisions7And11.
constexpr SDecisionEntry DECISION_TABLE[] = {
    {102, &CArmy::DecideFormationPlan102},  {103, &CArmy::DecideFormationPlan103},
    {-999, &CArmy::DecideFormationPlan999}, {-998, &CArmy::DecideFormationPlan998},
    {-997, &CArmy::DecideFormationPlan997}, {-996, &CArmy::DecideFormationPlan996},
    {-995, &CArmy::DecideFormationPlan995}, {-994, &CArmy::DecideFormationPlan994},
    {-993, &CArmy::DecideFormationPlan993}, {-992, &CArmy::DecideFormationPlan992},
    {-991, &CArmy::DecideFormationPlan991}, {-989, &CArmy::DecideFormationPlan989},
    {-988, &CArmy::DecideFormationPlan988}, {-987, &CArmy::DecideFormationPlan987},
    {-986, &CArmy::DecideFormationPlan986}, {-985, &CArmy::DecideFormationPlan985},
    {-984, &CArmy::DecideFormationPlan984}, {-826, &CArmy::DecideFormationPlan826},
    {-825, &CArmy::DecideFormationPlan825}, {-824, &CArmy::DecideFormationPlan824},
    {-823, &CArmy::DecideFormationPlan823}, {-822, &CArmy::DecideFormationPlan822},
    {-821, &CArmy::DecideFormationPlan821}, {-820, &CArmy::DecideFormationPlan820},
    {-819, &CArmy::DecideFormationPlan819}, {-818, &CArmy::DecideFormationPlan818},
    {-817, &CArmy::DecideFormationPlan817}, {-816, &CArmy::DecideFormationPlan816},
    {-815, &CArmy::DecideFormationPlan815}, {-814, &CArmy::DecideFormationPlan814},
    {-813, &CArmy::DecideFormationPlan813}, {-812, &CArmy::DecideFormationPlan812},
    {-811, &CArmy::DecideFormationPlan811}, {-810, &CArmy::DecideFormationPlan810},
    {-809, &CArmy::DecideFormationPlan809}, {-808, &CArmy::DecideFormationPlan808},
    {-807, &CArmy::DecideFormationPlan807}, {-806, &CArmy::DecideFormationPlan806},
    {-805, &CArmy::DecideFormationPlan805}, {-804, &CArmy::DecideFormationPlan804},
    {-803, &CArmy::DecideFormationPlan803}, {-802, &CArmy::DecideFormationPlan802},
    {-801, &CArmy::DecideFormationPlan801},
};

using TypePlan = void (CArmy::*)();
struct STypePlanEntry
{
    int32_t nType;
    TypePlan pPlan;
};
// Types 10, 21 and 22 share one plan. DoFormationTypePlan searches this table, and a type without
// a row falls to the default plan.
constexpr STypePlanEntry TYPE_PLAN_TABLE[] = {
    {1, &CArmy::DoAttackPlanType1},   {4, &CArmy::DoAttackPlanType4},   {5, &CArmy::DoAttackPlanType5},
    {10, &CArmy::DoAttackPlanType10}, {21, &CArmy::DoAttackPlanType10}, {22, &CArmy::DoAttackPlanType10},
    {11, &CArmy::DoAttackPlanType11}, {12, &CArmy::DoAttackPlanType12}, {32, &CArmy::DoAttackPlanType32},
};
// Searched only by DoFormationTypePlanJusk. Type 10 stands in both tables with different plans, so
// the edition decides which of the two runs.
constexpr STypePlanEntry STANCE_TYPE_PLAN_TABLE[] = {
    {3, &CArmy::DoFormationType3Plan},
    {7, &CArmy::DoFormationType7Plan},
    {10, &CArmy::DoFormationType10Plan},
};

// Linear search in which the first matching row wins. The result is null when no row has the type,
// as for the -1 that callers pass when there is no formation list, so callers must test it.
template <class TEntry, size_t N> const TEntry* FindEntry(const TEntry (&table)[N], int32_t nType)
{
    for (const TEntry& entry : table)
        if (entry.nType == nType)
            return &entry;
    return nullptr;
}
} // namespace

// --- The calls the plans make, with the test hook's record ---

void CArmy::NotePlanCall(const char* pCall, int32_t nValue)
{
    // Without a record attached the call costs only this test, and no string is built.
    if (!m_pPlanCallRecord)
        return;
    std::string sCall(pCall);
    // NO_PLAN_CALL_VALUE marks a call without a number. With a value the entry reads like "Advance
    // 300", without one just "DecideAdvance".
    if (nValue != NO_PLAN_CALL_VALUE)
        sCall += " " + std::to_string(nValue);
    m_pPlanCallRecord->push_back(sCall);
}

bool CArmy::IsActiveStance() const
{
    // The stance is tested as bits: 0x280 shares bits with the mask and is active, while 0x1 or
    // 0x400 alone gives 0 and is calm.
    return (m_nStance & ACTIVE_STANCE_MASK) != 0;
}

void CArmy::PlanAdvance(int32_t nDistance)
{
    NotePlanCall("Advance", nDistance);
    Advance(true, true, nDistance, CPoint2i(0, 0));
}

// Returns whether the advance was ordered, so that a caller can tie further moves to it. An army
// that is not ready leaves no entry in the record.
bool CArmy::PlanAdvanceIfReady(int32_t nDistance)
{
    if (!IsReadyToAdvance(100))
        return false;
    PlanAdvance(nDistance);
    return true;
}

void CArmy::PlanSwitchFormation(int32_t nFormationID)
{
    NotePlanCall("SwitchFormation", nFormationID);
    SwitchFormation(nFormationID, false);
}

void CArmy::GiveUpFormationPlan()
{
    NotePlanCall("SwitchToStancePlan");
    SwitchToStancePlan();
    // Set before DoStancePlan, so the stance plan already runs with the stop in force. It runs
    // within this same call, so the army does not miss a turn of planning.
    m_bStopAdvance = true;
    DoStancePlan();
}

// --- Dispatch ---

void CArmy::DoFormationPlan()
{
    // An exact comparison, not a bit test. It comes before the division count and so also applies
    // in a castle battle, which the count check exempts.
    if (m_nStance == STANCE_ALL_OUT)
    {
        GiveUpFormationPlan();
        return;
    }
    const int32_t nDivisions = m_DivList.GetCount(true, 0.0);
    // The higher limit filters first, so the formation type is looked up only for small armies.
    // With 4 divisions, type 133 keeps its plan (4 is not below 3) and any other type gives up;
    // with 2, type 133 gives up too.
    if (nDivisions < MIN_PLAN_DIVISIONS && !m_bCastleBattle)
    {
        const int32_t nType = m_pArmyFormationList ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
        if (nDivisions < (nType == FEW_DIVISIONS_FORMATION_TYPE ? MIN_PLAN_DIVISIONS_FEW : MIN_PLAN_DIVISIONS))
        {
            GiveUpFormationPlan();
            return;
        }
    }
    // Without a formation in force or a list to find the next one in there is no plan to follow.
    if (!m_pArmyFormation || !m_pArmyFormationList)
        return;
    // A derived formation takes the derived path only while its stage is not positive.
    // DecideFormationPlan103 raises stage 0 to 1, which sends later calls to the root path as long
    // as the stage stays positive.
    if (m_pArmyFormation->m_nParentID > 0 && m_nFormationPlanStage <= 0)
        DoDerivedFormationPlan();
    else
        DoRootFormationPlan();
}

void CArmy::DoDerivedFormationPlan()
{
    CArmyFormation* pFormation = m_pArmyFormation;
    // A negative stage suspends the plan: nothing is decided, and divisions 7 and 11 are not
    // maneuvered either.
    if (m_nFormationPlanStage < 0)
        return;
    if (!IsReadyToAdvance(100))
    {
        // Only the advance is stopped here; the formation plan stays in force, unlike in
        // DoRootFormationPlan, which also switches to the stance plan.
        if (m_nReadyCallCount > MAX_UNREADY_CALLS)
            m_bStopAdvance = true;
        return;
    }
    CArmyFormation* pMatching =
        m_pArmyFormationList->FindMatchingFormation(pFormation, static_cast<DWORD>(m_nFormationMask));
    // A change of formation uses up this call. The decision operation can run only in a later
    // call, once the search returns the formation in force or none.
    if (pMatching && pMatching != pFormation)
    {
        NotePlanCall("ApplyFormation", pMatching->m_nID);
        ApplyFormation(pMatching, true, false);
        PlanAdvance(MATCHING_FORMATION_ADVANCE);
        return;
    }
    // Unlike GiveUpFormationPlan, this neither sets m_bStopAdvance nor runs the stance plan in the
    // same call.
    if (pFormation->m_nSizeClass < DECISION_SIZE_CLASS)
    {
        NotePlanCall("SwitchToStancePlan");
        SwitchToStancePlan();
        return;
    }
    const int32_t nType = m_pArmyFormationList->GetFormationTypeOfID(pFormation->m_nID);
    if (const SDecisionEntry* pEntry = FindEntry(DECISION_TABLE, nType))
    {
        NotePlanCall("DecideFormationPlan", nType);
        (this->*pEntry->pDecide)();
    }
    ManeuverDivisions7And11();
}

void CArmy::DoRootFormationPlan()
{
    const int32_t nID = m_pArmyFormation->m_nID;
    const EEdition edition = EDITION_FromFlags(g_dwEditionFlags);
    if (m_pArmyFormationList->IsSpecialFormation(nID) || CArmyFormationList::IsReservedFormation(nID))
    {
        // For a special or reserved formation, every edition but JUSK gives up unless the ID is
        // 32. JUSK keeps the formation but matches neither branch below, so it runs no type plan
        // and goes on to the maneuver of divisions 7 and 11.
        if (edition != EDITION_JUSK && nID != KEPT_SPECIAL_FORMATION)
        {
            GiveUpFormationPlan();
            return;
        }
        if (edition == EDITION_CIRN || edition == EDITION_YARV)
            DoFormationTypePlan();
        else if (edition == EDITION_BEXA || edition == EDITION_DOLV)
            DoEditionDecideAdvance();
    }
    else
    {
        CArmyFormation* pChosen = m_pArmyFormationList->GetFormationForConditions(m_pArmyFormation, m_Situation);
        // A positive hold blocks the change, and the edition's plan runs with the present
        // formation instead. When the change is made, it takes the place of that plan for this
        // call.
        if (m_nFormationChangeHold <= 0 && pChosen && pChosen != m_pArmyFormation)
        {
            NotePlanCall("ApplyFormation", pChosen->m_nID);
            ApplyFormation(pChosen, false, false);
        }
        else if (edition == EDITION_CIRN || edition == EDITION_YARV)
            DoFormationTypePlan();
        else if (edition == EDITION_BEXA || edition == EDITION_DOLV)
            DoEditionDecideAdvance();
        else
            DoFormationTypePlanJusk();
    }
    ManeuverDivisions7And11();
    // Checked after the plan has acted, so the plan still has its turn in the call that ends it. A
    // castle battle is exempt and keeps its plan however long the army is unready.
    if (m_nReadyCallCount > MAX_UNREADY_CALLS && !m_bCastleBattle)
    {
        m_bStopAdvance = true;
        NotePlanCall("SwitchToStancePlan");
        SwitchToStancePlan();
    }
}

void CArmy::DoEditionDecideAdvance()
{
    NotePlanCall("DecideAdvance");
    DecideAdvance();
}

// --- Formation-type plans ---

void CArmy::DoFormationTypePlan()
{
    const int32_t nType = m_pArmyFormationList ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
    if (const STypePlanEntry* pEntry = FindEntry(TYPE_PLAN_TABLE, nType))
    {
        NotePlanCall("TypePlan", nType);
        (this->*pEntry->pPlan)();
        return;
    }
    // The distance is drawn only here, so a type with its own plan makes no draw, in contrast to
    // DoFormationTypePlanJusk.
    RunDefaultTypePlan(DrawDefaultPlanDistance());
}

void CArmy::DoFormationTypePlanJusk()
{
    // The draw comes first whatever the type, so that every type draws alike.
    const int32_t nDistance = DrawDefaultPlanDistance();
    const int32_t nType = m_pArmyFormationList ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
    const STypePlanEntry* pEntry = FindEntry(STANCE_TYPE_PLAN_TABLE, nType);
    if (!pEntry)
    {
        RunDefaultTypePlan(nDistance);
        return;
    }
    // Beyond the near distance a ready army closes up before its type plan starts. With variant 2
    // the limit is 800: at 900 it advances, at 800 the type plan runs. An army that is not ready
    // runs the type plan at any distance.
    if (m_Situation.m_nMaxValueG > GetDefaultPlanNear() && IsReadyToAdvance(100))
    {
        PlanAdvance(nDistance);
        return;
    }
    NotePlanCall("TypePlan", nType);
    (this->*pEntry->pPlan)();
}

int32_t CArmy::DrawDefaultPlanDistance() const
{
    const int32_t nDistance = MATH_RandomInRange(2, 8, 0, __FILE__, __LINE__) * 100;
    // The last advance distance is a lower bound: a draw of 3 gives 300, but after a last advance
    // of 500 the result is 500. Each call draws anew, so callers draw once and pass the value on.
    return std::max(nDistance, m_nLastAdvanceDistance);
}

int32_t CArmy::GetDefaultPlanNear() const
{
    return m_nPlanVariant == 1 ? NEAR_FIRST_VARIANT : NEAR_OTHER_VARIANTS;
}

// The tests form a cascade in which order matters: negative value, near distance, active stance or
// first variant, then the calm rules of even and odd variants. At most one advance is ordered per
// call.
void CArmy::RunDefaultTypePlan(int32_t nDistance)
{
    const int32_t nNear = GetDefaultPlanNear();
    const int32_t nFar = m_nPlanVariant == 1 ? FAR_FIRST_VARIANT : FAR_OTHER_VARIANTS;
    const int32_t g = m_Situation.m_nMaxValueG;
    // Both this test and the next need an expired cooldown. While it runs, even a negative value
    // falls through to the advance rules below.
    if (g < 0 && m_nPlanCooldown <= 0)
    {
        if (m_nPlanVariant >= 2)
        {
            NotePlanCall("DoStanceAssaultPlan");
            DoStanceAssaultPlan();
        }
        else
        {
            NotePlanCall("SwitchToStancePlan");
            SwitchToStancePlan();
        }
        return;
    }
    // Negative values with an expired cooldown have already returned, so this covers 0 up to just
    // below the near distance.
    if (g < nNear && m_nPlanCooldown <= 0)
    {
        // The new cooldown keeps the following calls out of both close-range branches until it has
        // run down to 0.
        m_nPlanCooldown = MATH_RandomInRange(10, 40, 0, __FILE__, __LINE__);
        PlanAdvance(0);
        return;
    }
    // Neither case looks at the far distance; readiness alone decides.
    if (IsActiveStance() || m_nPlanVariant == 1)
    {
        PlanAdvanceIfReady(nDistance);
        return;
    }
    // Only calm stances of variants other than 1 get this far, so nFar is 1800 from here on.
    // Variant 0 counts as even.
    if (m_nPlanVariant % 2 == 0)
    {
        if (g > nFar)
            PlanAdvanceIfReady(nDistance);
        return;
    }
    // For odd variants this covers 1801 to 2799, with a fixed advance of 300 instead of the drawn
    // distance.
    if (g > nFar && g < nFar + ODD_VARIANT_WINDOW && IsReadyToAdvance(100))
    {
        PlanAdvance(ODD_VARIANT_ADVANCE);
        return;
    }
    // A ready army between 2301 and 2799 has already returned above, so this test carries the same
    // advance on from 2800 upwards.
    if (g > nFar + ODD_VARIANT_SECOND_TEST && IsReadyToAdvance(100))
        PlanAdvance(ODD_VARIANT_ADVANCE);
}
