// The battle screen's passing looks without a window: which soldiers raise dust or splashes and
// with what, how damaged structures smoke, the pools the looks take their ids from and give them
// back to, and on a real battle of the data tree that the looks appear and end while the battle
// runs exactly as it runs without them.
#include "battle/BattleEffectLooks.h"
#include "../datatree/SharedTreeTest.h"
#include "TestClock.h"
#include "battle/BattleSetups.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DEffectView.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherObj.h"
#include "dialogs/DlgHelp.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/SysClock.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/OptionsInfo.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
class CRecordingSink : public IEffectLookSink
{
public:
    void OnLookStarted(const SEffectLook& look) override { started.push_back(look); }
    void OnLookEnded(const SEffectLook& look) override { ended.push_back(look); }
    std::vector<SEffectLook> started;
    std::vector<SEffectLook> ended;
};

class EffectLooksTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Pools.Fill(true); }
    // The looks a unit makes over many steps (its draw skips it on about one step in three).
    std::vector<SEffectLook> LooksOf(const SUnitLookFacts& unit, bool bRaining, int32_t nClimate, int nTries = 30)
    {
        m_Sink.started.clear();
        for (int i = 0; i < nTries; ++i)
            m_Looks.CreateUnitLook(unit, bRaining, nClimate);
        return m_Sink.started;
    }
    static SUnitLookFacts Rider()
    {
        SUnitLookFacts unit;
        unit.bAlive = unit.bActive = true;
        unit.fVisibility = 1.0f;
        unit.nUnitType = 0;
        unit.nActionType = 2;
        unit.dSpeed = 6.0;
        unit.nMomentum = 50;
        unit.ptPosition = CPoint2i(500, 600);
        unit.ptPrevPosition = CPoint2i(494, 600);
        return unit;
    }

    CEffectBillboardPools m_Pools;
    CRecordingSink m_Sink;
    CBattleEffectLooks m_Looks{m_Pools, m_Sink};
};
} // namespace

TEST_F(EffectLooksTest, AGallopingRiderRaisesDustByTheMapsClimateAndHisMomentum)
{
    // Dry map: momentum above 40 raises the dust of the first set, full, fading by 0.93.
    std::vector<SEffectLook> looks = LooksOf(Rider(), false, CBattleEffectLooks::CLIMATE_DRY);
    ASSERT_FALSE(looks.empty());
    EXPECT_LT(looks.size(), 30u) << "one step in three is skipped";
    for (const SEffectLook& look : looks)
    {
        EXPECT_EQ(look.nKind, WEATHER_KIND_DUST);
        EXPECT_GE(look.nBillboardType, CBattleEffectLooks::DUST_TYPES_DRY);
        EXPECT_LE(look.nBillboardType, CBattleEffectLooks::DUST_TYPES_DRY + 3);
        EXPECT_DOUBLE_EQ(look.dGrowth, 1.08);
        EXPECT_DOUBLE_EQ(look.dAlpha, 1.0);
        EXPECT_DOUBLE_EQ(look.dFadeRate, 0.93);
        EXPECT_NEAR(look.dFadeLimit, 0.1, 0.0006);
        EXPECT_EQ(look.nPool, CBattleEffectLooks::DUST_POOL);
        EXPECT_EQ(CPoint2i(static_cast<int32_t>(look.dX), static_cast<int32_t>(look.dY)), CPoint2i(500, 600));
    }
    SUnitLookFacts slow = Rider();
    slow.nMomentum = 40;
    EXPECT_TRUE(LooksOf(slow, false, CBattleEffectLooks::CLIMATE_DRY).empty()) << "momentum 40 is not above 40";
    // Green map: the second set, momentum above 90, alpha by speed.
    EXPECT_TRUE(LooksOf(Rider(), false, CBattleEffectLooks::CLIMATE_GREEN).empty());
    SUnitLookFacts fast = Rider();
    fast.nMomentum = 95;
    fast.dSpeed = 2.0;
    looks = LooksOf(fast, false, CBattleEffectLooks::CLIMATE_GREEN);
    ASSERT_FALSE(looks.empty());
    EXPECT_GE(looks[0].nBillboardType, CBattleEffectLooks::DUST_TYPES_GREEN);
    EXPECT_NEAR(looks[0].dAlpha, 0.66, 1e-9);
    EXPECT_NEAR(looks[0].dGrowth, 0.36, 1e-9);
    // A map of another climate raises none.
    EXPECT_TRUE(LooksOf(fast, false, 4).empty());
}

TEST_F(EffectLooksTest, WhoRaisesNoDustAndWhoSplashesInWaterOrHeavyRain)
{
    struct SCase
    {
        const char* szWhat;
        void (*change)(SUnitLookFacts&);
        bool bRaining;
        int32_t nKind; // 0: no look at all
    };
    const SCase cases[] = {
        {"a charging man on foot", [](SUnitLookFacts& u) { u.nUnitType = 5, u.nActionType = 7; }, false,
         WEATHER_KIND_DUST},
        {"a walking man on foot", [](SUnitLookFacts& u) { u.nUnitType = 5; }, false, 0},
        {"the dead", [](SUnitLookFacts& u) { u.bAlive = false; }, false, 0},
        {"the half seen", [](SUnitLookFacts& u) { u.fVisibility = 0.5f; }, false, 0},
        {"a man on the wall", [](SUnitLookFacts& u) { u.dwState = 0x10; }, false, 0},
        {"a rider in water", [](SUnitLookFacts& u) { u.bInWater = true; }, false, WEATHER_KIND_SPLASH},
        {"a rider in heavy rain", [](SUnitLookFacts&) {}, true, WEATHER_KIND_SPLASH},
        {"a man standing in water", [](SUnitLookFacts& u) { u.bInWater = true, u.nActionType = 0, u.dSpeed = 0.0; },
         false, 0},
        {"a rider on a bridge", [](SUnitLookFacts& u) { u.bInWater = true, u.bOnStructure = true; }, false, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        SUnitLookFacts unit = Rider();
        c.change(unit);
        const std::vector<SEffectLook> looks = LooksOf(unit, c.bRaining, CBattleEffectLooks::CLIMATE_DRY);
        if (c.nKind == 0)
        {
            EXPECT_TRUE(looks.empty());
            continue;
        }
        ASSERT_FALSE(looks.empty());
        EXPECT_EQ(looks[0].nKind, c.nKind);
    }
    // A rider's splash is of the large set, a man's of the small one.
    SUnitLookFacts rider = Rider();
    rider.bInWater = true;
    for (const SEffectLook& look : LooksOf(rider, false, 0))
        EXPECT_LT(look.nBillboardType, CBattleEffectLooks::SMALL_SPLASH_TYPES);
    rider.nUnitType = 5;
    for (const SEffectLook& look : LooksOf(rider, false, 0))
        EXPECT_GE(look.nBillboardType, CBattleEffectLooks::SMALL_SPLASH_TYPES);
}

TEST_F(EffectLooksTest, EveryLookTakesAnIdFromItsPoolAndGivesItBackWhenItHasFaded)
{
    ASSERT_TRUE(m_Looks.CreateDust(CPoint2i(10, 10), 6421, 1.0, 0.93, 1.08, 0.03, 0.1));
    ASSERT_TRUE(m_Looks.CreateSmoke(CPoint2i(10, 10), 6433, 0.9, 0.9, 1.07, 0.1, 0.01, 100.0));
    ASSERT_TRUE(m_Looks.CreateUnitSplash(CPoint2i(10, 10), 0.48, 0.86, true, 0.94, 1.0));
    ASSERT_TRUE(m_Looks.CreateMuzzleSmoke(CPoint2i(10, 10), 20.0));
    const int32_t pools[] = {CBattleEffectLooks::DUST_POOL, CBattleEffectLooks::SMOKE_POOL,
                             CBattleEffectLooks::SPLASH_POOL, CBattleEffectLooks::MUZZLE_SMOKE_POOL};
    for (int32_t nPool : pools)
        EXPECT_EQ(m_Pools.GetCount(nPool), CEffectBillboardPools::GetSize(nPool) - 1) << nPool;
    ASSERT_EQ(m_Sink.started.size(), 4u);
    // The dust from 1.0 by 0.93 a step reaches 0.1 after 32 steps; it grows meanwhile.
    for (int i = 0; i < 31; ++i)
        m_Looks.UpdateLooks(CPoint2i(0, 0));
    EXPECT_EQ(m_Looks.GetLooks().front().nKind, WEATHER_KIND_DUST);
    EXPECT_GT(m_Looks.GetLooks().front().dSize, 0.03 * 10.0);
    for (int i = 0; i < 100; ++i)
        m_Looks.UpdateLooks(CPoint2i(0, 0));
    EXPECT_TRUE(m_Looks.GetLooks().empty());
    ASSERT_EQ(m_Sink.ended.size(), 4u);
    // Each ended once, with the id it started with, and every pool is full again.
    for (const SEffectLook& started : m_Sink.started)
        EXPECT_EQ(std::count_if(m_Sink.ended.begin(), m_Sink.ended.end(),
                                [&](const SEffectLook& e) { return e.nId == started.nId; }),
                  1);
    for (int32_t nPool : pools)
        EXPECT_EQ(m_Pools.GetCount(nPool), CEffectBillboardPools::GetSize(nPool)) << nPool;
    // The smoke rose as it drifted.
    const auto smoke = std::find_if(m_Sink.ended.begin(), m_Sink.ended.end(),
                                    [](const SEffectLook& e) { return e.nKind == WEATHER_KIND_SMOKE; });
    ASSERT_NE(smoke, m_Sink.ended.end());
    EXPECT_GT(smoke->dHeight, 300.0);
}

TEST_F(EffectLooksTest, AnEmptyPoolOrASwitchedOffEffectMakesNothing)
{
    m_Pools.Clear(true);
    EXPECT_FALSE(m_Looks.CreateDust(CPoint2i(10, 10), 6421, 1.0, 0.93, 1.08, 0.03, 0.1));
    EXPECT_FALSE(m_Looks.CreateMuzzleSmoke(CPoint2i(10, 10), 20.0));
    m_Pools.Fill(true);
    m_Looks.SetSwitches(false, false);
    EXPECT_FALSE(m_Looks.CreateDust(CPoint2i(10, 10), 6421, 1.0, 0.93, 1.08, 0.03, 0.1));
    EXPECT_FALSE(m_Looks.CreateUnitSplash(CPoint2i(10, 10), 0.48, 0.86, true, 0.94, 1.0));
    EXPECT_FALSE(m_Looks.CreateSmoke(CPoint2i(10, 10), 6433, 0.9, 0.9, 1.07, 0.1, 0.01, 100.0));
    EXPECT_TRUE(m_Sink.started.empty());
    EXPECT_EQ(m_Pools.GetCount(CBattleEffectLooks::DUST_POOL), CEffectBillboardPools::GetSize(0));
}

TEST_F(EffectLooksTest, FireThresholdsByTheStructuresKind)
{
    struct SCase
    {
        DWORD dwType;
        int32_t nLow;
        int32_t nHigh;
    };
    const SCase cases[] = {
        // A tower or camp alone is no burnable kind.
        {0, 1000, 1000},
        {TERRAIN_TOWER, 1000, 1000},
        {TERRAIN_CAMP, 1000, 1000},
        {TERRAIN_TYPE_KEEP, 500, 1000},
        {TERRAIN_STRUCTURE | TERRAIN_TOWER, 500, 1000},
        {TERRAIN_MAP_OBJECT | TERRAIN_CAMP, 500, 1000},
        {TERRAIN_MAP_OBJECT, 125, 600},
        {TERRAIN_FIRE_SOURCE, 125, 500},
        {TERRAIN_MAP_OBJECT | TERRAIN_FIRE_SOURCE, 125, 600},
        {TERRAIN_GATE_A, 500, 1000},
        {TERRAIN_GATE_B, 500, 1000},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CBattleEffectLooks::GetFireThresholdLow(c.dwType), c.nLow) << std::hex << c.dwType;
        EXPECT_EQ(CBattleEffectLooks::GetFireThresholdHigh(c.dwType), c.nHigh) << std::hex << c.dwType;
    }
}

TEST_F(EffectLooksTest, ABatteredGateSmokesThickerOnceHalfBrokenAndAnUnhurtOneNotAtAll)
{
    CTerrain gate;
    gate.m_dwTypeFlags = TERRAIN_GATE_A;
    for (int i = 0; i < 40; ++i)
        gate.m_PointListA.AddTail(CPoint2i(100 + i, 200));
    struct SCase
    {
        int32_t nHitPoints;
        double dEndAlpha; // < 0: no smoke
    };
    for (const SCase& c : {SCase{400, 0.03}, SCase{700, 0.01}, SCase{1000, -1.0}})
    {
        SCOPED_TRACE(c.nHitPoints);
        gate.m_nHitPoints = c.nHitPoints;
        m_Sink.started.clear();
        m_Looks.CreateStructureSmoke(gate);
        if (c.dEndAlpha < 0)
        {
            EXPECT_TRUE(m_Sink.started.empty());
            continue;
        }
        // About half the points smoke (a draw of at most 50 in 100).
        EXPECT_GT(m_Sink.started.size(), 8u);
        EXPECT_LT(m_Sink.started.size(), 32u);
        for (const SEffectLook& look : m_Sink.started)
        {
            EXPECT_EQ(look.nKind, WEATHER_KIND_SMOKE);
            EXPECT_DOUBLE_EQ(look.dFadeLimit, c.dEndAlpha);
            EXPECT_DOUBLE_EQ(look.dGrowth, 1.09);
        }
    }
}

TEST(EffectViewTest, TheHazeFollowsTheFogAndTheFlamesCycleTheirFrames)
{
    EXPECT_FLOAT_EQ(CDDModeBattle3DEffectView::GetFogEnd(0.00007f, true), CDDModeBattle3DEffectView::CLEAR_FOG_END);
    EXPECT_FLOAT_EQ(CDDModeBattle3DEffectView::GetFogEnd(0.0018f, false), CDDModeBattle3DEffectView::CLEAR_FOG_END);
    EXPECT_FLOAT_EQ(CDDModeBattle3DEffectView::GetFogEnd(0.0f, true), CDDModeBattle3DEffectView::CLEAR_FOG_END);
    // Denser fog, nearer haze: dense fog hides far less than mist.
    EXPECT_LT(CDDModeBattle3DEffectView::GetFogEnd(0.0018f, true), CDDModeBattle3DEffectView::GetFogEnd(0.0005f, true));
    EXPECT_LT(CDDModeBattle3DEffectView::GetFogEnd(0.0005f, true),
              CDDModeBattle3DEffectView::GetFogEnd(0.00012f, true));
    EXPECT_EQ(CDDModeBattle3DEffectView::GetFireFrame(0, 7), 7);
    EXPECT_EQ(CDDModeBattle3DEffectView::GetFireFrame(9, 7), 0);
    EXPECT_EQ(CDDModeBattle3DEffectView::GetFireFrame(29, 0), 9);
    EXPECT_EQ(CDDModeBattle3DEffectView::GetFireFrame(30, 0), 0);
}

namespace
{
class EffectLooksBattleTest : public CSharedTreeTest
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
        SYS_SetTimeSource(nullptr);
        g_pRenderer = m_pPreviousRenderer;
        g_dwEditionFlags = m_dwFlags;
    }
    static std::unique_ptr<CDDModeBattle3D> Start(const char* szReplay)
    {
        auto* pSetup = new CBattleInfo;
        pSetup->SetReplayName(szReplay);
        pSetup->m_bPlayReplay = 1;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pSetup;
        auto pScreen = std::make_unique<CDDModeBattle3D>(pRecord);
        pScreen->Init();
        return pScreen;
    }
    // Passes of ten steps until the step count or the battle's end.
    static void Run(CDDModeBattle3D& screen, int32_t nSteps)
    {
        screen.SetStepsPerPass(CDDModeBattle3D::MAX_STEPS_PER_PASS);
        screen.Action();
        while (screen.GetStepCount() < nSteps && !screen.IsModeChangePending())
        {
            g_dwNow += screen.GetStepInterval();
            screen.Action();
        }
    }

    CNullRenderer m_renderer;

private:
    CRenderer* m_pPreviousRenderer = nullptr;
    DWORD m_dwFlags = 0;
};
} // namespace

TEST_F(EffectLooksBattleTest, TheFieldReplayRaisesDustWhoseIdsComeBackAndLeavesTheBattleAsItIs)
{
    constexpr int32_t STEPS = 600;
    std::unique_ptr<CDDModeBattle3D> pScreen = Start("field_battle");
    ASSERT_FALSE(pScreen->IsModeChangePending());
    ASSERT_NE(pScreen->GetEffectView(), nullptr);
    // Count every look that starts and ends by watching the pools and the looks as the battle runs.
    const CDDModeBattle3DEffectView& view = *pScreen->GetEffectView();
    int32_t nMostDust = 0;
    pScreen->SetStepsPerPass(CDDModeBattle3D::MAX_STEPS_PER_PASS);
    pScreen->Action();
    while (pScreen->GetStepCount() < STEPS && !pScreen->IsModeChangePending())
    {
        g_dwNow += pScreen->GetStepInterval();
        pScreen->Action();
        int32_t nDust = 0;
        for (const SEffectLook& look : view.GetLooks().GetLooks())
            nDust += look.nKind == WEATHER_KIND_DUST;
        nMostDust = std::max(nMostDust, nDust);
    }
    ASSERT_GE(pScreen->GetStepCount(), STEPS);
    EXPECT_GT(nMostDust, 0) << "riders and charges raise dust on the field";
    const uint64_t nHash = pScreen->GetBattle()->Hash();
    // Every live look has its billboard and takes one id of its pool.
    int32_t nLive = 0;
    for (const SEffectLook& look : view.GetLooks().GetLooks())
    {
        EXPECT_NE(pScreen->GetScrollScene()->GetBillboardInst(look.nId), nullptr) << look.nId;
        nLive += look.nPool == CBattleEffectLooks::DUST_POOL;
    }
    EXPECT_EQ(pScreen->GetEffectPools().GetCount(CBattleEffectLooks::DUST_POOL),
              CEffectBillboardPools::GetSize(CBattleEffectLooks::DUST_POOL) - nLive);
    pScreen.reset();

    // The same replay with every look switched off: the battle is the same at the same step.
    std::unique_ptr<CDDModeBattle3D> pBare = Start("field_battle");
    ASSERT_NE(pBare->GetEffectView(), nullptr);
    pBare->GetEffectView()->SetSwitches(false, false, false);
    Run(*pBare, STEPS);
    // A gun's muzzle smoke answers to no switch: it marks the shot itself.
    for (const SEffectLook& look : pBare->GetEffectView()->GetLooks().GetLooks())
        EXPECT_EQ(look.nPool, CBattleEffectLooks::MUZZLE_SMOKE_POOL) << look.nKind;
    EXPECT_EQ(pBare->GetBattle()->Hash(), nHash);
}

TEST_F(EffectLooksTest, ASwitchTurnedOffEndsItsRunningLooksAndGivesTheirIdsBack)
{
    ASSERT_TRUE(m_Looks.CreateDust(CPoint2i(10, 10), 6421, 1.0, 0.93, 1.08, 0.03, 0.1));
    ASSERT_TRUE(m_Looks.CreateUnitSplash(CPoint2i(20, 10), 0.48, 0.86, true, 0.94, 1.0));
    ASSERT_TRUE(m_Looks.CreateSmoke(CPoint2i(30, 10), 6433, 0.9, 0.9, 1.07, 0.1, 0.01, 100.0));
    ASSERT_TRUE(m_Looks.CreateMuzzleSmoke(CPoint2i(40, 10), 20.0));
    const auto kinds = [this]()
    {
        std::vector<int32_t> out;
        for (const SEffectLook& look : m_Looks.GetLooks())
            out.push_back(look.nKind);
        return out;
    };
    // Dust off: the dust and the splash leave at once, their ids back; smoke and the muzzle's puff stay.
    m_Looks.SetSwitches(false, true);
    ASSERT_EQ(m_Sink.ended.size(), 2u);
    EXPECT_EQ(m_Sink.ended[0].nKind, WEATHER_KIND_DUST);
    EXPECT_EQ(m_Sink.ended[1].nKind, WEATHER_KIND_SPLASH);
    EXPECT_EQ(m_Pools.GetCount(CBattleEffectLooks::DUST_POOL),
              CEffectBillboardPools::GetSize(CBattleEffectLooks::DUST_POOL));
    EXPECT_EQ(m_Pools.GetCount(CBattleEffectLooks::SPLASH_POOL),
              CEffectBillboardPools::GetSize(CBattleEffectLooks::SPLASH_POOL));
    EXPECT_EQ(kinds(), (std::vector<int32_t>{WEATHER_KIND_SMOKE, WEATHER_KIND_DUST_VARIANT}));
    // Fire off as well: the smoke goes; the muzzle's puff belongs to no switch.
    m_Looks.SetSwitches(false, false);
    EXPECT_EQ(kinds(), (std::vector<int32_t>{WEATHER_KIND_DUST_VARIANT}));
    EXPECT_EQ(m_Pools.GetCount(CBattleEffectLooks::SMOKE_POOL),
              CEffectBillboardPools::GetSize(CBattleEffectLooks::SMOKE_POOL));
    // Back on: nothing comes back by itself, new looks start again.
    m_Looks.SetSwitches(true, true);
    EXPECT_EQ(m_Sink.ended.size(), 3u);
    EXPECT_TRUE(m_Looks.CreateDust(CPoint2i(10, 10), 6421, 1.0, 0.93, 1.08, 0.03, 0.1));
}

// The player turns the dust off in the Esc menu while a battle raises it: once the menu closes the
// clouds are gone from the field and no new ones rise; turned on again, the looks make dust again.
TEST_F(EffectLooksBattleTest, TheEscMenuSwitchesTheRunningDustOffAndOnAgain)
{
    // The program's options are put back however the test ends.
    struct SOptionsBack
    {
        COptionsInfo* pSaved = g_pOptionsInfo;
        ~SOptionsBack() { g_pOptionsInfo = pSaved; }
    } back;
    COptionsInfo options;
    // A player who has seen the battle's help: its pages would hold the steps.
    options.m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
    g_pOptionsInfo = &options;
    std::unique_ptr<CDDModeBattle3D> pScreen = Start("field_battle");
    ASSERT_NE(pScreen->GetEffectView(), nullptr);
    const CBattleEffectLooks& looks = pScreen->GetEffectView()->GetLooks();
    const auto countDust = [&looks]()
    {
        return std::count_if(looks.GetLooks().begin(), looks.GetLooks().end(),
                             [](const SEffectLook& look) { return look.nKind == WEATHER_KIND_DUST; });
    };
    int32_t nSteps = 0;
    while (countDust() == 0 && nSteps < 900 && !pScreen->IsModeChangePending())
        Run(*pScreen, nSteps += 50);
    ASSERT_GT(countDust(), 0) << "no dust rose";

    options.m_bDust = 0;
    pScreen->OpenEscMenu(true, true, 0);
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    pScreen->CloseDialog();
    EXPECT_EQ(countDust(), 0);
    EXPECT_EQ(pScreen->GetEffectPools().GetCount(CBattleEffectLooks::DUST_POOL),
              CEffectBillboardPools::GetSize(CBattleEffectLooks::DUST_POOL));
    Run(*pScreen, nSteps += 100);
    EXPECT_EQ(countDust(), 0);

    options.m_bDust = 1;
    pScreen->OpenEscMenu(true, true, 0);
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    pScreen->CloseDialog();
    EXPECT_TRUE(looks.IsDustOn());
    EXPECT_TRUE(looks.IsFireOn());
}
