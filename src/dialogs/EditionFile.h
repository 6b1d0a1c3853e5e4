// The dialogs' pictures by their path under the edition's folder.
#pragma once

#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <string>

// The file's path as the program opens it.
inline std::string EditionFile(const char* pRelative)
{
    return FILE_GetPath(GAME_GetEditionPath(pRelative));
}
