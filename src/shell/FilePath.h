// The hook every data path passes before it is opened or shown to a loader.
#pragma once

// The path as it lies on this disk: backslashes become slashes and each component takes the
// spelling found on disk (see platform/PathResolver.h). The text lives in a buffer of this
// function that the next call overwrites; callers that keep it copy it. Null gives "".
const char* FILE_GetPath(const char* pPath);
