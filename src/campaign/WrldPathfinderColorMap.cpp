/*
 * Turns a colour-coded picture into movement classes for a land grid and a sea grid, one pixel per
 * cell. ReadColorMap passes each pixel to GetClasses, which looks its colour up in one of two
 * tables chosen by edition. IsLinkColor is a separate test against a short list of colours and
 * does not affect the grids.
 */
#include "campaign/WrldPathfinderColorMap.h"

#include "ui/MyImage.h"

#include "foundation/Log.h"
#include "foundation/PathMapInformation.h"

#include <algorithm>
#include <iterator>

namespace
{
struct SColorClasses
{
    DWORD dwColor;
    BYTE nLand;
    BYTE nSea;
};

// A short name that keeps the table columns readable.
constexpr BYTE X = CWrldPathfinderColorMap::CLASS_BLOCKED;

// The Cirn and Dolv editions: roads, plains, forests, hills and deserts, rough ground and swamps;
// mountains, sea and the black border cannot be entered.
constexpr SColorClasses CIRN_CLASSES[] = {
    {0x0000FF, 1, X}, {0x9CD3A3, 2, X}, {0x307B19, 3, X}, {0x4795E6, 5, X}, {0x99B2C7, 5, X},
    {0x758699, 6, X}, {0xD9A77D, 6, X}, {0x912C66, 9, X}, {0x000000, X, X}, {0x267F7B, X, X},
    {0x244C75, X, X}, {0x804000, X, X}, {0xA1A1A1, X, X},
};

// Here three colours can be entered by sea: 0xA65400 with class 1, 0x00FFFF and 0x00A2FF with
// class 3. The other table has none, so it blocks every sea cell.
constexpr SColorClasses OTHER_CLASSES[] = {
    {0xA65400, 2, 1}, {0x804000, 2, X}, {0x582C00, 2, X},  {0x492500, 2, X}, {0x2C1600, 2, X},
    {0x000000, X, X}, {0xD9A77D, 3, X}, {0x307B19, 2, X},  {0x99B2C7, 3, X}, {0x758699, 6, X},
    {0x9CD3A3, 4, X}, {0x244C75, 9, X}, {0x595959, 10, X}, {0x4795E6, 7, X}, {0x007B82, 9, X},
    {0xE6E6E6, 8, X}, {0x241CED, 1, X}, {0x00FFFF, 9, 3},  {0x00A2FF, 9, 3}, {0x00E1E1, 9, X},
};

// Each of these also needs its entry in OTHER_CLASSES, where all four are open to land and blocked
// to sea.
constexpr DWORD LINK_COLORS[] = {0x244C75, 0x595959, 0x007B82, 0xE6E6E6};
} // namespace

bool CWrldPathfinderColorMap::IsLinkColor(EEdition edition, DWORD dwColor)
{
    // The edition has to be tested first: 0x244C75 is also in CIRN_CLASSES, but as a blocked
    // colour.
    if (edition == EDITION_CIRN || edition == EDITION_DOLV)
        return false;
    return std::find(std::begin(LINK_COLORS), std::end(LINK_COLORS), dwColor) != std::end(LINK_COLORS);
}

bool CWrldPathfinderColorMap::GetClasses(EEdition edition, DWORD dwColor, BYTE& nLand, BYTE& nSea)
{
    const bool bCirnTable = edition == EDITION_CIRN || edition == EDITION_DOLV;
    const SColorClasses* pBegin = bCirnTable ? std::begin(CIRN_CLASSES) : std::begin(OTHER_CLASSES);
    const SColorClasses* pEnd = bCirnTable ? std::end(CIRN_CLASSES) : std::end(OTHER_CLASSES);
    // The whole value must match, so a shade that is off by one counts as unknown.
    const SColorClasses* pFound =
        std::find_if(pBegin, pEnd, [dwColor](const SColorClasses& entry) { return entry.dwColor == dwColor; });
    // Both results are set even when the answer is false, so the caller can store them either way.
    nLand = pFound == pEnd ? CLASS_UNKNOWN : pFound->nLand;
    nSea = pFound == pEnd ? CLASS_BLOCKED : pFound->nSea;
    return pFound != pEnd;
}

bool CWrldPathfinderColorMap::ReadColorMap(const CMyImage& image, EEdition edition, CPathMapInformation& land,
                                           CPathMapInformation& sea)
{
    const int32_t nWidth = image.GetWidth();
    const int32_t nHeight = image.GetHeight();
    // Both grids are checked before any cell is written, so a refusal leaves both as they were. A
    // picture smaller than the grid is accepted, and the cells beyond it keep their costs.
    for (const CPathMapInformation* pGrid : {&land, &sea})
        if (pGrid->GetGridSize().cx <= 0 || nWidth > pGrid->GetGridSize().cx || nHeight > pGrid->GetGridSize().cy)
        {
            LOG_Message(75, "CWrldPathfinderColorMap::ReadColorMap - the picture (%d x %d) does not fit the grid\n",
                        nWidth, nHeight);
            return false;
        }
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            BYTE nLand = 0;
            BYTE nSea = 0;
            // An unknown colour is logged for each pixel but does not stop the reading: the cell
            // still gets CLASS_UNKNOWN on land and CLASS_BLOCKED at sea, and the result stays
            // true.
            if (!GetClasses(edition, image.GetPixelColor(x, y), nLand, nSea))
                LOG_Message(75,
                            "CDDModeWrld::InitPathfinder Data() - undefined color found in color map at pixel "
                            "(%d, %d)\n",
                            x, y);
            land.SetCellCost(CPoint2i(x, y), nLand);
            sea.SetCellCost(CPoint2i(x, y), nSea);
        }
    return true;
}
