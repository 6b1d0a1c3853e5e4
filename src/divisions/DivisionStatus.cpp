// How strong a division still is and how its units feel, the per-think refresh of its countdowns,
// timers and means, its losses and its results, and what its perimeters hold.
#include "divisions/Division.h"

#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/BattleResults.h"
#include "persons/Person.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// The unit action of a fleeing unit.
constexpr int32_t UNIT_ACTION_FLEE = 5;
// More than this share of the division fleeing marks it as fleeing.
constexpr double FLEEING_SHARE = 0.7;
constexpr double FIGHTING_SHARE = 0.3;
constexpr double REINFORCEMENT_COLLAPSE_RATIO = 0.3;
constexpr int32_t BATTALION_LOSS_MORALE = -120;
// The message index of an ability whose effect has ended, and the ability bits it names.
constexpr int32_t MESSAGE_ABILITY_ENDED = 3;
constexpr DWORD ABILITY_FALSE_COMMAND_OR_PARALYSE = 0x200;
constexpr float MIN_AGGRESSIVENESS = 0.1f;
// How the general's and the army commander's aggressiveness share the division's.
constexpr float GENERAL_SHARE = 5.0f / 8.0f;
// The two shares add up to 1, so the result stays on the persons' own scale: a general at 0.8 and
// a commander at 0.4 give 0.5 + 0.15 = 0.65.
constexpr float COMMANDER_SHARE = 3.0f / 8.0f;
// How far the general's skill recharges on each think of his division.
constexpr int32_t SKILL_RECHARGE_PER_THINK = 10;

int32_t CountAbleAlive(const CBattalion& battalion)
{
    return battalion.m_Units.GetCount(true, true, CUnitList::GROUND_ANY);
}
} // namespace

int32_t CDivision::UpdateStrength()
{
    m_nStrength = m_BattList.GetAttackSum();
    return m_nStrength;
}

int32_t CDivision::UpdateDefenceStrength()
{
    m_nDefenceStrength = m_BattList.GetDefenceSum();
    return m_nDefenceStrength;
}

int32_t CDivision::GetStrength(bool bAliveOnly, bool bSkipEliminated) const
{
    return m_BattList.GetCombatStrengthSum(bAliveOnly, bSkipEliminated);
}

// The stored sum is what GetStrengthRatio(false) divides by. Calling this again during a battle
// would bring the ratio of a weakened division back to 1.
int32_t CDivision::StoreInitialStrength()
{
    for (CBattalion* pBattalion : m_BattList)
        pBattalion->UpdateCombatFactors();
    m_nInitialStrength = GetStrength(true, true);
    return m_nInitialStrength;
}

// By units, it compares the battalions' current counts with their whole unit lists, so 40 left of
// 100 listed gives 0.4. Otherwise it compares present strength with the stored initial strength.
// An empty division gives 0, and so does one whose initial strength is not yet stored;
// CheckSituation would take that for complete weakness.
double CDivision::GetStrengthRatio(bool bByUnits) const
{
    if (bByUnits)
    {
        int32_t nLeft = 0, nAll = 0;
        for (const CBattalion* pBattalion : m_BattList)
        {
            nLeft += pBattalion->m_nUnitCount;
            nAll += pBattalion->m_Units.GetCount();
        }
        return nAll > 0 ? static_cast<double>(nLeft) / nAll : 0.0;
    }
    // Before the army stores the initial strength there is nothing to compare with.
    if (m_nInitialStrength <= 0)
        return 0.0;
    return static_cast<double>(GetStrength(true, true)) / m_nInitialStrength;
}

bool CDivision::IsBelowStrength(double dLimit) const
{
    return GetStrengthRatio(false) < dLimit;
}

// Able and alive together use the counts kept in m_nUnitCount; the combinations without bAliveOnly
// count through the unit lists.
int32_t CDivision::GetUnitCount(bool bAbleOnly, bool bAliveOnly) const
{
    if (bAbleOnly && bAliveOnly)
        return GetCurrentUnitCount();
    if (bAliveOnly)
        return m_BattList.GetUnitCountOfKind(false);
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_BattList)
        nSum += pBattalion->m_Units.GetCount(bAbleOnly, bAliveOnly, CUnitList::GROUND_ANY);
    return nSum;
}

int32_t CDivision::GetCurrentUnitCount() const
{
    int32_t nSum = 0;
    for (const CBattalion* pBattalion : m_BattList)
        nSum += pBattalion->m_nUnitCount;
    return nSum;
}

// Mean of the battalions' shares weighted by their able, living units: 30 units at 0.5 and 10 at
// 0.1 give 16 / 40 = 0.4. Missing battalions are skipped, and no units gives 0.
double CDivision::GetFightingShare() const
{
    double dFighting = 0.0;
    int32_t nUnits = 0;
    for (int32_t i = 0; i < MAX_BATTALIONS - 1; ++i)
    {
        const CBattalion* pBattalion = m_BattList.GetBattalion(i, true, true);
        if (!pBattalion)
            continue;
        const int32_t n = CountAbleAlive(*pBattalion);
        dFighting += pBattalion->GetFightingShare() * n;
        nUnits += n;
    }
    return nUnits > 0 ? dFighting / nUnits : 0.0;
}

// A missing general, army or commander counts as 0. The floor of 0.1 matters to CheckSituation,
// which divides by this value.
float CDivision::GetCommandAggressiveness() const
{
    const CPerson* pCommander = m_pArmy ? m_pArmy->GetGeneral() : nullptr;
    const float fGeneral = m_pGeneral ? m_pGeneral->GetAggressiveness() : 0.0f;
    const float fCommander = pCommander ? pCommander->GetAggressiveness() : 0.0f;
    return std::max(MIN_AGGRESSIVENESS, GENERAL_SHARE * fGeneral + COMMANDER_SHARE * fCommander);
}

int32_t CDivision::WeightedMean(int32_t (CBattalion::*pAverage)() const) const
{
    return WeightedMean(pAverage, CountAbleAliveInBattalions());
}

int32_t CDivision::CountAbleAliveInBattalions() const
{
    int32_t nUnits = 0;
    for (const CBattalion* pBattalion : m_BattList)
        if (!pBattalion->m_bEliminated)
            nUnits += CountAbleAlive(*pBattalion);
    return nUnits;
}

// Sums each battalion's average times its m_nUnitCount and divides by nUnits: 30 units at 1000 and
// 10 at 400 give 34000 / 40 = 850. The caller passes the count so that several means can share one
// walk over the units; it should come from CountAbleAliveInBattalions. The sum is 64-bit against
// overflow, the result is truncated, and no units gives 0.
int32_t CDivision::WeightedMean(int32_t (CBattalion::*pAverage)() const, int32_t nUnits) const
{
    int64_t nSum = 0;
    for (const CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bEliminated)
            continue;
        nSum += static_cast<int64_t>((pBattalion->*pAverage)()) * pBattalion->m_nUnitCount;
    }
    return nUnits > 0 ? static_cast<int32_t>(nSum / nUnits) : 0;
}

int32_t CDivision::CalculateMorale() const
{
    return WeightedMean(&CBattalion::GetAverageMorale);
}

int32_t CDivision::CalculateHealth() const
{
    return WeightedMean(&CBattalion::GetAverageHealth);
}

int32_t CDivision::CalculateFatigue() const
{
    return WeightedMean(&CBattalion::GetAverageFatigue);
}

// For each battalion it takes the able share of the living, then weights it by m_nUnitCount: 15
// able of 20 living is 0.75. Battalions with no living units are left out, which also avoids
// dividing by zero. UpdateStatus does not use this for m_nReadiness.
double CDivision::CalculateReadiness() const
{
    double dSum = 0.0;
    int32_t nUnits = 0;
    for (const CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bEliminated)
            continue;
        const int32_t nAlive = pBattalion->m_Units.GetCount(false, true, CUnitList::GROUND_ANY);
        if (nAlive <= 0)
            continue;
        const double dReady = static_cast<double>(CountAbleAlive(*pBattalion)) / nAlive;
        dSum += dReady * pBattalion->m_nUnitCount;
        nUnits += pBattalion->m_nUnitCount;
    }
    return nUnits > 0 ? std::clamp(dSum / nUnits, 0.0, 1.0) : 0.0;
}

// Not const in effect: it has each battalion that is not eliminated refresh its own average factor
// on the way.
double CDivision::GetAverageCombatFactor() const
{
    double dSum = 0.0;
    int32_t nUnits = 0;
    for (CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bEliminated)
            continue;
        dSum += pBattalion->UpdateAverageCombatFactor() * pBattalion->m_nUnitCount;
        nUnits += pBattalion->m_nUnitCount;
    }
    return nUnits > 0 ? dSum / nUnits : 0.0;
}

// A loss of 120 becomes 240 for battalion type 3 and 360 for type 6, unless the division's type is
// 3 or 4. Gains are the same for all. Battalions that have left the field are untouched, and
// m_nMorale follows only when UpdateStatus takes the mean again.
void CDivision::AdjustMorale(int32_t nAmount)
{
    // Heavy and single-unit battalions take a loss harder, except in divisions made of them.
    const bool bWeighLosses = nAmount < 0 && m_nDivType != 3 && m_nDivType != 4;
    for (CBattalion* pBattalion : m_BattList)
    {
        if (!pBattalion->m_bIsStillInTheBattlefield)
            continue;
        int32_t nDelta = nAmount;
        if (bWeighLosses && pBattalion->m_nBattalionType == 3)
            nDelta *= 2;
        else if (bWeighLosses && pBattalion->m_nBattalionType == 6)
            nDelta *= 3;
        pBattalion->AdjustMorale(nDelta);
    }
}

// The timer is a reference, so the division's own member counts down. A value of 3 goes to 2, then
// 1, and the third think ends the effect. Zero means not running, so the ending happens once.
void CDivision::TickAbilityTimer(int32_t& nTimer, DWORD dwAbilityBit)
{
    if (nTimer > 1)
    {
        --nTimer;
        return;
    }
    if (nTimer != 1)
        return;
    if (m_pArmy)
        m_pArmy->PostDivisionPopupMessage(this, dwAbilityBit, MESSAGE_ABILITY_ENDED);
    // Whichever timer ends, the target division and the emotion time of every unit are cleared,
    // even while another ability's timer still runs.
    m_pTargetDivision = nullptr;
    nTimer = 0;
    for (CBattalion* pBattalion : m_BattList)
        pBattalion->m_Units.SetEmotionTime(0);
}

// Refreshes the values CheckSituation decides by, so it has to run before that check for the check
// to see the current state. The countdowns are tested before they are lowered: a busy countdown of
// 2 is lowered on two thinks, and the third clears the busy state.
void CDivision::UpdateStatus()
{
    if (m_nBusyCountdown <= 0)
    {
        m_dwStatusFlags &= ~STATUS_BUSY;
        m_bBusy = false;
    }
    else
        --m_nBusyCountdown;

    // Walks the addresses of the two members so that the members themselves are reset once their
    // terrain reaches state 3 or 4.
    for (CTerrain** ppTarget : {&m_pSecondTargetTerrain, &m_pTargetTerrain})
        if (*ppTarget && ((*ppTarget)->GetState() == 3 || (*ppTarget)->GetState() == 4))
            *ppTarget = nullptr;

    TickAbilityTimer(m_nFalseCommandTimer, ABILITY_FALSE_COMMAND_OR_PARALYSE);
    TickAbilityTimer(m_nParalyzeTimer, ABILITY_FALSE_COMMAND_OR_PARALYSE);
    TickAbilityTimer(m_nLureOutTimer, ABILITY_LURE_OUT);

    if (m_nStatusCountdown <= 0)
        m_dwStatusFlags &= ~STATUS_TIMED;
    else
        --m_nStatusCountdown;

    // The health and fatigue means share one count of the able units (the morale is asked of
    // whatever division this is).
    const int32_t nAble = CountAbleAliveInBattalions();
    // m_nReadiness holds the mean health of the units, and this is the value the breaking test
    // draws against.
    m_nReadiness = WeightedMean(&CBattalion::GetAverageHealth, nAble);
    m_nMorale = CalculateMorale();
    m_nFatigue = WeightedMean(&CBattalion::GetAverageFatigue, nAble);
    m_dMeanCombatFactor = GetAverageCombatFactor();

    const CBattalion* pFront = m_BattList.GetBattalion(0, false, true);
    // The leader here is the first unit of battalion 0. While that unit is missing or dead, no
    // battalion takes morale from its surroundings.
    const CUnit* pLeader = pFront && !pFront->m_Units.IsEmpty() ? pFront->m_Units.GetAt(0) : nullptr;
    const bool bLeaderAlive = pLeader && pLeader->m_bAlive;
    int32_t nWithUnits = 0, nUnits = 0, nFleeing = 0;
    for (CBattalion* pBattalion : m_BattList)
    {
        if (pBattalion->m_bHasLivingUnits)
        {
            ++nWithUnits;
            // This comes after m_nMorale was taken, so any change it makes shows in the division's
            // mean only on the next think.
            if (bLeaderAlive)
                pBattalion->UpdateMoraleFromSurroundings();
        }
        for (const CUnit* pUnit : pBattalion->m_Units)
        {
            if (pUnit->IsEliminated())
                continue;
            ++nUnits;
            nFleeing += pUnit->GetActionType() == UNIT_ACTION_FLEE ? 1 : 0;
        }
    }
    m_nBattalionsWithUnits = nWithUnits;
    // Adding 1 avoids dividing by zero and shields tiny divisions: two units both fleeing give 2 /
    // 3 and stay below the limit, three give 3 / 4 and pass. FLAG_FLEEING is cleared when the
    // share drops, while FLAG_HAS_FLED is left set as a lasting mark.
    if (static_cast<double>(nFleeing) / (nUnits + 1) > FLEEING_SHARE)
        m_dwFlags |= FLAG_FLEEING | FLAG_HAS_FLED;
    else
        m_dwFlags &= ~FLAG_FLEEING;
    // Once this is false, CheckSituation returns at once.
    m_bHasLivingBattalions = nWithUnits > 0;
    m_bFightingAbove30 = GetFightingShare() > FIGHTING_SHARE;
    RechargeGeneralSkill();
}

void CDivision::RechargeGeneralSkill()
{
    // The general's special skill recharges while he leads his division on the field.
    if (m_bEliminated || !m_pGeneral || !m_pGeneral->IsActiveAdult())
        return;
    // The amount is negative because the timer runs down towards 0, the value ApplyCommanders sets
    // for a ready skill.
    m_pGeneral->AddToSkillTimer2(-SKILL_RECHARGE_PER_THINK);
}

// Counts afresh from the battalions' flags rather than adjusting the old numbers, so it can be
// repeated without drifting.
void CDivision::RecountBattalions()
{
    m_nBattalionsWithUnits = 0;
    m_nBattalionsInField = 0;
    for (const CBattalion* pBattalion : m_BattList)
    {
        m_nBattalionsWithUnits += pBattalion->m_bHasLivingUnits ? 1 : 0;
        m_nBattalionsInField += pBattalion->m_bIsStillInTheBattlefield ? 1 : 0;
    }
}

void CDivision::OnBattalionEliminated(CBattalion* pBattalion)
{
    // The flag makes the morale loss and the lowered count happen once per battalion, however
    // often it is reported. A null or already eliminated battalion still leads to the recount
    // below.
    if (pBattalion && !pBattalion->m_bEliminated)
    {
        pBattalion->m_bEliminated = true;
        AdjustMorale(BATTALION_LOSS_MORALE);
        // The old value is compared, so 1 means that the last battalion has just gone.
        if (m_nBattalionCount-- == 1)
        {
            if (m_pArmy)
                m_pArmy->OnDivisionEliminated(this);
            for (CDivisionSprite* pSprite : m_apSprites)
                if (pSprite)
                    pSprite->SetVisible(false);
        }
    }
    RecountBattalions();
    if (m_nBattalionsWithUnits == 0)
        m_bHasLivingBattalions = false;
    if (m_nBattalionsInField == 0)
        m_bHasBattalionsInField = false;
    // The division is finished for its army either when no battalion has living units or when none
    // is left on the field, even if units survive elsewhere.
    if ((m_nBattalionsWithUnits == 0 || m_nBattalionsInField == 0) && m_pArmy)
        m_pArmy->OnDivisionEliminated(this);
}

void CDivision::ApplyCasualties(double dFraction, double dSpread)
{
    for (CBattalion* pBattalion : m_BattList)
        pBattalion->ApplyCasualties(dFraction, dSpread);
    // The ratio is taken after the casualties, and exactly 0.3 already counts as collapse. Since
    // the ratio is 0 without a stored initial strength, StoreInitialStrength must come first for
    // reinforcements, or they are eliminated here whatever their losses.
    if (m_nDivNo >= FIRST_REINFORCEMENT_NO && GetStrengthRatio(false) <= REINFORCEMENT_COLLAPSE_RATIO)
    {
        m_bEliminated = true;
        m_bHasBattalionsInField = false;
    }
}

void CDivision::ApplyCommanders(double dMoraleFactor, double dFreshness)
{
    // The general enters the battle with his skill ready.
    if (m_pGeneral)
        m_pGeneral->m_nSkillTimer2 = 0;
    for (CBattalion* pBattalion : m_BattList)
        pBattalion->ApplyCommanders(dMoraleFactor, dFreshness);
}

// Each battalion fills a new record in the slot of its own number. A battalion whose number lies
// outside the slots is left out of both the records and m_nUnitTotal, which counts whole unit
// lists.
void CDivision::WriteResults(CBattleResultsDiv& results)
{
    m_nUnitTotal = 0;
    for (CBattalion* pBattalion : m_BattList)
    {
        const int32_t nSlot = pBattalion->m_nBattalionNo;
        if (nSlot < 0 || nSlot >= CBattleResultsDiv::BATTALION_SLOTS)
            continue;
        auto* pResults = new CBattleResults;
        pBattalion->WriteResults(*pResults);
        // The slot owns its record, so the former one is deleted before the pointer is replaced;
        // deleting an empty slot's null does nothing.
        delete results.m_apBattalionResults[nSlot];
        results.m_apBattalionResults[nSlot] = pResults;
        m_nUnitTotal += pBattalion->m_Units.GetCount();
    }
    // The totals come last, when all the slots have been filled.
    results.Total();
    results.m_nUnitKind = m_nDivType;
}

// Adds up all parts of perimeter k. It takes the whole array, so it serves hostile and friendly
// lists alike; k is not checked and must lie from 0 to PERIMETER_COUNT - 1.
int32_t CDivision::CountPerimeterUnits(const CUnitList (&lists)[PERIMETER_COUNT][PERIMETER_PARTS], int32_t k) const
{
    int32_t n = 0;
    for (const CUnitList& list : lists[k])
        n += list.GetCount();
    return n;
}

// Fewer than 3 hostiles never count. From 3 to 14 they do against at most 35 friends, and from 15
// on against at most 70. So 14 hostiles facing 36 friends give false, and 15 give true. The
// friends may well be the larger number.
bool CDivision::IsOutnumbered(int32_t nHostiles, int32_t nFriends)
{
    return nHostiles >= 3 && (nHostiles < 15 ? nFriends <= 35 : nFriends <= 70);
}

int32_t CDivision::CountHostilesOnOwnGround() const
{
    return CountPerimeterUnits(m_aHostileUnits, 1);
}

bool CDivision::IsEngagedAround() const
{
    const int32_t h = CountPerimeterUnits(m_aHostileUnits, 1);
    // With an engaged status flag set, a single hostile in perimeter 1 is enough, whatever the
    // number of friends. Without one, the count limits of IsOutnumbered decide.
    if (h > 0 && (m_dwStatusFlags & STATUS_ENGAGED_MASK))
        return true;
    return IsOutnumbered(h, CountPerimeterUnits(m_aFriendlyUnits, 1));
}

bool CDivision::IsEngagedAhead() const
{
    return IsOutnumbered(CountPerimeterUnits(m_aHostileUnits, 3), CountPerimeterUnits(m_aFriendlyUnits, 3));
}

bool CDivision::IsEngagedNear() const
{
    return IsOutnumbered(CountPerimeterUnits(m_aHostileUnits, 0), CountPerimeterUnits(m_aFriendlyUnits, 0));
}

// Adds the hostiles of every listed perimeter; number 3, the one IsEngagedAhead uses, is left out.
// The total must exceed nLimit, so a limit of 0 asks whether there are any at all.
bool CDivision::HasMoreHostilesAround(int32_t nLimit) const
{
    int32_t n = 0;
    for (int32_t k : {0, 1, 2, 4, 5})
        n += CountPerimeterUnits(m_aHostileUnits, k);
    return n > nLimit;
}
