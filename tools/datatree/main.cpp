// Builds the game's data tree into the game folder from the sources in data/:
//     datatree_build <data folder> <game folder> [--force] [--other-editions]
// Outputs newer than their sources and than this program are kept, so a second run is quick.
#include "BuildContext.h"

#include "foundation/Log.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        fprintf(stderr, "usage: %s <data folder> <game folder> [--force] [--other-editions]\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::path dataDir = std::filesystem::absolute(argv[1], ec);
    std::filesystem::path gameDir = std::filesystem::absolute(argv[2], ec);
    bool bForce = false, bOtherEditions = false;
    for (int i = 3; i < argc; ++i)
    {
        bForce = bForce || strcmp(argv[i], "--force") == 0;
        // The files the other editions' battles read, for playing them in tests.
        bOtherEditions = bOtherEditions || strcmp(argv[i], "--other-editions") == 0;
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
