/*
 * Builds treaty notices byte by byte in each of their three record versions and checks reading,
 * writing and refusal, for single notices and for lists. It also checks which declarations of war
 * become notices and who owns the notices in a list. TreatyBytes and TreatyListBytes supply the
 * input, and tests of bad input swap or cut parts of it. Lists that read or create notices are of
 * the deleting subclass, while the ownership test uses the plain list.
 */
#include "nations/Treaty.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A notice of a version with its fields as the version holds them.
std::string TreatyBytes(int32_t nVersion)
{
    // Version 1 has neither optional field, version 2 adds the reason at the end, and version 3
    // also puts reserved A right after the version. Each field has its own value, so a reader that
    // mixes up two of them is caught.
    std::string s = Le32({nVersion});
    if (nVersion >= 3)
        s += Le32({77});
    s += Le32({5}) + Date(1550, 3) + Date(1551, 4) + Le32({8, 3, 14, 21, 22, 23, 24});
    if (nVersion >= 2)
        s += Le32({31});
    return s;
}

std::string TreatyListBytes(std::initializer_list<std::string> treaties)
{
    // The list has its own version, 1, apart from that of its notices, and then the count.
    std::string s = Le32({1, static_cast<int64_t>(treaties.size())});
    for (const std::string& treaty : treaties)
        s += treaty;
    return s;
}

// A list that deletes the notices it read.
class COwnedTreatyList : public CTreatyList
{
public:
    // Frees the notices when a test ends, including those left by a read that failed partway. It
    // must not hold a notice that something else owns, or that notice would be deleted twice.
    ~COwnedTreatyList() override { DeleteAll(true); }
};
} // namespace

TEST(TreatyTest, CurrentVersionRoundTripsByteForByte)
{
    const std::string bytes = TreatyListBytes({TreatyBytes(3), TreatyBytes(3)});
    COwnedTreatyList read;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    ASSERT_EQ(read.GetCount(), 2);
    const CTreaty& treaty = *read.GetAt(1);
    EXPECT_EQ(treaty.m_nReservedA, 77);
    EXPECT_EQ(treaty.m_nKind, 5);
    EXPECT_EQ(treaty.m_date2.GetYear(), 1551);
    EXPECT_EQ(treaty.m_nReservedB, 8);
    EXPECT_EQ(treaty.m_nFromNationID, 3);
    EXPECT_EQ(treaty.m_nToNationID, 14);
    EXPECT_EQ(treaty.m_anReserved[3], 24);
    EXPECT_EQ(treaty.m_nReason, 31);
    EXPECT_EQ(WrittenBytes(read), bytes);
    // A new list for each shortened input keeps one failed read from affecting the next.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<COwnedTreatyList>(); });
}

TEST(TreatyTest, OlderVersionsReadWithTheirDefaultsAndWriteAsTheCurrentOne)
{
    struct SCase
    {
        int32_t nVersion;
        int32_t nReservedA;
        int32_t nReason;
    };
    // Version 1 has no reason and version 2 no reserved value: they keep the values of a new notice.
    for (const SCase& c : {SCase{1, 0, 0}, SCase{2, 0, 31}})
    {
        CTreaty treaty;
        ASSERT_TRUE(ReadFromBytes(treaty, TreatyBytes(c.nVersion))) << c.nVersion;
        EXPECT_EQ(treaty.m_nVersion, c.nVersion);
        EXPECT_EQ(treaty.m_nReservedA, c.nReservedA);
        EXPECT_EQ(treaty.m_nReason, c.nReason);
        EXPECT_EQ(treaty.m_nToNationID, 14);
        EXPECT_EQ(treaty.m_anReserved[0], 21);
        // The notice still remembers the version it was read with, 1 or 2, yet writing puts out
        // version 3 at its full size.
        const std::string written = WrittenBytes(treaty);
        EXPECT_EQ(written.substr(0, 4), Le32({3}));
        EXPECT_EQ(written.size(), TreatyBytes(3).size());
    }
}

TEST(TreatyTest, UnknownVersionsAreRefusedAndTheListKeepsWhatItHeld)
{
    CTreaty treaty;
    // substr(4) cuts off the valid version, so the fields behind the unknown one are well formed
    // and only the version can cause the refusal.
    EXPECT_FALSE(ReadFromBytes(treaty, Le32({4}) + TreatyBytes(3).substr(4)));
    EXPECT_FALSE(ReadFromBytes(treaty, Le32({0}) + TreatyBytes(3).substr(4)));

    COwnedTreatyList held;
    ASSERT_TRUE(ReadFromBytes(held, TreatyListBytes({TreatyBytes(3)})));
    // A list of version 2, and a list whose second notice has an unknown version.
    EXPECT_FALSE(ReadFromBytes(held, Le32({2, 1}) + TreatyBytes(3)));
    // The first notice here is valid, but it must not be added either: the count stays at 1 after
    // all three failed reads.
    EXPECT_FALSE(ReadFromBytes(held, TreatyListBytes({TreatyBytes(3), Le32({9}) + TreatyBytes(3).substr(4)})));
    // A count larger than the bytes can hold.
    EXPECT_FALSE(ReadFromBytes(held, Le32({1, 1000}) + TreatyBytes(3)));
    EXPECT_EQ(held.GetCount(), 1);
}

TEST(TreatyTest, DeclarationsOfWarReachThePlayerOncePerDeclarerAndNeverFromARebel)
{
    COwnedTreatyList notices;
    // The arguments are the declarer, the nation told, the reason and whether that nation is the
    // player's. Null means that no notice was added.
    ASSERT_NE(notices.AddDeclarationOfWar(4, 0, 32, true), nullptr);
    EXPECT_EQ(notices.AddDeclarationOfWar(4, 0, 33, true), nullptr) << "the first is still waiting";
    EXPECT_EQ(notices.AddDeclarationOfWar(7, 0, TREATY_REASON_REBEL, true), nullptr);
    EXPECT_EQ(notices.AddDeclarationOfWar(7, 2, 32, false), nullptr) << "only the player is told";
    // Nation 7 was turned down twice above, but neither attempt left a notice, so its first proper
    // declaration still gets through.
    ASSERT_NE(notices.AddDeclarationOfWar(7, 0, 24, true), nullptr);
    ASSERT_EQ(notices.GetCount(), 2);
    const CTreaty& second = *notices.GetAt(2);
    EXPECT_EQ(second.m_nKind, TREATY_KIND_DECLARE_WAR);
    EXPECT_EQ(second.m_nFromNationID, 7);
    EXPECT_EQ(second.m_nToNationID, 0);
    EXPECT_EQ(second.m_nReason, 24);
}

TEST(TreatyTest, EmptyingWithoutTheFlagLeavesTheNoticesToTheirHolders)
{
    CTreatyList list;
    auto pKept = std::make_unique<CTreaty>();
    pKept->m_nReason = 29;
    list.Add(pKept.get());
    // The unique_ptr owns the notice, so the list may only forget it. Deleting it here would make
    // the read below invalid and free it a second time.
    list.DeleteAll(false);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(pKept->m_nReason, 29);
}
