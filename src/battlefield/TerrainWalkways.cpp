// The walkway rectangles of a structure: the surfaces on top of it where units stand and walk (the
// wall walk behind a parapet, a corner's inside or outside, a gate-house roof or building floor,
// stairs, a bridge deck, the keep's floors), read off the structure's footprint bands.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "engine3d/MeshInst.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Rects = std::vector<CRect2i>;

// Edges go in the order left, top, right, bottom. Some callers pass opposite edges reversed, which
// is allowed here because BuildWalkways normalizes every rectangle at the end.
CRect2i R(int32_t l, int32_t t, int32_t r, int32_t b)
{
    return CRect2i(l, t, r, b);
}

// The name tests of the third wall kind: the characters that end 4 before the end.
bool EndsBeforeExtension(const std::string& name, const char* szWord)
{
    const size_t n = std::strlen(szWord);
    // The sizes are unsigned, so a name shorter than the word plus four must leave here, before
    // the subtraction below can wrap around. For "WallLong.obj" and "Long" the compare starts at
    // 12 - 4 - 4 = 4.
    if (name.size() < n + 4)
        return false;
    return name.compare(name.size() - 4 - n, n, szWord) == 0;
}

// A digit 1 just before the four-character ending counts as long too, so "Wall1.obj" passes and so
// does "Wall11.obj". BuildWalkways uses the same test to demand three bands, and WallCWalk relies
// on that when it reads the third.
bool IsLongPiece(const std::string& name)
{
    return EndsBeforeExtension(name, "Long") || (name.size() >= 5 && name[name.size() - 5] == '1');
}

// The stairs' variant: the characters from position 12 (counted from 1).
bool HasWordAt12(const std::string& name, const char* szWord)
{
    // Position 12 is index 11. The length test comes first because compare throws when its start
    // lies past the end of the string. Text after the word is ignored.
    return name.size() >= 11 + std::strlen(szWord) && name.compare(11, std::strlen(szWord), szWord) == 0;
}

// Holds the first three footprint bands in the order BuildTerrainFootprint lists them. The walk
// functions read bands by index without looking at nCount, so their caller must check the count
// first.
struct SFootprint
{
    CRect2i f[3];
    int32_t nCount = 0;
};

// A wall piece's walkway by its extra bits and facing.
Rects WallPieceWalk(DWORD e, int32_t f, const SFootprint& fp, int32_t cx, int32_t cy)
{
    // The facing indexes four-row tables below, so it must be 0 to 3. The extra bits are tested in
    // order and the first group that matches decides the layout.
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    // The strip starts one unit past F1 and ends n units from the centre, not n units from the
    // band. In facing 0 with F1.bottom 210, cy 200 and n 43 it covers y 211 to 243. It reads F1
    // alone, which is why one band is enough for the 0xE0 bits.
    auto strip = [&](int32_t n) -> Rects
    {
        switch (f)
        {
        case 0:
            return {R(F1.left, F1.bottom + 1, F1.right, cy + n)};
        case 1:
            return {R(cx - n, F1.top, F1.left - 1, F1.bottom)};
        case 2:
            return {R(F1.left, cy - n, F1.right, F1.top - 1)};
        default:
            return {R(F1.right + 1, F1.top, cx + n, F1.bottom)};
        }
    };
    if (e & 0x20)
        return strip(43);
    if (e & 0xC0)
        return strip(83);
    // The walk fills the space beside F2 at one end of F1: in facing 0, x from F2.right + 1 to
    // F1.right and y from F1.bottom + 1 to F2.bottom. The 0x2A00 group takes the mirrored end, up
    // to F2.left - 1.
    if (e & 0x1500)
    {
        const CRect2i a[4] = {
            R(F2.right + 1, F1.bottom + 1, F1.right, F2.bottom), R(F2.left, F2.bottom + 1, F1.left - 1, F1.bottom),
            R(F1.left, F2.top, F2.left - 1, F1.top - 1), R(F1.right + 1, F1.top, F2.right, F2.top - 1)};
        return {a[f]};
    }
    if (e & 0x2A00)
    {
        const CRect2i a[4] = {
            R(F1.left, F1.bottom + 1, F2.left - 1, F2.bottom), R(F2.left, F1.top, F1.left - 1, F2.top - 1),
            R(F2.right + 1, F2.top, F1.right, F1.top - 1), R(F1.right + 1, F2.bottom + 1, F2.right, F1.bottom)};
        return {a[f]};
    }
    // With no matching bit the walk lies between the two bands. Facing 0 stays one unit clear of
    // both, while the other facings include the bands' inner edges and run one unit further at
    // each end.
    const CRect2i a[4] = {
        R(F1.left, F1.bottom + 1, F1.right, F2.top - 1), R(F2.right, F2.top - 1, F1.left, F2.bottom + 1),
        R(F2.left - 1, F2.bottom, F2.right + 1, F1.top), R(F1.right, F1.top - 1, F2.left, F1.bottom + 1)};
    return {a[f]};
}

// A corner's walk inside its angle (n 18 or 43 in facings 1 to 3; 50 or 75 in facing 0).
Rects CornerInside(int32_t f, const CRect2i& F1, const CRect2i& F2, int32_t n, int32_t nFacing0)
{
    // The two rectangles share the edge where they split, so the walk has no gap. Some edges come
    // out reversed: in facing 3 with F1.top 100 and n 18 the first rectangle has top 118 and
    // bottom 100, and needs the later Normalize.
    switch (f)
    {
    case 0:
        return {R(F1.right + 1, F2.bottom + nFacing0, F2.right + 1, F1.bottom + 1),
                R(F1.right + 1, F2.bottom + 1, F2.right + 1, F2.bottom + nFacing0)};
    case 1:
        return {R(F1.left, F1.bottom, F1.right, F1.bottom + n), R(F1.left, F1.bottom + n, F2.right, F2.bottom)};
    case 2:
        return {R(F2.left, F1.top, F1.left, F2.top + n), R(F2.left, F2.top + n, F1.left, F2.top)};
    default:
        return {R(F1.left, F1.top + n, F1.right, F1.top), R(F2.right, F2.top, F1.right, F1.top + n)};
    }
}

// A corner's walk outside its angle (n 75 or 115).
Rects CornerOutside(int32_t f, const CRect2i& F1, const CRect2i& F2, int32_t n)
{
    // The first rectangle takes the corner square and the second starts one unit beyond it, so
    // they neither overlap nor leave a gap. In facing 0 with F1.bottom 100 and n 75 the first
    // covers y 101 to 175 and the second ends at y 100.
    switch (f)
    {
    case 0:
        return {R(F1.left, F1.bottom + 1, F1.right + n, F1.bottom + n),
                R(F2.right + 1, F2.top, F2.right + n, F1.bottom)};
    case 1:
        return {R(F1.left - n, F1.top, F1.left - 1, F2.bottom + n), R(F1.left, F2.bottom + 1, F2.right, F2.bottom + n)};
    case 2:
        return {R(F1.left - n, F1.top - n, F1.right, F1.top - 1), R(F2.left - n, F1.top, F2.left - 1, F2.bottom)};
    default:
        return {R(F1.right + 1, F2.top - n, F1.right + n, F1.bottom), R(F2.left, F2.top - n, F1.right, F2.top - 1)};
    }
}

// The first matching bit group wins, so a piece with both 0x4000 and 0x8000 gets the inside walk.
// Without any of these bits the walk is one rectangle spanned by edges of both bands. Two bands
// are needed in every case.
Rects WallCornerWalk(DWORD e, int32_t f, const SFootprint& fp)
{
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    if (e & 0x4000)
        return CornerInside(f, F1, F2, 18, 50);
    if (e & 0x8000)
        return CornerOutside(f, F1, F2, 75);
    if (e & 0x50000)
        return CornerInside(f, F1, F2, 43, 75);
    if (e & 0x20000)
        return CornerOutside(f, F1, F2, 115);
    const CRect2i a[4] = {R(F2.right, F1.bottom - 1, F1.right, F2.bottom + 1),
                          R(F1.left - 1, F1.bottom, F2.left, F2.bottom + 1),
                          R(F1.left - 1, F2.top - 1, F2.left, F1.top), R(F2.right, F2.top - 1, F1.right + 1, F1.top)};
    return {a[f]};
}

// A long piece joins two rectangles and reads all three bands. A short one needs F1 only, together
// with the centre and the mesh size. Any other name gives no walkway.
Rects WallCWalk(const std::string& name, int32_t f, const SFootprint& fp, int32_t cx, int32_t cy, int32_t W, int32_t H)
{
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    const CRect2i& F3 = fp.f[2];
    if (IsLongPiece(name))
    {
        switch (f)
        {
        case 0:
            return {R(F1.left - 1, F1.bottom, F1.right + 1, F2.top), R(F2.right, F2.top - 1, F3.left, F2.bottom + 1)};
        case 1:
            return {R(F2.right, F2.top - 1, F1.left, F3.bottom + 1), R(F2.left - 1, F2.bottom, F2.right, F3.top)};
        case 2:
            return {R(F2.right, F2.top - 1, F3.left, F2.bottom + 1), R(F1.left - 1, F2.bottom, F1.right + 1, F1.top)};
        default:
            return {R(F1.right, F1.top - 1, F2.left, F3.bottom + 1), R(F2.left, F2.bottom, F2.right + 1, F3.top)};
        }
    }
    if (EndsBeforeExtension(name, "Short"))
    {
        // The far edge comes from the mesh size instead of a second band. In facing 0 with cy 200
        // and H 101 the walk ends at 200 + 50 + 1 = 251.
        const CRect2i a[4] = {R(F1.left - 1, F1.bottom - 1, F1.right + 1, cy + H / 2 + 1),
                              R(cx - W / 2 - 1, F1.top - 1, F1.left + 1, F1.bottom + 1),
                              R(F1.left - 1, cy - H / 2 - 1, F1.right + 1, F1.top + 1),
                              R(F1.right - 1, F1.top - 1, cx + W / 2 + 1, F1.bottom + 1)};
        return {a[f]};
    }
    return {};
}

// The turning variants are built from two rectangles that meet at the bend and read three bands;
// the straight one is a single run between two. A name without a known word at position 12 gives
// nothing.
Rects StairsWalk(const std::string& name, int32_t f, const SFootprint& fp)
{
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    const CRect2i& F3 = fp.f[2];
    if (HasWordAt12(name, "Left"))
    {
        switch (f)
        {
        case 0:
            return {R(F1.left - 1, F1.bottom, F2.left, F3.top), R(F1.right, F1.top - 1, F2.left, F1.bottom + 1)};
        case 1:
            return {R(F2.right, F2.top - 1, F3.left, F1.top), R(F3.left, F3.bottom, F3.right + 1, F1.top)};
        case 2:
            return {R(F2.right, F1.bottom, F3.right + 1, F3.top), R(F2.right, F3.top, F3.left, F3.bottom + 1)};
        default:
            return {R(F3.right, F1.bottom, F2.left, F2.bottom + 1), R(F3.left - 1, F1.bottom, F3.right, F3.top)};
        }
    }
    if (HasWordAt12(name, "Straight"))
    {
        // Opposite facings share a formula, so the facing only picks the axis: y for 0 and 2, x
        // for 1 and 3.
        const CRect2i a[4] = {
            R(F1.left - 1, F1.bottom, F1.right + 1, F2.top), R(F1.right, F1.top - 1, F2.left, F1.bottom + 1),
            R(F1.left - 1, F1.bottom, F1.right + 1, F2.top), R(F1.right, F1.top - 1, F2.left, F1.bottom + 1)};
        return {a[f]};
    }
    if (HasWordAt12(name, "Right"))
    {
        switch (f)
        {
        case 0:
            return {R(F1.left - 1, F1.bottom, F2.left, F3.top), R(F3.right, F3.top - 1, F2.left, F3.bottom + 1)};
        case 1:
            return {R(F3.right, F3.top - 1, F2.left, F1.top), R(F3.left - 1, F3.bottom, F3.right, F1.top)};
        case 2:
            return {R(F2.right, F1.bottom, F3.right + 1, F3.top), R(F2.right, F1.top - 1, F1.left, F1.bottom)};
        default:
            return {R(F2.right, F1.bottom, F3.left, F3.bottom + 1), R(F3.left - 1, F1.bottom, F3.right, F3.top)};
        }
    }
    return {};
}

// The floor spans the gap between the two bands and is one unit wider on each side. Facings 1 and
// 3 start at F2.right and end at F1.left, so there the second band is the one with the smaller x.
Rects FloorWalk(int32_t f, const SFootprint& fp)
{
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    if (f == 0 || f == 2)
        return {R(F1.left - 1, F1.bottom, F1.right + 1, F2.top)};
    return {R(F2.right, F2.top - 1, F1.left, F2.bottom + 1)};
}

// Bit 0x1 and the 0xE bits choose opposite axes, and facings 1 and 3 swap them again. When both
// are set, 0x1 decides.
Rects BridgeWalk(DWORD e, int32_t f, const SFootprint& fp)
{
    const CRect2i& F1 = fp.f[0];
    const CRect2i& F2 = fp.f[1];
    const CRect2i across = R(F1.right, F1.top - 1, F2.left, F1.bottom + 1);
    const CRect2i along = R(F1.left, F1.bottom + 1, F1.right, F2.top - 1);
    const bool bTurned = f == 1 || f == 3;
    if (e & 0x1)
        return {bTurned ? along : across};
    if (e & 0xE)
        return {bTurned ? across : along};
    // A bridge with none of the four low bits still adds one rectangle, all zero before the offset
    // is applied. No band is used for it, so BuildWalkways lets such a bridge through without two
    // bands.
    return {R(0, 0, 0, 0)};
}

// The keep's nine floors as offsets from its map point, facing 0 and facing 1.
constexpr int32_t KEEP_FACING_0[9][4] = {
    {-581, -482, 581, 482},  {-230, -498, 230, -450}, {-230, 450, 230, 498},
    {-600, -230, -552, 230}, {552, -230, 600, 230},   {-230, -604, 230, -498},
    {-230, 498, 230, 604},   {-707, -230, -596, 230}, {596, -230, 707, 230},
};
// This is not just the first table with x and y exchanged: rows 3 and 4 lie 559 to 607 from the
// centre instead of 552 to 600. Change both tables when a floor moves.
constexpr int32_t KEEP_FACING_1[9][4] = {
    {-482, -581, 482, 581}, {-498, -230, -450, 230}, {450, -230, 498, 230},
    {-230, 559, 230, 607},  {-230, -607, 230, -559}, {-604, -230, -498, 230},
    {498, -230, 604, 230},  {-230, 596, 230, 707},   {-230, -707, 230, -596},
};

// Adds a row's offsets to the map point: with centre (1000, 1000) in facing 0 the first floor is
// (419, 518) to (1581, 1482).
Rects KeepWalk(int32_t f, int32_t cx, int32_t cy)
{
    Rects rects;
    const auto& table = (f == 1 || f == 3) ? KEEP_FACING_1 : KEEP_FACING_0;
    // Facings 2 and 3 take each pair of opposite floors in the other order; the first stays first.
    static constexpr int32_t ORDER_SAME[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Opposite facings yield the same nine rectangles and differ in list order alone. Position 1
    // is the floor on the low y side in facing 0 and the one on the high y side in facing 2, so it
    // turns with the keep.
    static constexpr int32_t ORDER_SWAPPED[9] = {0, 2, 1, 4, 3, 6, 5, 8, 7};
    const int32_t* pOrder = (f == 2 || f == 3) ? ORDER_SWAPPED : ORDER_SAME;
    for (int32_t i = 0; i < 9; ++i)
    {
        const int32_t* r = table[pOrder[i]];
        rects.push_back(R(cx + r[0], cy + r[1], cx + r[2], cy + r[3]));
    }
    return rects;
}
} // namespace

// Picks one walk function by the object's type, first match first, appends its rectangles and then
// converts the whole list. A null mesh instance or a gate leaves the list untouched, without the
// conversion.
void CTerrain::BuildWalkways(const CMeshInst* pMeshInst, const char* szMeshName, bool bWiden)
{
    if (!pMeshInst || (m_dwTypeFlags & TERRAIN_MASK_GATES))
        return;
    const std::string name = szMeshName ? szMeshName : "";
    CRect2iList bounds;
    pMeshInst->GetFootprintRects(bounds);
    const CRect2i rcMesh = bounds.IsEmpty() ? CRect2i(0, 0, 0, 0) : *bounds.begin();
    // Edges count as part of the mesh, hence the added one: top 10 and bottom 20 give a height of
    // 11. A mesh without footprint rectangles gives 1 by 1.
    const int32_t H = std::abs(rcMesh.top - rcMesh.bottom) + 1;
    const int32_t W = std::abs(rcMesh.left - rcMesh.right) + 1;
    const CPoint2i centre = pMeshInst->GetMapPoint();
    const int32_t f = m_Orientation.GetDirection(4);
    Rects added;
    auto footprint = [&]()
    {
        CRect2iList rects;
        pMeshInst->BuildTerrainFootprint(f, static_cast<int32_t>(m_dwTypeFlags), name.c_str(), rects, 0);
        SFootprint fp;
        // A footprint with fewer bands than a row reads gives nothing for that row.
        for (const CRect2i& rc : rects)
            if (fp.nCount < 3)
                fp.f[fp.nCount++] = rc;
        return fp;
    };
    auto need = [](const SFootprint& fp, int32_t n) { return fp.nCount >= n; };
    // The walk functions index their tables with f unchecked, so this range test protects them.
    // Outside it nothing is added, but the conversion below still runs.
    if (f >= 0 && f <= 3)
    {
        if (m_dwTypeFlags & TERRAIN_TYPE_WALL_A)
        {
            const SFootprint fp = footprint();
            // These are exactly the bits for which WallPieceWalk uses its strip and leaves F2
            // alone; keep the two in step.
            const bool bOneBand = (m_dwExtraFlags & 0xE0) != 0;
            if (need(fp, bOneBand ? 1 : 2))
                added = WallPieceWalk(m_dwExtraFlags, f, fp, centre.x, centre.y);
        }
        else if (m_dwTypeFlags & TERRAIN_TYPE_WALL_B)
        {
            const SFootprint fp = footprint();
            if (need(fp, 2))
                added = WallCornerWalk(m_dwExtraFlags, f, fp);
        }
        else if (m_dwTypeFlags & TERRAIN_TYPE_WALL_C)
        {
            if (EndsBeforeExtension(name, "Cross"))
            {
                // A crossing is walkable over its whole mesh rectangle and needs no bands. Only
                // here does bWiden matter: an x range of 0 to 100 becomes -16 to 116.
                CRect2i rc = rcMesh;
                if (bWiden)
                    rc.InflateSides(16, 16, 16, 16);
                added = {rc};
            }
            else
            {
                const SFootprint fp = footprint();
                const int32_t nBands = IsLongPiece(name) ? 3 : 1;
                if (need(fp, nBands))
                    added = WallCWalk(name, f, fp, centre.x, centre.y, W, H);
            }
        }
        else if (IsStairs())
        {
            const SFootprint fp = footprint();
            // Must agree with StairsWalk, which reads F3 for every known variant except the
            // straight one.
            const int32_t nBands = HasWordAt12(name, "Straight") ? 2 : 3;
            if (need(fp, nBands))
                added = StairsWalk(name, f, fp);
        }
        else if (IsPlainBuilding() || IsGateRoof())
        {
            const SFootprint fp = footprint();
            if (need(fp, 2))
                added = FloorWalk(f, fp);
        }
        else if (m_dwTypeFlags & TERRAIN_TYPE_BRIDGE)
        {
            const SFootprint fp = footprint();
            if (!(m_dwExtraFlags & 0xF) || need(fp, 2))
                added = BridgeWalk(m_dwExtraFlags, f, fp);
        }
        else if (IsKeep() && name == "MeshObjKeep_PalaceBase1.obj")
            added = KeepWalk(f, centre.x, centre.y);
    }
    for (const CRect2i& rc : added)
        m_WalkwayRects.AddTail(rc);
    // Every walkway, also those of an earlier call, in order and in battlefield coordinates.
    const CPoint2i offset = m_pBattlefield ? m_pBattlefield->GetOffset() : CPoint2i(0, 0);
    // Subtracting the offset turns map coordinates into battlefield ones: with an offset of (100,
    // 50) the point (130, 90) becomes (30, 40). Without a battlefield the offset is zero.
    CRect2iList converted;
    for (CRect2i rc : m_WalkwayRects)
    {
        rc.Normalize();
        converted.AddTail(rc.GetOffsetBy(CPoint2i(-offset.x, -offset.y)));
    }
    m_WalkwayRects = converted;
}
