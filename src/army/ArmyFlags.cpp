// The army's two flags: planting them at set-up, and the AI step that sends units to a flag that
// has just come under attack or to meet the enemies making for one that is not.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/Flag.h"
#include "divisions/BattList.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/OrderTypes.h"
#include "units/Unit.h"
#include "units/UnitList.h"

namespace
{
// A flag planted by the army stands this far from the general, to the rear on its own side.
constexpr double FLAG_DISTANCE_FROM_GENERAL = 170.0;
// The compass facings (of 16) of the sides of flag 0 and flag 1, added to the army's facing.
constexpr int32_t FLAG_SIDE_FACING[CArmy::FLAGS_PER_ARMY] = {5, 11};
// How many defenders a flag asks for, from how far, and how widely they spread around it.
constexpr int32_t DEFENDERS_PER_FLAG = 10;
constexpr int32_t DEFENDER_RADIUS = 500;
constexpr int32_t DEFENDER_SCATTER = 100;
// The half side of the square around a flag watched for approaching enemies, and how far a
// defender looks for the enemy he is to meet.
constexpr int32_t FLAG_WATCH_HALF_SIDE = 75;
constexpr int32_t INTERCEPT_REACH = 200;
constexpr int32_t INTERCEPT_MAX_ATTACKERS = 2;
// The busy steps of a unit sent to a flag.
constexpr int32_t DEFENDER_BUSY_STEPS = 50;
constexpr DWORD LOG_LEVEL_FLAGS = 75;

// A charge of the unit to the point (no target army or division), handed to the unit through its
// battalion, which takes the order over whether or not the unit can carry it out.
void SendUnitToCharge(CUnit& unit, const CPoint2i& target)
{
    auto* pOrder = new COrder(__LINE__, __FILE__, ORDER_CHARGE, target, -1,
                              COrientation::COrientationFromPoints(unit.GetPosition(), target));
    auto* pBattalion = dynamic_cast<CBattalion*>(unit.GetBattalion());
    if (!pBattalion)
    {
        delete pOrder;
        return;
    }
    pBattalion->GiveOrderToUnitNumber(unit.GetUnitNo(), pOrder, true, false, DEFENDER_BUSY_STEPS, __LINE__);
}

void LogUnit(const char* pFormat, const CUnit& unit)
{
    LOG_Message(LOG_LEVEL_FLAGS, pFormat, unit.GetUnitNo(), unit.GetBattalionNo(), unit.GetDivisionNo(),
                unit.GetArmyNo());
}
} // namespace

CFlag* CArmy::CreateFlag(int32_t nObjectNumber, int32_t nFlagIndex, CPoint2i position)
{
    if (nFlagIndex < 0 || nFlagIndex >= FLAGS_PER_ARMY)
        return nullptr;
    const CPoint2i noPosition(NO_POSITION, NO_POSITION);
    if (position == noPosition)
    {
        CPoint2i offset;
        offset.SetFromOrientation(g_aCompassFacings[FLAG_SIDE_FACING[nFlagIndex]] + m_Orientation,
                                  FLAG_DISTANCE_FROM_GENERAL, true);
        const CDivision* pGeneralDivision = m_DivList.GetDivision(0, false, false);
        const CBattalion* pBattalion =
            pGeneralDivision ? pGeneralDivision->m_BattList.GetBattalion(0, false, true) : nullptr;
        const CUnit* pGeneral = pBattalion ? pBattalion->m_Units.GetUnit(0, false, true) : nullptr;
        position = (pGeneral ? pGeneral->GetPosition() : m_ptPosition) + offset;
        if (m_pBattlefield)
            position = m_pBattlefield->FindFreeSpotNear(position);
    }
    auto* pFlag = new CFlag(nObjectNumber, nFlagIndex + FLAGS_PER_ARMY * m_nArmyIndex, position, this);
    m_apFlags[nFlagIndex] = pFlag;
    return pFlag;
}

void CArmy::GatherIdleUnitsNear(int32_t nCount, CPoint2i point, CUnitList* pOut, int32_t nRadius)
{
    if (!pOut)
        return;
    const CDivision* pDivision =
        m_DivList.GetNearestDivision(point, COrientation(), true, true, nRadius, -1, CDivList::NO_SECTOR);
    if (!pDivision)
        return;
    CBattList candidates;
    candidates.AppendAll(pDivision->m_BattList);
    int32_t nFound = 0;
    while (nFound < nCount)
    {
        const CBattalion* pBattalion = candidates.TakeNearestBattalion(point, nRadius);
        if (!pBattalion)
            break;
        for (CUnit* pUnit : pBattalion->m_Units)
        {
            if (nFound >= nCount)
                break;
            if (pUnit->IsBusy())
                continue;
            pOut->AddTail(pUnit);
            ++nFound;
        }
    }
}

void CArmy::ProtectFlags()
{
    LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): checking if units need to be sent to protect flags\n");
    CUnitList friendly;
    for (int32_t i = 0; i < FLAGS_PER_ARMY; ++i)
    {
        CFlag* pFlag = m_apFlags[i];
        if (!pFlag)
            continue;
        // Each flag gathers defenders of its own: the units gathered for the other flag already
        // carry its orders.
        friendly.RemoveAll();
        if (pFlag->IsUnderSustainedAttack())
            LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): flag %d has been under attack for a while\n", i);
        else if (pFlag->IsUnderAttack())
            SendDefendersToFlag(*pFlag, friendly);
        else
        {
            LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): flag %d is not under attack\n", i);
            InterceptEnemiesAtFlag(*pFlag, i, friendly);
        }
    }
}

void CArmy::SendDefendersToFlag(const CFlag& flag, CUnitList& friendly)
{
    const CPoint2i position = flag.GetPosition();
    LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): sending %d units to protect flag\n", DEFENDERS_PER_FLAG);
    GatherIdleUnitsNear(DEFENDERS_PER_FLAG, position, &friendly, DEFENDER_RADIUS);
    for (CUnit* pUnit : friendly)
    {
        LogUnit("ProtectFlags(): sending unit [%d:%d:%d:%d] to protect flag\n", *pUnit);
        const int32_t dy = MATH_RandomInRange(-DEFENDER_SCATTER, DEFENDER_SCATTER, 0, __FILE__, __LINE__);
        const int32_t dx = MATH_RandomInRange(-DEFENDER_SCATTER, DEFENDER_SCATTER, 0, __FILE__, __LINE__);
        SendUnitToCharge(*pUnit, position + CPoint2i(dx, dy));
    }
}

void CArmy::InterceptEnemiesAtFlag(const CFlag& flag, int32_t nFlagIndex, CUnitList& friendly)
{
    if (!m_pBattlefield)
        return;
    const CPoint2i position = flag.GetPosition();
    const CRect2i watched(position.x - FLAG_WATCH_HALF_SIDE, position.y - FLAG_WATCH_HALF_SIDE,
                          position.x + FLAG_WATCH_HALF_SIDE, position.y + FLAG_WATCH_HALF_SIDE);
    // The thread's scratch list: the question is asked every step.
    CBattlefieldUnitList& nearby = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_FLAG_WATCH>();
    m_pBattlefield->GetEnemyUnitsInRect(watched, &nearby, this);
    if (nearby.IsEmpty())
    {
        LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): no enemy units nearby.\n");
        return;
    }
    CUnitList approaching;
    for (CBattlefieldUnit* pEntry : nearby)
    {
        CUnit* pEnemy = static_cast<CUnit*>(pEntry);
        if (pEnemy->m_Action.GetTargetTerrain() == &flag)
            approaching.AddTail(pEnemy);
    }
    if (approaching.IsEmpty())
    {
        LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): no enemy units are heading for flag %d\n", nFlagIndex);
        return;
    }
    LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): getting list of %d friendly units to intercept enemy at flag %d\n",
                DEFENDERS_PER_FLAG, nFlagIndex);
    GatherIdleUnitsNear(DEFENDERS_PER_FLAG, position, &friendly, DEFENDER_RADIUS);
    LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): found %d friendly units\n", friendly.GetCount());
    for (CUnit* pUnit : friendly)
    {
        if (approaching.IsEmpty())
            break;
        LogUnit("ProtectFlags(): checking [%d:%d:%d:%d]\n", *pUnit);
        CUnit* pEnemy =
            approaching.GetNearestUnit(pUnit->GetPosition(), INTERCEPT_REACH, INTERCEPT_MAX_ATTACKERS, true, CRect2i());
        if (!pEnemy)
            continue;
        LOG_Message(LOG_LEVEL_FLAGS,
                    "ProtectFlags(): dispatching unit [%d:%d:%d:%d] to intercept enemy unit [%d:%d:%d:%d]\n",
                    pUnit->GetUnitNo(), pUnit->GetBattalionNo(), pUnit->GetDivisionNo(), pUnit->GetArmyNo(),
                    pEnemy->GetUnitNo(), pEnemy->GetBattalionNo(), pEnemy->GetDivisionNo(), pEnemy->GetArmyNo());
        SendUnitToCharge(*pUnit, pEnemy->GetPosition());
        // Every approaching enemy is met by one defender at most.
        approaching.Remove(pEnemy);
    }
    LOG_Message(LOG_LEVEL_FLAGS, "ProtectFlags(): continuing...\n");
}
