// WAV files written by the tests themselves: RIFF "WAVE" with a format chunk and a data chunk, as
// the game's WAV reader reads them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

inline void TEST_Put16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

inline void TEST_Put32(std::string& s, uint32_t v)
{
    TEST_Put16(s, static_cast<uint16_t>(v & 0xFFFF));
    TEST_Put16(s, static_cast<uint16_t>(v >> 16));
}

// A format chunk of fmtSize bytes (tag, channels, rate, bytes a second, frame size, bits), other
// chunks before it when asked, then the data.
inline std::string TEST_MakeWav(uint16_t nChannels, uint32_t nRate, uint16_t nBits, const std::string& data,
                                uint32_t fmtSize = 16, uint16_t wTag = 1, const std::string& before = "")
{
    std::string fmt;
    TEST_Put16(fmt, wTag);
    TEST_Put16(fmt, nChannels);
    TEST_Put32(fmt, nRate);
    TEST_Put32(fmt, nRate * nChannels * nBits / 8);
    TEST_Put16(fmt, static_cast<uint16_t>(nChannels * nBits / 8));
    TEST_Put16(fmt, nBits);
    fmt.resize(fmtSize, '\0');
    std::string body = "WAVE";
    body += before;
    body += "fmt ";
    TEST_Put32(body, fmtSize);
    body += fmt;
    body += "data";
    TEST_Put32(body, static_cast<uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    TEST_Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

// The little-endian bytes of 16-bit samples.
inline std::string TEST_Samples16(const std::vector<int16_t>& values)
{
    std::string s;
    for (int16_t v : values)
        TEST_Put16(s, static_cast<uint16_t>(v));
    return s;
}

inline std::string TEST_Samples16(std::initializer_list<int16_t> values)
{
    return TEST_Samples16(std::vector<int16_t>(values));
}
