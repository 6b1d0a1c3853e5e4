// The city pop-up in a real window over the data tree's pictures: the player opens the palace, rests
// the pointer on a neighbour's castle flag and the pop-up fades in beside the map with that city;
// another castle refills it; leaving the castles falls back to the capital; the cities tab fades it
// out again, words and all. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t CITY_HOVER_CAMPAIGN = 2;
constexpr int32_t CITY_HOVER_NATION = 5;
constexpr int32_t CITY_HOVER_FADE_FRAMES = 30;
// The pop-up's city line, the second of its five (label, value) pairs.
constexpr int32_t CITY_HOVER_CITY_VALUE = CDDDlgPalace::CITY_INFO_FIRST_TEXT + 3;
const CRect2i CITY_HOVER_POPUP_AREA(30, 82, 250, 192);
const CRect2i PALACE_CITY_HOVER_MAP(172, 21, 852, 330);
// A corner of the lower panel that nothing is drawn on: the pointer rests there between steps.
constexpr int32_t CITY_HOVER_REST_X = 960;
constexpr int32_t CITY_HOVER_REST_Y = 600;

using PalaceCityHoverWindowTest = TGameWindowTest<FrontendTest>;

// The palace opened with P over a new campaign's map, its help pages read and its notices put away.
CDDDlgPalace* CityHoverOpenPalace(TGameWindowTest<FrontendTest>& test, CDDModeWrld*& pMap)
{
    pMap = PALACE_TEST_OpenWindowMap(CITY_HOVER_CAMPAIGN, CITY_HOVER_NATION, true);
    if (!pMap)
        return nullptr;
    test.Send(WM_MOUSEMOVE, 0, test.At(512, 300));
    test.Play(2);
    test.Send(WM_CHAR, 'p', 0);
    return dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
}

TEST_F(PalaceCityHoverWindowTest, HoveringACastleFadesInItsPopupAndTheCitiesTabFadesItOut)
{
    CDDModeWrld* pMap = nullptr;
    CDDDlgPalace* pPalace = CityHoverOpenPalace(*this, pMap);
    ASSERT_NE(pPalace, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    // Nothing hovered yet: no pop-up.
    const STestFrame before = Play(CITY_HOVER_FADE_FRAMES);

    // Two foreign castles whose flags stand on the map.
    std::vector<const CCastle*> foreign;
    for (const CCastle* pCastle : pData->GetCastleList())
    {
        const CDDSprite* pFlag = pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID);
        if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != CITY_HOVER_NATION && pFlag && pFlag->IsVisible())
            foreign.push_back(pCastle);
    }
    ASSERT_GE(foreign.size(), 2u);
    const CDDSprite* pPopup = pPalace->GetSprite(CDDDlgPalace::INFO_POPUP_SPRITE);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FLOAT_EQ(pPopup->GetAlpha(), 0.0f);
    const CCastle* pCapital = pData->GetCastleList().FindCapitalOf(CITY_HOVER_NATION);
    ASSERT_NE(pCapital, nullptr);

    // Each castle hovered in turn fills the pop-up with its own name; then the capital, off them.
    struct SHover
    {
        const CCastle* pCastle;
        bool bOnFlag;
        const char* pShot;
    };
    const SHover hovers[] = {{foreign[0], true, "PalaceCityHoverFirst.png"},
                             {foreign[1], true, "PalaceCityHoverSecond.png"},
                             {pCapital, false, "PalaceCityHoverCapital.png"}};
    for (const SHover& hover : hovers)
    {
        const CDDSprite* pFlag = pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + hover.pCastle->m_nCastleID);
        ASSERT_NE(pFlag, nullptr);
        if (hover.bOnFlag)
            Send(WM_MOUSEMOVE, 0, At(pFlag->m_nX + pFlag->m_nWidth / 2, pFlag->m_nY + pFlag->m_nHeight / 2));
        else
            Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, CITY_HOVER_REST_Y));
        const STestFrame shown = Play(CITY_HOVER_FADE_FRAMES);
        TEST_SaveFrame(shown, "screens", hover.pShot);
        EXPECT_FLOAT_EQ(pPopup->GetAlpha(), 1.0f) << hover.pShot;
        EXPECT_EQ(pPopup->m_nX, CITY_HOVER_POPUP_AREA.left) << hover.pShot;
        EXPECT_EQ(pPopup->m_nY, CITY_HOVER_POPUP_AREA.top) << hover.pShot;
        const CTextBlock* pCity = pPalace->GetTextBlock(CITY_HOVER_CITY_VALUE);
        ASSERT_NE(pCity, nullptr);
        EXPECT_EQ(pCity->GetTextString(), CDDModeWrld::GetCastleDisplayName(*hover.pCastle)) << hover.pShot;
        EXPECT_FLOAT_EQ(pCity->GetAlpha(), 1.0f) << hover.pShot;
        EXPECT_GT(shown.Difference(before, CITY_HOVER_POPUP_AREA), 5.0) << hover.pShot;
    }

    // The cities tab has no use for it: the pop-up and its words fade out together.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_CITIES));
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, CITY_HOVER_REST_Y));
    const STestFrame gone = Play(CITY_HOVER_FADE_FRAMES);
    TEST_SaveFrame(gone, "screens", "PalaceCityHoverGone.png");
    EXPECT_FLOAT_EQ(pPopup->GetAlpha(), 0.0f);
    const CTextBlock* pCity = pPalace->GetTextBlock(CITY_HOVER_CITY_VALUE);
    ASSERT_NE(pCity, nullptr);
    EXPECT_FLOAT_EQ(pCity->GetAlpha(), 0.0f);
}

TEST_F(PalaceCityHoverWindowTest, TheOverviewsCityTableTurnsItsPagesAndPicksACity)
{
    CDDModeWrld* pMap = nullptr;
    CDDDlgPalace* pPalace = CityHoverOpenPalace(*this, pMap);
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame general = Play(3);
    TEST_SaveFrame(general, "screens", "PalaceCityTableGeneral.png");
    ASSERT_FALSE(pPalace->m_lstListedCastleIDs.empty());
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pPalace->m_lstListedCastleIDs.back());
    ASSERT_NE(pRow, nullptr);
    ASSERT_TRUE(pRow->IsVisible());
    const CRect2i table(612, 390, 1000, 690);
    // Each page looks different from the one before; the row clicked last is picked.
    struct SPage
    {
        int32_t nTab;
        const char* pShot;
    };
    const SPage pages[] = {{CDDDlgPalace::CITY_PAGE_TAB_BASE + 2, "PalaceCityTableTroopsMade.png"},
                           {CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2, "PalaceCityTableTroopsHeld.png"},
                           {CDDDlgPalace::CITY_PAGE_TAB_BASE + 3, "PalaceCityTableFood.png"}};
    STestFrame last = general;
    for (const SPage& page : pages)
    {
        ClickSprite(pPalace->GetSprite(page.nTab));
        Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
        const STestFrame frame = Play(3);
        TEST_SaveFrame(frame, "screens", page.pShot);
        EXPECT_GT(frame.Difference(last, table), 0.2) << page.pShot;
        last = frame;
    }
    ClickSprite(pRow);
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame picked = Play(3);
    TEST_SaveFrame(picked, "screens", "PalaceCityTablePicked.png");
    EXPECT_EQ(pRow->m_nColumn, 2);
    ASSERT_EQ(pPalace->m_lstPickedCastleIDs.size(), 1u);
    EXPECT_EQ(pPalace->m_lstPickedCastleIDs.front(), pPalace->m_lstListedCastleIDs.back());
    EXPECT_GT(picked.Difference(last, PALACE_CITY_HOVER_MAP), 0.01);

    // A general of the list chosen too: OK asks, naming the city he would be sent to; No.
    for (int32_t i = 1; i <= pPalace->m_PersonList.GetCount(); ++i)
    {
        const CPerson* pPerson = pPalace->m_PersonList.GetAt(i);
        const CDDSprite* pPersonRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
        if (pPersonRow && pPersonRow->IsVisible() && !pPersonRow->IsTranslucent() &&
            pPerson->m_nBaseCityID != pPalace->m_lstPickedCastleIDs.front())
        {
            ClickSprite(pPersonRow);
            break;
        }
    }
    const CDDSprite* pOk = pPalace->GetSprite(CDDDlgPalace::CITY_OK_BUTTON);
    ASSERT_NE(pOk, nullptr);
    ASSERT_TRUE(pOk->IsVisible());
    ClickSprite(pOk);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    ASSERT_NE(pPalace->m_pSubDialog->GetTextBlock(11), nullptr);
    TEST_SaveFrame(Play(3), "screens", "PalaceCityTransferQuestion.png");
    Send(WM_CHAR, 'n', 0);
    Play(3);
}

TEST_F(PalaceCityHoverWindowTest, TheOverviewsSheetPagesTurnAndItsHeadingsAndTheCityTableSort)
{
    CDDModeWrld* pMap = nullptr;
    CDDDlgPalace* pPalace = CityHoverOpenPalace(*this, pMap);
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    STestFrame last = Play(3);
    TEST_SaveFrame(last, "screens", "PalaceSheetPerson.png");
    const CRect2i sheet(28, 388, 600, 700);
    const char* const shots[] = {"PalaceSheetArms.png", "PalaceSheetDeeds.png", "PalaceSheetBattleArts.png",
                                 "PalaceSheetWorldArts.png"};
    for (int32_t nPage = 2; nPage <= 5; ++nPage)
    {
        ClickSprite(pPalace->GetSprite(7706610 + nPage));
        Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
        const STestFrame frame = Play(3);
        TEST_SaveFrame(frame, "screens", shots[nPage - 2]);
        EXPECT_EQ(pPalace->m_nSpreadSheetPage, nPage);
        EXPECT_GT(frame.Difference(last, sheet), 0.2) << nPage;
        last = frame;
    }
    // The arms page sorted by leadership, then the city table by its name, Z to A.
    ClickSprite(pPalace->GetSprite(7706612));
    ClickSprite(pPalace->GetSprite(7706671));
    const CTextBlock* pName = pPalace->GetTextBlock(2477874);
    ASSERT_NE(pName, nullptr);
    const std::vector<int32_t> before = pPalace->m_lstListedCastleIDs;
    Click(pName->m_nX + 4, pName->m_nY + 6);
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame sorted = Play(3);
    TEST_SaveFrame(sorted, "screens", "PalaceSheetSortedAndCitiesZToA.png");
    std::vector<int32_t> reversed(before.rbegin(), before.rend());
    EXPECT_EQ(pPalace->m_lstListedCastleIDs, reversed);

    // The marriages' candidates moved down a page by their arrow.
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame candidates = Play(3);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MARRIAGE_DOWN_ARROW));
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame scrolled = Play(3);
    TEST_SaveFrame(scrolled, "screens", "PalaceMarriageCandidatesScrolled.png");
    EXPECT_EQ(pPalace->m_nMarriageScrollPos,
              std::min(CDDDlgPalace::MARRIAGE_VISIBLE_ROWS,
                       pPalace->m_lstMarriageList.GetCount() - CDDDlgPalace::MARRIAGE_VISIBLE_ROWS));
    EXPECT_GT(scrolled.Difference(candidates, CRect2i(640, 418, 1000, 562)), 0.2);

    // The age heading pressed and let go sorts the candidates, oldest first.
    const CDDSprite* pAgeHeading = pPalace->GetSprite(CDDDlgPalace::MARRIAGE_AGE_HEADING);
    ASSERT_NE(pAgeHeading, nullptr);
    ASSERT_TRUE(pAgeHeading->IsVisible());
    ClickSprite(pAgeHeading);
    Send(WM_MOUSEMOVE, 0, At(CITY_HOVER_REST_X, 740));
    const STestFrame byAge = Play(3);
    TEST_SaveFrame(byAge, "screens", "PalaceMarriageCandidatesByAge.png");
    const CPersonList& candidatesByAge = pPalace->m_lstMarriageList;
    ASSERT_GT(candidatesByAge.GetCount(), 1);
    EXPECT_GE(candidatesByAge.GetAt(1)->GetAge(), candidatesByAge.GetAt(candidatesByAge.GetCount())->GetAge());
    EXPECT_GT(byAge.Difference(scrolled, CRect2i(640, 438, 975, 560)), 0.2);
}
} // namespace
