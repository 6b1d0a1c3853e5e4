/*
 * Builds a battle unit, gives it its fighting values and takes it apart again. The constructor
 * first puts every field in a neutral state with Init(), then links the unit to its battalion,
 * division and army, and only then calls SetTypeValues(), which needs the army and the unit type.
 * That step copies raw values from the army's table or the built-in ones, scales them for battle
 * and records the shot speed in a set shared by the units of one thread. The destructor unhooks
 * the unit from projectiles, targets, attackers and grid cells.
 */
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "foundation/IntSet.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"
#include "units/UnitTypeTable.h"
#include "units/UnitTypeValues.h"

namespace
{
// The shot speeds of the units created on this thread (a battle's), from which the firing table is
// built once they all exist.
thread_local CIntSet t_ShotSpeeds;

// The steps a shooter holds before each release: a bow is drawn quicker than a gun is loaded.
constexpr int32_t CREATE_ARCHER_RELOAD_STEPS = 6;
constexpr int32_t CREATE_GUNNER_RELOAD_STEPS = 16;

// Bits of the division commander's nation flags, tested in SetTypeValues(): the first cuts the
// display limit to 0.7, the second raises both attack values by a tenth.
constexpr DWORD NATION_SHORT_DISPLAY = 0x80;
constexpr DWORD NATION_STRONG_ATTACK = 0x400;

// The footprint and the reach rectangle: wider in the edition with the large figures.
CRect2i GetDefaultFootprint()
{
    // The larger rectangle needs the first flag set and the second clear; with both set the small
    // one applies.
    const bool bLarge = (g_dwEditionFlags & EDITION_FLAG_BEXA) && !(g_dwEditionFlags & EDITION_FLAG_CIRN);
    return bLarge ? CRect2i(-5, -5, 5, 5) : CRect2i(-3, -3, 3, 3);
}

// Copies unscaled values over the unit's own, so it must run before the factors in
// SetTypeValues(); afterwards it would wipe them out.
void CopyTypeValues(const CUnitType& type, CUnit& unit)
{
    unit.m_fFrontDivisor = type.m_fFrontDivisor;
    unit.m_fRearDivisor = type.m_fRearDivisor;
    unit.m_fFlankDivisor = type.m_fFlankDivisor;
    unit.m_nReach = type.m_nReach;
    unit.m_nAttack = type.m_nAttack;
    unit.m_nShotAttack = type.m_nShotAttack;
    unit.m_nBlock = type.m_nBlock;
    unit.m_fMorale = type.m_fMorale;
    unit.m_fMaxSpeed = type.m_fMaxSpeed;
    unit.m_fSpeedScale = type.m_fSpeedScale;
    unit.m_nMaxHealth = type.m_nMaxHealth;
    unit.m_nShotSpeed = type.m_nShotSpeed;
    unit.m_nDisplayLimit = type.m_nDisplayLimit;
}

// Only these civilization numbers are looked up in a loaded type table; the built-in values are
// asked for any number.
bool IsServedCivilization(int32_t nCivilization)
{
    return nCivilization == 6 || nCivilization == 9;
}
} // namespace

CUnit::CUnit(int32_t nUnitNo, CBattlefield* pBattlefield, const CPoint2i& position, const COrientation& facing,
             int32_t nUnitType, CUnitBattalion* pBattalion)
    : m_NextOrder(0, "", ORDER_UNSET, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), -1, COrientation())
{
    // Must come first: it resets the type, the numbers and the links that the lines below fill in.
    Init();
    m_eUnitClass = CLASS_BATTLE_UNIT;
    m_dwObjectKind |= KIND_UNIT;
    m_pBattalion = pBattalion;
    // Each link comes from the one before, so a missing battalion leaves division and army null
    // and all three numbers at -1.
    m_pDivision = pBattalion ? pBattalion->GetDivision() : nullptr;
    m_pArmy = m_pDivision ? m_pDivision->GetArmy() : nullptr;
    m_nBattalionNo = pBattalion ? pBattalion->GetBattalionNo() : -1;
    m_nDivisionNo = m_pDivision ? m_pDivision->GetDivisionNo() : -1;
    m_nArmyNo = m_pArmy ? m_pArmy->GetArmyIndex() : -1;
    m_nUnitNo = nUnitNo;
    m_nUnitNo2 = nUnitNo;
    // Number 0 in a battalion is its leader.
    m_bLeader = nUnitNo == 0;
    // The cells are not updated here, as m_pBattlefield is set only further down. The previous
    // position is copied right after, so the unit starts without an apparent move.
    SetPosition(CVector2d(position), false);
    m_ptPrevPosition = m_ptPosition;
    m_vPrevPosition = m_vPosition;
    m_pBattlefield = pBattlefield;
    m_Facing.SetAngle(facing.GetAngle());
    m_InitialFacing.SetAngle(facing.GetAngle());
    m_PrevFacing.SetAngle(facing.GetAngle());
    m_nUnitType = nUnitType;
    // Needs m_pArmy for the table and m_nUnitType for the entry, both set above.
    SetTypeValues();
    SetAnimationRanges();
    UpdateConditionFactor();
}

CUnit::~CUnit()
{
    delete m_pOwnedBuffer;
    m_pOwnedBuffer = nullptr;
    m_lstOrders.DeleteAll(true);
    // The projectile belongs to the battlefield's list (it flies on without its shooter); the firing
    // table to the battle.
    ReleaseProjectile();
    // The shooter leaves the waiting list while m_pReadiedProjectile still leads to it; after the
    // drop below the list could keep a pointer to a deleted unit.
    if (m_pReadiedProjectile && m_pReadiedProjectile->m_pAwaitingList)
        m_pReadiedProjectile->m_pAwaitingList->RemoveShooter(this);
    DropReadiedProjectile();
    m_aBuffer.clear();
    // No attacker, target or grid cell keeps a pointer to a deleted unit.
    m_Action.SetTargetObject(this, nullptr, true, false);
    ReleaseAttackers();
    if (m_pBattlefield && m_pBattlefield->HasCellGrid())
        m_pBattlefield->UpdateUnitCells(
            CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE), this);
}

void CUnit::Init()
{
    m_bMarkerShown = false;
    // Practically no shock: GetHitChance() multiplies by 1 minus this value, which leaves 0.9999.
    m_fShock = 0.0001;
    m_nScreenTag = 0;
    m_nTurnCooldown = 0;
    m_bThinkRequested = false;
    m_nLastTurnFrame = -1;
    m_dwScreenFlags = -1000;
    m_bReplanRoute = true;
    m_bCloseToEnemies = false;
    m_nUnitType = 4;
    m_nSortKey = 0;
    m_bRunning = false;
    m_bAlive = true;
    m_bEliminated = false;
    m_bDeathCounted = false;
    m_nCombatLock = 0;
    m_bAIMark = false;
    m_bInWater = false;
    m_nDisplayCounter = 0;
    m_nRoutePlanCount = 0;
    m_nDamageTaken = 0;
    m_rcFootprint = GetDefaultFootprint();
    m_rcReach = GetDefaultFootprint();
    m_nBusyFrames = 0;
    m_vVelocity = CVector2d();
    m_vLastStep = CVector2d();
    m_nArriveRadius = 0;
    m_fArmourMax = 0.0;
    m_fArmour = 0.0;
    // No distance known yet. Being below the limit in GetDisengageChance(), it does not by itself
    // let the unit go.
    m_nDistToDivTarget = -1;
    m_fScreenValue = -1.0;
    m_nRegroupDelay = 0;
    m_nBlockedCount = 0;
    m_nBlockedFrames = 0;
    m_ptAnchor2 = CPoint2i(0, 0);
    m_nAnimFrame = 0;
    m_nAnimHold = 0;
    m_bHalted = false;
    m_nTimesTargeted = 0;
    m_bClimbMark = false;
    m_dwPrevTerrainFlags = 0;
    m_dwTerrainFlags = 0;
    m_dwState = 0;
    m_dwPending = 0;
    m_pProjectile = nullptr;
    m_bAnimFlag = false;
    m_bHeld = true;
    m_nMomentum = 0;
    m_nStuckCount = 0;
    m_rcOccupied = CRect2i(-1000, -1000, -1000, -1000);
    // Stand-by health, replaced by the type's maximum in SetTypeValues().
    m_nHealth = 200;
    m_nMaxHealth = 200;
    m_fSlope = 0.0;
    m_nAltitudeState = 0;
    m_bActive = true;
    m_fVisibility = 1.0f;
    m_pCarriedObject = nullptr;
    m_pClimbedObject = nullptr;
    m_nClimbStep = 0;
    m_nClimbFrames = 0;
    m_nRetryFrames = 0;
    // -1 marks a unit that belongs nowhere; the constructor then fills in what it can.
    m_nUnitNo = m_nBattalionNo = m_nDivisionNo = m_nArmyNo = m_nUnitNo2 = -1;
    m_fGroundAltitude = ALTITUDE_UNSET;
    m_fAltitude = 0.0;
    m_nRestFrames = 0;
    // Below 1, so TakeBlastHit() ignores the unit.
    m_nBurnFrames = -1;
    m_nEmotionTime = 0;
    m_nEmotion = 0;
    m_bOnStructure = false;
    m_pFollowUnit = nullptr;
    m_bNeighboursDue = false;
    m_bThinkFrame = true;
}

void CUnit::SetTypeValues()
{
    const int32_t nCivilization = GetCivilization();
    const CUnitTypeTable* pTable = m_pArmy ? m_pArmy->GetUnitTypeTable() : nullptr;
    if (pTable && pTable->IsLoaded())
    {
        const CUnitType* pType =
            IsServedCivilization(nCivilization) ? pTable->Find(nCivilization, m_nUnitType) : nullptr;
        if (pType)
            CopyTypeValues(*pType, *this);
    }
    else
    {
        CUnitType builtIn;
        // Without built-in values the method ends here: the unit keeps the 200 health and zero
        // armour from Init(), and its shot speed is not recorded.
        if (!UNIT_GetBuiltInTypeValues(nCivilization, m_nUnitType, builtIn))
            return;
        CopyTypeValues(builtIn, *this);
    }
    // Scaled before it is recorded below, so the set holds the speeds actually used in battle.
    m_nShotSpeed = static_cast<int32_t>(m_nShotSpeed * 1.5);
    if (IsShooterKind())
        SetReloadTime(IsGunner() ? CREATE_GUNNER_RELOAD_STEPS : CREATE_ARCHER_RELOAD_STEPS);
    // Done for every kind of unit, not just shooters; equal speeds fall together in the set.
    t_ShotSpeeds.insert(m_nShotSpeed);
    // TakeHit() divides flank damage by this, so type 4 suffers less from the side: 24 becomes 20
    // with a divisor of 1.
    if (m_nUnitType == 4)
        m_fFlankDivisor *= 1.2;
    m_fSpeed = 1.0;
    m_fVerticalSpeed = 0.0;
    m_nCondition = 50;
    m_nBaseChance = 50;
    m_nFatigue = 0;
    m_nHealth = m_nMaxHealth;
    // The result is stored in int8_t, so a type's reach may be 67 at most: 67 x 1.9 is cut to 127,
    // while 68 would give 129.
    m_nReach = static_cast<int8_t>(static_cast<int32_t>(m_nReach * 1.9));
    // Cut to a whole number here and again at the nation bonus, so the order shows: 13 becomes 18,
    // then 19, where a single step of 1.54 would give 20.
    m_nAttack = static_cast<int32_t>(m_nAttack * 1.4);
    m_nBlock = static_cast<int32_t>(m_nBlock * 2.0);
    m_fMorale *= 2.5;
    UpdateArmourMax();
    const CUnitCommander* pCommander = GetDivisionCommander();
    const DWORD dwNation = pCommander ? pCommander->GetNationAbilityFlags() : 0;
    if (dwNation & NATION_SHORT_DISPLAY)
        m_nDisplayLimit = static_cast<int32_t>(m_nDisplayLimit * 0.7);
    if (dwNation & NATION_STRONG_ATTACK)
    {
        m_nAttack = static_cast<int32_t>(m_nAttack * 1.1);
        m_nShotAttack = static_cast<int32_t>(m_nShotAttack * 1.1);
    }
    // Must follow UpdateArmourMax(), or the unit would start with the zero armour from Init().
    m_fArmour = m_fArmourMax;
    m_fCombatFactor = 1.0;
    m_fMaxSpeed *= 0.85;
}

// Gives the calling thread's set by reference, so it must be called on the thread that created the
// units, and read before FreeShotSpeeds() empties it.
const CIntSet& CUnit::GetShotSpeeds()
{
    return t_ShotSpeeds;
}

void CUnit::FreeShotSpeeds()
{
    t_ShotSpeeds.clear();
}

// Whole coordinates are turned into a vector, so both overloads end in the same three-argument
// one.
void CUnit::SetPosition(const CPoint2i& pt, bool bUpdateCells)
{
    SetPosition(CVector2d(pt), bUpdateCells);
}

void CUnit::SetPosition(const CVector2d& position, bool bUpdateCells)
{
    // Callers of the short forms always get false for the third argument; one who needs true must
    // call the long form.
    SetPosition(position, bUpdateCells, false);
}
