// The hand-over payloads of the network screens: what the join screen and the host screen were
// given, and the multiplayer set-up handed from those screens to the lobby and on to the
// preparation screen, the battle and the after-battle screen. The set-up's player lists refer to
// records the lobby owns and are guarded by the set-up's own lock.
#pragma once

#include "foundation/IntList.h"
#include "platform/DirectPlay.h"
#include "shell/MultiPlayerInfo.h"
#include "shell/MultiplayerGameInfo.h"

#include <mutex>

// Payload of the join screen.
class CMultiConnectGameInfo
{
public:
    CMultiConnectGameInfo();
    // Copies at most 10 characters of name, 20 of address and 9 of port.
    void CopyFrom(const CMultiConnectGameInfo& other);

    WCHAR m_szPlayerName[11];
    WCHAR m_szHostIP[21];
    WCHAR m_szPort[10];
};

// Payload of the host screen.
class CMultiCreateGameInfo
{
public:
    CMultiCreateGameInfo();
    void CopyFrom(const CMultiCreateGameInfo& other);

    WCHAR m_szPlayerName[11];
    WCHAR m_szPort[10];
};

class CMultiSetupInfo
{
public:
    CMultiSetupInfo();
    ~CMultiSetupInfo();
    CMultiSetupInfo(const CMultiSetupInfo&) = delete;
    CMultiSetupInfo& operator=(const CMultiSetupInfo&) = delete;

    // Empties the texts, the host flag and address, and (locked) both player lists and the int list.
    void Clear();
    // Copies the description, the texts (at most 51, 10 and 9 characters), the host flag and
    // address; then, locked, refers to the other's players in order and copies its int list.
    void CopyFrom(CMultiSetupInfo& other);

    // Guards the player lists and the int list against the network handlers.
    std::recursive_mutex& GetLock() { return m_lock; }

    CMultiplayerGameInfo m_gameInfo;
    WCHAR m_szSessionName[52];
    WCHAR m_szPlayerName[11];
    WCHAR m_szPort[10];
    bool m_bIsHost = false;
    CPeerAddress m_hostAddress;
    CMultiPlayerInfoList m_firstPlayers{false};
    CMultiPlayerInfoList m_secondPlayers{false};
    CIntList m_reservedPositions;

private:
    std::recursive_mutex m_lock;
};

// Copies at most nMaxChars units of a zero-terminated text into a buffer of nMaxChars + 1 or more,
// always terminated.
void MULTI_CopyText(WCHAR* pTarget, const WCHAR* pSource, size_t nMaxChars);
