// fuzz-libs: shell
// Network messages as the receiving program takes them: the framing check every message passes
// before it reaches a mode, then the payload unpacked as that message's receiver does (player
// lists, reserved positions, frame data, step numbers, chat texts, acknowledgements).
#include "FuzzInput.h"
#include "foundation/IntList.h"
#include "shell/DPlayMessage.h"
#include "shell/DPlayResendTable.h"
#include "shell/MultiBttlFrameData.h"
#include "shell/MultiPlayerInfo.h"

#include <cstring>
#include <string>

namespace
{
void Unpack(const BYTE* pData, DWORD nSize)
{
    const BYTE* pPayload = pData + 1;
    const DWORD nPayload = nSize - 1;
    switch (pData[0])
    {
    case DPMSG_PLAYERLIST_FIRST:
    case DPMSG_PLAYERLIST_SECOND:
    {
        CMultiPlayerInfoList players;
        players.UnpackFromBuffer(pPayload, nPayload);
        break;
    }
    case DPMSG_RESERVED_POSITIONS:
    {
        CIntList positions;
        positions.ReadFromBuffer(pPayload, nPayload);
        break;
    }
    case DPMSG_FRAMEDATA:
    {
        CMultiBttlFrameData frame;
        frame.UnpackFromBuffer(pPayload, nPayload);
        break;
    }
    case DPMSG_ENDSTEP:
    case DPMSG_FRAMEREQUEST:
    {
        int32_t nStep = 0;
        memcpy(&nStep, pPayload, sizeof(nStep));
        break;
    }
    case DPMSG_CHAT:
    {
        // A chat text ends in its zero unit; it is read as the text it holds.
        std::u16string text(nPayload / 2, u'\0');
        memcpy(text.data(), pPayload, text.size() * 2);
        volatile size_t nLength = std::char_traits<char16_t>::length(text.c_str());
        (void)nLength;
        break;
    }
    case DPMSG_ACK:
    {
        BYTE nType = 0;
        if (!DPLAY_ReadAck(pData, nSize, nType))
            __builtin_trap();
        CDPlayResendTable table;
        table.OnSent(-1, nType, 0);
        table.OnAcknowledged(1, nType);
        if (!table.IsAcknowledged(1, nType) || !table.NeedsResend(0, nType, 5000))
            __builtin_trap();
        break;
    }
    default:
        break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    BYTE nAcked = 0;
    DPLAY_ReadAck(pData, static_cast<DWORD>(nSize), nAcked);
    if (!DPLAY_CheckMessage(pData, static_cast<DWORD>(nSize)))
        return 0;
    // The framing is the builder's: what passes is a type byte and its payload.
    if (DPLAY_BuildMessage(pData[0], pData + 1, static_cast<DWORD>(nSize - 1)) !=
        std::vector<BYTE>(pData, pData + nSize))
        __builtin_trap();
    Unpack(pData, static_cast<DWORD>(nSize));
    return 0;
}
