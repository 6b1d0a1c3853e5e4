#include "units/AttackableObj.h"

#include "foundation/RandStream.h"
#include "units/Action.h"
#include "units/Unit.h"

CAttackableObj::CAttackableObj() = default;

CAttackableObj::~CAttackableObj() = default;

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

void CAttackableObj::ReleaseAttackers()
{
    CUnitList attackers;
    attackers.Append(m_lstCloseAttackers);
    attackers.Append(m_lstFarAttackers);
    for (CUnit* pUnit : attackers)
        pUnit->m_Action.SetTargetObject(pUnit, nullptr, true, true);
    attackers.RemoveAll();
}
