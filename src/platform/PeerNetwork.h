// The session's thread: everything CPeerSession does on the network, run by one Asio context on
// one thread. The main thread reaches it only through CPeerSession, which runs calls here and
// waits for them; what happens here reaches the main thread only through the session's queue.
//
// Its roles live in their own files: the session core and sending (PeerNetwork.cpp), hosting
// (PeerNetworkHost.cpp), joining (PeerNetworkJoin.cpp), host migration (PeerNetworkMigration.cpp);
// searching for hosts is CPeerEnumerator.
#pragma once

#include "platform/PeerConnection.h"
#include "platform/PeerEnumerator.h"
#include "platform/PeerQueuedMessage.h"
#include "platform/PeerSession.h"

#include <asio.hpp>

#include <map>
#include <memory>
#include <set>
#include <vector>

class CPeerByteReader;

class CPeerNetwork
{
public:
    explicit CPeerNetwork(CPeerSession& owner);

    asio::io_context& Io() { return m_io; }
    // Lets the context run out of work once nothing is left to do.
    void ReleaseWork() { m_work.reset(); }

    HRESULT StartHost(const SDPNAppDesc& desc, DWORD nPort);
    HRESULT StartConnect(const SGuid& guid, const CPeerAddress& host, std::vector<BYTE> connectData,
                         DPNHANDLE* phAsync);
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
    void CountDropped() { m_owner.CountDropped(); }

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
    void QueueReceive(DPNID from, const BYTE* pData, size_t nSize);
    void EndSession(HRESULT hr);
    void ResetSession();

    // Hosting.
    bool OpenListeners(DWORD nPort, bool bAnyPort);
    void CloseListeners();
    void AcceptNext();
    void ReceiveQuery();
    void HandleQuery(size_t n);
    void HostFrame(CPeerConnection& c, const std::vector<BYTE>& frame);
    void HostHello(CPeerConnection& c, CPeerByteReader& r);
    bool IsFull() const;
    void Reject(CPeerConnection& c, HRESULT hr);
    std::vector<BYTE> MakeWelcome(DPNID dpnid);
    void HostConnectionClosed(CPeerConnection& c);
    void RemovePlayerOnHost(DPNID dpnid, DWORD dwReason);
    void Route(DPNID from, DPNID to, const BYTE* pData, size_t nSize);

    // Joining.
    void ConnectFailed(HRESULT hr);
    void DropHostConnection();
    void ClientConnectionClosed(CPeerConnection& c);
    void ClientFrame(CPeerConnection& c, const std::vector<BYTE>& frame);
    void Welcome(CPeerByteReader& r);

    // Host migration.
    void HostLost(DWORD dwReason);
    void ListenAfterMigration(int nAttemptsLeft);

    CPeerSession& m_owner;
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;

    ERole m_eRole = ROLE_NONE;
    SDPNAppDesc m_desc;
    std::map<DPNID, SNetPlayer> m_players;
    DPNID m_nextId = 1;
    DWORD m_nPort = 0;

    std::unique_ptr<asio::ip::tcp::acceptor> m_pAcceptor;
    std::unique_ptr<asio::ip::udp::socket> m_pQuerySocket;
    std::vector<BYTE> m_queryRx;
    asio::ip::udp::endpoint m_queryFrom;
    std::set<std::shared_ptr<CPeerConnection>> m_pending;
    std::map<uint64_t, std::weak_ptr<CPeerConnection>> m_pendingByToken;
    std::map<uint64_t, asio::ip::udp::endpoint> m_queriesByToken;
    uint64_t m_nextToken = 1;

    std::shared_ptr<CPeerConnection> m_pHostConnection;
    SGuid m_connectGuid;
    DPNHANDLE m_hConnect = 0;
    CPeerEnumerator m_enumerator;
    DPNHANDLE m_nextHandle = 1;
};
