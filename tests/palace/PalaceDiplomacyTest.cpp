// The palace's diplomacy tab and its person list's order, over the world map of a fixture campaign:
// each column heading sorts the list as the person list's own sort for its column and direction
// (a table), a heading turned to its first-click order sets back the others of its page, a figure
// the player may not see is not sorted by; the flags offer the buttons that fit the player's
// relation to the nation, never his own; the alliance request goes from the button through the
// list of nations and the question to the campaign, and No changes nothing.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "nations/Job.h"
#include "nations/JobList.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

struct PalaceDiplomacyTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
        ASSERT_GT(m_pPalace->m_PersonList.GetCount(), 3);
    }
    std::vector<int32_t> ListedIDs() const
    {
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : m_pPalace->m_PersonList)
            ids.push_back(pPerson->GetID());
        return ids;
    }
    // The list as collected, sorted by the person list's own sort.
    std::vector<int32_t> Expected(const std::function<void(CPersonList&)>& sort)
    {
        m_pPalace->RefreshPersonList(1);
        CPersonList copy;
        for (CPerson* pPerson : m_pPalace->m_PersonList)
            copy.Add(pPerson);
        sort(copy);
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : copy)
            ids.push_back(pPerson->GetID());
        copy.Clear(false);
        return ids;
    }
    void ClickRow(const CPerson& person)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
    }
    // A foreign nation with a flag in view, and the group of buttons it is offered.
    CNation* ForeignNationInView() const
    {
        for (int32_t nFlag : m_pPalace->m_lstNationFlags)
            if (const CDDSprite* pFlag = m_pPalace->GetSprite(nFlag);
                pFlag && pFlag->IsVisible() && !pFlag->IsTranslucent())
                return m_pData->FindNation(nFlag - CDDDlgPalace::NATION_FLAG_BASE);
        return nullptr;
    }
};

TEST_F(PalaceDiplomacyTest, EachHeadingSortsTheListAsThePersonListsOwnSortForItsColumn)
{
    const int32_t nYear = m_pData->GetCurrentYear();
    struct SCase
    {
        int32_t nButton;
        std::function<void(CPersonList&)> sort;
    };
    // From the start flags: a name heading's first click sorts Z to A, every other the first-click
    // order of its column (highest first, the marked group first).
    const SCase cases[] = {
        {7706658, [](CPersonList& l) { l.SortByNameDesc(); }},
        {7706659, [](CPersonList& l) { l.SortByJobRankDesc(); }},
        {7706660, [nYear](CPersonList& l) { l.SortByAgeDesc(nYear); }},
        {7706661, [](CPersonList& l) { l.SortByPoliticalSkillDesc(); }},
        {7706662, [](CPersonList& l) { l.SortByIntelligenceDesc(true); }},
        {7706663, [](CPersonList& l) { l.SortByPopularityDesc(); }},
        {7706664, [](CPersonList& l) { l.SortByLoyaltyDesc(); }},
        {7706665, [](CPersonList& l) { l.SortByLocationAsc(false); }},
        {7706667, [](CPersonList& l) { l.SortBySexFemalesFirst(); }},
        {7706668, [](CPersonList& l) { l.SortByStatusHomeFirst(); }},
        {7706671, [](CPersonList& l) { l.SortByLeadershipDesc(true); }},
        {7706672, [](CPersonList& l) { l.SortByCombatSkillDesc(true); }},
        {7706673, [](CPersonList& l) { l.SortByDivisionSkillDesc(0); }},
        {7706674, [](CPersonList& l) { l.SortByDivisionSkillDesc(1); }},
        {7706675, [](CPersonList& l) { l.SortByDivisionSkillDesc(4); }},
        {7706676, [](CPersonList& l) { l.SortByDivisionSkillDesc(2); }},
        {7706682, [](CPersonList& l) { l.SortByBraveryDesc(); }},
        {7706683, [](CPersonList& l) { l.SortByBattleCountDesc(); }},
        {7706684, [](CPersonList& l) { l.SortByFlagCountDesc(); }},
        {7706685, [](CPersonList& l) { l.SortByHeadCountDesc(); }},
        {7706688, [](CPersonList& l) { l.SortMarriedFirst(); }},
        {7706692, [](CPersonList& l) { l.SortAbilityHoldersFirst(0x1); }},
        {7706699, [](CPersonList& l) { l.SortAbilityHoldersFirst(0x200); }},
        {7706703, [](CPersonList& l) { l.SortAbilityHoldersFirst(0x400); }},
        {7706707, [](CPersonList& l) { l.SortAbilityHoldersFirst(0x4000); }},
        {8756740, [](CPersonList& l) { l.SortByCombatSkillAsc(false); }},
        {8756741, [](CPersonList& l) { l.SortByMissionSuccessDesc(); }},
    };
    for (const SCase& c : cases)
    {
        m_pPalace->ResetPersonSortFlags();
        const std::vector<int32_t> expected = Expected(c.sort);
        EXPECT_TRUE(m_pPalace->ClickSpreadSheetHeading(c.nButton)) << c.nButton;
        EXPECT_EQ(ListedIDs(), expected) << "heading " << c.nButton;
    }
}

TEST_F(PalaceDiplomacyTest, ASecondClickTurnsTheOrderAndAnotherHeadingOfThePageSetsItBack)
{
    constexpr int32_t POPULARITY = 7706663;
    constexpr int32_t AGE = 7706660;
    constexpr int32_t LEADERSHIP = 7706671;
    const std::vector<int32_t> highest = Expected([](CPersonList& l) { l.SortByPopularityDesc(); });
    const std::vector<int32_t> lowest = Expected([](CPersonList& l) { l.SortByPopularityAsc(); });
    struct SStep
    {
        int32_t nButton;
        const std::vector<int32_t>* pExpected;
    };
    // Age, of the same page, sets popularity back to its first-click order; leadership, of another
    // page, leaves it alone.
    const SStep steps[] = {{POPULARITY, &highest}, {POPULARITY, &lowest}, {POPULARITY, &highest}, {AGE, nullptr},
                           {POPULARITY, &highest}, {LEADERSHIP, nullptr}, {POPULARITY, &lowest}};
    for (const SStep& step : steps)
    {
        m_pPalace->ClickSpreadSheetHeading(step.nButton);
        if (step.pExpected)
        {
            EXPECT_EQ(ListedIDs(), *step.pExpected);
        }
    }
}

TEST_F(PalaceDiplomacyTest, AFigureOfAPersonInAForeignCastleNotSpiedOnIsNotSortedBy)
{
    // The first listed person taken to a castle of another nation that the player does not watch.
    CPerson* pFirst = m_pPalace->m_PersonList.GetAt(1);
    const CNation* pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() != WORLD_TEST_NATION && !pCastle->IsSpiedOnBy(pPlayer))
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    const int32_t nHome = pFirst->m_nBaseCityID;
    pFirst->m_nBaseCityID = pForeign->m_nCastleID;
    const std::vector<int32_t> before = ListedIDs();
    const bool bFlag = m_pPalace->m_abPersonSortFlags[8];
    EXPECT_FALSE(m_pPalace->ClickSpreadSheetHeading(7706664));
    EXPECT_EQ(ListedIDs(), before);
    EXPECT_NE(m_pPalace->m_abPersonSortFlags[8], bFlag);
    // Names, places and sex are always known.
    EXPECT_TRUE(m_pPalace->ClickSpreadSheetHeading(7706665));
    pFirst->m_nBaseCityID = nHome;
}

TEST_F(PalaceDiplomacyTest, TheFlagsOfferTheButtonsOfThePlayersRelationAndNeverHisOwnNation)
{
    const CNation* pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
    const CDDSprite* pOwn = m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + WORLD_TEST_NATION);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_TRUE(pOwn->IsTranslucent());
    CNation* pOther = ForeignNationInView();
    ASSERT_NE(pOther, nullptr);
    // No messenger yet: no buttons.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pOther->GetID()));
    EXPECT_EQ(m_pPalace->GetDiplomacyNation(), pOther);
    for (int32_t nID = CDDDlgPalace::ACTION_BUTTON_FIRST; nID <= CDDDlgPalace::ACTION_BUTTON_LAST; ++nID)
        if (const CDDSprite* pButton = m_pPalace->GetSprite(nID))
        {
            EXPECT_FALSE(pButton->IsVisible());
        }
    ClickRow(*m_pPalace->m_PersonList.GetAt(2));
    ASSERT_EQ(m_pPalace->GetMessenger(), m_pPalace->m_PersonList.GetAt(2));
    // War, peace and friendship each show their own group of four.
    struct SCase
    {
        std::function<void()> relate;
        int32_t nGroup;
    };
    CNation* pMine = m_pData->FindNation(WORLD_TEST_NATION);
    const SCase cases[] = {
        {[&] { pMine->DeclareWar(pOther, 0, 0, nullptr, nullptr); }, CDDDlgPalace::GROUP_NATION_ENEMY},
        {[&]
         {
             pMine->SignPeace(pOther, 0, nullptr, 1.0, 0.0);
             pMine->SignMilitaryTreaty(pOther, 0, 1.0, nullptr, 0.0, false);
         },
         CDDDlgPalace::GROUP_NATION_FRIEND},
    };
    for (const SCase& c : cases)
    {
        c.relate();
        ASSERT_EQ(m_pPalace->GetNationActionGroup(pOther), c.nGroup);
        m_pPalace->UpdateMessengerActions(true);
        for (int32_t g = 0; g < 3; ++g)
        {
            const CDDSprite* pFirst = m_pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * g);
            ASSERT_NE(pFirst, nullptr);
            EXPECT_EQ(pFirst->IsVisible(), g == c.nGroup) << "group " << g;
        }
    }
    // A click on his own flag chooses nothing.
    ClickSprite(pOwn);
    EXPECT_EQ(m_pPalace->GetDiplomacyNation(), pOther);
    EXPECT_EQ(m_pPalace->GetNationActionGroup(pPlayer), -1);
}

TEST_F(PalaceDiplomacyTest, TheDeclareWarRequestGoesThroughTheListAndTheQuestionAndNoChangesNothing)
{
    CNation* pAsked = ForeignNationInView();
    ASSERT_NE(pAsked, nullptr);
    CPerson* pMessenger = m_pPalace->m_PersonList.GetAt(1);
    // A messenger no court can outwit.
    pMessenger->m_nIntelligence = 20000;
    for (bool bYes : {false, true})
    {
        ClickRow(*pMessenger);
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pAsked->GetID()));
        const int32_t nGroup = m_pPalace->GetNationActionGroup(pAsked);
        ASSERT_GE(nGroup, 0);
        ClickSprite(
            m_pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * nGroup + CDDDlgPalace::ACTION_REQUEST_WAR));
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
        auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pMenu, nullptr);
        EXPECT_EQ(pMenu->m_nTextID, CDDDlgPalace::MENU_REQUEST_WAR);
        ASSERT_FALSE(m_pPalace->m_lstRequestNationIDs.empty());
        CNation* pThird = m_pData->FindNation(m_pPalace->m_lstRequestNationIDs.front());
        ASSERT_NE(pThird, nullptr);
        ASSERT_FALSE(pAsked->IsAtWarWithNation(pThird));
        ClickSprite(pMenu->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE));
        ClickSprite(pMenu->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
        for (int i = 0; i < 4 && !dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
            Pass();
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr);
        EXPECT_EQ(pQuestion->m_nTextID, CDDDlgPalace::CONFIRM_REQUEST_WAR);
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
            Pass();
        EXPECT_EQ(pAsked->IsAtWarWithNation(pThird), bYes);
        EXPECT_EQ(pMessenger->m_nAwayState > 0, bYes);
        EXPECT_EQ(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog) != nullptr, bYes);
        if (m_pPalace->m_pSubDialog)
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
        for (int i = 0; i < 3 && m_pPalace->m_pSubDialog; ++i)
            Pass();
    }
    // The errand over, nobody is chosen.
    EXPECT_TRUE(m_pPalace->m_lstSelectedPersonIDs.empty());
}
} // namespace

namespace
{
TEST_F(PalaceDiplomacyTest, EachColumnShowsItsFigureOfAKnownPersonAndAQuestionMarkOfAStranger)
{
    // The ruler and a person of a foreign castle the player does not watch, with figures set.
    const CNation* pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
    CPerson* pRuler = pPlayer->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    CPerson* pStranger = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (const CCastle* pHome = m_pData->FindCastle(pPerson->m_nBaseCityID);
            !pStranger && pHome && pHome->GetNationID() != WORLD_TEST_NATION && !pHome->IsSpiedOnBy(pPlayer))
            pStranger = pPerson;
    ASSERT_NE(pStranger, nullptr);
    for (CPerson* pPerson : {pRuler, pStranger})
    {
        pPerson->m_nPoliticalSkill = 61;
        pPerson->m_nLoyalty = 77;
        pPerson->m_bMale = 1;
        pPerson->GetReward().m_nBattlesA = 3;
        pPerson->GetReward().m_nBattlesB = 4;
        pPerson->GetReward().m_anCounters[11] = 2;
        pPerson->GetReward().m_anCounters[12] = 5;
    }
    struct SCase
    {
        int32_t nButton;
        const char16_t* pRuler;
        const char16_t* pStranger;
    };
    const SCase cases[] = {
        {7706661, u"61", u"?"}, // political skill
        {7706664, u"--", u"?"}, // the ruler owes no loyalty
        {7706666, u"X", u""},   // the ruling family; a stranger's stays empty
        {7706667, u"M", u"M"},  // sex is always shown
        {7706683, u"7", u"?"},  // battles of both kinds
        {7706685, u"7", u"?"},  // heads of both kinds
        {7706692, u"", u"?"},   // a skill he lacks
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(m_pPalace->GetSpreadSheetCellText(c.nButton, *pRuler), c.pRuler) << c.nButton;
        EXPECT_EQ(m_pPalace->GetSpreadSheetCellText(c.nButton, *pStranger), c.pStranger) << c.nButton;
    }
    // Name and place are always whole; the stranger's own nation sees his figures.
    EXPECT_EQ(m_pPalace->GetSpreadSheetCellText(7706658, *pStranger), std::u16string(pStranger->GetLocalizedName()));
    EXPECT_FALSE(m_pPalace->GetSpreadSheetCellText(7706665, *pStranger).empty());
    CNation* pPalaceNation = m_pPalace->m_pPlayerNation;
    m_pPalace->m_pPlayerNation = m_pData->FindNation(m_pData->FindCastle(pStranger->m_nBaseCityID)->GetNationID());
    EXPECT_EQ(m_pPalace->GetSpreadSheetCellText(7706661, *pStranger), u"61");
    EXPECT_EQ(m_pPalace->GetSpreadSheetCellText(7706683, *pStranger), u"7");
    m_pPalace->m_pPlayerNation = pPalaceNation;
}
} // namespace

namespace
{
TEST_F(PalaceDiplomacyTest, AMessengerSentToSpreadARumourInAForeignCastleRunsHisJobAndAnAllyOffersOnlyThat)
{
    CNation* pOther = ForeignNationInView();
    ASSERT_NE(pOther, nullptr);
    CNation* pMine = m_pData->FindNation(WORLD_TEST_NATION);
    CPerson* pMessenger = m_pPalace->m_PersonList.GetAt(1);
    ClickRow(*pMessenger);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pOther->GetID()));
    // The nation's castles are listed; one is chosen.
    const CCastle* pTarget = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        if (!pTarget && pCastle->GetNationID() == pOther->GetID())
            pTarget = pCastle;
    ASSERT_NE(pTarget, nullptr);
    const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pTarget->m_nCastleID);
    ASSERT_NE(pRow, nullptr);
    ASSERT_TRUE(pRow->IsVisible());
    ClickSprite(pRow);
    ASSERT_EQ(m_pPalace->GetTargetCastle(), pTarget);
    EXPECT_EQ(m_pPalace->GetTextBlock(CDDDlgPalace::TARGET_NAME_TEXT)->GetTextString(),
              CDDModeWrld::GetCastleDisplayName(*pTarget));
    const int32_t nGroup = m_pPalace->GetCastleActionGroup(pTarget);
    ASSERT_TRUE(nGroup == CDDDlgPalace::GROUP_CASTLE_ENEMY || nGroup == CDDDlgPalace::GROUP_CASTLE_NEUTRAL);
    const CDDSprite* pRumour =
        m_pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * nGroup + CDDDlgPalace::ACTION_RUMOUR);
    ASSERT_NE(pRumour, nullptr);
    ASSERT_TRUE(pRumour->IsVisible());
    // The nation's own buttons give way to the castle's.
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + 11 * m_pPalace->GetNationActionGroup(pOther))
                     ->IsVisible());
    ClickSprite(pRumour);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->m_nTextID, CDDDlgPalace::CONFIRM_RUMOUR);
    const int32_t nJobs = m_pData->m_JobList.GetCount();
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
        Pass();
    ASSERT_EQ(m_pData->m_JobList.GetCount(), nJobs + 1);
    const CJob* pJob = m_pData->m_JobList.FindByID(m_pData->m_JobList.GetHighestID());
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(pJob->m_dwMissionType, NINJA_ACTION_CASTLE_RUMOUR);
    EXPECT_EQ(pJob->m_nTargetID, pTarget->m_nCastleID);
    EXPECT_TRUE(pMessenger->m_lstJobs.Contains(pJob->m_nID));
    EXPECT_TRUE(m_pPalace->m_lstSelectedPersonIDs.empty());
    if (m_pPalace->m_pSubDialog)
        m_pPalace->m_pSubDialog->m_bCloseRequested = true;
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog; ++i)
        Pass();

    // An ally's castle hears a rumour and nothing else.
    pMine->SignPeace(pOther, 0, nullptr, 1.0, 0.0);
    pMine->SignMilitaryTreaty(pOther, 0, 1.0, nullptr, 0.0, false);
    ASSERT_EQ(m_pPalace->GetCastleActionGroup(pTarget), CDDDlgPalace::GROUP_CASTLE_ALLY);
    EXPECT_EQ(CDDDlgPalace::GetActionCount(CDDDlgPalace::GROUP_CASTLE_ALLY), 1);
    EXPECT_STREQ(CDDDlgPalace::GetActionTag(CDDDlgPalace::GROUP_CASTLE_ALLY, 0), "LOCALTEXT_PALACE_MESSENGER_RUMOUR");
}
} // namespace

namespace
{
TEST_F(PalaceDiplomacyTest, ARefreshKeepsTheNationChosenAndLeavingTheTabForgetsIt)
{
    CNation* pOther = ForeignNationInView();
    ASSERT_NE(pOther, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pOther->GetID()));
    ASSERT_EQ(m_pPalace->GetDiplomacyNation(), pOther);
    // A death in the campaign refreshes the open tab: its panel stays, with the nation chosen.
    m_pPalace->RefreshCurrentTab(0, 0);
    EXPECT_TRUE(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_PANEL_SPRITE)->IsVisible());
    EXPECT_EQ(m_pPalace->GetDiplomacyNation(), pOther);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_PANEL_SPRITE)->IsVisible());
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_DIPLOMACY));
    EXPECT_EQ(m_pPalace->GetDiplomacyNation(), nullptr);
}
} // namespace

namespace
{
TEST_F(PalaceDiplomacyTest, NineNationsShowSixFlagsAndTheArrowsMoveTheRowByOneWithinItsEnds)
{
    // The sample's nine nations are more than the row holds: six flags show, the arrows too.
    const int32_t nFlags = static_cast<int32_t>(m_pPalace->m_lstNationFlags.size());
    ASSERT_EQ(nFlags, 9);
    const int32_t nLastFirst = nFlags - 6;
    auto shown = [&]
    {
        std::vector<int32_t> ids;
        for (int32_t nFlag : m_pPalace->m_lstNationFlags)
            if (m_pPalace->GetSprite(nFlag)->IsVisible())
                ids.push_back(nFlag);
        return ids;
    };
    const std::vector<int32_t> first(m_pPalace->m_lstNationFlags.begin(), m_pPalace->m_lstNationFlags.begin() + 6);
    EXPECT_EQ(shown(), first);
    EXPECT_TRUE(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_LEFT_BUTTON)->IsVisible());
    EXPECT_TRUE(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_RIGHT_BUTTON)->IsVisible());
    // The right arrow slides it by one nation, 25 pixels a frame; a press while it slides does
    // nothing, and it goes no further than the last flag.
    const CDDSprite* pFirstFlag = m_pPalace->GetSprite(m_pPalace->m_lstNationFlags.front());
    const int32_t x0 = pFirstFlag->m_nX;
    const int32_t nStep = m_pPalace->GetSprite(m_pPalace->m_lstNationFlags[1])->m_nX - x0;
    ASSERT_GT(nStep, 25);
    const std::vector<int32_t> last(m_pPalace->m_lstNationFlags.begin() + nLastFirst,
                                    m_pPalace->m_lstNationFlags.end());
    auto slide = [&]
    {
        for (int i = 0; i < 8; ++i)
            Pass();
    };
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_RIGHT_BUTTON));
    Pass();
    EXPECT_EQ(pFirstFlag->m_nX, x0 - 25);
    EXPECT_EQ(m_pPalace->m_nFirstNationFlag, 0);
    // Half way, the first flag still overlaps the window and the seventh has entered it.
    EXPECT_TRUE(pFirstFlag->IsVisible());
    EXPECT_TRUE(m_pPalace->GetSprite(m_pPalace->m_lstNationFlags[6])->IsVisible());
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_RIGHT_BUTTON));
    slide();
    EXPECT_EQ(m_pPalace->m_nFirstNationFlag, 1);
    EXPECT_EQ(pFirstFlag->m_nX, x0 - nStep);
    for (int32_t n = 2; n <= nLastFirst + 1; ++n)
    {
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_RIGHT_BUTTON));
        slide();
        EXPECT_EQ(m_pPalace->m_nFirstNationFlag, std::min(n, nLastFirst)) << n;
    }
    EXPECT_EQ(pFirstFlag->m_nX, x0 - nLastFirst * nStep);
    EXPECT_EQ(shown(), last);
    // The left arrow back, and no further than the first.
    for (int32_t n = nLastFirst - 1; n >= -1; --n)
    {
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::FLAGS_LEFT_BUTTON));
        slide();
        EXPECT_EQ(m_pPalace->m_nFirstNationFlag, std::max(n, 0)) << n;
    }
    EXPECT_EQ(pFirstFlag->m_nX, x0);
    EXPECT_EQ(shown(), first);
}
} // namespace
