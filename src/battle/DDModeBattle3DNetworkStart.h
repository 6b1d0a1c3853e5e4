// The start of a network battle given on the command line instead of the lobby: the session is
// hosted or joined, the other player awaited (for a limited time), and the battle set-up read from
// the set-up file both players were given, with one army for each player: the host's the set-up's
// army 0, the guest's its army 1. The battle screen then starts it as a network battle, and its
// ready handshake lets both battles begin together.
#pragma once

#include "divisions/BattleInfo.h"
#include "shell/MultiPlayerInfo.h"
#include "shell/NetBattleStartInfo.h"

#include <memory>
#include <string>
#include <vector>

class CDDModeBattle3DNetworkStart
{
public:
    // How long the host waits for the guest, and the guest tries to reach the host.
    static constexpr DWORD WAIT_FOR_PLAYER_MS = 60000;
    static constexpr DWORD JOIN_RETRY_MS = 500;
    // After its end a program asked to quit with the battle stays this long in the session, unless
    // the other player leaves first: he may still be a few steps short of the agreed end, and a
    // player who left before it would change his battle (the computer takes the leaver's army).
    static constexpr DWORD QUIT_GRACE_MS = 10000;
    static constexpr int32_t HOST_ARMY = 0;
    static constexpr int32_t GUEST_ARMY = 1;

    explicit CDDModeBattle3DNetworkStart(std::unique_ptr<CNetBattleStartInfo> pInfo);
    ~CDDModeBattle3DNetworkStart();
    CDDModeBattle3DNetworkStart(const CDDModeBattle3DNetworkStart&) = delete;
    CDDModeBattle3DNetworkStart& operator=(const CDDModeBattle3DNetworkStart&) = delete;

    // The session with both players and the set-up of their battle (it holds the campaign data of
    // the set-up's generals); null, with the reason in strWhy, when either cannot be had.
    std::unique_ptr<CBattleInfo> Start(std::string& strWhy);

    const CNetBattleStartInfo& GetInfo() const { return *m_pInfo; }

    // Whether the program may end now, its battle over: the other player has gone, or the grace
    // time has passed since the first call.
    bool IsTimeToQuit(bool bOtherPlayersGone, DWORD dwNow);

    // The set-up read from the file made into a network battle between the two players; false
    // when it has no army for one of them. Public for the tests.
    static bool MakeNetworkSetup(CBattleInfo& setup, DPNID idHost, DPNID idGuest, const CNetBattleStartInfo& info,
                                 std::vector<std::unique_ptr<CMultiPlayerInfo>>& players, std::string& strWhy);

private:
    bool OpenSession(std::string& strWhy);
    bool HostSession(std::string& strWhy);
    bool JoinSession(std::string& strWhy);
    // Hands the session's messages over until it holds two players; false after the time-out.
    bool WaitForOtherPlayer(std::string& strWhy);
    std::unique_ptr<CBattleInfo> ReadSetup(std::string& strWhy);

    std::unique_ptr<CNetBattleStartInfo> m_pInfo;
    DPNID m_idHost = 0;
    DPNID m_idGuest = 0;
    bool m_bQuitWaitStarted = false;
    DWORD m_dwQuitWaitStart = 0;
    // The set-up's player list refers to these; they live as long as the battle screen.
    std::vector<std::unique_ptr<CMultiPlayerInfo>> m_Players;
};
