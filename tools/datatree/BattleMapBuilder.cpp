// The battle maps of data/battlemaps/maps.txt, written in the edition's terrain folder with the map
// record's own writer (version 36): "<name>.ted", its free zones "<name>.tfz", and for the maps
// that ask for them the node databases "<name>.tlf" and "<name>.tnf", and "<name>.tnv".
#include "BattleMapGenerator.h"
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "MapPreviewBuilder.h"
#include "PictureFile.h"

#include "foundation/FileStream.h"
#include "shell/EditionPaths.h"

#include <algorithm>

#include <memory>

namespace
{
constexpr const char* BATTLE_MAP_SOURCE = "battlemaps/maps.txt";

template <class TWrite> std::vector<uint8_t> Bytes(TWrite write)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    write(out);
    return out.GetMemory();
}

constexpr int MINIMAP_SIDE = 128;

// What covers each grid cell of a map, seen from above.
enum ECellCover : uint8_t
{
    COVER_GROUND,
    COVER_WOODS,
    COVER_WATER,
    COVER_FORD,
    COVER_BRIDGE,
};

std::vector<uint8_t> CellCovers(const SMapFeatures& features, int32_t nCells)
{
    std::vector<uint8_t> covers(size_t(nCells) * nCells, COVER_GROUND);
    auto paint = [&](const std::vector<CRect2i>& rects, uint8_t nCover)
    {
        for (const CRect2i& rect : rects)
            for (int32_t y = std::max(rect.top, 0); y <= std::min(rect.bottom, nCells - 1); ++y)
                for (int32_t x = std::max(rect.left, 0); x <= std::min(rect.right, nCells - 1); ++x)
                    covers[size_t(y) * nCells + x] = nCover;
    };
    // Later covers lie over earlier ones: a ford in the river, a bridge over it.
    paint(features.woods, COVER_WOODS);
    paint(features.water, COVER_WATER);
    paint(features.fords, COVER_FORD);
    paint(features.bridges, COVER_BRIDGE);
    return covers;
}

// The colour of a minimap pixel over its cover: woods dark with darker crowns here and there,
// water blue, shallower at a ford, a bridge's planks brown; bare ground keeps its own colour.
SColor CoverColour(uint8_t nCover, const SColor& ground, int x, int y)
{
    switch (nCover)
    {
    case COVER_WOODS:
    {
        // A fixed scatter of crowns, so that a wood reads as trees rather than a dark field.
        const uint32_t nHash = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u);
        return DT_Mix(ground, DT_Rgb((nHash % 5) < 2 ? 0x163A10 : 0x2C5A1C), 0.85f);
    }
    case COVER_WATER:
        return DT_Rgb(0x2F5F9A);
    case COVER_FORD:
        return DT_Rgb(0x5C8CBC);
    case COVER_BRIDGE:
        return DT_Rgb(0x7A5A34);
    default:
        return ground;
    }
}

// The battle screen's minimap of a map: its ground seen from above, greener low and paler high,
// lit from the north-west so that the hills stand out, with its woods and water over it.
bool WriteMiniMap(CBattlefieldInfo& info, const SMapFeatures& features, int32_t nCells, const std::string& path)
{
    // The altitude map takes points from the field's middle.
    CAltitudeMap3D& altitudes = info.m_AltitudeMap;
    const int32_t nWidth = std::max(1, altitudes.GetExtentX()), nHeight = std::max(1, altitudes.GetExtentZ());
    std::vector<float> heights(size_t(MINIMAP_SIDE) * MINIMAP_SIDE);
    float fLow = 1e30f, fHigh = -1e30f;
    for (int y = 0; y < MINIMAP_SIDE; ++y)
        for (int x = 0; x < MINIMAP_SIDE; ++x)
        {
            const float h = altitudes.GetAltitude(
                CPoint2i(nWidth * x / (MINIMAP_SIDE - 1) - nWidth / 2, nHeight * y / (MINIMAP_SIDE - 1) - nHeight / 2),
                true);
            heights[size_t(y) * MINIMAP_SIDE + x] = h;
            fLow = std::min(fLow, h);
            fHigh = std::max(fHigh, h);
        }
    CCanvas canvas(MINIMAP_SIDE, MINIMAP_SIDE);
    nCells = std::max(1, nCells);
    const std::vector<uint8_t> covers = CellCovers(features, nCells);
    const SColor low = DT_Rgb(0x4A7A2A), high = DT_Rgb(0xB8C078);
    for (int y = 0; y < MINIMAP_SIDE; ++y)
        for (int x = 0; x < MINIMAP_SIDE; ++x)
        {
            const float h = heights[size_t(y) * MINIMAP_SIDE + x];
            const float t = fHigh > fLow ? (h - fLow) / (fHigh - fLow) : 0.0f;
            const float slope = h - heights[size_t(std::max(y - 1, 0)) * MINIMAP_SIDE + std::max(x - 1, 0)];
            SColor c = DT_Mix(low, high, t);
            const float light = std::clamp(1.0f + slope * 0.01f, 0.7f, 1.3f);
            c.r = std::min(1.0f, c.r * light);
            c.g = std::min(1.0f, c.g * light);
            c.b = std::min(1.0f, c.b * light);
            const int32_t nCellX = std::min(nCells - 1, x * nCells / MINIMAP_SIDE);
            const int32_t nCellY = std::min(nCells - 1, y * nCells / MINIMAP_SIDE);
            canvas.Set(x, y, CoverColour(covers[size_t(nCellY) * nCells + nCellX], c, x, y));
        }
    return DT_WriteBitmap(path, canvas);
}

std::string MiniMapPath(const SBattleMapSource& source)
{
    return DT_EditionPath(
        ("Images\\bttl\\mapdata\\" + std::string(DT_BATTLE_MAP_PREFIX) + source.suffix + "Minimap.bmp").c_str());
}

bool WriteMap(CBuildContext& context, const SBattleMapSource& source, const std::string& base)
{
    auto pInfo = std::make_unique<CBattlefieldInfo>();
    SMapFeatures features;
    if (!DT_GenerateBattleMap(source, *pInfo, features))
        return false;
    CBattlePathController& controller = pInfo->m_PathController;
    // The free zones travel in their own file, which the battlefield reads after the map.
    CRect2iList zones;
    zones.Append(controller.GetFreeZones());
    controller.GetFreeZones().RemoveAll();
    bool bOk = CBuildContext::WriteBytes(base + ".ted", Bytes([&](CFileStream& out) { pInfo->Write(out); }));
    bOk = CBuildContext::WriteBytes(base + ".tfz", Bytes([&](CFileStream& out) { zones.Write(out); })) && bOk;
    bOk = WriteMiniMap(*pInfo, features, source.nSize, MiniMapPath(source)) && bOk;
    bOk = DT_WriteMapPreview(*pInfo, source, DT_MapPreviewPath(source)) && bOk;
    context.CountWritten(4);
    if (source.HasTables())
    {
        bOk = CBuildContext::WriteBytes(base + ".tlf",
                                        Bytes([&](CFileStream& out) { controller.WriteLineIsFreeDB(out, true); })) &&
              bOk;
        bOk = CBuildContext::WriteBytes(base + ".tnf",
                                        Bytes([&](CFileStream& out) { controller.WriteNodeFindingDB(out, true); })) &&
              bOk;
        context.CountWritten(2);
    }
    if (source.HasVicinity())
    {
        bOk = CBuildContext::WriteBytes(base + ".tnv",
                                        Bytes([&](CFileStream& out) { controller.WriteVicinityDB(out, true); })) &&
              bOk;
        context.CountWritten(1);
    }
    return bOk;
}
} // namespace

std::string DT_BattleMapBase(const std::string& suffix)
{
    return std::string(GAME_GetTerrainDir()) + DT_BATTLE_MAP_PREFIX + suffix;
}

void DT_BuildBattleMaps(CBuildContext& context)
{
    std::vector<SBattleMapSource> sources;
    std::string why;
    const std::filesystem::path sourcePath = context.Source(BATTLE_MAP_SOURCE);
    if (!DT_ReadBattleMapSources(sourcePath.string(), sources, why))
    {
        context.Fail("battle maps: " + why);
        return;
    }
    for (const SBattleMapSource& source : sources)
    {
        const std::string base = DT_BattleMapBase(source.suffix);
        std::vector<std::string> outputs = {base + ".ted", base + ".tfz", MiniMapPath(source),
                                            DT_MapPreviewPath(source)};
        if (source.HasTables())
            for (const char* pExtension : {".tlf", ".tnf"})
                outputs.push_back(base + pExtension);
        if (source.HasVicinity())
            outputs.push_back(base + ".tnv");
        if (context.IsUpToDate(outputs, {sourcePath}))
            continue;
        if (!WriteMap(context, source, base))
            context.Fail("battle map " + source.suffix + " cannot be made or written");
    }
}
