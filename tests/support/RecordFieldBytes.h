// Fields that the record tests of the game's models write by hand, as the records hold them: single
// bytes, floats and doubles in the machine's order, dates, wide texts and the empty list. The tests
// of one program are also compiled together, so these are defined once here rather than in each
// test's file.
#pragma once

#include "support/RecordBytes.h"

#include <cstring>
#include <initializer_list>
#include <string>

inline std::string Byte(int n)
{
    return std::string(1, static_cast<char>(n));
}

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

inline std::string F32(float f)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &f, 4);
    return s;
}

// One double; F64({a, b, ...}) gives the same eight bytes for each of several in a row.
inline std::string F64(double d)
{
    std::string s(8, '\0');
    std::memcpy(s.data(), &d, 8);
    return s;
}

inline std::string F64(std::initializer_list<double> values)
{
    std::string s;
    for (double d : values)
    {
        char bytes[8];
        std::memcpy(bytes, &d, 8);
        s.append(bytes, 8);
    }
    return s;
}

// A date record (version 2) of the first day of the month, at midnight.
inline std::string Date(int64_t nYear, int64_t nMonth)
{
    return Le32({2, nYear, nMonth, 1, 0, 0});
}

// A wide text: two bytes a character, low byte first, and the two zero bytes that end it.
inline std::string Wide(const std::u16string& text)
{
    std::string s;
    for (char16_t c : text)
        s += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return s + std::string(2, '\0');
}

// A list record (version 1) without entries.
inline const std::string EMPTY_LIST = Le32({1, 0});
