// What the world map reads beside its path-map picture, so that a new campaign opens without
// computing anything: the summer and winter terrain colour maps, the land and sea vertex bitmaps
// of the highway graphs, and the caches that the campaign's own map-structure build writes when
// they are missing (the highway graphs, the nearby-vertex tables and the move-cost tables of the
// sample campaigns, whose castles all stand where the start list puts them). The caches are made by
// running that build on the start list's first campaign in the tree, after the old caches are
// removed; its diagnostic pictures are not part of the tree. Every other edition keeps its own
// move-cost tables under its root (its path classes weigh the ground its own way) and reads the
// game's pictures and graphs: its tables are made the same way, on its own start list, with its
// edition in force, so that its first campaign computes nothing either.
//
// The highway vertices: one at every castle, one at every road crossing, and one every few cells
// over the land; at sea one every few cells over the water. The vertex bitmaps have a pixel for
// every 10 x 10 map pixels, so that a vertex stands at its cell's centre.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "PathMapFileId.h"
#include "StartListFileId.h"
#include "WorldMapGrid.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/MapDataFiles.h"
#include "campaign/WrldSeasonColorMap.h"
#include "castles/Castle.h"

#include "ui/MyImage.h"

#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

namespace
{
constexpr int FILEID_VERTICES_LAND = 2334;
constexpr int FILEID_VERTICES_SEA = 2335;
constexpr int FILEID_FIRST_CACHE = 2336; // nearby tables, graphs
constexpr int FILEID_LAST_CACHE = 2339;
constexpr int FILEID_MOVE_COSTS = 2341;
constexpr const char* WORLD_DATA_START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
constexpr int32_t MAP_PIXELS_PER_VERTEX_PIXEL = 10;
constexpr int32_t CELL_WIDTH = 60;
constexpr int32_t CELL_HEIGHT = 40;
// A vertex every this many cells, across and down, where the land (or the sea) lets one stand.
constexpr int32_t VERTEX_SPACING = 6;

constexpr DWORD COLOUR_SEA = 0x804000;
constexpr DWORD COLOUR_ROAD = 0x0000FF;
constexpr DWORD COLOUR_FOREST = 0x307B19;

// The seasonal class colours, summer then winter: open land, forest, rough ground.
constexpr DWORD SUMMER_COLOURS[3] = {0x3FEE1C, 0xEE1CE2, 0x2AC3EF};
constexpr DWORD WINTER_COLOURS[3] = {0x16B895, 0x4957B3, 0x009BDE};

bool IsImpassable(DWORD dwColour)
{
    return dwColour == 0x000000 || dwColour == COLOUR_SEA || dwColour == 0x267F7B || dwColour == 0x244C75 ||
           dwColour == 0xA1A1A1;
}

// 0 none (sea, mountains, the border), 1 open land, 2 forest, 3 hills, deserts and swamps.
int32_t SeasonKind(DWORD dwColour)
{
    if (IsImpassable(dwColour))
        return 0;
    if (dwColour == COLOUR_FOREST)
        return 2;
    if (dwColour == 0x4795E6 || dwColour == 0x758699 || dwColour == 0x912C66)
        return 3;
    return 1;
}

bool WritePicture(CMyImage& image, const std::string& path, CBuildContext& context)
{
    if (FAILED(image.Save(CBuildContext::PrepareOutput(path).c_str())))
    {
        context.Fail("cannot write " + path);
        return false;
    }
    context.CountWritten();
    return true;
}

bool CreatePicture(CMyImage& image, int32_t nWidth, int32_t nHeight)
{
    return SUCCEEDED(image.Create(nHeight, nWidth, (nWidth * 3 + 3) & ~3, IMAGE_FORMAT_B8G8R8));
}

void BuildSeasonMaps(const CMyImage& paths, CBuildContext& context)
{
    for (bool bWinter : {false, true})
    {
        CMyImage image;
        if (!CreatePicture(image, MAP_COLUMNS, MAP_ROWS))
            return context.Fail("cannot make a terrain colour map");
        const DWORD* pColours = bWinter ? WINTER_COLOURS : SUMMER_COLOURS;
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
            {
                const int32_t nKind = SeasonKind(paths.GetPixelColor(x, y) & 0xFFFFFF);
                image.SetPixel(x, y, nKind == 0 ? 0 : pColours[nKind - 1]);
            }
        WritePicture(image, DT_EditionPath(CWrldSeasonColorMap::GetFileName(bWinter)), context);
    }
}

bool IsRoadCrossing(const CMyImage& paths, int32_t x, int32_t y)
{
    if ((paths.GetPixelColor(x, y) & 0xFFFFFF) != COLOUR_ROAD)
        return false;
    int32_t nRoads = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        nRoads += (paths.GetPixelColor(std::clamp(x + dx, 0, MAP_COLUMNS - 1), std::clamp(y + dy, 0, MAP_ROWS - 1)) &
                   0xFFFFFF) == COLOUR_ROAD;
    return nRoads >= 3;
}

void BuildVertexBitmaps(const CMyImage& paths, const std::set<std::pair<int32_t, int32_t>>& castles,
                        CBuildContext& context)
{
    const int32_t nWidth = MAP_COLUMNS * CELL_WIDTH / MAP_PIXELS_PER_VERTEX_PIXEL;
    const int32_t nHeight = MAP_ROWS * CELL_HEIGHT / MAP_PIXELS_PER_VERTEX_PIXEL;
    for (bool bLand : {true, false})
    {
        CMyImage image;
        if (!CreatePicture(image, nWidth, nHeight))
            return context.Fail("cannot make a vertex bitmap");
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
            {
                const DWORD dwColour = paths.GetPixelColor(x, y) & 0xFFFFFF;
                const bool bSpaced =
                    x % VERTEX_SPACING == VERTEX_SPACING / 2 && y % VERTEX_SPACING == VERTEX_SPACING / 2;
                const bool bVertex =
                    bLand ? !IsImpassable(dwColour) && (bSpaced || castles.count({x, y}) || IsRoadCrossing(paths, x, y))
                          : dwColour == COLOUR_SEA && bSpaced;
                if (bVertex)
                    image.SetPixel((x * CELL_WIDTH + CELL_WIDTH / 2) / MAP_PIXELS_PER_VERTEX_PIXEL,
                                   (y * CELL_HEIGHT + CELL_HEIGHT / 2) / MAP_PIXELS_PER_VERTEX_PIXEL, 0xFFFFFF);
            }
        WritePicture(image, DT_FilePath(bLand ? FILEID_VERTICES_LAND : FILEID_VERTICES_SEA), context);
    }
}

// The caches of the old tree, so that the campaign's build makes them again.
void RemoveCaches(int32_t nCastles)
{
    std::error_code error;
    for (int nId = FILEID_FIRST_CACHE; nId <= FILEID_LAST_CACHE; ++nId)
        std::filesystem::remove(PLAT_ResolvePath(DT_FilePath(nId).c_str()), error);
    for (int32_t n = 0; n <= nCastles; ++n)
        std::filesystem::remove(PLAT_ResolvePath(DT_FilePath(FILEID_MOVE_COSTS + n).c_str()), error);
}

void RemoveDiagnostics(int32_t nCastles)
{
    std::error_code error;
    for (int32_t n = 0; n < nCastles; ++n)
    {
        char szName[96] = {};
        std::snprintf(szName, sizeof(szName), "data\\wrld\\campaignlong\\test_Cost%d.bmp", n);
        std::filesystem::remove(PLAT_ResolvePath(GAME_GetEditionPath(szName)), error);
    }
    for (const char* pName : {"highwaymapresult_land.bmp", "highwaymapresult_sea.bmp"})
        if (std::filesystem::exists(pName, error))
        {
            std::fprintf(stderr, "datatree: %s shows cells that reach no highway vertex\n", pName);
            std::filesystem::remove(pName, error);
        }
}

// The move-cost tables where the edition in force reads them (an edition whose catalogue names
// none takes the game's names under its own root).
std::vector<std::string> MoveCostOutputs(int32_t nCastles)
{
    std::vector<std::string> outputs;
    for (int32_t n = 0; n <= nCastles; ++n)
        outputs.push_back(MAPDATA_FilePath(FILEID_MOVE_COSTS + n));
    return outputs;
}

std::vector<std::string> CacheOutputs(int32_t nCastles)
{
    std::vector<std::string> outputs;
    for (int nId = FILEID_FIRST_CACHE; nId <= FILEID_LAST_CACHE; ++nId)
        outputs.push_back(DT_FilePath(nId));
    for (int32_t n = 0; n <= nCastles; ++n)
        outputs.push_back(DT_FilePath(FILEID_MOVE_COSTS + n));
    return outputs;
}

// The game's caches, from its start list's first campaign.
void BuildGameCaches(CBuildContext& context, CCampaignData& campaign)
{
    const int32_t nCastles = campaign.m_CastleList.GetCount();
    RemoveCaches(nCastles);
    const auto start = std::chrono::steady_clock::now();
    const bool bBuilt = campaign.InitMapStructures(nullptr);
    RemoveDiagnostics(nCastles);
    if (!bBuilt)
        return context.Fail("the campaign's map structures could not be built (see datatree_log.txt)");
    std::printf("datatree: the world map's graphs and move-cost tables computed in %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    context.CountWritten(static_cast<int>(CacheOutputs(nCastles).size()));
}

// The edition's flags in force while it lives, the builder's own after.
class CWorldDataEditionScope
{
public:
    explicit CWorldDataEditionScope(EEdition edition) : m_dwSaved(g_dwEditionFlags)
    {
        g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
        PLAT_ClearPathCache();
    }
    ~CWorldDataEditionScope()
    {
        g_dwEditionFlags = m_dwSaved;
        PLAT_ClearPathCache();
    }
    CWorldDataEditionScope(const CWorldDataEditionScope&) = delete;
    CWorldDataEditionScope& operator=(const CWorldDataEditionScope&) = delete;

private:
    DWORD m_dwSaved;
};

// Another edition's move-cost tables, from its own start list's first campaign, after the game's
// pictures and graphs are made (the edition reads those).
void BuildEditionMoveCosts(CBuildContext& context, EEdition edition, const std::vector<std::filesystem::path>& inputs)
{
    CWorldDataEditionScope scope(edition);
    const std::string startList = std::string(EDITION_GetRootFolder(edition)) + WORLD_DATA_START_LIST;
    CCampaignDataList list;
    if (!list.ReadFile(PLAT_ResolvePath(startList.c_str()).c_str()) || list.GetCount() == 0)
        return context.Fail("the edition's move costs need its campaign start list " + startList);
    CCampaignData* pCampaign = *list.begin();
    const int32_t nCastles = pCampaign->m_CastleList.GetCount();
    std::vector<std::filesystem::path> editionInputs = inputs;
    editionInputs.emplace_back(PLAT_ResolvePath(startList.c_str()));
    if (context.IsUpToDate(MoveCostOutputs(nCastles), editionInputs))
        return;
    std::error_code error;
    for (const std::string& table : MoveCostOutputs(nCastles))
        std::filesystem::remove(table, error);
    const auto start = std::chrono::steady_clock::now();
    const bool bBuilt = pCampaign->InitMapStructures(nullptr);
    RemoveDiagnostics(nCastles);
    if (!bBuilt)
        return context.Fail(startList + ": the campaign's map structures could not be built (see datatree_log.txt)");
    std::printf("datatree: the %s edition's move-cost tables computed in %.1f s\n",
                edition == EDITION_JUSK ? "Jusk" : EDITION_GetCode(edition),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    context.CountWritten(static_cast<int>(MoveCostOutputs(nCastles).size()));
}
} // namespace

void DT_BuildWorldMapData(CBuildContext& context)
{
    const std::string pathMap = DT_FilePath(FILEID_PATH_MAP);
    const std::string startList = DT_FilePath(FILEID_START_LIST);
    CCampaignDataList list;
    CMyImage paths;
    if (!list.ReadFile(PLAT_ResolvePath(startList.c_str()).c_str()) || list.GetCount() == 0)
        return context.Fail("the world map's data needs the campaign start list " + startList);
    if (FAILED(paths.LoadBmp(PLAT_ResolvePath(pathMap.c_str()).c_str())) || paths.GetWidth() != MAP_COLUMNS ||
        paths.GetHeight() != MAP_ROWS)
        return context.Fail("the world map's data needs the path-map picture " + pathMap);
    CCampaignData* pCampaign = *list.begin();
    std::set<std::pair<int32_t, int32_t>> castles;
    for (const CCastle* pCastle : pCampaign->m_CastleList)
        castles.insert({pCastle->GetMapPoint().x / CELL_WIDTH, pCastle->GetMapPoint().y / CELL_HEIGHT});
    const std::vector<std::filesystem::path> inputs = {PLAT_ResolvePath(pathMap.c_str()),
                                                       PLAT_ResolvePath(startList.c_str())};
    const std::vector<std::string> pictures = {DT_EditionPath(CWrldSeasonColorMap::GetFileName(false)),
                                               DT_EditionPath(CWrldSeasonColorMap::GetFileName(true)),
                                               DT_FilePath(FILEID_VERTICES_LAND), DT_FilePath(FILEID_VERTICES_SEA)};
    if (!context.IsUpToDate(pictures, inputs))
    {
        BuildSeasonMaps(paths, context);
        BuildVertexBitmaps(paths, castles, context);
    }
    const int32_t nCastles = pCampaign->m_CastleList.GetCount();
    std::vector<std::filesystem::path> cacheInputs = inputs;
    for (const std::string& picture : pictures)
        cacheInputs.emplace_back(PLAT_ResolvePath(picture.c_str()));
    if (!context.IsUpToDate(CacheOutputs(nCastles), cacheInputs))
        BuildGameCaches(context, *pCampaign);
    for (const std::string& output : CacheOutputs(nCastles))
        cacheInputs.emplace_back(PLAT_ResolvePath(output.c_str()));
    for (const EEdition edition : {EDITION_BEXA, EDITION_DOLV, EDITION_YARV, EDITION_JUSK})
        BuildEditionMoveCosts(context, edition, cacheInputs);
}
