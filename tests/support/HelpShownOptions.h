// The game folder's options file for a player who has seen a screen's help pages already: a test
// whose screen starts through GAME_Init (which reads the file) writes it first, so that the screen
// opens without them. The edition's flag words must be set (they name the file's folder).
#pragma once

#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/OptionsInfo.h"

inline bool TEST_WriteOptionsWithHelpShown(int32_t nHelpType)
{
    COptionsInfo options;
    options.m_abHelpShown[nHelpType] = 1;
    return options.SaveToFile(FILE_GetPath(GAME_GetOptionsFileName()).c_str());
}
