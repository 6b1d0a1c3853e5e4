// The person the player chose for an army cannot join it: the message and, below it, every reason
// that holds (a guest, not active, too young, away from the castle, another castle's person), so
// that the player knows what to wait for. It only tells, and closes on a click or Esc.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include <string>
#include <vector>

class CDlgCannotJoinArmy : public CDDDlgClickableImage
{
public:
    // The message and then its reasons, one under the other, by the plain picture layout.
    static constexpr int32_t TEXT_MESSAGE = 0;
    // The reasons' texts take the ids after the message's, in the order shown.
    static constexpr int32_t TEXT_FIRST_REASON = 1;

    explicit CDlgCannotJoinArmy(uint32_t nJoinFlags);
    // The message's tag and then one tag per reason among the flags, in the order shown.
    static std::vector<std::string> GetTags(uint32_t nJoinFlags);
};
