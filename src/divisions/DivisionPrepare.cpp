// The start-of-battle placement of a division's units.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "units/Unit.h"

namespace
{
// How far a unit may be moved to find ground it can stand on.
constexpr int32_t STANDING_SEARCH_RADIUS = 10000;
} // namespace

void CDivision::PrepareUnits()
{
    // The search for ground would pull a division still outside the field onto its edge.
    if (!m_pBattlefield || !m_pBattlefield->GetWorldRect().Contains(m_Position))
        return;
    UpdateWallState();
    for (CBattalion* pBattalion : m_BattList)
        for (CUnit* pUnit : pBattalion->m_Units)
            pUnit->SetPosition(
                m_pBattlefield->GetNearestPassablePoint(pUnit->GetPosition(), pUnit, STANDING_SEARCH_RADIUS, 0, false),
                true);
}
