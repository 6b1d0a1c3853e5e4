// The campaign data a battle reads: its record round trip, and reads that fail leave it as it was.
#include "campaign/CampaignData.h"

#include "persons/Person.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<BYTE> Written(CCampaignData& data)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    EXPECT_TRUE(data.Write(out));
    return out.GetMemory();
}

void AddPersonOfID(CCampaignData& data, int32_t nID)
{
    auto* pPerson = new CPerson(true);
    pPerson->m_nID = nID;
    data.AddPerson(pPerson);
}

// A record with every field off its default and two persons.
void Fill(CCampaignData& data)
{
    data.m_nPlayerNationID = 4;
    data.m_nGameFlowValue = 53;
    data.m_nMissionNumber = 12;
    data.m_dwStateFlags = CCampaignData::STATE_IN_BATTLE;
    data.m_dwCampaignFlags = 0x1000;
    data.m_CurrentDate = CDate(1575, 5, 3, 10, 30);
    data.m_bLastBattleAtCastle = true;
    data.m_bLastBattleLocalArmyOnField = true;
    data.m_nLastBattleNationSideA = 2;
    data.m_nLastBattleNationSideB = 7;
    AddPersonOfID(data, 11);
    AddPersonOfID(data, 12);
}
} // namespace

TEST(CampaignDataTest, RoundTripKeepsEveryFieldAndThePersons)
{
    CCampaignData data;
    Fill(data);
    const std::vector<BYTE> bytes = Written(data);

    CCampaignData read;
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(in.GetPosition(), bytes.size());
    EXPECT_EQ(read.m_nPlayerNationID, 4);
    EXPECT_EQ(read.m_nGameFlowValue, 53);
    EXPECT_EQ(read.m_nMissionNumber, 12);
    EXPECT_EQ(read.m_dwCampaignFlags, 0x1000u);
    EXPECT_TRUE(read.m_bLastBattleAtCastle);
    EXPECT_EQ(read.m_nLastBattleNationSideB, 7);
    EXPECT_EQ(read.GetPersonList().GetCount(), 2);
    ASSERT_NE(read.FindPerson(12), nullptr);
    EXPECT_EQ(read.FindPerson(12)->GetID(), 12);
    EXPECT_EQ(read.FindPerson(13), nullptr);
    EXPECT_EQ(Written(read), bytes);
}

TEST(CampaignDataTest, ReadsThatFailLeaveTheRecordAsItWas)
{
    CCampaignData source;
    Fill(source);
    const std::vector<BYTE> good = Written(source);
    std::vector<BYTE> version2 = good;
    version2[0] = 2;
    struct SCase
    {
        const char* szName;
        std::vector<BYTE> bytes;
    };
    std::vector<SCase> cases = {{"version 2", version2}, {"empty", {}}};
    // Cut inside the version, the fields, the date, the last-battle fields, the person count and a
    // person.
    for (size_t nCut : {size_t{2}, size_t{10}, size_t{30}, size_t{52}, size_t{64}, size_t{70}, good.size() - 1})
        cases.push_back({"cut", std::vector<BYTE>(good.begin(), good.begin() + static_cast<long>(nCut))});
    for (const SCase& c : cases)
    {
        CCampaignData data;
        data.m_nMissionNumber = 3;
        AddPersonOfID(data, 5);
        const std::vector<BYTE> before = Written(data);
        CFileStream in;
        in.OpenMemoryForRead(c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
        EXPECT_FALSE(data.Read(in)) << c.szName << " " << c.bytes.size();
        EXPECT_EQ(Written(data), before) << c.szName << " " << c.bytes.size();
    }
}
