/*
 * Builds a complete starting campaign from small tables. The castle table drives it: each row adds
 * a castle and, at a nation's first appearance, the nation too. Pointers are resolved once all
 * rows are in, and only then come colours, wars, the capital's stocks and the ninja, since these
 * look up what the rows created.
 */
#include "worldmap2/World2SubCampaign.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2Tables.h"

#include <string>

namespace
{
// Castle id and first owner; the first castle of a nation is its capital.
// Each clan's colour (0-17) on the mini map: the player's clan in blue.
constexpr int32_t SUB_CAMPAIGN_COLOURS[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 3},   {5, 5},
                                               {6, 6}, {7, 4}, {9, 7}, {10, 11}, {11, 14}};
// Row order decides the capitals: nation 4 gets castle 15, not 16, and nation 6 gets 23, not 7.
constexpr int32_t SUB_CAMPAIGN_CASTLES[][2] = {{12, 7}, {9, 1},  {13, 1}, {11, 10}, {10, 9}, {14, 11},
                                               {23, 6}, {15, 4}, {16, 4}, {17, 5},  {18, 5}, {19, 2},
                                               {20, 2}, {21, 2}, {26, 2}, {22, 3},  {7, 6}};
// The clans the player's clan is at war with when the sub-campaign begins: its neighbours.
constexpr int32_t SUB_CAMPAIGN_ENEMIES[] = {1, 9, 10};
// Must be nation 7's first row above, so that the gold, garrison and ninja land in the castle
// recorded as its capital.
constexpr int32_t SUB_CAMPAIGN_CAPITAL = 12;
constexpr int32_t SUB_CAMPAIGN_GOLD = 7;
constexpr int32_t SUB_CAMPAIGN_GARRISON = 320;
constexpr int32_t SUB_CAMPAIGN_NINJA_ID = 10900;
// The same bit as WORLD2_NINJA_ABILITY in World2Economy.h; the two must stay equal.
constexpr uint32_t SUB_CAMPAIGN_NINJA_ABILITY = 0x2000;

// The caller checks first that the nation does not exist yet.
CNation* AddClan(CCampaignData& campaign, int32_t nNationID, int32_t nCapitalID)
{
    CNation* pNation = campaign.CreateNation(nNationID);
    pNation->m_strName = ("Clan " + std::to_string(nNationID)).c_str();
    pNation->m_nCapitalID = nCapitalID;
    return pNation;
}

void AddNinja(CCampaignData& campaign, CCastle& capital)
{
    CPerson* pNinja = campaign.CreatePerson(SUB_CAMPAIGN_NINJA_ID);
    pNinja->m_nNationID = WORLD2_CLAN_NATION_ID;
    pNinja->m_nBaseCityID = capital.m_nCastleID;
    // Makes him 27 in the starting year 1542.
    pNinja->m_nBirthYear = 1515;
    pNinja->m_bAlive = true;
    pNinja->m_nSpouseID = -1;
    pNinja->m_nWorldArmyID = -1;
    pNinja->m_dwAbilities |= SUB_CAMPAIGN_NINJA_ABILITY;
    capital.AddPresentPerson(pNinja);
}
} // namespace

CCampaignData* WORLD2_NewSubCampaign()
{
    auto* pCampaign = new CCampaignData;
    pCampaign->m_nPlayerNationID = WORLD2_CLAN_NATION_ID;
    pCampaign->m_Date = CDate(1542, 10, 1, 8, 0);
    for (const auto& castle : SUB_CAMPAIGN_CASTLES)
    {
        // Only a nation's first row passes this test; later rows add just their castle.
        if (!pCampaign->FindNation(castle[1]))
            AddClan(*pCampaign, castle[1], castle[0]);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = castle[0];
        pCastle->m_strName = ("Castle " + std::to_string(castle[0])).c_str();
        pCastle->m_nOwnerNationID = castle[1];
        pCampaign->AddCastle(pCastle);
    }
    // Runs after the loop so that every castle and nation an id may refer to is already there.
    pCampaign->SetOwnerPointers();
    pCampaign->ConvertLinkIDsToRealPointers();
    for (const auto& colour : SUB_CAMPAIGN_COLOURS)
        if (CNation* pNation = pCampaign->FindNation(colour[0]))
            pNation->m_nColorIndex = colour[1];
    CNation* pClan = pCampaign->FindNation(WORLD2_CLAN_NATION_ID);
    // The pointer is used without a test because the table's first row always creates this nation.
    pClan->m_bComputerControlled = false;
    for (int32_t nEnemy : SUB_CAMPAIGN_ENEMIES)
        pClan->m_setAtWar.insert(nEnemy);
    CCastle* pCapital = pCampaign->FindCastle(SUB_CAMPAIGN_CAPITAL);
    pCapital->m_Resource.m_nGold = SUB_CAMPAIGN_GOLD;
    pCapital->m_Resource.m_nSoldiers0 = SUB_CAMPAIGN_GARRISON;
    AddNinja(*pCampaign, *pCapital);
    return pCampaign;
}
