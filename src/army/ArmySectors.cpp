// The army's sector grid: 6 bands across its front by 12 rows of depth, laid out once from the
// battlefield and the army's facing, the zones derived from it, the strength tallies the battle AI
// refreshes on its ticks, and the comparisons and front queries that read them.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "battlefield/Battlefield.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int32_t NUM_BANDS = CArmy::SECTOR_BANDS;
constexpr int32_t NUM_ROWS = CArmy::SECTOR_ROWS;

// A field at least this high gets a centre of two fixed-width bands.
constexpr int32_t WIDE_FIELD_HEIGHT = 3000;
constexpr int32_t CENTRE_BAND_WIDTH = 750;

// Rows 2 to 9 decide the flank comparisons; rows 9 to 11 are the far rows.
constexpr int32_t FLANK_FIRST_ROW = 2;
constexpr int32_t FLANK_LAST_ROW = 9;
constexpr int32_t FAR_FIRST_ROW = 9;
constexpr double NO_ENEMY_FAR_RATIO = 99.0;

// A sector counts as the front of a band above this strength.
constexpr int32_t FRONT_SECTOR_STRENGTH = 200;
constexpr int32_t OWN_FRONT_FALLBACK_ROW = 1;
constexpr int32_t ENEMY_FRONT_FALLBACK_ROW = 10;

// The front-line zone: an enemy row above the first is held in strength, one above the second is
// occupied; an own row above the second is manned.
constexpr int32_t HEAVY_ENEMY_STRENGTH = 5000;
constexpr int32_t OCCUPIED_STRENGTH = 300;
constexpr int32_t MIN_FRONT_ROW = 2;

// The stance bits that answer a flank comparison asked with no ratio.
constexpr int32_t STANCE_BITS_BANDS_4_AND_5 = 0x03;
constexpr int32_t STANCE_BITS_BANDS_2_AND_3 = 0x18;
constexpr int32_t STANCE_BITS_BANDS_0_AND_1 = 0xC0;

// The tolerance of the facing tests, in degrees.
constexpr float FACING_TOLERANCE = 11.25f;
constexpr int32_t COMPASS_NORTH = 0;
constexpr int32_t COMPASS_SOUTH = 8;
constexpr int32_t COMPASS_WEST = 12;

// The 8-direction indexes of the four axis facings.
constexpr int32_t DIR8_UP = 0;    // toward decreasing y
constexpr int32_t DIR8_RIGHT = 2; // toward increasing x
constexpr int32_t DIR8_DOWN = 4;  // toward increasing y
constexpr int32_t DIR8_LEFT = 6;  // toward decreasing x

int32_t SectorIndex(int32_t nBand, int32_t nRow)
{
    return nBand * NUM_ROWS + nRow;
}

// A strength of row r weighs 1 + 0.1 r, the tenth taken in single precision as the battle AI has
// always weighed it; the product is truncated per sector.
int32_t WeighByRow(int32_t nStrength, int32_t nRow)
{
    return static_cast<int32_t>(nStrength * (1.0 + static_cast<double>(0.1f) * nRow));
}

// One strip along an axis: its first coordinate and its width.
struct CStrip
{
    int32_t nStart = 0;
    int32_t nWidth = 0;
};

// The span [first, last] of a strip counted from the 0 edge or mirrored from the far edge of an
// axis of the extent; a stretched strip reaches the edge it faces.
void GetSpan(const CStrip& strip, int32_t nExtent, bool bFromFarEdge, bool bStretch, int32_t* pFirst, int32_t* pLast)
{
    if (bFromFarEdge)
    {
        *pFirst = bStretch ? 0 : nExtent - strip.nStart - strip.nWidth;
        *pLast = nExtent - strip.nStart - 1;
    }
    else
    {
        *pFirst = strip.nStart;
        *pLast = bStretch ? nExtent - 1 : strip.nStart + strip.nWidth - 1;
    }
}

// How the grid lies for one of the four axis facings.
struct CGridAxes
{
    bool bDepthAlongX = false;     // rows run along x (facings along x)
    bool bRowsFromFarEdge = false; // row 0 lies on the far edge of the depth axis
    bool bBandsFromFarEdge = false;
    bool bStretchLastStrips = false;
};

bool GetGridAxes(int32_t nDirection8, CGridAxes* pAxes)
{
    switch (nDirection8)
    {
    case DIR8_UP:
        *pAxes = {false, true, false, false};
        return true;
    case DIR8_RIGHT:
        *pAxes = {true, false, false, true};
        return true;
    case DIR8_DOWN:
        *pAxes = {false, false, true, false};
        return true;
    case DIR8_LEFT:
        *pAxes = {true, true, true, true};
        return true;
    default:
        return false;
    }
}

// The widths of the six bands across a lateral extent; the field's height alone decides whether
// the centre bands have a fixed width, whatever the facing.
void GetBandStrips(int32_t nLateral, int32_t nFieldHeight, CStrip* pBands)
{
    int32_t nStart = 0;
    for (int32_t b = 0; b < NUM_BANDS; ++b)
    {
        int32_t nWidth = nLateral / NUM_BANDS;
        if (nFieldHeight >= WIDE_FIELD_HEIGHT)
            nWidth = (b == 2 || b == 3) ? CENTRE_BAND_WIDTH : ((nLateral - 2 * CENTRE_BAND_WIDTH) / 2) / 2;
        pBands[b] = {nStart, nWidth};
        nStart += nWidth;
    }
}

using CSectorRects = CRect2i[CArmy::SECTOR_COUNT];

void LayOutSectors(const CRect2i& world, const CGridAxes& axes, CSectorRects& sectors)
{
    const int32_t nWidth = std::abs(world.right - world.left);
    const int32_t nHeight = std::abs(world.top - world.bottom);
    const int32_t nDepthExtent = axes.bDepthAlongX ? nWidth : nHeight;
    const int32_t nLateralExtent = axes.bDepthAlongX ? nHeight : nWidth;
    const int32_t nRowDepth = nDepthExtent / NUM_ROWS;
    CStrip aBands[NUM_BANDS];
    GetBandStrips(nLateralExtent, nHeight, aBands);

    for (int32_t b = 0; b < NUM_BANDS; ++b)
    {
        int32_t nLatFirst, nLatLast;
        GetSpan(aBands[b], nLateralExtent, axes.bBandsFromFarEdge, axes.bStretchLastStrips && b == LAST_BAND,
                &nLatFirst, &nLatLast);
        for (int32_t r = 0; r < NUM_ROWS; ++r)
        {
            int32_t nDepthFirst, nDepthLast;
            GetSpan({r * nRowDepth, nRowDepth}, nDepthExtent, axes.bRowsFromFarEdge,
                    axes.bStretchLastStrips && r == LAST_ROW, &nDepthFirst, &nDepthLast);
            // A sector's right and bottom edges are its last coordinates, not one past them.
            sectors[SectorIndex(b, r)] = axes.bDepthAlongX ? CRect2i(nDepthFirst, nLatFirst, nDepthLast, nLatLast)
                                                           : CRect2i(nLatFirst, nDepthFirst, nLatLast, nDepthLast);
        }
    }
}

// Each of zones 0 to 8 is the union of the two corner sectors of its block.
void DeriveZones(const CSectorRects& sectors, CRect2i (&zones)[CArmy::ZONE_RECT_COUNT])
{
    struct CZoneCorners
    {
        int32_t nBandA, nRowA, nBandB, nRowB;
    };
    static constexpr CZoneCorners aCorners[CArmy::ZONE_WHOLE_GRID + 1] = {
        {0, 0, 5, 1},  {0, 0, 5, 5},  {0, 4, 5, 7},  {0, 8, 5, 11}, {0, 10, 5, 11},
        {5, 0, 4, 11}, {3, 0, 2, 11}, {1, 0, 0, 11}, {0, 0, 5, 11},
    };
    for (int32_t z = 0; z <= CArmy::ZONE_WHOLE_GRID; ++z)
    {
        const CZoneCorners& c = aCorners[z];
        zones[z] = sectors[SectorIndex(c.nBandA, c.nRowA)].GetUnion(sectors[SectorIndex(c.nBandB, c.nRowB)]);
    }
    zones[CArmy::ZONE_FRONT_LINE] = zones[CArmy::ZONE_OWN_HALF];
    zones[CArmy::ZONE_EMPTY] = CRect2i();
}

bool IsStrongerInBandPair(const CArmy& army, int32_t nFirstBand, int32_t nStanceBits, double dRatio)
{
    // Asked without a ratio, the pair counts as strong when the army's stance already leans on it.
    if (dRatio <= 0.0)
        return (army.m_nStance & nStanceBits) != 0;
    const CArmy::CSectorSums sums = army.SumSectors(nFirstBand, nFirstBand + 1, FLANK_FIRST_ROW, FLANK_LAST_ROW);
    return static_cast<float>(static_cast<double>(sums.nOwnWeighted) / (sums.nEnemy + 1.0)) > dRatio;
}

CPoint2i GetFieldExtent(const CBattlefield* pBattlefield)
{
    if (!pBattlefield)
        return CPoint2i(0, 0);
    const CRect2i world = pBattlefield->GetWorldRect();
    return CPoint2i(std::abs(world.right - world.left), std::abs(world.bottom - world.top));
}

// The band's enemy row (the last above 300 up to the first above 5000, 11 when none is above 300)
// and its own row (the deepest above 300 up to that heavy row, else 0).
void ScanBandFront(const CArmy& army, int32_t nBand, int32_t* pEnemyRow, int32_t* pOwnRow)
{
    int32_t nHeavyRow = LAST_ROW;
    int32_t nEnemyRow = -1;
    for (int32_t r = 0; r <= LAST_ROW; ++r)
    {
        const int32_t nEnemy = army.m_aSectorEnemyStrength[SectorIndex(nBand, r)];
        if (nEnemy > OCCUPIED_STRENGTH)
            nEnemyRow = r;
        if (nEnemy > HEAVY_ENEMY_STRENGTH)
        {
            nHeavyRow = r;
            break;
        }
    }
    *pEnemyRow = nEnemyRow < 0 ? LAST_ROW : nEnemyRow;
    *pOwnRow = 0;
    for (int32_t r = 0; r <= nHeavyRow; ++r)
        if (army.m_aSectorOwnStrength[SectorIndex(nBand, r)] > OCCUPIED_STRENGTH)
            *pOwnRow = r;
}

bool IsFacingAlongPlusX(const COrientation& facing)
{
    const float fOff = std::fabs(facing.GetAngle() - 90.0f);
    return fOff <= FACING_TOLERANCE || fOff >= 360.0f - FACING_TOLERANCE;
}

// A depth coordinate of a point: x for facings along x, y otherwise.
int32_t DepthOf(const CPoint2i& pt, bool bAlongX)
{
    return bAlongX ? pt.x : pt.y;
}
} // namespace

void CArmy::InitSectors()
{
    LOG_Message(25, "Entering CArmy::InitSectors()\n");
    for (CRect2i& rc : m_aSectorRects)
        rc = CRect2i();
    CGridAxes axes;
    // A diagonal facing lays out no grid: every sector stays empty, and so does every zone made of
    // them. Such an army's AI finds nothing on the field.
    if (m_pBattlefield && GetGridAxes(m_Orientation.GetDirection(8, true), &axes))
        LayOutSectors(m_pBattlefield->GetWorldRect(), axes, m_aSectorRects);
    DeriveZones(m_aSectorRects, m_aZoneRects);
}

void CArmy::UpdateSectorStrengths()
{
    m_nTotalEnemyStrength = m_nTotalEnemyStrengthCopy = 0;
    m_nTotalOwnStrength = m_nTotalOwnStrengthCopy = 0;
    for (int32_t i = 0; i < SECTOR_COUNT; ++i)
    {
        int32_t nOwn = 0, nOwnCopy = 0, nEnemy = 0, nEnemyCopy = 0;
        if (m_pBattlefield)
            m_pBattlefield->GetCombatBalanceInRect(m_nArmyIndex, m_aSectorRects[i], &nOwn, &nOwnCopy, &nEnemy,
                                                   &nEnemyCopy);
        m_aSectorOwnStrength[i] = nOwn;
        m_aSectorOwnStrengthCopy[i] = nOwnCopy;
        m_aSectorEnemyStrength[i] = nEnemy;
        m_aSectorEnemyStrengthCopy[i] = nEnemyCopy;
        m_nTotalOwnStrength += nOwn;
        m_nTotalOwnStrengthCopy += nOwn;
        m_nTotalEnemyStrength += nEnemy;
        m_nTotalEnemyStrengthCopy += nEnemy;
    }
}

CRect2i CArmy::GetSectorRect(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const
{
    // The empty start takes no part in the first union, so it does not stretch the result to 0.
    CRect2i rc;
    for (int32_t b = std::max(nBandFrom, 0); b <= std::min(nBandTo, LAST_BAND); ++b)
        for (int32_t r = std::max(nRowFrom, 0); r <= std::min(nRowTo, LAST_ROW); ++r)
            rc.UnionWith(m_aSectorRects[SectorIndex(b, r)]);
    return rc;
}

float CArmy::GetFriendlyShareInBlock(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const
{
    nBandFrom = std::max(nBandFrom, 0);
    nBandTo = std::min(nBandTo, LAST_BAND);
    if (nBandFrom > nBandTo)
        return 0.5f;
    int64_t nOwn = 0, nEnemy = 0;
    for (int32_t b = nBandFrom; b <= nBandTo; ++b)
        for (int32_t r = std::max(nRowFrom, 0); r <= std::min(nRowTo, LAST_ROW); ++r)
        {
            const int32_t i = SectorIndex(b, r);
            nOwn += int64_t(m_aSectorOwnStrength[i]) + m_aSectorOwnStrengthCopy[i];
            nEnemy += int64_t(m_aSectorEnemyStrength[i]) + m_aSectorEnemyStrengthCopy[i];
        }
    if (nOwn == 0)
        return nEnemy == 0 ? 0.5f : 0.0f;
    if (nEnemy == 0)
        return 1.0f;
    return static_cast<float>(static_cast<double>(nOwn) / static_cast<double>(nOwn + nEnemy));
}

CArmy::CSectorSums CArmy::SumSectors(int32_t nBandFrom, int32_t nBandTo, int32_t nRowFrom, int32_t nRowTo) const
{
    CSectorSums sums;
    for (int32_t b = nBandFrom; b <= nBandTo; ++b)
        for (int32_t r = nRowFrom; r <= nRowTo; ++r)
        {
            const int32_t i = SectorIndex(b, r);
            sums.nOwn += m_aSectorOwnStrength[i];
            sums.nOwnWeighted += WeighByRow(m_aSectorOwnStrength[i], r);
            sums.nEnemy += m_aSectorEnemyStrength[i];
            sums.nEnemyWeighted += WeighByRow(m_aSectorEnemyStrength[i], r);
        }
    return sums;
}

bool CArmy::IsStrongerInBands0And1(double dRatio) const
{
    return IsStrongerInBandPair(*this, 0, STANCE_BITS_BANDS_0_AND_1, dRatio);
}

bool CArmy::IsStrongerInBands2And3(double dRatio) const
{
    return IsStrongerInBandPair(*this, 2, STANCE_BITS_BANDS_2_AND_3, dRatio);
}

bool CArmy::IsStrongerInBands4And5(double dRatio) const
{
    return IsStrongerInBandPair(*this, 4, STANCE_BITS_BANDS_4_AND_5, dRatio);
}

bool CArmy::IsStrongerInFarRows(double dRatio, int32_t nExtraOwnStrength) const
{
    const CSectorSums sums = SumSectors(0, LAST_BAND, FAR_FIRST_ROW, LAST_ROW);
    const double dOwn = static_cast<double>(sums.nOwnWeighted) + nExtraOwnStrength;
    return static_cast<float>(dOwn / (sums.nEnemy + 1.0)) > dRatio;
}

float CArmy::GetFarRowsStrengthRatio() const
{
    const CSectorSums sums = SumSectors(0, LAST_BAND, FAR_FIRST_ROW, LAST_ROW);
    if (sums.nEnemy <= 0)
        return static_cast<float>(NO_ENEMY_FAR_RATIO);
    return static_cast<float>(static_cast<double>(sums.nOwnWeighted) / static_cast<double>(sums.nEnemy));
}

CPoint2i CArmy::GetOwnFrontSectorCenter(int32_t nBand) const
{
    nBand = std::clamp(nBand, 0, LAST_BAND);
    for (int32_t r = LAST_ROW; r >= 0; --r)
        if (m_aSectorOwnStrength[SectorIndex(nBand, r)] > FRONT_SECTOR_STRENGTH)
            return m_aSectorRects[SectorIndex(nBand, r)].GetCenter();
    return m_aSectorRects[SectorIndex(nBand, OWN_FRONT_FALLBACK_ROW)].GetCenter();
}

CPoint2i CArmy::GetEnemyFrontSectorCenter(int32_t nBand) const
{
    nBand = std::clamp(nBand, 0, LAST_BAND);
    for (int32_t r = 0; r <= LAST_ROW; ++r)
        if (m_aSectorEnemyStrength[SectorIndex(nBand, r)] > FRONT_SECTOR_STRENGTH)
            return m_aSectorRects[SectorIndex(nBand, r)].GetCenter();
    return m_aSectorRects[SectorIndex(nBand, ENEMY_FRONT_FALLBACK_ROW)].GetCenter();
}

int32_t CArmy::GetOwnFrontLine(int32_t nBandFrom, int32_t nBandTo) const
{
    const int32_t nDirection = m_Orientation.GetDirection(4, true);
    const bool bAlongX = nDirection == DIR4_RIGHT || nDirection == DIR4_LEFT;
    const bool bKeepLargest = nDirection == DIR4_RIGHT || nDirection == DIR4_DOWN;
    const CPoint2i extent = GetFieldExtent(m_pBattlefield);
    const int32_t nExtent = bAlongX ? extent.x : extent.y;
    int32_t nLine = bKeepLargest ? 0 : nExtent;
    for (int32_t b = nBandFrom; b <= nBandTo; ++b)
    {
        const int32_t v = DepthOf(GetOwnFrontSectorCenter(b), bAlongX);
        if (v <= 0 || v >= nExtent)
            continue;
        nLine = bKeepLargest ? std::max(nLine, v) : std::min(nLine, v);
    }
    return nLine;
}

int32_t CArmy::GetEnemyFrontLine(int32_t nBandFrom, int32_t nBandTo) const
{
    const CPoint2i extent = GetFieldExtent(m_pBattlefield);
    // The x facings are told by their tolerance and the y facings by the quarter they lie in, and
    // each leaves out a different set of coordinates, as the plans have always read it.
    bool bAlongX = true;
    bool bKeepLargest = false;
    int32_t nLine = 0;
    if (IsFacingAlongPlusX(m_Orientation))
        nLine = extent.x;
    else if (m_Orientation.IsNearlyEqual(g_aCompassFacings[COMPASS_WEST]))
        bKeepLargest = true;
    else
    {
        const int32_t nDirection = m_Orientation.GetDirection(4, true);
        if (nDirection != DIR4_DOWN && nDirection != DIR4_UP)
            return -1;
        bAlongX = false;
        bKeepLargest = nDirection == DIR4_UP;
        nLine = bKeepLargest ? 0 : extent.y;
    }
    const int32_t nExtent = bAlongX ? extent.x : extent.y;
    for (int32_t b = nBandFrom; b <= nBandTo; ++b)
    {
        const int32_t v = DepthOf(GetEnemyFrontSectorCenter(b), bAlongX);
        const bool bIgnored = bAlongX ? v == (bKeepLargest ? 0 : nExtent) : (v <= 0 || v >= nExtent);
        if (bIgnored)
            continue;
        nLine = bKeepLargest ? std::max(nLine, v) : std::min(nLine, v);
    }
    return nLine;
}

int32_t CArmy::GetFrontGap() const
{
    const int32_t nOwn = GetOwnFrontLine(0, LAST_BAND);
    const int32_t nEnemy = GetEnemyFrontLine(0, LAST_BAND);
    const int32_t nDirection = m_Orientation.GetDirection(4);
    return (nDirection == DIR4_UP || nDirection == DIR4_LEFT) ? nOwn - nEnemy : nEnemy - nOwn;
}

CPoint2i CArmy::GetFacingOffset(int32_t a, int32_t b) const
{
    // a runs toward band 5 in all four facings, but b runs forward only for the x facings and
    // backward for the y facings. The plans' offsets are written for exactly this table.
    if (IsFacingAlongPlusX(m_Orientation))
        return CPoint2i(b, a);
    if (m_Orientation.IsNearlyEqual(g_aCompassFacings[COMPASS_WEST]))
        return CPoint2i(-b, -a);
    if (m_Orientation.IsNearlyEqual(g_aCompassFacings[COMPASS_NORTH]))
        return CPoint2i(a, b);
    if (m_Orientation.IsNearlyEqual(g_aCompassFacings[COMPASS_SOUTH]))
        return CPoint2i(-a, -b);
    return CPoint2i(0, 0);
}

void CArmy::UpdateFrontZone()
{
    int32_t aEnemyRow[NUM_BANDS], aOwnRow[NUM_BANDS];
    for (int32_t b = 0; b < NUM_BANDS; ++b)
        ScanBandFront(*this, b, &aEnemyRow[b], &aOwnRow[b]);

    for (int32_t b = 0; b < NUM_BANDS; ++b)
    {
        const int32_t nLeft = aOwnRow[b == 0 ? 1 : b - 1];
        const int32_t nRight = aOwnRow[b == LAST_BAND ? LAST_BAND - 1 : b + 1];
        const int32_t nNeighbours = std::min((nLeft + nRight) / 2, aEnemyRow[b]);
        int32_t nFront;
        if (m_nStance == STANCE_FLANK01 || m_nStance == STANCE_FLANK45)
            nFront = aOwnRow[b] != 0 ? aOwnRow[b] : std::max(nNeighbours, 0);
        else
            nFront = std::max(nNeighbours, aOwnRow[b]);
        if (nFront < MIN_FRONT_ROW)
            nFront = std::min(MIN_FRONT_ROW, aEnemyRow[b]);
        m_aFrontRow[b] = nFront;
    }

    CRect2i& zone = m_aZoneRects[ZONE_FRONT_LINE];
    zone = m_aSectorRects[SectorIndex(0, m_aFrontRow[0])];
    for (int32_t b = 0; b < NUM_BANDS; ++b)
        zone.UnionWith(m_aSectorRects[SectorIndex(b, m_aFrontRow[b])]);
}
