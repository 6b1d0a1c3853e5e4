// The values the fighting code reads of a unit: morale and its changes, the combat and condition
// factors, the command factor of its leaders, armour, the engagement distances, fatigue and the
// booking of a lost unit.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "units/MoraleChange.h"

#include <algorithm>
#include <cmath>

namespace
{
// The weather kind of rain.
constexpr int32_t WEATHER_RAIN = 1;
// The rooted editions (Yarv, Bexa, Cirn, Dolv).
constexpr DWORD EDITIONS_ROOTED = 0x2700000;
// Computer armies lean on their leaders (4) or fight under them (8).
constexpr DWORD EDITION_FLAG_AI_LEADERSHIP = 0x4;
constexpr DWORD EDITION_FLAG_AI_WEAKER = 0x8;

// True when at least one bit of the mask is set, so a mask of several editions matches each one of
// them.
bool HasEditionFlags(DWORD dwMask)
{
    return (g_dwEditionFlags & dwMask) != 0;
}
} // namespace

bool CUnit::Heal(double dAmount)
{
    // Taken before the health changes: afterwards a unit healed to its maximum would look as if it
    // had needed nothing.
    const bool bHealed = dAmount > 0.0 && m_nHealth < m_nMaxHealth;
    m_nHealth += static_cast<int32_t>(dAmount);
    m_nHealth = std::min(m_nHealth, m_nMaxHealth);
    return bHealed;
}

int32_t CUnit::GetMoraleValue() const
{
    const double dBonus = m_pArmy ? m_pArmy->GetMoraleBonus() : 0.0;
    // The sum is truncated, not its parts: a bonus of 0.5 and morale 899.6 give 900, where
    // truncating first would give 899.
    return static_cast<int32_t>(dBonus + m_fMorale);
}

// A change of 0 counts as a gain. m_fCombatFactor is not refreshed here; it follows the new morale
// only when UpdateCombatFactor runs.
void CUnit::ChangeMorale(double dDelta)
{
    const double c = m_pBattalion ? m_pBattalion->GetCommandFactor() : 0.0;
    // A gain owes nothing to the leaders' damping: their command factor is not looked up.
    if (dDelta >= 0.0)
        m_fMorale = MORALE_AfterGain(m_fMorale, dDelta, c);
    else
        m_fMorale = MORALE_AfterLoss(m_fMorale, dDelta, c, 0.5 * GetCommandFactor(MORALE_GeneralWeight(), -1),
                                     m_fConditionFactor, GetLightFactor());
}

void CUnit::UpdateCombatFactor()
{
    // Morale 1400 gives 0.495 * ln(7.15) + 0.1, about 1.07; the cap of 2.0 is reached near morale
    // 9260. The logarithm needs morale above -30.
    m_fCombatFactor = std::min(2.0, 0.55 * 0.9 * std::log(0.15 * (m_fMorale / 30.0 + 1.0)) + 0.1);
}

void CUnit::UpdateConditionFactor()
{
    // Condition 99 gives 0.55 * ln(10), about 1.27; condition 9 gives 0 and anything lower a
    // negative factor.
    m_fConditionFactor = 0.55 * std::log(0.1 * (m_nCondition + 1));
}

// Shooters gain a tenth of the boost on their shot attack, others the whole of it on their attack.
// With dX 0.5, attack 100 becomes 150 and condition 60 becomes 75. Repeated boosts multiply, since
// the stored values themselves are changed.
void CUnit::ApplyBoost(double dX)
{
    if (IsShooterKind())
        m_nShotAttack = static_cast<int32_t>((0.1 * dX + 1.0) * m_nShotAttack);
    else
        m_nAttack = static_cast<int32_t>((dX + 1.0) * m_nAttack);
    m_nCondition = std::min(99, static_cast<int32_t>((0.5 * dX + 1.0) * m_nCondition));
    // The factor is kept, not computed on reading, so it must be renewed whenever the condition
    // changes.
    UpdateConditionFactor();
}

int32_t CUnit::GetCombatValue() const
{
    // Attack 100 at condition 99 and morale 1400 gives 100 * 1.266 * 1.074, cut to 135. The floor
    // of 14 also catches the zero or negative product of a low condition.
    return std::max(14, static_cast<int32_t>(m_nAttack * m_fConditionFactor * m_fCombatFactor));
}

const CUnitCommander* CUnit::GetGeneralCommander() const
{
    CUnit* pGeneral = m_pArmy ? m_pArmy->GetGeneralUnit() : nullptr;
    return pGeneral ? pGeneral->GetDivisionCommander() : nullptr;
}

double CUnit::GetCommandFactor(double dGeneralWeight, int32_t nDivisionType) const
{
    return GetCommandFactor(dGeneralWeight, nDivisionType, m_pArmy ? m_pArmy->GetGeneralUnit() : nullptr,
                            m_pDivision ? m_pDivision->FindLeaderUnit() : nullptr);
}

double CUnit::GetCommandFactor(double dGeneralWeight, int32_t nDivisionType, const CUnit* pGeneralUnit,
                               const CUnit* pLeaderUnit) const
{
    const double w = std::clamp(dGeneralWeight, 0.0, 1.0);
    const CUnitCommander* pGeneral = pGeneralUnit ? pGeneralUnit->GetDivisionCommander() : nullptr;
    const double g = pGeneral ? pGeneral->GetLeadership() / 100.0 : 0.0;
    double d = 0.0;
    // The leader unit only decides whether the division is led; the commander's values are read
    // through this unit.
    const CUnitCommander* pCommander = pLeaderUnit ? GetDivisionCommander() : nullptr;
    if (pCommander)
        d = (nDivisionType == -1 ? pCommander->GetLeadership() : pCommander->GetDivisionTypeSkill(nDivisionType)) /
            100.0;
    double r = d * (1.0 - w) + g * w;
    const bool bComputer = m_pArmy && !m_pArmy->IsHumanPlayer();
    // The first flag wins when both are set. The 0.75 above becomes 0.9375 under it and 0.5625
    // under the other; the floor of 0.4 means that a computer army gets at least 0.5.
    if (HasEditionFlags(EDITION_FLAG_AI_LEADERSHIP) && bComputer)
        r = std::min(1.0, std::max(r, 0.4) * 1.25);
    else if (HasEditionFlags(EDITION_FLAG_AI_WEAKER) && bComputer)
        r *= 0.75;
    return r;
}

double CUnit::GetLightFactor() const
{
    return m_pArmy ? m_pArmy->GetLightFactor() : 1.0;
}

void CUnit::UpdateArmourMax()
{
    // Each bound belongs to the next band: block 19 gives 20, block 20 gives 22.
    int32_t nBand;
    if (m_nBlock < 15)
        nBand = 15;
    else if (m_nBlock < 20)
        nBand = 20;
    else if (m_nBlock < 25)
        nBand = 22;
    else if (m_nBlock < 30)
        nBand = 25;
    else if (m_nBlock < 40)
        nBand = 30;
    else
        nBand = 35;
    // Worked out afresh from the block on each call, so the order factors below do not pile up.
    // Block 18 gives 100: 80 when charging, 90 when attacking, 30 under an order not listed.
    m_fArmourMax = nBand * 5.0;
    switch (GetDivisionOrderType())
    {
    case ORDER_CHARGE:
        m_fArmourMax *= 0.8;
        break;
    case ORDER_ATTACK:
    case 0x1000:
        m_fArmourMax *= 0.9;
        break;
    case ORDER_REGROUP:
    case ORDER_STAND_GUARD:
    case ORDER_DEFEND:
        break;
    default:
        m_fArmourMax *= 0.3;
        break;
    }
    // Armour is only cut down to the new maximum; a maximum that rises again does not restore it.
    if (m_fArmour > m_fArmourMax)
        m_fArmour = m_fArmourMax;
}

int32_t CUnit::GetEngageRadius() const
{
    // A unit without a division counts as unsettled. Being settled widens the radius for a charge,
    // attack or defence but narrows it on guard: reach 35 gives 155 when charging and 85 on guard,
    // against 115 for both when unsettled.
    const bool bSettled = m_pDivision && m_pDivision->IsSettled();
    switch (GetDivisionOrderType())
    {
    case ORDER_CHARGE:
    case ORDER_ATTACK:
        return m_nReach + (bSettled ? 120 : 80);
    case ORDER_STAND_GUARD:
        return m_nReach + (bSettled ? 50 : 80);
    case ORDER_DEFEND:
        return m_nReach + (bSettled ? 100 : 80);
    default:
        return m_nReach + 50;
    }
}

int32_t CUnit::GetPursuitMargin() const
{
    switch (GetDivisionOrderType())
    {
    case ORDER_CHARGE:
        return m_bHeld ? 150 : 50;
    case ORDER_ATTACK:
        return 150;
    case ORDER_STAND_GUARD:
        return 80;
    case ORDER_DEFEND:
        return 100;
    default:
        return 50;
    }
}

bool CUnit::IsAwayFromBattalion(int32_t nDistance) const
{
    if (!m_pBattalion)
        return false;
    const CPoint2i centre = m_pBattalion->GetPosition();
    // Away means outside both the reach and the battalion's own ground: the reach, a few
    // instructions, spares most units the ground's rectangle.
    if (MATH_IsWithinDistanceXY(m_ptPosition.x, m_ptPosition.y, centre.x, centre.y, nDistance))
        return false;
    CRect2i rc = m_pBattalion->GetOwnGroundPerimeterRect();
    const CPoint2i rcCentre = rc.GetCenter();
    // The rectangle keeps its size and is moved to centre on the battalion's position: a centre of
    // (100,100) and a position of (130,90) shift it by (30,-10).
    rc = rc.GetOffsetBy(CPoint2i(centre.x - rcCentre.x, centre.y - rcCentre.y));
    return !rc.ContainsInclusive(m_ptPosition);
}

bool CUnit::IsAwayFromDivision(int32_t nDistance) const
{
    if (!m_pDivision)
        return false;
    // Unlike the battalion's, this rectangle is used where it lies, without being centred on the
    // position.
    if (m_pDivision->GetOwnGroundRect().ContainsInclusive(m_ptPosition))
        return false;
    return !MATH_IsWithinDistance(m_ptPosition, m_pDivision->GetPosition(), nDistance);
}

void CUnit::SpareLeader()
{
    const CUnitCommander* pCommander = m_pBattalion ? m_pBattalion->GetCommander() : nullptr;
    if (!pCommander)
        return;
    if (pCommander->IsImmortal())
    {
        m_nHealth = 1;
        return;
    }
    // Rolled before the edition is looked at, so every commander who is not immortal costs one
    // roll, even where the wounds alone would spare him.
    const bool bDies = pCommander->RollDeathFromWounds();
    const bool bWoundsTooDeep = m_nDamageTaken >= 2 * pCommander->GetVitality();
    if (HasEditionFlags(EDITIONS_ROOTED))
    {
        // Here death needs both the roll and the wounds: at vitality 40, damage of 80 or more.
        // Health 1 spares the unit; otherwise its health stays as it is.
        if (!bDies || !bWoundsTooDeep)
            m_nHealth = 1;
        return;
    }
    if (bDies && bWoundsTooDeep)
        return;
    const bool bLeaderLoss = m_pArmy && m_pArmy->HasLeaderLoss();
    // In the other editions an army with the leader-loss state spares only its general once the
    // test above has not already let him die.
    if (!bLeaderLoss || IsGeneral())
        m_nHealth = 1;
}

void CUnit::UpdateFatigue()
{
    const CUnitCommander* pCommander = GetDivisionCommander();
    if (pCommander && pCommander->GetFatigueBonus() != 0)
        AddFatigue(pCommander->GetFatigueBonus());
    if (m_pBattlefield)
    {
        // Heavy rain cools a tired unit a little.
        const CWeatherParams& weather = m_pBattlefield->GetWeather();
        // The cast drops the fraction, so a strength of 0.755 gives 75 and does not count.
        if (weather.m_nPrecipKind == WEATHER_RAIN &&
            static_cast<int32_t>(weather.GetPrecipitationStrength() * 100.0) > 75 && m_nFatigue > 500)
            AddFatigue(-1);
    }
    const bool bRooted = HasEditionFlags(EDITIONS_ROOTED);
    // Integer time steps that raise fatigue as the battle goes on. Without the rooted flags the
    // first 36 are free: at 360 frames a step, nothing more is added before frame 13320.
    int32_t h = g_nFrame / (HasEditionFlags(EDITION_FLAG_BEXA) ? 1200 : 360);
    if (!bRooted)
        h -= 36;
    if (h <= 0)
        return;
    const bool bFatigueFlag = m_pArmy && m_pArmy->HasFatigueFlag();
    const int32_t c = bFatigueFlag ? h + 3 : 0;
    const bool bEarly = bRooted ? h < 6 : h <= 36;
    if (bEarly || (m_pArmy && m_pArmy->HasRestFlag()))
    {
        AddFatigue(c);
        return;
    }
    // At h = 60, armies 1 and 3 add 23 and the others 43. The division comes first, so h = 59
    // gives 22 and 41.
    AddFatigue(m_nArmyNo == 1 || m_nArmyNo == 3 ? h / 3 + 3 : 2 * (h / 3) + 3);
}

void CUnit::CountAsLost()
{
    if (m_bEliminated)
        return;
    // The mark set below keeps this from happening again while the army carries it.
    if (m_pArmy && m_pArmy->PassesLeadersTest() && !m_pArmy->HasLostLeaderMark() && m_pArmy->LetsLeadersFall() &&
        m_pArmy->GetDivisionCount() > 3)
    {
        if (m_pBattalion)
            m_pBattalion->SetLeaderLost();
        m_pArmy->SetLeaderLoss();
        m_pArmy->SetLostLeaderMark();
    }
    HideSprites();
    // The penalties add up by unit type: type 0 costs its battalion, division and army morale,
    // type 1 the first two, types 2 and 3 the battalion alone.
    if (m_bAlive)
    {
        const bool bBattalion = m_nUnitType <= 3;
        if (bBattalion && m_pBattalion)
            m_pBattalion->AdjustMorale(-150);
        if (m_nUnitType <= 1 && m_pDivision)
            m_pDivision->AdjustMorale(-350);
        if (m_nUnitType == 0 && m_pArmy)
            m_pArmy->AdjustMorale(-1500);
    }
    if (m_pBattalion)
        m_pBattalion->OnUnitLost(this);
    m_nRegroupDelay = -1;
}
