// A small bitmap font written by the test itself: every glyph a white block 6 pixels high on a
// magenta key, 4 pixels wide ('i' 1 pixel, the space 3 pixels and clear), registered with the font
// manager under the id given.
#pragma once

#include "support/TempFolder.h"
#include "support/TestBmp.h"
#include "ui/FontManager.h"

#include <string>

constexpr int32_t TEST_FONT_HEIGHT = 6;
constexpr uint32_t TEST_FONT_INK = 0xFFFFFF; // 0x00BBGGRR
constexpr uint32_t TEST_FONT_KEY = 0xFF00FF;

inline int32_t TestFontWidth(char16_t c)
{
    return c == u' ' ? 3 : c == u'i' ? 1 : 4;
}

// The characters the font holds.
inline const std::u16string& TestFontCharacters()
{
    static const std::u16string chars = u" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,";
    return chars;
}

inline std::string TestFontBmp()
{
    const std::u16string& chars = TestFontCharacters();
    int32_t nWidth = static_cast<int32_t>(chars.size()) * 5 + 1;
    return TEST_MakeBmp(nWidth, TEST_FONT_HEIGHT,
                        [&chars](int32_t x, int32_t)
                        {
                            int32_t n = (x - 1) / 5;
                            int32_t inGlyph = (x - 1) % 5;
                            bool bInk = x > 0 && n < static_cast<int32_t>(chars.size()) && chars[n] != u' ' &&
                                        inGlyph < TestFontWidth(chars[n]);
                            // Both colours read the same as 0xRRGGBB and 0x00BBGGRR.
                            return bInk ? TEST_FONT_INK : TEST_FONT_KEY;
                        });
}

inline std::string TestFontLookup()
{
    std::string text = "code x y width height a b\n";
    const std::u16string& chars = TestFontCharacters();
    for (size_t n = 0; n < chars.size(); ++n)
        text += std::to_string(chars[n]) + " " + std::to_string(n * 5) + " 0 " +
                std::to_string(TestFontWidth(chars[n])) + " " + std::to_string(TEST_FONT_HEIGHT) + " 0 0\n";
    return text;
}

// Writes the font's files into the folder and registers them; the font loads on first request.
inline void InstallTestFont(const CTempFolder& folder, int32_t nFontID)
{
    std::string name = "testfont" + std::to_string(nFontID);
    folder.WriteBytes(name + ".bmp", TestFontBmp());
    folder.WriteBytes(name + ".luf", TestFontLookup());
    FONT_GetManager().SetFontFiles(nFontID, folder.File(name + ".bmp").c_str(), folder.File(name + ".luf").c_str());
}
