// The palace map's city view of the Yarv edition and of the edition without a flag in a real window
// over our tree with the other editions' files: opened with the P key over the start campaign's
// map, the overview's city button pressed (the governors stand over their city flags), a governed
// castle clicked (its governor's loyalty, popularity and political skill beside the map), then the
// pointer rested on another castle's portrait until its governor stands in miniature beside it.
// The pictures are saved in <build>/tests/screens/ (named by edition) for a person to look at.
#include "palace/PalaceFixture.h"
#include "palace/PalaceOtherEditionsWindowTest.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <vector>

namespace
{
constexpr int32_t CITYVIEW_WINDOW_CAMPAIGN = 2;
constexpr int32_t CITYVIEW_WINDOW_NATION = 5;
constexpr DWORD CITYVIEW_WINDOW_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
const CRect2i CITYVIEW_WINDOW_MAP_AREA(172, 21, 852, 330);

struct PalaceCityViewWindowTest : PalaceOtherEditionsWindowTest
{
    void PlayCityView(DWORD dwEdition, const std::string& edition);
    void MoveOnto(const CDDSprite& sprite)
    {
        Send(WM_MOUSEMOVE, 0, At(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2));
        Play(1);
    }
};

void PalaceCityViewWindowTest::PlayCityView(DWORD dwEdition, const std::string& edition)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(CITYVIEW_WINDOW_CAMPAIGN, CITYVIEW_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    UseEdition(dwEdition);
    Send(WM_CHAR, 'p', 0);
    Play(2);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    const CDDSprite* pTab = pPalace->GetSprite(PALACE_TAB_MAIN);
    ASSERT_NE(pTab, nullptr);
    MoveOnto(*pTab);
    ClickSprite(pTab);
    Play(2);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_MAIN);
    const STestFrame nationView = Play(3);

    // The city view: the governors over their cities' flags.
    const CDDSprite* pCityButton = pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON);
    ASSERT_NE(pCityButton, nullptr);
    MoveOnto(*pCityButton);
    ClickSprite(pCityButton);
    Play(2);
    ASSERT_EQ(pPalace->m_nMapViewMode, 2);
    const STestFrame cityView = Play(3);
    TEST_SaveFrame(cityView, "screens", "PalaceCityView_" + edition + ".png");
    EXPECT_GT(cityView.Difference(nationView, CITYVIEW_WINDOW_MAP_AREA), 0.5);

    // Two governed castles of the player: the first chosen, the second hovered.
    std::vector<const CCastle*> governed;
    for (const CCastle* pCastle : pData->GetCastleList())
        if (pCastle->GetNationID() == CITYVIEW_WINDOW_NATION && !pCastle->IsCapital() && pCastle->GetGovernor())
            if (const CDDSprite* pPortrait =
                    pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE + pCastle->m_nCastleID);
                pPortrait && pPortrait->IsVisible())
                governed.push_back(pCastle);
    ASSERT_GE(governed.size(), 2u);
    const CDDSprite* pChosen = pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE + governed[0]->m_nCastleID);
    MoveOnto(*pChosen);
    ClickSprite(pChosen);
    Play(2);
    EXPECT_EQ(pPalace->m_nSelectedCastleID, governed[0]->m_nCastleID);
    const STestFrame chosen = Play(3);
    TEST_SaveFrame(chosen, "screens", "PalaceCityViewChosen_" + edition + ".png");

    const CDDSprite* pHovered = pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE + governed[1]->m_nCastleID);
    MoveOnto(*pHovered);
    Play(4);
    EXPECT_EQ(pPalace->m_nHighlightedCastleID, governed[1]->m_nCastleID);
    const CDDSprite* pMini = pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_MINI_BASE + governed[1]->m_nCastleID);
    ASSERT_NE(pMini, nullptr);
    EXPECT_TRUE(pMini->IsVisible());
    TEST_SaveFrame(Play(3), "screens", "PalaceCityViewHover_" + edition + ".png");
    Key(VK_ESCAPE);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);
}
} // namespace

TEST_F(PalaceCityViewWindowTest, TheYarvCityViewShowsTheGovernorsTheirFiguresAndTheHoveredOne)
{
    PlayCityView(CITYVIEW_WINDOW_YARV, "yarv");
}

TEST_F(PalaceCityViewWindowTest, TheFlaglessCityViewShowsTheGovernorsTheirFiguresAndTheHoveredOne)
{
    PlayCityView(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED, "jusk");
}
