/*
 * Runs a strip's slide as a small state machine: Reset puts it at rest, ScrollBy fixes a target
 * and a distance, and Advance is called each frame until the distance is used up. The first
 * visible entry changes only when the slide ends.
 */
#include "campaigndialogs/StripPaging.h"

#include <algorithm>
#include <cstdlib>

void CStripPaging::Reset(int32_t nEntries, int32_t nPitch)
{
    *this = CStripPaging();
    m_nEntries = std::max(0, nEntries);
    m_nPitch = std::max(0, nPitch);
}

int32_t CStripPaging::GetLastFirst() const
{
    return std::max(0, m_nEntries - VISIBLE_ENTRIES);
}

bool CStripPaging::ScrollBy(int32_t nDelta)
{
    // A slide always completes before another starts.
    if (m_bScrolling || nDelta == 0)
        return false;
    m_bScrollBack = nDelta < 0;
    // A refused scroll still updates the direction and sets the target to the current entry.
    if ((m_nFirstVisible == 0 && m_bScrollBack) || (m_nFirstVisible >= GetLastFirst() && !m_bScrollBack))
    {
        m_nTargetFirst = m_nFirstVisible;
        return false;
    }
    // Never past either end, so the strip cannot slide beyond its last page.
    m_nTargetFirst = std::clamp(m_nFirstVisible + nDelta, 0, GetLastFirst());
    // Measured from the clamped target: with 12 entries, a scroll of 5 from entry 6 stops at 7 and
    // slides one pitch.
    m_nScrollRemaining = std::abs(m_nTargetFirst - m_nFirstVisible) * m_nPitch;
    m_bScrolling = true;
    return true;
}

int32_t CStripPaging::Advance()
{
    if (!m_bScrolling)
        return 0;
    // Limits the last step to the pixels left, so a pitch of 60 moves 25, 25, 10 and the entries
    // land exactly.
    const int32_t nStep = std::min(SLIDE_STEP, m_nScrollRemaining);
    m_nScrollRemaining -= SLIDE_STEP;
    if (m_nScrollRemaining <= 0)
    {
        m_nScrollRemaining = 0;
        m_bScrolling = false;
        m_nFirstVisible = m_nTargetFirst;
        m_nTargetFirst = -1;
    }
    return m_bScrollBack ? nStep : -nStep;
}
