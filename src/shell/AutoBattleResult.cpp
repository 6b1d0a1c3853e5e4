#include "shell/AutoBattleResult.h"

#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
// The game's stream: the campaign's outcomes are part of its state.
constexpr int32_t BATTLE_RANDOM_STREAM = 0;

constexpr double FACTOR_MIN = 0.1;
constexpr double FACTOR_MAX = 5;
// The factor implied by losses is kept within the inverse range of its bounds.
constexpr double LOSS_FACTOR_MIN = 0.2;
constexpr double LOSS_FACTOR_MAX = 5;

// A loser this much weaker than the winner, and small, is wiped out.
constexpr int32_t ROUT_RATIO = 15;
constexpr int32_t ROUT_MAX_SURVIVORS = 100;

struct SSurvivalBand
{
    double fAbove; // the band holds relative strengths strictly above this
    double fMean, fSigma, fMin, fMax;
};

constexpr SSurvivalBand SURVIVAL_BANDS[] = {
    {2, 0.8, 0.1, 0.15, 0.85},   {1.25, 0.7, 0.1, 0.15, 0.85}, {1, 0.6, 0.1, 0.05, 0.8},
    {0.75, 0.5, 0.1, 0.05, 0.8}, {0.5, 0.4, 0.1, 0, 0.7},
};
constexpr SSurvivalBand SURVIVAL_BAND_WEAKEST = {0, 0.3, 0.07, 0, 0.6};

const SSurvivalBand& GetSurvivalBand(double fRelative)
{
    for (const SSurvivalBand& band : SURVIVAL_BANDS)
    {
        if (fRelative > band.fAbove)
            return band;
    }
    return SURVIVAL_BAND_WEAKEST;
}

// The larger side's survivors when the smaller one went from nSmaller to nSmallerAfter men and
// each of the smaller side's men weighs fWeight of the larger side's.
double GetSquareLawSurvivors(int32_t nLarger, int32_t nSmaller, int32_t nSmallerAfter, double fWeight)
{
    double fLarger = nLarger, fSmaller = nSmaller, fSmallerAfter = nSmallerAfter;
    double fLost = (fSmaller * fSmaller - fSmallerAfter * fSmallerAfter) * (fWeight * fWeight);
    return std::sqrt(std::max(0.0, fLarger * fLarger - fLost));
}

template <class T> void Store(T* pOut, T value)
{
    if (pOut)
        *pOut = value;
}

int64_t Square(int32_t n)
{
    return static_cast<int64_t>(n) * n;
}
} // namespace

double GAME_DrawStrengthFactor(double fQualityA, double fQualityB)
{
    double fMean = (fQualityA - fQualityB) * 0.7 + 1;
    double fFactor = MATH_RandomGaussian(fMean, 0.35, BATTLE_RANDOM_STREAM, __FILE__, __LINE__, true, 0.05, 6);
    return std::clamp(fFactor, FACTOR_MIN, FACTOR_MAX);
}

double GAME_DrawSurvivalFraction(double fRelative)
{
    const SSurvivalBand& band = GetSurvivalBand(fRelative);
    return MATH_RandomGaussian(band.fMean, band.fSigma, BATTLE_RANDOM_STREAM, __FILE__, __LINE__, true, band.fMin,
                               band.fMax);
}

void GAME_ApplyBattleLosses(int32_t a, int32_t b, double fFactor, double fSurvival, bool bAnnihilate,
                            int32_t* pnSurvivorsA, int32_t* pnSurvivorsB, bool* pbAWins)
{
    double fAfterA = 0, fAfterB = 0;
    if (a > b)
    {
        int32_t nAfterB = MATH_Round(fSurvival * b);
        fAfterB = nAfterB;
        fAfterA = GetSquareLawSurvivors(a, b, nAfterB, 1 / fFactor);
    }
    else
    {
        int32_t nAfterA = MATH_Round(fSurvival * a);
        fAfterA = nAfterA;
        fAfterB = GetSquareLawSurvivors(b, a, nAfterA, fFactor);
    }
    int32_t nSurvivorsA = MATH_Round(fAfterA);
    int32_t nSurvivorsB = MATH_Round(fAfterB);
    bool bAWins = nSurvivorsA > nSurvivorsB;

    int32_t& nLoser = bAWins ? nSurvivorsB : nSurvivorsA;
    int32_t nWinner = bAWins ? nSurvivorsA : nSurvivorsB;
    bool bRouted = nLoser < nWinner / ROUT_RATIO && nLoser < ROUT_MAX_SURVIVORS;
    if (bAnnihilate || bRouted)
        nLoser = 0;

    Store(pnSurvivorsA, nSurvivorsA);
    Store(pnSurvivorsB, nSurvivorsB);
    Store(pbAWins, bAWins);
}

void GAME_ResolveBattleLosses(int32_t a, int32_t b, double fQualityA, double fQualityB, bool bAnnihilate,
                              int32_t* pnSurvivorsA, int32_t* pnSurvivorsB, double* pfFactor, double* pfInverseFactor,
                              bool* pbAWins)
{
    double fFactor = GAME_DrawStrengthFactor(fQualityA, fQualityB);
    Store(pfFactor, fFactor);
    Store(pfInverseFactor, 1 / fFactor);
    double fRelative = a >= b ? 1 / fFactor : fFactor;
    double fSurvival = GAME_DrawSurvivalFraction(fRelative);
    GAME_ApplyBattleLosses(a, b, fFactor, fSurvival, bAnnihilate, pnSurvivorsA, pnSurvivorsB, pbAWins);
}

void GAME_GetStrengthFactorFromLosses(int32_t nABefore, int32_t nBBefore, int32_t nAAfter, int32_t nBAfter,
                                      double* pfFactor, double* pfInverseFactor)
{
    // Strengths are men: none below 0, none after the battle above the count before it.
    nABefore = std::max(nABefore, 0);
    nBBefore = std::max(nBBefore, 0);
    nAAfter = std::clamp(nAAfter, 0, nABefore);
    nBAfter = std::clamp(nBAfter, 0, nBBefore);

    double fFactor = 1;
    bool bALost = nAAfter < nABefore;
    bool bBLost = nBAfter < nBBefore;
    if (!bALost)
        fFactor = bBLost ? LOSS_FACTOR_MAX : 1;
    else if (!bBLost)
        fFactor = LOSS_FACTOR_MIN;
    else
    {
        // In 64 bits: the squares of armies above 46340 men do not fit in 32.
        int64_t nLossB = Square(nBAfter) - Square(nBBefore);
        int64_t nLossA = Square(nAAfter) - Square(nABefore);
        fFactor =
            std::clamp(static_cast<double>(nLossB) / static_cast<double>(nLossA), LOSS_FACTOR_MIN, LOSS_FACTOR_MAX);
    }
    Store(pfFactor, fFactor);
    Store(pfInverseFactor, 1 / fFactor);
}
