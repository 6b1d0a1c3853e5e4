#include "units/AttackableObj.h"

#include "battlefield/Battlefield.h"
#include "foundation/RandStream.h"
#include "units/Action.h"
#include "units/Unit.h"

CAttackableObj::CAttackableObj() = default;

CAttackableObj::~CAttackableObj() = default;

CPoint2i CAttackableObj::GetPosition(bool bWithOffset) const
{
    if (!bWithOffset || !m_pBattlefield)
        return m_ptPosition;
    const CPoint2i offset = m_pBattlefield->GetOffset();
    return CPoint2i(m_ptPosition.x + offset.x, m_ptPosition.y + offset.y);
}

CPoint2i CAttackableObj::GetNearestAttackPoint(const CPoint2i& ptFrom) const
{
    if (m_lstAttackPoints.IsEmpty())
        return m_ptPosition;
    return m_lstAttackPoints.GetClosestPoint(ptFrom);
}

CPoint2i CAttackableObj::GetRandomAttackPoint() const
{
    if (m_lstAttackPoints.IsEmpty())
        return GetPosition();
    int32_t k = MATH_RandomInRange(1, m_lstAttackPoints.GetCount(), 0, __FILE__, __LINE__);
    CPoint2i point;
    m_lstAttackPoints.GetAt(k, point);
    return point;
}

namespace
{
// Clears the target of every unit of the list, first to last, without a copy of the list: a
// unit's target change takes it out of the list itself. A unit listed here whose target is another
// object only leaves this list.
void ReleaseFrom(CUnitList& attackers, CAttackableObj* pObject)
{
    while (!attackers.IsEmpty())
    {
        CUnit* pUnit = attackers.GetAt(0);
        if (pUnit->m_Action.m_pTargetObject == pObject)
            pUnit->m_Action.SetTargetObject(pUnit, nullptr, true, true);
        if (!attackers.IsEmpty() && attackers.GetAt(0) == pUnit)
            attackers.Remove(pUnit);
    }
}
} // namespace

void CAttackableObj::ReleaseAttackers()
{
    ReleaseFrom(m_lstCloseAttackers, this);
    ReleaseFrom(m_lstFarAttackers, this);
}
