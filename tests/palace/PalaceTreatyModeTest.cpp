// The Yarv palace's treaty mode and its visit to the emperor, over the start campaign's map on our
// tree with the other editions' files, driven by keys and clicks as the player drives them: the Tab
// key reaches the treaty mode after the overview and the visit after the marriages; a row of the
// nations' list shows that nation's figures as the campaign holds them; the headings sort the list
// one way and then the other; the make-treaty button opens the treaties dialog with another nation
// and refuses the player's own; the gift to the emperor is asked, paid from the capital and told;
// the covert view lists the agents and carries one at home onto a foreign castle.
#include "palace/PalaceFixture.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgClickableImage.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int32_t TREATY_TEST_PICTURE_TEXT = 0;
constexpr int32_t TREATY_TEST_ROW_BASE = 304055;
constexpr int32_t TREATY_TEST_CITIES_HEADING = 8756747;
constexpr int32_t TREATY_TEST_MAKE_BUTTON = 8756750;
constexpr int32_t TREATY_TEST_LIST_BACKGROUND = 7706627;
constexpr int32_t TREATY_TEST_FRIENDLINESS = 11300000;
constexpr int32_t TREATY_TEST_MARRIAGES = 11300001;
constexpr int32_t TREATY_TEST_FAVOUR = 11300002;
constexpr int32_t TREATY_TEST_ALLIES = 11300003;
constexpr int32_t TREATY_TEST_COUNT = 1087;
constexpr DWORD TREATY_TEST_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;

struct PalaceTreatyModeTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
    }
    // The palace of the Yarv edition over the map.
    void OpenYarvPalace()
    {
        UseEdition(TREATY_TEST_YARV);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
    }
    void EnterTreatyMode()
    {
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        Key(VK_TAB);
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_TREATIES);
    }
    void ShiftTab()
    {
        Send(WM_KEYDOWN, VK_SHIFT, 0);
        Key(VK_TAB);
        Send(WM_KEYUP, VK_SHIFT, 0);
    }
    CNation* OtherNation() const
    {
        for (CNation* pOther : m_pData->GetNationList())
            if (pOther != m_pNation && pOther->GetRulerNoCheck() && pOther->GetCastleCount() > 0)
                return pOther;
        return nullptr;
    }
    // Scrolls the list to the nation's row and clicks it.
    void ClickNationRow(const CNation& nation)
    {
        for (int i = 0; i < 60; ++i)
        {
            const CDDSprite* pRow = m_pPalace->GetSprite(TREATY_TEST_ROW_BASE + nation.GetID());
            if (pRow && pRow->IsVisible())
            {
                ClickSprite(pRow);
                return;
            }
            ClickSprite(m_pPalace->GetSprite(304557));
        }
        FAIL() << "no row for nation " << nation.GetID();
    }
    std::u16string Text(int32_t nID) const
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(nID);
        return pText && pText->IsVisible() ? pText->GetTextString() : u"(hidden)";
    }
    bool PictureSays(const char* pTag) const
    {
        const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
        const CTextBlock* pText = pPicture ? pPicture->GetTextBlock(TREATY_TEST_PICTURE_TEXT) : nullptr;
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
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
    int32_t CapitalGold() const
    {
        int32_t nGold = -1;
        m_pData->GetCastleGold(m_pNation->m_nCapitalID, nGold);
        return nGold;
    }
    CNation* m_pNation = nullptr;
};
} // namespace

TEST_F(PalaceTreatyModeTest, TheTabKeyReachesTheTreatyModeAfterTheOverviewAndTheEmperorAfterTheMarriages)
{
    OpenYarvPalace();
    EnterTreatyMode();
    ASSERT_NE(m_pPalace->GetSprite(TREATY_TEST_LIST_BACKGROUND), nullptr);
    EXPECT_TRUE(m_pPalace->GetSprite(TREATY_TEST_LIST_BACKGROUND)->IsVisible());
    EXPECT_EQ(Text(TREATY_TEST_COUNT), PalaceNumber(m_pData->GetNationList().GetCount()));
    // Tab goes on to the diplomacy tab and Shift+Tab comes back.
    Key(VK_TAB);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    EXPECT_FALSE(m_pPalace->GetSprite(TREATY_TEST_LIST_BACKGROUND)->IsVisible());
    ShiftTab();
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_TREATIES);
    ShiftTab();
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    // After the marriages the visit to the emperor asks at once, and Tab leaves it for the learning.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    Key(VK_TAB);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_VISIT_EMPEROR);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    Answer(false);
    Key(VK_TAB);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_TECH_TREE);
}

// The players-information figures of the overview after another nation was chosen: of that nation
// or of the player's.
static void PalaceTreatyModeTellsOf(PalaceTreatyModeTest& test, DWORD dwEdition, bool bTellsChosen)
{
    CNation* pOther = test.OtherNation();
    ASSERT_NE(pOther, nullptr);
    test.UseEdition(dwEdition);
    ASSERT_NE(test.OpenPalaceWithKey(), nullptr);
    CDDDlgPalace* pPalace = test.m_pPalace;
    test.ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    pPalace->m_nSelectedNationID = pOther->GetID();
    pPalace->UpdatePlayersInfo();
    const CNation& told = bTellsChosen ? *pOther : *test.m_pNation;
    const CTextBlock* pCities = pPalace->GetTextBlock(CDDDlgPalace::INFO_FIRST_VALUE_TEXT + 1);
    ASSERT_NE(pCities, nullptr);
    const std::string count = std::to_string(told.GetCastleCount());
    EXPECT_EQ(pCities->GetTextString(), std::u16string(count.begin(), count.end()));
    const CTextBlock* pName = pPalace->GetTextBlock(CDDDlgPalace::INFO_NATION_NAME_TEXT);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetTextString(), PalaceWiden(told.GetName().GetText()));
}

TEST_F(PalaceTreatyModeTest, TheCourtRanksEditionsTellOfTheChosenNationOnEveryTab)
{
    PalaceTreatyModeTellsOf(*this, TREATY_TEST_YARV, true);
    if (HasFatalFailure())
        return;
    Key(VK_ESCAPE);
}

TEST_F(PalaceTreatyModeTest, TheMessengersEditionsTellOfThePlayersNationOutsideTheNationsTab)
{
    PalaceTreatyModeTellsOf(*this, GAME_EDITION_FLAGS, false);
}

TEST_F(PalaceTreatyModeTest, BothEditionsWithTheTreatyModeDrawItsHeadingsWithTheirLabels)
{
    struct SCase
    {
        const char* pName;
        DWORD dwEdition;
    };
    const SCase cases[] = {
        {"yarv", TREATY_TEST_YARV},
        {"no flag", GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        UseEdition(c.dwEdition);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        EnterTreatyMode();
        // Each heading is its picture (not the blank stand-in of a missing one) with its label,
        // and the list starts below them.
        for (int32_t nID = 8756745; nID <= 8756749; ++nID)
        {
            const CDDSprite* pHeading = m_pPalace->GetSprite(nID);
            ASSERT_NE(pHeading, nullptr);
            EXPECT_TRUE(pHeading->IsVisible());
            EXPECT_EQ(pHeading->m_nHeight, 20) << nID;
            EXPECT_NE(pHeading->m_pLabel, nullptr) << nID;
        }
        const CDDSprite* pFirstRow =
            m_pPalace->GetSprite(TREATY_TEST_ROW_BASE + m_pData->GetNationList().GetAt(1)->GetID());
        ASSERT_NE(pFirstRow, nullptr);
        EXPECT_EQ(pFirstRow->m_nY, 426);
        Key(VK_ESCAPE);
        Pass();
        ASSERT_EQ(m_pMap->GetDialog(), nullptr);
    }
}

TEST_F(PalaceTreatyModeTest, TheCirnPalaceKeepsItsOwnTabOrderAndHasNoTreatyMode)
{
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    EXPECT_EQ(m_pPalace->GetSprite(TREATY_TEST_LIST_BACKGROUND), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    Key(VK_TAB);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
}

TEST_F(PalaceTreatyModeTest, ARowShowsThatNationsFiguresAsTheCampaignHoldsThem)
{
    // A marriage of the player's ruler to a woman born to another nation, a favour of 77 and an
    // alliance of that nation with a third.
    CNation* pOther = OtherNation();
    ASSERT_NE(pOther, nullptr);
    // She came over from her nation, as a bride does.
    CPerson* pBride = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->m_nNationID == pOther->GetID() && pPerson != pOther->GetRulerNoCheck())
            pBride = pPerson;
    ASSERT_NE(pBride, nullptr);
    pBride->GetMemory().m_lstFormerNationIDs.AddHead(pOther->GetID());
    CNation* pThird = nullptr;
    for (CNation* pNation : m_pData->GetNationList())
        if (pNation != m_pNation && pNation != pOther && pNation->GetRulerNoCheck())
            pThird = pNation;
    ASSERT_NE(pThird, nullptr);
    CPerson* pRuler = m_pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    pRuler->SetSpouseID(pBride->GetID());
    pBride->SetSpouseID(pRuler->GetID());
    pOther->m_nImperialFavour = 77;
    ASSERT_TRUE(pOther->SignMilitaryTreaty(pThird, 0, 1.0, nullptr, 0.0, false));
    m_pNation->m_mapFriendliness.Set(pOther->GetID(), 64);

    OpenYarvPalace();
    EnterTreatyMode();
    // The map's relations overlay shows, for the nation chosen in the list.
    EXPECT_TRUE(m_pPalace->IsOverlayTogglePressed(CDDDlgPalace::RELATIONS_TOGGLE));
    ClickNationRow(*pOther);
    EXPECT_EQ(m_pPalace->m_nRelationsNationID, pOther->GetID());
    EXPECT_EQ(m_pPalace->GetRelationsOverlayNation(), pOther->GetID());
    const CDDSprite* pOverlay = m_pPalace->GetSprite(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE);
    ASSERT_NE(pOverlay, nullptr);
    EXPECT_TRUE(pOverlay->IsVisible());
    EXPECT_EQ(Text(TREATY_TEST_FRIENDLINESS), u"64 / 100");
    EXPECT_EQ(Text(TREATY_TEST_MARRIAGES), u"1");
    EXPECT_EQ(Text(TREATY_TEST_FAVOUR), u"77");
    const CMyString third = pThird->GetName();
    EXPECT_NE(Text(TREATY_TEST_ALLIES).find(PalaceWiden(third.GetText())), std::u16string::npos);
    // The ally's mini flag beside the first line; no enemy's.
    const CDDSprite* pAllyFlag = m_pPalace->GetSprite(8908265 + 3 * pOther->GetID());
    ASSERT_NE(pAllyFlag, nullptr);
    EXPECT_TRUE(pAllyFlag->IsVisible());
    EXPECT_EQ(pAllyFlag->m_nHeight, 16);
    EXPECT_TRUE(m_pPalace->GetSprite(TREATY_TEST_MAKE_BUTTON)->IsVisible());
    // The player's own nation: no ties with itself, and the favour the campaign gives it.
    ClickNationRow(*m_pNation);
    EXPECT_EQ(Text(TREATY_TEST_MARRIAGES), u"0");
    EXPECT_EQ(Text(TREATY_TEST_FAVOUR), PalaceNumber(m_pNation->m_nImperialFavour));
}

TEST_F(PalaceTreatyModeTest, TheCitiesHeadingSortsTheListOneWayThenTheOther)
{
    OpenYarvPalace();
    EnterTreatyMode();
    const CNationList& listed = m_pPalace->m_lstListedNations;
    ASSERT_GT(listed.GetCount(), 2);
    auto sortedBy = [&listed](bool bFewestFirst)
    {
        for (int32_t i = 1; i < listed.GetCount(); ++i)
        {
            const int32_t a = listed.GetAt(i)->GetCastleCount(), b = listed.GetAt(i + 1)->GetCastleCount();
            if (bFewestFirst ? a > b : a < b)
                return false;
        }
        return true;
    };
    const int32_t nFewest = [&]
    {
        int32_t n = 1000;
        for (const CNation* pNation : listed)
            n = std::min(n, pNation->GetCastleCount());
        return n;
    }();
    ClickSprite(m_pPalace->GetSprite(TREATY_TEST_CITIES_HEADING));
    EXPECT_TRUE(sortedBy(false));
    ClickSprite(m_pPalace->GetSprite(TREATY_TEST_CITIES_HEADING));
    EXPECT_TRUE(sortedBy(true));
    EXPECT_EQ(listed.GetAt(1)->GetCastleCount(), nFewest);
    // The first row shows the first nation's count under the heading.
    const CNation* pFirst = listed.GetAt(1);
    EXPECT_EQ(Text(11200000 + 2 * 1000 + pFirst->GetID()), PalaceNumber(pFirst->GetCastleCount()));
}

TEST_F(PalaceTreatyModeTest, TheMakeTreatyButtonOpensTheTreatiesWithAnotherNationAndRefusesTheOwn)
{
    OpenYarvPalace();
    EnterTreatyMode();
    ClickNationRow(*m_pNation);
    ClickSprite(m_pPalace->GetSprite(TREATY_TEST_MAKE_BUTTON));
    EXPECT_TRUE(PictureSays("LOCALTEXT_Jusk_PALACE_NEGOTIATE_OWN_NATION"));
    CloseChildren();
    ASSERT_EQ(m_pPalace->m_pSubDialog, nullptr);
    CNation* pOther = OtherNation();
    ASSERT_NE(pOther, nullptr);
    ClickNationRow(*pOther);
    ClickSprite(m_pPalace->GetSprite(TREATY_TEST_MAKE_BUTTON));
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(m_pPalace->m_pSubDialog->m_nDialogID, CDDDlgPalace::KIND_TREATIES);
}

TEST_F(PalaceTreatyModeTest, TheGiftToTheEmperorIsAskedPaidFromTheCapitalAndTold)
{
    OpenYarvPalace();
    auto visit = [this]
    {
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
        Key(VK_TAB);
    };
    // Too little gold: told so, nothing paid.
    m_pData->SetCastleGold(m_pNation->m_nCapitalID, 600);
    visit();
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_VISITEMPEROR_NO_GOLD"));
    CloseChildren();
    EXPECT_EQ(CapitalGold(), 600);
    // Enough: No keeps the gold, Yes pays 1000 and tells how the emperor took it.
    m_pData->SetCastleGold(m_pNation->m_nCapitalID, 5000);
    visit();
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog), nullptr);
    Answer(false);
    EXPECT_EQ(CapitalGold(), 5000);
    const int32_t nFavour = m_pNation->m_nImperialFavour;
    for (int i = 0; i < 20 && !m_pNation->m_bVisitedEmperor; ++i)
    {
        m_pData->SetCastleGold(m_pNation->m_nCapitalID, 5000);
        visit();
        Answer(true);
        EXPECT_EQ(CapitalGold(), 4000);
        EXPECT_TRUE(PictureSays(m_pNation->m_bVisitedEmperor ? "LOCALTEXT_PALACE_VISITEMPEROR_RECEIVED"
                                                             : "LOCALTEXT_PALACE_VISITEMPEROR_REFUSED"));
        CloseChildren();
    }
    ASSERT_TRUE(m_pNation->m_bVisitedEmperor);
    EXPECT_EQ(m_pNation->m_nImperialFavour, std::min(nFavour + 3, 100));
    // Once received, he is not received again.
    visit();
    EXPECT_TRUE(PictureSays("LOCALTEXT_PALACE_VISITEMPEROR_ALREADY_VISITED"));
    // A capital of 600 gold gives what it has, whatever the emperor answers.
    CloseChildren();
    m_pData->SetCastleGold(m_pNation->m_nCapitalID, 600);
    m_pPalace->GiftToEmperor();
    EXPECT_EQ(CapitalGold(), 0);
}

TEST_F(PalaceTreatyModeTest, TheCovertViewListsTheAgentsAndSendsOneCarriedOntoAForeignCastle)
{
    // Two agents of the player's: one at home, one away on a castle spying mission.
    std::vector<CPerson*> own;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->IsAliveAdult() && !pPerson->IsRuler() &&
            pPerson->GetCastle() && own.size() < 2)
            own.push_back(pPerson);
    ASSERT_EQ(own.size(), 2u);
    for (CPerson* pAgent : own)
    {
        pAgent->m_dwJob = PERSON_JOB_NINJA;
        pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    }
    CPerson* pHome = own[0];
    CPerson* pAway = own[1];
    pAway->m_nAwayState = 2;
    OpenYarvPalace();
    // Shift+Tab from the cities.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_CITIES));
    ShiftTab();
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_NINJA);
    EXPECT_EQ(m_pPalace->m_PersonList.GetCount(), 2);
    EXPECT_EQ(Text(1085), u"2");
    const CDDSprite* pHomeRow = m_pPalace->GetSprite(254054 + pHome->GetID());
    const CDDSprite* pAwayRow = m_pPalace->GetSprite(254054 + pAway->GetID());
    ASSERT_TRUE(pHomeRow && pAwayRow);
    EXPECT_FALSE(pHomeRow->IsTranslucent());
    EXPECT_TRUE(pAwayRow->IsTranslucent());
    // At home: at hand, in a castle; away: faint, on his way back with the turns left.
    EXPECT_EQ(Text(2727966 + pHome->GetID()),
              PalaceTagText("LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_AVAILABLE"));
    EXPECT_TRUE(m_pPalace->GetSprite(8806752 + pHome->GetID())->IsVisible());
    EXPECT_TRUE(m_pPalace->GetSprite(8756751 + pAway->GetID())->IsVisible());
    EXPECT_EQ(Text(2777967 + pAway->GetID()), u"2");
    EXPECT_EQ(Text(2677965 + pHome->GetID()),
              PalaceNumber(pHome->CountSuccessfulMissions()) + u" / " + PalaceNumber(pHome->GetMissionCount()));
    // The mission texts by their first kind bit.
    EXPECT_EQ(CDDDlgPalace::GetNinjaMissionText(0x1 | 0x100),
              DLG_GetTextTemplate("LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_SPY"));
    EXPECT_EQ(CDDDlgPalace::GetNinjaMissionText(0x210),
              DLG_GetTextTemplate("LOCALTEXT_Jusk_PALACE_NINJAMODE_CURRENT_MISSION_CASTLE_ASSASSINATION"));
    EXPECT_EQ(CDDDlgPalace::GetNinjaMissionText(0), nullptr);

    // The agent away is not picked up; the one at home is, and dropped on a foreign castle he
    // brings up the missions against it.
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        if (const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID);
            pFlag && pFlag->IsVisible() && pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION &&
            !pForeign)
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pForeign->m_nCastleID);
    auto drag = [this, pFlag](const CDDSprite* pRow)
    {
        const int32_t x = pRow->m_nX + 60, y = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 5, y + 5));
        const bool bDragged = m_pPalace->m_pDraggedSprite != nullptr;
        const int32_t tx = pFlag->m_nX + pFlag->m_nWidth / 2, ty = pFlag->m_nY + pFlag->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        return bDragged;
    };
    EXPECT_FALSE(drag(pAwayRow));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_TRUE(drag(pHomeRow));
    auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->m_nTextID, CDDDlgPalace::MENU_CASTLE_MISSION);
    EXPECT_EQ(m_pPalace->m_nMissionAgentID, pHome->GetID());
}

// The marriages of the court-rank editions: the ruler's family stands as buttons, a married
// member's dimmed; a member's portrait carried onto a candidate's row asks through the same checks
// as the other editions' button: a free match reaches the question, a married candidate or one of
// the same sex is refused before it.
TEST_F(PalaceTreatyModeTest, TheMarriagesListTheRulersFamilyAsButtonsAndACarriedPortraitAsks)
{
    OpenYarvPalace();
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
    CloseChildren();
    const CPersonList& family = m_pPalace->m_lstMarriageCandidates;
    ASSERT_GT(family.GetCount(), 0);
    const CPerson* pRuler = m_pNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    EXPECT_NE(family.FindByID(pRuler->GetID()), nullptr) << "the ruler heads his family";
    const int32_t nInView = m_pPalace->GetMarriageFamilyRowsInView();
    ASSERT_GT(nInView, 0);
    for (int32_t i = 0; i < family.GetCount(); ++i)
    {
        const CPerson* pMember = family.GetAt(i + 1);
        const CDDSprite* pButton = m_pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + pMember->GetID());
        ASSERT_NE(pButton, nullptr) << pMember->GetID();
        EXPECT_EQ(pButton->IsVisible(), i < nInView) << pMember->GetID();
        const bool bMarried = pMember->m_nSpouseID > 0 && m_pData->FindPerson(pMember->m_nSpouseID);
        EXPECT_TRUE(!bMarried || pButton->IsTranslucent()) << "a married member is dimmed";
    }
    // The name heading sorts the family Z to A, then A to Z again.
    const auto names = [&family]()
    {
        std::vector<std::u16string> listed;
        for (CPerson* pMember : family)
            listed.emplace_back(pMember->GetLocalizedName());
        return listed;
    };
    for (const bool bDescending : {true, false})
    {
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_FAMILY_NAME_HEADING));
        EXPECT_EQ(m_pPalace->m_abMarriageSortFlags[0] != 0, bDescending);
        std::vector<std::u16string> sorted = names();
        std::sort(sorted.begin(), sorted.end());
        if (bDescending)
            std::reverse(sorted.begin(), sorted.end());
        EXPECT_EQ(names(), sorted);
    }
    // The suitor: a member of the family made free; the candidate: a listed non-ruler.
    CPerson* pSuitor = family.GetAt(1);
    CPerson* pCandidate = nullptr;
    for (CPerson* pListed : m_pPalace->m_lstMarriageList)
        if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pListed->GetID());
            !pCandidate && pRow && pRow->IsVisible() && !pListed->IsRuler())
            pCandidate = pListed;
    ASSERT_NE(pCandidate, nullptr);
    const int32_t nYear = m_pData->GetCurrentDate().GetYear();
    struct SMarriageCase
    {
        const char* pWhat;
        bool bSameSex;
        bool bCandidateMarried;
        bool bAsks;
    };
    const SMarriageCase cases[] = {
        {"a free match", false, false, true},
        {"the same sex", true, false, false},
        {"a married candidate", false, true, false},
    };
    for (const SMarriageCase& c : cases)
    {
        pSuitor->m_nBirthYear = nYear - 25;
        pSuitor->m_nSpouseID = -1;
        pSuitor->m_nAwayState = 0;
        pCandidate->m_nBirthYear = nYear - 24;
        pCandidate->m_bMale = c.bSameSex ? pSuitor->m_bMale : !pSuitor->m_bMale;
        pCandidate->m_nSpouseID = c.bCandidateMarried ? pRuler->GetID() : -1;
        pCandidate->m_nAwayState = 0;
        m_pPalace->ShowTabPanels(true, true);
        const CDDSprite* pButton = m_pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + pSuitor->GetID());
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID());
        ASSERT_TRUE(pButton && pButton->IsVisible() && pRow && pRow->IsVisible()) << c.pWhat;
        const int32_t x = pButton->m_nX + pButton->m_nWidth / 2, y = pButton->m_nY + pButton->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        EXPECT_EQ(m_pPalace->m_nMarriageSuitorID, pSuitor->GetID()) << c.pWhat;
        Send(WM_MOUSEMOVE, 0, At(x + 6, y + 6));
        ASSERT_NE(m_pPalace->m_pDraggedSprite, nullptr) << c.pWhat;
        const int32_t tx = pRow->m_nX + pRow->m_nWidth / 3, ty = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr) << c.pWhat;
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr) << c.pWhat;
        const auto* pQuestion = dynamic_cast<const CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
        EXPECT_EQ(pQuestion && pQuestion->m_nTextID == CDDDlgPalace::CONFIRM_MARRIAGE, c.bAsks) << c.pWhat;
        if (c.bAsks)
        {
            EXPECT_EQ(m_pPalace->m_nParam1, pCandidate->GetID());
            EXPECT_EQ(m_pPalace->m_nParam2, pSuitor->GetID());
            Answer(false);
        }
        CloseChildren();
        EXPECT_EQ(pSuitor->m_nSpouseID, -1) << c.pWhat;
    }
}

namespace
{
// A family longer than the rows that fit: the down arrow brings the last member into the list, the
// up arrow and the wheel the first again; a member scrolled out of the list takes no click.
TEST_F(PalaceTreatyModeTest, ALongFamilyScrollsByItsArrowsAndTheWheel)
{
    OpenYarvPalace();
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    CloseChildren();
    const int32_t nInView = m_pPalace->GetMarriageFamilyRowsInView();
    ASSERT_GT(nInView, 1);
    ASSERT_TRUE(PALACE_TEST_GrowRulerFamily(*m_pData, *m_pNation, nInView + 3));
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    CloseChildren();
    const CPersonList& family = m_pPalace->m_lstMarriageCandidates;
    ASSERT_EQ(family.GetCount(), nInView + 3);
    const CDDSprite* pStrip = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_PANEL_SPRITE);
    ASSERT_NE(pStrip, nullptr);
    const auto button = [this, &family](int32_t i)
    { return m_pPalace->GetSprite(CDDDlgPalace::PROSPECT_BUTTON_BASE + family.GetAt(i + 1)->GetID()); };
    const int32_t nRowHeight = button(0)->m_nHeight;
    const int32_t nTop = pStrip->m_nY + pStrip->m_nHeight;
    // The members from the first in view stand one under another inside the list; the rest hide.
    const auto expectInView = [&](int32_t nFirst, const char* pWhat)
    {
        EXPECT_EQ(m_pPalace->m_nMarriageFamilyScrollPos, nFirst) << pWhat;
        for (int32_t i = 0; i < family.GetCount(); ++i)
        {
            const bool bInView = i >= nFirst && i < nFirst + nInView;
            EXPECT_EQ(button(i)->IsVisible(), bInView) << pWhat << " " << i;
            if (bInView)
            {
                EXPECT_EQ(button(i)->m_nY, nTop + (i - nFirst) * nRowHeight) << pWhat << " " << i;
            }
        }
    };
    expectInView(0, "entered");
    const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_FAMILY_UP_ARROW);
    const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::MARRIAGE_FAMILY_DOWN_ARROW);
    ASSERT_TRUE(pUp && pUp->IsVisible() && pDown && pDown->IsVisible());
    EXPECT_LE(pDown->m_nY + pDown->m_nHeight, nTop + nInView * nRowHeight) << "the arrows stand by the rows";
    EXPECT_GE(pUp->m_nX, pStrip->m_nX + button(0)->m_nWidth) << "beside the buttons, not over them";

    // A page down ends at the last member, who can be chosen.
    ClickSprite(pDown);
    expectInView(3, "a page down");
    const CDDSprite* pLast = button(family.GetCount() - 1);
    Send(WM_LBUTTONDOWN, 0, At(pLast->m_nX + pLast->m_nWidth / 2, pLast->m_nY + pLast->m_nHeight / 2));
    Send(WM_LBUTTONUP, 0, At(pLast->m_nX + pLast->m_nWidth / 2, pLast->m_nY + pLast->m_nHeight / 2));
    EXPECT_EQ(m_pPalace->m_nMarriageSuitorID, family.GetAt(family.GetCount())->GetID()) << "the last is reachable";
    expectInView(3, "the last chosen");
    ClickSprite(pUp);
    expectInView(0, "a page up");

    // The wheel over the buttons moves a row a notch, and no further than the ends; elsewhere
    // it moves nothing.
    const CDDSprite* pFirst = button(0);
    const LPARAM over = At(pFirst->m_nX + 40, pFirst->m_nY + 5);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), over);
    expectInView(1, "a notch down");
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -5 * WHEEL_DELTA), over);
    expectInView(3, "past the end");
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(pStrip->m_nX + 40, 600));
    expectInView(3, "the wheel under the list");
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), over);
    expectInView(2, "a notch up");
    // A member scrolled out takes no click: the one under the point is the member in view.
    Send(WM_LBUTTONDOWN, 0, over);
    Send(WM_LBUTTONUP, 0, over);
    EXPECT_EQ(m_pPalace->m_nMarriageSuitorID, family.GetAt(3)->GetID());
}
} // namespace
