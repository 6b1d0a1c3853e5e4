// The node section of the battle map and the node databases, inside it or in their own files
// (".tlf" line-is-free, ".tnv" vicinity, ".tnf" node-finding).
#include "battlefield/BattlePathController.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <memory>

namespace
{
// How many bytes one run takes in a stream. The Read and Write methods of a table share these
// widths, so a changed value alters both directions at once and makes tables already written
// unreadable.
constexpr int32_t LINE_IS_FREE_RUN_BYTES = 2;
constexpr int32_t NODE_FINDING_RUN_BYTES = 4;
constexpr int32_t VICINITY_RUN_BYTES = 4;
// Modes 3 and 4 keep only the id word of a vicinity run.
constexpr int32_t VICINITY_SHORT_RUN_BYTES = 2;

// Returns false so that a failing read can be logged and passed on in one expression, either as a
// return value or on the right of an || in ReadNodeSection.
bool PathFileFail(const char* pWhat, const char* pWhy)
{
    LOG_Message(200, "CBattlePathController - %s: %s\n", pWhat, pWhy);
    return false;
}

CBattlePathController::ETableRead TableFailed(const char* pWhat, const char* pWhy)
{
    PathFileFail(pWhat, pWhy);
    return CBattlePathController::TABLE_FAILED;
}

// Mode values outside 0..6 read as mode 1.
int32_t GetLayout(int32_t nMode)
{
    // Only the layout is clamped. The raw number stays in m_nNodeDBMode, so a map with mode 9 is
    // read and written in layout 1 and still stores 9.
    return nMode < 0 || nMode > CBattlePathController::NODE_DB_MODE_MAX ? 1 : nMode;
}

// Decides whether a table inside the map starts with a version word, and with it whether vicinity
// runs there have their full width. Tables in their own files have both whatever the mode.
bool HasVersionWord(int32_t nLayout)
{
    return nLayout == 5 || nLayout == 6;
}

// A two-byte run is widened with zeros, so the upper half of nRun is 0. After a false return nRun
// holds nothing usable.
bool ReadRun(CFileStream& stream, int32_t nRunBytes, uint32_t& nRun)
{
    if (nRunBytes == 2)
    {
        uint16_t nShort = 0;
        const bool bOk = stream.ReadValue(nShort);
        nRun = nShort;
        return bOk;
    }
    return stream.ReadValue(nRun);
}

// The two-byte form keeps the low 16 bits: a run of 0x00050012 is written as 0x0012 and reads back
// as 0x00000012.
void WriteRun(CFileStream& stream, int32_t nRunBytes, uint32_t nRun)
{
    if (nRunBytes == 2)
        stream.WriteValue(static_cast<uint16_t>(nRun));
    else
        stream.WriteValue(nRun);
}

// Reads one row's lists. nCover > 0: every list's runs must cover exactly that many cells.
bool ReadRow(CFileStream& stream, int32_t nRow, int32_t nRunBytes, int32_t nCover, CNodeRunTable& table,
             const char* pWhat)
{
    table.StartRow(nRow);
    for (int32_t k = 0; k < table.GetListCount(); ++k)
    {
        // The count is a signed 16-bit word in the stream, so one list holds at most 32767 runs.
        int16_t nCount = 0;
        if (!stream.ReadValue(nCount))
            return PathFileFail(pWhat, "a run count is cut short");
        // The negative test has to come first, because the cast would turn -1 into a huge unsigned
        // number. The second test stops a damaged count before any run is appended: 1000 runs of
        // four bytes need 4000 bytes still in the stream.
        if (nCount < 0 || static_cast<DWORD>(nCount) * nRunBytes > STREAM_GetBytesLeft(stream))
            return PathFileFail(pWhat, "a run list does not fit the file");
        int64_t nCovered = 0;
        for (int16_t r = 0; r < nCount; ++r)
        {
            uint32_t nRun = 0;
            if (!ReadRun(stream, nRunBytes, nRun))
                return PathFileFail(pWhat, "a run is cut short");
            table.AppendRun(nRow, k, nRun);
            nCovered += table.GetRunLength(nRun);
        }
        // With a column of 64 cells, runs of 40 and 24 pass while 40 and 20 are refused. An empty
        // list covers 0 cells and is refused too, unless nCover is 0 and the check is off.
        if (nCover > 0 && nCovered != nCover)
            return PathFileFail(pWhat, "the runs of a list do not cover its column");
    }
    return true;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Tables

CBattlePathController::ETableRead CBattlePathController::ReadTableSection(CFileStream& stream, bool bOwnFile,
                                                                          bool bWithVersion, int32_t nRunBytes,
                                                                          int32_t nLists, int32_t nCover,
                                                                          CNodeRunTable& table, const char* pWhat)
{
    // The stream does not store the number of rows; it is the graph's vertex count. The graph must
    // therefore be the one the table was made for, and must be loaded before any table.
    const int32_t nRows = m_graph.GetVertexCount();
    table.Reset(nRows, nLists);
    if (bWithVersion)
    {
        int32_t nVersion = 0;
        if (!stream.ReadValue(nVersion))
            return TableFailed(pWhat, "the version is cut short");
        // Inside the map the version is only read to step past it, since the tables behind it must
        // still be consumed. In its own file nothing follows, so another version can be left
        // unread.
        if (bOwnFile && nVersion != DB_FILE_VERSION)
        {
            LOG_Message(100, "CBattlePathController - %s: version %d is passed over\n", pWhat, nVersion);
            return TABLE_PASSED_OVER;
        }
    }
    BYTE bPresent = 0;
    if (!stream.ReadValue(bPresent))
        return TableFailed(pWhat, "the table flag is cut short");
    if (!bPresent)
        return TABLE_ABSENT;
    // Every row takes at least its flag byte, so 300 vertices need 300 more bytes. Testing this
    // once refuses a file that is far too short before the loop starts.
    if (static_cast<DWORD>(nRows) > STREAM_GetBytesLeft(stream))
        return TableFailed(pWhat, "the rows do not fit the file");
    for (int32_t nRow = 0; nRow < nRows; ++nRow)
    {
        BYTE bRow = 0;
        if (!stream.ReadValue(bRow))
            return TableFailed(pWhat, "a row flag is cut short");
        // A row flag of 0 has no lists behind it. The row is never started in the table, and
        // WriteTable puts the same single 0 byte back.
        if (!bRow)
            continue;
        // Each list starts with a two-byte count even when it is empty, so a row of 160 lists
        // needs at least 320 bytes. The product is made in 64 bits so that it cannot wrap.
        if (static_cast<uint64_t>(nLists) * sizeof(int16_t) > STREAM_GetBytesLeft(stream))
            return TableFailed(pWhat, "a row does not fit the file");
        if (!ReadRow(stream, nRow, nRunBytes, nCover, table, pWhat))
            return TABLE_FAILED;
    }
    return TABLE_READ;
}

// Keeps what a database reader found: the table read, none when its present byte was 0, the old
// one when a file was passed over or failed.
bool CBattlePathController::TakeTable(std::unique_ptr<CNodeRunTable>& pOwned, std::unique_ptr<CNodeRunTable> pRead,
                                      ETableRead eRead)
{
    if (eRead == TABLE_FAILED)
        return false;
    // TABLE_PASSED_OVER matches neither branch: the table just built is dropped, the held one
    // stays, and the result is still true, so the caller reports no error.
    if (eRead == TABLE_ABSENT)
        pOwned.reset();
    else if (eRead == TABLE_READ)
        pOwned = std::move(pRead);
    SaveTableSizes();
    return true;
}

// One row for each node and one list for each grid column, whose runs must add up to the grid's
// height. The grid size and the mode must already be known.
bool CBattlePathController::ReadLineIsFreeDB(CFileStream& stream, bool bOwnFile)
{
    const int32_t nLayout = GetLayout(m_nNodeDBMode);
    const bool bWithVersion = bOwnFile || HasVersionWord(nLayout);
    // The rows go into a new table, and TakeTable swaps it in only after a full read. A file that
    // breaks off halfway leaves the held table untouched.
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_LINE_IS_FREE);
    const ETableRead eRead = ReadTableSection(stream, bOwnFile, bWithVersion, LINE_IS_FREE_RUN_BYTES, m_gridSize.cx,
                                              m_gridSize.cy, *pTable, "line-is-free table");
    return TakeTable(m_pLineIsFreeDB, std::move(pTable), eRead);
}

bool CBattlePathController::ReadNodeFindingDB(CFileStream& stream, bool bOwnFile)
{
    const int32_t nLayout = GetLayout(m_nNodeDBMode);
    const bool bWithVersion = bOwnFile || HasVersionWord(nLayout);
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_NODE_FINDING);
    const ETableRead eRead = ReadTableSection(stream, bOwnFile, bWithVersion, NODE_FINDING_RUN_BYTES, m_gridSize.cx,
                                              m_gridSize.cy, *pTable, "node-finding table");
    return TakeTable(m_pNodeFindingDB, std::move(pTable), eRead);
}

bool CBattlePathController::ReadVicinityDB(CFileStream& stream, bool bOwnFile)
{
    const int32_t nLayout = GetLayout(m_nNodeDBMode);
    const bool bWithVersion = bOwnFile || HasVersionWord(nLayout);
    // Short runs carry no length: their lists cannot be checked against the window.
    const bool bShortRuns = !bOwnFile && !HasVersionWord(nLayout);
    // In layouts 3 and 4 the map stores two-byte vicinity runs, but a separate file has four-byte
    // runs even for such a map. WriteVicinityDB makes the same choice, and the two must agree.
    const int32_t nRunBytes = bShortRuns ? VICINITY_SHORT_RUN_BYTES : VICINITY_RUN_BYTES;
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_VICINITY);
    const ETableRead eRead = ReadTableSection(stream, bOwnFile, bWithVersion, nRunBytes, VICINITY_SIZE,
                                              bShortRuns ? 0 : VICINITY_SIZE, *pTable, "vicinity table");
    return TakeTable(m_pVicinityDB, std::move(pTable), eRead);
}

namespace
{
// Mirrors ReadTableSection field by field: version if wanted, present byte, then a flag for each
// row followed by the counts and runs of its lists. A change to either needs the same change in
// the other.
void WriteTable(CFileStream& stream, const CNodeRunTable* pTable, bool bWithVersion, int32_t nRunBytes, int32_t nRows,
                int32_t nLists)
{
    if (bWithVersion)
        stream.WriteValue(CBattlePathController::DB_FILE_VERSION);
    // A missing table is written as a single 0 byte, which reads back as TABLE_ABSENT and keeps
    // the sections behind it in place.
    stream.WriteValue(static_cast<BYTE>(pTable ? 1 : 0));
    if (!pTable)
        return;
    for (int32_t nRow = 0; nRow < nRows; ++nRow)
    {
        const bool bRow = pTable->HasRow(nRow);
        stream.WriteValue(static_cast<BYTE>(bRow ? 1 : 0));
        for (int32_t k = 0; bRow && k < nLists; ++k)
        {
            const int32_t nCount = pTable->GetRunCount(nRow, k);
            stream.WriteValue(static_cast<int16_t>(nCount));
            for (int32_t r = 0; r < nCount; ++r)
                WriteRun(stream, nRunBytes, pTable->GetRun(nRow, k, r));
        }
    }
}
} // namespace

bool CBattlePathController::WriteLineIsFreeDB(CFileStream& stream, bool bOwnFile) const
{
    const bool bWithVersion = bOwnFile || HasVersionWord(GetLayout(m_nNodeDBMode));
    WriteTable(stream, m_pLineIsFreeDB.get(), bWithVersion, LINE_IS_FREE_RUN_BYTES, m_graph.GetVertexCount(),
               m_gridSize.cx);
    return true;
}

bool CBattlePathController::WriteNodeFindingDB(CFileStream& stream, bool bOwnFile) const
{
    const bool bWithVersion = bOwnFile || HasVersionWord(GetLayout(m_nNodeDBMode));
    WriteTable(stream, m_pNodeFindingDB.get(), bWithVersion, NODE_FINDING_RUN_BYTES, m_graph.GetVertexCount(),
               m_gridSize.cx);
    return true;
}

bool CBattlePathController::WriteVicinityDB(CFileStream& stream, bool bOwnFile) const
{
    const int32_t nLayout = GetLayout(m_nNodeDBMode);
    const bool bWithVersion = bOwnFile || HasVersionWord(nLayout);
    const bool bShortRuns = !bOwnFile && !HasVersionWord(nLayout);
    WriteTable(stream, m_pVicinityDB.get(), bWithVersion, bShortRuns ? VICINITY_SHORT_RUN_BYTES : VICINITY_RUN_BYTES,
               m_graph.GetVertexCount(), VICINITY_SIZE);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The node section

bool CBattlePathController::AreNodesOnGrid() const
{
    // Needs the grid as well as the graph, so it can run only after both are read. A graph without
    // vertices passes.
    for (int32_t nId : m_graph.GetVertexIds())
        if (!IsOnGrid(m_graph.GetVertexPosition(nId)))
            return false;
    return true;
}

bool CBattlePathController::ReadNodeSection(CFileStream& stream)
{
    // Done before the first read, so that no table of the previous graph is left when the section
    // breaks off early.
    FreeNodeTables();
    int32_t nMode = 0;
    if (!stream.ReadValue(nMode))
        return PathFileFail("node section", "the mode is cut short");
    m_nNodeDBMode = nMode;
    const int32_t nLayout = GetLayout(nMode);
    bool bOk = CPathMapInformation::Read(stream);
    if (!bOk)
        PathFileFail("node section", "the grid cannot be read");
    bOk = bOk && (m_graph.Read(stream) || PathFileFail("node section", "the graph cannot be read"));
    // Nodes are cells of the grid; a line test from one far off it would walk every cell between.
    bOk = bOk && (AreNodesOnGrid() || PathFileFail("node section", "a node lies off the grid"));
    bOk = bOk && (m_TempNodes.Read(stream) || PathFileFail("node section", "the temporary nodes cannot be read"));
    // Layout 1 ends after the temporary nodes. Layout 2 adds the two link lists, layout 0 the
    // links and a line-is-free table, layouts 3 to 5 the links and all three tables, and layout 6
    // also puts the entry points before those tables.
    if (bOk && nLayout != 1)
        bOk = (m_LinkNodesA.Read(stream) && m_LinkNodesB.Read(stream)) ||
              PathFileFail("node section", "the linked nodes cannot be read");
    if (bOk && nLayout == 0)
        bOk = ReadLineIsFreeDB(stream, false);
    if (bOk && nLayout == 6)
        bOk = m_EntryPoints.Read(stream) || PathFileFail("node section", "the entry points cannot be read");
    // The order is that of the stream: node finding, line-is-free, vicinity. The sections have no
    // length of their own, so swapping two calls would read one table's bytes as another's.
    if (bOk && nLayout >= 3)
        bOk = ReadNodeFindingDB(stream, false) && ReadLineIsFreeDB(stream, false) && ReadVicinityDB(stream, false);
    if (!bOk)
    {
        // Needed a second time because earlier readers may already have handed over their tables:
        // in layout 3 the node-finding table is taken before the vicinity table can fail.
        FreeNodeTables();
        return false;
    }
    m_LinkNodesA.RemoveDuplicates();
    m_LinkNodesB.RemoveDuplicates();
    // Trims the second list to the length of the first: with 3 and 5 entries left, two go from the
    // end. A second list that is shorter stays as it is.
    while (m_LinkNodesB.GetCount() > m_LinkNodesA.GetCount())
    {
        int32_t nLast = 0;
        // GetAt counts from 1, so the count itself is the index of the last entry.
        m_LinkNodesB.GetAt(m_LinkNodesB.GetCount(), nLast);
        // The last entry is the only one with this value once repeats are gone.
        m_LinkNodesB.Remove(nLast);
    }
    SaveTableSizes();
    return true;
}

bool CBattlePathController::WriteNodeSection(CFileStream& stream) const
{
    const int32_t nLayout = GetLayout(m_nNodeDBMode);
    // Writes the raw mode, not the clamped layout. ReadNodeSection derives the layout again from
    // this number, so every condition below must match the one there.
    stream.WriteValue(m_nNodeDBMode);
    CPathMapInformation::Write(stream);
    m_graph.Write(stream);
    m_TempNodes.Write(stream);
    if (nLayout != 1)
    {
        m_LinkNodesA.Write(stream);
        m_LinkNodesB.Write(stream);
    }
    if (nLayout == 0)
        WriteLineIsFreeDB(stream, false);
    if (nLayout == 6)
        m_EntryPoints.Write(stream);
    if (nLayout >= 3)
    {
        WriteNodeFindingDB(stream, false);
        WriteLineIsFreeDB(stream, false);
        WriteVicinityDB(stream, false);
    }
    return true;
}
