// The second world map's mini map, under the Bexa root: its frame, open inside (colour key), and
// the packed sheet of its provinces, a row per province and a column per nation colour, with the
// shrink data that puts each province back where it lies in the frame. Row 0 is the land behind
// the provinces; rows 1..33 are the territories, tiles of a six-column grid in their id order.
#include "BuildContext.h"
#include "NationFlagColours.h"
#include "PictureFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t MINI_KEY = 0xFF00FF;
constexpr int MINI_WIDTH = 150;
constexpr int MINI_HEIGHT = 112;
constexpr int MINI_ROWS = 34;
constexpr int MINI_COLOURS = NUM_NATION_COLORS;
constexpr int MINIMAP_TILE_WIDTH = 22;
constexpr int MINIMAP_TILE_HEIGHT = 15;
constexpr int TILE_COLUMNS = 6;
const char* const MINI_FRAME = "Bexa\\images\\wrld2\\mapdata\\bexa_wrld_mini_map.bmp";
const char* const MINI_PROVINCES = "Bexa\\images\\wrld2\\mapdata\\bexa_wrld_mini_map_provinces.bmp";
const char* const MINI_SHRINK = "Bexa\\Data\\wrld2\\bexa_wrld_mini_map_provinces.isd";

struct SMiniRect
{
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Where a province lies in the frame: the land fills the inside, a territory is its grid tile.
SMiniRect MiniMapProvinceRect(int nRow)
{
    if (nRow == 0)
        return {4, 4, MINI_WIDTH - 4, MINI_HEIGHT - 4};
    const int nIndex = nRow - 1;
    const int x = 8 + (nIndex % TILE_COLUMNS) * (MINIMAP_TILE_WIDTH + 1);
    const int y = 8 + (nIndex / TILE_COLUMNS) * (MINIMAP_TILE_HEIGHT + 1);
    return {x, y, x + MINIMAP_TILE_WIDTH, y + MINIMAP_TILE_HEIGHT};
}

// The packed sheet's row tops: below a first line of key colour, which keys the sheet.
int MiniMapPackedTop(int nRow)
{
    int y = 1;
    for (int r = 0; r < nRow; ++r)
        y += MiniMapProvinceRect(r).Height();
    return y;
}

SMiniRect MiniMapPackedRect(int nRow, int nColour)
{
    const SMiniRect visible = MiniMapProvinceRect(nRow);
    const int x = nColour * MiniMapProvinceRect(0).Width();
    const int y = MiniMapPackedTop(nRow);
    return {x, y, x + visible.Width(), y + visible.Height()};
}

void PaintMiniMapFrame(CCanvas& c)
{
    c.VerticalGradient(0, 0, MINI_WIDTH, MINI_HEIGHT, DT_Rgb(MINI_KEY), DT_Rgb(MINI_KEY));
    c.FillRoundRect(0, 0, MINI_WIDTH, MINI_HEIGHT, 6, DT_Rgb(0xB08A44));
    c.FillRoundRect(2, 2, MINI_WIDTH - 2, MINI_HEIGHT - 2, 5, DT_Rgb(0x1A140C));
    const SMiniRect inside = MiniMapProvinceRect(0);
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            c.Set(x, y, DT_Rgb(MINI_KEY));
}

void PaintMiniMapProvinces(CCanvas& c)
{
    c.VerticalGradient(0, 0, c.Width(), c.Height(), DT_Rgb(MINI_KEY), DT_Rgb(MINI_KEY));
    for (int nRow = 0; nRow < MINI_ROWS; ++nRow)
        for (int nColour = 0; nColour < MINI_COLOURS; ++nColour)
        {
            const SMiniRect r = MiniMapPackedRect(nRow, nColour);
            if (nRow == 0)
            {
                c.VerticalGradient(r.left, r.top, r.right, r.bottom, DT_Rgb(0x9AA06A), DT_Rgb(0x7A8A52));
                continue;
            }
            c.VerticalGradient(r.left, r.top, r.right, r.bottom, DT_Rgb(0x2A2014), DT_Rgb(0x2A2014));
            c.VerticalGradient(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, DT_Rgb(NATION_RGB[nColour]),
                               DT_Rgb(NATION_RGB[nColour]));
        }
}

void PutMiniMapInt(std::vector<uint8_t>& bytes, int32_t n)
{
    const auto u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutMiniMapRect(std::vector<uint8_t>& bytes, const SMiniRect& r)
{
    for (int32_t n : {1, r.left, r.top, r.right, r.bottom})
        PutMiniMapInt(bytes, n);
}

// The shrink data file: version, rows, columns, then for every cell its full, visible and packed
// rectangles (each a versioned rectangle record).
std::vector<uint8_t> MiniMapShrinkData()
{
    std::vector<uint8_t> bytes;
    for (int32_t n : {1, MINI_ROWS, MINI_COLOURS})
        PutMiniMapInt(bytes, n);
    for (int nRow = 0; nRow < MINI_ROWS; ++nRow)
        for (int nColour = 0; nColour < MINI_COLOURS; ++nColour)
        {
            PutMiniMapRect(bytes, {0, 0, MINI_WIDTH, MINI_HEIGHT});
            PutMiniMapRect(bytes, MiniMapProvinceRect(nRow));
            PutMiniMapRect(bytes, MiniMapPackedRect(nRow, nColour));
        }
    return bytes;
}
} // namespace

void DT_BuildWorld2MiniMap(CBuildContext& context)
{
    DT_BuildPicture(context, MINI_FRAME, MINI_WIDTH, MINI_HEIGHT, PaintMiniMapFrame);
    DT_BuildPicture(context, MINI_PROVINCES, MINI_COLOURS * MiniMapProvinceRect(0).Width(), MiniMapPackedTop(MINI_ROWS),
                    PaintMiniMapProvinces);
    if (context.IsUpToDate({MINI_SHRINK}, {}))
        return;
    if (!CBuildContext::WriteBytes(MINI_SHRINK, MiniMapShrinkData()))
        return context.Fail(std::string("cannot write ") + MINI_SHRINK);
    context.CountWritten();
}
