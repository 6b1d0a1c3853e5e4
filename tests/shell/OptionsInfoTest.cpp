/*
 * Checks how COptionsInfo reads, writes and saves its versioned binary record. The reading tests
 * build a record byte by byte for a chosen version, pass it through ReadFromBytes and compare the
 * fields with the record's values or with the defaults of a fresh object; the writing tests
 * compare the output of WrittenBytes. The record builder and the field check describe the same
 * layout, so a change of format has to be made in both, and in the literal layout of the write
 * test too. The last two tests use real files in a temporary folder, including saves that fail.
 */
#include "shell/OptionsInfo.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Little-endian bytes of a record, built field by field.
struct SBytes
{
    std::string bytes;
    SBytes& Byte(int b)
    {
        bytes += static_cast<char>(b);
        return *this;
    }
    // The cast to unsigned comes before the shift, so a negative number gives its two's complement
    // bytes: -1 becomes FF FF FF FF, and 250 becomes FA 00 00 00.
    SBytes& Int(int32_t n)
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
        return *this;
    }
    // Low byte first, closed by a two-byte zero and with no length in front: u"1.23" takes ten
    // bytes, 31 00 2E 00 32 00 33 00 00 00.
    SBytes& Wide(const std::u16string& text)
    {
        for (char16_t c : text)
            Byte(c & 0xFF).Byte(c >> 8);
        return Byte(0).Byte(0);
    }
    // A list is its own version, a count and then the values, four bytes each, so {41, 42} takes
    // 16 bytes. The list version is independent of the record's version.
    SBytes& Tips(std::vector<int32_t> values, int32_t nListVersion = 1)
    {
        Int(nListVersion).Int(static_cast<int32_t>(values.size()));
        for (int32_t n : values)
            Int(n);
        return *this;
    }
};

// A record of the given version whose every field differs from the defaults.
std::string OptionsOfVersion(int32_t nVersion, std::vector<int32_t> tips = {41, 42})
{
    SBytes b;
    // With the default tips, version 1 comes to 33 bytes and version 13 to 94.
    b.Int(nVersion);
    // Switch 4 alone gets 1 because its default is 0, while the others here default to 1. A byte
    // equal to its default could not show whether it was read.
    b.Byte(0).Byte(1).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0); // switch 3, 4, anisotropic ... compression
    b.Int(7).Int(250).Int(150);                                // level 3, scroll delay, step interval
    b.Byte(0).Byte(0);                                         // music, effects
    b.Int(5000).Int(6000);                                     // volumes
    if (nVersion >= 2)
        b.Byte(0).Byte(0); // switch 1, 2
    if (nVersion >= 3)
        b.Int(8).Int(9); // level 1, 2
    // Version 4 has four help flags, later ones six, and they stand before the version string.
    // Version 5 therefore grows in the middle of the record, not at its end.
    if (nVersion >= 4)
        for (int i = 0; i < (nVersion == 4 ? 4 : 6); ++i)
            b.Byte(1);
    if (nVersion >= 4)
        b.Wide(u"1.23");
    if (nVersion >= 6)
        b.Byte(0).Byte(0).Byte(0); // fire, dust, precipitation
    if (nVersion >= 7)
        b.Byte(0).Byte(0); // high-detail units, high-quality music
    if (nVersion >= 8)
        b.Int(3); // display mode
    if (nVersion >= 9)
        b.Byte(0); // high-detail base texture
    if (nVersion >= 10)
        b.Tips(tips);
    if (nVersion >= 11)
        b.Byte(0); // scroll from army to army
    // These continue the help flags at index 6: version 12 adds that one alone, version 13 stores
    // 6 to 13.
    if (nVersion >= 12)
        for (int i = 0; i < (nVersion == 12 ? 1 : 8); ++i)
            b.Byte(1);
    return b.bytes;
}

std::vector<int32_t> Tips(const COptionsInfo& options)
{
    return std::vector<int32_t>(options.m_ShownTips.begin(), options.m_ShownTips.end());
}

// Which fields a file of each version sets, by the first version that stores them.
void ExpectFieldsOfVersion(const COptionsInfo& o, int32_t nVersion)
{
    COptionsInfo d;
    // For version 7, pick(8, 3, d.m_nDisplayMode) gives the default, since the display mode is
    // stored from version 8 on; for version 8 it gives 3.
    auto pick = [&](int32_t nSince, auto read, auto fallback) { return nVersion >= nSince ? read : fallback; };
    EXPECT_EQ(o.m_nVersion, nVersion);
    EXPECT_EQ(o.m_bSwitch3, 0);
    EXPECT_EQ(o.m_bSwitch4, 1);
    EXPECT_EQ(o.m_bTextureCompression, 0);
    EXPECT_EQ(o.m_nLevel3, 7);
    EXPECT_EQ(o.m_nScrollDelay, 250);
    EXPECT_EQ(o.m_nStepInterval, 150);
    EXPECT_EQ(o.m_bMusic, 0);
    EXPECT_EQ(o.m_nEffectsVolume, 6000);
    EXPECT_EQ(o.m_bSwitch2, pick(2, 0, d.m_bSwitch2));
    EXPECT_EQ(o.m_nLevel2, pick(3, 9, d.m_nLevel2));
    // Index 3 is the last of version 4's four flags and index 5 the last of the six, so a wrong
    // count shows at these two.
    EXPECT_EQ(o.m_abHelpShown[3], pick(4, 1, 0));
    EXPECT_EQ(o.m_abHelpShown[5], pick(5, 1, 0));
    EXPECT_EQ(std::u16string(o.m_strVersion.GetText()), nVersion >= 4 ? u"1.23" : u"0.0");
    EXPECT_EQ(o.m_bPrecipitation, pick(6, 0, d.m_bPrecipitation));
    EXPECT_EQ(o.m_bHighQualityMusic, pick(7, 0, d.m_bHighQualityMusic));
    EXPECT_EQ(o.m_nDisplayMode, pick(8, 3, d.m_nDisplayMode));
    EXPECT_EQ(o.m_bHighDetailBaseTexture, pick(9, 0, d.m_bHighDetailBaseTexture));
    EXPECT_EQ(Tips(o).size(), nVersion >= 10 ? 2u : 0u);
    EXPECT_EQ(o.m_bScrollArmyToArmy, pick(11, 0, d.m_bScrollArmyToArmy));
    EXPECT_EQ(o.m_abHelpShown[6], pick(12, 1, 0));
    EXPECT_EQ(o.m_abHelpShown[7], pick(13, 1, 0));
    EXPECT_EQ(o.m_abHelpShown[13], pick(13, 1, 0));
    // Autosave is in no version of the record, so reading leaves it at its default.
    EXPECT_EQ(o.m_bAutoSave, 0);
}

TEST(OptionsInfo, DefaultsAndScrollLevels)
{
    COptionsInfo o;
    EXPECT_EQ(o.m_nVersion, -1);
    EXPECT_EQ(std::u16string(o.m_strVersion.GetText()), u"0.0");
    EXPECT_EQ(o.m_nLevel3, 1024);
    EXPECT_EQ(o.m_nStepInterval, 20);
    EXPECT_EQ(o.m_nMusicVolume, 10000);
    EXPECT_EQ(o.m_bHighDetailUnits, 1);
    EXPECT_EQ(o.m_bSwitch4, 0);
    EXPECT_EQ(o.m_bAutoSave, 0);
    o.SetScrollLevel(3);
    EXPECT_EQ(o.m_nScrollDelay, 150);
    // One below the delay of level 3 counts as level 2; it is not rounded up.
    o.m_nScrollDelay = 149;
    EXPECT_EQ(o.GetScrollLevel(), 2);
    o.AddShownTip(5);
    o.AddShownTip(5);
    o.AddShownTip(6);
    EXPECT_EQ(Tips(o), (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(o.WasTipShown(6));
    o.ClearShownTips();
    EXPECT_FALSE(o.WasTipShown(6));
}

TEST(OptionsInfo, EveryVersionReadsItsOwnFields)
{
    // Raising OPTIONS_VERSION makes this loop build the new version as well, so the builder and
    // the field check must learn its fields at the same time.
    for (int32_t nVersion = 1; nVersion <= OPTIONS_VERSION; ++nVersion)
    {
        SCOPED_TRACE("version " + std::to_string(nVersion));
        COptionsInfo o;
        EXPECT_TRUE(ReadFromBytes(o, OptionsOfVersion(nVersion)));
        ExpectFieldsOfVersion(o, nVersion);
    }
}

TEST(OptionsInfo, UnknownVersionsKeepEveryField)
{
    for (int32_t nVersion : {0, -1, 14, 1000})
    {
        COptionsInfo o;
        // A value other than the default 0 tells a field that was kept from one that was reset.
        o.m_nDisplayMode = 2;
        EXPECT_FALSE(ReadFromBytes(o, OptionsOfVersion(nVersion))) << nVersion;
        EXPECT_EQ(o.m_nVersion, -1);
        EXPECT_EQ(o.m_nLevel3, 1024);
        EXPECT_EQ(o.m_nDisplayMode, 2);
    }
    COptionsInfo o;
    // The length is given because the literal holds a zero byte, which would otherwise end the
    // string after one character.
    EXPECT_FALSE(ReadFromBytes(o, std::string("\x0d\x00", 2))) << "no whole version word";
}

// Cut anywhere, a file gives the fields it holds whole; the others keep their values.
TEST(OptionsInfo, AShortFileKeepsTheFieldsItDoesNotReach)
{
    std::string full = OptionsOfVersion(OPTIONS_VERSION);
    COptionsInfo defaults;
    // Starts at 4 so that the version word is whole, and stops one byte short of the full record,
    // which is why the last help flag stays 0 at every cut.
    for (size_t nCut = 4; nCut < full.size(); ++nCut)
    {
        SCOPED_TRACE("cut at " + std::to_string(nCut));
        COptionsInfo o;
        EXPECT_TRUE(ReadFromBytes(o, full.substr(0, nCut)));
        EXPECT_EQ(o.m_nVersion, OPTIONS_VERSION);
        EXPECT_TRUE(o.m_nLevel3 == 1024 || o.m_nLevel3 == 7);
        EXPECT_TRUE(o.m_nScrollDelay == 0 || o.m_nScrollDelay == 250);
        EXPECT_TRUE(o.m_nEffectsVolume == 10000 || o.m_nEffectsVolume == 6000);
        EXPECT_TRUE(o.m_nDisplayMode == 0 || o.m_nDisplayMode == 3);
        std::u16string version = o.m_strVersion.GetText();
        EXPECT_TRUE(version == u"0.0" || version == u"1.23");
        std::vector<int32_t> tips = Tips(o);
        // A list is taken whole or not at all: a cut after 41 must leave it empty, not holding
        // {41}.
        EXPECT_TRUE(tips.empty() || tips == (std::vector<int32_t>{41, 42}));
        EXPECT_EQ(o.m_abHelpShown[13], 0);
    }
    COptionsInfo o;
    // The sum is the version word, seven switches, level 3 and then half of the scroll delay.
    EXPECT_TRUE(ReadFromBytes(o, full.substr(0, 4 + 7 + 4 + 2)));
    EXPECT_EQ(o.m_nLevel3, 7);
    EXPECT_EQ(o.m_nScrollDelay, 0) << "two bytes of the scroll delay are not a value";
}

TEST(OptionsInfo, TipListsAppendBeforeVersion13AndAreReplacedFrom13)
{
    for (int32_t nVersion : {10, 11, 12, 13})
    {
        COptionsInfo o;
        // Tip 7 is there before the read; from an empty list, appending and replacing would both
        // give {8, 9}.
        o.AddShownTip(7);
        EXPECT_TRUE(ReadFromBytes(o, OptionsOfVersion(nVersion, {8, 9})));
        std::vector<int32_t> expected = nVersion == 13 ? std::vector<int32_t>{8, 9} : std::vector<int32_t>{7, 8, 9};
        EXPECT_EQ(Tips(o), expected) << nVersion;
    }
}

TEST(OptionsInfo, AnUnreadableTipListEndsTheRecordThere)
{
    std::string bytes = OptionsOfVersion(OPTIONS_VERSION);
    // Finding the list by its content keeps this test independent of the offsets of the fields
    // before it.
    std::string listStart = SBytes().Int(1).Int(2).Int(41).bytes;
    size_t nAt = bytes.find(listStart);
    ASSERT_NE(nAt, std::string::npos);
    // Only the low byte of the little-endian word needs changing to turn 1 into 2.
    bytes[nAt] = 2; // list version 2
    COptionsInfo o;
    o.AddShownTip(7);
    EXPECT_TRUE(ReadFromBytes(o, bytes));
    EXPECT_TRUE(Tips(o).empty()) << "version 13 empties the list before reading it";
    EXPECT_EQ(o.m_bHighDetailBaseTexture, 0) << "read before the list";
    EXPECT_EQ(o.m_bScrollArmyToArmy, 1) << "after the list: kept";
    EXPECT_EQ(o.m_abHelpShown[6], 0);

    std::string hugeCount = OptionsOfVersion(OPTIONS_VERSION);
    // Replaces the list version and count, eight bytes for eight, so the rest stays in place. The
    // count now claims over two thousand million values with 17 bytes behind it, and the read must
    // still succeed with an empty list.
    hugeCount.replace(hugeCount.find(listStart), 8, SBytes().Int(1).Int(0x7FFFFFFF).bytes);
    COptionsInfo h;
    EXPECT_TRUE(ReadFromBytes(h, hugeCount));
    EXPECT_TRUE(Tips(h).empty());
}

TEST(OptionsInfo, WritesVersion13InItsLayout)
{
    COptionsInfo o;
    // Neither autosave nor the spare list is part of the record, so setting both must leave no
    // trace in the bytes expected below.
    o.m_bAutoSave = 1;
    o.m_SpareList.Add(3);
    SBytes expected;
    expected.Int(13).Byte(1).Byte(0).Byte(1).Byte(1).Byte(1).Byte(1).Byte(1);
    expected.Int(1024).Int(0).Int(20).Byte(1).Byte(1).Int(10000).Int(10000);
    expected.Byte(1).Byte(1).Int(2).Int(2);
    for (int i = 0; i < 6; ++i)
        expected.Byte(0);
    expected.Wide(u"0.0").Byte(1).Byte(1).Byte(1).Byte(1).Byte(1).Int(0).Byte(1).Tips({}).Byte(1);
    for (int i = 0; i < 8; ++i)
        expected.Byte(0);
    EXPECT_EQ(WrittenBytes(o), expected.bytes);
    // Writing also stamps the object: its version was -1 before.
    EXPECT_EQ(o.m_nVersion, 13);
}

TEST(OptionsInfo, RoundTripsByteForByte)
{
    for (int32_t nVersion : {1, 4, 12, 13})
    {
        COptionsInfo first;
        // Older records are written back as version 13, so the comparison is between the first and
        // second writing, not with the bytes read here.
        ASSERT_TRUE(ReadFromBytes(first, OptionsOfVersion(nVersion)));
        first.m_bAutoSave = 1;
        std::string written = WrittenBytes(first);
        COptionsInfo second;
        ASSERT_TRUE(ReadFromBytes(second, written));
        EXPECT_EQ(WrittenBytes(second), written) << nVersion;
        EXPECT_EQ(second.m_bAutoSave, 0) << "not stored";
        EXPECT_EQ(second.m_nVersion, OPTIONS_VERSION);
    }
}

TEST(OptionsInfo, SavedThroughATemporaryFileAndLoadedBack)
{
    CTempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Cirn/data/cmn");
    const char* pPath = R"(Cirn\data\cmn\cmn_data_option_settings.opt)";
    COptionsInfo o;
    EXPECT_FALSE(o.LoadFromFile(pPath)) << "no file: defaults stay";
    EXPECT_EQ(o.m_nLevel3, 1024);

    o.m_nDisplayMode = 4;
    o.AddShownTip(12);
    ASSERT_TRUE(o.SaveToFile(pPath));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Cirn/data/cmn/cmn_data_option_settings.opt.tmp"));
    COptionsInfo loaded;
    EXPECT_TRUE(loaded.LoadFromFile(pPath));
    EXPECT_EQ(loaded.m_nDisplayMode, 4);
    EXPECT_TRUE(loaded.WasTipShown(12));
    // The file is the bare record, with nothing added around it.
    EXPECT_EQ(folder.ReadBytes("Cirn/data/cmn/cmn_data_option_settings.opt"), WrittenBytes(o));
}

TEST(OptionsInfo, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    CTempFolder folder;
    COptionsInfo o;
    EXPECT_FALSE(o.SaveToFile(R"(Missing\data\cmn\options.opt)")) << "no such folder";
    EXPECT_FALSE(o.SaveToFile(""));

    folder.WriteBytes("options.opt", "old");
    // A folder of that name blocks the temporary file. The old file survives because the save
    // writes there first and does not touch the target until that has worked.
    std::filesystem::create_directories(folder.Path() / "options.opt.tmp");
    EXPECT_FALSE(o.SaveToFile("options.opt")) << "the temporary file cannot be made";
    EXPECT_EQ(folder.ReadBytes("options.opt"), "old");
    std::filesystem::remove(folder.Path() / "options.opt.tmp");

    // Here the temporary file can be written and the failure comes at the last step, putting it in
    // the place of a folder that is not empty.
    std::filesystem::create_directories(folder.Path() / "taken/inside");
    EXPECT_FALSE(o.SaveToFile("taken")) << "a folder cannot be replaced";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "taken.tmp")) << "the temporary file is removed";
}
} // namespace
