#include "foundation/SysClock.h"

#include "platform/Clock.h"

#include <atomic>

namespace
{
std::atomic<SysTimeSource> g_pTimeSource{nullptr};
}

DWORD SYS_GetTime()
{
    SysTimeSource pSource = g_pTimeSource.load(std::memory_order_relaxed);
    return pSource ? pSource() : PLAT_GetMilliseconds();
}

void SYS_SetTimeSource(SysTimeSource pSource)
{
    g_pTimeSource.store(pSource, std::memory_order_relaxed);
}
