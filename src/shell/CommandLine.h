// The command line starts a network game directly: "-host [port]" opens the host screen,
// "-join [address][:port]" the join screen, and "-playersName "name"" names the player for
// either; "-netbattle ..." goes to a network battle at once. Without options the program starts
// with the logo.
#pragma once

#include <cstdint>

class CDDInterModeData;

// The usage text logged with a refused line.
extern const char* const GAME_COMMAND_LINE_USAGE;
// The usage text logged with a refused "-netbattle" line (see NetBattleStartInfo.h), which starts
// the battle screen itself.
extern const char* const GAME_NETBATTLE_USAGE;

// On true, *pnMode is the first screen's number and *ppRecord a new hand-over record (with the
// host or join payload) that the first screen takes over. A non-empty line without "-host" or
// "-join" is refused: a level-200 log line with the usage text, false, nothing returned.
// Options are found by plain, case-sensitive substring search anywhere in the line.
bool GAME_ParseCommandLine(const char* pCommandLine, CDDInterModeData** ppRecord, int* pnMode);

// "-battleSteps <n>" on a "-host" or "-join" line: the player ends each network battle of the lobby
// after n steps, as with the end button (a harness plays the battle to its end). -1 without it, or
// with a number outside 1 to 10000000.
int32_t GAME_GetLobbyBattleEndSteps();
