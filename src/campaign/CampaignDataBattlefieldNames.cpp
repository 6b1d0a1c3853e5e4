// The battle map an engagement is fought on: a castle's own map by castle and edition; in the
// field a village's or a gate's map near those places, else a map drawn from the folder of the
// ground under the engagement and the season. The result is the map file's name without ".ted".
#include "campaign/CampaignData.h"

#include "campaign/GatePoints.h"
#include "castles/Territory.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "platform/FolderSearch.h"
#include "shell/EditionPaths.h"

#include <cstdio>
#include <vector>

namespace
{
constexpr int32_t ENGAGEMENT_SPECIAL_MAP_RADIUS = 65;
const CPoint2i g_aVillageBattlePoints[] = {
    {1200, 5995},  {1139, 4761},  {2754, 3798}, {2642, 3038}, {2963, 3257}, {2990, 3060},  {3475, 3962},
    {3630, 3302},  {5490, 5220},  {5754, 4601}, {5940, 5041}, {7230, 5220}, {7377, 2965},  {7530, 5500},
    {7615, 3600},  {7950, 2700},  {8940, 2797}, {9238, 3077}, {9238, 3841}, {10140, 4713}, {10590, 3900},
    {11461, 5154}, {10801, 1761}, {9053, 880},  {8936, 1601}, {7830, 2100}};

// Castle ids 1 to 29 to the number of their map in the Cirn and Dolv editions.
constexpr int32_t CIRN_CASTLE_MAPS[] = {1,  6,  28, 5,  8,  9,  10, 11, 15, 2,  14, 16, 13, 17, 18,
                                        19, 21, 3,  22, 12, 23, 24, 25, 20, 26, 4,  7,  28, 27};

// True when at least one of the given flags is set, so several editions can be tested in one call.
bool IsEditionAny(DWORD dwFlags)
{
    return (g_dwEditionFlags & dwFlags) != 0;
}

// Compares squared distances, and the limit itself is outside. A point 39 and 52 away on the two
// axes gives 1521 + 2704 = 4225, which equals 65 * 65 and so is not near.
template <size_t N> bool NearAny(const CPoint2i& pt, const CPoint2i (&points)[N])
{
    for (const CPoint2i& p : points)
    {
        const int32_t dx = pt.x - p.x;
        const int32_t dy = pt.y - p.y;
        if (dx * dx + dy * dy < ENGAGEMENT_SPECIAL_MAP_RADIUS * ENGAGEMENT_SPECIAL_MAP_RADIUS)
            return true;
    }
    return false;
}

// Each id from 1 to 37 stands in exactly one group; 18, for example, gives "CastleDrissan". Any
// other id gives null, which the caller turns into the default map.
const char* JuskCastleSuffix(int32_t nCastleID)
{
    struct SGroup
    {
        std::vector<int32_t> ids;
        const char* pSuffix;
    };
    static const SGroup s_groups[] = {
        {{1, 3, 8, 17, 22, 23, 26, 30, 32}, "CastleTrevulk"},
        {{2, 9, 12, 16, 20, 25, 28, 31, 34, 35}, "Castle_Genetic1"},
        {{7, 10, 15, 24, 27, 33, 36}, "Castle_Genetic2"},
        {{4, 18}, "CastleDrissan"},
        {{5}, "CastleVostrel"},
        {{6, 11}, "CastlePharrest"},
        {{13, 37}, "CastleDraveln"},
        {{14}, "CastleDelvastor"},
        {{19}, "CastleBrelvosk"},
        {{21}, "CastleMorvastendrilvelt"},
        {{29}, "CastleVelmorthan"},
    };
    for (const SGroup& group : s_groups)
        for (int32_t nID : group.ids)
            if (nID == nCastleID)
                return group.pSuffix;
    return nullptr;
}

const char* SeasonWord(int32_t nMonth)
{
    static const char* const s_seasons[] = {"Winter", "Spring", "Summer", "Fall"};
    // Months count from 0, and this test keeps the index below within the four names.
    if (nMonth < 0 || nMonth > 11)
    {
        LOG_Message(75, "CDDModeWrld::GetBattlefieldNameFromEngagementPt - Unknown season\n");
        return "Unknown";
    }
    // Three months share a season: month 5 gives 5 / 3 = 1, Spring, and month 11 gives 3, Fall.
    return s_seasons[nMonth / 3];
}

// The folder of the ground kinds of the editions with a root folder (Cirn, Bexa, Dolv).
const char* RootedClassFolder(int32_t nCode)
{
    switch (nCode)
    {
    case 3:
        return "Plain Desert";
    case 5:
        return "Forest";
    case 9:
        return "Hill";
    case 11:
        return "Hill Desert";
    case 13:
        return "Mountain";
    case 18:
        return "Swamp";
    case 20:
        return "Road Plain";
    case 34:
        return "River Plain";
    // Unlisted codes end here, so this function, unlike WorldMapsFolder, never returns an empty
    // folder.
    default:
        return "Plain";
    }
}

// The Yarv and Jusk folder under terrain\WorldMaps; empty for a code of no battle ground.
std::string WorldMapsFolder(int32_t nCode, const char* pSeason)
{
    struct SClass
    {
        int32_t nFirst, nLast;
        const char* pPath;
        bool bClimate;
    };
    // Where the last field is true, the codes of a row step through the four climates in order, so
    // a row must start at a Coniferous code. The Port row's twelve codes run through them three
    // times. Codes 4 to 7, 18 and those above 58 match no row.
    static const SClass s_classes[] = {
        {0, 3, "Plain", true},
        {8, 11, "Hill", true},
        {12, 15, "Mountain", true},
        {16, 16, "HighMountain", false},
        {17, 17, "Jungle", false},
        {19, 22, "Road\\Plain", true},
        {23, 26, "Road\\Hill", true},
        {27, 30, "Road\\Mountain", true},
        {31, 31, "Road\\HighMountain", false},
        {32, 32, "Road\\Jungle", false},
        {33, 36, "River\\Plain", true},
        {37, 40, "River\\Hill", true},
        {41, 44, "River\\Mountain", true},
        {45, 45, "River\\HighMountain", false},
        {46, 46, "River\\Jungle", false},
        {47, 58, "Port", true},
    };
    static const char* const s_climates[] = {"Coniferous", "Boreal", "Tropical", "Desert"};
    for (const SClass& c : s_classes)
        if (nCode >= c.nFirst && nCode <= c.nLast)
        {
            std::string folder = std::string("terrain\\WorldMaps\\") + c.pPath;
            // Code 25 in summer falls in the row starting at 23; (25 - 23) % 4 = 2 is Tropical,
            // giving terrain\WorldMaps\Road\Hill\Tropical\Summer.
            if (c.bClimate)
                folder += std::string("\\") + s_climates[(nCode - c.nFirst) % 4] + "\\" + pSeason;
            return folder;
        }
    return "";
}
} // namespace

// The first edition flag found set decides, and with none of the three set the Jusk groups are
// used.
std::string CCampaignData::GetCastleBattlefieldName(int32_t nCastleID)
{
    if (IsEditionAny(EDITION_FLAG_CIRN))
        return CastleMapOfCirn(nCastleID);
    if (IsEditionAny(EDITION_FLAG_BEXA))
    {
        static const std::map<int32_t, int32_t> s_maps = {{13, 15}, {14, 14}, {16, 16}, {18, 9},
                                                          {19, 10}, {22, 2},  {30, 5}};
        const auto it = s_maps.find(nCastleID);
        // Castle 13 gives the ending C15; a castle missing from the table, such as 20, gives C1.
        return "bttl_data_TerrainData_Bexa_C" + std::to_string(it == s_maps.end() ? 1 : it->second);
    }
    if (IsEditionAny(EDITION_FLAG_DOLV))
        return CastleMapOfCirn(nCastleID);
    const char* pSuffix = JuskCastleSuffix(nCastleID);
    return pSuffix ? std::string("bttl_data_TerrainData_Jusk_") + pSuffix : "bttl_data_TerrainDataDefault";
}

// Castle 3 reads the entry at index 2, which is 28, and gives the ending C28. Ids outside 1 to 29
// get map 1 instead of reading past the table.
std::string CCampaignData::CastleMapOfCirn(int32_t nCastleID)
{
    const int32_t nCount = static_cast<int32_t>(sizeof(CIRN_CASTLE_MAPS) / sizeof(CIRN_CASTLE_MAPS[0]));
    const int32_t nMap = nCastleID >= 1 && nCastleID <= nCount ? CIRN_CASTLE_MAPS[nCastleID - 1] : 1;
    return "bttl_data_TerrainData_Cirn_C" + std::to_string(nMap);
}

std::string CCampaignData::GetFieldBattlefieldName(const CPoint2i& pt)
{
    // The editions are tested in the order Cirn, Bexa, Dolv.
    if (!IsEditionAny(EDITION_FLAG_CIRN) && IsEditionAny(EDITION_FLAG_BEXA))
        return "bttl_data_TerrainData_Cirn_F1";
    // The first territory whose kind and points both fit decides, so near a village point and a
    // gate point at once the list order matters. Within one territory the village test comes
    // first.
    if (IsEditionAny(EDITION_FLAG_CIRN | EDITION_FLAG_DOLV))
        for (const CTerritory* pTerritory : m_TerritoryList)
        {
            // A territory's kind only switches its test on: the points are the same for all.
            if (pTerritory->MatchesKind(TERRITORY_KIND_VILLAGE) && NearAny(pt, g_aVillageBattlePoints))
                return "bttl_data_TerrainData_Cirn_G2";
            if (pTerritory->MatchesKind(TERRITORY_KIND_GATE) && NearAny(pt, CAMPAIGN_GATE_POINTS))
                return "bttl_data_TerrainData_Cirn_G1";
        }
    // No special place was near, so the ground decides. Terrain is stored by cell, hence the
    // conversion of the world point.
    const int32_t nCode = m_InfluenceMap.GetTerrainAt(m_PathMapInfo.WorldToCell(pt));
    return GetBattlefieldNameFromEngagementPt(nCode);
}

// Builds a folder from ground and season, then picks a map in it at random. In an edition with a
// root folder, code 9 in month 7 leads to WorldMap Teds\Hill\Summer under that root.
std::string CCampaignData::GetBattlefieldNameFromEngagementPt(int32_t nTerrainCode)
{
    const char* pSeason = SeasonWord(m_Date.GetMonth());
    std::string folder;
    if (IsEditionAny(EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV))
        folder =
            std::string(GAME_GetEditionDir()) + "WorldMap Teds\\" + RootedClassFolder(nTerrainCode) + "\\" + pSeason;
    else
        folder = WorldMapsFolder(nTerrainCode, pSeason);
    // Only WorldMapsFolder can leave this empty, for a code outside its rows.
    if (folder.empty())
    {
        LOG_Message(75, "CDDModeWrld::GetBattlefieldNameFromEngagementPt - Invalid battlefield type specified.\n");
        folder = "terrain";
    }
    std::string name = GetRandomBattlefieldNameInFolder(folder.c_str());
    // A folder that yields no name is replaced by the general one. The result can still be empty
    // if that has none either.
    if (name.empty())
        name = GetRandomBattlefieldNameInFolder("terrain");
    return name;
}

// Each .txt file stands for a map of the same name, so "valley.txt" yields "valley". Every name
// found has the same chance.
std::string CCampaignData::GetRandomBattlefieldNameInFolder(const char* pFolder)
{
    // The marker files' names in the folder's order; a folder of none gives no map.
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    const std::string pattern = std::string(pFolder) + "\\*.txt";
    HFINDFILE hFind = PLAT_FindFirstFile(pattern.c_str(), &data);
    // Nothing was opened in this case, so there is no handle to close.
    if (hFind == INVALID_FIND_HANDLE)
        return "";
    // The opening call has already filled in the first entry, so it must be handled before the
    // next one is fetched.
    do
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.emplace_back(data.cFileName);
    while (PLAT_FindNextFile(hFind, &data));
    PLAT_FindClose(hFind);
    // Reached when only directories matched. Without this return the draw below would run from 0
    // to -1.
    if (names.empty())
        return "";
    const int32_t k = MATH_RandomInRange(0, static_cast<int32_t>(names.size()) - 1, 0, __FILE__, __LINE__);
    const std::string& file = names[static_cast<size_t>(k)];
    // The size is unsigned, so subtracting 4 from a shorter name would wrap around; such a name
    // gives an empty result.
    return file.size() >= 4 ? file.substr(0, file.size() - 4) : "";
}
