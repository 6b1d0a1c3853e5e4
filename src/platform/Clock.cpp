/*
 * Reads the steady clock and keeps the low 32 bits of its milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>

DWORD PLAT_GetMilliseconds()
{
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<DWORD>(static_cast<uint64_t>(ms));
}
