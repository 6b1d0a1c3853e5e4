// The marker files by which the world map draws the battle map of an engagement in the open field:
// "<edition>WorldMap Teds\<ground>\<season>\<map>.txt", one empty file per battle map that suits
// the ground and the season. Our field maps are chosen by their kind in data/battlemaps/maps.txt:
// the open fields for plains, roads and swamps (no swamp map of its own), the snow fields for
// every plain in winter, the hills, mountains, desert, forest and river maps for their grounds.
#include "BuildContext.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* ROOT = "Cirn\\WorldMap Teds\\";
constexpr const char* PREFIX = "bttl_data_TerrainData_Cirn_";
const char* const SEASONS[] = {"Winter", "Spring", "Summer", "Fall"};

std::vector<std::string> Numbered(const char* pLetter, int nCount)
{
    std::vector<std::string> maps;
    for (int i = 1; i <= nCount; ++i)
        maps.push_back(pLetter + std::to_string(i));
    return maps;
}

// The maps of a ground in a season (0 winter, 1 spring, 2 summer, 3 fall).
std::vector<std::string> MapsOf(const std::string& ground, int nSeason)
{
    const bool bOpen = ground == "Plain" || ground == "Road Plain" || ground == "Swamp";
    if (bOpen)
        return nSeason == 0 ? Numbered("S", 3) : Numbered("F", 14);
    if (ground == "Hill")
        return Numbered("H", 3);
    if (ground == "Mountain")
        return Numbered("M", 3);
    if (ground == "Forest")
        return {"Forest1"};
    if (ground == "River Plain")
        return {"R1"};
    return {"Desert1"}; // Plain Desert and Hill Desert
}
} // namespace

void DT_BuildFieldBattleMarkers(CBuildContext& context)
{
    const char* const grounds[] = {"Plain",    "Plain Desert", "Forest",     "Hill",       "Hill Desert",
                                   "Mountain", "Swamp",        "Road Plain", "River Plain"};
    for (const char* pGround : grounds)
        for (int s = 0; s < 4; ++s)
            for (const std::string& map : MapsOf(pGround, s))
            {
                const std::string path = std::string(ROOT) + pGround + "\\" + SEASONS[s] + "\\" + PREFIX + map + ".txt";
                if (context.IsUpToDate({path}, {context.Source("battlemaps/maps.txt")}))
                    continue;
                if (!CBuildContext::WriteBytes(path, {}))
                    return context.Fail("cannot write " + path);
                context.CountWritten();
            }
}
