/*
 * Both functions resolve the options file name anew on each call and pass the path to the global
 * record, whose own load and save do the work.
 */
#include "shell/OptionsFile.h"

#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/OptionsInfo.h"

#include <string>

bool GAME_ReadOptions()
{
    return g_pOptionsInfo && g_pOptionsInfo->LoadFromFile(FILE_GetPath(GAME_GetOptionsFileName()).c_str());
}

bool GAME_WriteOptions()
{
    LOG_Message(25, "::GAME_WriteOptions\n");
    if (!g_pOptionsInfo)
        return false;
    if (g_pOptionsInfo->SaveToFile(FILE_GetPath(GAME_GetOptionsFileName()).c_str()))
        return true;
    LOG_Message(100, "The options file %s could not be written.\n", GAME_GetOptionsFileName());
    return false;
}
