// Text start-up: fills the local text manager with the text-tag index, the four name maps, the
// font style names and the local text file, in that order; and the name lookups the campaign code
// uses before and after the maps exist.
#pragma once

#include "foundation/MyString.h"
#include "foundation/TextMaps.h"

#include <string>

class CTextBlock;

constexpr int32_t LOCAL_TEXT_CAPACITY = 5135;
constexpr int32_t NUM_FONT_STYLES = 31;
// The block a nation or person name that is found nowhere stands for.
constexpr int32_t UNKNOWN_NATION_NAME_INDEX = 3177;

// Creates g_pLocalTextManager (5135 blocks) and fills it; missing files leave their part empty.
// Sets g_pCurrentMode to null, as the mode framework expects before the first screen.
void GAME_InitLocalText();
// Deletes the text manager and the text-tag index (the name maps stay until the process ends).
void GAME_FreeLocalText();

// The text-tag index: "%sdata\cmn\cmn_data_EnglishTextDefs.map" in the edition folder.
void GAME_LoadTextDefinitions(CStrToIntMap& map);
// The same from a given file: int32 count, then count entries {tag with its zero byte, int32
// block index}; a later tag replaces an earlier one. A file that cannot be opened leaves the map
// as it is; a count the file cannot hold, or an entry cut short, ends the read with a log line
// and keeps the entries before it. False in both cases.
bool GAME_ReadTextDefinitions(CStrToIntMap& map, const char* pPath);
std::string GAME_GetTextDefinitionsPath();

// The four name maps from the name lookup file (file id 5).
void GAME_LoadCityNames(CStrToIntMap& map);
void GAME_LoadNationNames(CStrToIntMap& map);
void GAME_LoadPersonNames(CStrToIntMap& map);
void GAME_LoadSpecialItemNames(CStrToIntMap& map);

// The 31 font style names, ids 0 to 30, into the text manager's font-name map.
void GAME_RegisterFontStyleNames();
const char* GAME_GetFontStyleName(int32_t nFontID);
// Font id 0 to 30 to its picture (file id 9905 + id) and its look-up file (9804 + id).
void GAME_FillFontFileMaps(CIntToStrMap& pictures, CIntToStrMap& lookups);
// The same into the font manager's two maps; emptied again at shutdown.
void GAME_InitFontFileMaps();
void GAME_FreeFontFileMaps();

// Block index of a city name; the unknown-castle text's index when it is found nowhere.
int32_t GAME_LookupCityNameId(const CMyString& name);
// Block index of a nation name, else of a person name; 3177 when it is found nowhere.
int32_t GAME_LookupNationNameId(const char* pName);
// Block index of a person's name or name key: through the person-name map once text start-up has
// installed it, else from the name lookup file, names compared without regard to case. False when
// it is found nowhere (the caller decides what the player sees then).
bool GAME_FindPersonNameIndex(const char* pName, int32_t& nIndex);
// The text block of a special item's name; null when it is found nowhere.
CTextBlock* GAME_LookupSpecialItemNameId(const char* pName);
// The text of an event message of one kind (0 to 7); "Unknown" when it is found nowhere.
const WCHAR* GAME_GetEventMessageText(int32_t nKind, int32_t nEventId);
