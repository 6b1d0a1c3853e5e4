// The army set-up record: its layout, every version it reads, the checks on what it reads, and its
// persons, whole or as ids.
#include "ArmyInfoFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Puts the stored order of an untouched record down by hand, so that a swapped, lost or resized
// field shows in the comparison. Only the player and the unit group block come from their own
// writers.
std::string DefaultRecordBytes()
{
    // The closing pair 1, 0 is the person list: the leading 1 that a list of ids needs, then a
    // count of 0.
    std::string s = Le32({7, -1, -1, 0, -1, 2}) + ArmyF32(0.0f) + Le32({-1000, -1000}) + Le32({1, 0});
    CPlayer player;
    player.Reset();
    s += WrittenBytes(player) + Le32({0});
    for (int32_t i = 0; i < 25; ++i)
        s += Le32({-1});
    s += std::string(1, '\1') + Le32({0, 50, -1});
    for (int32_t i = 0; i < 25; ++i)
        s += Le32({128});
    return s + WrittenBytes(CUnitGroupInfo());
}

// A field that the record's version does not hold must keep its default. A version 4 record, for
// example, gives flag 8 and morale 60, but formation base -1 and behaviour 128.
void ExpectFixtureValues(const CArmyInfo& army, int32_t nVersion)
{
    EXPECT_EQ(army.m_nVersion, nVersion);
    EXPECT_EQ(army.m_nNationID, 3);
    EXPECT_EQ(army.m_nLordID, 77);
    EXPECT_EQ(army.m_eCivilization, 4);
    EXPECT_EQ(army.m_nArmyFormationID, 12);
    EXPECT_FLOAT_EQ(army.m_Orientation.GetAngle(), 90.0f);
    EXPECT_EQ(army.m_ptPosition, CPoint2i(500, 600));
    EXPECT_EQ(army.m_Player.m_nPlayerID, 9);
    EXPECT_EQ(std::u16string(army.m_Player.GetName()), u"Hiro");
    EXPECT_EQ(army.m_nNationColor, 5);
    EXPECT_EQ(army.m_nGeneralIDs[0], 42);
    EXPECT_EQ(army.m_nGeneralIDs[1], -1);
    EXPECT_EQ(army.m_nGeneralIDs[24], 43);
    EXPECT_FALSE(army.m_bShouldUseDefaultArmyFormList);
    EXPECT_EQ(army.m_nNationFlagID, nVersion >= 2 ? 8 : 0);
    EXPECT_EQ(army.m_nMorale, nVersion >= 3 ? 60 : 50);
    EXPECT_EQ(army.m_nRecordFormationBaseID, nVersion >= 5 ? 1000 : -1);
    EXPECT_EQ(army.GetDivInitBehaviour(3), nVersion >= 6 ? 259 : 128);
    // The default comes from a new CUnitGroupInfo and not from a number, so this check follows
    // that class.
    EXPECT_EQ(army.m_UnitGroupInfo.m_nFrameLimit, nVersion >= 7 ? 3000 : CUnitGroupInfo().m_nFrameLimit);
}
} // namespace

TEST(ArmyInfoTest, FreshRecordHasTheLayoutAndRoundTrips)
{
    CArmyInfo army;
    EXPECT_EQ(WrittenBytes(army), DefaultRecordBytes());
    EXPECT_EQ(army.m_nVersion, 7);

    CArmyInfo read;
    ASSERT_TRUE(ReadFromBytes(read, DefaultRecordBytes()));
    EXPECT_EQ(read.m_nVersion, 7);
    for (int32_t i = 0; i < 25; ++i)
    {
        EXPECT_EQ(read.m_nGeneralIDs[i], -1);
        EXPECT_EQ(read.GetDivInitBehaviour(i), 128);
    }
    ExpectFileRoundTrip(army);
}

TEST(ArmyInfoTest, VersionSevenRoundTripsEveryField)
{
    SArmyFixture fixture;
    CArmyInfo army;
    ASSERT_TRUE(ReadFromBytes(army, fixture.Bytes()));
    ExpectFixtureValues(army, 7);
    EXPECT_EQ(army.GetUnresolvedPersonIDs(), (std::vector<int32_t>{42, 43}));
    // Comparing the bytes also covers what ExpectFixtureValues does not look at, such as the other
    // general slots.
    EXPECT_EQ(WrittenBytes(army), fixture.Bytes());
    ExpectFileRoundTrip(army);
    ExpectEveryPrefixFails(fixture.Bytes(), [] { return std::make_unique<CArmyInfo>(); });
}

TEST(ArmyInfoTest, EveryOlderVersionReadsItsFields)
{
    for (int32_t nVersion = 1; nVersion <= 6; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        SArmyFixture fixture;
        fixture.nVersion = nVersion;
        // Up to version 3 the persons are stored whole, so the fixture's own list of ids would not
        // fit these records.
        if (nVersion <= 3)
            fixture.persons = WholePersons();
        CArmyInfo army;
        ASSERT_TRUE(ReadFromBytes(army, fixture.Bytes()));
        ExpectFixtureValues(army, nVersion);
        if (nVersion <= 3)
        {
            // Read whole: the record owns the persons it made.
            EXPECT_FALSE(army.HasUnresolvedPersons());
            ASSERT_EQ(army.GetPersons().size(), 2u);
            EXPECT_EQ(army.GetPersons()[0]->GetID(), 42);
            EXPECT_EQ(army.GetPersons()[1]->GetID(), 43);
        }
        else
        {
            EXPECT_TRUE(army.HasUnresolvedPersons());
            EXPECT_EQ(army.GetUnresolvedPersonIDs(), (std::vector<int32_t>{42, 43}));
        }
        // Written again, every record is version 7 with the persons as ids.
        std::string written = WrittenBytes(army);
        CArmyInfo again;
        ASSERT_TRUE(ReadFromBytes(again, written));
        // For versions 1 to 3 the ids come from the persons the record made, for 4 to 6 from ids
        // that were not resolved before writing. Both must give the same list in the same order.
        EXPECT_EQ(again.GetUnresolvedPersonIDs(), (std::vector<int32_t>{42, 43}));
        ExpectEveryPrefixFails(fixture.Bytes(), [] { return std::make_unique<CArmyInfo>(); });
    }
}

TEST(ArmyInfoTest, OtherVersionsAreRefusedAndChangeNothingElse)
{
    for (int32_t nVersion : {0, 8, -1, 1000})
    {
        SArmyFixture fixture;
        fixture.nVersion = nVersion;
        CArmyInfo army;
        // 12 is neither the default 50 nor the fixture's 60, so both a reset and a partial read
        // would show.
        army.m_nMorale = 12;
        EXPECT_FALSE(ReadFromBytes(army, fixture.Bytes()));
        EXPECT_EQ(army.m_nVersion, 0);
        EXPECT_EQ(army.m_nMorale, 12);
        EXPECT_EQ(army.m_nNationID, -1);
    }
}

TEST(ArmyInfoTest, ValuesOutsideTheirLimitsRefuseTheRecord)
{
    // Reads into a new record and tells whether it was refused. The fixture's nation is 3 and
    // stands ahead of the persons, so a reader that stored values before it had checked the whole
    // record would fail here on a bad person list.
    auto refused = [](const SArmyFixture& fixture)
    {
        CArmyInfo army;
        bool bRead = ReadFromBytes(army, fixture.Bytes());
        EXPECT_EQ(army.m_nNationID, -1) << "a refused record changes nothing";
        EXPECT_EQ(army.m_nVersion, 0);
        return !bRead;
    };
    SArmyFixture fixture;
    for (int32_t nCivilization : {-1, 10, 1 << 30})
    {
        fixture.nCivilization = nCivilization;
        EXPECT_TRUE(refused(fixture)) << nCivilization;
    }
    // Without a new fixture the last bad civilization would cause the refusals below.
    fixture = SArmyFixture();
    for (int32_t nGeneral : {-2, 500001, INT32_MIN})
    {
        fixture.nGeneral0 = nGeneral;
        EXPECT_TRUE(refused(fixture)) << nGeneral;
    }
    fixture = SArmyFixture();
    // NaN compares false with both limits, so a test for "too small or too large" alone would let
    // it through.
    for (float fFacing :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1000.0f, 1000.0f, -1.0e37f})
    {
        fixture.fFacing = fFacing;
        EXPECT_TRUE(refused(fixture));
    }
    fixture = SArmyFixture();
    fixture.persons = Le32({1, 1, 500001});
    EXPECT_TRUE(refused(fixture));
    fixture.persons = Le32({2, 0});
    EXPECT_TRUE(refused(fixture));
    // More persons than there are division slots, or than the record holds.
    fixture.persons = Le32({1, 26}) + std::string(26 * 4, '\0');
    EXPECT_TRUE(refused(fixture));
    // At four bytes an id this count needs 2 to the power 32 bytes, which wraps to 0 in 32 bits. A
    // size check done in 32 bits would pass it.
    fixture.persons = Le32({1, 0x40000000});
    EXPECT_TRUE(refused(fixture));
    // Version 2 makes the reader take the persons whole. The case after this one relies on it too.
    fixture.nVersion = 2;
    fixture.persons = Le32({1, 3}) + PersonBytes(1);
    EXPECT_TRUE(refused(fixture));
    // A person read whole is written back by his id: it must be an id the record reads.
    fixture.persons = Le32({1, 1}) + PersonBytes(600000);
    EXPECT_TRUE(refused(fixture));

    // The edges of the limits are taken.
    fixture = SArmyFixture();
    fixture.nCivilization = 9;
    fixture.nGeneral0 = 500000;
    fixture.fFacing = -999.5f;
    fixture.persons = Le32({1, 2, -1, 0});
    CArmyInfo army;
    EXPECT_TRUE(ReadFromBytes(army, fixture.Bytes()));
}

TEST(ArmyInfoTest, MissingPersonsResolveToNull)
{
    SArmyFixture fixture;
    fixture.persons = Le32({1, 3, 42, 7, 43});
    CArmyInfo army;
    ASSERT_TRUE(ReadFromBytes(army, fixture.Bytes()));
    // Neither person has been given its id yet, so resolving has to go by the keys of the map.
    // Both are locals, which the record must not delete.
    CPerson p42(true);
    CPerson p43(true);
    army.ResolvePersons({{42, &p42}, {43, &p43}});
    EXPECT_FALSE(army.HasUnresolvedPersons());
    EXPECT_EQ(army.GetPersons(), (std::vector<CPerson*>{&p42, nullptr, &p43}));

    // The missing person is written as no person.
    p42.m_nID = 42;
    p43.m_nID = 43;
    CArmyInfo read;
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(army)));
    // Writing takes the ids from the persons, so the 7 that found nobody is lost and its place in
    // the list is kept by -1.
    EXPECT_EQ(read.GetUnresolvedPersonIDs(), (std::vector<int32_t>{42, -1, 43}));
}

TEST(ArmyInfoTest, CopiesShareThePersonsReadWhole)
{
    SArmyFixture fixture;
    fixture.nVersion = 3;
    fixture.persons = WholePersons();
    CArmyInfo copy;
    {
        CArmyInfo army;
        ASSERT_TRUE(ReadFromBytes(army, fixture.Bytes()));
        copy.SetEqualTo(army);
        // Equal pointers: the copy holds the same persons, not duplicates of them.
        EXPECT_EQ(copy.GetPersons(), army.GetPersons());
    }
    // The original is gone; the persons live on with the copy.
    ASSERT_EQ(copy.GetPersons().size(), 2u);
    EXPECT_EQ(copy.GetPersons()[1]->GetID(), 43);
    EXPECT_EQ(copy.m_nMorale, 60);
    EXPECT_EQ(copy.m_nGeneralIDs[24], 43);
    EXPECT_EQ(copy.m_nVersion, 0); // the version is not copied
}

TEST(ArmyInfoTest, SlotAccessorsIgnoreIndexesPastTheLastSlot)
{
    CArmyInfo army;
    army.SetGeneralID(24, 5);
    army.SetGeneralID(25, 6);
    army.SetDivInitBehaviour(0, 512);
    army.SetDivInitBehaviour(25, 1);
    EXPECT_EQ(army.m_nGeneralIDs[24], 5);
    EXPECT_EQ(army.GetDivInitBehaviour(0), 512);
    EXPECT_EQ(army.GetDivInitBehaviour(25), 128);
    // These are the bits of -1, so a signed index tested only against the upper end would slip
    // through.
    EXPECT_EQ(army.GetDivInitBehaviour(0xFFFFFFFF), 128);
}
