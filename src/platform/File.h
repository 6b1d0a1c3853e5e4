// Files of the platform layer: open, read, write, seek, size, times, delete and rename.
// Every path is resolved first (PLAT_ResolvePath).
#pragma once

#include "platform/WinTypes.h"

enum EFileOpenMode
{
    FILEOPEN_READ_EXISTING, // read access; fails when the file is missing
    FILEOPEN_WRITE_CREATE,  // write access; creates the file or truncates it
};

enum EFileSeekOrigin
{
    FILESEEK_BEGIN,
    FILESEEK_CURRENT,
    FILESEEK_END,
};

// A valid handle, or INVALID_HANDLE_VALUE.
HANDLE PLAT_OpenFile(const char* pPath, EFileOpenMode eMode);
bool PLAT_CloseFile(HANDLE hFile);
// Reads up to nBytes; *pnRead gets the count moved (0 at the end of the file).
bool PLAT_ReadFile(HANDLE hFile, void* pBuffer, DWORD nBytes, DWORD* pnRead);
bool PLAT_WriteFile(HANDLE hFile, const void* pBuffer, DWORD nBytes, DWORD* pnWritten);
// Waits until what was written is on the disk (fsync); false when it cannot be, as for a device.
bool PLAT_FlushFile(HANDLE hFile);
// The new position from the start, or -1 when the move fails (the position is then unchanged).
int64_t PLAT_SeekFile(HANDLE hFile, int64_t nDistance, EFileSeekOrigin eOrigin);
// The file's size in bytes, or -1.
int64_t PLAT_GetFileSize(HANDLE hFile);
// Any of the three may be null. Creation time is the status-change time where the disk keeps none.
bool PLAT_GetFileTimes(HANDLE hFile, FILETIME* pCreation, FILETIME* pLastAccess, FILETIME* pLastWrite);

bool PLAT_DeleteFile(const char* pPath);
// Replaces the target by the source in one step (the way saves are made safe).
bool PLAT_RenameFile(const char* pFrom, const char* pTo);
bool PLAT_FileExists(const char* pPath);
// This process's id: names of temporary files that another process must not share.
uint32_t PLAT_GetProcessID();
