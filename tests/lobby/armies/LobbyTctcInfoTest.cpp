// The record the lobby hands to the preparation screens of a network battle.
#include "lobby/LobbyTctcInfo.h"
#include "units/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// What differs between the two players of a case; MakeLobbyPlayer gives both the same name and the
// same host flag.
struct SLobbyRecordPlayer
{
    DPNID id;
    int32_t nSlot;
    int32_t nNation;
    int32_t nColour;
};

// Both players come out with DPNPLAYER_HOST set, the guest included, so the host-bit check at the
// end of the test fails if FillTctcInfo hands the flags on unchanged. The caller owns the result.
std::unique_ptr<CMultiPlayerInfo> MakeLobbyPlayer(const SLobbyRecordPlayer& p)
{
    auto pPlayer = std::make_unique<CMultiPlayerInfo>();
    pPlayer->m_dpnid = p.id;
    pPlayer->m_nOrderKey = p.nSlot;
    pPlayer->m_nNation = p.nNation;
    pPlayer->m_nColour = p.nColour;
    SDPNPlayerInfo info;
    info.pwszName = u"Someone";
    // The lobby's records may carry a stale host bit: only the session's host keeps it.
    info.dwPlayerFlags = DPNPLAYER_HOST;
    pPlayer->SetPlayerInfo(&info);
    return pPlayer;
}

TEST(LobbyTctcInfoTest, TheSidesMapAndFacingsGoIntoTheRecord)
{
    // A code is the facing counted in eighths of a circle and turned half round: 180 gives 180 /
    // 45 + 4 = 8, which wraps to 0, and 90 gives 2 + 4 = 6. Where a castle row's direction is
    // used, it is side B's code and A gets the opposite one, so 2 makes B 2 and A 6. Castle_field
    // and the north-attack map carry a direction too, yet expect fixed facings. The odd direction
    // 3 expects both angles at 0 and no code for A.
    const struct
    {
        const char* what;
        SLobbyBattleMap map;
        bool bSideBComputer;
        float fFacingA, fFacingB;
        int32_t nCodeA, nCodeB;
    } cases[] = {
        {"open field", {"bttl_data_TerrainData_Cirn_F3", 53, false, -1}, false, 180.0f, 0.0f, 0, 4},
        {"castle map facing east", {"bttl_data_TerrainData_Cirn_C7", 7, true, 2}, false, 90.0f, 270.0f, 6, 2},
        {"castle map facing west", {"bttl_data_TerrainData_Cirn_C8", 8, true, 6}, true, 270.0f, 90.0f, 2, 6},
        {"castle map without a code", {"bttl_data_TerrainData_Cirn_C9", 9, true, -1}, false, 180.0f, 0.0f, 0, 4},
        {"a name with Castle", {"Castle_field", 3, true, 2}, false, 180.0f, 0.0f, 0, 4},
        {"the north-attack map", {LOBBY_NORTH_ATTACK_MAP, 12, false, 6}, false, 0.0f, 180.0f, 4, 0},
        {"an odd direction", {"bttl_data_TerrainData_Cirn_C5", 5, true, 3}, false, 0.0f, 0.0f, -1, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The team-0 player holds lobby slot 1: he is side A (army 0) all the same.
        auto pGuest = MakeLobbyPlayer({200, 1, 3, 7});
        // The host holds slot 0 but plays side B, so an army number taken from the slot or from
        // being host would come out wrong.
        auto pHost = MakeLobbyPlayer({100, 0, 1, 4});
        SLobbySides sides;
        sides.a = {pGuest.get(), 1, false};
        sides.b = {pHost.get(), 0, c.bSideBComputer};
        CTctcInfo record;
        std::vector<std::unique_ptr<CMultiPlayerInfo>> players;
        // The lords stand in army order, A's 150001 first. The 100 is the host's id, which decides
        // whose copy keeps the host bit.
        CLobbyTctcInfo::FillTctcInfo(record, sides, c.map, {150001, 50012}, 100, players);

        EXPECT_EQ(record.m_nGameType, CLobbyTctcInfo::GAME_TYPE_NETWORK);
        EXPECT_EQ(record.m_nPersonListFileID, 3732);
        EXPECT_EQ(record.m_nNumArmies, 2);
        EXPECT_STREQ(record.m_strBattleMapName.GetText(), c.map.pName);
        EXPECT_EQ(record.m_nBattleMapID, c.map.nMapID);
        EXPECT_FLOAT_EQ(record.m_aArmyFacing[0].GetAngle(), c.fFacingA);
        EXPECT_FLOAT_EQ(record.m_aArmyFacing[1].GetAngle(), c.fFacingB);
        EXPECT_EQ(record.m_aDeploymentEdge[0], c.nCodeA);
        EXPECT_EQ(record.m_aDeploymentEdge[1], c.nCodeB);
        // Armies 2 and 3 take no part and must read -1. The tables have four entries, so
        // ARMY_COUNT must not grow past four without them.
        const int32_t anNation[] = {3, 1, -1, -1};
        const int32_t anLord[] = {150001, 50012, -1, -1};
        for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
        {
            EXPECT_EQ(record.m_aNationID[i], anNation[i]) << i;
            EXPECT_EQ(record.m_aLordID[i], anLord[i]) << i;
        }
        EXPECT_EQ(record.m_aNationColor[0], 7);
        EXPECT_EQ(record.m_aNationFlagID[1], 1);
        EXPECT_EQ(record.m_aCivilization[0], 6);
        const CPlayer& playerA = record.m_PlayerSet.m_aPlayers[0];
        const CPlayer& playerB = record.m_PlayerSet.m_aPlayers[1];
        EXPECT_EQ(playerA.m_nPlayerID, 200);
        EXPECT_EQ(playerA.m_eType, CPlayer::PLAYER_HUMAN);
        EXPECT_EQ(playerB.m_eType, c.bSideBComputer ? CPlayer::PLAYER_COMPUTER : CPlayer::PLAYER_HUMAN);
        // Relations are indexed by army, and an army counts as allied to itself.
        EXPECT_EQ(playerA.m_aRelation[0], CPlayer::RELATION_ALLIED);
        EXPECT_EQ(playerA.m_aRelation[1], CPlayer::RELATION_HOSTILE);
        EXPECT_EQ(playerB.m_aRelation[0], CPlayer::RELATION_HOSTILE);
        EXPECT_EQ(playerB.m_aRelation[1], CPlayer::RELATION_ALLIED);

        // The players of the record: copies that know their army; only the host has the host bit.
        CMultiSetupInfo& setup = record.m_MultiSetupInfo;
        ASSERT_EQ(setup.m_firstPlayers.GetCount() + setup.m_secondPlayers.GetCount(), 2);
        // A computer side B moves its player to the second list, leaving one in the first; the sum
        // stays two either way.
        EXPECT_EQ(setup.m_secondPlayers.GetCount(), c.bSideBComputer ? 1 : 0);
        ASSERT_EQ(players.size(), 2u);
        for (const auto& pCopy : players)
        {
            // The record must not point at the lobby's own players, which here are gone at the end
            // of each case.
            EXPECT_NE(pCopy.get(), pHost.get());
            EXPECT_NE(pCopy.get(), pGuest.get());
            EXPECT_EQ(pCopy->m_nArmy, pCopy->m_dpnid == 200 ? 0 : 1);
            EXPECT_EQ((pCopy->GetPlayerFlags() & DPNPLAYER_HOST) != 0, pCopy->m_dpnid == 100);
        }
    }
}

} // namespace
