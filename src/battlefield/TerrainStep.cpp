// One simulation step of a terrain object: banners turn with the wind, carried banners and ladders
// follow their units, walls, gates, towers and the keep count the units near them, gates close,
// oil pots pour, fires burn and eat hit points, and the state animation moves the object from one
// state to the next.
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldView.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainFootprints.h"
#include "battlefield/TerrainUnit.h"
#include "engine3d/MeshInst.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "foundation/SysHooks.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD FIRE_FEATURE = 0x80000;
constexpr DWORD CASTLE_UNIT_COUNTS = 0x8000;
// The ground classes of the counts near walls, gates and ladders: units on a wall (2), units off it
// (1), or any.
constexpr int32_t GROUND_ANY = -1;
constexpr int32_t GROUND_ON_WALL = 2;
constexpr int32_t GROUND_OFF_WALL = 1;
constexpr int32_t LADDER_AREA = 300;
constexpr uint64_t LADDER_KNOCK_RANGE_SQUARED = 40000;
constexpr int32_t TOWER_MARGIN = 500;
// The kinds whose state switch waits until the mesh has turned to the target state: both gate
// kinds and both banner kinds.
constexpr DWORD MESH_WAITING_KINDS = TERRAIN_GATE_A | TERRAIN_GATE_B | TERRAIN_MASK_BANNERS;

int32_t DrawStepRandom(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, nLine);
}

float Normalised(float f)
{
    while (f < 0.0f)
        f += 360.0f;
    while (f >= 360.0f)
        f -= 360.0f;
    return f;
}

// One step of a mesh angle towards its target along the shorter way, never past it.
float TurnAngle(float fCurrent, float fTarget, int32_t nSpeed)
{
    const int32_t nFrom = static_cast<int32_t>(fCurrent);
    const int32_t nTo = static_cast<int32_t>(fTarget);
    if (nFrom == nTo)
        return fCurrent;
    int32_t nTurn = 0;
    const bool bUp = MATH_GetShortestTurn(((nFrom % 360) + 360) % 360, ((nTo % 360) + 360) % 360, &nTurn);
    const int32_t nStep = std::max(1, std::abs(nSpeed));
    if (nTurn <= nStep)
        return fTarget;
    return fCurrent + static_cast<float>(bUp ? nStep : -nStep);
}

// What the defenders can tip over by a ladder's top: a standing object that has a fallen state, not
// a structure (the walls and buildings the ladder leans on stand firm), not a ladder (none has a
// fallen state) and not a banner (a flag falls only when its army loses it): in the castle, the
// pots of boiling oil.
bool CanBeKnockedOver(const CTerrain& object)
{
    return object.m_nStateIndex == 0 && object.m_nState != 3 && object.GetStateAt(3) && !object.IsStructure() &&
           !object.IsWall() && !object.IsBuilding() && !object.IsBanner();
}

// The nearest such object within reach of the ladder's top; null when there is none.
CTerrain* FindNearestToKnockOver(const CBattlefield& field, const CPoint2i& at, const CTerrain* pLadder)
{
    CTerrain* pBest = nullptr;
    uint64_t nBest = LADDER_KNOCK_RANGE_SQUARED;
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
    {
        CTerrain* pObject = CTerrain::From(pEntry);
        if (!pObject || pObject == pLadder || !CanBeKnockedOver(*pObject))
            continue;
        const uint64_t d = MATH_SquaredDistance(pObject->GetPosition(), at);
        if (d < nBest)
        {
            nBest = d;
            pBest = pObject;
        }
    }
    return pBest;
}

bool IsDown(const CTerrainUnit* pUnit)
{
    return !pUnit->IsAlive() || pUnit->GetHealth() <= 0 || !pUnit->IsActive();
}
} // namespace

float TERRAIN_GetTurnStep(double dSpeed, float fTarget, float fCurrent)
{
    const double v = std::min(dSpeed, 164.0);
    if (fTarget == fCurrent || v == 0.0)
        return 0.0f;
    double s = std::fabs(fTarget - fCurrent);
    if (s >= 180.0)
        s = 360.0 - s;
    const double diff = fTarget - fCurrent;
    const bool bPositive = (diff > 0.0 && diff < 180.0) || diff < -180.0;
    const double dTurn = s * 120.0 / 180.0 * v / 164.0;
    return static_cast<float>(bPositive ? dTurn : -dTurn);
}

void CTerrain::Action()
{
    if (IsBanner())
    {
        TurnBannerWithWind();
        if (m_dwTypeFlags & TERRAIN_CARRIED_BANNER)
            FollowCarrier();
    }
    else if (IsStill())
        RunKindStep();
    if (!m_bAnimated)
        return;
    if (m_nState == 3 || m_nState == 4)
        ++m_nKnockedOutSteps;
    if ((g_dwEditionFlags & FIRE_FEATURE) && CanBurn())
        UpdateFire();
    AnimateState();
}

void CTerrain::TurnBannerWithWind()
{
    CTerrainState* pTarget = GetStateAt(m_nState);
    if (!m_pBattlefield || !pTarget || m_nStateIndex == 3 || m_nStateIndex == 4 || m_nState == 3 || m_nState == 4)
        return;
    const CPoint2i wind = m_pBattlefield->GetWeather().GetWindVector();
    const float fWind = wind.GetOrientation(true).GetAngle();
    const int32_t nWobble =
        (m_dwTypeFlags & TERRAIN_CARRIED_BANNER) ? DrawBannerLooks(-3, 3) : DrawStepRandom(-3, 3, __LINE__);
    pTarget->m_fHeading = fWind - 180.0f + static_cast<float>(nWobble);
}

int32_t CTerrain::DrawBannerLooks(int32_t nLow, int32_t nHigh)
{
    // The battalions' banners sway and fall on numbers of their own, seeded by their ids, not on the
    // battle's stream: they are looks, and raising them leaves how a battle goes as it was.
    if (m_dwBannerLooks == 0)
        m_dwBannerLooks = 2166136261u ^ static_cast<DWORD>(m_nID);
    m_dwBannerLooks = m_dwBannerLooks * 1103515245u + 12345u;
    const int32_t nSpan = nHigh - nLow + 1;
    return nSpan <= 0 ? nLow : nLow + static_cast<int32_t>((m_dwBannerLooks >> 16) % static_cast<DWORD>(nSpan));
}

void CTerrain::RunKindStep()
{
    const DWORD t = m_dwTypeFlags;
    if (t & TERRAIN_MASK_GATES)
        UpdateGate();
    else if (t & TERRAIN_TOWER)
        UpdateTower();
    else if (t & TERRAIN_LADDER)
        UpdateLadder();
    else if (t & TERRAIN_SETTLING)
        UpdateSettling();
    else if (t & TERRAIN_TYPE_KEEP)
        UpdateKeep();
    else if (t & TERRAIN_OIL_POT)
        Knockout();
    else if (t & TERRAIN_FIRE_SOURCE)
        KeepFireSource();
    else if (t & TERRAIN_MASK_WALLS)
        UpdateWall();
}

// Counts the able units of a ground class (any with GROUND_ANY) by side in the rectangle.
void CTerrain::CountUnitsNear(const CRect2i& rc, int32_t nGroundClass, bool bKeepLists)
{
    // The kept lists are filled in place; else the thread's scratch lists: every structure counts
    // the units near it every step.
    CBattlefieldUnitList* pOwn = &m_OwnUnitsNear;
    CBattlefieldUnitList* pOther = &m_HostileUnitsNear;
    if (bKeepLists)
    {
        pOwn->RemoveAll();
        pOther->RemoveAll();
        // At the first count the kept lists take the scratch lists' room: a crowd that reaches a
        // tower late in the battle then does not grow them.
        pOwn->Reserve(SCRATCH_ROOM);
        pOther->Reserve(SCRATCH_ROOM);
    }
    else
    {
        pOwn = &SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_STRUCTURE_OWN>();
        pOther = &SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_STRUCTURE_OTHER>();
    }
    m_pBattlefield->GetUnitsInRectBySide(rc, pOwn, pOther, m_nOwnerArmy);
    auto count = [nGroundClass](const CBattlefieldUnitList& units)
    {
        int32_t n = 0;
        for (CBattlefieldUnit* pUnit : units)
        {
            const CTerrainUnit* pTerrainUnit = CTerrainUnit::From(pUnit);
            if (pTerrainUnit && pTerrainUnit->IsAble() &&
                (nGroundClass == GROUND_ANY || pUnit->GetGroundClass() == nGroundClass))
                ++n;
        }
        return n;
    };
    m_nOwnUnitsNear = count(*pOwn);
    m_nHostileUnitsNear = count(*pOther);
}

void CTerrain::ApplyCrowdingRule()
{
    const double dDefenders = 1.5 * m_lstDefensePoints.GetCount();
    if (m_nOwnUnitsNear > dDefenders)
        m_dwTypeFlags |= TERRAIN_CROWDED;
    else if (m_nHostileUnitsNear == 0)
        m_dwTypeFlags &= ~TERRAIN_CROWDED;
    if (m_nHostileUnitsNear > 0)
        m_dwTypeFlags |= TERRAIN_HOSTILE_NEAR;
    else
        m_dwTypeFlags &= ~TERRAIN_HOSTILE_NEAR;
}

void CTerrain::UpdateWall()
{
    if (!m_pBattlefield || ((g_nFrame % 10) + 10) % 10 != ((m_nID % 10) + 10) % 10)
        return;
    const int32_t nGround = (g_dwEditionFlags & CASTLE_UNIT_COUNTS) ? GROUND_ON_WALL : GROUND_ANY;
    CountUnitsNear(GetFootprintBounds(false, 1), nGround, false);
    ApplyCrowdingRule();
}

void CTerrain::UpdateGate()
{
    if (m_pBattlefield && ((g_nFrame % 4) + 4) % 4 == ((m_nID % 4) + 4) % 4)
    {
        CRect2i area = GetFootprintBounds(false, 1);
        const bool bCastle = TERRAIN_IsCastleEdition();
        const int32_t nWiden = bCastle ? 300 : 200;
        area.InflateSides(nWiden, nWiden, nWiden, nWiden);
        // Sides pushed out by the facing: left, right, top, bottom.
        static constexpr int32_t CASTLE[4][4] = {
            {0, 0, 400, 500}, {500, 400, 0, 0}, {0, 0, 500, 400}, {400, 500, 0, 0}};
        static constexpr int32_t OTHER[4][4] = {{0, 0, 400, 0}, {0, 400, 0, 0}, {0, 0, 0, 400}, {400, 0, 0, 0}};
        const int32_t d = m_Orientation.GetDirection(4);
        const int32_t* pSides = (bCastle ? CASTLE : OTHER)[d & 3];
        area.InflateSides(pSides[0], pSides[1], pSides[2], pSides[3]);
        CountUnitsNear(area, bCastle ? GROUND_OFF_WALL : GROUND_ANY, false);
        ApplyCrowdingRule();
    }
    if (m_nStateIndex != 1 || m_nHitPoints <= 0)
        return;
    if (m_nOpenCount > 0)
    {
        --m_nOpenCount;
        return;
    }
    if ((m_nOwnUnitsNear == 0 || m_nHostileUnitsNear > 0) && m_nState != 3)
        m_nState = 0;
}

void CTerrain::UpdateTower()
{
    if (!m_pBattlefield || !IsStill())
        return;
    CRect2i area = GetFootprintBounds(false, 1);
    area.InflateSides(TOWER_MARGIN, TOWER_MARGIN, TOWER_MARGIN, TOWER_MARGIN);
    CountUnitsNear(area, GROUND_ANY, true);
}

void CTerrain::UpdateKeep()
{
    UpdateTower();
}

void CTerrain::Knockout()
{
    if (m_nHitPoints != 0)
        return;
    if (m_nState != 3)
    {
        if (IsBanner())
            SetBannerFallSpeeds();
        m_nState = 3;
    }
    m_dwObjectKind |= OBJECT_KIND_KNOCKED_OUT;
}

void CTerrain::UpdateSettling()
{
    if (m_nState == 3)
        return;
    if (m_nState != 1)
    {
        m_nState = 1;
        return;
    }
    if (!m_pBattlefield)
        return;
    const CPoint2i p = m_ptPosition;
    const CPoint2i around[4] = {CPoint2i(p.x - 30, p.y - 30), CPoint2i(p.x - 30, p.y + 30),
                                CPoint2i(p.x + 30, p.y - 30), CPoint2i(p.x + 30, p.y + 30)};
    CPoint2i chosen = p;
    for (const CPoint2i& q : around)
        if (m_pBattlefield->GetAltitude(q, true, false, nullptr, 1) < 2147483647.0)
            chosen = q;
    if (chosen != p)
        SetPosition(chosen);
}

void CTerrain::FollowCarrier()
{
    if (!m_pCarrier)
        return;
    m_fAlpha = m_pCarrier->GetOpacity();
    if (IsDown(m_pCarrier))
    {
        if (m_nState != 4)
        {
            SetBannerFinalState();
            m_nState = 4;
        }
        return;
    }
    CPoint2i place = m_pCarrier->GetPosition();
    if (m_dwExtraFlags & TERRAIN_MASK_MOTTOS)
        place.y += TERRAIN_MOTTO_OFFSET;
    SetPosition(place);
    if (m_pCarrier->IsHeld())
    {
        if (m_nState == 1)
        {
            if (CTerrainState* pMoving = GetStateAt(1))
            {
                pMoving->m_fTilt = 45.0f;
                pMoving->m_fHeading = m_pCarrier->GetFacing().GetAngle();
            }
        }
        else if (m_nState != 3)
            m_nState = 1;
    }
    if (m_pCarrier->GetPrevPosition() != place && m_nStateIndex != 4 && m_nState != 4)
        if (CTerrainState* pTarget = GetStateAt(m_nState))
            pTarget->m_fHeading = m_pCarrier->GetFacing().GetAngle();
}

void CTerrain::AttachUnit(CTerrainUnit* pUnit, int32_t nState)
{
    m_pCarrier = pUnit;
    SetState(nState);
    m_nHeight = 20;
}

void CTerrain::SetCarrier(CUnit* pCarrier)
{
    auto* pUnit = dynamic_cast<CTerrainUnit*>(pCarrier);
    // A ladder taken up goes back to its carried state and rides at the carrier's shoulder.
    if (pUnit && (m_dwTypeFlags & TERRAIN_LADDER))
        AttachUnit(pUnit, 0);
    else
        m_pCarrier = pUnit;
}

void CTerrain::DetachUnit()
{
    if (m_pCarrier && m_pCarrier->GetUsedObject() == this)
        m_pCarrier->SetUsedObject(nullptr);
    m_pCarrier = nullptr;
    // Whether it was pushed away or let go before it stood, the ladder no longer takes its spot.
    LeaveWallSpot();
    if (m_nStateIndex == 1 || m_nState == 1)
    {
        const float fHeading = m_Orientation.GetAngle() + static_cast<float>(DrawStepRandom(-45, 45, __LINE__));
        for (int32_t i : {2, 0})
            if (CTerrainState* pState = GetStateAt(i))
                pState->m_fHeading = fHeading;
            else
                SYS_Assert(false, __FILE__, __LINE__);
    }
    m_nHeight = 5;
    if (m_nState != 3)
        m_nState = 2;
}

void CTerrain::UpdateLadder()
{
    if (m_pCarrier)
        m_fAlpha = m_pCarrier->GetOpacity();
    if (CTerrainState* pReleased = GetStateAt(2))
        pReleased->m_fHeading = GetStateAt(0) ? GetStateAt(0)->m_fHeading : -1.0f;
    const bool bRaised = m_nStateIndex == 1 && m_nState == 1;
    if (bRaised && m_pBattlefield && DrawStepRandom(1, 100, __LINE__) < 10)
    {
        CRect2i area(0, 0, LADDER_AREA, LADDER_AREA);
        area.CenterOn(m_ptPosition);
        CountUnitsNear(area, TERRAIN_IsCastleEdition() ? GROUND_ON_WALL : GROUND_ANY, false);
        if (m_nHostileUnitsNear > 0)
            m_dwTypeFlags |= TERRAIN_HOSTILE_NEAR;
        else
            m_dwTypeFlags &= ~TERRAIN_HOSTILE_NEAR;
        if (IsHostileNear())
        {
            // The defenders first knock over what stands nearest the ladder's top, and the ladder
            // with it. The walls, towers and buildings the ladder leans on stand firm: knocking one
            // over would move its walkway away, and a ladder that fell every time would leave the
            // defenders' push below no ladder to push.
            if (CTerrain* pNearest = FindNearestToKnockOver(*m_pBattlefield, m_ptPosition, this))
            {
                pNearest->KnockOver();
                DetachUnit();
            }
            if (!(m_dwExtraFlags & 0x880000))
            {
                const int32_t nLimit = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) ? 450 : 500;
                if (DrawStepRandom(2, nLimit, __LINE__) < m_nHostileUnitsNear)
                    DetachUnit();
            }
        }
    }
    if (m_pCarrier && (m_pCarrier->GetActionFlags() & CTerrainUnit::ACTION_CLIMBING))
    {
        if (!m_pCarrier->IsAlive() && m_pCarrier->GetHealth() < 0)
        {
            m_pCarrier = nullptr;
            return;
        }
        const int32_t h = DrawStepRandom(-10, 15, __LINE__) + 60;
        if (m_pBattlefield &&
            m_pBattlefield->GetAltitude(m_ptPosition, true, false, nullptr, 1) + h < m_pCarrier->GetAltitude())
            m_pCarrier = nullptr;
        return;
    }
    const bool bCarrierUp = m_pCarrier && m_pCarrier->IsAlive() && m_pCarrier->GetHealth() > 0;
    const bool bStanding = m_nStateIndex == 1 && m_nState == 1;
    if (bCarrierUp && !bStanding)
    {
        // A carrier who stands still keeps the ladder on his shoulder; one who holds his place while
        // it goes up lets it go.
        if (m_pCarrier->IsHeld() && m_nState != 0)
            DetachUnit();
        else if ((m_pCarrier->GetActionFlags() & CTerrainUnit::ACTION_RAISING) && m_nState != 1 && m_nState != 3)
            m_nState = 1;
        if (m_pCarrier && m_nState == 0)
        {
            if (m_pCarrier->GetPrevPosition() != m_pCarrier->GetPosition())
            {
                SetPosition(m_pCarrier->GetPosition());
                m_nHeight = 20;
            }
            const CVector2d v = m_pCarrier->GetVelocity();
            const double dSpeed = v.GetLength();
            if (!v.IsNearlyEqual(m_pCarrier->GetPrevVelocity()) && dSpeed != 0.0)
            {
                float a = v.GetOrientation(8).GetAngle();
                a = a < 180.0f ? a + 180.0f : a - 180.0f;
                const float fHeading = Normalised(m_fHeading + TERRAIN_GetTurnStep(dSpeed, a, m_fHeading));
                m_Orientation.SetAngle(fHeading);
                m_fHeading = fHeading;
                SetStateFacing(m_nState, fHeading);
            }
        }
        if (m_nState == 1)
            m_nHeight = 5;
    }
    else if (m_pCarrier || bStanding)
    {
        if (m_nState == 0)
            DetachUnit();
        if (m_nStateIndex == 1 && m_pCarrier && !(m_pCarrier->GetActionFlags() & CTerrainUnit::ACTION_CLIMBING))
            m_pCarrier = nullptr;
    }
    if (!m_pCarrier && m_nStateIndex != 1 && m_nState != 1)
        m_nHeight = 5;
}

void CTerrain::UpdateFire()
{
    const float fPrecipitation = m_pBattlefield ? m_pBattlefield->GetWeather().GetPrecipitationStrength() : 0.0f;
    if (m_nIgnitionCount > 0)
    {
        if (m_nIgnitionCount <= 50)
            AddFireLevel(m_nIgnitionCount);
        --m_nIgnitionCount;
    }
    else if (m_nFireLevel > 0)
        AddFireLevel(static_cast<int32_t>(static_cast<int32_t>(-100.0f * fPrecipitation) * 0.02));
    if (m_nFireLevel <= 0)
        return;
    --m_nFireLevel;
    const int32_t nRain = static_cast<int32_t>(100.0f * fPrecipitation);
    if (m_pBattlefield && nRain >= 1)
        m_nFireLevel -= nRain / 10;
    const int32_t nIgnition = GetIgnitionLevel();
    if (m_nFireLevel < nIgnition)
        m_bBurning = 0;
    if (m_nFireLevel > nIgnition && m_bBurning && !(m_dwTypeFlags & TERRAIN_FIRE_SOURCE))
    {
        m_nHitPoints = static_cast<int32_t>(m_nHitPoints - m_nFireLevel * 0.0001);
        if (TERRAIN_IsCastleEdition())
            UpdateDamageLook();
    }
    if (m_nHitPoints > 0 && m_nFireLevel > nIgnition)
    {
        const double k = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) ? 0.02 : 0.01;
        m_nFireLevel = static_cast<int32_t>(m_nFireLevel + m_nHitPoints * k);
    }
    if (m_nHitPoints <= 0 && m_nFireLevel > nIgnition)
        m_nFireLevel = nIgnition - 1;
}

void CTerrain::UpdateDamageLook()
{
    if (!(g_dwEditionFlags & FIRE_FEATURE) || !IsMapObject())
        return;
    float a = 0.0f;
    if (m_pIntactMeshInst && m_pIntactMeshInst->m_bVisible)
    {
        a = static_cast<float>(m_nHitPoints) / 500.0f;
        if (a <= 0.0f)
            m_pIntactMeshInst->m_bVisible = 0;
        else
            m_pIntactMeshInst->m_material.m_afDiffuse[3] = std::min(a, 1.0f);
    }
    if (m_pRuinMeshInst)
    {
        m_pRuinMeshInst->m_bVisible = 1;
        m_pRuinMeshInst->m_material.m_afDiffuse[3] = std::min(1.0f - a, 1.0f);
    }
}

// --- The state animation ---

int32_t CTerrain::StepFrameTowards(const CTerrainState& target, const CTerrainState& current) const
{
    const int32_t f = m_nFrame;
    if (f == target.m_nLastFrame)
        return target.m_bLoop ? target.m_nFirstFrame : target.m_nLastFrame;
    if (target.m_nFirstFrame <= f && f < target.m_nLastFrame)
        return f + 1;
    if (target.m_nLastFrame < f && f <= target.m_nFirstFrame)
        return f - 1;
    if (f != current.m_nLastFrame)
    {
        if (current.m_nFirstFrame <= f && f < current.m_nLastFrame)
            return f + 1;
        if (current.m_nLastFrame < f && f <= current.m_nFirstFrame)
            return f - 1;
    }
    return target.m_nFirstFrame;
}

bool CTerrain::HasMeshReachedTarget(const CTerrainState& target) const
{
    return static_cast<int32_t>(m_fTilt) == static_cast<int32_t>(target.m_fTilt) &&
           static_cast<int32_t>(m_fHeading) == static_cast<int32_t>(target.m_fHeading) &&
           static_cast<int32_t>(m_fRoll) == static_cast<int32_t>(target.m_fRoll);
}

void CTerrain::AnimateState()
{
    CTerrainState* pCurrent = GetStateAt(m_nStateIndex);
    CTerrainState* pTarget = GetStateAt(m_nState);
    if (!pCurrent || !pTarget)
        return;
    // The mesh turns towards the target state's angles inside the step, so that a battle without
    // a window switches its gates and banners as one with a window does.
    m_fTilt = TurnAngle(m_fTilt, pTarget->m_fTilt, pTarget->m_nTiltSpeed);
    m_fHeading = TurnAngle(m_fHeading, pTarget->m_fHeading, pTarget->m_nHeadingSpeed);
    m_fRoll = TurnAngle(m_fRoll, pTarget->m_fRoll, pTarget->m_nRollSpeed);
    if (m_nStateIndex == m_nState)
    {
        const CTerrainState& s = *pCurrent;
        if (m_nFrame == s.m_nLastFrame)
        {
            if (m_nStateIndex == 3)
                SetState(4);
            else if (s.m_bLoop)
                m_nFrame = s.m_nFirstFrame;
            return;
        }
        if (s.m_nFirstFrame <= s.m_nLastFrame)
            m_nFrame = (s.m_nFirstFrame <= m_nFrame && m_nFrame < s.m_nLastFrame) ? m_nFrame + 1 : s.m_nFirstFrame;
        else
            m_nFrame = (s.m_nLastFrame < m_nFrame && m_nFrame <= s.m_nFirstFrame) ? m_nFrame - 1 : s.m_nFirstFrame;
        return;
    }
    const int32_t n = StepFrameTowards(*pTarget, *pCurrent);
    if (n != pTarget->m_nLastFrame)
    {
        m_nFrame = n;
        return;
    }
    const bool bWaitsForMesh =
        (m_dwTypeFlags & MESH_WAITING_KINDS) || ((m_dwTypeFlags & TERRAIN_LADDER) && (m_dwTypeFlags & TERRAIN_OIL_POT));
    if (bWaitsForMesh && !HasMeshReachedTarget(*pTarget))
        return;
    if (m_pBattlefield)
    {
        // The states' own lists where they keep them, not copies: a gate or ladder of a castle
        // changes state many times a battle.
        CRect2iList oldScratch;
        CRect2iList newScratch;
        m_pBattlefield->MoveTerrainInCells(TERRAIN_ReadFootprintRects(*this, m_nStateIndex, 1, &oldScratch),
                                           TERRAIN_ReadFootprintRects(*this, m_nState, 1, &newScratch), this);
    }
    m_nStateIndex = m_nState;
    m_nFrame = n;
    if ((m_dwTypeFlags & TERRAIN_GATE_A) && m_pBattlefield && (m_nStateIndex == 0 || m_nStateIndex == 1))
        m_pBattlefield->GetView().PlaySound(m_nStateIndex == 1 ? CBattlefieldView::SOUND_GATE_OPEN
                                                               : CBattlefieldView::SOUND_GATE_CLOSE,
                                            0, 10000, 10000, m_ptPosition);
}

int32_t CTerrain::GetNextFrame() const
{
    const CTerrainState* pCurrent = GetStateAt(m_nStateIndex);
    const CTerrainState* pTarget = GetStateAt(m_nState);
    if (!pCurrent || !pTarget || IsStateBlocked())
        return m_nFrame;
    return StepFrameTowards(*pTarget, *pCurrent);
}

bool CTerrain::IsStateBlocked() const
{
    if (IsBanner() || (m_dwTypeFlags & TERRAIN_CAMP) || !m_pBattlefield)
        return false;
    const CTerrainState* pTarget = GetStateAt(m_nState);
    if (!pTarget)
        return false;
    for (const CRect2i& rc : pTarget->m_FootprintRects)
    {
        // The thread's scratch lists: asked for every footprint rectangle every step.
        CBattlefieldUnitList& own = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_FOOTPRINT_OWN>();
        CBattlefieldUnitList& other = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_FOOTPRINT_OTHER>();
        m_pBattlefield->GetUnitsInRectBySide(rc, &own, &other, m_nOwnerArmy);
        if (!own.IsEmpty() || !other.IsEmpty())
            return true;
    }
    return false;
}
