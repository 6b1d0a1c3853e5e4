/*
 * Sends a list of generals through the army message and back, then feeds the reader messages that
 * are broken in one way each. MULTISETUP_BuildArmyMessage turns a list into bytes and
 * MULTISETUP_ReadArmyMessage fills another list from them. The reader replaces what the list held,
 * and on a refusal it leaves the list empty.
 */
#include "lobby/MultiSetupArmyMessage.h"
#include "lobby/MultiSetupMessage.h"
#include "persons/PersonFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Owns the generals of an army for the length of a test.
struct SArmy
{
    // Add releases each person into the list, so the destructor's Clear(true) is what frees them.
    CPersonList list;
    ~SArmy() { list.Clear(true); }
    void Add(int32_t nID)
    {
        CPerson* pPerson = MakePerson(nID, static_cast<DWORD>(nID + 7)).release();
        pPerson->m_nStartHonour = 50;
        list.Add(pPerson);
    }
    std::vector<BYTE> Message() { return MULTISETUP_BuildArmyMessage(list); }
};

// Keeps the list's order, so comparing the ids compares the order as well.
std::vector<int32_t> Ids(const CPersonList& list)
{
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : list)
        ids.push_back(pPerson->GetID());
    return ids;
}
} // namespace

TEST(MultiSetupArmyMessageTest, AnArmyGoesRoundAndAnEmptyOneIsNeverSent)
{
    SArmy sent;
    // Descending ids: a reader that sorted the generals would not pass.
    for (int32_t nID : {31, 17, 5})
        sent.Add(nID);
    const std::vector<BYTE> message = sent.Message();
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message[0], MULTISETUP_MSG_ARMY);
    SArmy received;
    received.Add(99);
    ASSERT_TRUE(MULTISETUP_ReadArmyMessage(message.data(), static_cast<DWORD>(message.size()), received.list));
    EXPECT_EQ(Ids(received.list), (std::vector<int32_t>{31, 17, 5})) << "the old army is replaced";
    EXPECT_EQ(received.Message(), message) << "built again, the same bytes";

    SArmy none;
    EXPECT_TRUE(none.Message().empty());
}

TEST(MultiSetupArmyMessageTest, MalformedArmiesAreRefusedAndLeaveTheListEmpty)
{
    SArmy twice;
    twice.Add(8);
    twice.Add(8);
    SArmy thirteen;
    // Thirteen different ids, so a refusal cannot come from a repeated general.
    for (int32_t nID = 1; nID <= 13; ++nID)
        thirteen.Add(nID);
    SArmy good;
    good.Add(4);
    // This message and the next two start from a valid one and differ from it by a single byte.
    std::vector<BYTE> trailing = good.Message();
    trailing.push_back(0);
    std::vector<BYTE> shortened = good.Message();
    shortened.pop_back();
    std::vector<BYTE> wrongType = good.Message();
    wrongType[0] = MULTISETUP_MSG_PLAYERS;
    std::vector<BYTE> noGenerals = {MULTISETUP_MSG_ARMY, 1, 0, 0, 0, 0, 0, 0, 0};
    struct SCase
    {
        const char* pWhat;
        std::vector<BYTE> message;
    };
    const SCase cases[] = {
        {"one general twice", twice.Message()},
        {"thirteen generals", thirteen.Message()},
        {"a byte left over", trailing},
        {"a byte short", shortened},
        {"another type", wrongType},
        {"a list of none", noGenerals},
        {"the type byte alone", {MULTISETUP_MSG_ARMY}},
    };
    for (const SCase& c : cases)
    {
        SArmy received;
        // Filled beforehand, so the count of 0 below shows that a refusal empties the list.
        received.Add(99);
        EXPECT_FALSE(MULTISETUP_ReadArmyMessage(c.message.data(), static_cast<DWORD>(c.message.size()), received.list))
            << c.pWhat;
        EXPECT_EQ(received.list.GetCount(), 0) << c.pWhat;
    }
}
