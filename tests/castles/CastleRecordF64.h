// The doubles of the castle records' tests as the records hold them: eight bytes each, in the
// machine's order.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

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
