// The army a player keeps from one network battle to the next: his generals, gold, nation, team
// and colour, saved when the battle's preparation begins and read once by the next set-up lobby,
// which starts with that army and adds the bonus gold won in between.
#pragma once

#include "foundation/FileStream.h"

#include <vector>

class CLobbyArmy;

// What the lobby takes over besides the army (-1: nothing saved).
struct SLobbyProfileValues
{
    int32_t nNation = -1;
    int32_t nTeam = -1;
    int32_t nColour = -1;
    int32_t nCommanderID = -1;
    // The bonus gold that was waiting and is now in the army's gold (0: none).
    int32_t nBonusTaken = 0;
};

class CLobbyArmyProfile
{
public:
    // The army's generals (as they stand), gold and commander, with the given nation, team and
    // colour and the other side's nations. False when the stream cannot be written.
    static bool SaveArmyProfile(CFileStream& stream, CLobbyArmy& army, const SLobbyProfileValues& values,
                                const std::vector<int32_t>& otherNations);
    // The army (empty) takes copies of the profile's generals, renumbered for the slot, the first
    // commanding, without paying for them again; the gold becomes the profile's plus a waiting bonus. A
    // profile that cannot be read takes nothing over and gives false; values then stay -1.
    static bool LoadArmyProfile(CFileStream& stream, CLobbyArmy& army, int32_t nSlot, SLobbyProfileValues& values);
};
