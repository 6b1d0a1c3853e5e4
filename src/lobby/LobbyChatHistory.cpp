/*
 * Keeps the chat as one wrapped text, growing it by a line or starting it again when a limit is
 * passed. Measure functions that are not set are tolerated: text then stays unwrapped and its
 * height counts as 0.
 */
#include "lobby/LobbyChatHistory.h"

std::u16string CLobbyChatHistory::SaidLine(const std::u16string& name, const std::u16string& text)
{
    return name + u":\n\"" + text + u"\"\n";
}

std::u16string CLobbyChatHistory::NoticeLine(const std::u16string& name, const std::u16string& text)
{
    return name + u" " + text + u"\n";
}

std::u16string CLobbyChatHistory::Wrap(const std::u16string& text) const
{
    return m_Measure.wrap ? m_Measure.wrap(text, WIDTH) : text;
}

void CLobbyChatHistory::Add(const std::u16string& line)
{
    const std::u16string wrapped = Wrap(m_text + line);
    const int32_t nHeight = m_Measure.height ? m_Measure.height(wrapped) : 0;
    // A text exactly 341 high or 599 characters long still fits; the length is checked after
    // wrapping.
    if (nHeight > HEIGHT || wrapped.size() > MAX_CHARS)
        Restart(line);
    else
        m_text = wrapped;
}

void CLobbyChatHistory::Restart(const std::u16string& line)
{
    m_text = Wrap(line);
    // A single line longer than the history holds keeps its beginning.
    if (m_text.size() > MAX_CHARS)
        m_text.resize(MAX_CHARS);
}

bool CLobbyChatHistory::AcceptsChar(const std::u16string& name, const std::u16string& input, char16_t ch) const
{
    if (!m_Measure.widestLine)
        return true;
    // The whole line is measured, with name and quotes, because they take up width too.
    return m_Measure.widestLine(Wrap(SaidLine(name, input + ch))) <= WIDTH;
}
