#include "IntListValues.h"
#include "PersonFixtures.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
std::string IdList(std::initializer_list<int64_t> ids)
{
    return Le32({1, static_cast<int64_t>(ids.size())}) + Le32(ids);
}

// Nested records are written by their own writers, tested on their own.
CTable MarkedTable(int8_t nMark)
{
    CTable table;
    table.SetDefaults(false);
    table.m_nSkillRifle = nMark;
    return table;
}

CReward MarkedReward()
{
    CReward reward;
    reward.m_nStars = 2;
    reward.m_anCounters[12] = 1;
    return reward;
}

CPersonMemory MarkedMemory()
{
    CPersonMemory memory;
    memory.m_lstFriendIDs.AddTail(17);
    memory.m_lstFormerNationIDs.AddTail(6);
    return memory;
}

CHistoryRecord MarkedHead()
{
    CHistoryRecord record;
    record.m_nID = 5;
    record.m_Details.m_wstrName.SetText(u"Vol");
    record.m_Details.m_nTitle = 12;
    return record;
}

// The values a fixture puts in the fields that the tests look at.
struct SFixtureValues
{
    int32_t nStartHonour = 40;
    int32_t nHonour = 65;
    int32_t nTroopsType3 = 5;
    int32_t nTroopsB = 6;
    int32_t nMemoryVersion = 12;
    // The writer leaves the three reserved texts empty; a reader passes over whatever they hold.
    bool bReservedTexts = false;
};

// A person record of the version, built field by field from the layout table and its version list.
std::string PersonRecordBytes(int32_t v, const SFixtureValues& f = SFixtureValues())
{
    std::string s = Le32({v, 11, 3, 19, 5, 0x101});
    s += Sz("Fam%d") + Sz("Pers") + Sz("Common") + Sz("Other") + Sz("Full Name") + Sz("T1") + Sz("T2") + Sz("T3");
    s += f.bReservedTexts ? Sz("r1") + Sz("r2") + Sz("banner") + Sz("r4") : Sz("") + Sz("") + Sz("banner") + Sz("");
    s += Le32({600, 0x20, 66, 70, 150, 20, 0, 2}) + Byte(50) + Le32({1510, 0}) + Byte(1);
    if (v < 42)
        s += Byte(0);
    s += Le32({7, 21, 22, 8, 9, 10, 11, 38, 17}) + F32(0.4f) + Le32({18, 0x10, 0x202, -1});
    if (v < 46)
        s += IdList({5, 6});
    s += IdList({1, 2, 3}) + WrittenBytes(MarkedTable(1));
    for (int i = 0; i < 9; ++i)
        s += Le32({i % 2});
    s += Byte(1) + WrittenBytes(MarkedTable(2)) + WrittenBytes(MarkedTable(3)) + WrittenBytes(MarkedTable(4));
    s += WrittenBytes(MarkedReward());
    s += Le32({f.nStartHonour}) + Byte(1) + Le32({4, 2}) + Byte(1) + Sz("portrait.bmp");
    s += Le32({31, 1540, 1, 2}) + Sz("notes") + Le32({7});
    s += v >= 50 ? Le32({61, 62, 63, 64, f.nHonour, 66}) : Le32({61, 62, 63, f.nHonour, 66, 64});
    s += Sz("text1") + Le32({71, 72, 73}) + Le32({80, 81, 82, 1200});
    for (int i = 0; i < 13; ++i)
        s += Le32({90 + i});
    s += Le32({43, 44, 45, 46, 47, 48, 49, 0x8});
    if (v < 29)
        s += Le32({0});
    s += Le32({0x3f, 12, 101, 102, 103, 104, 105});
    if (v < 47)
        s += Le32({0});
    s += Le32({1, 300}) + std::string(v < 39 ? 4 : 8, '\0');
    s += Le32({111, 112, 113, 114}) + Sz("text2") + Sz("desc") + Le32({0x2000, 0x3, 4});
    if (v >= 28)
        s += Sz("Shrt.");
    if (v >= 30 && v < 35)
        s += Le32({0});
    if (v >= 30)
        s += Le32({9});
    if (v == 31)
        s += Byte(0);
    if (v >= 32)
        s += Le32({2});
    if (v >= 33)
        s += Le32({20});
    if (v >= 34)
        s += IdList({41, 42});
    if (v >= 36)
        s += Le32({55, 56});
    if (v >= 37)
    {
        std::string memory = WrittenBytes(MarkedMemory());
        memory.replace(0, 4, Le32({f.nMemoryVersion}));
        s += memory + Le32({57, 58});
    }
    if (v >= 38)
        s += Date(1560, 5);
    if (v >= 40)
        s += Date(1545, 2);
    if (v >= 41)
        s += IdList({61});
    if (v >= 43)
        s += Wide(u"Kor");
    if (v >= 44)
        s += Le32({77});
    if (v >= 45)
        s += Le32({3});
    if (v >= 48)
        s += Sz("extra");
    if (v >= 49)
        s += Byte(1);
    if (v >= 50)
        s += Le32({8, 21, 67, 68}) + Sz("notes2");
    if (v >= 51)
        s += IdList({71, 72});
    if (v >= 52)
        s += Le32({4});
    if (v >= 53)
        s += Byte(1);
    if (v >= 54)
        s += Le32({12});
    if (v >= 55)
        s += Sz("NewFam") + Sz("NewPers");
    if (v >= 56)
        s += Sz("newshort");
    if (v >= 57)
        s += Le32({1, 1}) + WrittenBytes(MarkedHead());
    if (v >= 59)
        s += Le32({88, 321});
    if (v >= 60)
        s += Le32({0x41});
    if (v >= 61)
        s += Le32({3});
    if (v >= 62)
        s += Le32({9});
    if (v >= 63)
        s += Byte(1);
    if (v >= 64)
        s += Le32({13});
    if (v >= 65)
        s += Le32({14});
    if (v >= 66)
        s += Le32({f.nTroopsType3, f.nTroopsB});
    if (v >= 67)
        s += Le32({99});
    return s;
}

// Reads the bytes into a fresh seeded person; the whole record must be taken.
std::unique_ptr<CPerson> ReadPerson(const std::string& bytes, bool bExpectOk = true)
{
    auto pPerson = MakePerson(0);
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    const bool bOk = pPerson->Read(stream);
    EXPECT_EQ(bOk, bExpectOk);
    if (bOk)
    {
        EXPECT_EQ(stream.GetPosition(), bytes.size()) << "the reader takes the whole record";
    }
    return pPerson;
}
} // namespace

TEST(PersonFileTest, EveryVersionReadsItsWholeRecordAndEveryCutFails)
{
    for (int32_t nVersion = CPerson::OLDEST_VERSION; nVersion <= CPerson::WRITE_VERSION; ++nVersion)
    {
        const std::string bytes = PersonRecordBytes(nVersion);
        SCOPED_TRACE(nVersion);
        auto pPerson = ReadPerson(bytes);
        EXPECT_EQ(pPerson->m_nID, 11);
        EXPECT_STREQ(pPerson->m_szFamilyName, "Fam%d");
        EXPECT_EQ(pPerson->m_nTrait6, 64) << "the sixth trait moved in version 50";
        EXPECT_EQ(pPerson->m_nHonour, 65);
        EXPECT_EQ(pPerson->m_tblSkillsBackup.m_nSkillRifle, 4);
        EXPECT_GE(bytes.size(), CPerson::MIN_RECORD_BYTES);
    }
    for (int32_t nVersion : {27, 43, 67})
    {
        SCOPED_TRACE(nVersion);
        ExpectEveryPrefixFails(PersonRecordBytes(nVersion), [] { return MakePerson(0); });
    }
}

TEST(PersonFileTest, VersionSixtySevenIsWhatTheWriterWrites)
{
    const std::string bytes = PersonRecordBytes(67);
    auto pPerson = ReadPerson(bytes);
    EXPECT_EQ(WrittenBytes(*pPerson), bytes);
}

TEST(PersonFileTest, TheReservedTextsArePassedOver)
{
    SFixtureValues values;
    values.bReservedTexts = true;
    for (int32_t nVersion : {27, 58, 67})
    {
        auto pPerson = ReadPerson(PersonRecordBytes(nVersion, values));
        EXPECT_STREQ(pPerson->m_szNameText3, "T3");
        EXPECT_STREQ(pPerson->m_szText3, nVersion >= 58 ? "banner" : "");
        EXPECT_EQ(pPerson->m_nRankPoints, 600);
    }
}

TEST(PersonFileTest, AStartHonourOutOfRangeIsMendedOnReading)
{
    // A constructed person's start honour (-1) is written as it is and read back as his honour.
    auto pPerson = MakePerson(1);
    pPerson->m_nHonour = 33;
    EXPECT_EQ(ReadPerson(WrittenBytes(*pPerson))->m_nStartHonour, 33);
}

TEST(PersonFileTest, VersionTwentySevenKeepsTheDefaultsOfLaterFields)
{
    auto pPerson = ReadPerson(PersonRecordBytes(27));
    auto pFresh = MakePerson(0);
    EXPECT_EQ(pPerson->m_nTrait6, 64) << "taken from after the intelligence";
    EXPECT_STREQ(pPerson->m_szText3, "") << "the banner text is kept from version 58";
    EXPECT_TRUE(pPerson->m_strShortName.GetStdString().empty());
    EXPECT_EQ(pPerson->m_nOriginCityID, -1);
    EXPECT_EQ(pPerson->m_nAwayState, 0);
    EXPECT_EQ(pPerson->m_lstHistoryRefs.GetCount() + static_cast<int32_t>(pPerson->m_lstHistoryRefs.GetIDs().size()),
              0);
    EXPECT_EQ(pPerson->m_lstHistory.GetCount(), 0);
    EXPECT_EQ(WrittenBytes(pPerson->m_Memory), WrittenBytes(pFresh->m_Memory));
    EXPECT_EQ(pPerson->m_dateRecord.GetYear(), 1);
    EXPECT_EQ(pPerson->m_dateMarried.GetYear(), 1);
    EXPECT_TRUE(pPerson->m_lstSpecialItems.IsEmpty());
    EXPECT_TRUE(pPerson->m_wstrName.GetStdString().empty());
    EXPECT_EQ(pPerson->m_nWorldArmyID, -1);
    EXPECT_EQ(pPerson->m_nBackground, PERSON_BACKGROUND_SAMURAI);
    EXPECT_EQ(pPerson->m_nVirtue, 50);
    EXPECT_EQ(pPerson->m_nTitleRank, 47);
    EXPECT_EQ(pPerson->m_nTextID, -1);
    EXPECT_EQ(pPerson->m_nLevel, 1);
    EXPECT_EQ(pPerson->m_nPersonRef, -1);
    EXPECT_EQ(pPerson->m_nStartHonour, 40) << "no start-honour check before version 57";
    EXPECT_EQ(pPerson->m_nNameListCulture, 4);
    EXPECT_STREQ(pPerson->m_szText2, "text2");
}

TEST(PersonFileTest, TheStartHonourIsCheckedFromVersionFiftySeven)
{
    SFixtureValues values;
    values.nStartHonour = 250;
    EXPECT_EQ(ReadPerson(PersonRecordBytes(56, values))->m_nStartHonour, 250);
    EXPECT_EQ(ReadPerson(PersonRecordBytes(57, values))->m_nStartHonour, 65);
    auto p57 = ReadPerson(PersonRecordBytes(57));
    EXPECT_EQ(p57->m_nStartHonour, 40);
    EXPECT_EQ(p57->m_lstHistory.GetCount(), 1);
    EXPECT_STREQ(ReadPerson(PersonRecordBytes(57))->m_szText3, "");
    EXPECT_STREQ(ReadPerson(PersonRecordBytes(58))->m_szText3, "banner");
    EXPECT_EQ(ReadPerson(PersonRecordBytes(56))->m_strText.GetStdString(), "newshort");
}

TEST(PersonFileTest, TroopsAreNeverNegativeFromVersionSixtySix)
{
    SFixtureValues values;
    values.nTroopsType3 = -3;
    values.nTroopsB = -1;
    auto p66 = ReadPerson(PersonRecordBytes(66, values));
    EXPECT_EQ(p66->m_nTroopsType3, 0);
    EXPECT_EQ(p66->m_nTroopsB, 0);
    EXPECT_EQ(p66->m_nSkillTimer4, 14);
    auto p65 = ReadPerson(PersonRecordBytes(65, values));
    EXPECT_EQ(p65->m_nTroopsType3, 0) << "not in the record: the default";
    EXPECT_EQ(PersonRecordBytes(66, values).size(), PersonRecordBytes(65, values).size() + 8);
    EXPECT_EQ(ReadPerson(PersonRecordBytes(66))->m_nTroopsType3, 5);
}

TEST(PersonFileTest, VersionsOutsideTheRangeAreRefusedUntouched)
{
    for (int32_t nVersion : {26, 68, 0, -67})
    {
        std::string bytes = PersonRecordBytes(67);
        bytes.replace(0, 4, Le32({nVersion}));
        auto pPerson = ReadPerson(bytes, false);
        auto pFresh = MakePerson(0);
        EXPECT_EQ(pPerson->m_nID, 0);
        EXPECT_STREQ(pPerson->m_szFamilyName, "");
        pPerson->m_nVersion = 0;
        EXPECT_EQ(WrittenBytes(*pPerson), WrittenBytes(*pFresh)) << nVersion;
    }
}

TEST(PersonFileTest, ANestedRecordOfAnUnknownVersionFailsThePerson)
{
    SFixtureValues values;
    values.nMemoryVersion = 13;
    ReadPerson(PersonRecordBytes(67, values), false);
    values.nMemoryVersion = 0;
    ReadPerson(PersonRecordBytes(40, values), false);
    std::string badTable = PersonRecordBytes(67);
    const size_t nTable = badTable.find(WrittenBytes(MarkedTable(1)));
    ASSERT_NE(nTable, std::string::npos);
    badTable.replace(nTable, 4, Le32({8}));
    ReadPerson(badTable, false);
}

TEST(PersonFileTest, TextsMustFitTheirBuffers)
{
    auto pPerson = MakePerson(1);
    const std::string longest(CPerson::TEXT_SIZE - 1, 'a');
    CPerson::SetText(pPerson->m_szFamilyName, longest.c_str());
    std::string bytes = WrittenBytes(*pPerson);
    EXPECT_STREQ(ReadPerson(bytes)->m_szFamilyName, longest.c_str());
    // One character more than the buffer holds.
    const size_t nAt = bytes.find(longest);
    bytes.insert(nAt, "b");
    ReadPerson(bytes, false);
    // The setter cuts what does not fit.
    const std::string tooLong(CPerson::NOTES_SIZE + 5, 'n');
    CPerson::SetText(pPerson->m_szNotes, tooLong.c_str());
    EXPECT_EQ(strlen(pPerson->m_szNotes), CPerson::NOTES_SIZE - 1);
}

TEST(PersonFileTest, TextsAreWrittenVerbatim)
{
    auto pPerson = MakePerson(1);
    CPerson::SetText(pPerson->m_szName, "100% %s %d %n");
    pPerson->m_strDescription.SetText("%%x");
    auto pCopy = ReadPerson(WrittenBytes(*pPerson));
    EXPECT_STREQ(pCopy->m_szName, "100% %s %d %n");
    EXPECT_EQ(pCopy->m_strDescription.GetStdString(), "%%x");
}

namespace
{
// Gives every stored member a value of its own, unlike any default.
void FillEveryStoredMember(CPerson& p)
{
    int32_t n = 1000;
    for (int32_t* pValue : {&p.m_nID,
                            &p.m_nNationID,
                            &p.m_nValue19,
                            &p.m_nHomeCityID,
                            &p.m_dwPersonalityFlags,
                            &p.m_nRankPoints,
                            &p.m_dwJob,
                            &p.m_nValue7,
                            &p.m_nLuck,
                            &p.m_nTroops,
                            &p.m_nTroopsType2,
                            &p.m_nUnitType,
                            &p.m_nBirthYear,
                            &p.m_bMale,
                            &p.m_nCommanderID,
                            &p.m_nFatherID,
                            &p.m_nMotherID,
                            &p.m_nValue8,
                            &p.m_nValue9,
                            &p.m_nValue10,
                            &p.m_nValue11,
                            &p.m_nNinjaExperience,
                            &p.m_nValue17,
                            &p.m_nValue18,
                            &p.m_dwExtraFlags,
                            &p.m_dwPersonalityFlagsInit,
                            &p.m_nDeathValue,
                            &p.m_nBaseCityID,
                            &p.m_nCulture,
                            &p.m_nSpouseID,
                            &p.m_nCreatedYear,
                            &p.m_nCreatedMonth,
                            &p.m_nBirthMonth,
                            &p.m_nPersonType,
                            &p.m_nAmbition,
                            &p.m_nBoldness,
                            &p.m_nCharisma,
                            &p.m_nTrait6,
                            &p.m_nIntelligence,
                            &p.m_nSatisfaction,
                            &p.m_nLoyalty,
                            &p.m_nValue1,
                            &p.m_nPopularity,
                            &p.m_nCombatSkill,
                            &p.m_nValue12,
                            &p.m_nValue13,
                            &p.m_nPoliticalSkill,
                            &p.m_nValue14,
                            &p.m_nSpecialUnitSkill,
                            &p.m_nValue16,
                            &p.m_dwTraits,
                            &p.m_dwTypeTraits,
                            &p.m_nRegionID,
                            &p.m_nPhilosophy,
                            &p.m_nStartPopularity,
                            &p.m_dwCategory,
                            &p.m_dwNoticeFlags,
                            &p.m_nNameListCulture,
                            &p.m_nOriginCityID,
                            &p.m_nAwayState,
                            &p.m_nValue20,
                            &p.m_nBondID,
                            &p.m_nValue3,
                            &p.m_nValue5,
                            &p.m_nValue6,
                            &p.m_nWorldArmyID,
                            &p.m_nKillCause,
                            &p.m_nBackground,
                            &p.m_nValue21,
                            &p.m_nVirtue,
                            &p.m_nTrait7,
                            &p.m_nEventCooldown,
                            &p.m_nTitleRank,
                            &p.m_nTextID,
                            &p.m_nOverallRating,
                            &p.m_dwAbilities,
                            &p.m_nLevelUpPoints,
                            &p.m_nLevel,
                            &p.m_nSkillTimer3,
                            &p.m_nSkillTimer4,
                            &p.m_nTroopsType3,
                            &p.m_nTroopsB,
                            &p.m_nPersonRef})
        *pValue = n++;
    p.m_nHonour = 66;
    p.m_nStartHonour = 77;
    for (int32_t* pArray : {p.m_anRandomValues, p.m_anCounters, p.m_anLinkIDs, p.m_anTypeValues})
        pArray[0] = n++;
    p.m_anCounters[12] = n++;
    p.m_anLinkIDs[4] = n++;
    p.m_anTypeValues[3] = n++;
    p.m_anRandomValues[2] = n++;
    p.m_nLeadership = -5;
    p.m_fBoldness = 0.625f;
    for (bool* pFlag :
         {&p.m_bAlive, &p.m_bListed, &p.m_bRareFlag, &p.m_bFlag1, &p.m_bFlag2, &p.m_bFlag3, &p.m_bLevelUpNotice})
        *pFlag = !*pFlag;
    p.m_abFlags[0] = p.m_abFlags[8] = true;
    for (char* pText : {p.m_szFamilyName, p.m_szPersonalName, p.m_szCommonName, p.m_szOtherName, p.m_szName,
                        p.m_szNameText1, p.m_szNameText2, p.m_szNameText3, p.m_szText3, p.m_szText1, p.m_szText2,
                        p.m_szNewFamilyName, p.m_szNewPersonalName})
        CPerson::CopyText(pText, CPerson::TEXT_SIZE, ("text " + std::to_string(n++)).c_str());
    CPerson::SetText(p.m_szPortrait, "Cirn\\images\\portrait.bmp");
    CPerson::SetText(p.m_szNotes, "notes");
    CPerson::SetText(p.m_szNotes2, "notes 2");
    for (CMyString* pString : {&p.m_strShortName, &p.m_strDescription, &p.m_strExtraText, &p.m_strText})
        pString->SetText(("string " + std::to_string(n++)).c_str());
    p.m_wstrName.SetText(u"Wide \u00e9");
    p.m_lstValues.AddTail(5);
    p.m_lstSpecialItems.AddTail(6);
    p.m_lstJobs.AddTail(7);
    p.m_dateRecord = CDate(1550, 3, 4, 5, 6);
    p.m_dateMarried = CDate(1551, 7, 8, 9, 10);
    p.m_tblAttributes = MarkedTable(11);
    p.m_tblSkills = MarkedTable(12);
    p.m_tblAttributesBackup = MarkedTable(13);
    p.m_tblSkillsBackup = MarkedTable(14);
    p.m_Reward = MarkedReward();
    p.m_Memory.m_lstEnemyIDs.AddTail(44);
    p.m_lstHistory.AddTail(new CHistoryRecord(MarkedHead()));
    std::string idBytes = IdList({3, 0});
    CFileStream stream;
    stream.OpenMemoryForRead(idBytes.data(), static_cast<DWORD>(idBytes.size()));
    p.m_lstHistoryRefs.Read(stream, true);
}
} // namespace

TEST(PersonFileTest, VersionSixtySevenRoundTripsEveryStoredMember)
{
    auto pPerson = MakePerson(1);
    FillEveryStoredMember(*pPerson);
    const std::string bytes = WrittenBytes(*pPerson);
    auto pCopy = ReadPerson(bytes);
    const CPerson& a = *pPerson;
    const CPerson& b = *pCopy;
    // Integers, in the order of the record.
    for (auto member : {&CPerson::m_nID,
                        &CPerson::m_nNationID,
                        &CPerson::m_nValue19,
                        &CPerson::m_nHomeCityID,
                        &CPerson::m_dwPersonalityFlags,
                        &CPerson::m_nRankPoints,
                        &CPerson::m_dwJob,
                        &CPerson::m_nValue7,
                        &CPerson::m_nLuck,
                        &CPerson::m_nTroops,
                        &CPerson::m_nTroopsType2,
                        &CPerson::m_nUnitType,
                        &CPerson::m_nBirthYear,
                        &CPerson::m_bMale,
                        &CPerson::m_nCommanderID,
                        &CPerson::m_nFatherID,
                        &CPerson::m_nMotherID,
                        &CPerson::m_nValue8,
                        &CPerson::m_nValue9,
                        &CPerson::m_nValue10,
                        &CPerson::m_nValue11,
                        &CPerson::m_nNinjaExperience,
                        &CPerson::m_nValue17,
                        &CPerson::m_nValue18,
                        &CPerson::m_dwExtraFlags,
                        &CPerson::m_dwPersonalityFlagsInit,
                        &CPerson::m_nDeathValue,
                        &CPerson::m_nStartHonour,
                        &CPerson::m_nBaseCityID,
                        &CPerson::m_nCulture,
                        &CPerson::m_nSpouseID,
                        &CPerson::m_nCreatedYear,
                        &CPerson::m_nCreatedMonth,
                        &CPerson::m_nBirthMonth,
                        &CPerson::m_nPersonType,
                        &CPerson::m_nAmbition,
                        &CPerson::m_nBoldness,
                        &CPerson::m_nCharisma,
                        &CPerson::m_nTrait6,
                        &CPerson::m_nHonour,
                        &CPerson::m_nIntelligence,
                        &CPerson::m_nSatisfaction,
                        &CPerson::m_nLoyalty,
                        &CPerson::m_nValue1,
                        &CPerson::m_nPopularity,
                        &CPerson::m_nCombatSkill,
                        &CPerson::m_nValue12,
                        &CPerson::m_nValue13,
                        &CPerson::m_nPoliticalSkill,
                        &CPerson::m_nValue14,
                        &CPerson::m_nSpecialUnitSkill,
                        &CPerson::m_nValue16,
                        &CPerson::m_dwTraits,
                        &CPerson::m_dwTypeTraits,
                        &CPerson::m_nRegionID,
                        &CPerson::m_nPhilosophy,
                        &CPerson::m_nStartPopularity,
                        &CPerson::m_dwCategory,
                        &CPerson::m_dwNoticeFlags,
                        &CPerson::m_nNameListCulture,
                        &CPerson::m_nOriginCityID,
                        &CPerson::m_nAwayState,
                        &CPerson::m_nValue20,
                        &CPerson::m_nBondID,
                        &CPerson::m_nValue3,
                        &CPerson::m_nValue5,
                        &CPerson::m_nValue6,
                        &CPerson::m_nWorldArmyID,
                        &CPerson::m_nKillCause,
                        &CPerson::m_nBackground,
                        &CPerson::m_nValue21,
                        &CPerson::m_nVirtue,
                        &CPerson::m_nTrait7,
                        &CPerson::m_nEventCooldown,
                        &CPerson::m_nTitleRank,
                        &CPerson::m_nTextID,
                        &CPerson::m_nOverallRating,
                        &CPerson::m_dwAbilities,
                        &CPerson::m_nLevelUpPoints,
                        &CPerson::m_nLevel,
                        &CPerson::m_nSkillTimer3,
                        &CPerson::m_nSkillTimer4,
                        &CPerson::m_nTroopsType3,
                        &CPerson::m_nTroopsB,
                        &CPerson::m_nPersonRef})
        EXPECT_EQ(b.*member, a.*member);
    for (int32_t i = 0; i < CPerson::COUNTER_COUNT; ++i)
        EXPECT_EQ(b.m_anCounters[i], a.m_anCounters[i]);
    for (int32_t i = 0; i < CPerson::LINK_ID_COUNT; ++i)
        EXPECT_EQ(b.m_anLinkIDs[i], a.m_anLinkIDs[i]);
    for (int32_t i = 0; i < CPerson::TYPE_VALUE_COUNT; ++i)
        EXPECT_EQ(b.m_anTypeValues[i], a.m_anTypeValues[i]);
    for (int32_t i = 0; i < CPerson::RANDOM_VALUE_COUNT; ++i)
        EXPECT_EQ(b.m_anRandomValues[i], a.m_anRandomValues[i]);
    for (int32_t i = 0; i < CPerson::FLAG_COUNT; ++i)
        EXPECT_EQ(b.m_abFlags[i], a.m_abFlags[i]);
    for (auto member : {&CPerson::m_bAlive, &CPerson::m_bListed, &CPerson::m_bRareFlag, &CPerson::m_bFlag1,
                        &CPerson::m_bFlag2, &CPerson::m_bFlag3, &CPerson::m_bLevelUpNotice})
        EXPECT_EQ(b.*member, a.*member);
    EXPECT_EQ(b.m_nLeadership, -5);
    EXPECT_EQ(b.m_fBoldness, 0.625f);
    for (auto member : {&CPerson::m_szFamilyName, &CPerson::m_szPersonalName, &CPerson::m_szCommonName,
                        &CPerson::m_szOtherName, &CPerson::m_szName, &CPerson::m_szNameText1, &CPerson::m_szNameText2,
                        &CPerson::m_szNameText3, &CPerson::m_szText3, &CPerson::m_szText1, &CPerson::m_szText2,
                        &CPerson::m_szNewFamilyName, &CPerson::m_szNewPersonalName})
        EXPECT_STREQ(b.*member, a.*member);
    EXPECT_STREQ(b.m_szPortrait, a.m_szPortrait);
    EXPECT_STREQ(b.m_szNotes, a.m_szNotes);
    EXPECT_STREQ(b.m_szNotes2, a.m_szNotes2);
    for (auto member :
         {&CPerson::m_strShortName, &CPerson::m_strDescription, &CPerson::m_strExtraText, &CPerson::m_strText})
        EXPECT_EQ((b.*member).GetStdString(), (a.*member).GetStdString());
    EXPECT_EQ(b.m_wstrName.GetStdString(), a.m_wstrName.GetStdString());
    EXPECT_EQ(Values(b.m_lstValues), Values(a.m_lstValues));
    EXPECT_EQ(Values(b.m_lstSpecialItems), Values(a.m_lstSpecialItems));
    EXPECT_EQ(Values(b.m_lstJobs), Values(a.m_lstJobs));
    EXPECT_EQ(b.m_lstHistoryRefs.GetIDs(), (std::vector<int32_t>{3, 0}));
    ASSERT_EQ(b.m_lstHistory.GetCount(), 1);
    EXPECT_EQ(b.m_lstHistory.GetAt(1)->m_Details.m_nTitle, 12);
    EXPECT_FALSE(b.m_dateRecord.IsLaterThan(a.m_dateRecord) || b.m_dateRecord.IsEarlierThan(a.m_dateRecord));
    EXPECT_FALSE(b.m_dateMarried.IsLaterThan(a.m_dateMarried) || b.m_dateMarried.IsEarlierThan(a.m_dateMarried));
    for (auto member : {&CPerson::m_tblAttributes, &CPerson::m_tblSkills, &CPerson::m_tblAttributesBackup,
                        &CPerson::m_tblSkillsBackup})
        EXPECT_EQ(WrittenBytes(b.*member), WrittenBytes(a.*member));
    EXPECT_EQ(WrittenBytes(b.m_Reward), WrittenBytes(a.m_Reward));
    EXPECT_EQ(WrittenBytes(b.m_Memory), WrittenBytes(a.m_Memory));
    EXPECT_EQ(WrittenBytes(*pCopy), bytes);
    EXPECT_EQ(b.m_Memory.m_pOwner, pCopy.get());
}

TEST(PersonFileTest, TheFlagsComeBackFromTheLowBytesOfTheirWords)
{
    std::string bytes = PersonRecordBytes(67);
    const std::string flagWords = Le32({0, 1, 0, 1, 0, 1, 0, 1, 0});
    const size_t nAt = bytes.find(flagWords);
    ASSERT_NE(nAt, std::string::npos);
    bytes[nAt + 4 * 2 + 1] = '\x7F'; // a high byte of a zero flag
    bytes[nAt + 4 * 3 + 3] = '\x01';
    auto pPerson = ReadPerson(bytes);
    EXPECT_FALSE(pPerson->m_abFlags[2]);
    EXPECT_TRUE(pPerson->m_abFlags[3]);
    std::string written = WrittenBytes(*pPerson);
    EXPECT_EQ(written.substr(nAt, flagWords.size()), flagWords);
}
