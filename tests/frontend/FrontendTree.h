// The data tree the screens load: built once beside the test program from data/ (the first test
// process builds it, the others wait on the lock; later runs find it up to date) and copied into
// each test's fresh folder, where the screens may rewrite their files freely (its pictures, sounds
// and movies are links: a test replaces one, never writes into it; see TreeCopy.h). A program compiled
// with GAME_BUILT_TREE_DIR copies the tree the build made instead.
#pragma once

#include "BuildContext.h"
#include "platform/PathResolver.h"
#include "support/TreeCopy.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

inline bool FRONTEND_CopyTreeInto(const std::filesystem::path& target)
{
#ifdef GAME_BUILT_TREE_DIR
    // The tree the build made for the tests (target built_tree) is the same tree, already made: the
    // stamp beside it says it is whole.
    const std::filesystem::path built = GAME_BUILT_TREE_DIR;
    const std::filesystem::path stamp = built.string() + ".stamp";
    if (std::filesystem::exists(stamp))
    {
        // Tests running inside the shared tree write into it (replays, logs) while this copies it: a
        // file that comes or goes mid-copy fails the copy, which is then made again.
        for (int nAttempt = 0; nAttempt < 10; ++nAttempt)
        {
            if (nAttempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::error_code copied;
            TEST_CopyTreeSharingMedia(built, target, copied, std::filesystem::last_write_time(stamp, copied));
            if (!copied)
                return true;
            if (::testing::Test::HasFailure())
                return false; // the tree itself is spoilt: no second copy mends it
        }
        return false;
    }
#endif
    std::filesystem::path home = std::filesystem::path(GAME_TEST_BINARY_DIR);
    std::filesystem::path tree = home / "frontend_tree";
    std::error_code ec;
    std::filesystem::create_directories(tree, ec);
    int lock = open((home / "frontend_tree.lock").c_str(), O_CREAT | O_RDWR, 0644);
    flock(lock, LOCK_EX);
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(tree, ec);
    PLAT_ClearPathCache();
    auto programTime = std::filesystem::last_write_time("/proc/self/exe", ec);
    if (ec)
        programTime = std::filesystem::file_time_type::max();
    CBuildContext context(GAME_DATA_DIR, programTime, false);
    bool bBuilt = DT_BuildTree(context);
    std::filesystem::current_path(previous, ec);
    PLAT_ClearPathCache();
    if (bBuilt)
        TEST_CopyTreeSharingMedia(tree, target, ec);
    flock(lock, LOCK_UN);
    close(lock);
    return bBuilt && !ec;
}
