// A division on an open 3000 x 3000 field whose army records the orders the division issues, with
// battalions added on demand, and plain battlefield units of another army standing about.
#pragma once

#include "NeutralOwners.h"
#include "battlefield/BattlefieldFixtures.h"
#include "divisions/BattFormation.h"
#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"

#include <initializer_list>
#include <memory>
#include <vector>

// One order as the division handed it to its army.
struct SIssuedOrder
{
    int32_t m_nType = 0;
    CPoint2i m_ptTarget;
    int32_t m_nFormationID = -1;
    int32_t m_nTargetArmy = -1;
    int32_t m_nTargetDivNo = -1;
    bool m_bClearQueue = false;
    bool m_bFlush = false;
    bool m_bStoreFlag = false;
    bool m_bIgnoreLureOut = false;
};

// Stands in for the division's army: it carries nothing out but copies each order into m_Issued,
// where a test reads back what was asked and with which flags. The list only grows, so a test that
// issues more than once either clears it or compares the running count.
class CRecordingDivisionArmy : public CNeutralDivisionArmy
{
public:
    int32_t GetArmyIndex() const override { return 0; }
    COrientation GetArmyFacing() const override { return m_Facing; }
    // Zones no test has set are default rectangles, and an index outside 0 to ZONE_COUNT - 1 gives
    // the same, so a test switches on just the zone it needs.
    CRect2i GetZoneRect(int32_t nIndex) const override
    {
        return nIndex >= 0 && nIndex < ZONE_COUNT ? m_aZones[nIndex] : CRect2i();
    }
    void IssueDivisionOrder(CDivision*, COrder* pOrder, bool bClearQueue, bool bFlush, bool bStoreFlag,
                            bool bIgnoreLureOut) override
    {
        // The braces fill SIssuedOrder by position. The four flags at the end are all bool, so
        // swapping two of them here or in the struct would still build and make the tests read the
        // wrong flag.
        m_Issued.push_back({pOrder->m_nType, pOrder->GetTargetPoint(), pOrder->m_nFormationID, pOrder->m_nTargetArmy,
                            pOrder->m_nTargetDivNo, bClearQueue, bFlush, bStoreFlag, bIgnoreLureOut});
        // The army owns the order once it is handed over. The values are copied out first because
        // the pointer is dead after this.
        delete pOrder;
    }

    COrientation m_Facing;
    CRect2i m_aZones[ZONE_COUNT];
    std::vector<SIssuedOrder> m_Issued;
};

struct SDivisionOnField
{
    static constexpr int32_t FORMATION_ID = 8;
    static constexpr int32_t CHILD_ID = 9;
    static constexpr int32_t BATT_FORMATION_ID = 1;

    // The army faces the compass sixteenth given (0 north, 4 east, 12 west).
    explicit SDivisionOnField(CPoint2i position = CPoint2i(1500, 1500), int32_t nArmyFacing16 = 0)
    {
        // 300 x 300 cells give the 3000 x 3000 field, so one cell is 10 units wide.
        MakeOpenField(field, 300, 300);
        army.m_Facing = COrientation(16, nArmyFacing16);
        auto* pFormation = new CDivFormation(FORMATION_ID);
        // The centre, then 200 to the west, 200 to the east and 200 to the south: x grows eastward
        // and y southward.
        const CPoint2i slots[CDivFormation::SLOT_COUNT] = {{0, 0}, {-200, 0}, {200, 0}, {0, 200}};
        for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
        {
            pFormation->m_aptSlot[i] = slots[i];
            pFormation->m_anSlotValue[i] = BATT_FORMATION_ID;
        }
        auto* pChild = new CDivFormation(CHILD_ID);
        // The parent ID makes formation 9 the child of formation 8. Tests that pass -1 to
        // ChangeFormation count on this link to find the next formation.
        pChild->m_nParentID = FORMATION_ID;
        for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
        {
            pChild->m_aptSlot[i] = CPoint2i(0, 100 * i);
            pChild->m_anSlotValue[i] = BATT_FORMATION_ID;
        }
        formations.m_DivFormations.AddTail(pFormation);
        formations.m_DivFormations.AddTail(pChild);
        // Runs after both formations are in the list, so that parent and child can be matched by
        // ID.
        formations.m_DivFormations.RebuildChildLists();
        formations.m_BattFormations.AddTail(new CBattFormation(BATT_FORMATION_ID));
        CDivInfo info;
        info.m_pFormation = pFormation;
        info.m_Position = position;
        info.m_pArmy = &army;
        division = std::make_unique<CDivision>(1, &field, &formations, &info, nullptr);
        division->m_nArmyIndex = 0;
    }

    // Battalions 0, 1 ... of type 0 with the unit counts given, at their slots around the division.
    void AddBattalions(std::initializer_list<int32_t> unitCounts)
    {
        // Numbering starts at 0 on each call, so call this once per division: a second call would
        // reuse the numbers and slots of the first. The constructor lays out four slots.
        int32_t i = 0;
        for (int32_t nUnits : unitCounts)
        {
            CBattalionInfo info;
            // Uses the default orientation and a scale of 1, whatever way the army faces.
            info.m_ptPosition = division->m_Position + division->m_pFormation->GetSlotOffset(i, COrientation(), 1.0f);
            info.m_nFormationID = BATT_FORMATION_ID;
            info.m_pDivision = division.get();
            info.m_nBattalionType = 0;
            info.m_nUnitCount = nUnits;
            division->m_BattList.AddTail(new CBattalion(i, &field, &formations, info));
            // This count is kept apart from the list, so it is raised by hand with each battalion.
            ++division->m_nBattalionCount;
            ++i;
        }
    }

    CBattlefield field;
    CRecordingDivisionArmy army;
    CFormationSet formations;
    // Declared last so that it is destroyed first, while the field, army and formations whose
    // addresses it was given still exist. For the same reason the fixture must not be moved once
    // built.
    std::unique_ptr<CDivision> division;
};

// Plain units of one army entered on the division's field at a point.
struct SUnitsOnField
{
    SUnitsOnField(SDivisionOnField& owner, int32_t nArmyIndex, int32_t nCount, CPoint2i at) : army(nArmyIndex)
    {
        for (int32_t i = 0; i < nCount; ++i)
        {
            // All units stand on the same point, so an area holding that point gains nCount units
            // at once.
            units.push_back(std::make_unique<CTestUnit>(&owner.field, nArmyIndex, at));
            units.back()->m_pArmy = &army;
            units.back()->Enter();
        }
    }

    // Declared before the units, which point to it, so it outlives them.
    CTestArmy army;
    std::vector<std::unique_ptr<CTestUnit>> units;
};
