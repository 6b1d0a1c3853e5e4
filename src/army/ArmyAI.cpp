// The battle AI's main step: the tick schedule, the picture of the battle it rebuilds every fourth
// tick, victory and defeat, the plan modes, the retreat decision, the morale drum and the ruler's
// rally, and the army's pop-up posters.
#include "army/Army.h"

#include "army/ArmyPlanTests.h"
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/Flag.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

namespace
{
// The sub-steps run on every tick, every fourth, eighth or sixteenth.
constexpr int32_t PICTURE_PERIOD = 4;
// ARMY_ORDER_PERIOD and STANCE_PERIOD are tested behind the PICTURE_PERIOD gate in AIMain, so they
// must stay multiples of it. With a value such as 6, only ticks divisible by 12 would pass both
// tests.
constexpr int32_t ARMY_ORDER_PERIOD = 8;
constexpr int32_t STANCE_PERIOD = 16;

constexpr int32_t ARMY_ORDER_ADVANCE = 13;
constexpr int32_t MESSAGE_BATTLE_CLOCK = 51;
constexpr int32_t MESSAGE_DIVISION = 46;
constexpr int32_t MESSAGE_RULER_RALLY = 78;
constexpr int32_t BATTLE_CLOCK_HOURS = 6;

// The recorder adds a formation every so many steps.
constexpr int32_t RECORD_PERIOD = 360;

// Unit-group condition bits.
constexpr DWORD GROUP_NO_CHECKS = 0x1;
constexpr DWORD GROUP_HOLD_OUT = 0x2;
constexpr DWORD GROUP_TIME_LIMIT = 0x4;
constexpr DWORD GROUP_OBJECTIVE = 0x40;

constexpr int32_t DIV_FLAG_ARMY_ORDER = 0x8000;

// The commander of this id, in the edition of its own, leaves with his last division.
constexpr int32_t LAST_STAND_COMMANDER_ID = 10282;
constexpr DWORD NATION_TRAIT_RULER_RALLY = 0x20000;

// The morale drum's pop-up for a beat result.
int32_t GetDrumMessageID(int32_t nResult)
{
    if (nResult > 700)
        return 6;
    if (nResult > 300)
        return 7;
    if (nResult > 0)
        return 8;
    if (nResult == 0)
        return 9;
    return nResult == CMoraleDrum::RESULT_NO_BEAT ? 10 : 11;
}

int32_t SumCombatValues(const CBattlefieldUnitList& units)
{
    int32_t nSum = 0;
    for (const CBattlefieldUnit* pUnit : units)
        nSum += pUnit->GetCombatValue();
    return nSum;
}
} // namespace

// The order of the early returns sets how often each step runs. Flags and victory are looked at on
// every tick after the first, the picture and all below it on every fourth. A human army gets the
// picture, the ruler's rally, the force ratio and the clock message, but leaves before any plan is
// run.
void CArmy::AIMain()
{
    if (m_nPlanCooldown > 0)
        --m_nPlanCooldown;
    if (m_nAITick == 1)
    {
        DoFirstAITick();
        return;
    }
    if (IsComputerAIActive() && m_nAIPlanMode != AIPLAN_DEPLOY && m_nStance != STANCE_ENGAGE_NEAREST)
    {
        DoGeneralDivision();
        // In a field battle the guards take position once the front gap drops under the distance
        // drawn on the first tick, or as soon as there is any engagement. In a castle battle only
        // engagement counts.
        if ((!m_bCastleBattle && GetFrontGap() < m_nEngageGap) || m_dEngagementLevel > 0.0)
            PositionGuardDivisions();
    }
    if (IsAnyFlagUnderAttack())
        ProtectFlags();
    CheckVictoryAndDefeat();
    if (m_bAIHalted || m_nAITick % PICTURE_PERIOD != 0)
        return;
    RebuildPicture();
    // Read a second time so that a halt raised while the picture is rebuilt stops this tick before
    // anything acts on it.
    if (m_bAIHalted)
        return;
    if (m_nAITick % STANCE_PERIOD == 0)
        RallyAroundRuler();
    UpdateTargetForceRatio();
    // RunComputerPlan reads this type further down the same tick, so it must be refreshed first;
    // -1 stands for no formation list.
    m_nArmyFormationType = m_pArmyFormationList ? m_pArmyFormationList->GetFormationType(m_pArmyFormation) : -1;
    PostBattleClockMessage();
    if (m_Player.IsHuman())
    {
        // The number of formations held sets the next due frame: with one on record the next is
        // due after frame 720, with three after frame 1440.
        if (g_nFrame > RECORD_PERIOD * (m_ArmyFormationList.GetCount() + 1))
            RecordFormation(0);
        return;
    }
    if (IsComputerAIActive())
        RunComputerPlan();
}

bool CArmy::IsComputerAIActive() const
{
    return !m_Player.IsHuman() && (g_dwEditionFlags & PROGRAM_FLAG_NO_AI) == 0;
}

void CArmy::DoFirstAITick()
{
    // The same estimates are made here as on later ticks, in the order strengths, condition,
    // stance, ratio, because tick 1 returns from AIMain before any of the regular steps.
    UpdateIntelligence(-1);
    UpdateSectorStrengths();
    AssessBattleCondition();
    UpdateStance();
    UpdateTargetForceRatio();
    m_nFormationChangeHold = 0;
    if (m_Player.IsHuman())
        RecordFormation(0);
    else
    {
        Advance(true, true, 0, CPoint2i(0, 0));
        m_nEngageGap = MATH_RandomInRange(1200, 2200, 0, __FILE__, __LINE__);
        if (g_dwEditionFlags & PROGRAM_FLAG_DEPLOY_PLAN)
            m_nAIPlanMode = AIPLAN_DEPLOY;
    }
    m_nPlanCooldown = MATH_RandomInRange(10, 30, 0, __FILE__, __LINE__);
}

void CArmy::RebuildPicture()
{
    // This counts picture rebuilds, not ticks: a hold of 5 lasts 20 ticks. TryDeploymentFormation
    // keeps the formation while it is above zero.
    if (m_nFormationChangeHold > 0)
        --m_nFormationChangeHold;
    UpdateSectorStrengths();
    AssessBattleCondition();
}

void CArmy::RunComputerPlan()
{
    // Until the army is engaged, a holding formation overrides whatever mode was set, deployment
    // included. This comes before the breakout check, so a breakout still decides the mode used
    // for the rest of this tick.
    if (!m_bEngaged && IsHoldingFormationType(m_nArmyFormationType))
        m_nAIPlanMode = AIPLAN_FORMATION;
    if (m_nAITick % STANCE_PERIOD == 0)
    {
        UpdateStance();
        CheckFormationBreakout();
    }
    UpdateFrontZone();
    // Retreat is decided before reinforcements, orders and plans, so none of them can send
    // divisions forward again in the tick that pulls them back. ShouldRetreat answers false once
    // m_bRetreating is set.
    if (ShouldRetreat())
    {
        RetreatAllDivisions();
        return;
    }
    DeployReinforcements();
    if (m_nAITick % ARMY_ORDER_PERIOD == 0)
    {
        FollowArmyOrder();
        FollowSecondArmyOrder();
    }
    // A standing order in the first slot takes the place of the army's own plan. The objective
    // assault and the drum below run either way.
    if (m_aOrders[0].m_nType == ORDER_UNSET)
        RunPlanOfMode();
    AssaultObjective();
    UseMoraleDrum();
}

void CArmy::RunPlanOfMode()
{
    switch (m_nAIPlanMode)
    {
    case AIPLAN_DEPLOY:
        DoDeploymentPlan();
        break;
    case AIPLAN_STANCE:
        DoStancePlan();
        break;
    case AIPLAN_FORMATION:
        DoFormationPlan();
        // Each division then carries out the engagement code of its slot.
        NotePlanCall("EngageFromFormationSlots");
        EngageFromFormationSlots(-1);
        break;
    case AIPLAN_CASTLE_DEFEND:
    case AIPLAN_CASTLE_ATTACK:
        DoStanceBehaviour();
        break;
    default:
        break;
    }
}

// --- Pop-up messages ---

void CArmy::PostPopupMessage(int32_t nMessageID, void* pObject)
{
    QueuePopup(nMessageID, pObject, -1, -1, -1);
}

void CArmy::PostDivisionPopupMessage(CDivision* pDivision, int32_t nValue)
{
    QueuePopup(MESSAGE_DIVISION, pDivision, -1, -1, nValue);
}

void CArmy::PostBattleClockMessage()
{
    if (!m_pBattlefield || IsBattleClockPosted())
        return;
    // The difference must exceed the limit: with a start at hour 8, hour 14 posts nothing and hour
    // 15 posts the message.
    if (m_pBattlefield->m_BattleClock.GetHour() - m_pBattlefield->m_BattleStart.GetHour() <= BATTLE_CLOCK_HOURS)
        return;
    PostPopupMessage(MESSAGE_BATTLE_CLOCK, static_cast<void*>(nullptr));
    m_bBattleClockPosted = true;
}

// One post by any army silences the message for all of them, so it appears once in a battle and
// not once per army.
bool CArmy::IsBattleClockPosted() const
{
    if (m_bBattleClockPosted)
        return true;
    for (const CArmy* pArmy : m_apArmies)
        if (pArmy && pArmy->m_bBattleClockPosted)
            return true;
    return false;
}

// --- Victory and defeat ---

bool CArmy::HaveBothFlagsFallen() const
{
    return IsFlagFallen(m_apFlags[0]) && IsFlagFallen(m_apFlags[1]);
}

bool CArmy::HasFlagLeft() const
{
    // An empty flag slot counts as no flag, so an army without flags can't win by holding out.
    for (const CFlag* pFlag : m_apFlags)
        if (pFlag && pFlag->IsStill())
            return true;
    return false;
}

bool CArmy::IsAnyFlagUnderAttack() const
{
    for (const CFlag* pFlag : m_apFlags)
        if (pFlag && pFlag->IsUnderAttack())
            return true;
    return false;
}

bool CArmy::HasMetVictoryCondition() const
{
    // True only between the moment the condition is met and the next CheckVictoryAndDefeat, which
    // sets m_bVictory.
    return !m_bVictory && IsVictoryConditionMet();
}

bool CArmy::IsVictoryConditionMet() const
{
    // The bits are tested in a fixed order and the first one set decides: with both hold-out and
    // objective set, the objective is not looked at. A group with only the time limit has no way
    // to win here.
    const DWORD dwFlags = m_UnitGroupInfo.m_dwFlags;
    if (dwFlags & GROUP_HOLD_OUT)
    {
        const int32_t nTicks = m_UnitGroupInfo.m_nFrameLimit;
        // The limit is compared with AI ticks, and -1 means that none is set. A limit of 900 is
        // met from tick 900 on, provided a division and a standing flag remain.
        return nTicks != -1 && m_nAITick >= nTicks && m_nDivisionCount >= 1 && HasFlagLeft();
    }
    if (dwFlags & GROUP_OBJECTIVE)
        return m_bObjectiveMet;
    return false;
}

void CArmy::CheckVictoryAndDefeat()
{
    if (m_UnitGroupInfo.m_dwFlags & GROUP_NO_CHECKS)
        return;
    // The winner keeps driving the beaten armies off while its condition holds; m_bVictory only
    // says that it has won.
    if (IsVictoryConditionMet())
    {
        DriveOffBeatenArmies();
        m_bVictory = true;
        return;
    }
    // Once beaten, an army skips the test, which keeps the victor already recorded, also when
    // DriveOffBeatenArmies on the winner's side wrote it.
    if (m_bDefeated || !IsDefeatConditionMet())
        return;
    m_bDefeated = true;
    m_nVictorArmyIndex = GetLastHostileArmyIndex();
}

void CArmy::DriveOffBeatenArmies()
{
    auto drive = [this](int32_t nIndex)
    {
        // The index may come straight from the group's list, so it is checked against the array
        // bounds before use; an empty slot is passed over.
        CArmy* pArmy = nIndex >= 0 && nIndex < MAX_ARMIES ? m_apArmies[nIndex] : nullptr;
        if (!pArmy)
            return;
        pArmy->RetreatAllDivisions();
        pArmy->m_bDefeated = true;
        pArmy->m_nVictorArmyIndex = m_nArmyIndex;
    };
    // The entries of this list are used as army indices. If it has any, only those armies are
    // driven off and the relations are not consulted; an empty list means every hostile army.
    const CIntList& named = m_UnitGroupInfo.m_lstDivisions;
    if (named.GetCount() > 0)
    {
        for (int32_t nIndex : named)
            drive(nIndex);
        return;
    }
    for (int32_t nIndex = 0; nIndex < MAX_ARMIES; ++nIndex)
        if (m_Player.m_aRelation[nIndex] == CPlayer::RELATION_HOSTILE)
            drive(nIndex);
}

bool CArmy::IsDefeatConditionMet() const
{
    const DWORD dwFlags = m_UnitGroupInfo.m_dwFlags;
    if (dwFlags & GROUP_HOLD_OUT)
        return HaveBothFlagsFallen() || m_nDivisionCount < 1;
    if (dwFlags & GROUP_OBJECTIVE)
        return HasLostNamedCommander();
    // The defeat comes one tick after the limit: with 900, tick 900 is still in time and tick 901
    // loses if a hostile army has divisions left in the battle.
    if (dwFlags & GROUP_TIME_LIMIT)
        return m_nAITick > m_UnitGroupInfo.m_nFrameLimit && IsAnyHostileArmyStillIn();
    return false;
}

bool CArmy::HasLostNamedCommander() const
{
    // The values are matched against the IDs of the division generals. One lost commander is
    // enough, and a list that matches no division gives no defeat.
    const CIntList& ids = m_UnitGroupInfo.m_lstValues;
    for (const CDivision* pDivision : m_DivList)
    {
        if (!pDivision->m_pGeneral || !ids.Contains(pDivision->m_pGeneral->GetID()))
            continue;
        const CUnit* pLeader = pDivision->GetLeaderUnit(true, false, true);
        // A missing leader unit is not proof of a loss by itself; the division must then be
        // eliminated or without living battalions.
        if ((pLeader && !pLeader->m_bAlive) || pDivision->m_bEliminated || !pDivision->m_bHasLivingBattalions)
            return true;
    }
    return false;
}

bool CArmy::IsAnyHostileArmyStillIn() const
{
    for (int32_t nIndex = 0; nIndex < MAX_ARMIES; ++nIndex)
    {
        const CArmy* pArmy = m_apArmies[nIndex];
        if (pArmy && m_Player.m_aRelation[nIndex] == CPlayer::RELATION_HOSTILE && !pArmy->m_bAllDivisionsOut)
            return true;
    }
    return false;
}

int32_t CArmy::GetLastHostileArmyIndex() const
{
    // With several hostile armies the highest index is taken, and -1 is returned when there is
    // none. Only the relation is read, not whether the slot holds an army.
    int32_t nLast = -1;
    for (int32_t nIndex = 0; nIndex < MAX_ARMIES; ++nIndex)
        if (m_Player.m_aRelation[nIndex] == CPlayer::RELATION_HOSTILE)
            nLast = nIndex;
    return nLast;
}

// --- Retreat ---

int32_t CArmy::CountDivisionsNotEliminated() const
{
    int32_t n = 0;
    for (const CDivision* pDivision : m_DivList)
        if (!pDivision->m_bEliminated)
            ++n;
    return n;
}

bool CArmy::ShouldRetreat()
{
    if (m_bRetreating)
        return false;
    // This stands before the frame and engagement tests, so it applies at any time in the battle,
    // even when the army is not engaged.
    if ((g_dwEditionFlags & EDITION_FLAG_YARV) && m_pCommander && m_pCommander->GetID() == LAST_STAND_COMMANDER_ID &&
        CountDivisionsNotEliminated() <= 1)
        return true;
    // The force ratio is the one UpdateTargetForceRatio stored earlier in this tick. Its default
    // of 0.0 passes this test, so an unknown ratio does not hold back a retreat.
    if (g_nFrame <= 720 || g_nFrame < 1500 || !m_bEngaged || m_dTargetForceRatio > 1.2)
        return false;
    // The share is compared in single precision, as it is kept: a share of exactly 0.2 retreats.
    if (IsStrongerInFarRows(0.6, 0) || m_fStrengthShare > 0.25f || m_bCastleBattle)
        return false;
    // A threatened general matters only for shares above 0.2 and up to 0.25: at 0.23 the army
    // leaves only if he is in danger, at 0.15 it leaves in any case.
    return m_fStrengthShare < 0.05f || IsGeneralThreatened() || m_fStrengthShare <= 0.2f;
}

// --- Morale ---

void CArmy::UseMoraleDrum()
{
    if (!m_bEngaged)
        return;
    switch (m_MoraleDrum.GetUses())
    {
    case 0:
        BeatMoraleDrum();
        break;
    case 1:
        // The first beat needs only engagement, while the second is saved until the average morale
        // has dropped below 2200.
        if (GetAverageMorale() < 2200)
            BeatMoraleDrum();
        break;
    case 2:
        if (GetAverageMorale() < 1600)
            BeatMoraleDrum();
        BeatMoraleDrum();
        break;
    default:
        // The drum itself refuses once its beats are spent.
        BeatMoraleDrum();
        break;
    }
}

void CArmy::BeatMoraleDrum()
{
    const int32_t nResult = m_MoraleDrum.Use();
    // Only a positive result makes the units cheer. Divisions acting under a false command,
    // paralysis or a lure keep the emotion they have.
    if (nResult > 0)
        for (CDivision* pDivision : m_DivList)
        {
            if (pDivision->m_bEliminated || IsUnderForcedAction(*pDivision))
                continue;
            for (CBattalion* pBattalion : pDivision->m_BattList)
                pBattalion->m_Units.SetEmotion(EMOTION_CHEER, 100);
        }
    // The pop-up is shown for failed beats too, since each result has its own message, but only to
    // the human at this machine.
    if (m_Player.IsHuman() && m_Player.IsLocalPlayer())
        PostPopupMessage(GetDrumMessageID(nResult), static_cast<void*>(nullptr));
}

bool CArmy::IsUnderForcedAction(const CDivision& division)
{
    return division.m_nFalseCommandTimer > 0 || division.m_nParalyzeTimer > 0 || division.m_nLureOutTimer > 0;
}

// Divisions are weighted by their living units: 100 units at 2000 and 300 at 1000 average 1250,
// not 1500. The sums are 64-bit because units times morale adds up quickly, and an army with
// nobody left gives 0.
int32_t CArmy::GetAverageMorale() const
{
    int64_t nSum = 0;
    int64_t nUnits = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated)
            continue;
        const int32_t nLiving = pDivision->GetUnitCount(false, true);
        nSum += static_cast<int64_t>(nLiving) * pDivision->CalculateMorale();
        nUnits += nLiving;
    }
    return nUnits > 0 ? static_cast<int32_t>(nSum / nUnits) : 0;
}

bool CArmy::IsRemainingRatioBelow(double dRatio) const
{
    int32_t nOnField = 0;
    int32_t nAll = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        nAll += pDivision->GetUnitCount(false, false);
        if (pDivision->m_bHasBattalionsInField)
            nOnField += pDivision->GetUnitCount(false, true);
    }
    // The added 1 avoids a division by zero and pulls the ratio slightly down: 50 of 100 units
    // give 50/101, which is below 0.5. Divisions without battalions in the field count only in the
    // divisor.
    return static_cast<double>(nOnField) / (nAll + 1) < dRatio;
}

void CArmy::RallyAroundRuler()
{
    // The rally depends on the ruler leading the division fetched with number 0; a ruler who
    // commands another division does not set it off.
    const CDivision* pGeneralDivision = m_DivList.GetDivision(0, false, false);
    const CPerson* pRuler = pGeneralDivision ? pGeneralDivision->m_pGeneral : nullptr;
    if (!pRuler || !pGeneralDivision->GetLeaderUnit(false, false, false) || !pRuler->IsRuler())
        return;
    const CNation* pNation = pRuler->GetNation();
    if (!pNation || !pRuler->m_pCampaign ||
        (pRuler->m_pCampaign->GetNationTraits(*pNation) & NATION_TRAIT_RULER_RALLY) == 0)
        return;
    if (!IsRemainingRatioBelow(0.5))
        return;
    // The message is posted only if at least one battalion was healed. As long as the conditions
    // hold, the healing repeats every sixteenth tick.
    bool bTreated = false;
    for (CDivision* pDivision : m_DivList)
    {
        if (!pDivision->m_bHasBattalionsInField)
            continue;
        for (CBattalion* pBattalion : pDivision->m_BattList)
        {
            if (pBattalion->m_bEliminated)
                continue;
            pBattalion->m_Units.Heal(100);
            pBattalion->m_Units.SetEmotion(EMOTION_RALLY, 15);
            bTreated = true;
        }
    }
    if (bTreated)
        PostPopupMessage(MESSAGE_RULER_RALLY, static_cast<void*>(nullptr));
}

void CArmy::UpdateTargetForceRatio()
{
    // Reset first, so that each early return leaves 0.0 and not the ratio of an earlier target.
    m_dTargetForceRatio = 0.0;
    const CDivision* pStrongest = m_DivList.GetStrongest();
    if (!pStrongest || !m_pBattlefield)
        return;
    const CPoint2i target = GetAttackTargetPoint(pStrongest->GetPosition());
    if (!m_DivList.GetNearestDivision(target, COrientation(), true, false, 10000, -1, CDivList::NO_SECTOR))
        return;
    // A square of 400 by 400 centred on the target, so the ratio describes the fight at that spot
    // and not the whole armies.
    CRect2i square(target.x - 200, target.y - 200, target.x + 200, target.y + 200);
    // The thread's scratch list: the question is asked every step.
    CBattlefieldUnitList& own = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_TARGET_OWN>();
    CBattlefieldUnitList& other = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_TARGET_OTHER>();
    m_pBattlefield->GetUnitsInRectBySide(square, &own, &other, m_nArmyIndex);
    // The added 1 keeps an empty enemy side from dividing by zero: 1000 against 499 gives 2.0, and
    // 1000 against nobody gives 1000.
    m_dTargetForceRatio = static_cast<double>(SumCombatValues(own)) / (SumCombatValues(other) + 1);
}

// --- Plan modes ---

void CArmy::FollowArmyOrder()
{
    const COrder& order = m_aOrders[0];
    if (order.m_nType == ORDER_UNSET)
    {
        for (CDivision* pDivision : m_DivList)
            pDivision->m_dwStatusFlags &= ~DWORD(DIV_FLAG_ARMY_ORDER);
        return;
    }
    // Advance is given a displacement, not a place, so the army's position and its offset are
    // taken off the target. A zero displacement is what the first tick passes.
    Advance(true, true, 0, order.m_ptTarget - m_ptPosOffset - m_ptPosition);
    // Any order other than an advance forces defence. An advance keeps an all-out or
    // engage-nearest stance, tested as bits, and turns every other stance into centre.
    if (order.m_nType != ARMY_ORDER_ADVANCE)
        m_nStance = STANCE_DEFEND;
    else if ((m_nStance & (STANCE_ALL_OUT | STANCE_ENGAGE_NEAREST)) == 0)
        m_nStance = STANCE_CENTRE;
}

void CArmy::CheckFormationBreakout()
{
    if (m_nAIPlanMode != AIPLAN_FORMATION || !m_pBattlefield)
        return;
    const CRect2i field = m_pBattlefield->GetWorldRect();
    CRect2i inner = field;
    const int32_t nQuadrant = m_Orientation.GetDirection(4, false);
    // A negative inflate shrinks the rectangle, so this cuts a strip of 250 off two opposite
    // edges: those along y for quadrants 1 and 3, those along x for the others.
    if (nQuadrant == 1 || nQuadrant == 3)
        inner.Inflate(0, -250);
    else
        inner.Inflate(-250, 0);
    int32_t nOut = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        const int32_t nNo = pDivision->m_nDivNo;
        if (nNo < 1 || nNo > 10 || nNo == 7)
            continue;
        const CPoint2i position = pDivision->GetPosition();
        // Only divisions inside the field but within the edge strip count. One that is already off
        // the field does not.
        if (field.Contains(position) && !inner.Contains(position))
            ++nOut;
    }
    if (nOut < 6)
        return;
    // The holds are lifted before the mode changes, so that no division stays held under the
    // stance plan. The stance is then worked out again, and RunPlanOfMode can already use the new
    // mode in this tick.
    ClearDivisionAIHolds();
    m_nAIPlanMode = AIPLAN_STANCE;
    UpdateStance();
}

void CArmy::ClearDivisionAIHolds()
{
    for (CDivision* pDivision : m_DivList)
        pDivision->m_dwStatusFlags &= ~DIV_STATUS_AI_HOLD;
}

void CArmy::DoStancePlan()
{
    // The number of enemy divisions alone sets the stance here, replacing what UpdateStance chose:
    // two or more mean all out, one or none means engage the nearest. The latter also switches off
    // the general and guard steps in AIMain.
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    if (enemies.GetCount() > 1)
    {
        m_nStance = STANCE_ALL_OUT;
        AttackWithAllDivisions();
    }
    else
    {
        m_nStance = STANCE_ENGAGE_NEAREST;
        AttackNearestEnemyDivisions();
    }
}

void CArmy::GiveUpDeployment()
{
    // The stance plan is run directly because RunPlanOfMode has already entered the deployment
    // case; changing the mode alone would leave the divisions without orders until the next
    // picture tick.
    SwitchToStancePlan();
    m_bStopAdvance = true;
    DoStancePlan();
}

void CArmy::DoDeploymentPlan()
{
    // Plans run on every fourth tick, so deployment gets at most the runs at ticks 4 to 32 and
    // ends at tick 36. For a castle battle only the mode changes here, and its behaviour starts
    // with the next run.
    if (m_nAITick > 35 || m_nStance == STANCE_ALL_OUT || m_dEngagementLevel > 0.0 || g_nFrame > 5400)
    {
        if (m_bCastleBattleOther)
            m_nAIPlanMode = AIPLAN_CASTLE_ATTACK;
        else if (m_bCastleBattle)
            m_nAIPlanMode = AIPLAN_CASTLE_DEFEND;
        else
            GiveUpDeployment();
        return;
    }
    if (CountDivisionsNotEliminated() < 6 && !m_bCastleBattle)
    {
        GiveUpDeployment();
        return;
    }
    // Not being ready changes nothing: the mode stays and the next run asks again, until the
    // limits above end the deployment.
    if (!IsReadyToAdvance(100))
        return;
    if (!TryDeploymentFormation())
    {
        GiveUpDeployment();
        return;
    }
    ManeuverDivisions7And11();
    if (m_nReadyCallCount > 1000 && !m_bCastleBattle)
    {
        m_bStopAdvance = true;
        SwitchToStancePlan();
    }
}

// True means that deployment may go on, also when no list exists or the current formation is kept.
// False is returned only when a new formation was chosen but can't be placed inside the field, and
// the caller then gives up deploying.
bool CArmy::TryDeploymentFormation()
{
    if (!m_pArmyFormationList || !m_pArmyFormation)
        return true;
    const int32_t nCurrentID = m_pArmyFormation->m_nID;
    CArmyFormation* pCandidate = nullptr;
    // Castle battles step through the list and ignore the change hold. In the field, special and
    // reserved formations are left as they are, with no candidate sought.
    if (m_bCastleBattle)
        pCandidate = m_pArmyFormationList->GetNextFormation(nCurrentID, -1, -1);
    else if (!m_pArmyFormationList->IsSpecialFormation(nCurrentID) &&
             !CArmyFormationList::IsReservedFormation(nCurrentID))
    {
        // The choice draws even when the hold then keeps the formation.
        pCandidate = m_pArmyFormationList->GetFormationForConditions(m_pArmyFormation, m_Situation);
        if (m_nFormationChangeHold > 0)
            pCandidate = nullptr;
    }
    if (!pCandidate || pCandidate == m_pArmyFormation)
        return true;
    if (!m_pBattlefield || !pCandidate->FitsInRect(m_Orientation, m_ptPosition, 1.0f, m_pBattlefield->GetWorldRect()))
        return false;
    ApplyFormation(pCandidate, true, true);
    return true;
}
