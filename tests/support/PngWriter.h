// Saves a 24-bit picture as a PNG file for a person to look at: rows filtered with "none" and
// packed into stored (uncompressed) deflate blocks, so no compression library is needed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace png_detail
{
inline uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu)
{
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void Chunk(std::vector<uint8_t>& out, const char* pType, const std::vector<uint8_t>& data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t nStart = out.size();
    out.insert(out.end(), pType, pType + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + nStart, out.size() - nStart) ^ 0xFFFFFFFFu);
}
} // namespace png_detail

// pRgb: nHeight rows of nWidth red, green, blue bytes, top row first. False when the file
// cannot be written.
inline bool TEST_SavePng(const std::string& path, const uint8_t* pRgb, int nWidth, int nHeight)
{
    using namespace png_detail;
    std::vector<uint8_t> raw;
    for (int y = 0; y < nHeight; ++y)
    {
        raw.push_back(0);
        raw.insert(raw.end(), pRgb + static_cast<size_t>(y) * nWidth * 3,
                   pRgb + static_cast<size_t>(y + 1) * nWidth * 3);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw)
    {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t nAt = 0; nAt < raw.size() || nAt == 0; nAt += 65535)
    {
        size_t n = raw.size() - nAt < 65535 ? raw.size() - nAt : 65535;
        z.push_back(nAt + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(nAt),
                 raw.begin() + static_cast<std::ptrdiff_t>(nAt + n));
        if (raw.empty())
            break;
    }
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(nWidth));
    Put32(header, static_cast<uint32_t>(nHeight));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter choice, no interlace
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", z);
    Chunk(file, "IEND", {});
    FILE* pFile = fopen(path.c_str(), "wb");
    if (!pFile)
        return false;
    bool bWritten = fwrite(file.data(), 1, file.size(), pFile) == file.size();
    return fclose(pFile) == 0 && bWritten;
}
