// The tactics record: its autosave bytes round trip, records of every older version read as their
// fields say, and damaged or foreign bytes never leave a half-read campaign behind.
#include "preparation/TctcInfo.h"
#include "campaign/CampaignData.h"
#include "persons/Person.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
std::string Byte(int value)
{
    return std::string(1, static_cast<char>(value));
}

// Copies the float as it lies in memory, which agrees with the little-endian words around it on a
// little-endian machine.
std::string Float(float f)
{
    std::string s(4, '\0');
    memcpy(s.data(), &f, 4);
    return s;
}

// A player image: tag, army index, kind, id, four relations, 11 units of name, padding, version.
std::string PlayerBytes(int32_t nSlot, int32_t nKind, int32_t nID, const std::u16string& name)
{
    // Eight words make 32 bytes; with 22 bytes of name, 2 of padding and the version word an image
    // takes 60. The newest-version test steps through the players by that number, so a change of
    // length here must be made there too.
    std::string s = Le32({0x7777, nSlot, nKind, nID, 1, 3, 0, 0});
    for (int c = 0; c < 11; ++c)
    {
        // Units past the end of the name are zero: Berengar fills eight and leaves three.
        const char16_t unit = c < static_cast<int>(name.size()) ? name[c] : 0;
        s += static_cast<char>(unit & 0xFF);
        s += static_cast<char>(unit >> 8);
    }
    // The padding of 0x55 and the version 9 differ from the writer's zeros and 2, so a written
    // record can't equal these bytes until both are replaced.
    return s + std::string(2, '\x55') + Le32({9});
}

struct SFixture
{
    int32_t nVersion = 4;
    bool bFacingVersion1 = false;
    // Raw bytes of a campaign block. Empty means none, which a record can express from version 5
    // on.
    std::string campaign;
};

// The bytes of a record of the given version, written here field by field from the format.
std::string RecordBytes(const SFixture& f)
{
    // Armies 2 and battle map 17 follow the version. With the word 0x1234 behind them the header
    // takes 20 bytes, and the players begin there.
    std::string s = Le32({f.nVersion, 2, 17, -1});
    s += Le32({0x1234});
    s += PlayerBytes(0, 0, 100, u"Aldo") + PlayerBytes(1, 1, 101, u"Berengar") + PlayerBytes(-1, -1, -1, u"") +
         PlayerBytes(-1, -1, -1, u"");
    s += Le32({3, 1});
    for (int i = 0; i < 4; ++i)
    {
        // An old facing counts sixteenths of a circle, so 4 is 90 degrees; the newer form holds
        // degrees as a float. Entry 1 of the newer form has facing 90, morale 41, nation 6 and
        // lord 501.
        s += f.bFacingVersion1 ? Le32({1, 4 + i}) : Le32({2}) + Float(90.0f * static_cast<float>(i));
        s += Le32({i, 40 + i, i < 2 ? 5 + i : -1, 6, 500 + i, i, 20 + i});
    }
    s += Sz("bttl_data_TerrainData_Cirn_F5");
    s += Le32({11, 42, 12, 13});
    s += Le32({1, 2, 7, 700, 9, 900}) + Le32({1, 1, 7, 70});
    if (f.nVersion >= 5)
        s += Byte(f.campaign.empty() ? 0 : 1);
    // Before version 5 nothing says whether a campaign follows, so it and the special items behind
    // it are written regardless. From version 5 a zero byte stands in for both.
    if (f.nVersion < 5 || !f.campaign.empty())
    {
        std::string title(260, '\0');
        memcpy(title.data(), "LOCALTEXT_ITEMS", 15);
        s += f.campaign + Le32({1, 2, 31, 32}) + title;
    }
    // The tail grows by version: version 1 ends at the title, version 3 has 61, 62 and 63, and
    // version 4 adds the castle battle's flags, value and byte.
    if (f.nVersion >= 2)
        s += Le32({61, 62});
    if (f.nVersion >= 3)
        s += Le32({63});
    if (f.nVersion >= 4)
        s += Le32({0x400, 64}) + Byte(1);
    return s;
}

std::string CampaignBytes()
{
    CCampaignData campaign;
    campaign.m_nPlayerNationID = 3;
    campaign.m_nMissionNumber = 27;
    // A loaded campaign always has its advice order: start with one so the bytes read back as written.
    campaign.ShuffleAdviceOrder();
    return WrittenBytes(campaign);
}

// Reads bytes into a fresh record; the campaign read is the test's to delete.
struct SReadRecord
{
    CTctcInfo record;
    bool bRead = false;
    explicit SReadRecord(const std::string& bytes) { bRead = ReadFromBytes(record, bytes); }
    // A record doesn't free its campaign, so without this a successful read would leak one. A test
    // that deletes the campaign itself must null the pointer, or it would be freed twice.
    ~SReadRecord() { delete record.m_pCampaignData; }
};
} // namespace

TEST(TctcInfo, DefaultsAreThoseOfAnEmptySetup)
{
    CTctcInfo record;
    EXPECT_EQ(record.m_nNumArmies, 0);
    EXPECT_EQ(record.m_nPersonListFileID, -1);
    EXPECT_EQ(record.m_nWeather, -1);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(record.m_aNationID[i], -1);
        EXPECT_EQ(record.m_aMorale[i], 50);
        EXPECT_EQ(record.m_aLordID[i], -1);
    }
    EXPECT_EQ(record.m_nEngagementParam2, -1);
    EXPECT_EQ(record.m_nCastleBattleValue, -1);
    EXPECT_EQ(record.m_pCampaignData, nullptr);
}

TEST(TctcInfo, ReadsEveryOlderVersionWithTheDefaultsOfWhatItLacks)
{
    const std::string campaign = CampaignBytes();
    for (int32_t nVersion = 1; nVersion <= 4; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        SReadRecord read(RecordBytes({nVersion, false, campaign}));
        ASSERT_TRUE(read.bRead);
        const CTctcInfo& r = read.record;
        EXPECT_EQ(r.m_nNumArmies, 2);
        EXPECT_EQ(r.m_nBattleMapID, 17);
        EXPECT_EQ(r.m_nWeather, 3);
        EXPECT_EQ(r.m_nGameType, 1);
        EXPECT_EQ(r.m_PlayerSet.m_aPlayers[1].m_eType, 1);
        EXPECT_EQ(r.m_PlayerSet.m_aPlayers[1].m_nPlayerID, 101);
        EXPECT_EQ(std::u16string(r.m_PlayerSet.m_aPlayers[1].GetName()), u"Berengar");
        EXPECT_EQ(r.m_aArmyFacing[1].GetAngle(), 90.0f);
        EXPECT_EQ(r.m_aMorale[1], 41);
        EXPECT_EQ(r.m_aNationID[1], 6);
        EXPECT_EQ(r.m_aNationID[2], -1);
        EXPECT_EQ(r.m_aLordID[1], 501);
        EXPECT_EQ(r.m_aNationFlagID[3], 23);
        EXPECT_STREQ(r.m_strBattleMapName.GetText(), "bttl_data_TerrainData_Cirn_F5");
        EXPECT_EQ(r.m_nEngagementParam1, 11);
        EXPECT_EQ(r.m_nCastleID, 42);
        EXPECT_EQ(r.m_nEngagementParam2, 12);
        EXPECT_EQ(r.m_nEngagementParam3, 13);
        // Key 9 is the second pair, so finding 900 shows that the map was read past its first
        // entry.
        DWORD nValue = 0;
        EXPECT_TRUE(r.m_mapArmyStrength.Get(9, nValue));
        EXPECT_EQ(nValue, 900u);
        ASSERT_NE(r.m_pCampaignData, nullptr);
        EXPECT_EQ(r.m_pCampaignData->m_nMissionNumber, 27);
        EXPECT_EQ(r.m_lstSpecialItemTypes.GetCount(), 2);
        EXPECT_STREQ(r.m_szSpecialItemsTitle, "LOCALTEXT_ITEMS");
        // The expected value switches at the version that added the field: a version 2 record
        // gives 61 and 62 here, but still the default -1 in m_nWorldArmyExtra.
        EXPECT_EQ(r.m_nOwnWorldArmyID, nVersion >= 2 ? 61 : -1);
        EXPECT_EQ(r.m_nEnemyWorldArmyID, nVersion >= 2 ? 62 : -1);
        EXPECT_EQ(r.m_nWorldArmyExtra, nVersion >= 3 ? 63 : -1);
        EXPECT_EQ(r.m_nCastleBattleFlags, nVersion >= 4 ? 0x400 : 0);
        EXPECT_EQ(r.m_nCastleBattleValue, nVersion >= 4 ? 64 : -1);
        EXPECT_EQ(r.m_bCastleBattleByte, nVersion >= 4 ? 1 : 0);
    }
}

TEST(TctcInfo, FacingsOfTheFirstVersionComeInSixteenths)
{
    SReadRecord read(RecordBytes({4, true, CampaignBytes()}));
    ASSERT_TRUE(read.bRead);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(read.record.m_aArmyFacing[i].GetAngle(), 22.5f * static_cast<float>(4 + i));
}

TEST(TctcInfo, WritesTheNewestVersionAndReadsItBackByteForByte)
{
    for (bool bWithCampaign : {true, false})
    {
        SCOPED_TRACE(bWithCampaign);
        const std::string older = RecordBytes({4, false, CampaignBytes()});
        SReadRecord first(older);
        ASSERT_TRUE(first.bRead);
        if (!bWithCampaign)
        {
            delete first.record.m_pCampaignData;
            first.record.m_pCampaignData = nullptr;
        }
        // Two written forms are compared, not the version 4 source, whose version word, tags and
        // padding the writer replaces.
        const std::string written = WrittenBytes(first.record);
        SReadRecord second(written);
        ASSERT_TRUE(second.bRead);
        EXPECT_EQ(second.record.m_pCampaignData != nullptr, bWithCampaign);
        EXPECT_EQ(WrittenBytes(second.record), written);
    }
}

TEST(TctcInfo, TheNewestVersionWritesTheFormatsFields)
{
    // Tags, padding and version words are the writer's own (0, 0, 2): the rest is the fixture's.
    SReadRecord read(RecordBytes({5, false, CampaignBytes()}));
    ASSERT_TRUE(read.bRead);
    std::string expected = RecordBytes({5, false, CampaignBytes()});
    expected.replace(16, 4, Le32({0}));
    for (int p = 0; p < 4; ++p)
    {
        // Player 2 starts at 20 + 120 = 140. Within an image the padding lies at 32 + 22 = 54 and
        // the version at 56.
        const size_t at = 20 + 60 * static_cast<size_t>(p);
        expected.replace(at, 4, Le32({0}));
        expected.replace(at + 54, 2, std::string(2, '\0'));
        expected.replace(at + 56, 4, Le32({2}));
    }
    EXPECT_EQ(WrittenBytes(read.record), expected);
}

TEST(TctcInfo, AnUnknownVersionOrAMissingFileReadsNothing)
{
    // The first input is a whole version 4 record with its version word changed to 6, so that
    // number alone must cause the refusal. The preset army count of 3 shows that nothing was
    // stored before it.
    for (const std::string& bytes :
         {Le32({6}) + RecordBytes({4, false, CampaignBytes()}).substr(4), Le32({0}), std::string()})
    {
        CTctcInfo record;
        record.m_nNumArmies = 3;
        EXPECT_FALSE(ReadFromBytes(record, bytes));
        EXPECT_EQ(record.m_nNumArmies, 3);
        EXPECT_EQ(record.m_pCampaignData, nullptr);
    }
}

TEST(TctcInfo, ACampaignThatDoesNotReadIsDiscardedAndTheRestStaysAtItsDefaults)
{
    // The campaign block's version is one no campaign reader knows.
    std::string campaign = CampaignBytes();
    campaign.replace(0, 4, Le32({99}));
    SReadRecord read(RecordBytes({4, false, campaign}));
    EXPECT_FALSE(read.bRead);
    EXPECT_EQ(read.record.m_pCampaignData, nullptr);
    // The bytes do hold 61 and 64 for these two fields, but the read stops at the campaign and
    // doesn't reach them.
    EXPECT_EQ(read.record.m_nOwnWorldArmyID, -1);
    EXPECT_EQ(read.record.m_nCastleBattleValue, -1);
}

TEST(TctcInfo, EveryShorterRecordFailsCleanly)
{
    const std::string bytes = RecordBytes({5, false, CampaignBytes()});
    // Steps of 7 move the cut through all four positions within a word: lengths 0, 7, 14 and 21
    // leave 0, 3, 2 and 1 bytes over. The destructor deletes whatever pointer a failed read left,
    // so that pointer must be null or valid.
    for (size_t n = 0; n < bytes.size(); n += 7)
    {
        SReadRecord read(bytes.substr(0, n));
        EXPECT_FALSE(read.bRead) << n;
    }
}

TEST(TctcInfo, ACopySharesTheCampaignAndBattlefieldWithoutOwningThem)
{
    auto pCampaign = std::make_unique<CCampaignData>();
    pCampaign->m_nPlayerNationID = 2;
    {
        auto pFirst = std::make_unique<CTctcInfo>();
        pFirst->m_pCampaignData = pCampaign.get();
        pFirst->m_nNumArmies = 2;
        pFirst->m_aArmyFacing[1].SetAngle(180.0f);
        pFirst->m_lstRecruitPersonIDs.Add(5);
        CTctcInfo second;
        second.CopyFrom(*pFirst);
        // The source goes first, so the facing and the list found in the copy must be its own.
        pFirst.reset();
        EXPECT_EQ(second.m_pCampaignData, pCampaign.get());
        EXPECT_EQ(second.m_nNumArmies, 2);
        EXPECT_EQ(second.m_aArmyFacing[1].GetAngle(), 180.0f);
        EXPECT_EQ(second.m_lstRecruitPersonIDs.GetCount(), 1);
    }
    // Both records are gone; the campaign they named is still whole.
    EXPECT_EQ(pCampaign->m_nPlayerNationID, 2);
}
