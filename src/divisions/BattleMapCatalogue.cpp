/*
 * Refuses a map name by its text before looking on the disk, so a path is built only from a name
 * without folder separators, drive marks or "..".
 */
#include "divisions/BattleMapCatalogue.h"

#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

bool BATTLE_IsPlainMapName(const char* pName)
{
    if (!pName)
        return false;
    // The count stops at 64, so text without a terminator in reach is refused and not read
    // further.
    size_t nLength = strnlen(pName, BATTLE_MAP_NAME_MAX + 1);
    if (nLength == 0 || nLength > BATTLE_MAP_NAME_MAX || strstr(pName, ".."))
        return false;
    for (size_t i = 0; i < nLength; ++i)
    {
        unsigned char c = static_cast<unsigned char>(pName[i]);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

bool BATTLE_IsLocalMapName(const char* pName)
{
    if (!BATTLE_IsPlainMapName(pName))
        return false;
    std::string path = std::string(GAME_GetTerrainDir()) + pName + ".ted";
    std::error_code error;
    return std::filesystem::is_regular_file(FILE_GetPath(path.c_str()), error);
}
