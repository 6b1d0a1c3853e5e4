// The campaign start list of the data tree: campaigns 0 to 3 read through the list's index, every
// nation with a distinct colour, a capital of its own and its ruler there, every castle on a land
// cell of the world map, the persons of their nation's castles; the integrity check finds nothing,
// and the list is written again byte for byte.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/WrldInfluenceMap.h"
#include "campaign/WrldTerrainColorMap.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace
{
constexpr int32_t SEA = 64;

class CampaignTreeTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignTreeTest, TheStartListHoldsFourCampaignsWithRulersAtTheirCapitals)
{
    const std::string path = PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST));
    const std::string bytes = FileBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    // The log takes the integrity check's findings: there must be none.
    const std::string logPath = std::filesystem::temp_directory_path() / "campaign_tree_log.txt";
    const DWORD nThreshold = LOG_GetThreshold();
    ASSERT_EQ(LOG_Open(logPath.c_str()), S_OK);
    LOG_SetThreshold(100);
    CCampaignDataList list;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    const bool bRead = list.Read(stream);
    CFileStream out;
    out.OpenMemoryForWrite();
    const bool bWritten = list.Write(out);
    LOG_SetThreshold(nThreshold);
    LOG_Close();
    ASSERT_TRUE(bRead);
    ASSERT_TRUE(bWritten);
    const std::string rewritten(out.GetMemory().begin(), out.GetMemory().end());
    EXPECT_EQ(rewritten.size(), bytes.size());
    const auto diff = std::mismatch(rewritten.begin(), rewritten.end(), bytes.begin(), bytes.end());
    EXPECT_TRUE(diff.first == rewritten.end())
        << "written again byte for byte; first difference at " << (diff.first - rewritten.begin());
    EXPECT_EQ(FileBytes(logPath), "") << "the integrity check logged";

    // The cells of the world map, to find each castle's terrain.
    CMyImage image;
    ASSERT_EQ(image.LoadBmp(PLAT_ResolvePath(FILE_GetFileName(2333)).c_str()), S_OK);
    CPathMapInformation grid;
    grid.Init(12960, 6160, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    CWrldInfluenceMap map;
    ASSERT_TRUE(map.Init(&grid, nullptr, {}));
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, map));

    ASSERT_EQ(list.GetCount(), 4);
    for (int32_t nID = 0; nID < 4; ++nID)
    {
        const CCampaignData* pCampaign = list.Find(nID);
        ASSERT_NE(pCampaign, nullptr) << nID;
        EXPECT_GE(pCampaign->m_NationList.GetCount(), 6);
        std::set<int32_t> colours;
        for (const CNation* pNation : pCampaign->m_NationList)
        {
            EXPECT_TRUE(colours.insert(pNation->m_nColorIndex).second) << pNation->m_strName.GetText();
            const CCastle* pCapital = pCampaign->FindCastle(pNation->m_nCapitalID);
            ASSERT_NE(pCapital, nullptr) << pNation->m_strName.GetText();
            EXPECT_EQ(pCapital->GetNation(), pNation);
            const CPerson* pRuler = pNation->GetRulerNoCheck();
            ASSERT_NE(pRuler, nullptr) << pNation->m_strName.GetText();
            EXPECT_EQ(pRuler->GetCastle(), pCapital) << pNation->m_strName.GetText();
            EXPECT_EQ(pRuler->GetJob(), PERSON_JOB_RULER);
            EXPECT_NE(pNation->GetPrimeMinister(false), nullptr);
            EXPECT_NE(pRuler->GetFullName()[0], '\0');
        }
        for (const CCastle* pCastle : pCampaign->m_CastleList)
        {
            EXPECT_NE(map.GetTerrainAt(grid.WorldToCell(pCastle->GetMapPoint())), SEA) << pCastle->GetName();
            EXPECT_GT(pCastle->GetPopulation(), 0);
            EXPECT_GT(pCastle->GetTotalSoldiers(), 0);
            EXPECT_GE(pCastle->m_GeneralList.GetCount(), 1) << pCastle->GetName();
            for (const CPerson* pPerson : pCastle->m_PersonList)
                EXPECT_EQ(pPerson->GetNationID(), pCastle->GetNationID()) << pCastle->GetName();
        }
    }
    // A filtered read takes the one campaign from its offset.
    CIntSet wanted;
    wanted.insert(2);
    CFileStream again;
    again.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(list.Read(again, &wanted));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ((*list.begin())->GetCampaignID(), 2);
}
