/*
 * Wraps one CPeerSession for the program and puts a checking gate between it and the current mode.
 * GAME_InitDirectPlay creates the global manager; what the session hands over then passes through
 * MessageGate, HandleMessage and GAME_DPlayMessageHandler to the handler held in g_pModeHandler.
 * Sends, searches and joins go the other way, from the manager straight to the session. A join
 * blocks its caller but keeps dispatching messages, because its own result arrives as one of them.
 * HandleMessage updates the connect result, the local player id and the host flag before the mode
 * sees the message that changed them.
 */
#include "shell/DPlayManager.h"

#include "foundation/Log.h"
#include "shell/DPlayMessage.h"

#include <chrono>

// A fixed identifier of this game.
const SGuid g_guidApplication = {
    {0x5C, 0x1A, 0x6E, 0x21, 0x93, 0x0B, 0x4F, 0x7D, 0xA2, 0x48, 0xC1, 0x35, 0x9E, 0x60, 0xD7, 0x14}};

// Null until GAME_InitDirectPlay and again after GAME_FreeDirectPlay. The glue that registers,
// sends or dispatches copes with null, so it may be called at either time.
CDPlayManager* g_pDPlayManager = nullptr;

namespace
{
DPlayModeHandler g_pModeHandler = nullptr;

// Enumeration queries go out this often until the search is cancelled.
constexpr DWORD ENUM_RETRY_MS = 250;
} // namespace

// The strings are literals, so the caller frees nothing, and the result is never null, which lets
// it go straight into a %s of a log line.
const char* DPLAY_GetErrorName(HRESULT hr)
{
    switch (hr)
    {
    case DPNERR_GENERIC:
        return "DPNERR_GENERIC";
    case DPNERR_INVALIDPARAM:
        return "DPNERR_INVALIDPARAM";
    case DPNERR_OUTOFMEMORY:
        return "DPNERR_OUTOFMEMORY";
    case DPNERR_BUFFERTOOSMALL:
        return "DPNERR_BUFFERTOOSMALL";
    case DPNERR_ADDRESSING:
        return "DPNERR_ADDRESSING";
    case DPNERR_ALREADYCONNECTED:
        return "DPNERR_ALREADYCONNECTED";
    case DPNERR_ALREADYINITIALIZED:
        return "DPNERR_ALREADYINITIALIZED";
    case DPNERR_CONNECTIONLOST:
        return "DPNERR_CONNECTIONLOST";
    case DPNERR_HOSTREJECTEDCONNECTION:
        return "DPNERR_HOSTREJECTEDCONNECTION";
    case DPNERR_HOSTTERMINATEDSESSION:
        return "DPNERR_HOSTTERMINATEDSESSION";
    case DPNERR_INVALIDAPPLICATION:
        return "DPNERR_INVALIDAPPLICATION";
    case DPNERR_INVALIDHANDLE:
        return "DPNERR_INVALIDHANDLE";
    case DPNERR_INVALIDHOSTADDRESS:
        return "DPNERR_INVALIDHOSTADDRESS";
    case DPNERR_INVALIDPLAYER:
        return "DPNERR_INVALIDPLAYER";
    case DPNERR_NOCONNECTION:
        return "DPNERR_NOCONNECTION";
    case DPNERR_NORESPONSE:
        return "DPNERR_NORESPONSE";
    case DPNERR_NOTHOST:
        return "DPNERR_NOTHOST";
    case DPNERR_SENDTOOLARGE:
        return "DPNERR_SENDTOOLARGE";
    case DPNERR_SESSIONFULL:
        return "DPNERR_SESSIONFULL";
    case DPNERR_TIMEDOUT:
        return "DPNERR_TIMEDOUT";
    case DPNERR_UNINITIALIZED:
        return "DPNERR_UNINITIALIZED";
    case DPNERR_USERCANCEL:
        return "DPNERR_USERCANCEL";
    case DPNERR_CONNECTING:
        return "DPNERR_CONNECTING";
    case DPNERR_HOSTING:
        return "DPNERR_HOSTING";
    default:
        return "?????";
    }
}

CDPlayManager::CDPlayManager() = default;

CDPlayManager::~CDPlayManager()
{
    // Covers a manager deleted without Close. After a Close it finds no peer and only clears
    // addresses that are already clear.
    ReleaseObjects();
}

// A failure after this point leaves m_pPeer set, so InitDirectPlayObj can still be called on the
// same session object.
HRESULT CDPlayManager::InitDirectPlay(PFNDPNMESSAGEHANDLER pCallback)
{
    m_bComStarted = true;
    // Stored before Initialize, because HandleMessage forwards to it whatever the session hands
    // over from then on.
    m_pCallback = pCallback;
    m_pPeer = std::make_unique<CPeerSession>();
    // What the session drops or closes, and why, is written where the manager's own drops are.
    m_pPeer->SetLogHandler([](const std::string& text) { LOG_Message(100, "Peer session: %s\n", text.c_str()); });
    HRESULT hr = m_pPeer->Initialize(this, &CDPlayManager::MessageGate);
    if (FAILED(hr))
    {
        LOG_Message(75, "CDPlayManager:InitDirectPlay(), Initialize- Failed Initializing DirectPlay\n");
        return hr;
    }
    if (!IsServiceProviderValid())
    {
        LOG_Message(75,
                    "CDPlayManager:InitDirectPlay(), IsServiceProviderValid- Failed validating CLSID_DP8SP_TCPIP\n");
        return E_FAIL;
    }
    // This clears the device address, so a name given through SetDeviceHostName has to be set
    // after InitDirectPlay, or it is lost here.
    hr = CreateDeviceAddress();
    if (FAILED(hr))
    {
        LOG_Message(75, "CDPlayManager:InitDirectPlay(), CreateDeviceAddress- Failed create device address\n");
        return hr;
    }
    ResetConnectEvent();
    return S_OK;
}

HRESULT CDPlayManager::CreateDeviceAddress()
{
    m_deviceAddress.Clear();
    m_bHasDeviceAddress = true;
    return S_OK;
}

HRESULT CDPlayManager::CreateHostAddress()
{
    m_hostAddress.Clear();
    return S_OK;
}

HRESULT CDPlayManager::CreateHostAddress(const WCHAR* pwszHostIPAddr)
{
    m_hostAddress.Clear();
    // A text that SetHostName refuses ends the search with this error, since SearchForHosts
    // returns before it reaches EnumHosts.
    if (!m_hostAddress.SetHostName(pwszHostIPAddr))
    {
        LOG_Message(75, "CDPlayManager:CreateHostAddress(WCHAR* pwszHostIPAddr), AddComponent- Failed to add hostname "
                        "into host address\n");
        return DPNERR_INVALIDHOSTADDRESS;
    }
    return S_OK;
}

HRESULT CDPlayManager::HostSession(const SGuid& guidApplication, const WCHAR* pwszSessionName,
                                   const WCHAR* pwszPlayerName, DWORD dwMaxPlayers, const void* pvPlayerData,
                                   DWORD dwPlayerDataSize, const void* pvReservedData, DWORD dwReservedDataSize,
                                   DWORD dwPort, bool bMigrateHost)
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    // Changes just the port of the address made by CreateDeviceAddress; the address stays in the
    // manager between sessions.
    m_deviceAddress.SetPort(dwPort);
    SDPNPlayerInfo info;
    info.dwInfoFlags = DPNINFO_NAME | DPNINFO_DATA;
    info.pwszName = pwszPlayerName;
    info.pvData = pvPlayerData;
    info.dwDataSize = dwPlayerDataSize;
    // The player's name and data go to the session before Host, so they are in place when the
    // session opens. If they are refused, nothing is hosted.
    HRESULT hr = m_pPeer->SetPeerInfo(&info);
    if (FAILED(hr))
    {
        LOG_Message(75, "CDPlayManager:HostSession(), SetPeerInfo- Failed to set peer info\n");
        return hr;
    }
    SDPNAppDesc desc;
    desc.dwFlags = bMigrateHost ? DPNSESSION_MIGRATE_HOST : 0;
    desc.guidApplication = guidApplication;
    desc.dwMaxPlayers = dwMaxPlayers;
    desc.sessionName = pwszSessionName ? std::u16string(pwszSessionName) : std::u16string();
    if (pvReservedData && dwReservedDataSize)
    {
        // The bytes are copied into the description, so desc does not depend on the caller's
        // buffer. A null pointer or a size of 0 leaves the block empty, and for an empty block
        // CDDMode::AddEnumeratedHost skips the unpacking and keeps the default game record.
        const BYTE* p = static_cast<const BYTE*>(pvReservedData);
        desc.applicationReserved.assign(p, p + dwReservedDataSize);
    }
    hr = m_pPeer->Host(desc, m_deviceAddress);
    if (FAILED(hr))
        LOG_Message(75, "CDPlayManager:HostSession(), Host- Failed hosting: hr == %s\n", DPLAY_GetErrorName(hr));
    return hr;
}

HRESULT CDPlayManager::SearchForHosts(const SGuid& guidApplication, const WCHAR* pwszHostIPAddr, DWORD dwPort)
{
    HRESULT hr = pwszHostIPAddr && pwszHostIPAddr[0] ? CreateHostAddress(pwszHostIPAddr) : CreateHostAddress();
    if (FAILED(hr))
        return hr;
    // Set after the address is built, because both forms of CreateHostAddress begin by clearing
    // it.
    m_hostAddress.SetPort(dwPort);
    return EnumHosts(guidApplication);
}

HRESULT CDPlayManager::EnumHosts(const SGuid& guidApplication)
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    return m_pPeer->EnumHosts(guidApplication, m_hostAddress, ENUM_RETRY_MS, DPNENUM_INFINITE, &m_hEnum);
}

HRESULT CDPlayManager::CancelHostSearch()
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    // The cancel goes by kind, with handle 0 and the enumeration flag, so the stored handle is not
    // needed for it and can be forgotten first.
    m_hEnum = 0;
    return m_pPeer->CancelAsyncOperation(0, DPNCANCEL_ENUM);
}

HRESULT CDPlayManager::JoinSession(const SGuid& guidApplication, const CPeerAddress* pHostAddress,
                                   const WCHAR* pwszPlayerName, DWORD dwTimeOutMs, const void* pvPlayerData,
                                   DWORD dwPlayerDataSize)
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    SDPNPlayerInfo info;
    info.dwInfoFlags = DPNINFO_NAME | DPNINFO_DATA;
    info.pwszName = pwszPlayerName;
    info.pvData = pvPlayerData;
    info.dwDataSize = dwPlayerDataSize;
    // Same order as in HostSession: the player's name and data must be with the session before the
    // connection is attempted.
    HRESULT hr = m_pPeer->SetPeerInfo(&info);
    if (FAILED(hr))
    {
        LOG_Message(75, "CDPlayManager:JoinSession(), SetPeerInfo- Failed to set peer info\n");
        return hr;
    }
    hr = ConnectToSession(guidApplication, pHostAddress, dwTimeOutMs);
    if (FAILED(hr))
        LOG_Message(75, "CDPlayManager:JoinSession(), ConnectToSession- Failed Connect to Host\n");
    return hr;
}

// Turns the session's asynchronous connect into a blocking call. Success, a refusal and a time-out
// are told apart by m_hrConnect and m_bConnectTimedOut, which HandleMessage and the wait below
// fill in.
HRESULT CDPlayManager::ConnectToSession(const SGuid& guidApplication, const CPeerAddress* pHostAddress,
                                        DWORD dwTimeOutMs)
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    // Clears a signal left by an earlier attempt, which would otherwise end the new wait at once.
    // E_FAIL is preset so that a wait that ends without an answer already holds a failure code.
    ResetConnectEvent();
    m_hrConnect = E_FAIL;
    m_bConnectTimedOut = false;
    if (!pHostAddress)
    {
        LOG_Message(75, "CDPlayManager:ConnectToSession(), Duplicate- Failed to duplicate host address\n");
        return DPNERR_INVALIDHOSTADDRESS;
    }
    CPeerAddress host = *pHostAddress;
    // The completion is matched by m_hConnect. It is handled only when the wait below dispatches
    // messages, and by then this call has stored the new handle.
    HRESULT hr = m_pPeer->Connect(guidApplication, host, nullptr, 0, &m_hConnect);
    if (FAILED(hr))
        return hr;
    if (!WaitForConnectEvent(dwTimeOutMs))
        m_bConnectTimedOut = true;
    // Reached in two ways: the time-out, where m_hrConnect still has its preset E_FAIL, and an
    // answer that carries a failure code. Both cancel whatever is left of the attempt, but only
    // the first has set m_bConnectTimedOut.
    if (m_hrConnect < 0)
    {
        m_pPeer->CancelAsyncOperation(0, DPNCANCEL_CONNECT);
        return m_hrConnect;
    }
    // This is the success code Connect itself gave, not the one from the completion, so callers
    // should test it with FAILED or SUCCEEDED.
    return hr;
}

// Alternates between dispatching and short sleeps until the event is signalled or the deadline
// passes. A time of 0 still dispatches once and tests the flag once. The steady clock keeps the
// deadline unaffected by changes to the system time.
bool CDPlayManager::WaitForConnectEvent(DWORD dwMilliseconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    for (;;)
    {
        // The handlers run here, on this thread, while the join waits for them.
        DispatchMessages();
        // Taken only after dispatching: a connect completion calls SignalConnectEvent on this same
        // thread, and that locks the same non-recursive mutex. Holding it across DispatchMessages
        // would deadlock.
        std::unique_lock<std::mutex> lock(m_connectMutex);
        if (m_bConnectSignalled)
        {
            m_bConnectSignalled = false; // auto-reset
            return true;
        }
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        // The sleep is capped at 5 ms because the signal normally comes from this thread's own
        // dispatching, so a longer sleep would only delay it. With 3 ms left to the deadline it
        // sleeps at most 3. An early wake-up is harmless, as the loop tests the flag again.
        m_connectEvent.wait_for(
            lock, std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(5)));
    }
}

void CDPlayManager::SignalConnectEvent()
{
    std::lock_guard<std::mutex> lock(m_connectMutex);
    // The flag, not the notification, carries the event, so a signal given before the wait starts
    // sleeping is still seen.
    m_bConnectSignalled = true;
    m_connectEvent.notify_all();
}

void CDPlayManager::ResetConnectEvent()
{
    std::lock_guard<std::mutex> lock(m_connectMutex);
    m_bConnectSignalled = false;
}

HRESULT CDPlayManager::SendDirectPlayMessageToAllPlayers(const void* pData, DWORD dwSize, void* /*pvContext*/,
                                                         bool bCompleteOnProcess)
{
    return SendDirectPlayMessageToThisPlayer(DPNID_ALL_PLAYERS_GROUP, pData, dwSize, nullptr, bCompleteOnProcess);
}

HRESULT CDPlayManager::SendDirectPlayMessageToThisPlayer(DPNID dpnid, const void* pData, DWORD dwSize,
                                                         void* /*pvContext*/, bool bCompleteOnProcess)
{
    if (!m_pPeer)
        return DPNERR_UNINITIALIZED;
    // Guaranteed delivery, and no loopback: a message sent to the whole group does not come back
    // to the sender's own handler.
    DWORD dwFlags = DPNSEND_GUARANTEED | DPNSEND_NOLOOPBACK | (bCompleteOnProcess ? DPNSEND_COMPLETEONPROCESS : 0);
    HRESULT hr = m_pPeer->SendTo(dpnid, pData, dwSize, dwFlags);
    if (FAILED(hr))
    {
        // The send to all players arrives here with the group id, so the id decides which of the
        // two functions the log names.
        if (dpnid == DPNID_ALL_PLAYERS_GROUP)
            LOG_Message(75, "CDPlayManager:SendDirectPlayMessageToAllPlayers(), SendTo- Failed Sending Data\n");
        else
            LOG_Message(75, "CDPlayManager:SendDirectPlayMessageToThisPlayer(), SendTo- Failed Sending Data\n");
    }
    return hr;
}

HRESULT CDPlayManager::GetPeerInfo(DPNID dpnid, SDPNPlayerInfo* pInfo, DWORD* pdwSize, DWORD dwFlags)
{
    return m_pPeer ? m_pPeer->GetPeerInfo(dpnid, pInfo, pdwSize, dwFlags) : DPNERR_UNINITIALIZED;
}

HRESULT CDPlayManager::ReturnBuffer(DPNHANDLE hBufferHandle)
{
    return m_pPeer ? m_pPeer->ReturnBuffer(hBufferHandle, 0) : DPNERR_UNINITIALIZED;
}

// Reopens the existing session object with a fresh connect state, without making a new manager.
// The device address is kept, while the host address of the last search is cleared.
HRESULT CDPlayManager::InitDirectPlayObj(PFNDPNMESSAGEHANDLER pCallback)
{
    if (!m_pPeer)
        return E_FAIL;
    // The old session is closed before the callback is replaced and before Initialize runs again
    // on the same object.
    m_pPeer->Close();
    m_pCallback = pCallback;
    HRESULT hr = m_pPeer->Initialize(this, &CDPlayManager::MessageGate);
    if (FAILED(hr))
    {
        LOG_Message(75, "CDPlayManager:InitDirectPlayObj(), Initialize- Failed Initializing DirectPlay\n");
        return hr;
    }
    ResetConnectEvent();
    m_bConnectTimedOut = false;
    m_hrConnect = E_FAIL;
    m_hostAddress.Clear();
    return S_OK;
}

void CDPlayManager::ReleaseObjects()
{
    // Closed while m_pPeer still points to the session: reset() nulls the pointer before
    // destroying the object, and HandleMessage uses m_pPeer without a test.
    if (m_pPeer)
        m_pPeer->Close();
    m_pPeer.reset();
    m_deviceAddress.Clear();
    m_hostAddress.Clear();
    m_bHasDeviceAddress = false;
}

void CDPlayManager::Close()
{
    ReleaseObjects();
    m_bComStarted = false;
}

DWORD CDPlayManager::DispatchMessages()
{
    return m_pPeer ? m_pPeer->DispatchMessages() : 0;
}

DWORD CDPlayManager::GetDroppedMessageCount() const
{
    // Adds the session's own drops to those made in HandleMessage. The session's share goes away
    // with the peer, so the total can fall after ReleaseObjects.
    return m_nDropped + (m_pPeer ? m_pPeer->GetDroppedMessageCount() : 0);
}

HRESULT CDPlayManager::MessageGate(void* pvThis, DWORD dwMessageId, void* pMsg)
{
    // The session takes a plain function, so the manager travels as the context pointer that was
    // given to Initialize.
    return static_cast<CDPlayManager*>(pvThis)->HandleMessage(dwMessageId, pMsg);
}

// What the manager itself needs of the session's messages, then the program's callback. Received
// messages that are malformed, or come from no known player, never reach the program.
HRESULT CDPlayManager::HandleMessage(DWORD dwMessageId, void* pMsg)
{
    switch (dwMessageId)
    {
    case DPN_MSGID_RECEIVE:
    {
        auto* pReceive = static_cast<SDPNMsgReceive*>(pMsg);
        // The sender is checked first, then the framing. A drop is answered with S_OK, so the
        // session sees the message as handled while neither the callback nor the mode hears of it.
        if (!m_pPeer->IsKnownPlayer(pReceive->dpnidSender) ||
            !DPLAY_CheckMessage(pReceive->pReceiveData, pReceive->dwReceiveDataSize))
        {
            ++m_nDropped;
            LOG_Message(100, "Dropped a network message of type %d and %u bytes from player %u\n",
                        pReceive->dwReceiveDataSize ? pReceive->pReceiveData[0] : -1, pReceive->dwReceiveDataSize,
                        pReceive->dpnidSender);
            return S_OK;
        }
        break;
    }
    case DPN_MSGID_CREATE_PLAYER:
    {
        DPNID dpnid = static_cast<SDPNMsgCreatePlayer*>(pMsg)->dpnidPlayer;
        // Other players' creation messages pass through here too; only the one for this machine
        // sets the id, which the host migration case below compares against.
        if (dpnid == m_pPeer->GetLocalPlayerId())
            m_dpnidLocalPlayer = dpnid;
        break;
    }
    case DPN_MSGID_HOST_MIGRATE:
        if (static_cast<SDPNMsgHostMigrate*>(pMsg)->dpnidNewHost == m_dpnidLocalPlayer)
            m_bIsHost = true;
        break;
    case DPN_MSGID_CONNECT_COMPLETE:
    {
        // Only the attempt being waited for ends the wait; a cancelled earlier one does not.
        auto* pComplete = static_cast<SDPNMsgConnectComplete*>(pMsg);
        if (pComplete->hAsyncOp == m_hConnect)
        {
            // The result is stored before the signal, because ConnectToSession reads it as soon as
            // its wait ends.
            m_hrConnect = pComplete->hResultCode;
            SignalConnectEvent();
        }
        break;
    }
    default:
        break;
    }
    // Runs after the switch, so the program's handler already sees the new id, host flag or
    // connect result. The context passed on is null; the manager's own pointer stays private to
    // the gate.
    return m_pCallback ? m_pCallback(nullptr, dwMessageId, pMsg) : S_OK;
}

// ---- the program's glue ----

void GAME_SetDPlayModeHandler(DPlayModeHandler pHandler)
{
    g_pModeHandler = pHandler;
}

HRESULT GAME_InitDirectPlay()
{
    g_pDPlayManager = new CDPlayManager();
    // The global pointer is already set here and stays set on failure; GAME_FreeDirectPlay then
    // deletes the manager.
    HRESULT hr = g_pDPlayManager->InitDirectPlay(GAME_DPlayMessageHandler);
    if (FAILED(hr))
    {
        LOG_Message(100, "Could not initialize direct play!\n");
        return hr;
    }
    return S_OK;
}

void GAME_FreeDirectPlay()
{
    LOG_Message(25, "Entering GAME_FreeDirectPlay()\n");
    if (g_pDPlayManager)
    {
        // The pointer is nulled after the delete, so a second call only logs and later dispatches
        // return 0.
        g_pDPlayManager->Close();
        delete g_pDPlayManager;
        g_pDPlayManager = nullptr;
    }
}

HRESULT GAME_RegisterDPlayHandler()
{
    // Needs an earlier GAME_InitDirectPlay. It closes the running session, so it is not a way to
    // swap handlers in mid-game; GAME_SetDPlayModeHandler does that.
    return g_pDPlayManager ? g_pDPlayManager->InitDirectPlayObj(GAME_DPlayMessageHandler) : E_FAIL;
}

HRESULT GAME_DPlayMessageHandler(void* pvContext, DWORD dwMessageId, void* pMsg)
{
    // The handler is read afresh for each message, so a change made by GAME_SetDPlayModeHandler
    // applies from the next one.
    return g_pModeHandler ? g_pModeHandler(pvContext, dwMessageId, pMsg) : S_OK;
}

HRESULT DPLAY_SendAck(CDPlayManager* pManager, DPNID dpnid, BYTE nType)
{
    if (!pManager)
        return S_OK;
    // Acknowledging type 4 sends the bytes 10, 4. The receiver's DPLAY_CheckMessage drops an
    // acknowledgement that names a type outside DPLAY_IsAcknowledgedType.
    BYTE ack[2] = {DPMSG_ACK, nType};
    if (dpnid == static_cast<DPNID>(-1))
        return pManager->SendDirectPlayMessageToAllPlayers(ack, 2, nullptr, false);
    return pManager->SendDirectPlayMessageToThisPlayer(dpnid, ack, 2, nullptr, false);
}

HRESULT GAME_SendDPlayAck(DPNID dpnid, BYTE nType)
{
    return DPLAY_SendAck(g_pDPlayManager, dpnid, nType);
}

DWORD GAME_DispatchDPlayMessages()
{
    return g_pDPlayManager ? g_pDPlayManager->DispatchMessages() : 0;
}
