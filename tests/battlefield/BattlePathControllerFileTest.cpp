/*
 * Checks that path-controller data survives a trip through memory streams: the node section, whose
 * contents depend on m_nNodeDBMode, and the three run tables written on their own. One section is
 * built with everything in it and kept as bytes; tests load controllers from those bytes, change
 * the mode, write, read back and compare. Round trips are judged mostly by writing the loaded
 * controller again and expecting identical bytes. The remaining tests damage the bytes or the
 * graph and check what the reader refuses and what it leaves behind.
 */
#include "PathGridFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<BYTE> WrittenSection(const CBattlePathController& controller)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    controller.WriteNodeSection(out);
    return out.GetMemory();
}

// True only when the reader accepts the bytes and stops exactly at their end, so a section with
// bytes left over fails here even if ReadNodeSection returned true.
bool ReadSection(CBattlePathController& controller, const std::vector<BYTE>& bytes)
{
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    return controller.ReadNodeSection(in) && in.GetPosition() == bytes.size();
}

// The node section of a 64 x 64 wall grid with linked nodes, entry points and all three
// databases (mode 6), built once.
const std::vector<BYTE>& FullSectionBytes()
{
    // Filled on the first call and kept for the whole run, so the graph and the tables are
    // computed once and later fixtures only pay for a read.
    static const std::vector<BYTE> bytes = []
    {
        CBattlePathController controller;
        MakeWallGrid64(controller);
        CPt2iList a;
        CPt2iList b;
        a.AddTail(CPoint2i(105, 305));
        b.AddTail(CPoint2i(505, 305));
        // The two lists pair up by position: the node made for the first point of a is linked to
        // the one made for the first point of b, which gives one entry in each link list.
        controller.BuildNodeGraph(false, &a, &b);
        controller.m_EntryPoints.AddTail(CPoint2i(0, 30));
        controller.BuildLineIsFreeDB();
        controller.BuildPreComputedPaths();
        controller.BuildNodeFindingDB();
        controller.BuildVicinityDB();
        // Mode 6 is the layout that also carries the entry points, so nothing set up above is lost
        // in the bytes. Tests that need less lower the mode before they write.
        controller.m_nNodeDBMode = 6;
        return WrittenSection(controller);
    }();
    return bytes;
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper; the
// calling test goes on with whatever the controller then holds.
void MakeFullController(CBattlePathController& controller)
{
    ASSERT_TRUE(ReadSection(controller, FullSectionBytes()));
}

// The same graph without databases.
void MakeBareController(CBattlePathController& controller)
{
    CBattlePathController full;
    MakeFullController(full);
    // Mode 2 writes the graph and its links but no tables, so passing through it drops the
    // databases while node ids stay the same. Tables written from the full controller therefore
    // still fit this one.
    full.m_nNodeDBMode = 2;
    ASSERT_TRUE(ReadSection(controller, WrittenSection(full)));
}

// nKind is 0 for line-is-free, 1 for vicinity and anything else for node finding. ReadTable and
// Table use the same numbering and must change together with this.
std::vector<BYTE> WrittenTable(const CBattlePathController& controller, int32_t nKind)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    if (nKind == 0)
        controller.WriteLineIsFreeDB(out, true);
    else if (nKind == 1)
        controller.WriteVicinityDB(out, true);
    else
        controller.WriteNodeFindingDB(out, true);
    return out.GetMemory();
}

// Gives back the reader's own answer and, unlike ReadSection, doesn't check that all bytes were
// consumed.
bool ReadTable(CBattlePathController& controller, int32_t nKind, const std::vector<BYTE>& bytes)
{
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    if (nKind == 0)
        return controller.ReadLineIsFreeDB(in, true);
    if (nKind == 1)
        return controller.ReadVicinityDB(in, true);
    return controller.ReadNodeFindingDB(in, true);
}

// Null when the controller holds no table of that kind. The pointer is to the controller's own
// table, so comparing it before and after a read shows whether the table was replaced.
const CNodeRunTable* Table(const CBattlePathController& controller, int32_t nKind)
{
    if (nKind == 0)
        return controller.GetLineIsFreeDB();
    if (nKind == 1)
        return controller.GetVicinityDB();
    return controller.GetNodeFindingDB();
}
} // namespace

class NodeSectionModeTest : public testing::TestWithParam<int32_t>
{
};

TEST_P(NodeSectionModeTest, CarriesWhatItsModeHoldsAndWritesItBackTheSame)
{
    const int32_t nMode = GetParam();
    CBattlePathController written;
    MakeFullController(written);
    // Only the mode changes; the controller still holds every table, link and entry point.
    // Whatever is absent after reading was left out by the layout.
    written.m_nNodeDBMode = nMode;
    const std::vector<BYTE> bytes = WrittenSection(written);

    CBattlePathController read;
    ASSERT_TRUE(ReadSection(read, bytes));
    EXPECT_EQ(read.m_nNodeDBMode, nMode);
    EXPECT_EQ(read.GetGraph().GetVertexCount(), written.GetGraph().GetVertexCount());
    EXPECT_EQ(read.GetGridSize().cx, 64);
    // Mode 1 and modes outside 0 to 6 carry no links. For 7 and -1 just the graph is expected
    // back, yet the read succeeds and the mode number is kept.
    const bool bLinks = nMode != 1 && nMode >= 0 && nMode <= 6;
    EXPECT_EQ(read.m_LinkNodesA.GetCount(), bLinks ? 1 : 0);
    EXPECT_EQ(read.m_LinkNodesB.GetCount(), bLinks ? 1 : 0);
    EXPECT_EQ(read.m_EntryPoints.GetCount(), nMode == 6 ? 1 : 0);
    const bool bDatabases = nMode >= 3 && nMode <= 6;
    // Mode 0 is the odd one: it carries the line-is-free table alone, while 3 to 6 carry all three
    // and 1 and 2 none.
    EXPECT_EQ(read.GetLineIsFreeDB() != nullptr, bDatabases || nMode == 0);
    EXPECT_EQ(read.GetNodeFindingDB() != nullptr, bDatabases);
    EXPECT_EQ(read.GetVicinityDB() != nullptr, bDatabases);
    EXPECT_EQ(WrittenSection(read), bytes);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, NodeSectionModeTest, testing::Values(0, 1, 2, 3, 4, 5, 6, 7, -1));

TEST(NodeSectionTest, ShortVicinityRunsOfModesThreeAndFourKeepOnlyTheirIds)
{
    CBattlePathController written;
    MakeFullController(written);
    written.m_nNodeDBMode = 4;
    CBattlePathController read;
    ASSERT_TRUE(ReadSection(read, WrittenSection(written)));
    const CNodeRunTable* pWritten = written.GetVicinityDB();
    const CNodeRunTable* pRead = read.GetVicinityDB();
    ASSERT_TRUE(pWritten && pRead);
    // The arguments are table row, list and run within the list. Rows count from 0 and node ids
    // from 1, so this is the first run of node 1's first column.
    const uint32_t nRun = pRead->GetRun(0, 0, 0);
    EXPECT_EQ(pRead->GetRunValue(nRun), pWritten->GetRunValue(pWritten->GetRun(0, 0, 0)));
    EXPECT_EQ(pRead->GetRunLength(nRun), 0u);
}

// A holds 1, 2, 1 and comes back as 1, 2. B without its repeats is 3, 4, 2, 1, of which the first
// two stay, so both lists end equally long and can still be paired by position.
TEST(NodeSectionTest, RepeatedLinksGoAndTheSecondListIsCutToTheFirst)
{
    CBattlePathController written;
    MakeWallGrid64(written);
    written.m_nNodeDBMode = 2;
    for (int32_t id : {1, 2, 1})
        written.m_LinkNodesA.AddTail(id);
    for (int32_t id : {3, 3, 4, 2, 1})
        written.m_LinkNodesB.AddTail(id);
    CBattlePathController read;
    ASSERT_TRUE(ReadSection(read, WrittenSection(written)));
    EXPECT_EQ(read.m_LinkNodesA.GetCount(), 2);
    ASSERT_EQ(read.m_LinkNodesB.GetCount(), 2);
    int32_t nSecond = 0;
    // GetAt counts from 1. The zero set beforehand can't pass for the expected 4 if nothing is
    // fetched.
    read.m_LinkNodesB.GetAt(2, nSecond);
    EXPECT_EQ(nSecond, 4);
}

TEST(NodeSectionTest, TemporaryNodesOnFileComeBackAndGoWithTheirVerticesOnce)
{
    CBattlePathController written;
    MakeWallGrid64(written);
    written.m_nNodeDBMode = 2;
    const int32_t nVertices = written.GetGraph().GetVertexCount();
    // AddNode enters the id in m_TempNodes itself, so the extra AddTail below makes the two
    // entries expected after reading.
    const int32_t nTemporary = written.AddNode(CPoint2i(20, 30), false, true, nullptr);
    // A section may name a temporary node twice; its vertex goes once.
    written.m_TempNodes.AddTail(nTemporary);
    const std::vector<BYTE> bytes = WrittenSection(written);
    CBattlePathController read;
    ASSERT_TRUE(ReadSection(read, bytes));
    EXPECT_EQ(read.m_TempNodes.GetCount(), 2);
    // Unlike repeated links, a repeated temporary node is kept on reading, or the bytes would
    // differ.
    EXPECT_EQ(WrittenSection(read), bytes);
    EXPECT_EQ(read.GetGraph().GetVertexCount(), nVertices + 1);
    read.RemoveTemporaryNodes();
    EXPECT_TRUE(read.m_TempNodes.IsEmpty());
    EXPECT_EQ(read.GetGraph().GetVertexCount(), nVertices);
}

TEST(NodeSectionTest, EveryCutShortSectionIsRefusedAndLeavesNothing)
{
    CBattlePathController written;
    MakeFullController(written);
    written.m_nNodeDBMode = 6;
    const std::vector<BYTE> bytes = WrittenSection(written);
    // A cut at any of a spread of places, the last byte included.
    for (size_t nCut : {size_t(0), size_t(3), size_t(40), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    {
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + nCut);
        CBattlePathController read;
        // This can fail through the reader or through the position check, so the two checks after
        // it are what prove that no half-read graph or table remains.
        EXPECT_FALSE(ReadSection(read, cut)) << nCut;
        EXPECT_EQ(read.GetGraph().GetVertexCount(), 0) << nCut;
        EXPECT_EQ(read.GetLineIsFreeDB(), nullptr) << nCut;
    }
}

TEST(NodeSectionTest, ANodeOffTheGridIsRefused)
{
    CBattlePathController written;
    MakeWallGrid64(written);
    written.m_nNodeDBMode = 1;
    // Columns run from 0 to 63, so x = 64 is the first one outside. Row 10 is valid, which leaves
    // the column as the sole reason to refuse.
    written.GetGraph().AddVertex(100, CPoint2i(64, 10));
    CBattlePathController read;
    EXPECT_FALSE(ReadSection(read, WrittenSection(written)));
    EXPECT_EQ(read.GetGraph().GetVertexCount(), 0);
}

class DatabaseFileTest : public testing::TestWithParam<int32_t>
{
};

TEST_P(DatabaseFileTest, OwnFileReadsIntoAControllerWithTheSameGraph)
{
    const int32_t nKind = GetParam();
    CBattlePathController written;
    MakeFullController(written);
    const std::vector<BYTE> bytes = WrittenTable(written, nKind);

    CBattlePathController read;
    MakeBareController(read);
    // Makes sure the table found later came from the file and not from the fixture.
    ASSERT_EQ(Table(read, nKind), nullptr);
    ASSERT_TRUE(ReadTable(read, nKind, bytes));
    ASSERT_NE(Table(read, nKind), nullptr);
    EXPECT_EQ(WrittenTable(read, nKind), bytes);
}

TEST_P(DatabaseFileTest, AnotherVersionIsPassedOverAndTheTableStays)
{
    const int32_t nKind = GetParam();
    CBattlePathController controller;
    MakeFullController(controller);
    std::vector<BYTE> bytes = WrittenTable(controller, nKind);
    const CNodeRunTable* pBefore = Table(controller, nKind);
    // The version takes the first four bytes, low byte first, so this turns 1 into 2. The read
    // still reports success, and the unchanged pointer shows that the existing table wasn't
    // rebuilt.
    bytes[0] = 2;
    EXPECT_TRUE(ReadTable(controller, nKind, bytes));
    EXPECT_EQ(Table(controller, nKind), pBefore);
}

TEST_P(DatabaseFileTest, RunsThatDoNotCoverTheirColumnAreRefused)
{
    const int32_t nKind = GetParam();
    CBattlePathController written;
    MakeFullController(written);
    std::vector<BYTE> bytes = WrittenTable(written, nKind);
    // Version, table flag, first row's flag, first list's count, then its first run: one cell
    // longer.
    const size_t nRun = 4 + 1 + 1 + 2;
    // nRun is 8, and each kind packs its run differently. Line-is-free keeps the length from bit 1
    // up, so one cell more adds 2. Vicinity has a two-byte id first, then the length. Node finding
    // keeps the length from bit 10 of a 16-bit value, and 1024 is 4 in the second byte.
    if (nKind == 0)
        bytes[nRun] = static_cast<BYTE>(bytes[nRun] + 2);
    else if (nKind == 1)
        bytes[nRun + 2] = static_cast<BYTE>(bytes[nRun + 2] + 1);
    else
        bytes[nRun + 1] = static_cast<BYTE>(bytes[nRun + 1] + 4);
    CBattlePathController read;
    MakeBareController(read);
    EXPECT_FALSE(ReadTable(read, nKind, bytes));
    EXPECT_EQ(Table(read, nKind), nullptr);
}

TEST_P(DatabaseFileTest, ACutShortFileIsRefused)
{
    const int32_t nKind = GetParam();
    CBattlePathController written;
    MakeFullController(written);
    std::vector<BYTE> bytes = WrittenTable(written, nKind);
    // Losing the last byte means nearly the whole table has been read before the failure shows;
    // the bare controller must still end up without one.
    bytes.resize(bytes.size() - 1);
    CBattlePathController read;
    MakeBareController(read);
    EXPECT_FALSE(ReadTable(read, nKind, bytes));
    EXPECT_EQ(Table(read, nKind), nullptr);
}

TEST_P(DatabaseFileTest, AnAbsentTableReadsAsNone)
{
    const int32_t nKind = GetParam();
    // Version 1 in four bytes, then a table flag of 0: a complete file that says there is no
    // table, which counts as success.
    const std::vector<BYTE> bytes = {1, 0, 0, 0, 0};
    CBattlePathController read;
    MakeBareController(read);
    EXPECT_TRUE(ReadTable(read, nKind, bytes));
    EXPECT_EQ(Table(read, nKind), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LineIsFreeVicinityNodeFinding, DatabaseFileTest, testing::Values(0, 1, 2));

// On a square grid, mixing up rows and columns would go unnoticed. With 40 columns and 20 rows, a
// reader that counted lists by rows would expect 20 instead of 40.
TEST(LineIsFreeTableTest, ColumnsAreReadByTheColumnCountOfAnOblongGrid)
{
    CBattlePathController controller;
    controller.m_bWriteProgressFiles = false;
    controller.Init(40 * TEST_CELL, 20 * TEST_CELL, TEST_CELL, TEST_CELL, 0, 1, 0, nullptr, 0.0, 0.0);
    // The wall fills column 20 from row 4 to row 15, leaving gaps of four rows above and below.
    for (int32_t x = 0; x < 40; ++x)
        for (int32_t y = 0; y < 20; ++y)
            controller.SetCellCost(CPoint2i(x, y), x == 20 && y > 3 && y < 16 ? 255 : 1);
    controller.BuildNodeGraph(false, nullptr, nullptr);
    controller.BuildLineIsFreeDB();
    CFileStream out;
    out.OpenMemoryForWrite();
    controller.WriteLineIsFreeDB(out, true);
    const std::vector<BYTE> bytes = out.GetMemory();
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(controller.ReadLineIsFreeDB(in, true));
    EXPECT_EQ(in.GetPosition(), bytes.size());
    ASSERT_NE(controller.GetLineIsFreeDB(), nullptr);
    EXPECT_EQ(controller.GetLineIsFreeDB()->GetListCount(), 40);
    // The node lies two cells diagonally off the wall's upper end at (20, 4).
    const int32_t nNode = controller.GetGraph().FindVertexAt(CPoint2i(18, 2));
    ASSERT_GE(nNode, 1);
    // Columns past the twentieth exist only when the lists were counted by columns.
    EXPECT_TRUE(controller.IsLineFreeFromNode(nNode, CPoint2i(38, 1)));
    // From (18, 2) this line is at about row 3.6 when it reaches column 20 and so clips the wall,
    // whereas the line to (38, 1) passes above it near row 2. The last two cases, a row off the
    // grid and no node at all, must answer not free.
    EXPECT_FALSE(controller.IsLineFreeFromNode(nNode, CPoint2i(38, 18)));
    EXPECT_FALSE(controller.IsLineFreeFromNode(nNode, CPoint2i(38, -1)));
    EXPECT_FALSE(controller.IsLineFreeFromNode(CBattlePathController::NO_NODE, CPoint2i(38, 1)));
}
