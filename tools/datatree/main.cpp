// Builds the game's data tree into the game folder from the sources in data/:
//     datatree_build <data folder> <game folder> [--force] [--other-editions]
// Outputs newer than their sources and than this program are kept, so a second run is quick. A data
// folder without the source folders is refused before anything is written (exit code 1); a wrong
// command line ends with 2; --help prints the usage.
#include "BuildContext.h"

#include "foundation/Log.h"

#include "ToolArguments.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
constexpr const char* USAGE = "datatree_build <data folder> <game folder> [--force] [--other-editions]";
// The source folders every tree is built from: a data folder without one of them is not ours, and
// nothing is written from it.
constexpr const char* SOURCE_FOLDERS[] = {"battlemaps", "cmn", "fonts", "formations", "persons", "texts", "wrld"};

// Why the data folder cannot be built from, or "".
std::string CheckDataFolder(const std::filesystem::path& dataDir)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec))
        return "the data folder " + dataDir.string() + " is not a folder";
    for (const char* pFolder : SOURCE_FOLDERS)
        if (!std::filesystem::is_directory(dataDir / pFolder, ec))
            return "the data folder " + dataDir.string() + " holds no " + pFolder + " folder";
    return std::string();
}
} // namespace

int main(int argc, char** argv)
{
    if (TOOL_AsksForHelp(argc, argv))
        return TOOL_PrintUsage(USAGE);
    if (argc < 3 || !*argv[1] || !*argv[2])
        return TOOL_WrongCommandLine("datatree_build", "give the data folder and the game folder", USAGE);
    std::error_code ec;
    std::filesystem::path dataDir = std::filesystem::absolute(argv[1], ec);
    std::filesystem::path gameDir = std::filesystem::absolute(argv[2], ec);
    bool bForce = false, bOtherEditions = false;
    for (int i = 3; i < argc; ++i)
    {
        if (strcmp(argv[i], "--force") == 0)
            bForce = true;
        // The files the other editions' battles read, for playing them in tests.
        else if (strcmp(argv[i], "--other-editions") == 0)
            bOtherEditions = true;
        else
            return TOOL_WrongCommandLine("datatree_build", (std::string("unknown option ") + argv[i]).c_str(), USAGE);
    }
    const std::string why = CheckDataFolder(dataDir);
    if (!why.empty())
    {
        fprintf(stderr, "datatree: %s; nothing is written\n", why.c_str());
        return 1;
    }
    auto builderTime = std::filesystem::last_write_time("/proc/self/exe", ec);
    if (ec)
        builderTime = std::filesystem::file_time_type::max();

    std::filesystem::create_directories(gameDir, ec);
    std::filesystem::current_path(gameDir, ec);
    if (ec)
    {
        fprintf(stderr, "datatree: cannot enter %s\n", gameDir.string().c_str());
        return 1;
    }
    // The readers the builder borrows write their notes here, not into the game's log.
    LOG_Open("datatree_log.txt");
    CBuildContext context(dataDir, builderTime, bForce);
    bool bOk = DT_BuildTree(context);
    if (bOk && bOtherEditions)
    {
        DT_BuildOtherEditionBattleFiles(context);
        bOk = context.GetFailures().empty();
    }
    LOG_Close();
    printf("datatree: %d files written, %d up to date in %s\n", context.GetWritten(), context.GetSkipped(),
           gameDir.string().c_str());
    return bOk ? 0 : 1;
}
