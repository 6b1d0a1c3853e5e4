/*
 * Serves a millisecond clock and a calendar clock, each through an atomic function pointer: while
 * the pointer is null the platform's clock answers, otherwise the function it points to does. Both
 * pointers start null, so the clocks can be read before a setter has run.
 */
#include "foundation/SysClock.h"

#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace
{
std::atomic<SysTimeSource> g_pTimeSource{nullptr};
std::atomic<SysTimeSource> g_pCalendarSource{nullptr};
} // namespace

DWORD SYS_GetTime()
{
    // Loaded once into a local, so the null test and the call use the same pointer even if a
    // setter runs in between.
    SysTimeSource pSource = g_pTimeSource.load(std::memory_order_relaxed);
    return pSource ? pSource() : PLAT_GetMilliseconds();
}

void SYS_SetTimeSource(SysTimeSource pSource)
{
    g_pTimeSource.store(pSource, std::memory_order_relaxed);
}

DWORD SYS_GetCalendarSeconds()
{
    SysTimeSource pSource = g_pCalendarSource.load(std::memory_order_relaxed);
    return pSource ? pSource() : static_cast<DWORD>(time(nullptr));
}

void SYS_SetCalendarSource(SysTimeSource pSource)
{
    g_pCalendarSource.store(pSource, std::memory_order_relaxed);
}

bool SYS_IsCalendarReplaced()
{
    return g_pCalendarSource.load(std::memory_order_relaxed) != nullptr;
}

int32_t SYS_GetCalendarSecondOfMinute()
{
    const time_t now = static_cast<time_t>(SYS_GetCalendarSeconds());
    struct tm local = {};
    localtime_r(&now, &local);
    return local.tm_sec;
}
