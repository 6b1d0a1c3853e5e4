// The zones an army's intelligence pass sorts the units of the field into, gathered once per pass
// for the divisions it covers: the pass walks every unit of the field, and each unit near a
// division was tested against every zone of the division and of its battalions. Here the zones
// that hold no point are left out, a battalion's zones follow the bounds that hold them all, and
// each zone carries the two lists it fills, so that a unit meets only compact arrays.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CDivision;
class CUnit;
class CUnitList;

class CIntelligenceZones
{
public:
    // Empties the table, keeping its room (the scratch lists' protocol).
    void RemoveAll();
    // Appends the zones of a division (none when it is eliminated): its own, then those of each
    // battalion still in the battle in list order, each in perimeter and part order. Returns the
    // division's index for SortUnitIntoZones.
    size_t AddDivision(CDivision& division);
    // Appends the unit to the friendly or hostile list of every zone of the division that holds
    // the point, in the order AddDivision gathered them.
    void SortUnitIntoZones(size_t nDivision, CUnit* pUnit, const CPoint2i& centre, bool bAllied) const;

private:
    // A rectangle that holds a point, half-open as a perimeter zone; never empty. The point is
    // inside when its offsets from the left and top edge, taken unsigned, are below the width and
    // height: two tests instead of four, without branches.
    struct SBox
    {
        uint32_t nLeft = 0;
        uint32_t nTop = 0;
        uint32_t nWidth = 0;
        uint32_t nHeight = 0;

        static SBox Of(int32_t nLeftEdge, int32_t nTopEdge, int32_t nRightEdge, int32_t nBottomEdge)
        {
            return SBox{static_cast<uint32_t>(nLeftEdge), static_cast<uint32_t>(nTopEdge),
                        static_cast<uint32_t>(nRightEdge) - static_cast<uint32_t>(nLeftEdge),
                        static_cast<uint32_t>(nBottomEdge) - static_cast<uint32_t>(nTopEdge)};
        }
        bool Holds(const CPoint2i& pt) const
        {
            return (static_cast<uint32_t>(pt.x) - nLeft < nWidth) & (static_cast<uint32_t>(pt.y) - nTop < nHeight);
        }
    };
    struct SZone
    {
        SBox box;
        CUnitList* pFriendly = nullptr;
        CUnitList* pHostile = nullptr;
    };
    // The zones of one division or battalion; a point outside their bounds is in none of them.
    struct SGroup
    {
        SBox bounds;
        size_t nFirstZone = 0;
        size_t nEndZone = 0;
    };
    struct SDivisionGroups
    {
        size_t nFirstGroup = 0;
        size_t nEndGroup = 0;
    };

    static bool IsEmpty(const CRect2i& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }
    template <class TOwner> void AddGroup(TOwner& owner);

    std::vector<SZone> m_zones;
    std::vector<SGroup> m_groups;
    std::vector<SDivisionGroups> m_divisions;
};
