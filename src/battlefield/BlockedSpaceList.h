// The blocked spaces of one battlefield cell: rectangles that units may not enter. Nothing in the
// battle adds one yet, so the occupancy tests see empty lists; the entry keeps a word beside its
// rectangle for whoever comes to fill them.
#pragma once

#include "foundation/Rect2i.h"

#include <vector>

class CBlockedSpaceList
{
public:
    struct SEntry
    {
        int32_t nTag = 0;
        CRect2i rect;
    };

    virtual ~CBlockedSpaceList() = default;

    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    void Add(int32_t nTag, const CRect2i& rect) { m_entries.push_back(SEntry{nTag, rect}); }
    void RemoveAll() { m_entries.clear(); }
    // A blocked space overlaps the rectangle.
    bool AnyOverlaps(const CRect2i& rect) const;

private:
    std::vector<SEntry> m_entries;
};
