// The network battle that the command line starts: the set-up given to both programs made into one
// battle of the two players, the wait for the other player before the program ends with the
// battle, and a start whose set-up file does not read, which leaves for the menu without opening
// a session.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DNetworkStart.h"
#include "foundation/SysClock.h"
#include "shell/DDInterModeData.h"
#include "shell/DPlayManager.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "support/TempFolder.h"
#include "ui/NullRenderer.h"
#include "ui/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The two ids differ from each other and from the army numbers 0 and 1, so a mix-up of player and
// army shows in the comparisons below.
constexpr DPNID HOST_ID = 1;
constexpr DPNID GUEST_ID = 7;

// A set-up with the nations of the given armies (the others absent).
void MakeSetup(CBattleInfo& setup, std::initializer_list<int32_t> armies)
{
    for (int32_t nArmy : armies)
    {
        // The nation is the army's number plus one: armies {0, 1, 2} get nations 1, 2 and 3. Each
        // begins as a computer army with the default form list off, so a test can see which armies
        // MakeNetworkSetup has changed.
        setup.m_aArmies[nArmy].m_nNationID = nArmy + 1;
        setup.m_aArmies[nArmy].m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        setup.m_aArmies[nArmy].m_bShouldUseDefaultArmyFormList = false;
    }
    setup.m_anSeeds[0] = 11;
}
} // namespace

TEST(NetworkStart, TheSetUpBecomesOneBattleOfTheTwoPlayersOnTheirArmies)
{
    for (const bool bSeed : {false, true})
    {
        SCOPED_TRACE(bSeed);
        CBattleInfo setup;
        MakeSetup(setup, {0, 1, 2});
        CNetBattleStartInfo info;
        info.m_bSeedGiven = bSeed;
        // The seed is filled in on both passes, so only m_bSeedGiven can decide: without it the
        // set-up's own 11 stays, with it 5757 takes its place.
        info.m_dwSeed = 5757;
        // The player records are owned here, outside the set-up, and the vector stays in scope
        // while the session slots are read below.
        std::vector<std::unique_ptr<CMultiPlayerInfo>> players;
        std::string strWhy;
        ASSERT_TRUE(CDDModeBattle3DNetworkStart::MakeNetworkSetup(setup, HOST_ID, GUEST_ID, info, players, strWhy));
        EXPECT_EQ(setup.m_nBattleKind, CBattleInfo::KIND_NETWORK);
        EXPECT_EQ(setup.m_anSeeds[0], bSeed ? 5757 : 11);
        const DPNID ids[2] = {HOST_ID, GUEST_ID};
        for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        {
            const CArmyInfo& army = setup.m_aArmies[nArmy];
            EXPECT_TRUE(army.m_Player.IsHuman()) << nArmy;
            EXPECT_EQ(army.m_Player.m_nPlayerID, static_cast<int32_t>(ids[nArmy]));
            EXPECT_TRUE(army.m_bShouldUseDefaultArmyFormList) << "both sides build the army alike";
        }
        EXPECT_FALSE(setup.m_aArmies[2].m_Player.IsHuman()) << "a third army stays the computer's";
        // The players in their session slots: the host first, each with his army.
        std::vector<std::pair<DPNID, int32_t>> listed;
        for (const CMultiPlayerInfo* pPlayer : setup.m_MultiSetup.m_firstPlayers)
        {
            listed.emplace_back(pPlayer->m_dpnid, pPlayer->m_nArmy);
            // The order key equals the army number, 0 for the host and 1 for the guest.
            EXPECT_EQ(pPlayer->m_nOrderKey, pPlayer->m_nArmy);
        }
        EXPECT_EQ(listed, (std::vector<std::pair<DPNID, int32_t>>{{HOST_ID, 0}, {GUEST_ID, 1}}));
    }
}

TEST(NetworkStart, ASetUpWithoutAnArmyForEachPlayerIsRefused)
{
    for (const int32_t nOnly : {0, 1})
    {
        CBattleInfo setup;
        // Army 3 is there on both passes, so the set-up does have two armies. It is refused
        // because the players need armies 0 and 1 themselves, and one of those is absent.
        MakeSetup(setup, {nOnly, 3});
        CNetBattleStartInfo info;
        std::vector<std::unique_ptr<CMultiPlayerInfo>> players;
        std::string strWhy;
        EXPECT_FALSE(CDDModeBattle3DNetworkStart::MakeNetworkSetup(setup, HOST_ID, GUEST_ID, info, players, strWhy));
        EXPECT_FALSE(strWhy.empty());
        // A refusal gives its reason in strWhy and does not leave the set-up marked as a network
        // battle.
        EXPECT_NE(setup.m_nBattleKind, CBattleInfo::KIND_NETWORK);
    }
}

TEST(NetworkStart, AfterTheBattleTheProgramWaitsForTheOtherPlayerToLeaveOrForTheGraceTime)
{
    CDDModeBattle3DNetworkStart waiting(std::make_unique<CNetBattleStartInfo>());
    const DWORD dwStart = 0xFFFFF000; // the clock wraps during the wait
    // The first call starts the wait at the time it is given, and the grace time counts from
    // there: one millisecond short still waits, the full time quits. DWORD sums wrap at 32 bits,
    // so only the elapsed difference can be compared, not an absolute end time.
    EXPECT_FALSE(waiting.IsTimeToQuit(false, dwStart));
    EXPECT_FALSE(waiting.IsTimeToQuit(false, dwStart + CDDModeBattle3DNetworkStart::QUIT_GRACE_MS - 1));
    EXPECT_TRUE(waiting.IsTimeToQuit(false, dwStart + CDDModeBattle3DNetworkStart::QUIT_GRACE_MS));
    // A fresh object, since the first one has already begun its wait. With the other player gone
    // the very first call says quit, whatever the clock shows.
    CDDModeBattle3DNetworkStart left(std::make_unique<CNetBattleStartInfo>());
    EXPECT_TRUE(left.IsTimeToQuit(true, 5));
}

TEST(NetworkStart, ASetUpFileThatDoesNotReadLeavesForTheMenuWithoutASession)
{
    CTempFolder folder;
    CNullRenderer renderer;
    CRenderer* pPrevious = g_pRenderer;
    g_pRenderer = &renderer;
    // With no session manager before the loop, the null check after Init proves that the screen
    // made none.
    ASSERT_EQ(g_pDPlayManager, nullptr);
    // The null entry stands for a file that does not exist, the other for one that exists but does
    // not parse. The cast gives both entries one type, which the braced list needs.
    for (const char* pBytes : {static_cast<const char*>(nullptr), "BSET but not a set-up"})
    {
        if (pBytes)
            folder.WriteBytes("broken.bts", pBytes);
        // The info travels in the record's m_pData and the record goes to the screen's
        // constructor; the test deletes neither.
        auto* pInfo = new CNetBattleStartInfo;
        pInfo->m_bHost = true;
        pInfo->m_strAddress = "127.0.0.1";
        pInfo->m_strSetupFile = pBytes ? "broken.bts" : "missing.bts";
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        CDDModeBattle3D screen(pRecord);
        screen.Init();
        // These two are assertions because the next check reads through the pointer.
        ASSERT_TRUE(screen.IsModeChangePending());
        ASSERT_NE(screen.GetInterModeData(), nullptr);
        EXPECT_EQ(screen.GetInterModeData()->m_nNextMode, MODE_MENU);
        EXPECT_EQ(g_pDPlayManager, nullptr) << "no session for a battle that cannot be read";
        EXPECT_EQ(screen.GetBattle(), nullptr);
    }
    // The null renderer is a local of this test, so the global gets its earlier value back before
    // that object goes.
    g_pRenderer = pPrevious;
}
