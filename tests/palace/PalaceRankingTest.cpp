// The palace's court ranking and nations tab over the world map of the start campaign, driven by
// keys, clicks and drags as the player drives them: the Tab key reaches the ranking and leaves it
// again; a portrait dropped on a rank's row asks the question of that rank, and Yes grants it
// through the nation; a rank the nation cannot grant or the person holds already is refused with
// its reason; the nations tab opens on the player's nation and a flag chooses another; the map
// shows the selected city's person in charge and a single selected army's figures.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"

namespace
{
constexpr int32_t RANKING_TEST_PICTURE_TEXT = 1001;

struct PalaceRankingTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
    }
    void TabKey()
    {
        Send(WM_KEYDOWN, VK_TAB, 0);
        Send(WM_KEYUP, VK_TAB, 0);
    }
    void EnterRanking()
    {
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
        TabKey();
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_RANKING);
    }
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
    void DropOnRank(const CPerson& person, int32_t nRank)
    {
        DragRowTo(person, m_pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE + nRank));
    }
    void Answer(bool bYes)
    {
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass();
    }
    void CloseChildren()
    {
        for (int i = 0; i < 8 && (m_pPalace->m_pSubDialog || !m_pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (m_pPalace->m_pSubDialog)
                m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    bool PictureSays(const char* pTag) const
    {
        const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
        const CTextBlock* pText = pPicture ? pPicture->GetTextBlock(RANKING_TEST_PICTURE_TEXT) : nullptr;
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
    }
    // A listed person of the nation who may take a rank: an active adult, not the ruler, no rank.
    CPerson* ListedCourtier() const
    {
        for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount(); ++i)
        {
            CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
            if (pPerson->IsActiveAdult() && !pPerson->IsRuler() && pPerson->m_nTitleRank == CGovernment::NO_POST &&
                pPerson->m_nNationID == WORLD_TEST_NATION)
                return pPerson;
        }
        return nullptr;
    }
    int32_t VisibleCastleRowsOf(int32_t nNationID) const
    {
        int32_t n = 0;
        for (const CCastle* pCastle : m_pData->GetCastleList())
            if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID))
                n += pRow->IsVisible() && pCastle->GetNationID() == nNationID ? 1 : 0;
        return n;
    }
    CNation* m_pNation = nullptr;
};
} // namespace

TEST(PalaceRankingQuestionsTest, EachAskedRankHasItsOwnQuestionAndKey)
{
    struct SCase
    {
        int32_t nRank;
        int32_t nID;
        const char* pTag;
    };
    const SCase cases[] = {
        {1, 4263, "LOCALTEXT_Cirn_PALACE_RANK_PRIME_MINISTER_ENTITLEMENT_CONFIRM_MSG"},
        {2, 4264, "LOCALTEXT_Cirn_PALACE_RANK_03_ENTITLEMENT_CONFIRM_MSG"},
        {3, 4265, "LOCALTEXT_Cirn_PALACE_RANK_BROSK_VICEROY_TEMP_ENTITLEMENT_CONFIRM_MSG"},
        {19, 4281, "LOCALTEXT_Cirn_PALACE_RANK_20_ENTITLEMENT_CONFIRM_MSG"},
        {20, 4340, "LOCALTEXT_Cirn_PALACE_RANK_21_ENTITLEMENT_CONFIRM_MSG"},
        {21, 4283, "LOCALTEXT_Cirn_PALACE_RANK_22_ENTITLEMENT_CONFIRM_MSG"},
        {29, 4291, "LOCALTEXT_Cirn_PALACE_RANK_30_ENTITLEMENT_CONFIRM_MSG"},
        {30, 4342, "LOCALTEXT_Cirn_PALACE_RANK_31_ENTITLEMENT_CONFIRM_MSG"},
        {31, 4293, "LOCALTEXT_Cirn_PALACE_RANK_32_ENTITLEMENT_CONFIRM_MSG"},
        {32, 4282, "LOCALTEXT_Cirn_PALACE_RANK_GOVERNOR_ENTITLEMENT_CONFIRM_MSG"},
        {33, 4294, "LOCALTEXT_Cirn_PALACE_RANK_34_ENTITLEMENT_CONFIRM_MSG"},
        {38, 4299, "LOCALTEXT_Cirn_PALACE_RANK_39_ENTITLEMENT_CONFIRM_MSG"},
        {39, 4344, "LOCALTEXT_Cirn_PALACE_RANK_40_ENTITLEMENT_CONFIRM_MSG"},
        {41, 4346, "LOCALTEXT_Cirn_PALACE_RANK_42_ENTITLEMENT_CONFIRM_MSG"},
        {42, 4292, "LOCALTEXT_Cirn_PALACE_RANK_SAMURAI_TEMP_ENTITLEMENT_CONFIRM_MSG"},
        {43, 4347, "LOCALTEXT_Cirn_PALACE_RANK_44_ENTITLEMENT_CONFIRM_MSG"},
        {46, 4350, "LOCALTEXT_Cirn_PALACE_RANK_47_ENTITLEMENT_CONFIRM_MSG"},
        {0, -1, ""},
        {47, -1, ""},
        {48, -1, ""},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CDDDlgPalace::GetRankConfirmationID(c.nRank), c.nID) << c.nRank;
        EXPECT_EQ(CDDDlgPalace::GetRankConfirmationTag(c.nRank), c.pTag) << c.nRank;
        if (c.nID != -1)
        {
            EXPECT_EQ(CDDDlgPalace::GetRankOfConfirmation(c.nID), c.nRank);
        }
    }
    // No two ranks share a question, so the answer always finds its rank.
    std::vector<int32_t> ids;
    for (int32_t nRank = 1; nRank <= 46; ++nRank)
        ids.push_back(CDDDlgPalace::GetRankConfirmationID(nRank));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(PalaceRankingTest, TheTabKeyReachesTheRankingAndGoesOnFromIt)
{
    EnterRanking();
    const CDDSprite* pBackground = m_pPalace->GetSprite(CDDDlgPalace::RANKING_BACKGROUND_SPRITE);
    ASSERT_NE(pBackground, nullptr);
    EXPECT_TRUE(pBackground->IsVisible());
    for (int32_t nRank : {0, 16, 17, 31, 32, 46})
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE + nRank);
        ASSERT_NE(pRow, nullptr) << nRank;
        EXPECT_TRUE(pRow->IsVisible()) << nRank;
    }
    // The columns start where the page puts them.
    const CPoint2i origin = m_pPalace->GetTopLeft();
    const CDDSprite* pSecond = m_pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE + 17);
    const CDDSprite* pThird = m_pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE + 32);
    EXPECT_EQ(CPoint2i(pSecond->m_nX, pSecond->m_nY) - origin, CPoint2i(539, 78));
    EXPECT_EQ(CPoint2i(pThird->m_nX, pThird->m_nY) - origin, CPoint2i(856, 78));
    // Each row has its title; a rank nobody holds names nobody.
    for (int32_t nRank : {0, 40})
    {
        const CTextBlock* pTitle = m_pPalace->GetTextBlock(3832799 + nRank);
        ASSERT_NE(pTitle, nullptr);
        EXPECT_TRUE(pTitle->IsVisible());
        EXPECT_FALSE(pTitle->GetTextString().empty());
    }
    ASSERT_NE(m_pPalace->GetTextBlock(3832750 + 40), nullptr);
    EXPECT_TRUE(m_pPalace->GetTextBlock(3832750 + 40)->GetTextString().empty());
    // The next Tab goes on to the learning, the previous one back to the marriages.
    TabKey();
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_TECH_TREE);
    EXPECT_FALSE(pBackground->IsVisible());
    EXPECT_FALSE(m_pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE)->IsVisible());
    Send(WM_KEYDOWN, VK_SHIFT, 0);
    TabKey();
    TabKey();
    Send(WM_KEYUP, VK_SHIFT, 0);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
}

TEST_F(PalaceRankingTest, ARankDroppedOnIsAskedAndGrantedOnlyOnYes)
{
    EnterRanking();
    CPerson* pPerson = ListedCourtier();
    ASSERT_NE(pPerson, nullptr);
    constexpr int32_t nRank = 40;
    for (bool bYes : {false, true})
    {
        DropOnRank(*pPerson, nRank);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::GetRankConfirmationID(nRank));
        // The portrait waits where it was dropped until the answer.
        EXPECT_NE(m_pPalace->m_pDraggedSprite, nullptr);
        Answer(bYes);
        EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
        EXPECT_EQ(pPerson->m_nTitleRank, bYes ? nRank : CGovernment::NO_POST) << bYes;
    }
    EXPECT_EQ(m_pNation->m_Government.GetPostHolder(nRank), pPerson->GetID());
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_RANK_GRANTED"));
    CloseChildren();
    // The row names its new holder.
    const CTextBlock* pHolder = m_pPalace->GetTextBlock(3832750 + nRank);
    ASSERT_NE(pHolder, nullptr);
    EXPECT_FALSE(pHolder->GetTextString().empty());
}

TEST_F(PalaceRankingTest, RanksTheNationCannotGrantOrThePersonHoldsAreRefusedAndTheOthersAskNothing)
{
    EnterRanking();
    CPerson* pPerson = ListedCourtier();
    ASSERT_NE(pPerson, nullptr);
    // The court ranks are closed to the nation, save those the test opens.
    for (int32_t nOpened : {0, 20})
        m_pNation->m_Government.m_anPosts[nOpened] = CGovernment::POST_VACANT;
    m_pNation->m_Government.AssignToPost(35, pPerson);
    struct SCase
    {
        int32_t nRank;
        int32_t nQuestionID; // -1: a refusal or nothing
        const char* pRefusal;
    };
    const SCase cases[] = {
        {5, -1, "LOCALTEXT_PALACE_RANK_CANNOT_GRANT_NOW"},
        {35, -1, "LOCALTEXT_PALACE_RANK_ALREADY_HELD"},
        {0, -1, nullptr},
        {20, 4340, nullptr},
        {32, 4282, nullptr},
        {33, 4294, nullptr},
    };
    for (const SCase& c : cases)
    {
        DropOnRank(*pPerson, c.nRank);
        if (c.nQuestionID != -1)
        {
            ASSERT_NE(m_pPalace->m_pSubDialog, nullptr) << c.nRank;
            EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, c.nQuestionID);
            Answer(false);
        }
        else if (c.pRefusal)
        {
            EXPECT_TRUE(PictureSays(c.pRefusal)) << c.nRank;
        }
        else
        {
            EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << c.nRank;
        }
        // Only a question keeps the portrait; every other drop ends the drag at once.
        EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr) << c.nRank;
        CloseChildren();
        EXPECT_EQ(pPerson->m_nTitleRank, 35) << c.nRank;
    }
}

TEST_F(PalaceRankingTest, TheNationsTabOpensOnThePlayersNationAndAFlagChoosesAnother)
{
    // From another nation's flag chosen on the diplomacy tab: the nations tab starts again at home.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_NATIONS));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_NATIONS);
    EXPECT_EQ(m_pPalace->m_nSelectedNationID, WORLD_TEST_NATION);
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    EXPECT_EQ(m_pPalace->m_nSelectedCastleID, pCapital->m_nCastleID);
    ASSERT_GT(m_pPalace->m_PersonList.GetCount(), 0);
    EXPECT_EQ(m_pPalace->m_PersonList.GetAt(1)->m_nNationID, WORLD_TEST_NATION);
    // The player's own flag is a flag like the others here, pressed; his castles are listed.
    const CDDSprite* pOwnFlag = m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + WORLD_TEST_NATION);
    ASSERT_NE(pOwnFlag, nullptr);
    EXPECT_FALSE(pOwnFlag->IsTranslucent());
    EXPECT_EQ(pOwnFlag->m_nColumn, 2);
    EXPECT_GT(VisibleCastleRowsOf(WORLD_TEST_NATION), 0);

    const CDDSprite* pOther = nullptr;
    for (int32_t nID : m_pPalace->m_lstNationFlags)
        if (const CDDSprite* pFlag = m_pPalace->GetSprite(nID);
            !pOther && pFlag && pFlag->IsVisible() && nID != pOwnFlag->m_nID &&
            m_pData->GetCastleList().FindCapitalOf(nID - CDDDlgPalace::NATION_FLAG_BASE))
            pOther = pFlag;
    ASSERT_NE(pOther, nullptr);
    const int32_t nOther = pOther->m_nID - CDDDlgPalace::NATION_FLAG_BASE;
    ClickSprite(pOther);
    EXPECT_EQ(m_pPalace->m_nSelectedNationID, nOther);
    EXPECT_EQ(m_pPalace->m_nSelectedCastleID, m_pData->GetCastleList().FindCapitalOf(nOther)->m_nCastleID);
    EXPECT_EQ(pOther->m_nColumn, 2);
    EXPECT_EQ(pOwnFlag->m_nColumn, 0);
    // The list is the chosen nation's now: its ruler is in it, the player's is not.
    const CNation* pOtherNation = m_pData->FindNation(nOther);
    ASSERT_TRUE(pOtherNation && pOtherNation->m_pRuler);
    EXPECT_NE(m_pPalace->m_PersonList.FindByID(pOtherNation->m_pRuler->GetID()), nullptr);
    EXPECT_EQ(m_pPalace->m_PersonList.FindByID(m_pNation->m_pRuler->GetID()), nullptr);
    EXPECT_EQ(VisibleCastleRowsOf(WORLD_TEST_NATION), 0);
    EXPECT_GT(VisibleCastleRowsOf(nOther), 0);
    // The chosen flag pressed again changes nothing.
    ClickSprite(pOther);
    EXPECT_EQ(m_pPalace->m_nSelectedNationID, nOther);

    // Leaving the tab puts the flags away; the diplomacy tab shows the player's own flag faint again.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_DIPLOMACY));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    EXPECT_TRUE(pOwnFlag->IsTranslucent());
    EXPECT_EQ(m_pPalace->m_nSelectedNationSpriteID, -1);
}

TEST_F(PalaceRankingTest, TheMapShowsTheSelectedCitysPersonInChargeAndASingleArmysDetails)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (!pTown && pCastle->GetNationID() == WORLD_TEST_NATION && pCastle != pCapital)
            pTown = pCastle;
    ASSERT_TRUE(pCapital && pTown);
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    CPerson* pGovernor = nullptr;
    for (CPerson* pPerson : pCapital->m_PersonList)
        if (!pGovernor && pPerson != pRuler && pPerson->IsAliveAdult())
            pGovernor = pPerson;
    ASSERT_TRUE(pRuler && pGovernor);
    // The capital has a governor of its own: the ruler is still the one in charge of it.
    pCapital->m_nGovernorID = pGovernor->GetID();
    pTown->m_nGovernorID = -1;
    constexpr int32_t nCitySlotBase = 559071;
    struct SCase
    {
        CCastle* pCastle;
        int32_t nShownID;
    };
    for (const SCase& c : {SCase{pCapital, pRuler->GetID()}, SCase{pTown, -1}})
    {
        m_pPalace->m_nSelectedCastleID = c.pCastle->m_nCastleID;
        // The view button lies under the information pop-up's place: the pop-up takes no click.
        const CDDSprite* pViewButton = m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON);
        ClickSprite(pViewButton);
        ASSERT_EQ(m_pPalace->m_nMapViewMode, 1);
        const CDDSprite* pSlot = m_pPalace->GetSprite(nCitySlotBase + c.pCastle->m_nCastleID);
        ASSERT_NE(pSlot, nullptr);
        EXPECT_TRUE(pSlot->IsVisible());
        EXPECT_EQ(pSlot->m_nUserData1, c.nShownID);
        const CTextBlock* pName = m_pPalace->GetTextBlock(10641);
        ASSERT_NE(pName, nullptr);
        EXPECT_TRUE(pName->IsVisible());
        EXPECT_FALSE(pName->GetTextString().empty());
        // Only the selected city's slot is shown.
        const CCastle* pOther = c.pCastle == pCapital ? pTown : pCapital;
        if (const CDDSprite* pOtherSlot = m_pPalace->GetSprite(nCitySlotBase + pOther->m_nCastleID))
        {
            EXPECT_FALSE(pOtherSlot->IsVisible());
        }
    }

    // The army view: one selected army shows its figures, two show none.
    std::vector<int32_t> armies;
    for (const CWorldArmy* pArmy : m_pData->m_WorldArmyList)
        armies.push_back(pArmy->GetID());
    ASSERT_GE(armies.size(), 2u);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_ARMIES_BUTTON));
    ASSERT_EQ(m_pPalace->m_nMapViewMode, 3);
    m_pPalace->m_lstSelectedArmyIDs.assign(1, armies[0]);
    m_pPalace->ShowTabPanels(true, true);
    const CWorldArmy* pFirst = m_pData->m_WorldArmyList.FindByID(armies[0]);
    const CTextBlock* pSoldiers = m_pPalace->GetTextBlock(10652);
    ASSERT_NE(pSoldiers, nullptr);
    EXPECT_TRUE(pSoldiers->IsVisible());
    EXPECT_EQ(pSoldiers->GetTextString(), PalaceNumber(pFirst->GetSoldiers(-1)));
    const CDDSprite* pCommander = m_pPalace->GetSprite(307565 + armies[0]);
    ASSERT_NE(pCommander, nullptr);
    EXPECT_EQ(pCommander->m_nUserData1, pFirst->GetCommander() ? pFirst->GetCommander()->GetID() : -1);
    m_pPalace->m_lstSelectedArmyIDs = {armies[0], armies[1]};
    m_pPalace->ShowTabPanels(true, true);
    EXPECT_FALSE(pSoldiers->IsVisible());
    EXPECT_FALSE(pCommander->IsVisible());
}
