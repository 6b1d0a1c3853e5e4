/*
 * Turns the session's records into bytes and back. Each record writes its fields in a fixed order
 * and reads them in the same order through a chain that stops at the first field that fails, so a
 * writer and its reader must change together. Stream bodies are wrapped with a length and a kind,
 * while datagrams start with a four-byte magic instead.
 */
#include "platform/PeerFrames.h"

#include <cstring>
#include <set>

std::vector<BYTE> PEER_MakeFrame(BYTE kind, CPeerByteWriter& body)
{
    CPeerByteWriter frame;
    // The length counts the kind byte but not itself: a body of 8 bytes is announced as 9 and
    // takes 13 bytes in all.
    frame.U32(static_cast<DWORD>(body.Get().size() + 1));
    frame.U8(kind);
    frame.Bytes(body.Get().data(), body.Get().size());
    return std::move(frame.Get());
}

std::vector<BYTE> PEER_MakeFrame(BYTE kind)
{
    CPeerByteWriter empty;
    return PEER_MakeFrame(kind, empty);
}

std::vector<BYTE> PEER_MakeDataFrame(DPNID from, DPNID to, const BYTE* pData, size_t nSize)
{
    CPeerByteWriter w;
    w.U32(from);
    w.U32(to);
    w.Bytes(pData, nSize);
    return PEER_MakeFrame(FRAME_DATA, w);
}

void PEER_WriteDesc(CPeerByteWriter& w, const SDPNAppDesc& d)
{
    w.U32(d.dwFlags);
    w.Guid(d.guidInstance);
    w.Guid(d.guidApplication);
    w.U32(d.dwMaxPlayers);
    w.U32(d.dwCurrentPlayers);
    w.WStr(d.sessionName);
    w.Blob(d.applicationReserved);
}

bool PEER_ReadDesc(CPeerByteReader& r, SDPNAppDesc& d)
{
    // A read that fails midway leaves the earlier fields of d already overwritten, so the result
    // counts only when this returns true.
    return r.U32(d.dwFlags) && r.Guid(d.guidInstance) && r.Guid(d.guidApplication) && r.U32(d.dwMaxPlayers) &&
           r.U32(d.dwCurrentPlayers) && r.WStr(d.sessionName) && r.Blob(d.applicationReserved);
}

void SPeerGreeting::Write(CPeerByteWriter& w) const
{
    w.Guid(guidApplication);
    w.WStr(name);
    w.Blob(data);
    w.Blob(connectData);
}

bool SPeerGreeting::Read(CPeerByteReader& r)
{
    // Requiring the end of the body rejects a greeting with extra bytes behind its last field.
    return r.Guid(guidApplication) && r.WStr(name) && r.Blob(data) && r.Blob(connectData) && r.AtEnd();
}

size_t SPeerGreeting::GetFrameSize() const
{
    // length, kind, application, and the three counted fields
    return 4 + 1 + 16 + 4 + name.size() * 2 + 4 + data.size() + 4 + connectData.size();
}

void SPeerListedPlayer::Write(CPeerByteWriter& w) const
{
    w.U32(dpnid);
    w.WStr(name);
    w.Blob(data);
}

bool SPeerListedPlayer::Read(CPeerByteReader& r)
{
    return r.U32(dpnid) && r.WStr(name) && r.Blob(data) && dpnid != 0;
}

void SPeerWelcome::Write(CPeerByteWriter& w) const
{
    w.U32(dpnidSelf);
    w.U32(dpnidHost);
    PEER_WriteDesc(w, desc);
    w.U32(static_cast<DWORD>(players.size()));
    for (const SPeerListedPlayer& player : players)
        player.Write(w);
}

// The ids must make a session: the host listed, the joining player new to it, no id twice.
bool SPeerWelcome::Read(CPeerByteReader& r)
{
    constexpr size_t SMALLEST_PLAYER = 12; // id and two empty counts
    DWORD nCount = 0;
    players.clear();
    // A count that cannot fit is refused before any player is read: 30 bytes left allow at most 2.
    if (!r.U32(dpnidSelf) || !r.U32(dpnidHost) || !PEER_ReadDesc(r, desc) || !r.U32(nCount) ||
        nCount > r.Left() / SMALLEST_PLAYER)
        return false;
    std::set<DPNID> ids;
    for (DWORD i = 0; i < nCount; ++i)
    {
        SPeerListedPlayer player;
        if (!player.Read(r) || !ids.insert(player.dpnid).second)
            return false;
        players.push_back(std::move(player));
    }
    return r.AtEnd() && dpnidSelf != 0 && dpnidSelf != dpnidHost && ids.count(dpnidHost) && !ids.count(dpnidSelf);
}

std::vector<BYTE> SPeerEnumQuery::ToDatagram() const
{
    CPeerByteWriter w;
    w.Bytes(PEER_ENUM_QUERY_MAGIC, 4);
    w.Guid(guidApplication);
    return std::move(w.Get());
}

bool SPeerEnumQuery::FromDatagram(const BYTE* p, size_t n)
{
    // The exact size, 4 of magic and 16 of identifier, is tested before memcmp, so a short
    // datagram is not read past its end and a longer one is refused.
    if (n != 20 || memcmp(p, PEER_ENUM_QUERY_MAGIC, 4) != 0)
        return false;
    CPeerByteReader r(p + 4, n - 4);
    return r.Guid(guidApplication);
}

std::vector<BYTE> SPeerEnumResponse::ToDatagram() const
{
    CPeerByteWriter w;
    w.Bytes(PEER_ENUM_RESPONSE_MAGIC, 4);
    PEER_WriteDesc(w, desc);
    w.U32(nPort);
    return std::move(w.Get());
}

bool SPeerEnumResponse::FromDatagram(const BYTE* p, size_t n)
{
    if (n < 4 || memcmp(p, PEER_ENUM_RESPONSE_MAGIC, 4) != 0)
        return false;
    CPeerByteReader r(p + 4, n - 4);
    // The port travels as 32 bits, so it is held to the 1 to 65535 that a real port can be.
    return PEER_ReadDesc(r, desc) && r.U32(nPort) && r.AtEnd() && nPort != 0 && nPort <= 0xFFFF;
}
