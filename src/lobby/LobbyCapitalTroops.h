// The soldiers the lobby's armies are raised from: every capital of the lobby's campaign keeps the
// same stocks whatever campaign turn the start list was saved at, and a disbanded army's soldiers
// go back to them, so that a player can build and disband as often as he likes.
#pragma once

#include <cstdint>

class CCampaignData;
class CCastle;
class CPersonList;

class CLobbyCapitalTroops
{
public:
    // Full divisions each capital keeps of the unit types 0..4.
    static constexpr int32_t FULL_DIVISIONS[5] = {12, 4, 3, 3, 12};

    // Every nation's capital in the campaign takes the stocks above (others keep theirs).
    static void ResetCapitalTroops(CCampaignData& campaign);
    // The generals' soldiers of the unit types 0, 1, 2 and 4 go back to the castle's stocks; the
    // generals keep no unit type and no troops.
    static void ReturnTroops(CPersonList& generals, CCastle& castle);
};
