#include "campaign/MapDataFiles.h"

#include "ui/MyImage.h"

#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "platform/File.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <filesystem>
#include <system_error>

namespace
{
// The game's own world is the Cirn edition's, the edition the game runs.
constexpr const char* GAME_WORLD_ROOT = "Cirn\\";

std::string Resolved(const std::string& relative)
{
    return relative.empty() ? std::string() : PLAT_ResolvePath(relative.c_str());
}

// The edition's path, or the game's world's when only that one is there.
std::string Chosen(const std::string& own, const std::string& game)
{
    if (own.empty() || (!PLAT_FileExists(own.c_str()) && !game.empty() && PLAT_FileExists(game.c_str())))
        return game.empty() ? own : game;
    return own;
}
} // namespace

std::string MAPDATA_FilePath(int nFileId)
{
    return Chosen(Resolved(FILE_GetFileName(nFileId)), Resolved(FILE_GetCirnFileName(nFileId)));
}

EEdition MAPDATA_PictureEdition(int nFileId)
{
    const std::string game = Resolved(FILE_GetCirnFileName(nFileId));
    const std::string chosen = Chosen(Resolved(FILE_GetFileName(nFileId)), game);
    return !game.empty() && chosen == game ? EDITION_CIRN : GAME_GetEdition();
}

std::string MAPDATA_EditionPath(const char* pRelative)
{
    return Chosen(Resolved(GAME_GetEditionPath(pRelative)), Resolved(std::string(GAME_WORLD_ROOT) + pRelative));
}

bool MAPDATA_Exists(const std::string& path)
{
    return !path.empty() && PLAT_FileExists(path.c_str());
}

bool MAPDATA_LoadPicture(const std::string& path, CMyImage& image)
{
    if (!MAPDATA_Exists(path) || FAILED(image.LoadBmp(path.c_str())) || image.GetWidth() <= 0 || image.GetHeight() <= 0)
    {
        LOG_Message(100, "The world map's colour map '%s' is missing or does not read\n", path.c_str());
        return false;
    }
    return true;
}

bool MAPDATA_OpenForRead(const std::string& path, CFileStream& stream)
{
    if (stream.Open(path.c_str(), "rb"))
        return true;
    LOG_Message(100, "The world map's file '%s' cannot be opened\n", path.c_str());
    return false;
}

void MAPDATA_MakeFolderOf(const std::string& path)
{
    std::error_code error;
    if (!path.empty())
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
}

bool MAPDATA_WriteCache(const std::string& path, const std::function<bool(CFileStream&)>& writeRecord)
{
    MAPDATA_MakeFolderOf(path);
    if (!path.empty() && STREAM_WriteSharedFileSafely(path.c_str(), writeRecord))
        return true;
    LOG_Message(100, "The world map's cache file '%s' could not be written\n", path.c_str());
    return false;
}
