// The cost bytes of the world map's land and sea grids, read from the path-map colour picture (one
// pixel a cell): each colour gives a land class and a sea class by the edition's table (in the
// Cirn and Dolv editions nothing is sea-going); 0xFF marks a cell that cannot be entered. The
// world map reads it once per campaign load; a campaign run without the screen reads it too, so
// that its armies march over the land's real costs.
#pragma once

#include "foundation/Edition.h"

class CMyImage;
class CPathMapInformation;

class CWrldPathfinderColorMap
{
public:
    static constexpr BYTE CLASS_BLOCKED = 0xFF;
    // The class of a colour the table lacks.
    static constexpr BYTE CLASS_UNKNOWN = 1;

    // The land and sea classes of a 24-bit colour; false (CLASS_UNKNOWN on land, blocked at sea)
    // for a colour the edition's table lacks.
    static bool GetClasses(EEdition edition, DWORD dwColor, BYTE& nLand, BYTE& nSea);
    // Whether a cell of the colour stands where no army may stop (mountain passes, rocks, shallows
    // and snow in the editions other than Cirn and Dolv): such a cell is linked to the nearest cell
    // an army may stop on.
    static bool IsLinkColor(EEdition edition, DWORD dwColor);
    // Every pixel's classes into the two grids. False, with a log line and nothing written, when a
    // grid has no cells or the picture is larger than the grids; pixels of unknown colours are
    // logged and take the fallback classes.
    static bool ReadColorMap(const CMyImage& image, EEdition edition, CPathMapInformation& land,
                             CPathMapInformation& sea);
};
