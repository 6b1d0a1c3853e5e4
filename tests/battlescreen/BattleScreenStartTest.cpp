// The battle screen on real battles of the data tree, without a window (the null renderer): the
// loading screen while the battle is built and until it has stood its while, and the hand-over at
// the end: the next screen by the rules, the results record, the main menu where the program has
// no screen yet, and the looping playback that starts another replay of the folder.
#include "../datatree/SharedTreeTest.h"
#include "TestClock.h"
#include "army/Army.h"
#include "battle/BattleEndDialogRules.h"
#include "battle/BattleLockstep.h"
#include "battle/BattlePopupTable.h"
#include "battle/BattlePortraitIcons.h"
#include "battle/BattleSetups.h"
#include "battle/BattleTerrainIcons.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DDivisionInfo.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/DDModeBattle3DPopupMsg.h"
#include "battle/DDModeBattle3DTables.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherParams.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgLoading.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "dialogs/PersonPortraitCardHook.h"
#include "divisions/AfbtInfo.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "engine3d/MeshInst.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/SysClock.h"
#include "foundation/SysHooks.h"
#include "foundation/SysTimer.h"
#include "persons/Person.h"
#include "persons/PersonTalkText.h"
#include "platform/File.h"
#include "platform/VirtualKeys.h"
#include "shell/DDInterModeData.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/TestRunSettings.h"
#include "shell/TextStartup.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/NullRenderer.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"
#include "units/PopupMsgDataSet.h"
#include "units/ReplayBttlData.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
CDDMode* BuildStandIn(CDDInterModeData* pRecord)
{
    delete pRecord;
    return nullptr;
}

class BattleScreenStartTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        m_dwFlags = g_dwEditionFlags;
        g_dwEditionFlags = GAME_EDITION_FLAGS;
        m_pPreviousRenderer = g_pRenderer;
        g_pRenderer = &m_renderer;
        g_dwNow = 1000;
        SYS_SetTimeSource(TestClock);
    }
    void TearDown() override
    {
        m_pScreen.reset();
        SYS_SetTimeSource(nullptr);
        g_pRenderer = m_pPreviousRenderer;
        g_dwEditionFlags = m_dwFlags;
        for (const std::string& name : m_standIns)
            GAME_RegisterModeClass(name.c_str(), nullptr);
    }

    // A small battle of two computer armies (or the set-up given), handed over and started.
    CDDModeBattle3D& Start(CBattleInfo* pSetup = nullptr)
    {
        if (!pSetup)
        {
            SBattleSetupChoice choice;
            choice.nDivisions = 2;
            choice.nTroops = 20;
            pSetup = new CBattleInfo;
            m_fixture.Make(choice, *pSetup);
        }
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pSetup;
        m_pScreen = std::make_unique<CDDModeBattle3D>(pRecord);
        m_pScreen->Init();
        return *m_pScreen;
    }
    void RegisterStandIn(int32_t nMode)
    {
        m_standIns.emplace_back(GAME_GetModeClassName(nMode));
        GAME_RegisterModeClass(m_standIns.back().c_str(), BuildStandIn);
    }
    int32_t NextMode() const { return m_pScreen->GetInterModeData() ? m_pScreen->GetInterModeData()->m_nNextMode : -1; }
    CDDInterModeDataObj* Payload() const
    {
        return m_pScreen->GetInterModeData() ? m_pScreen->GetInterModeData()->m_pData : nullptr;
    }

    CNullRenderer m_renderer;
    CBattleSetupFixture m_fixture;
    std::unique_ptr<CDDModeBattle3D> m_pScreen;
    std::vector<std::string> m_standIns;

private:
    CRenderer* m_pPreviousRenderer = nullptr;
    DWORD m_dwFlags = 0;
};
} // namespace

TEST_F(BattleScreenStartTest, TheLoadingScreenShowsTheWholeProgressTheEffectPoolsAreFullAndTheFirstPassCloses)
{
    // Without a picture the start does not wait for the full bar to be seen: the clock stands still.
    CDDModeBattle3D& screen = Start();
    ASSERT_FALSE(screen.IsModeChangePending());
    const auto* pLoading = dynamic_cast<const CDDDlgLoading*>(screen.GetDialog());
    ASSERT_NE(pLoading, nullptr);
    EXPECT_EQ(screen.GetLoadingPercent(), CDDModeBattle3D::LOADING_DONE);
    EXPECT_TRUE(pLoading->m_bCloseRequested);

    // The start filled the effect pools (the Cirn edition uses all eight).
    for (int32_t nPool = 0; nPool <= CEffectBillboardPools::PROJECTILE_POOL; ++nPool)
        EXPECT_EQ(screen.GetEffectPools().GetCount(nPool), CEffectBillboardPools::GetSize(nPool)) << nPool;

    // Once started, the main loop may run its passes while the renderer fills the frame before.
    EXPECT_TRUE(screen.StepsWhileFrameFills());

    // The first pass closes it; the battle's clock started at the end of the start-up.
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), nullptr);
    EXPECT_EQ(screen.GetStepCount(), 0);
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(screen.GetStepCount(), 1);
}

TEST_F(BattleScreenStartTest, TheHelpPagesWaitBehindTheLoadingScreenAtTheFirstBattleOnlyAndTheOptionsFileKeepsIt)
{
    COptionsInfo options;
    COptionsInfo* pSaved = g_pOptionsInfo;
    g_pOptionsInfo = &options;
    struct SRestore
    {
        COptionsInfo* pSaved;
        ~SRestore()
        {
            g_pOptionsInfo = pSaved;
            // The shared tree's other tests start without an options file.
            std::error_code ec;
            std::filesystem::remove(FILE_GetPath(GAME_GetOptionsFileName()), ec);
        }
    } restore{pSaved};

    CDDModeBattle3D& screen = Start();
    ASSERT_FALSE(screen.IsModeChangePending());
    EXPECT_NE(dynamic_cast<const CDDDlgLoading*>(screen.GetDialog()), nullptr);
    // The loading screen closes on the first pass and the help pages follow it.
    screen.Action();
    const auto* pHelp = dynamic_cast<const CDlgHelp*>(screen.GetDialog());
    ASSERT_NE(pHelp, nullptr);
    EXPECT_EQ(pHelp->m_nHelpType, CDlgHelp::HELP_BATTLE);
    // The battle waits while the player reads.
    g_dwNow += 10 * screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(screen.GetStepCount(), 0);

    // Remembered in the file at once: read again, the flag is still set.
    options.m_abHelpShown[CDlgHelp::HELP_BATTLE] = 0;
    ASSERT_TRUE(GAME_ReadOptions());
    EXPECT_EQ(options.m_abHelpShown[CDlgHelp::HELP_BATTLE], 1);

    // The next battle opens without them.
    Start();
    m_pScreen->Action();
    EXPECT_EQ(m_pScreen->GetDialog(), nullptr);
}

TEST(BattleScreenHandOver, TheNextScreenFollowsThePlaybackTheGameFlowAndTheBattleKind)
{
    struct SCase
    {
        bool bPlayback;
        int32_t nFlow;
        int32_t nKind;
        int32_t nMode;
    };
    const SCase cases[] = {
        {false, 0, 0, MODE_AFBT},  {true, 0, 0, MODE_MENU},   {true, 53, 3, MODE_MENU},  {false, 53, 3, MODE_TCTC},
        {false, 53, 0, MODE_AFBT}, {false, 54, 3, MODE_MENU}, {false, 54, 0, MODE_MENU}, {false, 52, 3, MODE_AFBT},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CDDModeBattle3D::GetHandOverMode(c.bPlayback, c.nFlow, c.nKind), c.nMode)
            << c.bPlayback << " " << c.nFlow << " " << c.nKind;
}

TEST_F(BattleScreenStartTest, TheEndHandsTheResultsRecordOnOrReturnsToTheMenuWithoutTheResultsScreen)
{
    for (const bool bResultsScreen : {false, true})
    {
        SCOPED_TRACE(bResultsScreen);
        if (bResultsScreen)
            RegisterStandIn(MODE_AFBT);
        CDDModeBattle3D& screen = Start();
        ASSERT_FALSE(screen.IsModeChangePending());
        // The end's own way in (HandOverAtEnd) also writes the player's formations into the shared
        // tree: the request alone is made here.
        screen.SignalModeChange(MODE_AFBT);
        ASSERT_TRUE(screen.IsModeChangePending());
        // The change is made at the loop's next pass, not ahead of it.
        EXPECT_FALSE(screen.StepsWhileFrameFills());
        EXPECT_EQ(NextMode(), bResultsScreen ? MODE_AFBT : MODE_MENU);
        EXPECT_EQ(dynamic_cast<CAfbtInfo*>(Payload()) != nullptr, bResultsScreen);
    }
}

TEST_F(BattleScreenStartTest, ALoopingPlaybackStartsAnotherReplayOfTheFolderInsteadOfTheMenu)
{
    auto* pSetup = new CBattleInfo;
    pSetup->SetReplayName("field_battle");
    pSetup->m_bPlayReplay = 1;
    pSetup->m_bReplayLoop = 1;
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_FALSE(screen.IsModeChangePending());
    ASSERT_TRUE(screen.GetBattle()->IsPlayback());
    screen.SignalModeChange(MODE_MENU);
    ASSERT_TRUE(screen.IsModeChangePending());
    EXPECT_EQ(NextMode(), MODE_BTTL3D);
    const auto* pNext = dynamic_cast<const CBattleInfo*>(Payload());
    ASSERT_NE(pNext, nullptr);
    EXPECT_TRUE(pNext->m_bPlayReplay);
    EXPECT_TRUE(pNext->m_bReplayLoop);
    // Any replay of the folder (other tests record theirs into the same tree).
    const std::string name = pNext->GetReplayName();
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(PLAT_FileExists(CReplayBttlData::GetReplayPath(name.c_str()).c_str())) << name;
}

// A sample replay watched fast-forwarded (seven steps a pass) ends at the step its file keeps as
// the recorded battle's last, with the battle as the recording left it, and goes back to the menu.
TEST_F(BattleScreenStartTest, AFastForwardedPlaybackEndsAtTheRecordedStepWithTheRecordedBattle)
{
    CReplayBttlData recorded;
    {
        CFileStream stream;
        ASSERT_TRUE(stream.Open(FILE_GetPath(CReplayBttlData::GetReplayPath("field_battle").c_str()).c_str(), "rb"));
        ASSERT_TRUE(recorded.Read(stream));
    }
    ASSERT_TRUE(recorded.HasRecordedEnd());
    auto* pSetup = new CBattleInfo;
    pSetup->SetReplayName("field_battle");
    pSetup->m_bPlayReplay = 1;
    CDDModeBattle3D& screen = Start(pSetup);
    screen.Action();
    screen.SetStepsPerPass(7);
    uint64_t nHashAtEnd = 0;
    int32_t nPasses = 0;
    while (!screen.IsModeChangePending() && nPasses < 2000)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        if (screen.GetBattle())
            nHashAtEnd = screen.GetBattle()->Hash();
        ++nPasses;
    }
    ASSERT_TRUE(screen.IsModeChangePending()) << "the playback did not end in " << nPasses << " passes";
    EXPECT_EQ(screen.GetStepCount(), recorded.m_nEndStep);
    EXPECT_EQ(nHashAtEnd, recorded.m_nEndHash);
    EXPECT_EQ(NextMode(), MODE_MENU);
}

TEST_F(BattleScreenStartTest, TheMoraleBarIsTheBexaEditionsAndShowsTheShareOnItsCells)
{
    CDDModeBattle3D& screen = Start();
    C3DScrollScene& scene = *screen.GetScrollScene();
    EXPECT_EQ(scene.GetSprite(CDDModeBattle3D::MORALE_FRAME_SPRITE_ID), nullptr) << "the Cirn edition has none";
    EXPECT_FALSE(screen.UpdateMoraleBalanceBar(37));

    g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_OWN_FEATURES) | EDITION_FLAG_BEXA;
    ASSERT_TRUE(screen.CreateMoraleBalanceBar());
    auto countShown = [&](int32_t nBase)
    {
        int32_t nShown = 0;
        for (int32_t k = 0; k < BTTL3D::MORALE_BAR_CELLS; ++k)
            if (const CDDSprite* pCell = scene.GetSprite(nBase + k); pCell && pCell->IsVisible())
                ++nShown;
        return nShown;
    };
    EXPECT_EQ(countShown(CDDModeBattle3D::MORALE_LOCAL_SPRITE_BASE), 0) << "the cells start hidden";
    ASSERT_TRUE(screen.UpdateMoraleBalanceBar(37));
    EXPECT_EQ(countShown(CDDModeBattle3D::MORALE_LOCAL_SPRITE_BASE), 74);
    EXPECT_EQ(countShown(CDDModeBattle3D::MORALE_HOSTILE_SPRITE_BASE), 126);
    EXPECT_EQ(countShown(CDDModeBattle3D::MORALE_DARK_SPRITE_BASE), 0);
    // A share above 100 leaves the bar as it was.
    EXPECT_FALSE(screen.UpdateMoraleBalanceBar(101));
    EXPECT_EQ(countShown(CDDModeBattle3D::MORALE_LOCAL_SPRITE_BASE), 74);
}

TEST_F(BattleScreenStartTest, EverySoldierHasADotOfHisNationsColourOnTheMinimapThatFollowsHim)
{
    CDDModeBattle3D& screen = Start();
    C3DScrollScene& scene = *screen.GetScrollScene();
    const CRect2i& rcMiniMap = scene.m_rcMiniMap;
    int32_t nDots = 0;
    uint32_t adwCentre[2] = {0, 0};
    for (const CBattlefieldUnit* pFieldUnit : screen.GetBattle()->GetBattlefield()->GetUnitList())
    {
        const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
        ASSERT_NE(pUnit, nullptr);
        const CDDSprite* pDot =
            scene.GetSprite(BTTL3D::UNIT_DOT_SPRITE_OFFSET + CDDModeBattle3D::GetUnitBillboardId(*pUnit));
        ASSERT_NE(pDot, nullptr);
        ++nDots;
        EXPECT_EQ(pDot->m_pImageSet, scene.GetImageSet(BTTL3D::UNIT_DOT_FIRST_SET_ID + pUnit->GetArmyNo()));
        EXPECT_TRUE(pDot->IsVisible());
        EXPECT_GE(pDot->m_nX, rcMiniMap.left - pDot->m_nWidth);
        EXPECT_LE(pDot->m_nX, rcMiniMap.right);
        EXPECT_GE(pDot->m_nY, rcMiniMap.top - pDot->m_nHeight);
        EXPECT_LE(pDot->m_nY, rcMiniMap.bottom);
    }
    EXPECT_GT(nDots, 0);
    // The two armies' dots are recoloured out of the purple into their own colours.
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        const CDDImageSet* pSet = scene.GetImageSet(BTTL3D::UNIT_DOT_FIRST_SET_ID + nArmy);
        ASSERT_NE(pSet, nullptr);
        ASSERT_NE(pSet->GetImage(), nullptr);
        adwCentre[nArmy] = pSet->GetImage()->GetPixel(1, 1) & 0xFFFFFF;
        EXPECT_NE(adwCentre[nArmy], 0x8020A8u) << nArmy;
        EXPECT_NE(adwCentre[nArmy], 0xA82080u) << nArmy;
    }
    EXPECT_NE(adwCentre[0], adwCentre[1]);
}

// A soldier who falls goes to the layer drawn under the living (the renderer keeps that layer out
// of the depth), darkened; the living stay in the common layer.
TEST_F(BattleScreenStartTest, AFallenSoldiersBillboardLiesInTheLayerUnderTheLiving)
{
    CDDModeBattle3D& screen = Start();
    C3DScrollScene& scene = *screen.GetScrollScene();
    std::vector<CUnit*> units;
    for (CBattlefieldUnit* pFieldUnit : screen.GetBattle()->GetBattlefield()->GetUnitList())
        if (auto* pUnit = dynamic_cast<CUnit*>(pFieldUnit); pUnit && screen.IsUnitOnField(*pUnit))
            units.push_back(pUnit);
    ASSERT_GE(units.size(), 2u);
    CUnit& fallen = *units.front();
    CUnit& living = *units.back();
    fallen.m_bAlive = false;
    for (CUnit* pUnit : {&fallen, &living})
        screen.UpdateUnitBillboard(*pUnit);
    const CBillboardInst* pFallen = scene.GetBillboardInst(CDDModeBattle3D::GetUnitBillboardId(fallen));
    const CBillboardInst* pLiving = scene.GetBillboardInst(CDDModeBattle3D::GetUnitBillboardId(living));
    ASSERT_NE(pFallen, nullptr);
    ASSERT_NE(pLiving, nullptr);
    EXPECT_LT(pFallen->m_nLayer, 0);
    EXPECT_EQ(pLiving->m_nLayer, 0);
    EXPECT_LT(pFallen->m_afColourFactor[0], pLiving->m_afColourFactor[0]) << "the fallen darken";
}

// The editions with labelled panels build the division orders' menus hidden: the order entries
// (labelled but the last) and the ability and stance items (labelled but the six spare ones) in
// the right-hand look. (The edition of icon panels, which has none, is the window test's.)
TEST_F(BattleScreenStartTest, TheDivisionOrdersMenusStandHiddenWithTheirLabels)
{
    GAME_InitLocalText();
    struct SFree
    {
        ~SFree() { GAME_FreeLocalText(); }
    } free;
    ASSERT_NE(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES, 0u);
    CDDModeBattle3D& screen = Start();
    C3DScrollScene& scene = *screen.GetScrollScene();
    for (int32_t nID = 22345; nID <= 22355; ++nID)
    {
        const CDDSprite* pEntry = scene.GetSprite(nID);
        ASSERT_NE(pEntry, nullptr) << nID;
        EXPECT_FALSE(pEntry->IsVisible()) << nID;
        EXPECT_NE(pEntry->m_dwFlags & RENDER_FLAG_OVERLAY, 0u) << nID;
        EXPECT_EQ(pEntry->GetLabel() != nullptr, nID != 22355) << nID;
    }
    const CDDImageSet* pRightLook = scene.GetImageSet(CDDModeBattle3DInput::SUBMENU_RIGHT_SET_ID);
    ASSERT_NE(pRightLook, nullptr);
    for (int32_t nID = 22356; nID <= 22378; ++nID)
    {
        const auto* pItem = dynamic_cast<const CDDCmdBtn*>(scene.GetSprite(nID));
        const bool bItem = (nID >= 22357 && nID <= 22373) || (nID >= 22375 && nID <= 22377);
        ASSERT_EQ(pItem != nullptr, bItem) << nID;
        if (!pItem)
            continue;
        EXPECT_FALSE(pItem->IsVisible()) << nID;
        EXPECT_NE(pItem->m_dwFlags & RENDER_FLAG_OVERLAY, 0u) << nID;
        EXPECT_EQ(pItem->GetImageSet(), pRightLook) << nID;
        EXPECT_EQ(pItem->m_pActiveLabel != nullptr, nID < 22367 || nID > 22372) << nID;
    }
}

// The abilities button opens the menu of the selected general's abilities beside it, in the
// left-hand look, one item under the other; a click elsewhere closes it.
TEST_F(BattleScreenStartTest, TheAbilityMenuListsTheGeneralsAbilitiesBesideTheButtonAndClosesAgain)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_NE(screen.GetInput(), nullptr);
    C3DScrollScene& scene = *screen.GetScrollScene();
    CDivision* pDivision = nullptr;
    for (CDivision* pEach : screen.GetBattle()->GetLocalArmy()->m_DivList)
        if (!pDivision && pEach && pEach->GetGeneral())
            pDivision = pEach;
    ASSERT_NE(pDivision, nullptr);
    ASSERT_NE(pDivision->GetGeneral(), nullptr);
    // Wind (the first ability) and heal (the seventeenth).
    pDivision->GetGeneral()->m_dwAbilities = 0x1 | 0x10000;
    CDDModeBattle3DInput& input = *screen.GetInput();
    input.SelectDivision(pDivision->GetDivisionNo(), true, true);
    input.ShowSubOrderMenu(true, CDDModeBattle3DInput::ABILITY_BUTTON_ID);
    const CDDImageSet* pLeftLook = scene.GetImageSet(CDDModeBattle3DInput::SUBMENU_LEFT_SET_ID);
    ASSERT_NE(pLeftLook, nullptr);
    const CDDSprite* pWind = scene.GetSprite(22357);
    const CDDSprite* pHeal = scene.GetSprite(22373);
    ASSERT_NE(pWind, nullptr);
    ASSERT_NE(pHeal, nullptr);
    EXPECT_TRUE(pWind->IsVisible());
    EXPECT_TRUE(pHeal->IsVisible());
    EXPECT_FALSE(scene.GetSprite(22358)->IsVisible()) << "fire is not his";
    EXPECT_EQ(pWind->GetImageSet(), pLeftLook);
    EXPECT_EQ(pHeal->GetPosition().y - pWind->GetPosition().y, CDDModeBattle3DInput::ABILITY_ITEM_HEIGHT);
    EXPECT_EQ(pHeal->GetPosition().x, pWind->GetPosition().x);
    const CDDSprite* pButton = scene.GetSprite(CDDModeBattle3DInput::ABILITY_BUTTON_ID);
    ASSERT_NE(pButton, nullptr);
    EXPECT_LT(pWind->GetPosition().x, pButton->GetPosition().x) << "to the left of the button";
    input.HideOrderSubMenus(true);
    EXPECT_TRUE(pWind->IsVisible()) << "a click that keeps the menus";
    input.HideOrderSubMenus(false);
    EXPECT_FALSE(pWind->IsVisible());
    EXPECT_FALSE(pHeal->IsVisible());
}

TEST(BattleScreenDisplay, EitherSideOtherThanTheMenusAsksForTheBattlesOwnDisplay)
{
    const struct
    {
        int32_t w, h;
        bool bChange;
    } cases[] = {{1024, 768, false}, {1024, 600, true}, {800, 768, true}, {1280, 1024, true}, {800, 600, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CDDModeBattle3D::NeedsDisplayChange(CPoint2i(c.w, c.h)), c.bChange) << c.w << " x " << c.h;
}

TEST_F(BattleScreenStartTest, TheBattleRunsAtTheOptionsDisplayModeAndLeavesAtTheMenus)
{
    SDisplayModeSize menus{1024, 768}, battle{1024, 600};
    SDisplayModeSize* apModes[2] = {&menus, &battle};
    SDisplayModeSize** ppPrevious = g_ppDisplayModes;
    const int32_t nPreviousCount = g_nNumDisplayModes, nPreviousIndex = g_nDisplayModeIndex;
    g_ppDisplayModes = apModes;
    g_nNumDisplayModes = 2;
    for (const int32_t nIndex : {0, 1})
    {
        SCOPED_TRACE(nIndex);
        g_nDisplayModeIndex = nIndex;
        ASSERT_EQ(m_renderer.CreateDisplay(nullptr, 1024, 768, true), S_OK);
        Start();
        EXPECT_EQ(m_renderer.GetWidth(), 1024);
        EXPECT_EQ(m_renderer.GetHeight(), nIndex == 0 ? 768 : 600);
        m_pScreen.reset();
        EXPECT_EQ(m_renderer.GetWidth(), 1024);
        EXPECT_EQ(m_renderer.GetHeight(), 768);
    }
    // A battle ended by the program's end (Alt+X) leaves its display to the shutdown that follows:
    // making the menus' display again then would fail and report it.
    g_nDisplayModeIndex = 1;
    ASSERT_EQ(m_renderer.CreateDisplay(nullptr, 1024, 768, true), S_OK);
    Start();
    g_bShuttingDown = 1;
    m_pScreen.reset();
    g_bShuttingDown = 0;
    EXPECT_EQ(m_renderer.GetHeight(), 600) << "the display was made again at shutdown";
    g_ppDisplayModes = ppPrevious;
    g_nNumDisplayModes = nPreviousCount;
    g_nDisplayModeIndex = nPreviousIndex;
}

TEST_F(BattleScreenStartTest, TheDialogsWaitInTurnAndTheLastOneOpensOnlyWhenTheOneBeforeCloses)
{
    CDDModeBattle3D& screen = Start();
    screen.Action(); // the loading screen goes
    ASSERT_EQ(screen.GetDialog(), nullptr);
    auto* pFirst = new CDDDlgClickableMessage(CPoint2i(0, 0), nullptr, "", CPoint2i(0, 0));
    screen.OpenOrQueueDialog(pFirst);
    ASSERT_EQ(screen.GetDialog(), pFirst);
    const DWORD dwOpened = screen.GetDialogOpenedTime();
    EXPECT_EQ(dwOpened, g_dwNow);
    g_dwNow += 500;
    auto* pSecond = new CDDDlgClickableMessage(CPoint2i(0, 0), nullptr, "", CPoint2i(0, 0));
    auto* pThird = new CDDDlgClickableMessage(CPoint2i(0, 0), nullptr, "", CPoint2i(0, 0));
    screen.OpenOrQueueDialog(pSecond);
    screen.OpenOrQueueDialog(pThird);
    EXPECT_EQ(screen.GetDialog(), pFirst) << "a dialog was replaced";
    EXPECT_EQ(screen.GetQueuedDialogCount(), 2);
    EXPECT_EQ(screen.GetDialogOpenedTime(), dwOpened) << "queuing changed the opening time";
    // The first closes: the next pass opens the oldest waiting one, at its own time.
    pFirst->m_bCloseRequested = true;
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), pSecond);
    EXPECT_EQ(screen.GetDialogOpenedTime(), g_dwNow);
    pSecond->m_bCloseRequested = true;
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), pThird);
    EXPECT_EQ(screen.GetQueuedDialogCount(), 0);
    // Dialogs still waiting when the screen goes are freed with it (the sanitizer build checks).
    screen.OpenOrQueueDialog(new CDDDlgClickableMessage(CPoint2i(0, 0), nullptr, "", CPoint2i(0, 0)));
    EXPECT_EQ(screen.GetQueuedDialogCount(), 1);
}

TEST_F(BattleScreenStartTest, TheBattleOpensOverThePlayersArmyLookingTheWayItFaces)
{
    ASSERT_EQ(m_renderer.CreateDisplay(nullptr, 1024, 768, true), S_OK);
    for (int32_t nLocal : {0, 1})
    {
        SBattleSetupChoice choice;
        choice.nDivisions = 2;
        choice.nTroops = 20;
        choice.nLocalArmy = nLocal;
        auto* pSetup = new CBattleInfo;
        m_fixture.Make(choice, *pSetup);
        CDDModeBattle3D& screen = Start(pSetup);
        const C3DScrollScene* pScene = screen.GetScrollScene();
        ASSERT_NE(pScene, nullptr);
        const CArmy* pArmy = screen.GetBattle()->GetLocalArmy();
        ASSERT_NE(pArmy, nullptr);
        const CDivision* pFirst = pArmy->GetDivision(0, false);
        ASSERT_NE(pFirst, nullptr);
        // The middle of the picture is the first division's place (scene points start at the
        // field's corner).
        C3DScrollScene* pView = screen.GetScrollScene();
        const CPoint2i target =
            pView->ScreenToField(CPoint2i(m_renderer.GetWidth() / 2, m_renderer.GetHeight() / 2), false, false, 0) -
            pScene->m_rcField.GetTopLeft();
        EXPECT_NEAR(target.x, pFirst->GetPosition().x, 150) << nLocal;
        EXPECT_NEAR(target.y, pFirst->GetPosition().y, 150) << nLocal;
        EXPECT_FLOAT_EQ(pScene->m_orientation.GetAngle(), pArmy->m_Orientation.GetAngle()) << nLocal;
        EXPECT_EQ(pScene->m_nZoom, static_cast<int32_t>(pScene->m_fMaxZoom)) << nLocal;
        EXPECT_FLOAT_EQ(pScene->m_fTilt, pScene->m_fMinTilt) << nLocal;
        m_pScreen.reset();
    }
}

TEST_F(BattleScreenStartTest, TheSpeedKeysShowTheSpeedWhileTheBattleRunsFaster)
{
    CDDModeBattle3D& screen = Start();
    screen.Action();
    const CTextBlock* pLabel = screen.GetScrollScene()->GetTextBlock(CDDModeBattle3D::SPEED_TEXT_ID);
    ASSERT_NE(pLabel, nullptr);
    EXPECT_FALSE(pLabel->IsVisible());
    for (int i = 0; i < 12; ++i)
        screen.HandleMessage(nullptr, WM_CHAR, 'P', 0);
    EXPECT_EQ(screen.GetStepsPerPass(), CDDModeBattle3D::MAX_STEPS_PER_PASS);
    EXPECT_TRUE(pLabel->IsVisible());
    EXPECT_EQ(std::u16string(pLabel->GetText()), u"FFx10");
    for (int i = 0; i < 8; ++i)
        screen.HandleMessage(nullptr, WM_CHAR, 'p', 0);
    EXPECT_EQ(std::u16string(pLabel->GetText()), u"FFx2");
    EXPECT_TRUE(pLabel->IsVisible());
    screen.HandleMessage(nullptr, WM_CHAR, 'p', 0);
    EXPECT_EQ(screen.GetStepsPerPass(), 1);
    EXPECT_FALSE(pLabel->IsVisible());
}

// The set-up's players of a network battle: found by the army they play (the first of them) and by
// their session slot, which is what the chat is sent again by and the log dump is named after.
TEST_F(BattleScreenStartTest, TheSetUpsPlayersAreFoundByTheirArmyAndBySessionSlot)
{
    CDDModeBattle3D& screen = Start();
    CMultiSetupInfo& session = screen.GetBattle()->m_BattleInfo.m_MultiSetup;
    const struct
    {
        int32_t nSlot;
        int32_t nArmy;
    } players[] = {{0, 1}, {2, 0}, {3, 1}};
    std::vector<std::unique_ptr<CMultiPlayerInfo>> records;
    for (const auto& p : players)
    {
        records.push_back(std::make_unique<CMultiPlayerInfo>());
        records.back()->m_nOrderKey = p.nSlot;
        records.back()->m_nArmy = p.nArmy;
        session.m_firstPlayers.InsertSorted(records.back().get());
    }
    {
        std::lock_guard<std::recursive_mutex> lock(session.GetLock());
        EXPECT_EQ(screen.GetPlayerInfoByArmy(1), records[0].get()) << "the first player of army 1";
        EXPECT_EQ(screen.GetPlayerInfoByArmy(0), records[1].get());
        EXPECT_EQ(screen.GetPlayerInfoByArmy(2), nullptr);
        EXPECT_EQ(records[0]->m_nUseCount, 1) << "the use count is given back";
    }
    for (int32_t nSlot : {0, 2, 3})
        EXPECT_TRUE(screen.HasPlayerInSlot(nSlot)) << nSlot;
    for (int32_t nSlot : {1, 4, -1})
        EXPECT_FALSE(screen.HasPlayerInSlot(nSlot)) << nSlot;
    EXPECT_EQ(BTTL3D_GetPlayerDumpFileName(2), "multiplayDump-playerWithSlotIndex2.txt");
    session.m_firstPlayers.Clear(false);
}

TEST_F(BattleScreenStartTest, TheSessionsNewsAreToldInTheGamesWords)
{
    GAME_InitLocalText();
    struct SFree
    {
        ~SFree() { GAME_FreeLocalText(); }
    } free;
    const struct
    {
        int32_t nKind;
        std::u16string name;
        std::u16string expected;
    } cases[] = {
        {CBattleLockstep::NOTICE_PLAYER_LEFT, u"Kenta", u"Kenta has left the battle. The computer commands his army."},
        {CBattleLockstep::NOTICE_PLAYER_LEFT, u"", u""},
        {CBattleLockstep::NOTICE_LOCAL_HOST, u"", u"You are now the battle's host."},
        {CBattleLockstep::NOTICE_NEW_HOST, u"Aiko", u"The battle's new host is Aiko"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDDModeBattle3D::ComposeNetworkNotice(c.nKind, c.name), c.expected) << c.nKind;
    // A long name is cut with the rest at the notice's length.
    EXPECT_EQ(CDDModeBattle3D::ComposeNetworkNotice(CBattleLockstep::NOTICE_PLAYER_LEFT, std::u16string(400, u'x')),
              std::u16string(CDDModeBattle3D::MAX_NOTICE_CHARS, u'x'));
}

TEST_F(BattleScreenStartTest, EachReinforcementStillToComeHasAnArrowOnTheMinimapTheWayItWillMarch)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 6;
    choice.nTroops = 10;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    screen.Action();
    CArmy* pArmy = screen.GetBattle()->GetLocalArmy();
    ASSERT_NE(pArmy, nullptr);
    // The reserves' numbers come after the twelve of the field: divisions 2 to 5 take 11 to 14.
    CDivision* apDivisions[4] = {};
    for (int32_t i = 0; i < 4; ++i)
    {
        apDivisions[i] = pArmy->GetDivision(2 + i, false);
        ASSERT_NE(apDivisions[i], nullptr);
        apDivisions[i]->m_nDivNo = 11 + i;
    }
    const struct
    {
        int32_t nDivNo;
        float fFacing;
        int32_t nArrival;
        int32_t nSet; // -1: no arrow
    } cases[] = {
        {11, 0.0f, 900, -1},
        {12, 0.0f, 900, CDDModeBattle3D::REINFORCEMENT_SET_UP},
        {13, 90.0f, 900, CDDModeBattle3D::REINFORCEMENT_SET_RIGHT},
        {14, 270.0f, 900, CDDModeBattle3D::REINFORCEMENT_SET_LEFT},
        {14, 180.0f, 900, CDDModeBattle3D::REINFORCEMENT_SET_DOWN},
        {13, 90.0f, CDivision::ARRIVAL_PRESENT, -1},
        {13, 90.0f, CDivision::ARRIVAL_RETREAT, -1},
        {13, 90.0f, INT32_MAX, -1},
    };
    for (const auto& c : cases)
    {
        CDivision* pDivision = apDivisions[c.nDivNo - 11];
        pDivision->m_nArrivalFrame = c.nArrival;
        pDivision->m_Facing.SetAngle(c.fFacing);
        EXPECT_EQ(CDDModeBattle3D::IsReinforcement(*pDivision), c.nSet >= 0) << c.nDivNo << " " << c.nArrival;
        if (c.nSet < 0)
            continue;
        int32_t nSet = -1, nSprite = -1;
        CPoint2i point;
        ASSERT_TRUE(screen.GetReinforcementMarkerInfo(*pDivision, nSet, nSprite, point)) << c.nDivNo;
        EXPECT_EQ(nSet, c.nSet) << c.nDivNo << " facing " << c.fFacing;
        EXPECT_EQ(nSprite, 20314 + c.nDivNo);
        // On the minimap, wherever the division waits.
        const CRect2i& rcMiniMap = screen.GetScrollScene()->m_rcMiniMap;
        EXPECT_TRUE(point.x + 8 >= rcMiniMap.left && point.x + 8 <= rcMiniMap.right) << point.x;
        EXPECT_TRUE(point.y + 8 >= rcMiniMap.top && point.y + 8 <= rcMiniMap.bottom) << point.y;
    }
    // The arrows show while their division still has to come.
    apDivisions[1]->m_nArrivalFrame = 900;
    apDivisions[2]->m_nArrivalFrame = 900;
    screen.CreateReinforcementMarkers();
    const CDDSprite* pMarker = screen.GetScrollScene()->GetSprite(20314 + 12);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_TRUE(pMarker->IsVisible());
    EXPECT_EQ(screen.GetScrollScene()->GetSprite(20314 + 11), nullptr);
    apDivisions[1]->m_nArrivalFrame = CDivision::ARRIVAL_PRESENT;
    screen.UpdateReinforcementMarkers();
    EXPECT_FALSE(pMarker->IsVisible()) << "the division has come";
    // The minimap's switch takes the arrows with it.
    const CDDSprite* pWaiting = screen.GetScrollScene()->GetSprite(20314 + 13);
    ASSERT_NE(pWaiting, nullptr);
    EXPECT_TRUE(pWaiting->IsVisible());
    screen.HandleMessage(nullptr, WM_CHAR, '/', 0);
    screen.UpdateReinforcementMarkers();
    EXPECT_FALSE(pWaiting->IsVisible());
}

TEST_F(BattleScreenStartTest, ThePauseHoldsTheStepsUntilAKey)
{
    CDDModeBattle3D& screen = Start();
    screen.Action();
    // The player's Pause key, as the window gives it: the key goes up after the pause has opened.
    screen.HandleMessage(nullptr, WM_KEYDOWN, VK_PAUSE, 0);
    screen.Action();
    ASSERT_NE(screen.GetDialog(), nullptr) << "no pause";
    screen.HandleMessage(nullptr, WM_KEYUP, VK_PAUSE, 0);
    screen.Action();
    ASSERT_NE(screen.GetDialog(), nullptr) << "the Pause key's own release ended the pause";
    const int32_t nSteps = screen.GetStepCount();
    for (int i = 0; i < 5; ++i)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
    }
    EXPECT_EQ(screen.GetStepCount(), nSteps) << "the battle stepped under the pause";
    screen.HandleMessage(nullptr, WM_KEYDOWN, 'A', 0);
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), nullptr);
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_GT(screen.GetStepCount(), nSteps);
}

// A test run's bound on the steps (GAME_TEST_BATTLE_STEPS) stops a fast-forwarded battle at that
// very step, whatever the pass's size, and ends it as the end button does; without it the battle
// goes on.
TEST_F(BattleScreenStartTest, ATestRunsBoundEndsTheBattleAtItsStepAsTheEndButtonDoes)
{
    for (const bool bBound : {true, false})
    {
        SCOPED_TRACE(bBound);
        if (bBound)
            setenv("GAME_TEST_BATTLE_STEPS", "23", 1);
        GAME_ApplyTestRunSettings();
        unsetenv("GAME_TEST_BATTLE_STEPS");
        CDDModeBattle3D& screen = Start();
        screen.Action();
        for (int i = 0; i < 12; ++i)
            screen.HandleMessage(nullptr, WM_CHAR, 'P', 0);
        for (int i = 0; i < 6 && !screen.IsModeChangePending(); ++i)
        {
            g_dwNow += screen.GetStepInterval();
            screen.Action();
        }
        EXPECT_EQ(screen.GetBattle()->m_bEndConfirmed, bBound);
        EXPECT_EQ(screen.IsModeChangePending(), bBound);
        if (bBound)
            EXPECT_EQ(screen.GetStepCount(), 23);
        else
            EXPECT_GT(screen.GetStepCount(), 23);
    }
    GAME_ApplyTestRunSettings();
}

TEST_F(BattleScreenStartTest, TheEndDialogsAnswerEndsTheBattleOrKeepsItGoingWithTheEndButton)
{
    struct SCase
    {
        int32_t nAnswer;
        bool bEnds;
    };
    for (const SCase& c : {SCase{1, false}, SCase{-1, false}, SCase{2, true}})
    {
        SCOPED_TRACE(c.nAnswer);
        CDDModeBattle3D& screen = Start();
        screen.Action();
        screen.OpenEndDialog(true, false);
        auto* pDialog = dynamic_cast<CDDDlgMessageWithOptions*>(screen.GetDialog());
        ASSERT_NE(pDialog, nullptr) << "no end dialog";
        EXPECT_EQ(pDialog->m_nTextID, BTTL3D::END_DIALOG_ID);
        EXPECT_FALSE(pDialog->m_bModal) << "the battle must keep going under the end dialog";
        ASSERT_EQ(pDialog->m_nOptionCount, 2);
        pDialog->m_nChosenOption = c.nAnswer;
        pDialog->m_bCloseRequested = true;
        screen.Action();
        EXPECT_EQ(screen.GetBattle()->m_bEndConfirmed, c.bEnds);
        EXPECT_EQ(screen.IsModeChangePending(), c.bEnds);
        const CDDSprite* pEndButton = screen.GetScrollScene()->GetSprite(CDDModeBattle3D::END_BUTTON_SPRITE_ID);
        ASSERT_NE(pEndButton, nullptr);
        EXPECT_EQ(pEndButton->IsVisible(), !c.bEnds) << "the end button";
        // The end dialog opens once.
        screen.OpenEndDialog(true, false);
        EXPECT_EQ(screen.GetDialog(), nullptr);
    }
}

TEST_F(BattleScreenStartTest, BeatenHostileArmiesBringTheVictoryDialogAfterItsDelay)
{
    CDDModeBattle3D& screen = Start();
    screen.Action();
    CBattle& battle = *screen.GetBattle();
    const int32_t nObserver = battle.GetObserverArmyIndex();
    for (CArmy* pArmy : battle.GetArmyList())
        if (pArmy->GetArmyIndex() != nObserver)
            pArmy->m_bDefeated = true;
    screen.SetStepsPerPass(CDDModeBattle3D::MAX_STEPS_PER_PASS);
    int nPasses = 0;
    while (!screen.IsEndDialogOpened() && !screen.IsModeChangePending() && nPasses < 200)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        ++nPasses;
    }
    ASSERT_TRUE(screen.IsEndDialogOpened()) << "no end dialog after " << nPasses << " passes";
    EXPECT_FALSE(screen.IsModeChangePending()) << "the end came before the player answered";
    EXPECT_GE(screen.GetStepCount() * CBattle::STEP_MS, CBattle::END_DIALOG_DELAY_MS);
}

// The end is looked for after every step: a fast-forwarded battle brings its end dialog at the very
// step a battle run a step a pass does, not at the end of its pass.
TEST_F(BattleScreenStartTest, TheEndComesAtTheSameStepAtAnySpeed)
{
    std::vector<int32_t> endSteps;
    for (const int32_t nSpeed : {1, CDDModeBattle3D::MAX_STEPS_PER_PASS})
    {
        SCOPED_TRACE(nSpeed);
        CDDModeBattle3D& screen = Start();
        screen.Action();
        CBattle& battle = *screen.GetBattle();
        for (CArmy* pArmy : battle.GetArmyList())
            if (pArmy->GetArmyIndex() != battle.GetObserverArmyIndex())
                pArmy->m_bDefeated = true;
        screen.SetStepsPerPass(nSpeed);
        for (int nPasses = 0; !screen.IsEndDialogOpened() && nPasses < 2000; ++nPasses)
        {
            g_dwNow += screen.GetStepInterval();
            screen.Action();
        }
        ASSERT_TRUE(screen.IsEndDialogOpened());
        endSteps.push_back(screen.GetStepCount());
    }
    EXPECT_EQ(endSteps[0], endSteps[1]);
}

TEST_F(BattleScreenStartTest, RandomEventsRunEveryHundredStepsOnlyWhenSwitchedOn)
{
    for (const bool bOn : {false, true})
    {
        SCOPED_TRACE(bOn);
        SBattleSetupChoice choice;
        choice.nDivisions = 2;
        choice.nTroops = 20;
        choice.nLocalArmy = 0;
        auto* pSetup = new CBattleInfo;
        m_fixture.Make(choice, *pSetup);
        CDDModeBattle3D& screen = Start(pSetup);
        ASSERT_NE(screen.GetInput(), nullptr);
        screen.GetInput()->m_bRandomEventsOn = bOn;
        const DWORD dwSeed = screen.GetInput()->m_dwEventSeed;
        while (screen.GetStepCount() < CDDModeBattle3DInput::RANDOM_EVENT_STEPS - 1)
        {
            g_dwNow += screen.GetStepInterval();
            screen.Action();
        }
        EXPECT_EQ(screen.GetInput()->m_dwEventSeed, dwSeed) << "an event before the hundredth step";
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        EXPECT_EQ(screen.GetInput()->m_dwEventSeed != dwSeed, bOn);
    }
}

TEST_F(BattleScreenStartTest, TheFormationPanelsHoldAHiddenSquareWithTheDotsOfEveryLocalFormation)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_NE(screen.GetInput(), nullptr);
    C3DScrollScene& scene = *screen.GetScrollScene();
    for (const CFormationOrderPanel* pPanel :
         {&screen.GetInput()->m_ArmyFormationPanel, &screen.GetInput()->m_DivFormationPanel})
    {
        const CFormationOrderPanel::SIds& ids = pPanel->GetIds();
        ASSERT_FALSE(pPanel->m_FormIDsIndexedBySqNums.empty()) << ids.nBorderSpriteID;
        const CDDSprite* pBorder = scene.GetSprite(ids.nBorderSpriteID);
        ASSERT_NE(pBorder, nullptr);
        EXPECT_FALSE(pBorder->IsVisible());
        EXPECT_EQ(pPanel->m_rcBorder, pBorder->GetRect());
        const CMyImage* pTemplate = scene.GetImageSet(ids.nTemplateSetID)->GetImage();
        ASSERT_NE(pTemplate, nullptr);
        for (size_t k = 0; k < pPanel->m_FormIDsIndexedBySqNums.size() && k < 201; ++k)
        {
            const CDDSprite* pSquare = scene.GetSprite(ids.nSquareSpriteBase + static_cast<int32_t>(k));
            ASSERT_NE(pSquare, nullptr) << k;
            EXPECT_FALSE(pSquare->IsVisible());
            EXPECT_TRUE(pBorder->GetRect().Contains(pSquare->GetPosition())) << k;
            // The square's own copy of the picture carries the formation's dots.
            const CMyImage* pImage = scene.GetImageSet(ids.nSquareSetBase + static_cast<int32_t>(k))->GetImage();
            ASSERT_NE(pImage, nullptr);
            int32_t nDots = 0;
            for (int32_t y = 0; y < pImage->GetHeight(); ++y)
                for (int32_t x = 0; x < pImage->GetWidth(); ++x)
                    nDots += pImage->GetPixelColor(x, y) != pTemplate->GetPixelColor(x, y) ? 1 : 0;
            EXPECT_GT(nDots, 10) << ids.nBorderSpriteID << " square " << k;
        }
    }
}

TEST_F(BattleScreenStartTest, EveryDivisionOfThePlayerHasAPortraitRaisedWhileSelectedWithItsBars)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 3;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_NE(screen.GetInput(), nullptr);
    C3DScrollScene& scene = *screen.GetScrollScene();
    CArmy* pArmy = screen.GetBattle()->GetLocalArmy();
    std::vector<CDivision*> divisions;
    for (CDivision* pDivision : pArmy->m_DivList)
        divisions.push_back(pDivision);
    ASSERT_EQ(divisions.size(), 3u);
    std::sort(divisions.begin(), divisions.end(),
              [](const CDivision* a, const CDivision* b) { return a->GetDivisionNo() < b->GetDivisionNo(); });
    int32_t nLeft = -1;
    for (CDivision* pDivision : divisions)
    {
        const int32_t n = pDivision->GetDivisionNo();
        const CDDSprite* pPortrait = scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + n);
        ASSERT_NE(pPortrait, nullptr) << n;
        EXPECT_EQ(pPortrait->IsVisible(), n <= BTTL3D::PORTRAIT_LAST_SHOWN) << n;
        EXPECT_EQ(pPortrait->GetPosition().y, 768 - 138);
        EXPECT_GT(pPortrait->GetPosition().x, nLeft) << "left to right in division order";
        nLeft = pPortrait->GetPosition().x;
        // The bars over it show the division's strength and its leader's health.
        const CDDSprite* pStrength = scene.GetSprite(BTTL3D::STRENGTH_BAR_BASE + n);
        const CDDSprite* pHealth = scene.GetSprite(BTTL3D::HEALTH_BAR_BASE + n);
        ASSERT_NE(pStrength, nullptr);
        ASSERT_NE(pHealth, nullptr);
        EXPECT_EQ(pHealth->m_nColumn,
                  BTTL3D::GetHealthCell(true, true, pDivision->GetLeaderUnit(false, true, false)->GetHealth(), 20));
    }
    // Selecting division 1 raises its portrait on the next pass; the others stay.
    const int32_t nFirst = divisions.front()->GetDivisionNo();
    screen.GetInput()->SelectDivision(nFirst, true, true);
    screen.Action();
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + nFirst)->GetPosition().y,
              768 - 138 - BTTL3D::PORTRAIT_RAISE);
    EXPECT_EQ(scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + divisions.back()->GetDivisionNo())->GetPosition().y,
              768 - 138);
    // The leader's wounds show on the bar at the next pass.
    CUnit* pLeader = divisions.front()->GetLeaderUnit(false, true, false);
    ASSERT_NE(pLeader, nullptr);
    pLeader->m_nHealth = 250;
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(scene.GetSprite(BTTL3D::HEALTH_BAR_BASE + nFirst)->m_nColumn,
              BTTL3D::GetHealthCell(true, true, pLeader->GetHealth(), 20));
    EXPECT_GT(scene.GetSprite(BTTL3D::HEALTH_BAR_BASE + nFirst)->m_nColumn, 0);
}

TEST_F(BattleScreenStartTest, TheAbilityRingHasItsBillboardsWhichShowTheReachInTheAbilitysKind)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_NE(screen.GetInput(), nullptr);
    C3DScrollScene& scene = *screen.GetScrollScene();
    const auto shown = [&]()
    {
        int32_t n = 0;
        for (int32_t k = 0; k < CDDModeBattle3DInput::ABILITY_RING_MAX; ++k)
        {
            const CBillboardInst* pInst = scene.GetBillboardInst(CDDModeBattle3DInput::ABILITY_RING_FIRST_ID + k);
            EXPECT_NE(pInst, nullptr) << k;
            n += pInst && pInst->m_bVisible ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shown(), 0) << "hidden until an ability's reach is shown";
    // The fire ability's reach: the ring widens pass by pass in the fire picture.
    screen.GetInput()->ShowSpecialAbilityRadius(true, 0x2, CPoint2i(0, 0), 1500);
    for (int i = 0; i < 40; ++i)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
    }
    EXPECT_EQ(shown(), CDDModeBattle3DInput::GetAbilityRingCount(1500));
    EXPECT_EQ(scene.GetBillboardInst(CDDModeBattle3DInput::ABILITY_RING_FIRST_ID)->m_pType,
              scene.GetBillboardType(6409));
    screen.GetInput()->ShowSpecialAbilityRadius(false, 0, CPoint2i(0, 0), 100);
    EXPECT_EQ(shown(), 0);
}

// A map with woods has its trees and bushes on the field: every object the map places stands as a
// billboard of its type's picture on the ground at its point, foot down, and shows the column of
// its image every pass.
TEST_F(BattleScreenStartTest, TheMapsTreesStandOnTheGroundAsBillboardsOfTheirPictures)
{
    SBattleSetupChoice choice;
    choice.szMap = "bttl_data_TerrainData_Cirn_F7";
    choice.nMapSize = 104 * 64;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    ASSERT_NE(screen.GetBattle(), nullptr);
    C3DScrollScene& scene = *screen.GetScrollScene();
    std::vector<CTerrain*> plants;
    for (CBattlefieldTerrain* pEntry : screen.GetBattle()->GetBattlefield()->GetTerrainObjects())
        if (CTerrain* pObject = CTerrain::From(pEntry); pObject && pObject->IsMapObject())
            plants.push_back(pObject);
    ASSERT_GT(plants.size(), 20u) << "the map's woods hold no trees";
    EXPECT_EQ(screen.GetTerrainIconCount(), static_cast<int32_t>(plants.size()));
    for (const CTerrain* pPlant : plants)
    {
        const CBillboardInst* pInst = scene.GetBillboardInst(pPlant->m_nID + 40003);
        ASSERT_NE(pInst, nullptr) << pPlant->m_nID;
        EXPECT_EQ(pInst->m_pType, scene.GetBillboardType(pPlant->m_nTypeID + 2404));
        EXPECT_TRUE(pInst->m_bVisible);
        const CPoint2i pt = pPlant->GetPosition() + scene.m_rcField.GetTopLeft();
        EXPECT_EQ(pInst->m_vPosition.x, static_cast<float>(pt.x));
        EXPECT_EQ(pInst->m_vPosition.z, static_cast<float>(pt.y));
        EXPECT_NEAR(pInst->m_vPosition.y, scene.GetHeightAt(pt), 0.01f) << "not on the ground";
    }
    // The first red maple's picture, 112 x 176 with its foot at (56, 174), stands on its foot.
    const CBillboardType* pMaple = scene.GetBillboardType(101 + 2404);
    ASSERT_NE(pMaple, nullptr);
    EXPECT_EQ(pMaple->m_ptPivot, CPoint2i(-56, -2));
    ASSERT_FALSE(pMaple->m_aFrameRects.empty());
    EXPECT_EQ(pMaple->m_aFrameRects.front().bottom, 176);
    // A picture of four columns: the billboard follows the object's image, pass by pass.
    CTerrain& plant = *plants.front();
    CBillboardInst* pInst = scene.GetBillboardInst(plant.m_nID + 40003);
    CBillboardType* pType = scene.GetBillboardType(plant.m_nTypeID + 2404);
    pType->LoadGrid(4, 1, BTTL3D::GetTerrainIconPicture("Treeredmaple1").c_str());
    plant.m_nFrame = 6;
    screen.UpdateTerrainObjBillboards();
    EXPECT_EQ(pInst->m_nFrameColumn, 2);
    // Every pass brings it up to date: the battle's step puts a still tree's image back at its
    // first.
    pInst->m_nFrameColumn = 3;
    screen.Action();
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(plant.m_nFrame, 0);
    EXPECT_EQ(pInst->m_nFrameColumn, 0);
}

TEST_F(BattleScreenStartTest, TheGeneralsWordsOpenInTurnAsBubblesWhenDueAndCloseAfterTheirTime)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    screen.Action(); // the loading dialog closes
    ASSERT_EQ(screen.GetDialog(), nullptr);
    CArmy* pArmy = screen.GetBattle()->GetLocalArmy();
    CDivision* pDivision = nullptr;
    for (CDivision* pCandidate : pArmy->m_DivList)
        pDivision = pCandidate;
    ASSERT_NE(pDivision, nullptr);
    // A message due later waits; the one after it that is due now is shown first, spoken by the
    // division's general; the army's list is emptied into the battle's.
    pArmy->m_PopupMsgList.Add(new CPopupMsgDataSet(52, nullptr, 0, 1000000, -1, -1, CPoint2i(), CPoint2i()));
    pArmy->PostPopupMessage(13, pDivision);
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    const auto* pPopup = dynamic_cast<const CDlgBttlArmyPopupMsg*>(screen.GetDialog());
    ASSERT_NE(pPopup, nullptr) << "no bubble";
    EXPECT_EQ(pPopup->m_nTextID, BTTL3D::POPUP_DIALOG_ID);
    EXPECT_EQ(pPopup->m_nTextIndex, 2924);
    EXPECT_EQ(pPopup->m_nSquareNumber, pDivision->GetDivisionNo());
    EXPECT_EQ(pPopup->m_dwDisplayTime, 7000u);
    EXPECT_FALSE(pPopup->m_bModal) << "the battle goes on under it";
    EXPECT_TRUE(pArmy->m_PopupMsgList.IsEmpty());
    EXPECT_EQ(screen.GetBattle()->m_PopupMsgList.GetCount(), 1);
    // While it is open nothing else opens; after 7 s it closes, and the waiting one is not due.
    const int32_t nSteps = screen.GetStepCount();
    pArmy->PostPopupMessage(14, static_cast<void*>(nullptr));
    g_dwNow += 3000;
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), pPopup);
    EXPECT_FALSE(pArmy->m_PopupMsgList.IsEmpty()) << "moved over only without a dialog";
    EXPECT_GT(screen.GetStepCount(), nSteps);
    g_dwNow += 4100;
    screen.Action();
    screen.Action();
    const auto* pNext = dynamic_cast<const CDlgBttlArmyPopupMsg*>(screen.GetDialog());
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->m_nTextIndex, 2925) << "the next due message, spoken by nobody";
    EXPECT_EQ(pNext->m_nSquareNumber, -1);
}

namespace
{
// The text file's index of the fire skill's words when it is used, told from the general's own side.
int32_t FireSkillTextIndex(const char* pKey)
{
    return std::string(pKey) == "LOCALTEXT_Yarv_BTTL_POPUP_SPORDER_CREATE_FIRE_USE_0" ? 3335 : 0;
}
} // namespace

// A general's special skill is spoken for two seconds in his own words; once he has fallen, in the
// voice of nobody in particular; a text that is no skill's shows nothing.
TEST_F(BattleScreenStartTest, ASkillIsSpokenForTwoSecondsByTheGeneralOrByNobodyOnceHeHasFallen)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    screen.Action(); // the loading dialog closes
    ASSERT_EQ(screen.GetDialog(), nullptr);
    PERSON_SetTextIndexLookup(FireSkillTextIndex);
    CArmy* pArmy = screen.GetBattle()->GetLocalArmy();
    CDivision* pDivision = pArmy->GetDivision(0, false);
    ASSERT_NE(pDivision, nullptr);
    ASSERT_NE(pDivision->GetGeneral(), nullptr);
    auto speak = [&](auto post) -> const CDlgBttlArmyPopupMsg*
    {
        post();
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        return dynamic_cast<const CDlgBttlArmyPopupMsg*>(screen.GetDialog());
    };
    const CDlgBttlArmyPopupMsg* pPopup = speak([&] { pArmy->PostDivisionPopupMessage(pDivision, 0x2, 0); });
    ASSERT_NE(pPopup, nullptr) << "the skill's words are not shown";
    EXPECT_EQ(pPopup->m_nTextIndex, 3335);
    EXPECT_EQ(pPopup->m_dwDisplayTime, 2000u);
    EXPECT_EQ(pPopup->m_nSquareNumber, pDivision->GetDivisionNo());
    g_dwNow += 2100;
    screen.Action();
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), nullptr) << "still open after two seconds";
    // A worded skill message of the army's own (its text in the message): a text outside the
    // skills' shows nothing.
    EXPECT_EQ(speak([&] { pArmy->PostDivisionPopupMessage(pDivision, 3450); }), nullptr);
    pDivision->GetGeneral()->m_bAlive = false;
    pPopup = speak([&] { pArmy->PostDivisionPopupMessage(pDivision, 0x2, 0); });
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->m_nTextIndex, 3399) << "a fallen general's words are nobody's";
    PERSON_SetTextIndexLookup(nullptr);
}

namespace
{
// What the panels asked of the card builder last.
struct SCardRequest
{
    CPoint2i point = CPoint2i(-1, -1);
    int32_t nPortraitID = -1;
    int32_t nIconBase = -1;
};
SCardRequest s_cardRequest;

CDDSprite* RecordCardRequest(CDDDialog& dialog, CPerson&, const CPoint2i& point, int32_t nPortraitSetID,
                             int32_t nPortraitSpriteID, int32_t nIconSetBase, int32_t)
{
    s_cardRequest = {point, nPortraitSpriteID, nIconSetBase};
    return dialog.NewImageSetSprite("", nPortraitSetID, nPortraitSpriteID, 1, 1, point.x, point.y, -1, false);
}

// Runs the body with the recording builder in place of the registered one.
template <class TBody> void WithRecordedCards(TBody body)
{
    const PersonPortraitCardBuilder pRegistered = DLG_GetPersonPortraitCardBuilder();
    DLG_RegisterPersonPortraitCard(RecordCardRequest);
    s_cardRequest = SCardRequest();
    body();
    DLG_RegisterPersonPortraitCard(pRegistered);
}
} // namespace

// The general speaking from his panel portrait: his card at (15, 50), on the portrait's place when
// asked in the editions with a flag of their own; the portrait stays hidden while he speaks and
// afterwards as the edition and the opener say.
TEST_F(BattleScreenStartTest, TheTalkCardKeepsItsAnchorHiddenWhileItSpeaks)
{
    struct SCase
    {
        DWORD dwEdition;
        bool bPlaceOnAnchor;
        bool bShowAfter;
        bool bVisibleAfter;
        bool bOnAnchor;
    };
    const SCase cases[] = {
        {EDITION_FLAG_CIRN, true, true, false, true},
        {EDITION_FLAG_CIRN, false, false, true, false},
        {0, true, true, true, false},
        {0, false, false, false, false},
    };
    CPerson speaker;
    for (const SCase& c : cases)
    {
        const DWORD dwSaved = g_dwEditionFlags;
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | c.dwEdition;
        CDlgBttlArmyPopupMsg panel("", "", CPoint2i(0, 0), CPoint2i(0, 0), -1, CPoint2i(0, 0));
        CDDSprite* pAnchor = panel.NewImageSetSprite("", 99, 99, 1, 1, 400, 600, 1, false);
        ASSERT_NE(pAnchor, nullptr);
        std::unique_ptr<CDlgBttlArmyPopupMsg> pPopup;
        WithRecordedCards(
            [&]
            {
                pPopup.reset(CDlgBttlArmyPopupMsg::ConstructVariant2(speaker, *pAnchor, 99, "", "", CPoint2i(385, 553),
                                                                     CPoint2i(458, 585), c.bPlaceOnAnchor, c.bShowAfter,
                                                                     -1, CPoint2i(0, 0)));
            });
        EXPECT_EQ(s_cardRequest.point, CPoint2i(15, 50)) << c.dwEdition;
        EXPECT_EQ(s_cardRequest.nIconBase, CDlgBttlArmyPopupMsg::CARD_ICON_FIRST_ID);
        const CDDSprite* pCard = pPopup->GetSprite(CDlgBttlArmyPopupMsg::CARD_SPRITE_ID);
        ASSERT_NE(pCard, nullptr);
        EXPECT_EQ(pCard->GetPosition(), c.bOnAnchor ? CPoint2i(400, 600) : CPoint2i(400, 603)) << c.dwEdition;
        pAnchor->SetVisible(true);
        EXPECT_FALSE(pAnchor->IsVisible()) << "nothing shows the portrait while he speaks";
        pPopup->ShowAnchorAfterPopup(*pAnchor);
        EXPECT_EQ(pAnchor->IsVisible(), c.bVisibleAfter) << c.dwEdition << c.bPlaceOnAnchor;
        g_dwEditionFlags = dwSaved;
    }
}

// A pop-up made without a portrait takes the speaker's picture later, at its screen point.
TEST_F(BattleScreenStartTest, APlainPopupTakesItsPortraitAtItsScreenPoint)
{
    CDlgBttlArmyPopupMsg popup("", "", CPoint2i(750, 490), CPoint2i(750, 490), 2924, CPoint2i(60, 10));
    EXPECT_EQ(popup.GetSprite(CDlgBttlArmyPopupMsg::PORTRAIT_SPRITE_ID), nullptr);
    ASSERT_TRUE(popup.SetPortraitPicture(
        std::string(GAME_GetEditionPath("images\\cmn\\portraits\\cmn_icon_Portrait0Medium.bmp")).c_str(),
        CPoint2i(766, 500)));
    const CDDSprite* pPortrait = popup.GetSprite(CDlgBttlArmyPopupMsg::PORTRAIT_SPRITE_ID);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_EQ(pPortrait->m_nX, 766);
    EXPECT_EQ(pPortrait->m_nY, 500);
}

// The frame-rate figures: the time between passes is measured, and every fifth step the current,
// average and lowest rates are written into hidden text blocks 6 to 8.
TEST_F(BattleScreenStartTest, TheFrameRateFiguresFollowTheTimeBetweenPasses)
{
    CDDModeBattle3D& screen = Start();
    screen.Action();
    ASSERT_NE(Sys_GetTimer(CDDModeBattle3D::PASS_TIMER_NAME), nullptr) << "no pass timer";
    for (int i = 0; i < 12; ++i)
    {
        g_dwNow += 100;
        screen.Action();
    }
    EXPECT_NEAR(screen.GetCurrentFPS(), 10.0f, 0.01f);
    EXPECT_NEAR(screen.GetAverageFPS(), 10.0f, 0.01f);
    EXPECT_NEAR(screen.GetMinFPS(), 10.0f, 0.01f);
    // Slower passes: the current rate falls and the lowest follows it.
    for (int i = 0; i < 12; ++i)
    {
        g_dwNow += 250;
        screen.Action();
    }
    EXPECT_NEAR(screen.GetCurrentFPS(), 4.0f, 0.01f);
    EXPECT_NEAR(screen.GetMinFPS(), 4.0f, 0.01f);
    EXPECT_GT(screen.GetAverageFPS(), 4.0f);
    const CTextBlock* pCurrent = screen.GetScrollScene()->GetTextBlock(CDDModeBattle3D::FPS_TEXT_FIRST_ID);
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_EQ(std::u16string(pCurrent->GetText()), u"Current FPS: 4.000000");
    EXPECT_FALSE(pCurrent->IsVisible());
    const CTextBlock* pMin = screen.GetScrollScene()->GetTextBlock(CDDModeBattle3D::FPS_TEXT_FIRST_ID + 2);
    ASSERT_NE(pMin, nullptr);
    EXPECT_EQ(std::u16string(pMin->GetText()), u"Min FPS: 4.000000");
    // The screen's own registry goes with it.
    m_pScreen.reset();
    EXPECT_EQ(Sys_GetTimer(CDDModeBattle3D::PASS_TIMER_NAME), nullptr);
}

// In the edition without a flag a general speaks from his portrait on the panel: the bubble turns
// at x 670, his face comes from the message, and the words that the reserves are lost leave the
// portrait off the panel.
TEST(BattleScreenPopups, ThePanelBubbleTurnsAtItsEdgeAndTheFaceFollowsTheMessage)
{
    struct SCase
    {
        int32_t x;
        bool bRight;
        CPoint2i face, bubble, text;
    };
    const SCase cases[] = {{10, true, {-5, 553}, {68, 585}, {105, 610}},
                           {669, true, {654, 553}, {727, 585}, {764, 610}},
                           {670, false, {655, 553}, {455, 585}, {472, 610}}};
    for (const SCase& c : cases)
    {
        const BTTL3D::SJuskBubbleLayout layout = BTTL3D::GetJuskBubbleLayout(c.x);
        EXPECT_EQ(layout.bPointsRight, c.bRight) << c.x;
        EXPECT_EQ(layout.ptFace, c.face) << c.x;
        EXPECT_EQ(layout.ptBubble, c.bubble) << c.x;
        EXPECT_EQ(layout.ptText, c.text) << c.x;
    }
    const std::pair<int32_t, const char*> faces[] = {{1, ""},        {2, "Excite"},  {4, "Sad"},     {12, "Normal"},
                                                     {32, ""},       {52, "Normal"}, {59, "Normal"}, {64, "Sad"},
                                                     {78, "Excite"}, {35, ""}};
    for (const auto& [nMessage, pFace] : faces)
        EXPECT_STREQ(BTTL3D::GetPopupFace(nMessage), pFace) << nMessage;
    EXPECT_TRUE(BTTL3D::KeepsPortraitHidden(2903));
    EXPECT_TRUE(BTTL3D::KeepsPortraitHidden(2906));
    EXPECT_FALSE(BTTL3D::KeepsPortraitHidden(2905));
}

TEST_F(BattleScreenStartTest, TheWordsThatTheReservesAreLostTakeTheReservesPortraitAway)
{
    // The player's army has the reserve 12 (in place of division 11: an army leads twelve) and no
    // reserve 13.
    SBattleSetupChoice choice;
    choice.nDivisions = 13;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    pSetup->m_aArmies[0].m_nGeneralIDs[11] = CArmyInfo::NO_PERSON;
    CDDModeBattle3D& screen = Start(pSetup);
    // A reserve's portrait, as the reserves' arrival shows it.
    C3DScrollScene& scene = *screen.GetScrollScene();
    CDDSprite* pReserve = scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + 12);
    if (!pReserve)
        pReserve = scene.NewSprite2(scene.GetImageSet(BTTL3D::STRENGTH_BAR_SET_ID), BTTL3D::PORTRAIT_SPRITE_BASE + 12,
                                    0, 600, 1);
    ASSERT_NE(pReserve, nullptr);
    struct SCase
    {
        int32_t nTextIndex;
        int32_t nSquare;
        bool bHidden;
    };
    const SCase cases[] = {{2913, 12, false}, {2903, 5, false}, {2903, 12, true}, {2906, 12, true}};
    for (const SCase& c : cases)
    {
        pReserve->SetVisible(true);
        CDlgBttlArmyPopupMsg popup("", "", CPoint2i(0, 0), CPoint2i(0, 0), c.nTextIndex, CPoint2i(0, 0));
        popup.m_nSquareNumber = c.nSquare;
        screen.HandleDialogClosing(&popup);
        EXPECT_EQ(pReserve->IsVisible(), !c.bHidden) << c.nTextIndex << " " << c.nSquare;
    }
    // A square the player's army holds no reserve for keeps whatever the screen shows there.
    CDDSprite* pOther = scene.GetSprite(BTTL3D::PORTRAIT_SPRITE_BASE + 13);
    if (!pOther)
        pOther = scene.NewSprite2(scene.GetImageSet(BTTL3D::STRENGTH_BAR_SET_ID), BTTL3D::PORTRAIT_SPRITE_BASE + 13, 0,
                                  600, 1);
    ASSERT_NE(pOther, nullptr);
    pOther->SetVisible(true);
    CDlgBttlArmyPopupMsg popup("", "", CPoint2i(0, 0), CPoint2i(0, 0), 2903, CPoint2i(0, 0));
    popup.m_nSquareNumber = 13;
    screen.HandleDialogClosing(&popup);
    EXPECT_TRUE(pOther->IsVisible());
}

TEST(DivisionInfoTables, BarsCellsValuesAndPlaces)
{
    // Health by the leader's hit points on 20 columns; fatigue on 29 rows.
    const std::pair<int32_t, int32_t> health[] = {{1000, 0}, {0, 19}, {500, 10}, {1200, 0}, {-5, 19}};
    for (const auto& [nHitPoints, nColumn] : health)
        EXPECT_EQ(BTTL3D::GetInfoHealthColumn(true, nHitPoints, 20), nColumn) << nHitPoints;
    EXPECT_EQ(BTTL3D::GetInfoHealthColumn(false, 1000, 20), 19) << "no leader: empty";
    const std::pair<int32_t, int32_t> fatigue[] = {{0, 0}, {5000, 14}, {10000, 28}, {20000, 28}, {-1, 0}};
    for (const auto& [nFatigue, nRow] : fatigue)
        EXPECT_EQ(BTTL3D::GetFatigueRow(nFatigue, 29), nRow) << nFatigue;
    const std::pair<int32_t, int32_t> orders[] = {{16, 0}, {1, 1},  {2, 2},   {128, 3},  {512, 4},
                                                  {4, 4},  {64, 5}, {256, 6}, {65536, 7}};
    for (const auto& [nType, nPicture] : orders)
        EXPECT_EQ(BTTL3D::GetOrderPictureIndex(nType), nPicture) << nType;
    EXPECT_EQ(BTTL3D::GetDivisionInfoPosition(true, CPoint2i(1024, 768)), CPoint2i(235, 191));
    EXPECT_EQ(BTTL3D::GetDivisionInfoPosition(false, CPoint2i(1280, 1024)), CPoint2i(213, 171));
}

TEST_F(BattleScreenStartTest, TheDivisionPanelShowsTheSoldiersGeneralBarsAndNumbersAndClosesOnAClick)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    CDivision* pDivision = screen.GetBattle()->GetArmy(1)->GetDivision(1, false);
    ASSERT_NE(pDivision, nullptr);
    CUnit* pUnit = pDivision->GetLeaderUnit(false, true, false);
    ASSERT_NE(pUnit, nullptr);
    pDivision->m_nFatigue = 5000;
    // The first pass closes the loading screen.
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    ASSERT_EQ(screen.GetDialog(), nullptr);
    screen.OpenDivisionInfo(pUnit);
    auto* pPanel = dynamic_cast<CDlgBttlDivisionInfo*>(screen.GetDialog());
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->GetTopLeft(), BTTL3D::GetDivisionInfoPosition(true, CPoint2i(1024, 768)));
    EXPECT_FALSE(pPanel->m_bModal) << "the battle goes on under it";
    // The general with the three bars of the Cirn edition, the order picture of the others absent.
    const CDDSprite* pPortrait = pPanel->GetSprite(CDlgBttlDivisionInfo::PORTRAIT_ID);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_EQ(pPortrait->GetPosition(), pPanel->GetTopLeft() + CPoint2i(60, 20));
    const CDDSprite* pFatigue = pPanel->GetSprite(CDlgBttlDivisionInfo::FATIGUE_BAR_ID);
    const CDDSprite* pHealth = pPanel->GetSprite(CDlgBttlDivisionInfo::HEALTH_BAR_ID);
    ASSERT_NE(pFatigue, nullptr);
    ASSERT_NE(pHealth, nullptr);
    ASSERT_NE(pPanel->GetSprite(CDlgBttlDivisionInfo::STRENGTH_BAR_ID), nullptr);
    EXPECT_EQ(pPanel->GetSprite(CDlgBttlDivisionInfo::ORDER_ICON_ID), nullptr);
    EXPECT_EQ(pFatigue->m_nRow, 14);
    const CUnit* pLeader = pDivision->GetLeaderUnit(true, false, true);
    EXPECT_EQ(pHealth->m_nColumn,
              BTTL3D::GetInfoHealthColumn(pLeader != nullptr, pLeader ? pLeader->GetHealth() : 0, 20));
    // Six labels, each with its number after it.
    const auto values = BTTL3D::GetDivisionInfoValues(*pDivision);
    for (int32_t k = 0; k < BTTL3D::DIVISION_INFO_LINES; ++k)
    {
        const CTextBlock* pLabel = pPanel->GetTextBlock(CDlgBttlDivisionInfo::LABEL_FIRST_ID + 2 * k);
        const CTextBlock* pValue = pPanel->GetTextBlock(CDlgBttlDivisionInfo::LABEL_FIRST_ID + 2 * k + 1);
        ASSERT_NE(pLabel, nullptr) << k;
        ASSERT_NE(pValue, nullptr) << k;
        // (The texts need the fonts, which the window test loads.)
        EXPECT_GT(pValue->m_nX, pLabel->m_nX) << k;
        EXPECT_EQ(pValue->m_nY, pLabel->m_nY) << k;
    }
    EXPECT_EQ(values[3], pDivision->GetUnitCount(false, true));
    EXPECT_EQ(values[0], pDivision->CalculateMorale() / 30);
    // The editions without the portrait bars, the Dolv edition among them, show the order picture.
    for (DWORD dwEdition : {DWORD(EDITION_FLAG_DOLV), DWORD(0)})
    {
        const DWORD dwSaved = g_dwEditionFlags;
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | dwEdition;
        CDlgBttlDivisionInfo plain(pUnit, "", CPoint2i(0, 0));
        g_dwEditionFlags = dwSaved;
        EXPECT_NE(plain.GetSprite(CDlgBttlDivisionInfo::ORDER_ICON_ID), nullptr) << dwEdition;
        EXPECT_EQ(plain.GetSprite(CDlgBttlDivisionInfo::STRENGTH_BAR_ID), nullptr) << dwEdition;
    }
    // The general's card with his marks from set 13 on, as the campaign's dialogs draw it; the
    // picture dialogs' stamp in the editions that stamp them.
    for (DWORD dwEdition : {DWORD(EDITION_FLAG_CIRN), DWORD(EDITION_FLAG_YARV)})
    {
        const DWORD dwSaved = g_dwEditionFlags;
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | dwEdition;
        WithRecordedCards(
            [&]
            {
                CDlgBttlDivisionInfo carded(pUnit, "", CPoint2i(0, 0));
                EXPECT_EQ(carded.GetSprite(CDlgBttlDivisionInfo::STAMP_ID) != nullptr, dwEdition == EDITION_FLAG_CIRN);
                EXPECT_EQ(s_cardRequest.point, CPoint2i(60, 20));
                EXPECT_EQ(s_cardRequest.nPortraitID, CDlgBttlDivisionInfo::PORTRAIT_ID);
                EXPECT_EQ(s_cardRequest.nIconBase, CDlgBttlDivisionInfo::ICON_FIRST_ID);
            });
        g_dwEditionFlags = dwSaved;
    }
    // A press anywhere closes it; the battle is unchanged by it.
    screen.HandleMessage(nullptr, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    screen.Action();
    EXPECT_EQ(screen.GetDialog(), nullptr);
}

TEST_F(BattleScreenStartTest, TheGeneralsMarkersShowFatigueWoundsAndTheSkillsReadinessOverHisPortrait)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    C3DScrollScene& scene = *screen.GetScrollScene();
    CDivision* pDivision = screen.GetBattle()->GetLocalArmy()->GetDivision(0, false);
    ASSERT_NE(pDivision, nullptr);
    CPerson* pGeneral = pDivision->GetGeneral();
    CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
    ASSERT_NE(pGeneral, nullptr);
    ASSERT_NE(pLeader, nullptr);
    // A general with a battle skill that recharges, a tired division, a hurt and threatened leader.
    pGeneral->m_dwAbilities |= 0x1;
    pGeneral->m_nSkillTimer4 = 1400;
    pGeneral->m_nSkillTimer2 = 700;
    pDivision->m_nFatigue = 5000;
    pLeader->m_nHealth = 150;
    pLeader->m_nDamageTaken = 1000;
    int32_t nSkillLeft = 700;
    auto pass = [&]
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        // The step itself moves these on; the test holds them.
        pGeneral->m_nSkillTimer2 = nSkillLeft;
        pDivision->m_nFatigue = 5000;
        pLeader->m_nHealth = 150;
        pLeader->m_nDamageTaken = 1000;
    };
    pass();
    pass();
    const CDDSprite* pFatigue = scene.GetSprite(BTTL3D::FATIGUE_BAR_BASE);
    const CDDSprite* pWounded = scene.GetSprite(BTTL3D::WOUNDED_MARKER_BASE);
    const CDDSprite* pSkill = scene.GetSprite(BTTL3D::SKILL_INDICATOR_BASE);
    ASSERT_NE(pFatigue, nullptr);
    ASSERT_NE(pWounded, nullptr);
    ASSERT_NE(pSkill, nullptr);
    EXPECT_EQ(pFatigue->m_nRow, 14);
    EXPECT_TRUE(pWounded->IsVisible());
    const int32_t nColumn = pWounded->m_nColumn;
    pass();
    EXPECT_NE(pWounded->m_nColumn, nColumn) << "the cross pulses";
    EXPECT_EQ(pSkill->m_nColumn, 7) << "half recharged";
    // Ready again: the indicator flashes between its two ready cells.
    nSkillLeft = 0;
    pGeneral->m_nSkillTimer2 = 0;
    std::vector<int32_t> columns;
    for (int32_t k = 0; k < 4; ++k)
    {
        pass();
        columns.push_back(pSkill->m_nColumn);
    }
    EXPECT_NE(std::find(columns.begin(), columns.end(), BTTL3D::SKILL_FLASH_COLUMN), columns.end());
    // Healed, the wounded marker goes; a division with no general's skill gets no indicator.
    pLeader->m_nDamageTaken = 0;
    g_dwNow += screen.GetStepInterval();
    pLeader->m_nHealth = 400;
    screen.Action();
    EXPECT_FALSE(pWounded->IsVisible());
    const CDivision* pOther = screen.GetBattle()->GetLocalArmy()->GetDivision(1, false);
    if (pOther && pOther->GetGeneral() && (pOther->GetGeneral()->GetAbilityFlags() & BTTL3D::SKILL_INDICATOR_MASK) == 0)
    {
        EXPECT_EQ(scene.GetSprite(BTTL3D::SKILL_INDICATOR_BASE + 1), nullptr);
    }
}

TEST_F(BattleScreenStartTest, TheHostileGeneralsMediumPortraitsWaitHiddenAtTheTopRight)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 3;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    auto* pSetup = new CBattleInfo;
    m_fixture.Make(choice, *pSetup);
    CDDModeBattle3D& screen = Start(pSetup);
    C3DScrollScene& scene = *screen.GetScrollScene();
    const CArmy* pHostile = screen.GetBattle()->GetArmy(1);
    ASSERT_NE(pHostile, nullptr);
    for (int32_t n = 0; n < 3; ++n)
    {
        const CDDSprite* pPortrait = scene.GetSprite(BTTL3D::HOSTILE_PORTRAIT_BASE + n);
        ASSERT_NE(pPortrait, nullptr) << n;
        EXPECT_FALSE(pPortrait->IsVisible()) << n;
        EXPECT_EQ(pPortrait->GetPosition(), CPoint2i(1024 - pPortrait->GetImageSet()->GetCellWidth() - 25, 25)) << n;
    }
    EXPECT_EQ(scene.GetSprite(BTTL3D::HOSTILE_PORTRAIT_BASE + 3), nullptr) << "the hostile army has three divisions";
}

// The sign of a unit's emotion floats over it while the battle's step keeps the emotion, turns its
// frames from pass to pass, and goes when the step ends the emotion; an endless one stays. The
// screen never counts the emotion down itself.
TEST_F(BattleScreenStartTest, AnEmotionsSignFloatsOverItsUnitUntilTheStepEndsTheEmotion)
{
    CDDModeBattle3D& screen = Start();
    screen.Action();
    std::vector<CUnit*> units;
    for (CBattlefieldUnit* pEntry : screen.GetBattle()->GetBattlefield()->GetUnitList())
        if (auto* pUnit = dynamic_cast<CUnit*>(pEntry); pUnit && pUnit->IsAlive() && screen.IsUnitOnField(*pUnit))
            units.push_back(pUnit);
    ASSERT_GE(units.size(), 2u);
    CUnit& cheered = *units.front();
    CUnit& lured = *units.back();
    CBillboardInst* pCheer = screen.GetScrollScene()->GetBillboardInst(CDDModeBattle3D::GetUnitEmotionId(cheered));
    CBillboardInst* pLure = screen.GetScrollScene()->GetBillboardInst(CDDModeBattle3D::GetUnitEmotionId(lured));
    ASSERT_TRUE(pCheer && pLure) << "no emotion billboards";
    EXPECT_FALSE(pCheer->m_bVisible);
    const int32_t nTime = 3 * CDDModeBattle3D::MAX_STEPS_PER_PASS;
    cheered.SetEmotion(2, nTime);
    lured.SetEmotion(3, -1);

    const int32_t nStart = screen.GetStepCount();
    int32_t nLastColumn = -1;
    bool bTurned = false;
    while (screen.GetStepCount() - nStart < nTime + CDDModeBattle3D::MAX_STEPS_PER_PASS)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
        if (!pCheer->m_bVisible)
            break;
        ASSERT_NE(pCheer->m_pType, nullptr);
        EXPECT_EQ(pCheer->m_pType->m_nId, 6565);
        EXPECT_NEAR(pCheer->m_vPosition.y, cheered.GetAltitude() + 20.0, 0.01);
        bTurned = bTurned || (nLastColumn >= 0 && pCheer->m_nFrameColumn != nLastColumn);
        nLastColumn = pCheer->m_nFrameColumn;
    }
    EXPECT_TRUE(bTurned) << "the sign's frames stood still";
    EXPECT_FALSE(pCheer->m_bVisible) << "the sign stayed after its time";
    EXPECT_EQ(cheered.GetEmotionTime(), 0);
    // The emotion lasted its time in steps, whatever the passes; the next step ends it.
    EXPECT_GE(screen.GetStepCount() - nStart, nTime);
    g_dwNow += screen.GetStepInterval();
    screen.Action();
    EXPECT_EQ(cheered.GetEmotionKind(), 0);
    EXPECT_FALSE(pCheer->m_bVisible);
    EXPECT_TRUE(pLure->m_bVisible);
    ASSERT_NE(pLure->m_pType, nullptr);
    EXPECT_EQ(pLure->m_pType->m_nId, 6566);
    EXPECT_EQ(lured.GetEmotionTime(), -1);
}

// In the unit-model mode every soldier stands as a model under his unit number + 90211 instead of a
// billboard, at his place and turned his way, and follows him from pass to pass.
TEST_F(BattleScreenStartTest, TheUnitModelModeDrawsEverySoldierAsAModelThatFollowsHim)
{
    g_dwEditionFlags |= 0x10000;
    CDDModeBattle3D& screen = Start();
    ASSERT_TRUE(screen.AreUnitsModels());
    screen.Action();
    std::vector<const CUnit*> units;
    for (CBattlefieldUnit* pEntry : screen.GetBattle()->GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pEntry))
            units.push_back(pUnit);
    ASSERT_FALSE(units.empty());
    for (int i = 0; i < 30; ++i)
    {
        g_dwNow += screen.GetStepInterval();
        screen.Action();
    }
    const C3DScrollScene& scene = *screen.GetScrollScene();
    for (const CUnit* pUnit : units)
    {
        const int32_t nId = CDDModeBattle3D::GetUnitModelId(*pUnit);
        EXPECT_EQ(nId, BTTL3D::GetUnitBillboardId(pUnit->GetArmyNo(), pUnit->GetDivisionNo(), pUnit->GetBattalionNo(),
                                                  pUnit->GetUnitNo()) +
                           90211);
        EXPECT_EQ(scene.GetBillboardInst(nId - 90211), nullptr) << "a billboard beside the model";
        const CMeshInst* pModel = scene.GetMeshInst(nId);
        ASSERT_NE(pModel, nullptr) << nId;
        if (!screen.IsUnitOnField(*pUnit))
            continue;
        EXPECT_TRUE(pModel->m_bVisible);
        EXPECT_NEAR(pModel->m_vPosition.x, scene.m_rcField.left + pUnit->GetPositionX(), 0.01);
        EXPECT_NEAR(pModel->m_vPosition.z, scene.m_rcField.top + pUnit->GetPositionY(), 0.01);
        EXPECT_NEAR(pModel->m_vPosition.y, pUnit->GetAltitude() + 14.0, 0.01);
    }
}

// The armies' flags in the running edition wear their clans' camp flags; an edition whose cloth is
// not in the tree shows the army's colour flag instead, never a flag without one.
TEST_F(BattleScreenStartTest, EachArmysFlagsWearItsClansCampFlagOrItsColourWhenTheEditionsFileIsMissing)
{
    CDDModeBattle3D& screen = Start();
    const CArmyList& armies = screen.GetBattle()->GetArmyList();
    ASSERT_GE(armies.GetCount(), 2);
    // The Cirn tree holds the clans' camp flags of nations 1 and 2, which the set-up's armies are.
    const char* const CLAN_FLAGS[] = {"MeshTex_clan_Vrass_Tembrel_campFlag.jpg",
                                      "MeshTex_clan_Drath_Drath_campFlag.jpg"};
    for (const CArmy* pArmy : armies)
    {
        const int32_t nArmy = pArmy->GetArmyIndex();
        ASSERT_TRUE(nArmy == 0 || nArmy == 1);
        for (int32_t nFlag = 0; nFlag < 2; ++nFlag)
            EXPECT_EQ(screen.GetArmyFlagTexture(*pArmy, nFlag), CLAN_FLAGS[nArmy]) << nArmy << " " << nFlag;
        EXPECT_NE(screen.GetMeshTextureIDs().count(CLAN_FLAGS[nArmy]), 0u) << "the flags wear another texture";
    }
    EXPECT_GT(screen.GetFlagViewCount(), 0);
    // The tree has no Bexa family flags: the armies' colour flags stand in (red and orange).
    g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;
    for (const CArmy* pArmy : armies)
    {
        const std::string colour = pArmy->GetArmyIndex() == 0 ? "red" : "orange";
        EXPECT_EQ(screen.GetArmyFlagTexture(*pArmy, 0), "MeshTex_FlagBig1_" + colour + "1.bmp");
        EXPECT_EQ(screen.GetArmyFlagTexture(*pArmy, 1), "MeshTex_FlagBig1_" + colour + "2.bmp");
    }
}

// The weather heard and announced, on the battle's own weather: rain or snow above a hundredth
// plays its recording, else fog above 0.00001 the wind's; heavy rain, then heavy snow, is told once
// each, the end of the rain first.
TEST_F(BattleScreenStartTest, TheWeatherIsHeardByItsKindAndHeavyWeatherIsAnnouncedWithTheEndOfTheLast)
{
    CDDModeBattle3D& screen = Start();
    CWeatherParams& weather = screen.GetBattle()->GetBattlefield()->GetWeather();
    const struct
    {
        int32_t nType;
        float fPrecipitation;
        float fFog;
        int32_t nSound;
    } sounds[] = {
        {2, 0.01f, 0.0f, -1},    {2, 0.02f, 0.0f, 33},    {1, 0.02f, 0.0f, 34},    {1, 0.01f, 0.0f, -1},
        {0, 0.9f, 0.0f, -1},     {0, 0.0f, 0.00001f, -1}, {0, 0.0f, 0.00007f, 32}, {2, 0.01f, 0.00007f, 32},
        {2, 0.5f, 0.00007f, 33}, {1, 0.5f, 0.002f, 34},
    };
    for (const auto& c : sounds)
    {
        weather.m_nPrecipitationType = c.nType;
        weather.m_Current.m_fPrecipitation = c.fPrecipitation;
        weather.m_Current.m_fFogDensity = c.fFog;
        EXPECT_EQ(screen.GetWeatherSoundId(), c.nSound) << c.nType << " " << c.fPrecipitation << " " << c.fFog;
    }

    CPopupMsgList& posted = screen.GetBattle()->m_PopupMsgList;
    auto postedIds = [&posted]
    {
        std::vector<int32_t> ids;
        for (const CPopupMsgDataSet* pRecord : posted)
            ids.push_back(pRecord->m_nMessageID);
        return ids;
    };
    posted.DeleteAll(true);
    weather.m_Current.m_fFogDensity = 0.0f;
    weather.m_nPrecipitationType = 2;
    weather.m_Current.m_fPrecipitation = 0.9f;
    screen.AnnounceWeather();
    screen.AnnounceWeather();
    EXPECT_EQ(postedIds(), std::vector<int32_t>{BTTL3D::ANNOUNCE_HEAVY_RAIN}) << "told twice";
    weather.m_nPrecipitationType = 1;
    screen.AnnounceWeather();
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{54, 55, 56}));
    EXPECT_EQ(screen.GetWeatherMessage(), BTTL3D::ANNOUNCE_HEAVY_SNOW);
    // Light snow by day calls for nothing: the last announcement stands.
    weather.m_Current.m_fPrecipitation = 0.1f;
    if (weather.GetLightLevel() >= BTTL3D::NIGHT_LIGHT_LEVEL)
    {
        screen.AnnounceWeather();
        EXPECT_EQ(posted.GetCount(), 3);
    }
    posted.DeleteAll(true);
}
