// The root folder of the edition flags in force, for the start-up files named by folder rather
// than by file id: "Cirn\", "Bexa\", "Dolv\", "Yarv\", or "" for the edition without one.
#pragma once

#include "shell/GameFlags.h"

inline const char* SHELL_GetEditionFolder()
{
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return "Cirn\\";
    if (g_dwEditionFlags & EDITION_FLAG_BEXA)
        return "Bexa\\";
    if (g_dwEditionFlags & EDITION_FLAG_DOLV)
        return "Dolv\\";
    if (g_dwEditionFlags & EDITION_FLAG_YARV)
        return "Yarv\\";
    return "";
}
