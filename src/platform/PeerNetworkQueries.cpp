// The host's side of enumeration: queries arrive on the session's UDP port, the main thread's
// handler decides whether to be found, and the answer describes the session.
#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <cstring>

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
    SGuid guid;
    if (n != 20 || memcmp(m_queryRx.data(), PEER_ENUM_QUERY_MAGIC, 4) != 0)
        return CountDropped();
    CPeerByteReader r(m_queryRx.data() + 4, n - 4);
    if (!r.Guid(guid) || guid != m_desc.guidApplication || m_eRole != ROLE_HOST)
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
    CPeerByteWriter w;
    w.Bytes(PEER_ENUM_RESPONSE_MAGIC, 4);
    SDPNAppDesc desc = m_desc;
    desc.dwCurrentPlayers = static_cast<DWORD>(m_players.size());
    PEER_WriteDesc(w, desc);
    w.U32(m_nPort);
    if (w.Get().size() > PEER_MAX_DATAGRAM)
        return;
    auto pBytes = std::make_shared<std::vector<BYTE>>(std::move(w.Get()));
    m_pQuerySocket->async_send_to(asio::buffer(*pBytes), to, [pBytes](const asio::error_code&, size_t) {});
}
