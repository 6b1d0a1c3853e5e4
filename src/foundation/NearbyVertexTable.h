// For every cell of a path map, the route-graph vertex from which the cell is best reached
// (-1 for none). The world map fills it once and keeps it in its vertex-table files.
#pragma once

#include "foundation/FileStream.h"

#include <vector>

class CPathMapInformation;

class CNearbyVertexTable
{
public:
    // Binds the table to its map and makes one entry per cell, all -1; the table must be unbound.
    void Allocate(CPathMapInformation* pOwner);
    void Free();
    bool IsBound() const { return m_pOwner != nullptr; }
    CPathMapInformation* GetOwner() const { return m_pOwner; }

    // Cell (x, y) is at index y x cells across + x.
    int32_t GetCount() const { return static_cast<int32_t>(m_aEntries.size()); }
    // -1 for an index outside the table.
    int16_t GetEntry(int32_t nIndex) const;
    void SetEntry(int32_t nIndex, int16_t nVertex);

    // A table record of version 1 or 2. A bound table keeps the entries when their count matches
    // its map; an unbound one passes over them. False when the record holds no table or is unusable.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

private:
    std::vector<int16_t> m_aEntries;
    CPathMapInformation* m_pOwner = nullptr;
};
