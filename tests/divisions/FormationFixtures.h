// Formation sets for the tests: every kind of formation with values away from its defaults, and
// edition switching that restores the running edition.
#pragma once

#include "divisions/FormationSet.h"
#include "support/EditionScope.h"

inline CBattleConditionFormation* MakeCondition(int32_t nTarget)
{
    auto* pCondition = new CBattleConditionFormation;
    pCondition->m_szName.SetText("Hold the ridge");
    pCondition->m_fMinRatioA = 1.5f;
    pCondition->m_nMaxDistance = 3000;
    pCondition->m_nTargetFormationID = nTarget;
    pCondition->m_bCondFlag = 1;
    return pCondition;
}

// Three battalion, three division (one child of another) and three army formations.
inline void FillFormationSet(CFormationSet& set)
{
    for (int32_t id = 1; id <= 3; ++id)
    {
        auto* pBatt = new CBattFormation(id);
        pBatt->m_aptSlot[5] = CPoint2i(id * 7, -id * 3);
        pBatt->m_nWidth = 100 + id; // stored as given, not recomputed
        set.m_BattFormations.AddTail(pBatt);

        auto* pDiv = new CDivFormation(id * 2);
        pDiv->m_anSlotValue[2] = id;
        pDiv->m_aSlotFacing[1].SetAngle(45.0f * id);
        pDiv->m_nParentID = id == 3 ? 2 : -1;
        pDiv->AddBattleCondition(MakeCondition(id));
        set.m_DivFormations.AddTail(pDiv);

        auto* pArmy = new CArmyFormation(id);
        pArmy->SetName(id == 2 ? "Crescent 100% wide" : "Wedge");
        pArmy->m_nSizeClass = static_cast<BYTE>(id - 1);
        pArmy->m_dwUnitTypeMask = 0x1000u << id;
        pArmy->m_abySlotDivision[id] = static_cast<BYTE>(id);
        pArmy->m_anSlotParams[11][3] = 77;
        pArmy->m_anSlotValueC[4] = 9;
        pArmy->m_anSlotValueD[4] = 8;
        pArmy->m_nBattlefieldID = 12;
        pArmy->m_BaseFacing.SetAngle(90.0f);
        pArmy->m_aPlanPairs[1].nID = 4;
        pArmy->m_aPlanPairs[1].fWeight = 0.25f;
        pArmy->m_nBaseFacing = id % 4;
        pArmy->AddBattleCondition(MakeCondition(-2));
        set.m_ArmyFormations.AddTail(pArmy);
    }
}
