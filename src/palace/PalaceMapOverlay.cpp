/*
 * Turns the nation and terrain lookups of a world grid into a WIDTH by HEIGHT picture, handing
 * each pixel to a writer callback. GetRelationColours first builds a table from nation id to
 * colour, seen from one nation; Paint then samples a grid cell per pixel and looks its nation up
 * in that table. The overlay keeps no pixels or colours itself, so a change in relations needs a
 * new table and another Paint.
 */
#include "palace/PalaceMapOverlay.h"

#include "nations/Nation.h"
#include "nations/NationList.h"

#include <cmath>

namespace
{
// The friendliness bands, from the warmest down: the lowest friendliness of each band and its colour.
struct SPalaceOverlayBand
{
    int32_t nFrom;
    DWORD dwColour;
};
// The first band reached wins, so the order must stay descending: 73 fails 100, 90 and 80 and
// takes the colour of 70. Zero and below match none.
constexpr SPalaceOverlayBand PALACE_OVERLAY_BANDS[] = {
    {100, 0x40790A}, {90, 0x5F9F22}, {80, 0x40BD3E}, {70, 0xA2D86F}, {60, 0xC5DCAE}, {51, 0xDCDCDC},
    {50, 0xB4B4D9},  {40, 0x8080C8}, {30, 0x5252C0}, {20, 0x3333BD}, {10, 0x2121C7}, {1, 0x1010D3},
};
constexpr DWORD PALACE_OVERLAY_COLDEST = 0x0404F5;
constexpr int32_t PALACE_OVERLAY_SELF_FRIENDLINESS = 100;

// The four neighbours a border is looked for in: up, right, down, left.
const CPoint2i PALACE_OVERLAY_NEIGHBOURS[] = {CPoint2i(0, -1), CPoint2i(1, 0), CPoint2i(0, 1), CPoint2i(-1, 0)};

int32_t PalaceOverlayRound(float v)
{
    return static_cast<int32_t>(std::floor(v + 0.5f));
}
} // namespace

// The lookups are kept for later painting, so whatever they capture must outlive the overlay. The
// casts keep the step's fraction.
CPalaceMapOverlay::CPalaceMapOverlay(int32_t nGridWidth, int32_t nGridHeight, NationOfCell nationOf,
                                     TerrainOfCell terrainOf)
    : m_fStepX(static_cast<float>(nGridWidth) / WIDTH), m_fStepY(static_cast<float>(nGridHeight) / HEIGHT),
      m_NationOf(std::move(nationOf)), m_TerrainOf(std::move(terrainOf))
{
}

CPoint2i CPalaceMapOverlay::GetSampledCell(int32_t i, int32_t j) const
{
    return CPoint2i(PalaceOverlayRound(i * m_fStepX), PalaceOverlayRound(j * m_fStepY));
}

DWORD CPalaceMapOverlay::GetPixelColour(int32_t i, int32_t j, const std::map<int32_t, DWORD>& colours,
                                        DWORD dwDefault) const
{
    const CPoint2i cell = GetSampledCell(i, j);
    const int32_t nNation = m_NationOf(cell);
    const int32_t nTerrain = m_TerrainOf(cell);
    if (nTerrain >= DARK_TERRAIN_FIRST && nTerrain <= DARK_TERRAIN_LAST)
        return BLACK;
    // Only the side with the lower nation id turns black, which keeps a border from being drawn
    // twice. At cell (0, 0) this asks for (0, -1), so the nation lookup must answer outside the
    // grid.
    for (const CPoint2i& step : PALACE_OVERLAY_NEIGHBOURS)
        if (m_NationOf(cell + step) > nNation)
            return BLACK;
    const auto found = colours.find(nNation);
    return found != colours.end() ? found->second : dwDefault;
}

void CPalaceMapOverlay::Paint(const std::map<int32_t, DWORD>& colours, DWORD dwDefault,
                              const std::function<void(int32_t, int32_t, DWORD)>& write) const
{
    for (int32_t j = 0; j < HEIGHT; ++j)
        for (int32_t i = 0; i < WIDTH; ++i)
            write(i, j, GetPixelColour(i, j, colours, dwDefault));
}

DWORD CPalaceMapOverlay::GetFriendlinessColour(int32_t nFriendliness)
{
    for (const SPalaceOverlayBand& band : PALACE_OVERLAY_BANDS)
        if (nFriendliness >= band.nFrom)
            return band.dwColour;
    return PALACE_OVERLAY_COLDEST;
}

// The nation is recognised by address, so it must be the list's own object, not a copy. War is
// tested before a treaty and wins over it.
std::map<int32_t, DWORD> CPalaceMapOverlay::GetRelationColours(const CNationList& nations, const CNation& nation,
                                                               bool bByFriendliness)
{
    std::map<int32_t, DWORD> colours;
    for (const CNation* pOther : nations)
    {
        if (bByFriendliness)
        {
            const int32_t nFriendliness =
                pOther == &nation ? PALACE_OVERLAY_SELF_FRIENDLINESS : pOther->GetFriendliness(&nation);
            colours[pOther->GetID()] = GetFriendlinessColour(nFriendliness);
        }
        else
            colours[pOther->GetID()] = pOther == &nation                      ? TREATY_SELF
                                       : nation.IsAtWarWithNation(pOther)     ? TREATY_AT_WAR
                                       : nation.HasMilitaryTreatyWith(pOther) ? TREATY_ALLY
                                                                              : WHITE;
    }
    return colours;
}
