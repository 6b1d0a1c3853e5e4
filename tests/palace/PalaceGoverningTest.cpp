// The palace's governing pages over the world map of the start campaign, driven by clicks and
// drags as the player drives them: a governor dropped on a castle row is asked and appointed on
// Yes, asked with his portrait (the refusals and the risky moves' warnings first, with the
// portrait of the one who might rise); an ability pressed is asked and learned
// within the points, a closed branch takes no press; an agent dropped on a foreign castle is sent
// on the chosen mission; a suitor and a candidate chosen are asked for, a blocked match is told.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgConfirmWithPersonInfo.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <functional>

namespace
{
constexpr int32_t GOVERNING_PICTURE_TEXT = 1001;

struct PalaceGoverningTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
    }
    void EnterTab(int32_t nTab)
    {
        ClickSprite(m_pPalace->GetSprite(nTab));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), nTab);
    }
    // The person's row pressed, its portrait carried to the sprite's middle and let go there.
    void DragRowTo(const CPerson& person, const CDDSprite* pTarget)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        ASSERT_NE(pTarget, nullptr);
        const int32_t x = pRow->m_nX + 30, y = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 5, y + 5));
        ASSERT_NE(m_pPalace->m_pDraggedSprite, nullptr);
        const int32_t tx = pTarget->m_nX + pTarget->m_nWidth / 2, ty = pTarget->m_nY + pTarget->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
    }
    void Answer(bool bYes)
    {
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass();
    }
    void CloseChild()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    // The text the open picture tells, against the text of the tag.
    bool PictureSays(const char* pTag) const
    {
        const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
        const CTextBlock* pText = pPicture ? pPicture->GetTextBlock(GOVERNING_PICTURE_TEXT) : nullptr;
        // The block wraps its text to its width: compared without the spaces and breaks.
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
    }
    // A castle of the nation other than its capital, with its row on the table, and a general of
    // the list at home elsewhere who holds no post.
    CCastle* TownOfTheTable() const
    {
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() == WORLD_TEST_NATION && !pCastle->IsCapital())
                if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pCastle->m_nCastleID);
                    pRow && pRow->IsVisible())
                    return pCastle;
        return nullptr;
    }
    CPerson* ListedGeneralNotOf(const CCastle& castle) const
    {
        for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount(); ++i)
        {
            CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
            if (pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->IsActiveAdult() &&
                pPerson->m_nBaseCityID != castle.m_nCastleID)
                return pPerson;
        }
        return nullptr;
    }
    CNation* m_pNation = nullptr;
};
} // namespace

TEST_F(PalaceGoverningTest, AGovernorDroppedOnACastleRowIsAskedAndAppointedOnlyOnYes)
{
    EnterTab(PALACE_TAB_CITIES);
    CCastle* pTown = TownOfTheTable();
    ASSERT_NE(pTown, nullptr);
    // A governor who would stay on loyally, so that no warning comes between.
    if (CPerson* pOld = pTown->GetGovernor())
    {
        pOld->m_nLoyalty = 100;
        pOld->m_nHonour = 99;
    }
    CPerson* pPerson = ListedGeneralNotOf(*pTown);
    ASSERT_NE(pPerson, nullptr);
    CPerson* pOld = pTown->GetGovernor();
    for (bool bYes : {false, true})
    {
        DragRowTo(*pPerson, m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pTown->m_nCastleID));
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_ASSIGN_GOVERNOR);
        // The question shows the person appointed.
        const auto* pAsked = dynamic_cast<const CDDDlgConfirmWithPortrait*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pAsked, nullptr);
        EXPECT_EQ(pAsked->GetPerson(), pPerson);
        EXPECT_NE(pAsked->GetSprite(CDDDlgConfirmWithPortrait::SPRITE_PORTRAIT), nullptr);
        Answer(bYes);
        // The governor that was is demoted to a general: the player is warned of it first, with
        // his portrait.
        if (bYes && pOld)
        {
            ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
            EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_GOVERNOR_WARNING);
            const auto* pWarning = dynamic_cast<const CDDDlgConfirmWithPersonInfo*>(m_pPalace->m_pSubDialog);
            ASSERT_NE(pWarning, nullptr);
            EXPECT_EQ(pWarning->GetPerson(), pOld);
            EXPECT_NE(pWarning->GetSprite(pOld->GetID() + CDDDlgConfirmWithPersonInfo::PORTRAIT_OFFSET), nullptr);
            EXPECT_EQ(pTown->GetGovernor(), pOld);
            Answer(true);
        }
        EXPECT_EQ(pTown->GetGovernor(), bYes ? pPerson : pOld) << bYes;
    }
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_GOVERNOR_APPOINTED"));
}

TEST_F(PalaceGoverningTest, TheCapitalAndTheCurrentGovernorAreRefusedWithTheirReasons)
{
    EnterTab(PALACE_TAB_CITIES);
    CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    CCastle* pTown = TownOfTheTable();
    ASSERT_TRUE(pCapital && pTown);
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    CPerson* pGeneral = ListedGeneralNotOf(*pTown);
    ASSERT_TRUE(pRuler && pGeneral);
    CCastle* pForeign = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION)
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    const CPerson* pTownGovernor = pTown->GetGovernor();
    struct SCase
    {
        CPerson* pPerson;
        CCastle* pCastle;
        const char* pTag;
    };
    const SCase cases[] = {
        {pGeneral, pCapital, "LOCALTEXT_PALACE_GOVERNOR_CAPITAL_IS_THE_RULERS"},
        {pRuler, pCapital, "LOCALTEXT_PALACE_GOVERNOR_ALREADY"},
        {pGeneral, pForeign, "LOCALTEXT_PALACE_GOVERNOR_FOREIGN_CITY"},
    };
    for (const SCase& c : cases)
    {
        m_pPalace->AskToAssignGovernor(c.pPerson, c.pCastle, true);
        EXPECT_TRUE(PictureSays(c.pTag)) << c.pTag;
        CloseChild();
        EXPECT_EQ(pTown->GetGovernor(), pTownGovernor);
    }
    if (pTownGovernor)
    {
        m_pPalace->AskToAssignGovernor(const_cast<CPerson*>(pTownGovernor), pTown, false);
        EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_GOVERNOR_ALREADY"));
        CloseChild();
    }
}

TEST_F(PalaceGoverningTest, ADisplacedGovernorWhoMightRiseIsWarnedOfAndOnlyYesGoesOn)
{
    EnterTab(PALACE_TAB_CITIES);
    CCastle* pTown = TownOfTheTable();
    ASSERT_NE(pTown, nullptr);
    CPerson* pOld = pTown->GetGovernor();
    if (!pOld)
        GTEST_SKIP() << "the sample's castle has no governor";
    CPerson* pPerson = ListedGeneralNotOf(*pTown);
    ASSERT_NE(pPerson, nullptr);
    // Disloyal and dull: made a general under another he would rise at once.
    pOld->m_nLoyalty = 10;
    pOld->m_nHonour = 40;
    pOld->m_nIntelligence = 10;
    const size_t nNations = m_pData->GetNationList().GetCount();
    for (bool bYes : {false, true})
    {
        m_pPalace->AskToAssignGovernor(pPerson, pTown, false);
        Answer(true);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_GOVERNOR_WARNING);
        EXPECT_EQ(pTown->GetGovernor(), pOld);
        Answer(bYes);
        if (!bYes)
        {
            EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
            EXPECT_EQ(pTown->GetGovernor(), pOld);
            EXPECT_EQ(static_cast<size_t>(m_pData->GetNationList().GetCount()), nNations);
        }
    }
    // He rose with his castle: a nation more, and the picture's closing ends the palace's session.
    EXPECT_EQ(static_cast<size_t>(m_pData->GetNationList().GetCount()), nNations + 1);
    EXPECT_NE(pTown->GetNationID(), WORLD_TEST_NATION);
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_GOVERNOR_OLD_ROSE"));
    m_pPalace->m_pSubDialog->m_bCloseRequested = true;
    Pass();
    // The rising's own notice may stand over the map by then; the palace is gone or going (it is
    // read only while the map still shows it, for once closed it is freed).
    if (m_pMap->GetDialog() == m_pPalace)
    {
        EXPECT_TRUE(m_pPalace->m_bCloseRequested);
    }
}

TEST_F(PalaceGoverningTest, AnAbilityPressedIsAskedAndLearnedWithinThePointsOfItsBranch)
{
    m_pNation->m_nTechExperience = 5 * 8100;
    m_pNation->m_dwLearnedAbilities = NATION_ABILITY_NONE_BOUGHT;
    EnterTab(PALACE_TAB_TECH_TREE);
    const CTextBlock* pPoints = m_pPalace->GetTextBlock(CDDDlgPalace::TECH_POINTS_TEXT);
    ASSERT_NE(pPoints, nullptr);
    EXPECT_EQ(pPoints->GetTextString(), u"5");
    // Conscription: 5 points, the nation's first: it chooses the first branch.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 1));
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, 4159);
    Answer(true);
    EXPECT_EQ(m_pNation->m_dwLearnedAbilities, static_cast<DWORD>(NATION_ABILITY_CONSCRIPTION));
    EXPECT_EQ(pPoints->GetTextString(), u"0");
    EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 1)->m_nColumn, 2);
    EXPECT_TRUE(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 6)->IsTranslucent());
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 0)->IsTranslucent());
    CloseChild();
    // Another branch takes no press; an ability beyond the points is refused and not learned.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 12));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 0));
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    Answer(true);
    EXPECT_EQ(m_pNation->m_dwLearnedAbilities, static_cast<DWORD>(NATION_ABILITY_CONSCRIPTION));
    EXPECT_TRUE(PictureSays("LOCALTEXT_Cirn_PALACE_TECH_TREE_NOT_ENOUGH_POINTS"));
    EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 0)->m_nColumn, 0);
}

TEST_F(PalaceGoverningTest, AnAgentDroppedOnAForeignCastleIsSentOnTheChosenMission)
{
    EnterTab(PALACE_TAB_MAIN);
    ASSERT_GT(m_pPalace->m_PersonList.GetCount(), 1);
    // A person after the first whose row the tab draws in full (a faint one is never dragged).
    CPerson* pAgent = nullptr;
    for (int32_t i = 2; i <= m_pPalace->m_PersonList.GetCount() && !pAgent; ++i)
        if (const CDDSprite* pShown =
                m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + m_pPalace->m_PersonList.GetAt(i)->GetID());
            pShown && pShown->IsVisible() && !pShown->IsTranslucent())
            pAgent = m_pPalace->m_PersonList.GetAt(i);
    ASSERT_NE(pAgent, nullptr);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    const CCastle* pForeign = nullptr;
    const CCastle* pOwn = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
    {
        const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID);
        if (!pFlag || !pFlag->IsVisible())
            continue;
        if (pCastle->GetNationID() == WORLD_TEST_NATION)
            pOwn = pCastle;
        else if (pCastle->GetNationID() >= 0 && !pForeign)
            pForeign = pCastle;
    }
    ASSERT_TRUE(pForeign && pOwn);
    // On the nation's own castle: told, nothing sent.
    DragRowTo(*pAgent, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pOwn->m_nCastleID));
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_MISSION_OWN_CASTLE"));
    CloseChild();
    EXPECT_EQ(pAgent->m_lstJobs.GetCount(), 0);
    m_pData->SetCastleGold(m_pNation->m_nCapitalID, 5000);
    DragRowTo(*pAgent, m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pForeign->m_nCastleID));
    auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->m_nTextID, CDDDlgPalace::MENU_CASTLE_MISSION);
    EXPECT_EQ(m_pPalace->m_nSelectedCastleID, pForeign->m_nCastleID) << "the castle aimed at is the map's";
    // The second option: damage.
    pMenu->m_nChosenOption = 2;
    pMenu->m_bAccepted = 1;
    pMenu->m_bCloseRequested = true;
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog == pMenu; ++i)
        Pass();
    ASSERT_EQ(pAgent->m_lstJobs.GetCount(), 1);
    int32_t nJobID = -1;
    pAgent->m_lstJobs.GetAt(1, nJobID);
    const CJob* pJob = m_pData->m_JobList.FindByID(nJobID);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(pJob->m_dwMissionType, NINJA_ACTION_CASTLE_DAMAGE);
    EXPECT_EQ(pJob->m_nTargetID, pForeign->m_nCastleID);
    int32_t nGold = 0;
    m_pData->GetCastleGold(m_pNation->m_nCapitalID, nGold);
    EXPECT_EQ(nGold, 5000 - pJob->m_nCost);
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr);
}

TEST_F(PalaceGoverningTest, ASuitorAndACandidateChosenAreAskedForAndABlockedMatchIsTold)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    EXPECT_EQ(m_pPalace->m_nMarriageNationID, WORLD_TEST_NATION) << "his own nation first";
    // Another nation's flag of the row lists its persons.
    for (int32_t nFlag : m_pPalace->m_lstNationFlags)
        if (const CDDSprite* pFlag = m_pPalace->GetSprite(nFlag);
            pFlag && pFlag->IsVisible() && m_pPalace->m_nMarriageNationID == WORLD_TEST_NATION &&
            nFlag != CDDDlgPalace::NATION_FLAG_BASE + WORLD_TEST_NATION)
            ClickSprite(pFlag);
    ASSERT_GT(m_pPalace->m_lstMarriageList.GetCount(), 0);
    EXPECT_NE(m_pPalace->m_nMarriageNationID, WORLD_TEST_NATION);
    // The first candidate and a person of the first page made free to marry each other: a man and a
    // woman of twenty-five, neither married nor ruling.
    CPerson* pCandidate = m_pPalace->m_lstMarriageList.GetAt(1);
    CPerson* pSuitor = nullptr;
    CPerson* pSameSex = nullptr;
    for (int32_t k = 0; k < CDDDlgPalace::LIST_PAGE_ROWS && k < m_pPalace->m_PersonList.GetCount(); ++k)
        if (CPerson* pOwn = m_pPalace->m_PersonList.GetAt(k + 1); !pOwn->IsRuler())
            (pSuitor ? pSameSex : pSuitor) = pOwn;
    ASSERT_TRUE(pCandidate && pSuitor && pSameSex);
    const int32_t nYear = m_pData->GetCurrentDate().GetYear() - 25;
    for (CPerson* pPerson : {pCandidate, pSuitor, pSameSex})
    {
        pPerson->m_nBirthYear = nYear;
        pPerson->m_nSpouseID = -1;
    }
    pSuitor->m_bMale = !pCandidate->m_bMale;
    pSameSex->m_bMale = pCandidate->m_bMale;
    ASSERT_EQ(pSuitor->CheckMarriage(pCandidate), MARRIAGE_ALLOWED);
    m_pPalace->ShowTabPanels(true, true);
    // The candidate chosen, the suitor chosen, OK.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID()));
    EXPECT_EQ(m_pPalace->m_nMarriageCandidateID, pCandidate->GetID());
    const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pSuitor->GetID());
    ClickSprite(pRow);
    const CDDSprite* pOk = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_OK_BUTTON);
    ASSERT_NE(pOk, nullptr);
    ASSERT_TRUE(pOk->IsVisible());
    ClickSprite(pOk);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    const int32_t nSpouse = pCandidate->m_nSpouseID;
    EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::CONFIRM_MARRIAGE);
    EXPECT_EQ(m_pPalace->m_nParam1, pCandidate->GetID());
    EXPECT_EQ(m_pPalace->m_nParam2, pSuitor->GetID());
    // N notes the refusal; the offer stays until the player closes it.
    Answer(false);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    CloseChild();
    EXPECT_EQ(pCandidate->m_nSpouseID, nSpouse);
    // The same candidate for a suitor of the same sex: the reasons, and no question.
    ASSERT_NE(pSameSex, nullptr);
    m_pPalace->CheckMarriageMatch(pSameSex, pCandidate);
    const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pPicture->m_nTextID, -1);
}

TEST_F(PalaceGoverningTest, EachGoverningPageOpensItsHelpOnTheFirstVisitOnly)
{
    const struct
    {
        int32_t nTab;
        int32_t nPage;
    } pages[] = {{PALACE_TAB_CITIES, 8}, {PALACE_TAB_MARRIAGE, 10}, {PALACE_TAB_TECH_TREE, 11}};
    for (const auto& page : pages)
    {
        g_pOptionsInfo->m_abHelpShown[page.nPage] = 0;
        EnterTab(page.nTab);
        EXPECT_NE(dynamic_cast<CDlgHelp*>(m_pPalace->m_pSubDialog), nullptr) << page.nPage;
        EXPECT_EQ(g_pOptionsInfo->m_abHelpShown[page.nPage], 1);
        CloseChild();
        EnterTab(PALACE_TAB_MAIN);
        EnterTab(page.nTab);
        EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr) << page.nPage;
    }
}

TEST_F(PalaceGoverningTest, TheCitiesTabsListArrowsTurnThePersonListsPagesWithinItsRows)
{
    // Enough of the nation's persons named in the persons' file (the list leaves out the nameless
    // men anyone could stand for) to fill more than two pages.
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION)
            pPerson->m_bListed = true;
    EnterTab(PALACE_TAB_CITIES);
    ASSERT_GT(m_pPalace->m_PersonList.GetCount(), CDDDlgPalace::LIST_PAGE_ROWS);
    const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::LIST_DOWN_ARROW);
    const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::LIST_UP_ARROW);
    ASSERT_TRUE(pDown && pUp && pDown->IsVisible());
    ClickSprite(pDown);
    EXPECT_EQ(m_pPalace->m_nListScrollPos, CDDDlgPalace::LIST_PAGE_ROWS);
    ClickSprite(pUp);
    EXPECT_EQ(m_pPalace->m_nListScrollPos, 0);
    ClickSprite(pUp);
    EXPECT_EQ(m_pPalace->m_nListScrollPos, 0);
}

TEST_F(PalaceGoverningTest, AGeneralSentWhereHeServesOrIntoAnArmyIsNotMovedAndNothingIsTold)
{
    EnterTab(PALACE_TAB_MAIN);
    CCastle* pTown = TownOfTheTable();
    ASSERT_NE(pTown, nullptr);
    CPerson* pGeneral = ListedGeneralNotOf(*pTown);
    ASSERT_NE(pGeneral, nullptr);
    CCastle* pHome = m_pData->FindCastle(pGeneral->m_nBaseCityID);
    ASSERT_NE(pHome, nullptr);
    struct STransferCase
    {
        CCastle* pTo;
        bool bToArmy;
        bool bGoes;
    };
    // Only the government pages send into an army; none of them is the player's here.
    const STransferCase cases[] = {{pHome, false, false}, {pTown, true, false}, {pTown, false, true}};
    for (const STransferCase& c : cases)
    {
        EXPECT_EQ(m_pPalace->TransferGeneral(c.pTo, pGeneral, nullptr, true, c.bToArmy, false, false), c.bGoes)
            << c.pTo->m_nCastleID << " " << c.bToArmy;
        EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_TRUE(m_pPalace->m_lstPendingDialogs.empty());
        EXPECT_EQ(pGeneral->m_nBaseCityID, c.bGoes ? pTown->m_nCastleID : pHome->m_nCastleID);
    }
}

TEST_F(PalaceGoverningTest, AGeneralDroppedOnTheCityHeLivesInIsToldSoAndNotAskedAbout)
{
    EnterTab(PALACE_TAB_MAIN);
    CCastle* pTown = TownOfTheTable();
    ASSERT_NE(pTown, nullptr);
    CPerson* pGeneral = ListedGeneralNotOf(*pTown);
    ASSERT_NE(pGeneral, nullptr);
    const int32_t nHome = pGeneral->m_nBaseCityID;
    struct SDropCase
    {
        int32_t nCastleID;
        bool bAsked;
    };
    const SDropCase cases[] = {{nHome, false}, {pTown->m_nCastleID, true}};
    for (const SDropCase& c : cases)
    {
        DragRowTo(*pGeneral, m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + c.nCastleID));
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr) << c.nCastleID;
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID == CDDDlgPalace::DLG_ID_CITY_TRANSFER, c.bAsked) << c.nCastleID;
        // Told, the drag is over; asked, the portrait waits for the answer.
        if (!c.bAsked)
        {
            EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_TRANSFER_ALREADY_THERE"));
            EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
        }
        Answer(false);
        CloseChild();
        EXPECT_EQ(pGeneral->m_nBaseCityID, nHome);
    }
}

TEST_F(PalaceGoverningTest, TheCandidatesArrowsMoveTheListByAPageOfSixWithinItsEnds)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    constexpr int32_t nInView = CDDDlgPalace::MARRIAGE_VISIBLE_ROWS;
    const int32_t nCount = m_pPalace->m_lstMarriageList.GetCount();
    ASSERT_GT(nCount, nInView + 1);
    auto rowShown = [this](int32_t nIndex)
    {
        const CPerson* pPerson = m_pPalace->m_lstMarriageList.GetAt(nIndex + 1);
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pPerson->GetID());
        return pRow && pRow->IsVisible();
    };
    const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_UP_ARROW);
    const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_DOWN_ARROW);
    ASSERT_TRUE(pUp && pDown);
    ASSERT_TRUE(pUp->IsVisible() && pDown->IsVisible());
    struct SArrowCase
    {
        const CDDSprite* pArrow;
        int32_t nTimes;
        int32_t nExpected;
    };
    // Up at the top stays; down a page; down past the end stops at the last six; up a page.
    const int32_t nLast = nCount - nInView;
    const SArrowCase cases[] = {{pUp, 1, 0},
                                {pDown, 1, std::min(nInView, nLast)},
                                {pDown, nCount + 3, nLast},
                                {pUp, 1, std::max(nLast - nInView, 0)}};
    for (const SArrowCase& c : cases)
    {
        for (int32_t i = 0; i < c.nTimes; ++i)
            ClickSprite(c.pArrow);
        EXPECT_EQ(m_pPalace->m_nMarriageScrollPos, c.nExpected);
        EXPECT_EQ(c.pArrow->m_nColumn, 0);
        for (int32_t i = 0; i < nCount; ++i)
            EXPECT_EQ(rowShown(i), i >= c.nExpected && i < c.nExpected + nInView) << c.nExpected << " " << i;
    }
}

TEST_F(PalaceGoverningTest, TheCandidatesHeadingsSortThemOneWayThenTheOther)
{
    EnterTab(PALACE_TAB_MARRIAGE);
    const CCampaignData& data = *m_pData;
    ASSERT_GT(m_pPalace->m_lstMarriageList.GetCount(), 5);
    const auto press = [this](int32_t nHeading)
    {
        const CDDSprite* pHeading = m_pPalace->GetSprite(nHeading);
        ASSERT_NE(pHeading, nullptr);
        ASSERT_TRUE(pHeading->IsVisible());
        ClickSprite(pHeading);
        EXPECT_EQ(pHeading->m_nColumn, 0);
    };
    // Whether each candidate's value, in list order, keeps the given order with the one before.
    const auto ordered = [this](auto value, bool bRising)
    {
        const CPersonList& list = m_pPalace->m_lstMarriageList;
        for (int32_t i = 1; i < list.GetCount(); ++i)
        {
            const int32_t a = value(*list.GetAt(i)), b = value(*list.GetAt(i + 1));
            if (bRising ? a > b : a < b)
                return false;
        }
        return true;
    };
    const int32_t nYear = data.GetCurrentYear();
    const auto age = [nYear](const CPerson& person) { return person.GetAge(nYear); };
    const auto male = [](const CPerson& person) { return person.m_bMale ? 1 : 0; };
    const auto popularity = [](const CPerson& person) { return person.GetPopularity(); };
    struct SCase
    {
        int32_t nHeading;
        std::function<int32_t(const CPerson&)> value;
        bool bRising;
    };
    const SCase cases[] = {
        {CDDDlgPalace::MARRIAGE_AGE_HEADING, age, false}, // oldest first
        {CDDDlgPalace::MARRIAGE_AGE_HEADING, age, true},  // then youngest first
        {CDDDlgPalace::MARRIAGE_SEX_HEADING, male, true}, // women first (the age heading was set back)
        {CDDDlgPalace::MARRIAGE_SEX_HEADING, male, false},
        {CDDDlgPalace::MARRIAGE_POPULARITY_HEADING, popularity, false},
        {CDDDlgPalace::MARRIAGE_POPULARITY_HEADING, popularity, true},
    };
    for (const SCase& c : cases)
    {
        press(c.nHeading);
        EXPECT_TRUE(ordered(c.value, c.bRising)) << c.nHeading << (c.bRising ? " rising" : " falling");
    }
    // The first row in view shows its candidate's age under the age heading.
    const CPerson* pFirst = m_pPalace->m_lstMarriageList.GetAt(1);
    const CTextBlock* pAge = m_pPalace->GetTextBlock(CDDDlgPalace::MARRIAGE_AGE_CELL_BASE + pFirst->GetID());
    ASSERT_NE(pAge, nullptr);
    EXPECT_TRUE(pAge->IsVisible());
    EXPECT_EQ(pAge->GetTextString(), std::u16string(PalaceNumber(pFirst->GetAge(nYear))));
    const CDDSprite* pHeading = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_AGE_HEADING);
    EXPECT_GE(pAge->m_nX, pHeading->m_nX);
    EXPECT_LT(pAge->m_nX, pHeading->m_nX + pHeading->m_nWidth);
}
