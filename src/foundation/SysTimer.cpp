/*
 * Collects frame durations in milliseconds and derives two rates from them: a current one from the
 * newest stored durations and an average one from running totals. The registry owns the timers and
 * finds them by name through an index into its vector.
 */
#include "foundation/SysTimer.h"

namespace
{
CSysTimerRegistry* g_pTimerRegistry = nullptr;
constexpr size_t CURRENT_FPS_FRAMES = 5;
} // namespace

void CSysTimer::AddFrame(DWORD nMilliseconds)
{
    m_aFrameTimes.push_back(nMilliseconds);
    ++m_nFrameCount;
    m_nTotalMilliseconds += nMilliseconds;
}

float CSysTimer::GetCurrentFPS() const
{
    // With 3 frames stored n is 3; with 8 it is 5 and the loop sums indices 3 to 7.
    size_t n = m_aFrameTimes.size() < CURRENT_FPS_FRAMES ? m_aFrameTimes.size() : CURRENT_FPS_FRAMES;
    if (n == 0)
        return 0.0f;
    DWORD nSum = 0;
    for (size_t i = m_aFrameTimes.size() - n; i < m_aFrameTimes.size(); ++i)
        nSum += m_aFrameTimes[i];
    // Frames of 0 ms can sum to zero, which must not become the divisor.
    if (nSum == 0)
        return 0.0f;
    // Five frames of 20 ms sum to 100, giving 5 * 1000 / 100 = 50.
    return static_cast<float>(n) * 1000.0f / static_cast<float>(nSum);
}

float CSysTimer::GetAverageFPS() const
{
    if (m_nTotalMilliseconds == 0)
        return -1.0f;
    return static_cast<float>(m_nFrameCount) * 1000.0f / static_cast<float>(m_nTotalMilliseconds);
}

CSysTimer* CSysTimerRegistry::Find(const char* pName) const
{
    if (!pName)
        return nullptr;
    auto it = m_mapIndexByName.find(pName);
    return it == m_mapIndexByName.end() ? nullptr : m_apTimers[it->second].get();
}

CSysTimer* CSysTimerRegistry::Add(const char* pName)
{
    if (CSysTimer* pExisting = Find(pName))
        return pExisting;
    // The size before the push is the new timer's index. Timers sit behind unique_ptr, so pointers
    // already handed out survive the vector's growth.
    m_mapIndexByName[pName] = m_apTimers.size();
    m_apTimers.push_back(std::make_unique<CSysTimer>());
    return m_apTimers.back().get();
}

CSysTimerRegistry* CSysTimerRegistry::GetInstance()
{
    return g_pTimerRegistry;
}

void CSysTimerRegistry::SetInstance(CSysTimerRegistry* pRegistry)
{
    g_pTimerRegistry = pRegistry;
}
