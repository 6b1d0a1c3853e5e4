/*
 * Pins the byte layout of a saved game's slot description and what a failed read leaves behind.
 * Sample gives the filled object and SampleBodyV1 the same fields as bytes. The tests put a
 * version number before that body and, for version 2, a mission number after it, then compare
 * writes with these bytes or read them back. A change to the sample must therefore be made in both
 * helpers. The last test is apart from the record and checks which slot names are accepted.
 */
#include "dialogs/SavedGameSlotInfo.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A wide text as UTF-16LE units with its zero unit.
std::string Wz(const std::string& ascii)
{
    std::string s;
    // Each character gives its own byte and then a zero high byte, so "Odo" takes six bytes before
    // the terminator. This holds for ASCII only.
    for (char c : ascii)
        s += std::string{c, '\0'};
    // The count constructor is needed: a literal of zeros would be taken as an empty C string and
    // add nothing.
    return s + std::string(2, '\0');
}

// The three numbers 6, 3 and 77 differ, so fields written or read in the wrong order show up.
CSavedGameSlotInfo Sample()
{
    CSavedGameSlotInfo info;
    info.m_strSlotName.SetText("Spring march");
    info.m_strSaveDate.SetText("12/17/26");
    info.m_strSaveTime.SetText("23:41:07");
    info.m_strFlagImage.SetText("flag.bmp");
    info.m_strPortraitImage.SetText("p7Mini.bmp");
    info.m_wstrCampaignDate.SetText(u"AD 1204, May");
    info.m_wstrNationName.SetText(u"Varn");
    info.m_wstrRulerName.SetText(u"Odo");
    info.m_nNationColor = 6;
    info.m_nNationID = 3;
    info.m_nRulerID = 77;
    info.m_nMissionNumber = -1;
    return info;
}

// The sample's fields after the version, as the file holds them, without the mission number.
std::string SampleBodyV1()
{
    return Sz("Spring march") + Sz("12/17/26") + Sz("23:41:07") + Sz("flag.bmp") + Sz("p7Mini.bmp") +
           Wz("AD 1204, May") + Wz("Varn") + Wz("Odo") + Le32({6, 3, 77});
}

// What a refused version or an empty file must leave. The callers start from the filled sample, so
// the empty strings and the -1 of the colour and IDs can only come from the read.
void ExpectReset(const CSavedGameSlotInfo& info)
{
    EXPECT_STREQ(info.m_strSlotName.GetText(), "");
    EXPECT_STREQ(info.m_strPortraitImage.GetText(), "");
    EXPECT_EQ(info.m_wstrRulerName.GetStdString(), u"");
    EXPECT_EQ(info.m_nNationColor, -1);
    EXPECT_EQ(info.m_nNationID, -1);
    EXPECT_EQ(info.m_nRulerID, -1);
    EXPECT_EQ(info.m_nMissionNumber, -1);
}
} // namespace

TEST(SavedGameSlotInfo, WritesVersionTwoFieldByFieldAndReadsBackTheSame)
{
    CSavedGameSlotInfo info = Sample();
    info.m_nMissionNumber = 4;
    const std::string expected = Le32({2}) + SampleBodyV1() + Le32({4});
    EXPECT_EQ(WrittenBytes(info), expected);
    EXPECT_EQ(info.m_nVersion, 2);

    CSavedGameSlotInfo read;
    ASSERT_TRUE(ReadFromBytes(read, expected));
    EXPECT_EQ(read.m_nVersion, 2);
    EXPECT_STREQ(read.m_strSlotName.GetText(), "Spring march");
    EXPECT_STREQ(read.m_strSaveTime.GetText(), "23:41:07");
    EXPECT_EQ(read.m_wstrCampaignDate.GetStdString(), u"AD 1204, May");
    EXPECT_EQ(read.m_wstrRulerName.GetStdString(), u"Odo");
    EXPECT_EQ(read.m_nNationColor, 6);
    EXPECT_EQ(read.m_nRulerID, 77);
    EXPECT_EQ(read.m_nMissionNumber, 4);
    ExpectFileRoundTrip(read);
}

TEST(SavedGameSlotInfo, EmptyStringsAreLoneTerminators)
{
    CSavedGameSlotInfo info;
    // Five narrow strings take one zero byte each, three wide ones two each, and the four unset
    // numbers are -1: with the version, 4 + 5 + 6 + 16 = 31 bytes.
    const std::string expected = Le32({2}) + std::string(5, '\0') + std::string(6, '\0') + Le32({-1, -1, -1, -1});
    EXPECT_EQ(WrittenBytes(info), expected);
}

TEST(SavedGameSlotInfo, ReadsOnlyVersionsOneAndTwo)
{
    struct SCase
    {
        const char* pName;
        std::string bytes;
        bool bReads;
        int32_t nVersion;
        int32_t nMission;
    };
    // Version 3 carries a body that would do for version 2, so the number alone makes it fail. The
    // refused number stays in m_nVersion, while an empty file leaves -1 there.
    const SCase cases[] = {
        {"version 1 has no mission", Le32({1}) + SampleBodyV1(), true, 1, -1},
        {"version 2 with a mission", Le32({2}) + SampleBodyV1() + Le32({9}), true, 2, 9},
        {"version 3", Le32({3}) + SampleBodyV1() + Le32({9}), false, 3, -1},
        {"version 0", Le32({0}) + SampleBodyV1(), false, 0, -1},
        {"version -7", Le32({-7}), false, -7, -1},
        {"empty file", std::string(), false, -1, -1},
    };
    for (const SCase& c : cases)
    {
        CSavedGameSlotInfo info = Sample();
        EXPECT_EQ(ReadFromBytes(info, c.bytes), c.bReads) << c.pName;
        EXPECT_EQ(info.m_nVersion, c.nVersion) << c.pName;
        EXPECT_EQ(info.m_nMissionNumber, c.nMission) << c.pName;
        if (c.bReads)
            EXPECT_EQ(info.m_nRulerID, 77) << c.pName;
        else
            ExpectReset(info);
    }
}

TEST(SavedGameSlotInfo, ADescriptionCutShortNeverReads)
{
    for (int32_t nVersion : {1, 2})
    {
        // The version 2 text without its last four bytes has a complete version 1 body, yet it
        // must fail because its mission number is absent.
        const std::string whole = Le32({nVersion}) + SampleBodyV1() + (nVersion == 2 ? Le32({-1}) : std::string());
        ExpectEveryPrefixFails(whole, [] { return CSavedGameSlotInfo(); });
    }
    // A cut inside the numbers leaves the numbers not held whole at -1.
    CSavedGameSlotInfo info;
    // Of the twelve bytes of numbers six are left: the whole colour and half of the nation ID.
    // Unlike a refused version, a cut keeps the colour already read.
    const std::string cut = Le32({2}) + SampleBodyV1().substr(0, SampleBodyV1().size() - 6);
    EXPECT_FALSE(ReadFromBytes(info, cut));
    EXPECT_EQ(info.m_nNationColor, 6);
    EXPECT_EQ(info.m_nNationID, -1);
    EXPECT_EQ(info.m_nRulerID, -1);
}

TEST(SavedGameSlotInfo, ACopyCarriesTheVersion)
{
    CSavedGameSlotInfo info = Sample();
    ASSERT_TRUE(ReadFromBytes(info, Le32({1}) + SampleBodyV1()));
    const CSavedGameSlotInfo copy(info);
    EXPECT_EQ(copy.m_nVersion, 1);
    EXPECT_STREQ(copy.m_strFlagImage.GetText(), "flag.bmp");
    EXPECT_EQ(copy.m_wstrNationName.GetStdString(), u"Varn");
}

TEST(SavedGameSlotInfo, SlotNamesThePlayerTypesAreCheckedForLengthAndCharacters)
{
    // The limit lies between the 25 characters of the second name and the 26 of the third. Control
    // characters, 0x7f among them, are refused, but bytes from 0x80 up must pass even where char
    // is signed and they are negative.
    const struct
    {
        const char* pName;
        bool bValid;
    } cases[] = {
        {"A", true},
        {"Twenty-five characters ok", true},
        {"Twenty-six characters long", false},
        {"", false},
        {nullptr, false},
        {"tab\there", false},
        {"line\nbreak", false},
        {"del\x7f", false},
        {"K\xf6nig \xe9t\xe9", true}, // Windows-1252 letters are text
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSavedGameSlotInfo::IsValidSlotName(c.pName), c.bValid) << (c.pName ? c.pName : "(null)");
}
