// The data tree's start list of campaigns, read whole, for the campaign benchmarks: they load it
// into a fresh campaign every few simulated years, so it is read from disk once.
#pragma once

#include "support/BuiltTree.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <fstream>
#include <iterator>
#include <string>

// Empty when the built data tree or its start list is missing.
inline std::string BENCH_StartListBytes()
{
    // Under the edition's root folder.
    static constexpr const char* START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
    if (!TEST_EnterBuiltTree())
        return {};
    const std::string path = std::string(EDITION_GetRootFolder(GAME_GetEdition())) + START_LIST;
    std::ifstream in(PLAT_ResolvePath(path.c_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
