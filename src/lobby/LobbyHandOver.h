// What the set-up lobby decides when it hands the battle over to the preparation screen: which
// player fights as side A and which as side B, and how the two sides face on the battle map.
#pragma once

#include "lobby/MultiSetupSlots.h"

// The map whose attack direction is always 0, whatever it says.
constexpr const char* LOBBY_NORTH_ATTACK_MAP = "bttl_data_TerrainData_Jusk_dravelisk";

struct SLobbySide
{
    const CMultiPlayerInfo* pPlayer = nullptr;
    int32_t nSlot = -1;
    // No human holds the side's slot.
    bool bComputer = false;
};

struct SLobbySides
{
    SLobbySide a; // the first player on team 0, in slot order
    SLobbySide b; // the first player on team 1
    bool IsComplete() const { return a.pPlayer && b.pPlayer; }
};

// The facings of the two sides, in sixteenths of a turn, and the facing codes the set-up record
// carries.
struct SLobbyFacings
{
    int32_t nFacingA = 0;
    int32_t nFacingB = 0;
    int32_t nCodeA = -1;
    int32_t nCodeB = -1;
};

class CLobbyHandOver
{
public:
    static SLobbySides ChooseSides(CMultiSetupSlots& slots);
    // The attack direction of the battle map: a castle map's own code (4 when it has none, -1),
    // 4 for any other map and for a name holding "Castle" or "castle"; the north-attack map 0.
    static int32_t GetAttackDirection(const char* pMapName, bool bCastleMap, int32_t nMapCode);
    // Directions 0, 2, 4 and 6 set the two sides face to face; any other leaves both at angle 0.
    static SLobbyFacings GetFacings(int32_t nDirection);
};
