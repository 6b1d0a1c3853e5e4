// A precomputed node database of the battle path controller: one row per node (id - 1), absent or
// an array of run lists, each list covering a column of cells from its top in runs of equal
// values. Three kinds share the layout and differ in what a run holds:
//   line-is-free: a uint16, bit 0 = the straight line to every cell of the run is free, bits 1 to
//                 15 = the run length; one list per grid column;
//   vicinity:     a uint16 whose low 9 bits are a node id (0x1FF none), a uint8 run length and an
//                 unused byte; one list per column of the 100-cell window around the node;
//   node-finding: a uint32, bits 0 to 9 = node id, bits 10 to 19 = run length; one list per grid
//                 column.
// Runs are kept as read, in a uint32 each.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CNodeRunTable
{
public:
    enum EKind
    {
        KIND_LINE_IS_FREE,
        KIND_VICINITY,
        KIND_NODE_FINDING,
    };
    static constexpr uint32_t NO_NODE_ID = 0x1FF;

    explicit CNodeRunTable(EKind eKind) : m_eKind(eKind) {}

    EKind GetKind() const { return m_eKind; }
    // Empties the table and makes nRows absent rows of nLists lists each.
    void Reset(int32_t nRows, int32_t nLists);
    int32_t GetRowCount() const { return static_cast<int32_t>(m_rows.size()); }
    int32_t GetListCount() const { return m_nLists; }
    bool HasRow(int32_t nRow) const;
    // Makes the row present with empty lists.
    void StartRow(int32_t nRow);
    // Appends a run to list nList of a present row.
    void AppendRun(int32_t nRow, int32_t nList, uint32_t nRun);
    // Run-length encodes a column of values into list nList of a present row.
    void AppendColumn(int32_t nRow, int32_t nList, const std::vector<uint32_t>& values);

    int32_t GetRunCount(int32_t nRow, int32_t nList) const;
    uint32_t GetRun(int32_t nRow, int32_t nList, int32_t nRun) const;
    // The run of list nList that covers the cell nOffset cells below the list's top: the first at
    // which the summed lengths exceed the offset. False when the row is absent, the list or the
    // offset is out of range, or the runs end first.
    bool FindRun(int32_t nRow, int32_t nList, int32_t nOffset, uint32_t* pRun) const;

    uint32_t GetRunLength(uint32_t nRun) const;
    uint32_t GetRunValue(uint32_t nRun) const;
    uint32_t MakeRun(uint32_t nValue, uint32_t nLength) const;
    // The longest run a kind can hold.
    uint32_t GetMaxRunLength() const;

private:
    struct SRow
    {
        bool bPresent = false;
        std::vector<std::vector<uint32_t>> lists;
    };

    EKind m_eKind;
    int32_t m_nLists = 0;
    std::vector<SRow> m_rows;
};

using CLineIsFreeTable = CNodeRunTable;
using CVicinityTable = CNodeRunTable;
using CNodeFindingTable = CNodeRunTable;
