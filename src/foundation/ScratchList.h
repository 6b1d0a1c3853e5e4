// A list that one search of the battle's step fills and drops before it returns: kept per thread
// between calls, emptied at each, so that a search run for every unit at every step does not
// allocate its list anew. Each search names its own slot, so that a search never empties a list
// that another search, still walking it, was handed. The list holds no state of the battle
// between two calls.
#pragma once

#include <cstdint>

template <class TList, int32_t nSlot> TList& SCRATCH_GetList()
{
    static thread_local TList s_list;
    s_list.RemoveAll();
    return s_list;
}

// The slots, one per search.
enum EScratchSlot : int32_t
{
    SCRATCH_WALK_BACK_BOX,
    SCRATCH_WALK_BACK_UNITS,
    SCRATCH_CHARGERS,
    SCRATCH_EVASION_ALLIED,
    SCRATCH_EVASION_OTHERS,
    SCRATCH_GIVE_WAY_ALLIED,
    SCRATCH_GIVE_WAY_OTHERS,
    SCRATCH_FOLLOW,
    SCRATCH_ENEMY_AHEAD,
    SCRATCH_TERRAIN_MET,
    SCRATCH_TERRAIN_NEAREST,
    SCRATCH_TERRAIN_AHEAD,
    SCRATCH_FRONT_ALLIED,
    SCRATCH_NEAR_ALLIED,
    SCRATCH_NEAR_OTHER,
    SCRATCH_INTELLIGENCE_ZONES,
    SCRATCH_TARGET_OWN,
    SCRATCH_TARGET_OTHER,
    SCRATCH_FLAG_WATCH,
    SCRATCH_OWN_GROUND_HOSTILES,
    SCRATCH_OPEN_GROUND_TERRAIN,
    SCRATCH_SHOOTER_WATCH,
    SCRATCH_HOSTILES_IN_RECT,
    SCRATCH_REGROUP_ALLIED,
    SCRATCH_REGROUP_HOSTILE,
    SCRATCH_STRUCTURE_OWN,
    SCRATCH_STRUCTURE_OTHER,
    SCRATCH_FOOTPRINT_OWN,
    SCRATCH_FOOTPRINT_OTHER,
    SCRATCH_BALANCE_ALLIED,
    SCRATCH_BALANCE_OTHER,
    SCRATCH_FOCUS_TARGETS,
    SCRATCH_ENEMY_LEADERS,
    SCRATCH_LEADER_ATTACKERS,
    SCRATCH_GATE_ASSAULT,
    SCRATCH_GATE_NEAR,
};
