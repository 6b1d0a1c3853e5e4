// Two armies of units without divisions on an open field, stepped as the battle steps them: the
// battalions refresh what they know of the enemy, the battlefield refreshes the units'
// close-to-enemies flags, every unit acts in list order, then the projectiles fly. Each side is one
// test army with one division and one battalion that hands orders to its units the way a battalion
// does. A hash of the state after each step (every unit's position, facing, health, morale and
// action, and the default random stream) lets two runs be compared step by step.
#pragma once

#include "battlefield/BattlefieldFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/BattlefieldProjectileField.h"
#include "units/ProjectileList.h"
#include "units/UnitFixtures.h"

#include <cstring>
#include <memory>
#include <vector>

// A battalion that knows its units and the living enemies, feels threatened whenever an enemy lives,
// and gives its units their orders.
class CHarnessBattalion : public CTestBattalionOfUnits
{
public:
    const CUnitList* GetUnitList() const override { return &m_Units; }
    float GetThreatLevel() const override { return m_NearEnemies.IsEmpty() ? 0.0f : 1.0f; }
    void AppendFarFrontHostiles(CUnitList& out) const override { out.AppendUnique(m_NearEnemies); }
    // The order becomes the unit's next order; the unit plans its route to it now, or at its next
    // think.
    bool GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool, bool bNow, int32_t nBusyFrames, int32_t, int32_t,
                       bool bStraightRoute) override
    {
        std::unique_ptr<COrder> pOwned(pOrder);
        if (!pUnit || !pOrder || pUnit->IsEliminated())
            return false;
        pUnit->m_NextOrder.CopyValues(*pOrder);
        pUnit->m_nBusyFrames = nBusyFrames;
        pUnit->m_bHeld = false;
        if (bNow)
        {
            pUnit->PlanRoute(bStraightRoute);
            pUnit->NextAction();
        }
        else
            pUnit->m_bReplanRoute = true;
        return true;
    }

    CUnitList m_Units;
};

struct SUnitSide
{
    explicit SUnitSide(int32_t nIndex)
    {
        army.m_nIndex = nIndex;
        army.m_bHuman = false;
        army.m_nCivilization = 9;
        division.m_nNo = 1;
        division.m_pArmy = &army;
        battalion.m_nNo = 1;
        battalion.m_pDivision = &division;
        battalion.m_dCommandFactor = 0.5;
        // A small army-wide bonus: without one a division of three units or fewer loses 100 morale
        // at every think, and a duel would end in flight.
        army.m_dMoraleBonus = 1.0;
    }

    CTestArmyOfUnits army;
    CTestDivisionOfUnits division;
    CHarnessBattalion battalion;
};

class CUnitBattleHarness
{
public:
    static constexpr int32_t FIELD_CELLS = 200;

    explicit CUnitBattleHarness(DWORD dwSeed) : m_aSides{SUnitSide(0), SUnitSide(1)}, m_ProjectileField(m_Field)
    {
        g_nFrame = 0;
        MATH_SeedRandomStream(0, dwSeed);
        MakeOpenField(m_Field, FIELD_CELLS, FIELD_CELLS, 50);
        const CRect2i whole(0, 0, FIELD_CELLS * FIELD_CELL, FIELD_CELLS * FIELD_CELL);
        for (SUnitSide& side : m_aSides)
        {
            // The battalion's ground is the whole field: nobody is sent back to it.
            side.battalion.m_OwnGround = whole;
            side.battalion.m_Position = whole.GetCenter();
            side.division.m_OwnGround = whole;
            // The division's order aims at the middle of the field, where the fight is: a unit far
            // from its division's target breaks off its fights.
            side.division.m_OrderTarget = whole.GetCenter();
        }
        CUnit::SetBattleProjectiles(&m_Projectiles);
    }
    ~CUnitBattleHarness()
    {
        CUnit::SetBattleProjectiles(nullptr);
        m_Projectiles.RemoveAll();
        for (auto& pUnit : m_Units)
            m_Field.UpdateUnitCells(
                CRect2i(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE),
                pUnit.get());
        m_Units.clear();
        CUnit::FreeFiringTables();
        g_nFrame = 0;
    }
    CUnitBattleHarness(const CUnitBattleHarness&) = delete;
    CUnitBattleHarness& operator=(const CUnitBattleHarness&) = delete;

    // A unit of the side standing at the point, facing the facing; its number is its think slot.
    CUnit* AddUnit(int32_t nSide, int32_t nUnitNo, int32_t nKind, const CPoint2i& pt, const COrientation& facing)
    {
        SUnitSide& side = m_aSides[nSide];
        m_Units.push_back(std::make_unique<CUnit>(nUnitNo, &m_Field, pt, facing, nKind, &side.battalion));
        CUnit* pUnit = m_Units.back().get();
        pUnit->SetAnimationRanges();
        // It holds its place: its order is its own spot.
        pUnit->m_NextOrder.Set(__LINE__, __FILE__, 1, pt, -1, facing, ORDER_NONE, -1, -1);
        pUnit->m_Action.Set(11, pt, facing);
        pUnit->SetDesiredFacing(facing);
        m_Field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit);
        side.battalion.m_Units.AddTail(pUnit);
        if (!side.division.m_pLeader)
            side.division.m_pLeader = pUnit;
        m_AllUnits.AddTail(pUnit);
        return pUnit;
    }

    // Every unit exists: the firing table of their shot speeds is built.
    void Ready() { CUnit::BuildFiringTables(); }

    // The side's unit goes for the point, attacking what it meets.
    void SendToAttack(CUnit* pUnit, const CPoint2i& pt)
    {
        const COrientation facing(pUnit->GetPosition(), pt);
        pUnit->m_NextOrder.Set(__LINE__, __FILE__, 1, pt, -1, facing, ORDER_NONE, -1, -1);
        pUnit->m_bHeld = false;
        pUnit->PlanRoute(false);
        pUnit->NextAction();
    }

    // One simulation step.
    void Step()
    {
        for (SUnitSide& side : m_aSides)
        {
            side.battalion.m_NearEnemies.RemoveAll();
            side.division.m_nUnitCount = 0;
        }
        for (CUnit* pUnit : m_AllUnits)
        {
            if (!pUnit->IsActive() || pUnit->IsEliminated() || pUnit->GetHealth() <= 0)
                continue;
            SUnitSide& own = m_aSides[pUnit->GetArmyIndex()];
            ++own.division.m_nUnitCount;
            m_aSides[1 - pUnit->GetArmyIndex()].battalion.m_NearEnemies.AddTail(pUnit);
        }
        for (CUnit* pUnit : m_AllUnits)
            pUnit->SetCloseToEnemies(pUnit->IsEngaged() || pUnit->GetBattalionThreat() > 0.01f);
        m_AllUnits.ActionAll();
        // The shots readied leave at their release, then everything in the air flies.
        m_Projectiles.ReleaseReadiedShots(0);
        m_Projectiles.StepAll(m_ProjectileField);
        ++g_nFrame;
    }

    // The units of the side still fighting: active, alive and not fleeing.
    int32_t CountFighting(int32_t nSide) const
    {
        int32_t n = 0;
        for (const CUnit* pUnit : m_AllUnits)
            if (pUnit->GetArmyIndex() == nSide && pUnit->IsActive() && !pUnit->IsEliminated() &&
                pUnit->GetHealth() > 0 && pUnit->GetActionType() != 5)
                ++n;
        return n;
    }

    uint64_t Hash() const
    {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* p, size_t n)
        {
            const auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ b[i]) * 1099511628211ull;
        };
        for (const CUnit* pUnit : m_AllUnits)
        {
            const double x = pUnit->GetPositionX();
            const double y = pUnit->GetPositionY();
            const float f = pUnit->GetOrientation().GetAngle();
            const int32_t nHealth = pUnit->GetHealth();
            const double dMorale = pUnit->m_fMorale;
            const int32_t nAction = pUnit->GetActionType();
            mix(&x, sizeof x);
            mix(&y, sizeof y);
            mix(&f, sizeof f);
            mix(&nHealth, sizeof nHealth);
            mix(&dMorale, sizeof dMorale);
            mix(&nAction, sizeof nAction);
        }
        const CRandStream& stream = MATH_GetRandomStream(0);
        const DWORD dwState = stream.GetState();
        const int32_t nDraws = stream.GetDraws();
        mix(&dwState, sizeof dwState);
        mix(&nDraws, sizeof nDraws);
        return h;
    }

    CBattlefield& GetField() { return m_Field; }
    const CUnitList& GetUnits() const { return m_AllUnits; }
    CProjectileList& GetProjectiles() { return m_Projectiles; }
    SUnitSide& GetSide(int32_t n) { return m_aSides[n]; }

private:
    CBattlefield m_Field;
    SUnitSide m_aSides[2];
    std::vector<std::unique_ptr<CUnit>> m_Units;
    CUnitList m_AllUnits;
    CProjectileList m_Projectiles;
    CBattlefieldProjectileField m_ProjectileField;
};
