// The economy of the data tree's first start campaign as the headless campaign plays it: the
// castles harvest their supplies each round, the nations grow rich, the armies at war eat from
// their castles, the capitals collect the national tax, and in the editions that tax the harvest
// as well the treasuries fill faster and are spent. The
// nations' castle policy sets every computer castle's stance, and the attackers march on the
// enemy's capital.
#include "StartCampaignTreeTest.h"

#include "CampaignEditionFlags.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace
{
constexpr DWORD CASTLE_FLAG2_ATTACK_MARK = 0x10000;

class CampaignEconomyTreeTest : public CStartCampaignTreeTest
{
};

int64_t SuppliesOfNationsAtPeace(const CCampaignData& campaign)
{
    int64_t nTotal = 0;
    for (const CCastle* pCastle : campaign.m_CastleList)
        if (pCastle->GetNationID() != NATION_BELVASK && pCastle->GetNationID() != NATION_KESSOL)
            nTotal += pCastle->m_Resource.m_nSupplies;
    return nTotal;
}

// The sample campaigns begin with full treasuries: emptied, what the capitals then hold is the tax.
void EmptyTreasuries(CCampaignData& campaign)
{
    for (CCastle* pCastle : campaign.m_CastleList)
        pCastle->m_Resource.m_nGold = 0;
}

// The gold of every capital, by its castle id: a nation whose capital falls starts a new entry.
std::map<int32_t, int32_t> CapitalGold(const CCampaignData& campaign)
{
    std::map<int32_t, int32_t> gold;
    for (const CNation* pNation : campaign.m_NationList)
        if (const CCastle* pCapital = campaign.m_CastleList.FindByID(pNation->m_nCapitalID))
            gold[pCapital->m_nCastleID] = pCapital->m_Resource.m_nGold;
    return gold;
}
} // namespace

TEST_F(CampaignEconomyTreeTest, TheCastlesHarvestTheNationsGrowRichAndTheArmiesAtWarEat)
{
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, -1, 2026, DOLV_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    campaign.FindNation(NATION_BELVASK)->DeclareWar(campaign.FindNation(NATION_KESSOL), 0, 0, nullptr, nullptr);

    const int64_t nStartSupplies = SuppliesOfNationsAtPeace(campaign);
    sim.RunMonth();
    EXPECT_GT(SuppliesOfNationsAtPeace(campaign), nStartSupplies) << "the castles at peace harvested nothing";

    // Every computer castle has a stance; Belvask's attackers march on Kessol's capital.
    bool bAttacker = false;
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        const DWORD dwStance = pCastle->m_dwFlags & CASTLE_FLAGS_ROLE;
        EXPECT_TRUE(dwStance == 1 || dwStance == 2) << pCastle->GetName() << ": " << dwStance;
        if (pCastle->GetNationID() == NATION_BELVASK && dwStance == 1)
        {
            bAttacker = true;
            // Its attack mark lasts the round: the integrity check that ends the month step clears it.
            EXPECT_EQ(pCastle->m_dwFlags2 & CASTLE_FLAG2_ATTACK_MARK, 0u);
            EXPECT_EQ(pCastle->m_nTargetID, campaign.FindNation(NATION_KESSOL)->m_nCapitalID);
        }
    }
    EXPECT_TRUE(bAttacker) << "Belvask sends no castle against Kessol";

    bool bArmiesAte = false;
    for (int32_t nMonth = 1; nMonth < 24; ++nMonth)
    {
        sim.RunMonth();
        for (const CCastle* pCastle : campaign.m_CastleList)
            bArmiesAte = bArmiesAte || pCastle->m_Resource.m_nSupplyThreshold > 0;
    }
    EXPECT_TRUE(bArmiesAte) << "two years of war and no army ate from its castle";
    for (const CNation* pNation : campaign.m_NationList)
        EXPECT_GT(pNation->m_nTechExperience, 0) << "nation " << pNation->GetID() << " grew no richer";
    // The wealth is the nation's: it reads back from a saved campaign.
    const std::string savePath = ::testing::TempDir() + "campaign_economy_test.ste";
    ASSERT_TRUE(sim.Save(savePath.c_str()));
    const uint64_t nHash = sim.Hash();
    CCampaignSim reread;
    ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, DOLV_FLAGS));
    EXPECT_EQ(reread.Hash(), nHash);
    for (const CNation* pNation : reread.GetCampaign()->m_NationList)
        EXPECT_EQ(pNation->m_nTechExperience, campaign.FindNation(pNation->GetID())->m_nTechExperience);
}

TEST_F(CampaignEconomyTreeTest, InAnEditionThatTaxesTheHarvestTheTreasuriesFillAndAreSpent)
{
    CEditionScope edition(YARV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, -1, 2026, YARV_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    EmptyTreasuries(campaign);
    std::map<int32_t, int32_t> gold = CapitalGold(campaign);
    bool bSpent = false;
    // A capital above 2000 gold visits the emperor each April for 1000: the third spring at the latest.
    for (int32_t nMonth = 0; nMonth < 40; ++nMonth)
    {
        sim.RunMonth();
        const std::map<int32_t, int32_t> now = CapitalGold(campaign);
        for (const auto& [nCapitalID, nGold] : now)
            bSpent = bSpent || (gold.count(nCapitalID) != 0 && nGold < gold[nCapitalID]);
        if (nMonth == 0)
        {
            for (const auto& [nCapitalID, nGold] : now)
                EXPECT_GT(nGold, 0) << "capital " << nCapitalID << " collected no tax";
        }
        gold = now;
    }
    EXPECT_TRUE(bSpent) << "three years and no treasury paid for anything";
}

TEST_F(CampaignEconomyTreeTest, WhereTheHarvestIsNotTaxedTheNationalTaxFillsTheTreasuries)
{
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, -1, 2026, DOLV_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    EmptyTreasuries(campaign);
    // Each month's tax is added to what the last left: a year of it fills every treasury.
    for (int32_t nMonth = 0; nMonth < 12; ++nMonth)
        sim.RunMonth();
    for (const auto& [nCapitalID, nGold] : CapitalGold(campaign))
        EXPECT_GT(nGold, 0) << "capital " << nCapitalID << " collected no tax";
}
