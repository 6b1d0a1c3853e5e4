#include "divisions/Battalion.h"

#include "divisions/BattFormation.h"
#include "divisions/BattalionInfo.h"
#include "divisions/FormationSet.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
const CPoint2i NO_TARGET(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
// The kind of units 1 and up by battalion type; types 5 and 7 have no kind of their own.
constexpr int32_t UNIT_KIND_BY_TYPE[8] = {4, 5, 7, 6, 8, 4, 9, 4};
constexpr int32_t FALLBACK_UNIT_KIND = 4;
// The room the unit lists filled every step are given when the battalion is made, so that they do
// not grow (and allocate) in the middle of the battle as the armies close in: a zone around the
// battalion holds about as many units as four battalions, a unit's comrades close around it about
// three battalions' worth. A list that holds more still grows, rarely.
constexpr int32_t ZONE_ROOM_PER_UNIT = 4;
constexpr int32_t NEIGHBOUR_ROOM_PER_UNIT = 3;
constexpr int32_t MIN_LIST_ROOM = 16;
// The enemies that strike at or shoot at one unit at a time: a few, once the armies have met.
constexpr int32_t ATTACKER_ROOM = 8;
// A unit's way orders: its first route in battle trades rooms with the thread's route list, which
// would otherwise be left without one.
constexpr size_t ORDER_ROOM = 8;
constexpr int32_t MAX_LIST_ROOM = 256;
constexpr size_t ROUTE_LEG_ROOM = 16;
// A shooter battalion watches a square of 2000 around it for enemies.
constexpr int32_t SHOOTER_WATCH_ROOM = 1024;
// The division type whose battalions are all of kind 8, and the one with leaders of its own kinds.
constexpr int32_t DIV_TYPE_ALL_KIND_8 = 6;
constexpr int32_t DIV_TYPE_OWN_LEADERS = 2;
} // namespace

CBattalion::CBattalion()
    : m_StandingOrder(__LINE__, __FILE__, ORDER_UNSET, NO_TARGET, -1, COrientation()),
      m_PreviousOrder(__LINE__, __FILE__, ORDER_UNSET, NO_TARGET, -1, COrientation())
{
    ResetMembers();
}

CBattalion::CBattalion(int32_t nBattalionNo, CBattlefield* pBattlefield, CFormationSet* pFormationSet,
                       const CBattalionInfo& info)
    : CBattalion()
{
    m_ptPosition = info.m_ptPosition;
    m_nBattalionNo = nBattalionNo;
    m_nUnitCount = info.m_nUnitCount;
    m_nBattalionType = info.m_nBattalionType;
    m_pLeader = info.m_pLeader;
    m_pDivision = info.m_pDivision;
    m_pArmy = m_pDivision ? m_pDivision->GetBattalionArmy() : nullptr;
    m_nDivisionNo = m_pDivision ? m_pDivision->GetDivisionNo() : 0;
    m_nArmyIndex = m_pArmy ? m_pArmy->GetArmyIndex() : 0;
    m_nInitialUnitCount = static_cast<int8_t>(info.m_nUnitCount & 0xff);

    Setup(pFormationSet ? &pFormationSet->m_BattFormations : nullptr, info.m_nFormationID, pBattlefield,
          info.m_ptPosition, info.m_Orientation.GetAngle());

    int32_t nDivType = m_pDivision ? m_pDivision->GetDivType() : 0;
    int32_t nLeaderKind = GetLeaderUnitKind(m_nBattalionNo, m_nDivisionNo, nDivType);
    int32_t nKind = GetUnitKind(m_nBattalionType);
    float fScale = static_cast<float>(GetFormationScale());

    // A record without a unit count (-1) makes a battalion without units.
    int32_t nCount = std::max(0, info.m_nUnitCount);
    m_nUnitsActive = m_nUnitCount = nCount;
    // Battalion types 4 and 7 stand on one point whatever their formation.
    bool bUseSlots = nCount >= 2 && m_nBattalionType != 4 && m_nBattalionType != 7;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CPoint2i position = m_ptPosition;
        COrientation facing = m_Orientation;
        if (bUseSlots)
        {
            position = m_ptPosition + m_pFormation->GetSlotOffset(i, m_Orientation, fScale);
            facing = m_pFormation->GetSlotFacing(i, m_Orientation);
        }
        m_Units.AddTail(new CUnit(i, m_pBattlefield, position, facing, i == 0 ? nLeaderKind : nKind, this));
    }
    ReserveListRoom(nCount);
}

void CBattalion::ReserveListRoom(int32_t nUnits)
{
    const int32_t nZoneRoom = std::clamp(ZONE_ROOM_PER_UNIT * nUnits, MIN_LIST_ROOM, MAX_LIST_ROOM);
    for (int32_t k = 0; k < PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        {
            m_aHostileUnits[k][p].Reserve(nZoneRoom);
            m_aFriendlyUnits[k][p].Reserve(nZoneRoom);
        }
    // A shooter battalion's near enemies are every enemy unit in its watch square, many more than
    // a zone of its own size holds once the armies close.
    // Another's near enemies are those of all the parts of its own ground together.
    m_lstNearEnemies.Reserve(IsShooterType() ? SHOOTER_WATCH_ROOM : PERIMETER_PARTS * nZoneRoom);
    // The battalion's own orders and the legs of its route: room for a march's worth, so that the
    // first orders in battle do not grow them.
    m_PendingOrders.Reserve(ORDER_ROOM);
    m_RouteLegs.Reserve(ROUTE_LEG_ROOM);
    const int32_t nNeighbourRoom = std::clamp(NEIGHBOUR_ROOM_PER_UNIT * nUnits, MIN_LIST_ROOM, MAX_LIST_ROOM);
    for (CUnit* pUnit : m_Units)
    {
        pUnit->ReserveNeighbours(nNeighbourRoom);
        pUnit->m_lstCloseAttackers.Reserve(ATTACKER_ROOM);
        pUnit->m_lstFarAttackers.Reserve(ATTACKER_ROOM);
        pUnit->m_lstOrders.Reserve(ORDER_ROOM);
    }
}

CBattalion::~CBattalion()
{
    for (auto& row : m_aHostileUnits)
        for (CUnitList& list : row)
            list.DeleteAll(false);
    for (auto& row : m_aFriendlyUnits)
        for (CUnitList& list : row)
            list.DeleteAll(false);
    m_RouteLegs.DeleteAll(true);
    m_PendingOrders.DeleteAll(true);
    m_Units.DeleteAll(true);
}

void CBattalion::ResetMembers()
{
    m_pSound = nullptr;
    m_nHostileThreshold = 1;
    m_nHoldCounter = 0;
    m_nWaitCounter = 0;
    m_fEnemyShare = 0.0;
    m_ptFarFrontEnemyCentre = NO_TARGET;
    m_ptNearFrontEnemyCentre = NO_TARGET;
    m_bUnitsRunning = false;
    m_bHasLivingUnits = true;
    m_bIsStillInTheBattlefield = true;
    m_bEliminated = false;
    m_bGaveUp = false;
    m_fCommandFactor = 0.0;
    m_bNoEngage = false;
    m_nUnitsAlive = 0;
    m_pFollowedBattalion = nullptr;
    m_bMayCharge = true;
    m_bFarFromOrderTarget = false;
    m_bArrived = false;
    m_pLastShooterBattalion = nullptr;
    m_nRecentMissileHits = 0;
    m_nSoundVolume = DEFAULT_SOUND_VOLUME;
    m_bHolding = false;
    m_bResumeStandingOrder = false;
    m_bArrivalReported = true;
    m_nStepTick = 0;
    m_bNoUnitsLeft = false;
    m_dwStatusFlags = 0;
    m_nFlagHitCount = 0;
    m_bLeaderLost = false;
}

void CBattalion::Setup(CBattFormationList* pFormationList, int32_t nFormationID, CBattlefield* pBattlefield,
                       const CPoint2i& position, float fFacing)
{
    m_pFormationList = pFormationList;
    m_pFormation = pFormationList ? pFormationList->GetFormation(nFormationID) : nullptr;
    if (!m_pFormation)
    {
        // Formation ids come from files and the peer: a battalion always has a formation to place
        // its units by, so an unknown id gets the default battalion formation.
        LOG_Message(100, "CBattalion::Setup: no battalion formation %d. Army %d Div %d Batt %d\n", nFormationID,
                    m_nArmyIndex, m_nDivisionNo, m_nBattalionNo);
        m_pFallbackFormation = std::make_unique<CBattFormation>(nFormationID);
        m_pFormation = m_pFallbackFormation.get();
    }
    m_pBattlefield = pBattlefield;
    m_ptPosition = position;
    m_Orientation.SetAngle(fFacing);
    m_nArmyIndex = m_pArmy ? m_pArmy->GetArmyIndex() : m_nArmyIndex;
    m_nUnitCount = m_nUnitsAlive = m_nUnitsActive = m_Units.GetCount(false, false, CUnitList::GROUND_ANY);
}

int32_t CBattalion::GetLeaderUnitKind(int32_t nBattalionNo, int32_t nDivisionNo, int32_t nDivType)
{
    if (nDivType == DIV_TYPE_ALL_KIND_8)
        return 8;
    if (nBattalionNo == 0)
        return nDivisionNo == 0 ? 0 : 1;
    return nDivType == DIV_TYPE_OWN_LEADERS ? 2 : 3;
}

int32_t CBattalion::GetUnitKind(int32_t nBattalionType)
{
    bool bKnown = nBattalionType >= 0 && nBattalionType <= 6 && nBattalionType != 5;
    SYS_Assert(bKnown, __FILE__, __LINE__);
    return bKnown ? UNIT_KIND_BY_TYPE[nBattalionType] : FALLBACK_UNIT_KIND;
}
