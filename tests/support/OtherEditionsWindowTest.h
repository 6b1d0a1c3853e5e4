// A window test of the real game over our tree with the other editions' files built into it first
// (the editions' battle maps, pictures and texts that the plain tree leaves out).
//     struct MyTest : TOtherEditionsWindowTest<FrontendTest> { ... };
#pragma once

#include "BuildContext.h"
#include "platform/PathResolver.h"
#include "support/GameWindowTest.h"

#include <gtest/gtest.h>

#include <filesystem>

template <class Base> struct TOtherEditionsWindowTest : TGameWindowTest<Base>
{
    void SetUp() override
    {
        TGameWindowTest<Base>::SetUp();
        if (this->IsSkipped() || ::testing::Test::HasFatalFailure())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
};
