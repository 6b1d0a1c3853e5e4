/*
 * Produces the game's random numbers from three generators held per thread. A selector picks a
 * stream, Next advances it and returns a raw value, and the range and Gaussian draws turn raw
 * values into results. Draws from the default stream also advance a call counter, so the number
 * and order of draws are part of the behaviour, not just the results.
 */
#include "foundation/RandStream.h"

#include "foundation/SysHooks.h"

#include <cmath>
#include <utility>

namespace
{
constexpr DWORD RAND_MULTIPLIER = 48271;
constexpr DWORD RAND_MODULUS = 0x7FFFFFFF;
constexpr int32_t RAND_VALUE_MODULUS = 0x7FFF;

thread_local constinit CRandStream g_defaultStream(1, 1);
thread_local constinit CRandStream g_effectStream(1, 2);
thread_local constinit CRandStream g_campaignStream(1, 2);
thread_local constinit int32_t g_nRandomCallCount = 0;

CRandStream& StreamForGaussian(int32_t nStream)
{
    return nStream != 0 ? g_effectStream : g_defaultStream;
}
} // namespace

void CRandStream::Seed(DWORD nSeed)
{
    m_nState = nSeed ? nSeed : 1;
    m_nDraws = 0;
}

int32_t CRandStream::Next()
{
    SYS_Assert(m_nState != 0, __FILE__, __LINE__);
    // Some states lead to 0 (for one, a seed of 0x60B71D91), after which the generator would give
    // 0 for ever; such a stream starts again as seed 1 does, on every machine alike.
    if (m_nState == 0)
        m_nState = 1;
    // The full remainder is kept as state and only the returned value is reduced further. From
    // state 1 the product is 48271, which becomes the state, and the value is 48271 - 32767 =
    // 15504.
    DWORD nProduct = m_nState * RAND_MULTIPLIER; // wraps in 32 bits
    m_nState = nProduct % RAND_MODULUS;
    ++m_nDraws;
    return static_cast<int32_t>(m_nState % RAND_VALUE_MODULUS);
}

CRandStream& MATH_GetRandomStream(int32_t nStream)
{
    switch (nStream)
    {
    case 1:
        return g_effectStream;
    case 2:
        return g_campaignStream;
    default:
        return g_defaultStream;
    }
}

void MATH_SeedRandomStream(int32_t nStream, DWORD nSeed)
{
    // The lookup maps unknown selectors to the default stream, so without this check a bad
    // selector would reseed the game logic.
    if (nStream < 0 || nStream > 2)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return;
    }
    MATH_GetRandomStream(nStream).Seed(nSeed);
    if (nStream == 0)
        g_nRandomCallCount = 0;
}

int32_t MATH_ScaleRandomValue(int32_t nValue, int32_t nLow, int32_t nHigh)
{
    // Doubles hold the span of the full int32 range, 2^32, and its product with a raw value
    // exactly. For raw value 15504 and the range 1 to 6, 15504 x 6 / 32768 is 2.8, cut to 2,
    // giving 3.
    double dSpan = static_cast<double>(nHigh) - static_cast<double>(nLow) + 1.0;
    double dOffset = std::trunc(static_cast<double>(nValue) * dSpan / 32768.0);
    return static_cast<int32_t>(static_cast<int64_t>(nLow) + static_cast<int64_t>(dOffset));
}

int32_t MATH_RandomInRange(int32_t nLow, int32_t nHigh, int32_t nStream, const char* /*pSourceFile*/, int32_t /*nLine*/)
{
    if (nLow > nHigh)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        std::swap(nLow, nHigh);
    }
    CRandStream& stream = MATH_GetRandomStream(nStream);
    int32_t nResult = MATH_ScaleRandomValue(stream.Next(), nLow, nHigh);
    SYS_Assert(nResult <= nHigh, __FILE__, __LINE__);
    // Tests the stream rather than the selector, because several selectors lead to the default
    // stream.
    if (&stream == &g_defaultStream)
        ++g_nRandomCallCount;
    return nResult;
}

double MATH_RandomGaussian(double dMean, double dSigma, int32_t nStream, const char* /*pSourceFile*/, int32_t /*nLine*/,
                           bool bClamp, double dMin, double dMax)
{
    CRandStream& stream = StreamForGaussian(nStream);
    bool bCounted = &stream == &g_defaultStream;
    // A draw accepted at the first attempt adds 2 + 2 + 2 = 6 to the counter, but only 4 when a
    // clamp bound is returned.
    if (bCounted)
        g_nRandomCallCount += 2;
    double v = 0.0;
    double s = 0.0;
    // Pairs outside the unit circle are rejected, so the number of raw values used varies. The
    // result is built from v, the first draw of the pair, so swapping the two draws would change
    // every replayed sequence.
    do
    {
        double g = stream.Next() / 32767.0;
        double h = stream.Next() / 32767.0;
        if (bCounted)
            g_nRandomCallCount += 2;
        v = 2.0 * g - 1.0;
        double u = 2.0 * h - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0);
    // s == 0 needs both values at 16383.5, which no draw gives, so the logarithm is finite.
    double dResult = dMean + dSigma * v * std::sqrt(-2.0 * std::log(s) / s);
    if (bClamp)
    {
        if (dMin > dResult)
            return dMin;
        if (dMax < dResult)
            return dMax;
    }
    if (bCounted)
        g_nRandomCallCount += 2;
    return dResult;
}

int32_t MATH_GetRandomCallCount()
{
    return g_nRandomCallCount;
}
