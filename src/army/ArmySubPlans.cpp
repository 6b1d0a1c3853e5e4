// Four sub-plans of a computer army's battle AI that send groups of divisions forward: the second stored army order (a
// square to take), the assault on the attack objective, the engagement codes of the formation's slots, and the
// reinforcements once they have entered the field. Each reads the battle afresh on every call; what lasts between calls
// is only the marks left on the divisions.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"

namespace
{
// Bits of a division's status word that keep it out of the second-order sub-plan.
constexpr DWORD SECOND_ORDER_EXCLUDED = 0x8101;
// The mark of a division that took part in the second order; cleared while there is none.
constexpr DWORD SECOND_ORDER_MARK = 0x10000;
// The mark of a reinforcement the army has sent.
constexpr DWORD REINFORCEMENT_SENT = 0x800;
// Half the side of the square the second order takes.
constexpr int32_t SECOND_ORDER_HALF_SIDE = 500;
// The second order's type that asks for an attack rather than a defence.
constexpr int32_t SECOND_ORDER_ATTACK = 13;
// Steps the objective assault holds a division before it orders it again.
constexpr int32_t ASSAULT_HOLD = 30;
// Slot engagement codes: 1-5 advance, 6-10 attack.
constexpr int32_t ENGAGE_ADVANCE_LAST = 5;
constexpr int32_t ENGAGE_ATTACK_LAST = 10;
// Divisions weaker than this share of their starting strength do not engage from their slots.
constexpr double MIN_ENGAGE_STRENGTH_RATIO = 0.35;
// The main divisions: the general's and the formation's slots.
constexpr int32_t LAST_MAIN_DIVISION = 11;
// The numbers of the two waves of reinforcements.
constexpr int32_t FIRST_WAVE_FIRST = 12;
constexpr int32_t FIRST_WAVE_LAST = 17;
constexpr int32_t SECOND_WAVE_FIRST = 20;
constexpr int32_t SECOND_WAVE_LAST = 24;

// Each division of the wave that is on the field goes for its target, unless a sub-plan holds it.
void SendReinforcementWave(CArmy& army, const CDivList& wave, int32_t nFirst, int32_t nLast)
{
    if (wave.IsEmpty())
        return;
    for (int32_t n = nFirst; n <= nLast; ++n)
    {
        CDivision* pDivision = wave.GetDivision(n, true, false);
        if (!pDivision || pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT)
            continue;
        const CPoint2i target = army.GetReinforcementTarget(pDivision->GetPosition());
        if ((pDivision->m_dwStatusFlags & CDivision::STATUS_TIMED) == 0)
            army.OrderDivisionToPoint(pDivision, ORDER_ATTACK, target, REINFORCEMENT_SENT,
                                      CArmy::FACING_CODE_FROM_TARGET, false, 100, 0, -1, -1);
    }
}
} // namespace

void CArmy::FollowSecondArmyOrder()
{
    const COrder& order = m_aOrders[1];
    if (order.m_nType == ORDER_UNSET)
    {
        for (CDivision* pDivision : m_DivList)
            pDivision->m_dwStatusFlags &= ~SECOND_ORDER_MARK;
        return;
    }
    CRect2i square(order.m_ptTarget.x - SECOND_ORDER_HALF_SIDE, order.m_ptTarget.y - SECOND_ORDER_HALF_SIDE,
                   order.m_ptTarget.x + SECOND_ORDER_HALF_SIDE, order.m_ptTarget.y + SECOND_ORDER_HALF_SIDE);
    CDivList enemies;
    GetEnemyDivsInRect(square, enemies, false, false);

    CDivList candidates;
    for (CDivision* pDivision : m_DivList)
        if (!pDivision->m_bEliminated && pDivision->m_nDivNo >= 0 && pDivision->m_nDivNo <= LAST_MAIN_DIVISION &&
            (pDivision->m_dwStatusFlags & SECOND_ORDER_EXCLUDED) == 0)
            candidates.Add(pDivision);
    // At most half of the candidates go, those sent at a nearby enemy flag included.
    int32_t nQuota = candidates.GetCount() / 2;
    const CPoint2i noPosition(NO_POSITION, NO_POSITION);
    for (CDivision* pDivision : candidates)
    {
        if (Distance(pDivision->GetPosition(), GetNearestEnemyFlagPos(noPosition)) >= 600)
            continue;
        OrderDivisionToPoint(pDivision, ORDER_CHARGE, GetAttackTargetPoint(pDivision->GetPosition()),
                             CDivision::STATUS_BUSY, FACING_CODE_FROM_TARGET, false, 50, 50, -1, -1);
        --nQuota;
    }

    const int32_t nType = order.m_nType == SECOND_ORDER_ATTACK ? ORDER_ATTACK : ORDER_DEFEND;
    const bool bAttack = nType == ORDER_ATTACK;
    const int32_t nNear = bAttack ? 800 : 500;
    const int32_t nEngage = bAttack ? 1200 : 500;
    const int32_t nSearch = bAttack ? 1600 : 800;
    while (!candidates.IsEmpty() && nQuota > 0)
    {
        CDivision* pDivision = candidates.GetHead(true);
        if (pDivision->m_dwStatusFlags & CDivision::STATUS_BUSY)
            continue;
        --nQuota;
        CDivision* pEnemy = enemies.GetNearestDivision(pDivision->GetPosition(), pDivision->GetOrientation(), true,
                                                       true, 10000, -1, CDivList::NO_SECTOR);
        if (pEnemy)
        {
            OrderDivisionToDivision(pDivision, pEnemy, nType);
            continue;
        }
        const CPoint2i target = square.Contains(pDivision->GetPosition())
                                    ? pDivision->GetPosition()
                                    : MATH_RandomPointInRect(square, 0, __FILE__, __LINE__);
        // The heading goes over as an eighth-of-a-turn index, not in degrees; only the move along the heading reads it.
        AdvanceDivisionTo(pDivision, 4, target, nNear, nEngage, nSearch, order.m_Facing.GetDirection(8), nType, false);
    }
}

bool CArmy::IsHeldByCastleOrder(const CDivision& division) const
{
    return (m_nAIPlanMode == AIPLAN_CASTLE_DEFEND || m_nAIPlanMode == AIPLAN_CASTLE_ATTACK) &&
           (division.m_dwStatusFlags & DIV_STATUS_AI_HOLD) && division.m_nBusyCountdown > 0;
}

void CArmy::AssaultObjective()
{
    if (!HasAttackObjective())
        return;
    const CPoint2i target = GetAttackTargetPoint(CPoint2i(NO_POSITION, NO_POSITION));
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated || pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT)
            continue;
        const CPoint2i position = pDivision->GetPosition();
        const CFlag* pFlag = GetNearestEnemyFlag(position, true);
        // Beside an enemy flag a division charges even while a sub-plan holds it.
        const bool bAtFlag = pFlag && MATH_IsWithinDistance(position, pFlag->GetPosition(), 1000);
        int32_t nType = ORDER_CHARGE;
        if (!bAtFlag)
        {
            if ((pDivision->m_dwStatusFlags & CDivision::STATUS_TIMED) || IsHeldByCastleOrder(*pDivision))
                continue;
            const int32_t d = Distance(position, target);
            if (!pDivision->IsInArmyZone4() && d >= 1500)
                continue;
            nType = d >= 900 ? ORDER_ATTACK : ORDER_CHARGE;
        }
        OrderDivisionToPoint(pDivision, nType, target, pDivision->m_dwStatusFlags | CDivision::STATUS_TIMED,
                             FACING_CODE_FROM_TARGET, false, 200, 0, -1, -1);
        pDivision->m_nStatusCountdown = ASSAULT_HOLD;
    }
}

void CArmy::EngageFromFormationSlots(int32_t nDivNo)
{
    if (nDivNo != -1)
    {
        EngageFromSlot(m_DivList.GetDivision(nDivNo, true, false));
        return;
    }
    for (CDivision* pDivision : m_DivList)
        if (!pDivision->m_bEliminated && (pDivision->m_dwStatusFlags & CDivision::STATUS_TIMED) == 0 &&
            pDivision->GetStrengthRatio(false) >= MIN_ENGAGE_STRENGTH_RATIO)
            EngageFromSlot(pDivision);
}

void CArmy::EngageFromSlot(CDivision* pDivision)
{
    // Only the formation's twelve slots carry engagement codes: reinforcements have none.
    if (!pDivision || !m_pArmyFormation || pDivision->m_nDivNo < 0 || pDivision->m_nDivNo >= CArmyFormation::SLOT_COUNT)
        return;
    const int32_t s = pDivision->m_nDivNo;
    const int32_t nCode = m_pArmyFormation->m_anSlotValueC[s];
    const int32_t nRange = m_pArmyFormation->m_anSlotValueD[s];
    if (nCode >= 1 && nCode <= ENGAGE_ADVANCE_LAST)
    {
        static constexpr int32_t anModes[ENGAGE_ADVANCE_LAST] = {4, 0, 2, 3, 1};
        const CPoint2i target = m_ptPosition + m_pArmyFormation->GetSlotOffset(s, m_Orientation, 1.0f) + m_ptPosOffset;
        const int32_t nHeading = static_cast<int32_t>(m_pArmyFormation->GetSlotFacing(s, m_Orientation).GetAngle() -
                                                      m_Orientation.GetAngle());
        AdvanceDivisionTo(pDivision, anModes[nCode - 1], target, nRange / 5, nRange, nRange + 600, nHeading,
                          pDivision->GetOrderType(), false);
        return;
    }
    if (nCode <= ENGAGE_ADVANCE_LAST || nCode > ENGAGE_ATTACK_LAST)
        return;
    // Codes 7-10 look a quarter turn at a time around the army's facing; 6 in every direction.
    static constexpr float afTurns[ENGAGE_ATTACK_LAST - ENGAGE_ADVANCE_LAST] = {0.0f, 270.0f, 90.0f, 180.0f, 0.0f};
    const int32_t nSector =
        nCode == 6 ? CDivList::NO_SECTOR : static_cast<int32_t>(m_Orientation.GetAngle() + afTurns[nCode - 6]);
    CDivision* pEnemy = pDivision->GetNearestEnemyDivision(nRange, -1, nSector);
    if (pEnemy)
        pDivision->AttackDivision(pEnemy, false);
}

void CArmy::DeployReinforcements()
{
    CDivList first;
    GetReinforcementsFirstWave(first, true, true, true);
    SendReinforcementWave(*this, first, FIRST_WAVE_FIRST, FIRST_WAVE_LAST);
    // The second wave waits until the army is in the fight.
    if (!m_bEngaged)
        return;
    CDivList second;
    GetReinforcementsSecondWave(second, true, true, true);
    SendReinforcementWave(*this, second, SECOND_WAVE_FIRST, SECOND_WAVE_LAST);
}

CPoint2i CArmy::GetReinforcementTarget(CPoint2i point)
{
    // A bold commander, or a clear lead in the far rows, sends them straight at the objective.
    if (2.0f * (1.0f - GetGeneralAggressiveness()) < GetFarRowsStrengthRatio())
        return GetAttackTargetPoint(point);
    const CRect2i world = m_pBattlefield ? m_pBattlefield->GetWorldRect() : CRect2i();
    const CRect2i bands45 = GetSectorRect(4, 5, 0, 11);
    const CRect2i bands01 = GetSectorRect(0, 1, 0, 11);
    CDivision* pEnemy = nullptr;
    if (bands45.Contains(point))
        pEnemy = FindNearestEnemyDivInBands4And5(false, false, world);
    else if (bands01.Contains(point))
        pEnemy = FindNearestEnemyDivInBands0And1(false, false, world);
    if (pEnemy)
        return pEnemy->GetPosition();
    pEnemy = GetNearestEnemyDivInRect(world, false, true);
    return pEnemy ? pEnemy->GetPosition() : GetAttackTargetPoint(point);
}
