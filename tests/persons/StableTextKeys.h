// Talk-text keys numbered in the order the rules first ask for them, so that a test reads back
// which key a text index stands for.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct CStableTextKeys
{
    // The index of the key: the number it was first given.
    static int32_t Lookup(const char* pKey)
    {
        auto [it, bNew] = s_indices.try_emplace(pKey, static_cast<int32_t>(s_indices.size()) + 1);
        if (bNew)
            s_keys[it->second] = pKey;
        return it->second;
    }
    // The key an index stands for; "<none>" for no text.
    static std::string KeyOf(int32_t nIndex) { return nIndex == 0 ? "<none>" : s_keys.at(nIndex); }

private:
    static inline std::map<std::string, int32_t> s_indices;
    static inline std::map<int32_t, std::string> s_keys;
};
