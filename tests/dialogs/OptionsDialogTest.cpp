// The options dialogs driven headless: sliders at their ends, boxes, the display-mode arrows,
// the slides on a set clock, applying on the return button with one write of the options file,
// and nothing written on deletion.
#include "DialogFixtures.h"
#include "dialogs/DDDlgOptionsBexa.h"
#include "dialogs/DDDlgOptionsJusk.h"
#include "dialogs/DDDlgOptionsYarv.h"
#include "dialogs/OptionsSliders.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "shell/Game.h"
#include "shell/SoundX.h"
#include "ui/Renderer.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// The path is relative, so LoadFromFile, exists and remove all resolve it against the working
// directory, which has to be the test's own game folder.
const char* const kOptionsFile = "Cirn/data/cmn/cmn_data_option_settings.opt";

// Lends the options dialogs a table of three display modes through the global pointers. The table
// lives in the fixture itself, so the globals may point at it only between SetUp and TearDown.
struct OptionsDialogTest : DialogTestBase
{
    void SetUp() override
    {
        // The base goes first because AddImage and m_options below belong to it. The picture sizes
        // matter, as the expected positions are computed from them: the 700 wide page background
        // gives the rest position 1024 - 700, and the 181 wide bar with the 16 wide handle gives
        // the slider ends.
        DialogTestBase::SetUp();
        for (const char* pPath : {"Cirn\\images\\options\\options_PopUp.bmp", "Cirn\\images\\cmn\\cmn_btn_Return.bmp"})
            AddImage(pPath, 400, 700);
        AddImage("Cirn\\images\\options\\options_btn_default.bmp", 300, 40); // 100 x 40
        AddImage("Cirn\\images\\options\\options_options_bkgnd.bmp", 700, 180);
        AddImage("Cirn\\Images\\cmn\\dlgoptions_btn_checkbox.bmp", 40, 20);
        AddImage("Cirn\\images\\cmn\\cmn_Horizontal_sliding_bar.bmp", 181, 10);
        AddImage("Cirn\\images\\cmn\\cmn_Horizontal_Slider.BMP", 16, 26);
        AddImage("Cirn\\images\\options\\dlgoptions_btn_arrow_right.BMP", 60, 20);
        AddImage("Cirn\\images\\options\\dlgoptions_btn_arrow_left.BMP", 60, 20);
        AddImage("Cirn\\images\\options\\options_btn_MenuItem.bmp", 300, 30); // captions 150 wide
        m_modes[0] = {1024, 768};
        m_modes[1] = {1280, 1024};
        m_modes[2] = {1600, 1200};
        for (int i = 0; i < 3; ++i)
            m_apModes[i] = &m_modes[i];
        // The global is a pointer to pointers, hence the second array that holds the address of
        // each mode.
        g_ppDisplayModes = m_apModes;
        g_nNumDisplayModes = 3;
        g_nDisplayModeIndex = 0;
        // The record gets known slider values, so that a test can tell whether applying without
        // touching those sliders keeps 60 and 3.
        m_options.m_nStepInterval = 60;
        m_options.SetScrollLevel(3);
    }
    void TearDown() override
    {
        // The mode table dies with the fixture, so the globals let go of it here and the count
        // drops to 0 with it.
        g_ppDisplayModes = nullptr;
        g_nNumDisplayModes = 0;
        g_nDisplayModeIndex = 0;
        DialogTestBase::TearDown();
    }
    // Frames until the pages stand (or the close is asked), at most n.
    static void RunFrames(CDDDialog& dialog, int n)
    {
        // The loop ends at the first frame that asks for the close, so a dialog that wants to go
        // gets no further frames. A hundred frames of 34 add up to 3400 on the set clock, enough
        // for the frame to drop and the pages to slide.
        for (int i = 0; i < n && !dialog.m_bCloseRequested; ++i)
            Frame(dialog, 34);
    }
    static CPoint2i Centre(CDDSprite* pSprite)
    {
        return CPoint2i(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
    }
    // Aims at where the sprite stands at this moment, so the pages must have come to rest first.
    // The id has to exist in the dialog, because Centre reads the sprite without a null check.
    static void ClickOn(CDDDialog& dialog, int32_t nID)
    {
        CPoint2i p = Centre(dialog.GetSprite(nID));
        Click(dialog, p.x, p.y);
    }
    SDisplayModeSize m_modes[3];
    SDisplayModeSize* m_apModes[3] = {};
};
} // namespace

// Pins the order of the opening: the popup drops its own height of 700, and only then do the pages
// come in from the right edge.
TEST_F(OptionsDialogTest, FromTheMainMenuTheFrameDropsThenThePagesSlideIn)
{
    auto pDialog = std::make_unique<CDDDlgOptionsBexa>(true, 0);
    CDDSprite* pPopup = pDialog->GetSprite(OPTIONS_ID_POPUP);
    CDDSprite* pGameplay = pDialog->GetSprite(OPTIONS_ID_PAGE_GAMEPLAY);
    ASSERT_TRUE(pPopup && pGameplay);
    EXPECT_EQ(pPopup->m_nY, -700);
    EXPECT_TRUE(pPopup->IsVisible());
    EXPECT_EQ(pDialog->m_nPagesRestX, 1024 - 700);
    // Half of the drop: 350 on the clock takes the popup from -700 to -350, while the pages still
    // wait at x 1024.
    Frame(*pDialog, 350);
    EXPECT_EQ(pPopup->m_nY, -350);
    EXPECT_EQ(pGameplay->m_nX, 1024);
    RunFrames(*pDialog, 100);
    EXPECT_EQ(pPopup->m_nY, 0);
    EXPECT_EQ(pGameplay->m_nX, 324);
    EXPECT_EQ(pDialog->GetSprite(OPTIONS_ID_RETURN)->m_nX, 1024 - 100);
    EXPECT_TRUE(pDialog->m_bSoundPlayed);
    EXPECT_FALSE(pDialog->m_bCloseRequested);
}

TEST_F(OptionsDialogTest, SlidersStopAtTheirEnds)
{
    auto pDialog = std::make_unique<CDDDlgOptionsBexa>(false, 7);
    RunFrames(*pDialog, 100);
    CDDSprite* pTrack = pDialog->GetSprite(OPTIONS_TRACK_MUSIC);
    CDDSprite* pHandle = pDialog->GetSprite(OPTIONS_HANDLE_MUSIC);
    ASSERT_TRUE(pTrack && pHandle);
    EXPECT_EQ(pDialog->m_nMusicLevel, 10);
    // The handle is 16 wide and its middle marks the level, so at either end it overhangs the
    // track by half its width: the left end is track x - 8, the right end track x + 181 - 8.
    EXPECT_EQ(pHandle->m_nX, pTrack->m_nX + 181 - 8); // level 10 at hi
    // Grab the handle and drag far left: it stops at lo with level 1.
    CPoint2i grab = Centre(pHandle);
    Send(*pDialog, WM_LBUTTONDOWN, grab.x, grab.y);
    EXPECT_EQ(pDialog->m_nDragHandle, OPTIONS_HANDLE_MUSIC);
    // The moves go far past both ends, to 0 and to 2000, which is even outside the 1024 wide
    // screen. The handle must clamp while the drag goes on, so the second move can still carry it
    // from level 1 to level 10.
    Send(*pDialog, WM_MOUSEMOVE, 0, grab.y);
    EXPECT_EQ(pHandle->m_nX, pTrack->m_nX - 8);
    EXPECT_EQ(pDialog->m_nMusicLevel, 1);
    Send(*pDialog, WM_MOUSEMOVE, 2000, grab.y);
    EXPECT_EQ(pHandle->m_nX, pTrack->m_nX + 181 - 8);
    EXPECT_EQ(pDialog->m_nMusicLevel, 10);
    Send(*pDialog, WM_LBUTTONUP, 2000, grab.y);
    EXPECT_EQ(pDialog->m_nDragHandle, -1);
    // A click inside a track puts the handle at the cursor.
    CDDSprite* pSpeedTrack = pDialog->GetSprite(OPTIONS_TRACK_GAME_SPEED);
    Click(*pDialog, pSpeedTrack->m_nX + 2, pSpeedTrack->m_nY + 5);
    EXPECT_EQ(pDialog->GetSprite(OPTIONS_HANDLE_GAME_SPEED)->m_nX, pSpeedTrack->m_nX + 2);
    // Speed values fall from left to right, so the distance counts from the right end. The handle
    // sits at track x + 2, which is 10 right of the low end at track x - 8, leaving 171. 130 / 180
    // * 171 comes to 123.5, a tie, so the expectation goes through MATH_Round instead of naming
    // 143 or 144.
    EXPECT_EQ(pDialog->m_nGameSpeed, 20 + MATH_Round(130.0 / 180 * 171)); // hi - x = 181 - 10
}

// Follows one change from the boxes into the dialog, on to the record at the return button, and
// then into the file.
TEST_F(OptionsDialogTest, ReturnAppliesThenClosesAndTheFileIsRewrittenAsVersion13)
{
    m_folder.WriteBytes(kOptionsFile, "");
    auto pDialog = std::make_unique<CDDDlgOptionsBexa>(false, 7);
    RunFrames(*pDialog, 100);
    EXPECT_TRUE(pDialog->IsBoxTicked(OPTIONS_BOX_FOG));
    ClickOn(*pDialog, OPTIONS_BOX_FOG);
    ClickOn(*pDialog, 35); // auto save on
    EXPECT_FALSE(pDialog->IsBoxTicked(OPTIONS_BOX_FOG));
    EXPECT_EQ(m_options.m_bFog, 1); // nothing applied yet
    // The level is set directly and the handle stays where it was, so the volume expected below
    // shows that applying reads m_nMusicLevel and not the handle's position.
    pDialog->m_nMusicLevel = 4;
    // A press on the return button and a release elsewhere does nothing.
    CPoint2i ret = Centre(pDialog->GetSprite(OPTIONS_ID_RETURN));
    Send(*pDialog, WM_LBUTTONDOWN, ret.x, ret.y);
    Send(*pDialog, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(pDialog->m_nClosingState, -1);
    Send(*pDialog, WM_LBUTTONDOWN, ret.x, ret.y);
    Send(*pDialog, WM_MOUSEMOVE, ret.x, ret.y);
    Send(*pDialog, WM_LBUTTONUP, ret.x, ret.y);
    // The options are applied at the release itself, before any page has moved. Closing state 0
    // only starts the slide out, and m_bCloseRequested follows when the pages are gone.
    EXPECT_EQ(pDialog->m_nClosingState, 0);
    EXPECT_EQ(m_options.m_bFog, 0);
    EXPECT_EQ(m_options.m_bSortBillboardsByView, 1);
    EXPECT_EQ(m_options.m_bAutoSave, 1);
    // Each level is worth 200 above 8000, so level 4 gives 8000 + 4 * 200 = 8800.
    EXPECT_EQ(m_options.m_nMusicVolume, 8800);
    EXPECT_EQ(m_options.m_nStepInterval, 60);
    EXPECT_EQ(m_options.GetScrollLevel(), 3);
    RunFrames(*pDialog, 100);
    EXPECT_TRUE(pDialog->ArePagesOut());
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    pDialog.reset();
    CFileStream stream;
    // The version is the first 32-bit value in the file, so it is read raw here. The stream is
    // closed before LoadFromFile opens the same file again.
    ASSERT_TRUE(stream.Open(kOptionsFile, "rb"));
    int32_t nVersion = 0;
    ASSERT_TRUE(stream.ReadValue(nVersion));
    EXPECT_EQ(nVersion, 13);
    COptionsInfo read;
    stream.Close();
    ASSERT_TRUE(read.LoadFromFile(kOptionsFile));
    EXPECT_EQ(read.m_bFog, 0);
    EXPECT_EQ(read.m_nMusicVolume, 8800);
}

TEST_F(OptionsDialogTest, TheFileIsWrittenOnceWhenAVolumeChangesAndNeverOnDeletion)
{
    // Makes the folder alone and no file, so the mere existence of the file later proves a write.
    std::filesystem::create_directories("Cirn/data/cmn");
    // The options file's one writer logs each write; the writes since the last count.
    LOG_Open("writes.log");
    LOG_SetThreshold(25);
    // Closes the log so that its lines are on the disk, counts every mention of the writer, even
    // several on one line, then opens it again. The counts are per interval, which holds only if
    // reopening starts the log afresh: the 0 expected at the end comes after a count of 1.
    auto countWrites = []
    {
        LOG_Close();
        std::ifstream in("writes.log");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            for (size_t at = line.find("::GAME_WriteOptions"); at != std::string::npos;
                 at = line.find("::GAME_WriteOptions", at + 1))
                ++n;
        LOG_Open("writes.log");
        LOG_SetThreshold(25);
        return n;
    };
    {
        // The inner scope destroys the dialog before the count, so a write from its destructor
        // would be caught as well.
        CDDDlgOptionsBexa untouched(true, 0);
        RunFrames(untouched, 100);
    }
    EXPECT_EQ(countWrites(), 0) << "opening and closing without applying writes nothing";
    EXPECT_FALSE(std::filesystem::exists(kOptionsFile));

    auto pDialog = std::make_unique<CDDDlgOptionsBexa>(false, 7);
    RunFrames(*pDialog, 100);
    // Drag the music handle to its left end: level 1.
    CDDSprite* pHandle = pDialog->GetSprite(OPTIONS_HANDLE_MUSIC);
    CPoint2i grab = Centre(pHandle);
    Send(*pDialog, WM_LBUTTONDOWN, grab.x, grab.y);
    Send(*pDialog, WM_MOUSEMOVE, 0, grab.y);
    Send(*pDialog, WM_LBUTTONUP, 0, grab.y);
    EXPECT_EQ(countWrites(), 0) << "dragging changes only the dialog";
    ClickOn(*pDialog, OPTIONS_ID_RETURN);
    EXPECT_EQ(countWrites(), 1) << "sound, video and gameplay applied, one write";
    COptionsInfo written;
    ASSERT_TRUE(written.LoadFromFile(kOptionsFile));
    // Level 1 is the lowest the slider gives, 8000 + 200 = 8200, so the far left is not silence.
    EXPECT_EQ(written.m_nMusicVolume, 8200);
    // With the file out of the way, a second write during the slide out or the deletion would
    // bring it back and be seen.
    std::filesystem::remove(kOptionsFile);
    RunFrames(*pDialog, 100);
    ASSERT_TRUE(pDialog->m_bCloseRequested);
    pDialog.reset();
    EXPECT_EQ(countWrites(), 0);
    EXPECT_FALSE(std::filesystem::exists(kOptionsFile)) << "deleting the dialog writes nothing";
    // The threshold belongs to the log and not to this test, so it is put back for the tests that
    // run afterwards.
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    LOG_Close();
}

TEST_F(OptionsDialogTest, WithoutSoundTheDialogShowsTheVolumesOfTheRecord)
{
    // A sound manager that never started keeps no volumes of its own: the record has them.
    CSoundX silent;
    ASSERT_EQ(silent.Init(nullptr, false), S_OK);
    silent.SetOptions(&m_options);
    // Clears the global when the test ends, also when a failed ASSERT returns early. It is
    // declared after silent and therefore destroyed before it, so the global never points at a
    // dead manager.
    struct SInstalled
    {
        explicit SInstalled(CSoundX* pSound) { g_pSoundManager = pSound; }
        ~SInstalled() { g_pSoundManager = nullptr; }
    } installed(&silent);
    {
        CDDDlgOptionsBexa dialog(false, 7);
        RunFrames(dialog, 100);
        dialog.m_nMusicLevel = 4;
        dialog.m_nEffectsLevel = 2;
        ClickOn(dialog, OPTIONS_ID_RETURN);
    }
    EXPECT_EQ(m_options.m_nMusicVolume, 8800);
    EXPECT_EQ(silent.GetMusicVolume(), 8800);
    // The second dialog gets no frame, so its constructor alone must turn the record's volumes
    // back into levels: 8800 into 4 and 8400 into 2.
    CDDDlgOptionsBexa again(false, 7);
    EXPECT_EQ(again.m_nMusicLevel, 4);
    EXPECT_EQ(again.m_nEffectsLevel, 2);
}

TEST_F(OptionsDialogTest, DisplayModeArrowsWrapAndAreHiddenInBattle)
{
    auto pDialog = std::make_unique<CDDDlgOptionsBexa>(false, 7);
    RunFrames(*pDialog, 100);
    // Looks the label up anew at each call, so it shows the text after the latest arrow click.
    auto resolution = [&]() { return static_cast<CTextBlock*>(pDialog->GetSprite(56)->GetLabel())->GetTextString(); };
    EXPECT_EQ(resolution(), u"1024 x 768");
    ClickOn(*pDialog, 54); // the right-hand arrow steps back, from the first to the last
    EXPECT_EQ(g_nDisplayModeIndex, 2);
    EXPECT_EQ(resolution(), u"1600 x 1200");
    ClickOn(*pDialog, 55);
    EXPECT_EQ(g_nDisplayModeIndex, 0);
    ClickOn(*pDialog, 55);
    EXPECT_EQ(g_nDisplayModeIndex, 1);
    // The arrows change the global index at once, while the record takes it only when the video
    // options are applied.
    pDialog->ApplyVideoOptions();
    EXPECT_EQ(m_options.m_nDisplayMode, 1);

    g_nNumDisplayModes = 1;
    // Index 1 would lie outside a table of one mode, so it goes back to 0 with the new count. Both
    // arrows then wrap from 0 to 0.
    g_nDisplayModeIndex = 0;
    ClickOn(*pDialog, 54);
    ClickOn(*pDialog, 55);
    EXPECT_EQ(g_nDisplayModeIndex, 0);

    auto pBattle = std::make_unique<CDDDlgOptionsBexa>(false, OPTIONS_OWNER_BATTLE);
    RunFrames(*pBattle, 100);
    EXPECT_FALSE(pBattle->GetSprite(54)->IsVisible());
    EXPECT_FALSE(pBattle->GetSprite(55)->IsVisible());
    bool bHighDetail = pBattle->IsBoxTicked(21);
    // In battle the click on box 21 leaves the tick as it was and opens a message instead. The
    // next click answers the message, and the frame after it removes the sub-dialog.
    ClickOn(*pBattle, 21);
    EXPECT_EQ(pBattle->IsBoxTicked(21), bHighDetail);
    ASSERT_NE(pBattle->m_pSubDialog, nullptr); // the option-locked message
    Click(*pBattle, 500, 300);
    Frame(*pBattle, 34);
    EXPECT_EQ(pBattle->m_pSubDialog, nullptr);
}

TEST_F(OptionsDialogTest, YarvArrowsAndItsMissingControlsLeaveTheirOptions)
{
    g_dwEditionFlags = EDITION_FLAG_YARV;
    for (const char* pPath : {"Yarv\\images\\options\\options_options_bkgnd.bmp"})
        AddImage(pPath, 700, 180);
    AddImage("Yarv\\images\\options\\dlgoptions_btn_arrow_right.BMP", 60, 20);
    AddImage("Yarv\\images\\options\\dlgoptions_btn_arrow_left.BMP", 60, 20);
    AddImage("Yarv\\images\\options\\options_btn_default.bmp", 300, 40);
    // The two options get opposite values on purpose: an apply that took a missing box for ticked
    // would turn the music on, and one that took it for unticked would turn auto save off.
    m_options.m_bMusic = 0;
    m_options.m_bAutoSave = 1;
    auto pDialog = std::make_unique<CDDDlgOptionsYarv>(false, 7);
    RunFrames(*pDialog, 100);
    EXPECT_EQ(pDialog->GetSprite(OPTIONS_BOX_MUSIC), nullptr);
    // The ids differ from the dialog above: here 53 steps back, from the first mode to the last,
    // and 54 steps on.
    ClickOn(*pDialog, 53);
    EXPECT_EQ(g_nDisplayModeIndex, 2);
    ClickOn(*pDialog, 54);
    EXPECT_EQ(g_nDisplayModeIndex, 0);
    ClickOn(*pDialog, OPTIONS_ID_RETURN);
    EXPECT_EQ(pDialog->m_nClosingState, 0);
    EXPECT_EQ(m_options.m_bMusic, 0);    // no music box: left as it was
    EXPECT_EQ(m_options.m_bAutoSave, 1); // no auto-save box: left as it was
}

// Unlike the other two dialogs, each page here has its own OK and Cancel, and only a page's OK
// writes to the record.
TEST_F(OptionsDialogTest, JuskPagesApplyOnTheirOwnOkAndCancelRestores)
{
    g_dwEditionFlags = 0;
    AddImage("images\\options\\options_PopUp.bmp", 400, 700);
    AddImage("images\\cmn\\cmn_btn_Return.bmp", 200, 40);
    AddImage("images\\options\\options_btn_MenuItem.bmp", 400, 30);
    AddImage("images\\cmn\\cmn_btn_ok.bmp", 160, 30);
    AddImage("images\\cmn\\cmn_btn_cancel.bmp", 160, 30);
    AddImage("Images\\cmn\\dlgoptions_btn_checkbox.bmp", 40, 20);
    m_options.m_bScrollArmyToArmy = 0;
    m_options.m_bAutoSave = 1;
    auto pDialog = std::make_unique<CDDDlgOptionsJusk>();
    RunFrames(*pDialog, 100);
    EXPECT_EQ(pDialog->GetSprite(4)->m_nY, 0);
    // Video page: toggle fog, Cancel puts it back from the record.
    ClickOn(*pDialog, OPTIONS_JUSK_PAGE_VIDEO);
    EXPECT_EQ(pDialog->m_nCurrentPage, OPTIONS_JUSK_PAGE_VIDEO);
    EXPECT_TRUE(pDialog->GetSprite(OPTIONS_BOX_FOG)->IsVisible());
    // Sprite 0 belongs to the menu that an open page covers: hidden while the page is up, back
    // once the page is left.
    EXPECT_FALSE(pDialog->GetSprite(0)->IsVisible());
    ClickOn(*pDialog, OPTIONS_BOX_FOG);
    EXPECT_FALSE(pDialog->IsBoxTicked(OPTIONS_BOX_FOG));
    ClickOn(*pDialog, 25);
    EXPECT_EQ(pDialog->m_nCurrentPage, -1);
    EXPECT_TRUE(pDialog->IsBoxTicked(OPTIONS_BOX_FOG));
    EXPECT_TRUE(pDialog->GetSprite(0)->IsVisible());
    // Video page again: toggle fog and OK applies it.
    ClickOn(*pDialog, OPTIONS_JUSK_PAGE_VIDEO);
    ClickOn(*pDialog, OPTIONS_BOX_FOG);
    ClickOn(*pDialog, 24);
    EXPECT_EQ(m_options.m_bFog, 0);
    // Gameplay OK: speed and scroll stored; the boxes this dialog lacks leave their options.
    ClickOn(*pDialog, OPTIONS_JUSK_PAGE_GAMEPLAY);
    // Sets only the dialog's value. The record must still hold the old interval until the page's
    // OK, id 36, stores the 100.
    pDialog->m_nGameSpeed = 100;
    ClickOn(*pDialog, 36);
    EXPECT_EQ(m_options.m_nStepInterval, 100);
    EXPECT_EQ(m_options.m_bScrollArmyToArmy, 0);
    EXPECT_EQ(m_options.m_bAutoSave, 1);
    // The return button closes without applying the toggled music box.
    ClickOn(*pDialog, OPTIONS_JUSK_PAGE_SOUND);
    ClickOn(*pDialog, OPTIONS_BOX_MUSIC);
    // Id 17 leaves the sound page without applying. The record's music flag is still 1 afterwards,
    // even though the box was toggled.
    ClickOn(*pDialog, 17);
    ClickOn(*pDialog, 5);
    EXPECT_EQ(pDialog->m_nClosingState, 0);
    EXPECT_EQ(m_options.m_bMusic, 1);
    RunFrames(*pDialog, 100);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
}
