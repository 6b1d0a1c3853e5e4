// The outcome of a battle that the world map reckons instead of fighting it: a random strength
// factor from the two sides' qualities, a random survival fraction for the smaller side, and the
// larger side's survivors by the square law (the weight of a side grows with the square of its men).
#pragma once

#include "platform/WinTypes.h"

// a and b: the two sides' men before the battle (above 0); qualities not below 0. Any out pointer
// may be null. The loser (side A on a tie) loses all its men when bAnnihilate is set, or when it
// keeps fewer than 100 and fewer than a fifteenth of the winner's.
void GAME_ResolveBattleLosses(int32_t a, int32_t b, double fQualityA, double fQualityB, bool bAnnihilate,
                              int32_t* pnSurvivorsA, int32_t* pnSurvivorsB, double* pfFactor, double* pfInverseFactor,
                              bool* pbAWins);

// The strength factor that the losses of a fought battle imply: 1 when nobody lost men, 5 when only
// side B lost, 0.2 when only side A lost, else the ratio of the losses in squares, kept in 0.2..5.
void GAME_GetStrengthFactorFromLosses(int32_t nABefore, int32_t nBBefore, int32_t nAAfter, int32_t nBAfter,
                                      double* pfFactor, double* pfInverseFactor);

// The steps of GAME_ResolveBattleLosses, for callers and tests that hold their own draws.
// The strength factor drawn from the game's stream, kept within 0.1..5.
double GAME_DrawStrengthFactor(double fQualityA, double fQualityB);
// The smaller side's survival fraction, drawn from the game's stream in the band of its relative
// strength fRelative (the smaller side's strength factor against the larger side).
double GAME_DrawSurvivalFraction(double fRelative);
// The survivors for a factor fFactor and the smaller side's survival fraction fSurvival.
void GAME_ApplyBattleLosses(int32_t a, int32_t b, double fFactor, double fSurvival, bool bAnnihilate,
                            int32_t* pnSurvivorsA, int32_t* pnSurvivorsB, bool* pbAWins);
