// Folder search: the files of one folder whose names match a pattern with '*' (any run of
// characters) and '?' (any one character), compared without regard to case. The folder part of
// the pattern is resolved like every other path. Matches come in name order, "." and ".." never.
#pragma once

#include "platform/WinTypes.h"

constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

struct WIN32_FIND_DATAA
{
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    char cFileName[MAX_PATH] = {}; // cut to MAX_PATH - 1 characters
};

// One search in progress; null when none.
struct SPlatFind;
using HFINDFILE = SPlatFind*;
inline HFINDFILE const INVALID_FIND_HANDLE = reinterpret_cast<HFINDFILE>(static_cast<intptr_t>(-1));

// The first match into *pData and the search's handle; INVALID_FIND_HANDLE when nothing matches
// or the folder cannot be read.
HFINDFILE PLAT_FindFirstFile(const char* pPattern, WIN32_FIND_DATAA* pData);
// The next match; FALSE after the last.
BOOL PLAT_FindNextFile(HFINDFILE hFind, WIN32_FIND_DATAA* pData);
BOOL PLAT_FindClose(HFINDFILE hFind);
// The pattern test by itself ('*' and '?', case-insensitive for ASCII letters).
bool PLAT_MatchesPattern(const char* pName, const char* pPattern);
