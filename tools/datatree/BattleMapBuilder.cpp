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

// The battle screen's minimap of a map: its ground seen from above, greener low and paler high,
// lit from the north-west so that the hills stand out.
bool WriteMiniMap(CBattlefieldInfo& info, const std::string& path)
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
            canvas.Set(x, y, c);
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
    if (!DT_GenerateBattleMap(source, *pInfo))
        return false;
    CBattlePathController& controller = pInfo->m_PathController;
    // The free zones travel in their own file, which the battlefield reads after the map.
    CRect2iList zones;
    zones.Append(controller.GetFreeZones());
    controller.GetFreeZones().RemoveAll();
    bool bOk = CBuildContext::WriteBytes(base + ".ted", Bytes([&](CFileStream& out) { pInfo->Write(out); }));
    bOk = CBuildContext::WriteBytes(base + ".tfz", Bytes([&](CFileStream& out) { zones.Write(out); })) && bOk;
    bOk = WriteMiniMap(*pInfo, MiniMapPath(source)) && bOk;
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
