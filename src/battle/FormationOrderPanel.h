// The formation-order panels of the battle screen: one for the army's formations, one for the
// divisions'. Each is a border with a grid of 4 x 4 cells a page; a cell holds a square that shows
// one formation as dots where its soldiers would stand, and when the formations do not fit on one
// page the last cell of every page holds the page-turn buttons. This file keeps what a panel knows
// apart from the scene (its ids, the slot table, the square-to-formation table, the page shown and
// the cells' places) and draws a formation's dots into a square's picture.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

#include <cstdint>
#include <vector>

class CFormationSet;
class CMyImage;

class CFormationOrderPanel
{
public:
    static constexpr int32_t CELLS_PER_PAGE = 16;
    static constexpr int32_t GRID_COLUMNS = 4;
    // A page of more than one holds 15 squares and the page-turn cell.
    static constexpr int32_t SQUARES_PER_TURNED_PAGE = 15;
    // No panel makes more squares than this.
    static constexpr int32_t MAX_SQUARES = 201;
    static constexpr int32_t BORDER_DEPTH = 10;
    static constexpr int32_t SQUARE_DEPTH = 11;

    // The fixed ids of one panel's scene objects.
    struct SIds
    {
        int32_t nBorderSpriteID;
        int32_t nBorderSetID;
        int32_t nTemplateSetID;
        int32_t nSquareSpriteBase;
        int32_t nSquareSetBase;
        int32_t nPrevPageSpriteID;
        int32_t nPrevPageSetID;
        int32_t nNextPageSpriteID;
        int32_t nNextPageSetID;
    };
    static constexpr SIds ARMY_IDS = {20339, 420, 419, 20340, 421, 20542, 623, 20541, 622};
    static constexpr SIds DIV_IDS = {20543, 625, 624, 20544, 626, 20746, 828, 20745, 827};

    explicit CFormationOrderPanel(const SIds& ids) : m_Ids(ids) {}

    // The slot table of n formations: the sprite id of each slot (a square, the page-turn id or 0
    // for a slot left empty). Up to 16 formations fill one page; more give pages of 15 squares and
    // the page-turn cell, the last slot a page-turn cell too, and at most 201 squares.
    static std::vector<int32_t> LayOutSlots(int32_t nFormations, const SIds& ids);

    // The layout of the edition without a flag (bBasic) or of the others: where the border stands
    // for the panel origin, the inset of the grid in it and the gaps between cells.
    static CPoint2i GetBorderPosition(bool bBasic, CPoint2i origin, CPoint2i borderSize, int32_t nDisplayWidth);
    static CPoint2i GetGridInset(bool bBasic);
    static CPoint2i GetCellGap(bool bBasic);
    // The top-left corner of slot s's cell.
    static CPoint2i GetSlotCell(int32_t nSlot, CPoint2i gridOrigin, CPoint2i cellSize, CPoint2i gap);

    // The panel's formations: their ids in list order (square k shows formation k); the slots laid
    // out from them.
    void SetFormations(const std::vector<int32_t>& formationIDs);
    // The formation of a square sprite; -1 for another sprite.
    int32_t GetFormationOfSprite(int32_t nSpriteID) const;
    // The slots [16p, min(16(p + 1), count)) of page p.
    int32_t GetPageFirstSlot(int32_t nPage) const;
    int32_t GetPageEndSlot(int32_t nPage) const;
    // The page a turn to nPage shows: below 0 the last page, at or past the end the first.
    int32_t WrapPage(int32_t nPage) const;
    // The pages the slots fill (with 31 formations three: the third holds the last square).
    int32_t GetPageCount() const;
    bool IsSquareSprite(int32_t nSpriteID) const { return GetFormationOfSprite(nSpriteID) >= 0; }
    bool IsPageTurnSprite(int32_t nSpriteID) const
    {
        return nSpriteID == m_Ids.nPrevPageSpriteID || nSpriteID == m_Ids.nNextPageSpriteID;
    }
    const SIds& GetIds() const { return m_Ids; }

    // Whether the sprite is an entry of the page shown: a square, or a page button where the page
    // holds the page-turn cell.
    bool IsEntryOfPage(int32_t nSpriteID) const;

    std::vector<int32_t> m_FormIDsIndexedBySqNums;
    std::vector<int32_t> m_FormSqSpriteIds;
    int32_t m_nFormPage = 0;
    // The panel is shown (its border with the page's entries).
    bool m_bShown = false;
    // The border's place on the screen: a press outside it closes the panel.
    CRect2i m_rcBorder{0, 0, 0, 0};
    // The entry a press went down on, until the release; -1 none.
    int32_t m_nPressedSprite = -1;

private:
    SIds m_Ids;
};

// The dots of a formation drawn into a square's picture (both cells of its two-cell picture),
// where every soldier of a full army (12 x 4 x 20) or division (4 x 20) would stand. The flagged
// editions draw the dots in a fixed sand colour; the edition without a flag darkens the picture
// there. A formation the set lacks draws nothing; dots outside the picture are left out.
namespace BTTL3D
{
constexpr float ARMY_SQUARE_SPAN = 5100.0f;
// 3000 x 0.35 in single precision.
constexpr float DIV_SQUARE_SPAN = 1049.9999821f;
// 0x00BBGGRR of red 192, green 179, blue 152.
constexpr uint32_t FORMATION_DOT_COLOUR = 0x98B3C0;
void DrawArmyFormationDots(CMyImage& image, const CFormationSet& set, int32_t nArmyFormationID, bool bBasic);
void DrawDivFormationDots(CMyImage& image, const CFormationSet& set, int32_t nDivFormationID, bool bBasic);
} // namespace BTTL3D
