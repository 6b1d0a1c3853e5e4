// The city pop-up in a real window over the data tree's pictures: the player opens the palace, rests
// the pointer on a neighbour's castle flag and the pop-up fades in beside the map with that city;
// another castle refills it; leaving the castles falls back to the capital; the cities tab fades it
// out again, words and all. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "palace/DDDlgPalace.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <vector>

namespace
{
constexpr int32_t CITY_HOVER_CAMPAIGN = 2;
constexpr int32_t CITY_HOVER_NATION = 5;
constexpr int32_t CITY_HOVER_FADE_FRAMES = 30;
// The pop-up's city line, the second of its five (label, value) pairs.
constexpr int32_t CITY_HOVER_CITY_VALUE = CDDDlgPalace::CITY_INFO_FIRST_TEXT + 3;
const CRect2i CITY_HOVER_POPUP_AREA(30, 82, 210, 192);
// A corner of the lower panel that nothing is drawn on: the pointer rests there between steps.
constexpr int32_t CITY_HOVER_REST_X = 960;
constexpr int32_t CITY_HOVER_REST_Y = 600;

using PalaceCityHoverWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceCityHoverWindowTest, HoveringACastleFadesInItsPopupAndTheCitiesTabFadesItOut)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    for (int32_t nPage : {CDlgHelp::HELP_WORLD_MAP, 1, 6, 7, 8, 9, 10, 11, 12})
        g_pOptionsInfo->m_abHelpShown[nPage] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(CITY_HOVER_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, CITY_HOVER_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, CITY_HOVER_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    for (CDDDialog* pDialog : pMap->m_DialogQueue)
        delete pDialog;
    pMap->m_DialogQueue.clear();
    if (pMap->GetDialog())
        pMap->CloseDialog();
    for (int32_t nPage : {1, 6, 7, 8, 9, 10, 11, 12})
        g_pOptionsInfo->m_abHelpShown[nPage] = 1;
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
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
} // namespace
