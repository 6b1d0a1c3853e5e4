// What a world army asks of the campaign beyond its grids, its cell index and its army list: the
// castles (its base castle by id, the campaign's castle list), the territories, the nations and the
// player's nation. The campaign data implements it; the tests give a small stand-in.
#pragma once

#include "platform/WinTypes.h"

class CCastle;
class CCastleList;
class CNation;
class CTerritoryList;

class CWorldArmyCampaign
{
public:
    virtual ~CWorldArmyCampaign() = default;

    // The campaign's castle of the id; null when none.
    virtual CCastle* FindCastle(int32_t nCastleID) const = 0;
    virtual CCastleList& GetCastleList() = 0;
    virtual CTerritoryList& GetTerritoryList() = 0;
    // The campaign's nation of the id; null when none.
    virtual CNation* FindNation(int32_t nNationID) const = 0;
    // -1 when the player leads no nation.
    virtual int32_t GetPlayerNationID() const = 0;
};
