/*
 * Rasterises single glyphs with FreeType and reports font metrics and font file locations. Every
 * call that needs a face goes through GetFace, which starts the library on first use, opens each
 * file once and sets the requested pixel size. The faces are shared, so size and transform stay on
 * them from call to call and each caller depends on setting its own. There is no locking around
 * this shared state.
 */
#include "GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>

namespace
{
struct SFaces
{
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces;

    // The faces go first: FT_Done_FreeType also destroys the faces of its library, so releasing
    // them afterwards would touch freed memory.
    ~SFaces()
    {
        for (auto& entry : faces)
            FT_Done_Face(entry.second);
        if (library)
            FT_Done_FreeType(library);
    }
};

SFaces& Faces()
{
    static SFaces faces;
    return faces;
}

FT_Face GetFace(const std::string& fontFile, int pixelSize)
{
    SFaces& all = Faces();
    if (!all.library && FT_Init_FreeType(&all.library) != 0)
        return nullptr;
    auto it = all.faces.find(fontFile);
    if (it == all.faces.end())
    {
        FT_Face face = nullptr;
        if (FT_New_Face(all.library, fontFile.c_str(), 0, &face) != 0)
            return nullptr;
        it = all.faces.emplace(fontFile, face).first;
    }
    // Set on every call, since the cached face still has the size of its last user.
    if (FT_Set_Pixel_Sizes(it->second, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return nullptr;
    return it->second;
}
} // namespace

bool DT_RenderGlyph(const std::string& fontFile, int pixelSize, char32_t code, SGlyphBitmap& glyph, bool bOblique)
{
    FT_Face face = GetFace(fontFile, pixelSize);
    if (!face)
        return false;
    // A shear of about 12 degrees, or none.
    FT_Matrix shear = {0x10000, bOblique ? 0x3800 : 0, 0, 0x10000};
    // The matrix is set even when it is the identity, or a slant from an earlier call would carry
    // over.
    FT_Set_Transform(face, &shear, nullptr);
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 && code != U' ')
        return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // The advance is in 1/64 pixel and is rounded to nearest: 608 (9.5 pixels) gives 640 >> 6 =
    // 10.
    glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    // FreeType's rows are pitch bytes apart, which may exceed the width; the copy is packed.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    return true;
}

bool DT_GetFontMetrics(const std::string& fontFile, int pixelSize, SFontMetrics& metrics)
{
    FT_Face face = GetFace(fontFile, pixelSize);
    if (!face)
        return false;
    // Rounded up, so that no partial pixel is lost: 909 gives 972 >> 6 = 15. FreeType's descender
    // is negative, hence the sign change below.
    metrics.ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    metrics.descender = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    return true;
}

bool DT_HasGlyph(const std::string& fontFile, char32_t code)
{
    FT_Face face = GetFace(fontFile, 16);
    return face && FT_Get_Char_Index(face, code) != 0;
}

std::string DT_FindSystemFont(const std::string& fileName)
{
    const char* folders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype", "/usr/local/share/fonts",
                             "/usr/share/fonts"};
    for (const char* folder : folders)
    {
        std::filesystem::path path = std::filesystem::path(folder) / fileName;
        if (std::filesystem::exists(path))
            return path.string();
    }
    return std::string();
}
