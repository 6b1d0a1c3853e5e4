// The debug log "result.txt": lines at or above the threshold are appended and flushed.
#pragma once

#include "platform/WinTypes.h"

// The threshold every screen keeps: only level-200 lines are written.
constexpr DWORD LOG_DEFAULT_THRESHOLD = 101;

HRESULT LOG_Open(const char* pFileName);
// Formats and appends one message when level >= the threshold; the caller's text is written as it
// is (no time stamp, no line end). Opens "result.txt" first when no log is open.
HRESULT LOG_Message(DWORD nLevel, const char* pFormat, ...) __attribute__((format(printf, 2, 3)));
void LOG_WriteTime(DWORD nLevel);
void LOG_Close();
void LOG_SetDumpFileName(const char* pFileName);
const char* LOG_GetDumpFileName();

namespace LogDetail
{
// Lines below this level are dropped; read inline because every unit asks before its trace line.
inline DWORD g_nThreshold = LOG_DEFAULT_THRESHOLD;
} // namespace LogDetail

void LOG_SetThreshold(DWORD nLevel);
inline DWORD LOG_GetThreshold()
{
    return LogDetail::g_nThreshold;
}
