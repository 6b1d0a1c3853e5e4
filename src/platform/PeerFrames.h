// The peer session's wire format. On its TCP connections every frame is [u32 length][u8 kind][body]
// with length = 1 + body; on its UDP port hosts are searched for with enumeration datagrams.
// The records below are the bodies of the session's own frames: each writes itself, and each
// reader takes outside bytes, checks every count against what is left and fails cleanly.
#pragma once

#include "platform/PeerBytes.h"

#include <string>
#include <vector>

enum EPeerFrameKind : BYTE
{
    FRAME_HELLO = 1,         // joining player -> host: SPeerGreeting
    FRAME_WELCOME = 2,       // host -> joined player: SPeerWelcome
    FRAME_REJECT = 3,        // host -> joining player: the reason (u32)
    FRAME_PLAYER_ADD = 4,    // host -> players: SPeerListedPlayer
    FRAME_PLAYER_REMOVE = 5, // host -> players: the id (u32)
    FRAME_DATA = 6,          // from, to, application bytes
    FRAME_LEAVE = 7,         // a player leaves
    FRAME_TERMINATE = 8,     // the host ends the session
};

// Enumeration datagrams on the session's UDP port.
constexpr BYTE PEER_ENUM_QUERY_MAGIC[4] = {'P', 'S', 'E', 'Q'};
constexpr BYTE PEER_ENUM_RESPONSE_MAGIC[4] = {'P', 'S', 'E', 'R'};

// The largest frame of a player: a message at the sender's cap and the frame's own fields.
constexpr DWORD PEER_MAX_FRAME_SIZE = DPN_MAX_MESSAGE_SIZE + 64 * 1024;
// The largest frame before the greeting, the greeting included: a stranger gets no more.
constexpr DWORD PEER_MAX_GREETING_SIZE = 64 * 1024;
constexpr DWORD PEER_MAX_DATAGRAM = 60000;
constexpr DWORD PEER_DEFAULT_PORT = 8080;

// A whole frame: the length, the kind and the body.
std::vector<BYTE> PEER_MakeFrame(BYTE kind, CPeerByteWriter& body);
std::vector<BYTE> PEER_MakeFrame(BYTE kind);
std::vector<BYTE> PEER_MakeDataFrame(DPNID from, DPNID to, const BYTE* pData, size_t nSize);

void PEER_WriteDesc(CPeerByteWriter& w, const SDPNAppDesc& d);
bool PEER_ReadDesc(CPeerByteReader& r, SDPNAppDesc& d);

// What a joining player says first.
struct SPeerGreeting
{
    SGuid guidApplication;
    std::u16string name;
    std::vector<BYTE> data;
    std::vector<BYTE> connectData;

    void Write(CPeerByteWriter& w) const;
    bool Read(CPeerByteReader& r); // the whole body
    // The frame's size, length field included.
    size_t GetFrameSize() const;
};

// A player as the host lists it to the others.
struct SPeerListedPlayer
{
    DPNID dpnid = 0;
    std::u16string name;
    std::vector<BYTE> data;

    void Write(CPeerByteWriter& w) const;
    bool Read(CPeerByteReader& r); // a nonzero id
};

// The host's answer to an accepted greeting: the player's id, the host's, the session and the
// players already in it (the host among them, the joining player not).
struct SPeerWelcome
{
    DPNID dpnidSelf = 0;
    DPNID dpnidHost = 0;
    SDPNAppDesc desc;
    std::vector<SPeerListedPlayer> players;

    void Write(CPeerByteWriter& w) const;
    bool Read(CPeerByteReader& r); // the whole body
};

// A search for sessions of one application.
struct SPeerEnumQuery
{
    SGuid guidApplication;

    std::vector<BYTE> ToDatagram() const;
    bool FromDatagram(const BYTE* p, size_t n);
};

// A host's reply to a search: its session and the port to join at.
struct SPeerEnumResponse
{
    SDPNAppDesc desc;
    DWORD nPort = 0;

    std::vector<BYTE> ToDatagram() const;
    bool FromDatagram(const BYTE* p, size_t n);
};
