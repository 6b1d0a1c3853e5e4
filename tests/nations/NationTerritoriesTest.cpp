// The nation's territories and armies, as the campaign holds them.
#include "NationFixtures.h"

#include <gtest/gtest.h>

#include <vector>

// Territories are found by their nation ID in the campaign's list, armies by the IDs in the
// nation's own list.
TEST(NationTerritoriesTest, TerritoriesArmiesAndOfficers)
{
    CNationTestCampaign campaign;
    CTerritory own, foreign, later;
    own.m_nNationID = 3;
    foreign.m_nNationID = 4;
    later.m_nNationID = 3;
    for (CTerritory* pTerritory : {&own, &foreign, &later})
        campaign.m_territories.Add(pTerritory);
    auto pNation = MakeNation(3, &campaign);

    // Appended in the list's order, after what the list held.
    CTerritoryList list;
    list.Add(&foreign);
    pNation->CollectTerritories(&list);
    const std::vector<CTerritory*> held(list.begin(), list.end());
    EXPECT_EQ(held, (std::vector<CTerritory*>{&foreign, &own, &later}));
    // A missing list is accepted and the call just returns.
    pNation->CollectTerritories(nullptr);

    auto pOfficer100 = MakeAdult(100, 3);
    auto pOfficer101 = MakeAdult(101, 3);
    // The second argument is the nation whose territory the army stands in, with -1 for none.
    // These references are used after further armies are added, so AddArmy must not move the
    // earlier ones.
    CWorldArmy& home = campaign.AddArmy(7, 3, pOfficer100.get());
    CWorldArmy& abroad = campaign.AddArmy(8, 4, pOfficer101.get());
    CWorldArmy& nowhere = campaign.AddArmy(9, -1);
    EXPECT_TRUE(pNation->IsArmyInOwnTerritory(home));
    EXPECT_FALSE(pNation->IsArmyInOwnTerritory(abroad));
    EXPECT_FALSE(pNation->IsArmyInOwnTerritory(nowhere));

    // Only the nation's own armies are searched.
    pNation->m_listArmies.Add(8);
    // Army 7 already exists in the campaign with officer 100, but the nation does not list it yet.
    EXPECT_EQ(pNation->FindArmyByOfficer(100), nullptr);
    EXPECT_EQ(pNation->FindArmyByOfficer(101), &abroad);
    pNation->m_listArmies.Add(7);
    EXPECT_EQ(pNation->FindArmyByOfficer(100), &home);
    EXPECT_EQ(pNation->FindArmyByOfficer(102), nullptr);

    // Made without a campaign, so there is nothing to look up: the answers are false and no army.
    auto pLoose = MakeNation(3);
    EXPECT_FALSE(pLoose->IsArmyInOwnTerritory(home));
    EXPECT_EQ(pLoose->FindArmyByOfficer(101), nullptr);
}
