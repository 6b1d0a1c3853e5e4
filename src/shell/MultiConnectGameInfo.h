// The join screen's payload: the player's name, the host's address and port, as typed or given on
// the command line. Empty texts take the join screen's defaults.
#pragma once

#include "shell/DDInterModeData.h"

constexpr int MULTI_NAME_CHARS = 10;
constexpr int MULTI_HOST_IP_CHARS = 20;
constexpr int MULTI_PORT_CHARS = 9;

class CMultiConnectGameInfo : public CDDInterModeDataObj
{
public:
    // Copies the texts, at most 10 characters of name, 20 of address and 9 of port.
    void CopyFrom(const CMultiConnectGameInfo& other);

    WCHAR m_szPlayerName[MULTI_NAME_CHARS + 1] = {};
    WCHAR m_szHostIP[MULTI_HOST_IP_CHARS + 1] = {};
    WCHAR m_szPort[MULTI_PORT_CHARS + 1] = {};
};

// Copies at most nChars units of a zero-terminated text into a zero-filled field of nChars + 1.
void MULTI_CopyField(WCHAR* pField, const WCHAR* pText, int nChars);
