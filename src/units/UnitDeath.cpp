// The dying of a unit: the credit for a fallen division leader, the fall from a ladder or wall, the
// final loss once the death animation has played, and its morale costs.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "units/UnitAngles.h"
#include "units/UnitPopupMessages.h"
#include "units/UnitStateMasks.h"

#include <cmath>

namespace
{
constexpr int32_t RANGE_DEATH = 9;
constexpr int32_t RANGE_DEATH_FALL = 10;
constexpr DWORD WALL_LIKE_TERRAIN = 0x1E020000;
constexpr int32_t WALL_SEARCH_MARGIN = 50;
constexpr int32_t PUSH_OFF_EDGE = 29;
constexpr double FALL_HEIGHT = 35.0;
constexpr int32_t SOUND_SCREAM_FIRST = 14;
constexpr int32_t SOUND_SCREAM_LAST = 16;
constexpr int32_t SCREAM_VOLUME = 9300;
constexpr int32_t SCREAM_PAN = 10000;

int32_t Sign(double d)
{
    return d > 0.0 ? 1 : (d < 0.0 ? -1 : 0);
}

void UseAnimRange(CUnit& unit, int32_t nRange)
{
    unit.m_Action.m_nAnimFirst = unit.m_aAnimRanges[nRange][0];
    unit.m_Action.m_nAnimLast = unit.m_aAnimRanges[nRange][1];
}

bool IsInAnimRange(const CUnit& unit, int32_t nRange)
{
    return unit.IsAnimFrameInRange(unit.m_aAnimRanges[nRange][0], unit.m_aAnimRanges[nRange][1]);
}

// The scream of a falling unit: the choice is drawn whether or not a sound plays.
void Scream(CUnit& unit, int32_t nChance)
{
    if (CUnit::RandomInRange(1, 100, __LINE__) > nChance)
        return;
    const int32_t nSound = CUnit::RandomInRange(SOUND_SCREAM_FIRST, SOUND_SCREAM_LAST, __LINE__);
    if (unit.m_pBattlefield)
        unit.m_pBattlefield->GetView().PlaySound(nSound, 0, SCREAM_VOLUME, SCREAM_PAN, unit.m_ptPosition);
}

// A division leader fell without a killer to credit: the nearest enemy division's commander (or the
// enemy general's) takes the credit.
void CreditFallenDivisionLeader(CUnit& unit)
{
    CUnitArmy* pArmy = unit.m_pArmy;
    CUnit* pEnemyGeneral = pArmy ? pArmy->GetEnemyGeneralUnit() : nullptr;
    CUnitArmy* pGeneralArmy = pEnemyGeneral ? pEnemyGeneral->m_pArmy : nullptr;
    const bool bLocalHuman = pGeneralArmy && pGeneralArmy->IsLocalHumanArmy();
    unit.m_bDeathCounted = true;
    CUnitDivision* pCredited = pArmy ? pArmy->GetNearestEnemyDivision(unit.m_ptPosition, unit.m_Facing) : nullptr;
    if (!pCredited && pEnemyGeneral)
        pCredited = pEnemyGeneral->m_pDivision;
    if (!pCredited || !pCredited->GetCommander())
        return;
    if (unit.m_pBattalion)
        unit.m_pBattalion->CountLeaderLost();
    if (bLocalHuman)
        pGeneralArmy->PostPopupMessage(POPUP_DIVISION_LEADER_KILLED, unit.m_pDivision);
    if (unit.m_pDivision)
        pCredited->RecordFallenCommander(*unit.m_pDivision);
}

void FallFromLadder(CUnit& unit)
{
    unit.m_dwState = (unit.m_dwState & ~CUnit::STATE_CLIMBS) | CUnit::STATE_FALLS;
    UseAnimRange(unit, RANGE_DEATH_FALL);
    double dAngle = CUnit::RandomInRange(0, 359, __LINE__);
    if (const auto* pCarried = dynamic_cast<const CTerrain*>(unit.m_pCarriedObject))
        dAngle += pCarried->GetOrientation().GetAngle();
    const double dSpeed = unit.m_fMaxSpeed * 0.5;
    unit.m_vVelocity =
        CVector2d(std::sin(dAngle * RADIANS_PER_DEGREE) * dSpeed, std::cos(dAngle * RADIANS_PER_DEGREE) * dSpeed);
    Scream(unit, 95);
}

// A unit on a wall or structure near its edge may be pushed off it; false when it stays.
bool FallFromWall(CUnit& unit)
{
    if (!(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) || !(unit.m_dwState & STATE_ON_STRUCTURE))
        return false;
    const CTerrain* pWall = unit.FindNearestTerrain(WALL_LIKE_TERRAIN, WALL_SEARCH_MARGIN, nullptr);
    if (!pWall)
        return false;
    CVector2d push;
    const int32_t nEdge = pWall->GetEdgeDistance(unit.m_ptPosition, &push, 0);
    if (nEdge < 0 || nEdge > PUSH_OFF_EDGE || unit.IsMountedKind())
        return false;
    const int32_t nPush = CUnit::RandomInRange(6, 12, __LINE__);
    const CPoint2i offset(Sign(push.x) * nPush, Sign(push.y) * nPush);
    if (!unit.m_pBattlefield)
        return false;
    const double dGround = unit.m_pBattlefield->GetAltitude(unit.m_ptPosition + offset, true, true, &unit, 1);
    if (dGround > unit.m_fAltitude - FALL_HEIGHT)
        return false;
    unit.m_vVelocity = CVector2d(offset.x, offset.y);
    unit.m_dwState |= CUnit::STATE_FALLS;
    UseAnimRange(unit, RANGE_DEATH_FALL);
    Scream(unit, 94);
    return true;
}

// The moment of death: the credit, the fall, the dropped load, the facing, the commander's death
// and the release of the unit's attackers.
void Perish(CUnit& unit)
{
    if (unit.IsDivisionLeader() && !unit.m_bDeathCounted)
        CreditFallenDivisionLeader(unit);
    if (unit.m_dwState & CUnit::STATE_CLIMBS)
        FallFromLadder(unit);
    else if (!FallFromWall(unit))
        UseAnimRange(unit, RANGE_DEATH);
    const auto* pCarried = dynamic_cast<const CTerrain*>(unit.m_pCarriedObject);
    if (unit.m_pCarriedObject && (!pCarried || pCarried->IsStill()) &&
        (unit.m_pCarriedObject->GetFlagWord() & CUnit::OBJECT_HELD))
        unit.DropCarriedObject();
    unit.m_Action.m_bMove = false;
    unit.m_Action.m_bMoveFlag = false;
    unit.m_Action.m_bAnimate = false;
    unit.m_Action.m_bSpare = false;
    unit.m_Action.m_bActInPlace = false;
    unit.SetFacing(COrientation(360, 45 * CUnit::RandomInRange(0, 7, __LINE__)));
    unit.m_bAlive = false;
    if ((unit.IsGeneral() || unit.IsDivisionLeader()) && unit.m_pDivision)
        unit.m_pDivision->KillCommander();
    unit.ReleaseAttackers();
}

// The death animation has played: the unit leaves the battle and its leaders' loss is felt.
void FinishDeath(CUnit& unit)
{
    unit.m_nRegroupDelay = -1;
    unit.m_bActive = false;
    if (unit.m_pBattalion)
        unit.m_pBattalion->OnUnitLost(&unit);
    unit.HideSprites();
    unit.m_Action.SetTargetObject(&unit, nullptr, true, false);
    if (unit.m_pBattlefield)
        unit.m_pBattlefield->UpdateUnitCells(
            CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE), &unit);
    if (unit.IsGeneral() || unit.IsDivisionLeader())
    {
        const CUnitCommander* pCommander = unit.m_pDivision ? unit.m_pDivision->GetCommander() : nullptr;
        const double p = pCommander ? 1.0 + 5.0 * pCommander->GetPopularity() / 5000.0 : 1.0;
        if (unit.m_pBattalion)
            unit.m_pBattalion->AdjustMorale(static_cast<int32_t>(-100.0 * p));
        if (unit.m_pDivision)
            unit.m_pDivision->AdjustMorale(static_cast<int32_t>(-300.0 * p));
        if (unit.IsGeneral() && unit.m_pArmy)
            unit.m_pArmy->AdjustMorale(-2000);
    }
    else if (unit.IsBattalionLeader() && unit.m_pBattalion)
        unit.m_pBattalion->AdjustMorale(-200);
}
} // namespace

bool CUnit::BHVR_Die()
{
    SetSpeedFactor(0.0);
    if (m_bAlive)
        Perish(*this);
    else
    {
        const bool bAtLastFrame =
            m_nAnimFrame == m_aAnimRanges[RANGE_DEATH][1] || m_nAnimFrame == m_aAnimRanges[RANGE_DEATH_FALL][1];
        if (bAtLastFrame && m_bActive)
            FinishDeath(*this);
        else if (!IsInAnimRange(*this, RANGE_DEATH) && !IsInAnimRange(*this, RANGE_DEATH_FALL))
        {
            UseAnimRange(*this, RANGE_DEATH);
            m_nAnimFrame = m_aAnimRanges[RANGE_DEATH][1];
        }
    }
    // A unit brought back to health lives again; a unit whose death is final stays dead, so that
    // the battle's results count it among the slain and its general does not get it back.
    if (m_nHealth > 0)
        m_bAlive = true;
    return true;
}
