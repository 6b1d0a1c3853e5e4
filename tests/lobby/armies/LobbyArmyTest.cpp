/*
 * Checks how CLobbyArmy buys, dismisses, drags, renumbers and sorts generals, and how CLobbyArmies
 * passes an army on as a byte message. Several tests start from BuyFive, change the army and then
 * read back the gold, the holders and the command links. A general goes in as a raw pointer: once
 * bought he stays with the army, while a refused one is still the test's to delete. The message
 * tests play host and guest with two objects in one process.
 */
#include "lobby/LobbyArmy.h"
#include "lobby/LobbyArmies.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

namespace
{
// The person is released from his smart pointer, so the caller owns him until a list or an army
// takes him.
CPerson* General(int32_t nID, int32_t nRating)
{
    CPerson* pPerson = MakePerson(nID, static_cast<DWORD>(nID)).release();
    pPerson->SetOverallRating(nRating);
    return pPerson;
}

// An army of five generals, ids 1 to 5, each of rating 100, bought with 1000 gold; 1 commands.
void BuyFive(CLobbyArmy& army)
{
    // Five times 100 leaves 500 gold. An ASSERT in a helper leaves just the helper, so a calling
    // test would run on with a smaller army.
    army.SetGold(1000);
    for (int32_t nID = 1; nID <= 5; ++nID)
        ASSERT_TRUE(army.AddGeneral(General(nID, 100)));
}

// The command is kept in two forms that must change together: an id, which is -1 in the commander
// himself, and a pointer, which in him points to himself. With commander 1, generals 2 to 5 hold
// the id 1 and general 1 holds -1, while the pointers of the five lead to general 1.
void ExpectCommandedBy(CLobbyArmy& army, int32_t nCommanderID)
{
    EXPECT_EQ(army.GetCommanderID(), nCommanderID);
    for (const CPerson* pGeneral : army.GetGenerals())
    {
        EXPECT_EQ(pGeneral->m_nCommanderID, pGeneral->GetID() == nCommanderID ? -1 : nCommanderID)
            << "general " << pGeneral->GetID();
        EXPECT_EQ(pGeneral->m_pCommander, army.GetGenerals().FindByID(nCommanderID));
    }
}
} // namespace

TEST(LobbyArmyTest, BuyingTakesTheGoldAndTheFirstGeneralCommands)
{
    CLobbyArmy army;
    BuyFive(army);
    EXPECT_EQ(army.GetGold(), 500);
    ExpectCommandedBy(army, 1);
    // The five generals sit in holders 31 to 35 in buying order.
    EXPECT_EQ(army.GetHolders().GetHolder(5), 35);

    CPerson* pDear = General(6, 501);
    EXPECT_FALSE(army.AddGeneral(pDear)) << "the gold does not cover him";
    delete pDear;
    // He costs 10 and 500 gold is left, so the refusal can come from his id alone.
    CPerson* pTwin = General(3, 10);
    EXPECT_FALSE(army.AddGeneral(pTwin)) << "an id already in the army";
    delete pTwin;
    EXPECT_EQ(army.GetGold(), 500);
}

TEST(LobbyArmyTest, AFullArmyRefusesAThirteenthGeneral)
{
    CLobbyArmy army;
    // Twelve generals cost 120, so the thirteenth is refused for want of room and not of gold.
    army.SetGold(100000);
    for (int32_t nID = 1; nID <= 12; ++nID)
        ASSERT_TRUE(army.AddGeneral(General(nID, 10)));
    CPerson* pExtra = General(13, 10);
    EXPECT_FALSE(army.AddGeneral(pExtra));
    delete pExtra;
    EXPECT_EQ(army.GetGenerals().GetCount(), 12);
}

TEST(LobbyArmyTest, DismissingRefundsClosesTheGapAndPassesCommand)
{
    CLobbyArmy army;
    BuyFive(army);
    ASSERT_TRUE(army.DismissGeneral(3));
    EXPECT_EQ(army.GetGold(), 600) << "his price comes back";
    // General 3 held 33, so the two behind him each move down by one holder.
    EXPECT_EQ(army.GetHolders().GetHolder(4), 33);
    EXPECT_EQ(army.GetHolders().GetHolder(5), 34);
    ExpectCommandedBy(army, 1);

    ASSERT_TRUE(army.DismissGeneral(1));
    ExpectCommandedBy(army, 2); // the general now first commands
    // A second dismissal of the same id must fail without paying again: 500 and two refunds of 100
    // make 700.
    EXPECT_FALSE(army.DismissGeneral(1));
    EXPECT_EQ(army.GetGold(), 700);

    // The argument becomes the new balance; it is not added to the 700 left.
    army.DisbandArmy(5000);
    EXPECT_EQ(army.GetGenerals().GetCount(), 0);
    EXPECT_EQ(army.GetGold(), 5000);
    EXPECT_EQ(army.GetCommanderID(), -1);
    EXPECT_EQ(army.GetHolders().GetFreeHolders().size(), 12u);
}

TEST(LobbyArmyTest, DraggingChangesTheCommanderOnlyWhenHeIsOneOfTheTwo)
{
    CLobbyArmy army;
    BuyFive(army);
    // False means that the command did not change hands, as neither 2 nor 3 is the commander.
    EXPECT_FALSE(army.DropCardOn(2, 3));
    ExpectCommandedBy(army, 1);
    // The two cards trade holders 34 and 31, and the general now in 31 commands.
    EXPECT_TRUE(army.DropCardOn(4, 1));
    ExpectCommandedBy(army, 4);
    EXPECT_EQ(army.GetHolders().GetHolder(4), 31);
    EXPECT_EQ(army.GetHolders().GetHolder(1), 34);
}

TEST(LobbyArmyTest, RenumberingGivesTheSlotsIdsAndKeepsHoldersPricesAndCommand)
{
    CLobbyArmy army;
    BuyFive(army);
    // General 2 now commands from holder 31 and general 1 sits in 32, but the list still runs from
    // 1 to 5. The new ids follow the list and not the holders, so the commander becomes 50002.
    army.DropCardOn(1, 2);
    army.RenumberArmy(1);
    std::vector<int32_t> ids;
    for (const CPerson* pGeneral : army.GetGenerals())
        ids.push_back(pGeneral->GetID());
    EXPECT_EQ(ids, (std::vector<int32_t>{50001, 50002, 50003, 50004, 50005}));
    ExpectCommandedBy(army, 50002);
    EXPECT_EQ(army.GetHolders().GetHolder(50002), 31);
    EXPECT_EQ(army.GetHolders().GetHolder(50001), 32);
    ASSERT_TRUE(army.DismissGeneral(50005));
    EXPECT_EQ(army.GetGold(), 600) << "the price followed the new id";

    // The next id is one past the highest of the army and the given list: 50017 gives 50018. With
    // an empty list the army's own 50004 counts, so the id of the general just dismissed is free
    // again.
    CPersonList other;
    CPerson* pOther = General(50017, 5);
    other.Add(pOther);
    EXPECT_EQ(army.GetNextPersonID(other), 50018);
    EXPECT_EQ(army.GetNextPersonID(CPersonList()), 50005);
    other.Clear(true);
}

TEST(LobbyArmyTest, TheSkillHeadersSortByTheirDivisionType)
{
    CPersonList generals;
    // Spearmen, swordsmen, cavalry, rifles and archers skills of three generals.
    const int8_t skills[3][5] = {{3, 9, 1, 5, 7}, {1, 2, 8, 6, 4}, {2, 5, 5, 4, 9}};
    for (int32_t i = 0; i < 3; ++i)
    {
        CPerson* pGeneral = General(i + 1, 10);
        pGeneral->m_tblSkills.m_nSkillHeavyInfantry = skills[i][0];
        pGeneral->m_tblSkills.m_nSkillLightInfantry = skills[i][1];
        pGeneral->m_tblSkills.m_nSkillCavalry = skills[i][2];
        pGeneral->m_tblSkills.m_nSkillRifle = skills[i][3];
        pGeneral->m_tblSkills.m_nSkillArcher = skills[i][4];
        generals.Add(pGeneral);
    }
    const auto order = [&generals]
    {
        std::vector<int32_t> ids;
        for (const CPerson* pGeneral : generals)
            ids.push_back(pGeneral->GetID());
        return ids;
    };
    struct SCase
    {
        void (CPersonList::*pSort)();
        std::vector<int32_t> expected;
    };
    // The number in a sort's name is the column of the skills table. The three values of a column
    // differ, so one order is right and the descending one is its reverse: column 2 holds 1, 8, 5,
    // which gives ids 1, 3, 2 upwards and 2, 3, 1 downwards.
    const SCase cases[] = {
        {&CPersonList::SortByDivisionSkill0Asc, {2, 3, 1}}, {&CPersonList::SortByDivisionSkill0Desc, {1, 3, 2}},
        {&CPersonList::SortByDivisionSkill1Asc, {2, 3, 1}}, {&CPersonList::SortByDivisionSkill1Desc, {1, 3, 2}},
        {&CPersonList::SortByDivisionSkill2Asc, {1, 3, 2}}, {&CPersonList::SortByDivisionSkill2Desc, {2, 3, 1}},
        {&CPersonList::SortByDivisionSkill3Asc, {3, 1, 2}}, {&CPersonList::SortByDivisionSkill3Desc, {2, 1, 3}},
        {&CPersonList::SortByDivisionSkill4Asc, {2, 1, 3}}, {&CPersonList::SortByDivisionSkill4Desc, {3, 1, 2}},
    };
    // The sorts reorder the list itself, so each case starts from the order the one before left.
    for (const SCase& c : cases)
    {
        (generals.*c.pSort)();
        EXPECT_EQ(order(), c.expected);
    }
    generals.Clear(true);
}

TEST(LobbyArmyTest, TheArmiesOfTheLobbyTravelAsTheirMessageAndABadOneKeepsTheOld)
{
    CLobbyArmies host, guest;
    host.GetLocalArmy().SetGold(1000);
    EXPECT_TRUE(host.BuildLocalArmyMessage().empty()) << "an empty army sends nothing";
    ASSERT_TRUE(host.GetLocalArmy().AddGeneral(General(11, 100)));
    ASSERT_TRUE(host.GetLocalArmy().AddGeneral(General(12, 100)));
    const std::vector<BYTE> message = host.BuildLocalArmyMessage();
    ASSERT_TRUE(guest.StoreReceivedArmy(0, message.data(), static_cast<DWORD>(message.size())));
    ASSERT_TRUE(guest.HasReceivedArmy(0));
    EXPECT_FALSE(guest.HasReceivedArmy(1));
    ASSERT_EQ(guest.GetReceivedArmy(0)->GetCount(), 2);
    // GetAt counts from 1, so this is the first general bought.
    EXPECT_EQ(guest.GetReceivedArmy(0)->GetAt(1)->GetID(), 11);
    EXPECT_EQ(guest.GetReceivedArmy(0)->GetAt(2)->m_nCommanderID, 11) << "the command travels with the army";

    // A message one byte short must be refused before the stored army is touched, or a bad one
    // would cost the guest the army it already has.
    std::vector<BYTE> cut(message.begin(), message.end() - 1);
    EXPECT_FALSE(guest.StoreReceivedArmy(0, cut.data(), static_cast<DWORD>(cut.size())));
    EXPECT_EQ(guest.GetReceivedArmy(0)->GetCount(), 2) << "the army stored before stays";
    // The message is whole this time, so the refusal is due to slot 2.
    EXPECT_FALSE(guest.StoreReceivedArmy(2, message.data(), static_cast<DWORD>(message.size())));
    guest.ClearReceivedArmies();
    EXPECT_FALSE(guest.HasReceivedArmy(0));
}

TEST(LobbyArmyTest, EachSlotsCommanderIsFoundForTheHandOver)
{
    CLobbyArmies host, guest;
    host.GetLocalArmy().SetGold(1000);
    for (int32_t nID : {21, 22, 23})
        ASSERT_TRUE(host.GetLocalArmy().AddGeneral(General(nID, 10)));
    ASSERT_TRUE(host.GetLocalArmy().DropCardOn(22, 21));
    // The second argument is the asking program's own slot. Where both are equal the local army
    // answers, otherwise the received one.
    EXPECT_EQ(host.GetSlotCommanderID(0, 0), 22);
    const std::vector<BYTE> message = host.BuildLocalArmyMessage();
    ASSERT_TRUE(guest.StoreReceivedArmy(0, message.data(), static_cast<DWORD>(message.size())));
    EXPECT_EQ(guest.GetSlotCommanderID(0, 1), 22) << "read from the superior ids of the received army";
    EXPECT_EQ(guest.GetSlotCommanderID(1, 1), -1) << "the guest's own army is empty";

    CLobbyArmies single;
    single.GetLocalArmy().SetGold(1000);
    ASSERT_TRUE(single.GetLocalArmy().AddGeneral(General(31, 10)));
    const std::vector<BYTE> one = single.BuildLocalArmyMessage();
    // A lone general holds -1 as his superior id and nobody else names him, so he has to be found
    // as the sole member. This army also replaces the three generals stored in slot 0.
    ASSERT_TRUE(guest.StoreReceivedArmy(0, one.data(), static_cast<DWORD>(one.size())));
    EXPECT_EQ(guest.GetSlotCommanderID(0, 1), 31) << "a one-general army";
}
