// The player's capital on the second world map: its six buildings and what their levels give, the
// gold a visit earns, the merchant's goods and prices, the ninjas the ninja house trains, and the
// way the gold coins lie. The screen's buttons call these; a test plays them without it.
//
// The three goods are the capital's stocks of division types 0 (soldiers), 2 (cavalry) and 3
// (rifles); their production rates are the base outputs kept beside those stocks.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>
#include <vector>

class CCampaignData;
class CCastle;
class CNation;
class CPerson;
class CWorld2Campaign;

enum EWorld2Good
{
    WORLD2_GOOD_SOLDIERS = 0,
    WORLD2_GOOD_CAVALRY = 1,
    WORLD2_GOOD_RIFLES = 2,
};

// The capital's buildings by development id.
enum : int32_t
{
    WORLD2_BUILDING_BARRACKS = 1,
    WORLD2_BUILDING_CITY_HALL = 2,
    WORLD2_BUILDING_FARM = 8,
    WORLD2_BUILDING_BLACKSMITH = 9,
    WORLD2_BUILDING_NINJA_HOUSE = 10,
    WORLD2_BUILDING_GOLD_MINE = 11,
};

// The level from which a building is at its best (its button is dimmed).
inline constexpr int32_t WORLD2_TOP_LEVEL = 15;
// The ability bit of a ninja and his combat skill when he is one of the special team.
inline constexpr int32_t WORLD2_NINJA_ABILITY = 0x2000;
inline constexpr int32_t WORLD2_SPECIAL_NINJA_SKILL = 99;

// A merchant's good: the batch a full payment buys and its price in gold.
struct SWorld2Ware
{
    int32_t nButtonID = 0;
    EWorld2Good eGood = WORLD2_GOOD_SOLDIERS;
    int32_t nBatch = 0;
    int32_t nPrice = 0;
};
const std::vector<SWorld2Ware>& WORLD2_Wares();
// Null for a button that sells nothing.
const SWorld2Ware* WORLD2_FindWare(int32_t nButtonID);

// The stocks and the persons' troops of a good over a nation's castles: every castle (bAll) or
// those with buildings, as the campaign's own totals choose them.
int32_t WORLD2_NationTotal(const CCampaignData& campaign, int32_t nNationID, EWorld2Good eGood, bool bAll);
// The production rates of a good over the same castles, summed.
double WORLD2_NationProduction(const CCampaignData& campaign, int32_t nNationID, EWorld2Good eGood, bool bAll);
int32_t WORLD2_CastleStock(const CCastle& castle, EWorld2Good eGood);
double& WORLD2_CastleProduction(CCastle& castle, EWorld2Good eGood);

// The icon column of a level: -1 (hidden) at 0, then 0, 1, 2, 3 from levels 1, 3, 7, 15.
int32_t WORLD2_LevelColumn(int32_t nLevel);
// The production rate a level gives a farm, barracks or blacksmith; -1 at level 0 (unchanged).
double WORLD2_ProductionOfLevel(int32_t nBuilding, int32_t nLevel);
// The gold factor of the gold mine's level (1.0 at level 0).
double WORLD2_GoldFactorOfLevel(int32_t nLevel);
// The gold a visit earns: the visit's value over the factor times 1000 (500 with the lower
// income switch), truncated, then held within 0..5.
int32_t ComputeGoldIncome(int32_t nVisitValue, double dGoldFactor, bool bLowIncome);
// The lower income switch: the easy difficulty's bit of the edition flag word.
bool WORLD2_IsLowIncome();
// The factor of a nation's production figures on the panels: 0.45 for the player's nation on the
// hard difficulty and for a computer's on the easy one, else 1.0 (also without a nation).
double WORLD2_ProductionFactor(const CNation* pNation);

// One coin's place: rows of 10, 9, 8, ... coins, each row 12 pixels higher and moved right by
// half a coin's step; the eleventh row takes every coin left. Widths are the coins' own.
struct SWorld2CoinPlace
{
    CPoint2i pt;
    int32_t nDepth = 0;
};
std::vector<SWorld2CoinPlace> WORLD2_LayOutCoins(const std::vector<int32_t>& anWidths, CPoint2i ptOrigin);
// The number of coins in each row of a count (for tests and the screen's checks).
std::vector<int32_t> WORLD2_CoinRows(int32_t nCoins);

class CWorld2Economy
{
public:
    explicit CWorld2Economy(CWorld2Campaign& world) : m_World(world) {}

    // The capital's gold (0 without a capital).
    int32_t GetGold() const;
    void AddGold(int32_t nAmount);
    int32_t GetLevel(int32_t nBuilding) const;
    // One level more for the building; a capital without its record gets one (finished, level 0)
    // first, so that the first upgrade builds it. Returns the new level (0 without a capital).
    int32_t RaiseBuilding(int32_t nBuilding);
    // The farm's, barracks' or blacksmith's upgrade: a level more and the rate of the new level.
    int32_t UpgradeProduction(int32_t nBuilding);
    // The gold mine's factor; with bRaise its level rises first.
    double UpgradeGoldMine(bool bRaise);
    // The city hall is bought for 1 gold; false with no gold or when it stands already.
    bool BuyCityHall();
    // A ninja trained by the capital (null when none can be made); bSpecial gives him the special
    // team's skill. The ninja house rises a level first; at level 0 nobody is trained.
    CPerson* TrainNinja(bool bSpecial);
    // The capital's ninjas at home, in its list's order; those away on a mission are taken off the
    // capital's list.
    std::vector<CPerson*> CollectNinjaTeam();
    // Sends the ninja out for that many turns; false when the capital has no such person.
    bool AssignPersonToSlot(int32_t nPersonID, int32_t nTurns);
    // A payment to the merchant for a good: one gold (bSingle, whatever the gold) or the rest of
    // the price. A completed price delivers the batch. False when the rest could not be paid.
    bool Trade(EWorld2Good eGood, bool bSingle);
    bool TradeSoldiers(bool bSingle) { return Trade(WORLD2_GOOD_SOLDIERS, bSingle); }
    bool TradeHorses(bool bSingle) { return Trade(WORLD2_GOOD_CAVALRY, bSingle); }
    bool TradeRifles(bool bSingle) { return Trade(WORLD2_GOOD_RIFLES, bSingle); }

private:
    CWorld2Campaign& m_World;
};
