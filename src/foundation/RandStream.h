// The game's three random streams: one small linear congruential generator per stream, drawn through
// a closed-range integer draw and a Gaussian draw. All randomness of the game comes from here.
//
// Stream selectors: 0 (and any value other than 1 and 2) is the default stream of the game logic,
// whose draws are counted so that two network peers can compare their counts; 1 is the stream of
// visual effects and weather; 2 is the campaign's stream, reseeded before each of its draws.
//
// Each thread has its own three streams and call counter, each stream starting as seed 1 does, so
// that two battles run side by side on two threads of a test draw what each would draw alone; the
// game draws on its one thread.
#pragma once

#include "platform/WinTypes.h"

class CRandStream
{
public:
    // A seed of 0 starts the stream as seed 1 does.
    constexpr CRandStream(DWORD nSeed, int32_t nId) : m_nState(nSeed ? nSeed : 1), m_nId(nId) {}

    // The next value, 0..32766: state = ((state x 48271) mod 2^32) mod 0x7FFFFFFF; value = state
    // mod 0x7FFF. The product wraps in 32 bits on purpose: recorded battles depend on this sequence.
    int32_t Next();

    void Seed(DWORD nSeed);
    DWORD GetState() const { return m_nState; }
    int32_t GetId() const { return m_nId; }
    // Values produced since construction or the last seeding.
    int32_t GetDraws() const { return m_nDraws; }

private:
    DWORD m_nState = 1;
    int32_t m_nId = 0;
    int32_t m_nDraws = 0;
};

// Sets the state of stream 0, 1 or 2 (a seed of 0 counts as 1) and its draws to 0; seeding the
// default stream also resets the call counter. Any other selector changes nothing.
void MATH_SeedRandomStream(int32_t nStream, DWORD nSeed);

// An integer in [nLow, nHigh] (reversed bounds are swapped). The source file and line name the
// caller, so that a draw that puts two peers out of step can be found.
int32_t MATH_RandomInRange(int32_t nLow, int32_t nHigh, int32_t nStream, const char* pSourceFile, int32_t nLine);

// A normal draw by the polar method, from the default stream (selector 0) or stream 1 (any other
// selector); with bClamp the result is held within [dMin, dMax].
double MATH_RandomGaussian(double dMean, double dSigma, int32_t nStream, const char* pSourceFile, int32_t nLine,
                           bool bClamp = false, double dMin = 0.0, double dMax = 0.0);

// The call counter of the default stream: 1 per range draw, 2 per Gaussian value taken, 2 more on
// entry and on an unclamped return of a Gaussian draw. Reset by seeding the default stream.
int32_t MATH_GetRandomCallCount();

// The stream a range draw with this selector takes on this thread (for inspection: state and draws).
CRandStream& MATH_GetRandomStream(int32_t nStream);

// The range draw's scaling of a raw value r (0..32766) into [nLow, nHigh], nLow <= nHigh:
// nLow + trunc(r x (nHigh - nLow + 1) / 32768), in double precision.
int32_t MATH_ScaleRandomValue(int32_t nValue, int32_t nLow, int32_t nHigh);
