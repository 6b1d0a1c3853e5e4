// The small operations through which the battle talks to an army: what the battle screen asks and
// commands at the start of a battle and during it, what divisions, units and flags ask, and the
// morale and engagement queries the AI reads.
#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldView.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "divisions/BattleResults.h"
#include "divisions/Division.h"
#include "divisions/PersonCommander.h"
#include "divisions/UnitSeenSet.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/Rect2iList.h"
#include "foundation/ScratchList.h"
#include "persons/Person.h"
#include "units/OrderStore.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace
{
// The orders the thread's store holds when the armies take the field, a unit of the battle: the
// way orders of a crowded march to the enemy and the divisions' route legs.
constexpr int32_t ORDERS_STOCKED_PER_UNIT = 2;

// Flag states of a fallen flag.
bool HasFallen(const CFlag& flag)
{
    return flag.GetState() == 3 || flag.GetState() == 4;
}
// The stored army orders the AI main step carries out first; the others go to the second slot.
bool IsFirstArmyOrderType(int32_t nType)
{
    // Types 13, 15 and 17 form the first group. StoreArmyOrder sends any other type to slot 1.
    return nType == 13 || nType == 15 || nType == 17;
}
// The morale an eliminated division costs its own side and gives the other.
constexpr int32_t ELIMINATION_MORALE_LOSS = -250;
// Half of the loss. One eliminated division costs its own side's divisions in the field 250 each
// and gives each hostile division in the field 125.
constexpr int32_t ELIMINATION_MORALE_GAIN = 125;
// Ceiling that ApplyNationBonuses puts on a unit's morale, also when the army factor is zero or
// negative.
constexpr double MAX_BONUS_MORALE = 3000.0;

int64_t SquaredDistance(const CPoint2i& a, const CPoint2i& b)
{
    // The squares are formed in 64 bits because a difference of 50000 already squares to
    // 2,500,000,000, past the int32_t range. Callers only compare distances, so no root is taken.
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// A division on the field now: not eliminated, its battalions in the battlefield.
bool IsInBattlefield(const CDivision& division)
{
    return !division.m_bEliminated && division.m_bHasBattalionsInField;
}

bool IsDelayed(const CDivision& division)
{
    // Any arrival frame other than ARRIVAL_PRESENT counts, including the negative ones that
    // CollectReserveDivisions can filter out.
    return division.m_nArrivalFrame != CDivision::ARRIVAL_PRESENT;
}
} // namespace

// --- Army queries and battle-screen commands ---

CDivision* CArmy::GetDivision(int32_t nDivNo, bool bSkipUnavailable) const
{
    return m_DivList.GetDivision(nDivNo, bSkipUnavailable, bSkipUnavailable);
}

CUnit* CArmy::GetGeneralUnit(bool bSkipUnable) const
{
    const CDivision* pDivision = m_DivList.GetDivision(0, false, false);
    if (!pDivision)
        return nullptr;
    // The general is looked for only in battalion 0 of division 0. The result is null when either
    // is not found, so callers must check it.
    const CBattalion* pBattalion = pDivision->m_BattList.GetBattalion(0, false, true);
    return pBattalion ? pBattalion->GetFirstUnit(!bSkipUnable, bSkipUnable, !bSkipUnable) : nullptr;
}

CFlag* CArmy::GetNearestEnemyFlag(const CPoint2i& point, bool bSkipFallen) const
{
    CFlag* pNearest = nullptr;
    // Starting at the largest value lets the first eligible flag win. The strict comparison below
    // keeps the earlier flag on a tie, and null is returned when no hostile flag qualifies.
    int64_t nBest = INT64_MAX;
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        const CArmy* pOther = m_apArmies[i];
        if (!pOther || GetRelation(i) != RELATION_HOSTILE)
            continue;
        for (CFlag* pFlag : pOther->m_apFlags)
        {
            if (!pFlag || (bSkipFallen && HasFallen(*pFlag)))
                continue;
            const int64_t nDistance = SquaredDistance(point, pFlag->GetPosition());
            if (nDistance < nBest)
            {
                nBest = nDistance;
                pNearest = pFlag;
            }
        }
    }
    return pNearest;
}

bool CArmy::HaveOwnFlagsFallen() const
{
    // Answers from the army's m_bHasFlags mark alone, whereas AreBothFlagsUp looks at the state of
    // each flag.
    return !m_bHasFlags;
}

bool CArmy::AreBothFlagsUp() const
{
    // An empty slot counts as a flag that is not up, so an army with a missing flag gets false.
    for (const CFlag* pFlag : m_apFlags)
        if (!pFlag || HasFallen(*pFlag))
            return false;
    return true;
}

void CArmy::HandleArmyOrder0(CPoint2i point, COrientation facing)
{
    (void)point, (void)facing;
}

void CArmy::HandleArmyOrder1(CPoint2i point, COrientation facing)
{
    (void)point, (void)facing;
}

void CArmy::HandleArmyOrder2(CPoint2i point, COrientation facing)
{
    (void)point, (void)facing;
}

void CArmy::StoreArmyOrder(const COrder* pOrder)
{
    if (!pOrder)
        return;
    // There is one slot per group, so a later order of the same group is written over the earlier
    // one. Type 15 goes to slot 0 and type 14 to slot 1.
    m_aOrders[IsFirstArmyOrderType(pOrder->m_nType) ? 0 : 1].CopyValues(*pOrder);
}

float CArmy::GetStrengthShare() const
{
    // Until the army is engaged, the stored share is ignored and both sides count as even.
    return m_bEngaged ? m_fStrengthShare : 0.5f;
}

void CArmy::AdjustMorale(int32_t nAmount, bool bIncludeDelayed)
{
    // Eliminated divisions and those without battalions in the field are passed over. Delayed ones
    // take part only if the caller includes them.
    for (CDivision* pDivision : m_DivList)
        if (IsInBattlefield(*pDivision) && (bIncludeDelayed || !IsDelayed(*pDivision)))
            pDivision->AdjustMorale(nAmount);
}

void CArmy::AdjustEnemyMorale(int32_t nAmount)
{
    // Works through each hostile army's own AdjustMorale, leaving out its delayed divisions. The
    // amount is applied with its sign, so a positive one raises enemy morale.
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
        if (m_apArmies[i] && GetRelation(i) == RELATION_HOSTILE)
            m_apArmies[i]->AdjustMorale(nAmount, false);
}

void CArmy::MarkDivisionEliminated(CDivision* pDivision)
{
    // This guard makes the call repeatable: a second call for the same division neither lowers the
    // count nor moves morale again.
    if (!pDivision || pDivision->m_bEliminated)
        return;
    // Must be set before AdjustMorale below, which skips eliminated divisions. Otherwise the lost
    // division would take the penalty too.
    pDivision->m_bEliminated = true;
    --m_nDivisionCount;
    AdjustMorale(ELIMINATION_MORALE_LOSS, false);
    AdjustEnemyMorale(ELIMINATION_MORALE_GAIN);
}

void CArmy::SetSoundManager(CSoundX* pSound, int32_t nVolume)
{
    // m_pBattlefield has to be set before this call, because the drum's view is looked up here.
    // The divisions receive the manager even when it is null.
    m_pSoundX = pSound;
    // The drum sounds where the battle's other sounds of the field do: through the battlefield's
    // view, which the battle screen plays with this manager. Without a manager it stays silent.
    m_MoraleDrum.SetSoundView(pSound && m_pBattlefield ? &m_pBattlefield->GetView() : nullptr);
    m_nSoundVolume = nVolume;
    for (CDivision* pDivision : m_DivList)
    {
        pDivision->m_pSound = pSound;
        pDivision->SetSoundVolume(nVolume);
    }
}

void CArmy::PrepareDivisions()
{
    for (CDivision* pDivision : m_DivList)
        pDivision->SettleOnTerrain();
}

int32_t CArmy::GetUnitCount(bool bAbleOnly, bool bAliveOnly) const
{
    // Eliminated and delayed divisions are not filtered here, unlike in GetTotalMorale, which
    // drops the eliminated ones. Only the two flags narrow the count.
    int32_t nCount = 0;
    for (const CDivision* pDivision : m_DivList)
        nCount += pDivision->GetUnitCount(bAbleOnly, bAliveOnly);
    return nCount;
}

int32_t CArmy::GetTotalMorale() const
{
    // Sums morale over able units, so the total falls both when morale drops and when units are
    // lost. Delayed divisions are included.
    int32_t nTotal = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated)
            continue;
        for (const CBattalion* pBattalion : pDivision->m_BattList)
            for (const CUnit* pUnit : pBattalion->m_Units)
                if (pUnit->IsAble())
                    nTotal += pUnit->GetMoraleValue();
    }
    return nTotal;
}

bool CArmy::HasSingleLeaderLeft() const
{
    // Counts divisions present whose leader is able. Exactly one gives true; an army with no able
    // leader left gives false, just like one with two.
    int32_t nLed = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        if (IsDelayed(*pDivision))
            continue;
        const CUnit* pLeader = pDivision->FindLeaderUnit();
        if (pLeader && pLeader->IsAble())
            ++nLed;
    }
    return nLed == 1;
}

double CArmy::GetAlliedMoraleShare() const
{
    if ((g_dwEditionFlags & EDITION_FLAG_BEXA) == 0)
        return 0.0;
    double dAllied = 0.0;
    double dHostile = 0.0;
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        if (!m_apArmies[i])
            continue;
        if (GetRelation(i) == RELATION_ALLIED)
            dAllied += m_apArmies[i]->GetTotalMorale();
        else if (GetRelation(i) == RELATION_HOSTILE)
            dHostile += m_apArmies[i]->GetTotalMorale();
    }
    // This check precedes the division and returns the full share even if the allied total is
    // zero. Otherwise allied 3000 against hostile 1000 gives 3000 / 4000 = 0.75.
    if (dHostile < 1.0)
        return 1.0;
    return dAllied > 0.0 ? dAllied / (dAllied + dHostile) : 0.0;
}

double CArmy::EnsureEngLvl()
{
    // A negative level means not yet calculated. Once CalculateEngLvl has stored a level of zero
    // or more, later calls return it without recalculating.
    if (m_dEngagementLevel < 0.0)
        CalculateEngLvl();
    return m_dEngagementLevel;
}

void CArmy::CollectReserveDivisions(CDivList& out, bool bAliveOnly, bool bComingOnly, bool bIncludeArrived) const
{
    constexpr int32_t FIRST_RESERVE = 12;
    constexpr int32_t LAST_COLLECTED_RESERVE = 17;
    for (CDivision* pDivision : m_DivList)
    {
        // Only division numbers 12 to 17 are collected. Matches are added to whatever the caller's
        // list already holds, since it is not emptied first.
        if (pDivision->m_nDivNo < FIRST_RESERVE || pDivision->m_nDivNo > LAST_COLLECTED_RESERVE)
            continue;
        if (bAliveOnly && pDivision->m_bEliminated)
            continue;
        const bool bArrived = pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT;
        // Arrived divisions are taken only with bIncludeArrived. Of the others, bComingOnly drops
        // those with a negative arrival frame: one due at frame 500 stays in, one at -1 is left
        // out.
        if (bArrived ? !bIncludeArrived : (bComingOnly && pDivision->m_nArrivalFrame < 0))
            continue;
        out.Add(pDivision);
    }
}

CRect2i CArmy::GetBoundingRect() const
{
    CRect2iList rects;
    for (const CDivision* pDivision : m_DivList)
        rects.AddTail(pDivision->GetConcentrationRect());
    return rects.GetBoundingRect();
}

void CArmy::SetAILevel(int32_t nLevel)
{
    m_nAILevel = nLevel;
    // The lowest levels are held to the stance plan, but castle modes are kept. ChooseAIPlanMode
    // does not look at the level, so calling it afterwards can select AIPLAN_FORMATION again.
    if (nLevel <= 1 && m_nAIPlanMode != AIPLAN_CASTLE_DEFEND && m_nAIPlanMode != AIPLAN_CASTLE_ATTACK)
        m_nAIPlanMode = AIPLAN_STANCE;
    // The upper bound of the draw is the level held between 2 and 5: level 1 gives 2, level 4
    // gives 4 and level 7 gives 5.
    const int32_t nHighest = nLevel <= 2 ? 2 : nLevel >= 5 ? 5 : nLevel;
    m_nPlanVariant = MATH_RandomInRange(1, nHighest, 0, __FILE__, __LINE__);
}

void CArmy::ChooseAIPlanMode()
{
    if (m_bCastleBattle)
    {
        m_nAIPlanMode = AIPLAN_CASTLE_DEFEND;
        return;
    }
    // Only army 0 becomes the castle attacker, and only when army 1 holds the castle. Both castle
    // cases return before the random choice, so they draw no number.
    if (m_nArmyIndex == 0 && m_apArmies[1] && m_apArmies[1]->m_bCastleBattle)
    {
        m_nAIPlanMode = AIPLAN_CASTLE_ATTACK;
        return;
    }
    m_nAIPlanMode = MATH_RandomInRange(1, 10, 0, __FILE__, __LINE__) == 1 ? AIPLAN_STANCE : AIPLAN_FORMATION;
}

void CArmy::InitCombatParameters(double dScale)
{
    // Reset because the strengths are added up below; a second call would otherwise count the army
    // twice.
    m_nStartStrength = 0;
    // An army without a commander leads with leadership 0; his special items add to it.
    const int32_t nLeadership = m_pCommander ? CPersonCommander(*m_pCommander).GetLeadership() : 0;
    // Leadership 80 at scale 1 gives 0.8 + 0.5 = 1.3, and leadership 0 still gives 0.5. Commanders
    // and nation bonuses are applied before the starting strength and morale are recorded, so
    // those figures include them.
    InitDivisionParameters((nLeadership * 0.01 + 0.5) * dScale, 1.0);
    ApplyNationBonuses(true);
    for (CDivision* pDivision : m_DivList)
        m_nStartStrength += pDivision->StoreInitialStrength();
    m_nStartMorale = GetAverageMorale();
    ReserveZoneListRoom();
    ReserveDivisionListNodes();
    StockPopupRecords();
    SCRATCH_StockLists();
    if (m_pBattlefield)
    {
        // The battlefield's unit list must already be filled, since both stocks are sized from it:
        // 400 units stock 800 orders.
        ORDER_StockStore(ORDERS_STOCKED_PER_UNIT * m_pBattlefield->GetUnitList().GetCount());
        BATT_StockUnitSeenSet(static_cast<size_t>(m_pBattlefield->GetUnitList().GetCount()));
    }
    for (CDivision* pDivision : m_DivList)
        pDivision->ReserveMarchLegs();
}

void CArmy::InitDivisionParameters(double dFactor, double dSecondFactor)
{
    for (CDivision* pDivision : m_DivList)
        pDivision->ApplyCommanders(dFactor, dSecondFactor);
}

CArmy::SNationBonus CArmy::GetNationBonus(EEdition edition, int32_t nNationID)
{
    struct SRow
    {
        int32_t nNationID;
        SNationBonus bonus;
    };
    // Factors of battalion types 0, 1, 2, 3 and 6, then the army factor.
    static constexpr SRow CIRN_YARV[] = {
        {3, {{0, 0, 0.25, 0, 0}, 0}},  {4, {{0, 0.5, 0, 0, 0}, 0}},           {5, {{0.2, 0.2, 0.2, 0.5, 0.2}, 0}},
        {6, {{0.2, 0, 0, 0, 0.5}, 0}}, {7, {{-0.5, -0.5, -0.5, 0, 0}, -0.5}}, {8, {{0.2, 0.2, 0.2, 0.2, 0.2}, 0}},
    };
    // Nation numbers are read per table. Nation 3 raises type 2 by 0.25 in the table above, but
    // types 0 and 6 by 0.5 in this one.
    static constexpr SRow BEXA_DOLV[] = {
        {1, {{0, 0, 0.3, 0.2, 0}, 0}}, {2, {{0.2, 0.2, 0.2, 0.2, 0.2}, 0}}, {3, {{0.5, 0, 0, 0, 0.5}, 0}},
        {4, {{0, 0.5, 0, 0, 0}, 0}},   {5, {{0, 0, 0, 0, 0}, -0.2}},        {6, {{0.2, 0, 0.3, 0, 0}, 0.5}},
        {7, {{0, 0, 0.5, 0, 0}, 0}},   {9, {{0.3, 0, 0, 0.3, 0}, 0}},
    };
    static constexpr SRow JUSK[] = {
        {9, {{0.2, 0, 0, 0, 0.5}, 0}},    {11, {{0.2, 0.5, 0, 0, 0}, 0}},       {12, {{0, 0, 0.5, 0, 0}, 0}},
        {22, {{0.2, 0, 0.2, 0, 0}, 0.5}}, {61, {{0.2, 0.2, 0.2, 0.2, 0.2}, 0}},
    };
    auto find = [nNationID](const auto& rows) -> SNationBonus
    {
        for (const SRow& row : rows)
            if (row.nNationID == nNationID)
                return row.bonus;
        return SNationBonus();
    };
    switch (edition)
    {
    case EDITION_CIRN:
    case EDITION_YARV:
        return find(CIRN_YARV);
    case EDITION_BEXA:
    case EDITION_DOLV:
        return find(BEXA_DOLV);
    default:
        return find(JUSK);
    }
}

double CArmy::SNationBonus::GetTypeFactor(int32_t nBattalionType) const
{
    switch (nBattalionType)
    {
    case 0:
    case 1:
    case 2:
    case 3:
        // Types 0 to 3 match their column number. Type 6 takes column 4, so it cannot be used as
        // an index itself.
        return adTypeFactor[nBattalionType];
    case 6:
        return adTypeFactor[4];
    default:
        // No column for the other types: their units stay as they are.
        return 0.0;
    }
}

void CArmy::ApplyNationBonuses(bool bApply)
{
    if (!m_pCommander)
        return;
    SNationBonus bonus;
    const CNation* pNation = bApply ? m_pCommander->GetNation() : nullptr;
    if (pNation)
        bonus = GetNationBonus(GAME_GetEdition(), m_pCommander->GetNationID());
    for (CDivision* pDivision : m_DivList)
        for (CBattalion* pBattalion : pDivision->m_BattList)
        {
            // The factors change the units' values in place, so applying them again compounds: at
            // 0.5 an attack of 100 becomes 150, then 225.
            const double dFactor = bonus.GetTypeFactor(pBattalion->m_nBattalionType);
            for (CUnit* pUnit : pBattalion->m_Units)
            {
                ApplyNationFactor(*pUnit, dFactor);
                // A third of the army factor reaches morale: at 0.5, a morale of 1200 becomes
                // 1400.
                pUnit->m_fMorale = std::min(pUnit->m_fMorale * (bonus.dArmyFactor / 3.0 + 1.0), MAX_BONUS_MORALE);
            }
            // This is the mean of the old factor and the army factor, not a sum: 1.0 with an army
            // factor of 0.5 becomes 0.75, and with 0 becomes 0.5.
            pBattalion->m_fCommandFactor = (pBattalion->m_fCommandFactor + bonus.dArmyFactor) * 0.5;
        }
    m_dMoraleFactor = bonus.dArmyFactor;
}

// Which values the factor raises: the attack of the unit's kind, and its block.
void CArmy::ApplyNationFactor(CUnit& unit, double dFactor)
{
    // Shooters gain a tenth of what others do: at factor 0.5, an attack of 100 becomes 105 for a
    // shooter and 150 otherwise. Fractions are cut off.
    if (unit.IsShooterKind())
        unit.m_nShotAttack = static_cast<int32_t>(unit.m_nShotAttack * (1.0 + 0.1 * dFactor));
    else
        unit.m_nAttack = static_cast<int32_t>(unit.m_nAttack * (1.0 + dFactor));
    // Block takes half the factor and stops at 99: a block of 80 at 0.5 would reach 100 and is
    // held to 99.
    unit.m_nBlock = std::min(static_cast<int32_t>((1.0 + 0.5 * dFactor) * unit.m_nBlock), 99);
    unit.UpdateCombatFactor();
}

namespace
{
// Battles that end within this many steps (a day's first part) count the kills of the short battle.
constexpr int32_t SHORT_BATTLE_STEPS = 8640;

} // namespace

int32_t CArmy::GetResultAdjustment(bool bInBattle, int32_t nStep, int32_t nAllied, int32_t nHostileLiving,
                                   int32_t nHostileAll, double dRatio)
{
    // While the battle runs, 100 hostile units give 600 up to step 8640 and 200 after it.
    if (bInBattle)
        return (nStep <= SHORT_BATTLE_STEPS ? 6 : 2) * nHostileAll;
    if (nStep > SHORT_BATTLE_STEPS)
        return 0;
    const int32_t nKills = nHostileAll - nHostileLiving;
    // Ordered from the lowest threshold to the highest, because the first match wins. With 100
    // allied units and ratio 1 the limits are 10, 11, 12, 14 and 16 kills, so 12 kills cost 2000
    // and 16 cost nothing. A stronger enemy raises the ratio and lowers the limits.
    static constexpr int32_t STEPS[][2] = {{10, -7000}, {9, -5000}, {8, -3000}, {7, -2000}, {6, -1000}};
    for (const auto& step : STEPS)
        if (nKills < static_cast<int32_t>((nAllied / step[0]) / dRatio))
            return step[1];
    return 0;
}

double CArmy::GetResultScale(double dStrengthRatio) const
{
    constexpr double DEGREES_PER_RATIO = 9.0;
    // Holding the ratio to 10 keeps the angle at or below 90 degrees, so the scale only rises with
    // the ratio. Ratio 1 gives about 0.58 and ratio 10 gives 1.0, before the factor used in
    // battle.
    const double dHeld = std::clamp(dStrengthRatio, 0.1, 10.0);
    double dScale = (1.0 + std::sin(DEGREES_PER_RATIO * dHeld * std::numbers::pi / 180.0)) / 2.0;
    if (m_bInBattle)
        dScale *= m_dResultFactor;
    return dScale;
}

void CArmy::FillBattleResults(CBattleResultsArmy* pResults)
{
    if (!pResults)
        return;
    m_nResultTotal = 0;
    pResults->m_bArmyFlag = 0;
    pResults->m_nDivisionCount = 0;
    if (m_bAllDivisionsOut)
        pResults->m_bMarked = 1;
    for (CDivision* pDivision : m_DivList)
        FillDivisionResults(*pDivision, *pResults);
    const int32_t nAllied = CountAlliedUnits(false, false);
    // Left at 0 during the battle because GetResultAdjustment returns before using it then.
    const int32_t nHostileLiving = m_bInBattle ? 0 : CountHostileUnits(false, true);
    const int32_t nHostileAll = CountHostileUnits(false, false);
    int32_t nHostileStart = 0;
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
        if (m_apArmies[i] && GetRelation(i) == RELATION_HOSTILE)
            nHostileStart += m_apArmies[i]->m_nStartStrength;
    // Adding one to both sides avoids division by zero and keeps the ratio positive: hostile 299
    // against own 99 gives 3.0.
    const double dRatio = (nHostileStart + 1.0) / (m_nStartStrength + 1.0);
    int32_t nAdjustment = GetResultAdjustment(m_bInBattle, g_nFrame, nAllied, nHostileLiving, nHostileAll, dRatio);
    if (m_UnitGroupInfo.m_dwFlags & 0x2)
        nAdjustment = 0;
    pResults->Total(GetResultScale(dRatio), nAdjustment);
    // Comes after Total because it reads the score from the results.
    RewardGenerals(pResults->m_nScore);
}

void CArmy::FillDivisionResults(CDivision& division, CBattleResultsArmy& results)
{
    if (!division.m_bEliminated && m_bInBattle)
        results.m_bArmyFlag = 1;
    auto* pRecord = new CBattleResultsDiv;
    division.WriteResults(*pRecord);
    ++results.m_nDivisionCount;
    if (division.m_bEliminated)
        pRecord->m_bMarked = 1;
    m_nResultTotal += division.m_nUnitTotal;
    const int32_t nSlot = division.m_nDivNo;
    // A division without a slot is still counted in the division count and unit total above; only
    // its record is discarded.
    if (nSlot < 0 || nSlot >= CBattleResultsArmy::DIVISION_SLOTS)
    {
        delete pRecord;
        return;
    }
    // The results own their records, so the old one is freed before the slot is reused. Slots must
    // hold null or a record made with new.
    delete results.m_apDivisionResults[nSlot];
    results.m_apDivisionResults[nSlot] = pRecord;
}

void CArmy::RewardGenerals(int32_t nScore)
{
    const int32_t nDivisions = m_DivList.GetCount();
    for (CDivision* pDivision : m_DivList)
    {
        CPerson* pGeneral = pDivision->m_pGeneral;
        if (!pGeneral)
            continue;
        // Losses weigh a quarter as much as gains: a score of 1000 adds 40 experience, while -1000
        // adds -10. Integer division turns a score of 24 into 0.
        if (nScore > 0)
            pGeneral->m_tblAttributes.AddExperience(nScore / 25);
        else if (nScore < 0)
            pGeneral->m_tblAttributes.AddExperience(nScore / 100);
    }
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) == 0 || nScore <= 0 || nDivisions <= 0)
        return;
    for (CDivision* pDivision : m_DivList)
    {
        CPerson* pGeneral = pDivision->m_pGeneral;
        if (!pGeneral)
            continue;
        // The score is split over all divisions, including those without a general, whose share
        // goes to nobody. With 1000 over 4 divisions each share is 250, and division 0 gets 262.5
        // before rounding.
        const double dShare = static_cast<double>(nScore) / nDivisions * (pDivision->m_nDivNo == 0 ? 1.05 : 1.0);
        pGeneral->GetReward().AddKills(CReward::GetKillKindOfDivisionType(pGeneral->GetUnitType()), MATH_Round(dShare));
    }
}
