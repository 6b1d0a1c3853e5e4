// The file times of the POSIX stat calls as the Windows FILETIME: 100-nanosecond intervals since
// 1601-01-01.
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
