/*
 * Answers questions about a unit's rank, condition, speed and facing, and applies changes of
 * action, emotion and walking speed to it. Army, division and battalion are optional: each query
 * that goes through one has a fallback for a null pointer. SetActionType is the gate for a new
 * action: it may refuse or replace the code asked for, and sets the running and halted flags that
 * go with it. IsBusy later reads the halted flag together with the current action and the queued
 * order.
 */
#include "units/Unit.h"

#include "foundation/FlagWords.h"
#include "units/UnitActionCodes.h"

namespace
{
// The walk of a unit on the ground, and on or at a structure (climbing, falling, on a wall or a
// raised object), in the editions whose billboards switch sheets for it.
constexpr double WALK_SPEED_STRUCTURE = 4.0;
// A mask of four state bits (0x20 + 0x10 + 0x08 + 0x02); one of them set is enough to count as on
// a structure.
constexpr DWORD STATE_SHEET_BITS = 0x3a;
constexpr DWORD WALK_SHEET_EDITIONS = EDITION_FLAG_CIRN | EDITION_FLAG_DOLV | EDITION_FLAG_YARV;

// An emotion time that never runs out.
constexpr int32_t EMOTION_ENDLESS = -1;

} // namespace

// --- Identity and kind ---

bool CUnit::IsGeneral() const
{
    // The three leader tests exclude one another. With unit number 0, division 0 and battalion 0
    // is the general, division 3 and battalion 0 a division leader, and battalion 2 a battalion
    // leader whatever the division.
    return m_nUnitNo2 == 0 && m_nDivisionNo == 0 && m_nBattalionNo == 0;
}

bool CUnit::IsDivisionLeader() const
{
    return m_nUnitNo2 == 0 && m_nBattalionNo == 0 && m_nDivisionNo != 0;
}

bool CUnit::IsBattalionLeader() const
{
    return m_nUnitNo2 == 0 && m_nBattalionNo != 0;
}

bool CUnit::WantsToFollow() const
{
    return !IsLeaderUnit() && (m_dwState & STATE_FOLLOWS) != 0;
}

// Type 5 depends on the army's civilization; a unit without an army has civilization 0 and so
// fails there, while type 4 passes regardless.
bool CUnit::IsAntiChargeKind() const
{
    if (m_nUnitType == 4)
        return true;
    const int32_t nCivilization = GetCivilization();
    return m_nUnitType == 5 && (nCivilization == 1 || nCivilization == 2);
}

int32_t CUnit::GetCivilization() const
{
    return m_pArmy ? m_pArmy->GetCivilization() : 0;
}

const CUnitCommander* CUnit::GetDivisionCommander() const
{
    return m_pDivision ? m_pDivision->GetCommander() : nullptr;
}

// The general gets 0 here as well, since IsDivisionLeader demands a division number other than 0.
int32_t CUnit::GetCommanderBonusA() const
{
    const CUnitCommander* pCommander = IsDivisionLeader() ? GetDivisionCommander() : nullptr;
    return pCommander ? pCommander->GetItemBonusSum(0, 0) : 0;
}

int32_t CUnit::GetCommanderBonusB() const
{
    const CUnitCommander* pCommander = IsDivisionLeader() ? GetDivisionCommander() : nullptr;
    return pCommander ? pCommander->GetItemBonusSum(1, 0) : 0;
}

int32_t CUnit::GetCommanderBonusC(int32_t nArg) const
{
    const CUnitCommander* pCommander = IsDivisionLeader() ? GetDivisionCommander() : nullptr;
    return pCommander ? pCommander->GetItemBonusSum(2, nArg) : 0;
}

int32_t CUnit::GetArmyValue() const
{
    return m_pArmy ? m_pArmy->GetArmyValue() : 0;
}

// The order of the tests matters: an inactive general rates 0, not 100. Among the rest the weaker
// unit rates higher: health 50 gives 30, health 49 gives 60.
int32_t CUnit::GetStateRating()
{
    if (!m_bActive)
        return 0;
    if (IsGeneral())
        return 100;
    if (IsDivisionLeader())
        return 70;
    return m_nHealth >= 50 ? 30 : 60;
}

CPoint2i CUnit::GetBattalionPosition() const
{
    return m_pBattalion ? m_pBattalion->GetPosition() : m_ptPosition;
}

// --- State tests ---

bool CUnit::IsFree() const
{
    return !m_bEliminated && m_nHealth > 0 && (m_dwState & STATE_NOT_FREE) == 0;
}

bool CUnit::IsBusy() const
{
    if (m_nBusyFrames > 0 || !m_bActive || !m_bAlive || m_nHealth <= 0 || m_bHalted || m_bEliminated ||
        m_nRegroupDelay != 0)
        return true;
    const int32_t nCode = m_Action.GetType();
    // A walk counts as busy only while the unit is not held; the same exception applies to a
    // queued walk below.
    if (nCode == 12 || (nCode == ACTION_WALK_TO && !m_bHeld))
        return true;
    switch (nCode)
    {
    case 14:
    case 16:
    case 20:
    case 2:
    case 7:
    case 8:
    case 10:
        return true;
    default:
        break;
    }
    // The queued order counts before it starts, so a unit about to begin one of these actions is
    // already busy.
    const int32_t nQueued = m_NextOrder.m_nType;
    if (nQueued == 12 || (nQueued == ACTION_WALK_TO && !m_bHeld) || nQueued == 2 || nQueued == 19)
        return true;
    return (m_dwState & (STATE_CLIMBS | STATE_FALLS)) != 0;
}

// Both ends are included and the range does not wrap: with nFirst above nLast no frame matches.
bool CUnit::IsAnimFrameInRange(int8_t nFirst, int8_t nLast) const
{
    return nFirst <= m_nAnimFrame && m_nAnimFrame <= nLast;
}

int32_t CUnit::GetDivisionOrderType() const
{
    return m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
}

bool CUnit::IsDivisionMovingOrRegrouping() const
{
    const int32_t nType = GetDivisionOrderType();
    return nType == ORDER_MOVE || nType == ORDER_REGROUP;
}

double CUnit::GetSpeedValue(bool bActual) const
{
    if (bActual)
        return m_vVelocity.GetLength() * m_fSpeedScale;
    return m_nMomentum;
}

// --- Facing ---

void CUnit::SetFacing(const COrientation& facing)
{
    m_Facing.SetAngle(facing.GetAngle());
}

void CUnit::SetDesiredFacing(const COrientation& facing)
{
    m_DesiredFacing.SetAngle(facing.GetAngle());
}

bool CUnit::IsFacing(const COrientation& facing) const
{
    return m_Facing.GetDirectionDistance16(facing) <= 1;
}

bool CUnit::IsFacingOpposite(const CUnit& other) const
{
    const int32_t nDelta = other.m_Facing.GetHalfDirectionDelta(m_Facing);
    return nDelta == 3 || nDelta == 4;
}

bool CUnit::IsFacingOrderDirection() const
{
    if (!m_pDivision)
        return false;
    const int32_t nDirection = (m_Facing - m_pDivision->GetOrderFacing()).GetDirection(8, false);
    return nDirection == 0 || nDirection == 1;
}

// The bearing to the other unit is taken relative to this unit's own facing, so the answer tells
// whether the other stands at this unit's back; which way the other faces plays no part.
bool CUnit::IsBehind(const CUnit& other) const
{
    const COrientation toOther(m_ptPosition, other.m_ptPosition);
    const int32_t nDirection = (toOther - m_Facing).GetDirection(8, false);
    return nDirection >= 3 && nDirection <= 5;
}

// --- Action, timers and emotion ---

void CUnit::SetActionType(int32_t nCode)
{
    if (!m_bAlive || m_nHealth <= 0)
        return;
    // A climbing unit takes no new action from this call. The climbing state is dropped only once
    // the current action is no longer a climb, so the next call after that can get through.
    if (m_dwState & STATE_CLIMBS)
    {
        if (nCode != ACTION_CLIMB && m_pClimbedObject && (m_pClimbedObject->GetFlagWord() & OBJECT_HELD))
            m_pClimbedObject = nullptr;
        if (m_Action.GetType() != ACTION_CLIMB)
            m_dwState &= ~STATE_CLIMBS;
        return;
    }
    if ((m_dwState & STATE_CARRIES) && nCode != ACTION_WALK_TO)
    {
        // The object's link to its carrier is cleared while the pointer to the object is still at
        // hand; only a walk lets the unit keep its load.
        m_dwState &= ~STATE_CARRIES;
        if (m_pCarriedObject)
            m_pCarriedObject->SetCarrier(nullptr);
        m_pCarriedObject = nullptr;
    }
    // Every action accepted past this point starts with no climbed object, a climb included, so
    // its object has to be set after this call.
    m_pClimbedObject = nullptr;
    m_nClimbStep = 0;
    m_nClimbFrames = 0;
    // This runs before the shooter replacement below: in a moving or regrouping division a shooter
    // asked for 1 ends with 0, not with shooting at will.
    if ((nCode == 1 || nCode == 13) && IsDivisionMovingOrRegrouping())
        nCode = 0;
    // The flags follow the code before the shooter replacement: a shooter asked for 7 is marked
    // running although its action becomes shooting at will. Codes not listed leave both flags as
    // they were.
    switch (nCode)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 11:
    case 12:
    case 13:
    case 15:
    case 17:
        m_bRunning = false;
        m_bHalted = false;
        break;
    case 4:
    case 5:
        m_bRunning = false;
        m_bHalted = true;
        break;
    case 7:
    case 8:
    case 10:
    case 14:
    case 16:
    case 18:
    case 19:
    case 20:
        m_bRunning = true;
        m_bHalted = false;
        break;
    default:
        break;
    }
    if (IsShooterKind() && (nCode == 1 || nCode == 3 || nCode == 7 || nCode == 13))
        nCode = ACTION_SHOOT_AT_WILL;
    m_Action.SetType(nCode);
}

bool CUnit::SetEmotion(int32_t nKind, int32_t nTime)
{
    m_nEmotion = nKind;
    m_nEmotionTime = nTime;
    return true;
}

void CUnit::ClearEmotion()
{
    m_nEmotion = 0;
    m_nEmotionTime = 0;
}

// A time of 1 drops to 0 on one call, and the emotion is cleared on the next, in two editions
// only; elsewhere the kind stays with time 0. The endless time is neither counted down nor
// cleared.
void CUnit::CountDownEmotion()
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_JUSK)
        return;
    if (m_nEmotionTime > 0)
        --m_nEmotionTime;
    else if (m_nEmotionTime != EMOTION_ENDLESS && (edition == EDITION_CIRN || edition == EDITION_DOLV))
        ClearEmotion();
}

void CUnit::UpdateEmotion()
{
    if (!m_pDivision)
        return;
    // The time of -1 is the endless one, so CountDownEmotion never ends these emotions.
    if (m_nEmotion != 4 && m_pDivision->GetEnemyEffectCountdown(0) > 0)
        SetEmotion(4, -1);
    else if (m_nEmotion != 6 && m_pDivision->GetEnemyEffectCountdown(1) > 0)
        SetEmotion(6, -1);
}

void CUnit::UpdateWalkSpeed()
{
    if ((g_dwEditionFlags & WALK_SHEET_EDITIONS) == 0 || !m_bAlive || !IsMountedKind())
        return;
    // On a wall, stairs or a ladder a horseman goes on foot: at the structure's pace, with a foot
    // soldier's animation (the sheet the screen shows him with has a foot soldier's frames); back on
    // the ground he rides at his own speed again.
    const bool bOnStructure = (m_dwState & STATE_SHEET_BITS) != 0;
    // The saved ground speed doubles as the marker that the switch is done. Without this test a
    // second call on the wall would save the structure's pace over the real speed: a rider of
    // speed 9 saves 9 and walks at 4, and gets 9 back on the ground.
    if (bOnStructure && m_fGroundSpeed == NO_GROUND_SPEED)
    {
        m_fGroundSpeed = m_fMaxSpeed;
        m_fMaxSpeed = WALK_SPEED_STRUCTURE;
        SetAnimationRangesOf(ON_FOOT_UNIT_TYPE);
    }
    else if (!bOnStructure && m_fGroundSpeed != NO_GROUND_SPEED)
    {
        m_fMaxSpeed = m_fGroundSpeed;
        // Resetting the marker lets the next climb save the speed afresh.
        m_fGroundSpeed = NO_GROUND_SPEED;
        SetAnimationRanges();
    }
}
