/*
 * Fills in actions and ties a unit's target to the attacker lists of the object it attacks. A
 * target pointer and an entry in one of that object's two lists belong together, so targets should
 * change through SetTargetObject, not by writing the pointer.
 */
#include "units/Action.h"

#include "battlefield/Terrain.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "units/AttackableObj.h"
#include "units/Unit.h"

CAction::CAction() = default;

CAction::~CAction() = default;

bool CAction::Set(int32_t nType, const CPoint2i& ptTarget, const COrientation& facing)
{
    m_nType = nType;
    m_ptTarget = ptTarget;
    m_Facing.CopyFrom(facing);
    return true;
}

bool CAction::SetEqualTo(const CAction& other)
{
    return Set(other.m_nType, other.m_ptTarget, other.m_Facing);
}

CUnitAction::CUnitAction() = default;

CUnitAction::~CUnitAction() = default;

bool CUnitAction::SetTargetObject(CUnit* pSelf, CAttackableObj* pTarget, bool bClose, bool bCheckCapacity)
{
    // Tested before anything changes. With a rating of 4, a fourth close attacker is accepted and
    // a fifth refused; a unit already targeting the object is refused too once the list is full.
    if (pTarget && bCheckCapacity && pTarget->m_lstCloseAttackers.GetCount() >= pTarget->GetKindRating())
        return false;
    m_nTargetSetFrame = pTarget ? g_nFrame : NO_TARGET_FRAME;
    // The same target keeps its list, even when bClose differs from before.
    if (pTarget == m_pTargetObject)
        return true;
    if (m_pTargetObject)
    {
        // The flag still describes the old target here, so it must be read before it is
        // overwritten below.
        CUnitList& held =
            m_bTargetInCloseList ? m_pTargetObject->m_lstCloseAttackers : m_pTargetObject->m_lstFarAttackers;
        held.Remove(pSelf);
    }
    if (pTarget)
        (bClose ? pTarget->m_lstCloseAttackers : pTarget->m_lstFarAttackers).AddTail(pSelf);
    m_bTargetInCloseList = bClose;
    m_pTargetObject = pTarget;
    return true;
}

bool CUnitAction::IsTargetAtTargetPoint() const
{
    if (!m_pTargetObject)
        return false;
    return MATH_IsWithinDistance(m_pTargetObject->GetPosition(), m_ptTarget, m_nTargetTolerance);
}

CUnit* CUnitAction::GetTargetUnit() const
{
    return m_pTargetObject && m_pTargetObject->IsUnit() ? static_cast<CUnit*>(m_pTargetObject) : nullptr;
}

CTerrain* CUnitAction::GetTargetTerrain() const
{
    return m_pTargetObject && m_pTargetObject->IsTerrain() ? static_cast<CTerrain*>(m_pTargetObject) : nullptr;
}
