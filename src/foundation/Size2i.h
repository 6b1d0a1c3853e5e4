// An integer extent (width cx, height cy); a plain value without virtual members.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;

class CSize2i
{
public:
    constexpr CSize2i() = default;
    constexpr CSize2i(int32_t nCx, int32_t nCy) : cx(nCx), cy(nCy) {}
    constexpr CSize2i(const CSize2i& other) = default;
    constexpr CSize2i& operator=(const CSize2i& other) = default;

    bool operator==(const CSize2i& other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(const CSize2i& other) const { return !(*this == other); }

    // Version 1, cx, cy.
    bool Write(CFileStream& stream) const;
    // An unknown version reads nothing more and is not reported; false only on a short stream.
    bool Read(CFileStream& stream);

    int32_t cx = 0;
    int32_t cy = 0;
};
