// The data tree's first start campaign under the rules of the Yarv edition: the nations at war with
// the monks' nation march on its castles, and the warrior monks of castles of strong faith fall on
// the armies near them. The campaign tells its listener of every such attack.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
constexpr int32_t MAX_MONTHS = 120;
constexpr int32_t MONK_NATION_ID = 2;

class CampaignMonksTest : public CSharedTreeTest
{
};

// Counts the monks' attacks and checks each as it is told.
class CMonkWatch : public CEmptyCampaignInterface
{
public:
    void OnArmyAttackedByMonks(CWorldArmy* pArmy, int32_t nSoldiersLost) override
    {
        ++m_nAttacks;
        const CNation* pNation = pArmy ? pArmy->GetNation() : nullptr;
        if (!pNation || !pNation->IsAtWarWith(MONK_NATION_ID) || nSoldiersLost < 0)
            ++m_nWrong;
        m_nSoldiersLost += nSoldiersLost;
    }

    int32_t m_nAttacks = 0;
    int32_t m_nWrong = 0;
    int64_t m_nSoldiersLost = 0;
};

// Months of the campaign under the edition until the first attack (or the limit); the attacks seen.
CMonkWatch RunUntilMonksAttack(DWORD dwFlags, int32_t& nMonths)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    CEditionScope edition(dwFlags);
    CCampaignSim sim;
    CMonkWatch watch;
    if (!sim.Load(bytes, -1, 2026, dwFlags, true))
        return watch;
    sim.StartNewGame();
    sim.GetCampaign()->SetCampaignInterface(&watch, false);
    for (nMonths = 0; nMonths < MAX_MONTHS && watch.m_nAttacks == 0; ++nMonths)
        sim.RunMonth();
    sim.GetCampaign()->SetCampaignInterface(nullptr, false);
    return watch;
}
} // namespace

TEST_F(CampaignMonksTest, TheMonksFallOnArmiesAtWarWithTheirNation)
{
    int32_t nMonths = 0;
    const CMonkWatch watch = RunUntilMonksAttack(YARV_FLAGS, nMonths);
    ASSERT_GT(watch.m_nAttacks, 0) << "no attack in " << nMonths << " months";
    EXPECT_EQ(watch.m_nWrong, 0);
    EXPECT_GT(watch.m_nSoldiersLost, 0);
}

TEST_F(CampaignMonksTest, NoMonksComeOutInTheEditionsWithoutThem)
{
    int32_t nMonths = 0;
    const CMonkWatch watch = RunUntilMonksAttack(DOLV_FLAGS, nMonths);
    EXPECT_EQ(nMonths, MAX_MONTHS);
    EXPECT_EQ(watch.m_nAttacks, 0);
}
