// The framing of every application message between the two programs: one type byte, then the
// payload (packed records travel as the bytes of their file form). Acknowledged types are answered
// with the two bytes {DPMSG_ACK, type}; their senders resend after 5000 ms until then.
#pragma once

#include "foundation/FileStream.h"
#include "platform/DirectPlay.h"

#include <vector>

enum EDPlayMessageType : BYTE
{
    DPMSG_PLAYERLIST_FIRST = 0,   // lobby: packed CMultiPlayerInfoList
    DPMSG_PLAYERLIST_SECOND = 1,  // lobby: packed CMultiPlayerInfoList
    DPMSG_RESERVED_POSITIONS = 2, // lobby: packed CIntList
    DPMSG_GENERALS = 3,           // lobby: packed person list
    DPMSG_BATTLEINFO = 4,         // preparation: packed battle set-up
    DPMSG_TACTICS = 5,            // preparation: packed formation set
    DPMSG_READY = 6,              // battle: no payload
    DPMSG_ENDSTEP = 7,            // battle: int32
    DPMSG_FRAMEDATA = 8,          // battle: packed CMultiBttlFrameData
    DPMSG_FRAMEREQUEST = 9,       // battle: int32
    DPMSG_ACK = 10,               // any: the acknowledged type
    DPMSG_OPTIONSMENU = 11,       // battle: one byte, 0 or 1
    DPMSG_START = 12,             // lobby: no payload
    DPMSG_CHAT = 13,              // UTF-16 chat text of a fixed room
    DPMSG_RESERVED = 15,          // received and acknowledged by the battle
    DPMSG_STOPARMY = 16,          // battle: no payload
};

// Chat message sizes: the lobby's 201, the preparation screen's 51 and the battle's 256 units.
constexpr DWORD DPMSG_CHAT_SIZE_LOBBY = 1 + 201 * 2;
constexpr DWORD DPMSG_CHAT_SIZE_PREPARATION = 1 + 51 * 2;
constexpr DWORD DPMSG_CHAT_SIZE_BATTLE = 1 + 256 * 2;

// More than this many milliseconds after its last send, an unacknowledged message is sent again.
constexpr DWORD DPLAY_RESEND_AFTER_MS = 4999;

// Types 8, 9, 10 and 11 are never acknowledged.
bool DPLAY_IsAcknowledgedType(BYTE nType);

// Whether a received message may be handed on: a known type whose size fits it (fixed sizes
// exactly, chat texts ending in a zero unit, records at least a version word long). What fails is
// dropped by the receiver.
bool DPLAY_CheckMessage(const BYTE* pData, DWORD nSize);

// The type byte followed by the payload.
std::vector<BYTE> DPLAY_BuildMessage(BYTE nType, const void* pPayload, DWORD nPayloadSize);
// The type byte followed by the record's packed bytes.
template <class TRecord> std::vector<BYTE> DPLAY_BuildRecordMessage(BYTE nType, TRecord& record)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    record.Write(stream);
    const std::vector<BYTE>& bytes = stream.GetMemory();
    return DPLAY_BuildMessage(nType, bytes.data(), static_cast<DWORD>(bytes.size()));
}
// The acknowledged type of a well-formed acknowledgement.
bool DPLAY_ReadAck(const BYTE* pData, DWORD nSize, BYTE& nAckedType);
