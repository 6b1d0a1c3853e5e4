/*
 * Builds and checks messages as raw bytes, without unpacking any record.
 * CDPlayManager::HandleMessage relies on DPLAY_CheckMessage, so a type not listed there never
 * reaches a mode.
 */
#include "shell/DPlayMessage.h"

#include <cstring>

namespace
{
bool IsKnownType(BYTE nType)
{
    // Accepts 0 to 13, 15 and 16; 14 is unknown.
    return nType <= DPMSG_CHAT || nType == DPMSG_RESERVED || nType == DPMSG_STOPARMY;
}

bool IsChatSize(DWORD nSize)
{
    return nSize == DPMSG_CHAT_SIZE_LOBBY || nSize == DPMSG_CHAT_SIZE_PREPARATION || nSize == DPMSG_CHAT_SIZE_BATTLE;
}
} // namespace

bool DPLAY_IsAcknowledgedType(BYTE nType)
{
    return IsKnownType(nType) && nType != DPMSG_FRAMEDATA && nType != DPMSG_FRAMEREQUEST && nType != DPMSG_ACK &&
           nType != DPMSG_OPTIONSMENU;
}

bool DPLAY_CheckMessage(const BYTE* pData, DWORD nSize)
{
    if (!pData || nSize == 0)
        return false;
    switch (pData[0])
    {
    case DPMSG_PLAYERLIST_FIRST:
    case DPMSG_PLAYERLIST_SECOND:
    case DPMSG_RESERVED_POSITIONS:
    case DPMSG_GENERALS:
    case DPMSG_BATTLEINFO:
    case DPMSG_TACTICS:
        // The type byte plus four bytes is only a minimum; whoever unpacks the record must still
        // check the rest.
        return nSize >= 1 + 4;
    case DPMSG_FRAMEDATA:
        return nSize >= 1 + 40;
    case DPMSG_READY:
    case DPMSG_START:
    case DPMSG_STOPARMY:
        return nSize == 1;
    case DPMSG_ENDSTEP:
    case DPMSG_FRAMEREQUEST:
        return nSize == 5;
    case DPMSG_ACK:
        // An acknowledgement of an acknowledgement is refused.
        return nSize == 2 && DPLAY_IsAcknowledgedType(pData[1]);
    case DPMSG_OPTIONSMENU:
        return nSize == 2 && pData[1] <= 1;
    case DPMSG_CHAT:
        // The size test comes first and keeps the indexes in range. A lobby text has 403 bytes, so
        // bytes 401 and 402 must be zero.
        return IsChatSize(nSize) && pData[nSize - 1] == 0 && pData[nSize - 2] == 0;
    case DPMSG_RESERVED:
        return true;
    default:
        return false;
    }
}

std::vector<BYTE> DPLAY_BuildMessage(BYTE nType, const void* pPayload, DWORD nPayloadSize)
{
    // Widened before adding, and zero-filled, so a null payload sends zeros.
    std::vector<BYTE> message(1 + static_cast<size_t>(nPayloadSize));
    message[0] = nType;
    if (pPayload && nPayloadSize)
        memcpy(message.data() + 1, pPayload, nPayloadSize);
    return message;
}

bool DPLAY_ReadAck(const BYTE* pData, DWORD nSize, BYTE& nAckedType)
{
    // On failure nAckedType is left untouched.
    if (!pData || nSize != 2 || pData[0] != DPMSG_ACK || !DPLAY_IsAcknowledgedType(pData[1]))
        return false;
    nAckedType = pData[1];
    return true;
}
