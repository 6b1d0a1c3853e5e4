// The searching side of host enumeration: each search sends queries for one application to its
// targets until cancelled or timed out, and queues each matching session's first response, for at
// most PEER_MAX_ENUMERATED_HOSTS sessions. Lives on the session's thread only.
#pragma once

#include "platform/DirectPlay.h"

#include <asio.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class CPeerNetwork;

class CPeerEnumerator
{
public:
    CPeerEnumerator(asio::io_context& io, CPeerNetwork& network) : m_io(io), m_network(network) {}

    // Starts a search under the handle given.
    HRESULT Start(DPNHANDLE handle, const SGuid& guid, const CPeerAddress& host, DWORD dwRetryMs, DWORD dwTimeOutMs);
    bool IsRunning(DPNHANDLE handle) const { return m_ops.count(handle) != 0; }
    // Ends one search and queues its completion with the result.
    void Finish(DPNHANDLE handle, HRESULT hr);
    void FinishAll(HRESULT hr);
    // Ends every search without a word (the session is closing).
    void StopAll();

private:
    struct SOp
    {
        explicit SOp(asio::io_context& io) : socket(io), timer(io) {}
        DPNHANDLE handle = 0;
        asio::ip::udp::socket socket;
        asio::steady_timer timer;
        std::vector<asio::ip::udp::endpoint> targets;
        SGuid guidApplication;
        DWORD dwRetryMs = 1000;
        std::optional<std::chrono::steady_clock::time_point> deadline;
        std::chrono::steady_clock::time_point lastSend;
        std::vector<BYTE> rx;
        asio::ip::udp::endpoint from;
        bool bDone = false;
        // The sessions this search has reported; a session answers every query, and is
        // reported once.
        std::unordered_set<SGuid, SGuidHash> reported;
    };

    void SendQueries(const std::shared_ptr<SOp>& pOp);
    void ReceiveResponse(const std::shared_ptr<SOp>& pOp);
    void HandleResponse(SOp& op, size_t n);

    asio::io_context& m_io;
    CPeerNetwork& m_network;
    std::map<DPNHANDLE, std::shared_ptr<SOp>> m_ops;
};
