// Small image files written by the tests themselves: Windows bitmaps of any depth with a
// header that can be bent to show a fault.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct SBmpLayout
{
    int32_t nWidth = 2;
    int32_t nHeight = 2; // negative: the rows are stored top-down
    uint16_t nBitCount = 24;
    uint32_t nCompression = 0;
    uint32_t nColorsUsed = 0;      // palette entries written for 8-bit files (0: 256)
    int32_t nInfoSize = 40;        // 108 and 124 are the V4 and V5 headers
    int64_t nDataOffset = -1;      // -1: right after the headers, masks and palette
    size_t nCutBytes = 0;          // bytes taken off the end of the file
    std::vector<uint32_t> palette; // 0x00BBGGRR per entry
    // Red, green, blue and (for headers of 56 bytes or more) alpha masks: inside a header of 52
    // bytes or more, else in the 12 bytes after it. Empty: none written.
    std::vector<uint32_t> masks;
    // Rows top-down, each nWidth pixels of nBitCount / 8 bytes (without padding).
    std::vector<std::vector<uint8_t>> rows;
};

inline void PutLE(std::string& s, size_t at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::string MakeBmp(const SBmpLayout& bmp)
{
    size_t nEntries = bmp.nBitCount == 8 ? (bmp.nColorsUsed ? bmp.nColorsUsed : 256) : 0;
    size_t nPaletteBytes = nEntries * 4;
    bool bMasksInHeader = bmp.nInfoSize >= 52;
    size_t nMasksAfterHeader = !bmp.masks.empty() && !bMasksInHeader ? 12 : 0;
    size_t nPaletteAt = 14 + static_cast<size_t>(bmp.nInfoSize) + nMasksAfterHeader;
    size_t nHeadersEnd = nPaletteAt + nPaletteBytes;
    size_t nPitch = ((bmp.nBitCount / 8) * bmp.nWidth + 3) & ~size_t(3);
    size_t nHeight = bmp.nHeight < 0 ? -static_cast<int64_t>(bmp.nHeight) : bmp.nHeight;
    size_t nOffset = bmp.nDataOffset >= 0 ? static_cast<size_t>(bmp.nDataOffset) : nHeadersEnd;
    size_t nFileSize = std::max(nOffset, nHeadersEnd) + nPitch * nHeight;
    std::string s(nFileSize, '\0');
    s[0] = 'B';
    s[1] = 'M';
    PutLE(s, 2, nFileSize, 4);
    PutLE(s, 10, nOffset, 4);
    PutLE(s, 14, bmp.nInfoSize, 4);
    PutLE(s, 18, static_cast<uint32_t>(bmp.nWidth), 4);
    PutLE(s, 22, static_cast<uint32_t>(bmp.nHeight), 4);
    PutLE(s, 26, 1, 2);
    PutLE(s, 28, bmp.nBitCount, 2);
    PutLE(s, 30, bmp.nCompression, 4);
    PutLE(s, 46, bmp.nColorsUsed, 4);
    size_t nMasksAt = bMasksInHeader ? 14 + 40 : 14 + static_cast<size_t>(bmp.nInfoSize);
    size_t nMasks = bMasksInHeader ? (bmp.nInfoSize >= 56 ? 4 : 3) : 3;
    for (size_t i = 0; i < bmp.masks.size() && i < nMasks; ++i)
        PutLE(s, nMasksAt + 4 * i, bmp.masks[i], 4);
    for (size_t i = 0; i < nEntries && i < bmp.palette.size(); ++i)
    {
        uint32_t c = bmp.palette[i];
        s[nPaletteAt + 4 * i] = static_cast<char>((c >> 16) & 0xFF);
        s[nPaletteAt + 4 * i + 1] = static_cast<char>((c >> 8) & 0xFF);
        s[nPaletteAt + 4 * i + 2] = static_cast<char>(c & 0xFF);
    }
    // Bottom-up unless the height is negative: then the first row of the picture comes first.
    for (size_t y = 0; y < bmp.rows.size() && y < nHeight; ++y)
    {
        size_t nFileRow = bmp.nHeight < 0 ? y : nHeight - 1 - y;
        const std::vector<uint8_t>& row = bmp.rows[y];
        for (size_t i = 0; i < row.size() && nOffset + nFileRow * nPitch + i < s.size(); ++i)
            s[nOffset + nFileRow * nPitch + i] = static_cast<char>(row[i]);
    }
    s.resize(s.size() - std::min(bmp.nCutBytes, s.size()));
    return s;
}
