// A new campaign's castles begin with finished buildings: a random number up to half their slots,
// each in a slot of its own, counted as built from the first day.
#include "campaign/CampaignData.h"
#include "campaign/CampaignFixture.h"

#include "castles/Castle.h"
#include "castles/Territory.h"
#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Castle 1 of the Cirn land has nine development slots.
constexpr int32_t STARTDEV_CASTLE = 1;

class CampaignStartingDevelopmentsTest : public ::testing::Test
{
protected:
    CampaignStartingDevelopmentsTest()
    {
        FillFixtureCampaign(m_Campaign);
        AddFixtureNation(m_Campaign, 3, "Corvel", 2, STARTDEV_CASTLE, 10005);
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        m_pCastle = m_Campaign.FindCastle(STARTDEV_CASTLE);
    }

    int32_t CountBuilt() const
    {
        int32_t nBuilt = 0;
        for (int32_t n : m_pCastle->m_Resource.m_anBuilt)
            nBuilt += n;
        return nBuilt;
    }

    CEditionScope m_Cirn{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign;
    CCastle* m_pCastle = nullptr;
};

TEST_F(CampaignStartingDevelopmentsTest, EachCastleGetsUpToHalfItsSlotsFinishedInSlotsOfTheirOwn)
{
    ASSERT_EQ(m_pCastle->GetMaxDevelopments(), 9);
    std::set<size_t> counts;
    for (uint32_t nSeed = 1; nSeed <= 12; ++nSeed)
    {
        for (int32_t nSlot = 0; nSlot < 9; ++nSlot)
            m_pCastle->DestroyDevelopment(nSlot);
        MATH_SeedRandomStream(0, nSeed);
        m_Campaign.SeedInitialDevelopments(false);
        std::set<int32_t> slots;
        for (const CTerritory* pDevelopment : m_pCastle->m_lstDevelopments)
        {
            EXPECT_EQ(pDevelopment->m_nProgress, 100);
            EXPECT_FALSE(pDevelopment->m_bUnderConstruction);
            EXPECT_TRUE(slots.insert(pDevelopment->m_nSubID).second) << "one building a slot";
        }
        const size_t nCount = slots.size();
        EXPECT_LE(nCount, 4U) << "seed " << nSeed;
        EXPECT_EQ(CountBuilt(), static_cast<int32_t>(nCount)) << "seed " << nSeed;
        counts.insert(nCount);
    }
    EXPECT_GT(counts.size(), 2U) << "the number is drawn";
}

TEST_F(CampaignStartingDevelopmentsTest, ACastleTheStartListGaveBuildingsKeepsThem)
{
    CTerritory* pBegun = m_pCastle->OrderDevelopment(0, 8, true);
    ASSERT_NE(pBegun, nullptr);
    MATH_SeedRandomStream(0, 5);
    m_Campaign.SeedInitialDevelopments(true);
    ASSERT_EQ(m_pCastle->m_lstDevelopments.GetCount(), 1);
    EXPECT_EQ(m_pCastle->FindDevelopmentInSlot(8), pBegun);
}

TEST_F(CampaignStartingDevelopmentsTest, CompletingAllFillsTheSlotsItsDrawsHit)
{
    MATH_SeedRandomStream(0, 5);
    m_Campaign.SeedInitialDevelopments(true);
    const int32_t nCount = m_pCastle->m_lstDevelopments.GetCount();
    // Nine draws of nine slots: some slot is drawn twice and its second draw lost.
    EXPECT_GT(nCount, 4);
    EXPECT_LE(nCount, 9);
    EXPECT_EQ(CountBuilt(), nCount);
}
} // namespace
