// An army for division tests that keeps plain values a test sets and records what divisions report
// to it, and a set-up that builds divisions of it on a formation set of its own.
#pragma once

#include "NeutralOwners.h"
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/DivList.h"
#include "divisions/Division.h"
#include "divisions/DivisionOwners.h"
#include "divisions/FormationSet.h"
#include "persons/Person.h"

#include <memory>
#include <vector>

class CTestDivisionArmy : public CNeutralDivisionArmy
{
public:
    int32_t GetArmyIndex() const override { return m_nIndex; }
    int32_t GetRelation(int32_t nArmyIndex) const override
    {
        return nArmyIndex == m_nIndex || nArmyIndex == m_nAlly ? RELATION_ALLIED : RELATION_HOSTILE;
    }
    CPerson* GetGeneral() const override { return m_pCommander; }
    bool HasSetupFlag() const override { return m_bSetupFlag; }
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }
    int32_t GetSideValue() const override { return m_nSideValue; }
    void SetCommander(CPerson* pPerson) override { m_pCommander = pPerson; }
    CRect2i GetZoneRect(int32_t nZone) const override
    {
        return nZone >= 0 && nZone < ZONE_COUNT ? m_aZones[nZone] : CRect2i();
    }
    void GetEnemyDivisions(CDivList& out, bool bSkipDelayed, bool bSkipWithoutLiving,
                           bool bSkipEliminated) const override
    {
        for (CDivision* pDivision : m_Enemies)
        {
            if ((bSkipDelayed && pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT) ||
                (bSkipWithoutLiving && !pDivision->m_bHasLivingBattalions) ||
                (bSkipEliminated && pDivision->m_bEliminated))
                continue;
            out.Add(pDivision);
        }
    }
    void OnDivisionEliminated(CDivision* pDivision) override
    {
        if (!pDivision->m_bEliminated)
            m_Eliminated.push_back(pDivision);
        pDivision->m_bEliminated = true;
    }
    void PostDivisionPopupMessage(CDivision* pDivision, DWORD dwAbilityBit, int32_t nMessageIndex) override
    {
        m_Messages.push_back({pDivision, dwAbilityBit, nMessageIndex});
    }

    struct SMessage
    {
        CDivision* m_pDivision;
        DWORD m_dwAbilityBit;
        int32_t m_nIndex;
    };

    int32_t m_nIndex = 0;
    // Another army index allied with this one (-1 none).
    int32_t m_nAlly = -1;
    int32_t m_nSideValue = 0;
    CPerson* m_pCommander = nullptr;
    bool m_bSetupFlag = false;
    int32_t m_nMoraleChange = 0;
    CRect2i m_aZones[ZONE_COUNT];
    std::vector<CDivision*> m_Enemies;
    std::vector<CDivision*> m_Eliminated;
    std::vector<SMessage> m_Messages;
};

// An army and a formation set whose division formation FORMATION_ID places its four battalions on
// slots of battalion formation 1 (the slots' default); makes divisions of generals it owns.
struct SDivisionOwners
{
    static constexpr int32_t FORMATION_ID = 3;
    static constexpr int32_t BATT_FORMATION_ID = 1;

    explicit SDivisionOwners(int32_t nArmyIndex = 0)
    {
        army.m_nIndex = nArmyIndex;
        formations.m_BattFormations.AddTail(new CBattFormation(BATT_FORMATION_ID));
        formations.m_DivFormations.AddTail(new CDivFormation(FORMATION_ID));
    }

    CDivFormation* GetFormation() const { return formations.m_DivFormations.GetFormation(FORMATION_ID); }

    // A general of the unit type with the troops; the owners keep him.
    CPerson* MakeGeneral(int32_t nUnitType, int32_t nTroops)
    {
        generals.push_back(std::make_unique<CPerson>(true));
        generals.back()->m_nUnitType = nUnitType;
        generals.back()->m_nTroops = nTroops;
        return generals.back().get();
    }

    std::unique_ptr<CDivision> MakeDivision(int32_t nDivNo, CPerson* pGeneral, CPoint2i position = CPoint2i(5000, 5000),
                                            CBattlefield* pField = nullptr)
    {
        CDivInfo info;
        info.m_pArmy = &army;
        info.m_pGeneral = pGeneral;
        info.m_pFormation = GetFormation();
        info.m_Position = position;
        return std::make_unique<CDivision>(nDivNo, pField, &formations, &info, nullptr);
    }

    // A division of a general of the type with the troops.
    std::unique_ptr<CDivision> MakeDivision(int32_t nDivNo, int32_t nUnitType, int32_t nTroops,
                                            CPoint2i position = CPoint2i(5000, 5000))
    {
        return MakeDivision(nDivNo, MakeGeneral(nUnitType, nTroops), position);
    }

    CTestDivisionArmy army;
    CFormationSet formations;
    std::vector<std::unique_ptr<CPerson>> generals;
};
