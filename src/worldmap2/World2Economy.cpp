/*
 * Runs the second map's economy around one castle, the player's capital: its gold, building
 * levels, production and ninjas. Upgrades go through RaiseBuilding, which finds or makes the
 * building's record and raises its level; the level is turned into a band, and the band picks a
 * rate or a gold factor from the tables. The merchant trades gold for soldiers and keeps the sum
 * paid so far in the campaign, not here. Without a capital nothing is changed. The free functions
 * supply nation totals, factors and the layout of the coins.
 */
#include "worldmap2/World2Economy.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleDivisionTypes.h"
#include "castles/Territory.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2Campaign.h"

#include <algorithm>

namespace
{
// Trade uses the good itself as the index, so the entries must stand in the order of EWorld2Good.
const std::vector<SWorld2Ware> WARES = {
    {1370, WORLD2_GOOD_SOLDIERS, 50, 2}, {1371, WORLD2_GOOD_CAVALRY, 30, 5}, {1372, WORLD2_GOOD_RIFLES, 10, 3}};

// The division type of each good.
constexpr int32_t GOOD_DIVISION_TYPES[3] = {0, 2, 3};

// Rates by level band (1-2, 3-6, 7-14, 15 on).
constexpr double FARM_RATES[4] = {15, 30, 60, 100};
constexpr double BARRACKS_RATES[4] = {100, 200, 300, 500};
constexpr double BLACKSMITH_RATES[4] = {10, 20, 40, 80};
constexpr double GOLD_FACTORS[4] = {0.95, 0.85, 0.75, 0.65};
constexpr int32_t MAX_GOLD_INCOME = 5;
constexpr int32_t NINJA_NAME_CULTURE = 9;
// The difficulty bits of the edition flag word, and the share of the figures they leave.
constexpr DWORD HARD_DIFFICULTY_FLAG = 0x4;
constexpr DWORD EASY_DIFFICULTY_FLAG = 0x8;
constexpr double REDUCED_PRODUCTION_FACTOR = 0.45;
constexpr int32_t CITY_HALL_PRICE = 1;

// Coins: the first stands 20 pixels below the coin point at this depth; a coin's step is its
// width less the overlap; rows rise by this much.
constexpr int32_t COIN_FIRST_DEPTH = 106;
constexpr int32_t COIN_OVERLAP = 15;
constexpr int32_t COIN_ROW_RISE = 12;
constexpr int32_t COIN_LAST_ROW = 10;

EWorld2Good GoodOfBuilding(int32_t nBuilding)
{
    return nBuilding == WORLD2_BUILDING_FARM         ? WORLD2_GOOD_CAVALRY
           : nBuilding == WORLD2_BUILDING_BLACKSMITH ? WORLD2_GOOD_RIFLES
                                                     : WORLD2_GOOD_SOLDIERS;
}

bool CountsCastle(const CCastle* pCastle, int32_t nNationID, bool bAll)
{
    return pCastle && pCastle->GetNationID() == nNationID && (bAll || !pCastle->HasNoDevelopments());
}
} // namespace

const std::vector<SWorld2Ware>& WORLD2_Wares()
{
    return WARES;
}

const SWorld2Ware* WORLD2_FindWare(int32_t nButtonID)
{
    for (const SWorld2Ware& ware : WARES)
        if (ware.nButtonID == nButtonID)
            return &ware;
    return nullptr;
}

int32_t WORLD2_CastleStock(const CCastle& castle, EWorld2Good eGood)
{
    return castle.m_Resource.GetSoldiersOf(GOOD_DIVISION_TYPES[eGood]);
}

// The result refers to the castle's own field, so that UpgradeProduction can assign through it; it
// must not outlive the castle.
double& WORLD2_CastleProduction(CCastle& castle, EWorld2Good eGood)
{
    CCastleResource& r = castle.m_Resource;
    return eGood == WORLD2_GOOD_CAVALRY  ? r.m_dBaseOutput2
           : eGood == WORLD2_GOOD_RIFLES ? r.m_dBaseOutput3
                                         : r.m_dBaseOutput0;
}

int32_t WORLD2_NationTotal(const CCampaignData& campaign, int32_t nNationID, EWorld2Good eGood, bool bAll)
{
    // Summed in 64 bits and capped at the end, so a huge total stops at INT32_MAX instead of
    // wrapping.
    int64_t nTotal = 0;
    for (const CCastle* pCastle : campaign.GetCastleList())
    {
        if (!CountsCastle(pCastle, nNationID, bAll))
            continue;
        nTotal += WORLD2_CastleStock(*pCastle, eGood);
        for (const CPerson* pPerson : pCastle->m_PersonList)
            nTotal += CASTLE_TroopsOfType(pPerson, GOOD_DIVISION_TYPES[eGood]);
    }
    return static_cast<int32_t>(std::min<int64_t>(nTotal, INT32_MAX));
}

double WORLD2_NationProduction(const CCampaignData& campaign, int32_t nNationID, EWorld2Good eGood, bool bAll)
{
    double dTotal = 0.0;
    for (CCastle* pCastle : campaign.GetCastleList())
        if (CountsCastle(pCastle, nNationID, bAll))
            dTotal += WORLD2_CastleProduction(*pCastle, eGood);
    return dTotal;
}

int32_t WORLD2_LevelColumn(int32_t nLevel)
{
    if (nLevel <= 0)
        return -1;
    // The highest band is tested first, so each test needs only its lower bound: level 6 gives
    // column 1, level 7 column 2.
    return nLevel >= WORLD2_TOP_LEVEL ? 3 : nLevel >= 7 ? 2 : nLevel >= 3 ? 1 : 0;
}

// A result of -1.0 means no rate, for level 0 as well as for an unknown building;
// UpgradeProduction tests for it and then leaves the castle's output alone.
double WORLD2_ProductionOfLevel(int32_t nBuilding, int32_t nLevel)
{
    const int32_t nColumn = WORLD2_LevelColumn(nLevel);
    if (nColumn < 0)
        return -1.0;
    switch (nBuilding)
    {
    case WORLD2_BUILDING_FARM:
        return FARM_RATES[nColumn];
    case WORLD2_BUILDING_BARRACKS:
        return BARRACKS_RATES[nColumn];
    case WORLD2_BUILDING_BLACKSMITH:
        return BLACKSMITH_RATES[nColumn];
    default:
        return -1.0;
    }
}

double WORLD2_GoldFactorOfLevel(int32_t nLevel)
{
    const int32_t nColumn = WORLD2_LevelColumn(nLevel);
    return nColumn < 0 ? 1.0 : GOLD_FACTORS[nColumn];
}

// The factor divides, so a smaller one brings more gold. A visit value of 3000 with factor 0.75 is
// divided by 750 and gives 4; with bLowIncome the divisor is 375 and the 8 is cut to the cap of 5.
// A divisor of 0 or less gives no income.
int32_t ComputeGoldIncome(int32_t nVisitValue, double dGoldFactor, bool bLowIncome)
{
    const double dDivisor = dGoldFactor * (bLowIncome ? 500.0 : 1000.0);
    const int32_t nIncome = dDivisor > 0.0 ? static_cast<int32_t>(nVisitValue / dDivisor) : 0;
    return std::clamp(nIncome, 0, MAX_GOLD_INCOME);
}

bool WORLD2_IsLowIncome()
{
    return (g_dwEditionFlags & EASY_DIFFICULTY_FLAG) != 0;
}

double WORLD2_ProductionFactor(const CNation* pNation)
{
    if (!pNation)
        return 1.0;
    const bool bComputer = pNation->IsComputerControlled();
    // Bit 0x4 reduces the nations the computer does not control, bit 0x8 those it does; with both
    // set, every nation is reduced.
    const bool bReduced = ((g_dwEditionFlags & HARD_DIFFICULTY_FLAG) != 0 && !bComputer) ||
                          ((g_dwEditionFlags & EASY_DIFFICULTY_FLAG) != 0 && bComputer);
    return bReduced ? REDUCED_PRODUCTION_FACTOR : 1.0;
}

std::vector<int32_t> WORLD2_CoinRows(int32_t nCoins)
{
    std::vector<int32_t> anRows;
    for (int32_t nRow = 0, nLeft = nCoins; nLeft > 0; ++nRow)
    {
        // Rows shrink from 10 coins to 1, which places 55. The row after them takes all the rest,
        // since 10 - nRow would be 0 there and the loop would never end. 12 coins give rows of 10
        // and 2; 60 coins end with a row of 5.
        const int32_t nTake = nRow == COIN_LAST_ROW ? nLeft : std::min(nLeft, 10 - nRow);
        anRows.push_back(nTake);
        nLeft -= nTake;
    }
    return anRows;
}

std::vector<SWorld2CoinPlace> WORLD2_LayOutCoins(const std::vector<int32_t>& anWidths, CPoint2i ptOrigin)
{
    std::vector<SWorld2CoinPlace> aPlaces;
    const std::vector<int32_t> anRows = WORLD2_CoinRows(static_cast<int32_t>(anWidths.size()));
    size_t nIndex = 0;
    for (size_t nRow = 0; nRow < anRows.size(); ++nRow)
        for (int32_t i = 0; i < anRows[nRow]; ++i, ++nIndex)
        {
            SWorld2CoinPlace place;
            place.nDepth = COIN_FIRST_DEPTH + static_cast<int32_t>(nIndex);
            // The step comes from the width of the coin before, not of this one. With all widths
            // 45 it is 30: from origin (0, 0) the first two coins stand at (0, 20) and (30, 20),
            // and the eleventh opens the next row at (15, 8).
            const int32_t nStep = nIndex > 0 ? anWidths[nIndex - 1] - COIN_OVERLAP : 0;
            if (nIndex == 0)
                place.pt = CPoint2i(ptOrigin.x, ptOrigin.y + 20);
            else if (i == 0)
                place.pt = CPoint2i(ptOrigin.x + static_cast<int32_t>(nRow) * (nStep / 2),
                                    aPlaces.back().pt.y - COIN_ROW_RISE);
            else
                place.pt = CPoint2i(aPlaces.back().pt.x + nStep, aPlaces.back().pt.y);
            aPlaces.push_back(place);
        }
    return aPlaces;
}

int32_t CWorld2Economy::GetGold() const
{
    const CCastle* pCapital = m_World.GetCapital();
    return pCapital ? pCapital->m_Resource.m_nGold : 0;
}

void CWorld2Economy::AddGold(int32_t nAmount)
{
    if (CCastle* pCapital = m_World.GetCapital())
        pCapital->m_Resource.m_nGold = std::max(0, pCapital->m_Resource.m_nGold + nAmount);
}

int32_t CWorld2Economy::GetLevel(int32_t nBuilding) const
{
    const CCastle* pCapital = m_World.GetCapital();
    return pCapital ? pCapital->GetDevelopmentLevel(nBuilding) : 0;
}

int32_t CWorld2Economy::RaiseBuilding(int32_t nBuilding)
{
    CCastle* pCapital = m_World.GetCapital();
    if (!pCapital)
        return 0;
    CTerritory* pRecord = pCapital->FindDevelopment(nBuilding);
    if (!pRecord)
    {
        // The buildings of the second map are no slot buildings of the first: a record of its own,
        // finished and at level 0, that the capital's development list keeps.
        pRecord = m_World.GetCampaign().CreateTerritory(-1);
        if (!pRecord)
            return 0;
        pRecord->m_dwKindFlags |= TERRITORY_KIND_DEVELOPMENT;
        pRecord->m_nDevelopmentType = nBuilding;
        pRecord->m_nCastleID = pCapital->m_nCastleID;
        pRecord->m_nProgress = 100;
        pCapital->m_lstDevelopments.Add(pRecord);
    }
    // A building that was not there before comes out at level 1, so 0 is left to mean failure.
    return ++pRecord->m_nLevel;
}

int32_t CWorld2Economy::UpgradeProduction(int32_t nBuilding)
{
    CCastle* pCapital = m_World.GetCapital();
    if (!pCapital)
        return 0;
    const int32_t nLevel = RaiseBuilding(nBuilding);
    const double dRate = WORLD2_ProductionOfLevel(nBuilding, nLevel);
    // The rate replaces the old one and changes only with the band: a barracks going from level 2
    // to 3 moves from 100 to 200, and at level 4 it stays at 200.
    if (dRate >= 0.0)
        WORLD2_CastleProduction(*pCapital, GoodOfBuilding(nBuilding)) = dRate;
    return nLevel;
}

double CWorld2Economy::UpgradeGoldMine(bool bRaise)
{
    if (bRaise && m_World.GetCapital())
        RaiseBuilding(WORLD2_BUILDING_GOLD_MINE);
    return WORLD2_GoldFactorOfLevel(GetLevel(WORLD2_BUILDING_GOLD_MINE));
}

bool CWorld2Economy::BuyCityHall()
{
    // One coin is enough because the price is 1; a higher CITY_HALL_PRICE needs this test changed
    // with it.
    if (!m_World.GetCapital() || GetLevel(WORLD2_BUILDING_CITY_HALL) >= 1 || GetGold() <= 0)
        return false;
    AddGold(-CITY_HALL_PRICE);
    RaiseBuilding(WORLD2_BUILDING_CITY_HALL);
    return true;
}

CPerson* CWorld2Economy::TrainNinja(bool bSpecial)
{
    CCastle* pCapital = m_World.GetCapital();
    // RaiseBuilding does its work inside the test: each call with a capital raises the ninja house
    // before the ninja is made.
    if (!pCapital || RaiseBuilding(WORLD2_BUILDING_NINJA_HOUSE) <= 0)
        return nullptr;
    // The ninjas carry the setting's own names (the culture whose home is region 53), whatever
    // culture the capital's persons came from; a capital without one could name nobody.
    pCapital->m_nCivilization = NINJA_NAME_CULTURE;
    CPerson* pNinja = pCapital->CreateNinja(100, "data\\cmn", "");
    if (pNinja && bSpecial)
        pNinja->m_nCombatSkill = WORLD2_SPECIAL_NINJA_SKILL;
    return pNinja;
}

std::vector<CPerson*> CWorld2Economy::CollectNinjaTeam()
{
    std::vector<CPerson*> apTeam;
    CCastle* pCapital = m_World.GetCapital();
    if (!pCapital)
        return apTeam;
    // The loop walks a copy, because Remove below alters the capital's own list.
    for (CPerson* pPerson : CPersonList(pCapital->m_PersonList))
    {
        if (!pPerson || !pPerson->m_bAlive || pPerson->GetNationID() != pCapital->GetNationID() ||
            !(pPerson->m_dwAbilities & WORLD2_NINJA_ABILITY))
            continue;
        // A ninja sent on a mission is no longer at the capital's call.
        if (pPerson->GetMissionCount() > 0)
            pCapital->m_PersonList.Remove(pPerson, false);
        else
            apTeam.push_back(pPerson);
    }
    return apTeam;
}

bool CWorld2Economy::AssignPersonToSlot(int32_t nPersonID, int32_t nTurns)
{
    CCastle* pCapital = m_World.GetCapital();
    CPerson* pPerson = pCapital ? pCapital->m_PersonList.FindByID(nPersonID) : nullptr;
    if (!pPerson)
        return false;
    // The value is overwritten, not added to; AdvanceTurns counts it down.
    pPerson->m_nAwayState = nTurns;
    return true;
}

bool CWorld2Economy::Trade(EWorld2Good eGood, bool bSingle)
{
    CCastle* pCapital = m_World.GetCapital();
    if (!pCapital)
        return false;
    const SWorld2Ware& ware = WARES[eGood];
    int32_t& nPaid = m_World.MerchantPaid();
    int32_t& nGold = pCapital->m_Resource.m_nGold;
    if (bSingle)
    {
        --nGold;
        ++nPaid;
    }
    else
    {
        // Pays just what is missing. At price 5 with 2 paid, 3 gold go and the batch is delivered;
        // with less than 3 nothing changes. At price 2 with 4 paid the rest is -2, so 2 gold come
        // back.
        const int32_t nRest = ware.nPrice - nPaid;
        if (nRest >= 0 && nGold < nRest)
            return false;
        // A rest below 0 (more paid towards a cheaper good) gives the excess back.
        nGold -= nRest;
        nPaid += nRest;
    }
    // The sum paid is not tied to a good, so a single coin can pass a cheaper price: 4 paid and 1
    // more at price 2 deliver one batch and leave 3 towards the next.
    if (nPaid >= ware.nPrice)
    {
        pCapital->AddSoldiersOfDivType(GOOD_DIVISION_TYPES[eGood], ware.nBatch);
        nPaid -= ware.nPrice;
    }
    nGold = std::max(0, nGold);
    return true;
}
