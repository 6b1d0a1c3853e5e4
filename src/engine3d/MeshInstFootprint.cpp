// Footprints of battlefield structures: axis-aligned bands in world units, snapped to 16-unit
// cells, that cover a structure's solid parts and leave its openings (passages, bridge decks) free.
// Each piece is described facing 0, as offsets from its map point; other facings turn it.
#include "engine3d/MeshInst.h"

#include "foundation/MathHelpers.h"
#include "foundation/Rect2iList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Sides of a band, as bits that turn clockwise with the facing: left, top, right, bottom.
constexpr int SIDE_LEFT = 1;
constexpr int SIDE_TOP = 2;
constexpr int SIDE_RIGHT = 4;
constexpr int SIDE_BOTTOM = 8;

constexpr int32_t CELL = 16;
constexpr int32_t WIDEN = 16;
constexpr int32_t BRIDGE_WIDEN = 32;

// A band from (x1, y1) to (x2, y2), facing 0, and the sides that grow when widening.
struct SBand
{
    // Offsets from the map point with y growing downwards. Row and Column make lines without
    // thickness; PlaceBand gives them their depth when it snaps them to cells.
    int32_t x1, y1, x2, y2;
    int nSides;
};

// After snapping, band nTo takes the edge nSide of band nFrom.
struct SJoin
{
    // Both are indices into SFootprint::bands, so reordering the bands of a piece means
    // renumbering its joins. The side is given for facing 0 and is turned later.
    int nTo;
    int nFrom;
    int nSide;
};

// Filled by the functions below for one piece and consumed by BuildTerrainFootprint, which places
// the bands first and applies the joins afterwards.
struct SFootprint
{
    std::vector<SBand> bands;
    std::vector<SJoin> joins;
    int32_t nWiden = WIDEN;
    // The widening sides of the stairs are given for each facing, not turned.
    bool bSidesTurned = false;
};

// Tells BuildTerrainFootprint what to append: the bands in SFootprint, nothing at all, the fixed
// rectangles of the keep, or the plain bounding box of the mesh.
enum EChoice
{
    CHOICE_BANDS,
    CHOICE_NOTHING,
    CHOICE_KEEP,
    CHOICE_FALLBACK,
};

SBand Row(int32_t y, int32_t xFrom, int32_t xTo, int nSides)
{
    return SBand{xFrom, y, xTo, y, nSides};
}
SBand Column(int32_t x, int32_t yFrom, int32_t yTo, int nSides)
{
    return SBand{x, yFrom, x, yTo, nSides};
}

// The whole name must match, including case and the ".obj" ending.
bool NameIs(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* pName : names)
        if (name == pName)
            return true;
    return false;
}

// The n characters that end nFromEnd characters before the end of the name, or "".
std::string TailPart(const std::string& name, size_t n, size_t nFromEnd)
{
    // Tested as a sum because the lengths are unsigned: subtracting from a shorter name would wrap
    // to a huge start position and make substr throw.
    if (name.size() < n + nFromEnd)
        return std::string();
    return name.substr(name.size() - nFromEnd - n, n);
}

// The n characters from position nStart (counted from 1), or "".
std::string PartAt(const std::string& name, size_t nStart, size_t n)
{
    if (name.size() < nStart - 1 + n)
        return std::string();
    return name.substr(nStart - 1, n);
}

// W and H are the even sizes of the mesh, measured as if it faced 0. Pieces known by name get
// fixed offsets where their solid part does not follow from the size; other pieces get their two
// long edges.
EChoice WallPiece(const std::string& name, int32_t W, int32_t H, SFootprint& out)
{
    const char* const kStraightEnds[] = {
        "MeshObjWall_bexaCastleWallwithBase1_Small.obj", "MeshObjWall_bexaCastleWallwithBase1_Medium.obj",
        "MeshObjWall_bexaCastleWallwithBase2_Small.obj", "MeshObjWall_bexaCastleWallwithBase2_Medium.obj",
        "MeshObjWall_bexaCastleWallwithBase3_Small.obj", "MeshObjWall_bexaCastleWallwithBase3_Medium.obj"};
    for (const char* pName : kStraightEnds)
        if (name == pName)
        {
            out.bands = {Row(-32, -W / 2, W / 2, SIDE_TOP)};
            return CHOICE_BANDS;
        }
    int32_t nReach = 0;
    // Length of the side leg of an end piece; 0 means that the name is not one.
    if (name == "MeshObjWall_bexaCastleWallwithBase1_EndLeft.obj" ||
        name == "MeshObjWall_bexaCastleWallwithBase1_EndRight.obj")
        nReach = 43;
    else if (NameIs(name, {"MeshObjWall_bexaCastleWallwithBase2_EndLeft.obj",
                           "MeshObjWall_bexaCastleWallwithBase3_EndLeft.obj",
                           "MeshObjWall_bexaCastleWallwithBase2_EndRight.obj",
                           "MeshObjWall_bexaCastleWallwithBase3_EndRight.obj"}))
        nReach = 83;
    if (nReach != 0)
    {
        // An end piece lies wholly to one side of its map point, hence the full W and not half of
        // it. With W = 100 and a reach of 43, the left end runs from x = -100 to 0 at y = -32, and
        // its leg at x = -100 goes down to y = 43.
        if (name.find("EndLeft") != std::string::npos)
            out.bands = {Row(-32, -W, 0, SIDE_TOP), Column(-W, -32, nReach, SIDE_LEFT)};
        else
            out.bands = {Row(-32, 0, W, SIDE_TOP), Column(W, -32, nReach, SIDE_RIGHT)};
        return CHOICE_BANDS;
    }
    // Both long edges are covered, but only the top one widens.
    out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP), Row(H / 2, -W / 2, W / 2, 0)};
    return CHOICE_BANDS;
}

EChoice WallCorner(const std::string& name, int32_t W, int32_t H, SFootprint& out)
{
    int32_t nReach = 0;
    if (name == "MeshObjWall_bexaCastleWallwithBase1_Corner.obj")
        nReach = 69;
    else if (NameIs(name, {"MeshObjWall_bexaCastleWallwithBase2_Corner.obj",
                           "MeshObjWall_bexaCastleWallwithBase3_Corner.obj"}))
        nReach = 115;
    if (nReach != 0)
    {
        // The two legs start at the shared corner (-32, -32) and run down and to the right.
        out.bands = {Column(-32, -32, nReach, SIDE_LEFT), Row(-32, -32, nReach, SIDE_TOP)};
        // Only the column widens to the left, so the row must take over its left edge or the outer
        // corner would stay open. With the centre at x = 100 and a widening of 16, the column's
        // left is 100 - 32 - 16 = 52, snapped to 48, while the row's 68 snaps to 64 until the join
        // makes it 48.
        out.joins = {{1, 0, SIDE_LEFT}};
        return CHOICE_BANDS;
    }
    int32_t nBack = 0;
    if (name == "MeshObjWall_bexaCastleWallwithBase1_Corner2.obj")
        nBack = -104;
    else if (name == "MeshObjWall_bexaCastleWallwithBase2_Corner2.obj")
        nBack = -91;
    if (nBack != 0)
    {
        // This corner points the other way: nBack is negative, so both legs come from above or
        // from the left and end at (-32, -32).
        out.bands = {Row(-32, nBack, -32, SIDE_TOP), Column(-32, nBack, -32, SIDE_LEFT)};
        out.joins = {{0, 1, SIDE_RIGHT}};
        return CHOICE_BANDS;
    }
    out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP), Column(-W / 2, -H / 2, H / 2, SIDE_LEFT)};
    out.joins = {{0, 1, SIDE_LEFT}};
    return CHOICE_BANDS;
}

EChoice WallOfThirdKind(const std::string& name, int32_t W, int32_t H, SFootprint& out)
{
    // The last four characters are taken to be the ".obj" ending, so these tests look at what
    // stands directly before it.
    if (TailPart(name, 4, 4) == "Long" || TailPart(name, 1, 4) == "1")
    {
        // The bottom edge is split to leave a passage as wide as the piece is deep. With W = 100
        // and H = 40 the halves cover x from -50 to -20 and from 20 to 50, and the middle stays
        // free.
        out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP), Row(H / 2, -W / 2, -H / 2, 0), Row(H / 2, H / 2, W / 2, 0)};
        return CHOICE_BANDS;
    }
    std::string tail = TailPart(name, 5, 4);
    if (tail == "Short")
    {
        out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP)};
        return CHOICE_BANDS;
    }
    return tail == "Cross" ? CHOICE_NOTHING : CHOICE_FALLBACK;
}

// The name from its twelfth character on selects the shape. One long edge of the left and right
// stairs is cut short so that they can be entered there: W = 200 and H = 52 give 100 - 62.4 =
// 37.6, so that edge ends at x = 37.
EChoice Stairs(const std::string& name, int32_t nFacing, int32_t W, int32_t H, SFootprint& out)
{
    // The short band ends 1.2 H before the far end, truncated toward zero.
    int32_t nShortEnd = static_cast<int32_t>(std::trunc(W / 2 - 1.2 * H));
    const int L = SIDE_LEFT, T = SIDE_TOP, R = SIDE_RIGHT, B = SIDE_BOTTOM;
    out.bSidesTurned = true;
    if (PartAt(name, 12, 4) == "Left")
    {
        // Rows are facings and columns follow the order of out.bands. The entries are not plain
        // turns of the first row: the third band has right and bottom at facing 0 but only left at
        // facing 1, so TurnSides could not produce them. ChooseFootprint has already limited
        // nFacing to 0 to 3.
        static const int kSides[4][3] = {{0, R, R | B}, {0, B, L}, {0, L, T}, {0, T, B}};
        const int* s = kSides[nFacing];
        out.bands = {Row(-H / 2, -W / 2, nShortEnd, s[0]), Column(W / 2, -H / 2, H / 2, s[1]),
                     Row(H / 2, -W / 2, W / 2, s[2])};
        return CHOICE_BANDS;
    }
    if (PartAt(name, 12, 8) == "Straight")
    {
        // Facing 2 widens by position as facing 0 does: the band turned to the top grows upwards.
        static const int kSides[4][2] = {{R | T, R | B}, {R | B, L | B}, {R | B, R | T}, {L | T, R | T}};
        const int* s = kSides[nFacing];
        out.bands = {Row(-H / 2, -W / 2, W / 2, s[0]), Row(H / 2, -W / 2, W / 2, s[1])};
        return CHOICE_BANDS;
    }
    if (PartAt(name, 12, 5) == "Right")
    {
        static const int kSides[4][3] = {{R | B, R, 0}, {R, B, 0}, {B, L, 0}, {B, T, 0}};
        const int* s = kSides[nFacing];
        // Here the bottom edge is the short one, the reverse of the left stairs.
        out.bands = {Row(-H / 2, -W / 2, W / 2, s[0]), Column(W / 2, -H / 2, H / 2, s[1]),
                     Row(H / 2, -W / 2, nShortEnd, s[2])};
        // Needed at facing 1, for example: the join's right side becomes the bottom, where the
        // column widens and the row does not, so the row takes the larger edge from it.
        out.joins = {{0, 1, SIDE_RIGHT}};
        return CHOICE_BANDS;
    }
    return CHOICE_FALLBACK;
}

// The bands run along the two sides of the deck and leave the deck itself free. Which pair of
// edges that is depends on the mesh, so each bridge must be listed by name; others fall back to
// the bounding box.
EChoice Bridge(const std::string& name, int32_t W, int32_t H, SFootprint& out)
{
    out.nWiden = BRIDGE_WIDEN;
    if (name == "MeshObjBrdg_StoneBridge.obj")
    {
        out.bands = {Column(-W / 2, -H / 2, H / 2, SIDE_LEFT), Column(W / 2, -H / 2, H / 2, SIDE_RIGHT)};
        return CHOICE_BANDS;
    }
    if (NameIs(name,
               {"MeshObjBrdg_hangingBridge.obj", "MeshObjBrdg_bexaBridge3long.obj", "MeshObjBrdg_bexaBridge3.obj"}))
    {
        out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP), Row(H / 2, -W / 2, W / 2, SIDE_BOTTOM)};
        return CHOICE_BANDS;
    }
    return CHOICE_FALLBACK;
}

EChoice ChooseFootprint(int32_t nFacing, int32_t nFlags, const std::string& name, int32_t W, int32_t H, SFootprint& out)
{
    // Must come first, since Stairs uses the facing as a table index.
    if (nFacing < 0 || nFacing > 3)
        return CHOICE_FALLBACK;
    // The first matching bit decides, so the order of these tests is the precedence when an object
    // carries several: walls, stairs, building, bridge, and the keep last.
    if (nFlags & TERRAIN_WALL_A)
        return WallPiece(name, W, H, out);
    if (nFlags & TERRAIN_WALL_B)
        return WallCorner(name, W, H, out);
    if (nFlags & TERRAIN_WALL_C)
        return WallOfThirdKind(name, W, H, out);
    if (nFlags & TERRAIN_STAIRS)
        return Stairs(name, nFacing, W, H, out);
    if (nFlags & TERRAIN_BUILDING)
    {
        out.bands = {Row(-H / 2, -W / 2, W / 2, SIDE_TOP), Row(H / 2, -W / 2, W / 2, 0)};
        return CHOICE_BANDS;
    }
    if (!(nFlags & TERRAIN_BRIDGE))
        return (nFlags & TERRAIN_KEEP) && name == "MeshObjKeep_PalaceBase1.obj" ? CHOICE_KEEP : CHOICE_FALLBACK;
    return Bridge(name, W, H, out);
}

// An offset of facing 0 turned k quarter turns clockwise (y grows downwards).
void TurnOffset(int32_t nFacing, int32_t& a, int32_t& b)
{
    // Copies, because the first assignment overwrites a value the second still needs. At facing 1
    // the offset (10, -32) becomes (32, 10): what lay above now lies to the right.
    int32_t x = a;
    int32_t y = b;
    switch (nFacing)
    {
    case 1:
        a = -y;
        b = x;
        break;
    case 2:
        a = -x;
        b = -y;
        break;
    case 3:
        a = y;
        b = -x;
        break;
    default:
        break;
    }
}

// Rotates the four bits, the bottom bit wrapping round to left. Left and top (3) turned twice give
// 6 and then 12, right and bottom.
int TurnSides(int nSides, int32_t nFacing)
{
    for (int32_t k = 0; k < nFacing; ++k)
        nSides = ((nSides << 1) | (nSides >> 3)) & 0xF;
    return nSides;
}

// Returns a reference so that a join can assign to the edge. nSide must be a single side bit;
// everything but left, top and right selects the bottom.
int32_t& Edge(CRect2i& rect, int nSide)
{
    switch (nSide)
    {
    case SIDE_LEFT:
        return rect.left;
    case SIDE_TOP:
        return rect.top;
    case SIDE_RIGHT:
        return rect.right;
    default:
        return rect.bottom;
    }
}

// A band placed about the centre, widened and snapped to the cells.
CRect2i PlaceBand(const SBand& band, const CPoint2i& centre, int32_t nFacing, bool bSidesTurned, int32_t nWiden)
{
    int32_t x1 = band.x1, y1 = band.y1, x2 = band.x2, y2 = band.y2;
    TurnOffset(nFacing, x1, y1);
    TurnOffset(nFacing, x2, y2);
    // Turning can swap the ends of a band: a row from -50 to 50 at facing 2 runs from 50 to -50.
    // Sorting them keeps left below right, which widening and snapping rely on.
    CRect2i rect(centre.x + std::min(x1, x2), centre.y + std::min(y1, y2), centre.x + std::max(x1, x2),
                 centre.y + std::max(y1, y2));
    int nSides = bSidesTurned ? band.nSides : TurnSides(band.nSides, nFacing);
    if (nSides & SIDE_LEFT)
        rect.left -= nWiden;
    if (nSides & SIDE_TOP)
        rect.top -= nWiden;
    if (nSides & SIDE_RIGHT)
        rect.right += nWiden;
    if (nSides & SIDE_BOTTOM)
        rect.bottom += nWiden;
    // Snapping comes after widening so that the result ends on cell borders. The right and bottom
    // edges are inclusive, hence the - 1. A row at y = 68 snaps to 64 to 79, one cell deep;
    // widened by 16 at the top it starts from 52 and covers 48 to 79.
    rect.left = MATH_RoundDownToMultiple(rect.left, CELL);
    rect.top = MATH_RoundDownToMultiple(rect.top, CELL);
    rect.right = MATH_RoundUpToMultiple(rect.right, CELL) - 1;
    rect.bottom = MATH_RoundUpToMultiple(rect.bottom, CELL) - 1;
    return rect;
}

// Eight fixed rectangles form the four corners of the keep and leave a gap from -230 to 230 in the
// middle of each side. They are appended as they stand, neither snapped nor widened.
void AppendKeep(const CPoint2i& centre, int32_t nFacing, CRect2iList& rects)
{
    static const int32_t kAlong[8][4] = {{-628, -530, -230, -482}, {-628, -530, -581, -230}, {230, -530, 628, -482},
                                         {581, -530, 628, -230},   {-628, 482, -230, 530},   {-628, 230, -581, 530},
                                         {230, 482, 628, 530},     {581, 230, 628, 530}};
    static const int32_t kAcross[8][4] = {{-530, -628, -485, -230}, {-530, -628, -230, -590}, {-530, 230, -485, 628},
                                          {-530, 590, -230, 628},   {230, -628, 530, -590},   {230, 590, 530, 628},
                                          {485, -628, 530, -230},   {485, 230, 530, 628}};
    // Facings 0 and 2 share one table, 1 and 3 the other. The second holds its own numbers and is
    // not an exact turn of the first, so a change to one does not carry over.
    const int32_t(*pRects)[4] = (nFacing == 1 || nFacing == 3) ? kAcross : kAlong;
    for (int i = 0; i < 8; ++i)
    {
        CRect2i rect(centre.x + pRects[i][0], centre.y + pRects[i][1], centre.x + pRects[i][2],
                     centre.y + pRects[i][3]);
        rect.Normalize();
        rects.AddTail(rect);
    }
}
} // namespace

void CMeshInst::BuildTerrainFootprint(int32_t nFacing, int32_t nFlags, const char* pMeshName, CRect2iList& rects,
                                      BYTE bWiden) const
{
    CRect2iList bounds;
    GetFootprintRects(bounds);
    if (bounds.IsEmpty())
        return;
    const CRect2i box = *bounds.begin();
    // Bands are placed about the map point, not about the middle of the box, which only supplies
    // the sizes.
    CPoint2i centre = GetMapPoint();
    // Even sizes, so that halves are whole; measured along the piece.
    int32_t nWidth = std::abs(box.right - box.left) + 1;
    // The edges count as inclusive, so 10 to 109 is 100 units; an odd size such as 101 is raised
    // to 102.
    int32_t nHeight = std::abs(box.bottom - box.top) + 1;
    nWidth += nWidth & 1;
    nHeight += nHeight & 1;
    // The box is measured along the world axes but the bands are described facing 0. A piece of 40
    // by 200 at facing 1 is therefore handled as W = 200 and H = 40.
    if (nFacing == 1 || nFacing == 3)
        std::swap(nWidth, nHeight);

    SFootprint footprint;
    // A std::string must not be built from a null pointer.
    std::string name = pMeshName ? pMeshName : "";
    switch (ChooseFootprint(nFacing, nFlags, name, nWidth, nHeight, footprint))
    {
    case CHOICE_NOTHING:
        return;
    case CHOICE_FALLBACK:
        // The box goes in as measured, without snapping or widening, even when bWiden is set.
        rects.AddTail(box);
        return;
    case CHOICE_KEEP:
        AppendKeep(centre, nFacing, rects);
        return;
    case CHOICE_BANDS:
        break;
    }
    int32_t nWiden = bWiden ? footprint.nWiden : 0;
    std::vector<CRect2i> placed;
    // Keeps the order of footprint.bands, which the join indices refer to.
    for (const SBand& band : footprint.bands)
        placed.push_back(PlaceBand(band, centre, nFacing, footprint.bSidesTurned, nWiden));
    // Joins copy finished edges, so they must wait until all bands are widened and snapped. Their
    // side is turned for stairs too, although the widening sides of stairs are not.
    for (const SJoin& join : footprint.joins)
    {
        int nSide = TurnSides(join.nSide, nFacing);
        Edge(placed[join.nTo], nSide) = Edge(placed[join.nFrom], nSide);
    }
    for (const CRect2i& rect : placed)
        rects.AddTail(rect);
}
