// The network layer of the two-player game: one peer session (hosting, searching for hosts,
// joining within a time limit, sending to all or to one player), and the program's glue that
// creates it, routes its messages to the current mode and sends acknowledgements.
//
// Messages are handed over on the main thread only: the main loop calls GAME_DispatchDPlayMessages
// at the start of each pass (and JoinSession while it waits). Before any received message reaches
// a mode it is checked: it must come from a known player of the session and pass
// DPLAY_CheckMessage; what fails is dropped and logged.
#pragma once

#include "platform/PeerSession.h"

#include <condition_variable>
#include <memory>
#include <mutex>

// The program's application identifier: sessions of other programs are neither found nor joined.
extern const SGuid g_guidApplication;

// The port a session uses when none is given.
constexpr DWORD DPLAY_DEFAULT_PORT = 8080;
// How long a join waits for the host's answer.
constexpr DWORD DPLAY_JOIN_TIMEOUT_MS = 5000;

class CDPlayManager
{
public:
    CDPlayManager();
    ~CDPlayManager();
    CDPlayManager(const CDPlayManager&) = delete;
    CDPlayManager& operator=(const CDPlayManager&) = delete;

    HRESULT InitDirectPlay(PFNDPNMESSAGEHANDLER pCallback);
    // The TCP transport is always there.
    bool IsServiceProviderValid() const { return true; }
    HRESULT CreateDeviceAddress();
    // The address hosting listens on ("127.0.0.1": this machine only); without one, every address
    // of the machine. Kept until the next CreateDeviceAddress.
    void SetDeviceHostName(const std::string& hostName) { m_deviceAddress.SetHostName(hostName); }
    HRESULT CreateHostAddress();
    HRESULT CreateHostAddress(const WCHAR* pwszHostIPAddr);
    // Port 0 hosts on a free port (GetSessionPort tells which).
    HRESULT HostSession(const SGuid& guidApplication, const WCHAR* pwszSessionName, const WCHAR* pwszPlayerName,
                        DWORD dwMaxPlayers, const void* pvPlayerData, DWORD dwPlayerDataSize,
                        const void* pvReservedData, DWORD dwReservedDataSize, DWORD dwPort, bool bMigrateHost);
    // Host text null or empty: the local network and this machine.
    HRESULT SearchForHosts(const SGuid& guidApplication, const WCHAR* pwszHostIPAddr, DWORD dwPort);
    HRESULT EnumHosts(const SGuid& guidApplication);
    HRESULT CancelHostSearch();
    HRESULT JoinSession(const SGuid& guidApplication, const CPeerAddress* pHostAddress, const WCHAR* pwszPlayerName,
                        DWORD dwTimeOutMs, const void* pvPlayerData, DWORD dwPlayerDataSize);
    // Waits for the connect event up to the time-out, handing over messages meanwhile. E_FAIL with
    // the timed-out flag set (and the attempt cancelled) when no answer came.
    HRESULT ConnectToSession(const SGuid& guidApplication, const CPeerAddress* pHostAddress, DWORD dwTimeOutMs);
    HRESULT SendDirectPlayMessageToAllPlayers(const void* pData, DWORD dwSize, void* pvContext,
                                              bool bCompleteOnProcess);
    HRESULT SendDirectPlayMessageToThisPlayer(DPNID dpnid, const void* pData, DWORD dwSize, void* pvContext,
                                              bool bCompleteOnProcess);
    HRESULT GetPeerInfo(DPNID dpnid, SDPNPlayerInfo* pInfo, DWORD* pdwSize, DWORD dwFlags);
    HRESULT ReturnBuffer(DPNHANDLE hBufferHandle);
    HRESULT InitDirectPlayObj(PFNDPNMESSAGEHANDLER pCallback);
    void ReleaseObjects();
    void Close();

    // Main thread: hands the session's queued messages over; the number handed over.
    DWORD DispatchMessages();

    DPNID GetLocalPlayerId() const { return m_dpnidLocalPlayer; }
    void SetLocalPlayerId(DPNID dpnid) { m_dpnidLocalPlayer = dpnid; }
    bool IsHost() const { return m_bIsHost; }
    void SetHost(bool bIsHost) { m_bIsHost = bIsHost; }
    HRESULT GetConnectResult() const { return m_hrConnect; }
    void SetConnectResult(HRESULT hr) { m_hrConnect = hr; }
    bool HasConnectTimedOut() const { return m_bConnectTimedOut; }
    // The connect event: set by the handler of the connect completion, taken by the waiting join.
    void SignalConnectEvent();
    CPeerSession* GetPeer() const { return m_pPeer.get(); }
    const CPeerAddress& GetHostAddress() const { return m_hostAddress; }
    DWORD GetSessionPort() const { return m_pPeer ? m_pPeer->GetSessionPort() : 0; }
    // Messages dropped before reaching the program (unknown sender, malformed).
    DWORD GetDroppedMessageCount() const;

private:
    static HRESULT MessageGate(void* pvThis, DWORD dwMessageId, void* pMsg);
    HRESULT HandleMessage(DWORD dwMessageId, void* pMsg);
    bool WaitForConnectEvent(DWORD dwMilliseconds);
    void ResetConnectEvent();

    bool m_bComStarted = false;
    std::unique_ptr<CPeerSession> m_pPeer;
    CPeerAddress m_deviceAddress;
    CPeerAddress m_hostAddress;
    bool m_bHasDeviceAddress = false;
    DPNID m_dpnidLocalPlayer = 0;
    std::mutex m_connectMutex;
    std::condition_variable m_connectEvent;
    bool m_bConnectSignalled = false;
    HRESULT m_hrConnect = E_FAIL;
    bool m_bConnectTimedOut = false;
    bool m_bIsHost = false;
    PFNDPNMESSAGEHANDLER m_pCallback = nullptr;
    DPNHANDLE m_hEnum = 0;
    DPNHANDLE m_hConnect = 0;
    DWORD m_nDropped = 0;
};

extern CDPlayManager* g_pDPlayManager;

// The current mode's handler of network messages; the start-up code points it at the mode base's
// dispatch. Null: messages are answered 0.
using DPlayModeHandler = HRESULT (*)(void* pvContext, DWORD dwMessageId, void* pMsg);
void GAME_SetDPlayModeHandler(DPlayModeHandler pHandler);

HRESULT GAME_InitDirectPlay();
void GAME_FreeDirectPlay();
HRESULT GAME_RegisterDPlayHandler();
HRESULT GAME_DPlayMessageHandler(void* pvContext, DWORD dwMessageId, void* pMsg);
// {10, type} to the player, or to all players with -1.
HRESULT GAME_SendDPlayAck(DPNID dpnid, BYTE nType);
// The same through a given manager (tests run two).
HRESULT DPLAY_SendAck(CDPlayManager* pManager, DPNID dpnid, BYTE nType);
// Main loop: hands queued network messages to the current mode; 0 without a manager.
DWORD GAME_DispatchDPlayMessages();

// The platform's name of a session failure, for the log; "?????" for a code it does not name.
const char* DPLAY_GetErrorName(HRESULT hr);
