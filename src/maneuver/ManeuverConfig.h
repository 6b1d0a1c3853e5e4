// The configurations of the one maneuver routine (CArmy::DoFormationManeuver). Every caller names
// one of the four below; they differ only in the few points the configuration holds, the routine
// itself is shared.
#pragma once

#include "army/Army.h"

#include <span>

// A stance value the stance choice can compute; the maneuver handles it like defend.
inline constexpr int32_t STANCE_DEFEND_LIKE = 0x800;

// The lists of one maneuver run: the step group (the assault group of the stance assault plan)
// and the groups of the hostile divisions of sector bands 0-1, 2-3 (the centre) and 4-5.
enum class EManeuverList
{
    STEP_GROUP,
    BANDS_0_1,
    BANDS_2_3,
    BANDS_4_5,
};

// One move of a walk: toward the slot point moved by the depth offset along the army's facing, with
// the order type; a slot of NO_MOVE leaves the division with the order it has.
struct SManeuverMove
{
    static constexpr int32_t NO_MOVE = -1;
    int32_t nSlot = NO_MOVE;
    int32_t nDepth = 0;
    int32_t nOrderType = 0;
};

// A walk over one list: the k-th division takes row k, the last row serving every later division.
struct SManeuverWalk
{
    EManeuverList eList = EManeuverList::STEP_GROUP;
    std::span<const SManeuverMove> rows;
};

// The walks, in their order, of the maneuver steps whose bits are in nSteps.
struct SManeuverStepMoves
{
    int32_t nSteps = 0;
    std::span<const SManeuverWalk> walks;
};

struct CArmy::SManeuverConfig
{
    // How the extent of the step group is taken before the test at the hostile flag.
    enum class EExtent
    {
        // Left and right from the group sorted by x, top and bottom from it sorted by y.
        ALONG_AXES,
        // Left and right from the group sorted along the army's facing, then normalised.
        ALONG_FACING,
    };
    // Who shares the free divisions out among the band groups.
    enum class ESplit
    {
        // SplitFreeDivisionsByBand, with the maneuver's draws.
        BY_BAND,
        // The shared deployment step of the battle plans, with its picks.
        TO_TARGETS,
    };

    EExtent eExtent = EExtent::ALONG_AXES;
    // The step group charges when the centre of its extent is nearer than this to the hostile flag.
    int32_t nChargeDistance = 0;
    // Away from the flag, a division close to the hostile division charges it instead of attacking.
    bool bCloseDivisionsCharge = false;
    ESplit eSplit = ESplit::BY_BAND;
    // The moves of the main switch, by maneuver step.
    std::span<const SManeuverStepMoves> moves;
};

// The army formations -801..-826 but -819 and -824.
extern const CArmy::SManeuverConfig g_FormationManeuver;
// Army formation -824: divisions close to the hostile division charge it.
extern const CArmy::SManeuverConfig g_FormationManeuverCloseCharge;
// The stance assault plan of formation types without a plan of their own.
extern const CArmy::SManeuverConfig g_StanceAssaultManeuver;
// The stance assault plan of army formation -819.
extern const CArmy::SManeuverConfig g_StanceAssaultManeuver819;
