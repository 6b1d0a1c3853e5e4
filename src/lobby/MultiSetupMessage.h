// The set-up lobby's messages (the army's are in MultiSetupArmyMessage.h, on the persons) between the two peers: one
// type byte, then the payload (packed lists travel as the bytes of their file form). Every reader treats the message as
// outside input: the declared size must match what the payload holds, counts and values must fit the lobby's two slots,
// and what fails is refused (false, a log line) before anything of it is used.
#pragma once

#include "foundation/IntList.h"
#include "foundation/MyWideString.h"
#include "shell/DPlayMessage.h"
#include "shell/MultiPlayerInfo.h"

#include <string>
#include <vector>

constexpr BYTE MULTISETUP_MSG_COMPUTER_PLAYERS = DPMSG_PLAYERLIST_FIRST;
constexpr BYTE MULTISETUP_MSG_PLAYERS = DPMSG_PLAYERLIST_SECOND;
constexpr BYTE MULTISETUP_MSG_CLOSED_SLOTS = DPMSG_RESERVED_POSITIONS;
constexpr BYTE MULTISETUP_MSG_ARMY = DPMSG_GENERALS;
constexpr BYTE MULTISETUP_MSG_START = DPMSG_START;
constexpr BYTE MULTISETUP_MSG_CHAT = DPMSG_CHAT;

// The lobby's two slots, the colours of its pool and its two teams.
constexpr int32_t MULTISETUP_SLOT_COUNT = 2;
constexpr int32_t MULTISETUP_COLOUR_COUNT = 18;
constexpr int32_t MULTISETUP_TEAM_COUNT = 2;
// A chat line holds at most 200 units; its message always carries 201, the last one zero.
constexpr int32_t MULTISETUP_CHAT_MAX_CHARS = 200;
constexpr DWORD MULTISETUP_CHAT_MESSAGE_SIZE = DPMSG_CHAT_SIZE_LOBBY;

// Builders: the bytes a sender hands to the session.
std::vector<BYTE> MULTISETUP_BuildPlayersMessage(BYTE nType, CMultiPlayerInfoList& players);
std::vector<BYTE> MULTISETUP_BuildClosedSlotsMessage(const CIntList& closedSlots);
std::vector<BYTE> MULTISETUP_BuildStartMessage();
// The text cut to 200 units, padded with zero units to 201.
std::vector<BYTE> MULTISETUP_BuildChatMessage(const std::u16string& text);

// Readers: each checks the type byte, the size and the payload; on refusal the output is left
// empty. Player lists (types 0 and 1) hold at most two records, each with a slot of -1, 0 or 1 (no
// two records on one slot), a team 0 or 1, a colour -1 to 17, an army -1, 0 or 1 and a nation of
// -1 or more.
bool MULTISETUP_ReadPlayersMessage(const BYTE* pData, DWORD nSize, BYTE nType, CMultiPlayerInfoList& players);
// At most two distinct slot numbers, each 0 or 1.
bool MULTISETUP_ReadClosedSlotsMessage(const BYTE* pData, DWORD nSize, CIntList& closedSlots);
bool MULTISETUP_ReadStartMessage(const BYTE* pData, DWORD nSize);
// Exactly 403 bytes whose last unit is zero; the text ends at its first zero unit.
bool MULTISETUP_ReadChatMessage(const BYTE* pData, DWORD nSize, std::u16string& text);

// Whether a peer's game description was made by this very version of the program (the join screen
// refuses a host of another version).
bool MULTISETUP_IsSameVersion(const CMyWideString& peerVersion, const CMyWideString& localVersion);

// Logs the refusal of a message of the kind named; always false.
bool MULTISETUP_Refuse(const char* pWhat);
