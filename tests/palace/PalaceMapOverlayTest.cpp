// The map overlays' painting on a made-up grid: each pixel samples its cell, a territory takes its
// nation's colour, a one-pixel black border lies on the lower id's side only, the sea and land
// that nobody holds are dark or left to the default, and the friendliness bands meet at the right
// values.
#include "palace/PalaceMapOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// A grid as wide as the panel (one cell per pixel), split at two columns into three lands:
// nation 1 on the left, nation 0 in the middle, nobody on the right; a sea band across the top.
constexpr int32_t OVERLAY_TEST_GRID_W = CPalaceMapOverlay::WIDTH;
constexpr int32_t OVERLAY_TEST_GRID_H = CPalaceMapOverlay::HEIGHT;
constexpr int32_t OVERLAY_TEST_FIRST_SPLIT = 200;
constexpr int32_t OVERLAY_TEST_SECOND_SPLIT = 400;
constexpr int32_t OVERLAY_TEST_SEA_ROWS = 10;

int32_t OverlayTestNationOf(const CPoint2i& cell)
{
    const int32_t x = std::clamp(cell.x, 0, OVERLAY_TEST_GRID_W - 1);
    return x < OVERLAY_TEST_FIRST_SPLIT ? 1 : x < OVERLAY_TEST_SECOND_SPLIT ? 0 : -1;
}

int32_t OverlayTestTerrainOf(const CPoint2i& cell)
{
    return cell.y < OVERLAY_TEST_SEA_ROWS ? 60 : 3;
}

const std::map<int32_t, DWORD> OVERLAY_TEST_COLOURS = {{0, 0x112233}, {1, 0x445566}};
} // namespace

TEST(PalaceMapOverlayTest, TerritoriesAreFilledAndBorderedOnTheLowerIdsSideOnly)
{
    const CPalaceMapOverlay overlay(OVERLAY_TEST_GRID_W, OVERLAY_TEST_GRID_H, OverlayTestNationOf,
                                    OverlayTestTerrainOf);
    const int32_t y = 100;
    struct SCase
    {
        int32_t x;
        DWORD dwInfluence; // nobody's land black
        DWORD dwRelations; // nobody's land white
        const char* pWhy;
    };
    const SCase cases[] = {
        {50, 0x445566, 0x445566, "inside nation 1"},
        {OVERLAY_TEST_FIRST_SPLIT - 1, 0x445566, 0x445566, "nation 1's edge: its neighbour 0 is lower, no border"},
        {OVERLAY_TEST_FIRST_SPLIT, 0x000000, 0x000000, "nation 0 next to the higher 1: the border lies on its side"},
        {300, 0x112233, 0x112233, "inside nation 0"},
        {OVERLAY_TEST_SECOND_SPLIT - 1, 0x112233, 0x112233, "nation 0 next to nobody (-1): no border"},
        {OVERLAY_TEST_SECOND_SPLIT, 0x000000, 0x000000,
         "nobody's land next to nation 0: the border, on the lower side"},
        {500, 0x000000, 0xFFFFFF, "nobody's land: black, or white on the relations overlay"},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(overlay.GetPixelColour(c.x, y, OVERLAY_TEST_COLOURS, CPalaceMapOverlay::BLACK), c.dwInfluence)
            << c.pWhy;
        EXPECT_EQ(overlay.GetPixelColour(c.x, y, OVERLAY_TEST_COLOURS, CPalaceMapOverlay::WHITE), c.dwRelations)
            << c.pWhy;
    }
}

TEST(PalaceMapOverlayTest, SeaIsBlackWhoeverHoldsIt)
{
    const CPalaceMapOverlay overlay(OVERLAY_TEST_GRID_W, OVERLAY_TEST_GRID_H, OverlayTestNationOf,
                                    OverlayTestTerrainOf);
    for (int32_t x : {50, 300, 500})
        EXPECT_EQ(overlay.GetPixelColour(x, 2, OVERLAY_TEST_COLOURS, CPalaceMapOverlay::WHITE),
                  CPalaceMapOverlay::BLACK)
            << x;
    // Every dark code, and the codes either side of the run.
    for (int32_t nCode = 57; nCode <= 66; ++nCode)
    {
        const CPalaceMapOverlay coded(OVERLAY_TEST_GRID_W, OVERLAY_TEST_GRID_H, OverlayTestNationOf,
                                      [nCode](const CPoint2i&) { return nCode; });
        const bool bDark = nCode >= 59 && nCode <= 64;
        EXPECT_EQ(coded.GetPixelColour(50, 100, OVERLAY_TEST_COLOURS, CPalaceMapOverlay::WHITE) ==
                      CPalaceMapOverlay::BLACK,
                  bDark)
            << "terrain " << nCode;
    }
}

TEST(PalaceMapOverlayTest, PixelsSampleTheGridAtTheirScaledCell)
{
    // A grid half the panel's width and a third of its height: the panel's corners sample the
    // grid's corners, halves round up.
    const CPalaceMapOverlay overlay(340, 103, OverlayTestNationOf, OverlayTestTerrainOf);
    EXPECT_EQ(overlay.GetSampledCell(0, 0), CPoint2i(0, 0));
    EXPECT_EQ(overlay.GetSampledCell(CPalaceMapOverlay::WIDTH - 1, CPalaceMapOverlay::HEIGHT - 1), CPoint2i(340, 103));
    EXPECT_EQ(overlay.GetSampledCell(1, 1), CPoint2i(1, 0));
    EXPECT_EQ(overlay.GetSampledCell(4, 6), CPoint2i(2, 2));
    // Paint hands over every pixel once.
    std::vector<int32_t> seen(size_t(CPalaceMapOverlay::WIDTH) * CPalaceMapOverlay::HEIGHT, 0);
    overlay.Paint(OVERLAY_TEST_COLOURS, CPalaceMapOverlay::BLACK,
                  [&seen](int32_t i, int32_t j, DWORD) { ++seen[size_t(j) * CPalaceMapOverlay::WIDTH + size_t(i)]; });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
}

TEST(PalaceMapOverlayTest, FriendlinessBandsMeetAtTheirValues)
{
    struct SCase
    {
        int32_t nFriendliness;
        DWORD dwColour;
    };
    const SCase cases[] = {
        {150, 0x40790A}, {100, 0x40790A}, {99, 0x5F9F22}, {90, 0x5F9F22}, {89, 0x40BD3E},
        {80, 0x40BD3E},  {79, 0xA2D86F},  {70, 0xA2D86F}, {69, 0xC5DCAE}, {60, 0xC5DCAE},
        {59, 0xDCDCDC},  {51, 0xDCDCDC},  {50, 0xB4B4D9}, {49, 0x8080C8}, {40, 0x8080C8},
        {39, 0x5252C0},  {30, 0x5252C0},  {29, 0x3333BD}, {20, 0x3333BD}, {19, 0x2121C7},
        {10, 0x2121C7},  {9, 0x1010D3},   {1, 0x1010D3},  {0, 0x0404F5},  {-7, 0x0404F5},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CPalaceMapOverlay::GetFriendlinessColour(c.nFriendliness), c.dwColour) << c.nFriendliness;
}
