/*
 * Scans the entries until one intersects; an empty list blocks nothing.
 */
#include "battlefield/BlockedSpaceList.h"

bool CBlockedSpaceList::AnyOverlaps(const CRect2i& rect) const
{
    for (const SEntry& entry : m_entries)
        if (entry.rect.Intersects(rect))
            return true;
    return false;
}
