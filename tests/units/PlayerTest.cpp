/*
 * Checks the binary record of CPlayer, its copying and Reset, the test for the local human, and
 * the set of four players. NamedPlayer fills each stored field with a known value, and the
 * expected bytes are put together by hand from little-endian integers and Utf16. Version 1 records
 * end after the four relations, while version 2 adds a zero-terminated name, of which the player
 * keeps at most 11 units.
 */
#include "units/Player.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

namespace
{
// Puts the low byte of each unit first and ends with a two-byte zero, as the name is stored in a
// record. For example, u"x" becomes the bytes 78 00 00 00.
std::string Utf16(const std::u16string& text)
{
    std::string s;
    for (char16_t c : text)
    {
        s += static_cast<char>(c & 0xFF);
        s += static_cast<char>(c >> 8);
    }
    return s + std::string(2, '\0');
}

CPlayer NamedPlayer(const char16_t* pName)
{
    CPlayer player;
    player.m_nSlot = 2;
    player.m_eType = CPlayer::PLAYER_COMPUTER;
    player.m_nPlayerID = 77;
    player.m_aRelation[0] = 3;
    player.m_aRelation[1] = 1;
    player.m_aRelation[2] = 1;
    player.m_aRelation[3] = 3;
    player.SetName(pName);
    return player;
}
} // namespace

TEST(PlayerTest, TenCharacterNameWritesFiftyFourBytes)
{
    CPlayer player = NamedPlayer(u"Commander1");
    std::string bytes = WrittenBytes(player);
    // The parts are the version, then slot, type and id, then four relations, then the name: ten
    // units and a terminator at 2 bytes each make 22, for 54 in all.
    EXPECT_EQ(bytes.size(), 4u + 12u + 16u + 22u);
    EXPECT_EQ(bytes, Le32({2, 2, 1, 77, 3, 1, 1, 3}) + Utf16(u"Commander1"));
    EXPECT_EQ(player.m_nVersion, 2);
}

TEST(PlayerTest, VersionTwoRoundTrips)
{
    CPlayer player = NamedPlayer(u"Eleven char");
    std::string bytes = WrittenBytes(player);
    CPlayer copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.m_nVersion, 2);
    EXPECT_EQ(WrittenBytes(copy), bytes);
    ExpectFileRoundTrip(player);
}

TEST(PlayerTest, VersionOneKeepsTheName)
{
    CPlayer player = NamedPlayer(u"Kept");
    // This record is 32 bytes long and has no name, so the read must replace the numbers and leave
    // "Kept" alone.
    ASSERT_TRUE(ReadFromBytes(player, Le32({1, 0, 0, 5, 1, 3, 3, 1})));
    EXPECT_EQ(player.m_nVersion, 1);
    EXPECT_EQ(player.m_nSlot, 0);
    EXPECT_EQ(player.m_eType, CPlayer::PLAYER_HUMAN);
    EXPECT_EQ(player.m_nPlayerID, 5);
    EXPECT_EQ(player.m_aRelation[3], 1);
    EXPECT_EQ(std::u16string(player.GetName()), u"Kept");
}

TEST(PlayerTest, OtherVersionsAreRefused)
{
    for (int32_t nVersion : {0, 3, -1})
    {
        CPlayer player = NamedPlayer(u"Same");
        // Starts at 2 so that the drop to 0 is visible. The other fields must not take the
        // record's values: the id stays 77 and does not become 5.
        player.m_nVersion = 2;
        EXPECT_FALSE(ReadFromBytes(player, Le32({nVersion, 0, 0, 5, 1, 3, 3, 1}) + Utf16(u"x"))) << nVersion;
        EXPECT_EQ(player.m_nVersion, 0);
        EXPECT_EQ(player.m_nPlayerID, 77);
        EXPECT_EQ(std::u16string(player.GetName()), u"Same");
    }
}

TEST(PlayerTest, EveryTruncationFailsAndChangesNothing)
{
    std::string bytes = WrittenBytes(NamedPlayer(u"Commander1"));
    ExpectEveryPrefixFails(bytes, [] { return CPlayer(); });
    CPlayer player = NamedPlayer(u"Other");
    // The first 30 bytes end inside the fourth relation, which occupies bytes 28 to 31. The slot
    // was complete in the data, but the player must still show its old one.
    EXPECT_FALSE(ReadFromBytes(player, bytes.substr(0, 30)));
    EXPECT_EQ(std::u16string(player.GetName()), u"Other");
    EXPECT_EQ(player.m_nSlot, 2);
}

TEST(PlayerTest, LongStoredNameIsCutToElevenUnits)
{
    // A name of 20 characters, then a marker that shows the reader moved past the whole name.
    std::string bytes = Le32({2, 1, 0, 9, 1, 1, 1, 1}) + Utf16(u"ABCDEFGHIJKLMNOPQRST") + Le32({0x5555});
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    CPlayer player;
    ASSERT_TRUE(player.Read(stream));
    EXPECT_EQ(std::u16string(player.GetName()), u"ABCDEFGHIJK");
    int32_t nMarker = 0;
    EXPECT_TRUE(stream.ReadValue(nMarker));
    EXPECT_EQ(nMarker, 0x5555);
}

TEST(PlayerTest, CopyTakesElevenCharactersAndNeverTheVersion)
{
    CPlayer source = NamedPlayer(u"Eleven char");
    source.m_nVersion = 2;
    CPlayer copy;
    copy.m_nVersion = 1;
    copy = source;
    EXPECT_EQ(std::u16string(copy.GetName()), u"Eleven char");
    // Eleven characters are the longest name that fits, because index 11 is needed for the
    // terminator.
    EXPECT_EQ(copy.m_szName[11], 0);
    EXPECT_EQ(copy.m_nVersion, 1);
    EXPECT_EQ(copy.m_nSlot, 2);
    EXPECT_EQ(copy.m_aRelation[3], 3);

    // A name that filled the whole field (no terminator) is copied cut to 11.
    for (WCHAR& c : source.m_szName)
        c = u'z';
    // The source name now has no terminator, so the copy has to stop by count and not by looking
    // for a zero.
    copy = source;
    EXPECT_EQ(std::u16string(copy.GetName()), std::u16string(11, u'z'));
}

TEST(PlayerTest, ResetAndLocalHuman)
{
    CPlayer player = NamedPlayer(u"Name");
    player.m_nVersion = 2;
    player.Reset();
    EXPECT_EQ(player.m_nSlot, -1);
    EXPECT_EQ(player.m_eType, -1);
    EXPECT_EQ(player.m_nPlayerID, -1);
    EXPECT_EQ(player.m_aRelation[2], 0);
    EXPECT_EQ(player.GetName()[0], 0);
    // Reset clears the player's data but leaves the version alone, just as assignment does.
    EXPECT_EQ(player.m_nVersion, 2);

    player.m_eType = CPlayer::PLAYER_HUMAN;
    player.m_nPlayerID = 4;
    // The local player id is a global, so it is saved here and put back at the end for the tests
    // that follow. The checks in between are EXPECT and not ASSERT, since an early return would
    // skip the restore.
    int32_t nSaved = g_nLocalPlayerID;
    g_nLocalPlayerID = 5;
    EXPECT_TRUE(player.IsHuman());
    EXPECT_FALSE(player.IsLocalPlayer()) << "a human whose id is not the local one is not the local human";
    g_nLocalPlayerID = 4;
    EXPECT_TRUE(player.IsLocalPlayer());
    g_nLocalPlayerID = nSaved;
}

TEST(PlayerSetTest, HoldsFourResetPlayersAndCopiesThem)
{
    CPlayerSet set;
    for (const CPlayer& player : set.m_aPlayers)
        EXPECT_EQ(player.m_nSlot, -1);
    set.m_aPlayers[3] = NamedPlayer(u"Fourth");
    CPlayerSet copy;
    copy = set;
    EXPECT_EQ(std::u16string(copy.m_aPlayers[3].GetName()), u"Fourth");
    EXPECT_EQ(copy.m_aPlayers[3].m_nPlayerID, 77);
    // Resetting the copy empties all that was assigned to it, so id 77 goes back to -1.
    copy.Reset();
    EXPECT_EQ(copy.m_aPlayers[3].m_nPlayerID, -1);
}
