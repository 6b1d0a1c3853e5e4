// The world map's statistics folder: each campaign the map opens writes its statistics afresh, so
// the files of the last one go. Only files go: a folder a player put there is left alone, and a
// file that cannot be removed is logged and left.
#include "worldmap/DDModeWrld.h"

#include "foundation/Log.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace
{
constexpr const char* STATS_FOLDER = "stats";
} // namespace

void CDDModeWrld::ClearStatsFolder()
{
    std::error_code error;
    std::filesystem::create_directories(STATS_FOLDER, error);
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(STATS_FOLDER, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    for (const std::filesystem::path& file : files)
        if (!std::filesystem::remove(file, error))
            LOG_Message(100, "CDDModeWrld::ClearStatsFolder - '%s' could not be removed\n", file.string().c_str());
}
