// Whose land each cell of the world's grid is, as the influence overlay paints it: every cell takes
// the owner of the castle area it belongs to and a colour row by that owner (a nation's colour, or
// its standing toward the player), and border flags on the sides where the owner changes or the
// sea begins. Water cells show the plain row without borders. The overlay is only read from the
// campaign: building the tiles changes nothing.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CNation;
class CNationList;
class CWrldInfluenceMap;

class CInfluenceTiles
{
public:
    // Colour rows of the standing view: the player's own and his military allies, his enemies,
    // everyone else. Water shows the row of everyone else.
    static constexpr int32_t ROW_FRIEND = 11;
    static constexpr int32_t ROW_ENEMY = 0;
    static constexpr int32_t ROW_OTHER = 10;
    static constexpr int32_t ROW_WATER = 10;
    // Border flags: the neighbour on that side belongs to another nation or is water.
    static constexpr int32_t BORDER_LEFT = 8;
    static constexpr int32_t BORDER_UP = 4;
    static constexpr int32_t BORDER_RIGHT = 2;
    static constexpr int32_t BORDER_DOWN = 1;
    // The terrain codes the overlay counts as water.
    static constexpr int32_t WATER_FIRST = 59;
    static constexpr int32_t WATER_LAST = 64;

    struct STile
    {
        int32_t nRow = ROW_OTHER;
        int32_t nBorders = 0;
    };

    // The standing view's rows: for every nation, 11 for the player's own and for a military ally
    // of his, 0 for one at war with him (war counts before an alliance), 10 for the others.
    static std::map<int32_t, int32_t> GetRelationRows(const CNationList& nations, const CNation* pPlayer);

    // Every cell of the map's grid: the row of its owner's nation by the rows given (a nation the
    // rows lack keeps the row of the cell before it, 10 for the first) and its borders. The nation
    // of a castle is asked of nationOf (-1: no nation). False, with nothing built, when the map
    // has no grid.
    bool Build(const CWrldInfluenceMap& map, const std::function<int32_t(int32_t)>& nationOf,
               const std::map<int32_t, int32_t>& rows);

    int32_t GetColumns() const { return m_nColumns; }
    int32_t GetRows() const { return m_nRows; }
    // The tile of a cell; the plain tile off the grid.
    STile GetTile(const CPoint2i& cell) const;
    static bool IsWaterCode(int32_t nCode) { return nCode >= WATER_FIRST && nCode <= WATER_LAST; }

private:
    // The nation of the castle area holding the cell (clamped into the grid).
    int32_t GetCellNation(const CWrldInfluenceMap& map, const CPoint2i& cell) const;
    int32_t GetBorders(const CWrldInfluenceMap& map, const CPoint2i& cell, int32_t nNationID) const;

    int32_t m_nColumns = 0;
    int32_t m_nRows = 0;
    std::vector<STile> m_Tiles; // column by column
    std::map<int32_t, int32_t> m_CastleNations;
};
