// The file times of the POSIX stat calls as the Windows FILETIME: 100-nanosecond intervals since
// 1601-01-01, and their order.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <ctime>

// 100-ns intervals between 1601-01-01 and 1970-01-01.
inline constexpr uint64_t FILETIME_UNIX_EPOCH = 116444736000000000ull;

// The FILETIME of a time in seconds and nanoseconds since 1970.
inline FILETIME ToFileTime(const timespec& ts)
{
    uint64_t t =
        FILETIME_UNIX_EPOCH + static_cast<uint64_t>(ts.tv_sec) * 10000000ull + static_cast<uint64_t>(ts.tv_nsec) / 100u;
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(t);
    ft.dwHighDateTime = static_cast<DWORD>(t >> 32);
    return ft;
}

// Orders two file times: -1 when the first is earlier, 0 when they are equal, 1 when it is later.
inline int32_t CompareFileTime(const FILETIME* pFirst, const FILETIME* pSecond)
{
    const auto whole = [](const FILETIME& ft)
    { return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime; };
    const uint64_t nFirst = whole(*pFirst);
    const uint64_t nSecond = whole(*pSecond);
    return nFirst < nSecond ? -1 : (nFirst > nSecond ? 1 : 0);
}
