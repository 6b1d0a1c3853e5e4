/*
 * Stacks a title and up to four texts on the default picture, each text wrapped to the parchment
 * before it is placed. StoryEventWrap returns the number of lines it made, and the constructor
 * uses that count to move the next text down, so wrapping has to come before placing.
 */
#include "events/DlgStoryEvent.h"

#include "events/EventDialogParts.h"
#include "shell/EditionPaths.h"

#include <algorithm>

namespace
{
const CPoint2i STORY_EVENT_AT(213, 171);
const CPoint2i STORY_EVENT_TITLE_AT(65, 27);
constexpr int32_t STORY_EVENT_STAMP_SET = 9;
constexpr int32_t STORY_EVENT_FIRST_Y = 70;
constexpr int32_t STORY_EVENT_LINE_HEIGHT = 18;
constexpr int32_t STORY_EVENT_TEXT_GAP = 14;
constexpr int32_t STORY_EVENT_TEXT_X = 65;
// The widest line that stays on the parchment, in characters of the name font.
constexpr size_t STORY_EVENT_LINE_CHARS = 60;

// The text broken into lines at spaces, none longer than the parchment holds (a longer word stands
// alone); the number of lines.
int32_t StoryEventWrap(std::u16string& text)
{
    // Even an empty text counts as one line and so takes up a line's height.
    int32_t nLines = 1;
    size_t nLineStart = 0;
    size_t nLastSpace = std::u16string::npos;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'\n')
        {
            ++nLines;
            nLineStart = i + 1;
            nLastSpace = std::u16string::npos;
            continue;
        }
        // The space is noted before the length test, so a space at offset 60 can itself become the
        // break and leave a full line of 60 characters.
        if (text[i] == u' ')
            nLastSpace = i;
        // With spaces at 55 and 65 the test first holds at i = 60 and breaks at 55; the next line
        // starts at 56. A word of 75 characters has no earlier space, so it runs on and breaks at
        // the space that follows it. A space at the very start of a line is no break, as it would
        // leave an empty line.
        if (i - nLineStart >= STORY_EVENT_LINE_CHARS && nLastSpace != std::u16string::npos && nLastSpace > nLineStart)
        {
            // The newline replaces the space, so the text keeps its length and the index i stays
            // valid.
            text[nLastSpace] = u'\n';
            ++nLines;
            nLineStart = nLastSpace + 1;
            nLastSpace = std::u16string::npos;
        }
    }
    return nLines;
}
} // namespace

CDlgStoryEvent::CDlgStoryEvent(const std::u16string& title, const std::vector<std::u16string>& texts)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), STORY_EVENT_AT, true)
{
    AddStamp(STORY_EVENT_STAMP_SET);
    EVT_AddPlainText(*this, TEXT_TITLE, title, STORY_EVENT_TITLE_AT, EVENT_NAME_FONT);
    // Texts beyond the fourth are dropped.
    m_nTextCount = std::min(static_cast<int32_t>(texts.size()), MAX_TEXTS);
    int32_t nY = STORY_EVENT_FIRST_Y;
    for (int32_t i = 0; i < m_nTextCount; ++i)
    {
        // A copy is taken because the wrapping edits the text in place.
        std::u16string text = texts[static_cast<size_t>(i)];
        const int32_t nLines = StoryEventWrap(text);
        EVT_AddPlainText(*this, TEXT_FIRST + i, text, CPoint2i(STORY_EVENT_TEXT_X, nY), EVENT_NAME_FONT);
        // After a text of two lines at 70 the next one starts at 70 + 2 * 18 + 14 = 120.
        nY += nLines * STORY_EVENT_LINE_HEIGHT + STORY_EVENT_TEXT_GAP;
    }
}
