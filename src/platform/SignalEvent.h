// The stand-in for the event a sound buffer signals when its play position passes a notification
// point: the mixing thread signals it, the main thread waits for it with a time-out. It counts its
// signals, so that two points passed between two frames are both answered.
#pragma once

#include "platform/WinTypes.h"

#include <condition_variable>
#include <mutex>

class CSignalEvent
{
public:
    CSignalEvent() = default;
    CSignalEvent(const CSignalEvent&) = delete;
    CSignalEvent& operator=(const CSignalEvent&) = delete;

    void Signal();
    // Takes one signal: true when there was one, or one came within nTimeoutMs.
    bool Wait(DWORD nTimeoutMs);
    // Forgets the signals not taken yet.
    void Reset();
    DWORD GetPendingCount();

private:
    std::mutex m_mutex;
    std::condition_variable m_signalled;
    DWORD m_nPending = 0;
};
