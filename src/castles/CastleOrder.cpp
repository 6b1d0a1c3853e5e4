// The people of a castle: the share factor of its philosophies, public order from tax burden and
// government, unrest and revolt, the governor's honour rubbing off on the generals, the training of
// political skill, and the payroll, upkeep and problem flags the advisers read.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/CastleSituationBits.h"
#include "castles/CastleSuppression.h"

#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int32_t CAUSE_CASTLE = 8;
constexpr DWORD FLAG_SLOW_UNREST = 0x80000;
constexpr int32_t UNREST_RANGE = 5400;
constexpr int32_t SUPPRESSION_RANGE = 65;
constexpr int32_t RELATION_OWN_SIDE = 32;
constexpr int32_t REVOLT_UNREST = 51;

// Weights of tax relief, administration and government in the order score, by population.
struct SOrderWeights
{
    // An exclusive upper bound: a population of exactly 30000 falls to the next row.
    int32_t nBelowPopulation;
    double a, b, c;
};
// UpdateOrder takes the first row that fits, so the rows must stay in rising order of population.
// Small castles are judged almost wholly by tax relief; from 250000 people on no row fits and the
// three parts weigh the same.
constexpr SOrderWeights ORDER_WEIGHTS[] = {
    {30000, 0.98, 0.01, 0.01},    {50000, 0.9, 0.05, 0.05},     {80000, 0.8, 0.1, 0.1},
    {100000, 0.68, 0.16, 0.16},   {150000, 0.51, 0.245, 0.245}, {200000, 0.43, 0.285, 0.285},
    {250000, 0.37, 0.315, 0.315},
};

// The file and line handed on are those of this helper, so they are the same for every draw made
// through it.
int32_t DrawOrderRandom(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}
} // namespace

// The argument is ignored, so GetGovernmentQuality and DriftGeneralsHonour get the same value for
// their different numbers. Outside the two editions that always give 1, a castle whose three
// shares sum to 0 gets half.
double CCastle::GetShareFactor(int32_t) const
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_BEXA || edition == EDITION_CIRN)
        return 1.0;
    return m_adPhilosophyShares[0] + m_adPhilosophyShares[1] + m_adPhilosophyShares[2] <= 0.0 ? 0.5 : 1.0;
}

// Blends the governor's skill c with the ruler's factor e, mostly through their product, so one
// good half cannot make up for a poor other. Skill 50 gives c = 0.55, and with e = 0.4 the blend
// is 0.06 + 0.0825 + 0.154 = 0.2965, then scaled by the development factor. A missing governor
// leaves c at 0.1 and a missing owner e at 0.01, so the blend does not drop to 0.
double CCastle::GetAdministrationFactor()
{
    const double a = GetDevelopmentFactor(5);
    const double p = m_pGovernor ? m_pGovernor->m_nPoliticalSkill * 0.01 : 0.0;
    const double c = 0.9 * p + 0.1;
    const double e = HasCampaignOwner() ? m_pCampaignData->GetRulerPoliticalFactor(m_nOwnerNationID, 0) : 0.01;
    const double g = 0.15 * e + 0.15 * c + 0.7 * e * c;
    const int32_t nPopulation = GetPopulation();
    if (nPopulation <= 250000)
        return g * a;
    // Beyond 250000 people the factor falls in a straight line: half is left at 625000, and from
    // 1000000 on it stays at 0 instead of turning negative.
    return g * a * std::max(0.0, (1000000.0 - nPopulation) / 750000.0);
}

// The same blend as in GetAdministrationFactor with the ruler's factor for 4, but without the
// development factor and the fall for large populations.
double CCastle::GetGovernmentQuality() const
{
    const double p = m_pGovernor ? m_pGovernor->m_nPoliticalSkill * 0.01 : 0.0;
    const double c = 0.9 * p + 0.1;
    const double d = HasCampaignOwner() ? m_pCampaignData->GetRulerPoliticalFactor(m_nOwnerNationID, 4) : 0.01;
    return (0.15 * d + 0.15 * c + 0.7 * c * d) * GetShareFactor(0) * 0.5;
}

// ProcessTurn calls this after UpdateUnrest, so unrest reacts to the order of the turn before, and
// after UpdatePhilosophyShares, whose shares reach the score through GetGovernmentQuality.
void CCastle::UpdateOrder()
{
    const double a = m_dTaxRelief = GetTaxRelief();
    const double b = m_dAdministration = GetAdministrationFactor();
    const double c = m_dGovernment = GetGovernmentQuality();
    double dScore = (a + b + c) * 100.0 * 0.33333333;
    for (const SOrderWeights& weights : ORDER_WEIGHTS)
        if (GetPopulation() < weights.nBelowPopulation)
        {
            // With 60000 people the 80000 row applies: a = 0.9, b = 0.5 and c = 0.3 give 0.72 +
            // 0.05 + 0.03, a score of 80.
            dScore = (weights.a * a + weights.b * b + weights.c * c) * 100.0;
            break;
        }
    int32_t s = std::max(1, MATH_Round(dScore));
    // Heavy taxes press the score down further: a = 0.4 turns 60 into 1.4 * 60 * 0.5 = 42.
    if (a < 0.5)
        s = static_cast<int32_t>((a + 1.0) * s * 0.5);
    const int32_t nOld = m_nOrder;
    // Order moves about a quarter of the way to the score each turn: 60 with a score of 80 becomes
    // 45 + 20 = 65.
    m_nOrder = MATH_Round(nOld * 0.75) + MATH_Round(s * 0.25);
    m_nOrderChange = m_nOrder - nOld;
    // Popularity moves only when order leaves the middle: a rise that ends above 50 earns a point
    // and a fall that ends below 50 costs one. A climb from 30 to 40 changes nothing.
    int32_t d = 0;
    if (m_nOrderChange > 0 && m_nOrder > 50)
        d = 1;
    else if (m_nOrderChange < 0 && m_nOrder < 50)
        d = -1;
    if (d == 0 || !HasCampaignOwner())
        return;
    // The ruler, the prime minister and the governor share the people's mood.
    if (CPerson* pRuler = m_pCampaignData->GetNationRuler(m_nOwnerNationID, false))
        m_pCampaignData->AdjustPopularity(*pRuler, d, CAUSE_CASTLE);
    if (CPerson* pMinister = m_pCampaignData->FindPerson(m_pCampaignData->GetPrimeMinisterID(m_nOwnerNationID)))
        m_pCampaignData->AdjustPopularity(*pMinister, d, CAUSE_CASTLE);
    if (m_pGovernor)
        m_pCampaignData->AdjustPopularity(*m_pGovernor, d, CAUSE_CASTLE);
}

void CCastle::UpdateUnrest()
{
    const int32_t nUnrestOnEntry = m_nUnrest;
    int64_t u = m_nUnrest;
    // While a revolt lasts no new unrest is added; only the decay and suppression below act on it.
    if (!m_bInRevolt)
    {
        // Discontent counts by its square: order 40 adds 3600 * 0.0015, rounded to 5, or 3 with
        // the slow flag.
        const double k = (m_dwFlags & FLAG_SLOW_UNREST) != 0 ? 0.00075 : 0.0015;
        const double dDiscontent = 100.0 - m_nOrder;
        u = std::min<int64_t>(100, u + MATH_Round(dDiscontent * dDiscontent * k));
        if (m_pCampaignData)
        {
            CCastleList nearby;
            m_pCampaignData->GetCastleList().CollectWithinMoveTime(m_ptMapPosition, &nearby, RELATION_OWN_SIDE,
                                                                   UNREST_RANGE, GetNationID());
            u = std::min<int64_t>(100, u + nearby.GetAverageUnrest(-1) / 5);
            nearby.RemoveAll(false);
        }
    }
    if (u > 0)
    {
        // Unrest becomes a number of rebels, loses those the soldiers hold down and turns back
        // into a percentage. Unrest 40 decays to 38, which is 7600 of 20000 people; a castle
        // strength of 400 and armies of 100 hold (225 + 500) * 5 = 3625, so 3975 rebels remain and
        // unrest is 19.
        u = MATH_Round(u * 0.95);
        const int32_t m = MATH_Round(GetEffectiveStrength(0) * 0.25);
        const int64_t nArmies = HasCampaignOwner()
                                    ? m_pCampaignData->GetArmyStrengthInRange(m_nOwnerNationID, RELATION_SUPPRESSING,
                                                                              SUPPRESSION_RANGE, m_ptMapPosition)
                                    : 0;
        const float fForce = static_cast<float>(MATH_Round(m * 2.25) + 5 * nArmies) * 5.0f;
        const int64_t nPopulation = GetPopulation();
        const int64_t nRebels = u * nPopulation / 100 - MATH_RoundFloat(fForce);
        // Without people there are no rebels.
        u = nRebels < 1 || nPopulation <= 0 ? 0 : std::clamp<int64_t>(nRebels * 100 / nPopulation, 0, 100);
    }
    m_nUnrest = static_cast<int32_t>(u);
    // The chance grows with the square of unrest, from about 13 per cent at 51 to about half at
    // 100. The draw comes last in the condition, so a castle that is calm or already in revolt
    // takes no number from the random stream here.
    if (m_nUnrest >= REVOLT_UNREST && !m_bInRevolt && DrawOrderRandom(0, 20000) <= m_nUnrest * m_nUnrest)
        m_bInRevolt = true;
    if (!m_bInRevolt)
        return;
    // The revolt's loss goes to the resource block, which takes nothing from it; the draw is kept.
    DrawOrderRandom(1, std::max(1, nUnrestOnEntry));
    // These losses return every turn of the revolt, including the turn it breaks out and the one
    // it ends, and weigh most on the ruler.
    if (HasCampaignOwner())
    {
        if (CPerson* pRuler = m_pCampaignData->GetNationRuler(m_nOwnerNationID, false))
            m_pCampaignData->AdjustPopularity(*pRuler, -3, CAUSE_CASTLE);
        if (CPerson* pMinister = m_pCampaignData->FindPerson(m_pCampaignData->GetPrimeMinisterID(m_nOwnerNationID)))
            m_pCampaignData->AdjustPopularity(*pMinister, -2, CAUSE_CASTLE);
        if (m_pGovernor)
            m_pCampaignData->AdjustPopularity(*m_pGovernor, -1, CAUSE_CASTLE);
    }
    // A revolt can end only below 30, and more easily the lower unrest is: at 20 about 60 per cent
    // of draws end it and unrest drops to 10. At 0 it ends for certain.
    if (m_nUnrest < 30 && DrawOrderRandom(1, 50) > m_nUnrest)
    {
        m_nUnrest -= m_nUnrest / 2;
        m_bInRevolt = false;
    }
}

void CCastle::DriftGeneralsHonour()
{
    // a gives the drift's direction and strength. A governor of honour 80 gives 30; a share factor
    // of 0.5 takes 100 off, which turns even that into a pull downwards. At 0 the method returns
    // before any draw.
    int32_t a = m_pGovernor ? m_pGovernor->m_nHonour - 50 : 0;
    a += 2 * MATH_Round((GetShareFactor(7) - 1.0) * 100.0);
    if (a == 0 || !m_pCampaignData)
        return;
    for (CPerson* pPerson : m_PersonList)
    {
        if (!pPerson || pPerson == m_pGovernor || (pPerson->m_dwJob & PERSON_JOB_GENERAL) == 0 ||
            pPerson->m_nHonour < 10 || pPerson->m_nHonour > 90)
            continue;
        const int32_t nDistance = 50 - pPerson->m_nHonour;
        // Two draws must succeed: a = 30 passes the first in about 6 per cent of cases, and the
        // second grows harder with the distance from 50, from certain at honour 50 to about 89 per
        // cent at 20. Generals outside 10 to 90 were skipped above and no longer drift.
        if (DrawOrderRandom(1, 500) <= std::abs(a) && nDistance * nDistance < DrawOrderRandom(1, 8100))
            m_pCampaignData->AdjustHonour(*pPerson, a > 0 ? 1 : -1);
    }
}

void CCastle::TrainPersons()
{
    const int32_t nPopulation = GetPopulation();
    const int32_t nPrestige = GetPrestige();
    // An empty castle trains whenever it has any prestige.
    const double dChance =
        nPopulation > 0 ? std::min(1.0, static_cast<double>(nPrestige) / nPopulation) : (nPrestige > 0 ? 1.0 : 0.0);
    // One draw decides for the whole castle and must lie below the chance in per cent: a chance of
    // 0.25 lets 1 to 24 through.
    if (DrawOrderRandom(1, 100) >= dChance * 100.0)
        return;
    // Each person then draws for himself: job rank 500 succeeds about one time in ten.
    // Intelligence is the ceiling, so skill 60 with intelligence 60 stays at 60.
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->GetJobRank() > DrawOrderRandom(1, 5000))
            pPerson->m_nPoliticalSkill =
                std::clamp(std::min(pPerson->m_nPoliticalSkill + 1, pPerson->m_nIntelligence), 1, 99);
}

// Each paid person costs a whole number of units, one for every 40 points of job rank and at least
// one: rank 130 at a factor of 2.0 costs 6. Persons with negative loyalty are not paid.
int32_t CCastle::GetPayroll() const
{
    int64_t nSum = 0;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsActiveAdult() && pPerson->GetLoyalty() >= 0)
            nSum += MATH_Round(std::max(1, pPerson->GetJobRank() / 40) * m_dPayrollFactor);
    return CASTLE_ClampToInt(nSum);
}

// Each level costs one unit on top of the payroll. Type 2 is left out, and type 7 counts only
// while the castle has a special unit.
int32_t CCastle::GetTotalUpkeep() const
{
    int64_t nSum = int64_t{GetPayroll()};
    for (int32_t nType : {1, 4, 6, 3, 5})
        nSum += GetDevelopmentLevel(nType);
    if (m_nSpecialUnitID != -1)
        nSum += GetDevelopmentLevel(7);
    return CASTLE_ClampToInt(nSum);
}

// The whole price of a building is its monthly price times its months, so 300 over 6 months is
// 1800; an unknown type or a missing development costs 0.
int32_t CCastle::GetDevelopmentBuildCost(int32_t nType) const
{
    const CTerritory* pDevelopment = FindDevelopment(nType);
    if (nType < 1 || nType > 7 || !pDevelopment)
        return 0;
    return CASTLE_ClampToInt(int64_t{GetDevelopmentMonthlyPrice(nType)} * pDevelopment->m_nBuildMonths);
}

DWORD CCastle::GetProblemFlags(const CPerson* pAdviser, DWORD dwFlags)
{
    if (!pAdviser)
        return dwFlags;
    // A test whose divisor is 0 does not hold.
    const auto below1 = [](double dValue, double dDivisor) { return dDivisor != 0.0 && dValue / dDivisor < 1.0; };
    // Each bit is cleared as well as set, so a problem that has passed disappears from the
    // caller's flags while bits not tested here are kept.
    const auto setBit = [&dwFlags](DWORD dwBit, bool bOn) { dwFlags = bOn ? (dwFlags | dwBit) : (dwFlags & ~dwBit); };
    const bool bPoor = m_Resource.m_nGold < 500;
    const bool bDisorder = m_nOrder < 50;
    const double dTax = GetTaxIncome(false, 1.0);
    setBit(CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW, GetSupplyRatio() < 1.0);
    setBit(CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW,
           below1(m_Resource.GetSoldiers(false, true, 0, -1), GetReserveSoldiers(0)));
    // Low income alone is no problem while the treasury holds 500 gold or more; the salary test
    // below follows the same rule.
    setBit(CASTLE_SITUATION_INCOME_TOO_LOW, below1(dTax, GetTotalDevelopmentLevel()) && bPoor);
    setBit(CASTLE_SITUATION_NEED_TO_PAY_SALARY, below1(dTax, GetPayroll()) && bPoor);
    // The three complaints of the people also need order below 50, so a content castle raises none
    // of them however weak its values are.
    setBit(CASTLE_SITUATION_PEOPLE_NEED_FOOD, GetTaxRelief() < 0.95 && bDisorder);
    setBit(CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT, GetAdministrationFactor() < 0.5 && bDisorder);
    setBit(CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL, GetGovernmentQuality() < 0.5 && bDisorder);
    return dwFlags;
}
