#include "shell/FilePath.h"

#include "platform/PathResolver.h"

#include <string>

const char* FILE_GetPath(const char* pPath)
{
    static std::string s_resolved;
    s_resolved = pPath ? PLAT_ResolvePath(pPath) : std::string();
    return s_resolved.c_str();
}
