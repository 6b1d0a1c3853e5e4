// A headless battle of divisions on a flat open field: two computer armies of one division each,
// built as an army builds them (generals made on the battle's seed, commanders applied, the initial
// strength stored), and the step of the battle in its order: the armies' perimeter pass, the
// divisions, the battalions, the units. The battle hashes what its divisions, battalions and units
// are and do, for same-seed comparisons.
#pragma once

#include "DivisionFixtures.h"

#include "divisions/Battalion.h"
#include "divisions/DivList.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <memory>
#include <vector>

// A computer army of divisions: it passes orders on as the division's army does, tells its
// divisions about the enemy's, and gives its units the steadiness of fresh troops.
class CDivisionBattleArmy : public CNeutralDivisionArmy
{
public:
    static constexpr double MORALE_BONUS = 1000.0;

    CDivisionBattleArmy(int32_t nIndex, const COrientation& facing) : m_nIndex(nIndex), m_Facing(facing) {}
    int32_t GetArmyIndex() const override { return m_nIndex; }
    // A civilization with built-in unit values: without a unit-type table the units take those.
    int32_t GetCivilization() const override { return 9; }
    bool IsEngaged() const override { return true; }
    COrientation GetArmyFacing() const override { return m_Facing; }
    double GetMoraleBonus() const override { return MORALE_BONUS; }
    int32_t GetDivisionCount() const override { return static_cast<int32_t>(m_Divisions.size()); }
    int32_t GetHostileDivisionCount() const override
    {
        return m_pEnemy ? static_cast<int32_t>(m_pEnemy->m_Divisions.size()) : 0;
    }
    int32_t GetEventsLeft(EBattleEvent event) const override { return m_anEventsLeft[event]; }
    void SpendEvent(EBattleEvent event) override { --m_anEventsLeft[event]; }
    void GetEnemyDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving,
                           bool bSkipEliminated) const override
    {
        if (!m_pEnemy)
            return;
        for (CDivision* pDivision : m_pEnemy->m_Divisions)
            if (!(bSkipDelayed && pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT) &&
                !(bSkipWithoutLiving && !pDivision->m_bHasLivingBattalions) &&
                !(bSkipEliminated && pDivision->m_bEliminated))
                out.Add(pDivision);
    }
    void OnDivisionEliminated(CDivision* pDivision) override { pDivision->m_bEliminated = true; }
    void CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                        std::vector<CBattlefieldUnit*>& units) const override
    {
        for (CDivision* pDivision : m_Divisions)
            pDivision->CollectMembers(divisions, battalions, units);
    }

    int32_t m_nIndex;
    COrientation m_Facing;
    const CDivisionBattleArmy* m_pEnemy = nullptr;
    // Rally, break and fall-back.
    int32_t m_anEventsLeft[3] = {1, 2, 2};
    std::vector<CDivision*> m_Divisions;
};

class CDivisionBattle
{
public:
    static constexpr int32_t FIELD_SIZE = 6000;
    static constexpr int32_t TROOPS = 600;

    // Two armies of one division each, 1600 apart across the middle of the field: army 0 faces
    // south, army 1 north.
    explicit CDivisionBattle(uint32_t nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        g_nFrame = 0;
        MakeOpenField(m_Field, FIELD_SIZE / FIELD_CELL, FIELD_SIZE / FIELD_CELL);
        m_Formations.m_BattFormations.AddTail(new CBattFormation(SDivisionOwners::BATT_FORMATION_ID));
        m_Formations.m_DivFormations.AddTail(new CDivFormation(SDivisionOwners::FORMATION_ID));
        m_apArmies[0] = new CDivisionBattleArmy(0, COrientation(16, 8));
        m_apArmies[1] = new CDivisionBattleArmy(1, COrientation(16, 0));
        m_apArmies[0]->m_pEnemy = m_apArmies[1];
        m_apArmies[1]->m_pEnemy = m_apArmies[0];
        const CPoint2i aPositions[2] = {CPoint2i(3000, 2200), CPoint2i(3000, 3800)};
        for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        {
            // Bold generals: a division breaks on its losses, not at the first sight of the enemy.
            m_Generals.push_back(std::make_unique<CPerson>(true));
            CPerson& general = *m_Generals.back();
            general.m_nUnitType = 0;
            general.m_nTroops = TROOPS;
            general.m_nLeadership = 30;
            general.m_nCombatSkill = 40 + 10 * nArmy;
            general.m_fBoldness = 1.0f;
            CDivInfo info;
            info.m_pArmy = m_apArmies[nArmy];
            info.m_pGeneral = &general;
            info.m_pFormation = m_Formations.m_DivFormations.GetFormation(SDivisionOwners::FORMATION_ID);
            info.m_Position = aPositions[nArmy];
            info.m_Facing = m_apArmies[nArmy]->m_Facing;
            m_Divisions.push_back(std::make_unique<CDivision>(1, &m_Field, &m_Formations, &info, nullptr));
            CDivision& division = *m_Divisions.back();
            m_apArmies[nArmy]->m_Divisions.push_back(&division);
            m_DivList.Add(&division);
            for (CBattalion* pBattalion : division.m_BattList)
                for (CUnit* pUnit : pBattalion->m_Units)
                {
                    pUnit->SetAnimationRanges();
                    m_AllUnits.AddTail(pUnit);
                }
        }
        for (CDivisionBattleArmy* pArmy : m_apArmies)
            m_Field.AddArmy(pArmy);
        for (auto& pDivision : m_Divisions)
        {
            pDivision->ApplyCommanders(1.0, 1.0);
            pDivision->StoreInitialStrength();
            pDivision->m_nMorale = pDivision->CalculateMorale();
        }
    }
    ~CDivisionBattle()
    {
        m_Divisions.clear();
        g_nFrame = 0;
    }
    CDivisionBattle(const CDivisionBattle&) = delete;
    CDivisionBattle& operator=(const CDivisionBattle&) = delete;

    // Each division attacks the other.
    void OrderAttacks()
    {
        m_Divisions[0]->AttackDivision(m_Divisions[1].get(), true);
        m_Divisions[1]->AttackDivision(m_Divisions[0].get(), true);
    }

    // One simulation step: the perimeter pass, the divisions, the battalions, the battlefield's
    // close-to-enemies flags, every unit.
    void Step()
    {
        FillPerimeters();
        m_DivList.Action();
        for (auto& pDivision : m_Divisions)
            for (CBattalion* pBattalion : pDivision->m_BattList)
                pBattalion->Action();
        m_Field.UpdateUnitCloseToEnemiesFlags();
        m_AllUnits.ActionAll();
        ++g_nFrame;
    }

    // A division has broken: it retreats, is out of the battle, or most of its units flee.
    bool IsBroken(const CDivision& division) const
    {
        return division.m_Order.m_nType == ORDER_RETREAT || division.m_bEliminated ||
               (division.m_dwFlags & CDivision::FLAG_FLEEING) != 0;
    }
    // The army whose division broke first, -1 while both stand.
    int32_t GetBrokenArmy() const
    {
        for (int32_t i = 0; i < 2; ++i)
            if (IsBroken(*m_Divisions[static_cast<size_t>(i)]))
                return i;
        return -1;
    }

    // FNV-1a over what every division, battalion and unit is and does.
    uint64_t Hash() const
    {
        uint64_t h = 14695981039346656037ull;
        auto mix = [&h](const void* p, size_t n)
        {
            const auto* pBytes = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ pBytes[i]) * 1099511628211ull;
        };
        for (const auto& pDivision : m_Divisions)
        {
            const int32_t aState[] = {
                pDivision->m_Position.x,          pDivision->m_Position.y,     pDivision->m_nMorale,
                pDivision->m_Order.m_nType,       pDivision->m_Action.m_nType, pDivision->m_Action.m_ptTarget.x,
                pDivision->m_Action.m_ptTarget.y, pDivision->m_bBusy ? 1 : 0,  pDivision->m_bShaken ? 1 : 0};
            mix(aState, sizeof(aState));
            for (const CBattalion* pBattalion : pDivision->m_BattList)
            {
                const int32_t aBattalion[] = {pBattalion->m_Action.GetType(), pBattalion->m_Action.m_ptTarget.x,
                                              pBattalion->m_Action.m_ptTarget.y, pBattalion->m_nUnitCount};
                mix(aBattalion, sizeof(aBattalion));
            }
        }
        for (const CUnit* pUnit : m_AllUnits)
        {
            const double aValues[] = {pUnit->m_vPosition.x, pUnit->m_vPosition.y, pUnit->m_fMorale};
            mix(aValues, sizeof(aValues));
            const float fFacing = pUnit->GetOrientation().GetAngle();
            mix(&fFacing, sizeof(fFacing));
            const int32_t aState[] = {pUnit->m_nHealth, pUnit->GetActionType(), pUnit->m_bAlive ? 1 : 0};
            mix(aState, sizeof(aState));
        }
        return h;
    }

    CDivision& GetDivision(int32_t nArmy) { return *m_Divisions[static_cast<size_t>(nArmy)]; }
    const CUnitList& GetUnits() const { return m_AllUnits; }

private:
    // The armies' perimeter pass: every division and battalion in the battle lays out its
    // perimeters, and every unit not eliminated goes into the lists of the parts that hold its centre.
    void FillPerimeters()
    {
        for (auto& pDivision : m_Divisions)
        {
            if (pDivision->m_bEliminated)
                continue;
            pDivision->SetPerimeters(CRect2i());
            SortUnits(pDivision->m_aPerimeters, pDivision->m_aHostileUnits, pDivision->m_aFriendlyUnits,
                      pDivision->m_nArmyIndex);
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                if (pBattalion->m_bEliminated)
                    continue;
                pBattalion->SetPerimeters(CRect2i());
                SortUnits(pBattalion->m_aPerimeters, pBattalion->m_aHostileUnits, pBattalion->m_aFriendlyUnits,
                          pDivision->m_nArmyIndex);
            }
        }
    }

    template <size_t K, size_t P>
    void SortUnits(const CRect2i (&perimeters)[K][P], CUnitList (&hostile)[K][P], CUnitList (&friendly)[K][P],
                   int32_t nArmyIndex) const
    {
        for (CUnit* pUnit : m_AllUnits)
        {
            if (pUnit->m_bEliminated)
                continue;
            const CPoint2i centre = pUnit->GetBoundingRect().GetCenter();
            const bool bAllied = pUnit->GetArmyIndex() == nArmyIndex;
            for (size_t k = 0; k < K; ++k)
                for (size_t p = 0; p < P; ++p)
                {
                    const CRect2i& rc = perimeters[k][p];
                    if (centre.x >= rc.left && centre.x < rc.right && centre.y >= rc.top && centre.y < rc.bottom)
                        (bAllied ? friendly : hostile)[k][p].AddTail(pUnit);
                }
        }
    }

    // Destroyed last: the units leave its cells as they go.
    CBattlefield m_Field;
    CFormationSet m_Formations;
    CDivisionBattleArmy* m_apArmies[2] = {}; // owned by the field
    std::vector<std::unique_ptr<CPerson>> m_Generals;
    std::vector<std::unique_ptr<CDivision>> m_Divisions;
    CDivList m_DivList;
    CUnitList m_AllUnits;
};
