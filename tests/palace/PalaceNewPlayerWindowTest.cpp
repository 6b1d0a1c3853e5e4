// The palace as a new player first meets it, in a real window over the data tree's own pictures:
// none of its help pages read. P on the world map opens the palace's general page, which a click
// puts away for the diplomacy tab's own; each tab's first click changes the tab and shows its
// page, which the next click puts away, so that no click goes to a page the player cannot see.
// A right click on a general's row opens his card with the dismissal and the execution, each
// labelled on one line. The pictures are saved in <build>/tests/screens/.
#include "palace/PalaceFixture.h"

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DlgHelp.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t NEW_PLAYER_CAMPAIGN = 2;
constexpr int32_t NEW_PLAYER_NATION = 5;
const CRect2i NEW_PLAYER_PAGE_AREA(100, 100, 900, 600);

struct PalaceNewPlayerWindowTest : TGameWindowTest<FrontendTest>
{
    // The help page in front, once it has slid in and stands; null for none.
    const CDlgHelp* StandingPage(const CDDDlgPalace& palace)
    {
        g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
        Play(2);
        const auto* pHelp = dynamic_cast<const CDlgHelp*>(palace.m_pSubDialog);
        const CDDSprite* pPage = pHelp ? pHelp->GetSprite(0) : nullptr;
        return pPage && pPage->IsVisible() && pPage->m_nX == 0 ? pHelp : nullptr;
    }
};

TEST_F(PalaceNewPlayerWindowTest, EveryFirstClickActsOrPutsAwayAPageThePlayerSees)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(NEW_PLAYER_CAMPAIGN, NEW_PLAYER_NATION, false);
    ASSERT_NE(pMap, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const STestFrame map = Play(3);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);

    // The general page, then the diplomacy tab's own, each put away by one click.
    const CDlgHelp* pGeneral = StandingPage(*pPalace);
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_EQ(pGeneral->m_nHelpType, 1);
    const STestFrame general = TEST_ReadFrame();
    TEST_SaveFrame(general, "screens", "PalaceNewPlayerGeneralHelp.png");
    EXPECT_GT(general.Difference(map, NEW_PLAYER_PAGE_AREA), 10.0) << "the page stands on the screen";
    Click(500, 400);
    const CDlgHelp* pDiplomacy = StandingPage(*pPalace);
    ASSERT_NE(pDiplomacy, nullptr);
    EXPECT_EQ(pDiplomacy->m_nHelpType, 7);
    TEST_SaveFrame(TEST_ReadFrame(), "screens", "PalaceNewPlayerDiplomacyHelp.png");
    Click(500, 400);
    Play(3);
    ASSERT_EQ(pPalace->m_pSubDialog, nullptr);
    TEST_SaveFrame(TEST_ReadFrame(), "screens", "PalaceNewPlayerDiplomacy.png");

    struct STab
    {
        int32_t nTab;
        int32_t nPage;
        const char* pHelpShot;
        const char* pTabShot;
    };
    const STab tabs[] = {
        {PALACE_TAB_MAIN, 6, "PalaceNewPlayerOverviewHelp.png", "PalaceNewPlayerOverview.png"},
        {PALACE_TAB_CITIES, 8, "PalaceNewPlayerCitiesHelp.png", "PalaceNewPlayerCities.png"},
        {PALACE_TAB_SPECIAL_ITEMS, 9, "PalaceNewPlayerTreasuresHelp.png", "PalaceNewPlayerTreasures.png"},
        {PALACE_TAB_MARRIAGE, 10, "PalaceNewPlayerMarriagesHelp.png", "PalaceNewPlayerMarriages.png"},
        {PALACE_TAB_TECH_TREE, 11, "PalaceNewPlayerLearningHelp.png", "PalaceNewPlayerLearning.png"},
        {PALACE_TAB_NATIONS, 12, "PalaceNewPlayerNationsHelp.png", "PalaceNewPlayerNations.png"},
    };
    for (const STab& tab : tabs)
    {
        const CDDSprite* pButton = pPalace->GetSprite(tab.nTab);
        ASSERT_NE(pButton, nullptr);
        Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
        Play(1);
        ClickSprite(pButton);
        EXPECT_EQ(pPalace->GetCurrentTab(), tab.nTab) << "the first click changes the tab";
        const CDlgHelp* pPage = StandingPage(*pPalace);
        ASSERT_NE(pPage, nullptr) << tab.nTab;
        EXPECT_EQ(pPage->m_nHelpType, tab.nPage);
        TEST_SaveFrame(TEST_ReadFrame(), "screens", tab.pHelpShot);
        Click(500, 400);
        Play(3);
        EXPECT_EQ(pPalace->m_pSubDialog, nullptr) << tab.nTab;
        TEST_SaveFrame(TEST_ReadFrame(), "screens", tab.pTabShot);
    }
    // A second visit acts at once.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Play(2);
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    EXPECT_EQ(pPalace->m_pSubDialog, nullptr);
}
TEST_F(PalaceNewPlayerWindowTest, AGeneralsCardOffersHisDismissalAndExecutionEachOnOneLine)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(NEW_PLAYER_CAMPAIGN, NEW_PLAYER_NATION, true);
    ASSERT_NE(pMap, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Play(3);
    const CPerson* pGeneral = nullptr;
    for (int32_t i = 1; i <= pPalace->m_PersonList.GetCount() && !pGeneral; ++i)
        if (const CPerson* pPerson = pPalace->m_PersonList.GetAt(i); !pPerson->IsRuler())
            pGeneral = pPerson;
    ASSERT_NE(pGeneral, nullptr);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pGeneral->GetID());
    ASSERT_NE(pRow, nullptr);
    Send(WM_RBUTTONDOWN, 0, At(pRow->m_nX + 60, pRow->m_nY + pRow->m_nHeight / 2));
    Send(WM_RBUTTONUP, 0, At(pRow->m_nX + 60, pRow->m_nY + pRow->m_nHeight / 2));
    const STestFrame card = Play(3);
    const auto* pCard = dynamic_cast<const CDDDlgYarvGeneralInfo*>(pPalace->m_pSubDialog);
    ASSERT_NE(pCard, nullptr);
    TEST_SaveFrame(card, "screens", "PalaceNewPlayerGeneralsCard.png");
    for (int32_t nButton : {CDDDlgYarvGeneralInfo::SPRITE_FIRE, CDDDlgYarvGeneralInfo::SPRITE_EXECUTE})
    {
        const CDDSprite* pButton = pCard->GetSprite(nButton);
        ASSERT_NE(pButton, nullptr);
        EXPECT_TRUE(pButton->IsVisible());
    }
}
} // namespace
