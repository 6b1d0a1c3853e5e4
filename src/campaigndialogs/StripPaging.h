// The paging of a strip of entries shown five at a time: which entry stands at the strip's left
// edge, and the slide of one or more entries that a forward or back button starts, played out in
// steps of 25 pixels a frame. The paged list dialogs move their entry sprites by the steps it gives.
#pragma once

#include <cstdint>

class CStripPaging
{
public:
    static constexpr int32_t VISIBLE_ENTRIES = 5;
    static constexpr int32_t SLIDE_STEP = 25;

    // A strip of nEntries entries, nPitch pixels apart, at rest on the first entry.
    void Reset(int32_t nEntries, int32_t nPitch);
    // Starts a slide of nDelta entries (+ forward, - back). At either end of the strip nothing
    // moves. False when no slide starts (one is running, or the strip is at that end).
    bool ScrollBy(int32_t nDelta);
    // One frame of a running slide: the pixels every entry moves (negative forward: the entries go
    // left); 0 when no slide runs. The last step of a slide ends it.
    int32_t Advance();

    // The first entry a page can start from when the strip is at its far end.
    int32_t GetLastFirst() const;
    bool IsScrolling() const { return m_bScrolling; }
    bool IsScrollBack() const { return m_bScrollBack; }
    int32_t GetFirstVisible() const { return m_nFirstVisible; }
    int32_t GetTargetFirst() const { return m_nTargetFirst; }
    int32_t GetEntryCount() const { return m_nEntries; }
    int32_t GetPitch() const { return m_nPitch; }
    // More entries than a page shows: the arrow buttons exist.
    bool HasArrows() const { return m_nEntries > VISIBLE_ENTRIES; }

private:
    int32_t m_nEntries = 0;
    int32_t m_nPitch = 0;
    int32_t m_nFirstVisible = 0;
    int32_t m_nTargetFirst = -1;
    bool m_bScrolling = false;
    bool m_bScrollBack = true;
    int32_t m_nScrollRemaining = 0;
};
