// The repeat of the general-info pop-up's plus and minus buttons: a press shorter than 750 ms is a
// click of one step; held longer, a step is applied on every frame whose held time modulo 75 is
// below 50. The clock is the caller's (the game's millisecond clock, or a test's).
#pragma once

#include <cstdint>

class CGeneralInfoRepeat
{
public:
    static constexpr int32_t HOLD_MS = 750;
    static constexpr int32_t PERIOD_MS = 75;
    static constexpr int32_t ON_MS = 50;

    void Press(uint32_t dwNow) { m_dwButtonDownTime = dwNow; }
    // Per frame: the time held since the press.
    void Update(uint32_t dwNow) { m_nHeldTime = static_cast<int32_t>(dwNow - m_dwButtonDownTime); }
    // Whether this frame repeats the step of a button held down.
    bool IsRepeatTick() const { return m_nHeldTime > HOLD_MS && m_nHeldTime % PERIOD_MS < ON_MS; }
    // Whether a release now is a click (a step of its own).
    bool IsClick(uint32_t dwNow) const { return static_cast<int32_t>(dwNow - m_dwButtonDownTime) < HOLD_MS; }
    int32_t GetHeldTime() const { return m_nHeldTime; }

private:
    uint32_t m_dwButtonDownTime = 0;
    int32_t m_nHeldTime = 0;
};
