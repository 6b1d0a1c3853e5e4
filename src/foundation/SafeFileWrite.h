// Writing a player's file (options, saved games, profiles) so that a failure never leaves a
// half-written file behind: the record goes to a temporary name beside the file, and only a
// complete, closed copy is renamed over the old one.
#pragma once

#include "foundation/FileStream.h"

#include <functional>

// The temporary name used for pPath: the same name with ".tmp" appended, in the same folder.
std::string STREAM_GetTemporaryName(const char* pPath);

// Writes the record into the file at temporary (for pPath), flushed to the disk and closed, and
// renames nothing: for a file that must be put in place together with another. False, with the
// same log line as below and the temporary file removed, when any of it fails.
bool STREAM_WriteTemporaryFile(const char* pPath, const std::string& temporary,
                               const std::function<bool(CFileStream&)>& writeRecord);

// Opens the temporary file, lets writeRecord fill it, flushes it to the disk, closes it and renames
// it over pPath. False, with a level-200 log line and the old file untouched, when the open, any
// write (writeRecord returning false), the flush, the close or the rename fails; the temporary file
// is then removed.
bool STREAM_WriteFileSafely(const char* pPath, const std::function<bool(CFileStream&)>& writeRecord);

// The same for a cache that several writers may make at once (move-cost tables computed by two
// campaigns started side by side): each writer's temporary name is its own (the process and a
// count of the process's writes), so that no writer renames another's half-written bytes. Every
// writer writes the same bytes; the last rename wins.
bool STREAM_WriteSharedFileSafely(const char* pPath, const std::function<bool(CFileStream&)>& writeRecord);
