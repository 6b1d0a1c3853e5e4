// Two or more armies on the open field for the tests of the battle AI's main step, stance choice and
// general's divisions: each army knows the others, and the default stream can be seeded so that its
// next draws are the ones a test scripts.
#pragma once

#include "army/Army.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"

#include "ArmyFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// One scripted draw: its range and the values it may take.
struct SScriptedDraw
{
    int32_t m_nLow;
    int32_t m_nHigh;
    std::function<bool(int32_t)> m_Accept;
};

inline SScriptedDraw DrawOf(int32_t nLow, int32_t nHigh, int32_t nValue)
{
    return {nLow, nHigh, [nValue](int32_t n) { return n == nValue; }};
}

// Seeds the default stream so that its next draws are accepted, in order; false when no seed does.
inline bool SeedForDraws(const std::vector<SScriptedDraw>& draws)
{
    for (DWORD nSeed = 1; nSeed < 2000000; ++nSeed)
    {
        CRandStream stream(nSeed, 0);
        bool bGood = true;
        for (const SScriptedDraw& draw : draws)
            if (!draw.m_Accept(MATH_ScaleRandomValue(stream.Next(), draw.m_nLow, draw.m_nHigh)))
            {
                bGood = false;
                break;
            }
        if (bGood)
        {
            MATH_SeedRandomStream(0, nSeed);
            return true;
        }
    }
    return false;
}

// Armies 0 and 1 (hostile to each other, each facing north at its own set-up point), each with the
// divisions of the slots asked for; army 0 is the one under test.
class CArmyAITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 1);
    }
    void TearDown() override { g_nFrame = 0; }

    CArmy& Build(int32_t nIndex, std::initializer_list<int32_t> slots, bool bHuman = false,
                 CPoint2i position = CPoint2i(3000, 3000))
    {
        auto pOwners = std::make_unique<SArmyOnField>();
        pOwners->AddGenerals(slots);
        pOwners->info.m_ptPosition = position;
        pOwners->info.m_Player.m_eType = bHuman ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
        SArmyOnField::SetRelations(pOwners->info, nIndex, {});
        m_Armies.push_back(pOwners->Build(nIndex));
        m_Owners.push_back(std::move(pOwners));
        CArmy& army = *m_Armies.back();
        for (const auto& pOther : m_Armies)
        {
            pOther->m_apArmies[nIndex] = &army;
            army.m_apArmies[pOther->m_nArmyIndex] = pOther.get();
        }
        return army;
    }

    // Plants the two flags of the army at the points.
    void PlantFlags(CArmy& army, CPoint2i flag0, CPoint2i flag1)
    {
        m_Flags.push_back(std::make_unique<CFlag>(0, 1, flag0, &army));
        army.m_apFlags[0] = m_Flags.back().get();
        m_Flags.push_back(std::make_unique<CFlag>(0, 2, flag1, &army));
        army.m_apFlags[1] = m_Flags.back().get();
    }

    static CDivision* Division(CArmy& army, int32_t nNo) { return army.m_DivList.GetDivision(nNo, false, false); }

    static void SetUnitMorale(CArmy& army, double dMorale)
    {
        for (CDivision* pDivision : army.m_DivList)
            for (CBattalion* pBattalion : pDivision->m_BattList)
                for (CUnit* pUnit : pBattalion->m_Units)
                    pUnit->m_fMorale = dMorale;
    }

    static int32_t CountMessages(const CArmy& army, int32_t nMessageID)
    {
        int32_t n = 0;
        for (const CPopupMsgDataSet* pRecord : army.m_PopupMsgList)
            if (pRecord->m_nMessageID == nMessageID)
                ++n;
        return n;
    }

    std::vector<std::unique_ptr<SArmyOnField>> m_Owners;
    std::vector<std::unique_ptr<CArmy>> m_Armies;
    std::vector<std::unique_ptr<CFlag>> m_Flags;
};
