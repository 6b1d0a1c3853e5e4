/*
 * Checks that two programs turn one bought army into identical battle generals, the buyer from its
 * own list and the receiver from the army's message, and that these generals then fill the slots
 * of a side. BuyArmy prepares the army, CopyArmy puts the commander first and PlaceGenerals hands
 * the result to a CArmyInfo. The copies belong to the vector passed to CopyArmy and the returned
 * pointers merely refer to them, so that vector has to outlive their use.
 */
#include "lobby/LobbyBattleArmy.h"
#include "army/ArmyInfo.h"
#include "lobby/LobbyArmy.h"
#include "lobby/MultiSetupArmyMessage.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// An army of generals of the given ids, each drawn from his own seed, bought with enough gold;
// then the general of nCommanderID takes command by the card dropped on the first.
void BuyArmy(CLobbyArmy& army, const std::vector<int32_t>& ids, int32_t nCommanderID)
{
    army.SetGold(1000000);
    for (int32_t nID : ids)
    {
        // Seeds, unit types and troop counts vary with the id, so that a value lost or swapped in
        // copying shows up. Id 50003, for example, gets type 3 and a troop count of 42.
        CPerson* pGeneral = MakePerson(nID, static_cast<DWORD>(nID * 7 + 3)).release();
        pGeneral->SetOverallRating(100);
        pGeneral->SetUnitType(nID % 5);
        pGeneral->SetTroopCount(40 + nID % 3);
        ASSERT_TRUE(army.AddGeneral(pGeneral));
    }
    // The first general bought commands already, so a card is dropped just when another is to
    // lead.
    if (nCommanderID != ids.front())
    {
        ASSERT_TRUE(army.DropCardOn(nCommanderID, ids.front()));
    }
    ASSERT_EQ(army.GetCommanderID(), nCommanderID);
}

// A person's whole record as bytes.
std::vector<BYTE> RecordOf(CPerson* pPerson)
{
    // The list borrows the person for the packing. Clear(false) lets him go without deleting him,
    // as his owner still needs him.
    CPersonList one;
    one.Add(pPerson);
    std::vector<BYTE> bytes(static_cast<size_t>(one.GetPackedSize()));
    one.PackToBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    one.Clear(false);
    return bytes;
}

std::vector<int32_t> IDsOf(const std::vector<CPerson*>& persons)
{
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : persons)
        ids.push_back(pPerson->GetID());
    return ids;
}
} // namespace

TEST(LobbyBattleArmyTest, TheBuyerAndTheReceiverMakeTheSameGeneralsTheCommanderFirst)
{
    const struct
    {
        std::vector<int32_t> ids;
        int32_t nCommanderID;
        std::vector<int32_t> expectedOrder;
    } cases[] = {
        {{1, 2, 3}, 1, {1, 2, 3}},
        {{50001, 50002, 50003, 50004}, 50003, {50003, 50001, 50002, 50004}},
        {{7}, 7, {7}},
    };
    for (const auto& c : cases)
    {
        CLobbyArmy army;
        BuyArmy(army, c.ids, c.nCommanderID);
        // The buyer's program copies its own army; the other reads the army's message first.
        std::vector<std::unique_ptr<CPerson>> buyerKept, receiverKept;
        const std::vector<CPerson*> buyer = CLobbyBattleArmy::CopyArmy(army.GetGenerals(), c.nCommanderID, buyerKept);
        std::vector<BYTE> message = MULTISETUP_BuildArmyMessage(army.GetGenerals());
        CPersonList received;
        ASSERT_TRUE(MULTISETUP_ReadArmyMessage(message.data(), static_cast<DWORD>(message.size()), received));
        const std::vector<CPerson*> receiver = CLobbyBattleArmy::CopyArmy(received, c.nCommanderID, receiverKept);
        // The received generals are deleted before the comparison, so the receiver's copies must
        // stand on their own.
        received.Clear(true);

        // The commander moves to the front and the others keep their order, which both programs
        // must agree on.
        EXPECT_EQ(IDsOf(buyer), c.expectedOrder);
        EXPECT_EQ(IDsOf(receiver), c.expectedOrder);
        ASSERT_EQ(buyer.size(), receiver.size());
        for (size_t i = 0; i < buyer.size(); ++i)
        {
            EXPECT_EQ(RecordOf(buyer[i]), RecordOf(receiver[i])) << "general " << buyer[i]->GetID();
            EXPECT_EQ(buyer[i]->GetUnitType(), army.GetGenerals().FindByID(buyer[i]->GetID())->GetUnitType());
            EXPECT_NE(buyer[i], army.GetGenerals().FindByID(buyer[i]->GetID())) << "a copy the battle keeps";
        }
        EXPECT_EQ(buyerKept.size(), c.ids.size()) << "the copies are owned by the keeper";
    }
}

TEST(LobbyBattleArmyTest, TheGeneralsLeadTheFirstSlotsAndTheRestAreEmpty)
{
    CLobbyArmy army;
    BuyArmy(army, {11, 12, 13}, 12);
    std::vector<std::unique_ptr<CPerson>> kept;
    const std::vector<CPerson*> generals = CLobbyBattleArmy::CopyArmy(army.GetGenerals(), 12, kept);

    CArmyInfo side;
    std::unique_ptr<CPerson> pOld = MakePerson(99);
    side.AddPerson(pOld.get());
    // With the old general 99 in each slot, one that PlaceGenerals neither filled nor emptied
    // would show.
    for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
        side.SetGeneralID(static_cast<DWORD>(nSlot), 99);
    CLobbyBattleArmy::PlaceGenerals(side, generals);

    EXPECT_EQ(side.GetPersons(), generals) << "the set-up's own generals are gone";
    const int32_t expected[] = {12, 11, 13};
    for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
        EXPECT_EQ(side.m_nGeneralIDs[nSlot], nSlot < 3 ? expected[nSlot] : CArmyInfo::NO_PERSON) << "slot " << nSlot;

    CPersonList empty;
    std::vector<std::unique_ptr<CPerson>> none;
    // An army without generals has the commander id -1; copying it must give no generals and leave
    // nothing with the keeper.
    EXPECT_TRUE(CLobbyBattleArmy::CopyArmy(empty, -1, none).empty());
    EXPECT_TRUE(none.empty());
}
