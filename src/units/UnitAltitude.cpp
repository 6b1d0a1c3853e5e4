// The unit's height above the map: on the ground, on a wall, a gate, a raised or standing object, in
// water, falling, or climbing a carried ladder. Updated once per step by the simulation; the battle
// screen only reads it.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <algorithm>

namespace
{
constexpr DWORD LOG_LEVEL_ALTITUDE = 25;
constexpr double VERTICAL_STEP = 0.1;
constexpr double GRAVITY = 9.81;
constexpr double FALL_FACTOR = 0.6;
constexpr double CLIMB_LIFT = 5.0;
constexpr double LANDING_DEPTH = 2.0;
// A unit leaving a gate roof steps down within this height of the ground, else is held above it.
constexpr double STEP_DOWN_HEIGHT = 74.0;
constexpr double HELD_HEIGHT = 148.0;
constexpr int8_t SLOPE_HOLD_UPDATES = 24;
// The battlefield's view of its water objects.
constexpr int32_t WATER_VIEW = 5;
constexpr DWORD EDITION_FLAG_GATE_ROOFS = 0x8000;

// The answers of the object queries, kept between calls so that the step does not allocate.
thread_local CBattlefieldTerrainList t_Found;

double GroundAt(CBattlefield& field, const CPoint2i& pt, const CBattlefieldUnit* pUnit, bool bWithObjects)
{
    return field.GetAltitude(pt, true, bWithObjects, pUnit, 0);
}
} // namespace

void CUnit::UpdateAltitude()
{
    LOG_Message(LOG_LEVEL_ALTITUDE, "Unit::UpdateAltitude:Entering\n");
    if (!(m_dwState & (STATE_CLIMBS | STATE_FALLS)) && m_ptPosition == m_ptPrevPosition &&
        m_fGroundAltitude != ALTITUDE_UNSET && !m_bOnStructure)
        return;
    m_bOnStructure = false;
    if (!m_pBattlefield)
        return;
    const double dGround = GroundAt(*m_pBattlefield, m_ptPosition, this, false);
    m_fGroundAltitude = m_fAltitude;
    if (const CAttackableObj* pLadder = GetClimbedLadder())
    {
        m_dwState &= ~STATE_ON_RAISED;
        m_fAltitude = pLadder->GetHeightAt(m_ptPosition) + CLIMB_LIFT;
    }
    else if (m_dwState & STATE_FALLS)
    {
        double dLanding = dGround;
        t_Found.RemoveAll();
        if ((m_dwTerrainFlags & TERRAIN_RAISED) && m_pBattlefield->GetStairsAt(m_ptPosition, &t_Found))
            dLanding = GroundAt(*m_pBattlefield, m_ptPosition, this, true);
        m_dwState &= ~(STATE_ON_WALL | STATE_ON_RAISED);
        m_fVerticalSpeed -= VERTICAL_STEP * GRAVITY * FALL_FACTOR;
        m_fAltitude = m_fGroundAltitude + m_fVerticalSpeed;
        if (m_fAltitude <= dLanding)
        {
            m_fAltitude = dLanding - LANDING_DEPTH;
            m_dwState &= ~STATE_FALLS;
        }
    }
    else
    {
        bool bDone = false;
        const EEdition edition = GAME_GetEdition();
        if (edition == EDITION_YARV || edition == EDITION_CIRN)
            UpdateAltitudeOnObjects(dGround, &bDone);
        if (!bDone)
            UpdateAltitudeInWaterOrOnLand(dGround);
    }
    TrackAltitudeChange();
    LOG_Message(LOG_LEVEL_ALTITUDE, "Unit::UpdateAltitude:Leaving\n");
}

const CAttackableObj* CUnit::GetClimbedLadder() const
{
    // The one who raised the ladder climbs the one he carries; the men who follow him up climb the
    // one their battalion sent them to. Either way the rungs under him give his height.
    if (!(m_dwState & STATE_CLIMBS))
        return nullptr;
    for (const CAttackableObj* pObject : {m_pCarriedObject, m_pClimbedObject})
        if (pObject && (pObject->GetFlagWord() & OBJECT_HELD))
            return pObject;
    return nullptr;
}

// Walls, gates, raised and standing objects, by the first terrain bit whose query finds one.
void CUnit::UpdateAltitudeOnObjects(double dGround, bool* pbDone)
{
    CBattlefield& field = *m_pBattlefield;
    const CPoint2i pt = m_ptPosition;
    t_Found.RemoveAll();
    if ((m_dwTerrainFlags & TERRAIN_WALL) && field.GetWallAtPoint(pt, &t_Found))
    {
        m_dwState &= ~STATE_ON_RAISED;
        if (t_Found.IsEmpty())
        {
            m_fAltitude = dGround;
            m_dwState &= ~STATE_ON_WALL;
        }
        else
        {
            m_fAltitude = t_Found.GetAt(0)->GetHeightAt(pt);
            m_dwState |= STATE_ON_WALL;
        }
    }
    else if ((m_dwTerrainFlags & TERRAIN_GATE) && field.GetBridgeAt(pt, &t_Found))
    {
        m_dwState &= ~STATE_ON_RAISED;
        if (t_Found.IsEmpty())
        {
            m_fAltitude = dGround;
            m_dwState &= ~STATE_ON_WALL;
        }
        else
            m_fAltitude = std::max(t_Found.GetAt(0)->GetHeightAt(pt), dGround);
    }
    else if ((m_dwTerrainFlags & TERRAIN_RAISED) && field.GetStairsAt(pt, &t_Found))
    {
        m_dwState &= ~STATE_ON_WALL;
        if (t_Found.IsEmpty())
        {
            m_fAltitude = dGround;
            m_dwState &= ~(STATE_ON_WALL | STATE_ON_RAISED);
        }
        else
        {
            m_fAltitude = t_Found.GetAt(0)->GetHeightAt(pt);
            m_dwState |= STATE_ON_RAISED;
        }
    }
    else if ((m_dwTerrainFlags & TERRAIN_STAND) && field.GetKeepAt(pt, &t_Found))
    {
        m_dwState &= ~STATE_ON_RAISED;
        if (t_Found.IsEmpty())
        {
            m_fAltitude = dGround;
            m_dwState &= ~(STATE_ON_WALL | STATE_ON_RAISED);
        }
        else
            m_fAltitude = t_Found.GetAt(0)->GetHeightAt(pt);
    }
    else
        return;
    *pbDone = true;
}

const CBattlefieldTerrain* CUnit::FindWaterUnder(bool* pbInWater) const
{
    const EEdition edition = GAME_GetEdition();
    *pbInWater = true;
    if (edition == EDITION_BEXA || edition == EDITION_CIRN)
    {
        const CBattlefieldTerrainList& waters = m_pBattlefield->GetTerrainView(WATER_VIEW);
        return waters.IsEmpty() ? nullptr : waters.GetAt(0);
    }
    if (edition != EDITION_YARV)
        return nullptr;
    t_Found.RemoveAll();
    *pbInWater = m_pBattlefield->GetTerrainContaining(m_ptPosition, &t_Found);
    return (*pbInWater && !t_Found.IsEmpty()) ? t_Found.GetAt(0) : nullptr;
}

void CUnit::UpdateAltitudeInWaterOrOnLand(double dGround)
{
    CBattlefield& field = *m_pBattlefield;
    bool bInWater = true;
    const CBattlefieldTerrain* pWater = FindWaterUnder(&bInWater);
    m_bInWater = bInWater;
    if (bInWater)
    {
        m_fAltitude = dGround;
        double dLevel = 0.0;
        double dSurface = 0.0;
        if (pWater)
        {
            dLevel = field.GetSharedHeight(pWater);
            dSurface = pWater->GetHeightAt(m_ptPosition);
        }
        if (dLevel >= dGround)
        {
            m_fAltitude = std::max(dSurface, dGround);
            return;
        }
        m_bInWater = false;
    }
    if (!(g_dwEditionFlags & EDITION_FLAG_GATE_ROOFS))
    {
        m_fAltitude = dGround;
        m_dwState &= ~STATE_ON_WALL;
        return;
    }
    const int32_t nGround = (m_dwState & STATE_ON_WALL) ? 2 : 1;
    if (const CBattlefieldTerrain* pRoof = field.GetGateRoofAt(m_ptPosition, true, nGround, 0))
    {
        if (m_dwState & STATE_ON_WALL)
            m_fAltitude = pRoof->GetHeightAt(m_ptPosition);
        else
        {
            m_dwState &= ~STATE_ON_RAISED;
            m_fAltitude = dGround;
        }
        return;
    }
    if (m_dwState & (STATE_ON_WALL | STATE_ON_RAISED))
    {
        if (m_fGroundAltitude > 0.0 && m_fGroundAltitude < dGround + STEP_DOWN_HEIGHT)
        {
            m_fAltitude = dGround;
            m_dwState &= ~(STATE_ON_WALL | STATE_ON_RAISED);
        }
        else
        {
            m_dwState |= STATE_ON_WALL;
            m_fAltitude = dGround + HELD_HEIGHT;
        }
        return;
    }
    m_fAltitude = dGround;
    m_dwState &= ~STATE_ON_WALL;
}

void CUnit::TrackAltitudeChange()
{
    const int32_t nNow = static_cast<int32_t>(m_fAltitude);
    const int32_t nBefore = static_cast<int32_t>(m_fGroundAltitude);
    if (m_nAltitudeState > 0 && nNow == nBefore)
        --m_nAltitudeState;
    else
        m_fSlope = m_fAltitude - m_fGroundAltitude;
    if (m_fSlope != 0.0 && nNow != nBefore)
        m_nAltitudeState = SLOPE_HOLD_UPDATES;
}

bool CUnit::UpdateAltitudeAndSprite()
{
    UpdateAltitude();
    UpdateSprite();
    // The battle draws only with OpenGL; a model has no renderer to ask.
    return true;
}
