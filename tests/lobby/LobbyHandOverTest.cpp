/*
 * Checks what the lobby works out for a battle: which two players stand against each other, and
 * which way each side faces. The sides come from the players' teams in the slots. The facings come
 * from an attack direction, which is itself chosen from the map's name, its castle flag and its
 * code.
 */
#include "lobby/LobbyHandOver.h"

#include <gtest/gtest.h>

TEST(LobbyHandOverTest, SidesAreTheFirstPlayerOfEachTeamInSlotOrder)
{
    SDPNPlayerInfo info;
    info.pwszName = u"Player";
    CMultiSetupSlots slots;
    CMultiPlayerInfo* pHost = slots.AddHumanPlayer(info, 1, true, true);
    slots.CycleSlotState(1, false);
    CMultiPlayerInfo* pComputer = slots.FindComputerPlayer(1);
    ASSERT_NE(pComputer, nullptr);
    EXPECT_FALSE(CLobbyHandOver::ChooseSides(slots).IsComplete()) << "both on team 0";

    // With the host moved to team 1, the computer is the first player left on team 0. Side a
    // therefore comes from slot 1 and side b from slot 0: the team decides the side, not the slot.
    pHost->m_nSide = 1;
    const SLobbySides sides = CLobbyHandOver::ChooseSides(slots);
    ASSERT_TRUE(sides.IsComplete());
    EXPECT_EQ(sides.a.pPlayer, pComputer);
    EXPECT_EQ(sides.a.nSlot, 1);
    EXPECT_TRUE(sides.a.bComputer);
    EXPECT_EQ(sides.b.pPlayer, pHost);
    EXPECT_EQ(sides.b.nSlot, 0);
    EXPECT_FALSE(sides.b.bComputer);
}

TEST(LobbyHandOverTest, TheMapsAttackDirectionSetsTheFacings)
{
    struct SDirectionCase
    {
        const char* pMap;
        bool bCastleMap;
        int32_t nMapCode;
        int32_t nExpected;
    };
    // The code counts only on a castle map and when it is not -1; otherwise the direction is 4.
    // Some names override a valid code: with code 6, the fourth row still gives 4 and the fifth
    // gives 0.
    const SDirectionCase directions[] = {
        {"bttl_field_plain", false, 2, 4},
        {"bttl_keep_west", true, 6, 6},
        {"bttl_keep_west", true, -1, 4},
        {"bttl_Castle_west", true, 6, 4},
        {"bttl_data_TerrainData_Jusk_dravelisk", true, 6, 0},
        {nullptr, false, 0, 4},
    };
    for (const SDirectionCase& c : directions)
        EXPECT_EQ(CLobbyHandOver::GetAttackDirection(c.pMap, c.bCastleMap, c.nMapCode), c.nExpected)
            << (c.pMap ? c.pMap : "(none)");

    struct SFacingCase
    {
        int32_t nDirection;
        int32_t nFacingB;
        int32_t nFacingA;
        int32_t nCodeA;
    };
    // For the even directions the facings lie 8 apart, and side A's code is (direction + 4) % 8,
    // so 6 gives 2. The odd directions tested give facings of 0 and -1 for A's code, while B's
    // code still repeats the direction.
    const SFacingCase facings[] = {{0, 8, 0, 4},  {4, 0, 8, 0},  {2, 12, 4, 6},
                                   {6, 4, 12, 2}, {1, 0, 0, -1}, {7, 0, 0, -1}};
    for (const SFacingCase& c : facings)
    {
        const SLobbyFacings got = CLobbyHandOver::GetFacings(c.nDirection);
        EXPECT_EQ(got.nFacingB, c.nFacingB) << c.nDirection;
        EXPECT_EQ(got.nFacingA, c.nFacingA) << c.nDirection;
        EXPECT_EQ(got.nCodeA, c.nCodeA) << c.nDirection;
        EXPECT_EQ(got.nCodeB, c.nDirection) << c.nDirection;
    }
}
