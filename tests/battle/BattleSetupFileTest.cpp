// The battle set-up file and the data tree's samples: each sample reads back with its armies and
// their generals found in its campaign data, writes the bytes it was read from, and a file that is
// not a whole set-up fails the read and leaves the record as it was.
#include "battle/BattleSetupFile.h"
#include "battle/Battle.h"
#include "datatree/SharedTreeTest.h"
#include "foundation/FileStream.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// These tests take set-up files through reading and writing, on disk and in memory, and compare
// the record with what went in. Bytes and ReadBytes are the two memory directions: one gives the
// bytes a record writes, the other feeds bytes to a record, so a test can alter a good file
// without touching the disk. The samples come from the shared data tree and are only read. The one
// test that writes to disk does so in its own temporary folder.
class BattleSetupFileTest : public CSharedTreeTest
{
protected:
    static std::string SamplePath(const char* szName)
    {
        return std::string(CBattleSetupFile::SAMPLE_FOLDER) + szName + CBattleSetupFile::EXTENSION;
    }

    // A failed write is reported here but does not stop the test, so the caller may get a partial
    // or empty result to compare.
    static std::vector<BYTE> Bytes(CBattleSetupFile& file)
    {
        CFileStream stream;
        stream.OpenMemoryForWrite();
        EXPECT_TRUE(file.Write(stream));
        return stream.GetMemory();
    }

    // The stream is given the caller's bytes by address and length, so the vector has to stay
    // alive and unchanged during the read. The result is handed back unchecked because some tests
    // expect a failure.
    static bool ReadBytes(CBattleSetupFile& file, const std::vector<BYTE>& bytes)
    {
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        return file.Read(stream);
    }
};

TEST_F(BattleSetupFileTest, SamplesReadBackWithEveryGeneralFoundInTheCampaignData)
{
    struct SCase
    {
        const char* szName;
        const char* szMap;
        int32_t nBattlefieldID;
        int32_t nArmies;
        // A division slot every army fills, and the human army (-1: none).
        int32_t nSomeSlot;
        int32_t nHumanArmy;
        // The set-up's weather kind (-1: the map's own).
        int32_t nWeatherKind = -1;
    };
    // Rows that leave out the last value get -1, the map's own weather. Slot 20 in the four-army
    // row is a reserve slot, so that row also shows that generals beyond slot 11 are read.
    const SCase cases[] = {
        {"field_duel", "bttl_data_TerrainData_Cirn_F5", -1, 2, 5, -1},
        {"field_command", "bttl_data_TerrainData_Cirn_F5", -1, 2, 5, 0},
        {"four_armies_reserves", "bttl_data_TerrainData_Cirn_F5", -1, 4, 20, -1},
        {"castle_assault", "bttl_data_TerrainData_Cirn_C10", 10, 2, 5, -1},
        {"field_random_weather", "bttl_data_TerrainData_Cirn_F5", -1, 2, 5, -1, CBattle::WEATHER_RANDOM},
    };
    for (const SCase& c : cases)
    {
        CBattleSetupFile file;
        ASSERT_TRUE(file.ReadFile(SamplePath(c.szName).c_str())) << c.szName;
        const CBattleInfo& setup = file.m_Setup;
        EXPECT_STREQ(setup.m_strTerrainName.GetText(), c.szMap) << c.szName;
        EXPECT_EQ(setup.m_nBattlefieldID, c.nBattlefieldID) << c.szName;
        EXPECT_EQ(setup.m_nSetupValueA, c.nWeatherKind) << c.szName;
        // The set-up points at the campaign data that the file object holds, not at a second one,
        // so the set-up's pointer depends on the file object.
        EXPECT_EQ(setup.m_pCampaignData, file.m_pCampaignData.get()) << c.szName;
        for (int32_t nArmy = 0; nArmy < CBattleInfo::ARMY_COUNT; ++nArmy)
        {
            const CArmyInfo& army = setup.m_aArmies[nArmy];
            // An unused army is known by the nation id -1. With two armies, slots 0 and 1 must
            // have a nation and the later slots must not.
            EXPECT_EQ(army.m_nNationID != -1, nArmy < c.nArmies) << c.szName << " army " << nArmy;
            EXPECT_EQ(army.m_Player.IsHuman(), nArmy == c.nHumanArmy) << c.szName << " army " << nArmy;
            if (nArmy >= c.nArmies)
                continue;
            EXPECT_NE(army.m_nGeneralIDs[c.nSomeSlot], CArmyInfo::NO_PERSON) << c.szName << " army " << nArmy;
            ASSERT_FALSE(army.GetPersons().empty()) << c.szName << " army " << nArmy;
            for (CPerson* pGeneral : army.GetPersons())
            {
                ASSERT_NE(pGeneral, nullptr) << c.szName << " army " << nArmy;
                // Pointers are compared, not ids: the army has to list the very person object of
                // the campaign data, or changes to one would not show in the other.
                EXPECT_EQ(file.m_pCampaignData->FindPerson(pGeneral->GetID()), pGeneral) << c.szName;
                EXPECT_GT(pGeneral->GetTroops(), 0) << c.szName;
            }
        }
    }
}

TEST_F(BattleSetupFileTest, WritesTheBytesItWasReadFrom)
{
    CBattleSetupFile sample;
    ASSERT_TRUE(sample.ReadFile(SamplePath("four_armies_reserves").c_str()));
    // The comparison is between two writes with a read between them, so a field that is written
    // but not read back would show as a difference.
    const std::vector<BYTE> bytes = Bytes(sample);
    CBattleSetupFile again;
    ASSERT_TRUE(ReadBytes(again, bytes));
    EXPECT_EQ(Bytes(again), bytes);
}

// Written over an old file, a set-up replaces the file whole: another name of the old file keeps
// the old bytes, and no half-written file is left beside it.
TEST_F(BattleSetupFileTest, ASetupWrittenOverAnOldFileReplacesItWhole)
{
    namespace fs = std::filesystem;
    CBattleSetupFile sample;
    ASSERT_TRUE(sample.ReadFile(SamplePath("four_armies_reserves").c_str()));
    const fs::path folder = fs::path(testing::TempDir()) / "setup replaced";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "battle.bts";
    std::ofstream(path, std::ios::binary) << "old set-up";
    // A hard link is a second name for the same file. Writing into the old file in place would
    // change kept.bts too; putting a new file under the name battle.bts leaves it alone.
    fs::create_hard_link(path, folder / "kept.bts");
    ASSERT_TRUE(sample.WriteFile(path.string().c_str()));
    const auto read = [](const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(path), Bytes(sample));
    const std::string old = "old set-up";
    EXPECT_EQ(read(folder / "kept.bts"), std::vector<BYTE>(old.begin(), old.end()));
    // The write must not leave its temporary file under this name once it has succeeded.
    EXPECT_FALSE(fs::exists(folder / "battle.bts.tmp"));
    fs::remove_all(folder);
}

TEST_F(BattleSetupFileTest, AFileThatIsNotAWholeSetupFailsAndLeavesTheRecordAsItWas)
{
    CBattleSetupFile sample;
    ASSERT_TRUE(sample.ReadFile(SamplePath("field_duel").c_str()));
    const std::vector<BYTE> good = Bytes(sample);
    struct SCase
    {
        const char* szName;
        std::vector<BYTE> bytes;
    };
    // Keeps the first n bytes; n must not be larger than the good file.
    auto cut = [&](size_t n) { return std::vector<BYTE>(good.begin(), good.begin() + static_cast<long>(n)); };
    // Alters one byte of a fresh copy, so the cases do not build on each other. Offset 0 hits the
    // tag and offset 4 the version.
    auto changed = [&](size_t nAt, BYTE value)
    {
        std::vector<BYTE> bytes = good;
        bytes[nAt] = value;
        return bytes;
    };
    // All the good bytes plus one: the read must also notice that the data goes on after its end.
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    const SCase cases[] = {
        {"empty", {}},
        {"another tag", changed(0, 'X')},
        {"version 2", changed(4, 2)},
        {"the set-up cut short", cut(40)},
        {"the campaign data cut short", cut(good.size() / 2)},
        {"one byte short", cut(good.size() - 1)},
        {"a byte after the campaign data", longer},
    };
    for (const SCase& c : cases)
    {
        CBattleSetupFile file;
        // The name and the pointer taken next mark the state before the read. A reader that filled
        // the record as it went would lose them in the cases that fail late, such as the one that
        // is a single byte short.
        file.m_Setup.m_strTerrainName = "before";
        CCampaignData* pBefore = file.m_pCampaignData.get();
        EXPECT_FALSE(ReadBytes(file, c.bytes)) << c.szName;
        EXPECT_STREQ(file.m_Setup.m_strTerrainName.GetText(), "before") << c.szName;
        EXPECT_EQ(file.m_pCampaignData.get(), pBefore) << c.szName;
        // The link between the set-up and the campaign data has to survive as well, or the set-up
        // would point at data of the failed read.
        EXPECT_EQ(file.m_Setup.m_pCampaignData, pBefore) << c.szName;
    }
    CBattleSetupFile missing;
    EXPECT_FALSE(missing.ReadFile("data\\bttl3d\\setups\\no such set-up.bts"));
}
} // namespace
