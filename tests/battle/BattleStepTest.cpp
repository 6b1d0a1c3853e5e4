// The battle's step and end: the end tests over the armies' relations, the end dialog's delay on a
// set clock, the sunset, the formation recorder's database and the hash. The battles are built here
// as the start-up builds them (battlefield, formations, armies) on a field map of the data tree.
#include "BattleSetups.h"
#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "shell/FileCatalogue.h"
#include "units/OrderTypes.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr DWORD STEP_BATTLE_SEED = 20261214;
// An hour of the morning: far from sunset.
constexpr int32_t MORNING = 10;

struct SIssuedOrder
{
    int32_t nArmy = -1;
    int32_t nDivision = -1;
    int32_t nType = -1;
};

// An army that notes every order it hands to one of its divisions.
class CNotingArmy : public CArmy
{
public:
    CNotingArmy(int32_t nArmyIndex, CBattlefield* pBattlefield, CFormationSet* pFormationSet, CArmyInfo& info,
                std::vector<SIssuedOrder>& orders)
        : CArmy(nArmyIndex, pBattlefield, pFormationSet, info, nullptr, false), m_Orders(orders)
    {
    }

    void IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override
    {
        if (pOrder)
            m_Orders.push_back({m_nArmyIndex, pDivision ? pDivision->m_nDivNo : -1, pOrder->m_nType});
        CArmy::IssueDivisionOrder(pDivision, pOrder, bClearQueue, bFlush, bStoreFlag, bIgnoreLureOut);
    }

private:
    std::vector<SIssuedOrder>& m_Orders;
};

// A battle built the way the start-up builds it; the set-up's persons outlive it.
class COrderNotingBattle
{
public:
    COrderNotingBattle(const SBattleSetupChoice& choice, DWORD dwSeed)
    {
        BATTLE_ResetGlobals();
        for (int32_t nStream = 0; nStream < 3; ++nStream)
            MATH_SeedRandomStream(nStream, dwSeed);
        CBattleInfo setup;
        m_Setups.Make(choice, setup);
        m_pBattle = std::make_unique<CBattle>(&setup);
        m_bReady = LoadFormations() && LoadField(choice.szMap);
        if (!m_bReady)
            return;
        BuildArmies(choice.nArmies);
        CUnit::BuildFiringTables();
    }
    ~COrderNotingBattle()
    {
        m_pBattle.reset();
        CUnit::FreeFiringTables();
        g_nFrame = 0;
    }
    COrderNotingBattle(const COrderNotingBattle&) = delete;
    COrderNotingBattle& operator=(const COrderNotingBattle&) = delete;

    bool IsReady() const { return m_bReady; }
    CBattle& Get() { return *m_pBattle; }
    CDate& Clock() { return m_pBattle->GetBattlefield()->m_BattleClock; }
    const std::vector<SIssuedOrder>& GetOrders() const { return m_Orders; }

private:
    bool LoadFormations()
    {
        CFileStream stream;
        if (!FILE_OpenFile(stream, CBattle::DEFAULT_FORMATION_FILE_ID, "rb"))
            return false;
        std::vector<BYTE> bytes(stream.GetSize());
        return !bytes.empty() && stream.Read(bytes.data(), static_cast<DWORD>(bytes.size())) &&
               m_pBattle->m_ComputerFormationSet.ReadFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    bool LoadField(const char* szMap)
    {
        auto* pField = new CBattlefield();
        m_pBattle->m_pBattlefield = pField;
        if (!pField->Init(szMap))
            return false;
        pField->FinalizeTerrain();
        CWeatherState clear;
        pField->GetWeather().Init(2, clear, pField->GetWorldRect(), 0);
        pField->m_BattleClock.SetHour(MORNING);
        return true;
    }

    void BuildArmies(int32_t nArmies)
    {
        CBattle& battle = *m_pBattle;
        for (int32_t nArmy = 0; nArmy < nArmies; ++nArmy)
        {
            auto* pArmy = new CNotingArmy(nArmy, battle.m_pBattlefield, &battle.m_ComputerFormationSet,
                                          battle.m_BattleInfo.m_aArmies[nArmy], m_Orders);
            battle.m_ArmyList.Add(pArmy);
            battle.m_pBattlefield->AddArmy(pArmy);
        }
        for (CArmy* pArmy : battle.m_ArmyList)
            for (int32_t nIndex = 0; nIndex < CArmy::MAX_ARMIES; ++nIndex)
                pArmy->m_apArmies[nIndex] = battle.m_ArmyList.GetArmy(nIndex);
        for (CArmy* pArmy : battle.m_ArmyList)
        {
            pArmy->InitCombatParameters(1.0);
            pArmy->ChooseAIPlanMode();
            pArmy->SetAILevel(3);
        }
    }

    CBattleSetupFixture m_Setups;
    std::vector<SIssuedOrder> m_Orders;
    std::unique_ptr<CBattle> m_pBattle;
    bool m_bReady = false;
};

SBattleSetupChoice SmallSpec(int32_t nArmies, int32_t nLocalArmy)
{
    SBattleSetupChoice choice;
    choice.nArmies = nArmies;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = nLocalArmy;
    return choice;
}

// The side flags of an end test, and the end state a pass starts from.
void ResetEnd(CBattle& battle)
{
    battle.m_bBattleOver = false;
    battle.m_bEndDialogShown = false;
    battle.m_dwEndDialogTime = 0;
    battle.m_bEndChecksSuspended = false;
}

class BattleStepTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(BattleStepTest, EndTestsFollowTheObserversRelations)
{
    struct SCase
    {
        const char* szName;
        int32_t nObserver;
        std::vector<int32_t> offField;
        std::vector<int32_t> beaten;
        // Army 0 counts army 2 as hostile.
        bool bFallOut;
        bool bHostileGone, bFriendlyGone, bHostileBeaten;
        CBattle::EEndSighting eEnd;
    };
    const SCase cases[] = {
        {"all on the field", 0, {}, {}, false, false, false, false, CBattle::END_NONE},
        {"one hostile army left", 0, {1}, {}, false, false, false, false, CBattle::END_NONE},
        {"hostile side gone", 0, {1, 3}, {}, false, true, false, false, CBattle::END_SIDE_GONE},
        {"own side gone", 0, {0, 2}, {}, false, false, true, false, CBattle::END_SIDE_GONE},
        {"hostile side beaten", 0, {}, {1, 3}, false, false, false, true, CBattle::END_VICTORY},
        {"observer beaten", 0, {}, {0}, false, false, false, false, CBattle::END_DEFEAT},
        {"seen from army 1", 1, {}, {1}, false, false, false, false, CBattle::END_DEFEAT},
        {"ally turned hostile", 0, {}, {1, 3}, true, false, false, false, CBattle::END_NONE},
        {"ally turned hostile and gone", 0, {1, 3}, {}, true, false, false, false, CBattle::END_NONE},
    };
    COrderNotingBattle built(SmallSpec(4, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    for (const SCase& c : cases)
    {
        for (CArmy* pArmy : battle.GetArmyList())
        {
            pArmy->m_bInBattle = true;
            pArmy->m_bDefeated = false;
        }
        for (int32_t n : c.offField)
            battle.GetArmy(n)->m_bInBattle = false;
        for (int32_t n : c.beaten)
            battle.GetArmy(n)->m_bDefeated = true;
        battle.GetArmy(0)->m_Player.m_aRelation[2] = c.bFallOut ? CPlayer::RELATION_HOSTILE : CPlayer::RELATION_ALLIED;
        battle.m_nLocalArmyIndex = c.nObserver;
        ResetEnd(battle);
        EXPECT_EQ(battle.AreAllHostileArmiesGone(), c.bHostileGone) << c.szName;
        EXPECT_EQ(battle.AreAllFriendlyArmiesGone(), c.bFriendlyGone) << c.szName;
        EXPECT_EQ(battle.AreAllHostileArmiesBeaten(), c.bHostileBeaten) << c.szName;
        EXPECT_EQ(battle.CheckEnd(1000), c.eEnd) << c.szName;
        EXPECT_EQ(battle.m_bBattleOver, c.eEnd == CBattle::END_SIDE_GONE) << c.szName;
    }
}

TEST_F(BattleStepTest, EndDialogOpensOnlyOnceTheDelayHasPassed)
{
    struct SCase
    {
        const char* szName;
        bool bVictory;
        bool bSuspended;
        DWORD dwFirstSeen;
        // Passes after the first sighting, and whether the dialog is open after each.
        std::vector<DWORD> passes;
        std::vector<bool> shown;
    };
    const SCase cases[] = {
        {"victory", true, false, 5000, {5000, 19999, 20000, 20001}, {false, false, false, true}},
        {"defeat", false, false, 5000, {20001}, {true}},
        {"suspended victory waits", true, true, 5000, {20001, 90000}, {false, false}},
        {"suspended defeat opens", false, true, 5000, {20001}, {true}},
        {"across the clock's wrap", true, false, 0xFFFFF000u, {0xFFFFFFFFu, 10000, 11000}, {false, false, true}},
    };
    COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    for (const SCase& c : cases)
    {
        battle.GetArmy(0)->m_bDefeated = !c.bVictory;
        battle.GetArmy(1)->m_bDefeated = c.bVictory;
        ResetEnd(battle);
        battle.m_bEndChecksSuspended = c.bSuspended;
        const CBattle::EEndSighting eExpected = c.bVictory ? CBattle::END_VICTORY : CBattle::END_DEFEAT;
        EXPECT_EQ(battle.CheckEnd(c.dwFirstSeen), eExpected) << c.szName;
        EXPECT_EQ(battle.m_dwEndDialogTime, c.dwFirstSeen + CBattle::END_DIALOG_DELAY_MS) << c.szName;
        EXPECT_FALSE(battle.m_bEndDialogShown) << c.szName;
        for (size_t i = 0; i < c.passes.size(); ++i)
        {
            battle.CheckEnd(c.passes[i]);
            EXPECT_EQ(battle.m_bEndDialogShown, c.shown[i]) << c.szName << ", pass " << i;
        }
        EXPECT_FALSE(battle.m_bBattleOver) << c.szName;
    }
}

TEST_F(BattleStepTest, SunsetWarnsOnceHoldsTheEndAndSendsArmiesZeroAndTwoHome)
{
    COrderNotingBattle built(SmallSpec(4, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    const int32_t nSunset = built.Clock().GetSunsetHour();
    // The hostile side is beaten: a victory, except in the hour before sunset.
    battle.GetArmy(1)->m_bDefeated = true;
    battle.GetArmy(3)->m_bDefeated = true;
    built.Clock().SetHour(nSunset - 1);
    for (int32_t i = 0; i < 5; ++i)
        battle.ProcessSunsetRetreat();
    EXPECT_TRUE(battle.m_bSunsetWarningPosted);
    EXPECT_FALSE(battle.m_bSunsetPosted);
    EXPECT_EQ(battle.CheckEnd(1000), CBattle::END_NONE);
    built.Clock().SetHour(nSunset - 2);
    EXPECT_EQ(battle.CheckEnd(1000), CBattle::END_VICTORY);

    // Night, with the hostile side standing: message 50 once, no end, and only armies 0 and 2 retreat.
    battle.GetArmy(1)->m_bDefeated = false;
    battle.GetArmy(3)->m_bDefeated = false;
    battle.GetArmy(0)->m_bDefeated = true;
    ResetEnd(battle);
    built.Clock().SetHour(nSunset);
    const size_t nOrdersBefore = built.GetOrders().size();
    for (int32_t i = 0; i < 400; ++i)
        battle.ProcessSunsetRetreat();
    EXPECT_TRUE(battle.m_bSunsetPosted);
    EXPECT_EQ(battle.CheckEnd(1000), CBattle::END_NONE);
    int32_t anRetreats[4] = {};
    for (size_t i = nOrdersBefore; i < built.GetOrders().size(); ++i)
        if (built.GetOrders()[i].nType == ORDER_RETREAT)
            ++anRetreats[built.GetOrders()[i].nArmy];
    EXPECT_GT(anRetreats[0] + anRetreats[2], 0);
    EXPECT_EQ(anRetreats[1] + anRetreats[3], 0);
}

// At night a division retreats exactly when its draw in 1..100 is 95: a step whose draws hold one 95
// sends one division home, and the step draws once for each division that may retreat.
TEST_F(BattleStepTest, TheSunsetRetreatTakesTheDivisionsWhoseDrawIsNinetyFive)
{
    COrderNotingBattle built(SmallSpec(4, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    built.Clock().SetHour(built.Clock().GetSunsetHour());
    // The first night step posts the message; the draws of the later ones are what counts.
    MATH_SeedRandomStream(0, 1);
    battle.ProcessSunsetRetreat();
    const size_t nOrdersBefore = built.GetOrders().size();
    auto retreats = [&]
    {
        int32_t n = 0;
        for (size_t i = nOrdersBefore; i < built.GetOrders().size(); ++i)
            n += built.GetOrders()[i].nType == ORDER_RETREAT ? 1 : 0;
        return n;
    };
    // The draws one step makes, and a seed whose draws of a step hold one 95 and no 94 or 96.
    MATH_SeedRandomStream(0, 1);
    const int32_t nBefore = MATH_GetRandomStream(0).GetDraws();
    battle.ProcessSunsetRetreat();
    const int32_t nDraws = MATH_GetRandomStream(0).GetDraws() - nBefore;
    ASSERT_GT(nDraws, 1);
    ASSERT_EQ(retreats(), 0) << "the seed 1 draws no 95";
    DWORD dwSeed = 2;
    for (;; ++dwSeed)
    {
        MATH_SeedRandomStream(0, dwSeed);
        int32_t anSeen[101] = {};
        for (int32_t i = 0; i < nDraws; ++i)
            ++anSeen[MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__)];
        if (anSeen[95] == 1 && anSeen[94] == 0 && anSeen[96] == 0)
            break;
    }
    MATH_SeedRandomStream(0, dwSeed);
    battle.ProcessSunsetRetreat();
    EXPECT_EQ(retreats(), 1) << "seed " << dwSeed;
}

TEST_F(BattleStepTest, StrongestArmyHasTheMostUnitsOnTheFieldAndKeepsItsPlaceOnATie)
{
    COrderNotingBattle built(SmallSpec(4, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    // Every army has as many units: the first in the list, and the current one on a tie.
    battle.FindStrongestArmy();
    EXPECT_EQ(battle.m_pStrongestArmy, battle.GetArmy(0));
    battle.m_pStrongestArmy = battle.GetArmy(2);
    battle.FindStrongestArmy();
    EXPECT_EQ(battle.m_pStrongestArmy, battle.GetArmy(2));
    // A beaten or departed army never counts.
    battle.GetArmy(2)->m_bDefeated = true;
    battle.GetArmy(0)->m_bInBattle = false;
    battle.FindStrongestArmy();
    EXPECT_EQ(battle.m_pStrongestArmy, battle.GetArmy(1));
}

namespace
{
// An army formation with every slot off the anchor (or one on it), its place in a recording as its
// marker, and its id.
CArmyFormation* MakeRecorded(int32_t nID, int32_t nMarker, bool bSlotOnAnchor)
{
    auto* pFormation = new CArmyFormation(nID);
    pFormation->m_nSizeClass = static_cast<BYTE>(nMarker);
    for (int32_t nSlot = 0; nSlot < CArmyFormation::SLOT_COUNT; ++nSlot)
        pFormation->m_aptSlot[nSlot] = CPoint2i(100 * (nSlot + 1), 50);
    if (bSlotOnAnchor)
        pFormation->m_aptSlot[3] = CPoint2i(0, 0);
    return pFormation;
}

std::vector<int32_t> IdsOf(const CArmyFormationList& list)
{
    std::vector<int32_t> ids;
    for (const CArmyFormation* pFormation : list)
        ids.push_back(pFormation->m_nID);
    return ids;
}

// The recorder's database in a folder of its own, so that the data tree keeps its file.
class CDatabaseFolder
{
public:
    CDatabaseFolder()
        : m_previous(std::filesystem::current_path()),
          m_folder(std::filesystem::temp_directory_path() / ("battle_step_db_" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(m_folder);
        for (int32_t nFileID : {CBattle::RECORDER_FORMATION_FILE_ID, CBattle::LOCAL_FORMATION_FILE_ID})
            std::filesystem::create_directories((m_folder / PathOf(nFileID)).parent_path());
        std::filesystem::current_path(m_folder);
        PLAT_ClearPathCache();
    }
    ~CDatabaseFolder()
    {
        std::filesystem::current_path(m_previous);
        PLAT_ClearPathCache();
        std::filesystem::remove_all(m_folder);
    }

    static bool Write(CFormationSet& set, int32_t nFileID = CBattle::RECORDER_FORMATION_FILE_ID)
    {
        CFileStream stream;
        return FILE_OpenFile(stream, nFileID, "wb") && set.Write(stream);
    }
    static bool Read(CFormationSet& set, int32_t nFileID = CBattle::RECORDER_FORMATION_FILE_ID)
    {
        CFileStream stream;
        return FILE_OpenFile(stream, nFileID, "rb") && set.Read(stream);
    }
    // The file's path in the folder, as the catalogue names it.
    static std::filesystem::path PathOf(int32_t nFileID)
    {
        std::string strPath = FILE_GetFileName(nFileID);
        for (char& c : strPath)
            if (c == '\\')
                c = '/';
        return strPath;
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};
} // namespace

TEST_F(BattleStepTest, RecordFormationsDropsBrokenRecordingsKeepsTheCapAndCountsTheResult)
{
    COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    CArmy& local = *battle.GetLocalArmy();
    CArmyFormationList recorded(true);
    recorded.AddTail(MakeRecorded(7001, 0, false));
    recorded.AddTail(MakeRecorded(7002, 1, false));
    local.m_ArmyFormationList.DeleteAll(false);
    for (CArmyFormation* pFormation : recorded)
        local.m_ArmyFormationList.AddTail(pFormation);

    CDatabaseFolder folder;
    {
        // 20 and 21 start cut at the front; 30-32 is broken at its start; 40-41 is whole; 50 and
        // 51 are broken in a marked member only; the last, broken, has the id of a whole one.
        CFormationSet database;
        const int32_t aRecords[][3] = {{20, 1, 0}, {21, 2, 0}, {30, 0, 1}, {31, 1, 0}, {32, 2, 0},
                                       {40, 0, 0}, {41, 1, 0}, {50, 0, 0}, {51, 1, 1}, {40, 0, 1}};
        for (const auto& r : aRecords)
            database.m_ArmyFormations.AddTail(MakeRecorded(r[0], r[1], r[2] != 0));
        ASSERT_TRUE(CDatabaseFolder::Write(database));
    }
    ASSERT_TRUE(battle.RecordFormations());
    {
        CFormationSet database;
        ASSERT_TRUE(CDatabaseFolder::Read(database));
        EXPECT_EQ(IdsOf(database.m_ArmyFormations), (std::vector<int32_t>{40, 41, 50, 51, 7001, 7002}));
        for (const CArmyFormation* pFormation : database.m_ArmyFormations)
        {
            const bool bOurs = pFormation->m_nID > 7000;
            EXPECT_EQ(pFormation->m_nValueB, bOurs ? 1 : 0) << "a battle not won is a loss";
            EXPECT_EQ(pFormation->m_nValueA, 0);
        }
    }
    {
        // Over the cap the oldest go, and the recording cut at the front goes whole; a won battle
        // counts as a win.
        CFormationSet database;
        for (int32_t n = 0; n < 1002; ++n)
            database.m_ArmyFormations.AddTail(MakeRecorded(100 + n, n % 3, false));
        ASSERT_TRUE(CDatabaseFolder::Write(database));
    }
    battle.GetArmy(1)->m_bDefeated = true;
    ASSERT_TRUE(battle.RecordFormations());
    CFormationSet database;
    ASSERT_TRUE(CDatabaseFolder::Read(database));
    // 100 and 101 go for the cap, then 102, the rest of their recording; ours follow.
    EXPECT_EQ(database.m_ArmyFormations.GetCount(), 1001);
    EXPECT_EQ((*database.m_ArmyFormations.begin())->m_nID, 103);
    const CArmyFormation* pLast = *std::prev(database.m_ArmyFormations.end());
    EXPECT_EQ(pLast->m_nID, 7002);
    EXPECT_EQ(pLast->m_nValueA, 1);
    EXPECT_EQ(pLast->m_nValueB, 0);
    local.m_ArmyFormationList.DeleteAll(false);
}

TEST_F(BattleStepTest, RecordFormationsWithoutADatabaseFailsAndWritesNothing)
{
    COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CDatabaseFolder folder;
    EXPECT_FALSE(built.Get().RecordFormations());
    CFormationSet database;
    EXPECT_FALSE(CDatabaseFolder::Read(database));
}

// At the end the formations are written beside their file and renamed over it: a second name of
// the old file (a hard link) keeps the old bytes, which a write in place would overwrite. Without
// the recorder's edition bit the local player's set goes to his own file, with it the database.
TEST_F(BattleStepTest, TheFormationsOfTheEndAreWrittenThroughATemporaryName)
{
    struct SCase
    {
        const char* szWhat;
        DWORD dwEditionFlags;
        int32_t nFileID;
    };
    const DWORD dwFlags = g_dwEditionFlags;
    for (const SCase& c :
         {SCase{"the local set", dwFlags & ~CBattle::FORMATION_RECORDER_FLAG, CBattle::LOCAL_FORMATION_FILE_ID},
          {"the recorder's database", dwFlags | CBattle::FORMATION_RECORDER_FLAG, CBattle::RECORDER_FORMATION_FILE_ID}})
    {
        COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
        ASSERT_TRUE(built.IsReady());
        CBattle& battle = built.Get();
        for (int32_t nID : {8001, 8002})
            battle.m_LocalHumanPlayerFormationSet.m_ArmyFormations.AddTail(MakeRecorded(nID, 0, false));
        CDatabaseFolder folder;
        {
            CFormationSet old;
            old.m_ArmyFormations.AddTail(MakeRecorded(60, 0, false));
            ASSERT_TRUE(CDatabaseFolder::Write(old, c.nFileID)) << c.szWhat;
        }
        const std::filesystem::path file = CDatabaseFolder::PathOf(c.nFileID);
        const std::filesystem::path link = file.string() + ".link";
        std::filesystem::create_hard_link(file, link);
        const uintmax_t nOldSize = std::filesystem::file_size(file);
        g_dwEditionFlags = c.dwEditionFlags;
        const bool bSaved = battle.SaveFormations();
        g_dwEditionFlags = dwFlags;
        ASSERT_TRUE(bSaved) << c.szWhat;
        EXPECT_EQ(std::filesystem::file_size(link), nOldSize) << c.szWhat << ": written in place";
        EXPECT_EQ(std::filesystem::hard_link_count(file), 1u) << c.szWhat;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << c.szWhat;
        CFormationSet saved;
        ASSERT_TRUE(CDatabaseFolder::Read(saved, c.nFileID)) << c.szWhat;
        if (c.nFileID == CBattle::LOCAL_FORMATION_FILE_ID)
        {
            EXPECT_EQ(saved.m_ArmyFormations.GetCount(),
                      battle.m_LocalHumanPlayerFormationSet.m_ArmyFormations.GetCount());
        }
    }
}

TEST_F(BattleStepTest, HashFollowsTheStateAndTwoAlikeBattlesStepAlike)
{
    constexpr int32_t STEPS = 300;
    auto run = [](std::vector<uint64_t>& hashes, int32_t* pnFrames)
    {
        SBattleSetupChoice choice;
        choice.nDivisions = 6;
        choice.nTroops = 40;
        COrderNotingBattle built(choice, STEP_BATTLE_SEED);
        if (!built.IsReady())
            return false;
        CBattle& battle = built.Get();
        for (int32_t i = 0; i < STEPS; ++i)
        {
            battle.ProcessFrame();
            hashes.push_back(battle.Hash());
        }
        // A unit that moves moves the hash.
        auto* pUnit = dynamic_cast<CUnit*>(battle.GetBattlefield()->GetUnitList().GetAt(0));
        if (!pUnit)
            return false;
        const uint64_t hBefore = battle.Hash();
        pUnit->m_vPosition.x += 1.0;
        const bool bMoved = battle.Hash() != hBefore;
        pUnit->m_vPosition.x -= 1.0;
        *pnFrames = g_nFrame;
        return bMoved && battle.Hash() == hBefore;
    };
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    int32_t nFrames = 0;
    ASSERT_TRUE(run(first, &nFrames));
    EXPECT_EQ(nFrames, STEPS);
    ASSERT_TRUE(run(second, &nFrames));
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "step " << i + 1;
}

TEST_F(BattleStepTest, AStructureBurningHardLightsOneFireAtEachFirePoint)
{
    COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    CBattlefield& field = *battle.GetBattlefield();
    // A map object (a tree) with one fire point, as the terrain set-up makes them.
    const CPoint2i firePoint(2000, 2000);
    auto* pObject = new CTerrain(TERRAIN_BUILT_IN_TYPE, 9001, COrientation(), firePoint, firePoint);
    pObject->m_dwTypeFlags = TERRAIN_MAP_OBJECT;
    pObject->m_nHitPoints = 500;
    pObject->m_PointListB.AddTail(firePoint);
    pObject->m_nPointCountB = 1;
    field.AddTerrainObject(pObject);
    field.FinalizeTerrain();
    auto countFiresAt = [&field](const CPoint2i& point)
    {
        int32_t n = 0;
        for (const CWeatherFadeObj* pEffect : field.GetWeather().GetActiveEffects())
            n += pEffect->m_nType == WEATHER_KIND_FIRE && pEffect->m_ptPosition == point ? 1 : 0;
        return n;
    };
    // Below the counter that makes it burn, nothing.
    pObject->m_nFireLevel = 500;
    for (int32_t i = 0; i < 50; ++i)
        battle.ProcessWeather();
    EXPECT_EQ(countFiresAt(firePoint), 0);
    pObject->m_nFireLevel = 1000;
    const int32_t nFiresLeft = pObject->m_nPointCountB;
    for (int32_t i = 0; i < 50 && pObject->m_nPointCountB == nFiresLeft; ++i)
        battle.ProcessWeather();
    EXPECT_EQ(pObject->m_nPointCountB, nFiresLeft - 1);
    EXPECT_EQ(countFiresAt(firePoint), 1);
    EXPECT_TRUE(pObject->IsBurning());
    // A point with a fire near it gets no second one.
    for (int32_t i = 0; i < 50; ++i)
    {
        battle.ProcessWeather();
        EXPECT_LE(countFiresAt(firePoint), 1);
    }
}

TEST_F(BattleStepTest, RoamingModelWalksTowardsTheNearestDivisionUntilItCatchesUnits)
{
    COrderNotingBattle built(SmallSpec(2, 0), STEP_BATTLE_SEED);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    battle.m_bRoamingModel = true;
    battle.m_ptRoamingModel = CPoint2i(0, 0);
    battle.ProcessFrame();
    const CPoint2i step = battle.m_ptRoamingModel;
    EXPECT_TRUE(battle.m_bRoamingModelFar);
    EXPECT_NEAR(std::sqrt(static_cast<double>(step.x) * step.x + static_cast<double>(step.y) * step.y), 8.0, 1.0);
    const CBattlefieldUnit* pUnit = battle.GetBattlefield()->GetUnitList().GetAt(0);
    const CPoint2i caught = pUnit->GetPosition();
    battle.m_ptRoamingModel = caught;
    battle.ProcessFrame();
    EXPECT_FALSE(battle.m_bRoamingModelFar);
    EXPECT_EQ(battle.m_ptRoamingModel, caught) << "it stands while it has caught units";
}
