// A whole battle of the data tree for behaviour tests: the set-up fixture's armies, started as the
// battle screen starts them (CBattle::Init) and fought in passes of ten steps with the end tests
// after each, as the runner fights them. A test may look at the battle after every pass. The tests
// run inside the data tree (CSharedTreeTest).
#pragma once

#include "BattleRun.h"
#include "BattleSetups.h"
#include "battle/Battle.h"

#include <functional>
#include <memory>
#include <vector>

struct SRealBattleEnd
{
    CBattle::EEndSighting eEnd = CBattle::END_NONE;
    bool bBattleOver = false;
    // The armies of the winning side; empty without a winner.
    std::vector<int32_t> winners;
    int32_t nSteps = 0;
};

class CRealBattle
{
public:
    static constexpr int32_t STEPS_PER_PASS = 10;

    // Builds the set-up of the choice and starts the battle with the seed; false when it does not
    // start (the reason in GetStartError).
    bool Start(const SBattleSetupChoice& choice, DWORD dwSeed)
    {
        CBattleInfo setup;
        m_Fixture.Make(choice, setup);
        return Start(setup, dwSeed);
    }
    // Starts a battle of a set-up the test has filled itself (the fixture's persons stay alive).
    bool Start(CBattleInfo& setup, DWORD dwSeed)
    {
        Prepare(setup, dwSeed);
        return m_pBattle->Init();
    }
    // The battle of the set-up and the seed, not started yet: the test may hand it what the screen
    // hands it before Init, then calls Init itself.
    void Prepare(CBattleInfo& setup, DWORD dwSeed)
    {
        m_pBattle = std::make_unique<CBattle>(&setup);
        m_pBattle->SetSeed(dwSeed);
    }

    // Fights until the battle is over or a side has won, at most nMaxSteps steps; the call sees the
    // battle after every pass and may stop the fight by returning false. A pass is the runner's ten
    // steps unless the test gives its own number.
    SRealBattleEnd Fight(int32_t nMaxSteps, const std::function<bool(CBattle&)>& afterPass = {},
                         int32_t nStepsPerPass = STEPS_PER_PASS)
    {
        SRealBattleEnd end;
        DWORD dwNow = 0;
        CBattle& battle = *m_pBattle;
        while (end.nSteps < nMaxSteps)
        {
            for (int32_t i = 0; i < nStepsPerPass && end.nSteps < nMaxSteps; ++i)
            {
                battle.ProcessFrame();
                ++end.nSteps;
                dwNow += CBattle::STEP_MS;
            }
            end.eEnd = battle.CheckEnd(dwNow);
            if (afterPass && !afterPass(battle))
                break;
            if (battle.m_bBattleOver || end.eEnd == CBattle::END_VICTORY || end.eEnd == CBattle::END_DEFEAT)
                break;
        }
        end.bBattleOver = battle.m_bBattleOver;
        end.winners = BR_FindWinners(battle, end.eEnd);
        return end;
    }

    CBattle& GetBattle() { return *m_pBattle; }
    CBattleSetupFixture& GetFixture() { return m_Fixture; }

private:
    // The persons of the set-up outlive the battle that leads them.
    CBattleSetupFixture m_Fixture;
    std::unique_ptr<CBattle> m_pBattle;
};
