// A story event of the campaign's queue that the player is to read: the event's name, then its
// message and the answers it offers, or what the ruler must do, with the event's names and values
// in place of their placeholders. It only closes: the event has been carried out.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>
#include <vector>

class CDlgStoryEvent : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_TITLE = 100;
    // The texts in order from this id on.
    static constexpr int32_t TEXT_FIRST = 101;
    static constexpr int32_t MAX_TEXTS = 4;

    CDlgStoryEvent(const std::u16string& title, const std::vector<std::u16string>& texts);
    int32_t GetTextCount() const { return m_nTextCount; }

private:
    int32_t m_nTextCount = 0;
};
