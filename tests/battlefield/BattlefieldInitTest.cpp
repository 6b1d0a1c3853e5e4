/*
 * The tests write battle map files into a temporary folder and load them by name through
 * CBattlefield::Init, then check the grid, the scenario id, the free zones and the terrain objects
 * that result. A map is built as a CBattlefieldInfo, written to a memory stream and stored under
 * the path that MapFile makes. Init gets only the bare name, so the files must be in place before
 * it is called.
 */
#include "BattlefieldFixtures.h"
#include "support/TempFolder.h"

#include "battlefield/Terrain.h"
#include "battlefield/TerrainObjRecord.h"
#include "shell/EditionPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
const char* const MAP_NAME = "bttl_data_TerrainData_Cirn_C3";

std::string MapFile(const char* pName, const char* pExtension)
{
    std::string path = std::string(GAME_GetTerrainDir()) + pName + pExtension;
    // Separators are unified in this copy only; the directory that GAME_GetTerrainDir returns is
    // left as it is.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

// A battle map whose path grid covers the extent in cells of the given side.
void WriteMap(const CTempFolder& folder, const char* pName, int32_t nWidth, int32_t nHeight, int32_t nCell)
{
    CBattlefieldInfo info;
    // A width of 0 leaves both path controllers without Init, which is how the "empty" map comes
    // to have no extent.
    if (nWidth > 0)
    {
        info.m_PathController.Init(nWidth, nHeight, nCell, nCell, 1, 0, 0, "", 0.0, 0.0);
        info.m_PathController2.Init(nWidth, nHeight, nCell, nCell, 1, 0, 0, "", 0.0, 0.0);
    }
    // Differs on purpose from the 3 that the load test expects, so an id taken from the file would
    // show.
    info.m_nScenarioID = 7;
    CFileStream out;
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the file.
    ASSERT_TRUE(out.OpenMemoryForWrite());
    ASSERT_TRUE(info.Write(out, CBattlefieldInfo::VERSION_NEWEST));
    folder.WriteBytes(MapFile(pName, ".ted"), std::string(out.GetMemory().begin(), out.GetMemory().end()));
}
} // namespace

TEST(BattlefieldInit, AMapLoadsAndGetsTheCellSizeOfItsExtent)
{
    CTempFolder folder;
    WriteMap(folder, MAP_NAME, 10240, 10240, 64);
    CBattlefield field;
    ASSERT_TRUE(field.Init(MAP_NAME));
    // 102 does not divide 10240; 128 is the first value from there that divides both extents.
    EXPECT_EQ(field.GetCellSize(), 128);
    EXPECT_EQ(field.GetWorldRect(), CRect2i(0, 0, 10240, 10240));
    // 10240 / 128 = 80, so the columns follow the field's own cell size and not the path grid's
    // 64.
    EXPECT_EQ(field.GetColumnCount(), 80);
    // The scenario id comes from the name, whatever the file says.
    EXPECT_EQ(field.GetBattlefieldInfo().m_nScenarioID, 3);
    EXPECT_EQ(field.GetMapID(), -1);
}

TEST(BattlefieldInit, ASmallMapStartsTheCellSearchAtOne)
{
    CTempFolder folder;
    WriteMap(folder, "small", 70, 30, 10);
    CBattlefield field;
    ASSERT_TRUE(field.Init("small"));
    // 1 divides both 70 and 30, so the search ends on its first try.
    EXPECT_EQ(field.GetCellSize(), 1);
    EXPECT_EQ(field.GetBattlefieldInfo().m_nScenarioID, CBattlefieldInfo::SCENARIO_UNKNOWN);
}

TEST(BattlefieldInit, MapsThatCannotBeReadOrHaveNoExtentAreRefused)
{
    CTempFolder folder;
    // One field takes all four refusals, and after each it must still have no cell grid.
    CBattlefield field;
    EXPECT_FALSE(field.Init("missing"));
    EXPECT_FALSE(field.HasCellGrid());

    // The length is given because a string made from the bare literal would stop at the first zero
    // byte and hold one byte instead of four.
    folder.WriteBytes(MapFile("unknown", ".ted"), std::string("\x07\0\0\0", 4));
    EXPECT_FALSE(field.Init("unknown"));
    EXPECT_FALSE(field.HasCellGrid());

    WriteMap(folder, "cut", 100, 100, 10);
    const std::string bytes = folder.ReadBytes(MapFile("cut", ".ted"));
    // The first half is kept, so the file begins like a good map and ends early.
    folder.WriteBytes(MapFile("cut", ".ted"), bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(field.Init("cut"));
    EXPECT_FALSE(field.HasCellGrid());

    WriteMap(folder, "empty", 0, 0, 10);
    EXPECT_FALSE(field.Init("empty"));
    EXPECT_FALSE(field.HasCellGrid());
}

TEST(BattlefieldInit, OnlyTheLastTwoFreeZonesAreKept)
{
    CTempFolder folder;
    WriteMap(folder, "zones", 200, 200, 10);
    CRect2iList zones;
    for (int32_t i = 0; i < 5; ++i)
        zones.AddTail(CRect2i(i, i, i + 3, i + 3));
    CFileStream out;
    ASSERT_TRUE(out.OpenMemoryForWrite());
    ASSERT_TRUE(zones.Write(out));
    // The zones share the map's base name and differ only in extension; Init finds them from the
    // name alone.
    folder.WriteBytes(MapFile("zones", ".tfz"), std::string(out.GetMemory().begin(), out.GetMemory().end()));
    CBattlefield field;
    ASSERT_TRUE(field.Init("zones"));
    const CRect2iList& kept = field.GetPathController().GetFreeZones();
    ASSERT_EQ(kept.GetCount(), 2);
    // Zones 3 and 4 remain in file order, so the first one kept is the zone of i = 3.
    EXPECT_EQ(*kept.begin(), CRect2i(3, 3, 6, 6));
}

TEST(BattlefieldInit, ExtentsWithoutACommonSideInReachKeepTheFirstSide)
{
    CTempFolder folder;
    // 1110 by 70 share the sides 1, 2, 5 and 10 only, all below the first side tried (11): the
    // search ends at the smaller extent and the grid takes cells of 11, the last ones partial.
    WriteMap(folder, "narrow", 1110, 70, 10);
    CBattlefield field;
    ASSERT_TRUE(field.Init("narrow"));
    EXPECT_EQ(field.GetCellSize(), 11);
    // 1110 / 11 is 100 whole cells with 10 left over, which takes a 101st column; likewise 70 / 11
    // gives 6 rows and a partial seventh.
    EXPECT_EQ(field.GetColumnCount(), 101);
    EXPECT_EQ(field.GetRowCount(), 7);
}

// A structure of the map's terrain list stands where its structure record (named by its map index)
// puts it, facing as the record says; a map object whose record number would overflow its id is
// left out.
TEST(BattlefieldInit, StructuresTakeThePlacesOfTheirRecordsAndMapObjectIdsStayInRange)
{
    CTempFolder folder;
    CBattlefieldInfo info;
    info.m_PathController.Init(2000, 2000, 20, 20, 1, 0, 0, "", 0.0, 0.0);
    info.m_PathController2.Init(2000, 2000, 20, 20, 1, 0, 0, "", 0.0, 0.0);
    const auto addRecord = [&info](int32_t nNumber, int32_t nType, CPoint2i pt, float fFacing)
    {
        auto pRecord = std::make_unique<CTerrainObjRecord>();
        pRecord->m_nNumber = nNumber;
        pRecord->m_nType = nType;
        pRecord->m_ptPosition = pt;
        pRecord->m_Facing.SetAngle(fFacing);
        info.m_TerrainObjRecordList.AddTail(std::move(pRecord));
    };
    addRecord(3, 7, CPoint2i(300, 300), 0.0f);
    addRecord(INT32_MAX, 7, CPoint2i(400, 400), 0.0f);
    // This record yields no map object of its own and serves only to place the wall.
    addRecord(5, CTerrainObjRecord::TYPE_NONE, CPoint2i(1200, 900), 90.0f);
    // The wall starts far from its record's point, so finding it at (1200, 900) proves that Init
    // moved it.
    auto* pWall =
        new CTerrain(TERRAIN_BUILT_IN_TYPE, 105, COrientation(), CPoint2i(-1000, -1000), CPoint2i(-1000, -1000));
    pWall->m_dwTypeFlags = TERRAIN_TYPE_WALL_A;
    // Matches the record numbered 5, which is third in the list: the lookup goes by number, not by
    // position.
    pWall->m_nMapIndex = 5;
    info.m_TerrainList.AddTail(pWall);
    CFileStream out;
    ASSERT_TRUE(out.OpenMemoryForWrite());
    ASSERT_TRUE(info.Write(out, CBattlefieldInfo::VERSION_NEWEST));
    folder.WriteBytes(MapFile("placed", ".ted"), std::string(out.GetMemory().begin(), out.GetMemory().end()));

    CBattlefield field;
    ASSERT_TRUE(field.Init("placed"));
    std::vector<const CTerrain*> objects;
    for (const CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        objects.push_back(dynamic_cast<const CTerrain*>(pEntry));
    // Three records and one structure leave two objects: record 3 and the wall.
    ASSERT_EQ(objects.size(), 2u);
    // The id is 100 plus the record number, here 100 + 3; with INT32_MAX that sum would not fit.
    EXPECT_EQ(objects[0]->m_nID, 103);
    EXPECT_EQ(objects[1]->GetPosition(), CPoint2i(1200, 900));
    EXPECT_FLOAT_EQ(objects[1]->GetOrientation().GetAngle(), 90.0f);
}
