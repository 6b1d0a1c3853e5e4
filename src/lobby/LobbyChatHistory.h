// The set-up lobby's chat history: what the players said and who came and went, wrapped to the
// history's width. A history that would grow taller than its box starts again from the newest
// line; a character that would make one wrapped word wider than the box is refused, so that no
// word can outgrow the history. The measures come from the screen's font; the tests give their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How the history's font wraps a text to a width and how big a wrapped text is.
struct SLobbyChatMeasure
{
    std::function<std::u16string(const std::u16string& text, int32_t nWidth)> wrap;
    std::function<int32_t(const std::u16string& text)> widestLine;
    std::function<int32_t(const std::u16string& text)> height;
};

class CLobbyChatHistory
{
public:
    static constexpr int32_t WIDTH = 289;
    static constexpr int32_t HEIGHT = 341;
    // The most characters the wrapped history holds (its line breaks counted).
    static constexpr size_t MAX_CHARS = 599;

    explicit CLobbyChatHistory(SLobbyChatMeasure measure) : m_Measure(std::move(measure)) {}

    // A player's words: his name, then the words in quotes on the next line.
    static std::u16string SaidLine(const std::u16string& name, const std::u16string& text);
    // A player came or went: his name and the text that says so.
    static std::u16string NoticeLine(const std::u16string& name, const std::u16string& text);

    // The line after the history; the history becomes the line alone when the two together grow
    // taller than the box or longer than it holds.
    void Add(const std::u16string& line);
    // The history is the line alone (a partner left after the start: what came before is over).
    void Restart(const std::u16string& line);
    // The player may type the character after the input: the line it would make keeps every
    // wrapped line within the width.
    bool AcceptsChar(const std::u16string& name, const std::u16string& input, char16_t ch) const;

    const std::u16string& GetText() const { return m_text; }

private:
    std::u16string Wrap(const std::u16string& text) const;

    SLobbyChatMeasure m_Measure;
    std::u16string m_text;
};
