// The lines of the mission reports are texts of the data tree: every key a report can name finds
// its own block with words in it, in both kinds of editions.
#include "SharedTreeTest.h"

#include "foundation/TextMaps.h"
#include "nations/Job.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t TEXT_BLOCKS = 5135;

class MissionTextsTest : public CSharedTreeTest
{
};

} // namespace

TEST_F(MissionTextsTest, EveryReportLineHasItsText)
{
    CStrToIntMap index;
    ASSERT_TRUE(GAME_ReadTextDefinitions(index, "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map"));
    CLocalTextManager manager(TEXT_BLOCKS);
    manager.SetTextDefinitionMap(&index);
    manager.Read(PLAT_ResolvePath(FILE_GetFileName(FILEID_LOCAL_TEXT)).c_str(), 0);
    for (const std::string& key : CJob::GetDialogueTextKeys())
    {
        int32_t nIndex = 0;
        ASSERT_TRUE(index.Get(key.c_str(), nIndex)) << key;
        EXPECT_GT(nIndex, 0) << key;
        EXPECT_EQ(manager.GetTextIndex(key.c_str()), nIndex) << key;
        const CTextBlock* pBlock = manager.GetTextBlockByTag(key.c_str());
        ASSERT_NE(pBlock, nullptr) << key;
        EXPECT_GT(pBlock->GetTextLength(), 20) << key;
    }
}
