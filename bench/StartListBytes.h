// The data tree's start list of campaigns, read whole, for the campaign benchmarks: they load it
// into a fresh campaign every few simulated years, so it is read from disk once.
#pragma once

#include "support/BuiltTree.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <fstream>
#include <iterator>
#include <string>

// The start list of an edition (each edition's own stands under its root folder); empty when the
// built data tree or the list is missing.
inline std::string BENCH_StartListBytes(EEdition edition = GAME_GetEdition())
{
    static constexpr const char* START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
    if (!TEST_EnterBuiltTree())
        return {};
    const std::string path = std::string(EDITION_GetRootFolder(edition)) + START_LIST;
    std::ifstream in(PLAT_ResolvePath(path.c_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
