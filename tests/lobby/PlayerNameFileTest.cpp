/*
 * Tests how CPlayerNameFile saves, loads and bounds the player's name. The file is a four-byte
 * version followed by the name in two-byte units and a zero unit. Save cuts a name that is too
 * long, whereas Load refuses a file that holds one and leaves the name empty. Tests that touch the
 * disk work in a temporary folder, and a save succeeds only once the data folder has been made in
 * it.
 */
#include "lobby/PlayerNameFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Adds no terminator itself, so that a case can leave it out. Version and units are copied in the
// machine's own byte order.
std::string FileBytes(uint32_t nVersion, const std::u16string& units)
{
    std::string bytes(reinterpret_cast<const char*>(&nVersion), 4);
    bytes.append(reinterpret_cast<const char*>(units.data()), units.size() * 2);
    return bytes;
}

void MakeDataFolder()
{
    std::filesystem::create_directories("data/cmn");
}
} // namespace

TEST(PlayerNameFileTest, ATenCharacterNameGoesRoundTheFileAndTheFileIsTwentySixBytes)
{
    CTempFolder folder;
    MakeDataFolder();
    uint32_t nVersion = 0;
    ASSERT_TRUE(CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, u"Ostrava 10"));
    EXPECT_EQ(nVersion, 1u);
    const std::string written = folder.ReadBytes("data/cmn/cmn_multiplay_playersName.mpn");
    EXPECT_EQ(written, FileBytes(1, std::u16string(u"Ostrava 10") + u'\0'));
    // Ten characters and the terminator are 11 units of 2 bytes, 22 in all, after the 4 bytes of
    // the version.
    EXPECT_EQ(written.size(), 4u + 22u);

    std::u16string name;
    // Reset so that the 1 checked below must come from the file.
    nVersion = 0;
    ASSERT_TRUE(CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, name));
    EXPECT_EQ(name, u"Ostrava 10");
    EXPECT_EQ(nVersion, 1u);
    ASSERT_TRUE(CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, name));
    EXPECT_EQ(folder.ReadBytes("data/cmn/cmn_multiplay_playersName.mpn"), written) << "written again, same bytes";
}

TEST(PlayerNameFileTest, AFormatSignInTheNameIsWrittenAsItStands)
{
    CTempFolder folder;
    MakeDataFolder();
    uint32_t nVersion = 0;
    ASSERT_TRUE(CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, u"%s%n%ls"));
    std::u16string name;
    ASSERT_TRUE(CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, name));
    EXPECT_EQ(name, u"%s%n%ls");
}

TEST(PlayerNameFileTest, ANameLongerThanTheFieldIsCutWhenWritten)
{
    CTempFolder folder;
    MakeDataFolder();
    uint32_t nVersion = 0;
    ASSERT_TRUE(CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, u"Abcdefghijklmno"));
    std::u16string name;
    ASSERT_TRUE(CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, name));
    EXPECT_EQ(name, u"Abcdefghij");
}

TEST(PlayerNameFileTest, FilesThatHoldNoUsableNameLeaveTheNameEmpty)
{
    struct SCase
    {
        const char* pWhat;
        std::string bytes;
    };
    const SCase cases[] = {
        {"version 2", FileBytes(2, std::u16string(u"Kira") + u'\0')},
        {"version 0", FileBytes(0, std::u16string(u"Kira") + u'\0')},
        {"no terminator", FileBytes(1, u"Kira")},
        {"eleven characters", FileBytes(1, std::u16string(u"Abcdefghijk") + u'\0')},
        {"a control character", FileBytes(1, std::u16string(u"Ki\u0007ra") + u'\0')},
        {"a character outside the field's", FileBytes(1, std::u16string(u"K\u00e9ra") + u'\0')},
        {"a version cut short", std::string("\x01\x00", 2)},
        {"empty", std::string()},
    };
    for (const SCase& c : cases)
    {
        CTempFolder folder;
        MakeDataFolder();
        folder.WriteBytes("data/cmn/cmn_multiplay_playersName.mpn", c.bytes);
        // Starting values that a failed load could leave behind: if Load returned early without
        // clearing the name, it would still read "before".
        uint32_t nVersion = 7;
        std::u16string name = u"before";
        EXPECT_FALSE(CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, name)) << c.pWhat;
        EXPECT_TRUE(name.empty()) << c.pWhat;
    }
}

TEST(PlayerNameFileTest, AMissingFileOrFolderLeavesTheNameEmptyAndAFailedWriteIsReported)
{
    // MakeDataFolder is left out here, so Load finds no file, and Save must report the failure
    // because it does not create the folder.
    CTempFolder folder;
    uint32_t nVersion = 0;
    std::u16string name = u"before";
    EXPECT_FALSE(CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, name));
    EXPECT_TRUE(name.empty());
    EXPECT_FALSE(CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, u"Kira")) << "no data folder to write in";
}

TEST(PlayerNameFileTest, ANameFromOutsideIsBoundedToWhatTheFieldTakes)
{
    EXPECT_EQ(CPlayerNameFile::BoundName(u"Kira", 10), u"Kira");
    EXPECT_EQ(CPlayerNameFile::BoundName(u"A very long player name", 10), u"A very lon");
    // Control characters are dropped, not replaced by a blank.
    EXPECT_EQ(CPlayerNameFile::BoundName(u"Ki\nra\u0001!", 10), u"Kira!");
    EXPECT_EQ(CPlayerNameFile::BoundName(nullptr, 10), u"");
}
