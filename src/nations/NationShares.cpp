// The national tax that the capital collects, and the nation-wide view of its castles' allocation
// shares with the event that moves them.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "campaign/IntClamp.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/IntList.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>

namespace
{
// Works on the castle list that GetOwnCastles builds afresh for each call. Tax is summed castle by
// castle, limited by what the local tax leaves, and paid into the capital's gold. The share
// queries filter castles by one share or average it by population. ApplyShareDecision changes the
// castles first and then the ruler's popularity, which for one choice depends on the changed
// average.
constexpr int32_t SHARE_COUNT = 3;
// The event's weights: what each choice does to the shares, the output and the ruler.
constexpr double FIRST_SHARE1_CHANGE = 10.0;
constexpr double FIRST_SHARE2_CHANGE = 2.0;
constexpr double FIRST_POPULARITY_PER_SHARE0 = 5.0;
constexpr double OTHER_OUTPUT_KEPT = 0.98;
constexpr double OTHER_SHARE2_CHANGE = -10.0;
constexpr double OTHER_SHARE01_CHANGE = 5.0;
constexpr int32_t OTHER_POPULARITY_GAIN = 2;

bool IsShareIndex(int32_t nIndex)
{
    return nIndex >= 0 && nIndex < SHARE_COUNT;
}
} // namespace

std::vector<CCastle*> CNation::GetOwnCastles() const
{
    std::vector<CCastle*> castles;
    if (!m_pCampaignData)
        return castles;
    CIntList ids;
    m_pCampaignData->CollectCastleIDsOf(m_nID, ids);
    // An id that does not resolve to a castle of this nation is dropped, so callers need not test
    // for null.
    for (int32_t nCastleID : ids)
        if (CCastle* pCastle = m_pCampaignData->FindCastleOfNation(nCastleID, m_nID))
            castles.push_back(pCastle);
    return castles;
}

int32_t CNation::GetNationalTaxIncome(bool, double dFactor) const
{
    int64_t nTotal = 0;
    for (CCastle* pCastle : GetOwnCastles())
    {
        // With a = 1000, a local rate of 0.7 keeps 700; a national rate of 0.5 asks for 500 but
        // gets the remaining 300.
        const double a = std::trunc(pCastle->RefreshIncomePerHead() * pCastle->GetPopulation() * dFactor);
        const int32_t nKept = MATH_Round(a * pCastle->m_dLocalTaxRate);
        // The nation never takes more than the castle leaves over.
        nTotal += std::min<int64_t>(MATH_Round(m_dNationalTax * a), static_cast<int64_t>(a) - nKept);
    }
    return ClampToInt(nTotal);
}

void CNation::CollectNationalTax()
{
    CCastle* pCapital = GetCapital();
    if (!pCapital)
        return;
    const int32_t nTax = GetNationalTaxIncome(false, 1.0);
    // The sum is made in 64 bits and held at zero or more before it is narrowed, so a large
    // treasury cannot wrap around.
    pCapital->m_Resource.m_nGold = ClampToInt(std::max<int64_t>(0, int64_t{pCapital->m_Resource.m_nGold} + nTax));
}

void CNation::CollectCastlesByShare(CCastleList* pOut, int32_t nIndex, int32_t nMinimum) const
{
    if (!pOut || !IsShareIndex(nIndex))
        return;
    for (CCastle* pCastle : GetOwnCastles())
        if (pCastle->m_adPhilosophyShares[nIndex] >= nMinimum)
            pOut->Add(pCastle);
}

void CNation::CollectCastlesByReligionShare(CCastleList& out, int32_t nReligion, int32_t nPercent) const
{
    if (!IsShareIndex(nReligion))
        return;
    for (CCastle* pCastle : GetOwnCastles())
        if (pCastle->m_adPhilosophyShares[nReligion] * 100.0 >= nPercent)
            out.Add(pCastle);
}

double CNation::GetAverageShare(int32_t nIndex) const
{
    // A bad index gives -1, which keeps it distinct from the 0 of a nation without people.
    if (!IsShareIndex(nIndex))
        return -1.0;
    double dWeighted = 0.0;
    int64_t nPopulation = 0;
    for (const CCastle* pCastle : GetOwnCastles())
    {
        // People are the weight: 1000 at 0.6 and 3000 at 0.2 average (600 + 600) / 4000 = 0.3.
        dWeighted += pCastle->m_adPhilosophyShares[nIndex] * pCastle->GetPopulation();
        nPopulation += pCastle->GetPopulation();
    }
    // Castles without people have no average to speak of.
    return nPopulation > 0 ? dWeighted / static_cast<double>(nPopulation) : 0.0;
}

int32_t CNation::GetLargestShareIndex() const
{
    int32_t nBest = -1;
    double dBest = 0.0;
    for (int32_t i = 0; i < SHARE_COUNT; ++i)
    {
        const double dAverage = GetAverageShare(i);
        // The test is strict, so a tie keeps the lower index, and averages that are all zero leave
        // -1.
        if (dAverage > dBest)
        {
            dBest = dAverage;
            nBest = i;
        }
    }
    return nBest;
}

void CNation::ApplyShareDecision(bool bFirst)
{
    const std::vector<CCastle*> castles = GetOwnCastles();
    for (CCastle* pCastle : castles)
    {
        if (bFirst)
        {
            pCastle->AdjustShare(1, FIRST_SHARE1_CHANGE);
            pCastle->AdjustShare(2, FIRST_SHARE2_CHANGE);
            continue;
        }
        pCastle->m_Resource.m_dBaseOutput3 *= OTHER_OUTPUT_KEPT;
        pCastle->AdjustShare(2, OTHER_SHARE2_CHANGE);
        pCastle->AdjustShare(0, OTHER_SHARE01_CHANGE);
        pCastle->AdjustShare(1, OTHER_SHARE01_CHANGE);
    }
    // A nation without a ruler has nobody for the people to blame or thank.
    CPerson* pRuler = GetRulerNoCheck();
    if (!pRuler)
        return;
    // The average is taken after the castles have changed: 0.4 costs 5.0 * 0.4 = 2 points. Without
    // castles it is 0 and costs nothing, while the other choice still adds 2.
    if (bFirst)
        pRuler->m_nPopularity -= MATH_Round(FIRST_POPULARITY_PER_SHARE0 * GetAverageShare(0));
    else
        pRuler->m_nPopularity += OTHER_POPULARITY_GAIN;
}
