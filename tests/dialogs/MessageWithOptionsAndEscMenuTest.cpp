// The message with options (the battle's end dialogs) and the Esc menu, driven with messages and
// a set clock.
#include "DialogFixtures.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgEscMenu.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"

#include <memory>
#include <utility>

namespace
{
const char* const kBattleEndBackground = "Cirn\\images\\bttl\\end.bmp";
const char* const kRadio = "Cirn\\Images\\wrld\\wrld_btn_selection_button.BMP";

struct MessageWithOptionsTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        AddImage(kBattleEndBackground, 512, 512);
        AddImage(kRadio, 56, 28); // two cells of 28 x 28
        AddImage(FILE_GetFileName(215), 180, 30);
        AddImage(FILE_GetFileName(216), 180, 30);
        AddText("LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", u"OK");
        AddText("MESSAGE", u"Victory");
        // Read before the loop, so that it is the text index of OPTION_A. Two texts came before,
        // which makes it 3, and the other options follow at 4 and 5.
        m_nFirst = m_nNextText;
        for (const char* pTag : {"OPTION_A", "OPTION_B", "OPTION_C"})
            AddText(pTag, u"option");
    }
    // Options in one row, 125 apart, from (102, 350) inside the dialog at (100, 50); OK at (153, 400)
    // and Cancel at (300, 400).
    std::unique_ptr<CDDDlgMessageWithOptions> Make(int32_t nOptions, const CIntList* pDisabled, const char* pTag,
                                                   int32_t nOptionFlags = 1)
    {
        // This list is gone when the function returns, so the dialog has to take what it needs
        // from it during construction.
        CIntList options;
        for (int32_t i = 0; i < nOptions; ++i)
            options.Add(m_nFirst + i);
        return std::make_unique<CDDDlgMessageWithOptions>(
            CPoint2i(100, 50), pTag, &options, kBattleEndBackground, CPoint2i(202, 400), 10, pDisabled, 1,
            CPoint2i(153, 400), CPoint2i(300, 400), true, true, 125, CPoint2i(-1, -1), nOptionFlags, 0x1800);
    }
    // Screen points of option n (from 1), of OK and of Cancel.
    static CPoint2i Option(int32_t n) { return CPoint2i(100 + 102 + 125 * (n - 1) + 10, 50 + 350 + 10); }
    // The dialog's origin, the button's place in it and a few pixels inward: (273, 460). These
    // sums repeat the numbers given in Make and must change with them.
    static CPoint2i Ok() { return CPoint2i(100 + 153 + 20, 50 + 400 + 10); }
    static CPoint2i Cancel() { return CPoint2i(100 + 300 + 20, 50 + 400 + 10); }
    static void ClickAt(CDDDialog& dialog, CPoint2i point) { Click(dialog, point.x, point.y); }

    int32_t m_nFirst = 0;
};
} // namespace

TEST_F(MessageWithOptionsTest, TheFirstEnabledOptionIsChosenUnlessAnotherIsClicked)
{
    auto pDialog = Make(3, nullptr, "MESSAGE");
    ASSERT_EQ(pDialog->m_nOptionCount, 3);
    // Options are numbered from 1, and without a disabled list the first one starts chosen.
    EXPECT_EQ(pDialog->m_nSelectedOption, 1);
    ClickAt(*pDialog, Option(3));
    EXPECT_EQ(pDialog->m_nSelectedOption, 3);
    // A press on an option released elsewhere keeps the choice before.
    Send(*pDialog, WM_LBUTTONDOWN, Option(2).x, Option(2).y);
    // The release falls outside the dialog. An option is chosen by a press and release on it, not
    // by the press alone.
    Send(*pDialog, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(pDialog->m_nSelectedOption, 3);
    EXPECT_FALSE(pDialog->m_bCloseRequested);
    ClickAt(*pDialog, Ok());
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_EQ(pDialog->m_bAccepted, 1);
    // The answer is read after OK has closed the dialog; until then m_nSelectedOption holds the
    // running choice.
    EXPECT_EQ(pDialog->m_nChosenOption, 3);
}

TEST_F(MessageWithOptionsTest, DisabledOptionsCannotBeChosenAndCancelAnswersMinusOne)
{
    CIntList disabled;
    // The disabled list holds option numbers from 1, not text indexes; the first option's text
    // index would be 3.
    disabled.Add(1);
    auto pDialog = Make(2, &disabled, "MESSAGE");
    EXPECT_EQ(pDialog->m_nSelectedOption, 2) << "the first enabled option starts chosen";
    ClickAt(*pDialog, Option(1));
    EXPECT_EQ(pDialog->m_nSelectedOption, 2);
    ClickAt(*pDialog, Cancel());
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_EQ(pDialog->m_bAccepted, 0);
    EXPECT_EQ(pDialog->m_nChosenOption, -1);
    // Both answers are -1 after Cancel, although option 2 was selected, so a caller cannot take
    // the running selection for an answer.
    EXPECT_EQ(pDialog->m_nChosenValue, -1);
}

TEST_F(MessageWithOptionsTest, AMissingMessageShowsAnEmptyTextAndNoOptionsAnswerMinusOne)
{
    // Two edge cases at once: a tag the text manager does not know and an empty option list.
    auto pDialog = Make(0, nullptr, "NO_SUCH_TAG");
    ASSERT_NE(pDialog->GetTextBlock(CDDDlgMessageWithOptions::MESSAGE_TEXT_ID), nullptr)
        << "the message must be there, empty";
    EXPECT_EQ(pDialog->m_nOptionCount, 0);
    ClickAt(*pDialog, Ok());
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    // OK closes the dialog even with nothing to choose, so -1 can also follow an OK.
    EXPECT_EQ(pDialog->m_nChosenOption, -1);
}

TEST_F(MessageWithOptionsTest, TheStampShowsOnlyWithItsFlag)
{
    // The callers pass 2 for the stamp and 1 for none.
    for (const auto& [nFlags, bStamp] : {std::pair{2, true}, std::pair{1, false}, std::pair{3, true}})
    {
        // The value 3 shows that the stamp is a bit test and not a comparison: 3 & 2 is set, 1 & 2
        // is not.
        auto pDialog = Make(1, nullptr, "MESSAGE", nFlags);
        // Without the flag the stamp sprite is not made at all, rather than made and hidden.
        EXPECT_EQ(pDialog->GetSprite(CDDDlgMessageWithOptions::STAMP_SPRITE_ID) != nullptr, bStamp) << nFlags;
    }
}

namespace
{
struct EscMenuTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The edition bits are cleared before one is set, so that two editions are not on
        // together. The base SetUp has to run first, because it saves the flags that TearDown puts
        // back.
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
        AddImage("Cirn\\Images\\options\\options_PopUp.bmp", 1024, 768);
        AddImage("Cirn\\images\\options\\options_btn_default.bmp", 600, 44);
        AddImage("Cirn\\images\\options\\options_options_slots.bmp", 1080, 60);
        AddImage(FILE_GetFileName(3457), 554, 340);
        AddImage(FILE_GetFileName(215), 180, 30);
        AddImage(FILE_GetFileName(216), 180, 30);
        AddText("LOCALTEXT_Bexa_ESCMENU_CONFIRM_RETURN_TO_MAIN_MENU", u"Leave?");
    }
    // Frames until the menu has come to rest (at most a few seconds).
    static void Settle(CDDDlgEscMenu& menu)
    {
        // At most 200 frames of 20 ms, 4 seconds on the test clock. It ends early once the menu
        // asks to close but does not report whether the entries have arrived, so tests check that
        // themselves.
        for (int i = 0; i < 200 && !menu.m_bCloseRequested; ++i)
            Frame(menu, 20);
    }
    // A point 40 right and 20 down inside the entry, or (-1, -1) when there is no such entry. The
    // entries move while the menu opens, so it is to be asked after Settle.
    static CPoint2i Entry(const CDDDialog& menu, int32_t nID)
    {
        const CDDSprite* pEntry = menu.GetSprite(nID);
        return pEntry ? CPoint2i(pEntry->GetPosition().x + 40, pEntry->GetPosition().y + 20) : CPoint2i(-1, -1);
    }
};
} // namespace

TEST_F(EscMenuTest, DisallowedEntriesAreTranslucentAndIgnoreClicks)
{
    // The two false arguments forbid saving and loading.
    CDDDlgEscMenuBexa menu(false, false, nullptr, 0);
    Settle(menu);
    for (int32_t nID : {CDDDlgEscMenuBexa::SAVE_ID, CDDDlgEscMenuBexa::LOAD_ID})
    {
        // The cast is unchecked, so the ids must belong to command buttons. A null sprite stays
        // null through it and is caught by the ASSERT.
        auto* pEntry = static_cast<CDDCmdBtn*>(menu.GetSprite(nID));
        ASSERT_NE(pEntry, nullptr);
        EXPECT_TRUE(pEntry->IsTranslucent());
        const CPoint2i at = Entry(menu, nID);
        Click(menu, at.x, at.y);
        EXPECT_EQ(menu.m_nSelection, CDDDlgEscMenu::SELECT_NONE);
    }
    // The options entry is not affected by the two permissions and stays opaque.
    EXPECT_FALSE(static_cast<CDDCmdBtn*>(menu.GetSprite(CDDDlgEscMenuBexa::OPTIONS_ID))->IsTranslucent());
}

TEST_F(EscMenuTest, TheMainMenuIsAskedFirstNoKeepsTheMenuYesLeaves)
{
    CDDDlgEscMenuBexa menu(false, false, nullptr, 0);
    Settle(menu);
    ASSERT_LE(menu.GetSprite(CDDDlgEscMenuBexa::MAIN_MENU_ID)->GetPosition().x, menu.m_nEntriesRestX)
        << "the entries came in";
    // Used again for the second click further down, which relies on the menu standing in the same
    // place after the question is refused.
    const CPoint2i at = Entry(menu, CDDDlgEscMenuBexa::MAIN_MENU_ID);
    Click(menu, at.x, at.y);
    // The click opens a question inside the menu and does not leave yet. Messages still go to the
    // menu, which hands the typed key on to the question.
    ASSERT_NE(menu.m_pSubDialog, nullptr) << "no question";
    Type(menu, "n");
    // The menu needs a frame after the key to act on the answer, and then the question is gone.
    Frame(menu, 20);
    EXPECT_EQ(menu.m_pSubDialog, nullptr);
    Settle(menu);
    EXPECT_FALSE(menu.m_bCloseRequested);
    EXPECT_FALSE(menu.WantsMainMenu());
    // After a no the entry can be chosen again and asks again.
    Click(menu, at.x, at.y);
    ASSERT_NE(menu.m_pSubDialog, nullptr);
    Type(menu, "y");
    Frame(menu, 20);
    // The menu does not close in the frame of the answer; Settle runs on until it asks to close.
    Settle(menu);
    EXPECT_TRUE(menu.m_bCloseRequested) << "the menu did not close after yes";
    EXPECT_TRUE(menu.WantsMainMenu());
}

TEST_F(EscMenuTest, TheReturnTabClosesWithoutAChange)
{
    CDDDlgEscMenuBexa menu(true, false, nullptr, 0);
    Settle(menu);
    const CDDSprite* pTab = menu.GetSprite(CDDDlgEscMenuBexa::TAB_ID);
    ASSERT_NE(pTab, nullptr);
    Click(menu, pTab->GetPosition().x + 20, pTab->GetPosition().y + 10);
    // The choice is known at the click, while the request to close is checked only after more
    // frames.
    EXPECT_EQ(menu.m_nSelection, CDDDlgEscMenu::SELECT_RETURN);
    Settle(menu);
    EXPECT_TRUE(menu.m_bCloseRequested);
    EXPECT_FALSE(menu.WantsMainMenu());
    // Nothing was loaded in the menu, so there is no campaign to take over.
    EXPECT_EQ(menu.TakeLoadedCampaign(), nullptr);
}

TEST_F(EscMenuTest, TheYarvMenuHasOnlyOptionsAndMainMenu)
{
    // Replaces the edition set in SetUp. It must come before the menu is made, as must the
    // pictures in this edition's own folder.
    g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
    AddImage("Yarv\\Images\\options\\options_PopUp.bmp", 1024, 768);
    AddImage("Yarv\\images\\options\\options_btn_default.bmp", 600, 44);
    AddImage("Yarv\\images\\options\\options_options_slots.bmp", 1080, 60);
    // Both permissions are given, yet this menu makes no save or load entry: they are absent, not
    // merely translucent.
    CDDDlgEscMenuYarv menu(true, true, nullptr, 0);
    EXPECT_EQ(menu.GetSprite(CDDDlgEscMenuBexa::SAVE_ID), nullptr);
    EXPECT_EQ(menu.GetSprite(CDDDlgEscMenuBexa::LOAD_ID), nullptr);
    ASSERT_NE(menu.GetSprite(CDDDlgEscMenuBexa::OPTIONS_ID), nullptr);
    ASSERT_NE(menu.GetSprite(CDDDlgEscMenuBexa::MAIN_MENU_ID), nullptr);
    Settle(menu);
    // At rest the two entries stand 80 pixels apart, at 189 and 269.
    EXPECT_EQ(menu.GetSprite(CDDDlgEscMenuBexa::OPTIONS_ID)->GetPosition().y, 189);
    EXPECT_EQ(menu.GetSprite(CDDDlgEscMenuBexa::MAIN_MENU_ID)->GetPosition().y, 269);
    // Where the Bexa menu's save entry would stand nothing answers.
    Click(menu, 700, 40);
    EXPECT_EQ(menu.m_nSelection, CDDDlgEscMenu::SELECT_NONE);
}

TEST_F(EscMenuTest, TheMenuWithoutAFlagActsOnThePress)
{
    // With none of the masked flags set, the pictures come from folders without an edition name in
    // front.
    g_dwEditionFlags = g_dwEditionFlags & ~EDITION_MASK_ROOTED;
    AddImage("Images\\options\\options_PopUp.bmp", 420, 768);
    AddImage("images\\options\\options_btn_MenuItem.bmp", 360, 28);
    AddImage("images\\cmn\\cmn_btn_Return.bmp", 280, 36);
    CDDDlgEscMenuJusk menu(false, false, nullptr);
    Settle(menu);
    const CDDSprite* pOptions = menu.GetSprite(CDDDlgEscMenuJusk::OPTIONS_ID);
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->GetPosition(), CPoint2i(304 + 80, 169 + 160));
    // The save entry is not allowed: its press does nothing; the options entry chooses at once.
    const CDDSprite* pSave = menu.GetSprite(CDDDlgEscMenuJusk::SAVE_ID);
    // Only the press is sent, with no move before it and no release after, so any choice seen here
    // comes from the press itself.
    Send(menu, WM_LBUTTONDOWN, pSave->GetPosition().x + 10, pSave->GetPosition().y + 10);
    EXPECT_EQ(menu.m_nSelection, CDDDlgEscMenu::SELECT_NONE);
    Send(menu, WM_LBUTTONDOWN, pOptions->GetPosition().x + 10, pOptions->GetPosition().y + 10);
    EXPECT_EQ(menu.m_nSelection, CDDDlgEscMenu::SELECT_OPTIONS);
    EXPECT_FALSE(menu.m_bOpening);
}

// Nations beside the options: the chosen option's value is its nation's id, each option carries
// its nation's flag right of it; captions may come as text blocks; a joint attack shows only its
// first page.
TEST_F(MessageWithOptionsTest, ANationChoiceAnswersTheNationOfTheChosenOptionAndShowsItsFlag)
{
    // The ids are neither in order nor without gaps, so a dialog that answered with a position
    // would fail. The third nation has -1 as its second value and is still expected to get a flag.
    const std::vector<CDDDlgMessageWithOptions::SNationOption> nations = {{7, 3}, {12, 4}, {4, -1}};
    CTextBlockList captions;
    for (const char16_t* pName : {u"North", u"South", u"East"})
    {
        auto* pBlock = new CTextBlock;
        pBlock->SetText(pName);
        captions.Add(pBlock);
    }
    // The list of text indexes is null here because the captions are given as text blocks.
    CDDDlgMessageWithOptions dialog(nations, CPoint2i(100, 50), "MESSAGE", nullptr, &captions, kBattleEndBackground,
                                    CPoint2i(202, 400), 10, nullptr, 1, CPoint2i(153, 400), CPoint2i(300, 400), true,
                                    true, 125, CPoint2i(-1, -1), CDDDlgMessageWithOptions::KIND_ALLY_TARGET, -1, 1,
                                    0x1800);
    ASSERT_EQ(dialog.m_nOptionCount, 3);
    for (int32_t n = 1; n <= 3; ++n)
    {
        const int32_t nNation = nations[static_cast<size_t>(n - 1)].nNationID;
        // A flag's sprite id is built from the nation's id, not from its row, so a nation can
        // stand among the options only once without two flags sharing an id.
        const CDDSprite* pFlag = dialog.GetSprite(nNation + CDDDlgMessageWithOptions::FIRST_FLAG_SPRITE);
        const CDDSprite* pOption = dialog.GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + n - 1);
        ASSERT_NE(pFlag, nullptr) << n;
        ASSERT_NE(pOption, nullptr) << n;
        // One radio cell is 28 wide, half of the 56-pixel picture, and 5 pixels of space follow.
        EXPECT_EQ(pFlag->m_nX, pOption->m_nX + 28 + 5) << n;
        EXPECT_EQ(pFlag->m_nY, pOption->m_nY) << n;
        // The label is held as a more general type. The checked cast gives null, and so a clean
        // failure, if it is not a text block.
        const auto* pCaption =
            dynamic_cast<const CTextBlock*>(static_cast<const CDDCmdBtn*>(pOption)->m_pInactiveLabel);
        ASSERT_NE(pCaption, nullptr);
        EXPECT_EQ(std::u16string(pCaption->GetText()), std::u16string(n == 1 ? u"North" : n == 2 ? u"South" : u"East"));
    }
    // The target choice is framed and titled.
    EXPECT_NE(dialog.GetSprite(CDDDlgMessageWithOptions::FRAME_SPRITE_ID), nullptr);
    EXPECT_NE(dialog.GetTextBlock(CDDDlgMessageWithOptions::TITLE_TEXT_ID), nullptr);
    ClickAt(dialog, Option(2));
    ClickAt(dialog, Ok());
    EXPECT_EQ(dialog.m_nChosenOption, 2);
    // The second option is nations[1], whose id is 12; the option number and the value are
    // separate answers.
    EXPECT_EQ(dialog.m_nChosenValue, 12);
}

TEST_F(MessageWithOptionsTest, AJointAttackShowsItsFirstPageOnly)
{
    std::vector<CDDDlgMessageWithOptions::SNationOption> nations;
    CIntList options;
    for (int32_t i = 0; i < 3; ++i)
    {
        nations.push_back({20 + i, i});
        options.Add(m_nFirst + i);
    }
    // The 2 after the kind is the number of options on a page.
    CDDDlgMessageWithOptions dialog(nations, CPoint2i(100, 50), "MESSAGE", &options, nullptr, kBattleEndBackground,
                                    CPoint2i(202, 400), 10, nullptr, 1, CPoint2i(153, 400), CPoint2i(300, 400), true,
                                    true, 125, CPoint2i(-1, -1), CDDDlgMessageWithOptions::KIND_JOINT_ATTACK, 2, 1,
                                    0x1800);
    // Three options at two a page need a second page, which holds the third alone.
    EXPECT_EQ(dialog.m_nPageCount, 2);
    for (int32_t n = 1; n <= 3; ++n)
    {
        // Options beyond the page exist but are hidden, each together with its flag, so their
        // sprites can be asked for without a null check.
        EXPECT_EQ(dialog.GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + n - 1)->IsVisible(), n <= 2) << n;
        EXPECT_EQ(dialog.GetSprite(20 + n - 1 + CDDDlgMessageWithOptions::FIRST_FLAG_SPRITE)->IsVisible(), n <= 2) << n;
    }
}

TEST_F(MessageWithOptionsTest, AJointAttackShowsItsLeaderMembersDurationAndTheNationAsked)
{
    const std::vector<CDDDlgMessageWithOptions::SNationOption> nations = {{20, 1}, {21, 2}};
    CIntList options;
    options.Add(m_nFirst);
    options.Add(m_nFirst + 1);
    CDDDlgMessageWithOptions dialog(nations, CPoint2i(100, 50), "MESSAGE", &options, nullptr, kBattleEndBackground,
                                    CPoint2i(-1, -1), 10, nullptr, 5, CPoint2i(153, 400), CPoint2i(300, 400), true,
                                    true, 125, CPoint2i(-1, -1), CDDDlgMessageWithOptions::KIND_JOINT_ATTACK, -1, 1,
                                    0x1800);
    CDDDlgMessageWithOptions::SJointAttackPanel panel;
    // The fields are the nation's id, a second number, its name and its ruler.
    panel.leader = {5, 3, u"Varn", u"Odo"};
    // Nation 20 stands among the options already: its row stays empty.
    panel.members = {{6, 4, u"Hesk", u"Ulf"}, {20, 1, u"North", u"Bran"}};
    panel.nDuration = 7;
    panel.requested = {8, 5, u"Ulvreth", u"Aldric"};
    // Called after construction, when the option nations are known, because a member that is also
    // an option has to be left out.
    dialog.AddJointAttackPanel(panel);
    using D = CDDDlgMessageWithOptions;
    // Pairs each text id with what it should show. The duration is a number in the panel and
    // arrives as the text 7.
    const struct
    {
        int32_t nText;
        const char16_t* pShown;
    } texts[] = {{D::LEADER_NAME_TEXT, u"Varn"},       {D::LEADER_RULER_TEXT, u"Odo"},
                 {D::FIRST_MEMBER_TEXT, u"Hesk"},      {D::DURATION_TEXT, u"7"},
                 {D::REQUESTED_NAME_TEXT, u"Ulvreth"}, {D::REQUESTED_RULER_TEXT, u"Aldric"}};
    for (const auto& t : texts)
    {
        const CTextBlock* pText = dialog.GetTextBlock(t.nText);
        ASSERT_NE(pText, nullptr) << t.nText;
        EXPECT_EQ(std::u16string(pText->GetText()), std::u16string(t.pShown)) << t.nText;
    }
    // Nation 20 is the second member and also the first option, so neither its name nor, further
    // down, its flag is made in the member rows.
    EXPECT_EQ(dialog.GetTextBlock(D::FIRST_MEMBER_TEXT + 1), nullptr) << "a nation is shown once";
    for (int32_t nSprite : {D::LEADER_FLAG_SPRITE, D::FIRST_MEMBER_FLAG_SPRITE, D::REQUESTED_FLAG_SPRITE})
        EXPECT_NE(dialog.GetSprite(nSprite), nullptr) << nSprite;
    EXPECT_EQ(dialog.GetSprite(D::FIRST_MEMBER_FLAG_SPRITE + 1), nullptr);
    // The labels of the panel (the leading nation's first).
    EXPECT_NE(dialog.GetTextBlock(45), nullptr);
    EXPECT_NE(dialog.GetTextBlock(54), nullptr);
}
