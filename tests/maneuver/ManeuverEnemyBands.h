// Hostile divisions placed by band area for the maneuver tests.
#pragma once

#include "ManeuverFixtures.h"

// A hostile division in the enemy's rear rows of the band area of the zone.
inline CDivision* AddEnemyInBands(SManeuverField& f, int32_t nDivNo, int32_t nZone)
{
    const CRect2i& band = f.Own().m_aZoneRects[nZone];
    const CRect2i& rear = f.Own().m_aZoneRects[CArmy::ZONE_ENEMY_REAR];
    return f.AddDivision(f.Enemy(), nDivNo, band.GetIntersection(rear).GetCenter());
}
