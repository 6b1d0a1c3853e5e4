// What the palace's window tests of the Yarv edition and of the edition without a flag share: the
// real game in a window over our tree, with the other editions' files built into it first.
//     struct MyTest : PalaceOtherEditionsWindowTest { ... };
#pragma once

#include "BuildContext.h"
#include "platform/PathResolver.h"
#include "support/GameWindowTest.h"

#include <gtest/gtest.h>

#include <filesystem>

struct PalaceOtherEditionsWindowTest : TGameWindowTest<FrontendTest>
{
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
};
