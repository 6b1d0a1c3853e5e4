// Named frame timers with frame-rate statistics, and the registry that names them.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSysTimer
{
public:
    void AddFrame(DWORD nMilliseconds);
    // Frames per second over the most recent five frames at most; 0 when none was recorded.
    float GetCurrentFPS() const;
    // Frames per second over the whole run; -1 when no time was measured.
    float GetAverageFPS() const;

private:
    std::vector<DWORD> m_aFrameTimes; // newest at the end
    DWORD m_nFrameCount = 0;
    DWORD m_nTotalMilliseconds = 0;
};

class CSysTimerRegistry
{
public:
    CSysTimer* Find(const char* pName) const;
    CSysTimer* Add(const char* pName);

    // The program-wide registry; none exists unless something installs one.
    static CSysTimerRegistry* GetInstance();
    static void SetInstance(CSysTimerRegistry* pRegistry);

private:
    std::map<std::string, size_t> m_mapIndexByName;
    std::vector<std::unique_ptr<CSysTimer>> m_apTimers;
};
