// Glyphs of a system font rasterised with FreeType: coverage bitmaps and the metrics the bitmap
// fonts and the drawn pictures place them by. Faces are opened once per file and kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SGlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;                  // from the pen to the bitmap's left column
    int top = 0;                   // from the baseline up to the bitmap's top row
    int advance = 0;               // whole pixels the pen moves
    std::vector<uint8_t> coverage; // width x height, top-down
};

struct SFontMetrics
{
    int ascender = 0;  // pixels above the baseline
    int descender = 0; // pixels below it (positive)
};

// False when the font file cannot be opened or has no glyph for the code.
// bOblique slants the glyph to the right (a face without an italic of its own).
bool DT_RenderGlyph(const std::string& fontFile, int pixelSize, char32_t code, SGlyphBitmap& glyph,
                    bool bOblique = false);
bool DT_GetFontMetrics(const std::string& fontFile, int pixelSize, SFontMetrics& metrics);
bool DT_HasGlyph(const std::string& fontFile, char32_t code);
// The system font file of a family file name ("DejaVuSerif-Bold.ttf"); empty when none is found.
std::string DT_FindSystemFont(const std::string& fileName);
