// The campaign sources' readers take what the start list may hold and refuse the rest with the
// line's number: the rulers' friendships between nations and the fame an office starts with; and
// the start list carries them to the persons it makes.
#include "SharedTreeTest.h"

#include "CampaignSource.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// The sample's lordship of Vorsk, whose ruler counts the Halven king among his friends.
constexpr int32_t NATION_HALVEN = 4;
constexpr int32_t NATION_VORSK = 8;

std::filesystem::path WriteSource(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path;
}

const char* const NATIONS = "campaign 0 1548 A\nnation 1 4 1 15 A\nnation 2 0 2 20 B\n"
                            "castle 1 1 45 45 42000 3200 9000 6000 70 4200 A Hold\n";

// The shared rows every office needs, with a line of the case's own added.
std::string Offices(const std::string& line)
{
    std::string text;
    for (const char* pOffice : {"ruler", "prime-minister", "governor", "general", "agent"})
        text += std::string("office ") + pOffice +
                " * age=30-40 political=1-9 intelligence=1-9 leadership=1-9 combat=1-9 loyalty=1-9 honour=1-9\n";
    return text + line + "\n";
}

class CampaignSourceTest : public CSharedTreeTest
{
};
} // namespace

TEST(CampaignSourceReaderTest, FriendsNameTwoDifferentNationsOfTheList)
{
    struct SCase
    {
        const char* pLine;
        bool bRead;
    };
    const SCase cases[] = {
        {"friend 1 2", true},  {"friend 2 1", true}, {"friend 1 1", false},
        {"friend 1 3", false}, {"friend 1", false},  {"friend one 2", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pLine);
        SSource source;
        std::string error;
        const auto path = WriteSource("campaign_source_friend.txt", std::string(NATIONS) + c.pLine + "\n");
        EXPECT_EQ(DT_ReadCampaignSource(path, source, error), c.bRead) << error;
        if (c.bRead)
        {
            ASSERT_EQ(source.friends.size(), 1u);
        }
        else
        {
            EXPECT_NE(error.find(":5:"), std::string::npos) << error;
        }
    }
}

TEST(CampaignSourceReaderTest, FameIsAnOptionalRangeUpToTheGreatestFame)
{
    struct SCase
    {
        const char* pLine;
        bool bRead;
        int32_t nMin;
        int32_t nMax;
    };
    const SCase cases[] = {
        {"", true, 0, 0},
        {"office ruler 4 fame=1800-2600", true, 1800, 2600},
        {"office ruler 4 fame=1-5000", true, 1, 5000},
        {"office ruler 4 fame=1-5001", false, 0, 0},
        {"office ruler 4 fame=0-10", false, 0, 0},
        {"office ruler 4 fame=90-40", false, 0, 0},
        // The other skills keep their limit of 99.
        {"office ruler 4 honour=10-100", false, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pLine);
        SOfficeSource offices;
        std::string error;
        const auto path = WriteSource("campaign_source_offices.txt", Offices(c.pLine));
        ASSERT_EQ(DT_ReadOfficeSource(path, offices, error), c.bRead) << error;
        if (!c.bRead)
            continue;
        const SSkillRange fame = offices.GetRange(OFFICE_RULER, 4, SKILL_FAME);
        EXPECT_EQ(fame.bSet, c.nMax > 0);
        EXPECT_EQ(fame.nMin, c.nMin);
        EXPECT_EQ(fame.nMax, c.nMax);
        EXPECT_FALSE(offices.GetRange(OFFICE_RULER, 5, SKILL_FAME).bSet) << "another culture";
    }
}

// The sample's Vorsk lord counts the Halven king among his friends, not the other way round, and
// each starts with the fame of his office (data/wrld/offices.txt).
TEST_F(CampaignSourceTest, TheStartListCarriesTheRulersFriendsAndFame)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    CCampaignDataList list;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(list.Read(stream));
    for (const CCampaignData* pCampaign : list)
    {
        const CNation* pVorsk = pCampaign->FindNation(NATION_VORSK);
        const CNation* pHalven = pCampaign->FindNation(NATION_HALVEN);
        ASSERT_TRUE(pVorsk && pHalven);
        const CPerson* pLord = pVorsk->GetRulerNoCheck();
        const CPerson* pKing = pHalven->GetRulerNoCheck();
        ASSERT_TRUE(pLord && pKing);
        EXPECT_TRUE(pLord->GetMemory().m_lstFriendIDs.Contains(pKing->GetID()));
        EXPECT_FALSE(pKing->GetMemory().m_lstFriendIDs.Contains(pLord->GetID()));
        EXPECT_GE(pKing->m_nPopularity, 1800);
        EXPECT_LE(pKing->m_nPopularity, 2600);
        EXPECT_EQ(pKing->m_nStartPopularity, pKing->m_nPopularity);
        EXPECT_GE(pLord->m_nPopularity, 40);
        EXPECT_LE(pLord->m_nPopularity, 120);
    }
}
