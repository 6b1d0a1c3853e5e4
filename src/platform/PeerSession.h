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
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CPeerNetwork;
struct SPeerQueuedMessage;

// What the session allows the other ends before it closes their connections. The defaults suit
// the game; tests shorten them.
struct SPeerSessionLimits
{
    // A connection must greet and be let in within this, or the host closes it.
    DWORD dwGreetingTimeOutMs = 5000;
    // Connections the host holds that are not players yet; a newer one takes the place of the
    // oldest that has not greeted.
    DWORD dwMaxPendingConnections = 8;
    // Unsent bytes a connection may hold; past it the other end stopped reading and is dropped.
    DWORD dwMaxQueuedBytes = 8 * DPN_MAX_MESSAGE_SIZE;
    // Bytes of one player's messages that may wait for the main thread (which hands none over
    // during a long load, say); past it the player is dropped. A joined player leaves the session
    // instead when the messages coming through its host pass it.
    DWORD dwMaxWaitingBytes = 16 * DPN_MAX_MESSAGE_SIZE;
    // How long a last frame (leaving, ending the session, a refusal) may take to go out.
    DWORD dwFinalFlushMs = 1000;
};

// What the host holds for connections that are not players yet.
struct SPeerSessionStats
{
    DWORD nPendingConnections = 0;
    // The most there were at once since the session started.
    DWORD nPeakPendingConnections = 0;
    // The bytes they hold: frames being read, frames waiting to go, the greetings kept.
    size_t nPendingBytes = 0;
    // Closed because they did not greet in time, and to make room for a newer one.
    DWORD nGreetingTimeOuts = 0;
    DWORD nEvicted = 0;
};

// Receives the session's notices (a message dropped and why, a connection closed and why), one
// line each without a line end, on the main thread inside DispatchMessages and Close. Dropped
// messages and datagrams get a line each up to PEER_MAX_DROP_LINES_PER_SECOND; past it they are
// counted, and one line a second says how many went without a line.
constexpr DWORD PEER_MAX_DROP_LINES_PER_SECOND = 10;
using PeerLogHandler = std::function<void(const std::string&)>;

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
    // queued and stops the thread once the last frames went out (at most the final flush time).
    // Initialize may follow.
    HRESULT Close();
    // Kept across Close.
    void SetLimits(const SPeerSessionLimits& limits);
    void SetLogHandler(PeerLogHandler handler);

    // The local player's name and data, sent when hosting or joining.
    HRESULT SetPeerInfo(const SDPNPlayerInfo* pInfo);
    // Two calls: the first learns the size (DPNERR_BUFFERTOOSMALL), the second fills the record
    // with the name and data stored behind it. Only players the handler has been told about.
    HRESULT GetPeerInfo(DPNID dpnid, SDPNPlayerInfo* pInfo, DWORD* pdwSize, DWORD dwFlags);

    // Hosts on the device address's port (0: a free port, see GetSessionPort), on its host name's
    // IPv4 address when it has one (127.0.0.1: this machine only), else on every address.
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
    // Zero before Initialize.
    SPeerSessionStats GetStatistics();
    // A known player of the session as the handler sees it.
    bool IsKnownPlayer(DPNID dpnid) const;
    // Main thread: the session's players as the handler has been told of them, by id.
    std::vector<DPNID> GetKnownPlayers() const;

private:
    struct SAppPlayer
    {
        std::u16string name;
        std::vector<BYTE> data;
        DWORD dwFlags = 0;
        void* pvContext = nullptr;
    };

    void Queue(std::unique_ptr<SPeerQueuedMessage> pItem);
    // A player's message for the main thread, unless that player's messages waiting already hold
    // nMaxWaiting bytes with it: then false, and nothing is queued.
    bool QueueFromPlayer(std::unique_ptr<SPeerQueuedMessage> pItem, size_t nMaxWaiting);
    void DispatchOne(SPeerQueuedMessage& item);
    void RunOnNetThread(std::function<void()> work);
    void CountDropped() { ++m_nDropped; }
    // Any thread: a line for the log handler.
    void Notice(std::string text);
    // Any thread: the line of a dropped message or datagram, within the rate of such lines.
    void NoticeDrop(std::string text);
    // Under the queue's lock: the line that counts the drops without a line, once their second is over.
    void NoteUnloggedDrops(std::chrono::steady_clock::time_point now);
    void HandNoticesOver();

    friend class CPeerNetwork;

    void* m_pvUserContext = nullptr;
    PFNDPNMESSAGEHANDLER m_pHandler = nullptr;

    std::mutex m_queueMutex;
    std::deque<std::unique_ptr<SPeerQueuedMessage>> m_queue;
    std::deque<std::string> m_notices;
    // What each player's messages in the queue hold, as QueueFromPlayer counts them.
    std::map<DPNID, size_t> m_waitingBytes;
    // The second of drop lines under way, the lines given in it and the drops since without one.
    std::chrono::steady_clock::time_point m_dropSecondStart;
    DWORD m_nDropLinesThisSecond = 0;
    DWORD m_nUnloggedDrops = 0;
    PeerLogHandler m_logHandler;
    SPeerSessionLimits m_limits;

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
    std::future<void> m_netStopped; // ready when the session's thread ran out of work
};
