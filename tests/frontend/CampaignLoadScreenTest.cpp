// The campaign load screen over the tree the build made: the five slots listed in slot order with
// the latest marked, a damaged or empty slot never chosen, load handing the world map the chosen
// slot's campaign, delete after a yes, back to the main menu.
#include "FrontendFixture.h"

#include "campaign/CampaignSaveFile.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/Edition.h"
#include "frontend/DDModeCLoad.h"
#include "shell/DDInterModeData.h"
#include "shell/EditionPaths.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "worldmap/SaveSlotDescription.h"
#include "worldmap/WorldInfo.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
// Writes save slots to disk, opens the load screen on them and plays it with clicks and key
// presses. A test calls Save before GAME_Init, then reads the outcome from the scene's texts and
// sprites, the screen's chosen and latest slot, the files left on disk and the pending mode
// change. SetUp switches the campaign check off because the saves hold only four bytes, and
// TearDown installs a check again. A second, plain fixture further down tests how each edition
// words a slot's campaign date.
struct CampaignLoadScreenTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        // The screen's pictures are named by the catalogue of the edition without a flag.
        UseEdition(g_dwEditionFlags & ~EDITION_MASK_ROOTED);
        // The saves below hold a few bytes for a campaign: they count when they are there.
        CSaveSlotFiles::SetCampaignCheck(nullptr);
    }
    void TearDown() override
    {
        // The check is static state of CSaveSlotFiles and outlives the fixture; left at null, it
        // would let later tests in the same process take any bytes for a campaign.
        CSaveSlotFiles::SetCampaignCheck([](const char* pPath) { return CAMPAIGN_IsSavedGameReadable(pPath); });
        FrontendTest::TearDown();
    }
    // nSeconds counts from one hour ago, so a larger number means a newer save: 30 is twenty
    // seconds younger than 10, and both lie in the past. Slots count from 0.
    static void Save(int32_t nSlot, const char* pName, int32_t nSeconds, int32_t nNationID = -1)
    {
        CSavedGameSlotInfo info;
        info.m_strSlotName.SetText(pName);
        info.m_nNationID = nNationID;
        const std::string flag =
            std::string(GAME_GetEditionDir()) + "images\\cmn\\nationflags\\cmn_btn_NationFlag012.bmp";
        info.m_strFlagImage.SetText(flag.c_str());
        info.m_wstrRulerName.SetText(u"Aldric");
        ASSERT_TRUE(CSaveSlotFiles::WriteSlot(nSlot, info, [](CFileStream& s) { return s.Write("game", 4); }));
        // The time is set by hand because saves written one right after the other could get times
        // too close to order. Only the description file gets it; the campaign file keeps its time
        // of writing.
        std::filesystem::last_write_time(CSaveSlotFiles::GetInfoPath(nSlot),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1) +
                                             std::chrono::seconds(nSeconds));
    }
    // The cast is dereferenced unchecked, so the load screen has to be the current mode when this
    // is called.
    static CDDModeCLoad& Screen() { return *dynamic_cast<CDDModeCLoad*>(g_pCurrentMode); }
    static std::u16string Text(int32_t nID)
    {
        // A missing and a hidden block both read "(none)", which keeps them apart from a visible
        // block with empty text.
        const CTextBlock* pBlock = Scene()->GetTextBlock(nID);
        return pBlock && pBlock->IsVisible() ? std::u16string(pBlock->GetText()) : u"(none)";
    }
    static std::u16string TagText(const char* pTag)
    {
        const CTextBlock* pBlock = g_pLocalTextManager->GetTextBlockByTag(pTag);
        return pBlock ? std::u16string(pBlock->GetText()) : u"";
    }
    static void ClickSlot(int32_t nSlot) { ClickSprite(Scene()->GetSprite(CDDModeCLoad::FIRST_FRAME_ID + nSlot)); }
};

TEST_F(CampaignLoadScreenTest, TheSlotsAreListedTheLatestMarkedAndOnlyAWholeSaveIsLoaded)
{
    Save(1, "Spring", 10);
    Save(3, "Autumn", 30);
    Save(4, "Ruined", 5);
    // The description stays while the campaign file goes, so the slot must read as damaged and not
    // as empty.
    std::filesystem::remove(CSaveSlotFiles::GetCampaignPath(4));
    ASSERT_EQ(GAME_Init(nullptr, MODE_CLOAD), 0);
    ASSERT_NE(dynamic_cast<CDDModeCLoad*>(g_pCurrentMode), nullptr);
    const struct
    {
        int32_t nSlot;
        std::u16string name;
    } rows[] = {{0, TagText("LOCALTEXT_OPTIONS_SAVE_SLOT_EMPTY_UP")},
                {1, u"Spring"},
                {2, TagText("LOCALTEXT_OPTIONS_SAVE_SLOT_EMPTY_UP")},
                {3, u"Autumn"},
                {4, TagText("LOCALTEXT_Bexa_SAVEGAMEMENU_SAVE_SLOT_DAMAGED")}};
    // Slot names have the text ids 1 to 5, one more than the slot number.
    for (const auto& row : rows)
        EXPECT_EQ(Text(row.nSlot + 1), row.name) << row.nSlot;
    // The ruler's name lies 36 ids after the slot's name: for slot 1 that is 2 + 36 = 38.
    EXPECT_EQ(Text(1 + 1 + 6 * 6), u"Aldric") << "the ruler of slot 1";
    EXPECT_EQ(Screen().m_nLatestSlot, 3);
    const CDDSprite* pFrame3 = Scene()->GetSprite(CDDModeCLoad::FIRST_FRAME_ID + 3);
    const CTextBlock* pMark = Scene()->GetTextBlock(CDDModeCLoad::TEXT_LATEST);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->IsVisible());
    EXPECT_EQ(CPoint2i(pMark->m_nX, pMark->m_nY), CPoint2i(pFrame3->m_nX + 150, pFrame3->m_nY + 37));

    // Nothing chosen, an empty slot, a damaged one: load does nothing.
    for (int32_t nSlot : {-1, 0, 4})
    {
        // -1 stands for no click on a slot at all, so load is first tried on the untouched screen.
        if (nSlot >= 0)
            ClickSlot(nSlot);
        ClickSprite(Scene()->GetSprite(CDDModeCLoad::LOAD_ID));
        EXPECT_EQ(Screen().m_nSelectedSlot, -1) << nSlot;
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << nSlot;
    }
    ClickSlot(1);
    EXPECT_EQ(Screen().m_nSelectedSlot, 1);
    ClickSprite(Scene()->GetSprite(CDDModeCLoad::LOAD_ID));
    // The change is only pending here: the load screen is still current, and the record it will
    // hand over can be read from it.
    ASSERT_TRUE(IsPending(MODE_WRLD));
    const auto* pRecord = dynamic_cast<const CWorldInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pRecord, nullptr);
    ASSERT_NE(pRecord->m_pLoadRequest, nullptr);
    EXPECT_EQ(pRecord->m_pLoadRequest->m_nFileID, CSaveSlotFiles::GetCampaignFileID(1))
        << "the campaign's file id, not the description's";
}

TEST_F(CampaignLoadScreenTest, DeleteAsksAndAYesEmptiesTheSlotAndMovesTheMarkThenBackLeads)
{
    Save(1, "Spring", 10);
    Save(3, "Autumn", 30);
    ASSERT_EQ(GAME_Init(nullptr, MODE_CLOAD), 0);
    ClickSlot(3);
    // Slot 3 is chosen once, before the loop. The "n" must therefore keep it chosen, or the second
    // round would have nothing to delete.
    for (char answer : {'n', 'y'})
    {
        ClickSprite(Scene()->GetSprite(CDDModeCLoad::DELETE_ID));
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(Dialog());
        ASSERT_NE(pQuestion, nullptr) << answer;
        EXPECT_EQ(pQuestion->m_nTextID, g_pLocalTextManager->GetTextIndex("LOCALTEXT_CMN_DELETE_SAVED_SLOT"));
        Send(WM_CHAR, static_cast<WPARAM>(answer), 0);
        Pass();
        EXPECT_EQ(Dialog(), nullptr) << answer;
        // One comparison serves both rounds: after "n" the files must still exist, after "y" both
        // must be gone.
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetCampaignPath(3)), answer == 'n') << answer;
        EXPECT_EQ(std::filesystem::exists(CSaveSlotFiles::GetInfoPath(3)), answer == 'n') << answer;
    }
    EXPECT_EQ(Text(3 + 1), TagText("LOCALTEXT_OPTIONS_SAVE_SLOT_EMPTY_UP"));
    EXPECT_EQ(Text(3 + 1 + 6 * 6), u"(none)") << "the ruler's name goes with the save";
    EXPECT_EQ(Screen().m_nSelectedSlot, -1);
    EXPECT_EQ(Screen().m_nLatestSlot, 1) << "the mark moves to the newest slot left";
    // With the chosen slot gone, load does nothing.
    ClickSprite(Scene()->GetSprite(CDDModeCLoad::LOAD_ID));
    EXPECT_FALSE(g_pCurrentMode->IsModeChangePending());

    ClickSlot(1);
    ClickSprite(Scene()->GetSprite(CDDModeCLoad::DELETE_ID));
    Send(WM_CHAR, 'y', 0);
    Pass();
    EXPECT_FALSE(Scene()->GetTextBlock(CDDModeCLoad::TEXT_LATEST)->IsVisible()) << "no save left, no mark";

    ClickSprite(Scene()->GetSprite(CDDModeCLoad::BACK_ID));
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(CampaignLoadScreenTest, ANationIdPastTheFlagSetsShowsTheSlotWithoutAFlag)
{
    // Both saves carry the same flag picture and differ in the nation id, so a missing flag on the
    // second comes from the id alone.
    Save(0, "Loyal", 10, 12);
    Save(1, "Forged", 20, 2000000000);
    ASSERT_EQ(GAME_Init(nullptr, MODE_CLOAD), 0);
    EXPECT_EQ(Text(1), u"Loyal");
    EXPECT_EQ(Text(2), u"Forged") << "the slot itself is still listed";
    const CDDSprite* pLoyalFlag = Scene()->GetSprite(CDDModeCLoad::FIRST_FLAG_ID);
    ASSERT_NE(pLoyalFlag, nullptr);
    EXPECT_TRUE(pLoyalFlag->IsVisible());
    const CDDSprite* pForgedFlag = Scene()->GetSprite(CDDModeCLoad::FIRST_FLAG_ID + 1);
    // Both outcomes are accepted, no sprite at all or a hidden one, since either way the player
    // sees no flag.
    EXPECT_TRUE(!pForgedFlag || !pForgedFlag->IsVisible()) << "no flag set is made for a nation id that large";
}
} // namespace

namespace
{
// Adds nothing to the base; it gives the date test a fixture of its own, without the edition and
// slot check the load screen tests set.
struct SlotCampaignDateTest : FrontendTest
{
};

TEST_F(SlotCampaignDateTest, EachEditionWordsTheCampaignDateOfItsSlotsItsOwnWay)
{
    const struct
    {
        DWORD dwEdition;
        int32_t nYear;
        int32_t nMonth;
        const char16_t* pShown;
    } cases[] = {{EDITION_FLAG_CIRN, 1204, 4, u"AD1204"},
                 {EDITION_FLAG_YARV, -30, 4, u"BC30"},
                 {0, 1204, 4, u"AD1204,May"},
                 {0, 1204, 12, u"AD1204"}};
    // Months count from 0, so 4 is May. 12 lies past the last month, and the year then stands
    // alone. A negative year is worded as BC without its sign: -30 gives BC30.
    for (const auto& c : cases)
    {
        // The masked bits are cleared before the row's flag is added, so the rows with 0 run
        // without an edition flag.
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | c.dwEdition);
        EXPECT_EQ(WRLD_GetSlotCampaignDate(c.nYear, c.nMonth), std::u16string(c.pShown)) << std::hex << c.dwEdition;
    }
    // Without the text variants the words stand apart.
    UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED & ~EDITION_FLAG_TEXT_VARIANTS));
    EXPECT_EQ(WRLD_GetSlotCampaignDate(1204, 4), u"AD 1204, May");
}
} // namespace
