// The hook every data path passes before it is opened or shown to a loader.
#pragma once

#include <string>

// The path as it lies on this disk: backslashes become slashes and each component takes the
// spelling found on disk (see platform/PathResolver.h). Returned by value, so that battles on two
// threads each keep their own. Null gives "".
std::string FILE_GetPath(const char* pPath);
