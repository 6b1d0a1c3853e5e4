// The tests several of the army's plans make alike: whether the army's formation type holds the
// line until engaged, whether a flag has fallen, and whether the commander leads the army.
#pragma once

#include "battlefield/Flag.h"
#include "persons/Person.h"

#include <cstdint>

// Formation types that hold the line until engaged.
inline constexpr int32_t FORMATION_TYPE_HOLD_A = 133;
inline constexpr int32_t FORMATION_TYPE_HOLD_B = 134;

inline bool IsHoldingFormationType(int32_t nType)
{
    return nType == FORMATION_TYPE_HOLD_A || nType == FORMATION_TYPE_HOLD_B;
}

inline bool IsFlagFallen(const CFlag* pFlag)
{
    return pFlag && !pFlag->IsStill();
}

// The commander leads when he is with the army, alive, adult and not away.
inline bool IsCommanderLeading(const CPerson* pCommander)
{
    return pCommander && pCommander->m_bAlive && pCommander->IsActiveAdult();
}
