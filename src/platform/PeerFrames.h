// The peer session's wire format. On its TCP connections every frame is [u32 length][u8 kind][body]
// with length = 1 + body; on its UDP port hosts are searched for with enumeration datagrams.
#pragma once

#include "platform/PeerBytes.h"

#include <vector>

enum EPeerFrameKind : BYTE
{
    FRAME_HELLO = 1,         // joining player -> host: application, name, data, connect data
    FRAME_WELCOME = 2,       // host -> joined player: ids, description, players
    FRAME_REJECT = 3,        // host -> joining player: the reason
    FRAME_PLAYER_ADD = 4,    // host -> players
    FRAME_PLAYER_REMOVE = 5, // host -> players
    FRAME_DATA = 6,          // from, to, application bytes
    FRAME_LEAVE = 7,         // a player leaves
    FRAME_TERMINATE = 8,     // the host ends the session
};

// Enumeration datagrams on the session's UDP port.
constexpr BYTE PEER_ENUM_QUERY_MAGIC[4] = {'P', 'S', 'E', 'Q'};
constexpr BYTE PEER_ENUM_RESPONSE_MAGIC[4] = {'P', 'S', 'E', 'R'};

constexpr DWORD PEER_MAX_FRAME_SIZE = DPN_MAX_MESSAGE_SIZE + 64 * 1024;
constexpr DWORD PEER_MAX_DATAGRAM = 60000;
constexpr DWORD PEER_DEFAULT_PORT = 8080;

// A whole frame: the length, the kind and the body.
std::vector<BYTE> PEER_MakeFrame(BYTE kind, CPeerByteWriter& body);
std::vector<BYTE> PEER_MakeFrame(BYTE kind);
std::vector<BYTE> PEER_MakeDataFrame(DPNID from, DPNID to, const BYTE* pData, size_t nSize);

void PEER_WriteDesc(CPeerByteWriter& w, const SDPNAppDesc& d);
bool PEER_ReadDesc(CPeerByteReader& r, SDPNAppDesc& d);
