// What the battalion's units share: morale changes, the cost of every lost unit, losses by chance,
// the fighting values its commanders give them before the battle, the shots it takes and how much of
// its surroundings is enemy.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/Truncation.h"
#include "divisions/UnitSeenSet.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/MoraleChange.h"
#include "units/Projectile.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
constexpr int32_t DIVISION_CROWD_RADIUS = 1000;
constexpr int32_t GENERAL_PRESENCE_RADIUS = 800;
constexpr int32_t LEADERSHIP_PER_MORALE = 20;
// Near the army's attack target: (2200 - distance) / 300 morale, from 1999 in.
constexpr int32_t ATTACK_TARGET_REACH = 1999;
constexpr int32_t ATTACK_TARGET_BASE = 2200;
constexpr int32_t ATTACK_TARGET_STEP = 300;
// Morale a battalion loses with a unit; more for shooters struck down while under fire.
constexpr int32_t UNIT_LOST_MORALE = -50;
constexpr int32_t ARCHER_LOST_UNDER_FIRE_MORALE = -100;
constexpr int32_t GUNNER_LOST_UNDER_FIRE_MORALE = -150;
constexpr int8_t MAX_RECENT_MISSILE_HITS = 127;
constexpr int32_t COUNTED_SHOT_STRENGTH = 128;
constexpr int32_t SHOOTER_WATCH_HALF_SIZE = 1000;
constexpr double ENGAGED_TERRAIN_SHARE = 0.1;
// Edition bits: commanders do not change their units; the editions with their own command values.
constexpr DWORD EDITION_FLAG_NO_COMMANDERS = 0x40;
constexpr DWORD EDITION_MASK_OWN_COMMAND = 0x700000;
constexpr int32_t MAX_CHANCE = 100;
constexpr int32_t MAX_ATTACK_BLOCK = 180;
constexpr double MIN_MORALE = 1500.0;
constexpr double MAX_MORALE = 3000.0;
constexpr int32_t MAX_START_FATIGUE = 5000;
constexpr double MIN_COMMAND_FACTOR = 0.001;
} // namespace

void CBattalion::AdjustMorale(int32_t nDelta)
{
    if (nDelta >= 0)
    {
        for (CUnit* pUnit : m_Units)
            if (pUnit->m_bActive)
                pUnit->ChangeMorale(nDelta);
        return;
    }
    // A loss is damped by the command factor of each unit's leaders, which depends only on its army
    // and division: looked up once for the units that share them (all of them, as a rule).
    const double dWeight = MORALE_GeneralWeight();
    const CUnitArmy* pArmy = nullptr;
    const CUnitDivision* pDivision = nullptr;
    bool bLookedUp = false;
    double dCommand = 0.0;
    for (CUnit* pUnit : m_Units)
    {
        if (!pUnit->m_bActive)
            continue;
        if (!bLookedUp || pUnit->m_pArmy != pArmy || pUnit->m_pDivision != pDivision)
        {
            bLookedUp = true;
            dCommand = pUnit->GetCommandFactor(dWeight, -1);
            pArmy = pUnit->m_pArmy;
            pDivision = pUnit->m_pDivision;
        }
        const double c = pUnit->m_pBattalion ? pUnit->m_pBattalion->GetCommandFactor() : 0.0;
        pUnit->m_fMorale = MORALE_AfterLoss(pUnit->m_fMorale, nDelta, c, 0.5 * dCommand, pUnit->m_fConditionFactor,
                                            pUnit->GetLightFactor());
    }
}

void CBattalion::UpdateMoraleFromSurroundings()
{
    if (m_pDivision && MATH_IsWithinDistance(m_ptPosition, m_pDivision->GetPosition(), DIVISION_CROWD_RADIUS))
        AdjustMorale(-1);
    if (!m_pArmy)
        return;
    const CPerson* pGeneral = m_pArmy->GetGeneral();
    const CUnit* pGeneralUnit = m_pArmy->GetGeneralUnit();
    SCommanderValues general;
    if (pGeneral && pGeneralUnit &&
        MATH_IsWithinDistance(pGeneralUnit->GetPosition(), m_ptPosition, GENERAL_PRESENCE_RADIUS) &&
        GetCommanderValues(pGeneral, &general))
        AdjustMorale(general.m_nLeadershipWithItems / LEADERSHIP_PER_MORALE);
    const CPoint2i target = m_pArmy->GetAttackTargetPoint(CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
    // An army without a target gives no bonus, even to a battalion near the unset point.
    if (target.x == CPoint2i::NO_POINT && target.y == CPoint2i::NO_POINT)
        return;
    const int32_t d = MATH_Round(MATH_Distance(m_ptPosition.x, m_ptPosition.y, target.x, target.y));
    if (d <= ATTACK_TARGET_REACH)
        AdjustMorale((ATTACK_TARGET_BASE - d) / ATTACK_TARGET_STEP);
}

int32_t CBattalion::GetUnitLostMorale(const CUnit& unit) const
{
    if (unit.m_nDamageTaken <= 0)
        return UNIT_LOST_MORALE;
    if (m_nBattalionType == 3)
        return ARCHER_LOST_UNDER_FIRE_MORALE;
    if (m_nBattalionType == 6)
        return GUNNER_LOST_UNDER_FIRE_MORALE;
    return UNIT_LOST_MORALE;
}

void CBattalion::OnUnitLost(CUnit* pUnit)
{
    if (!pUnit)
        return;
    if (!pUnit->m_bEliminated)
    {
        pUnit->m_bEliminated = true;
        --m_nUnitCount;
        // The lost unit is still active and takes the loss with the others.
        AdjustMorale(GetUnitLostMorale(*pUnit));
        RenumberUnits();
        if (m_nUnitCount <= 0)
        {
            for (CUnit* pOther : m_Units)
                pOther->m_bEliminated = true;
            if (m_pDivision)
                m_pDivision->OnBattalionEliminated(this);
        }
    }
    RecountUnits();
}

void CBattalion::RecountUnits()
{
    m_nUnitsAlive = 0;
    m_nUnitsActive = 0;
    for (const CUnit* pUnit : m_Units)
    {
        m_nUnitsAlive += pUnit->m_bAlive ? 1 : 0;
        m_nUnitsActive += pUnit->m_bActive ? 1 : 0;
    }
    if (m_nUnitsAlive == 0)
        m_bHasLivingUnits = false;
    if (m_nUnitsActive == 0)
        m_bIsStillInTheBattlefield = false;
    // The division books a battalion once and only recounts on the later reports.
    if ((!m_bHasLivingUnits || !m_bIsStillInTheBattlefield) && m_pDivision)
        m_pDivision->OnBattalionEliminated(this);
}

void CBattalion::ApplyCasualties(double dFraction, double dSpread)
{
    if (dFraction == 0.0)
        return;
    for (CUnit* pUnit : m_Units)
    {
        if (!pUnit->m_bAlive)
            continue;
        // Three draws per living unit, in this order, whether it falls or not.
        const int32_t a = CUnit::RandomInRange(0, Trunc(dSpread * 100), __LINE__);
        const int32_t s = CUnit::RandomInRange(-1, 1, __LINE__);
        const int32_t r = CUnit::RandomInRange(1, 100, __LINE__);
        if (r < a * s + Trunc(dFraction * 100) && !pUnit->IsLeaderUnit())
            RemoveAsCasualty(pUnit);
        pUnit->ChangeMorale(Trunc(dFraction * -500));
        pUnit->AddFatigue(Trunc(dFraction * 1000));
    }
}

void CBattalion::RemoveAsCasualty(CUnit* pUnit)
{
    pUnit->m_nHealth = 0;
    pUnit->m_nRegroupDelay = -1;
    pUnit->m_bRunning = false;
    pUnit->m_bAlive = false;
    pUnit->m_bActive = false;
    if (m_pBattlefield)
        m_pBattlefield->UpdateUnitCells(
            CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE), pUnit);
    OnUnitLost(pUnit);
}

bool CBattalion::GetCommanderValues(const CPerson* pPerson, SCommanderValues* pValues) const
{
    *pValues = SCommanderValues();
    return pPerson && m_pDivision && m_pDivision->GetCommanderValues(pPerson, m_nBattalionType, pValues);
}

CBattalion::SUnitCommandValues CBattalion::GetUnitCommandValues(const SCommanderValues& g, const SCommanderValues& k,
                                                                const SCommanderValues& a, bool bOwnCommandEdition)
{
    const double D = bOwnCommandEdition ? 0.1 : 0.5;
    const double E = bOwnCommandEdition ? 0.9 : 0.5;
    const double g1 = g.m_dAffinity * g.m_nChanceEntry / 200.0;
    const double h1 = (25 * g.m_nOwnTypeSkillWithItems * 0.01 + 35) * 0.01;
    const double f1 = D + E * g.m_nCombatSkillWithItems * 0.01;
    const double d3 = 0.95 * (D + E * g.m_nCombatSkillWithItems * 0.01);
    SUnitCommandValues v;
    v.m_dG = 0.65 * (0.05 * k.m_dAffinity * k.m_nChanceEntry / 200.0 + 0.95 * g1);
    v.m_dH = 0.65 * (0.05 * k.m_dAffinity * k.m_nConditionEntry / 200.0 + 0.95 * h1);
    v.m_dF = 0.65 * (0.05 * k.m_dAffinity * k.m_nAttackEntry / 200.0 + 0.95 * f1);
    v.m_dI = 0.65 * (d3 + 5);
    v.m_dJ = 0.65 * (0.05 * k.m_dAffinity * k.m_nBlockEntry / 200.0 + d3);
    v.m_dC =
        (0.05 * k.m_nBattleRating + 0.95 * (0.5 * a.m_nLeadershipWithoutItems + 0.5 * g.m_nLeadershipWithItems)) / 100;
    return v;
}

void CBattalion::ApplyCommanders(double dMoraleFactor, double dFreshness)
{
    if (g_dwEditionFlags & EDITION_FLAG_NO_COMMANDERS)
        return;
    SCommanderValues leader;
    if (!GetCommanderValues(m_pLeader, &leader))
        return; // every battalion is made with a leader; without one its units keep their values
    // A missing division or army general counts with zero values.
    SCommanderValues general, armyGeneral;
    const CPerson* pGeneral = m_pDivision ? m_pDivision->GetGeneral() : nullptr;
    const bool bHasGeneral = GetCommanderValues(pGeneral, &general);
    GetCommanderValues(m_pArmy ? m_pArmy->GetGeneral() : nullptr, &armyGeneral);
    const SUnitCommandValues v =
        GetUnitCommandValues(general, leader, armyGeneral, (g_dwEditionFlags & EDITION_MASK_OWN_COMMAND) != 0);
    m_fCommandFactor = v.m_dC > 1.0 ? 1.0 : (v.m_dC <= 0.0 ? MIN_COMMAND_FACTOR : v.m_dC);
    for (CUnit* pUnit : m_Units)
    {
        pUnit->m_nBaseChance = std::min(MAX_CHANCE, Trunc((v.m_dG + 0.35) * 100));
        pUnit->m_nCondition = std::min(MAX_CHANCE, Trunc((v.m_dH + 0.35) * 100));
        pUnit->m_nDisplayCounter += Trunc(pUnit->m_nDisplayCounter * v.m_dH);
        pUnit->m_nBlock = std::min(MAX_ATTACK_BLOCK, Trunc(pUnit->m_nBlock * (v.m_dJ + 0.35)));
        pUnit->m_nAttack = std::min(MAX_ATTACK_BLOCK, Trunc(pUnit->m_nAttack * (v.m_dF + 0.35)));
        pUnit->m_fMorale = std::clamp(pUnit->m_fMorale * v.m_dI * dMoraleFactor, MIN_MORALE, MAX_MORALE);
        pUnit->m_nFatigue = std::clamp(MAX_START_FATIGUE - Trunc(MAX_START_FATIGUE * dFreshness), 0, MAX_START_FATIGUE);
        pUnit->UpdateConditionFactor();
        if (pUnit->IsLeaderUnit() && bHasGeneral)
        {
            pUnit->m_fArmourMax = pUnit->m_fArmourMax * general.m_nCombatSkillWithItems / 50;
            pUnit->m_nMaxHealth += pUnit->GetCommanderBonusC(1);
            pUnit->m_nHealth = pUnit->m_nMaxHealth;
        }
    }
}

void CBattalion::RecordShot(CProjectile* pProjectile)
{
    if (!pProjectile)
        return;
    if (m_nRecentMissileHits < MAX_RECENT_MISSILE_HITS && pProjectile->m_nStrength < COUNTED_SHOT_STRENGTH)
        ++m_nRecentMissileHits;
    m_pLastShooterBattalion = dynamic_cast<CBattalion*>(pProjectile->GetShooterBattalion());
}

void CBattalion::UpdateEnemyShare()
{
    if (IsShooterType())
        UpdateShooterEnemyShare();
    else
        UpdateEngagedEnemyShare();
}

void CBattalion::UpdateShooterEnemyShare()
{
    m_lstNearEnemies.RemoveAll();
    if (m_pBattlefield && m_pArmy)
    {
        const CRect2i watch(m_ptPosition.x - SHOOTER_WATCH_HALF_SIZE, m_ptPosition.y - SHOOTER_WATCH_HALF_SIZE,
                            m_ptPosition.x + SHOOTER_WATCH_HALF_SIZE, m_ptPosition.y + SHOOTER_WATCH_HALF_SIZE);
        // The thread's scratch list: every shooter battalion asks it every step.
        CBattlefieldUnitList& found = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_SHOOTER_WATCH>();
        m_pBattlefield->GetEnemyUnitsInRect(watch, &found, m_pArmy);
        for (int32_t i = 0; i < found.GetCount(); ++i)
            if (CUnit* pUnit = CUnit::From(found.GetAt(i)))
                m_lstNearEnemies.AddTail(pUnit);
    }
    const int32_t n = m_lstNearEnemies.GetCount(true, true, CUnitList::GROUND_ANY);
    if (m_fEnemyShare != 0.0 && n == 0)
        m_fEnemyShare = 0.0;
    else if (m_fEnemyShare == 0.0 && n > 0)
    {
        // The shooters wake up at once when the first enemy comes into view.
        for (CUnit* pUnit : m_Units)
            pUnit->m_bThinkRequested = true;
        m_fEnemyShare = 1.0;
    }
}

void CBattalion::UpdateEngagedEnemyShare()
{
    if (m_Action.m_nType == 4)
    {
        m_fEnemyShare = 1.0;
        return;
    }
    const int32_t h = CountHostilesOnOwnGround();
    m_lstNearEnemies.RemoveAll();
    BATT_AppendUniqueUnits(m_lstNearEnemies, m_aHostileUnits[PERIMETER_OWN_GROUND], PERIMETER_PARTS);
    const int32_t c = m_Units.GetCount(true, false, CUnitList::GROUND_ANY);
    // Nobody able and nobody hostile: no enemy share.
    m_fEnemyShare = c + h == 0 ? 0.0 : 1.0 - static_cast<double>(c) / (c + h);
    if (m_fEnemyShare > 0.0)
        return;
    // Units already locked in fighting ground count for a little each.
    for (const CUnit* pUnit : m_Units)
        if (pUnit->m_dwTerrainFlags & CUnit::ENGAGEMENT_TERRAIN_MASK)
            m_fEnemyShare += ENGAGED_TERRAIN_SHARE;
}
