// The battle object as it is built from a set-up: which army is the local player's.
#include "BattleSetups.h"
#include "battle/Battle.h"

#include <gtest/gtest.h>

// A later match replaces an earlier one, so slots 1 and 3 give 3. In a playback even a slot with
// the local player's id gives -1.
TEST(BattleLifetimeTest, LocalArmyIsTheLastHumanLocalSlotAndNoneInAPlayback)
{
    struct SCase
    {
        const char* szName;
        std::vector<int32_t> humanSlots;
        bool bPlayback;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {"no set-up human", {}, false, -1},
        {"slot 2", {2}, false, 2},
        {"slots 1 and 3", {1, 3}, false, 3},
        {"playback", {1}, true, -1},
    };
    for (const SCase& c : cases)
    {
        CBattleInfo setup;
        // Makes each slot a computer's first, so that only the slots named by the case can match.
        for (int32_t nSlot = 0; nSlot < CBattleInfo::ARMY_COUNT; ++nSlot)
            setup.m_aArmies[nSlot].m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        // Set before the battle is constructed, since the constructor picks the local army by this
        // id.
        g_nLocalPlayerID = CBattleSetupFixture::LOCAL_PLAYER_ID;
        for (int32_t nSlot : c.humanSlots)
        {
            setup.m_aArmies[nSlot].m_Player.m_eType = CPlayer::PLAYER_HUMAN;
            setup.m_aArmies[nSlot].m_Player.m_nPlayerID = CBattleSetupFixture::LOCAL_PLAYER_ID;
        }
        setup.m_bPlayReplay = c.bPlayback ? 1 : 0;
        CBattle battle(&setup);
        EXPECT_EQ(battle.m_nLocalArmyIndex, c.nExpected) << c.szName;
    }
    // A battle may be built without a set-up and then has no local army.
    CBattle empty(nullptr);
    EXPECT_EQ(empty.m_nLocalArmyIndex, -1);
}
