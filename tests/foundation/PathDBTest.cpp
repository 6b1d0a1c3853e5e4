/*
 * Exercises stored routes and the nearby-vertex table through byte images built in the tests.
 * Route files are composed in memory, written to a temporary folder and opened by name; the region
 * search is then run on a map that names such a file, to show when it uses a stored route and when
 * it falls back to the grid. The vertex table is written, read back and fed damaged records. A
 * recurring rule is that bad input keeps what was valid before it: routes already read stay, and a
 * refused record leaves the table's entries alone.
 */
#include "foundation/PathDB.h"
#include "foundation/NearbyVertexTable.h"
#include "foundation/PathFinder.h"
#include "foundation/PathMapInformation.h"

#include "PathFixtures.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A database file of routes given as cell lists, ends included.
std::string DatabaseBytes(const std::vector<std::vector<CPoint2i>>& routes, int32_t nVersion = 2)
{
    // The layout is a four-byte version, a four-byte route count, then for each route one byte of
    // length and two bytes per cell. Lengths and coordinates must therefore fit in 0 to 255. One
    // route of three cells makes 8 + 1 + 6 = 15 bytes.
    CFileStream out;
    out.OpenMemoryForWrite();
    out.WriteValue(nVersion);
    out.WriteValue(static_cast<int32_t>(routes.size()));
    for (const auto& route : routes)
    {
        out.WriteValue(static_cast<BYTE>(route.size()));
        for (const CPoint2i& cell : route)
        {
            out.WriteValue(static_cast<BYTE>(cell.x));
            out.WriteValue(static_cast<BYTE>(cell.y));
        }
    }
    return std::string(out.GetMemory().begin(), out.GetMemory().end());
}
} // namespace

TEST(PathDB, PairKeys)
{
    // Without a file the object still knows its grid, which is what the keys are computed from.
    const CPathDB db(nullptr, CSize2i(216, 154));
    uint32_t nKey = 0, nBack = 0;
    bool bReversed = true, bBackReversed = false;
    db.GetPairKey(CPoint2i(0, 0), CPoint2i(1, 0), &nKey, &bReversed);
    // Cells are numbered down the columns, so (1, 0) has index 154, and the key is that larger
    // index times the 216 * 154 = 33264 cells plus the smaller index, here 0. The two directions
    // share one key, and the flag tells them apart.
    EXPECT_EQ(nKey, 5122656u);
    EXPECT_FALSE(bReversed);
    db.GetPairKey(CPoint2i(1, 0), CPoint2i(0, 0), &nBack, &bBackReversed);
    EXPECT_EQ(nBack, nKey);
    EXPECT_TRUE(bBackReversed);
    db.GetPairKey(CPoint2i(4, 4), CPoint2i(4, 4), &nKey, &bReversed);
    EXPECT_FALSE(bReversed);
}

TEST(PathDB, RoutesInBothDirections)
{
    CTempFolder folder;
    folder.WriteBytes("routes.pdb", DatabaseBytes({{{1, 1}, {2, 2}, {3, 3}}, {{9, 0}, {8, 1}, {7, 2}, {6, 2}}}));
    const CPathDB db("routes.pdb", CSize2i(20, 20));
    ASSERT_EQ(db.GetRouteCount(), 2);
    struct SCase
    {
        CPoint2i start, goal;
        std::vector<CPoint2i> route;
        int32_t nFlags;
    };
    // An answer leaves out the start cell and includes the goal. The flag depends on the query,
    // not on the order in the file: on this grid (9, 0) has index 180 and (6, 2) has 122, so
    // leaving from (9, 0) is reversed although the route was stored that way round.
    const SCase cases[] = {
        {{1, 1}, {3, 3}, {{2, 2}, {3, 3}}, 0},
        {{3, 3}, {1, 1}, {{2, 2}, {1, 1}}, CPathDB::PATHDB_REVERSED},
        {{9, 0}, {6, 2}, {{8, 1}, {7, 2}, {6, 2}}, CPathDB::PATHDB_REVERSED}, // stored from the higher index
        {{6, 2}, {9, 0}, {{7, 2}, {8, 1}, {9, 0}}, 0},
    };
    for (const SCase& c : cases)
    {
        CPt2iList route;
        int32_t nFlags = 0;
        ASSERT_TRUE(db.GetRoute(c.start, c.goal, &route, &nFlags, true));
        EXPECT_EQ(Points(route), c.route);
        EXPECT_EQ(nFlags, c.nFlags);
    }
    CPt2iList none;
    // Both cells are ends of stored routes, but of different ones; the pair must match. The list
    // stays empty, and the flags pointer may be null.
    EXPECT_FALSE(db.GetRoute(CPoint2i(1, 1), CPoint2i(6, 2), &none, nullptr, true));
    EXPECT_TRUE(none.IsEmpty());
}

TEST(PathDB, UnusableFilesLeaveWhatWasRead)
{
    CTempFolder folder;
    folder.WriteBytes("v1.pdb", DatabaseBytes({{{1, 1}, {2, 2}, {3, 3}}}, 1));
    EXPECT_EQ(CPathDB("v1.pdb", CSize2i(20, 20)).GetRouteCount(), 0);
    EXPECT_EQ(CPathDB("missing.pdb", CSize2i(20, 20)).GetRouteCount(), 0);
    // The third route is valid but comes after the bad one, so it is not reached and the count
    // stays 1.
    std::string shortRoute = DatabaseBytes({{{1, 1}, {2, 2}, {3, 3}}, {{4, 4}, {5, 5}}, {{1, 2}, {2, 2}, {3, 2}}});
    folder.WriteBytes("short.pdb", shortRoute);
    EXPECT_EQ(CPathDB("short.pdb", CSize2i(20, 20)).GetRouteCount(), 1); // a route of two cells ends it
    std::string cut = DatabaseBytes({{{1, 1}, {2, 2}, {3, 3}}, {{4, 4}, {5, 5}, {6, 6}}});
    // The second route loses its last coordinate byte and is dropped whole; the first one stays.
    cut.resize(cut.size() - 1);
    folder.WriteBytes("cut.pdb", cut);
    EXPECT_EQ(CPathDB("cut.pdb", CSize2i(20, 20)).GetRouteCount(), 1);
    std::string many = DatabaseBytes({{{1, 1}, {2, 2}, {3, 3}}});
    // Byte 7 is the top byte of the little-endian count, which goes from 1 to 0x7F000001. The
    // reader has to stop at the end of the data and not rely on that number.
    many[7] = 0x7F; // two billion routes promised: those the file holds are read
    folder.WriteBytes("many.pdb", many);
    EXPECT_EQ(CPathDB("many.pdb", CSize2i(20, 20)).GetRouteCount(), 1);
}

TEST(PathDB, TheRegionSearchAsksTheDatabaseFirst)
{
    CTempFolder folder;
    folder.WriteBytes("routes.pdb", DatabaseBytes({{{1, 1}, {2, 1}, {3, 1}, {4, 2}}}));
    CPathMapInformation map;
    map.Init(100, 100, 10, 10, 1, 1, 0, "routes.pdb", 0.0, 0.0);
    for (int32_t x = 0; x < 10; ++x)
        for (int32_t y = 0; y < 10; ++y)
            map.SetCellCost(CPoint2i(x, y), 1);
    CPathFinder finder(500);

    CPt2iList stored;
    int32_t nFlags = -1;
    // The goal (47, 23) lies in cell (4, 2), the end of the stored route. The cells between come
    // back as centres, but the last point is the goal exactly as asked for. Flags start at -1 so
    // that the 0 below proves they were written.
    ASSERT_TRUE(finder.FindRegionPath(Centre(1, 1), CPoint2i(47, 23), false, &stored, &map, 1000, nullptr, &nFlags));
    EXPECT_EQ(Points(stored), (std::vector<CPoint2i>{Centre(2, 1), Centre(3, 1), CPoint2i(47, 23)}));
    EXPECT_EQ(nFlags, 0);

    CPt2iList searched;
    // No stored route joins these cells, so the grid is searched and the flag reports it.
    ASSERT_TRUE(finder.FindRegionPath(Centre(1, 1), Centre(1, 4), false, &searched, &map, 1000, nullptr, &nFlags));
    EXPECT_EQ(Points(searched), (std::vector<CPoint2i>{Centre(1, 2), Centre(1, 3), Centre(1, 4)}));
    EXPECT_EQ(nFlags, CPathFinder::PATHFIND_GRID_FALLBACK);

    // The timed entry takes the region search on a map with a database.
    CPt2iList timed;
    ASSERT_TRUE(finder.FindPath(Centre(4, 2), Centre(1, 1), false, &timed, &map, 1000, nullptr));
    EXPECT_EQ(Points(timed), (std::vector<CPoint2i>{Centre(3, 1), Centre(2, 1), Centre(1, 1)}));

    CPoint2i start, goal;
    // The result tells whether a cell had to be moved: column 250 is brought back to 199, while
    // (199, 132) already fits and gives false.
    EXPECT_TRUE(CPathFinder::ClampEndCells(CPoint2i(250, 5), CPoint2i(5, 5), &start, &goal));
    EXPECT_EQ(start, CPoint2i(199, 5));
    EXPECT_FALSE(CPathFinder::ClampEndCells(CPoint2i(199, 132), CPoint2i(0, 0), &start, &goal));
}

TEST(NearbyVertexTable, RoundTripAndAbsentRecords)
{
    CPathMapInformation map;
    map.Init(40, 30, 10, 10, 2, 1, 0, "", 0.0, 0.0);
    CNearbyVertexTable& table = map.GetNearbyVertices();
    EXPECT_FALSE(table.IsBound());
    table.Allocate(&map);
    // 40 by 30 in cells of 10 is 4 * 3 = 12 entries, and -1 marks an entry not set.
    ASSERT_EQ(table.GetCount(), 12);
    EXPECT_EQ(table.GetEntry(11), -1);
    table.SetEntry(11, 4);
    table.SetEntry(40, 4); // off the table: ignored
    EXPECT_EQ(table.GetEntry(40), -1);
    const std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(table);
    // Version, a presence byte, the count, and twelve two-byte entries: 33 bytes.
    EXPECT_EQ(bytes.size(), 4u + 1 + 4 + 24);

    CNearbyVertexTable copy;
    copy.Allocate(&map);
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);

    // Unbound: the entries are passed over and the table stays empty.
    CNearbyVertexTable unbound;
    CFileStream again;
    again.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    EXPECT_TRUE(unbound.Read(again));
    EXPECT_EQ(unbound.GetCount(), 0);
    // The whole record is consumed even with nowhere to put it, so whatever follows in the stream
    // can still be read.
    EXPECT_EQ(again.GetPosition(), bytes.size());

    const std::vector<BYTE> absent = WrittenBytes<std::vector<BYTE>>(unbound);
    EXPECT_EQ(absent.size(), 5u);
    // An absent record is the version and the presence byte alone. Reading it reports false and
    // leaves the earlier entries, so entry 11 still holds 4.
    EXPECT_FALSE(ReadFromBytes(copy, absent));
    EXPECT_EQ(copy.GetEntry(11), 4);
}

TEST(NearbyVertexTable, CountsMustFitTheMapAndTheFile)
{
    CPathMapInformation map;
    map.Init(40, 30, 10, 10, 2, 1, 0, "", 0.0, 0.0);
    struct SCase
    {
        const char* pWhat;
        int32_t nVersion, nCount, nEntries;
    };
    // The map needs 12 entries. Ten complete entries are refused as well as twelve promised with
    // five present.
    const SCase cases[] = {
        {"count of another map", 2, 10, 10},
        {"count beyond the file", 2, 12, 5},
        {"negative count", 2, -3, 0},
        {"unknown version", 3, 12, 12},
    };
    for (const SCase& c : cases)
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        out.WriteValue(c.nVersion);
        out.WriteValue(BYTE{1});
        out.WriteValue(c.nCount);
        for (int32_t i = 0; i < c.nEntries; ++i)
            out.WriteValue(int16_t{7});
        CNearbyVertexTable table;
        table.Allocate(&map);
        EXPECT_FALSE(ReadFromBytes(table, out.GetMemory())) << c.pWhat;
        // The file's entries are 7, so finding -1 shows that the record was refused before
        // anything was copied.
        EXPECT_EQ(table.GetEntry(0), -1) << c.pWhat;
    }
}
