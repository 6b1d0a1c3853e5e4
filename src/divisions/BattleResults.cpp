/*
 * Sums battle records upward and then carries them over to the generals. A division adds up its
 * battalions and an army adds up its divisions; each takes its commander from slot 0. Applying
 * runs the same way: battalion rewards flow into the division's, the division's into its general's
 * and the army's, and falls are marked on the persons. The sums are added to what a record already
 * holds, so divisions must be totalled before their army, and totalling or applying a second time
 * counts the same figures again.
 */
#include "divisions/BattleResults.h"

#include "foundation/FlagWords.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>

namespace
{
// The general's battle rating stays within these bounds after a battle.
constexpr int32_t RATING_MIN = 25;
constexpr int32_t RATING_MAX = 99;
// The most battle experience one battle gives.
constexpr int32_t MAX_EXPERIENCE_GAIN = 5;
// Each full step of army merit moves the commander's leadership.
constexpr int32_t LEADERSHIP_SCORE_STEP = 5000;

// The person's own operations for these three steps belong to the persons' turn rules; until they
// exist the results change the members those rules change, in the same way.
void MarkFallen(CPerson& person, int32_t nDeathValue)
{
    person.m_bAlive = false;
    person.m_nDeathValue = nDeathValue;
    person.m_nAwayState = -1;
}

// Adds in int32_t and clamps to 0..99 before narrowing, because int8_t ends at 127: 97 plus 6
// gives 99.
void AdjustLeadership(CPerson& person, int32_t nAmount)
{
    int32_t nLeadership = std::clamp(int32_t(person.m_nLeadership) + nAmount, 0, 99);
    person.m_nLeadership = static_cast<int8_t>(nLeadership);
}

int32_t ClampToInt(double dValue)
{
    // The fraction is cut toward zero, so -2.9 gives -2. The clamp comes before the cast because
    // casting a double outside the int range is undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(dValue), double(INT32_MIN), double(INT32_MAX)));
}
} // namespace

void CBattleResults::SetEqualTo(const CBattleResults& other)
{
    if (&other == this)
        return;
    m_Reward.CopyFrom(other.m_Reward);
    m_nRewardValue = other.m_nRewardValue;
    m_nUnitKind = other.m_nUnitKind;
    m_pCommander = other.m_pCommander;
    m_bCommanderFallen = other.m_bCommanderFallen;
    m_nKilled = other.m_nKilled;
    m_nLost = other.m_nLost;
    m_nSurvivors = other.m_nSurvivors;
    m_nScore = other.m_nScore;
    m_bMarked = other.m_bMarked;
}

void CBattleResults::AddCountsOf(const CBattleResults& other, bool bRewardValue)
{
    // Sums stay in the int range whatever the records hold.
    auto add = [](int32_t& nSum, int32_t nValue) { nSum = ClampToInt(double(nSum) + nValue); };
    add(m_nScore, other.m_nScore);
    add(m_nLost, other.m_nLost);
    add(m_nKilled, other.m_nKilled);
    add(m_nSurvivors, other.m_nSurvivors);
    if (bRewardValue)
        add(m_nRewardValue, other.m_nRewardValue);
}

void CBattleResults::TakeCommanderFrom(const CBattleResults& first)
{
    // The pointer is replaced even by null, while a fall already noted here is never cleared.
    m_pCommander = first.m_pCommander;
    if (first.m_bCommanderFallen)
        m_bCommanderFallen = 1;
}

CBattleResultsDiv::~CBattleResultsDiv()
{
    for (CBattleResults*& pResults : m_apBattalionResults)
    {
        delete pResults;
        pResults = nullptr;
    }
}

void CBattleResultsDiv::Total()
{
    for (int32_t i = 0; i < BATTALION_SLOTS; ++i)
    {
        const CBattleResults* pBattalion = m_apBattalionResults[i];
        if (!pBattalion)
            continue;
        if (i == 0)
            TakeCommanderFrom(*pBattalion);
        AddCountsOf(*pBattalion, true);
    }
}

void CBattleResultsDiv::ApplyResults(int32_t nDeathValue)
{
    // Battalion rewards must be in m_Reward before RaiseGeneral reads it. A division without a
    // general still gets this far, so its battalion commanders are handled.
    ApplyToBattalionCommanders(nDeathValue);
    CPerson* pGeneral = m_pCommander;
    if (!pGeneral)
        return;
    RaiseGeneral(*pGeneral);
    if (m_bCommanderFallen)
        MarkFallen(*pGeneral, nDeathValue);
    ApplyTroopLosses(*pGeneral);
}

void CBattleResultsDiv::ApplyToBattalionCommanders(int32_t nDeathValue)
{
    for (CBattleResults* pBattalion : m_apBattalionResults)
    {
        if (!pBattalion)
            continue;
        if (pBattalion->m_bCommanderFallen && pBattalion->m_pCommander)
            MarkFallen(*pBattalion->m_pCommander, nDeathValue);
        // The base score is read before AddKills is applied to the same reward. The kills are
        // booked under the division's unit kind, not the battalion's.
        int32_t nBaseScore = pBattalion->m_Reward.GetBaseScore();
        pBattalion->m_Reward.AddKills(m_nUnitKind, nBaseScore);
        m_Reward.Add(pBattalion->m_Reward);
    }
}

void CBattleResultsDiv::RaiseGeneral(CPerson& general)
{
    general.m_Reward.Add(m_Reward);
    int32_t nScore = m_Reward.GetScore(true);

    // Each full 100 points of score is worth one point: score 1250 with experience 60 gives 12 +
    // 60 = 72. The clamp also lifts a result below 25 to 25.
    int64_t nRating = int64_t(nScore) / 100 + general.m_tblAttributes.m_nExperience;
    general.m_tblAttributes.m_nExperience = static_cast<int32_t>(std::clamp<int64_t>(nRating, RATING_MIN, RATING_MAX));

    int64_t nCapacity = std::max(1, general.m_tblAttributes.GetUnitValue(general.m_nUnitType));
    // A capacity of 40 and a score of 100 give 4; a score of 200 would give 8 and is cut to 5.
    // Losses have no such cap: a negative gain is passed on to AddExperience.
    int64_t nGain = std::min<int64_t>(nCapacity * nScore / 1000, MAX_EXPERIENCE_GAIN);
    general.m_tblSkills.AddExperience(static_cast<int32_t>(std::max<int64_t>(nGain, INT32_MIN)));
}

void CBattleResultsDiv::ApplyTroopLosses(CPerson& general)
{
    const bool bFallen = m_bCommanderFallen != 0;
    const bool bTwoCounters = general.m_nUnitType == TWO_COUNTER_UNIT_TYPE;
    // With 100 troops, 20 killed and 10 lost, a living general is left with 70 and a fallen one
    // with 71.
    const int64_t nGone = int64_t(m_nKilled) + m_nLost;
    auto toInt = [](int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); };

    // A fallen general no longer counts among the losses of his own troops.
    int64_t nTroops = general.m_nTroops - nGone + (bFallen ? 1 : 0);
    int64_t nSecond = general.m_nTroopsType2 + (bFallen ? 1 - nGone : -nGone);
    // Only a living general keeps at least himself.
    const int64_t nFloor = bFallen ? 0 : 1;
    if (bFallen ? nTroops < 0 : nTroops <= 0)
        nTroops = nFloor;
    if (bFallen ? nSecond < 0 : nSecond <= 0)
        nSecond = nFloor;
    general.m_nTroops = toInt(nTroops);
    if (bTwoCounters)
        general.m_nTroopsType2 = toInt(nSecond);
}

CBattleResultsArmy::~CBattleResultsArmy()
{
    Reset(true);
}

void CBattleResultsArmy::SetEqualTo(const CBattleResultsArmy& other)
{
    if (&other == this)
        return;
    CBattleResults::SetEqualTo(other);
    m_nBonus = other.m_nBonus;
    m_bArmyFlag = other.m_bArmyFlag;
    // A record of ours that the other does not name would be lost with the pointer.
    const auto otherBegin = std::begin(other.m_apDivisionResults);
    const auto otherEnd = std::end(other.m_apDivisionResults);
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        if (m_apDivisionResults[i] && std::find(otherBegin, otherEnd, m_apDivisionResults[i]) == otherEnd)
            delete m_apDivisionResults[i];
        m_apDivisionResults[i] = other.m_apDivisionResults[i];
    }
    for (int32_t i = 0; i < VALUE_COUNT; ++i)
        m_anValues[i] = other.m_anValues[i];
    m_nDivisionCount = other.m_nDivisionCount;
}

void CBattleResultsArmy::ReleaseDivisionResults()
{
    for (CBattleResultsDiv*& pDivision : m_apDivisionResults)
        pDivision = nullptr;
}

void CBattleResultsArmy::Total(double dFactor, int32_t nBonus)
{
    // m_nBonus keeps the weighted value, so a penalty of 100 is stored and scored as -125.
    if (nBonus < 0)
        nBonus = ClampToInt(nBonus * 1.25);
    m_nBonus = nBonus;
    for (int32_t i = 0; i < DIVISION_SLOTS; ++i)
    {
        const CBattleResultsDiv* pDivision = m_apDivisionResults[i];
        if (!pDivision)
            continue;
        if (i == 0)
            TakeCommanderFrom(*pDivision);
        AddCountsOf(*pDivision, false);
    }
    // The bonus is added before scaling: division scores of 1000, a weighted bonus of -125 and a
    // factor of 2 give 1750.
    m_nScore = ClampToInt((double(m_nScore) + nBonus) * dFactor);
    if (!(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        AdjustCommanderLeadership();
}

void CBattleResultsArmy::AdjustCommanderLeadership()
{
    if (!m_pCommander)
        return;
    // Only full steps count: 12000 gives 2 steps and +6. On the losing side -15000 gives -9 / 10 =
    // 0, so the first point goes at -20000, where -12 / 10 = -1.
    int32_t nSteps = m_nScore / LEADERSHIP_SCORE_STEP;
    // A loss weighs a tenth of a gain.
    int32_t nChange = m_nScore > 0 ? 3 * nSteps : (3 * nSteps) / 10;
    AdjustLeadership(*m_pCommander, nChange);
}

void CBattleResultsArmy::ApplyResults(int32_t nDeathValue)
{
    for (CBattleResultsDiv* pDivision : m_apDivisionResults)
    {
        if (!pDivision)
            continue;
        // A division's reward is complete only after its own ApplyResults has added the
        // battalions' rewards, so the army adds it afterwards.
        pDivision->ApplyResults(nDeathValue);
        m_Reward.Add(pDivision->m_Reward);
    }
    if (m_bCommanderFallen && m_pCommander)
        MarkFallen(*m_pCommander, nDeathValue);
}

// The commander and his fall are left in place. Without deletion the slots are still emptied, so
// another record must hold the pointers.
void CBattleResultsArmy::Reset(bool bDeleteDivisions)
{
    m_nRewardValue = 0;
    m_nKilled = 0;
    m_nLost = 0;
    m_nSurvivors = 0;
    m_nScore = 0;
    m_nBonus = 0;
    m_nDivisionCount = 0;
    for (int32_t& nValue : m_anValues)
        nValue = 0;
    m_Reward = CReward();
    for (CBattleResultsDiv*& pDivision : m_apDivisionResults)
    {
        if (bDeleteDivisions)
            delete pDivision;
        pDivision = nullptr;
    }
}
