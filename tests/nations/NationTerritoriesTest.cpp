// The nation's territories and armies, as the campaign holds them.
#include "NationFixtures.h"

#include <gtest/gtest.h>

#include <vector>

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
    pNation->CollectTerritories(nullptr);

    int32_t anAreas[] = {3, 4, -1};
    EXPECT_TRUE(pNation->IsArmyInOwnTerritory(*reinterpret_cast<CWorldArmy*>(&anAreas[0])));
    EXPECT_FALSE(pNation->IsArmyInOwnTerritory(*reinterpret_cast<CWorldArmy*>(&anAreas[1])));
    EXPECT_FALSE(pNation->IsArmyInOwnTerritory(*reinterpret_cast<CWorldArmy*>(&anAreas[2])));

    // Only the nation's own armies are searched.
    campaign.m_armyOfficers = {{7, 100}, {8, 101}};
    pNation->m_listArmies.Add(8);
    EXPECT_EQ(pNation->FindArmyByOfficer(100), nullptr);
    ASSERT_NE(pNation->FindArmyByOfficer(101), nullptr);
    pNation->m_listArmies.Add(7);
    EXPECT_NE(pNation->FindArmyByOfficer(100), nullptr);

    auto pLoose = MakeNation(3);
    EXPECT_FALSE(pLoose->IsArmyInOwnTerritory(*reinterpret_cast<CWorldArmy*>(&anAreas[0])));
    EXPECT_EQ(pLoose->FindArmyByOfficer(101), nullptr);
}
