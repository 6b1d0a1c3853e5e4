/*
 * Tests the reading, writing and searching of colour conversion tables against bytes put together
 * by hand. CCdbBytes builds such a file, and TwoEntryFile supplies the sample that most tests read
 * or compare with. Because the expected bytes do not come from the database's own writer, a
 * mistake shared by reader and writer cannot cancel itself out. The later tests feed in a second
 * file, an unknown entry version and damaged bytes, and check what the database holds afterwards.
 */
#include "foundation/ColorConversionDB.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t PURPLE = 13379990;

// Builds the bytes of a ".cdb" file by hand, so the reader is tested against the layout itself.
class CCdbBytes
{
public:
    // Appends the four bytes as they lie in memory. Like the other builders it returns the object,
    // so a file can be written as one chain.
    CCdbBytes& Int(int32_t n)
    {
        m_bytes.append(reinterpret_cast<const char*>(&n), 4);
        return *this;
    }
    // The terminating zero is part of the field: "Blue" takes 5 bytes.
    CCdbBytes& Text(const char* pText)
    {
        m_bytes.append(pText, strlen(pText) + 1);
        return *this;
    }
    CCdbBytes& Entry(const char* pSource, const char* pTarget, std::initializer_list<std::pair<int32_t, int32_t>> pairs)
    {
        // The pair count stands before the two names, the pairs after them. "Purple" to "Red" with
        // one pair takes 4 + 4 + 7 + 4 + 8 = 27 bytes.
        Int(1).Int(static_cast<int32_t>(pairs.size())).Text(pSource).Text(pTarget);
        for (const auto& pair : pairs)
            Int(pair.first).Int(pair.second);
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Holds three entries in spite of its name; the third has no pairs. The whole comes to 8 + 36 + 27
// + 20 = 91 bytes.
std::string TwoEntryFile()
{
    return CCdbBytes()
        .Int(1)
        .Int(3)
        .Entry("Purple", "Blue", {{PURPLE, 0xFF0000}, {0x800080, 0x800000}})
        .Entry("Purple", "Red", {{PURPLE, 0x0000FF}})
        .Entry("Purple", "Grey", {})
        .Get();
}
} // namespace

TEST(ColorConversionDB, LooksUpEntriesByNameAndColours)
{
    CTempFolder folder;
    folder.WriteBytes("data/cmn/cmn_data_PurpleToAll18.cdb", TwoEntryFile());
    CFileStream file;
    ASSERT_TRUE(file.Open("data\\cmn\\cmn_data_PurpleToAll18.cdb", "rb"));
    CColorConversionDB db;
    ASSERT_TRUE(db.Read(file));
    ASSERT_EQ(db.GetCount(), 3);

    EXPECT_EQ(db.FindByName("Purple to Blue"), 0);
    // Names match without regard to case but only as a whole, so "Purple to" finds nothing.
    EXPECT_EQ(db.FindByName("PURPLE TO RED"), 1);
    EXPECT_EQ(db.FindByName("purple to grey"), 2);
    EXPECT_EQ(db.FindByName("Purple to Green"), -1);
    EXPECT_EQ(db.FindByName("Purple to"), -1);
    EXPECT_EQ(db.FindByName(nullptr), -1);
    EXPECT_STREQ(db.GetEntry(1)->GetName().GetText(), "Purple to Red");

    const CColorConversion* pBlue = db.GetEntry(db.FindByName("Purple to Blue"));
    ASSERT_NE(pBlue, nullptr);
    ASSERT_EQ(pBlue->GetPairCount(), 2);
    // The search yields an index, which GetTargetColor turns into the colour; an unknown colour
    // gives -1, and that is accepted there too.
    int32_t i = pBlue->FindSourceColor(0x800080);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(pBlue->GetTargetColor(i), 0x800000);
    EXPECT_EQ(pBlue->GetTargetColor(pBlue->FindSourceColor(PURPLE)), 0xFF0000);
    EXPECT_EQ(pBlue->FindSourceColor(0x123456), -1);
    EXPECT_EQ(pBlue->GetTargetColor(-1), 0) << "a colour not in the table maps to 0";

    const CColorConversion* pGrey = db.GetEntry(2);
    EXPECT_EQ(pGrey->GetPairCount(), 0);
    EXPECT_EQ(pGrey->FindSourceColor(PURPLE), -1);
    EXPECT_EQ(db.GetEntry(3), nullptr);
    EXPECT_EQ(db.GetEntry(-1), nullptr);
}

TEST(ColorConversionDB, WriteReadWriteGivesTheSameBytes)
{
    CColorConversionDB db;
    CColorConversion& blue = db.AddEntry();
    blue.SetNames("Purple", "Blue");
    blue.AddPair(PURPLE, 0xFF0000);
    blue.AddPair(0x800080, 0x800000);
    CColorConversion& red = db.AddEntry();
    red.SetNames("Purple", "Red");
    red.AddPair(PURPLE, 0x0000FF);
    // An entry without pairs must still be written, with a count of 0.
    db.AddEntry().SetNames("Purple", "Grey");

    std::string first = WrittenBytes(db);
    EXPECT_EQ(first, TwoEntryFile()) << "the layout of the file, field by field";
    CColorConversionDB copy;
    ASSERT_TRUE(ReadFromBytes(copy, first));
    EXPECT_EQ(WrittenBytes(copy), first);
}

TEST(ColorConversionDB, ASecondReadReplacesAllEntries)
{
    CColorConversionDB db;
    ASSERT_TRUE(ReadFromBytes(db, TwoEntryFile()));
    ASSERT_TRUE(ReadFromBytes(db, CCdbBytes().Int(1).Int(1).Entry("Purple", "Gold", {{PURPLE, 0x00D7FF}}).Get()));
    EXPECT_EQ(db.GetCount(), 1);
    EXPECT_EQ(db.FindByName("Purple to Blue"), -1);
    EXPECT_EQ(db.FindByName("Purple to Gold"), 0);
}

TEST(ColorConversionDB, AnEntryOfAnUnknownVersionStaysEmpty)
{
    CTempFolder folder; // for the log
    // The bad entry's version is all that is taken; the bytes after it are read as the next entry.
    std::string bytes = CCdbBytes().Int(1).Int(2).Int(7).Entry("Purple", "Blue", {{PURPLE, 1}}).Get();
    CColorConversionDB db;
    ASSERT_TRUE(ReadFromBytes(db, bytes));
    ASSERT_EQ(db.GetCount(), 2);
    EXPECT_EQ(db.GetEntry(0)->GetPairCount(), 0);
    // Neither name was read, so what is left is the joining word between two empty names.
    EXPECT_STREQ(db.GetEntry(0)->GetName().GetText(), " to ");
    EXPECT_EQ(db.FindByName("Purple to Blue"), 1);
}

TEST(ColorConversionDB, ShortOrCorruptFilesFailCleanly)
{
    CTempFolder folder;
    // Closes a log left open by an earlier test, so that the messages of this one land in the
    // fresh folder.
    LOG_Close();
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    const std::string whole = TwoEntryFile();
    struct SCase
    {
        const char* pWhat;
        std::string bytes;
    };
    // In "pairs past the file" the count 0x20000000 times 8 bytes per pair is 2^32, which wraps to
    // 0 in 32 bits; a size check done in that width would let it through.
    std::vector<SCase> cases = {
        {"empty", ""},
        {"version only", whole.substr(0, 4)},
        {"database version 2", CCdbBytes().Int(2).Int(0).Get()},
        {"negative count", CCdbBytes().Int(1).Int(-1).Get()},
        {"count past the file", CCdbBytes().Int(1).Int(0x7FFFFFFF).Entry("Purple", "Blue", {}).Get()},
        {"one entry missing", CCdbBytes().Int(1).Int(2).Entry("Purple", "Blue", {{1, 2}}).Get()},
        {"negative pair count", CCdbBytes().Int(1).Int(1).Int(1).Int(-5).Text("a").Text("b").Get()},
        {"pairs past the file",
         CCdbBytes().Int(1).Int(1).Int(1).Int(0x20000000).Text("a").Text("b").Int(1).Int(2).Get()},
        {"name without terminator", CCdbBytes().Int(1).Int(1).Int(1).Int(0).Text("Purple").Get() + "Blu"},
    };
    // Starts at 5 because 4 bytes are the "version only" case. Steps of 3 over 91 bytes give 29
    // cuts, the last at 89, inside the final name.
    for (size_t nCut = 5; nCut < whole.size(); nCut += 3)
        cases.push_back({"cut short", whole.substr(0, nCut)});

    for (const SCase& c : cases)
    {
        CColorConversionDB db;
        // Filled beforehand, so a failed read has to empty the database and cannot pass by leaving
        // it as it was.
        ASSERT_TRUE(ReadFromBytes(db, TwoEntryFile()));
        EXPECT_FALSE(ReadFromBytes(db, c.bytes)) << c.pWhat << ", " << c.bytes.size() << " bytes";
        EXPECT_EQ(db.GetCount(), 0) << c.pWhat;
        EXPECT_EQ(db.GetEntry(0), nullptr) << c.pWhat;
        EXPECT_EQ(db.FindByName("Purple to Blue"), -1) << c.pWhat;
    }
    // Closed before the log is read back, so that its text is in the file.
    LOG_Close();
    EXPECT_NE(folder.ReadBytes("result.txt").find("CColorConversionDB::Read() - invalid version 2\n"),
              std::string::npos);
}
