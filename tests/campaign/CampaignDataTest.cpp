// The campaign record: ids, the record of version 146 and the older versions, the links a read
// campaign gets, and the integrity check's repairs.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/SpecialItem.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
std::string Written(CCampaignData& data)
{
    return WrittenBytes(data);
}

bool ReadBytes(CCampaignData& data, const std::string& bytes)
{
    return ReadFromBytes(data, bytes);
}

// What the campaign logs while the step runs, at every level.
std::string LoggedBy(const std::function<void()>& step)
{
    CTempFolder folder;
    const DWORD nThreshold = LOG_GetThreshold();
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    EXPECT_EQ(LOG_Open("result.txt"), S_OK);
    LOG_SetThreshold(100);
    step();
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    LOG_Close();
    LOG_SetThreshold(nThreshold);
    return folder.ReadBytes("result.txt");
}

// The bytes of an empty list record as its own writer gives them.
template <class TList> std::string EmptyList()
{
    TList list;
    return WrittenBytes(list);
}

std::string EmptyPersonList()
{
    CPersonList list;
    CFileStream stream;
    stream.OpenMemoryForWrite();
    list.Write(stream, false);
    return std::string(stream.GetMemory().begin(), stream.GetMemory().end());
}

// The head every version from 100 has: the id and the castle, person, nation and state lists.
std::string Head(int32_t nVersion, int32_t nID)
{
    return Le32({nVersion, nID}) + EmptyList<CCastleList>() + EmptyPersonList() + EmptyList<CNationList>() +
           EmptyList<CStateList>() + (nVersion >= 126 ? Le32({1, 0}) : "");
}
} // namespace

TEST(CampaignDataTest, IdsComeFromTheHighestAndNeverTwice)
{
    CCampaignData data(7);
    EXPECT_EQ(data.GetCampaignID(), 7);
    EXPECT_EQ(data.m_Date.GetYear(), 1548);
    EXPECT_EQ(data.m_Date.GetMonth(), 0);
    EXPECT_EQ(data.CreatePerson(-1)->GetID(), 10001);
    EXPECT_EQ(data.CreatePerson(500)->GetID(), 500);
    EXPECT_EQ(data.m_nHighestPersonID, 10001);
    data.CreatePerson(12000);
    EXPECT_EQ(data.CreatePerson(-1)->GetID(), 12001);
    EXPECT_EQ(data.CreatePerson(500)->GetID(), 12002) << "a taken id gets the next free one";
    EXPECT_EQ(data.CreateNation(5)->GetID(), 5);
    EXPECT_EQ(data.CreateNation(5)->GetID(), 6);
    EXPECT_EQ(data.CreateTerritory(-1)->m_nTerritoryID, 0);
    EXPECT_EQ(data.CreateTerritory(0)->m_nTerritoryID, 1);
    CCampaignData full(1);
    for (int32_t n = 1; n <= 60; ++n)
        full.CreateNation(n);
    EXPECT_EQ(full.CreateNation(-1)->GetID(), 63) << "a largest id of 60 counts as 62";
}

TEST(CampaignDataTest, InterfaceSeedAndResetKeepTheirRules)
{
    CCampaignData data(1);
    CCampaignInterface* pSink = data.GetCampaignInterface();
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(data.GetCampaignInterface(), pSink);
    data.m_nRandomSeed = 1234;
    const int32_t nFirst = data.SeededRandomInRange(1, 100);
    EXPECT_EQ(data.SeededRandomInRange(1, 100), nFirst);
    data.CreatePerson(-1);
    data.Reset(true);
    EXPECT_EQ(data.GetPersonList().GetCount(), 0);
    EXPECT_EQ(data.m_nHighestPersonID, 10000);
    CEditionScope bexa(EDITION_FLAG_BEXA);
    data.Reset(true);
    EXPECT_EQ(data.m_Date.GetYear(), 1542);
}

TEST(CampaignDataTest, RecordRoundTripsByteForByteWithItsLinks)
{
    CCampaignData data(3);
    FillFixtureCampaign(data);
    // A difficulty other than the default, to tell a value read from one left alone.
    data.m_nDifficulty = 2;
    const std::string bytes = Written(data);
    CCampaignData read;
    ASSERT_TRUE(ReadBytes(read, bytes));
    EXPECT_EQ(Written(read), bytes);
    EXPECT_EQ(read.GetCampaignID(), 3);
    EXPECT_EQ(read.m_nDifficulty, 2);
    EXPECT_EQ(read.m_nRandomSeed, 77);
    EXPECT_STREQ(read.m_strCampaignName.GetText(), "Fixture");
    EXPECT_STREQ(read.m_aCampaignTexts[3][2].GetText(), "third entry, third text");
    EXPECT_EQ(read.m_NationList.GetCount(), 2);
    EXPECT_EQ(read.m_StateList.GetCount(), 1);
    EXPECT_EQ((*read.m_StateList.begin())->m_anStateValues[5], 15);
    EXPECT_EQ(read.m_JobList.GetCount(), 1);
    EXPECT_EQ(read.m_TerritoryList.GetCount(), 1);
    EXPECT_EQ(read.m_WorldArmyList.GetCount(), 1);
    // The links: each ruler at his capital, his nation's ruler, with a reign record; the army in
    // its cell; every person in his castle.
    const CNation* pNation = read.FindNation(2);
    ASSERT_NE(pNation, nullptr);
    ASSERT_NE(pNation->GetRulerNoCheck(), nullptr);
    EXPECT_EQ(pNation->GetRulerNoCheck()->GetID(), 10002);
    EXPECT_EQ(pNation->GetRulerNoCheck()->GetCastle(), read.FindCastle(102));
    EXPECT_EQ(pNation->GetRulerNoCheck()->m_lstHistoryRefs.GetCount(), 1);
    EXPECT_EQ(read.FindCastle(101)->m_PersonList.GetCount(), 2);
    EXPECT_EQ(read.GetArmyCellCount(), 1);
    EXPECT_EQ(read.m_AdviceOrder.GetCount(), 14);
    EXPECT_TRUE(read.FindNation(2)->IsComputerControlled());
    EXPECT_FALSE(read.FindNation(1)->IsComputerControlled());
}

TEST(CampaignDataTest, AReadCampaignAnswersItsObjectsAndItsGridsHaveNearbyCellTables)
{
    CCampaignData data(3);
    FillFixtureCampaign(data);
    CCampaignData read;
    ASSERT_TRUE(ReadBytes(read, Written(data)));
    // Both grids have a nearby-cell table of one entry per cell.
    for (const CPathMapInformation* pGrid : {&read.m_PathMapInfo, &read.m_SeaPathMap})
    {
        EXPECT_EQ(pGrid->GetNearbyVertices().GetOwner(), pGrid);
        EXPECT_EQ(pGrid->GetNearbyVertices().GetCount(), 216 * 154);
    }
    // Castles, territories and armies ask the campaign.
    for (const CCastle* pCastle : read.m_CastleList)
        EXPECT_EQ(pCastle->m_pCampaignData, static_cast<CCastleCampaign*>(&read));
    for (const CTerritory* pTerritory : read.m_TerritoryList)
        EXPECT_EQ(pTerritory->m_pCampaignData, static_cast<CCastleCampaign*>(&read));
    const CWorldArmy* pArmy = read.m_WorldArmyList.GetFirst();
    EXPECT_EQ(pArmy->m_pArmyCampaign, static_cast<CWorldArmyCampaign*>(&read));
    EXPECT_EQ(pArmy->GetNation(), read.FindNation(2));
    EXPECT_TRUE(read.FindCastle(102)->IsCapital());
    EXPECT_EQ(read.FindCastle(101)->GetLeader(), read.FindPerson(10001));
    EXPECT_EQ(read.FindPerson(10003)->GetWorld(), static_cast<CPersonWorld*>(&read));
}

TEST(CampaignDataTest, OlderVersionsReadTheirOwnLayout)
{
    const std::string texts40(40, '\0');
    const std::string events = WrittenBytes(CEventDB());
    struct SCase
    {
        int32_t nVersion;
        std::string tail;
    };
    // Each version's fields after the head, with values to tell them apart: player 4, current 5,
    // event year 1601 where the version keeps it.
    const std::string v101 = Le32({4, 5}) + WrittenBytes(CDate(1560, 2, 1, 0, 0)) + Le32({1, 0});
    const std::string v119 = v101 + Le32({1, 0}) + events + Sz("Name") + Sz("Text") + texts40 + Le32({1, 0}) +
                             Le32({10500, 40, -1}) + std::string(1, '\1') + Le32({1, 0}) + std::string(1, '\0') +
                             Le32({0, 0, 0, 0});
    const std::vector<SCase> cases = {
        {100, ""},
        {101, v101},
        {120, v119 + std::string(78, '\x7')},
        {122, v119 + std::string(88, '\x7') + Le32({1601}) + std::string(7, '\x7')},
        {127, v119 + std::string(92, '\x7') + Le32({1601}) + std::string(14, '\x7')},
    };
    for (const SCase& c : cases)
    {
        CCampaignData read;
        ASSERT_TRUE(ReadBytes(read, Head(c.nVersion, 8) + c.tail)) << c.nVersion;
        EXPECT_EQ(read.GetCampaignID(), 8) << c.nVersion;
        EXPECT_EQ(read.m_nHighestPersonID, c.nVersion >= 111 ? 10500 : 10000) << c.nVersion;
        EXPECT_EQ(read.m_nHighestNationID, c.nVersion >= 113 ? 40 : -1) << c.nVersion;
        EXPECT_EQ(read.m_nPlayerNationID, c.nVersion >= 101 ? 4 : -1) << c.nVersion;
        EXPECT_EQ(read.m_Date.GetYear(), c.nVersion >= 101 ? 1560 : 1548) << c.nVersion;
        EXPECT_EQ(read.m_nEventYear, c.nVersion >= 122 ? 1601 : -1) << c.nVersion;
        EXPECT_EQ(read.m_bEvilFactorEventEnabled, c.nVersion >= 116) << c.nVersion;
    }
}

TEST(CampaignDataTest, TheDroppedListsOfVersions105To111AreReadAndLeaveNothing)
{
    const std::string v101 = Le32({4, 5}) + WrittenBytes(CDate(1560, 2, 1, 0, 0)) + Le32({1, 0});
    const std::string parties = Le32({1, 0});
    const std::string events = WrittenBytes(CEventDB());
    // A scratch person list of one person, as versions 110 and 111 hold it.
    CPersonList scratch;
    auto* pScratch = new CPerson(true);
    pScratch->m_nID = 777;
    scratch.Add(pScratch);
    CFileStream persons;
    persons.OpenMemoryForWrite();
    scratch.Write(persons, false);
    const std::string scratchBytes(persons.GetMemory().begin(), persons.GetMemory().end());
    scratch.Clear(true);
    struct SCase
    {
        int32_t nVersion;
        std::string tail;
    };
    const std::vector<SCase> cases = {
        {105, v101 + parties + events + Sz("Name") + Sz("")},
        {107, v101 + parties + Le32({1, 0}) + events + Sz("Name") + Sz("") + Le32({1, 1}) + Sz("dropped")},
        {110, v101 + parties + Le32({1, 0}) + events + Sz("Name") + Sz("") + std::string(40, '\0') + Le32({1, 0}) +
                  scratchBytes},
        {111, v101 + parties + Le32({1, 0}) + events + Sz("Name") + Sz("") + std::string(40, '\0') + Le32({1, 0}) +
                  scratchBytes + Le32({10400})},
    };
    for (const SCase& c : cases)
    {
        CCampaignData read;
        const std::string bytes = Head(c.nVersion, 9) + c.tail;
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        ASSERT_TRUE(read.Read(stream)) << c.nVersion;
        EXPECT_EQ(stream.GetPosition(), bytes.size()) << c.nVersion << " read to its end";
        EXPECT_EQ(read.GetPersonList().GetCount(), 0) << "the scratch persons are not the campaign's";
        EXPECT_EQ(read.FindPerson(777), nullptr);
        EXPECT_STREQ(read.m_strCampaignName.GetText(), "Name") << c.nVersion;
        EXPECT_EQ(read.m_nHighestPersonID, c.nVersion >= 111 ? 10400 : 10000) << c.nVersion;
    }
}

TEST(CampaignDataTest, Version139ReadsAsVersion138AndUnknownVersionsAreRefused)
{
    CCampaignData data(4);
    FillFixtureCampaign(data);
    data.m_nMissionEventChoice = 9;
    const std::string bytes = Written(data);
    // Versions 138 and 139 end before what 140 to 146 add: the difficulty, the transfers, the
    // territories, the second world map's flags and values and its territory list.
    CFileStream territories;
    territories.OpenMemoryForWrite();
    data.m_TerritoryList.Write(territories, false);
    const size_t nTail = 4 + WrittenBytes(data.m_TransferredPersonIDs).size() + 4 + territories.GetMemory().size() + 4 +
                         20 + 8; // the second territory list is empty: version and count
    std::string written138;
    for (int32_t nVersion : {138, 139})
    {
        std::string old = bytes.substr(0, bytes.size() - nTail);
        old.replace(0, 4, Le32({nVersion}));
        CCampaignData read;
        ASSERT_TRUE(ReadBytes(read, old)) << nVersion;
        EXPECT_EQ(read.m_nMissionEventChoice, 9);
        EXPECT_EQ(read.m_TerritoryList.GetCount(), 0);
        if (nVersion == 138)
            written138 = Written(read);
        else
            EXPECT_EQ(Written(read), written138);
    }
    for (int32_t nVersion : {99, 148, -1})
    {
        std::string other = bytes;
        other.replace(0, 4, Le32({nVersion}));
        CCampaignData read;
        const std::string log = LoggedBy([&] { EXPECT_FALSE(ReadBytes(read, other)) << nVersion; });
        EXPECT_NE(log.find("unknown version"), std::string::npos) << nVersion;
        EXPECT_EQ(read.GetPersonList().GetCount(), 0);
        EXPECT_EQ(read.m_NationList.GetCount(), 0);
    }
}

TEST(CampaignDataTest, RecordsCutShortAreRefusedAndLeaveNothing)
{
    CCampaignData data(5);
    FillFixtureCampaign(data);
    const std::string bytes = Written(data);
    for (size_t nCut : {size_t{3}, size_t{8}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    {
        CCampaignData read;
        EXPECT_FALSE(ReadBytes(read, bytes.substr(0, nCut))) << nCut;
        EXPECT_EQ(read.GetPersonList().GetCount(), 0) << nCut;
        EXPECT_EQ(read.m_CastleList.GetCount(), 0) << nCut;
    }
}

TEST(CampaignDataTest, RulerWithAnotherJobIsLoggedAndMended)
{
    CCampaignData data(6);
    FillFixtureCampaign(data);
    data.FindPerson(10002)->m_dwJob = 12;
    const std::string bytes = Written(data);
    CCampaignData read;
    const std::string log = LoggedBy([&] { ASSERT_TRUE(ReadBytes(read, bytes)); });
    EXPECT_NE(log.find("Person(id10002, campaignid:6) Person 10002 is the ruler but his job id was set to something "
                       "else (12)"),
              std::string::npos)
        << log;
    EXPECT_EQ(read.FindPerson(10002)->GetJob(), PERSON_JOB_RULER);
}

TEST(CampaignDataTest, IntegrityCheckRepairsWhatItCan)
{
    CEditionScope cirn(GAME_EDITION_FLAGS);
    CCampaignData data(2);
    FillFixtureCampaign(data);
    // Two nations of colour 3, the nation 14 of colour 3 too (not looked at); supplies below 0.
    data.FindNation(1)->m_nColorIndex = 3;
    data.FindNation(2)->m_nColorIndex = 3;
    data.CreateNation(14)->m_nColorIndex = 3;
    data.FindCastle(101)->m_Resource.m_nSupplies = -50;
    data.FindCastle(101)->m_dwFlags = 0x10001;
    CPerson* pSpouseless = AddFixturePerson(data, 10010, 1, 101, PERSON_JOB_GENERAL);
    pSpouseless->m_nSpouseID = 0;
    // A grown-up "child" married to nobody: job 1 and a general of his castle. An adult child whose
    // spouse rules another nation keeps the job and is removed (neither listed nor the ruler's).
    CPerson* pGrown = AddFixturePerson(data, 10011, 1, 101, 0x80);
    CPerson* pRemoved = AddFixturePerson(data, 10012, 1, 101, 0x80);
    // The same in a nation without a ruler: no spouse is not "married to the ruler".
    data.CreateNation(3);
    CPerson* pNoThrone = AddFixturePerson(data, 10015, 3, 101, 0x80);
    pRemoved->m_nSpouseID = 10002;
    // Army references: one to no army, one to the army of castle 102 while he stays at 101.
    CPerson* pStale = AddFixturePerson(data, 10013, 1, 101, PERSON_JOB_GENERAL);
    pStale->m_nWorldArmyID = 77;
    CPerson* pAway = AddFixturePerson(data, 10014, 1, 101, PERSON_JOB_GENERAL);
    CWorldArmy* pArmy = data.m_WorldArmyList.GetAt(1);
    pAway->m_nWorldArmyID = pArmy->m_nArmyID;
    pArmy->m_Officers.Add(pAway);
    // An item whose owner is gone, in a campaign with a player nation.
    auto* pItem = new CSpecialItem();
    pItem->m_nOwnerID = 55555;
    pItem->m_nNationID = 2;
    data.m_SpecialItemList.Add(pItem);
    data.SetOwnerPointers();
    data.ConvertLinkIDsToRealPointers();
    // A general who became a visitor and stayed in his castle's general list, which a read drops him from.
    CPerson* pVisitor = AddFixturePerson(data, 10016, 1, 101, PERSON_JOB_VISITOR);
    pVisitor->SetBaseCity(data.FindCastle(101));
    data.FindCastle(101)->m_PersonList.Add(pVisitor);
    data.FindCastle(101)->m_GeneralList.Add(pVisitor);

    const std::string log = LoggedBy([&] { EXPECT_TRUE(data.VerifyIntegrity()); });
    EXPECT_NE(log.find("Both nations Aldmar and Brenn in campaign 2 have been assigned color 3\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("Both nations Aldmar and "), log.rfind("Both nations")) << "one line only";
    EXPECT_EQ(data.FindCastle(101)->m_Resource.m_nSupplies, 0);
    EXPECT_EQ(data.FindCastle(101)->m_dwFlags, 0x8000u);
    EXPECT_EQ(pSpouseless->m_nSpouseID, -1);
    EXPECT_EQ(pGrown->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_NE(data.FindCastle(101)->m_GeneralList.FindByID(10011), nullptr);
    EXPECT_EQ(data.FindCastle(101)->m_GeneralList.FindByID(10016), nullptr);
    EXPECT_NE(data.FindCastle(101)->m_PersonList.FindByID(10016), nullptr) << "he stays at the castle";
    EXPECT_EQ(data.FindPerson(10012), nullptr);
    EXPECT_EQ(pNoThrone->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_EQ(data.FindCastle(102)->m_PersonList.FindByID(10012), nullptr);
    EXPECT_EQ(pStale->m_nWorldArmyID, -1);
    EXPECT_EQ(pArmy->m_Officers.FindByID(10014), nullptr);
    EXPECT_EQ(pAway->GetCastle(), data.FindCastle(101));
    EXPECT_EQ(pItem->m_nOwnerID, -1);
    EXPECT_EQ(pItem->m_nNationID, -1);
    EXPECT_EQ(pItem->m_nCastleID, 101);
}

// A grown "child" whom the check takes out of the campaign is held by none of its lists afterwards:
// not by his castle's persons and generals, his nation's persons, an army's officers, nor the
// persons who died since the load (he died before he was taken out). Pointers are compared, never
// followed: he is deleted.
TEST(CampaignDataTest, AGrownChildTheCheckTakesOutIsHeldByNoListOfTheCampaign)
{
    CEditionScope cirn(GAME_EDITION_FLAGS);
    CCampaignData data(2);
    FillFixtureCampaign(data);
    // Married to the ruler of another nation: neither listed nor the ruler's spouse, so he goes.
    CPerson* pGrown = AddFixturePerson(data, 10012, 1, 101, 0x80);
    pGrown->m_nSpouseID = 10002;
    data.SetOwnerPointers();
    data.ConvertLinkIDsToRealPointers();
    CCastle* pCastle = data.FindCastle(101);
    pCastle->m_GeneralList.Add(pGrown);
    CWorldArmy* pArmy = data.m_WorldArmyList.GetAt(1);
    pArmy->m_Officers.Add(pGrown);
    pGrown->m_bAlive = false;
    data.m_DeadPersonList.Add(pGrown);
    ASSERT_TRUE(pCastle->m_PersonList.FindByID(10012));
    ASSERT_TRUE(data.FindNation(1)->m_listPersons.FindByID(10012));

    data.VerifyIntegrity();
    EXPECT_EQ(data.FindPerson(10012), nullptr);
    const auto holds = [pGrown](const CPersonList& list)
    { return std::any_of(list.begin(), list.end(), [pGrown](const CPerson* pEntry) { return pEntry == pGrown; }); };
    for (const CCastle* pEach : data.m_CastleList)
    {
        EXPECT_FALSE(holds(pEach->m_PersonList)) << pEach->m_nCastleID;
        EXPECT_FALSE(holds(pEach->m_GeneralList)) << pEach->m_nCastleID;
    }
    for (const CNation* pNation : data.m_NationList)
        EXPECT_FALSE(holds(pNation->m_listPersons)) << pNation->GetID();
    for (const CWorldArmy* pEach : data.m_WorldArmyList)
        EXPECT_FALSE(holds(pEach->m_Officers)) << pEach->GetID();
    EXPECT_FALSE(holds(data.m_DeadPersonList));
}

// An officer staying at another castle than his army's leaves the army before a save: the army
// then names a commander it still holds (none when it is left empty), and the saved campaign reads
// back to the same bytes instead of collecting the departed commander again.
TEST(CampaignDataTest, AnOfficerSentHomeBeforeASaveLeavesACampaignThatReadsBackTheSame)
{
    struct SCase
    {
        const char* pName;
        bool bSecondOfficer;
        int32_t nCommanderAfter;
        int32_t nOfficersAfter;
    };
    const SCase cases[] = {
        {"the army's only officer", false, -1, 0},
        {"the commander beside an officer at the army's castle", true, 10021, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CCampaignData data(4);
        FillFixtureCampaign(data);
        CWorldArmy* pArmy = data.m_WorldArmyList.GetAt(1);
        ASSERT_EQ(pArmy->m_nBaseCastleID, 102);
        // The commander stays at castle 101 while his army belongs to castle 102.
        pArmy->AddOfficer(AddFixturePerson(data, 10020, 2, 101, PERSON_JOB_GENERAL), true, false);
        if (c.bSecondOfficer)
            pArmy->AddOfficer(AddFixturePerson(data, 10021, 2, 102, PERSON_JOB_GENERAL), false, false);
        data.SetOwnerPointers();
        data.ConvertLinkIDsToRealPointers();

        const std::string bytes = Written(data);
        EXPECT_EQ(pArmy->m_nCommanderID, c.nCommanderAfter);
        EXPECT_EQ(pArmy->m_Officers.GetCount(), c.nOfficersAfter);
        EXPECT_EQ(data.FindPerson(10020)->m_nWorldArmyID, -1);
        CCampaignData read;
        ASSERT_TRUE(ReadBytes(read, bytes));
        const CWorldArmy* pRead = read.m_WorldArmyList.GetAt(1);
        EXPECT_EQ(pRead->m_nCommanderID, c.nCommanderAfter);
        EXPECT_EQ(pRead->m_Officers.FindByID(10020), nullptr);
        EXPECT_EQ(Written(read), bytes);
    }
}

// An officer who lives at another castle than his army's is sent on by the army's castle when the
// army disbands or moves: he leaves his own castle's lists as well, so that no castle keeps him
// beside the one he went to, and the check before a save finds nothing more to mend a second time.
TEST(CampaignDataTest, AnOfficerOfAnArmyOfAnotherCastleEndsListedAtOneCastle)
{
    struct SCase
    {
        const char* pName;
        bool bMove;
        int32_t nCastleAfter;
    };
    const SCase cases[] = {
        {"the army disbands at its castle", false, 102},
        {"the army moves to another castle", true, 101},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CCampaignData data(4);
        FillFixtureCampaign(data);
        auto* pHome = new CCastle();
        pHome->m_nCastleID = 103;
        pHome->m_nOwnerNationID = 2;
        data.AddCastle(pHome);
        CWorldArmy* pArmy = data.m_WorldArmyList.GetAt(1);
        CPerson* pOfficer = AddFixturePerson(data, 10020, 2, 103, PERSON_JOB_GENERAL);
        pOfficer->m_nTroops = 100;
        pArmy->AddOfficer(pOfficer, true, false);
        data.SetOwnerPointers();
        data.ConvertLinkIDsToRealPointers();
        ASSERT_NE(data.FindCastle(103)->m_PersonList.FindByID(10020), nullptr);

        if (c.bMove)
            data.FindCastle(102)->MoveWorldArmyTo(data.FindCastle(101), pArmy, nullptr);
        else
            pArmy->Disband(0.0, false, 0, false);
        std::vector<int32_t> listedAt;
        for (const CCastle* pCastle : data.m_CastleList)
            if (pCastle->m_PersonList.FindByID(10020) || pCastle->m_GeneralList.FindByID(10020))
                listedAt.push_back(pCastle->m_nCastleID);
        EXPECT_EQ(listedAt, std::vector<int32_t>{c.nCastleAfter});
        EXPECT_EQ(pOfficer->m_nBaseCityID, c.nCastleAfter);
        const std::string bytes = Written(data);
        EXPECT_EQ(Written(data), bytes);
    }
}

namespace
{
std::vector<int32_t> CastleArmyIDs(const CCampaignData& data, int32_t nCastleID)
{
    std::vector<int32_t> ids;
    for (const CWorldArmy* pArmy : data.FindCastle(nCastleID)->m_WorldArmyList)
        ids.push_back(pArmy->m_nArmyID);
    return ids;
}
} // namespace

// A castle holds its armies in the order of their ids, however they came to it (raised there, or
// sent from a castle that fell), which is the order a campaign read from its save links them in: a
// castle that reinforces its armies one after the other serves them alike in both.
TEST(CampaignDataTest, ACastlesArmiesStandInTheOrderOfTheirIdsAsAReadCampaignLinksThem)
{
    CCampaignData data(4);
    FillFixtureCampaign(data);
    CCastle* pKeep = data.FindCastle(101);
    CCastle* pFallen = data.FindCastle(102);
    // Army 3 was raised at castle 101; armies 2 and then 1 come to it from castle 102.
    CWorldArmy* pSent = data.CreateWorldArmy(-1);
    pSent->m_nBaseCastleID = 102;
    pFallen->m_WorldArmyList.Add(pSent);
    CWorldArmy* pRaised = data.CreateWorldArmy(-1);
    pRaised->m_nBaseCastleID = 101;
    pKeep->m_WorldArmyList.Add(pRaised);
    ASSERT_EQ(pRaised->m_nArmyID, 3);
    pFallen->MoveWorldArmyTo(pKeep, pSent, nullptr);
    pFallen->MoveWorldArmyTo(pKeep, data.m_WorldArmyList.GetAt(1), nullptr);
    EXPECT_EQ(CastleArmyIDs(data, 101), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(CastleArmyIDs(data, 102).empty());

    // Armies of castle 101 that the campaign's list holds out of the order of their ids, as a
    // campaign list made by hand may hold them.
    for (const int32_t nID : {9, 8})
        data.CreateWorldArmy(nID)->m_nBaseCastleID = 101;

    CCampaignData read;
    ASSERT_TRUE(ReadBytes(read, Written(data)));
    EXPECT_EQ(CastleArmyIDs(read, 101), (std::vector<int32_t>{1, 2, 3, 8, 9}));
}

// A child of another job word than a child's follows his father to a castle of another nation and
// keeps his job there: he is none of its generals.
TEST(CampaignDataTest, AChildWhoFollowsHisFatherAbroadIsNoneOfTheCastlesGenerals)
{
    CCampaignData data(2);
    FillFixtureCampaign(data);
    CPerson* pChild = AddFixturePerson(data, 10030, 1, 101, PERSON_JOB_VISITOR);
    pChild->m_nFatherID = 10003;
    pChild->m_nBirthYear = data.m_Date.GetYear() - 5;
    data.SetOwnerPointers();
    data.ConvertLinkIDsToRealPointers();
    ASSERT_TRUE(pChild->IsChild(true));

    data.FindCastle(101)->TransferPerson(data.FindPerson(10003), data.FindCastle(102),
                                         CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, true);
    EXPECT_EQ(pChild->GetCastle(), data.FindCastle(102));
    EXPECT_EQ(pChild->GetJob(), PERSON_JOB_VISITOR);
    EXPECT_EQ(data.FindCastle(102)->m_GeneralList.FindByID(10030), nullptr);
}

TEST(CampaignDataTest, PersonsMoveBetweenTheCampaignsCastles)
{
    CCampaignData data(2);
    FillFixtureCampaign(data);
    CPerson* pGeneral = data.FindPerson(10003);
    CCampaignData& campaign = data;
    CPersonCampaign& asked = campaign;
    asked.MovePersonToCastle(*pGeneral, 102);
    EXPECT_EQ(pGeneral->GetCastle(), data.FindCastle(102));
    EXPECT_EQ(pGeneral->m_nBaseCityID, 102);
    EXPECT_EQ(pGeneral->GetJob(), PERSON_JOB_GENERAL);
    EXPECT_EQ(data.FindCastle(101)->m_PersonList.FindByID(10003), nullptr);
    EXPECT_NE(data.FindCastle(102)->m_PersonList.FindByID(10003), nullptr);
    asked.RemoveFromCastleGenerals(*pGeneral, 102);
    EXPECT_EQ(data.FindCastle(102)->m_GeneralList.FindByID(10003), nullptr);
    asked.AddToCastlePresent(*pGeneral, 101);
    asked.AddToCastlePresent(*pGeneral, 101);
    EXPECT_EQ(data.FindCastle(101)->m_PersonList.GetCount(), 2) << "the ruler and him, once";
    asked.MovePersonToCastle(*pGeneral, 999);
    EXPECT_EQ(pGeneral->m_nBaseCityID, 102) << "no such castle: he stays";
    // The nations' side: castles, totals and the persons of a nation's castles.
    CNationCampaign& nations = campaign;
    EXPECT_EQ(nations.FindCastleOfNation(101, 1), data.FindCastle(101));
    EXPECT_EQ(nations.FindCastleOfNation(101, 2), nullptr);
    EXPECT_EQ(nations.GetCastleCount(2), 1);
    CPersonList persons;
    SNationPersonFilter filter;
    nations.CollectCastlePersons(*data.FindNation(2), persons, filter);
    EXPECT_EQ(persons.GetCount(), 2) << "the ruler of Brenn and the general who moved there";
}

TEST(CampaignDataTest, DebugDumpsListTheListedPersonsAndEveryCastle)
{
    CTempFolder folder;
    CCampaignData data(2);
    FillFixtureCampaign(data);
    CPerson* pRuler = data.FindPerson(10001);
    pRuler->m_bListed = true;
    pRuler->m_nLeadership = 61;
    pRuler->m_nPoliticalSkill = 44;
    data.WriteDebugDumps();
    const std::string persons = folder.ReadBytes("!PersonData Normal.txt");
    EXPECT_EQ(persons.rfind("Person 10001,10001,61,", 0), 0u) << persons;
    EXPECT_EQ(std::count(persons.begin(), persons.end(), '\n'), 1) << "only the listed person";
    const std::string castles = folder.ReadBytes("!CastleData Normal.txt");
    EXPECT_EQ(std::count(castles.begin(), castles.end(), '\n'), 2);
    EXPECT_EQ(castles.rfind("Aldmar Keep,101,", 0), 0u) << castles;
}

TEST(CampaignDataTest, StateValuesAreStoredInTheirOrder)
{
    CState state;
    for (int32_t i = 0; i < CState::VALUE_COUNT; ++i)
        state.m_anStateValues[i] = 10 + i;
    const std::string bytes = WrittenBytes(state);
    CCastle castle;
    const size_t nCastleBytes = WrittenBytes(castle).size();
    EXPECT_EQ(bytes.substr(nCastleBytes, 36), Le32({1, 11, 10, 14, 15, 12, 13, 16, 17}));
    CState read;
    ASSERT_TRUE(ReadFromBytes(read, bytes));
    for (int32_t i = 0; i < CState::VALUE_COUNT; ++i)
        EXPECT_EQ(read.m_anStateValues[i], 10 + i);
    EXPECT_EQ(EmptyList<CStateList>(), Le32({1, 0}));
}

// A campaign's difficulty sets its own level's flag and clears the other's: an easy campaign begun
// after a hard one (or a normal one after an easy one) plays at its own level.
TEST(CampaignDataTest, EachCampaignPlaysAtItsOwnDifficulty)
{
    const DWORD dwSaved = g_dwEditionFlags;
    constexpr DWORD EASY = 0x8;
    constexpr DWORD HARD = 0x4;
    CCampaignData campaign;
    const struct
    {
        int32_t nLevel;
        DWORD dwFlags;
    } levels[] = {{3, HARD}, {1, EASY}, {2, 0}, {1, EASY}, {3, HARD}};
    for (const auto& level : levels)
    {
        campaign.SetDifficulty(level.nLevel);
        EXPECT_EQ(g_dwEditionFlags & (EASY | HARD), level.dwFlags) << "level " << level.nLevel;
    }
    g_dwEditionFlags = dwSaved;
}
