// A headless battle of battalions on a flat open field: two armies, one division each, battalions
// built the way their divisions build them, and the step of the battle in its order (the army's
// perimeter pass, the battalions, the units). The divisions hand orders to their battalions as a
// division does, count the battalions' reports and keep no orders of their own. The battle hashes
// what its units and battalions are and do, for same-seed comparisons.
#pragma once

#include "NeutralOwners.h"
#include "divisions/BattActionTypes.h"
#include "divisions/BattFormation.h"
#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/BattalionOwners.h"
#include "divisions/FormationSet.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class CBattleTestArmy : public CNeutralBattalionArmy
{
public:
    static constexpr double MORALE_BONUS = 1000.0;

    CBattleTestArmy(int32_t nIndex, const COrientation& facing) : m_nIndex(nIndex), m_Facing(facing) {}
    int32_t GetArmyIndex() const override { return m_nIndex; }
    bool IsEngaged() const override { return true; }
    COrientation GetArmyFacing() const override { return m_Facing; }
    // Steady troops: the bonus keeps fresh units above the rout threshold of leaderless ones.
    double GetMoraleBonus() const override { return MORALE_BONUS; }
    void CollectMembers(std::vector<CDivision*>&, std::vector<CBattalion*>& battalions,
                        std::vector<CBattlefieldUnit*>& units) const override
    {
        for (CBattalion* pBattalion : m_Battalions)
        {
            battalions.push_back(pBattalion);
            for (CUnit* pUnit : pBattalion->m_Units)
                units.push_back(pUnit);
        }
    }

    int32_t m_nIndex;
    COrientation m_Facing;
    std::vector<CBattalion*> m_Battalions;
};

// A division that hands its battalions their orders and counts their reports.
class CBattleTestDivision : public CNeutralBattalionDivision
{
public:
    CBattleTestDivision(CBattalionArmy* pArmy, int32_t nNo) : m_pArmy(pArmy), m_nNo(nNo) {}
    int32_t GetDivisionNo() const override { return m_nNo; }
    CBattalionArmy* GetBattalionArmy() const override { return m_pArmy; }
    int32_t GetOrderType() const override { return m_nOrderType; }
    CPoint2i GetPosition() const override { return m_Position; }
    bool IsActionReached() const override { return m_bActionReached; }
    void CheckActionDone() override { ++m_nReports; }
    void GiveBattalionOrder(int32_t nBattalionNo, COrder* pOrder, bool bClearQueue, bool bAdopt, bool bSetCurrent,
                            bool bMark) override
    {
        CBattalion* pBattalion = nBattalionNo >= 0 && nBattalionNo < static_cast<int32_t>(m_Battalions.size())
                                     ? m_Battalions[static_cast<size_t>(nBattalionNo)]
                                     : nullptr;
        if (!pBattalion)
        {
            delete pOrder;
            return;
        }
        if (bClearQueue)
            pBattalion->m_PendingOrders.DeleteAll(true);
        if (pBattalion->m_pBattlefield)
            pOrder->SetTargetPoint(
                pBattalion->m_pBattlefield->GetPassablePointEx(pOrder->GetTargetPoint(), pBattalion, 10000, 0),
                __LINE__, __FILE__);
        if (bSetCurrent)
        {
            pBattalion->m_PreviousOrder.SetEqualTo(__LINE__, __FILE__, &pBattalion->m_StandingOrder);
            pBattalion->m_StandingOrder.SetEqualTo(__LINE__, __FILE__, pOrder);
            pBattalion->m_bArrived = false;
            pBattalion->UpdateLeashDistance();
        }
        if (pBattalion->m_Action.GetType() == ORDER_UNSET)
        {
            CAction action;
            action.Set(pOrder->m_nType, pOrder->m_ptTarget, pOrder->m_Facing);
            pBattalion->m_Action.SetFrom(action, pBattalion->m_pFormation);
        }
        pBattalion->SetOrder(pOrder, bAdopt);
        if (bMark)
            pBattalion->m_bResumeStandingOrder = true;
    }

    CBattalionArmy* m_pArmy;
    int32_t m_nNo;
    int32_t m_nOrderType = ORDER_ATTACK;
    CPoint2i m_Position = CPoint2i(0, 0);
    bool m_bActionReached = false;
    int32_t m_nReports = 0;
    std::vector<CBattalion*> m_Battalions;
};

class CBattalionBattle
{
public:
    static constexpr int32_t FORMATION_ID = 7;
    static constexpr int32_t MARCHING_FORMATION_ID = 16;
    static constexpr size_t BATTALIONS_PER_DIVISION = 4;
    static constexpr int32_t CELL_SIZE = 50;
    static constexpr int32_t SLOT_SPACING = 24;
    // Fresh troops' morale; with the army's bonus it keeps them above the rout threshold.
    static constexpr double UNIT_MORALE = 1000.0;

    // A field of path cells each way, open but for the rows' walls ('#') when rows are given.
    CBattalionBattle(int32_t nFieldCells, uint32_t nSeed, const std::vector<std::string>& rows = {})
    {
        MATH_SeedRandomStream(0, static_cast<int32_t>(nSeed));
        g_nFrame = 0;
        if (rows.empty())
            MakeOpenField(m_Field, nFieldCells, nFieldCells, CELL_SIZE);
        else
            MakeField(m_Field, rows, CELL_SIZE);
        m_Formations.m_BattFormations.AddTail(MakeFormation(FORMATION_ID, 5));
        m_Formations.m_BattFormations.AddTail(MakeFormation(MARCHING_FORMATION_ID, 2));
        // Army 0 faces south, army 1 north; the field owns them.
        m_apArmies[0] = new CBattleTestArmy(0, COrientation(16, 8));
        m_apArmies[1] = new CBattleTestArmy(1, COrientation(16, 0));
    }
    ~CBattalionBattle()
    {
        m_Battalions.clear();
        if (!m_bDeployed)
            for (CBattleTestArmy* pArmy : m_apArmies)
                delete pArmy;
        g_nFrame = 0;
    }
    CBattalionBattle(const CBattalionBattle&) = delete;
    CBattalionBattle& operator=(const CBattalionBattle&) = delete;

    // A battalion of the army's last division, or of a new one when that has its four: its number
    // is the next one of the division, its units of the type's kind in the battalion formation
    // around the position.
    CBattalion& AddBattalion(int32_t nArmy, int32_t nType, int32_t nUnits, const CPoint2i& position,
                             const COrientation& facing)
    {
        auto& divisions = m_aDivisions[nArmy];
        if (divisions.empty() || divisions.back()->m_Battalions.size() >= BATTALIONS_PER_DIVISION)
            divisions.push_back(
                std::make_unique<CBattleTestDivision>(m_apArmies[nArmy], 1 + static_cast<int32_t>(divisions.size())));
        CBattleTestDivision& division = *divisions.back();
        CBattalionInfo info;
        info.m_ptPosition = position;
        info.m_Orientation = facing;
        info.m_nFormationID = FORMATION_ID;
        info.m_pDivision = &division;
        info.m_nBattalionType = nType;
        info.m_nUnitCount = nUnits;
        const auto nNumber = static_cast<int32_t>(division.m_Battalions.size());
        m_Battalions.push_back(std::make_unique<CBattalion>(nNumber, &m_Field, &m_Formations, info));
        CBattalion& battalion = *m_Battalions.back();
        division.m_Battalions.push_back(&battalion);
        m_apArmies[nArmy]->m_Battalions.push_back(&battalion);
        for (CUnit* pUnit : battalion.m_Units)
        {
            pUnit->SetAnimationRanges();
            pUnit->m_fMorale = UNIT_MORALE;
            m_AllUnits.AddTail(pUnit);
        }
        return battalion;
    }

    // Puts the armies on the field; once, after the battalions are added.
    void Deploy()
    {
        for (CBattleTestArmy* pArmy : m_apArmies)
            m_Field.AddArmy(pArmy);
        m_bDeployed = true;
    }

    // The division's order to one of its battalions: a new current order, handed over with
    // replacement.
    void Order(CBattalion& battalion, int32_t nType, const CPoint2i& target, const COrientation& facing)
    {
        auto& division = *static_cast<CBattleTestDivision*>(battalion.m_pDivision);
        division.GiveBattalionOrder(battalion.m_nBattalionNo,
                                    new COrder(__LINE__, __FILE__, nType, target, FORMATION_ID, facing), true, true,
                                    true, false);
    }

    // One simulation step: the perimeters and their lists, every battalion, the units' close-to-
    // enemies flags, every unit.
    void Step()
    {
        FillPerimeters();
        for (auto& pBattalion : m_Battalions)
            pBattalion->Action();
        for (CUnit* pUnit : m_AllUnits)
            pUnit->SetCloseToEnemies(pUnit->IsEngaged() || pUnit->GetBattalionThreat() > 0.01f);
        m_AllUnits.ActionAll();
        ++g_nFrame;
    }

    // The army's perimeter pass: every battalion still in the battle recomputes its perimeters, and
    // every unit not eliminated goes into the lists of the parts that hold its centre.
    void FillPerimeters()
    {
        for (auto& pBattalion : m_Battalions)
        {
            if (pBattalion->m_bEliminated)
                continue;
            pBattalion->SetPerimeters(CRect2i());
            // Units outside every part are passed over with one test.
            CRect2i reach = pBattalion->m_aPerimeters[0][0];
            for (const auto& parts : pBattalion->m_aPerimeters)
                for (const CRect2i& rc : parts)
                    reach = reach.GetUnion(rc);
            for (CUnit* pUnit : m_AllUnits)
            {
                const CPoint2i centre = pUnit->GetBoundingRect().GetCenter();
                if (!pUnit->m_bEliminated && centre.x >= reach.left && centre.x < reach.right &&
                    centre.y >= reach.top && centre.y < reach.bottom)
                    SortIntoPerimeters(*pBattalion, *pUnit);
            }
        }
    }

    // FNV-1a over what every unit and battalion is and does.
    uint64_t Hash() const
    {
        uint64_t h = 14695981039346656037ull;
        auto mix = [&h](const void* p, size_t n)
        {
            const auto* pBytes = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ pBytes[i]) * 1099511628211ull;
        };
        for (const CUnit* pUnit : m_AllUnits)
        {
            const double aValues[] = {pUnit->m_vPosition.x, pUnit->m_vPosition.y, pUnit->m_fMorale};
            mix(aValues, sizeof(aValues));
            const float fFacing = pUnit->GetOrientation().GetAngle();
            mix(&fFacing, sizeof(fFacing));
            const int32_t aState[] = {pUnit->m_nHealth, pUnit->GetActionType(), pUnit->m_NextOrder.m_nType,
                                      pUnit->m_bAlive ? 1 : 0};
            mix(aState, sizeof(aState));
        }
        for (const auto& pBattalion : m_Battalions)
        {
            const int32_t aState[] = {pBattalion->m_Action.GetType(), pBattalion->m_Action.m_ptTarget.x,
                                      pBattalion->m_Action.m_ptTarget.y, pBattalion->m_nHoldCounter,
                                      pBattalion->m_nUnitCount};
            mix(aState, sizeof(aState));
        }
        return h;
    }

    CBattlefield& GetField() { return m_Field; }
    // The army's first division.
    CBattleTestDivision& GetDivision(int32_t nArmy) { return *m_aDivisions[nArmy].front(); }
    const CUnitList& GetUnits() const { return m_AllUnits; }

private:
    // Ranks of the given width, the leader's slot in the middle of the front rank.
    static CBattFormation* MakeFormation(int32_t nID, int32_t nColumns)
    {
        auto* pFormation = new CBattFormation(nID);
        for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
            pFormation->m_aptSlot[i] =
                CPoint2i((i % nColumns - nColumns / 2) * SLOT_SPACING, (i / nColumns) * SLOT_SPACING);
        return pFormation;
    }

    static void SortIntoPerimeters(CBattalion& battalion, CUnit& unit)
    {
        const CPoint2i centre = unit.GetBoundingRect().GetCenter();
        const bool bAllied = battalion.m_pArmy &&
                             battalion.m_pArmy->GetRelation(unit.GetArmyIndex()) == CBattlefieldArmy::RELATION_ALLIED;
        for (int32_t k = 0; k < CBattalion::PERIMETER_COUNT; ++k)
            for (int32_t p = 0; p < CBattalion::PERIMETER_PARTS; ++p)
            {
                const CRect2i& rc = battalion.m_aPerimeters[k][p];
                if (centre.x >= rc.left && centre.x < rc.right && centre.y >= rc.top && centre.y < rc.bottom)
                    (bAllied ? battalion.m_aFriendlyUnits : battalion.m_aHostileUnits)[k][p].AddTail(&unit);
            }
    }

    // Destroyed last: the units leave its cells as they go.
    CBattlefield m_Field;
    CFormationSet m_Formations;
    CBattleTestArmy* m_apArmies[2] = {}; // owned by the field
    std::vector<std::unique_ptr<CBattleTestDivision>> m_aDivisions[2];
    std::vector<std::unique_ptr<CBattalion>> m_Battalions;
    CUnitList m_AllUnits;
    bool m_bDeployed = false;
};
