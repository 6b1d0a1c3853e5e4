// Whether a unit holds or routs, and what keeps it near its battalion.
#include "units/Unit.h"

#include "foundation/FlagWords.h"
#include "units/MoraleChange.h"
#include "units/Order.h"
#include "units/UnitActionCodes.h"

#include <algorithm>

namespace
{
// A division down to this many units wears its units' morale down.
constexpr int32_t REMNANT_UNITS = 3;
constexpr int32_t REMNANT_MORALE = 500;
constexpr double REMNANT_LOSS = 1.0;
constexpr double REMNANT_LOSS_WITHOUT_BONUS = 100.0;
constexpr double LEADERLESS_LOSS = -50.0;
// A general (or division commander) of this trait or ability heartens the units.
constexpr DWORD TRAIT_HEARTENING = 0x40000000;
constexpr DWORD ABILITY_GOD_OF_WAR = 0x40;
constexpr double HEARTENING_GAIN = 25.0;
constexpr double FATIGUE_SCALE = 10000.0;
constexpr double FATIGUE_FELT = 0.3;
constexpr double FATIGUE_LOSS = -1.25;
// The slow drift of a steady unit's morale.
constexpr double DRIFT_HIGH_MORALE = 1500.0;
constexpr double DRIFT_LOSS_HIGH = -1.0;
constexpr double DRIFT_LOSS = -7.0;
constexpr int32_t EMOTION_DRUMMED = 2;
// Rout chances per 10000.
constexpr int32_t ROUT_DRAW_MAX = 10000;
constexpr int32_t ROUT_CHANCE_LAST_BLOOD = 5000;
constexpr double ROUT_DIVISOR_SCALE = 7.0;
constexpr double ROUT_PANIC = -500.0;
// Healing of a division leader.
constexpr int32_t EMOTION_HEALED = 5;
constexpr int32_t EMOTION_HEALED_TIME = 15;
// A unit this far beyond its battalion's leash is sent back.
constexpr int32_t REGROUP_MARGIN = 500;
constexpr int32_t REGROUP_DELAY = 50;
constexpr int32_t REGROUP_SCATTER = 150;
constexpr int32_t REGROUP_BUSY_FRAMES = 100;
constexpr int32_t ORDER_UNIT_GO = 1;

bool Heartens(const CUnitCommander* pPerson)
{
    return pPerson &&
           ((pPerson->GetTraitFlags() & TRAIT_HEARTENING) || (pPerson->GetAbilityFlags() & ABILITY_GOD_OF_WAR));
}

// The rout chance per 10000 of a unit of the morale value.
int32_t GetRoutChance(int32_t nMorale)
{
    if (nMorale > 800)
        return 50;
    if (nMorale > 600)
        return 100;
    if (nMorale > 400)
        return 250;
    if (nMorale > 200)
        return 500;
    if (nMorale > 50)
        return 750;
    return 1000;
}
} // namespace

void CUnit::CheckRout()
{
    if (GetActionType() == ACTION_FLEE || m_nHealth <= 0)
        return;
    const double dBonus = m_pArmy ? m_pArmy->GetMoraleBonus() : 0.0;
    const int32_t M = GetMoraleValue();
    // Nothing below changes the unit's leaders, so they and their command factor (under the
    // general's weight of the rout threshold and of a loss alike) are looked up once for the
    // threshold, the losses and the heartening.
    const CUnit* pGeneral = m_pArmy ? m_pArmy->GetGeneralUnit() : nullptr;
    const CUnit* pLeader = m_pDivision ? m_pDivision->FindLeaderUnit() : nullptr;
    const double dCommand = GetCommandFactor(MORALE_GeneralWeight(), -1, pGeneral, pLeader);
    const int32_t T = static_cast<int32_t>((1.5 - dCommand) * 1000.0);
    auto lose = [this, dCommand](double dDelta)
    {
        const double c = m_pBattalion ? m_pBattalion->GetCommandFactor() : 0.0;
        m_fMorale = MORALE_AfterLoss(m_fMorale, dDelta, c, 0.5 * dCommand, m_fConditionFactor, GetLightFactor());
    };
    if (m_pDivision)
    {
        if (m_pDivision->GetUnitCount(true, true) <= REMNANT_UNITS)
        {
            // Straight off the morale, not through the leaders' damping; it stays within its range.
            if (M > REMNANT_MORALE)
                m_fMorale = std::max(0.0, m_fMorale - REMNANT_LOSS);
            if (dBonus < 1.0)
                m_fMorale = std::max(0.0, m_fMorale - REMNANT_LOSS_WITHOUT_BONUS);
        }
        if (!pLeader)
            lose(LEADERLESS_LOSS);
    }
    if (pGeneral && pGeneral->m_nHealth > 1 && Heartens(pGeneral->GetDivisionCommander()))
        ChangeMorale(HEARTENING_GAIN);
    else if (pLeader && pLeader->m_nHealth > 1 && Heartens(m_pDivision->GetCommander()))
        ChangeMorale(HEARTENING_GAIN);
    const double f = m_nFatigue / FATIGUE_SCALE;
    if (f > FATIGUE_FELT && M > T)
        lose(FATIGUE_LOSS * f * f);
    if (M > T && m_nHealth > 1)
    {
        if (!(m_pArmy && m_pArmy->HasMoraleDriftFlag(0)) && m_fMorale > DRIFT_HIGH_MORALE)
            lose(DRIFT_LOSS_HIGH);
        else if (!(m_pArmy && m_pArmy->HasMoraleDriftFlag(1)))
            lose(DRIFT_LOSS);
        return;
    }
    if (m_nEmotion == EMOTION_DRUMMED && m_nHealth > 1)
        return;
    int32_t nChance = ROUT_CHANCE_LAST_BLOOD;
    if (m_nHealth != 1)
    {
        nChance = GetRoutChance(M);
        const double dDivisor = m_pArmy ? m_pArmy->GetRoutDivisor() : 0.0;
        if (dDivisor > 1.0)
            nChance = static_cast<int32_t>(nChance / (dDivisor * ROUT_DIVISOR_SCALE));
    }
    if (RandomInRange(0, ROUT_DRAW_MAX, __LINE__) < nChance)
    {
        if (m_bNeighboursDue)
            UpdateNeighbours();
        m_lstNeighbours.ChangeMorale(ROUT_PANIC);
        StartFlight();
    }
}

void CUnit::CheckMoraleAndCohesion()
{
    CheckRout();
    UpdateFatigue();
    if (IsDivisionLeader())
    {
        const CUnitCommander* pCommander = m_pDivision ? m_pDivision->GetCommander() : nullptr;
        const double a = pCommander ? pCommander->GetHealingAmount() : 0.0;
        if (a > 0.0 && Heal(a))
            SetEmotion(EMOTION_HEALED, EMOTION_HEALED_TIME);
    }
    if (!m_pBattalion || m_nRegroupDelay != 0 ||
        !IsAwayFromBattalion(m_pBattalion->GetLeashDistance() + REGROUP_MARGIN))
        return;
    m_nRegroupDelay = REGROUP_DELAY;
    const CPoint2i centre = m_pBattalion->GetPosition();
    const int32_t dx = RandomInRange(-REGROUP_SCATTER, REGROUP_SCATTER, __LINE__);
    const int32_t dy = RandomInRange(-REGROUP_SCATTER, REGROUP_SCATTER, __LINE__);
    auto* pOrder = new COrder(__LINE__, __FILE__, ORDER_UNIT_GO, CPoint2i(centre.x + dx, centre.y + dy), -1,
                              COrientation(m_ptPosition, centre));
    m_pBattalion->GiveUnitOrder(this, pOrder, true, false, REGROUP_BUSY_FRAMES);
}
