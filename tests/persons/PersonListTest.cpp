/*
 * Checks a person list from three sides: what it holds and who owns it, which persons it picks,
 * orders and totals, and how it turns into bytes and back. SOwnedPersons owns the persons of a
 * test, while further lists hold the same pointers as mere views. The byte tests send a list
 * through a memory stream, a file or a packed buffer, each beginning with a version and a count,
 * and expect damaged input to be refused without adding a person.
 */
#include "PersonFixtures.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Owns the persons of a list for the length of a test.
struct SOwnedPersons
{
    CPersonList list;
    // Deletes the persons still listed, so the list must not hold one pointer twice when it ends.
    // Other lists over the same persons have to let go of them without deleting.
    ~SOwnedPersons() { list.Clear(true); }
    CPerson* Add(int32_t nID)
    {
        // Release hands the person over to the list, whose owner deletes it at the end.
        CPerson* pPerson = MakePerson(nID, static_cast<DWORD>(nID + 100)).release();
        // Within 0..100, so that the record comes back as it was written.
        pPerson->m_nStartHonour = 50;
        list.Add(pPerson);
        return pPerson;
    }
};

std::vector<int32_t> Ids(const CPersonList& list)
{
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : list)
        ids.push_back(pPerson->m_nID);
    return ids;
}

std::string WrittenPersonList(CPersonList& list, bool bIDsOnly)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    EXPECT_TRUE(list.Write(stream, bIDsOnly));
    // Built from a range and not from a C string, so the zero bytes in the records are kept.
    return std::string(stream.GetMemory().begin(), stream.GetMemory().end());
}

bool ReadInto(CPersonList& list, const std::string& bytes, bool bIDsOnly)
{
    CFileStream stream;
    // The length is passed explicitly, which lets a test hand over a record cut at any byte.
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    return list.Read(stream, bIDsOnly);
}
} // namespace

TEST(PersonListTest, FindByIdAndPositions)
{
    SOwnedPersons owned;
    owned.Add(4);
    CPerson* pSeven = owned.Add(7);
    owned.Add(7);
    EXPECT_EQ(owned.list.FindByID(7), pSeven) << "the first of equal ids";
    EXPECT_EQ(owned.list.FindByID(8), nullptr);
    // Positions count from 1: with three persons, 0 and 4 lie just outside and give null, while 3
    // is the last entry.
    EXPECT_EQ(owned.list.GetAt(0), nullptr);
    EXPECT_EQ(owned.list.GetAt(4), nullptr);
    EXPECT_EQ(owned.list.GetAt(3)->m_nID, 7);
    EXPECT_EQ(owned.list.GetHighestIDOfNation(-1), 7);
    // With nobody of that nation the answer is 0 and not an error.
    EXPECT_EQ(owned.list.GetHighestIDOfNation(5), 0);
}

TEST(PersonListTest, NullsDuplicatesAndCopies)
{
    SOwnedPersons owned;
    CPerson* pA = owned.Add(1);
    CPerson* pB = owned.Add(2);
    owned.list.Add(nullptr);
    EXPECT_EQ(owned.list.GetCount(), 2) << "a null is never added";
    // The same pointer now stands twice in the owning list. Removing the duplicate must drop the
    // entry without deleting the person, who is still listed once and used below.
    owned.list.Add(pA);
    EXPECT_TRUE(owned.list.HasDuplicateIDs());
    owned.list.RemoveDuplicateIDs();
    EXPECT_EQ(Ids(owned.list), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(owned.list.HasDuplicateIDs());

    CPersonList view(owned.list);
    // Appending a list to itself must stop at the two entries it had at the start; following the
    // growing list would never end.
    view.AppendCopyOf(&view);
    EXPECT_EQ(Ids(view), (std::vector<int32_t>{1, 2, 1, 2}));
    // Every entry of the person goes, not just the first: 1, 2, 1, 2 becomes 2, 2. False keeps him
    // alive for the owning list.
    view.Remove(pA, false);
    EXPECT_EQ(Ids(view), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(view.PopFront(), pB);
    view.Clear(false);
    EXPECT_EQ(view.PopFront(), nullptr);
    // Removing with deletion deletes a person that was never in the list.
    CPersonList other;
    other.Remove(MakePerson(9).release(), true);
    EXPECT_EQ(owned.list.GetCount(), 2);
}

TEST(PersonListTest, RandomPicksGiveNoneWhenNobodyHasAnId)
{
    SOwnedPersons owned;
    EXPECT_EQ(owned.list.GetRandom(), nullptr);
    owned.Add(-1);
    EXPECT_EQ(owned.list.GetRandom()->m_nID, -1) << "a single entry is taken as it is";
    owned.Add(-1);
    EXPECT_EQ(owned.list.GetRandom(), nullptr);
    // One entry in three has an id now. If the draw did not pass over the other two, twenty hits
    // in a row would have a chance of about one in 3.5 billion.
    owned.Add(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(owned.list.GetRandom()->m_nID, 5);
}

TEST(PersonListTest, SortedInsertionByJobRank)
{
    SOwnedPersons owned;
    CPerson* pGeneral = owned.Add(1);
    CPerson* pRuler = owned.Add(2);
    pRuler->m_dwJob = PERSON_JOB_RULER;
    CPerson* pNinja = owned.Add(3);
    pNinja->m_dwJob = PERSON_JOB_NINJA;
    CPerson* pNotableGeneral = owned.Add(4);
    // This mark is what makes person 4 notable; in job he equals persons 1 and 5.
    pNotableGeneral->m_bListed = true;
    CPerson* pOtherGeneral = owned.Add(5);
    CPersonList sorted;
    // Step by step the list grows as 1, then 2 1, then 2 1 3, then 2 4 1 3, and finally 2 4 1 5 3.
    for (CPerson* pPerson : owned.list)
        sorted.InsertSortedByJobRank(pPerson);
    // The notable general goes before his equals, the others after them.
    EXPECT_EQ(Ids(sorted), (std::vector<int32_t>{2, 4, 1, 5, 3}));
    // The mirror of the sorted insertion above, so even the equal generals 1 and 5 appear in
    // reverse.
    owned.list.SortByJobRankAsc();
    EXPECT_EQ(Ids(owned.list), (std::vector<int32_t>{3, 5, 1, 4, 2}));
    // This sort starts from the ascending result, where 5 stands before 1, and so keeps 5 ahead of
    // 1. From the first listing they would come out the other way round.
    owned.list.SortByJobRankDesc();
    EXPECT_EQ(Ids(owned.list), (std::vector<int32_t>{2, 4, 5, 1, 3}));
    (void)pGeneral;
    (void)pOtherGeneral;
}

TEST(PersonListTest, FollowersAndSelections)
{
    SOwnedPersons owned;
    CPerson* pLeader = owned.Add(1);
    for (int32_t nID : {2, 3, 4})
        owned.Add(nID)->m_nCommanderID = 1;
    owned.list.GetAt(3)->m_dwJob = PERSON_JOB_GOVERNOR;
    owned.list.GetAt(4)->m_nBirthYear = 1540; // 8 at the current year
    CPersonList followers;
    // The leader is not his own follower, the child is left out, and the governor comes before the
    // plain follower although he was added later.
    owned.list.CollectFollowersOf(pLeader, &followers, CPerson::FREE_STANDING_YEAR, false);
    EXPECT_EQ(Ids(followers), (std::vector<int32_t>{3, 2}));
    CPersonList top;
    owned.list.CollectTopFollowers(1, 2, &top);
    EXPECT_EQ(Ids(top), (std::vector<int32_t>{3, 2}));
    CPersonList none;
    // A limit of 0 means nobody, not everybody.
    owned.list.CollectTopFollowers(1, 0, &none);
    EXPECT_EQ(none.GetCount(), 0);
    CPersonList governors;
    owned.list.CollectByJob(PERSON_JOB_GOVERNOR, &governors);
    EXPECT_EQ(Ids(governors), (std::vector<int32_t>{3}));
    EXPECT_EQ(owned.list.CountCommandersWithTroops(1, true), 3) << "the child is not counted";
    EXPECT_EQ(owned.list.GetCount(true, true), 3);
}

TEST(PersonListTest, TheIdFormKeepsIdsUntilLinked)
{
    CPersonList list;
    // The numbers are the version, a count of 3 and three ids. The 0 is dropped on reading, so
    // writing the list again gives a count of 2.
    ASSERT_TRUE(ReadInto(list, Le32({1, 3, 5, 0, 7}), true));
    EXPECT_EQ(list.GetIDs(), (std::vector<int32_t>{5, 7})) << "an id of 0 names nobody";
    EXPECT_EQ(WrittenPersonList(list, true), Le32({1, 2, 5, 7}));
    CFileStream whole;
    whole.OpenMemoryForWrite();
    EXPECT_FALSE(list.Write(whole, false)) << "unresolved ids have no whole records";
    ASSERT_TRUE(ReadInto(list, Le32({1, 1, 9}), true));
    EXPECT_EQ(list.GetIDs(), (std::vector<int32_t>{5, 7, 9})) << "a read appends";
    SOwnedPersons owned;
    CPerson* pFive = owned.Add(5);
    CPerson* pNine = owned.Add(9);
    // Id 7 has no person in the map and is dropped. From here on the list holds real persons, yet
    // it can still be written as ids.
    list.ConvertLinkIDsToRealPointers({{5, pFive}, {9, pNine}});
    EXPECT_EQ(Ids(list), (std::vector<int32_t>{5, 9}));
    EXPECT_FALSE(list.IsIDForm());
    EXPECT_EQ(WrittenPersonList(list, true), Le32({1, 2, 5, 9}));
}

TEST(PersonListTest, WholeRecordsRoundTripAndBadListsAreRefused)
{
    SOwnedPersons owned;
    owned.Add(3);
    // The percent sign shows that the text is taken literally; read as a format string it would
    // come out changed.
    CPerson::SetText(owned.Add(8)->m_szName, "100% sure");
    const std::string bytes = WrittenPersonList(owned.list, false);
    SOwnedPersons copy;
    ASSERT_TRUE(ReadInto(copy.list, bytes, false));
    EXPECT_EQ(Ids(copy.list), (std::vector<int32_t>{3, 8}));
    EXPECT_STREQ(copy.list.GetAt(2)->m_szName, "100% sure");
    // Writing the copy must give the same bytes, which compares all that the records hold and not
    // just the ids and the name.
    EXPECT_EQ(WrittenPersonList(copy.list, false), bytes);

    SOwnedPersons empty;
    EXPECT_TRUE(ReadInto(empty.list, Le32({1, 0}), false));
    EXPECT_EQ(empty.list.GetCount(), 0);
    EXPECT_FALSE(ReadInto(empty.list, Le32({2, 0}), false));
    // The first 8 bytes are the version and the count. Replacing them claims three persons in
    // front of two records, so the third read runs out of bytes.
    EXPECT_FALSE(ReadInto(empty.list, Le32({1, 3}) + bytes.substr(8), false)) << "more persons than bytes";
    EXPECT_FALSE(ReadInto(empty.list, Le32({1, -1}), true));
    EXPECT_EQ(empty.list.GetCount(), 0);
    // Every cut is shorter than the whole, so each one must fail, starting with no bytes at all. A
    // step of 7 lets the cuts fall inside four-byte values as well as between them.
    for (size_t n = 0; n < bytes.size(); n += 7)
    {
        SOwnedPersons cut;
        EXPECT_FALSE(ReadInto(cut.list, bytes.substr(0, n), false)) << n;
        EXPECT_EQ(cut.list.GetCount(), 0) << "nothing of a damaged list is kept";
    }
}

TEST(PersonListTest, AWriteTheStreamRefusesIsReported)
{
    SOwnedPersons owned;
    owned.Add(3);
    CTempFolder folder;
    CFileStream file;
    // The first opening only creates the file; opened again for reading, it refuses every write.
    ASSERT_TRUE(file.Open("list.per", "wb"));
    file.Close();
    ASSERT_TRUE(file.Open("list.per", "rb"));
    EXPECT_FALSE(owned.list.Write(file, false));
    EXPECT_FALSE(owned.list.GetAt(1)->Write(file));
    EXPECT_FALSE(owned.list.Write(file, true));
}

TEST(PersonListTest, ThePackedListIsTheFileAndUnpacksBack)
{
    SOwnedPersons owned;
    owned.Add(3)->m_nLoyalty = 12;
    owned.Add(4);
    CTempFolder folder;
    CFileStream file;
    ASSERT_TRUE(file.Open("list.per", "wb"));
    owned.list.Write(file, false);
    file.Close();
    // Read after Close, so that everything written has reached the file.
    const std::string fileBytes = folder.ReadBytes("list.per");

    const int32_t nSize = owned.list.GetPackedSize();
    // The buffer below is sized by this number, so the test stops here if it does not match the
    // file.
    ASSERT_EQ(static_cast<size_t>(nSize), fileBytes.size());
    std::vector<char> packed(static_cast<size_t>(nSize));
    owned.list.PackToBuffer(packed.data(), nSize);
    EXPECT_EQ(std::string(packed.begin(), packed.end()), fileBytes);

    SOwnedPersons received;
    received.Add(1);
    ASSERT_TRUE(received.list.UnpackFromBuffer(packed.data(), nSize));
    EXPECT_EQ(Ids(received.list), (std::vector<int32_t>{1, 3, 4})) << "unpacking appends";
    EXPECT_EQ(received.list.GetAt(2)->m_nLoyalty, 12);

    std::vector<char> trailing(packed);
    trailing.push_back(0);
    // The size must fit the content exactly: one byte too many is refused just like one too few.
    EXPECT_FALSE(received.list.UnpackFromBuffer(trailing.data(), static_cast<int32_t>(trailing.size())));
    EXPECT_FALSE(received.list.UnpackFromBuffer(packed.data(), nSize - 1));
    EXPECT_FALSE(received.list.UnpackFromBuffer(nullptr, nSize));
    EXPECT_FALSE(received.list.UnpackFromBuffer(packed.data(), 0));
    // The buffer is far smaller than the size claimed here, so the call must fail on the size
    // alone, before it reads that far.
    EXPECT_FALSE(received.list.UnpackFromBuffer(packed.data(), CPersonList::MAX_PACKED_BYTES + 1));
    // None of the five refused calls added or removed a person.
    EXPECT_EQ(received.list.GetCount(), 3);
}

TEST(PersonListTest, APackedListBringsNoMorePersonsThanALobbyArmyHolds)
{
    // Tests both sides of the limit: the full number is accepted whole, and one more is refused
    // whole instead of being cut down to the limit. Packing itself sets no such bound.
    for (int32_t nCount : {CPersonList::MAX_PACKED_PERSONS, CPersonList::MAX_PACKED_PERSONS + 1})
    {
        SOwnedPersons sent;
        for (int32_t nID = 1; nID <= nCount; ++nID)
            sent.Add(nID);
        const int32_t nSize = sent.list.GetPackedSize();
        std::vector<char> packed(static_cast<size_t>(nSize));
        sent.list.PackToBuffer(packed.data(), nSize);
        SOwnedPersons received;
        EXPECT_EQ(received.list.UnpackFromBuffer(packed.data(), nSize), nCount <= CPersonList::MAX_PACKED_PERSONS)
            << nCount;
        EXPECT_EQ(received.list.GetCount(), nCount <= CPersonList::MAX_PACKED_PERSONS ? nCount : 0);
    }

    // A count far beyond what the bytes hold, and a negative one, fail at once.
    for (int32_t nCount : {100000, -1})
    {
        // Room for the two header numbers and one record of the smallest size, so the count is
        // wrong for the bytes and not the buffer too short to look at.
        std::vector<char> header(8 + CPerson::MIN_RECORD_BYTES, 0);
        const int32_t nVersion = CPersonList::WRITE_VERSION;
        memcpy(header.data(), &nVersion, 4);
        memcpy(header.data() + 4, &nCount, 4);
        SOwnedPersons received;
        EXPECT_FALSE(received.list.UnpackFromBuffer(header.data(), static_cast<int32_t>(header.size()))) << nCount;
        EXPECT_EQ(received.list.GetCount(), 0);
    }
}

TEST(PersonListTest, TotalsAndPassesOverEveryPerson)
{
    SOwnedPersons owned;
    CPerson* pGeneral = owned.Add(1);
    pGeneral->m_nTroops = 100;
    pGeneral->m_nTroopsType2 = 7;
    pGeneral->m_nTroopsType3 = 9;
    CPerson* pCaptain = owned.Add(2);
    pCaptain->m_nRankPoints = 150;
    pCaptain->m_nTroops = 40;
    CPerson* pAway = owned.Add(3);
    pAway->m_nTroops = 30;
    pAway->m_nAwayState = 2;
    // 100 of the general and 30 of the one away make 130. The captain's 40 are left out because
    // his 150 rank points do not make him a general.
    EXPECT_EQ(owned.list.GetTotalGeneralTroops(false), 130);
    EXPECT_EQ(owned.list.GetTotalGeneralTroops(true), 100);
    EXPECT_EQ(owned.list.GetTotalGeneralTroopsType2(), 7);
    EXPECT_EQ(owned.list.GetTotalGeneralTroopsType3(), 9);
    pGeneral->m_nAmbition = 80;
    pGeneral->m_nBoldness = 30;
    // The derived values follow the plain ones only when this pass runs, so it must come after the
    // two assignments; a boldness of 30 becomes 0.3.
    owned.list.UpdateDerivedTraitsAll();
    EXPECT_FLOAT_EQ(pGeneral->m_fBoldness, 0.3f);
    EXPECT_EQ(pGeneral->m_dwPersonalityFlags & 0x100, 0x100);
    pGeneral->m_tblSkills.m_nSkillRifle = 77;
    owned.list.BackupAllTables();
    EXPECT_EQ(pGeneral->m_tblSkillsBackup.m_nSkillRifle, 77);
    pGeneral->m_bAssigned = true;
    owned.list.ClearAssignedMarks();
    EXPECT_FALSE(pGeneral->m_bAssigned);
}

TEST(PersonListTest, TheTroopTotalsAndUnitTypePassesOfAList)
{
    CEditionScope edition{EDITION_FLAG_YARV};
    CTestCampaign campaign;
    // Declared after the campaign and so destroyed before it: the persons attached to the campaign
    // are deleted while it still exists.
    SOwnedPersons owned;
    struct SGeneral
    {
        int32_t nID;
        bool bAlive;
        int32_t nRankPoints;
        int32_t nUnitType;
        int32_t nTroops;
    };
    // A and B are generals of foot and horse, C a captain of foot, D a dead general of foot, E a
    // general without troops.
    const SGeneral generals[] = {
        {1, true, 250, 0, 50},  {2, true, 250, 2, 30}, {3, true, 150, 0, 40},
        {4, false, 250, 0, 60}, {5, true, 250, 0, 0},
    };
    for (const SGeneral& general : generals)
    {
        CPerson* pPerson = owned.Add(general.nID);
        campaign.Attach(*pPerson);
        pPerson->m_bAlive = general.bAlive;
        pPerson->m_nBirthYear = campaign.m_nYear - 40;
        pPerson->m_nRankPoints = general.nRankPoints;
        pPerson->m_nUnitType = general.nUnitType;
        pPerson->m_nTroops = general.nTroops;
        // The same skills for all, so that the troops alone order their strength.
        pPerson->m_tblSkills.m_nBaseValue2 = 60;
        pPerson->m_tblSkills.m_nBaseValue3 = 60;
        pPerson->m_tblSkills.m_nExperience = 50;
        pPerson->m_tblSkills.m_nTraining = 50;
    }
    CPersonList& list = owned.list;

    // Troops of a type: living generals only, each with his troops of his own type.
    EXPECT_EQ(list.GetTotalTroopsOfType(0, false), 50);
    EXPECT_EQ(list.GetTotalTroopsOfType(2, false), 30);
    EXPECT_EQ(list.GetTotalTroopsOfType(4, false), 0);
    list.GetAt(1)->m_nAwayState = 1;
    EXPECT_EQ(list.GetTotalTroopsOfType(0, true), 0) << "the general away does not count";
    EXPECT_EQ(list.GetTotalTroopsOfType(0, false), 50);
    // Brings the general home again, so the checks below start from the first setting.
    list.GetAt(1)->m_nAwayState = 0;

    // Leading foot: his own type always; the horse general when the castle's stock that decides for
    // foot (its cavalry) holds more than 0.7 of his 30 troops (21) or all of them; never the dead.
    struct SLeadCase
    {
        int32_t nSoldiers;
        int32_t nAble;
    };
    // Persons 1, 3 and 5 are alive and of foot, which makes 3 in every case, troops or not. The
    // horse general is the fourth at 22 soldiers, but not at 21, as the share must be exceeded.
    for (const SLeadCase& c : {SLeadCase{22, 4}, SLeadCase{21, 3}, SLeadCase{30, 4}, SLeadCase{0, 3}})
    {
        campaign.m_anSoldiersOfType[2] = c.nSoldiers;
        EXPECT_EQ(list.CountAbleToLead(0, true), c.nAble) << c.nSoldiers << " soldiers";
    }

    // Military power: the five main types of every entry, the dead included, each strength truncated
    // on its own; a person without troops gives the floor of 1 for each type.
    int32_t nExpected = 0;
    // The order of the types does not matter for the sum, but the place of the cast does: two
    // strengths of 1.6 add up to 2 when cut one by one and to 3 when cut after adding.
    for (const CPerson* pPerson : list)
        for (int32_t nType : {1, 0, 2, 4, 3})
            nExpected += static_cast<int32_t>(pPerson->GetUnitTypeStrength(nType, -1));
    EXPECT_EQ(list.GetMilitaryPower(), nExpected);
    CPersonList noTroops;
    noTroops.Add(list.GetAt(5));
    EXPECT_EQ(noTroops.GetMilitaryPower(), 5);

    // Foot by strength, strongest first: the dead general's 60, then 50, 40 and none.
    CPersonList foot;
    // Unlike the troop totals, this selection takes in the dead general, the captain and the
    // general without troops.
    list.CollectOfUnitTypeByStrength(&foot, 0);
    EXPECT_EQ(Ids(foot), (std::vector<int32_t>{4, 1, 3, 5}));
    list.CollectOfUnitTypeByStrength(nullptr, 0);

    // Every person takes the unit type he is strongest in, as each would alone.
    std::vector<int32_t> chosen;
    for (const SGeneral& general : generals)
    {
        CPerson* pPerson = list.GetAt(general.nID);
        const int32_t nKept = pPerson->m_nUnitType;
        pPerson->ChooseBestUnitType();
        chosen.push_back(pPerson->m_nUnitType);
        // The old type is put back, so that the pass over the list starts from the same state as
        // each single call did.
        pPerson->m_nUnitType = nKept;
    }
    list.ChooseBestUnitTypeAll();
    // The ids 1 to 5 were added in order, so an id is also the position in the list, and one less
    // is the index in chosen.
    for (const SGeneral& general : generals)
        EXPECT_EQ(list.GetAt(general.nID)->m_nUnitType, chosen[static_cast<size_t>(general.nID - 1)]) << general.nID;
}
