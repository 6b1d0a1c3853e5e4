// The intro headless on our data tree: its version line, the version "1.00" in the options file
// (which the main menu then overwrites), the profile file made once and never replaced, the intro
// music, the warning without hardware acceleration, and the inputs that lead to the main menu.
#include "FrontendFixture.h"

#include "foundation/FileStream.h"
#include "frontend/DDModeIntro.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/OptionsInfo.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// A renderer without hardware acceleration.
class CSlowRenderer : public CNullRenderer
{
public:
    bool IsHardwareAccelerated() override { return false; }
};

struct IntroScreenTest : FrontendTest
{
    static std::string ProfilePath() { return PLAT_ResolvePath(FILE_GetFileName(INTRO_PROFILE_FILE_ID)); }
    static std::u16string StoredVersion()
    {
        COptionsInfo written;
        CFileStream in;
        if (!in.Open(GAME_GetOptionsFileName(), "rb") || !written.Read(in))
            return u"(unreadable)";
        return written.m_strVersion.GetStdString();
    }
    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};
} // namespace

TEST_F(IntroScreenTest, ShowsTheVersionLineAndStoresTheVersionTheMenuThenReplaces)
{
    ASSERT_EQ(GAME_Init(nullptr, MODE_INTRO), 0);
    ASSERT_NE(dynamic_cast<CDDModeIntro*>(g_pCurrentMode), nullptr);
    EXPECT_TRUE(g_frontendBoxes.empty()); // accelerated: no warning
    ASSERT_NE(Scene()->GetTextBlock(INTRO_TEXT_CAPTION), nullptr);
    CTextBlock* pVersion = Scene()->GetTextBlock(INTRO_TEXT_VERSION);
    ASSERT_NE(pVersion, nullptr);
    std::u16string title = g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_NTRO_VERSION_TITLE")->GetTextString();
    EXPECT_EQ(pVersion->GetTextString(), title + u" 1.00 (Full External Release)");
    EXPECT_EQ(StoredVersion(), u"1.00");
    EXPECT_TRUE(IsSoundLoaded(INTRO_MUSIC_SOUND_ID));
    // This edition's catalogue names no profile file: none is written, and no failure reported.
    EXPECT_EQ(ReadAll("result.txt").find("Could not save"), std::string::npos);

    // Any key: the main menu, which stores its own version; the intro's music is gone.
    Send(WM_KEYDOWN, 'A', 0);
    ASSERT_TRUE(PassUntilMode(MODE_MENU));
    EXPECT_FALSE(IsSoundLoaded(INTRO_MUSIC_SOUND_ID));
    EXPECT_EQ(StoredVersion(), u"v 1.1");
}

TEST_F(IntroScreenTest, ProfileFileIsMadeOnceWhereTheEditionNamesOne)
{
    UseEdition(0); // the edition whose catalogue has the profile file
    std::filesystem::create_directories(folder.Path() / "data" / "cmn");
    PLAT_ClearPathCache();
    ASSERT_EQ(GAME_Init(nullptr, MODE_INTRO), 0);
    std::string path = PLAT_ResolvePath(FILE_GetFileName(INTRO_PROFILE_FILE_ID));
    // Version 1, one profile, the current profile 1, then profile 1 named "default".
    std::string profiles = ReadAll(path);
    ASSERT_EQ(profiles.size(), 4u * 4 + 8);
    int32_t anHead[4] = {};
    std::memcpy(anHead, profiles.data(), sizeof(anHead));
    EXPECT_EQ(anHead[0], 1);
    EXPECT_EQ(anHead[1], 1);
    EXPECT_EQ(anHead[2], 1);
    EXPECT_EQ(anHead[3], 1);
    EXPECT_EQ(profiles.substr(16), std::string("default", 8));

    // A second start finds the file and leaves it as it is.
    folder.WriteBytes(path, "mine");
    ASSERT_EQ(GAME_ChangeModes(MODE_INTRO), 0);
    EXPECT_EQ(ReadAll(path), "mine");
}

TEST_F(IntroScreenTest, WarnsWithoutAccelerationAndFailsWithoutItsPicture)
{
    struct SCase
    {
        bool bAccelerated;
        bool bPicture;
        bool bWarning;
        bool bStarts;
    };
    const SCase cases[] = {{false, true, true, true}, {true, false, false, false}, {false, false, true, false}};
    std::string picture = PLAT_ResolvePath(INTRO_BACKGROUND);
    std::string kept = ReadAll(picture);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bAccelerated << " " << c.bPicture);
        GAME_Release();
        auto* pRenderer = c.bAccelerated ? new CNullRenderer : new CSlowRenderer;
        pRenderer->CreateDisplay(nullptr, 1024, 768, false);
        g_pRenderer = pRenderer;
        GAME_InitFontFileMaps();
        GAME_InitLocalText();
        g_frontendBoxes.clear();
        if (c.bPicture)
            folder.WriteBytes(picture, kept);
        else
            std::filesystem::remove(picture);
        PLAT_ClearPathCache();
        EXPECT_EQ(GAME_Init(nullptr, MODE_INTRO) == 0, c.bStarts);
        EXPECT_EQ(g_frontendBoxes.size(), c.bWarning ? 1u : 0u);
        if (c.bWarning && !g_frontendBoxes.empty())
        {
            EXPECT_EQ(g_frontendBoxes[0], INTRO_NO_ACCELERATION_CAPTION);
        }
    }
}

TEST_F(IntroScreenTest, KeysCharactersAndClicksLeadToTheMainMenu)
{
    struct SCase
    {
        UINT nMessage;
        bool bLeaves;
    };
    const SCase cases[] = {
        {WM_KEYDOWN, true}, {WM_CHAR, true}, {WM_LBUTTONDOWN, true}, {WM_MOUSEMOVE, false}, {WM_KEYUP, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nMessage);
        CDDModeIntro intro(nullptr);
        intro.SpecificHandleMessage(nullptr, c.nMessage, 'x', At(10, 10));
        EXPECT_EQ(intro.IsModeChangePending(), c.bLeaves);
        if (c.bLeaves)
        {
            EXPECT_EQ(intro.GetInterModeData()->m_nNextMode, MODE_MENU);
        }
    }
}
