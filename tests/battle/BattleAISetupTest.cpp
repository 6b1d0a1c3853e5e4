// The AI step of the battle's start: castle roles and the generals' rating, the reserves' base times,
// and the off-map fight of the reserve divisions: who arrives when, what it costs and what the local
// player is told. The battles are built by hand up to the AI step, on a field map of the data tree.
#include "BattleSetups.h"
#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/WeatherParams.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "shell/FileCatalogue.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t NEVER = CDivision::ARRIVAL_RETREAT;
// A Cirn field map's base times for a first draw of 5 or less, and above 20.
constexpr int32_t LONG_BASE_TIME = 5000;
constexpr int32_t SHORT_BASE_TIME = 300;

// A battle built the way the start-up builds it, up to the AI step: the battlefield of the set-up's
// map, the default formations, and armies with the division numbers asked for (at most 12 each).
class CHandBuiltBattle
{
public:
    CHandBuiltBattle(const std::vector<std::vector<int32_t>>& armies, int32_t nLocalArmy)
    {
        BATTLE_ResetGlobals();
        for (int32_t nStream = 0; nStream < 3; ++nStream)
            MATH_SeedRandomStream(nStream, 1);
        SBattleSetupChoice choice;
        choice.nArmies = static_cast<int32_t>(armies.size());
        choice.nDivisions = CArmyInfo::DIVISION_SLOTS;
        choice.nLocalArmy = nLocalArmy;
        CBattleInfo setup;
        m_Setups.Make(choice, setup);
        for (int32_t nArmy = 0; nArmy < choice.nArmies; ++nArmy)
            for (int32_t nSlot = 0; nSlot < CArmyInfo::DIVISION_SLOTS; ++nSlot)
                if (std::find(armies[nArmy].begin(), armies[nArmy].end(), nSlot) == armies[nArmy].end())
                    setup.m_aArmies[nArmy].m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
        m_pBattle = std::make_unique<CBattle>(&setup);
        m_bReady = LoadFormations() && LoadField(choice.szMap);
        if (m_bReady)
            BuildArmies(choice.nArmies);
    }
    ~CHandBuiltBattle()
    {
        m_pBattle.reset();
        CUnit::FreeFiringTables();
        g_nFrame = 0;
    }
    CHandBuiltBattle(const CHandBuiltBattle&) = delete;
    CHandBuiltBattle& operator=(const CHandBuiltBattle&) = delete;

    bool IsReady() const { return m_bReady; }
    CBattle& Get() { return *m_pBattle; }
    CDivision* GetDivision(int32_t nArmy, int32_t nDivNo) const
    {
        CArmy* pArmy = m_pBattle->GetArmy(nArmy);
        return pArmy ? pArmy->GetDivision(nDivNo, false) : nullptr;
    }
    int32_t GetArrival(int32_t nArmy, int32_t nDivNo) const
    {
        const CDivision* pDivision = GetDivision(nArmy, nDivNo);
        return pDivision ? pDivision->m_nArrivalFrame : INT_MIN;
    }
    // The reserves' fight alone, on stream 0 seeded so that its first draws pass the test given.
    bool FightAfterDraws(const std::function<bool()>& firstDraws, DWORD dwEdition = EDITION_FLAG_CIRN)
    {
        const DWORD dwSaved = g_dwEditionFlags;
        g_dwEditionFlags = dwEdition;
        DWORD dwSeed = 1;
        for (;; ++dwSeed)
        {
            MATH_SeedRandomStream(0, dwSeed);
            if (firstDraws())
                break;
        }
        MATH_SeedRandomStream(0, dwSeed);
        const bool bDone = m_pBattle->InitReserveDivisions();
        g_dwEditionFlags = dwSaved;
        return bDone;
    }
    // After a first draw of 5 or less: the longest base time of a field map.
    bool FightWithLongBaseTime()
    {
        return FightAfterDraws([] { return Draw() <= 5; });
    }
    static int32_t Draw(int32_t nLow = 1, int32_t nHigh = 100)
    {
        return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
    }
    std::vector<const CPopupMsgDataSet*> GetMessages() const
    {
        return {m_pBattle->m_PopupMsgList.begin(), m_pBattle->m_PopupMsgList.end()};
    }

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
        pField->GetWeather().Init(0, clear, pField->GetWorldRect(), 0);
        return true;
    }
    void BuildArmies(int32_t nArmies)
    {
        CBattle& battle = *m_pBattle;
        for (int32_t nArmy = 0; nArmy < nArmies; ++nArmy)
        {
            auto* pArmy = new CArmy(nArmy, battle.m_pBattlefield, &battle.m_ComputerFormationSet,
                                    battle.m_BattleInfo.m_aArmies[nArmy], nullptr, false);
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
        }
    }

    // The persons outlive the battle.
    CBattleSetupFixture m_Setups;
    std::unique_ptr<CBattle> m_pBattle;
    bool m_bReady = false;
};

class BattleAISetupTest : public CSharedTreeTest
{
};
} // namespace

TEST(BattleAISetup, BaseTimeByMapEditionAndDraw)
{
    struct SCase
    {
        bool bCastle;
        bool bBexa;
        int32_t nDraw;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {true, true, 1, 1200},   {true, true, 5, 1200},   {true, true, 6, 6000},    {true, true, 10, 6000},
        {true, true, 11, 2400},  {true, true, 30, 2400},  {true, true, 31, 4800},   {true, true, 100, 4800},
        {true, false, 5, 500},   {true, false, 6, 8000},  {true, false, 11, 1500},  {true, false, 31, 4000},
        {false, true, 5, 4800},  {false, true, 6, 1200},  {false, true, 20, 1200},  {false, true, 21, 480},
        {false, false, 3, 5000}, {false, false, 6, 1500}, {false, false, 20, 1500}, {false, false, 21, 300},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CBattle::GetReserveBaseTime(c.bCastle, c.bBexa, c.nDraw), c.nExpected)
            << c.bCastle << c.bBexa << " draw " << c.nDraw;
}

TEST_F(BattleAISetupTest, CastleRolesAndTheGeneralsRating)
{
    struct SCase
    {
        int32_t nMapID;
        bool bCastle;
    };
    // Cirn numbers its castle maps 1 to 28.
    for (const SCase c : {SCase{10, true}, SCase{40, false}})
    {
        CHandBuiltBattle built({{0, 1}, {0, 1}, {0}, {0}}, 0);
        ASSERT_TRUE(built.IsReady());
        CBattle& battle = built.Get();
        battle.m_pBattlefield->SetMapID(c.nMapID);
        ASSERT_TRUE(battle.InitAI());
        for (const CArmy* pArmy : battle.m_ArmyList)
        {
            const bool bOdd = pArmy->m_nArmyIndex % 2 == 1;
            EXPECT_EQ(pArmy->m_bCastleBattle, c.bCastle && bOdd) << c.nMapID << " army " << pArmy->m_nArmyIndex;
            EXPECT_EQ(pArmy->m_bCastleBattleOther, c.bCastle && !bOdd) << c.nMapID << " army " << pArmy->m_nArmyIndex;
            EXPECT_EQ(pArmy->m_nAILevel, CBattle::GENERAL_RATING);
        }
    }
}

TEST_F(BattleAISetupTest, MainDivisionsStartWithTheSetUpsOrder)
{
    CHandBuiltBattle built({{0, 1, 12}, {0}}, 0);
    ASSERT_TRUE(built.IsReady());
    CBattle& battle = built.Get();
    battle.m_BattleInfo.m_aArmies[0].SetDivInitBehaviour(1, ORDER_ATTACK);
    ASSERT_TRUE(battle.InitAI());
    const CDivision* pAttacker = built.GetDivision(0, 1);
    ASSERT_NE(pAttacker, nullptr);
    EXPECT_EQ(pAttacker->m_Order.m_nType, ORDER_ATTACK);
    EXPECT_EQ(pAttacker->m_Order.GetActionType(), ORDER_ATTACK);
    const CDivision* pStander = built.GetDivision(0, 0);
    ASSERT_NE(pStander, nullptr);
    EXPECT_EQ(pStander->m_Order.m_nType, CArmyInfo::DEFAULT_BEHAVIOUR);
}

// A winning set-B reserve facing one hostile division 19 arrives after round(1.5 x 5000) plus a
// jitter of at most 250 (100 in a network battle); the heavy members never arrive; the local player
// hears of the win at the earliest arrival.
TEST_F(BattleAISetupTest, WinningReservesArriveAfterTheOpposingHeavyCountTimesTheBaseTime)
{
    for (const bool bNetwork : {false, true})
    {
        CHandBuiltBattle built({{0, 12, 13, 14, 18}, {0, 19}}, 0);
        ASSERT_TRUE(built.IsReady());
        if (bNetwork)
        {
            built.Get().m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
            built.Get().m_RemotePlayerSlots = {1};
        }
        ASSERT_TRUE(built.FightWithLongBaseTime());
        const int32_t nJitter = bNetwork ? 100 : 250;
        int32_t nEarliest = INT_MAX;
        for (int32_t nDivNo : {12, 13, 14})
        {
            const int32_t nArrival = built.GetArrival(0, nDivNo);
            EXPECT_GE(nArrival, 7500 - nJitter) << bNetwork << " " << nDivNo;
            EXPECT_LE(nArrival, 7500 + nJitter) << bNetwork << " " << nDivNo;
            nEarliest = std::min(nEarliest, nArrival);
        }
        EXPECT_EQ(built.GetArrival(0, 18), NEVER);
        EXPECT_EQ(built.GetArrival(1, 19), NEVER);
        const auto messages = built.GetMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0]->m_nMessageID, 30);
        EXPECT_EQ(messages[0]->m_nShowFrame, nEarliest + 5);
        const CDivision* pSpeaker = built.GetDivision(0, messages[0]->m_nParam1);
        ASSERT_NE(pSpeaker, nullptr);
        EXPECT_EQ(messages[0]->m_pSubject, pSpeaker->m_pGeneral);
    }
}

// A side with its heavy reserve alone never sees it arrive; the other side's reserves win or lose by
// the weighted totals all the same.
TEST_F(BattleAISetupTest, HeavyReserveAloneNeverArrives)
{
    struct SCase
    {
        const char* szName;
        std::vector<int32_t> hostile;
        bool bHostileArrives;
        int32_t nMessageID;
    };
    const SCase cases[] = {
        {"against one light division", {0, 15}, false, 16},
        {"against a full set", {0, 15, 16, 17, 19}, true, 17},
    };
    for (const SCase& c : cases)
    {
        CHandBuiltBattle built({{0, 18}, c.hostile}, 0);
        ASSERT_TRUE(built.IsReady());
        ASSERT_TRUE(built.FightWithLongBaseTime());
        EXPECT_EQ(built.GetArrival(0, 18), NEVER) << c.szName;
        int32_t nEarliest = INT_MAX;
        for (int32_t nDivNo : {15, 16, 17})
            if (built.GetDivision(1, nDivNo))
            {
                const int32_t nArrival = built.GetArrival(1, nDivNo);
                EXPECT_EQ(nArrival != NEVER, c.bHostileArrives) << c.szName << " " << nDivNo;
                nEarliest = std::min(nEarliest, nArrival);
            }
        if (built.GetDivision(1, 19))
        {
            EXPECT_EQ(built.GetArrival(1, 19), NEVER) << c.szName;
        }
        const auto messages = built.GetMessages();
        ASSERT_EQ(messages.size(), 1u) << c.szName;
        EXPECT_EQ(messages[0]->m_nMessageID, c.nMessageID) << c.szName;
        // Lost: told at the enemy's earliest arrival; won alone: at a time of a third to a half of
        // the base time.
        if (c.bHostileArrives)
        {
            EXPECT_EQ(messages[0]->m_nShowFrame, nEarliest + 5) << c.szName;
        }
        else
        {
            EXPECT_GE(messages[0]->m_nShowFrame, LONG_BASE_TIME / 3) << c.szName;
            EXPECT_LE(messages[0]->m_nShowFrame, LONG_BASE_TIME / 2) << c.szName;
        }
    }
}

TEST_F(BattleAISetupTest, DivisionsFrom20ArriveAtOnceWhateverTheFight)
{
    CHandBuiltBattle built({{0, 18, 20, 24}, {0, 15, 16, 17, 19, 21}}, 0);
    ASSERT_TRUE(built.IsReady());
    ASSERT_TRUE(built.FightWithLongBaseTime());
    EXPECT_EQ(built.GetArrival(0, 20), 0);
    EXPECT_EQ(built.GetArrival(0, 24), 0);
    EXPECT_EQ(built.GetArrival(1, 21), 0);
    EXPECT_EQ(built.GetArrival(0, 0), CDivision::ARRIVAL_PRESENT);
}

// A lone reserve against a full set loses most of its units and is eliminated; the winners lose few.
TEST_F(BattleAISetupTest, AttritionEliminatesAReserveLeftAtThirtyPercent)
{
    CHandBuiltBattle built({{0, 12, 13, 14, 18}, {0, 15}}, 0);
    ASSERT_TRUE(built.IsReady());
    CDivision* pLoser = built.GetDivision(1, 15);
    ASSERT_NE(pLoser, nullptr);
    const int32_t nUnits = pLoser->GetCurrentUnitCount();
    ASSERT_TRUE(built.FightWithLongBaseTime());
    EXPECT_TRUE(pLoser->m_bEliminated);
    EXPECT_LT(pLoser->GetCurrentUnitCount(), nUnits);
    for (int32_t nDivNo : {12, 13, 14, 18})
        EXPECT_FALSE(built.GetDivision(0, nDivNo)->m_bEliminated) << nDivNo;
    EXPECT_FALSE(built.GetDivision(1, 0)->m_bEliminated);
}

// The off-map fight weighs a heavy reserve by 3 x its strength and 7 x its units, any other by 0.9
// and 0.8; each side's loss rate is the other side's share of 95, in hundredths, and every living
// unit tires by that rate x 1000.
TEST_F(BattleAISetupTest, TheOffMapFightWeighsTheHeavyReserveByItsStrengthAndItsUnits)
{
    for (const bool bWithoutStrength : {false, true})
    {
        CHandBuiltBattle built({{0, 18}, {0, 15}}, 0);
        ASSERT_TRUE(built.IsReady());
        CDivision* pHeavy = built.GetDivision(0, 18);
        CDivision* pLight = built.GetDivision(1, 15);
        ASSERT_NE(pHeavy, nullptr);
        ASSERT_NE(pLight, nullptr);
        if (bWithoutStrength)
            for (CDivision* pDivision : {pHeavy, pLight})
                for (CBattalion* pBattalion : pDivision->m_BattList)
                    for (CUnit* pUnit : pBattalion->m_Units)
                        pUnit->m_nAttack = 0;
        const double dHeavy = 3.0 * pHeavy->UpdateStrength() + 7.0 * pHeavy->GetCurrentUnitCount();
        const double dLight = 0.9 * pLight->UpdateStrength() + 0.8 * pLight->GetCurrentUnitCount();
        CUnit* pHeavyLeader = pHeavy->m_BattList.GetBattalion(0, false, true)->m_Units.GetUnit(0, false, true);
        CUnit* pLightLeader = pLight->m_BattList.GetBattalion(0, false, true)->m_Units.GetUnit(0, false, true);
        const int32_t nHeavyBefore = pHeavyLeader->m_nFatigue;
        const int32_t nLightBefore = pLightLeader->m_nFatigue;
        ASSERT_TRUE(built.FightWithLongBaseTime());
        const auto tired = [](double dOtherShare) { return static_cast<int32_t>(0.95 * dOtherShare * 1000.0); };
        EXPECT_EQ(pHeavyLeader->m_nFatigue - nHeavyBefore, tired(dLight / (dHeavy + dLight))) << bWithoutStrength;
        EXPECT_EQ(pLightLeader->m_nFatigue - nLightBefore, tired(dHeavy / (dHeavy + dLight))) << bWithoutStrength;
    }
}

// A local general with the reserve leader's trait brings his lost reserve in all the same, earns
// merit for it and says when he comes.
TEST_F(BattleAISetupTest, ReserveLeaderBringsHisLostReserveIn)
{
    constexpr int32_t RESERVE_LEADER_TRAIT = 0x4000000;
    CHandBuiltBattle built({{0, 12}, {0, 15, 16, 17}}, 0);
    ASSERT_TRUE(built.IsReady());
    CPerson* pLeader = built.GetDivision(0, 12)->m_pGeneral;
    ASSERT_NE(pLeader, nullptr);
    pLeader->m_dwTraits |= RESERVE_LEADER_TRAIT;
    const int32_t nMerit = pLeader->m_Reward.m_nExtraBonus;
    ASSERT_TRUE(built.FightWithLongBaseTime());
    const int32_t nArrival = built.GetArrival(0, 12);
    EXPECT_GE(nArrival, LONG_BASE_TIME - 100);
    EXPECT_LE(nArrival, LONG_BASE_TIME + 100);
    EXPECT_EQ(pLeader->m_Reward.m_nExtraBonus, nMerit + 10);
    const auto messages = built.GetMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->m_nMessageID, 36);
    EXPECT_EQ(messages[0]->m_nShowFrame, nArrival);
    EXPECT_EQ(messages[0]->m_pSubject, pLeader);
    // The fight itself was lost: the enemy's reserves come, and the player hears of them.
    EXPECT_EQ(messages[1]->m_nMessageID, 17);
}

// Beyond the shortest base time a second draw below 20 holds back every winning reserve after the
// first by an extra time of 2000 to 5000 steps.
TEST_F(BattleAISetupTest, ExtraTimeHoldsBackTheWinnersAfterTheFirst)
{
    CHandBuiltBattle built({{0, 12, 13, 14, 18}, {0, 19}}, 0);
    ASSERT_TRUE(built.IsReady());
    ASSERT_TRUE(built.FightAfterDraws([] { return CHandBuiltBattle::Draw() > 20 && CHandBuiltBattle::Draw() < 20; }));
    std::vector<int32_t> arrivals;
    for (int32_t nDivNo : {12, 13, 14})
        arrivals.push_back(built.GetArrival(0, nDivNo));
    std::sort(arrivals.begin(), arrivals.end());
    const int32_t nTravel = SHORT_BASE_TIME * 3 / 2;
    EXPECT_GE(arrivals[0], nTravel - 250);
    EXPECT_LE(arrivals[0], nTravel + 250);
    for (size_t i = 1; i < arrivals.size(); ++i)
    {
        EXPECT_GE(arrivals[i], nTravel - 250 + 2000) << i;
        EXPECT_LE(arrivals[i], nTravel + 250 + 5000) << i;
    }
}

// Equal totals: two reserves of the same kind and size whose every unit counts the least a unit
// counts. The tie goes to army 0's side: to the local human army in slot 0, not to one in slot 1
// that fights army 0, and without a human the same.
TEST_F(BattleAISetupTest, TiesGoToArmyZerosSide)
{
    for (const int32_t nLocalArmy : {0, 1, -1})
    {
        // Divisions 13 and 16 are of the same kind with the same troops.
        CHandBuiltBattle built({{0, 13}, {0, 16}}, nLocalArmy);
        ASSERT_TRUE(built.IsReady());
        for (CDivision* pDivision : {built.GetDivision(0, 13), built.GetDivision(1, 16)})
        {
            ASSERT_NE(pDivision, nullptr);
            for (CBattalion* pBattalion : pDivision->m_BattList)
                for (CUnit* pUnit : pBattalion->m_Units)
                    pUnit->m_nAttack = 0;
        }
        ASSERT_EQ(built.GetDivision(0, 13)->UpdateStrength(), built.GetDivision(1, 16)->UpdateStrength());
        ASSERT_TRUE(built.FightWithLongBaseTime());
        EXPECT_NE(built.GetArrival(0, 13), NEVER) << "local army " << nLocalArmy;
        EXPECT_EQ(built.GetArrival(1, 16), NEVER) << "local army " << nLocalArmy;
    }
}

// A whole start ends with the AI step: no reserve is left standing as if it were on the field, and
// every division of the field has its first order.
TEST_F(BattleAISetupTest, AWholeStartSettlesEveryReserve)
{
    CBattleSetupFixture fixture;
    SBattleSetupChoice choice;
    choice.nDivisions = CArmyInfo::DIVISION_SLOTS;
    choice.nLocalArmy = 0;
    CBattleInfo setup;
    fixture.Make(choice, setup);
    for (CArmyInfo& info : setup.m_aArmies)
        for (int32_t nSlot = 6; nSlot < 12; ++nSlot)
            info.m_nGeneralIDs[nSlot] = CArmyInfo::NO_PERSON;
    CBattle battle(&setup);
    battle.SetSeed(20261214);
    ASSERT_TRUE(battle.Init()) << battle.GetStartError();
    int32_t nReserves = 0;
    for (const CDivision* pDivision : battle.m_pBattlefield->GetDivList())
    {
        if (pDivision->m_nDivNo < 12)
        {
            EXPECT_EQ(pDivision->m_nArrivalFrame, CDivision::ARRIVAL_PRESENT);
            EXPECT_EQ(pDivision->m_Order.m_nType, CArmyInfo::DEFAULT_BEHAVIOUR) << pDivision->m_nDivNo;
            continue;
        }
        ++nReserves;
        EXPECT_NE(pDivision->m_nArrivalFrame, CDivision::ARRIVAL_PRESENT) << pDivision->m_nDivNo;
    }
    EXPECT_EQ(nReserves, 12);
}
