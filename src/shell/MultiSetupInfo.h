// The multiplayer set-up handed from the join and host screens to the lobby and on to the
// preparation screen, the battle and the after-battle screen. The set-up's player lists refer to
// records the lobby owns and are guarded by the set-up's own lock.
#pragma once

#include "foundation/IntList.h"
#include "platform/DirectPlay.h"
#include "shell/DDInterModeData.h"
#include "shell/MultiPlayerInfo.h"
#include "shell/MultiplayerGameInfo.h"

#include <mutex>

class CMultiSetupInfo : public CDDInterModeDataObj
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
