/*
 * Hands every caller the same mutex, built on the first call.
 */
#include "platform/SdlStartLock.h"

std::mutex& PLAT_GetSdlStartLock()
{
    static std::mutex s_lock;
    return s_lock;
}
