// The scenario (castle) id of a battle map, from its name in the running edition's table.
#include "battlefield/BattlefieldInfo.h"

#include "foundation/FlagWords.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr const char* MAP_NAME_PREFIX = "bttl_data_TerrainData_";

// Names stem + first .. stem + last, ids from nFirstID on.
struct SNameRange
{
    const char* pStem;
    int32_t nFirst;
    int32_t nLast;
    int32_t nFirstID;
};

// Single names: nFirst = nLast = -1 and the stem is the whole name.
// The castle maps C29 and C30 and the gate map G3 of the battle-map table carry castles too: they
// take the ids of their places in that table, as C1 to C28, G1 and G2 do, and count as castles.
constexpr SNameRange CIRN_NAMES[] = {
    {"Cirn_C", 1, 30, 1},         {"Cirn_F", 1, 5, 51},    {"Cirn_F", 7, 14, 57}, {"Cirn_S", 1, 3, 81},
    {"Cirn_G", 1, 3, 91},         {"Cirn_M", 1, 3, 73},    {"Cirn_H", 1, 3, 70},  {"Cirn_Desert1", -1, -1, 76},
    {"Cirn_Forest1", -1, -1, 85}, {"Cirn_R1", -1, -1, 77},
};
constexpr SNameRange DOLV_NAMES[] = {
    {"Cirn_C", 1, 30, 1},         {"Cirn_F", 1, 4, 51},    {"Cirn_F", 7, 14, 57}, {"Cirn_S", 1, 3, 81},
    {"Cirn_G", 1, 3, 91},         {"Cirn_M", 1, 3, 73},    {"Cirn_H", 1, 3, 70},  {"Cirn_Desert1", -1, -1, 76},
    {"Cirn_Forest1", -1, -1, 85}, {"Cirn_R1", -1, -1, 77},
};
constexpr SNameRange BEXA_NAMES[] = {
    {"Bexa_C", 1, 15, 1}, {"Bexa_C16", -1, -1, 33}, {"Bexa_F", 1, 8, 16}, {"Bexa_F", 9, 14, 27}, {"Bexa_S", 1, 3, 24},
};
constexpr SNameRange YARV_NAMES[] = {
    {"Yarv_Castle", 1, 3, 1},   {"Yarv_Castle", 5, 9, 4}, {"Yarv_Field", 1, 4, 9},   {"Yarv_Field", 7, 9, 13},
    {"Yarv_Field", 10, 18, 25}, {"Yarv_River", 3, 6, 16}, {"Yarv_Valley", 1, 3, 20},
};
constexpr SNameRange JUSK_NAMES[] = {
    {"Jusk_Castle_Genetic1", -1, -1, 1},          {"Jusk_Castle_Genetic2", -1, -1, 2},
    {"Jusk_CastleBrelvosk", -1, -1, 23},          {"Jusk_CastlePharrest", -1, -1, 42},
    {"Jusk_CastleMorvastendrilvelt", -1, -1, 25}, {"Jusk_dravelisk", -1, -1, 43},
    {"Jusk_CastleVelmorthan", -1, -1, 33},        {"Jusk_CastleVostrel", -1, -1, 10},
    {"Jusk_CastleDraveln", -1, -1, 17},           {"Jusk_CastleDrissan", -1, -1, 22},
    {"Jusk_CastleTrevulk", -1, -1, 36},           {"Jusk_CastleDelvastor", -1, -1, 18},
};

template <size_t N> int32_t FindInTable(const SNameRange (&table)[N], const std::string& name)
{
    for (const SNameRange& range : table)
    {
        if (range.nFirst < 0)
        {
            if (name == std::string(MAP_NAME_PREFIX) + range.pStem)
                return range.nFirstID;
            continue;
        }
        for (int32_t n = range.nFirst; n <= range.nLast; ++n)
            if (name == std::string(MAP_NAME_PREFIX) + range.pStem + std::to_string(n))
                return range.nFirstID + n - range.nFirst;
    }
    return CBattlefieldInfo::SCENARIO_UNKNOWN;
}
} // namespace

int32_t CBattlefieldInfo::LookUpScenarioID(const char* szMapName)
{
    if (!szMapName)
        return SCENARIO_UNKNOWN;
    // The whole name is compared, so a name that only begins like one of the table's is no match.
    const std::string name(szMapName);
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return FindInTable(CIRN_NAMES, name);
    case EDITION_BEXA:
        return FindInTable(BEXA_NAMES, name);
    case EDITION_DOLV:
        return FindInTable(DOLV_NAMES, name);
    case EDITION_YARV:
        return FindInTable(YARV_NAMES, name);
    default:
        return FindInTable(JUSK_NAMES, name);
    }
}

void CBattlefieldInfo::SetScenarioID(int32_t nID, const char* szMapName)
{
    m_nScenarioID = nID != -1 ? nID : LookUpScenarioID(szMapName);
}
