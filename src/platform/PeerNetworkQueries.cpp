// The host's side of enumeration: queries arrive on the session's UDP port, the main thread's
// handler decides whether to be found, and the answer describes the session.
#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

namespace
{
// Searches waiting for the main thread's answer; more are not queued, so that a flood of them
// costs the host nothing but reading them.
constexpr size_t MAX_WAITING_QUERIES = 32;
} // namespace

void CPeerNetwork::ReceiveQuery()
{
    if (!m_pQuerySocket)
        return;
    asio::ip::udp::socket* pSocket = m_pQuerySocket.get();
    pSocket->async_receive_from(asio::buffer(m_queryRx), m_queryFrom,
                                [this, pSocket](const asio::error_code& ec, size_t n)
                                {
                                    if (ec == asio::error::operation_aborted)
                                        return; // closed; a socket opened since has its own receive
                                    if (pSocket != m_pQuerySocket.get())
                                        return;
                                    if (!ec)
                                        HandleQuery(n);
                                    ReceiveQuery();
                                });
}

void CPeerNetwork::HandleQuery(size_t n)
{
    SPeerEnumQuery query;
    if (!query.FromDatagram(m_queryRx.data(), n))
        return Drop("a search that does not read, from " + m_queryFrom.address().to_string());
    if (query.guidApplication != m_desc.guidApplication || m_eRole != ROLE_HOST ||
        m_queriesByToken.size() >= MAX_WAITING_QUERIES)
        return;
    uint64_t nToken = m_nextToken++;
    m_queriesByToken[nToken] = m_queryFrom;
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_ENUM_HOSTS_QUERY;
    p->nToken = nToken;
    p->address.SetHostName(m_queryFrom.address().to_string());
    p->address.SetPort(m_queryFrom.port());
    Queue(std::move(p));
}

void CPeerNetwork::AnswerQuery(uint64_t nToken, bool bAnswer)
{
    auto it = m_queriesByToken.find(nToken);
    if (it == m_queriesByToken.end())
        return;
    asio::ip::udp::endpoint to = it->second;
    m_queriesByToken.erase(it);
    if (!bAnswer || !m_pQuerySocket || m_eRole != ROLE_HOST)
        return;
    SPeerEnumResponse response;
    response.desc = m_desc;
    response.desc.dwCurrentPlayers = static_cast<DWORD>(m_players.size());
    response.nPort = m_nPort;
    auto pBytes = std::make_shared<std::vector<BYTE>>(response.ToDatagram());
    if (pBytes->size() > PEER_MAX_DATAGRAM)
        return;
    m_pQuerySocket->async_send_to(asio::buffer(*pBytes), to, [pBytes](const asio::error_code&, size_t) {});
}
