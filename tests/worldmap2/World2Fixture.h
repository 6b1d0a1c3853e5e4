// The second world map's campaign in small: the ten clans of its territories, each at its capital,
// the castles of the territory table held by their first owners, the player's clan (nation 7) at
// castle 12, and the map's territories made as a new game makes them, in the Bexa edition.
#pragma once

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "support/EditionScope.h"
#include "worldmap2/World2Campaign.h"
#include "worldmap2/World2Tables.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline constexpr DWORD WORLD2_TEST_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;

struct World2Test : ::testing::Test
{
    // Castle id to its first owner; the first castle named for a nation is its capital.
    static constexpr int32_t CASTLES[][2] = {{12, 7}, {9, 1},  {13, 1}, {11, 10}, {10, 9}, {14, 11},
                                             {23, 6}, {15, 4}, {16, 4}, {17, 5},  {18, 5}, {19, 2},
                                             {20, 2}, {21, 2}, {26, 2}, {22, 3},  {7, 6}};

    void SetUp() override
    {
        m_pCampaign = std::make_unique<CCampaignData>();
        CCampaignData& c = *m_pCampaign;
        c.m_nPlayerNationID = WORLD2_CLAN_NATION_ID;
        c.m_Date = CDate(1542, 0, 1, 8, 0);
        for (const auto& castle : CASTLES)
        {
            CNation* pNation = c.FindNation(castle[1]);
            if (!pNation)
            {
                pNation = c.CreateNation(castle[1]);
                pNation->m_strName = ("Clan " + std::to_string(castle[1])).c_str();
                pNation->m_nCapitalID = castle[0];
            }
            auto* pCastle = new CCastle();
            pCastle->m_nCastleID = castle[0];
            pCastle->m_strName = ("Castle " + std::to_string(castle[0])).c_str();
            pCastle->m_nOwnerNationID = castle[1];
            c.AddCastle(pCastle);
        }
        c.SetOwnerPointers();
        c.ConvertLinkIDsToRealPointers();
        m_pWorld = std::make_unique<CWorld2Campaign>(c);
        m_pWorld->SubCampaignFlags() = WORLD2_PART_1;
        ASSERT_TRUE(m_pWorld->CreateTerritories({}));
        m_pWorld->BuildTerritoryNeighbours();
    }

    CCastle* Castle(int32_t nID) { return m_pCampaign->FindCastle(nID); }
    // The castle taken by a clan as a conquest hands it over.
    void GiveCastle(int32_t nCastleID, int32_t nNationID)
    {
        m_pCampaign->ChangeCastleOwner(*Castle(nCastleID), nNationID, 0.0, true);
    }
    // The castle's owner changed as a record would hold it (a capital too, which no conquest takes
    // from the last castle of its nation).
    void SetOwner(int32_t nCastleID, int32_t nNationID)
    {
        Castle(nCastleID)->SetOwner(nNationID, m_pCampaign->FindNation(nNationID));
    }
    CPerson* AddPerson(int32_t nID, int32_t nNationID, int32_t nCastleID)
    {
        CPerson* pPerson = m_pCampaign->CreatePerson(nID);
        pPerson->m_nNationID = nNationID;
        pPerson->m_nBaseCityID = nCastleID;
        pPerson->m_nBirthYear = 1510;
        pPerson->m_bAlive = true;
        pPerson->m_nSpouseID = -1;
        pPerson->m_nWorldArmyID = -1;
        return pPerson;
    }

    CEditionScope m_Edition{WORLD2_TEST_FLAGS};
    std::unique_ptr<CCampaignData> m_pCampaign;
    std::unique_ptr<CWorld2Campaign> m_pWorld;
};
