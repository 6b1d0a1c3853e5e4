// The palace of the Yarv edition and of the edition without a flag in a real window over our tree
// with the other editions' files: opened with the P key over the start campaign's map, the Tab key
// from the overview to the treaty mode, another nation's row clicked and its figures shown, the
// make-treaty button pressed (the treaties dialog opens), then the marriages (a long family scrolled
// by its arrow and the wheel) and the Tab key to the visit to the emperor, whose gift is given with
// Y, and the cities and Shift+Tab to the covert view with the nation's agent. The pictures are
// saved in <build>/tests/screens/ (named by edition) for a person to look at.
#include "palace/PalaceFixture.h"
#include "palace/PalaceOtherEditionsWindowTest.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DlgHelp.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>
#include <string>

namespace
{
constexpr int32_t TREATY_WINDOW_CAMPAIGN = 2;
constexpr int32_t TREATY_WINDOW_NATION = 5;
constexpr int32_t TREATY_WINDOW_ROW_BASE = 304055;
constexpr int32_t TREATY_WINDOW_MAKE_BUTTON = 8756750;
constexpr DWORD TREATY_WINDOW_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
const CRect2i TREATY_WINDOW_INFO_AREA(624, 4, 1014, 519);
const CRect2i TREATY_WINDOW_LIST_AREA(15, 380, 600, 520);

struct PalaceTreatyModeWindowTest : PalaceOtherEditionsWindowTest
{
    void PlayTreatyModeAndEmperor(DWORD dwEdition, const std::string& edition);
    void PlayMarriageFamily(CDDDlgPalace* pPalace, const std::string& edition);
    void PlayLongFamily(CDDDlgPalace* pPalace, CCampaignData& data, CNation& nation, const std::string& edition);
    // The pointer moved over the sprite, the left button pressed and let go there.
    void PressSprite(const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        const LPARAM at = At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
        Send(WM_MOUSEMOVE, 0, at);
        Play(1);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Play(1);
        Send(WM_LBUTTONUP, 0, at);
        Play(2);
    }
};

// A family longer than its list: the arrows stand beside it, the down arrow brings the last member
// into the list, and the wheel over the buttons goes back to the first.
void PalaceTreatyModeWindowTest::PlayLongFamily(CDDDlgPalace* pPalace, CCampaignData& data, CNation& nation,
                                                const std::string& edition)
{
    const int32_t nInView = pPalace->GetMarriageFamilyRowsInView();
    ASSERT_TRUE(PALACE_TEST_GrowRulerFamily(data, nation, nInView + 3));
    PressSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    PressSprite(pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
    const CPersonList& family = pPalace->m_lstMarriageCandidates;
    ASSERT_EQ(family.GetCount(), nInView + 3);
    TEST_SaveFrame(Play(3), "screens", "PalaceMarriageFamilyLong_" + edition + ".png");
    const CDDSprite* pFirst = pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + family.GetAt(1)->GetID());
    const CDDSprite* pLast =
        pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + family.GetAt(family.GetCount())->GetID());
    ASSERT_TRUE(pFirst && pLast);
    EXPECT_TRUE(pFirst->IsVisible());
    EXPECT_FALSE(pLast->IsVisible());
    PressSprite(pPalace->GetSprite(CDDDlgPalace::MARRIAGE_FAMILY_DOWN_ARROW));
    EXPECT_TRUE(pLast->IsVisible()) << "the last member is in the list";
    EXPECT_FALSE(pFirst->IsVisible());
    TEST_SaveFrame(Play(3), "screens", "PalaceMarriageFamilyScrolled_" + edition + ".png");
    PressSprite(pLast);
    EXPECT_EQ(pPalace->m_nMarriageSuitorID, family.GetAt(family.GetCount())->GetID());
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), At(pLast->m_nX + 40, pLast->m_nY + 5));
    Play(2);
    EXPECT_EQ(pPalace->m_nMarriageFamilyScrollPos, 0);
    EXPECT_TRUE(pFirst->IsVisible()) << "the wheel brings the first back";
}

// The ruler's family stands as buttons: one pressed becomes the suitor, and his portrait dragged
// onto a free candidate's row asks the candidate's nation.
void PalaceTreatyModeWindowTest::PlayMarriageFamily(CDDDlgPalace* pPalace, const std::string& edition)
{
    ASSERT_GT(pPalace->m_lstMarriageCandidates.GetCount(), 0);
    CPerson* pSuitor = nullptr;
    for (CPerson* pMember : pPalace->m_lstMarriageCandidates)
        if (const CDDSprite* pButton = pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + pMember->GetID());
            !pSuitor && pButton && pButton->IsVisible() && !pButton->IsTranslucent())
            pSuitor = pMember;
    ASSERT_NE(pSuitor, nullptr);
    const CDDSprite* pButton = pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + pSuitor->GetID());
    const CPoint2i from(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(from.x, from.y));
    Play(1);
    EXPECT_EQ(pPalace->m_nMarriageSuitorID, pSuitor->GetID());
    // A candidate made free for him: of the other sex, of his age, single.
    CPerson* pCandidate = nullptr;
    for (CPerson* pListed : pPalace->m_lstMarriageList)
        if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pListed->GetID());
            !pCandidate && pRow && pRow->IsVisible() && !pListed->IsRuler())
            pCandidate = pListed;
    ASSERT_NE(pCandidate, nullptr);
    pCandidate->m_bMale = pSuitor->m_bMale ? 0 : 1;
    pCandidate->m_nBirthYear = pSuitor->m_nBirthYear;
    pCandidate->m_nSpouseID = -1;
    pPalace->UpdateMarriageCandidateRows(true);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID());
    ASSERT_NE(pRow, nullptr);
    const CPoint2i to(pRow->m_nX + pRow->m_nWidth / 3, pRow->m_nY + pRow->m_nHeight / 2);
    for (int32_t nStep = 1; nStep <= 4; ++nStep)
    {
        Send(WM_MOUSEMOVE, MK_LBUTTON, At(from.x + (to.x - from.x) * nStep / 4, from.y + (to.y - from.y) * nStep / 4));
        Play(1);
    }
    TEST_SaveFrame(Play(2), "screens", "PalaceMarriageFamilyDrag_" + edition + ".png");
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    Play(2);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    TEST_SaveFrame(Play(3), "screens", "PalaceMarriageFamilyAsk_" + edition + ".png");
    if (pSuitor->CheckMarriage(pCandidate) == 0)
    {
        EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::CONFIRM_MARRIAGE);
        EXPECT_EQ(pPalace->m_nParam1, pCandidate->GetID());
        EXPECT_EQ(pPalace->m_nParam2, pSuitor->GetID());
    }
}

// The whole visit in one edition; the screenshots carry the edition's name.
void PalaceTreatyModeWindowTest::PlayTreatyModeAndEmperor(DWORD dwEdition, const std::string& edition)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(TREATY_WINDOW_CAMPAIGN, TREATY_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(TREATY_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    pData->SetCastleGold(pNation->m_nCapitalID, 5000);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    UseEdition(dwEdition);
    Send(WM_CHAR, 'p', 0);
    Play(2);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    auto closeChildren = [&]()
    {
        for (int32_t i = 0; i < 8 && (pPalace->m_pSubDialog || !pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (pPalace->m_pSubDialog)
                pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };
    auto clickTab = [&](int32_t nTab)
    {
        const CDDSprite* pTab = pPalace->GetSprite(nTab);
        ASSERT_NE(pTab, nullptr);
        for (int32_t nTry = 0; nTry < 2 && pPalace->GetCurrentTab() != nTab; ++nTry)
        {
            Send(WM_MOUSEMOVE, 0, At(pTab->m_nX + pTab->m_nWidth / 2, pTab->m_nY + pTab->m_nHeight / 2));
            Play(1);
            ClickSprite(pTab);
            Play(2);
        }
        ASSERT_EQ(pPalace->GetCurrentTab(), nTab);
        closeChildren();
    };
    auto clickSprite = [&](const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        ASSERT_TRUE(pSprite->IsVisible());
        Send(WM_MOUSEMOVE, 0, At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2));
        Play(1);
        ClickSprite(pSprite);
        Play(2);
    };

    // The overview, then Tab: the nations' list and the player's own nation's figures.
    clickTab(PALACE_TAB_MAIN);
    const STestFrame overview = Play(3);
    Key(VK_TAB);
    Play(2);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_TREATIES);
    const STestFrame treaties = Play(3);
    TEST_SaveFrame(treaties, "screens", "PalaceTreatyMode_" + edition + ".png");
    EXPECT_GT(treaties.Difference(overview, TREATY_WINDOW_INFO_AREA), 5.0);

    // Another nation's row: its figures replace the player's.
    const CNation* pOther = nullptr;
    for (const CNation* pListed : pPalace->m_lstListedNations)
        if (pListed != pNation && pListed->GetRulerNoCheck() && !pOther)
            if (const CDDSprite* pRow = pPalace->GetSprite(TREATY_WINDOW_ROW_BASE + pListed->GetID());
                pRow && pRow->IsVisible())
                pOther = pListed;
    ASSERT_NE(pOther, nullptr);
    clickSprite(pPalace->GetSprite(TREATY_WINDOW_ROW_BASE + pOther->GetID()));
    EXPECT_EQ(pPalace->m_nRelationsNationID, pOther->GetID());
    const STestFrame chosen = Play(3);
    TEST_SaveFrame(chosen, "screens", "PalaceTreatyModeNation_" + edition + ".png");
    EXPECT_GT(chosen.Difference(treaties, TREATY_WINDOW_INFO_AREA), 0.5);

    // Make treaty: the treaties dialog with that nation.
    clickSprite(pPalace->GetSprite(TREATY_WINDOW_MAKE_BUTTON));
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nDialogID, CDDDlgPalace::KIND_TREATIES);
    TEST_SaveFrame(Play(3), "screens", "PalaceTreatyModeTreaties_" + edition + ".png");
    closeChildren();

    // The marriages, then Tab: the visit to the emperor asks; Y gives the gift. The ruler is made
    // a widower first, so that his family has a free member.
    if (CPerson* pRuler = pNation->GetRulerNoCheck())
    {
        if (CPerson* pSpouse = pData->FindPerson(pRuler->m_nSpouseID))
            pSpouse->m_nSpouseID = -1;
        pRuler->m_nSpouseID = -1;
    }
    clickTab(PALACE_TAB_MARRIAGE);
    TEST_SaveFrame(Play(3), "screens", "PalaceMarriage_" + edition + ".png");
    PlayMarriageFamily(pPalace, edition);
    closeChildren();
    PlayLongFamily(pPalace, *pData, *pNation, edition);
    closeChildren();
    Key(VK_TAB);
    Play(2);
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(pPalace->m_pSubDialog), nullptr);
    TEST_SaveFrame(Play(3), "screens", "PalaceVisitEmperor_" + edition + ".png");
    Send(WM_CHAR, 'y', 0);
    Play(4);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    TEST_SaveFrame(Play(3), "screens", "PalaceVisitEmperorAnswer_" + edition + ".png");
    int32_t nGold = 0;
    pData->GetCastleGold(pNation->m_nCapitalID, nGold);
    EXPECT_EQ(nGold, 4000);
    closeChildren();

    // The cities, then Shift+Tab: the covert view lists the nation's agent.
    CPerson* pAgent = nullptr;
    for (CPerson* pPerson : pData->GetPersonList())
        if (pPerson->GetNationID() == TREATY_WINDOW_NATION && pPerson->IsAliveAdult() && !pPerson->IsRuler() &&
            pPerson->GetCastle() && !pAgent)
            pAgent = pPerson;
    ASSERT_NE(pAgent, nullptr);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    clickTab(PALACE_TAB_CITIES);
    Send(WM_KEYDOWN, VK_SHIFT, 0);
    Key(VK_TAB);
    Send(WM_KEYUP, VK_SHIFT, 0);
    Play(2);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_NINJA);
    EXPECT_EQ(pPalace->m_PersonList.GetCount(), 1);
    const STestFrame covert = Play(3);
    TEST_SaveFrame(covert, "screens", "PalaceCovertMissions_" + edition + ".png");
    EXPECT_GT(covert.Difference(overview, TREATY_WINDOW_LIST_AREA), 2.0);
    Key(VK_ESCAPE);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);
}
} // namespace

TEST_F(PalaceTreatyModeWindowTest, TheYarvTreatyModeShowsANationsFiguresAndTheEmperorTakesTheGift)
{
    PlayTreatyModeAndEmperor(TREATY_WINDOW_YARV, "yarv");
}

TEST_F(PalaceTreatyModeWindowTest, TheFlaglessTreatyModeShowsANationsFiguresAndTheEmperorTakesTheGift)
{
    PlayTreatyModeAndEmperor(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED, "jusk");
}
