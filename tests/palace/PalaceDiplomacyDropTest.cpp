// A messenger's portrait carried on the diplomacy tab of a fixture campaign, as the player carries
// it: dropped on a neighbour's flag it offers the nation's four errands, on one of its castles the
// castle's errands; the option taken is the button it stands for, pressed with OK (an alliance
// asks which nations, a spy errand asks to confirm). Dropped on the player's own castle it is
// refused. Every drop marks the person as one of the nation's agents, keeping his other marks. A spy
// errand confirmed reports with the job's own lines, the messenger beside them.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "events/DDDlgClickableImage.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <set>
#include <string>

namespace
{
constexpr int32_t DROP_TEST_OTHER_MARK = 0x1;

struct PalaceDiplomacyDropTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
        ASSERT_GT(m_pPalace->m_PersonList.GetCount(), 3);
        m_pMessenger = m_pPalace->m_PersonList.GetAt(2);
    }
    // Presses on the person's row, moves five pixels to pick up his portrait and drops it on the target.
    void DragRowTo(const CPerson& person, const CDDSprite* pTarget)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        ASSERT_NE(pTarget, nullptr);
        ASSERT_TRUE(pTarget->IsVisible());
        const int32_t x = pRow->m_nX + 30, y = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 5, y + 5));
        ASSERT_NE(m_pPalace->m_pDraggedSprite, nullptr);
        const int32_t tx = pTarget->m_nX + pTarget->m_nWidth / 2, ty = pTarget->m_nY + pTarget->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
    }
    CNation* ForeignNationInView() const
    {
        for (int32_t nFlag : m_pPalace->m_lstNationFlags)
            if (const CDDSprite* pFlag = m_pPalace->GetSprite(nFlag);
                pFlag && pFlag->IsVisible() && !pFlag->IsTranslucent())
                return m_pData->FindNation(nFlag - CDDDlgPalace::NATION_FLAG_BASE);
        return nullptr;
    }
    void CloseChild()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    // Takes the option in the open drop menu, as the player's OK does.
    void TakeOption(int32_t nOption)
    {
        auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pMenu, nullptr);
        pMenu->m_nChosenOption = nOption;
        pMenu->m_bAccepted = 1;
        pMenu->m_bCloseRequested = true;
        for (int i = 0; i < 3 && m_pPalace->m_pSubDialog == pMenu; ++i)
            Pass();
    }
    CPerson* m_pMessenger = nullptr;
};

TEST_F(PalaceDiplomacyDropTest, ADropOnAFlagOrACastleOffersItsErrandsAndTheOptionActsAsItsButton)
{
    CNation* pForeign = ForeignNationInView();
    ASSERT_NE(pForeign, nullptr);
    const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pForeign->GetID());
    m_pMessenger->m_dwCategory = DROP_TEST_OTHER_MARK;

    // The nation: four errands; the fourth, an alliance, asks which nations it binds.
    DragRowTo(*m_pMessenger, pFlag);
    auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->m_nTextID, CDDDlgPalace::MENU_DIPLOMACY_DROP);
    EXPECT_EQ(m_pPalace->m_lstDropMenuActions.size(), 4u);
    EXPECT_EQ(m_pMessenger->m_dwCategory, DROP_TEST_OTHER_MARK | PERSON_CATEGORY_RECRUITED);
    EXPECT_EQ(m_pPalace->m_nSelectedNationSpriteID, pFlag->m_nID);
    EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
    TakeOption(4);
    auto* pRequest = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pRequest, nullptr);
    EXPECT_EQ(pRequest->m_nTextID, CDDDlgPalace::MENU_REQUEST_ALLY);
    CloseChild();

    // One of its castles, from the list beside the flags: the first errand is to spy, confirmed first.
    const CCastle* pCastle = m_pData->GetCastleList().FindCapitalOf(pForeign->GetID());
    ASSERT_NE(pCastle, nullptr);
    m_pPalace->UpdateNationCastleRows(true);
    DragRowTo(*m_pMessenger, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID));
    ASSERT_NE(dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog), nullptr);
    EXPECT_EQ(m_pPalace->m_nSelectedCastleSpriteID, CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID);
    EXPECT_GE(m_pPalace->m_lstDropMenuActions.size(), 3u);
    TakeOption(1);
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->m_nTextID, CDDDlgPalace::CONFIRM_SPY);
    CloseChild();

    // The same castle's flag on the map: it becomes the map's chosen castle as well.
    const CDDSprite* pMapFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID);
    ASSERT_NE(pMapFlag, nullptr);
    ASSERT_NE(m_pPalace->m_nSelectedCastleID, pCastle->m_nCastleID);
    DragRowTo(*m_pMessenger, pMapFlag);
    EXPECT_NE(dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog), nullptr);
    EXPECT_EQ(m_pPalace->m_nSelectedCastleID, pCastle->m_nCastleID);
    CloseChild();
}

TEST_F(PalaceDiplomacyDropTest, ADropOnThePlayersOwnCastleIsRefusedAndOnNothingOpensNothing)
{
    const CCastle* pOwn = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pOwn, nullptr);
    DragRowTo(*m_pMessenger, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pOwn->m_nCastleID));
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr);
    EXPECT_EQ(dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog), nullptr);
    CloseChild();
    // The panel's background takes the drop: no menu, and the portrait is put back.
    DragRowTo(*m_pMessenger, m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_PANEL_SPRITE));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
}
TEST_F(PalaceDiplomacyDropTest, ASpyErrandConfirmedReportsTheJobsOwnLinesWithTheMessengerSpeaking)
{
    CNation* pForeign = ForeignNationInView();
    ASSERT_NE(pForeign, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pForeign->GetID()));
    const CCastle* pCastle = m_pData->GetCastleList().FindCapitalOf(pForeign->GetID());
    ASSERT_NE(pCastle, nullptr);
    m_pPalace->UpdateNationCastleRows(true);
    DragRowTo(*m_pMessenger, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID));
    TakeOption(1);
    // The messenger asks with his portrait and his words, the castle's ruler beside them.
    auto* pConfirm = dynamic_cast<CDDDlgConfirmWithPortrait*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pConfirm, nullptr);
    ASSERT_EQ(pConfirm->m_nTextID, CDDDlgPalace::CONFIRM_SPY);
    EXPECT_EQ(pConfirm->GetPerson(), m_pMessenger);
    EXPECT_EQ(pConfirm->GetTarget(), pForeign->GetRuler(false));
    // (Compared without the breaks its panel wraps it with.)
    auto bare = [](std::u16string text)
    {
        std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
        return text;
    };
    const CTextBlock* pSpeech = pConfirm->GetTextBlock(CDDDlgConfirmWithPortrait::TEXT_CARD);
    ASSERT_NE(pSpeech, nullptr);
    EXPECT_EQ(bare(pSpeech->GetTextString()),
              bare(PalaceTagText(
                  "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_CASTLE_ACTION_SPY_MESSENGER_SPEECH")));
    pConfirm->m_bYes = 1;
    pConfirm->m_bCloseRequested = true;
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog == pConfirm; ++i)
        Pass();
    const auto* pReport = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->m_pPerson, m_pMessenger) << "the messenger speaks";
    // The first line is one of the jobs' own dialogue lines.
    std::set<std::u16string> lines;
    for (const std::string& key : CJob::GetDialogueTextKeys())
        lines.insert(bare(PalaceTagText(key.c_str())));
    const CTextBlock* pFirst = pReport->GetTextBlock(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(lines.contains(bare(std::u16string(pFirst->GetTextString()))));
    CloseChild();
}
TEST_F(PalaceDiplomacyDropTest, ACastlesMenuOffersCorruptionToAnUnmarriedWomanAlone)
{
    CNation* pForeign = ForeignNationInView();
    ASSERT_NE(pForeign, nullptr);
    ASSERT_FALSE(m_pPalace->m_pPlayerNation->HasMilitaryTreatyWith(pForeign));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pForeign->GetID()));
    const CCastle* pCastle = m_pData->GetCastleList().FindCapitalOf(pForeign->GetID());
    ASSERT_NE(pCastle, nullptr);
    const struct
    {
        bool bMale;
        bool bMarried;
        size_t nOptions;
    } cases[] = {{true, false, 3}, {false, true, 3}, {false, false, 4}};
    for (const auto& c : cases)
    {
        m_pMessenger->m_bMale = c.bMale;
        m_pMessenger->m_nSpouseID = c.bMarried ? m_pPalace->m_PersonList.GetAt(1)->GetID() : -1;
        m_pPalace->UpdateNationCastleRows(true);
        DragRowTo(*m_pMessenger, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID));
        ASSERT_NE(dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog), nullptr);
        EXPECT_EQ(m_pPalace->m_lstDropMenuActions.size(), c.nOptions) << c.bMale << c.bMarried;
        CloseChild();
    }
}
} // namespace
