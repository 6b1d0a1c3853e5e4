// The move tables and the four named configurations of the maneuver routine.
#include "maneuver/ManeuverConfig.h"

#include "units/OrderTypes.h"

namespace
{
using L = EManeuverList;
using M = SManeuverMove;
using W = SManeuverWalk;
constexpr int32_t NONE = SManeuverMove::NO_MOVE;
constexpr int32_t STAND = ORDER_STAND_GUARD;
constexpr int32_t DEFEND = ORDER_DEFEND;
constexpr int32_t ATTACK = ORDER_ATTACK;
constexpr int32_t DEFEND_STEPS = CArmy::STANCE_DEFEND | STANCE_DEFEND_LIKE;

// --- The maneuver of the army formations ---
// Centre: the bands 4-5 group first, then bands 0-1, then the centre.
constexpr M CENTRE_45[] = {{6, 400, STAND}, {10, 200, DEFEND}};
constexpr M CENTRE_01[] = {{4, 400, STAND}, {5, 200, STAND}};
constexpr M CENTRE_23[] = {{1, 200, STAND}, {3, 200, DEFEND}};
constexpr W CENTRE_WALKS[] = {{L::BANDS_4_5, CENTRE_45}, {L::BANDS_0_1, CENTRE_01}, {L::BANDS_2_3, CENTRE_23}};

// Flank of bands 0-1: the bands 4-5 group moves only its first two divisions.
constexpr M FLANK01_23[] = {{8, 0, STAND}, {4, 0, DEFEND}, {5, 0, DEFEND}};
constexpr M FLANK01_45[] = {{6, 0, STAND}, {10, 0, DEFEND}, {NONE, 0, 0}};
constexpr M FLANK01_01[] = {{2, 0, STAND}, {9, 0, DEFEND}};
constexpr W FLANK01_WALKS[] = {{L::BANDS_2_3, FLANK01_23}, {L::BANDS_4_5, FLANK01_45}, {L::BANDS_0_1, FLANK01_01}};

// Flank of bands 4-5.
constexpr M FLANK45_23[] = {{1, 0, STAND}, {4, 0, DEFEND}, {8, 0, DEFEND}};
constexpr M FLANK45_01[] = {{2, 0, STAND}, {9, 0, STAND}};
constexpr M FLANK45_45[] = {{3, 0, STAND}, {10, 0, DEFEND}};
constexpr W FLANK45_WALKS[] = {{L::BANDS_2_3, FLANK45_23}, {L::BANDS_0_1, FLANK45_01}, {L::BANDS_4_5, FLANK45_45}};

// Strong flank of bands 0-1: the centre steps forward by depth.
constexpr M STRONG01_23[] = {{1, 700, STAND}, {4, 500, DEFEND}, {5, 300, DEFEND}};
constexpr M STRONG01_45[] = {{6, 0, STAND}, {10, 0, DEFEND}};
constexpr M STRONG01_01[] = {{2, 0, STAND}, {9, 0, DEFEND}};
constexpr W STRONG01_WALKS[] = {{L::BANDS_2_3, STRONG01_23}, {L::BANDS_4_5, STRONG01_45}, {L::BANDS_0_1, STRONG01_01}};

// Strong flank of bands 4-5.
constexpr M STRONG45_23[] = {{1, 700, STAND}, {1, 500, DEFEND}, {8, 300, DEFEND}};
constexpr M STRONG45_01[] = {{4, 0, STAND}, {5, 0, STAND}};
constexpr M STRONG45_45[] = {{6, 0, STAND}, {10, 0, DEFEND}};
constexpr W STRONG45_WALKS[] = {{L::BANDS_2_3, STRONG45_23}, {L::BANDS_0_1, STRONG45_01}, {L::BANDS_4_5, STRONG45_45}};

// Defend: the step group attacks from behind the slots; the groups take the slots of their side.
// The stance assault plan moves the same way in these stances.
constexpr M DEFEND_STEP[] = {{8, -300, ATTACK}, {6, -300, ATTACK}, {4, -300, ATTACK}, {8, -500, ATTACK}};
constexpr M DEFEND_45[] = {{6, 0, STAND}, {10, 0, DEFEND}, {3, 0, DEFEND}};
constexpr M DEFEND_01[] = {{9, 0, STAND}, {5, 0, DEFEND}, {2, 0, DEFEND}};
constexpr M DEFEND_23[] = {{4, 0, STAND}, {1, 0, DEFEND}, {4, 0, DEFEND}};
constexpr W DEFEND_WALKS[] = {
    {L::STEP_GROUP, DEFEND_STEP}, {L::BANDS_4_5, DEFEND_45}, {L::BANDS_0_1, DEFEND_01}, {L::BANDS_2_3, DEFEND_23}};

constexpr SManeuverStepMoves MANEUVER_MOVES[] = {
    {CArmy::STANCE_CENTRE, CENTRE_WALKS},           {CArmy::STANCE_FLANK01, FLANK01_WALKS},
    {CArmy::STANCE_FLANK45, FLANK45_WALKS},         {CArmy::STANCE_STRONG_FLANK01, STRONG01_WALKS},
    {CArmy::STANCE_STRONG_FLANK45, STRONG45_WALKS}, {DEFEND_STEPS, DEFEND_WALKS},
};

// --- The stance assault plan: one set of moves for every attacking stance ---
constexpr M ASSAULT_23[] = {{4, 0, STAND}, {1, 0, DEFEND}, {8, 0, DEFEND}};
constexpr M ASSAULT_45[] = {{6, 0, STAND}, {10, 0, DEFEND}, {3, 0, DEFEND}};
constexpr M ASSAULT_01[] = {{2, 0, STAND}, {9, 0, DEFEND}, {5, 0, DEFEND}};
constexpr W ASSAULT_WALKS[] = {{L::BANDS_2_3, ASSAULT_23}, {L::BANDS_4_5, ASSAULT_45}, {L::BANDS_0_1, ASSAULT_01}};
constexpr int32_t ATTACK_STEPS = CArmy::STANCE_CENTRE | CArmy::STANCE_FLANK01 | CArmy::STANCE_FLANK45 |
                                 CArmy::STANCE_STRONG_FLANK01 | CArmy::STANCE_STRONG_FLANK45;

constexpr SManeuverStepMoves STANCE_ASSAULT_MOVES[] = {
    {ATTACK_STEPS, ASSAULT_WALKS},
    {DEFEND_STEPS, DEFEND_WALKS},
};

using E = CArmy::SManeuverConfig::EExtent;
using S = CArmy::SManeuverConfig::ESplit;
} // namespace

const CArmy::SManeuverConfig g_FormationManeuver{E::ALONG_AXES, 800, false, S::BY_BAND, MANEUVER_MOVES};
const CArmy::SManeuverConfig g_FormationManeuverCloseCharge{E::ALONG_AXES, 800, true, S::BY_BAND, MANEUVER_MOVES};
const CArmy::SManeuverConfig g_StanceAssaultManeuver{E::ALONG_FACING, 1000, false, S::TO_TARGETS, STANCE_ASSAULT_MOVES};
const CArmy::SManeuverConfig g_StanceAssaultManeuver819{E::ALONG_AXES, 800, false, S::TO_TARGETS, STANCE_ASSAULT_MOVES};
