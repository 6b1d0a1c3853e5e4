// Our peer session over TCP (Asio): a host listens on a port (and answers enumeration queries on
// the same UDP port), players join it, and application messages travel as length-prefixed frames
// through the host. The session's own thread only queues what arrives; the program's main thread
// hands the queued messages to the message handler with DispatchMessages, so the handler never
// runs beside the game.
//
// Host migration: when the host goes away, the remaining player with the lowest id becomes the
// host and listens on the session's port. The game's sessions hold at most two players; with more,
// the players that cannot reach the new host see the session end.
//
// The work on the network is CPeerNetwork's (PeerNetwork.h), on the session's thread.
#pragma once

#include "platform/DirectPlay.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class CPeerNetwork;
struct SPeerQueuedMessage;

class CPeerSession
{
public:
    CPeerSession();
    ~CPeerSession();
    CPeerSession(const CPeerSession&) = delete;
    CPeerSession& operator=(const CPeerSession&) = delete;

    // Starts the session's thread; messages go to pHandler with pvUserContext.
    HRESULT Initialize(void* pvUserContext, PFNDPNMESSAGEHANDLER pHandler);
    // Leaves any session (the others see this player go), cancels every operation, drops what is
    // queued and stops the thread. Initialize may follow.
    HRESULT Close();

    // The local player's name and data, sent when hosting or joining.
    HRESULT SetPeerInfo(const SDPNPlayerInfo* pInfo);
    // Two calls: the first learns the size (DPNERR_BUFFERTOOSMALL), the second fills the record
    // with the name and data stored behind it. Only players the handler has been told about.
    HRESULT GetPeerInfo(DPNID dpnid, SDPNPlayerInfo* pInfo, DWORD* pdwSize, DWORD dwFlags);

    // Hosts on the device address's port (0: a free port, see GetSessionPort).
    HRESULT Host(const SDPNAppDesc& desc, const CPeerAddress& device);
    // Queries for sessions of the application at the host address (without a host name: the local
    // network and this machine), every dwRetryIntervalMs until cancelled or dwTimeOutMs passed
    // (DPNENUM_INFINITE: never).
    HRESULT EnumHosts(const SGuid& guidApplication, const CPeerAddress& host, DWORD dwRetryIntervalMs,
                      DWORD dwTimeOutMs, DPNHANDLE* phAsyncHandle);
    // Starts joining; DPN_MSGID_CONNECT_COMPLETE reports the end, after the players' creation.
    HRESULT Connect(const SGuid& guidApplication, const CPeerAddress& host, const void* pvUserConnectData,
                    DWORD dwUserConnectDataSize, DPNHANDLE* phAsyncHandle);
    HRESULT CancelAsyncOperation(DPNHANDLE hAsyncHandle, DWORD dwFlags);

    // To one player or to all (DPNID_ALL_PLAYERS_GROUP); reliable and in order.
    HRESULT SendTo(DPNID dpnid, const void* pData, DWORD dwSize, DWORD dwFlags);
    HRESULT ReturnBuffer(DPNHANDLE hBufferHandle, DWORD dwFlags);
    // The host ends the session for everybody.
    HRESULT TerminateSession();

    // Main thread: hands every queued message to the handler; the number handed over.
    DWORD DispatchMessages();

    DPNID GetLocalPlayerId() const { return m_dpnidLocal; }
    DPNID GetHostPlayerId() const { return m_dpnidHost; }
    bool IsHost() const { return m_dpnidLocal != 0 && m_dpnidLocal == m_dpnidHost; }
    bool IsInSession() const { return m_dpnidLocal != 0; }
    // The port the session listens on or was joined at; 0 outside a session.
    DWORD GetSessionPort() const { return m_nSessionPort; }
    // Messages that arrived from no known player of the session, or malformed frames.
    DWORD GetDroppedMessageCount() const { return m_nDropped; }
    // A known player of the session as the handler sees it.
    bool IsKnownPlayer(DPNID dpnid) const;

private:
    struct SAppPlayer
    {
        std::u16string name;
        std::vector<BYTE> data;
        DWORD dwFlags = 0;
        void* pvContext = nullptr;
    };

    void Queue(std::unique_ptr<SPeerQueuedMessage> pItem);
    void DispatchOne(SPeerQueuedMessage& item);
    void RunOnNetThread(std::function<void()> work);
    void CountDropped() { ++m_nDropped; }

    friend class CPeerNetwork;

    void* m_pvUserContext = nullptr;
    PFNDPNMESSAGEHANDLER m_pHandler = nullptr;

    std::mutex m_queueMutex;
    std::deque<std::unique_ptr<SPeerQueuedMessage>> m_queue;

    // Main thread's view of the players, built as the handler hears of them.
    std::map<DPNID, SAppPlayer> m_appPlayers;
    std::map<DPNHANDLE, std::vector<BYTE>> m_lentBuffers;
    DPNHANDLE m_hNextBuffer = 1;

    std::u16string m_localName;
    std::vector<BYTE> m_localData;

    std::atomic<DPNID> m_dpnidLocal{0};
    std::atomic<DPNID> m_dpnidHost{0};
    std::atomic<DWORD> m_nSessionPort{0};
    std::atomic<DWORD> m_nDropped{0};

    std::unique_ptr<CPeerNetwork> m_pNet;
    std::thread m_thread;
};
