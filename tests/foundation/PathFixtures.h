// Small path maps drawn as text for the path-finding tests: '#' cannot be entered (255), 'x' is the
// other blocked byte (252), a digit is that cost byte and '.' costs 1. Cells are 10 x 10 world units.
#pragma once

#include "Pt2iListPoints.h"
#include "foundation/PathMapInformation.h"

#include <memory>
#include <string>
#include <vector>

constexpr int32_t FIXTURE_CELL = 10;

inline BYTE FixtureCost(char c)
{
    switch (c)
    {
    case '#':
        return CPathMapInformation::COST_IMPASSABLE;
    case 'x':
        return CPathMapInformation::COST_BLOCKED;
    case '.':
        return 1;
    default:
        return static_cast<BYTE>(c - '0');
    }
}

inline std::unique_ptr<CPathMapInformation> MakePathMap(const std::vector<std::string>& rows, int32_t nCostMode = 1,
                                                        bool bStrict = true)
{
    auto pMap = std::make_unique<CPathMapInformation>();
    const int32_t cx = static_cast<int32_t>(rows[0].size());
    const int32_t cy = static_cast<int32_t>(rows.size());
    pMap->Init(cx * FIXTURE_CELL, cy * FIXTURE_CELL, FIXTURE_CELL, FIXTURE_CELL, nCostMode, bStrict ? 1 : 0, 36, "",
               0.0, 0.0);
    for (int32_t y = 0; y < cy; ++y)
        for (int32_t x = 0; x < cx; ++x)
            pMap->SetCellCost(CPoint2i(x, y), FixtureCost(rows[y][x]));
    return pMap;
}

// The world point at the centre of a cell.
inline CPoint2i Centre(int32_t x, int32_t y)
{
    return CPoint2i(x * FIXTURE_CELL + FIXTURE_CELL / 2, y * FIXTURE_CELL + FIXTURE_CELL / 2);
}

// A small generator of our own for random fixtures (tests only; game code draws from its streams).
class CFixtureRandom
{
public:
    explicit CFixtureRandom(uint32_t nSeed) : m_nState(nSeed ? nSeed : 1) {}
    uint32_t Next()
    {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 17;
        m_nState ^= m_nState << 5;
        return m_nState;
    }
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t m_nState;
};
