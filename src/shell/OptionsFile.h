// The options file of the running edition and the program's options record (g_pOptionsInfo).
// The file is written in one place, GAME_WriteOptions, called where a setting changes (the intro
// and main menu storing the version, the options dialogs applying what the player chose), never
// at exit and never from a destructor.
#pragma once

// Reads the file over the record; false (the record kept) without a record, a file or a known
// version.
bool GAME_ReadOptions();
// Writes the record to the file through a temporary file renamed over the old one; false, with a
// log line and the old file kept, when that fails or there is no record.
bool GAME_WriteOptions();
