// Whole battles of the data tree end, and their dead are counted: on every kind of ground a beaten
// army's men run off the field and the battle is over well within its day, even without defeat
// conditions; the sample battles (and the replays made from them) are fought past the armies'
// meeting; and the men who fell are the results' slain, lost to their generals for good. The armies
// are small, so that the file stays cheap.
#include "RealBattle.h"
#include "army/Army.h"
#include "battle/BattleSetupFile.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/BattleResults.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "persons/Person.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// A sample set-up of the data tree, read as the battle runner reads it, with its battle.
struct SEndsSampleBattle
{
    CBattleSetupFile file;
    std::unique_ptr<CBattle> pBattle;

    bool Start(const std::string& name, DWORD dwSeed, std::string& strError)
    {
        const std::string path = std::string(CBattleSetupFile::SAMPLE_FOLDER) + name + CBattleSetupFile::EXTENSION;
        if (!file.ReadFile(path.c_str()))
        {
            strError = "cannot read " + path;
            return false;
        }
        g_nLocalPlayerID = -1;
        for (const CArmyInfo& army : file.m_Setup.m_aArmies)
            if (army.m_nNationID != -1 && army.m_Player.IsHuman())
                g_nLocalPlayerID = army.m_Player.m_nPlayerID;
        file.HandOverCampaignData();
        pBattle = std::make_unique<CBattle>(&file.m_Setup);
        pBattle->SetSeed(dwSeed);
        if (!pBattle->Init())
        {
            strError = pBattle->GetStartError();
            return false;
        }
        return true;
    }
};

// (The battle tests are compiled together: what this file needs lives in its fixture.)
class BattleEndsTest : public CSharedTreeTest
{
protected:
    static constexpr int32_t DAY_STEPS = 24 * CBattle::HOUR_STEPS;
    static constexpr int32_t CELL = 64;
    // Two armies of four divisions of twenty men.
    static constexpr int32_t SMALL_DIVISIONS = 4;
    static constexpr int32_t SMALL_TROOPS = 20;

    struct SMapCase
    {
        const char* szMap;
        int32_t nCells;
        // The castle maps carry their castle's number; -1 for the others.
        int32_t nBattlefieldID;
    };
    // Grass, snow and sand fields, hills and a snowy castle map.
    static constexpr SMapCase MAPS[] = {
        {"F5", 112, -1}, {"S1", 96, -1}, {"Desert1", 112, -1}, {"H1", 104, -1}, {"C12", 96, 12},
    };
    static constexpr DWORD MAP_SEEDS[] = {1, 2, 3};

    void TearDown() override
    {
        g_nFrame = 0;
        CSharedTreeTest::TearDown();
    }

    static SBattleSetupChoice SmallArmiesOn(const SMapCase& map, std::string& name)
    {
        name = std::string("bttl_data_TerrainData_Cirn_") + map.szMap;
        SBattleSetupChoice choice;
        choice.szMap = name.c_str();
        choice.nBattlefieldID = map.nBattlefieldID;
        choice.nMapSize = map.nCells * CELL;
        choice.nDivisions = SMALL_DIVISIONS;
        choice.nTroops = SMALL_TROOPS;
        return choice;
    }

    // The units of the army that died (their health gone), in all or in one division.
    static int32_t CountDead(const CArmy& army, const CDivision* pOnly = nullptr)
    {
        int32_t nDead = 0;
        for (const CDivision* pDivision : army.m_DivList)
            if (!pOnly || pDivision == pOnly)
                for (const CBattalion* pBattalion : pDivision->m_BattList)
                    for (const CUnit* pUnit : pBattalion->m_Units)
                        nDead += pUnit->m_nHealth <= 0 ? 1 : 0;
        return nDead;
    }

    // The lines have met: an army has fought at close quarters (a castle's holders on their walls
    // may never do so), and men of both sides have fallen.
    static bool IsAnArmyEngaged(CBattle& battle)
    {
        for (const CArmy* pArmy : battle.GetArmyList())
            if (pArmy->m_bEngaged)
                return true;
        return false;
    }

    // The lines have met when an army came to close quarters and men of both sides fell, or when
    // the archers' volleys and the skirmishes took a tenth of each side's men without the crowd of
    // a melee ever forming.
    static bool HaveTheArmiesMet(CBattle& battle, bool bWereEngaged)
    {
        int32_t anDead[2] = {0, 0};
        int32_t anMen[2] = {0, 0};
        for (const CArmy* pArmy : battle.GetArmyList())
        {
            anDead[pArmy->m_nArmyIndex % 2] += CountDead(*pArmy);
            anMen[pArmy->m_nArmyIndex % 2] += CountMen(*pArmy);
        }
        if (bWereEngaged)
            return anDead[0] > 0 && anDead[1] > 0;
        return anDead[0] * 10 >= anMen[0] && anDead[1] * 10 >= anMen[1] && anMen[0] > 0 && anMen[1] > 0;
    }

    static int32_t CountMen(const CArmy& army)
    {
        int32_t nMen = 0;
        for (const CDivision* pDivision : army.m_DivList)
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                for (const CUnit* pUnit : pBattalion->m_Units)
                    nMen += pUnit ? 1 : 0;
        return nMen;
    }
};
} // namespace

// Without defeat conditions a battle ends only when a side has left the field: its divisions beaten
// and their men fled off it. On every kind of ground the fleeing men find open ground to run over.
TEST_F(BattleEndsTest, EveryBattleWithoutDefeatConditionsEndsWithinItsDayOnEveryKindOfGround)
{
    for (const SMapCase& map : MAPS)
        for (DWORD dwSeed : MAP_SEEDS)
        {
            SCOPED_TRACE(std::string(map.szMap) + " seed " + std::to_string(dwSeed));
            std::string name;
            CRealBattle battle;
            ASSERT_TRUE(battle.Start(SmallArmiesOn(map, name), dwSeed)) << battle.GetBattle().GetStartError();
            const SRealBattleEnd end = battle.Fight(DAY_STEPS);
            EXPECT_TRUE(end.bBattleOver) << "still fought after " << end.nSteps << " steps";
            EXPECT_LT(end.nSteps, DAY_STEPS);
            EXPECT_EQ(end.winners.size(), 1u);
        }
}

// The men who fell are the results' slain, counted once whatever the dice say about the others; the
// generals lose them from their troops for good.
TEST_F(BattleEndsTest, TheSlainAreCountedAndLostToTheirGenerals)
{
    int32_t nAllDead = 0;
    for (DWORD dwSeed : {1u, 2u})
    {
        SCOPED_TRACE("seed " + std::to_string(dwSeed));
        std::string name;
        CRealBattle battle;
        ASSERT_TRUE(battle.Start(SmallArmiesOn(MAPS[0], name), dwSeed)) << battle.GetBattle().GetStartError();
        battle.Fight(DAY_STEPS);
        for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        {
            CArmy& army = *battle.GetBattle().GetArmy(nArmy);
            const int32_t nDead = CountDead(army);
            nAllDead += nDead;
            CBattleResultsArmy results;
            army.FillBattleResults(&results);
            EXPECT_EQ(results.m_nKilled, nDead) << "army " << nArmy;
            // The troops each general leads before the results reach him, and the dead of his division.
            std::map<CPerson*, int32_t> troops;
            std::map<CPerson*, const CDivision*> divisions;
            for (const CDivision* pDivision : army.m_DivList)
                if (const CBattleResultsDiv* pRecord = results.m_apDivisionResults[pDivision->m_nDivNo];
                    pRecord && pRecord->m_pCommander)
                {
                    troops[pRecord->m_pCommander] = pRecord->m_pCommander->m_nTroops;
                    divisions[pRecord->m_pCommander] = pDivision;
                }
            ASSERT_FALSE(troops.empty());
            results.ApplyResults(-1);
            for (const auto& [pGeneral, nBefore] : troops)
            {
                const CDivision* pDivision = divisions[pGeneral];
                // A general who fell himself is not counted among his troops' losses.
                const int32_t nOwn = pGeneral->m_bAlive ? 0 : 1;
                EXPECT_LE(pGeneral->m_nTroops, std::max(0, nBefore - CountDead(army, pDivision) + nOwn))
                    << "army " << nArmy << " division " << pDivision->m_nDivNo;
            }
        }
    }
    EXPECT_GT(nAllDead, 0);
}

// The sample battles, and the replays of the data tree fought from them with the seed 7, are fought
// past the armies' meeting: no defeat condition ends them before the lines have met, and they end
// within their day.
TEST_F(BattleEndsTest, TheSampleBattlesAreFoughtPastTheArmiesMeeting)
{
    for (const char* szSample : {"field_duel", "four_armies_reserves", "castle_assault", "field_random_weather"})
        for (DWORD dwSeed : {7u, 1u, 2u})
        {
            SCOPED_TRACE(std::string(szSample) + " seed " + std::to_string(dwSeed));
            SEndsSampleBattle sample;
            std::string strError;
            ASSERT_TRUE(sample.Start(szSample, dwSeed, strError)) << strError;
            CBattle& battle = *sample.pBattle;
            int32_t nSteps = 0;
            DWORD dwNow = 0;
            CBattle::EEndSighting eEnd = CBattle::END_NONE;
            bool bWereEngaged = false;
            while (nSteps < DAY_STEPS && !battle.m_bBattleOver && eEnd != CBattle::END_VICTORY &&
                   eEnd != CBattle::END_DEFEAT)
            {
                for (int32_t i = 0; i < CRealBattle::STEPS_PER_PASS; ++i, ++nSteps, dwNow += CBattle::STEP_MS)
                    battle.ProcessFrame();
                bWereEngaged = bWereEngaged || IsAnArmyEngaged(battle);
                eEnd = battle.CheckEnd(dwNow);
            }
            EXPECT_LT(nSteps, DAY_STEPS);
            EXPECT_TRUE(HaveTheArmiesMet(battle, bWereEngaged))
                << "ended at step " << nSteps << " before the armies met";
        }
}
