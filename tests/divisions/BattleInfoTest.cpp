// The battle set-up record: its layout in every version, the battle map it may name, and its
// exchange in memory.
#include "divisions/BattleInfo.h"
#include "divisions/BattleMapCatalogue.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
// A game folder whose terrain folder holds the map "Plains".
struct SMapFolder
{
    // The reader takes a named record only if that map exists in the terrain folder, so a test
    // that reads "Plains" needs this folder in place first.
    SMapFolder()
    {
        std::filesystem::create_directories(folder.Path() / "Cirn" / "terrain");
        folder.WriteBytes("Cirn/terrain/Plains.ted", "map");
    }
    CTempFolder folder;
};

// Bytes of a record of the given version: map "Plains", battlefield 31, set-up values 5 and 6,
// kind 2, value C 7, result values 10 to 13, four default armies, seeds 1234 and 99, maps {3: 4}
// and {}, value A 55, edition values 1, 2, 3, date 1550-4-9 10:30, flags 0x81, value B 66, flag 1.
std::string RecordBytes(int32_t nVersion, const std::string& name = "Plains")
{
    // The result values are stored in the order of indices 0, 2, 1, 3, which is why 12 comes
    // before 11 here.
    std::string s = Le32({nVersion}) + Sz(name) + Le32({31, 5, 6, 2, 7}) + Le32({10, 12, 11, 13});
    CArmyInfo army;
    // The army bytes come from the army's own writer, so these tests check the place and number of
    // the armies, not their inner layout.
    for (int32_t i = 0; i < 4; ++i)
        s += WrittenBytes(army);
    s += Le32({1234, 99});
    // Each map is a leading 1, the number of pairs and then the pairs: {3: 4} gives 1, 1, 3, 4 and
    // an empty map gives 1, 0.
    if (nVersion >= 5)
        s += Le32({1, 1, 3, 4}) + Le32({1, 0});
    if (nVersion >= 6)
        s += Le32({55});
    // The three edition values lie side by side although they came in two steps: two with version
    // 7 and the third with version 8.
    if (nVersion >= 7)
        s += Le32({1, 2});
    if (nVersion >= 8)
        s += Le32({3});
    if (nVersion >= 9)
        s += Le32({2, 1550, 4, 9, 10, 30});
    // The flags and value B take four bytes each, the closing flag a single byte.
    if (nVersion >= 10)
        s += Le32({0x81, 66}) + std::string(1, '\1');
    return s;
}

// Has to agree with RecordBytes value by value. The armies and the second map keep their defaults,
// and the version is left alone because the writer sets it.
void FillRecord(CBattleInfo& info)
{
    info.m_strTerrainName.SetText("Plains");
    info.m_nBattlefieldID = 31;
    info.m_nSetupValueA = 5;
    info.m_nSetupValueB = 6;
    info.m_nBattleKind = 2;
    info.m_nSetupValueC = 7;
    for (int32_t i = 0; i < 4; ++i)
        info.m_anResultValues[i] = 10 + i;
    info.m_anSeeds[0] = 1234;
    info.m_anSeeds[1] = 99;
    info.m_IDMapA.Set(3, 4);
    info.m_nBattleValueA = 55;
    for (int32_t i = 0; i < 3; ++i)
        info.m_anEditionValues[i] = i + 1;
    info.m_Date = CDate(1550, 4, 9, 10, 30);
    info.m_dwBattleFlags = 0x81;
    info.m_nBattleValueB = 66;
    info.m_bBattleFlag = 1;
}
} // namespace

TEST(BattleInfoTest, VersionTenLayoutStoresTheResultValuesOutOfOrder)
{
    SMapFolder maps;
    CBattleInfo info;
    FillRecord(info);
    EXPECT_EQ(WrittenBytes(info), RecordBytes(10));
    // Writing also stamps the record with the version it wrote.
    EXPECT_EQ(info.m_nVersion, 10);

    CBattleInfo read;
    ASSERT_TRUE(ReadFromBytes(read, RecordBytes(10)));
    EXPECT_EQ(read.m_nVersion, 10);
    // Reading must undo the swapped storage order, so that index 1 holds 11 again and index 2
    // holds 12.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.m_anResultValues[i], 10 + i);
    EXPECT_EQ(WrittenBytes(read), RecordBytes(10));

    // Through a file of the game folder, where the map is.
    CFileStream stream;
    ASSERT_TRUE(stream.Open("setup.bin", "wb"));
    info.Write(stream);
    stream.Close();
    EXPECT_EQ(maps.folder.ReadBytes("setup.bin"), RecordBytes(10));
    CBattleInfo fromFile;
    ASSERT_TRUE(stream.Open("setup.bin", "rb"));
    EXPECT_TRUE(fromFile.Read(stream));
    // The reader has to stop exactly at the end of the record; a row too few or too many would
    // show here even if the values looked right.
    EXPECT_EQ(stream.GetPosition(), stream.GetSize());
    stream.Close();
    EXPECT_EQ(WrittenBytes(fromFile), RecordBytes(10));
    ExpectEveryPrefixFails(RecordBytes(10), [] { return std::make_unique<CBattleInfo>(); });
}

TEST(BattleInfoTest, EveryVersionFromFourReadsItsRows)
{
    SMapFolder maps;
    for (int32_t nVersion = 4; nVersion <= 10; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        CBattleInfo read;
        read.m_IDMapB.Set(8, 8); // emptied by every read
        ASSERT_TRUE(ReadFromBytes(read, RecordBytes(nVersion)));
        EXPECT_EQ(read.m_nVersion, nVersion);
        EXPECT_STREQ(read.m_strTerrainName.GetText(), "Plains");
        EXPECT_EQ(read.m_nBattleKind, 2);
        EXPECT_EQ(read.m_anResultValues[2], 12);
        EXPECT_EQ(read.m_anSeeds[1], 99);
        // The last of the four armies is checked: had one before it been read with a wrong length,
        // its version would not come out as 7.
        EXPECT_EQ(read.m_aArmies[3].m_nVersion, 7);
        EXPECT_EQ(read.m_IDMapA.GetCount(), nVersion >= 5 ? 1 : 0);
        EXPECT_EQ(read.m_IDMapB.GetCount(), 0);
        // A row that the version does not have yet leaves its default: -1 for the numbers, 0 for
        // the flags, an empty map and the date of a new CDate.
        EXPECT_EQ(read.m_nBattleValueA, nVersion >= 6 ? 55 : -1);
        EXPECT_EQ(read.m_anEditionValues[1], nVersion >= 7 ? 2 : -1);
        EXPECT_EQ(read.m_anEditionValues[2], nVersion >= 8 ? 3 : -1);
        EXPECT_EQ(read.m_Date.GetYear(), nVersion >= 9 ? 1550 : CDate().GetYear());
        EXPECT_EQ(read.m_nBattleValueB, nVersion >= 10 ? 66 : -1);
        EXPECT_EQ(read.m_dwBattleFlags, nVersion >= 10 ? 0x81u : 0u);
        ExpectEveryPrefixFails(RecordBytes(nVersion), [] { return std::make_unique<CBattleInfo>(); });
    }
}

TEST(BattleInfoTest, OtherVersionsFailAndLeaveTheRecord)
{
    SMapFolder maps;
    // 3 and 11 are the nearest neighbours of the readable range 4 to 10.
    for (int32_t nVersion : {3, 11, 0, -4})
    {
        CBattleInfo read;
        read.m_nBattlefieldID = 77;
        ASSERT_TRUE(ReadFromBytes(read, RecordBytes(10)));
        // The successful read has replaced the field with 31, so 77 is set again. It survives only
        // if the failing read stops before it stores the battlefield.
        read.m_nBattlefieldID = 77;
        EXPECT_FALSE(ReadFromBytes(read, RecordBytes(nVersion)));
        // Version 0 marks a record whose last read failed, even when an earlier one had set it to
        // 10.
        EXPECT_EQ(read.m_nVersion, 0);
        EXPECT_EQ(read.m_nBattlefieldID, 77);
    }
}

TEST(BattleInfoTest, OnlyPlainNamesOfLocalMapsAreTaken)
{
    SMapFolder maps;
    EXPECT_TRUE(BATTLE_IsLocalMapName("Plains"));
    EXPECT_TRUE(BATTLE_IsLocalMapName("plains")); // the path resolver matches any case
    // No map at all is the default set-up's: see AnEmptyMapNameIsOneZeroByteAndReadsBack.
    EXPECT_FALSE(BATTLE_IsLocalMapName(""));
    // Besides a map that does not exist, these are names with path parts, a backslash, a drive
    // letter or a control character, and one of 64 characters. Several would lead to the real
    // Plains file if they were used as a path.
    const std::string refused[] = {
        "Missing",  "../Plains", "Cirn/terrain/Plains",      "..", "a\\b", "C:Plains", std::string(64, 'a'),
        "Pla\tins", "Plains/.",  "..\\Cirn\\terrain\\Plains"};
    for (const std::string& name : refused)
    {
        EXPECT_FALSE(BATTLE_IsLocalMapName(name.c_str())) << name;
        CBattleInfo read;
        EXPECT_FALSE(ReadFromBytes(read, RecordBytes(10, name))) << name;
        EXPECT_EQ(read.m_nVersion, 0);
        EXPECT_STREQ(read.m_strTerrainName.GetText(), "");
    }
    // This check looks at the text alone: no map of this name exists, and 63 characters still
    // pass.
    EXPECT_TRUE(BATTLE_IsPlainMapName(std::string(63, 'a').c_str()));
}

// The default set-up names no map: the writer and the reader agree on it.
TEST(BattleInfoTest, AnEmptyMapNameIsOneZeroByteAndReadsBack)
{
    // No map folder is needed here, as an empty name is not looked up.
    CBattleInfo info;
    std::string bytes = WrittenBytes(info);
    // Nine bytes: four for the version, one for the ended empty name and four for the default
    // battlefield -1.
    EXPECT_EQ(bytes.substr(0, 9), Le32({10}) + std::string(1, '\0') + Le32({-1}));
    CBattleInfo read;
    // A name set before the read must not outlive a record that stores none.
    read.m_strTerrainName.SetText("Plains");
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    EXPECT_EQ(read.m_nVersion, 10);
    EXPECT_STREQ(read.m_strTerrainName.GetText(), "");
    EXPECT_EQ(WrittenBytes(read), bytes);
}

TEST(BattleInfoTest, PackedInMemoryWithTheFileBytes)
{
    SMapFolder maps;
    CBattleInfo info;
    FillRecord(info);
    ASSERT_EQ(info.GetSerializedSize(), static_cast<int32_t>(RecordBytes(10).size()));
    std::string buffer(info.GetSerializedSize(), '\0');
    info.WriteToBuffer(buffer.data(), static_cast<DWORD>(buffer.size()));
    EXPECT_EQ(buffer, RecordBytes(10));
    EXPECT_FALSE(std::filesystem::exists(maps.folder.Path() / "BI1.tmp"));

    CBattleInfo read;
    ASSERT_TRUE(read.ReadFromBuffer(buffer.data(), static_cast<DWORD>(buffer.size())));
    EXPECT_EQ(read.m_anSeeds[0], 1234);
    // 20 bytes end inside the second set-up value: version 4, name 7, battlefield 4 and first
    // set-up value 4 make 19.
    EXPECT_FALSE(read.ReadFromBuffer(buffer.data(), 20));
    EXPECT_FALSE(read.ReadFromBuffer(nullptr, 0));
}

TEST(BattleInfoTest, SetEqualToCopiesWhatIsNotStoredToo)
{
    CBattleInfo info;
    FillRecord(info);
    info.SetReplayName("last battle");
    info.m_bRecordReplay = 1;
    info.m_bReplayLoop = 1;
    // Only an address to compare, with no object behind it. The copy takes over the pointer
    // itself, so nothing may follow it here.
    info.m_pCampaignData = reinterpret_cast<CCampaignData*>(0x10);
    info.m_aArmies[2].m_nMorale = 3;
    info.m_MultiSetup.m_bIsHost = true;
    info.m_nVersion = 9;

    CBattleInfo copy;
    // An entry of the target that the source lacks: the count of 1 below shows that the map is
    // replaced, not merged.
    copy.m_IDMapA.Set(100, 1);
    copy.SetEqualTo(info);
    EXPECT_STREQ(copy.GetReplayName(), "last battle");
    EXPECT_EQ(copy.m_bRecordReplay, 1);
    EXPECT_EQ(copy.m_bReplayLoop, 1);
    EXPECT_EQ(copy.m_pCampaignData, info.m_pCampaignData);
    EXPECT_EQ(copy.m_aArmies[2].m_nMorale, 3);
    EXPECT_TRUE(copy.m_MultiSetup.m_bIsHost);
    EXPECT_EQ(copy.m_IDMapA.GetCount(), 1);
    EXPECT_EQ(copy.m_Date.GetMonth(), 4);
    EXPECT_EQ(copy.m_nBattleValueB, 66);
    // The version is not copied: the source holds 9. The bytes still agree, since the writer puts
    // down its own version for both.
    EXPECT_EQ(copy.m_nVersion, 0);
    EXPECT_EQ(WrittenBytes(copy), WrittenBytes(info));
}
