// A battalion on an open field whose orders to its units are recorded as they are given, and terrain
// objects for its side tasks.
#pragma once

#include "BattalionFixtures.h"
#include "battlefield/BattlefieldFixtures.h"
#include "battlefield/Terrain.h"
#include "foundation/RandStream.h"

#include <memory>
#include <vector>

// One order as the battalion handed it to a unit, before the unit's target was made reachable.
struct SGivenOrder
{
    CUnit* m_pUnit = nullptr;
    int32_t m_nType = 0;
    CPoint2i m_ptTarget;
    COrientation m_Facing;
    bool m_bNow = false;
    int32_t m_nBusyFrames = 0;
};

class CRecordingBattalion : public CBattalion
{
public:
    using CBattalion::CBattalion;

    bool GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames, int32_t nTag = 0,
                       int32_t nLine = 0, bool bStraightRoute = false) override
    {
        if (pOrder)
            m_Given.push_back({pUnit, pOrder->m_nType, pOrder->GetTargetPoint(), pOrder->m_Facing, bNow, nBusyFrames});
        return CBattalion::GiveUnitOrder(pUnit, pOrder, bCheck, bNow, nBusyFrames, nTag, nLine, bStraightRoute);
    }

    std::vector<SGivenOrder> OrdersTo(const CUnit* pUnit) const
    {
        std::vector<SGivenOrder> orders;
        for (const SGivenOrder& given : m_Given)
            if (given.m_pUnit == pUnit)
                orders.push_back(given);
        return orders;
    }

    std::vector<SGivenOrder> m_Given;
};

class CBattalionTestDivision : public CTestBattalionDivision
{
public:
    bool HasStoreOrderFlag() const override { return m_bStoreOrders; }
    bool m_bStoreOrders = false;
};

// A 3000 x 3000 open field, its owners and a battalion of them at (1500, 1500) facing north. The
// marching formation (id 16) stands beside the battalion's own one.
struct SBattalionOnField
{
    static constexpr int32_t MARCHING_ID = 16;

    explicit SBattalionOnField(int32_t nType = 0, int32_t nUnits = 5, CPoint2i position = CPoint2i(1500, 1500))
    {
        MakeOpenField(field, 300, 300, 100);
        MATH_SeedRandomStream(0, 12345);
        division.m_pArmy = &owners.army;
        division.m_nNo = 1;
        auto* pMarching = new CBattFormation(MARCHING_ID);
        for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
            pMarching->m_aptSlot[i] = CPoint2i(0, 30 * i);
        owners.formations.m_BattFormations.AddTail(pMarching);
        CBattalionInfo info;
        info.m_ptPosition = position;
        info.m_nFormationID = SBattalionOwners::FORMATION_ID;
        info.m_pDivision = &division;
        info.m_nBattalionType = nType;
        info.m_nUnitCount = nUnits;
        battalion = std::make_unique<CRecordingBattalion>(0, &field, &owners.formations, info);
        battalion->m_nLeashDistance = 150;
    }

    CUnit* Unit(int32_t i) const { return battalion->m_Units.GetAt(i); }

    // A terrain object of the type bits at the point, with a small footprint, in the field's cells.
    CTerrain* AddObject(DWORD dwType, CPoint2i at, std::initializer_list<CPoint2i> places = {})
    {
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, 100 + field.GetTerrainObjects().GetCount(), COrientation(), at,
                               CPoint2i(-1000, -1000));
        p->m_dwTypeFlags = dwType;
        p->LoadStates(nullptr, &field);
        for (int32_t i = 0; i < CTerrain::STATE_COUNT; ++i)
            if (p->GetStateAt(i))
                p->AddFootprintRect(CRect2i(at.x - 10, at.y - 10, at.x + 10, at.y + 10), i);
        for (const CPoint2i& place : places)
            p->GetDefensePointList().AddTail(place);
        field.AddTerrainObject(p);
        field.AddTerrainToCells(p);
        return p;
    }

    CBattlefield field;
    SBattalionOwners owners;
    CBattalionTestDivision division;
    std::unique_ptr<CRecordingBattalion> battalion;
};
