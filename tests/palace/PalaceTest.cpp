// The palace over the world map of a fixture campaign, driven by keys and clicks as the player
// drives it: it opens with P on the diplomacy tab for the player's nation and capital; the tab
// buttons and the Tab key walk the tabs in their order; the person list scrolls a page at a time
// within its rows; a row's look follows its choice; a press on a chosen row that moves four pixels
// picks up the portrait; the answers of its questions change the campaign only on Yes.
#include "palace/PalaceFixture.h"

#include "foundation/SysClock.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "ui/DDScrollScene.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr WPARAM CTRL_HELD = 0x0008;

struct PalaceTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        // A player who has read the palace's help pages.
        ASSERT_NE(OpenQuietMap(), nullptr);
    }
    CDDDlgPalace* Palace() const { return dynamic_cast<CDDDlgPalace*>(m_pMap->GetDialog()); }
    CDDDlgPalace* OpenPalace() { return OpenPalaceWithKey(); }
    // The person's row on the overview's first page, clicked (with Ctrl when asked).
    void ClickRow(CDDDlgPalace& palace, const CPerson& person, WPARAM wKeys = 0)
    {
        const CDDSprite* pRow = palace.GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        const LPARAM at = At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
        Send(WM_MOUSEMOVE, 0, at);
        Send(WM_LBUTTONDOWN, wKeys, at);
        Send(WM_LBUTTONUP, wKeys, at);
    }
    // Fills the overview's list with the campaign's first persons, as many as asked: in the first
    // half those the tab offers (drawn plain), then the others (drawn faint).
    static void ListPersons(CDDDlgPalace& palace, CCampaignData& data, int32_t nCount)
    {
        palace.UpdatePersonRows(false);
        palace.m_PersonList.Clear(false);
        for (bool bOffered : {true, false})
            for (CPerson* pPerson : data.GetPersonList())
                if (palace.m_PersonList.GetCount() < (bOffered ? nCount / 2 : nCount) &&
                    palace.IsPersonRowDimmed(*pPerson) != bOffered)
                    palace.m_PersonList.Add(pPerson);
        ASSERT_EQ(palace.m_PersonList.GetCount(), nCount);
    }
};

TEST_F(PalaceTest, PKeyOpensItOnTheDiplomacyTabForThePlayersNationAndCapital)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    EXPECT_EQ(pPalace->m_nDialogID, CDDDlgPalace::DIALOG_KIND);
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    EXPECT_EQ(pPalace->m_nSelectedCastleID, pCapital->m_nCastleID);
    EXPECT_EQ(pPalace->m_nSelectedNationID, WORLD_TEST_NATION);
    // Esc closes it and the map takes the keys again.
    Key(VK_ESCAPE);
    Pass();
    EXPECT_EQ(m_pMap->GetDialog(), nullptr);
}

TEST_F(PalaceTest, TheListHoldsWhomThePlayerMayAppointOverHisWholeNationWhateverTheMapShows)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    // A visitor, a nameless man anyone could stand for and an outstanding one are of the nation
    // but not the list's; a person named in the persons' file is.
    std::vector<CPerson*> own;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->IsAppointable() && !pPerson->IsRuler() &&
            !m_pData->IsCastleGovernor(*pPerson) && pPerson->m_nFatherID == -1 && pPerson->GetCastle())
            own.push_back(pPerson);
    ASSERT_GE(own.size(), 4u);
    CPerson* pVisitor = own[0];
    CPerson* pNameless = own[1];
    CPerson* pNamed = own[2];
    pVisitor->m_bListed = true;
    pVisitor->m_dwJob = PERSON_JOB_VISITOR;
    pNameless->m_bListed = false;
    pNamed->m_bListed = true;
    pPalace->RefreshPersonList(pPalace->m_nPersonSortOrder);
    const CPersonList& listed = pPalace->m_PersonList;
    EXPECT_EQ(listed.FindByID(pVisitor->GetID()), nullptr);
    EXPECT_EQ(listed.FindByID(pNameless->GetID()), nullptr);
    EXPECT_NE(listed.FindByID(pNamed->GetID()), nullptr);
    for (const CPerson* pPerson : listed)
    {
        EXPECT_EQ(pPerson->GetNationID(), WORLD_TEST_NATION);
        EXPECT_TRUE(pPerson->IsAppointable() && !pPerson->CanBeReassigned(true)) << pPerson->GetID();
    }
    // The map's city view of one castle lists the same whole nation.
    const int32_t nCount = listed.GetCount();
    pPalace->m_nMapViewMode = 1;
    pPalace->m_nSelectedCastleID = pNamed->GetCastle()->m_nCastleID;
    pPalace->RefreshPersonList(pPalace->m_nPersonSortOrder);
    EXPECT_EQ(listed.GetCount(), nCount);
}

TEST_F(PalaceTest, EachTabButtonMakesItsTabTheOnlyCurrentOne)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    for (int32_t nTab : {PALACE_TAB_MAIN, PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS,
                         PALACE_TAB_MARRIAGE, PALACE_TAB_TECH_TREE, PALACE_TAB_NATIONS, PALACE_TAB_MAIN})
    {
        ClickSprite(pPalace->GetSprite(nTab));
        EXPECT_EQ(pPalace->GetCurrentTab(), nTab);
        int32_t nPressed = 0;
        for (int32_t nButton : {PALACE_TAB_MAIN, PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS,
                                PALACE_TAB_MARRIAGE, PALACE_TAB_TECH_TREE, PALACE_TAB_NATIONS})
            nPressed += pPalace->GetSprite(nButton)->m_nColumn == 2;
        EXPECT_EQ(nPressed, 1) << "after tab " << nTab;
    }
    // The overview shows its rows and the players' figures; another tab hides them.
    EXPECT_GT(pPalace->m_PersonList.GetCount(), 0);
    EXPECT_TRUE(pPalace->GetTextBlock(CDDDlgPalace::INFO_NATION_NAME_TEXT)->IsVisible());
    ClickSprite(pPalace->GetSprite(PALACE_TAB_CITIES));
    EXPECT_FALSE(pPalace->GetTextBlock(CDDDlgPalace::INFO_NATION_NAME_TEXT)->IsVisible());
}

TEST_F(PalaceTest, TabAndShiftTabWalkTheTabOrderThroughTheRanking)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    struct SStep
    {
        int32_t nFrom;
        bool bShift;
        int32_t nTo;
    };
    const SStep steps[] = {
        {PALACE_TAB_MAIN, false, PALACE_TAB_DIPLOMACY},
        {PALACE_TAB_DIPLOMACY, false, PALACE_TAB_CITIES},
        {PALACE_TAB_CITIES, false, PALACE_TAB_SPECIAL_ITEMS},
        {PALACE_TAB_SPECIAL_ITEMS, false, PALACE_TAB_MARRIAGE},
        {PALACE_TAB_NATIONS, false, PALACE_TAB_MAIN},
        {PALACE_TAB_TECH_TREE, false, PALACE_TAB_NATIONS},
        {PALACE_TAB_MAIN, true, PALACE_TAB_NATIONS},
        {PALACE_TAB_DIPLOMACY, true, PALACE_TAB_MAIN},
        {PALACE_TAB_MARRIAGE, true, PALACE_TAB_SPECIAL_ITEMS},
        {PALACE_TAB_NATIONS, true, PALACE_TAB_TECH_TREE},
        // The ranking has no button: the Tab key makes it current, and goes on from it.
        {PALACE_TAB_MARRIAGE, false, PALACE_TAB_RANKING},
        {PALACE_TAB_TECH_TREE, true, PALACE_TAB_RANKING},
    };
    for (const SStep& step : steps)
    {
        ClickSprite(pPalace->GetSprite(step.nFrom));
        ASSERT_EQ(pPalace->GetCurrentTab(), step.nFrom);
        if (step.bShift)
            Send(WM_KEYDOWN, VK_SHIFT, 0);
        Key(VK_TAB);
        if (step.bShift)
            Send(WM_KEYUP, VK_SHIFT, 0);
        EXPECT_EQ(pPalace->GetCurrentTab(), step.nTo) << "from " << step.nFrom << (step.bShift ? " back" : "");
    }
    // From the ranking (no button to click) the keys go on either way.
    Key(VK_TAB);
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_TECH_TREE);
    Send(WM_KEYDOWN, VK_SHIFT, 0);
    Key(VK_TAB);
    Key(VK_TAB);
    Send(WM_KEYUP, VK_SHIFT, 0);
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MARRIAGE);
}

TEST_F(PalaceTest, TheReturnButtonClosesOnlyAfterItWasPressed)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    const CDDSprite* pReturn = pPalace->GetSprite(PALACE_BTN_RETURN);
    ASSERT_NE(pReturn, nullptr);
    const LPARAM at = At(pReturn->m_nX + pReturn->m_nWidth / 2, pReturn->m_nY + pReturn->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, at);
    Send(WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(pPalace->m_bCloseRequested);
    Send(WM_LBUTTONDOWN, 0, at);
    Send(WM_LBUTTONUP, 0, at);
    EXPECT_TRUE(pPalace->m_bCloseRequested);
}

TEST_F(PalaceTest, PageKeysMoveTheListAPageAtATimeWithinItsRows)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    ListPersons(*pPalace, *m_pData, 30);
    // Down: 0, 12, then 24 brought back to the last page (18); a third press does nothing.
    for (int32_t nExpected : {12, 18, 18})
    {
        Key(VK_NEXT);
        EXPECT_EQ(pPalace->m_nListScrollPos, nExpected);
    }
    pPalace->m_nListScrollPos = 5;
    for (int32_t nExpected : {0, 0})
    {
        Key(VK_PRIOR);
        EXPECT_EQ(pPalace->m_nListScrollPos, nExpected);
    }
    // A list shorter than a page never moves.
    ListPersons(*pPalace, *m_pData, 7);
    Key(VK_NEXT);
    EXPECT_EQ(pPalace->m_nListScrollPos, 0);
}

// The person sheet's page tabs, one sprite a page after this id.
constexpr int32_t SHEET_PAGE_TAB_BEFORE_FIRST = 7706610;

int32_t ShownSheetPage(const CDDDlgPalace& palace)
{
    int32_t nShown = -1;
    for (int32_t nPage = 1; nPage <= 3; ++nPage)
        if (const CDDSprite* pTab = palace.GetSprite(SHEET_PAGE_TAB_BEFORE_FIRST + nPage);
            pTab && pTab->IsVisible() && pTab->m_nColumn != 0)
            nShown = nShown == -1 ? nPage : -2;
    return nShown;
}

TEST_F(PalaceTest, ThePageKeysShowTheSheetsPageTheyTurnOnEveryTab)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    for (int32_t nTab : {PALACE_TAB_MAIN, PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS,
                         PALACE_TAB_MARRIAGE, PALACE_TAB_NATIONS})
    {
        ClickSprite(pPalace->GetSprite(nTab));
        ASSERT_EQ(pPalace->GetCurrentTab(), nTab);
        const int32_t nFirst = pPalace->m_nSpreadSheetPage;
        EXPECT_EQ(ShownSheetPage(*pPalace), nFirst) << nTab;
        for (const auto& [wKey, nStep] : {std::pair<WPARAM, int32_t>{VK_RIGHT, 1}, {VK_RIGHT, 1}, {VK_LEFT, -1}})
        {
            const int32_t nBefore = pPalace->m_nSpreadSheetPage;
            Key(wKey);
            EXPECT_EQ(pPalace->m_nSpreadSheetPage, (nBefore - 1 + nStep + 3) % 3 + 1) << nTab;
            EXPECT_EQ(ShownSheetPage(*pPalace), pPalace->m_nSpreadSheetPage) << nTab << " key " << wKey;
        }
    }
}

TEST_F(PalaceTest, UpAndDownMoveThePersonListAPageInThisEdition)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    ListPersons(*pPalace, *m_pData, 30);
    Send(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(pPalace->GetSprite(CDDDlgPalace::LIST_DOWN_ARROW)->m_nColumn, 2);
    Send(WM_KEYUP, VK_DOWN, 0);
    EXPECT_EQ(pPalace->GetSprite(CDDDlgPalace::LIST_DOWN_ARROW)->m_nColumn, 0);
    EXPECT_EQ(pPalace->m_nListScrollPos, 12);
    Key(VK_UP);
    EXPECT_EQ(pPalace->m_nListScrollPos, 0);
    // The learning tab has no list for the keys: no arrow is pressed, nothing moves.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    Send(WM_KEYDOWN, VK_DOWN, 0);
    const CDDSprite* pDown = pPalace->GetSprite(CDDDlgPalace::LIST_DOWN_ARROW);
    EXPECT_TRUE(!pDown || pDown->m_nColumn == 0);
    Send(WM_KEYUP, VK_DOWN, 0);
}

TEST_F(PalaceTest, RowsShowTheirPageAndTheirChoice)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    ListPersons(*pPalace, *m_pData, 20);
    pPalace->ShowTabPanels(true, true);
    auto row = [&](int32_t i)
    { return pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPalace->m_PersonList.GetAt(i + 1)->GetID()); };
    for (int32_t i = 0; i < 12; ++i)
        ASSERT_TRUE(row(i) && row(i)->IsVisible()) << "row " << i;
    EXPECT_TRUE(row(12) == nullptr || !row(12)->IsVisible());
    // The overview moves plain generals at home: the rows of the others are drawn faint.
    int32_t nOffered = 0;
    while (nOffered < 12 && !row(nOffered)->IsTranslucent())
        ++nOffered;
    ASSERT_GE(nOffered, 3);
    ASSERT_LT(nOffered, 12) << "no faint row on the first page";
    for (int32_t i = 0; i < 12; ++i)
    {
        const CPerson& person = *pPalace->m_PersonList.GetAt(i + 1);
        const bool bHome = person.GetCastle() && person.GetCastle()->GetNationID() == WORLD_TEST_NATION;
        EXPECT_EQ(row(i)->IsTranslucent(),
                  !(bHome && person.IsAvailableAtHome() && person.GetJob() == PERSON_JOB_GENERAL))
            << "row " << i;
    }
    const int32_t a = 0, b = 1, c = nOffered - 1, nFaint = nOffered;
    // A plain click chooses one row; Ctrl adds; the chosen rows show the chosen look.
    ClickRow(*pPalace, *pPalace->m_PersonList.GetAt(a + 1));
    ClickRow(*pPalace, *pPalace->m_PersonList.GetAt(b + 1));
    ClickRow(*pPalace, *pPalace->m_PersonList.GetAt(c + 1), CTRL_HELD);
    EXPECT_EQ(pPalace->m_lstSelectedRows, (std::vector<int32_t>{b, c}));
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(row(i)->m_nColumn, i == b || i == c ? 2 : 0) << "row " << i;
    // A plain click on a chosen row keeps the choice of several.
    ClickRow(*pPalace, *pPalace->m_PersonList.GetAt(c + 1));
    EXPECT_EQ(pPalace->m_lstSelectedRows.size(), 2u);
    // A faint row is not picked, not even with Ctrl, and never drawn chosen.
    ClickRow(*pPalace, *pPalace->m_PersonList.GetAt(nFaint + 1), CTRL_HELD);
    EXPECT_EQ(pPalace->m_lstSelectedRows, (std::vector<int32_t>{b, c}));
    EXPECT_EQ(row(nFaint)->m_nColumn, 0);
    // Scrolled on, the first page's rows hide and the chosen row keeps its look on the new page.
    Key(VK_NEXT);
    EXPECT_FALSE(row(0)->IsVisible());
    EXPECT_TRUE(row(19)->IsVisible());
}

TEST_F(PalaceTest, EachTabDrawsFaintThePersonsItCannotActOn)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    // Four of the nation's plain generals free at home, one general of another nation, the ruler.
    std::vector<CPerson*> own;
    CPerson* pForeign = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
    {
        const CCastle* pCastle = pPerson->GetCastle();
        if (!pCastle || pPerson->GetJob() != PERSON_JOB_GENERAL || !pPerson->IsAvailableAtHome())
            continue;
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pPerson->GetNationID() == WORLD_TEST_NATION)
            own.push_back(pPerson);
        else if (pCastle->GetNationID() == pPerson->GetNationID() && !pForeign)
            pForeign = pPerson;
    }
    ASSERT_GE(own.size(), 4u);
    ASSERT_NE(pForeign, nullptr);
    CPerson* pRuler = pPalace->m_pPlayerNation->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    CPerson* pAway = own[1];
    pAway->m_nAwayState = 1;
    CPerson* pAgent = own[2];
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    CPerson* pMarried = own[3];
    for (CPerson* pPerson : {own[0], pAway, pAgent, pForeign, pRuler})
        pPerson->m_nSpouseID = -1;
    pMarried->m_nSpouseID = pRuler->GetID();
    // Faint on the overview, diplomacy, cities, items and marriage tabs.
    struct SCase
    {
        const char* pWho;
        CPerson* pPerson;
        bool abFaint[5];
    };
    const SCase cases[] = {
        {"general at home", own[0], {false, false, false, false, false}},
        {"general away", pAway, {true, true, true, false, false}},
        {"agent at home", pAgent, {false, true, true, true, false}},
        {"foreign general", pForeign, {true, true, true, false, false}},
        {"ruler", pRuler, {true, true, false, false, false}},
        {"married general", pMarried, {false, false, false, false, true}},
    };
    const int32_t anTabs[] = {PALACE_TAB_MAIN, PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS,
                              PALACE_TAB_MARRIAGE};
    for (int32_t t = 0; t < 5; ++t)
    {
        ClickSprite(pPalace->GetSprite(anTabs[t]));
        ASSERT_EQ(pPalace->GetCurrentTab(), anTabs[t]);
        pPalace->UpdatePersonRows(false);
        pPalace->m_PersonList.Clear(false);
        for (const SCase& c : cases)
            pPalace->m_PersonList.Add(c.pPerson);
        pPalace->m_nListScrollPos = 0;
        pPalace->UpdatePersonRows(true);
        for (const SCase& c : cases)
        {
            const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + c.pPerson->GetID());
            ASSERT_NE(pRow, nullptr) << c.pWho;
            EXPECT_EQ(pRow->IsTranslucent(), c.abFaint[t]) << c.pWho << " on tab " << t;
            EXPECT_FLOAT_EQ(pRow->GetAlpha(), c.abFaint[t] ? 0.5f : 1.0f) << c.pWho << " on tab " << t;
        }
    }
}

TEST_F(PalaceTest, APressOnAChosenRowPicksUpThePortraitAfterFourPixels)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    ASSERT_GE(pPalace->m_PersonList.GetCount(), 2);
    // A person after the first whose row the tab draws in full (a faint one is never dragged).
    CPerson* pPerson = nullptr;
    for (int32_t i = 2; i <= pPalace->m_PersonList.GetCount() && !pPerson; ++i)
        if (const CDDSprite* pShown =
                pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPalace->m_PersonList.GetAt(i)->GetID());
            pShown && pShown->IsVisible() && !pShown->IsTranslucent())
            pPerson = pPalace->m_PersonList.GetAt(i);
    ASSERT_NE(pPerson, nullptr);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
    ASSERT_NE(pRow, nullptr);
    const int32_t x = pRow->m_nX + 40, y = pRow->m_nY + 10;
    // A press on a row not yet chosen chooses it; only a chosen row is dragged.
    Send(WM_LBUTTONDOWN, 0, At(x, y));
    Send(WM_MOUSEMOVE, 0, At(x + 3, y));
    EXPECT_EQ(pPalace->m_pDraggedSprite, nullptr);
    Send(WM_MOUSEMOVE, 0, At(x + 3, y + 3));
    ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
    EXPECT_EQ(pPalace->m_pDraggedSprite->m_nID, CDDDlgPalace::DRAG_PORTRAIT_BASE + pPerson->GetID());
    Send(WM_MOUSEMOVE, 0, At(x + 80, y - 120));
    const CDDSprite* pPortrait = pPalace->m_pDraggedSprite;
    EXPECT_EQ(pPortrait->m_nX + pPortrait->m_nWidth, x + 80);
    EXPECT_EQ(pPortrait->m_nY + pPortrait->m_nHeight, y - 120);
    EXPECT_EQ(pPortrait->m_nDepth, CDDDlgPalace::DRAG_DEPTH);
    EXPECT_TRUE(pPortrait->IsVisible());
    // Dropped over nothing, it goes away.
    Send(WM_LBUTTONUP, 0, At(x + 80, y - 120));
    EXPECT_EQ(pPalace->m_pDraggedSprite, nullptr);
    EXPECT_FALSE(pPortrait->IsVisible());
}

// The player's general and a castle of his nation other than the general's.
struct SPalaceTransferCase
{
    CPerson* pGeneral = nullptr;
    CPerson* pCourtier = nullptr;
    CCastle* pDestination = nullptr;
};

SPalaceTransferCase FindTransferCase(CCampaignData& data)
{
    SPalaceTransferCase found;
    for (CCastle* pCastle : data.GetCastleList())
        for (CPerson* pPerson : pCastle->m_PersonList)
        {
            if (pCastle->GetNationID() != WORLD_TEST_NATION || !pPerson->IsAliveAdult())
                continue;
            if (!found.pGeneral && pPerson->GetJob() == PERSON_JOB_GENERAL)
                found.pGeneral = pPerson;
            else if (!found.pCourtier && pPerson->GetJob() != PERSON_JOB_GENERAL)
                found.pCourtier = pPerson;
        }
    for (CCastle* pCastle : data.GetCastleList())
        if (found.pGeneral && pCastle->GetNationID() == WORLD_TEST_NATION &&
            pCastle->m_nCastleID != found.pGeneral->m_nBaseCityID)
            found.pDestination = pCastle;
    return found;
}

TEST_F(PalaceTest, ATransferAnsweredYesSendsOnlyTheGeneralsAndNoChangesNothing)
{
    const SPalaceTransferCase c = FindTransferCase(*m_pData);
    ASSERT_TRUE(c.pGeneral && c.pCourtier && c.pDestination);
    const int32_t nGeneralHome = c.pGeneral->m_nBaseCityID;
    const int32_t nCourtierHome = c.pCourtier->m_nBaseCityID;
    for (bool bYes : {false, true})
    {
        CDDDlgPalace* pPalace = Palace() ? Palace() : OpenPalace();
        ASSERT_NE(pPalace, nullptr);
        ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
        pPalace->m_lstSelectedPersonIDs = {c.pGeneral->GetID(), c.pCourtier->GetID()};
        pPalace->OpenTransferConfirmation(c.pDestination->m_nCastleID);
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pPalace->m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr);
        EXPECT_EQ(pPalace->m_lstTempSpriteIDs.size(), 1u);
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3 && pPalace->m_pSubDialog; ++i)
            Pass();
        EXPECT_EQ(pPalace->m_pSubDialog, nullptr);
        EXPECT_TRUE(pPalace->m_lstTempSpriteIDs.empty());
        EXPECT_EQ(pPalace->m_lstTransferPersons.GetCount(), 0);
        EXPECT_EQ(c.pCourtier->m_nBaseCityID, nCourtierHome);
        if (!bYes)
            EXPECT_EQ(c.pGeneral->m_nBaseCityID, nGeneralHome);
        else
            EXPECT_NE(c.pGeneral->m_nBaseCityID, nGeneralHome);
    }
}

TEST_F(PalaceTest, AMarriageAnsweredYesWithinTheNationIsCelebratedAndShown)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    // Two unmarried persons of the overview's first page.
    std::vector<CPerson*> single;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = pPalace->m_PersonList.GetAt(i + 1);
        if (!(pPerson->GetJob() & PERSON_JOB_RULER) &&
            (pPerson->m_nSpouseID <= 0 || !m_pData->FindPerson(pPerson->m_nSpouseID)))
            single.push_back(pPerson);
    }
    ASSERT_GE(single.size(), 2u);
    pPalace->OpenMarriageConfirmation(single[0]->GetID(), single[1]->GetID());
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(pPalace->m_pSubDialog); ++i)
        Pass();
    EXPECT_EQ(single[0]->m_nSpouseID, single[1]->GetID());
    EXPECT_EQ(single[1]->m_nSpouseID, single[0]->GetID());
    // Each row carries the partner's tiny portrait, and the result picture follows the question.
    for (const auto& [pOwner, pPartner] : {std::pair{single[0], single[1]}, std::pair{single[1], single[0]}})
    {
        const CDDSprite* pMarker = pPalace->GetSprite(CDDDlgPalace::SPOUSE_MARKER_BASE + pPartner->GetID());
        ASSERT_NE(pMarker, nullptr);
        EXPECT_EQ(pMarker->GetParent(), pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pOwner->GetID()));
    }
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(pPalace->m_pSubDialog), nullptr);
    // A No to a second proposal changes nothing.
    std::vector<int32_t> spouses;
    for (CPerson* pPerson : single)
        spouses.push_back(pPerson->m_nSpouseID);
    pPalace->m_pSubDialog->m_bCloseRequested = true;
    for (int i = 0; i < 3 && pPalace->m_pSubDialog; ++i)
        Pass();
    ASSERT_EQ(pPalace->m_pSubDialog, nullptr) << "the result picture stayed open";
    if (single.size() >= 3)
    {
        pPalace->OpenMarriageConfirmation(single[2]->GetID(), single[0]->GetID());
        Send(WM_CHAR, 'n', 0);
        for (int i = 0; i < 3 && pPalace->m_pSubDialog; ++i)
            Pass();
        for (size_t i = 0; i < single.size(); ++i)
            EXPECT_EQ(single[i]->m_nSpouseID, spouses[i]);
    }
}

TEST_F(PalaceTest, APalaceQueuedDialogOpensOnlyAfterTheOpenOneClosed)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    auto* pFirst = new CDDDlgClickableImage("", CPoint2i(213, 171), false);
    auto* pSecond = new CDDDlgClickableImage("", CPoint2i(213, 171), false);
    pPalace->QueueDialog(pFirst);
    pPalace->QueueDialog(pSecond);
    Pass();
    EXPECT_EQ(pPalace->m_pSubDialog, pFirst);
    Pass();
    EXPECT_EQ(pPalace->m_pSubDialog, pFirst);
    pFirst->m_bCloseRequested = true;
    Pass();
    Pass();
    EXPECT_EQ(pPalace->m_pSubDialog, pSecond);
}

TEST_F(PalaceTest, ADeathKeepsTheTabAndAnArmyGoneReleasesItLeavingTheArmyListed)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    m_pMap->OnPersonDeath(nullptr, 0);
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    ASSERT_GT(m_pData->m_WorldArmyList.GetCount(), 1);
    CWorldArmy* pFirst = *m_pData->m_WorldArmyList.begin();
    const int32_t nCount = m_pData->m_WorldArmyList.GetCount();
    pPalace->OnWorldArmyRemoved(pFirst);
    EXPECT_EQ(pPalace->GetCurrentTab(), -1);
    EXPECT_EQ(m_pData->m_WorldArmyList.GetCount(), nCount);
    CWorldArmy* pLast = nullptr;
    for (CWorldArmy* pArmy : m_pData->m_WorldArmyList)
        pLast = pArmy;
    EXPECT_EQ(pLast, pFirst);
    // With no tab current a refresh changes nothing.
    pPalace->RefreshCurrentTab(0, 0);
    EXPECT_EQ(pPalace->GetCurrentTab(), -1);
}

// The help page in front of the palace, once it has slid in: its picture stands on the screen.
const CDlgHelp* ShownHelpPage(const CDDDlgPalace& palace)
{
    const auto* pHelp = dynamic_cast<const CDlgHelp*>(palace.m_pSubDialog);
    const CDDSprite* pPage = pHelp ? pHelp->GetSprite(0) : nullptr;
    return pPage && pPage->IsVisible() && pPage->m_nWidth > 0 ? pHelp : nullptr;
}

struct PalaceUnreadHelpTest : PalaceFixture
{
    // The page slides in, then the player clicks on it.
    void ClickAwayHelpPage()
    {
        g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE + 100;
        Pass();
        const CDDDialog* pHelp = m_pPalace->m_pSubDialog;
        Click(500, 400);
        for (int i = 0; i < 3 && m_pPalace->m_pSubDialog == pHelp; ++i)
            Pass();
    }
};

TEST_F(PalaceUnreadHelpTest, EveryFirstClickActsOrClosesAPageThePlayerSees)
{
    CDDDlgPalace* pPalace = OpenPalaceUnread();
    ASSERT_NE(pPalace, nullptr);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    // The palace's general page first, and once it is clicked away the diplomacy tab's own.
    const CDlgHelp* pGeneral = ShownHelpPage(*pPalace);
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_EQ(pGeneral->m_nHelpType, 1);
    EXPECT_EQ(pGeneral->m_nTextID, -1);
    ClickAwayHelpPage();
    const CDlgHelp* pDiplomacy = ShownHelpPage(*pPalace);
    ASSERT_NE(pDiplomacy, nullptr);
    EXPECT_EQ(pDiplomacy->m_nHelpType, 7);
    EXPECT_EQ(pDiplomacy->m_nTextID, 7);
    ClickAwayHelpPage();
    EXPECT_EQ(pPalace->m_pSubDialog, nullptr);
    // Each tab's first click changes the tab and shows its page; the next click puts it away.
    const std::pair<int32_t, int32_t> tabs[] = {{PALACE_TAB_MAIN, 6},          {PALACE_TAB_CITIES, 8},
                                                {PALACE_TAB_SPECIAL_ITEMS, 9}, {PALACE_TAB_MARRIAGE, 10},
                                                {PALACE_TAB_TECH_TREE, 11},    {PALACE_TAB_NATIONS, 12}};
    for (const auto& [nTab, nPage] : tabs)
    {
        ClickSprite(pPalace->GetSprite(nTab));
        EXPECT_EQ(pPalace->GetCurrentTab(), nTab);
        const CDlgHelp* pPage = ShownHelpPage(*pPalace);
        ASSERT_NE(pPage, nullptr) << nTab;
        EXPECT_EQ(pPage->m_nHelpType, nPage);
        ClickAwayHelpPage();
        EXPECT_EQ(pPalace->m_pSubDialog, nullptr) << nTab;
    }
    // The second visit acts at once.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    EXPECT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    EXPECT_EQ(pPalace->m_pSubDialog, nullptr);
}

TEST_F(PalaceTest, TheOverviewCountsTheNationsCitiesAndGenerals)
{
    CDDDlgPalace* pPalace = OpenPalace();
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    int32_t nCities = 0, nGenerals = 0;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() == WORLD_TEST_NATION)
        {
            ++nCities;
            for (const CPerson* pPerson : pCastle->m_PersonList)
                nGenerals += (pPerson->GetJob() & PERSON_JOB_GENERAL) ? 1 : 0;
        }
    ASSERT_GT(nCities, 0);
    auto text = [&](int32_t nID)
    {
        const std::u16string value = pPalace->GetTextBlock(nID)->GetTextString();
        return std::string(value.begin(), value.end());
    };
    EXPECT_EQ(text(CDDDlgPalace::INFO_FIRST_VALUE_TEXT + 1), std::to_string(nCities));
    EXPECT_EQ(text(CDDDlgPalace::INFO_FIRST_VALUE_TEXT + 2), std::to_string(nGenerals));
    const CMyString name = m_pData->FindNation(WORLD_TEST_NATION)->GetName();
    EXPECT_EQ(text(CDDDlgPalace::INFO_NATION_NAME_TEXT), name.GetText());
}

TEST_F(PalaceTest, TheWorldMapsPalaceButtonOpensItAndNotWhileAPanelIsUp)
{
    const CDDSprite* pButton = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    m_pMap->m_bCityPanelOpen = true;
    Send(WM_CHAR, 'p', 0);
    EXPECT_EQ(Palace(), nullptr);
    m_pMap->m_bCityPanelOpen = false;
    ClickSprite(pButton);
    EXPECT_NE(Palace(), nullptr);
}
} // namespace
