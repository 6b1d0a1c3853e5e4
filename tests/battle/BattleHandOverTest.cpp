// The end of a battle: the after-battle record's slots as the armies stand, the campaign data moved
// on with it, the record copied into the after-battle screen's own, the battle-only commanders let
// go, the replay written into its folder and the next replay of a looping playback.
#include "BattleSetups.h"
#include "RealBattle.h"
#include "battle/Battle.h"
#include "datatree/SharedTreeTest.h"
#include "support/TempFolder.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "divisions/AfbtInfo.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace
{
// The record marks a commander or general slot that holds nobody with this id.
constexpr int32_t NO_ID = -1;
constexpr int32_t FORMATION_FILE_ID = CBattle::DEFAULT_FORMATION_FILE_ID;

// The armies of a set-up built the way the start-up builds them, on the set-up's map, without a
// step run: the hand-over sees them as they stand.
class CHandOverBattle
{
public:
    // The caller's changes go in after the fixture has filled the set-up and before the battle is
    // constructed from it, so the armies are built with them. The set-up is a local that ends with
    // this call; the tests read the battle's m_BattleInfo afterwards. False means that the
    // formation file or the map did not load.
    bool Build(const SBattleSetupChoice& choice, const std::function<void(CBattleInfo&)>& adjust = {})
    {
        // Globals and stream 0 are put into a known state before anything is made, so a build does
        // not depend on the test that ran before it.
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 1);
        CBattleInfo setup;
        m_Setups.Make(choice, setup);
        if (adjust)
            adjust(setup);
        m_pBattle = std::make_unique<CBattle>(&setup);
        CBattle& battle = *m_pBattle;
        if (!LoadFormations(battle.m_ComputerFormationSet))
            return false;
        battle.m_pBattlefield = new CBattlefield;
        if (!battle.m_pBattlefield->Init(choice.szMap))
            return false;
        battle.m_pBattlefield->FinalizeTerrain();
        for (int32_t nArmy = 0; nArmy < choice.nArmies; ++nArmy)
        {
            // Each army gets its index, the shared battlefield and formation set, and its own part
            // of the battle's set-up. The same pointer then goes into both the army list and the
            // battlefield.
            auto* pArmy = new CArmy(nArmy, battle.m_pBattlefield, &battle.m_ComputerFormationSet,
                                    battle.m_BattleInfo.m_aArmies[nArmy], nullptr, false);
            battle.m_ArmyList.Add(pArmy);
            battle.m_pBattlefield->AddArmy(pArmy);
        }
        // This needs a loop of its own: an army's table points at the other armies, and while the
        // first loop runs the later ones are not in the list yet.
        for (CArmy* pArmy : battle.m_ArmyList)
            for (int32_t nIndex = 0; nIndex < CArmy::MAX_ARMIES; ++nIndex)
                pArmy->m_apArmies[nIndex] = battle.GetArmy(nIndex);
        return true;
    }
    // Dereferences the pointer, so it may be called only after Build has created the battle.
    CBattle& Battle() { return *m_pBattle; }

private:
    // Reads the whole file into memory and lets the set parse it from there. The order of the
    // conditions matters: an empty file fails before Read is given an empty buffer, and a failed
    // Read keeps unfilled bytes from being parsed.
    static bool LoadFormations(CFormationSet& formations)
    {
        CFileStream stream;
        if (!FILE_OpenFile(stream, FORMATION_FILE_ID, "rb"))
            return false;
        std::vector<BYTE> bytes(stream.GetSize());
        return !bytes.empty() && stream.Read(bytes.data(), static_cast<DWORD>(bytes.size())) &&
               formations.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    // The generals outlive the battle.
    CBattleSetupFixture m_Setups;
    // Declared after m_Setups because members are destroyed in reverse order: the battle goes
    // first, while the generals its divisions point at still exist.
    std::unique_ptr<CBattle> m_pBattle;
};

class BattleHandOverTest : public CSharedTreeTest
{
};

// The id the fixture gives the general of a division slot. The army index is raised by one, so
// army 0 starts at PERSON_ID_BASE and army 1, slot 3 is 2 * PERSON_ID_BASE + 3.
int32_t GeneralID(int32_t nArmy, int32_t nSlot)
{
    return CBattleSetupFixture::PERSON_ID_BASE * (nArmy + 1) + nSlot;
}

// Checks the pointers as well as the count, so that a result left behind under a count of zero is
// noticed.
bool IsEmpty(const CBattleResultsArmy& results)
{
    return results.m_nDivisionCount == 0 &&
           std::all_of(std::begin(results.m_apDivisionResults), std::end(results.m_apDivisionResults),
                       [](const CBattleResultsDiv* p) { return p == nullptr; });
}

// One side slot of the record against the army it should hold (-1: none).
void ExpectSlot(const char* szWhat, const CBattle& battle, int32_t nArmy, int32_t nCommanderID,
                const CBattleResultsArmy& results, const CPersonList& persons, const int32_t (&aGenerals)[25],
                const CDivList& divisions)
{
    SCOPED_TRACE(szWhat);
    // An unused slot must be empty in each of its parts. The return is needed, since below the
    // index is used to fetch an army.
    if (nArmy < 0)
    {
        EXPECT_EQ(nCommanderID, NO_ID);
        EXPECT_TRUE(IsEmpty(results));
        EXPECT_EQ(persons.GetCount(), 0);
        EXPECT_TRUE(divisions.IsEmpty());
        EXPECT_TRUE(std::all_of(std::begin(aGenerals), std::end(aGenerals), [](int32_t n) { return n == NO_ID; }));
        return;
    }
    const CArmy& army = *battle.GetArmy(nArmy);
    // The army's commander is the general of its division slot 0.
    EXPECT_EQ(nCommanderID, GeneralID(nArmy, 0));
    EXPECT_EQ(results.m_nDivisionCount, army.m_DivList.GetCount());
    // Persons are measured against the set-up and divisions against the army, because the two can
    // differ: AdjustFor clears general ids for an ally and does not touch its person list.
    EXPECT_EQ(persons.GetCount(), static_cast<int32_t>(battle.m_BattleInfo.m_aArmies[nArmy].GetPersons().size()));
    EXPECT_EQ(divisions.GetCount(), army.m_DivList.GetCount());
    // Walks all slots of the record rather than the army's list, so gaps are checked too. For an
    // army with divisions 0, 3 and 7, slot 3 must name general 3, while slot 1 must hold NO_ID and
    // a null result.
    for (int32_t nDivNo = 0; nDivNo < CAfbtInfo::DIVISIONS; ++nDivNo)
    {
        const bool bHasDivision = army.m_DivList.GetDivision(nDivNo, false, false) != nullptr;
        EXPECT_EQ(aGenerals[nDivNo], bHasDivision ? GeneralID(nArmy, nDivNo) : NO_ID) << "division " << nDivNo;
        EXPECT_EQ(results.m_apDivisionResults[nDivNo] != nullptr, bHasDivision) << "division " << nDivNo;
    }
}

// One arrangement of armies and what the record should make of it. The position in allies or
// enemies is the record's slot, the value is the army's battle index.
struct SSlotCase
{
    const char* szName;
    int32_t nArmies;
    int32_t nLocalArmy;
    std::vector<int32_t> allies;
    std::vector<int32_t> enemies;
    // The division slots the first ally's set-up leads (empty: all of them).
    std::vector<int32_t> allyDivisions;
    bool bCampaign;
    // The tests write this into the local army's m_bInBattle before the record is built; it is
    // also the expected victory flag and the expected campaign flag.
    bool bLocalOnField;
    // The two nation ids are compared only when the case has campaign data, so the -1 values of
    // the first case are placeholders.
    int32_t nSideA;
    int32_t nSideB;
};

// In the second case slots and battle indexes drift apart: ally slot 0 is army 0, but enemy slots
// 0 and 1 are armies 1 and 3, on either side of the local army 2. Mixing up the two numberings
// would show here.
const SSlotCase SLOT_CASES[] = {
    {"one against one, no campaign data", 2, 0, {}, {1}, {}, false, true, -1, -1},
    // Nation ids are 1 + the army index: the local army's 3 on side A, the last hostile odd one's 4 on B.
    {"two a side, local army at index 2", 4, 2, {0}, {1, 3}, {0, 3, 7}, true, false, 3, 4},
};

// Shared by the test of the built record and the test of its copy, so both are held to the same
// expectations.
void ExpectRecord(const SSlotCase& c, CBattle& battle, const CAfbtInfo& record, const CCampaignData* pCampaignData)
{
    const int32_t nOwn = c.nLocalArmy;
    // No step has been run, so the outcome follows from m_bInBattle alone: 1 in the first case, 0
    // in the second.
    EXPECT_EQ(record.m_bVictory, c.bLocalOnField ? 1 : 0);
    EXPECT_EQ(record.m_nGameType, 0);
    ExpectSlot("own", battle, nOwn, record.m_nOwnCommanderID, record.m_OwnResults, record.m_OwnPersons,
               record.m_aOwnDivGeneralIDs, record.m_OwnDivisions);
    for (int32_t k = 0; k < CAfbtInfo::SLOTS; ++k)
    {
        // A slot past the end of the case's list becomes -1, which makes ExpectSlot demand that it
        // is empty. In the second case that holds for the ally slots from 1 on and the enemy slots
        // from 2 on.
        const int32_t nAlly = k < static_cast<int32_t>(c.allies.size()) ? c.allies[k] : -1;
        const int32_t nEnemy = k < static_cast<int32_t>(c.enemies.size()) ? c.enemies[k] : -1;
        ExpectSlot(("ally " + std::to_string(k)).c_str(), battle, nAlly, record.m_aAllyCommanderIDs[k],
                   record.m_aAllyResults[k], record.m_aAllyPersons[k], record.m_aAllyDivGeneralIDs[k],
                   record.m_aAllyDivisions[k]);
        ExpectSlot(("enemy " + std::to_string(k)).c_str(), battle, nEnemy, record.m_aEnemyCommanderIDs[k],
                   record.m_aEnemyResults[k], record.m_aEnemyPersons[k], record.m_aEnemyDivGeneralIDs[k],
                   record.m_aEnemyDivisions[k]);
        // By battle index: the fixture's colour is the index, its lord the first general's id.
        const bool bPresent = k < c.nArmies;
        // Colour 0 is also the colour of army 0, so an absent army is told apart by the NO_ID lord
        // in the next check.
        EXPECT_EQ(record.m_aNationColor[k], bPresent ? k : 0) << "index " << k;
        EXPECT_EQ(record.m_aLordID[k], bPresent ? GeneralID(k, 0) : NO_ID) << "index " << k;
    }
    // The campaign data is moved, not shared: the record has the pointer and the battle must have
    // dropped it, so that one of them is left holding it.
    EXPECT_EQ(record.m_pCampaignData, pCampaignData);
    EXPECT_EQ(battle.m_BattleInfo.m_pCampaignData, nullptr);
    if (pCampaignData)
    {
        EXPECT_FALSE(pCampaignData->m_bLastBattleAtCastle);
        EXPECT_EQ(pCampaignData->m_bLastBattleLocalArmyOnField, c.bLocalOnField);
        EXPECT_EQ(pCampaignData->m_nLastBattleNationSideA, c.nSideA);
        EXPECT_EQ(pCampaignData->m_nLastBattleNationSideB, c.nSideB);
    }
}

// Eight divisions give slots 0 to 7, which is what the ally's division list in the second case
// counts on.
SBattleSetupChoice SpecOf(const SSlotCase& c)
{
    SBattleSetupChoice choice;
    choice.nArmies = c.nArmies;
    choice.nLocalArmy = c.nLocalArmy;
    choice.nDivisions = 8;
    return choice;
}

// The returned function keeps a reference to the case, so the case has to outlive it; the cases
// here are static. The campaign pointer travels into the battle through the set-up.
std::function<void(CBattleInfo&)> AdjustFor(const SSlotCase& c, CCampaignData* pCampaignData)
{
    return [&c, pCampaignData](CBattleInfo& setup)
    {
        setup.m_pCampaignData = pCampaignData;
        // Also keeps the line below from reading the first ally of a case that has none.
        if (c.allyDivisions.empty())
            return;
        CArmyInfo& ally = setup.m_aArmies[c.allies[0]];
        // Takes the general out of each slot that is not listed. With 0, 3 and 7 listed, slots 1,
        // 2, 4, 5 and 6 lose theirs, which leaves gaps between the divisions.
        for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
            if (std::find(c.allyDivisions.begin(), c.allyDivisions.end(), nSlot) == c.allyDivisions.end())
                ally.m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
    };
}
} // namespace

TEST_F(BattleHandOverTest, TheRecordsSlotsFollowTheArmiesRelationsAndIndexes)
{
    for (const SSlotCase& c : SLOT_CASES)
    {
        SCOPED_TRACE(c.szName);
        // Not deleted here: it goes into the set-up and from there to the record.
        CCampaignData* pCampaignData = c.bCampaign ? new CCampaignData : nullptr;
        CHandOverBattle built;
        ASSERT_TRUE(built.Build(SpecOf(c), AdjustFor(c, pCampaignData)));
        CBattle& battle = built.Battle();
        // Has to be set before BuildAfbtInfo, which reads it for the victory flag and the campaign
        // data.
        battle.GetLocalArmy()->m_bInBattle = c.bLocalOnField;
        std::unique_ptr<CAfbtInfo> pRecord = battle.BuildAfbtInfo();
        ASSERT_NE(pRecord, nullptr);
        ExpectRecord(c, battle, *pRecord, pCampaignData);
    }
}

TEST_F(BattleHandOverTest, TheCopyTakesOverTheDivisionResultsAndTheCampaignData)
{
    const SSlotCase& c = SLOT_CASES[1];
    auto* pCampaignData = new CCampaignData;
    CHandOverBattle built;
    ASSERT_TRUE(built.Build(SpecOf(c), AdjustFor(c, pCampaignData)));
    CBattle& battle = built.Battle();
    battle.GetLocalArmy()->m_bInBattle = c.bLocalOnField;
    std::unique_ptr<CAfbtInfo> pRecord = battle.BuildAfbtInfo();
    ASSERT_NE(pRecord, nullptr);
    // The address is kept to show later that the copy holds this very object and not a duplicate.
    const CBattleResultsDiv* pOwnDivision = pRecord->m_OwnResults.m_apDivisionResults[0];
    ASSERT_NE(pOwnDivision, nullptr);

    // Records the copy held before are its own to free (the sanitizer build would see them leak).
    CAfbtInfo copy;
    copy.m_pCampaignData = new CCampaignData;
    // The case has two enemies, so enemy slot 3 is empty in the source. The copy has to end up
    // with null there instead of keeping its old entry.
    copy.m_aEnemyResults[3].m_apDivisionResults[5] = new CBattleResultsDiv;
    copy.SetEqualTo(*pRecord);
    // Source and copy hold the same pointers at this point. The source must let go of them before
    // it is destroyed, or the copy would be left with freed results and campaign data.
    pRecord->ReleaseMovedRecords();
    pRecord.reset();

    // The division results and the campaign data live on in the copy: read them after the source went.
    EXPECT_EQ(copy.m_OwnResults.m_apDivisionResults[0], pOwnDivision);
    // Both sides go through the same address, so the point is the read itself: the object must
    // still be alive.
    EXPECT_EQ(copy.m_OwnResults.m_apDivisionResults[0]->m_nSurvivors, pOwnDivision->m_nSurvivors);
    EXPECT_EQ(copy.m_aEnemyResults[3].m_apDivisionResults[5], nullptr);
    EXPECT_EQ(copy.m_pCampaignData, pCampaignData);
    EXPECT_EQ(copy.m_pCampaignData->m_nLastBattleNationSideA, c.nSideA);
    ExpectRecord(c, battle, copy, pCampaignData);
}

TEST_F(BattleHandOverTest, BattalionCommandersGoTheGeneralsStay)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 3;
    CHandOverBattle built;
    ASSERT_TRUE(built.Build(choice));
    CBattle& battle = built.Battle();
    int32_t nCaptainsLeading = 0;
    int32_t nCaptainsBefore = 0;
    for (CArmy* pArmy : battle.m_ArmyList)
        for (CDivision* pDivision : pArmy->m_DivList)
        {
            // Counts all captains of a division, then those who lead a battalion. A battalion led
            // by the division's general is left out, because the general is not battle-only.
            nCaptainsBefore += pDivision->m_Captains.GetCount();
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                if (pBattalion->m_pLeader && pBattalion->m_pLeader != pDivision->m_pGeneral)
                    ++nCaptainsLeading;
        }
    // Without a leading captain the checks after the deletion would pass without proving anything.
    ASSERT_GT(nCaptainsLeading, 0);

    battle.DeleteBattalionCommanders();

    int32_t nCaptainsAfter = 0;
    for (CArmy* pArmy : battle.m_ArmyList)
        for (CDivision* pDivision : pArmy->m_DivList)
        {
            nCaptainsAfter += pDivision->m_Captains.GetCount();
            // Reading the id through the pointer shows that the general was neither replaced nor
            // freed. The id is worked out from the division's number, not from its place in the
            // list.
            ASSERT_NE(pDivision->m_pGeneral, nullptr);
            EXPECT_EQ(pDivision->m_pGeneral->m_nID, GeneralID(pArmy->m_nArmyIndex, pDivision->m_nDivNo));
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                EXPECT_TRUE(!pBattalion->m_pLeader || pBattalion->m_pLeader == pDivision->m_pGeneral);
        }
    // The division frees the captains still in its list when the battle goes, and only those.
    EXPECT_EQ(nCaptainsAfter, nCaptainsBefore - nCaptainsLeading);
}

namespace
{
struct SNamedPerson
{
    int32_t nID;
    std::string name;
};

// Copies ids and names out as values, so they can still be compared once the persons they came
// from are gone.
std::vector<SNamedPerson> Named(const CPersonList& list)
{
    std::vector<SNamedPerson> named;
    for (const CPerson* pPerson : list)
        named.push_back({pPerson->m_nID, pPerson->m_szName});
    return named;
}

// Every person the results name, by address.
std::set<const CPerson*> NamedByResults(const CBattleResultsArmy& results)
{
    std::set<const CPerson*> named;
    for (const CBattleResultsDiv* pDivision : results.m_apDivisionResults)
        if (pDivision)
        {
            named.insert(pDivision->m_pCommander);
            for (const CBattleResults* pBattalion : pDivision->m_apBattalionResults)
                if (pBattalion)
                    named.insert(pBattalion->m_pCommander);
        }
    // Results without a commander have put a null into the set; with it removed, callers can
    // dereference each entry.
    named.erase(nullptr);
    return named;
}
} // namespace

// A quick battle has no campaign to hold its persons: the record keeps its own, and they are read
// after the battle and the set-up's persons are gone, as the results screen reads them.
TEST_F(BattleHandOverTest, ARecordWithoutCampaignOwnsThePersonsItNamesBeyondTheBattle)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 4;
    choice.nLocalArmy = 0;
    auto pReal = std::make_unique<CRealBattle>();
    ASSERT_TRUE(pReal->Start(choice, 7));
    pReal->Fight(200);
    // Taken as a copy, so it keeps the old position whatever BuildAfbtInfo does to the stream
    // itself.
    const CRandStream streamBefore = MATH_GetRandomStream(0);
    std::unique_ptr<CAfbtInfo> pRecord = pReal->GetBattle().BuildAfbtInfo();
    ASSERT_NE(pRecord, nullptr);
    // Copying the persons leaves the battle's stream as it stood.
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), streamBefore.GetState());
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), streamBefore.GetDraws());
    int32_t nCaptains = 0;
    // Building the record has already taken the captains off their battalions. Those found in the
    // results below therefore cannot be reached through the battle any more.
    for (CArmy* pArmy : pReal->GetBattle().m_ArmyList)
        for (CDivision* pDivision : pArmy->m_DivList)
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                EXPECT_TRUE(!pBattalion->m_pLeader || pBattalion->m_pLeader == pDivision->m_pGeneral);
    // Taken while the battle still exists, to be compared with what the record says after it has
    // gone. Four divisions a side give four generals.
    const std::vector<SNamedPerson> own = Named(pRecord->m_OwnPersons);
    const std::vector<SNamedPerson> enemy = Named(pRecord->m_aEnemyPersons[0]);
    ASSERT_EQ(own.size(), 4u);
    ASSERT_EQ(enemy.size(), 4u);
    // Ends the battle and the set-up's persons. From here on, a pointer from the record to either
    // of them would be dangling.
    pReal.reset();

    CAfbtInfo& record = *pRecord;
    // Compared by address: an equal id would not show whether the record points at its own person
    // or at the battle's.
    const std::set<const CPerson*> owned(record.m_lstOwnedPersons.begin(), record.m_lstOwnedPersons.end());
    // Bundles the parts of one side by reference, so the checks run on the record itself. The
    // results are not const because ApplyResults is called on them.
    struct SSide
    {
        const char* szName;
        const CPersonList& persons;
        const std::vector<SNamedPerson>& before;
        CBattleResultsArmy& results;
        const int32_t (&aGeneralIDs)[CAfbtInfo::DIVISIONS];
    } sides[] = {
        {"own", record.m_OwnPersons, own, record.m_OwnResults, record.m_aOwnDivGeneralIDs},
        {"enemy", record.m_aEnemyPersons[0], enemy, record.m_aEnemyResults[0], record.m_aEnemyDivGeneralIDs[0]}};
    for (SSide& side : sides)
    {
        SCOPED_TRACE(side.szName);
        const std::vector<SNamedPerson> after = Named(side.persons);
        ASSERT_EQ(after.size(), side.before.size());
        for (size_t i = 0; i < after.size(); ++i)
        {
            EXPECT_EQ(after[i].nID, side.before[i].nID);
            EXPECT_EQ(after[i].name, side.before[i].name);
            // Two empty names would compare equal, so an empty one is ruled out separately.
            EXPECT_FALSE(after[i].name.empty());
        }
        for (const CPerson* pPerson : side.persons)
            EXPECT_EQ(owned.count(pPerson), 1u) << pPerson->m_nID;
        for (int32_t d = 0; d < 4; ++d)
        {
            const CBattleResultsDiv* pDivision = side.results.m_apDivisionResults[d];
            ASSERT_NE(pDivision, nullptr) << d;
            // The results and the person list must point at the same object, not at two copies of
            // one general.
            EXPECT_EQ(pDivision->m_pCommander, side.persons.FindByID(side.aGeneralIDs[d])) << d;
        }
        for (const CPerson* pPerson : NamedByResults(side.results))
        {
            EXPECT_EQ(owned.count(pPerson), 1u) << pPerson->m_nID;
            // Captains are recognised by their id range. The count runs over both sides, so one
            // captain on either is enough for the check at the end.
            if (pPerson->m_nID >= CDivision::CAPTAIN_ID_BASE)
                ++nCaptains;
        }
        // The results reach the persons as the screen applies them.
        side.results.ApplyResults(0);
    }
    EXPECT_GT(nCaptains, 0) << "the captains leading battalions go with the record";
}

namespace
{
// The replay folder of the working folder's edition, created (or not) inside a fresh folder.
class CReplayFolder
{
public:
    explicit CReplayFolder(bool bCreate)
    {
        // The separators are turned to forward slashes because std::filesystem does not split at a
        // backslash on every platform.
        std::string relative = GAME_GetReplayDir();
        std::replace(relative.begin(), relative.end(), '\\', '/');
        m_path = m_Temp.Path() / relative;
        if (bCreate)
            std::filesystem::create_directories(m_path);
        // Comes after the folder has been created or left out, so that no path looked up before
        // answers for this one.
        PLAT_ClearPathCache();
    }
    const std::filesystem::path& Path() const { return m_path; }
    const std::filesystem::path& Root() const { return m_Temp.Path(); }
    // One byte is enough where just the name and kind of an entry matter.
    void Touch(const std::string& name) const { m_Temp.WriteBytes((m_path / name).string(), "x"); }

private:
    CTempFolder m_Temp;
    std::filesystem::path m_path;
};

// The files under the folder but the log, which opens where the first line is logged.
std::set<std::string> FilesUnder(const std::filesystem::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename() != "result.txt")
            files.insert(std::filesystem::relative(entry.path(), root).string());
    return files;
}
} // namespace

TEST(BattleReplayWriteTest, APlainNameIsWrittenIntoTheReplayFolderAndNoOtherNameAnywhere)
{
    struct SCase
    {
        const char* szName;
        bool bFolder;
        bool bWritten;
    };
    // The last entry repeats the good name without the folder: the write must then fail and leave
    // nothing behind.
    const SCase cases[] = {
        {"plain", true, true}, {"../x", true, false}, {"a/b", true, false}, {"", true, false}, {"plain", false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.szName) + (c.bFolder ? "" : " without the folder"));
        CReplayFolder folder(c.bFolder);
        CBattleInfo setup;
        setup.SetReplayName(c.szName);
        setup.m_bRecordReplay = 1;
        setup.m_nBattleKind = 0;
        CBattle battle(&setup);
        EXPECT_EQ(battle.WriteReplay(), c.bWritten);
        // The name is kept as given even when it was refused for writing.
        EXPECT_STREQ(battle.m_ReplayData.GetReplayName(), c.szName);
        const std::set<std::string> written = FilesUnder(folder.Root());
        if (!c.bWritten)
        {
            // The first entry is read only when the check fails, so an empty set is not
            // dereferenced.
            EXPECT_TRUE(written.empty()) << *written.begin();
            continue;
        }
        const std::filesystem::path file = folder.Path() / "plain.rpd";
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(written.size(), 1u);
        // The replay record starts with its version, 1.
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 4u);
        // The length has to be given: without it the literal would end at its first zero byte,
        // after one character.
        EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    }
}

TEST(BattleLoopReplayTest, PicksAReplayOfTheFolderOrNoneWhenItHoldsNone)
{
    {
        CReplayFolder missing(false);
        CBattle battle(nullptr);
        EXPECT_EQ(battle.PickNextLoopReplay(), nullptr);
    }
    {
        CReplayFolder empty(true);
        empty.Touch("notes.txt");
        // A directory with the right extension: the name alone must not make it a replay.
        std::filesystem::create_directories(empty.Path() / "folder.rpd");
        CBattle battle(nullptr);
        EXPECT_EQ(battle.PickNextLoopReplay(), nullptr);
    }
    CReplayFolder folder(true);
    // The upper-case extension must count as well, and the text file must not.
    for (const char* szFile : {"b.rpd", "a.RPD", "notes.txt"})
        folder.Touch(szFile);
    std::set<std::string> picked;
    // Each round reseeds stream 0, from which the pick is drawn, and uses a new battle. Over eight
    // seeds both replays have to come up.
    for (DWORD dwSeed = 1; dwSeed <= 8; ++dwSeed)
    {
        MATH_SeedRandomStream(0, dwSeed);
        CBattle battle(nullptr);
        std::unique_ptr<CBattleInfo> pNext = battle.PickNextLoopReplay();
        ASSERT_NE(pNext, nullptr);
        // The picked set-up plays back, asks for the next loop round and does not record, so a
        // playback does not write a new replay.
        EXPECT_EQ(pNext->m_bPlayReplay, 1);
        EXPECT_EQ(pNext->m_bReplayLoop, 1);
        EXPECT_EQ(pNext->m_bRecordReplay, 0);
        // The name comes without its extension, as the comparison below expects.
        picked.insert(pNext->GetReplayName());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));
}

TEST(BattleNetworkHandOverTest, TheSetUpLetsGoOfThePlayersItOnlyNames)
{
    // The lobby's lists own the records; the set-up's lists only name them.
    CMultiPlayerInfoList lobby;
    // One record is put into three lists. The lobby's list is declared first and so destroyed
    // last, after the set-up, the battle and the after-battle record.
    auto* pPlayer = new CMultiPlayerInfo;
    lobby.InsertSorted(pPlayer);
    CBattleInfo setup;
    setup.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    setup.m_MultiSetup.m_firstPlayers.InsertSorted(pPlayer);
    setup.m_MultiSetup.m_secondPlayers.InsertSorted(pPlayer);
    CBattle battle(&setup);

    std::unique_ptr<CAfbtInfo> pRecord = battle.BuildAfbtInfo();

    ASSERT_NE(pRecord, nullptr);
    // The lists must be emptied by the hand-over itself, not just when the battle is destroyed.
    EXPECT_EQ(battle.m_BattleInfo.m_MultiSetup.m_firstPlayers.GetCount(), 0);
    EXPECT_EQ(battle.m_BattleInfo.m_MultiSetup.m_secondPlayers.GetCount(), 0);
    // Still the lobby's (the sanitizer build sees a record freed here).
    EXPECT_EQ(*lobby.begin(), pPlayer);
    EXPECT_EQ(pPlayer->m_nUseCount, 1);
    EXPECT_EQ(pRecord->m_nGameType, CBattleInfo::KIND_NETWORK);
}
