#include "ui/GameFont.h"

#include "support/TempFolder.h"
#include "ui/FontManager.h"
#include "ui/ImageFiles.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::u16string Wrap(const CGameFont& font, const std::u16string& text, int32_t nCapacity, int32_t nMaxWidth)
{
    std::u16string buffer(nCapacity + 1, u'#');
    font.WrapText(text.c_str(), buffer.data(), nCapacity, nMaxWidth);
    return std::u16string(buffer.c_str());
}

// Letters a and b of width 5, space 3, A 7, B 8, C 9, all 12 high (one of height 14).
const char LOOKUP[] = "header line\n"
                      "97 0 0 5 12 0 0\n"
                      "98 6 0 5 12 0 0\n"
                      "32 12 0 3 12 0 0\n"
                      "65 10 0 7 12 0 0\n"
                      "66 20 0 8 12 0 0\n"
                      "67 30 0 9 12 0 0\n"
                      "99 40 0 5 14 0 0\n";

void ParseFont(CGameFont& font, const std::string& text)
{
    font.ParseLookup(text.data(), text.size());
}
} // namespace

TEST(GameFontTest, LookupLinesAndGlyphRectangles)
{
    CGameFont font;
    // The last line has no line break: two glyphs, not three.
    ParseFont(font, "h\n65 10 0 7 12 0 0\n66 20 0 8 12 0 0\n67 30 0 9 12 0 0");
    EXPECT_EQ(font.GetGlyphCount(), 2);
    EXPECT_EQ(font.GetGlyphRect(u'A'), CRect2i(11, 0, 18, 12));
    EXPECT_EQ(font.GetCharWidth(u'A'), 7);
    EXPECT_EQ(font.GetHeight(), 12u);

    // A later line with the same code wins.
    ParseFont(font, "h\n65 10 0 7 12 0 0\n65 50 2 4 9 0 0\n");
    EXPECT_EQ(font.GetGlyphRect(u'A'), CRect2i(51, 2, 55, 11));

    ParseFont(font, LOOKUP);
    EXPECT_EQ(font.GetHeight(), 14u);
    // A missing character falls back to the space; without a space to an empty glyph.
    EXPECT_EQ(font.GetCharWidth(u'Z'), 3);
    ParseFont(font, "h\n65 10 0 7 12 0 0\n");
    SGlyphEntry entry;
    EXPECT_FALSE(font.GetGlyph(u'Z', &entry));
    EXPECT_EQ(entry.nWidth, 0);
    EXPECT_EQ(font.GetTextSize(u"Z A", 1).cx, 7);
}

TEST(GameFontTest, MeasuresText)
{
    CGameFont font;
    ParseFont(font, "h\n65 10 0 7 12 0 0\n66 20 0 8 12 0 0\n67 30 0 9 12 0 0\n");
    EXPECT_EQ(font.GetTextSize(u"AB\nC", 1), CSize2i(15, 24));
    EXPECT_EQ(font.GetTextSize(u"AB\nC", 0), CSize2i(9, 24));
    EXPECT_EQ(font.GetTextSize(u"AB\nC", 2), CSize2i(0, 24));
    EXPECT_EQ(font.GetTextSize(u"AB\r\n", 0), CSize2i(15, 24));
    EXPECT_EQ(font.GetTextSize(u"", 1), CSize2i(0, 12));
}

TEST(GameFontTest, WrapsText)
{
    CGameFont font;
    ParseFont(font, LOOKUP);
    struct SCase
    {
        std::u16string text;
        int32_t nCapacity;
        int32_t nMaxWidth;
        std::u16string expected;
    };
    const SCase cases[] = {
        {u"aa bb", 100, 20, u"aa\nbb"},                                        // the look-ahead reaches 23
        {u"aa bb", 100, 23, u"aa bb"},     {u"a\r\nb b\r", 100, 0, u"a\nb b"}, // no width: only carriage returns go
        {u"aaaaa", 100, 12, u"aa\naa\na"}, // a long word breaks before the passing letter
        {u"aa bb aa", 5, 20, u"aa\nbb"},   // capacity bounds the output
        {u"aaaaa", 3, 12, u"aa\n"},        // with one unit left only the line feed fits
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Wrap(font, c.text, c.nCapacity, c.nMaxWidth), c.expected)
            << std::string(c.text.begin(), c.text.end());

    // Fonts of kinds 2 to 4 keep long words whole.
    font.SetKind(3);
    EXPECT_EQ(Wrap(font, u"aaaaa", 100, 12), u"aaaaa");
}

TEST(GameFontTest, LoadsThroughTheManagerAndSurvivesMissingFiles)
{
    CTempFolder folder;
    folder.WriteBytes("fonts/f0.luf", LOOKUP);
    SBmpLayout picture;
    picture.nWidth = 48;
    picture.nHeight = 14;
    folder.WriteBytes("fonts/f0.bmp", MakeBmp(picture));

    CFontManager manager;
    manager.SetFontFiles(0, "fonts/f0.bmp", "fonts/f0.luf");
    manager.SetFontFiles(1, "fonts/f1.bmp", "fonts/missing.luf");
    EXPECT_EQ(manager.FindFont(0), nullptr);
    CGameFont* pFont = manager.GetFont(0);
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(manager.FindFont(0), pFont);
    EXPECT_EQ(manager.GetFont(0), pFont);
    ASSERT_NE(pFont->GetPicture(), nullptr);
    EXPECT_TRUE(pFont->GetPicture()->m_bColorKeyEnabled);
    EXPECT_EQ(pFont->GetGlyphCount(), 7);

    // A look-up file that cannot be opened stops the load: no glyphs, no picture.
    CGameFont* pBroken = manager.GetFont(1);
    ASSERT_NE(pBroken, nullptr);
    EXPECT_EQ(pBroken->GetGlyphCount(), 0);
    EXPECT_EQ(pBroken->GetPicture(), nullptr);
    EXPECT_EQ(pBroken->GetTextSize(u"ab", 1).cx, 0);
    EXPECT_EQ(manager.GetFont(2), nullptr);
    EXPECT_EQ(manager.FindFont(2), nullptr);
}
