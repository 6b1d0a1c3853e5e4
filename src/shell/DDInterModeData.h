// The hand-over record between two screens: the number of the screen that owns it, the screen it
// asks for next, and the payload the next screen takes over.
#pragma once

#include "platform/WinTypes.h"

// The base of every payload handed from one screen to the next.
class CDDInterModeDataObj
{
public:
    virtual ~CDDInterModeDataObj() = default;
};

class CDDInterModeData
{
public:
    CDDInterModeData() = default;
    CDDInterModeData(const CDDInterModeData&) = delete;
    CDDInterModeData& operator=(const CDDInterModeData&) = delete;
    // Deletes the payload it still owns.
    virtual ~CDDInterModeData();

    // Hands the payload to the caller, who deletes it; the record keeps none.
    CDDInterModeDataObj* TakeData();

    int32_t m_nPrevMode = 0;
    int32_t m_nNextMode = 0; // 0 when read means quit
    CDDInterModeDataObj* m_pData = nullptr;
};
