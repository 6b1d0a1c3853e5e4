// The battle maps of data/battlemaps/maps.txt, written in the edition's terrain folder with the map
// record's own writer (version 36): "<name>.ted", its free zones "<name>.tfz", and for the maps
// that ask for them the node databases "<name>.tlf" and "<name>.tnf", and "<name>.tnv".
#include "BattleMapGenerator.h"
#include "BuildContext.h"

#include "foundation/FileStream.h"
#include "shell/EditionPaths.h"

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
    context.CountWritten(2);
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
        std::vector<std::string> outputs = {base + ".ted", base + ".tfz"};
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
