// A budget of log lines a second for what another program makes happen as often as it likes (a
// peer's chat lines, its unreadable battle frames), so that a peer cannot fill the disk with the
// log: past the budget a line is counted instead of written, and the next line written says how
// many went without one.
#pragma once

#include "platform/WinTypes.h"

class CLogLineBudget
{
public:
    explicit CLogLineBudget(DWORD nLinesPerSecond) : m_nLinesPerSecond(nLinesPerSecond) {}

    // True when a line may be written at the time (milliseconds); then nHeldBack is the number of
    // lines that went without one since the last line written. False counts the line held back.
    bool Take(DWORD dwNow, DWORD& nHeldBack);
    DWORD GetHeldBack() const { return m_nHeldBack; }

private:
    DWORD m_nLinesPerSecond = 0;
    bool m_bStarted = false;
    DWORD m_dwSecondStart = 0;
    DWORD m_nLinesThisSecond = 0;
    DWORD m_nHeldBack = 0;
};
