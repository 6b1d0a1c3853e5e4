// The floats of the world map records' tests as the records hold them: four bytes each, in the
// machine's order.
#pragma once

#include <cstring>
#include <string>

inline std::string F32(float f)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &f, 4);
    return s;
}
