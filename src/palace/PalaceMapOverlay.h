// The two tinted overlays of the palace's map panel: every pixel of the panel samples the world's
// influence grid and takes the colour of the nation that owns the sampled cell, black where the
// cell is sea or where a higher nation id begins next to it (so each border is one pixel wide, on
// the lower id's side). What colour a nation gets is the caller's: its map colour for the
// influence overlay, its standing toward one nation for the relations overlay.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <functional>
#include <map>

class CNation;
class CNationList;

class CPalaceMapOverlay
{
public:
    // The panel's size in pixels.
    static constexpr int32_t WIDTH = 680;
    static constexpr int32_t HEIGHT = 309;
    // Colours are 0xRRGGBB.
    static constexpr DWORD BLACK = 0x000000;
    static constexpr DWORD WHITE = 0xFFFFFF;
    // The terrain codes drawn black whoever owns them (the sea and its shallows).
    static constexpr int32_t DARK_TERRAIN_FIRST = 59;
    static constexpr int32_t DARK_TERRAIN_LAST = 64;

    // The nation owning a cell of the grid (-1 none) and the terrain code of a cell.
    using NationOfCell = std::function<int32_t(const CPoint2i&)>;
    using TerrainOfCell = std::function<int32_t(const CPoint2i&)>;

    CPalaceMapOverlay(int32_t nGridWidth, int32_t nGridHeight, NationOfCell nationOf, TerrainOfCell terrainOf);

    // The colour of the panel's pixel; a nation missing from the table gets the default.
    DWORD GetPixelColour(int32_t i, int32_t j, const std::map<int32_t, DWORD>& colours, DWORD dwDefault) const;
    // Every pixel of the panel, row by row, handed to the writer.
    void Paint(const std::map<int32_t, DWORD>& colours, DWORD dwDefault,
               const std::function<void(int32_t, int32_t, DWORD)>& write) const;
    // The grid cell a panel pixel samples.
    CPoint2i GetSampledCell(int32_t i, int32_t j) const;

    // The relations overlay's colours: by a nation's friendliness toward another (0..100, ten bands
    // from deep blue to green), or by treaty (the nation itself, its enemies, its military allies).
    static DWORD GetFriendlinessColour(int32_t nFriendliness);
    static std::map<int32_t, DWORD> GetRelationColours(const CNationList& nations, const CNation& nation,
                                                       bool bByFriendliness);
    static constexpr DWORD TREATY_SELF = 0x2FD62F;
    static constexpr DWORD TREATY_AT_WAR = 0x221AE6;
    static constexpr DWORD TREATY_ALLY = 0x82BFA2;

private:
    float m_fStepX = 0.0f;
    float m_fStepY = 0.0f;
    NationOfCell m_NationOf;
    TerrainOfCell m_TerrainOf;
};
