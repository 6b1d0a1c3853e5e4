// A message of the session's thread waiting for the main thread, which hands it to the handler.
#pragma once

#include "platform/DirectPlay.h"

#include <cstdint>
#include <string>
#include <vector>

struct SPeerQueuedMessage
{
    DWORD dwMessageId = 0;
    DPNID dpnid = 0;
    HRESULT hr = S_OK;
    DWORD dwReason = 0;
    DWORD dwFlags = 0;
    DPNHANDLE hAsync = 0;
    DWORD dwLatency = 0;
    uint64_t nToken = 0; // the host's handle of a pending connection or enumeration query
    std::vector<BYTE> data;
    std::u16string name;
    SDPNAppDesc desc;
    CPeerAddress address;
};
