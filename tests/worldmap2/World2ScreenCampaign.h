// A sub-campaign for the second world map's screen tests: the clans of the territory table at
// their castles, the player's clan (nation 7) at castle 12 at war with three neighbours, a little
// gold and a garrison at its capital, late in 1542.
#pragma once

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2Tables.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <string>

inline constexpr DWORD WINDOW_BEXA_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;
// Castle id and first owner, the first of a nation its capital.
inline constexpr int32_t WINDOW_CASTLES[][2] = {{12, 7}, {9, 1},  {13, 1}, {11, 10}, {10, 9}, {14, 11},
                                                {23, 6}, {15, 4}, {16, 4}, {17, 5},  {18, 5}, {19, 2},
                                                {20, 2}, {21, 2}, {26, 2}, {22, 3},  {7, 6}};

inline CCampaignData* NewSubCampaign()
{
    auto* pCampaign = new CCampaignData;
    pCampaign->m_nPlayerNationID = WORLD2_CLAN_NATION_ID;
    pCampaign->m_Date = CDate(1542, 10, 1, 8, 0);
    for (const auto& castle : WINDOW_CASTLES)
    {
        CNation* pNation = pCampaign->FindNation(castle[1]);
        if (!pNation)
        {
            pNation = pCampaign->CreateNation(castle[1]);
            pNation->m_strName = ("Clan " + std::to_string(castle[1])).c_str();
            pNation->m_nCapitalID = castle[0];
        }
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = castle[0];
        pCastle->m_strName = ("Castle " + std::to_string(castle[0])).c_str();
        pCastle->m_nOwnerNationID = castle[1];
        pCampaign->AddCastle(pCastle);
    }
    pCampaign->SetOwnerPointers();
    pCampaign->ConvertLinkIDsToRealPointers();
    // The clan is at war with its neighbours; its capital holds a little gold and a garrison.
    for (int32_t nEnemy : {1, 9, 10})
        pCampaign->FindNation(WORLD2_CLAN_NATION_ID)->m_setAtWar.insert(nEnemy);
    CCastle* pCapital = pCampaign->FindCastle(12);
    pCapital->m_Resource.m_nGold = 7;
    pCapital->m_Resource.m_nSoldiers0 = 320;
    // A ninja at home in the capital.
    CPerson* pNinja = pCampaign->CreatePerson(10900);
    pNinja->m_nNationID = WORLD2_CLAN_NATION_ID;
    pNinja->m_nBaseCityID = 12;
    pNinja->m_nBirthYear = 1515;
    pNinja->m_bAlive = true;
    pNinja->m_nSpouseID = -1;
    pNinja->m_nWorldArmyID = -1;
    pNinja->m_dwAbilities |= 0x2000;
    pCapital->AddPresentPerson(pNinja);
    return pCampaign;
}
