// The data tree beside the test program, shared by the data-tree tests: built incrementally like the
// game's, the first test process builds it (the others wait on the lock) and later runs find it up
// to date. Each test runs inside the tree.
//
// A program that links no builder (the battle's tests, which stay as headless as the models) is
// compiled with GAME_BUILT_TREE_DIR: the build has made that tree beforehand with the builder
// program (target built_tree), and the tests only enter it.
#pragma once

#ifndef GAME_BUILT_TREE_DIR
#include "BuildContext.h"
#endif

#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

class CSharedTreeTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_previous = std::filesystem::current_path();
#ifdef GAME_BUILT_TREE_DIR
        s_tree = GAME_BUILT_TREE_DIR;
        // The build writes the stamp once the builder has made the whole tree.
        s_bBuilt = std::filesystem::exists(s_tree.string() + ".stamp");
        if (s_bBuilt)
            std::filesystem::current_path(s_tree);
        PLAT_ClearPathCache();
#else
        s_tree = s_previous / "datatree_tree";
        std::filesystem::create_directories(s_tree);
        const int lock = open((s_previous / "datatree_tree.lock").c_str(), O_CREAT | O_RDWR, 0644);
        flock(lock, LOCK_EX);
        std::filesystem::current_path(s_tree);
        PLAT_ClearPathCache();
        CBuildContext context(GAME_DATA_DIR, TestProgramTime(), false);
        s_bBuilt = DT_BuildTree(context);
        flock(lock, LOCK_UN);
        close(lock);
#endif
    }
    static void TearDownTestSuite()
    {
        std::filesystem::current_path(s_previous);
        PLAT_ClearPathCache();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_bBuilt) << "no data tree in " << s_tree;
        std::filesystem::current_path(s_tree);
        PLAT_ClearPathCache();
    }
#ifndef GAME_BUILT_TREE_DIR
    // The builder is linked into this program: a new builder makes a new program.
    static std::filesystem::file_time_type TestProgramTime()
    {
        std::error_code ec;
        auto time = std::filesystem::last_write_time("/proc/self/exe", ec);
        return ec ? std::filesystem::file_time_type::max() : time;
    }
#endif

    static inline std::filesystem::path s_previous;
    static inline std::filesystem::path s_tree;
    static inline bool s_bBuilt = false;
};
