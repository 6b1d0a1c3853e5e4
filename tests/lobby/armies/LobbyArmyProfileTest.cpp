// The army a player keeps between network battles: written as the battle's preparation begins and
// read by the next lobby, with the bonus gold won in between; a profile that cannot be read gives
// nothing.
#include "lobby/LobbyArmyProfile.h"
#include "lobby/LobbyArmy.h"
#include "persons/PersonFixtures.h"
#include "shell/MultiSetupArmy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An army of three generals of slot 0 (ratings 100, 200, 300), the second commanding, 400 gold left.
void FillProfileArmy(CLobbyArmy& army)
{
    // Each general costs his rating, so 1000 - 100 - 200 - 300 leaves the 400 gold that the tests
    // expect.
    army.SetGold(1000);
    for (int32_t n = 1; n <= 3; ++n)
    {
        CPerson* pGeneral = MakePerson(n, static_cast<DWORD>(n)).release();
        pGeneral->SetOverallRating(100 * n);
        ASSERT_TRUE(army.AddGeneral(pGeneral));
    }
    ASSERT_TRUE(army.DropCardOn(2, 1));
    ASSERT_EQ(army.GetCommanderID(), 2);
}

// Uses EXPECT and not ASSERT because the function returns a value, and ASSERT can only stand in
// one that returns void.
std::vector<BYTE> SavedProfile(CLobbyArmy& army, const SLobbyProfileValues& values)
{
    CFileStream out;
    EXPECT_TRUE(out.OpenMemoryForWrite());
    EXPECT_TRUE(CLobbyArmyProfile::SaveArmyProfile(out, army, values, {5}));
    return out.GetMemory();
}

std::vector<std::string> Names(CLobbyArmy& army)
{
    std::vector<std::string> names;
    for (CPerson* pGeneral : army.GetGenerals())
        names.push_back(pGeneral->GetFullName());
    return names;
}
} // namespace

TEST(LobbyArmyProfileTest, TheNextLobbyStartsWithTheArmyItsGoldNationAndTeam)
{
    CLobbyArmy army;
    FillProfileArmy(army);
    // The first three values are nation, team and colour, read back below as 7, 1 and 4.
    const std::vector<BYTE> bytes = SavedProfile(army, {7, 1, 4, -1, 0});
    CLobbyArmy next;
    // Differs from the saved 400, so the check shows that loading replaces the gold: adding would
    // give 2400, and paying for the generals again 2000 - 600 = 1400.
    next.SetGold(2000);
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    SLobbyProfileValues values;
    // Loading for slot 1 moves the ids up by 50000: general 2, the commander, becomes 50002.
    ASSERT_TRUE(CLobbyArmyProfile::LoadArmyProfile(in, next, 1, values));
    EXPECT_EQ(next.GetGenerals().GetCount(), 3);
    EXPECT_EQ(next.GetGold(), 400) << "the gold left, the generals not paid for again";
    EXPECT_EQ(values.nNation, 7);
    EXPECT_EQ(values.nTeam, 1);
    EXPECT_EQ(values.nColour, 4);
    EXPECT_EQ(values.nBonusTaken, 0);
    // The commander stands in the first holder and commands again; ids are of the second slot.
    EXPECT_EQ(next.GetCommanderID(), 50002);
    EXPECT_EQ(next.GetHolders().GetPersonInHolder(0), 50002);
    for (CPerson* pGeneral : next.GetGenerals())
    {
        EXPECT_GT(pGeneral->GetID(), 50000);
        // The links between the generals must follow the new ids: the commander has -1, and the
        // two others point to 50002, not to the old 2.
        EXPECT_EQ(pGeneral->m_nCommanderID, pGeneral->GetID() == 50002 ? -1 : 50002);
    }
    // Compared as sorted lists, so the test does not depend on the order in which loading puts the
    // generals.
    std::vector<std::string> before = Names(army), after = Names(next);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    ASSERT_TRUE(next.DismissGeneral(50003));
    // General 3 is rated 300, so 400 + 300 = 700.
    EXPECT_EQ(next.GetGold(), 700) << "a dismissed general's rating comes back as after a purchase";
}

TEST(LobbyArmyProfileTest, AWaitingBonusIsAddedOnce)
{
    CLobbyArmy army;
    FillProfileArmy(army);
    std::vector<BYTE> bytes = SavedProfile(army, {7, 0, 4, -1, 0});
    // The results of the battle leave a bonus of 250 waiting in the profile.
    CPersonList read;
    // Lets CMultiSetupArmy read and write its generals through a plain CPersonList. It holds only
    // a reference, so the list has to outlive the profile that uses it.
    struct SReadList : CRecordList
    {
        CPersonList& list;
        explicit SReadList(CPersonList& l) : list(l) {}
        bool Write(CFileStream& s) override { return list.Write(s, false); }
        bool Read(CFileStream& s) override { return list.Read(s, false); }
        void Clear(bool b) override { list.Clear(b); }
        int32_t GetCount() const override { return list.GetCount(); }
    };
    {
        CMultiSetupArmy profile(std::make_unique<SReadList>(read));
        CFileStream in;
        ASSERT_TRUE(in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
        ASSERT_TRUE(profile.Read(in));
        // The amount counts together with the pending flag. The profile was read in full before,
        // so the rest is written back as it was.
        profile.m_nBonusGold = 250;
        profile.m_bBonusGoldPending = true;
        CFileStream out;
        ASSERT_TRUE(out.OpenMemoryForWrite());
        ASSERT_TRUE(profile.Write(out));
        bytes = out.GetMemory();
    }
    // Cleared only after the inner block has ended, when the profile that refers to this list is
    // gone.
    read.Clear(true);
    CLobbyArmy next;
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    SLobbyProfileValues values;
    ASSERT_TRUE(CLobbyArmyProfile::LoadArmyProfile(in, next, 0, values));
    EXPECT_EQ(values.nBonusTaken, 250);
    // The 400 gold saved plus the bonus of 250.
    EXPECT_EQ(next.GetGold(), 650);
}

TEST(LobbyArmyProfileTest, AProfileThatCannotBeReadTakesNothingOver)
{
    CLobbyArmy army;
    FillProfileArmy(army);
    std::vector<BYTE> bytes = SavedProfile(army, {7, 1, 4, -1, 0});
    // The first holds nothing but a version number the loader does not accept. The second breaks
    // off halfway, so whatever was read up to that point must not reach the army or the values.
    const std::vector<std::pair<const char*, std::vector<BYTE>>> broken = {
        {"another version", {9, 0, 0, 0}},
        {"cut short", std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2))},
    };
    for (const auto& [pName, data] : broken)
    {
        CLobbyArmy next;
        next.SetGold(1000);
        CFileStream in;
        ASSERT_TRUE(in.OpenMemoryForRead(data.data(), static_cast<DWORD>(data.size()))) << pName;
        SLobbyProfileValues values;
        EXPECT_FALSE(CLobbyArmyProfile::LoadArmyProfile(in, next, 0, values)) << pName;
        EXPECT_EQ(next.GetGenerals().GetCount(), 0) << pName;
        EXPECT_EQ(next.GetGold(), 1000) << pName;
        // The test assigns nothing to values, so -1 is their initial state, which a failed load
        // has to leave in place.
        EXPECT_EQ(values.nNation, -1) << pName;
        EXPECT_EQ(values.nTeam, -1) << pName;
    }
}
