// Melee: one exchange, one strike, a hit taken, a blast, and the answer to being shot at.
#include "units/Unit.h"

#include "battlefield/Terrain.h"
#include "battlefield/WeatherObj.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/AnimRangeSet.h"
#include "units/UnitActionCodes.h"
#include "units/UnitStateMasks.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t COMBAT_LOCK_FRAMES = 16;
// Applies before the multipliers for an eliminated target, so such a hit can still reach 5 x 127 =
// 635.
constexpr double MAX_STRIKE_DAMAGE = 127.0;
constexpr int32_t HIT_FATIGUE = 4;
// Compared as a square, 10000, which avoids a root for each unit.
constexpr uint64_t CHARGER_RANGE = 100;
// Health at which a wounded unit's morale drops once.
constexpr int32_t TAKE_HIT_WOUNDED_HEALTH = 25;

// Fails in 100 minus steadiness cases out of 100: at 20, the draws 21 to 100 fail. Every call uses
// up a random draw.
bool IsDrawFailed(const CUnit& unit, const CUnit* pAttacker)
{
    const int32_t r = CUnit::RandomInRange(1, 100, __LINE__);
    return unit.GetSteadiness(pAttacker) < r;
}

// The unit shows one frame: the action's animation range becomes that frame alone.
void ShowFrame(CUnit& unit, int32_t nFrame)
{
    // The range is stored in int8_t, so a frame number must stay within 127.
    unit.m_Action.m_nAnimFirst = static_cast<int8_t>(nFrame);
    unit.m_Action.m_nAnimLast = static_cast<int8_t>(nFrame);
}

void PlayAttackRange(CUnit& unit, int32_t nRange)
{
    unit.m_Action.m_nAnimFirst = unit.m_aAnimRanges[nRange][0];
    unit.m_Action.m_nAnimLast = unit.m_aAnimRanges[nRange][1];
    unit.m_Action.m_bAnimate = true;
    unit.m_Action.m_bActInPlace = true;
    unit.m_Action.m_bMove = false;
}

// The attack range that holds the current frame, else one drawn.
int32_t ChooseAttackRange(const CUnit& unit)
{
    // A swing in progress keeps its range; drawing a new one on each call would make the animation
    // jump between attacks.
    for (int32_t nRange = CAnimRangeSet::RANGE_ATTACK_1; nRange <= CAnimRangeSet::RANGE_ATTACK_3; ++nRange)
        if (unit.IsAnimFrameInRange(unit.m_aAnimRanges[nRange][0], unit.m_aAnimRanges[nRange][1]))
            return nRange;
    // Relies on the three attack ranges having consecutive numbers, as the loop above does.
    return CAnimRangeSet::RANGE_ATTACK_1 - 1 + CUnit::RandomInRange(1, 3, __LINE__);
}

// True for exact multiples of 90 only; a facing of 89.9 degrees fails.
bool FacesMainDirection(const COrientation& facing)
{
    return std::fmod(static_cast<double>(facing.GetAngle()), 90.0) == 0.0;
}
} // namespace

// Returns false when there is no fight to carry on, and true also for a call that only turned the
// unit and struck no blow.
bool CUnit::Fight()
{
    if (m_dwState & STATE_CLIMBS_OR_FALLS)
        return false;
    CUnit* pTarget = m_Action.GetTargetUnit();
    if (!pTarget || pTarget->m_nHealth < 0)
    {
        SetActionType(ACTION_ATTACK);
        return false;
    }
    const COrientation toward(m_ptPosition, pTarget->m_ptPosition);
    m_Action.m_Facing = toward;
    SetDesiredFacing(toward);
    if (IsMountedKind())
    {
        // A rider strikes only at certain angles to the target's facing, each with its own swing;
        // at any other angle this call goes to turning.
        const int32_t nHalfDelta = m_Facing.GetHalfDirectionDelta(pTarget->m_Facing);
        if (nHalfDelta == 0 || nHalfDelta == 2)
            PlayAttackRange(*this, CAnimRangeSet::RANGE_ATTACK_1);
        else if (nHalfDelta == 6)
            PlayAttackRange(*this, CAnimRangeSet::RANGE_ATTACK_2);
        else
        {
            TurnStep(false);
            return true;
        }
    }
    else if (IsShooterKind())
    {
        // A shooter strikes even while still turning, with its first attack frame held instead of
        // the full swing.
        AddFatigue(HIT_FATIGUE);
        if (IsFacing(toward))
            PlayAttackRange(*this, CAnimRangeSet::RANGE_ATTACK_3);
        else
            ShowFrame(*this, m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_3][0]);
    }
    else
    {
        AddFatigue(HIT_FATIGUE);
        // Unlike a shooter, a foot unit must face its target before it strikes, unless that target
        // is a shooter. The fatigue is charged either way.
        if (!IsFacing(toward) && !pTarget->IsShooterKind())
        {
            ShowFrame(*this, m_aAnimRanges[CAnimRangeSet::RANGE_WALK][0]);
            return true;
        }
        PlayAttackRange(*this, ChooseAttackRange(*this));
    }
    Strike(pTarget);
    // Read after the blow, so Strike() must leave a killed target allocated. Units closer than 0.6
    // of the reach move apart: with reach 20 and distance 10, a rider backs 8 and a foot unit 4.
    const int32_t d = MATH_RoundedDistance(m_ptPosition, pTarget->m_ptPosition);
    if (d < 0.6 * m_nReach && !FacesMainDirection(m_Facing))
        StepBack(std::min(m_nReach - d, IsMountedKind() ? 8 : 4), -1);
    return true;
}

// For a unit target the result tells whether the blow landed. Any other target returns true, even
// one that is no CTerrain and takes no damage.
bool CUnit::Strike(CAttackableObj* pTarget)
{
    if (!pTarget || (m_dwState & STATE_CLIMBS_OR_FALLS))
        return false;
    if (!pTarget->IsUnit())
    {
        CTerrain* pObject = dynamic_cast<CTerrain*>(pTarget);
        // Objects take a fraction of the combat value, but never less than 2: 100 gives 5, and 30
        // gives 2 instead of 1.
        if (pObject)
            pObject->ApplyDamage(std::max(2, GetCombatValue() / 20), this);
        return true;
    }
    CUnit* pUnit = static_cast<CUnit*>(pTarget);
    // Both sides are locked before the draw, so a miss holds them as well.
    m_nCombatLock = COMBAT_LOCK_FRAMES;
    pUnit->m_nCombatLock = COMBAT_LOCK_FRAMES;
    double d = 0.0;
    const int32_t r = RandomInRange(1, 100, __LINE__);
    if (r <= GetHitChance(pUnit))
    {
        d = std::min(MAX_STRIKE_DAMAGE, GetCombatValue() / 5.0);
        if (pUnit->m_bEliminated)
        {
            // Common units take five times the damage. A leader's commander draws on luck: at luck
            // 70 the damage doubles in 30 cases of 100 and halves in the rest. Without a commander
            // it stays as it is.
            const CUnitCommander* pCommander = pUnit->m_pBattalion ? pUnit->m_pBattalion->GetCommander() : nullptr;
            if (!pUnit->IsLeaderUnit())
                d *= 5.0;
            else if (pCommander)
                d = RandomInRange(1, 100, __LINE__) > pCommander->GetLuck() ? d * 2.0 : d / 2.0;
        }
        ChangeMorale(3.0);
    }
    // Called after a miss too, with damage 0: the target still feels the attacker's commander and
    // reacts to the attacker.
    pUnit->TakeHit(d, this, false, false);
    m_bThinkRequested = true;
    return d != 0.0;
}

int32_t CUnit::TakeHit(double dDamage, CUnit* pAttacker, bool bNoBlock, bool bRanged)
{
    // A unit already down takes nothing more, so its kill isn't credited a second time from here.
    if (m_nHealth <= 0)
        return 1;
    const bool bMelee = pAttacker && !bRanged;
    if (dDamage > 0.0)
    {
        if (m_pCarriedObject && (m_pCarriedObject->GetFlagWord() & OBJECT_HELD))
            DropCarriedObject();
        if (bMelee)
            dDamage += pAttacker->GetCommanderBonusA();
        AddFatigue(HIT_FATIGUE);
        double dDivisor = 1.0;
        int32_t nBlockChance = 0;
        if (bMelee)
        {
            // Compares facings in sixteenths of a turn. Alike (14 to 2) means the attacker stands
            // behind: no block and the largest morale loss. Opposed (7 to 10) is a frontal hit
            // with the full block chance, and the rest are flanks.
            const int32_t nDelta = m_Facing.GetDirectionDelta16(pAttacker->m_Facing);
            if (nDelta >= 14 || nDelta <= 2)
            {
                dDivisor = m_fRearDivisor;
                ChangeMorale(-10.0);
            }
            else if (nDelta >= 7 && nDelta <= 10)
            {
                dDivisor = m_fFrontDivisor;
                nBlockChance = GetActionDefenceChance();
            }
            else
            {
                dDivisor = m_fFlankDivisor;
                // On the flank a defence chance of 60 shrinks to 30 for riders and type 5, and to
                // 12 for others.
                nBlockChance = GetActionDefenceChance() / ((IsMountedKind() || m_nUnitType == 5) ? 2 : 5);
                ChangeMorale(-5.0);
            }
        }
        if (IsShooterKind())
        {
            // Any damaging hit, shot or blast included, breaks a shooter; the added shock alone
            // pushes its later hit chance down to the minimum, save in a duel of leaders.
            ChangeMorale(-100.0);
            m_fShock += 50.0;
        }
        // A type without a divisor takes the hit whole rather than an endless one.
        if (dDivisor <= 0.0)
            dDivisor = 1.0;
        dDamage /= dDivisor;
        // The block chance is still 0 for shots and blasts, so only melee hits from front or flank
        // can be blocked. The comparison is strict: 30 succeeds on 29 draws.
        if (!bNoBlock && RandomInRange(1, 100, __LINE__) < nBlockChance)
        {
            // Armour wears by the damage before the block, so that value is kept first. Damage 10
            // with divisor 2 against armour 3 drops to 4 and leaves armour 0. Damage can fall
            // below zero here, and the health step then skips it.
            const double dBefore = dDamage;
            dDamage -= m_fArmour * dDivisor;
            m_fArmour = std::max(0.0, m_fArmour - dBefore);
        }
    }
    if (bMelee)
    {
        const int32_t f = pAttacker->GetCommanderBonusB();
        if (f < 0)
        {
            m_nEmotion = 1;
            m_nEmotionTime = 1;
            ChangeMorale(f - 10.0);
        }
    }
    const int32_t nHealthBefore = m_nHealth;
    if (dDamage > 0.0)
    {
        // The fraction is cut off: damage 0.8 costs no health but still lowers morale.
        const int32_t n = static_cast<int32_t>(dDamage);
        m_nDamageTaken += n;
        ChangeMorale(-10.0);
        LoseHealth(n);
    }
    // CreditKill() stands first so that it runs for every hit. The morale drop needs a survivor
    // who crosses the line: 30 to 20 counts, 20 to 10 does not.
    if (!CreditKill(pAttacker, false) && nHealthBefore > TAKE_HIT_WOUNDED_HEALTH &&
        m_nHealth <= TAKE_HIT_WOUNDED_HEALTH)
        ChangeMorale(-30.0);
    if (!(m_dwState & STATE_CLIMBS_OR_FALLS) && pAttacker)
        ReactToAttacker(pAttacker);
    return 1;
}

// Does nothing until m_nBurnFrames is raised above 0, as Init() sets it to -1. Damage needs more
// than 50 frames after the decrement: 60 gives 59 x 0.03 = 1.77, one point of health.
void CUnit::TakeBlastHit(const CFireObj& blast)
{
    if (m_nHealth < 1 || m_nBurnFrames < 1)
        return;
    --m_nBurnFrames;
    if (m_nBurnFrames > 50)
        TakeHit(m_nBurnFrames * 0.03, dynamic_cast<CUnit*>(blast.m_pOwner), false, true);
    if (m_nHealth > 0)
    {
        // A survivor's count grows by a fifth of its health, so 100 health adds 20 and repeated
        // blasts hurt more; death clears it.
        m_nBurnFrames += MATH_Round(m_nHealth * 0.2);
        Recoil(nullptr, blast.m_ptPosition, 35.0);
    }
    else
        m_nBurnFrames = 0;
}

// True means the shot was dealt with, whether the unit held or charged; false means it could not
// respond.
bool CUnit::ChargeShooter(CUnit* pAttacker)
{
    if (m_nHealth <= 0 || (m_dwState & STATE_CLIMBS_OR_FALLS) || !pAttacker)
        return false;
    if (GetSteadiness(pAttacker) >= RandomInRange(1, 100, __LINE__))
        return true;
    CUnitList& chargers = SCRATCH_GetList<CUnitList, SCRATCH_CHARGERS>();
    const CUnitList* pUnits = m_pBattalion ? m_pBattalion->GetUnitList() : nullptr;
    if (pUnits)
    {
        for (CUnit* pUnit : *pUnits)
        {
            if (!pUnit || pUnit == this || !pUnit->m_bActive || !pUnit->m_bAlive ||
                MATH_SquaredDistance(m_ptPosition, pUnit->m_ptPosition) > CHARGER_RANGE * CHARGER_RANGE)
                continue;
            // A leader gathers up to three units that fail their own draw, other leaders included.
            // A common unit takes along one other common unit at most.
            if (IsLeaderUnit())
            {
                if (IsDrawFailed(*pUnit, pAttacker))
                    chargers.AddTail(pUnit);
                if (chargers.GetCount() > 2)
                    break;
            }
            else if (!pUnit->IsLeaderUnit() && IsDrawFailed(*pUnit, pAttacker))
            {
                chargers.AddTail(pUnit);
                break;
            }
        }
    }
    // A leader joins only while fewer than three were gathered, so a party never exceeds three.
    if (!IsLeaderUnit() || chargers.GetCount() <= 2)
        chargers.AddTail(this);
    for (CUnit* pUnit : chargers)
    {
        // The charge aims at the attacker's position, not at the attacker as a target object.
        pUnit->m_Action.SetTargetPoint(pAttacker->m_ptPosition);
        if (pUnit->m_bAlive && pUnit->m_nHealth > 0)
        {
            pUnit->SetActionType(ACTION_CHARGE);
            pUnit->m_bRunning = false;
            pUnit->m_bHalted = false;
        }
    }
    return true;
}
