// The lobby's armies on our data tree. A preset army whose nation has too few generals is filled with random characters
// named from our data tree's name lists: new generals of the leader's nation, each a man of a name and an id of his
// own, while the army has room and the gold covers them.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleResource.h"
#include "frontend/NewCampaign.h"
#include "lobby/LobbyArmy.h"
#include "lobby/LobbyCapitalTroops.h"
#include "lobby/LobbyPresetArmy.h"
#include "nations/Nation.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int32_t RANDOM_TEST_NATION = 3;
constexpr int32_t RANDOM_TEST_CULTURE = 2;

struct LobbyRandomGeneralsTest : FrontendTest
{
    // The nation's ruler, alone, as the lobby's campaign lists him.
    std::unique_ptr<CPerson> MakeRuler()
    {
        std::unique_ptr<CPerson> pRuler = MakePerson(7, 7);
        pRuler->m_dwJob = PERSON_JOB_RULER;
        pRuler->m_nBirthYear = 1500;
        pRuler->m_nNationID = RANDOM_TEST_NATION;
        pRuler->m_nCulture = RANDOM_TEST_CULTURE;
        pRuler->SetOverallRating(50);
        return pRuler;
    }
};

TEST_F(LobbyRandomGeneralsTest, ALoneRulersPresetArmyIsFilledToTwelveWithNewMenOfHisNation)
{
    std::unique_ptr<CPerson> pRuler = MakeRuler();
    CLobbyArmy army;
    army.SetGold(100000);
    ASSERT_EQ(CLobbyPresetArmy::BuildPresetArmy(army, {pRuler.get()}, 50001, 0), 12);
    std::set<int32_t> ids;
    std::set<std::string> names;
    int32_t nRandom = 0;
    for (CPerson* pGeneral : army.GetGenerals())
    {
        ids.insert(pGeneral->GetID());
        EXPECT_EQ(pGeneral->GetNationID(), RANDOM_TEST_NATION);
        EXPECT_EQ(pGeneral->GetJob(), PERSON_JOB_GENERAL);
        if (pGeneral->GetID() == 50001)
            continue;
        ++nRandom;
        EXPECT_NE(pGeneral->m_bMale, 0);
        EXPECT_NE(std::string(pGeneral->GetFullName()), "") << pGeneral->GetID();
        EXPECT_EQ(pGeneral->GetCampaign(), nullptr) << "the lobby's generals stand in no campaign";
        names.insert(pGeneral->GetPersonalName());
    }
    EXPECT_EQ(nRandom, 11);
    EXPECT_EQ(ids.size(), 12u) << "every general has an id of his own";
    EXPECT_GE(names.size(), 6u) << "the random generals are not one man twelve times";
    EXPECT_EQ(army.GetCommanderID(), 50001) << "the ruler leads them";
}

TEST_F(LobbyRandomGeneralsTest, TheRandomGeneralsStopWhereTheGoldEnds)
{
    std::unique_ptr<CPerson> pRuler = MakeRuler();
    CLobbyArmy army;
    army.SetGold(50);
    ASSERT_EQ(CLobbyPresetArmy::BuildPresetArmy(army, {pRuler.get()}, 50001, 0), 1) << "the ruler takes the whole gold";
    EXPECT_EQ(army.GetGold(), 0);
}
} // namespace

namespace
{
// The lobby's campaign, as its screen takes it from the start list: every capital keeps the
// lobby's stocks after the reset, whatever the start list held.
TEST_F(LobbyRandomGeneralsTest, EveryCapitalOfTheLobbysCampaignTakesTheLobbysStocks)
{
    std::unique_ptr<CCampaignData> pCampaign(FRONTEND_TakeStartCampaign(1));
    ASSERT_NE(pCampaign, nullptr);
    int32_t nCapitals = 0;
    for (CNation* pNation : pCampaign->GetNationList())
        if (CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr)
        {
            ++nCapitals;
            *pCapital->m_Resource.GetSoldierCount(2) = 1;
            *pCapital->m_Resource.GetSoldierCount(4) = 99999;
        }
    ASSERT_GT(nCapitals, 1);
    CLobbyCapitalTroops::ResetCapitalTroops(*pCampaign);
    const int32_t anFull[5] = {12 * 80, 4 * 60, 3 * 40, 3 * 80, 12 * 80};
    for (CNation* pNation : pCampaign->GetNationList())
    {
        CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
        for (int32_t nType = 0; pCapital && nType < 5; ++nType)
        {
            EXPECT_EQ(*pCapital->m_Resource.GetSoldierCount(nType), anFull[nType])
                << "nation " << pNation->GetID() << ", type " << nType;
        }
    }
}
} // namespace
