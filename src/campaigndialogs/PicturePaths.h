// How the campaign's dialogs make their pictures' paths: from a format naming the edition's folder,
// and by cutting a picture's extension to put its size ("Mini", "Small") before it.
#pragma once

#include "shell/EditionPaths.h"

#include <cstddef>
#include <cstdio>
#include <string>

// A picture's extension with its dot (".bmp").
inline constexpr size_t EXTENSION_LENGTH = 4;

// The format with the edition's folder in place of its "%s".
inline std::string EditionFormatted(const char* pFormat)
{
    char path[512];
    std::snprintf(path, sizeof(path), pFormat, GAME_GetEditionDir());
    return path;
}
