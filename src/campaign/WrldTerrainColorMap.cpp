/*
 * Fills the influence map's terrain from a colour picture in two passes. The first translates each
 * pixel by itself through the edition's table. The second goes over the road and river cells and
 * replaces their provisional code with a variant that depends on the land FindNearestLandCode
 * finds close by. The map itself carries the data from one pass to the next, so the second can
 * start only when the first has written the whole picture.
 */
#include "campaign/WrldTerrainColorMap.h"

#include "campaign/WrldInfluenceMap.h"

#include "ui/MyImage.h"

#include "foundation/Log.h"

#include <algorithm>

namespace
{
// A colour and its code, or its three codes by climate band (north, middle, south).
struct SColorCode
{
    DWORD dwColor;
    int32_t anCodes[3];
};

// Each row repeats one code, so the climate band makes no difference with this table.
constexpr SColorCode CIRN_COLORS[] = {
    {0x000000, {59, 59, 59}}, {0x0000FF, {20, 20, 20}}, {0x244C75, {59, 59, 59}}, {0x267F7B, {13, 13, 13}},
    {0x307B19, {5, 5, 5}},    {0x4795E6, {9, 9, 9}},    {0x758699, {11, 11, 11}}, {0x804000, {64, 64, 64}},
    {0x912C66, {18, 18, 18}}, {0x99B2C7, {3, 3, 3}},    {0x9CD3A3, {1, 1, 1}},    {0xA1A1A1, {59, 59, 59}},
    {0xD9A77D, {34, 34, 34}},
};

constexpr SColorCode OTHER_COLORS[] = {
    {0x000000, {59, 59, 59}}, {0x007B82, {17, 17, 17}}, {0x00A2FF, {55, 56, 57}}, {0x00E1E1, {47, 48, 49}},
    {0x00FFFF, {51, 52, 53}}, {0x241CED, {20, 20, 20}}, {0x244C75, {12, 13, 14}}, {0x2C1600, {64, 64, 64}},
    {0x307B19, {0, 1, 2}},    {0x4795E6, {8, 9, 10}},   {0x492500, {63, 63, 63}}, {0x582C00, {62, 62, 62}},
    {0x595959, {16, 16, 16}}, {0x758699, {11, 11, 11}}, {0x804000, {61, 61, 61}}, {0x99B2C7, {3, 3, 3}},
    {0x9CD3A3, {8, 9, 10}},   {0xA65400, {60, 60, 60}}, {0xD9A77D, {34, 34, 34}},
};

// The variant of a road or river by the land code beside it; -1 keeps the cell as it is.
int32_t GetVariantOfLand(int32_t nLandCode)
{
    // Indexed by land code. Land code 8 gives variant 4, so a road becomes 19 + 4 = 23 and a river
    // 33 + 4 = 37. Variants run from 0 to 13, which keeps roads within 19 to 32 and rivers within
    // 33 to 46.
    constexpr int32_t VARIANTS[19] = {0, 1, 2, 3, -1, 1, -1, -1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
    return nLandCode >= 0 && nLandCode <= 18 ? VARIANTS[nLandCode] : -1;
}

// Roads, rivers, ports and the codes from 59 on: no land a road takes its kind from.
bool IsNonLand(int32_t nCode)
{
    // The range also covers the settled road and river codes, so cells the second pass has already
    // changed are never taken for land by later searches.
    return nCode >= 19 && nCode <= 64;
}

// The search's last round is the one in which the range's end reached this.
constexpr int32_t LAST_SEARCH_END = 5001;
} // namespace

bool CWrldTerrainColorMap::GetTerrainCode(EEdition edition, DWORD dwColor, int32_t y, int32_t nHeight, int32_t& nCode)
{
    const bool bCirn = edition == EDITION_CIRN;
    const SColorCode* pBegin = bCirn ? std::begin(CIRN_COLORS) : std::begin(OTHER_COLORS);
    const SColorCode* pEnd = bCirn ? std::end(CIRN_COLORS) : std::end(OTHER_COLORS);
    const SColorCode* pFound =
        std::find_if(pBegin, pEnd, [dwColor](const SColorCode& entry) { return entry.dwColor == dwColor; });
    if (pFound == pEnd)
    {
        nCode = CODE_UNKNOWN_COLOR;
        return false;
    }
    // Integer thirds: in a picture 100 rows high, rows 0 to 32 are north, 33 to 65 middle and 66
    // to 99 south.
    const int32_t nBand = y < nHeight / 3 ? 0 : y < 2 * nHeight / 3 ? 1 : 2;
    nCode = pFound->anCodes[nBand];
    return true;
}

bool CWrldTerrainColorMap::ReadColorMap(const CMyImage& image, EEdition edition, CWrldInfluenceMap& map)
{
    const int32_t nWidth = image.GetWidth();
    const int32_t nHeight = image.GetHeight();
    const CPoint2i lastCell(nWidth - 1, nHeight - 1);
    // The last pixel has the highest x and y, so this one cell stands for the whole picture.
    if (nWidth > 0 && nHeight > 0 && map.GetTerrainAt(lastCell) == CWrldInfluenceMap::TERRAIN_NONE)
    {
        LOG_Message(100, "CWrldTerrainColorMap::ReadColorMap - a picture of %d x %d is larger than the map\n", nWidth,
                    nHeight);
        return false;
    }
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            int32_t nCode = CODE_UNKNOWN_COLOR;
            if (!GetTerrainCode(edition, image.GetPixelColor(x, y) & 0xFFFFFF, y, nHeight, nCode))
                LOG_Message(75,
                            "CDDModeWrld::InitPathfinder Data() - undefined color found in color map at pixel "
                            "(%d, %d)\n",
                            x, y);
            map.SetTerrainAt(CPoint2i(x, y), nCode);
        }
    // A separate pass, because the search also looks right and down, at cells a single pass would
    // not have written yet.
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            const int32_t nCode = map.GetTerrainAt(CPoint2i(x, y));
            if (nCode != CODE_ROAD && nCode != CODE_RIVER)
                continue;
            const int32_t nVariant = GetVariantOfLand(FindNearestLandCode(map, x, y, nWidth, nHeight));
            // A negative variant leaves the provisional code, 20 or 34, in place.
            if (nVariant >= 0)
                map.SetTerrainAt(CPoint2i(x, y), (nCode == CODE_ROAD ? CODE_ROAD_FIRST : CODE_RIVER_FIRST) + nVariant);
        }
    return true;
}

int32_t CWrldTerrainColorMap::FindNearestLandCode(const CWrldInfluenceMap& map, int32_t x, int32_t y, int32_t nWidth,
                                                  int32_t nHeight)
{
    auto probe = [&](int32_t nX, int32_t nY)
    { return map.GetTerrainAt(CPoint2i(std::clamp(nX, 0, nWidth - 1), std::clamp(nY, 0, nHeight - 1))); };
    // Each round lengthens the four lines directly beside the cell; they do not move outwards.
    // Round 1 probes offsets -1 and 0 on each line, round 2 offsets -2 to 1. The first land met
    // wins, so above goes before below, left and right. Probes off the picture are clamped to its
    // border, which needs a width and height of at least 1.
    for (int32_t nLow = -1, nHigh = 1; nHigh <= LAST_SEARCH_END; --nLow, ++nHigh)
    {
        // The four sides of the cross, in this order, each range from low to high - 1.
        const CPoint2i sides[4][2] = {{CPoint2i(x, y - 1), CPoint2i(1, 0)},
                                      {CPoint2i(x, y + 1), CPoint2i(1, 0)},
                                      {CPoint2i(x - 1, y), CPoint2i(0, 1)},
                                      {CPoint2i(x + 1, y), CPoint2i(0, 1)}};
        for (const auto& side : sides)
            for (int32_t k = nLow; k < nHigh; ++k)
            {
                const int32_t nCode = probe(side[0].x + k * side[1].x, side[0].y + k * side[1].y);
                if (!IsNonLand(nCode))
                    return nCode;
            }
        // Once the cross spans the picture every further round probes the same cells again.
        if (-nLow >= std::max(nWidth, nHeight) && nHigh > std::max(nWidth, nHeight))
            break;
    }
    return -1;
}
