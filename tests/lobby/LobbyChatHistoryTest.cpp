// The set-up lobby's chat history in a font of fixed width (7 pixels a character, 14 a line): the
// players' words in their form, the history started again from the newest line once it would grow
// taller than its box or longer than it holds, and a character refused that would make one word
// wider than the box.
#include "lobby/LobbyChatHistory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int32_t TEST_GLYPH_WIDTH = 7;
constexpr int32_t TEST_LINE_HEIGHT = 14;

// Lines broken at the last space that keeps them within the width; a longer word stays whole.
std::u16string Wrap(const std::u16string& text, int32_t nWidth)
{
    const size_t nMax = static_cast<size_t>(nWidth / TEST_GLYPH_WIDTH);
    std::u16string out;
    size_t nLine = 0;
    size_t nLastSpace = std::u16string::npos;
    for (char16_t c : text)
    {
        out += c;
        if (c == u'\n')
        {
            nLine = 0;
            nLastSpace = std::u16string::npos;
            continue;
        }
        if (c == u' ')
            nLastSpace = out.size() - 1;
        if (++nLine > nMax && nLastSpace != std::u16string::npos)
        {
            out[nLastSpace] = u'\n';
            nLine = out.size() - 1 - nLastSpace;
            nLastSpace = std::u16string::npos;
        }
    }
    return out;
}

int32_t Widest(const std::u16string& text)
{
    size_t nWidest = 0, nLine = 0;
    for (char16_t c : text)
    {
        nLine = c == u'\n' ? 0 : nLine + 1;
        nWidest = std::max(nWidest, nLine);
    }
    return static_cast<int32_t>(nWidest) * TEST_GLYPH_WIDTH;
}

int32_t Height(const std::u16string& text)
{
    return static_cast<int32_t>(std::count(text.begin(), text.end(), u'\n') + 1) * TEST_LINE_HEIGHT;
}

CLobbyChatHistory MakeHistory()
{
    return CLobbyChatHistory(SLobbyChatMeasure{Wrap, Widest, Height});
}
} // namespace

TEST(LobbyChatHistoryTest, WordsAndNoticesReadInTheirForm)
{
    EXPECT_EQ(CLobbyChatHistory::SaidLine(u"Guesto", u"Good luck"), u"Guesto:\n\"Good luck\"\n");
    EXPECT_EQ(CLobbyChatHistory::NoticeLine(u"Guesto", u"has joined the battle."), u"Guesto has joined the battle.\n");
    CLobbyChatHistory history = MakeHistory();
    history.Add(CLobbyChatHistory::NoticeLine(u"Guesto", u"has joined the battle."));
    history.Add(CLobbyChatHistory::SaidLine(u"Hosta", u"Welcome"));
    EXPECT_EQ(history.GetText(), u"Guesto has joined the battle.\nHosta:\n\"Welcome\"\n");
}

TEST(LobbyChatHistoryTest, AHistoryTallerThanItsBoxStartsAgainFromTheNewestLine)
{
    CLobbyChatHistory history = MakeHistory();
    // Each said line takes two lines of 14 pixels (and the history ends in an empty line): eleven
    // lines fill 22 lines, 322 pixels; the twelfth would make 350 and starts the history again.
    for (int32_t k = 0; k < 11; ++k)
        history.Add(CLobbyChatHistory::SaidLine(u"A", u"line " + std::u16string(1, static_cast<char16_t>(u'a' + k))));
    EXPECT_EQ(history.GetText().substr(0, 12), u"A:\n\"line a\"\n");
    history.Add(CLobbyChatHistory::SaidLine(u"A", u"line l"));
    EXPECT_EQ(history.GetText(), u"A:\n\"line l\"\n");
    // A long line is wrapped to the width.
    history.Restart(CLobbyChatHistory::SaidLine(u"A", std::u16string(30, u'x') + u" " + std::u16string(30, u'y')));
    EXPECT_LE(Widest(history.GetText()), CLobbyChatHistory::WIDTH);
    EXPECT_GT(Height(history.GetText()), 3 * TEST_LINE_HEIGHT);
}

TEST(LobbyChatHistoryTest, NoWordMayOutgrowTheHistorysWidth)
{
    const CLobbyChatHistory history = MakeHistory();
    // 289 pixels hold 41 characters: the quotes around the word take two.
    const std::u16string word(38, u'w');
    EXPECT_TRUE(history.AcceptsChar(u"A", word, u'w')) << "39 characters between the quotes";
    EXPECT_FALSE(history.AcceptsChar(u"A", word + u'w', u'w')) << "one more would pass the width";
    EXPECT_TRUE(history.AcceptsChar(u"A", word + u'w', u' ')) << "a space breaks the line";
}
