// The data tree that the build makes with the builder program (target built_tree), for programs
// that link no builder and stay as headless as the models: the battle benchmarks.
#pragma once

#include "platform/PathResolver.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

// Makes the built tree the working folder; false, with a line on the error output, when the build
// has not made it.
inline bool TEST_EnterBuiltTree()
{
    const std::filesystem::path tree = GAME_BUILT_TREE_DIR;
    std::error_code ec;
    if (!std::filesystem::exists(tree.string() + ".stamp", ec))
    {
        fprintf(stderr, "no data tree in %s: build the target built_tree\n", tree.c_str());
        return false;
    }
    std::filesystem::current_path(tree, ec);
    PLAT_ClearPathCache();
    return !ec;
}
