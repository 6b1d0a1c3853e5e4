// Saves a frame read back from the window as a PNG picture for a person to look at: 8-bit RGB,
// rows unfiltered, the image data in stored (uncompressed) deflate blocks, so that nothing beyond
// the standard library is needed.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace png_file
{
inline uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes)
    {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutBE32(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline void PutChunk(std::string& out, const char* pType, const std::string& data)
{
    PutBE32(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(pType, 4) + data;
    out += typed;
    PutBE32(out, Crc32(typed));
}

// The zlib stream of the bytes in stored blocks of at most 65535 bytes.
inline std::string StoredZlib(const std::string& raw)
{
    std::string out = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw)
    {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    size_t at = 0;
    do
    {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(~n & 0xFF));
        out.push_back(static_cast<char>((~n >> 8) & 0xFF));
        out.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    PutBE32(out, (b << 16) | a);
    return out;
}
} // namespace png_file

// Rows top-down, each nWidth pixels of red, green and blue bytes; false when the file cannot be
// written.
inline bool SavePng(const std::string& path, int32_t nWidth, int32_t nHeight, const std::vector<uint8_t>& rgb)
{
    if (nWidth <= 0 || nHeight <= 0 || rgb.size() != static_cast<size_t>(nWidth) * nHeight * 3)
        return false;
    std::string header;
    png_file::PutBE32(header, static_cast<uint32_t>(nWidth));
    png_file::PutBE32(header, static_cast<uint32_t>(nHeight));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    std::string raw;
    raw.reserve(static_cast<size_t>(nHeight) * (nWidth * 3 + 1));
    for (int32_t y = 0; y < nHeight; ++y)
    {
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<size_t>(y) * nWidth * 3, nWidth * 3);
    }
    std::string file = "\x89PNG\r\n\x1a\n";
    png_file::PutChunk(file, "IHDR", header);
    png_file::PutChunk(file, "IDAT", png_file::StoredZlib(raw));
    png_file::PutChunk(file, "IEND", std::string());
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}
