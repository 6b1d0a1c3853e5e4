// Turns the program's Windows-style relative paths into paths on this disk.
#pragma once

#include <string>

// Backslashes become slashes and each component is matched case-insensitively against what is on
// disk, so "Data\Cmn\X.TXT" finds "data/cmn/x.txt". Components that do not exist yet keep the
// spelling given (so files can be created). Folder listings are cached and re-read on a miss.
std::string PLAT_ResolvePath(const char* pPath);

// Forgets the cached folder listings (tests that rename folders under the resolver call this).
void PLAT_ClearPathCache();
