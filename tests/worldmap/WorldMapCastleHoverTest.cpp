// The ring round the castle under the pointer on the sample campaign: its colour by the castle's
// standing toward the player (his own, an ally's, an enemy's, anyone else's; an ally at war with
// him still counts as an ally), centred on the town, turning; when the pointer leaves, the ring
// goes to the selected castle, and is gone while an army or no castle is selected.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/PersonList.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
using WorldMapCastleHoverTest = WorldMapTest;

constexpr int32_t HOVER_TEST_OWN = CDDModeWrld::CITY_SELECTION_MARKER_FIRST;
constexpr int32_t HOVER_TEST_ENEMY = CDDModeWrld::CITY_SELECTION_MARKER_FIRST + 1;
constexpr int32_t HOVER_TEST_OTHER = CDDModeWrld::CITY_SELECTION_MARKER_FIRST + 2;

// The one ring shown, -1 none.
int32_t ShownRing(const CDDScrollScene& scene)
{
    int32_t nShown = -1;
    for (int32_t i = 0; i < 6; ++i)
        if (const CDDSprite* p = scene.GetSprite(CDDModeWrld::CITY_SELECTION_MARKER_FIRST + i); p && p->IsVisible())
            nShown = nShown < 0 ? p->m_nID : -2;
    return nShown;
}
} // namespace

TEST_F(WorldMapCastleHoverTest, TheRingTakesTheCastlesStandingAndGoesWithThePointer)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    const CDDScrollScene& scene = *pMap->GetScrollScene();
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation* pPlayer = campaign.FindNation(pMap->GetPlayerNationID());
    const CCastle* pOwn = campaign.GetCastleList().FindCapitalOf(pPlayer->GetID());
    std::vector<const CCastle*> foreign;
    for (const CNation* pNation : campaign.GetNationList())
        if (pNation != pPlayer)
            if (const CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(pNation->GetID()))
                foreign.push_back(pCapital);
    ASSERT_TRUE(pOwn && foreign.size() >= 3);
    const CCastle& enemy = *foreign[0];
    const CCastle& ally = *foreign[1];
    const CCastle& other = *foreign[2];
    pPlayer->m_setAtWar.insert(enemy.GetNationID());
    pPlayer->m_setAtWar.insert(ally.GetNationID());
    pPlayer->m_setMilitaryTreaties.insert(ally.GetNationID());

    struct SCase
    {
        const CCastle* pCastle;
        int32_t nRing;
    };
    const SCase cases[] = {
        {pOwn, HOVER_TEST_OWN}, {&ally, HOVER_TEST_OWN}, {&enemy, HOVER_TEST_ENEMY}, {&other, HOVER_TEST_OTHER}};
    for (const SCase& c : cases)
    {
        pMap->m_nHoverCastleID = c.pCastle->m_nCastleID;
        pMap->UpdateHoverCastleRelationMarker();
        EXPECT_EQ(ShownRing(scene), c.nRing) << c.pCastle->m_nCastleID;
        const CDDSprite* pRing = scene.GetSprite(c.nRing);
        const CDDSprite* pTown = scene.GetSprite(c.pCastle->m_nCastleID + CDDModeWrld::CITY_ICON_SPRITE_BASE);
        ASSERT_TRUE(pRing && pTown);
        EXPECT_EQ(pRing->m_nX + pRing->m_nWidth / 2, pTown->m_nX + pTown->m_nWidth / 2);
        EXPECT_LT(pRing->m_nDepth, pTown->m_nDepth);
    }
    // It turns a frame every 100 ms while the pointer rests.
    const int32_t nColumn = scene.GetSprite(HOVER_TEST_OTHER)->m_nColumn;
    g_dwFrontendNow += 100;
    pMap->UpdateHoverCastleRelationMarker();
    EXPECT_NE(scene.GetSprite(HOVER_TEST_OTHER)->m_nColumn, nColumn);
    // The pointer off every castle: the selected castle keeps its ring, unless an army is
    // selected or no castle is.
    pMap->m_nHoverCastleID = -1;
    pMap->SelectCastle(enemy.m_nCastleID);
    pMap->UpdateHoverCastleRelationMarker();
    EXPECT_EQ(ShownRing(scene), HOVER_TEST_ENEMY);
    pMap->m_bArmySelected = true;
    pMap->UpdateHoverCastleRelationMarker();
    EXPECT_EQ(ShownRing(scene), -1);
    pMap->m_bArmySelected = false;
    pMap->m_nSelectedCastleID = -1;
    pMap->UpdateHoverCastleRelationMarker();
    EXPECT_EQ(ShownRing(scene), -1);
}

// While the pointer is on a castle, its armies show the castle's mark: the player's own castle's
// armies, not a foreign castle's that his agents do not watch, and none once the pointer leaves.
TEST_F(WorldMapCastleHoverTest, TheArmiesOfTheCastleUnderThePointerAreKnownOnlyAtThePlayersCastles)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    // An army raised at the player's capital and one at a foreign capital his agents do not watch.
    auto raise = [](CCastle& castle)
    {
        CPersonList ranks;
        castle.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
        ranks.Clear(false);
        return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, 24, false, 0, true, -1, 0,
                                      false, false, nullptr);
    };
    const CNation* pPlayer = campaign.FindNation(pMap->GetPlayerNationID());
    CCastle* pOwnCastle = campaign.GetCastleList().FindCapitalOf(pMap->GetPlayerNationID());
    CCastle* pForeignCastle = nullptr;
    for (const CNation* pNation : campaign.GetNationList())
        if (CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(pNation->GetID());
            pCapital && pNation != pPlayer && !pCapital->IsSpiedOnBy(pPlayer))
            pForeignCastle = pCapital;
    ASSERT_TRUE(pOwnCastle && pForeignCastle);
    const CWorldArmy* pOwnArmy = raise(*pOwnCastle);
    const CWorldArmy* pForeignArmy = raise(*pForeignCastle);
    ASSERT_TRUE(pOwnArmy && pForeignArmy) << "no army could be raised at both capitals";
    EXPECT_FALSE(pMap->IsArmyOfVisibleHoverCastle(nullptr));
    pMap->m_nHoverCastleID = pOwnArmy->GetBaseCastleID();
    EXPECT_TRUE(pMap->IsArmyOfVisibleHoverCastle(pOwnArmy));
    EXPECT_FALSE(pMap->IsArmyOfVisibleHoverCastle(pForeignArmy));
    pMap->m_nHoverCastleID = pForeignArmy->GetBaseCastleID();
    EXPECT_FALSE(pMap->IsArmyOfVisibleHoverCastle(pForeignArmy));
    EXPECT_FALSE(pMap->IsArmyOfVisibleHoverCastle(pOwnArmy));
    pMap->m_nHoverCastleID = -1;
    EXPECT_FALSE(pMap->IsArmyOfVisibleHoverCastle(pOwnArmy));
}
