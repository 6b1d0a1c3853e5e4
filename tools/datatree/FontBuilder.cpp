// The 31 bitmap fonts: each style of data/fonts/styles.txt rasterised from a system font into a
// glyph picture (32-bit BMP with alpha, written by the image class) and its ".luf" look-up file.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "GlyphRaster.h"
#include "PictureFile.h"

#include "shell/FileCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
// Turns each style line into two outputs: a picture of all its glyphs and a text table saying
// where each one lies. DT_BuildFonts returns early when the context finds the outputs up to date;
// otherwise ReadStyles parses the whole list before BuildFont handles one style at a time.
// BuildFont first places every glyph, which fixes the picture's size, then draws them and writes
// the table from the same placements, so that the two agree. A style's position in the source
// decides which pair of files it fills.
constexpr int FONT_COUNT = 31;
// Rows of glyphs are cut at this width, so that every picture fits a texture.
constexpr int PICTURE_MAX_WIDTH = 1024;

struct SFontStyle
{
    std::string name;
    std::string fontFile;
    int pixelSize = 14;
    SColor color;
    SColor outline = {0, 0, 0, 0};
    bool bOblique = false;
};

struct SPlacedGlyph
{
    char16_t code = 0;
    int x = 0; // the column before the glyph
    int y = 0;
    // The cell's width without the empty column: the advance plus the outline on both sides, at
    // least 1.
    int width = 0;
    SGlyphBitmap bitmap;
};

// The characters every font holds: printable ASCII and Latin-1, and the typographic marks texts use.
std::vector<char16_t> FontCharacters()
{
    // The space has to stay first: BuildFont skips characters the font can't render, but fails
    // when the first glyph it placed isn't the space.
    std::vector<char16_t> codes;
    for (char16_t c = 32; c < 127; ++c)
        codes.push_back(c);
    for (char16_t c = 160; c <= 255; ++c)
        codes.push_back(c);
    for (char16_t c :
         {u'\x2013', u'\x2014', u'\x2018', u'\x2019', u'\x201C', u'\x201D', u'\x2022', u'\x2026', u'\x20AC'})
        codes.push_back(c);
    return codes;
}

bool ReadStyles(const std::filesystem::path& path, std::vector<SFontStyle>& styles, std::string& error)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        SFontStyle style;
        std::string color, outline, flag;
        fields >> style.name >> style.fontFile >> style.pixelSize >> color >> outline >> flag;
        // The last field may be missing, but the outline may not: a style without one writes "-",
        // which keeps the transparent default and gives a border of 0.
        if (color.empty() || outline.empty())
        {
            error = "bad font style: " + line;
            return false;
        }
        style.color = DT_Rgb(std::stoul(color, nullptr, 16));
        if (outline != "-")
            style.outline = DT_Rgb(std::stoul(outline, nullptr, 16));
        style.bOblique = flag == "oblique";
        style.fontFile = DT_FindSystemFont(style.fontFile);
        if (style.fontFile.empty())
        {
            error = "no system font for style " + style.name + " (install fonts-dejavu-core)";
            return false;
        }
        styles.push_back(style);
    }
    // DT_BuildFonts indexes the styles up to FONT_COUNT, so a list of another length must stop
    // here.
    if (styles.size() != FONT_COUNT)
    {
        error = "fonts/styles.txt must name 31 styles";
        return false;
    }
    return true;
}

// Every glyph one cell of the font's line height; each cell is preceded by the empty column the
// look-up file's x names.
bool BuildFont(const SFontStyle& style, const std::string& picturePath, const std::string& lookupPath)
{
    SFontMetrics metrics;
    if (!DT_GetFontMetrics(style.fontFile, style.pixelSize, metrics))
        return false;
    int border = style.outline.a > 0.0f ? 1 : 0;
    // With ascender 12, descender 3 and an outline, a row is 12 + 3 + 2 = 17 pixels high.
    int lineHeight = metrics.ascender + metrics.descender + 2 * border;

    std::vector<SPlacedGlyph> glyphs;
    int x = 0, y = 0, pictureWidth = 0;
    for (char16_t code : FontCharacters())
    {
        SPlacedGlyph placed;
        placed.code = code;
        if (!DT_RenderGlyph(style.fontFile, style.pixelSize, code, placed.bitmap, style.bOblique))
            continue;
        placed.width = std::max(1, placed.bitmap.advance + 2 * border);
        // The empty column counts towards the limit: at x = 1015 a cell 8 wide ends exactly at
        // 1024 and stays, one 9 wide opens a new row.
        if (x + 1 + placed.width > PICTURE_MAX_WIDTH)
        {
            x = 0;
            y += lineHeight;
        }
        placed.x = x;
        placed.y = y;
        x += 1 + placed.width;
        pictureWidth = std::max(pictureWidth, x);
        glyphs.push_back(std::move(placed));
    }
    if (glyphs.empty() || glyphs.front().code != u' ')
        return false;

    CCanvas canvas(pictureWidth, y + lineHeight, {0, 0, 0, 0});
    STextStyle text;
    text.fontFile = style.fontFile;
    text.pixelSize = style.pixelSize;
    for (const SPlacedGlyph& glyph : glyphs)
    {
        CCanvas cell(glyph.width, lineHeight, {0, 0, 0, 0});
        // A glyph that reaches left of its origin is moved right, so that it starts inside its own
        // cell.
        int left = std::max(0, glyph.bitmap.left) + border;
        // Puts all glyphs on one baseline: with ascender 12, border 1 and a bitmap top of 9,
        // drawing starts at row 1 + 12 - 9 = 4.
        int top = border + metrics.ascender - glyph.bitmap.top;
        auto coverageAt = [&](int px, int py)
        {
            if (px < 0 || py < 0 || px >= glyph.bitmap.width || py >= glyph.bitmap.height)
                return 0.0f;
            return glyph.bitmap.coverage[static_cast<size_t>(py) * glyph.bitmap.width + px] / 255.0f;
        };
        for (int py = -border; py < glyph.bitmap.height + border; ++py)
            for (int px = -border; px < glyph.bitmap.width + border; ++px)
            {
                // The outline at a pixel is the strongest coverage among it and its eight
                // neighbours, which widens the glyph by one pixel all round; coverageAt gives 0
                // outside the bitmap, so the loops may run past its edges.
                float outline = 0.0f;
                for (int dy = -border; dy <= border; ++dy)
                    for (int dx = -border; dx <= border; ++dx)
                        outline = std::max(outline, coverageAt(px + dx, py + dy));
                if (border)
                    cell.Blend(left + px, top + py, style.outline, outline);
                // The fill goes on after the outline, which also covers the glyph's inside and
                // would otherwise hide it.
                cell.Blend(left + px, top + py, style.color, coverageAt(px, py));
            }
        // Leaves column x itself empty, as the table expects.
        canvas.Paste(cell, glyph.x + 1, glyph.y);
    }
    if (!DT_WriteBitmap(picturePath, canvas, true))
        return false;

    // One heading line, then a line per glyph with its code in decimal: the space of a font 17
    // high and 5 wide gives "32 0 0 5 17 0 0".
    std::string lookup = "Bitmap font " + style.name + ": code x y width height 0 0\n";
    for (const SPlacedGlyph& glyph : glyphs)
        lookup += std::to_string(glyph.code) + " " + std::to_string(glyph.x) + " " + std::to_string(glyph.y) + " " +
                  std::to_string(glyph.width) + " " + std::to_string(lineHeight) + " 0 0\n";
    return CBuildContext::WriteBytes(lookupPath, std::vector<uint8_t>(lookup.begin(), lookup.end()));
}
} // namespace

void DT_BuildFonts(CBuildContext& context)
{
    std::filesystem::path source = context.Source("fonts/styles.txt");
    std::vector<std::string> outputs;
    for (int k = 0; k < FONT_COUNT; ++k)
    {
        outputs.push_back(DT_FilePath(FILEID_FONT_PICTURE_FIRST + k));
        outputs.push_back(DT_FilePath(FILEID_FONT_DESCRIPTION_FIRST + k));
    }
    if (context.IsUpToDate(outputs, {source}))
        return;
    std::vector<SFontStyle> styles;
    std::string error;
    if (!ReadStyles(source, styles, error))
        return context.Fail(error);
    for (int k = 0; k < FONT_COUNT; ++k)
    {
        // Pictures stand at the even places of outputs and tables at the odd ones, as they were
        // pushed above.
        if (!BuildFont(styles[k], outputs[2 * k], outputs[2 * k + 1]))
            return context.Fail("cannot build font " + styles[k].name);
        context.CountWritten(2);
    }
}
