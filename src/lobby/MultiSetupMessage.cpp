/*
 * Builds and reads the lobby's messages for players, closed slots, start and chat. Each reader
 * first empties its output, if it has one, then checks the type byte before it looks at the
 * payload. Lists are parsed into the output and only then checked for range and repeats, so a
 * failure there empties the output again. Every refusal goes through MULTISETUP_Refuse, whose
 * false is the reader's own result.
 */
#include "lobby/MultiSetupMessage.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
bool MULTISETUP_HasType(const BYTE* pData, DWORD nSize, BYTE nType)
{
    // The order matters: the first byte is read only once the pointer and the size allow it.
    return pData && nSize >= 1 && pData[0] == nType;
}

bool MULTISETUP_IsSlotOrNone(int32_t nSlot)
{
    return nSlot >= -1 && nSlot < MULTISETUP_SLOT_COUNT;
}

bool MULTISETUP_IsPlayerRecordInRange(const CMultiPlayerInfo& player)
{
    return MULTISETUP_IsSlotOrNone(player.m_nOrderKey) && player.m_nSide >= 0 &&
           player.m_nSide < MULTISETUP_TEAM_COUNT && player.m_nColour >= -1 &&
           player.m_nColour < MULTISETUP_COLOUR_COUNT && MULTISETUP_IsSlotOrNone(player.m_nArmy) &&
           player.m_nNation >= -1;
}

bool MULTISETUP_ArePlayersInRange(const CMultiPlayerInfoList& players)
{
    if (players.GetCount() > MULTISETUP_SLOT_COUNT)
        return false;
    std::set<int32_t> slotsHeld;
    for (const CMultiPlayerInfo* pPlayer : players)
    {
        if (!MULTISETUP_IsPlayerRecordInRange(*pPlayer))
            return false;
        // Only real slots must be distinct; two players may both have -1, no slot.
        if (pPlayer->m_nOrderKey >= 0 && !slotsHeld.insert(pPlayer->m_nOrderKey).second)
            return false;
    }
    return true;
}

// Reads the record from the payload, which it must fill exactly: no byte short, none left over.
template <class TRecord> bool MULTISETUP_ReadWholePayload(const BYTE* pData, DWORD nSize, TRecord& record)
{
    // The stream starts behind the type byte, so a message of nSize bytes must end at position
    // nSize - 1.
    CFileStream stream;
    if (nSize < 2 || !stream.OpenMemoryForRead(pData + 1, nSize - 1))
        return false;
    return record.Read(stream) && stream.GetPosition() == nSize - 1;
}

bool MULTISETUP_AreClosedSlotsInRange(const CIntList& closedSlots)
{
    if (closedSlots.GetCount() > MULTISETUP_SLOT_COUNT)
        return false;
    std::set<int32_t> seen;
    // The list counts its entries from 1.
    for (int32_t n = 1; n <= closedSlots.GetCount(); ++n)
    {
        // Starts out of range, so an entry that GetAt did not fill is refused.
        int32_t nSlot = -1;
        closedSlots.GetAt(n, nSlot);
        if (nSlot < 0 || nSlot >= MULTISETUP_SLOT_COUNT || !seen.insert(nSlot).second)
            return false;
    }
    return true;
}
} // namespace

bool MULTISETUP_Refuse(const char* pWhat)
{
    LOG_Message(75, "Set-up lobby: refused a %s message\n", pWhat);
    return false;
}

std::vector<BYTE> MULTISETUP_BuildPlayersMessage(BYTE nType, CMultiPlayerInfoList& players)
{
    return DPLAY_BuildRecordMessage(nType, players);
}

std::vector<BYTE> MULTISETUP_BuildClosedSlotsMessage(const CIntList& closedSlots)
{
    // The record is built from a copy, which leaves the caller's const list alone.
    CIntList copy(closedSlots);
    return DPLAY_BuildRecordMessage(MULTISETUP_MSG_CLOSED_SLOTS, copy);
}

std::vector<BYTE> MULTISETUP_BuildStartMessage()
{
    return DPLAY_BuildMessage(MULTISETUP_MSG_START, nullptr, 0);
}

std::vector<BYTE> MULTISETUP_BuildChatMessage(const std::u16string& text)
{
    std::vector<BYTE> message(MULTISETUP_CHAT_MESSAGE_SIZE, 0);
    message[0] = MULTISETUP_MSG_CHAT;
    // A text of 250 units is cut to 200, or 400 bytes behind the type byte; the last two of the
    // 403 bytes stay zero, as the reader demands.
    const size_t nUnits = std::min(text.size(), static_cast<size_t>(MULTISETUP_CHAT_MAX_CHARS));
    memcpy(message.data() + 1, text.data(), nUnits * sizeof(char16_t));
    return message;
}

bool MULTISETUP_ReadPlayersMessage(const BYTE* pData, DWORD nSize, BYTE nType, CMultiPlayerInfoList& players)
{
    players.Clear(true);
    // The expected type must itself be one of the two player lists, so a caller's wrong nType is
    // refused even when the message carries it.
    if ((nType != MULTISETUP_MSG_PLAYERS && nType != MULTISETUP_MSG_COMPUTER_PLAYERS) ||
        !MULTISETUP_HasType(pData, nSize, nType))
        return MULTISETUP_Refuse("player-list");
    if (!MULTISETUP_ReadWholePayload(pData, nSize, players) || !MULTISETUP_ArePlayersInRange(players))
    {
        players.Clear(true);
        return MULTISETUP_Refuse("player-list");
    }
    return true;
}

bool MULTISETUP_ReadClosedSlotsMessage(const BYTE* pData, DWORD nSize, CIntList& closedSlots)
{
    closedSlots.RemoveAll();
    if (!MULTISETUP_HasType(pData, nSize, MULTISETUP_MSG_CLOSED_SLOTS) ||
        !MULTISETUP_ReadWholePayload(pData, nSize, closedSlots) || !MULTISETUP_AreClosedSlotsInRange(closedSlots))
    {
        closedSlots.RemoveAll();
        return MULTISETUP_Refuse("closed-slot");
    }
    return true;
}

bool MULTISETUP_ReadStartMessage(const BYTE* pData, DWORD nSize)
{
    if (!MULTISETUP_HasType(pData, nSize, MULTISETUP_MSG_START) || nSize != 1)
        return MULTISETUP_Refuse("start");
    return true;
}

bool MULTISETUP_ReadChatMessage(const BYTE* pData, DWORD nSize, std::u16string& text)
{
    text.clear();
    // The size is compared before the last two bytes are read, so those indexes lie inside the
    // message.
    if (!MULTISETUP_HasType(pData, nSize, MULTISETUP_MSG_CHAT) || nSize != MULTISETUP_CHAT_MESSAGE_SIZE ||
        pData[nSize - 1] != 0 || pData[nSize - 2] != 0)
        return MULTISETUP_Refuse("chat");
    for (int32_t i = 0; i < MULTISETUP_CHAT_MAX_CHARS; ++i)
    {
        // Low byte first: 0x41 then 0x00 gives u'A'. The last round, i = 199, reads bytes 399 and
        // 400, just before the closing zero unit.
        const char16_t unit = static_cast<char16_t>(pData[1 + 2 * i] | (pData[2 + 2 * i] << 8));
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return true;
}

bool MULTISETUP_IsSameVersion(const CMyWideString& peerVersion, const CMyWideString& localVersion)
{
    // An empty peer version never matches, not even an empty local one.
    return peerVersion.GetLength() > 0 && peerVersion.GetStdString() == localVersion.GetStdString();
}
