/*
 * Applies the pop-up's edits to a person: the division's type and troop count, and the points
 * spent on three abilities. Troops are exchanged with the soldiers of the person's castle, kept
 * per division type, so a change in the count is matched by an opposite one in the castle for
 * types that have a pool. SetFloors must run before points are spent, since the Spend methods pass
 * on the values it stores.
 */
#include "campaigndialogs/GeneralInfoEdits.h"

#include "castles/Castle.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
bool HasPool(int32_t nType)
{
    return nType == 0 || nType == 1 || nType == 2 || nType == 4;
}
} // namespace

int32_t CGeneralInfoEdits::GetFiguresPerUnit(const CPerson& person, int32_t nType)
{
    return person.GetCampaign() && person.GetCastle() ? CCastle::GetDivisionFullStrength(nType) : -1;
}

int32_t CGeneralInfoEdits::GetPool(const CCastle& castle, int32_t nType)
{
    return HasPool(nType) ? castle.GetSoldiersOfDivType(nType) : -1;
}

void CGeneralInfoEdits::ChangeDivisionType(CPerson& person, int32_t nType)
{
    // All but one figure go back first, while the person still has the old type, because
    // AdjustTroops reads the type to choose the pool. With 40 troops the step is -39: the old pool
    // gains 39 and one figure stays to carry the new type.
    AdjustTroops(person, 1 - person.GetTroops());
    person.SetUnitType(nType);
    FillTroopsFromCastle(person, nType);
}

void CGeneralInfoEdits::FillTroopsFromCastle(CPerson& person, int32_t nType)
{
    CCastle* pCastle = person.GetCastle();
    if (!pCastle)
        return;
    // With a full strength of 50, one figure present and 30 in the pool, the room is 49, so 30 are
    // taken and the count becomes 31. A type without a pool adds nothing.
    const int32_t nRoom = GetFiguresPerUnit(person, nType) - person.GetTroops();
    const int32_t nPool = HasPool(nType) ? pCastle->GetSoldiersOfDivType(nType) : 0;
    const int32_t nTake = std::max(0, std::min(nRoom, nPool));
    if (nTake == 0)
        return;
    pCastle->AddSoldiersOfDivType(nType, -nTake);
    person.SetTroopCount(person.GetTroops() + nTake);
}

void CGeneralInfoEdits::AdjustTroops(CPerson& person, int32_t nStep)
{
    const int32_t nCount = person.GetTroops();
    if (nCount <= 1 && nStep < 0)
        return;
    const int32_t nType = person.GetUnitType();
    const int32_t nMax = GetFiguresPerUnit(person, nType);
    // Cuts the step to the room left: 45 figures, a step of 10 and a maximum of 50 leave 5.
    if (nCount + nStep > nMax)
        nStep = nMax - nCount;
    if (nCount + nStep < 0)
        nStep = -nCount;
    CCastle* pCastle = person.GetCastle();
    if (!pCastle)
        return;
    // Types without a pool change their count freely, with nothing taken from or returned to the
    // castle.
    if (!HasPool(nType))
    {
        person.SetTroopCount(nCount + nStep);
        return;
    }
    const int32_t nPool = pCastle->GetSoldiersOfDivType(nType);
    // A negative step passes through unchanged and, negated below, adds the figures back to the
    // pool.
    nStep = std::min(nStep, nPool);
    // The pool never goes below empty.
    pCastle->AddSoldiersOfDivType(nType, -std::min(nStep, nPool));
    person.SetTroopCount(nCount + nStep);
}

void CGeneralInfoEdits::SetFloors(const CPerson& person)
{
    m_nMinCombatSkill = person.GetCombatSkill(false);
    m_nMinIntelligence = person.m_nIntelligence;
    m_nMinLeadership = person.GetLeadership(false);
}

bool CGeneralInfoEdits::SpendPointsOnCombatSkill(CPerson& person, int32_t nStep) const
{
    // Success is read from the points left: the result is true only if the call changed them,
    // whichever way the step went.
    const int32_t nBefore = person.GetLevelUpPoints();
    person.RaiseCombatSkillWithPoints(nStep, m_nMinCombatSkill);
    return person.GetLevelUpPoints() != nBefore;
}

bool CGeneralInfoEdits::SpendPointsOnIntelligence(CPerson& person, int32_t nStep) const
{
    const int32_t nBefore = person.GetLevelUpPoints();
    person.RaiseIntelligenceWithPoints(nStep, m_nMinIntelligence);
    return person.GetLevelUpPoints() != nBefore;
}

bool CGeneralInfoEdits::SpendPointsOnLeadership(CPerson& person, int32_t nStep) const
{
    const int32_t nBefore = person.GetLevelUpPoints();
    person.RaiseLeadershipWithPoints(nStep, m_nMinLeadership);
    return person.GetLevelUpPoints() != nBefore;
}
