// The army's morale drum: its limit, the boost of a beat, lost flags and its sound.
#include "units/MoraleDrum.h"

#include "battlefield/BattlefieldView.h"
#include "foundation/BattleGlobals.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for the battlefield view and records what the drum asks it to play. It keeps the ID of
// each sound, but only the latest volume and pan.
class CDrumView : public CBattlefieldView
{
public:
    void PlaySound(int32_t nSoundID, DWORD, int32_t nVolume, int32_t nPan, const CPoint2i&) override
    {
        m_aSounds.push_back(nSoundID);
        m_nVolume = nVolume;
        m_nPan = nPan;
    }
    std::vector<int32_t> m_aSounds;
    int32_t m_nVolume = -1;
    int32_t m_nPan = -1;
};

class MoraleDrumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The drum stamps each counted beat with the global frame, so the tests expect 250 as the
        // last use.
        g_nFrame = 250;
        owners.army.m_nAverageMorale = 2000;
        drum.Init(&owners.army);
    }
    // The frame counter is global and would otherwise carry over into the next test.
    void TearDown() override { g_nFrame = 0; }

    // The drum keeps a pointer to this army, so the army is declared first and outlives it.
    SUnitOwners owners;
    CMoraleDrum drum;
};
} // namespace

TEST_F(MoraleDrumTest, ThreeBeatsThenNone)
{
    EXPECT_EQ(drum.GetLastUseFrame(), -10000);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(drum.Use(), 125);
    EXPECT_EQ(drum.GetUses(), 3);
    // Beats add up in the army: 3 x 125 = 375.
    EXPECT_EQ(owners.army.m_nMoraleChange, 375);
    // Moving the frame on shows that a refused beat leaves the old stamp of 250.
    g_nFrame = 900;
    EXPECT_EQ(drum.Use(), CMoraleDrum::RESULT_NO_BEAT);
    EXPECT_EQ(drum.GetUses(), 3);
    EXPECT_EQ(drum.GetLastUseFrame(), 250);
    EXPECT_EQ(owners.army.m_nMoraleChange, 375);
}

TEST_F(MoraleDrumTest, TheGeneralsNationGivesSixBeats)
{
    // Set after Init, so the limit has to follow the army's current value.
    owners.army.m_dwGeneralNation = 0x1000;
    EXPECT_EQ(drum.GetUseLimit(), 6);
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_GE(drum.Use(), 0);
    EXPECT_EQ(drum.Use(), CMoraleDrum::RESULT_NO_BEAT);
}

TEST_F(MoraleDrumTest, TheBoostFollowsTheArmysMoraleAndTheGeneral)
{
    struct SCase
    {
        int32_t nMorale;
        bool bGeneral;
        int32_t nExpected;
    };
    // Without a general F = 0.25: 2000 gives B = 500 and 125. With a general whose command factor is
    // 0.7 x 0.5 = 0.35 (leadership 50 as general, no division commander), F = 0.6: 0.6 x 500.
    const SCase cases[] = {{2000, false, 125}, {0, false, 0}, {1003, false, 62}, {2000, true, 300}};
    for (const SCase& c : cases)
    {
        // A fresh army and drum for each case keep earlier beats out of the count.
        SUnitOwners army;
        army.army.m_nAverageMorale = c.nMorale;
        CTestCommander general;
        general.m_nLeadership = 50;
        SUnitOwners generalOwners(9, 0, 0);
        generalOwners.division.m_pCommander = &general;
        auto pGeneral = generalOwners.MakeUnit(0, 1);
        generalOwners.army.m_pGeneral = pGeneral.get();
        if (c.bGeneral)
            army.army.m_pGeneral = pGeneral.get();
        CMoraleDrum one;
        one.Init(&army.army);
        EXPECT_EQ(one.Use(), c.nExpected) << c.nMorale << " " << c.bGeneral;
        EXPECT_EQ(one.GetUses(), 1);
    }
}

TEST_F(MoraleDrumTest, ALostFlagKeepsAHumanArmysBeatOnEveryPeer)
{
    owners.army.m_bFlagLost = true;
    // The human army's beat is kept whether or not it is this peer's army.
    for (bool bLocal : {true, false})
    {
        owners.army.m_bLocal = bLocal;
        EXPECT_EQ(drum.Use(), CMoraleDrum::RESULT_FLAG_LOST);
        EXPECT_EQ(drum.GetUses(), 0);
    }
    // For an army that is not human the beat is spent: it counts and stamps the frame, but adds no
    // morale.
    owners.army.m_bHuman = false;
    EXPECT_EQ(drum.Use(), 0);
    EXPECT_EQ(drum.GetUses(), 1);
    EXPECT_EQ(drum.GetLastUseFrame(), 250);
    EXPECT_EQ(owners.army.m_nMoraleChange, 0);
}

TEST_F(MoraleDrumTest, TheBeatSoundsThroughTheViewSofterForOtherArmies)
{
    // Without a view the beat still gives its boost, just silently.
    EXPECT_EQ(drum.Use(), 125);
    CDrumView view;
    drum.SetSoundView(&view);
    // Init leaves the sound view in place, as the next beat is heard through it.
    drum.Init(&owners.army);
    owners.army.m_nVolume = 90;
    EXPECT_EQ(drum.Use(), 125);
    // One sound for two beats, since the first came before the view was set.
    EXPECT_EQ(view.m_aSounds, std::vector<int32_t>{0});
    EXPECT_EQ(view.m_nVolume, 90);
    EXPECT_EQ(view.m_nPan, 10000);
    owners.army.m_bLocal = false;
    EXPECT_EQ(drum.Use(), 125);
    EXPECT_EQ(view.m_nVolume, 85);
}
