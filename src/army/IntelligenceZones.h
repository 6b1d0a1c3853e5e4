// The zones an army's intelligence pass sorts the units of the field into, gathered once per pass
// for the divisions it covers. Each unit near a division was tested against every zone of the
// division and of its battalions (some ninety); here the zones that hold no point are left out,
// each zone carries the two lists it fills, and the zones' bounds are cut into columns and rows,
// each with the set of zones that reach into it: the zones that reach both a unit's column and
// its row are the few it is tested against.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "units/UnitList.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CDivision;
class CUnit;

class CIntelligenceZones
{
public:
    // The most columns (and rows) the bounds are cut into: a battalion's zone spans few columns of a
    // division's bounds, and a unit in a column it only partly covers is tested in vain (at 64,
    // four tests in ten; at 128, fewer, for a table still of a few kilobytes).
    static constexpr uint32_t MAX_GRID_SIDE = 128;

    // Empties the table, keeping its room (the scratch lists' protocol).
    void RemoveAll();
    // Appends the zones of a division (none when it is eliminated): its own, then those of each
    // battalion still in the battle.
    void AddDivision(CDivision& division);
    // Cuts the bounds of the zones gathered into columns and rows; after the last AddDivision,
    // before sorting.
    void Index();
    // The half-open rectangle that holds every point a zone holds; empty (left >= right) when no
    // zone holds any.
    const CRect2i& GetBounds() const { return m_bounds; }
    // The places in the field's list, in its order, of the units whose centre lies inside
    // GetBounds(), given the copy of their occupied rectangles beside that list; valid until the
    // next call or RemoveAll. The units themselves are not read.
    std::span<const int32_t> GatherNearUnits(const CRect2i* pRects, int32_t nUnits);
    // Appends the unit to the friendly or hostile list of every zone that holds the point, which
    // must lie inside GetBounds(). A unit goes to each list at most once, so the order in which its
    // zones are met leaves every list as a walk of all the zones would.
    // Inline: the pass calls it for every unit near the zones, and the call's own cost was a
    // tenth of the sort's.
    inline void SortUnitIntoZones(CUnit* pUnit, const CPoint2i& centre, bool bAllied) const;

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

        static SBox Of(const CRect2i& rc)
        {
            return SBox{static_cast<uint32_t>(rc.left), static_cast<uint32_t>(rc.top),
                        static_cast<uint32_t>(rc.right) - static_cast<uint32_t>(rc.left),
                        static_cast<uint32_t>(rc.bottom) - static_cast<uint32_t>(rc.top)};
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

    static bool IsEmpty(const CRect2i& rc) { return rc.left >= rc.right || rc.top >= rc.bottom; }
    // Whether the box, of the doubled bounds, holds the sums of the rectangle's edges across and
    // down (twice its centre, rounded down).
    static bool HoldsCentre(const SBox& sums, const CRect2i& rc)
    {
        const uint32_t nSumX = static_cast<uint32_t>(rc.left) + static_cast<uint32_t>(rc.right);
        const uint32_t nSumY = static_cast<uint32_t>(rc.top) + static_cast<uint32_t>(rc.bottom);
        return (nSumX - sums.nLeft < sums.nWidth) & (nSumY - sums.nTop < sums.nHeight);
    }
    // GatherNearUnits over the first rectangles, four at a time where the processor can, the places
    // appended from *pnNear on; gives the number of rectangles walked (0 where it cannot).
    static int32_t GatherFourAtATime(const CRect2i* pRects, int32_t nUnits, const SBox& sums, int32_t* pNear,
                                     size_t* pnNear);
    // The smallest shift that maps offsets below the extent onto at most MAX_GRID_SIDE columns.
    static uint32_t ShiftFor(uint32_t nExtent);
    template <class TOwner> void AddZones(TOwner& owner);
    // Flips the zone's bit in the set of the first column (or row) its offsets [nFrom, nFrom +
    // nExtent) from the bounds reach and in that of the column after the last: once every zone is
    // marked, AccumulateSets turns the flips into the sets of the columns each zone reaches, at a
    // cost per column rather than per column a zone reaches.
    void MarkZone(std::vector<uint64_t>& sets, uint32_t nZone, uint32_t nFrom, uint32_t nExtent, uint32_t nShift) const;
    // Each set of the first nCount becomes the exclusive or of itself and all the sets before it.
    void AccumulateSets(std::vector<uint64_t>& sets, size_t nCount) const;

    std::vector<SZone> m_zones;
    CRect2i m_bounds;
    uint32_t m_nShiftX = 0;
    uint32_t m_nShiftY = 0;
    // The zone sets of the columns and of the rows, m_nWords words each: bit z of a set is zone z.
    size_t m_nWords = 0;
    std::vector<uint64_t> m_columnZones;
    std::vector<uint64_t> m_rowZones;
    // GatherNearUnits' answer, with room for every unit of the field (kept from call to call).
    std::vector<int32_t> m_nearUnits;
};

inline void CIntelligenceZones::SortUnitIntoZones(CUnit* pUnit, const CPoint2i& centre, bool bAllied) const
{
    // The centre and the zones are read into locals: a list's append may, for all the compiler
    // knows, write them, and they would be read again for every zone met.
    const CPoint2i pt = centre;
    const SZone* const pZones = m_zones.data();
    const size_t nWords = m_nWords;
    const size_t nColumn = (static_cast<uint32_t>(pt.x) - static_cast<uint32_t>(m_bounds.left)) >> m_nShiftX;
    const size_t nRow = (static_cast<uint32_t>(pt.y) - static_cast<uint32_t>(m_bounds.top)) >> m_nShiftY;
    const uint64_t* pColumn = &m_columnZones[nColumn * nWords];
    const uint64_t* pRow = &m_rowZones[nRow * nWords];
    for (size_t w = 0; w < nWords; ++w)
    {
        const SZone* const pWordZones = pZones + w * 64;
        for (uint64_t nSet = pColumn[w] & pRow[w]; nSet != 0; nSet &= nSet - 1)
        {
            const SZone& zone = pWordZones[__builtin_ctzll(nSet)];
            if (zone.box.Holds(pt))
                (bAllied ? zone.pFriendly : zone.pHostile)->AddTail(pUnit);
        }
    }
}
