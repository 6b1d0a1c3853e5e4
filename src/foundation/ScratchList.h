// A list that one search of the battle's step fills and drops before it returns: kept per thread
// between calls, emptied at each, so that a search run for every unit at every step does not
// allocate its list anew. Each search names its own slot, so that a search never empties a list
// that another search, still walking it, was handed. The list holds no state of the battle
// between two calls. A list that can be given room gets SCRATCH_ROOM entries when the thread first
// asks for it, so that the crowds of a large battle's melee, met only after the armies close, do
// not grow it in the middle of the battle.
#pragma once

#include <cstdint>
#include <vector>

// The entries a scratch list holds before it grows: more than the units of any search's rectangle
// in a battle of 8000 units (some 8 KB a list and thread).
constexpr int32_t SCRATCH_ROOM = 1024;

template <class TList> struct SScratchList
{
    SScratchList()
    {
        if constexpr (requires { list.Reserve(SCRATCH_ROOM); })
            list.Reserve(SCRATCH_ROOM);
    }
    TList list;
};

// A scratch list of plain entries, for a search whose answer is not a list of the game's own.
template <class TEntry> struct SScratchVector : std::vector<TEntry>
{
    void RemoveAll() { this->clear(); }
    void Reserve(int32_t nCount)
    {
        if (nCount > 0)
            this->reserve(static_cast<std::size_t>(nCount));
    }
};

template <class TList, int32_t nSlot> TList& SCRATCH_GetList()
{
    static thread_local SScratchList<TList> s_scratch;
    s_scratch.list.RemoveAll();
    return s_scratch.list;
}

// Makes the thread's lists of the searches that can be given room (of units and of terrain
// objects), with their room, when a battle's armies take the field: a search first met late in the
// battle then finds its list made. (Defined with the lists' types, in army/ArmyOwnerQueries.cpp.)
void SCRATCH_StockLists();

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
    SCRATCH_CASTLE_SPECIALS,
    SCRATCH_CASTLE_STRUCTURES,
    SCRATCH_CASTLE_WALLS,
    SCRATCH_STRONGEST_SPECIALS,
    SCRATCH_NEAREST_SPECIALS,
    SCRATCH_DEFENCE_CONTESTED,
    SCRATCH_DEFENCE_QUIET,
    SCRATCH_ASSAULT_STANDING,
    SCRATCH_ASSAULT_GARRISONED,
    SCRATCH_ASSAULT_UNGARRISONED,
    SCRATCH_ASSAULT_FALLEN,
    SCRATCH_ASSAULT_WALLS_FOUND,
    SCRATCH_ASSAULT_WALLS,
    SCRATCH_ASSAULT_WALL_CHOICES,
    SCRATCH_GATE_ROOFS,
    SCRATCH_SHOT_CANDIDATES,
    SCRATCH_ENEMY_IN_REACH,
    SCRATCH_SPREAD_OBJECTS,
    SCRATCH_SPREAD_WALLS,
    SCRATCH_FREE_GROUND_OBJECTS,
    SCRATCH_WALL_PIECES_FOUND,
    SCRATCH_WALL_PIECES_ORDERED,
    SCRATCH_WALL_PIECES_PLANNED,
    SCRATCH_WALL_TARGET_WALLS,
    SCRATCH_PLAN_WALLS,
    SCRATCH_GROUND_UNDER,
    SCRATCH_WALLS_AT_POINT,
    SCRATCH_GENERAL_ATTACKERS,
    SCRATCH_TERRAIN_TARGET_VIEW,
    SCRATCH_TERRAIN_TARGET_NEAR,
    SCRATCH_CLIMB_WALLS,
    SCRATCH_CLIMB_WALL_VIEW,
    SCRATCH_NEIGHBOURS,
    SCRATCH_LADDER_WALLS,
    SCRATCH_LADDER_GATHERED,
    SCRATCH_ASSAULTED_OBJECTS,
};
