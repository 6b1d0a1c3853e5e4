// The help pages: counted by their prefix in the edition's help folder, turned by the two buttons
// that show only where there is a page to go to, the first sliding in, and closed by a click once
// at rest, at once when the set has no page.
#include "DialogFixtures.h"

#include "dialogs/DlgHelp.h"
#include "platform/DirectSound.h"
#include "shell/Game.h"
#include "shell/SoundX.h"
#include "ui/DDSprite.h"

#include <memory>
#include <string>

namespace
{
struct DlgHelpTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        AddImage("Cirn\\images\\menu\\menu_btn_ToCLoad.bmp", 200, 36);
    }
    void AddPages(const char* pPrefix, int32_t nCount)
    {
        // Page files are numbered from 1, while the page sprites and m_nCurrentPage count from 0:
        // the file ending in pg1 is sprite 0.
        for (int32_t k = 1; k <= nCount; ++k)
            AddImage(std::string("Cirn\\images\\help\\") + pPrefix + std::to_string(k) + ".jpg", 64, 48);
    }
    // False both for a sprite that was never made and for one that is hidden; a test that cares
    // about the difference must look at GetSprite itself.
    static bool Shown(const CDlgHelp& help, int32_t nID)
    {
        const CDDSprite* pSprite = help.GetSprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    // The sprite must exist, as the pointer is used unchecked.
    static CPoint2i Centre(const CDlgHelp& help, int32_t nID)
    {
        const CDDSprite* pSprite = help.GetSprite(nID);
        return pSprite->GetPosition() + CPoint2i(pSprite->m_nWidth / 2, pSprite->m_nHeight / 2);
    }
};
} // namespace

TEST_F(DlgHelpTest, ThreePagesTurnWithTheButtonsThatShowWhereThereIsAPage)
{
    AddPages("tctc_mode_pg", 3);
    // A page of another set in the same folder, which must not raise the count of 3.
    AddPages("bttl_mode_pg", 1);
    CDlgHelp help(CDlgHelp::HELP_PREPARATION, false);
    // Without the slide the first page is at rest from the first frame.
    Frame(help, 10);
    EXPECT_TRUE(help.m_bReadyToClose);
    EXPECT_EQ(help.m_nDialogID, DIALOG_TYPE_HELP);
    EXPECT_EQ(help.m_nPageCount, 3) << "only the set's own prefix counts";
    EXPECT_TRUE(Shown(help, 0));
    EXPECT_FALSE(Shown(help, 1));
    EXPECT_TRUE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_FALSE(Shown(help, CDlgHelp::PREV_BUTTON_ID));
    // Taken once and used for both forward clicks, so the button has to keep its place from page
    // to page.
    const CPoint2i next = Centre(help, CDlgHelp::NEXT_BUTTON_ID);
    Click(help, next.x, next.y);
    EXPECT_EQ(help.m_nCurrentPage, 1);
    EXPECT_TRUE(Shown(help, 1));
    EXPECT_FALSE(Shown(help, 0));
    EXPECT_TRUE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_TRUE(Shown(help, CDlgHelp::PREV_BUTTON_ID));
    Click(help, next.x, next.y);
    EXPECT_EQ(help.m_nCurrentPage, 2);
    EXPECT_FALSE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_FALSE(help.m_bCloseRequested) << "the buttons turn pages, they do not close";
    const CPoint2i prev = Centre(help, CDlgHelp::PREV_BUTTON_ID);
    Click(help, prev.x, prev.y);
    EXPECT_EQ(help.m_nCurrentPage, 1);
    // A point away from both buttons: with the page at rest, this click closes the dialog instead
    // of turning a page.
    Click(help, 500, 300);
    EXPECT_TRUE(help.m_bCloseRequested);
}

TEST_F(DlgHelpTest, TheFirstPageSlidesInAndOnlyThenAClickCloses)
{
    AddPages("tctc_mode_pg", 1);
    CDlgHelp help(CDlgHelp::HELP_PREPARATION, true);
    EXPECT_EQ(help.GetSprite(CDlgHelp::NEXT_BUTTON_ID), nullptr) << "one page: no buttons";
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, -CDlgHelp::SLIDE_DISTANCE);
    // The page moves one pixel a millisecond, so 400 ms after the start it stands 400 to the right
    // of where it began.
    Frame(help, 400);
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, 400 - CDlgHelp::SLIDE_DISTANCE);
    Click(help, 10, 10);
    EXPECT_FALSE(help.m_bCloseRequested) << "still sliding";
    // 1100 ms have passed in all, enough to end the slide; x stops at 0 and does not run past it.
    Frame(help, 700);
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, 0);
    Frame(help, 10);
    Click(help, 10, 10);
    EXPECT_TRUE(help.m_bCloseRequested);
}

TEST_F(DlgHelpTest, ASetWithoutPagesClosesAtTheFirstClickAndAnUnknownSetHasNoPrefix)
{
    CDlgHelp help(CDlgHelp::HELP_BATTLE, true);
    // No page was written. The click closes although a slide was asked for and no frame has run
    // yet.
    EXPECT_EQ(help.m_nPageCount, 0);
    Click(help, 10, 10);
    EXPECT_TRUE(help.m_bCloseRequested);
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(4), "bttl_mode_pg");
    // A number without a set gives an empty string, not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(13), "");
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(-1), "");
}

TEST_F(DlgHelpTest, TheArrivalSoundPlaysOnceWhenTheFirstPageComesToRest)
{
    AddPages("tctc_mode_pg", 1);
    // A short silent wave of 16-bit mono samples.
    std::string wave = "RIFF";
    // Appends the low nBytes bytes of n, lowest first, as the RIFF format wants: 44100 is 0xAC44
    // and becomes 44 AC 00 00.
    auto word = [&](uint32_t n, int nBytes)
    {
        for (int i = 0; i < nBytes; ++i)
            wave += static_cast<char>((n >> (8 * i)) & 0xFF);
    };
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header and 64 of samples make 100.
    word(36 + 64, 4);
    wave += "WAVEfmt ";
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(22050, 4);
    // Bytes a second: 22050 samples of 2 bytes each.
    word(44100, 4);
    word(2, 2);
    word(16, 2);
    wave += "data";
    word(64, 4);
    wave += std::string(64, '\0');
    m_folder.WriteBytes("Cirn/sound/cmn/effects/cmnl_sfx_AnimatedPopUpFinishMoving.wav", wave);
    PLAT_SetSoundOutputEnabled(false);
    CSoundX sound;
    ASSERT_EQ(sound.Init(nullptr, true), S_OK);
    // Clears the global on each way out, a failed ASSERT included. It is declared after the sound
    // object and so runs first, leaving no pointer to a dead manager.
    struct SInstalled
    {
        explicit SInstalled(CSoundX* pSound) { g_pSoundManager = pSound; }
        ~SInstalled() { g_pSoundManager = nullptr; }
    } installed(&sound);
    constexpr int32_t ARRIVAL_SOUND_ID = 19;
    // A played sound is recognised by its being loaded, so no real output is needed.
    auto loaded = [&] { return sound.GetSounds().Find(ARRIVAL_SOUND_ID) != nullptr; };

    CDlgHelp still(CDlgHelp::HELP_PREPARATION, false);
    Frame(still, 10);
    EXPECT_FALSE(loaded()) << "a page that does not slide makes no sound";

    CDlgHelp help(CDlgHelp::HELP_PREPARATION, true);
    Frame(help, 500);
    EXPECT_FALSE(loaded()) << "still sliding";
    Frame(help, 600);
    EXPECT_TRUE(loaded()) << "at rest";
    // Freed so that a second play would have to load it again and be noticed in the five frames
    // that follow.
    sound.StopAndFreeSound(ARRIVAL_SOUND_ID, true);
    for (int32_t k = 0; k < 5; ++k)
        Frame(help, 100);
    EXPECT_FALSE(loaded()) << "once";
}
