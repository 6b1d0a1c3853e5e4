// The army's picture of the battle, rebuilt from the sector tallies on the AI's picture ticks: a
// situation code that classes the strength balance of each pair of bands, of the army's own edge,
// of the far edge and overall, the army's share of the strength of both sides, and the situation
// record against which the battle conditions of the formation in force are tested.
#include "army/Army.h"
#include "army/ArmyGeometry.h"
#include "army/ArmyPlanTests.h"

#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <climits>
#include <cstdlib>

namespace
{
// The class codes of the situation code and where each goes.
constexpr int32_t CLASS_STRONG = 1;
constexpr int32_t CLASS_LOSING = 2;
constexpr int32_t CLASS_EVEN = 3;
constexpr int32_t CLASS_EMPTY = 4;
constexpr int32_t CLASS_PRESSED_NEAR = 6;
constexpr int32_t CLASS_WEAK = 7;
constexpr int32_t SHIFT_BANDS_4_AND_5 = 0;
constexpr int32_t SHIFT_BANDS_2_AND_3 = 3;
constexpr int32_t SHIFT_BANDS_0_AND_1 = 6;
constexpr int32_t SHIFT_OWN_EDGE = 9;
constexpr int32_t SHIFT_SHARE = 15;
constexpr int32_t SHIFT_FAR_EDGE = 18;
constexpr int32_t SITUATION_ALWAYS = 0x2000;

// The aggression factor of an army whose commander cannot lead it.
constexpr float NO_COMMANDER_AGGRESSION = 0.5f;

// Reinforcements count in the share only for the abler AI levels.
constexpr int32_t REINFORCEMENT_AI_LEVEL = 2;
constexpr int32_t PENDING_REINFORCEMENT_STRENGTH = 500;

struct CPairRows
{
    int32_t nFirst, nLast;
};
constexpr CPairRows PAIR_ROWS = {2, 9};
constexpr CPairRows FAR_TEST_ROWS = {8, 9};
constexpr CPairRows NEAR_TEST_ROWS = {2, 4};
constexpr CPairRows OWN_EDGE_ROWS = {0, 1};
constexpr CPairRows FAR_EDGE_ROWS = {10, 11};

// A quotient in single precision, as the classes compare it.
float Quotient(int64_t nNumerator, int64_t nDenominator)
{
    return static_cast<float>(static_cast<double>(nNumerator) / static_cast<double>(nDenominator));
}

int32_t ClassOfShare(float fShare)
{
    if (fShare > 0.6f)
        return CLASS_STRONG;
    if (fShare > 0.4f)
        return CLASS_EVEN;
    return CLASS_WEAK;
}

float GetAggressionFactor(const CPerson* pCommander)
{
    return IsCommanderLeading(pCommander) ? 2.0f * pCommander->GetAggressiveness() : NO_COMMANDER_AGGRESSION;
}

bool IsPairStrongFarOut(const CArmy& army, int32_t nFirstBand, float fAggression)
{
    // Both quotients are whole numbers, so the second holds only when the pair's far rows alone
    // outweigh the army's whole tally.
    const CArmy::CSectorSums far =
        army.SumSectors(nFirstBand, nFirstBand + 1, FAR_TEST_ROWS.nFirst, FAR_TEST_ROWS.nLast);
    const int64_t nLead = far.nOwnWeighted / (far.nEnemyWeighted + 1);
    const int64_t nShare = far.nOwnWeighted / (int64_t(army.m_nTotalOwnStrength) + 1);
    return fAggression * nLead > 3.0f && nShare > 0.5;
}

bool IsPairHeldNear(const CArmy& army, int32_t nFirstBand, float fAggression, bool bWholeShareQuotient)
{
    // The centre pair takes the share of the army as a whole-number quotient, the flanks as a real
    // one, as the AI has always weighed them.
    const CArmy::CSectorSums nearRows =
        army.SumSectors(nFirstBand, nFirstBand + 1, NEAR_TEST_ROWS.nFirst, NEAR_TEST_ROWS.nLast);
    const int64_t nLead = nearRows.nOwnWeighted / (nearRows.nEnemyWeighted + 1);
    const int64_t nTotal = int64_t(army.m_nTotalOwnStrength) + 1;
    const double dShare = bWholeShareQuotient ? static_cast<double>(nearRows.nOwnWeighted / nTotal)
                                              : static_cast<double>(nearRows.nOwnWeighted) / nTotal;
    return fAggression * nLead > 3.0f && dShare > 0.5;
}

int32_t ClassifyBandPair(const CArmy& army, int32_t nFirstBand, float fAggression, bool bWholeNearQuotient)
{
    const double a = fAggression;
    const int64_t nAll = int64_t(army.m_nTotalOwnStrength) + army.m_nTotalOwnStrengthCopy + 1;
    const CArmy::CSectorSums pair = army.SumSectors(nFirstBand, nFirstBand + 1, PAIR_ROWS.nFirst, PAIR_ROWS.nLast);
    const float qOwn = Quotient(pair.nOwn + pair.nOwnWeighted, nAll);
    const float qEnemy = Quotient(pair.nEnemy + pair.nEnemyWeighted, nAll);
    if (qOwn < 0.05 * a && qEnemy < 0.07 * a)
        return CLASS_EMPTY;
    const float c = fAggression * Quotient(pair.nOwnWeighted, pair.nEnemy + 1);
    if (c > 4.0f)
        return IsPairStrongFarOut(army, nFirstBand, fAggression) ? CLASS_STRONG : CLASS_EVEN;
    if (c > 2.0f)
        return CLASS_EVEN;
    if (c > 0.5f)
        return CLASS_WEAK;
    if (c > 0.25f)
        return CLASS_LOSING;
    return IsPairHeldNear(army, nFirstBand, fAggression, bWholeNearQuotient) ? CLASS_PRESSED_NEAR : CLASS_LOSING;
}

int32_t ClassifyOwnEdge(const CArmy& army, float fAggression)
{
    const double a = fAggression;
    const int64_t nAll = int64_t(army.m_nTotalOwnStrength) + army.m_nTotalOwnStrengthCopy + 1;
    const CArmy::CSectorSums edge = army.SumSectors(0, LAST_BAND, OWN_EDGE_ROWS.nFirst, OWN_EDGE_ROWS.nLast);
    const float qOwn = Quotient(edge.nOwn + edge.nOwnWeighted, nAll);
    const float qEnemy = Quotient(edge.nEnemy + edge.nEnemyWeighted, nAll);
    if (a * qOwn > 0.02 && qEnemy < 0.07 * a)
        return CLASS_STRONG;
    const float c = fAggression * Quotient(edge.nOwnWeighted, edge.nEnemy + 1);
    if (c > 0.8f)
        return CLASS_STRONG;
    if (c > 0.3f)
        return CLASS_EVEN;
    return CLASS_WEAK;
}

int32_t ClassifyFarEdge(const CArmy& army, float fAggression)
{
    const double a = fAggression;
    const int64_t nAll = int64_t(army.m_nTotalOwnStrength) + army.m_nTotalOwnStrengthCopy + 1;
    const CArmy::CSectorSums edge = army.SumSectors(0, LAST_BAND, FAR_EDGE_ROWS.nFirst, FAR_EDGE_ROWS.nLast);
    const float qOwn = Quotient(edge.nOwn + edge.nOwnWeighted, nAll);
    const float qEnemy = Quotient(edge.nEnemy + edge.nEnemyWeighted, nAll);
    if (qOwn < 0.02 * a && a * qEnemy > 0.02)
        return CLASS_STRONG;
    // The enemy's plain sum over the army's weighted one: how much of the far edge the enemy holds.
    const float d = fAggression * Quotient(edge.nEnemy, edge.nOwnWeighted + 1);
    if (d > 0.8f)
        return CLASS_STRONG;
    if (d > 0.3f)
        return CLASS_EVEN;
    return CLASS_WEAK;
}

// Own over own and enemy strength, the reinforcements still off the field counted twice by the
// abler AI levels, which also keep their strength.
void UpdateStrengthShare(CArmy& army)
{
    int64_t nOwn = (int64_t(army.m_nTotalOwnStrength) + army.m_nTotalOwnStrengthCopy) / 2;
    const int64_t nEnemy = (int64_t(army.m_nTotalEnemyStrength) + army.m_nTotalEnemyStrengthCopy) / 2;
    if (army.m_nAILevel > REINFORCEMENT_AI_LEVEL)
    {
        army.m_nReinforcementStrength = army.m_DivList.GetOffFieldReinforcementStrength();
        nOwn += 2 * int64_t(army.m_nReinforcementStrength);
    }
    if (nOwn == 0)
        army.m_fStrengthShare = nEnemy == 0 ? 0.5f : 0.0f;
    else if (nEnemy == 0)
        army.m_fStrengthShare = 1.0f;
    else
        army.m_fStrengthShare = Quotient(nOwn, nOwn + nEnemy);
}

// A division of the reinforcement waves that has still to enter.
bool HasReinforcementWaiting(const CDivList& divisions)
{
    for (const CDivision* pDivision : divisions)
    {
        const int32_t nArrival = pDivision->m_nArrivalFrame;
        if (pDivision->m_nDivNo >= CDivision::FIRST_REINFORCEMENT_NO && nArrival != CDivision::ARRIVAL_PRESENT &&
            nArrival != CDivision::ARRIVAL_RETREAT && nArrival != INT_MAX)
            return true;
    }
    return false;
}

// How far the attack target lies ahead of the own front, and the enemy front ahead of the anchor,
// along the army's facing.
void RecordDepths(const CArmy& army, int32_t nOwnFront, int32_t nEnemyFront, const CPoint2i& target,
                  const CPoint2i& anchor, CBattleConditionFormation& s)
{
    switch (army.m_Orientation.GetDirection(4))
    {
    case DIR4_UP:
        s.m_nMaxOffsetA = nOwnFront - target.y;
        s.m_nMaxOffsetB = anchor.y - nEnemyFront;
        break;
    case DIR4_RIGHT:
        s.m_nMaxOffsetA = target.x - nOwnFront;
        s.m_nMaxOffsetB = nEnemyFront - anchor.x;
        break;
    case DIR4_DOWN:
        s.m_nMaxOffsetA = target.y - nOwnFront;
        s.m_nMaxOffsetB = nEnemyFront - anchor.y;
        break;
    case DIR4_LEFT:
        s.m_nMaxOffsetA = nOwnFront - target.x;
        s.m_nMaxOffsetB = anchor.x - nEnemyFront;
        break;
    default:
        break;
    }
}

void RecordSituation(CArmy& army)
{
    CBattleConditionFormation& s = army.m_Situation;
    const int32_t nOwnFront = army.GetOwnFrontLine(0, LAST_BAND);
    const int32_t nEnemyFront = army.GetEnemyFrontLine(0, LAST_BAND);
    s.m_nMaxValueG = army.GetFrontGap();
    s.m_nMinDiffB = std::abs(army.GetOwnFrontLine(2, 3) - army.GetEnemyFrontLine(2, 3));
    // The gap of bands 0 and 1 has always been measured over bands 1 to 5.
    s.m_nMinDiffA = std::abs(army.GetOwnFrontLine(1, 5) - army.GetEnemyFrontLine(1, 5));
    s.m_nMinDiffC = std::abs(army.GetOwnFrontLine(4, 5) - army.GetEnemyFrontLine(4, 5));
    s.m_fMinRatioB = army.GetFriendlyShareInBlock(2, 3, 0, LAST_ROW);
    s.m_fMinRatioA = army.GetFriendlyShareInBlock(0, 1, 0, LAST_ROW);
    s.m_fMinRatioC = army.GetFriendlyShareInBlock(4, 5, 0, LAST_ROW);
    s.m_dwSituationFlags = army.m_nSituationCode;

    // No point given: (-1000, -1000) stands in the distance as it is.
    const CPoint2i noPoint(CArmy::NO_POSITION, CArmy::NO_POSITION);
    const CPoint2i target = army.GetAttackTargetPoint(noPoint);
    const CPoint2i anchor = army.GetAnchorPoint(noPoint);
    s.m_nMaxDistance = MATH_Round(MATH_Distance(target.x, target.y, anchor.x, anchor.y));
    RecordDepths(army, nOwnFront, nEnemyFront, target, anchor, s);

    // The upper-bound fields repeat the lower-bound ones, except that the last gap has always
    // carried the rounded share of bands 4 and 5; recorded conditions keep it so.
    s.m_fMaxRatioA = s.m_fMinRatioA;
    s.m_nMaxDiffA = s.m_nMinDiffA;
    s.m_nMaxDiffB = s.m_nMinDiffB;
    s.m_fMaxRatioB = s.m_fMinRatioB;
    s.m_nMaxValueK = MATH_RoundFloat(s.m_fMinRatioC);
    s.m_fMaxRatioC = s.m_fMinRatioC;
    s.m_bCondFlag = HasReinforcementWaiting(army.m_DivList) &&
                    army.m_DivList.GetOffFieldReinforcementStrength() > PENDING_REINFORCEMENT_STRENGTH;
}
} // namespace

void CArmy::AssessBattleCondition()
{
    const float fAggression = GetAggressionFactor(m_pCommander);
    int32_t nCode = ClassifyBandPair(*this, 0, fAggression, false) << SHIFT_BANDS_0_AND_1;
    nCode |= ClassifyBandPair(*this, 4, fAggression, false) << SHIFT_BANDS_4_AND_5;
    nCode |= ClassifyBandPair(*this, 2, fAggression, true) << SHIFT_BANDS_2_AND_3;
    nCode |= ClassifyOwnEdge(*this, fAggression) << SHIFT_OWN_EDGE;
    nCode |= ClassifyFarEdge(*this, fAggression) << SHIFT_FAR_EDGE;
    UpdateStrengthShare(*this);
    nCode |= ClassOfShare(m_fStrengthShare) << SHIFT_SHARE;
    m_nSituationCode = nCode | m_nSituationBaseCode | SITUATION_ALWAYS;
    RecordSituation(*this);
}
