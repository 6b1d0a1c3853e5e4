// The open field of the battle AI's tests with an army formation whose twelve slots are all apart,
// the own army's formation point in the middle of the field, and a reading of the recorded orders
// as the maneuver's moves.
#pragma once

#include "../army/AIPlansFixtures.h"

#include "maneuver/ManeuverConfig.h"

#include <vector>

struct SManeuverField : SAIPlansField
{
    static constexpr int32_t MOVE_NEAR_RANGE = 800;

    SManeuverField()
    {
        CArmy& army = Own();
        army.m_ptPosition = CPoint2i(4000, 3000);
        for (int32_t k = 0; k < CArmyFormation::SLOT_COUNT; ++k)
            army.m_pArmyFormation->m_aptSlot[k] = CPoint2i(100 * k - 550, 40 * k - 200);
    }

    // Own divisions in a row behind the army, far from every goal point and every target.
    CDivision* AddOwnBehind(int32_t nDivNo) { return AddDivision(Own(), nDivNo, CPoint2i(300 + 300 * nDivNo, 5700)); }

    // The goal point of a slot with a depth offset, as the maneuver builds it.
    CPoint2i SlotGoal(int32_t nSlot, int32_t nDepth)
    {
        CArmy& army = Own();
        return army.m_pArmyFormation->GetSlotOffset(nSlot, army.m_Orientation, 1.0f) + army.m_ptPosition +
               army.m_ptPosOffset + army.GetFacingOffset(0, nDepth);
    }

    struct SMove
    {
        CDivision* pDivision = nullptr;
        CPoint2i goal;
        int32_t nType = 0;
    };
    // The recorded orders read as moves with no hostile division near their goal: such a move
    // ends the near range beyond its goal point, along the army's facing.
    std::vector<SMove> Moves()
    {
        CPoint2i beyond;
        beyond.SetFromOrientation(Own().m_Orientation, MOVE_NEAR_RANGE, true);
        std::vector<SMove> moves;
        for (const CRecordingArmy::SIssued& issued : Own().m_Issued)
            moves.push_back({issued.m_pDivision, issued.m_Target - beyond, issued.m_nType});
        return moves;
    }
};
