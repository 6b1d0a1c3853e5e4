// The fixed-width types, result codes and small records that the whole program is written in.
// The system's int, long, DWORD and enumerations are 32 bits; its wide text is UTF-16.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = uint32_t;
using BOOL = int32_t;
using WCHAR = char16_t;
using HRESULT = int32_t;
using WPARAM = uint32_t;
using LPARAM = int32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr int MAX_PATH = 260;

// HRESULT-style results: zero or positive succeeds, negative fails.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// A file time: 100-nanosecond intervals since 1 January 1601 (UTC), split in two halves.
struct FILETIME
{
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

// An open file of the platform layer; null when none is open.
struct SPlatFile;
using HANDLE = SPlatFile*;
// What a failed open leaves in a handle: neither null nor a file.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

// A mouse cursor of the platform layer; null when none.
struct SPlatCursor;
using HCURSOR = SPlatCursor*;

constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;

// A rectangle of the window system: left and top inside, right and bottom outside.
struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
