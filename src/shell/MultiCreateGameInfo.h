// The host screen's payload: the player's name and the port to host on. Empty texts take the host
// screen's defaults.
#pragma once

#include "shell/MultiConnectGameInfo.h"

class CMultiCreateGameInfo : public CDDInterModeDataObj
{
public:
    // Copies the texts, at most 10 characters of name and 9 of port.
    void CopyFrom(const CMultiCreateGameInfo& other);

    WCHAR m_szPlayerName[MULTI_NAME_CHARS + 1] = {};
    WCHAR m_szPort[MULTI_PORT_CHARS + 1] = {};
};
