// Path and text-key builders for the running edition, and the fixed tables that turn values
// into text tags or text-block indexes. Results in buffers of the calling thread stay valid until its next call
// of the same function; callers that keep them copy them.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CMyString;

// "Cirn\", "Bexa\", "Dolv\", "Yarv\", or "" for Jusk.
const char* GAME_GetEditionDir();
// The edition folder followed by the relative path.
const char* GAME_GetEditionPath(const char* pRelative);
const char* GAME_GetTerrainDir();
// By value: battles on two threads each build their own replay paths.
std::string GAME_GetReplayDir();
const char* GAME_GetOptionsFileName();
// The map's own mini-map picture when it can be opened, else the default one.
void GAME_GetBattleMinimapPath(const char* pMapName, CMyString& out);
// "LOCALTEXT_%s" when plain; otherwise "LOCALTEXT_STD_%s" in the rooted editions and
// "LOCALTEXT_Jusk_%s" in Jusk.
const char* GAME_MakeTextKey(const char* pName, bool bPlain);
// The battle-map name of a battlefield index; "" for -1 and in the Yarv and Jusk editions.
const char* GAME_GetBattleTerrainName(int32_t nIndex);
// The text tag of a person's background (kinds 0 to 11), null for other kinds.
const char* GAME_GetPersonBackgroundTextKey(int32_t nKind);
// The text tag of a mission's name ("LOCALTEXT_Yarv_MISSION01_NAME" to "..._MISSION30_NAME" for
// missions 1 to 30), "" for any other number: a save records -1 when it was made outside a mission.
const char* GAME_GetMissionNameTag(int32_t nMission);
// The index of a person-type bit; 14 for any value that is none of them.
int32_t GAME_GetPersonTypeIndex(int32_t nTypeBit);
// Always -1: divisions play no sound of their own.
int32_t GAME_GetDivisionSoundId(int32_t, int32_t, int32_t, int32_t);

// Block indexes of the multiplayer screens' settings; -1 for values they do not list.
int32_t GAME_GetHostOptionTextId(int32_t nValue);
int32_t GAME_GetHostSwitchTextId(int32_t nValue);
int32_t GAME_GetJoinOptionTextId(int32_t nValue);
int32_t GAME_GetSetupSwitchTextId(int32_t nValue);
int32_t GAME_GetSetupChoiceTextId(int32_t nValue);
int32_t GAME_GetSetupListTextId(int32_t nValue);
