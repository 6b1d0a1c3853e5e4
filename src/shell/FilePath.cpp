/*
 * Hands path resolution to the platform layer, answering null itself beforehand.
 */
#include "shell/FilePath.h"

#include "platform/PathResolver.h"

std::string FILE_GetPath(const char* pPath)
{
    return pPath ? PLAT_ResolvePath(pPath) : std::string();
}
