// An army and a division that also answer what a battalion's perimeters, engagement and morale ask
// (light, formation, enemy leaders, flags, attack target, commander values, eliminations), and a
// side of the battle built of them. Two sides of different army indices make each other's hostiles.
#pragma once

#include "BattalionFixtures.h"

#include <map>
#include <memory>
#include <vector>

class CSurroundingsArmy : public CTestBattalionArmy
{
public:
    double GetLightFactor() const override { return m_dLight; }
    CUnit* GetGeneralUnit() const override { return m_pGeneralUnit; }
    const CBattalionArmy* GetBattleArmy(int32_t n) const override
    {
        return n >= 0 && n < MAX_BATTLE_ARMIES ? m_apArmies[n] : nullptr;
    }
    CFlag* GetBattleFlag(int32_t n) const override { return n >= 0 && n < FLAGS_PER_ARMY ? m_apFlags[n] : nullptr; }
    CUnit* GetEnemyGeneralUnit() const override { return m_pEnemyGeneral; }
    void CollectEnemyLeaderUnitsWithinRadius(const CPoint2i& pt, int32_t nRadius, CUnitList& out) const override
    {
        for (CUnit* pLeader : m_EnemyLeaders)
        {
            const int64_t dx = pLeader->GetPosition().x - pt.x, dy = pLeader->GetPosition().y - pt.y;
            if (dx * dx + dy * dy <= static_cast<int64_t>(nRadius) * nRadius)
            {
                pLeader->m_nSortKey = static_cast<int32_t>(dx * dx + dy * dy);
                out.InsertSorted(pLeader);
            }
        }
    }
    CPoint2i GetAttackTargetPoint(const CPoint2i& ptDefault) const override
    {
        return m_bHasAttackTarget ? m_ptAttackTarget : ptDefault;
    }

    double m_dLight = 1.0;
    CUnit* m_pGeneralUnit = nullptr;
    const CBattalionArmy* m_apArmies[MAX_BATTLE_ARMIES] = {};
    CFlag* m_apFlags[FLAGS_PER_ARMY] = {};
    CUnit* m_pEnemyGeneral = nullptr;
    CUnitList m_EnemyLeaders;
    bool m_bHasAttackTarget = false;
    CPoint2i m_ptAttackTarget;
};

class CSurroundingsDivision : public CTestBattalionDivision
{
public:
    int32_t GetFormationID() const override { return m_nFormationID; }
    bool IsActionReached() const override { return m_bActionReached; }
    void OnBattalionEliminated(CBattalion* pBattalion) override { m_Eliminated.push_back(pBattalion); }
    bool GetCommanderValues(const CPerson* pPerson, int32_t, SCommanderValues* pValues) const override
    {
        const auto it = m_Commanders.find(pPerson);
        if (it == m_Commanders.end())
            return false;
        *pValues = it->second;
        return true;
    }

    int32_t m_nFormationID = -1;
    bool m_bActionReached = false;
    std::vector<CBattalion*> m_Eliminated;
    std::map<const CPerson*, SCommanderValues> m_Commanders;
};

// One army of the given index with one division; makes its battalions.
struct SBattleSide
{
    explicit SBattleSide(int32_t nArmyIndex = 0, int32_t nDivisionNo = 1)
    {
        army.m_nIndex = nArmyIndex;
        division.m_nNo = nDivisionNo;
        division.m_pArmy = &army;
        formations.m_BattFormations.AddTail(new CBattFormation(SBattalionOwners::FORMATION_ID));
    }

    std::unique_ptr<CBattalion> MakeBattalion(int32_t nType, int32_t nUnits, CPoint2i position = CPoint2i(1000, 1000),
                                              int32_t nBattalionNo = 1)
    {
        CBattalionInfo info;
        info.m_ptPosition = position;
        info.m_nFormationID = SBattalionOwners::FORMATION_ID;
        info.m_pDivision = &division;
        info.m_nBattalionType = nType;
        info.m_nUnitCount = nUnits;
        return std::make_unique<CBattalion>(nBattalionNo, nullptr, &formations, info);
    }

    CSurroundingsArmy army;
    CSurroundingsDivision division;
    CFormationSet formations;
};

// Puts the unit at the point with a small bounding rectangle around it (there is no battlefield to
// keep the rectangle).
inline void PutUnitAt(CUnit& unit, const CPoint2i& pt)
{
    unit.SetPosition(pt, false);
    unit.SetOccupiedRect(CRect2i(pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4));
}
