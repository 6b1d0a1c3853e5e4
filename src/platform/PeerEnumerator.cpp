/*
 * Runs host searches as asynchronous loops on one io_context. Each search has a timer loop that
 * resends its query and a receive loop that re-arms itself after each datagram; the map and the
 * pending callbacks share ownership of its state. Hosts found and completions leave through the
 * network's queue. Ending a search marks it done, cancels its I/O and takes it out of the map, so
 * callbacks that still arrive see the flag or an error and stop.
 */
#include "platform/PeerEnumerator.h"

#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <string>

using asio::ip::udp;

// A failed setup returns before the search enters m_ops, so the caller gets the error code and no
// completion is queued.
HRESULT CPeerEnumerator::Start(DPNHANDLE handle, const SGuid& guid, const CPeerAddress& host, DWORD dwRetryMs,
                               DWORD dwTimeOutMs)
{
    auto pOp = std::make_shared<SOp>(m_io);
    DWORD nPort = host.HasPort() ? host.GetPort() : PEER_DEFAULT_PORT;
    asio::error_code ec;
    if (host.HasHostName())
    {
        udp::resolver resolver(m_io);
        auto results = resolver.resolve(udp::v4(), host.GetHostName(), std::to_string(nPort), ec);
        if (ec || results.empty())
            return DPNERR_INVALIDHOSTADDRESS;
        // Only the first IPv4 address of a named host is queried.
        pOp->targets.push_back(*results.begin());
    }
    else
    {
        // Without a host name the query goes to the local network and also to this machine itself;
        // a session that answers both is still reported once.
        pOp->targets.emplace_back(asio::ip::address_v4::broadcast(), static_cast<unsigned short>(nPort));
        pOp->targets.emplace_back(asio::ip::address_v4::loopback(), static_cast<unsigned short>(nPort));
    }
    pOp->socket.open(udp::v4(), ec);
    if (!ec)
        pOp->socket.set_option(asio::socket_base::broadcast(true), ec);
    if (!ec)
        pOp->socket.bind(udp::endpoint(udp::v4(), 0), ec);
    if (ec)
        return DPNERR_ADDRESSING;
    pOp->handle = handle;
    pOp->guidApplication = guid;
    pOp->dwRetryMs = dwRetryMs ? dwRetryMs : 1000;
    // With no deadline set, for 0 as for DPNENUM_INFINITE, the search runs until it is ended from
    // outside.
    if (dwTimeOutMs != DPNENUM_INFINITE && dwTimeOutMs != 0)
        pOp->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwTimeOutMs);
    pOp->rx.resize(PEER_MAX_DATAGRAM);
    m_ops[handle] = pOp;
    SendQueries(pOp);
    ReceiveResponse(pOp);
    return S_OK;
}

void CPeerEnumerator::SendQueries(const std::shared_ptr<SOp>& pOp)
{
    if (pOp->bDone)
        return;
    // The deadline is looked at only when a query is due: with a retry of 1000 ms and a timeout of
    // 2500 ms, queries go out at about 0, 1000 and 2000 ms and the search completes at about 3000
    // ms.
    if (pOp->deadline && std::chrono::steady_clock::now() >= *pOp->deadline)
        return Finish(pOp->handle, S_OK);
    SPeerEnumQuery query;
    query.guidApplication = pOp->guidApplication;
    // The sends finish after this method returns, so each handler holds a share of the buffer to
    // keep it alive.
    auto pQuery = std::make_shared<std::vector<BYTE>>(query.ToDatagram());
    pOp->lastSend = std::chrono::steady_clock::now();
    for (const udp::endpoint& target : pOp->targets)
        pOp->socket.async_send_to(asio::buffer(*pQuery), target, [pQuery](const asio::error_code&, size_t) {});
    pOp->timer.expires_after(std::chrono::milliseconds(pOp->dwRetryMs));
    pOp->timer.async_wait(
        [this, pOp](const asio::error_code& ec)
        {
            if (!ec)
                SendQueries(pOp);
        });
}

void CPeerEnumerator::ReceiveResponse(const std::shared_ptr<SOp>& pOp)
{
    pOp->socket.async_receive_from(asio::buffer(pOp->rx), pOp->from,
                                   [this, pOp](const asio::error_code& ec, size_t n)
                                   {
                                       if (ec || pOp->bDone)
                                           return;
                                       // The reply must be handled before the next receive starts,
                                       // because both use the same rx buffer and sender address.
                                       HandleResponse(*pOp, n);
                                       ReceiveResponse(pOp);
                                   });
}

void CPeerEnumerator::HandleResponse(SOp& op, size_t n)
{
    SPeerEnumResponse response;
    if (!response.FromDatagram(op.rx.data(), n))
        return m_network.Drop("a reply to a search that does not read, from " + op.from.address().to_string());
    if (response.desc.guidApplication != op.guidApplication)
        return;
    if (op.reported.count(response.desc.guidInstance) || op.reported.size() >= PEER_MAX_ENUMERATED_HOSTS)
        return;
    op.reported.insert(response.desc.guidInstance);
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_ENUM_HOSTS_RESPONSE;
    p->desc = std::move(response.desc);
    // The address is the one the reply came from, while the port to join at is taken from the
    // reply's contents.
    p->address.SetHostName(op.from.address().to_string());
    p->address.SetPort(response.nPort);
    auto elapsed = std::chrono::steady_clock::now() - op.lastSend;
    p->dwLatency = static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    m_network.Queue(std::move(p));
}

void CPeerEnumerator::Finish(DPNHANDLE handle, HRESULT hr)
{
    auto it = m_ops.find(handle);
    // An unknown or already finished handle is ignored, so a search queues its completion at most
    // once.
    if (it == m_ops.end())
        return;
    std::shared_ptr<SOp> pOp = it->second;
    m_ops.erase(it);
    pOp->bDone = true;
    asio::error_code ec;
    pOp->timer.cancel();
    pOp->socket.close(ec);
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_ASYNC_OP_COMPLETE;
    p->hAsync = handle;
    p->hr = hr;
    m_network.Queue(std::move(p));
}

void CPeerEnumerator::FinishAll(HRESULT hr)
{
    // Finish erases from m_ops, which would invalidate an iterator over it, so the handles are
    // collected first.
    std::vector<DPNHANDLE> handles;
    for (auto& [handle, pOp] : m_ops)
        handles.push_back(handle);
    for (DPNHANDLE handle : handles)
        Finish(handle, hr);
}

void CPeerEnumerator::StopAll()
{
    for (auto& [handle, pOp] : m_ops)
    {
        asio::error_code ec;
        pOp->bDone = true;
        pOp->timer.cancel();
        pOp->socket.close(ec);
    }
    m_ops.clear();
}
