// A file the game cannot do without that is missing or damaged. Whoever finds it names it here
// (the log takes the line at the level every screen keeps); the start-up and the main loop then
// tell the player which file it is and end the game with a failure code, never silently. A file
// the game can do without is only named in the log by its reader.
#pragma once

#include <string>

// Names the file (a game path) and what it is ("the main menu's background"); the first file named
// is the one the player is told of.
void DATA_ReportMissingFile(const char* pPath, const char* pWhat);
// The first file named since the start (or the last clear), "" when none.
std::string DATA_GetMissingFile();
// What the player is told: the file and what it is.
std::string DATA_GetMissingFileMessage();
void DATA_ClearMissingFile();
