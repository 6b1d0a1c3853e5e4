// The two sub-plans that look after the divisions near the army's own flags: the general's division
// (thrown in or pulled back when few divisions remain, kept at its flag, calling for help when
// pressed there) and the one or two guard divisions around the army's anchor.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "battlefield/Flag.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"

#include <climits>
#include <cmath>

namespace
{
// Division flag words the sub-plans hand to the order primitives.
constexpr DWORD DIV_FLAG_GUARD = 0x1;
constexpr DWORD DIV_FLAG_AT_FLAG = 0x100;
// The guard bit and the at-flag bit together: 0x1 | 0x100.
constexpr DWORD DIV_FLAG_GUARD_POST = 0x101;
constexpr DWORD DIV_FLAG_CALLED_TO_FLAG = 0x8;

// Passed where the other orders give one of eight directions, so it must stay outside that range.
constexpr int32_t FACING_FROM_TARGET = -2;
constexpr int32_t FORMATION_TYPE_GENERAL_AT_FLAG = 103;
constexpr int32_t GUARD_FAR = 3000;
// A finite limit: FindGuardSlotThreat starts its best distance here, so an enemy 10000 or more
// away is not picked.
constexpr int32_t SEARCH_ALL = 10000;

CPoint2i NoPoint()
{
    return CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION);
}

// A point from the anchor along the line to a threat, nLength long (negative: away from it), the
// components rounded down.
CPoint2i StepTowardRoundedDown(const CPoint2i& anchor, const CPoint2i& threat, int32_t nLength)
{
    const double dx = threat.x - anchor.x;
    const double dy = threat.y - anchor.y;
    const double dNorm = std::sqrt(dx * dx + dy * dy);
    // Two points in the same place give no direction, and the division below would be by zero.
    if (dNorm == 0.0)
        return anchor;
    // The floor matters for negative components, which a bare cast would round toward zero. With
    // the threat at (10, -10) from the anchor and a length of 5, both parts measure about 3.53,
    // and the offset becomes (3, -4).
    return CPoint2i(anchor.x + static_cast<int32_t>(std::floor(dx * nLength / dNorm)),
                    anchor.y + static_cast<int32_t>(std::floor(dy * nLength / dNorm)));
}

CPoint2i StepAlong(const CPoint2i& anchor, const COrientation& facing, int32_t nLength)
{
    CPoint2i offset;
    offset.SetFromOrientation(facing, nLength, true);
    return anchor + offset;
}
} // namespace

// Picks the order for a guard post; neither result is a charge. Type 0 stands guard in every
// civilization, type 1 only in civilizations 1 and 2, and the rest defend.
int32_t CArmy::GetChargeType(const CDivision& division) const
{
    const int32_t nKind = division.m_nDivType;
    if (nKind == 0 || (nKind == 1 && (m_eCivilization == 1 || m_eCivilization == 2)))
        return ORDER_STAND_GUARD;
    return ORDER_DEFEND;
}

// The bearing from anchor to threat is taken relative to the army's facing and cut into eight
// directions, so code 0 means the way the army itself faces.
int32_t CArmy::GetFacingCodeToward(const CPoint2i& anchor, const CPoint2i& threat) const
{
    return (COrientation(anchor, threat) - m_Orientation).GetDirection(8, false);
}

bool CArmy::IsGuardDivision(const CDivision& division)
{
    // A guard under AI hold is not counted. If one of two guards is held, the other is placed by
    // PositionOneGuard instead of taking a slot.
    return !division.m_bEliminated && (division.m_dwStatusFlags & DIV_FLAG_GUARD) != 0 &&
           (division.m_dwStatusFlags & DIV_STATUS_AI_HOLD) == 0;
}

// --- The general's division ---

void CArmy::DoGeneralDivision()
{
    CDivision* pGeneral = m_DivList.GetDivision(0, false, false);
    if (!pGeneral || pGeneral->m_bEliminated)
        return;
    // Must come first: once this has dealt with the general, the flag orders below would compete
    // with its attack or retreat.
    if (CommitGeneralWhenFewLeft(*pGeneral))
        return;
    if (m_pArmyFormationList &&
        m_pArmyFormationList->GetFormationType(m_pArmyFormation) == FORMATION_TYPE_GENERAL_AT_FLAG &&
        !m_Player.IsHuman())
        LeadFromFlag(*pGeneral);
    else
        HoldGeneralAtFlag(*pGeneral);
    // With no threat both marks are cleared, which also allows a new call for help. While a helper
    // is already out, m_bThreatened is not raised again.
    m_bGeneralThreatened = IsGeneralThreatened();
    if (m_bGeneralThreatened)
    {
        if (!pGeneral->m_bGuardSent)
            pGeneral->m_bThreatened = true;
    }
    else
        pGeneral->m_bGuardSent = pGeneral->m_bThreatened = false;
    // Runs last because it reads m_bGuardSent as just updated, and may take back the m_bThreatened
    // mark set above.
    CallGuardToGeneral();
}

// Returns true when the general needs no flag duty this step, even if no order was given.
bool CArmy::CommitGeneralWhenFewLeft(CDivision& general)
{
    CDivList allies;
    GetAlliedDivisions(allies, true, true, true);
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    const int32_t nAllies = allies.GetCount();
    CDivision* pNearest = general.GetNearestEnemyDivision(INT_MAX, -1, CDivList::NO_SECTOR);
    // At a strength share below 0.3 the general retreats, otherwise he attacks the nearest enemy.
    // With no enemy found he gets no order, but the step still ends here.
    if (nAllies <= 1)
    {
        if (m_fStrengthShare < 0.3f)
            general.Retreat();
        else if (pNearest)
            general.AttackDivision(pNearest, false);
        return true;
    }
    // With two or three divisions he attacks only from a clear advantage or against a single enemy
    // division. At a share of 0.7 against two enemies he falls through to his flag duty.
    if (nAllies <= 3 && (m_fStrengthShare > 0.8f || enemies.GetCount() == 1) && pNearest)
    {
        general.AttackDivision(pNearest, false);
        return true;
    }
    return false;
}

void CArmy::LeadFromFlag(CDivision& general)
{
    if (m_nPlanVariant <= 2)
    {
        // Passing no point asks for the first standing flag, not the nearest, and falls back on
        // the army point if none stands.
        const CPoint2i flag = GetNearestFlagPos(true, NoPoint());
        const int32_t d = Distance(m_ptPosition, flag);
        // The three distances start from the flag's own distance to the army's position: a flag
        // 1000 away gives 1000, 1500 and 1700.
        AdvanceDivisionTo(&general, 3, flag, d, d + 500, d + 700, 0, ORDER_ATTACK, true);
        return;
    }
    if (!m_bEngaged || g_nFrame <= 3600)
        return;
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    CDivision* pEnemyGeneral = enemies.GetDivision(0, true, false);
    if (!pEnemyGeneral || pEnemyGeneral->m_bEliminated)
        return;
    OrderDivisionToDivision(&general, pEnemyGeneral, ORDER_CHARGE);
    // Straight to the all-out stance, past the stance switch.
    m_nStance = STANCE_ALL_OUT;
}

void CArmy::HoldGeneralAtFlag(CDivision& general)
{
    // A general already on ORDER_DEFEND is left alone, so that order is not given again at each
    // step.
    if (!m_bHasFlags || general.GetOrderType() == ORDER_DEFEND || m_nPlanVariant <= 0)
        return;
    if (!general.IsEngagedNear() && !general.IsEngagedAround() && !general.HasMoreHostilesAround(1))
        return;
    const CPoint2i position = general.GetPosition();
    const CPoint2i flag = GetNearestFlagPos(true, position);
    if (!MATH_IsWithinDistance(position, flag, 2400))
        return;
    OrderDivisionToPoint(&general, general.m_nDivType == 0 ? ORDER_STAND_GUARD : ORDER_DEFEND, flag, DIV_FLAG_AT_FLAG,
                         general.GetOrientation().GetDirection(8, false), false, 50, 0, -1, -1);
}

void CArmy::CallGuardToGeneral()
{
    CDivision* pGeneral = m_DivList.GetDivision(0, false, false);
    if (!pGeneral)
        return;
    // Only flag 0 counts here, and whether it still stands is not asked. In a castle battle the
    // distance does not matter.
    const bool bAtFirstFlag =
        m_apFlags[0] && MATH_IsWithinDistance(pGeneral->GetPosition(), m_apFlags[0]->GetPosition(), 500);
    if (!bAtFirstFlag && !m_bCastleBattle)
        return;
    // Both signs of pressure must be gone before the mark is cleared and another helper may be
    // called.
    if (!pGeneral->HasMoreHostilesAround(5) && !pGeneral->m_bFightingAbove30)
    {
        pGeneral->m_bGuardSent = false;
        return;
    }
    // One call until the general is calm again.
    if (pGeneral->m_bGuardSent)
        return;
    pGeneral->m_bThreatened = false;
    const CPoint2i flag = GetNearestFlagPos(true, NoPoint());
    // The search is centred on the flag, not on the general, who can be up to 500 from flag 0 or
    // anywhere in a castle battle.
    CDivision* pHelper = FindNearestFreeDivision(flag, 800);
    if (!pHelper)
        return;
    OrderDivisionToPoint(pHelper, ORDER_ATTACK, flag, DIV_FLAG_CALLED_TO_FLAG, FACING_FROM_TARGET, true, 50, 0, -1, -1);
    // Set only once a helper has his order, so a search that finds nobody is repeated at the next
    // step.
    pGeneral->m_bGuardSent = true;
}

// --- Guard divisions ---

void CArmy::PositionGuardDivisions()
{
    if (m_bCastleBattle)
        return;
    CPoint2i anchor = GetNearestFlagPos(true, NoPoint());
    const CDivision* pGeneral = m_DivList.GetDivision(0, true, false);
    // A general within 300 of his nearest standing flag becomes the anchor himself, and the guards
    // then form around him.
    if (pGeneral &&
        MATH_IsWithinDistance(pGeneral->GetPosition(), GetNearestFlagPos(true, pGeneral->GetPosition()), 300))
        anchor = pGeneral->GetPosition();
    CDivList guards;
    for (CDivision* pDivision : m_DivList)
        if (IsGuardDivision(*pDivision))
            guards.Add(pDivision);
    // Exactly one or two guards are placed; with none, or with three or more, no order goes out.
    if (guards.GetCount() == 2)
        PositionTwoGuards(guards, anchor);
    else if (guards.GetCount() == 1)
        PositionOneGuard(*guards.GetHead(false), anchor);
}

void CArmy::PositionTwoGuards(CDivList& guards, const CPoint2i& anchor)
{
    struct SGuardSlot
    {
        int32_t nPreferred;
        // Sixteenths of a turn from the army's facing: 14 is 45 degrees to the left of straight
        // ahead, 2 is 45 degrees to the right.
        int32_t nCompass16;
        // The same direction in eighths: 14/16 is 7/8 and 2/16 is 1/8. It holds unless a threat
        // within GUARD_FAR turns the guard.
        int32_t nFacingCode;
    };
    // Slot 0 to the left front of the anchor, slot 1 to the right front.
    static constexpr SGuardSlot SLOTS[2] = {{11, 14, 7}, {7, 2, 1}};
    const int32_t nReach = m_nPlanVariant <= 2 ? 600 : 800;
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    for (int32_t nSlot = 0; nSlot < 2; ++nSlot)
    {
        const SGuardSlot& slot = SLOTS[nSlot];
        const CPoint2i slotPoint = StepAlong(anchor, m_Orientation + COrientation(16, slot.nCompass16), nReach);
        // The division taken leaves the list either way, so that the other slot cannot take it again.
        CDivision* pGuard = guards.GetDivision(slot.nPreferred, true, false);
        if (pGuard)
            guards.Remove(pGuard);
        else
            pGuard = guards.PopNearest(slotPoint, SEARCH_ALL);
        if (!pGuard)
            continue;
        const CDivision* pThreat = FindGuardSlotThreat(enemies, anchor, nReach, nSlot);
        CPoint2i target = slotPoint;
        int32_t nFacingCode = slot.nFacingCode;
        if (pThreat)
        {
            const CPoint2i threat = pThreat->GetPosition();
            const int32_t dThreat = Distance(anchor, threat);
            const int32_t dGuard = Distance(anchor, pGuard->GetPosition());
            if (dThreat < GUARD_FAR)
                nFacingCode = GetFacingCodeToward(anchor, threat);
            // With a reach of 600, a threat at 400 and the guard at 500, the guard falls back on
            // the anchor. With the guard at 300 the length is 300 - 400 = -100, which puts him 100
            // behind the anchor, away from the threat. Threats from 600 up to 3000 are met at the
            // full reach, and beyond that the slot point stands.
            if (dThreat < nReach && dThreat < dGuard)
                target = anchor;
            else if (dThreat < nReach)
                target = StepTowardRoundedDown(anchor, threat, dGuard - dThreat);
            else if (dThreat < GUARD_FAR)
                target = StepToward(anchor, threat, nReach);
        }
        OrderDivisionToPoint(pGuard, GetChargeType(*pGuard), target, DIV_FLAG_GUARD_POST, nFacingCode, false, 200, 0,
                             -1, -1);
    }
}

// Within nReach an enemy counts for both slots whatever its side, so both guards may turn to the
// same one. Further out it counts only for the slot on whose side it lies.
const CDivision* CArmy::FindGuardSlotThreat(const CDivList& enemies, const CPoint2i& anchor, int32_t nReach,
                                            int32_t nSlot) const
{
    const CDivision* pThreat = nullptr;
    int32_t nBest = SEARCH_ALL;
    for (const CDivision* pEnemy : enemies)
    {
        if (pEnemy->m_bEliminated)
            continue;
        const int32_t d = Distance(anchor, pEnemy->GetPosition());
        if ((d < nReach || IsOnGuardSlotSide(pEnemy->GetPosition(), anchor, nSlot)) && d < nBest)
        {
            nBest = d;
            pThreat = pEnemy;
        }
    }
    return pThreat;
}

bool CArmy::IsOnGuardSlotSide(const CPoint2i& point, const CPoint2i& anchor, int32_t nSlot) const
{
    // Slot 0 lies on the army's left, slot 1 on its right; the facing quadrant says which side that is.
    const int32_t nQuadrant = (m_Orientation.GetDirection(4, false) + (nSlot == 0 ? 0 : 2)) % 4;
    // Facing quadrant 0 gives slot 0 case 0, the smaller x, and slot 1 case 2, the larger x.
    // Quadrant 3 with slot 1 wraps around: (3 + 2) % 4 = 1. A point exactly level with the anchor
    // belongs to neither side.
    switch (nQuadrant)
    {
    case 0:
        return point.x < anchor.x;
    case 1:
        return point.y < anchor.y;
    case 2:
        return point.x > anchor.x;
    default:
        return point.y > anchor.y;
    }
}

void CArmy::PositionOneGuard(CDivision& guard, const CPoint2i& anchor)
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    const CDivision* pThreat =
        enemies.GetNearestDivision(anchor, COrientation(), true, true, SEARCH_ALL, -1, CDivList::NO_SECTOR);
    // The post without a relevant threat: 400 straight ahead of the anchor, facing as the army
    // does.
    CPoint2i target = StepAlong(anchor, m_Orientation, 400);
    int32_t nFacingCode = 0;
    if (pThreat)
    {
        const CPoint2i threat = pThreat->GetPosition();
        const int32_t dThreat = Distance(anchor, threat);
        const int32_t dGuard = Distance(anchor, guard.GetPosition());
        const bool bNear = dThreat < 400;
        // A threat beyond 400 from the anchor still counts if it is within 2000 of the guard
        // himself, unlike with two guards, where only the distance from the anchor decides.
        if (bNear || Distance(guard.GetPosition(), threat) < 2000)
        {
            nFacingCode = GetFacingCodeToward(anchor, threat);
            // A threat at 300 with the guard at 350 sends him to the anchor. With the guard at 250
            // the length is -50, so he stands 50 behind the anchor as seen from the threat.
            if (bNear && dThreat < dGuard)
                target = anchor;
            else if (bNear)
                target = StepToward(anchor, threat, dGuard - dThreat);
            else
                target = StepToward(anchor, threat, 400);
        }
    }
    OrderDivisionToPoint(&guard, GetChargeType(guard), target, DIV_FLAG_GUARD_POST, nFacingCode, false, 200, 0, -1, -1);
}
