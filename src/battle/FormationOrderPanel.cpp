/*
 * Turns a list of formations into pages of sprite ids and paints each formation as dots.
 * SetFormations builds the slot table through LayOutSlots, and the page and entry queries read
 * that table, so its size decides how many pages there are. Sprites map back to formations by
 * their distance from the panel's first square id. The drawing half is independent of the panel:
 * it walks from army to division to battalion slots, adds up their offsets and scales the sum to
 * the picture.
 */
#include "battle/FormationOrderPanel.h"

#include "divisions/FormationSet.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>

std::vector<int32_t> CFormationOrderPanel::LayOutSlots(int32_t nFormations, const SIds& ids)
{
    if (nFormations <= 0)
        return {};
    if (nFormations <= CELLS_PER_PAGE)
    {
        std::vector<int32_t> slots(static_cast<size_t>(nFormations));
        for (int32_t k = 0; k < nFormations; ++k)
            slots[static_cast<size_t>(k)] = ids.nSquareSpriteBase + k;
        return slots;
    }
    const auto nPages = static_cast<int32_t>(std::ceil(static_cast<float>(nFormations) / 15.0f));
    // One extra slot a page for its turn cell. With 17 formations: 2 pages and 19 slots, squares 0
    // to 14 in slots 0 to 14, a turn cell in 15, squares 15 and 16 in slots 16 and 17, and the
    // last turn cell in 18.
    std::vector<int32_t> slots(static_cast<size_t>(nFormations + nPages), 0);
    const int32_t nLast = static_cast<int32_t>(slots.size()) - 1;
    int32_t nPlaced = 0;
    int32_t k = 0;
    for (int32_t s = 0; s < nLast; ++s)
    {
        if (nPlaced == SQUARES_PER_TURNED_PAGE)
        {
            slots[static_cast<size_t>(s)] = ids.nPrevPageSpriteID;
            nPlaced = 0;
            continue;
        }
        // Up to 201 formations the squares and turn cells fill the loop exactly; beyond that it
        // stops here and the slots not reached stay 0.
        if (k >= MAX_SQUARES || k >= nFormations)
            break;
        slots[static_cast<size_t>(s)] = ids.nSquareSpriteBase + k++;
        ++nPlaced;
    }
    slots[static_cast<size_t>(nLast)] = ids.nPrevPageSpriteID;
    return slots;
}

int32_t CFormationOrderPanel::GetPageCount() const
{
    // Counted by slots, not by formations: with 31 formations a count by formations (two pages)
    // would never show the third page and its last square.
    const auto nSlots = static_cast<int32_t>(m_FormSqSpriteIds.size());
    return (nSlots + CELLS_PER_PAGE - 1) / CELLS_PER_PAGE;
}

CPoint2i CFormationOrderPanel::GetBorderPosition(bool bBasic, CPoint2i origin, CPoint2i borderSize,
                                                 int32_t nDisplayWidth)
{
    // Flush with the display's right edge, its bottom 12 pixels above the origin: a border 200
    // wide on a display of 1024 starts at x = 824.
    if (bBasic)
        return CPoint2i(nDisplayWidth - borderSize.x, origin.y - borderSize.y - 12);
    return CPoint2i(origin.x - borderSize.x + 12, origin.y);
}

CPoint2i CFormationOrderPanel::GetGridInset(bool bBasic)
{
    return bBasic ? CPoint2i(10, 11) : CPoint2i(5, 24);
}

CPoint2i CFormationOrderPanel::GetCellGap(bool bBasic)
{
    return bBasic ? CPoint2i(6, 6) : CPoint2i(3, 2);
}

CPoint2i CFormationOrderPanel::GetSlotCell(int32_t nSlot, CPoint2i gridOrigin, CPoint2i cellSize, CPoint2i gap)
{
    // Slot 22 is cell 6 of its page, so column 2, row 1; with cells of 40 x 30 and gaps of 6 it
    // lies 92 right of and 36 below the grid's origin.
    const int32_t nCell = nSlot % CELLS_PER_PAGE;
    const int32_t nColumn = nCell % GRID_COLUMNS, nRow = nCell / GRID_COLUMNS;
    return CPoint2i(gridOrigin.x + nColumn * (cellSize.x + gap.x), gridOrigin.y + nRow * (cellSize.y + gap.y));
}

void CFormationOrderPanel::SetFormations(const std::vector<int32_t>& formationIDs)
{
    m_FormIDsIndexedBySqNums = formationIDs;
    m_FormSqSpriteIds = LayOutSlots(static_cast<int32_t>(formationIDs.size()), m_Ids);
    // The new list may have fewer pages than the one shown before.
    m_nFormPage = 0;
}

int32_t CFormationOrderPanel::GetFormationOfSprite(int32_t nSpriteID) const
{
    const int32_t k = nSpriteID - m_Ids.nSquareSpriteBase;
    // The cap also keeps the page buttons out: the army's squares start at 20340, and 20340 + 201
    // is 20541, its next-page button.
    if (k < 0 || k >= MAX_SQUARES || k >= static_cast<int32_t>(m_FormIDsIndexedBySqNums.size()))
        return -1;
    return m_FormIDsIndexedBySqNums[static_cast<size_t>(k)];
}

int32_t CFormationOrderPanel::GetPageFirstSlot(int32_t nPage) const
{
    // Both ends are held to the table's size, so the last page may be short (19 slots give page 1
    // the slots 16 to 18) and a page past the end is an empty range.
    return std::min(nPage * CELLS_PER_PAGE, static_cast<int32_t>(m_FormSqSpriteIds.size()));
}

int32_t CFormationOrderPanel::GetPageEndSlot(int32_t nPage) const
{
    return std::min((nPage + 1) * CELLS_PER_PAGE, static_cast<int32_t>(m_FormSqSpriteIds.size()));
}

int32_t CFormationOrderPanel::WrapPage(int32_t nPage) const
{
    const int32_t nPages = GetPageCount();
    if (nPages <= 0)
        return 0;
    // Any number out of range goes to one end, with no counting round: of three pages, -1 and -5
    // both give 2, and 3 and 7 both give 0.
    if (nPage < 0)
        return nPages - 1;
    return nPage >= nPages ? 0 : nPage;
}

bool CFormationOrderPanel::IsEntryOfPage(int32_t nSpriteID) const
{
    // Empty slots hold 0, so without this test an id of 0 would match one of them.
    if (nSpriteID <= 0)
        return false;
    for (int32_t s = GetPageFirstSlot(m_nFormPage); s < GetPageEndSlot(m_nFormPage); ++s)
    {
        const int32_t nEntry = m_FormSqSpriteIds[static_cast<size_t>(s)];
        // The table stores only the previous-page id for a turn cell; the next-page button shares
        // that cell and counts as present with it.
        if (nEntry == nSpriteID || (nEntry == m_Ids.nPrevPageSpriteID && nSpriteID == m_Ids.nNextPageSpriteID))
            return true;
    }
    return false;
}

namespace
{
// One dot in both cells of the square's picture; outside the picture nothing is drawn.
void PutDot(CMyImage& image, CPoint2i dot, bool bBasic, int32_t nDarkenShift)
{
    const int32_t nWidth = image.GetWidth(), nHeight = image.GetHeight();
    // The cells lie side by side: a picture of 80 x 40 has its centres at (20, 20) and (60, 20).
    const CPoint2i centres[2] = {CPoint2i(nWidth / 4, nHeight / 2), CPoint2i(3 * nWidth / 4, nHeight / 2)};
    for (const CPoint2i& centre : centres)
    {
        const int32_t x = centre.x + dot.x, y = centre.y + dot.y;
        if (x < 0 || y < 0 || x >= nWidth || y >= nHeight)
            continue;
        if (!bBasic)
        {
            image.SetPixel(x, y, BTTL3D::FORMATION_DOT_COLOUR);
            continue;
        }
        // The colour is read back from the picture, so dots that fall on the same pixel darken it
        // again each time: with a shift of 1, 200 becomes 100 and then 50.
        const DWORD c = image.GetPixelColor(x, y);
        DWORD r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        if (nDarkenShift > 0)
        {
            r >>= nDarkenShift;
            g >>= nDarkenShift;
            b >>= nDarkenShift;
        }
        else
        {
            r = static_cast<DWORD>(static_cast<float>(r) * 0.8f);
            g = static_cast<DWORD>(static_cast<float>(g) * 0.8f);
            b = static_cast<DWORD>(static_cast<float>(b) * 0.8f);
        }
        image.SetPixel(x, y, r | g << 8 | b << 16);
    }
}

CPoint2i ScaleOffset(CPoint2i offset, float fScale)
{
    // Rounds to the nearest pixel on both sides of zero: -7.84 becomes -8, where a bare cast would
    // cut it to -7 and pull dots towards the centre.
    return CPoint2i(static_cast<int32_t>(std::floor(static_cast<float>(offset.x) * fScale + 0.5f)),
                    static_cast<int32_t>(std::floor(static_cast<float>(offset.y) * fScale + 0.5f)));
}

// The dots of one division formation around the offset, its battalions turned from the base.
void DrawDivisionDots(CMyImage& image, const CFormationSet& set, const CDivFormation& division, CPoint2i base,
                      const COrientation& facing, float fScale, bool bBasic, int32_t nDarkenShift)
{
    const COrientation& north = g_aCompassFacings[0];
    for (int32_t j = 0; j < CDivFormation::SLOT_COUNT; ++j)
    {
        const CBattFormation* pBattalion = set.m_BattFormations.GetFormation(division.m_anSlotValue[j]);
        if (!pBattalion)
            continue;
        const COrientation battalionFacing = division.GetSlotFacing(j, north);
        // Offsets are added at full scale and scaled once per dot, so rounding errors do not build
        // up from level to level.
        const CPoint2i battalionPoint = base + division.GetSlotOffset(j, facing, 1.0f);
        for (int32_t u = 0; u < CBattFormation::SLOT_COUNT; ++u)
            PutDot(image, ScaleOffset(battalionPoint + pBattalion->GetSlotOffset(u, battalionFacing, 1.0f), fScale),
                   bBasic, nDarkenShift);
    }
}
} // namespace

void BTTL3D::DrawArmyFormationDots(CMyImage& image, const CFormationSet& set, int32_t nArmyFormationID, bool bBasic)
{
    const CArmyFormation* pArmy = set.m_ArmyFormations.GetFormation(nArmyFormationID);
    if (!pArmy || image.GetHeight() <= 0)
        return;
    // The span is the length that fills the picture's height: at 51 pixels the scale is 0.01, and
    // a soldier 1000 units off the middle is drawn 10 pixels from it.
    const float fScale = static_cast<float>(image.GetHeight()) / ARMY_SQUARE_SPAN;
    const COrientation& north = g_aCompassFacings[0];
    for (int32_t i = 0; i < CArmyFormation::SLOT_COUNT; ++i)
    {
        const CDivFormation* pDivision = set.m_DivFormations.GetFormation(pArmy->m_anSlotValueA[i]);
        if (!pDivision)
            continue;
        // A shift of 0 selects the milder darkening, to 0.8 of the colour, when bBasic is set.
        DrawDivisionDots(image, set, *pDivision, pArmy->GetSlotOffset(i, north, 1.0f), pArmy->GetSlotFacing(i, north),
                         fScale, bBasic, 0);
    }
}

void BTTL3D::DrawDivFormationDots(CMyImage& image, const CFormationSet& set, int32_t nDivFormationID, bool bBasic)
{
    const CDivFormation* pDivision = set.m_DivFormations.GetFormation(nDivFormationID);
    if (!pDivision || image.GetHeight() <= 0)
        return;
    // The smaller span draws a division nearly five times as large as it appears in an army square
    // of the same height.
    const float fScale = static_cast<float>(image.GetHeight()) / DIV_SQUARE_SPAN;
    // The edition without a flag halves the picture's colour under a division's dots.
    DrawDivisionDots(image, set, *pDivision, CPoint2i(0, 0), g_aCompassFacings[0], fScale, bBasic, 1);
}
