// What terrain objects and the battlefield's duties read and change of a unit: the object it
// carries, its climbing, its engagement and its battalion's flag captures.
#include "units/Unit.h"

#include "battlefield/Terrain.h"

DWORD CUnit::GetActionFlags() const
{
    // A carrier who has set his ladder down at a wall's foot raises it; a climber climbs one.
    DWORD dwFlags = 0;
    if (m_dwState & STATE_CARRIES)
        dwFlags |= ACTION_RAISING;
    if (m_dwState & STATE_CLIMBS)
        dwFlags |= ACTION_CLIMBING;
    return dwFlags;
}

CTerrain* CUnit::GetUsedObject() const
{
    return dynamic_cast<CTerrain*>(m_pCarriedObject);
}

void CUnit::SetUsedObject(CTerrain* pObject)
{
    m_pCarriedObject = pObject;
    if (!pObject)
        m_dwState &= ~STATE_CARRIES;
}

void CUnit::OnFire(const CFireObj& fire)
{
    TakeBlastHit(fire);
}

void CUnit::CreditFlagCapture(int32_t nMorale)
{
    if (!m_pBattalion)
        return;
    m_pBattalion->AdjustMorale(nMorale);
    m_pBattalion->CountCapturedFlag();
}
