// The designers' key in a real window over the data tree: Shift+S asks first, a Yes writes the
// running campaign as a start list of its own beside the shipped one, which stays byte for byte,
// and the status line says where it went. The pictures are saved in <build>/tests/screens/.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignDataList.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
constexpr int32_t START_LIST_CAMPAIGN = 2;
constexpr int32_t START_LIST_NATION = 5;

// Binary mode keeps line endings as they are on disk, so two results can be compared byte for
// byte. A file that cannot be opened yields an empty string, not an error.
std::string StartListFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct WorldMapStartListWindowTest : TGameWindowTest<FrontendTest>
{
};
} // namespace

TEST_F(WorldMapStartListWindowTest, ShiftSAsksThenWritesAStartListOfItsOwnAndSaysWhere)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(START_LIST_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, START_LIST_NATION, 2);
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    // With the help page marked as shown it does not open by itself; an open help dialog would
    // satisfy the check for the question below.
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, START_LIST_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    Play(2);
    const std::string shipped = FILE_GetPath(FILE_GetFileName(CDDModeWrld::START_LIST_FILE_ID));
    const std::string own = CDDModeWrld::GetOwnStartListPath(CDDModeWrld::START_LIST_FILE_ID);
    // Taken before the key is pressed, as the reference for the comparison at the end. It must not
    // be empty: two failed reads would compare equal and prove nothing.
    const std::string shippedBytes = StartListFileBytes(shipped);
    ASSERT_FALSE(shippedBytes.empty());
    // A list left by an earlier run would fail the check that nothing is written before the
    // answer. Removing a file that does not exist is no error here.
    std::filesystem::remove(own);

    Send(WM_CHAR, 'S', 0);
    const STestFrame asked = Play(4);
    TEST_SaveFrame(asked, "screens", "WorldMapStartListQuestion.png");
    ASSERT_NE(pMap->GetDialog(), nullptr) << "Shift+S asks first";
    EXPECT_FALSE(std::filesystem::exists(own)) << "nothing is written before the answer";
    Send(WM_CHAR, 'y', 0);
    // The dialog gets at most 20 frames to close, and the loop stops as soon as it has; one still
    // open after that fails the check for no dialog below.
    for (int32_t nFrame = 0; nFrame < 20 && pMap->GetDialog(); ++nFrame)
        Play(1);
    const STestFrame written = Play(2);
    TEST_SaveFrame(written, "screens", "WorldMapStartListWritten.png");
    EXPECT_EQ(pMap->GetDialog(), nullptr);
    EXPECT_EQ(StartListFileBytes(shipped), shippedBytes) << "the shipped start list stays byte for byte";
    CCampaignDataList list;
    ASSERT_TRUE(list.ReadFile(own.c_str())) << own;
    EXPECT_EQ(list.GetCount(), 1);
    const std::u16string status = pMap->GetStatusText();
    const std::string name = std::filesystem::path(own).filename().string();
    // The sizes are unsigned, so a status shorter than the name would wrap round in the
    // subtraction and make substr throw.
    ASSERT_GE(status.size(), name.size());
    EXPECT_EQ(status.substr(status.size() - name.size()), std::u16string(name.begin(), name.end())) << "it says where";
    // A failed assertion above returns before this line, which is why the file is also removed at
    // the start.
    std::filesystem::remove(own);
}
