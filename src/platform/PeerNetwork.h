// The session's thread: everything CPeerSession does on the network, run by one Asio context on
// one thread. The main thread reaches it only through CPeerSession, which runs calls here and
// waits for them; what happens here reaches the main thread only through the session's queue.
//
// Its roles live in their own files: the session core and sending (PeerNetwork.cpp), hosting
// (PeerNetworkHost.cpp), the host's guard over connections that are not players yet
// (PeerNetworkPending.cpp), answering searches (PeerNetworkQueries.cpp), joining
// (PeerNetworkJoin.cpp) and host migration (PeerNetworkMigration.cpp); searching for hosts is
// CPeerEnumerator.
#pragma once

#include "platform/PeerConnection.h"
#include "platform/PeerEnumerator.h"
#include "platform/PeerFrames.h"
#include "platform/PeerQueuedMessage.h"
#include "platform/PeerSession.h"

#include <asio.hpp>

#include <map>
#include <memory>
#include <vector>

class CPeerNetwork
{
public:
    CPeerNetwork(CPeerSession& owner, const SPeerSessionLimits& limits);

    asio::io_context& Io() { return m_io; }
    // Lets the context run out of work once nothing is left to do.
    void ReleaseWork() { m_work.reset(); }
    void SetLimits(const SPeerSessionLimits& limits) { m_limits = limits; }
    SPeerSessionStats GetStatistics() const;

    // Listens on the port of the named IPv4 address (empty: every address of the machine); an
    // address that is not a dotted IPv4 number fails with DPNERR_ADDRESSING.
    HRESULT StartHost(const SDPNAppDesc& desc, DWORD nPort, const std::string& bindAddress);
    HRESULT StartConnect(const CPeerAddress& host, SPeerGreeting greeting, DPNHANDLE* phAsync);
    HRESULT StartEnum(const SGuid& guid, const CPeerAddress& host, DWORD dwRetryMs, DWORD dwTimeOutMs,
                      DPNHANDLE* phAsync);
    HRESULT Cancel(DPNHANDLE h, DWORD dwFlags);
    // A message to all comes back to its sender too unless no loop-back is asked for.
    HRESULT Send(DPNID to, std::vector<BYTE> data, bool bLoopback);
    HRESULT Terminate();
    // Leaving quietly: the others hear of it, nothing more is queued here.
    void Leave();

    // The main thread's answers to a joining player and to an enumeration query.
    void AnswerConnect(uint64_t nToken, bool bAccept);
    void AnswerQuery(uint64_t nToken, bool bAnswer);

    void Queue(std::unique_ptr<SPeerQueuedMessage> p) { m_owner.Queue(std::move(p)); }
    // Counts a message or frame that goes no further, and says why in the log.
    void Drop(const std::string& why);
    void Notice(const std::string& text) { m_owner.Notice(text); }

private:
    enum ERole
    {
        ROLE_NONE,
        ROLE_CONNECTING,
        ROLE_HOST,
        ROLE_CLIENT,
    };

    struct SNetPlayer
    {
        std::u16string name;
        std::vector<BYTE> data;
        std::shared_ptr<CPeerConnection> pConnection; // host side: the player's connection
    };

    DPNID LocalId() const { return m_owner.m_dpnidLocal; }
    DPNID HostId() const { return m_owner.m_dpnidHost; }
    DWORD PlayerFlags(DPNID dpnid) const;
    void QueueSimple(DWORD dwMessageId, DPNID dpnid, HRESULT hr = S_OK, DWORD dwReason = 0);
    void QueueCreatePlayer(DPNID dpnid, const SNetPlayer& player, DWORD dwFlags);
    // False when the sender's messages waiting for the main thread would pass the bound: the
    // message is dropped, and so is the sender (DropFlooder).
    bool QueueReceive(DPNID from, const BYTE* pData, size_t nSize);
    void DropFlooder(DPNID from);
    // Whether a data frame's application bytes are what a sender may send (1 byte up to its cap);
    // what is not is dropped and logged.
    bool IsMessageSizeAllowed(size_t nSize, DPNID from);
    void EndSession(HRESULT hr);
    void ResetSession();
    // Hands a connection its last frame; it closes once that is out, without telling anyone.
    void SendLastFrame(std::shared_ptr<CPeerConnection> pConn, const std::vector<BYTE>& frame);
    void SetFaultNotice(CPeerConnection& c);

    // Hosting.
    bool OpenListeners(DWORD nPort, bool bAnyPort);
    void CloseListeners();
    void AcceptNext();
    void AcceptLater(const asio::error_code& ec);
    void HostFrame(CPeerConnection& c, const std::vector<BYTE>& frame);
    void HostData(CPeerConnection& c, CPeerByteReader& r);
    void HostHello(CPeerConnection& c, CPeerByteReader& r);
    bool IsFull() const;
    void Reject(CPeerConnection& c, HRESULT hr);
    std::vector<BYTE> MakeWelcome(DPNID dpnid);
    void HostConnectionClosed(CPeerConnection& c);
    void RemovePlayerOnHost(DPNID dpnid, DWORD dwReason);
    void Route(DPNID from, DPNID to, const BYTE* pData, size_t nSize);

    // Connections that are not players yet.
    void AddPending(const std::shared_ptr<CPeerConnection>& pConn);
    bool MakeRoomForPending();
    void GreetingTimedOut(CPeerConnection& c);
    void ClosePending();

    // Answering searches.
    void ReceiveQuery();
    void HandleQuery(size_t n);

    // Joining.
    void ConnectFailed(HRESULT hr);
    void DropHostConnection();
    void ClientConnectionClosed(CPeerConnection& c);
    void ClientFrame(CPeerConnection& c, const std::vector<BYTE>& frame);
    void ClientData(CPeerByteReader& r);
    void Welcome(CPeerByteReader& r);

    // Host migration.
    void HostLost(DWORD dwReason);
    void ListenAfterMigration(int nAttemptsLeft);

    CPeerSession& m_owner;
    SPeerSessionLimits m_limits;
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;

    ERole m_eRole = ROLE_NONE;
    SDPNAppDesc m_desc;
    std::map<DPNID, SNetPlayer> m_players;
    DPNID m_nextId = 1;
    DWORD m_nPort = 0;
    // Where the host listens; a host taken over after migration listens where this one did.
    asio::ip::address_v4 m_bindAddress = asio::ip::address_v4::any();

    std::unique_ptr<asio::ip::tcp::acceptor> m_pAcceptor;
    std::unique_ptr<asio::ip::udp::socket> m_pQuerySocket;
    std::vector<BYTE> m_queryRx;
    asio::ip::udp::endpoint m_queryFrom;
    // By order of acceptance: the oldest first.
    std::map<uint64_t, std::shared_ptr<CPeerConnection>> m_pending;
    uint64_t m_nextSerial = 1;
    std::map<uint64_t, std::weak_ptr<CPeerConnection>> m_pendingByToken;
    std::map<uint64_t, asio::ip::udp::endpoint> m_queriesByToken;
    uint64_t m_nextToken = 1;
    DWORD m_nPeakPending = 0;
    DWORD m_nGreetingTimeOuts = 0;
    DWORD m_nEvicted = 0;

    std::shared_ptr<CPeerConnection> m_pHostConnection;
    SGuid m_connectGuid;
    DPNHANDLE m_hConnect = 0;
    CPeerEnumerator m_enumerator;
    DPNHANDLE m_nextHandle = 1;
};
