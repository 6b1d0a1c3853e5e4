// A division and an army for battalion tests: they hold plain values that a test sets, and a
// small set-up that builds battalions of them on a formation set of its own.
#pragma once

#include "NeutralOwners.h"
#include "divisions/BattFormation.h"
#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/BattalionOwners.h"
#include "divisions/DivAction.h"
#include "divisions/FormationSet.h"
#include "units/Unit.h"

#include <memory>

class CTestBattalionArmy : public CNeutralBattalionArmy
{
public:
    int32_t GetArmyIndex() const override { return m_nIndex; }
    int32_t GetRelation(int32_t nArmyIndex) const override
    {
        return nArmyIndex == m_nIndex || nArmyIndex == m_nAlly ? RELATION_ALLIED : RELATION_HOSTILE;
    }
    CPerson* GetGeneral() const override { return m_pGeneral; }
    bool HasSetupFlag() const override { return m_bSetupFlag; }
    bool HasResultsLossFlag() const override { return m_bResultsLossFlag; }
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }

    int32_t m_nIndex = 0;
    // Another army index allied with this one (-1 none).
    int32_t m_nAlly = -1;
    CPerson* m_pGeneral = nullptr;
    bool m_bSetupFlag = false;
    bool m_bResultsLossFlag = false;
    int32_t m_nMoraleChange = 0;
};

class CTestBattalionDivision : public CNeutralBattalionDivision
{
public:
    int32_t GetDivisionNo() const override { return m_nNo; }
    int32_t GetDivType() const override { return m_nDivType; }
    int32_t GetOrderType() const override { return m_nOrderType; }
    CPoint2i GetPosition() const override { return m_Position; }
    void AdjustMorale(int32_t nDelta) override { m_nMoraleChange += nDelta; }
    CBattalionArmy* GetBattalionArmy() const override { return m_pArmy; }
    CPerson* GetGeneral() const override { return m_pGeneral; }
    int32_t GetGroundClass() const override { return m_nGroundClass; }
    bool HasAssaultRoute() const override { return m_bAssaultRoute; }
    bool RoutesThroughGate() const override { return m_bRoutesThroughGate; }
    bool IsHoldingAction() const override { return m_bHoldAction; }
    const CDivAction* GetCurrentAction() const override { return &m_Action; }

    int32_t m_nNo = 1;
    int32_t m_nDivType = 0;
    int32_t m_nOrderType = ORDER_UNSET;
    CPoint2i m_Position = CPoint2i(0, 0);
    int32_t m_nMoraleChange = 0;
    CBattalionArmy* m_pArmy = nullptr;
    CPerson* m_pGeneral = nullptr;
    int32_t m_nGroundClass = 1;
    bool m_bAssaultRoute = false;
    bool m_bRoutesThroughGate = false;
    bool m_bHoldAction = false;
    CDivAction m_Action;
};

// An army, one of its divisions and a formation set whose battalion formation FORMATION_ID is the
// default one; makes battalions of that division.
struct SBattalionOwners
{
    static constexpr int32_t FORMATION_ID = 7;

    explicit SBattalionOwners(int32_t nDivisionNo = 1, int32_t nDivType = 0, int32_t nArmyIndex = 0)
    {
        army.m_nIndex = nArmyIndex;
        division.m_nNo = nDivisionNo;
        division.m_nDivType = nDivType;
        division.m_pArmy = &army;
        formations.m_BattFormations.AddTail(new CBattFormation(FORMATION_ID));
    }

    CBattFormation* GetFormation() const { return formations.m_BattFormations.GetFormation(FORMATION_ID); }

    std::unique_ptr<CBattalion> MakeBattalion(int32_t nBattalionNo, int32_t nType, int32_t nUnits,
                                              CPoint2i position = CPoint2i(1000, 1000), float fFacing = 0.0f,
                                              int32_t nFormationID = FORMATION_ID, CBattlefield* pField = nullptr)
    {
        CBattalionInfo info;
        info.m_ptPosition = position;
        info.m_Orientation.SetAngle(fFacing);
        info.m_nFormationID = nFormationID;
        info.m_pDivision = &division;
        info.m_nBattalionType = nType;
        info.m_nUnitCount = nUnits;
        return std::make_unique<CBattalion>(nBattalionNo, pField, &formations, info);
    }

    CTestBattalionArmy army;
    CTestBattalionDivision division;
    CFormationSet formations;
};

// Puts every unit of the battalion at the given points (in list order), in place and active.
inline void PlaceUnits(CBattalion& battalion, std::initializer_list<CPoint2i> points)
{
    int32_t i = 0;
    for (const CPoint2i& point : points)
        battalion.m_Units.GetAt(i++)->SetPosition(point, false);
}
