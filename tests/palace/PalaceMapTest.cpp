// The palace's map panel and hover, driven by clicks, keys and mouse moves as the player drives
// them: the overlay toggles show one tinted overlay at a time (the lands painted once, the
// relations again for each nation and colouring); Ctrl over a castle colours the nations by their
// friendliness toward its nation; the highlighted castle follows the mouse; the learning buttons
// light up under it unless learned or closed; the map's rings follow the tab's choice.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceMapOverlay.h"
#include "persons/Person.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <map>
#include <vector>

namespace
{
bool g_bMapTestCtrlHeld = false;

bool MapTestKeys(int nVirtKey)
{
    return nVirtKey == VK_CONTROL && g_bMapTestCtrlHeld;
}

struct PalaceMapTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        g_bMapTestCtrlHeld = false;
        PLAT_SetKeyStateSource(MapTestKeys);
        ASSERT_NE(OpenQuietMap(), nullptr);
        // The fixture's world picture is smaller than the campaign's world: the map panel is
        // scaled by the world's true size, as the game's own picture gives it.
        const CSize2i& grid = m_pData->m_PathMapInfo.GetGridSize();
        const CSize2i& cell = m_pData->m_PathMapInfo.GetCellSize();
        ASSERT_GT(grid.cx * cell.cx, 0);
        m_pMap->m_nBkgndWidth = static_cast<int32_t>(grid.cx * cell.cx);
        m_pMap->m_nBkgndHeight = static_cast<int32_t>(grid.cy * cell.cy);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        m_pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pPlayer, nullptr);
    }
    void TearDown() override
    {
        PLAT_SetKeyStateSource(nullptr);
        PalaceFixture::TearDown();
    }
    void MoveTo(const CPoint2i& at, WPARAM wKeys = 0) { Send(WM_MOUSEMOVE, wKeys, At(at.x, at.y)); }
    CPoint2i CentreOf(const CDDSprite& sprite) const
    {
        return CPoint2i(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2);
    }
    // The overlay picture's colour (0xRRGGBB) around the castle's flag: the most frequent one
    // that is not black in a small square (a castle by the sea or on a border has black pixels
    // beside it).
    DWORD OverlayColourAtCastle(int32_t nSpriteID, const CCastle& castle) const
    {
        const CDDSprite* pOverlay = m_pPalace->GetSprite(nSpriteID);
        const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + castle.m_nCastleID);
        if (!pOverlay || !pFlag || !pOverlay->GetImageSet() || !pOverlay->GetImageSet()->GetImage())
            return 0xDEADBEEF;
        const CPoint2i centre = CentreOf(*pFlag) - CPoint2i(pOverlay->m_nX, pOverlay->m_nY);
        const CMyImage& picture = *pOverlay->GetImageSet()->GetImage();
        std::map<DWORD, int32_t> counts;
        for (int32_t dy = -3; dy <= 3; ++dy)
            for (int32_t dx = -3; dx <= 3; ++dx)
            {
                const CPoint2i at = centre + CPoint2i(dx, dy);
                if (at.x < 0 || at.y < 0 || at.x >= picture.GetWidth() || at.y >= picture.GetHeight())
                    continue;
                const DWORD dwBgr = picture.GetPixelColor(at.x, at.y);
                const DWORD dwRgb = (dwBgr >> 16 & 0xFF) | (dwBgr & 0xFF00) | (dwBgr & 0xFF) << 16;
                if (dwRgb != 0)
                    ++counts[dwRgb];
            }
        DWORD dwBest = 0;
        int32_t nBest = 0;
        for (const auto& [dwColour, nCount] : counts)
            if (nCount > nBest)
            {
                dwBest = dwColour;
                nBest = nCount;
            }
        return dwBest;
    }
    // Whether the castle's flag lies on the map panel.
    bool IsOnMap(const CCastle& castle) const
    {
        const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + castle.m_nCastleID);
        if (!pFlag)
            return false;
        const CPoint2i centre = CentreOf(*pFlag);
        const CRect2i& map = CDDDlgPalace::MAP_RECT;
        return centre.x >= map.left && centre.x < map.right && centre.y >= map.top && centre.y < map.bottom;
    }
    // A castle of another nation than the player's, with its flag on the map.
    const CCastle* ForeignCastle() const
    {
        for (const CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION && IsOnMap(*pCastle))
                return pCastle;
        return nullptr;
    }
    CNation* m_pPlayer = nullptr;
};
} // namespace

TEST_F(PalaceMapTest, TheTogglesShowOneOverlayAtATimeAndTheLandsArePaintedOnce)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    CDDSprite* pRelations = m_pPalace->GetSprite(CDDDlgPalace::RELATIONS_TOGGLE);
    CDDSprite* pInfluence = m_pPalace->GetSprite(CDDDlgPalace::INFLUENCE_TOGGLE);
    ASSERT_TRUE(pRelations && pInfluence);
    EXPECT_TRUE(pRelations->IsVisible() && pInfluence->IsVisible());
    const auto visible = [this](int32_t nID)
    {
        const CDDSprite* pOverlay = m_pPalace->GetSprite(nID);
        return pOverlay && pOverlay->IsVisible();
    };
    // Each step: the toggle clicked, then the toggles' looks and the overlays shown.
    struct SStep
    {
        int32_t nClicked;
        int32_t nRelationsLook, nInfluenceLook;
        bool bRelationsShown, bInfluenceShown;
    };
    const SStep steps[] = {
        {CDDDlgPalace::RELATIONS_TOGGLE, 2, 0, true, false},  {CDDDlgPalace::INFLUENCE_TOGGLE, 0, 2, false, true},
        {CDDDlgPalace::INFLUENCE_TOGGLE, 0, 0, false, false}, {CDDDlgPalace::INFLUENCE_TOGGLE, 0, 2, false, true},
        {CDDDlgPalace::RELATIONS_TOGGLE, 2, 0, true, false},  {CDDDlgPalace::RELATIONS_TOGGLE, 0, 0, false, false},
    };
    int32_t nInfluencePaints = -1;
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        const SStep& step = steps[i];
        const int32_t nBefore = m_pPalace->m_nOverlayPaintCount;
        ClickSprite(m_pPalace->GetSprite(step.nClicked));
        EXPECT_EQ(pRelations->m_nColumn, step.nRelationsLook) << "step " << i;
        EXPECT_EQ(pInfluence->m_nColumn, step.nInfluenceLook) << "step " << i;
        EXPECT_EQ(visible(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE), step.bRelationsShown) << "step " << i;
        EXPECT_EQ(visible(CDDDlgPalace::INFLUENCE_OVERLAY_SPRITE), step.bInfluenceShown) << "step " << i;
        // The lands are painted the first time they are shown, never again.
        if (step.bInfluenceShown)
        {
            if (nInfluencePaints == -1)
                nInfluencePaints = m_pPalace->m_nOverlayPaintCount - nBefore;
            else
                EXPECT_EQ(m_pPalace->m_nOverlayPaintCount, nBefore) << "the lands painted again at step " << i;
        }
    }
    EXPECT_EQ(nInfluencePaints, 1);
    // A pressed toggle keeps its overlay over the map from tab to tab; the learning page covers it.
    ClickSprite(pInfluence);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_NATIONS));
    EXPECT_TRUE(visible(CDDDlgPalace::INFLUENCE_OVERLAY_SPRITE));
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    EXPECT_FALSE(visible(CDDDlgPalace::INFLUENCE_OVERLAY_SPRITE));
    EXPECT_EQ(pInfluence->m_nColumn, 2);
}

TEST_F(PalaceMapTest, TheLandsTakeTheirNationsColourAndTheRelationsTheirTreaty)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    const CCastle* pEnemyCastle = ForeignCastle();
    ASSERT_NE(pEnemyCastle, nullptr);
    CNation* pEnemy = m_pData->FindNation(pEnemyCastle->GetNationID());
    ASSERT_NE(pEnemy, nullptr);
    if (!m_pPlayer->IsAtWarWithNation(pEnemy))
        m_pPlayer->DeclareWar(pEnemy, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(m_pPlayer->IsAtWarWithNation(pEnemy));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::RELATIONS_TOGGLE));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::INFLUENCE_TOGGLE));
    int32_t nChecked = 0;
    for (const CCastle* pCastle : m_pData->GetCastleList())
    {
        CNation* pNation = m_pData->FindNation(pCastle->GetNationID());
        if (!pNation || !IsOnMap(*pCastle))
            continue;
        ++nChecked;
        // The map colour the world map gives the nation (kept there as 0x00BBGGRR).
        const DWORD dwBgr = m_pMap->GetBaseColor(pNation->GetID());
        const DWORD dwLand = (dwBgr >> 16 & 0xFF) | (dwBgr & 0xFF00) | (dwBgr & 0xFF) << 16;
        EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::INFLUENCE_OVERLAY_SPRITE, *pCastle), dwLand)
            << "castle " << pCastle->m_nCastleID;
        const DWORD dwTreaty = pNation == m_pPlayer                        ? 0x2FD62F
                               : m_pPlayer->IsAtWarWithNation(pNation)     ? 0x221AE6
                               : m_pPlayer->HasMilitaryTreatyWith(pNation) ? 0x82BFA2
                                                                           : 0xFFFFFF;
        EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pCastle), dwTreaty)
            << "castle " << pCastle->m_nCastleID;
    }
    EXPECT_GE(nChecked, 3);
}

TEST_F(PalaceMapTest, CtrlOverAForeignCastleColoursTheNationsByTheirFriendlinessTowardIt)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    const CCastle* pForeign = ForeignCastle();
    ASSERT_NE(pForeign, nullptr);
    CNation* pOther = m_pData->FindNation(pForeign->GetNationID());
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_TRUE(pOther && pCapital);
    ASSERT_TRUE(IsOnMap(*pCapital));
    // The player is exactly indifferent toward the other nation.
    m_pPlayer->AdjustFriendliness(pOther, 50 - m_pPlayer->GetFriendliness(pOther), 0);
    ASSERT_EQ(m_pPlayer->GetFriendliness(pOther), 50);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::RELATIONS_TOGGLE));
    const DWORD dwByTreaty = OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pCapital);
    EXPECT_EQ(dwByTreaty, 0x2FD62F) << "the player's own land, by treaty toward himself";
    // With Ctrl held the mouse onto the foreign flag: friendliness toward its nation.
    const CPoint2i onFlag = CentreOf(*m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pForeign->m_nCastleID));
    g_bMapTestCtrlHeld = true;
    MoveTo(onFlag);
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, pForeign->m_nCastleID);
    EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pCapital), 0xB4B4D9u);
    EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pForeign), 0x40790Au)
        << "a nation is wholly friendly toward itself";
    // Moving within the same castle paints nothing again.
    const int32_t nPaints = m_pPalace->m_nOverlayPaintCount;
    MoveTo(onFlag + CPoint2i(1, 0));
    EXPECT_EQ(m_pPalace->m_nOverlayPaintCount, nPaints);
    // Ctrl let go: back to the treaties, still toward the hovered castle's nation.
    g_bMapTestCtrlHeld = false;
    Send(WM_KEYUP, VK_CONTROL, 0);
    EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pForeign), 0x2FD62Fu);
    const DWORD dwPlayerToward = m_pPlayer->IsAtWarWithNation(pOther)       ? 0x221AE6
                                 : pOther->HasMilitaryTreatyWith(m_pPlayer) ? 0x82BFA2
                                                                            : 0xFFFFFF;
    EXPECT_EQ(OverlayColourAtCastle(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE, *pCapital), dwPlayerToward);
}

TEST_F(PalaceMapTest, TheHighlightedCastleFollowsTheMouseAndFallsBackToTheDefault)
{
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    const CCastle* pForeign = ForeignCastle();
    ASSERT_TRUE(pCapital && pForeign);
    const CPoint2i onForeign = CentreOf(*m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pForeign->m_nCastleID));
    const CPoint2i offCastles(CDDDlgPalace::MAP_RECT.left + 2, CDDDlgPalace::MAP_RECT.bottom - 2);
    for (int32_t nTab : {PALACE_TAB_MAIN, PALACE_TAB_NATIONS})
    {
        ClickSprite(m_pPalace->GetSprite(nTab));
        MoveTo(onForeign);
        EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, pForeign->m_nCastleID) << nTab;
        MoveTo(offCastles);
        // Off the castles: the nations tab's chosen castle, the capital elsewhere.
        const int32_t nDefault = nTab == PALACE_TAB_NATIONS ? m_pPalace->m_nSelectedCastleID : pCapital->m_nCastleID;
        EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, nDefault) << nTab;
    }
    // The learning page has no map to hover.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    MoveTo(onForeign);
    EXPECT_NE(m_pPalace->m_nHighlightedCastleID, pForeign->m_nCastleID);
}

TEST_F(PalaceMapTest, LearningButtonsLightUnderTheMouseUnlessLearnedOrClosed)
{
    // One ability learned: its branch stays open, the others close.
    const int32_t nLearned = 0;
    int32_t nOpen = -1, nClosed = -1;
    for (int32_t nBit = 1; nBit < NATION_ABILITY_COUNT; ++nBit)
    {
        const bool bSameBranch = CNation::GetAbilityBranch(nBit) == CNation::GetAbilityBranch(nLearned);
        if (bSameBranch && nOpen == -1)
            nOpen = nBit;
        if (!bSameBranch && nClosed == -1)
            nClosed = nBit;
    }
    ASSERT_TRUE(nOpen != -1 && nClosed != -1);
    m_pPlayer->m_dwLearnedAbilities = 1u << nLearned;
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    const auto button = [this](int32_t nBit) { return m_pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + nBit); };
    ASSERT_TRUE(button(nLearned) && button(nOpen) && button(nClosed));
    ASSERT_TRUE(button(nOpen)->IsVisible());
    const CPoint2i away(10, 10);
    struct SCase
    {
        int32_t nUnder; // -1 for none
        int32_t nLearnedLook, nOpenLook, nClosedLook;
    };
    const SCase cases[] = {
        {nOpen, 2, 1, 0},    // an open button lights up
        {nClosed, 2, 0, 0},  // a closed one never does, and the open one goes out
        {nLearned, 2, 0, 0}, // a learned one keeps its look
        {-1, 2, 0, 0},       // nothing under the mouse
    };
    for (const SCase& c : cases)
    {
        MoveTo(c.nUnder == -1 ? away : CentreOf(*button(c.nUnder)));
        EXPECT_EQ(button(nLearned)->m_nColumn, c.nLearnedLook) << "under " << c.nUnder;
        EXPECT_EQ(button(nOpen)->m_nColumn, c.nOpenLook) << "under " << c.nUnder;
        EXPECT_EQ(button(nClosed)->m_nColumn, c.nClosedLook) << "under " << c.nUnder;
    }
}

TEST_F(PalaceMapTest, TheRingsMarkTheNationsCastlesOrTheChosenArmy)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    const auto ringShown = [this](int32_t nID)
    {
        const CDDSprite* pRing = m_pPalace->GetSprite(nID);
        return pRing && pRing->IsVisible();
    };
    for (const CCastle* pCastle : m_pData->GetCastleList())
    {
        if (m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID))
        {
            EXPECT_EQ(ringShown(CDDDlgPalace::CASTLE_RING_BASE + pCastle->m_nCastleID),
                      pCastle->GetNationID() == WORLD_TEST_NATION)
                << "castle " << pCastle->m_nCastleID;
        }
    }
    // The armies' view: a click on an army rings it alone.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_ARMIES_BUTTON));
    const CWorldArmy* pChosen = nullptr;
    for (const CWorldArmy* pArmy : m_pData->m_WorldArmyList)
        if (const CDDSprite* pIcon = m_pPalace->GetSprite(CDDDlgPalace::ARMY_ICON_BASE + pArmy->GetID());
            pIcon && pIcon->IsVisible() && !pChosen &&
            m_pPalace->GetSpriteAtPoint(CentreOf(*pIcon), false, false, false) == pIcon)
            pChosen = pArmy;
    ASSERT_NE(pChosen, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ARMY_ICON_BASE + pChosen->GetID()));
    for (const CWorldArmy* pArmy : m_pData->m_WorldArmyList)
    {
        if (m_pPalace->GetSprite(CDDDlgPalace::ARMY_RING_BASE + pArmy->GetID()))
        {
            EXPECT_EQ(ringShown(CDDDlgPalace::ARMY_RING_BASE + pArmy->GetID()), pArmy == pChosen) << pArmy->GetID();
        }
    }
    for (const CCastle* pCastle : m_pData->GetCastleList())
        EXPECT_FALSE(ringShown(CDDDlgPalace::CASTLE_RING_BASE + pCastle->m_nCastleID)) << pCastle->m_nCastleID;
    // Back to the nation's view: its castles again, no army.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
    EXPECT_FALSE(ringShown(CDDDlgPalace::ARMY_RING_BASE + pChosen->GetID()));
    EXPECT_TRUE(ringShown(CDDDlgPalace::CASTLE_RING_BASE +
                          m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION)->m_nCastleID));
}

TEST_F(PalaceMapTest, TheCityViewShowsWhoIsInChargeOfEachCastleInPlaceOfItsFlag)
{
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    CCastle* pGoverned = nullptr;
    CCastle* pUngoverned = nullptr;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle != pCapital && pCastle->GetNationID() == WORLD_TEST_NATION && pCastle->GetGovernor())
            (pGoverned ? pUngoverned : pGoverned) = pCastle;
    ASSERT_TRUE(pGoverned && pUngoverned);
    // A governor gone since the map was laid out leaves his castle's frame empty.
    pUngoverned->SetGovernor(-1);
    const auto portrait = [this](const CCastle& castle)
    { return m_pPalace->GetSprite(CDDDlgPalace::MAP_GOVERNOR_PORTRAIT_BASE + castle.m_nCastleID); };
    const auto flag = [this](const CCastle& castle)
    { return m_pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + castle.m_nCastleID); };
    ASSERT_TRUE(portrait(*pCapital) && flag(*pCapital));
    // The nation's view: flags only.
    EXPECT_TRUE(flag(*pCapital)->IsVisible());
    EXPECT_FALSE(portrait(*pCapital)->IsVisible());
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON));
    for (const CCastle* pCastle : m_pData->GetCastleList())
        if (portrait(*pCastle))
        {
            EXPECT_TRUE(portrait(*pCastle)->IsVisible()) << pCastle->m_nCastleID;
            EXPECT_FALSE(flag(*pCastle)->IsVisible()) << pCastle->m_nCastleID;
        }
    // The capital shows its ruler even when it has a governor, another castle its governor, a castle
    // without one the empty frame.
    EXPECT_EQ(portrait(*pCapital)->m_nUserData1, m_pPlayer->GetRulerNoCheck()->GetID());
    EXPECT_EQ(portrait(*pGoverned)->m_nUserData1, pGoverned->GetGovernor()->GetID());
    EXPECT_EQ(portrait(*pUngoverned)->m_nUserData1, -1);
    EXPECT_NE(portrait(*pUngoverned)->GetImageSet(), portrait(*pGoverned)->GetImageSet());
    // Hovering a portrait highlights its castle as its flag does.
    MoveTo(CentreOf(*portrait(*pGoverned)));
    EXPECT_EQ(m_pPalace->m_nHighlightedCastleID, pGoverned->m_nCastleID);
    // Back to the nation's view: the flags again.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
    EXPECT_TRUE(flag(*pGoverned)->IsVisible());
    EXPECT_FALSE(portrait(*pGoverned)->IsVisible());
}
