// The fixed tables of the second world map: the 33 territories, their neighbours, which of them
// each part of the sub-campaign shows (with the region picture and where it stands), each part's
// goal and home castle, what a completed part hands over and which part follows, the clans' flag
// and panel pictures, and the texts of the parts.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>
#include <vector>

// The part bits of the campaign's sub-campaign word: exactly one is set.
enum : uint32_t
{
    WORLD2_PART_1 = 0x1,
    WORLD2_PART_2 = 0x2,
    WORLD2_PART_3A = 0x4,
    WORLD2_PART_3B = 0x8,
    WORLD2_PART_4 = 0x10,
};

inline constexpr int32_t WORLD2_TERRITORY_COUNT = 33;
// The player's clan in the story's checks and the parts' goals.
inline constexpr int32_t WORLD2_CLAN_NATION_ID = 7;
// Region sprite and flag sprite of territory t: these bases plus t.
inline constexpr int32_t WORLD2_REGION_SPRITE_BASE = 1255;
inline constexpr int32_t WORLD2_FLAG_SPRITE_BASE = 1289;
// The flag picture a territory shows when its owner has none of its own.
inline constexpr int32_t WORLD2_DEFAULT_FLAG_SET = 1607;

// One territory of a part's map: its region picture set and the screen position of its sprite.
struct SWorld2MapEntry
{
    int32_t nTerritoryID = 0;
    int32_t nPictureSet = 0;
    CPoint2i ptPosition;
};

// A part's row: what it takes to win it and to lose it, what it hands over and its texts.
struct SWorld2Part
{
    uint32_t dwBit = 0;
    int32_t nGoalCastleID = -1;
    int32_t nHomeCastleID = -1;
    std::vector<int32_t> anCompletionTerritories;
    const char* pBackground = "";
    const char* pStartTextKey = "";
    const char* pEndTextKey = "";
    const char* pStartPicture = "";
};

// The part of the bits (the first set bit in the order 1, 2, 3A, 3B, 4); null with none.
const SWorld2Part* WORLD2_FindPart(uint32_t dwPartBits);
// The parts in their order.
const std::vector<SWorld2Part>& WORLD2_Parts();
// The territories a part shows in their order (part 1's with no part bit set).
const std::vector<SWorld2MapEntry>& WORLD2_MapOfPart(uint32_t dwPartBits);
// The neighbours of a territory in the table's order; empty for 25-30 and unknown ids.
const std::vector<int32_t>& WORLD2_Neighbours(int32_t nTerritoryID);
// The information picture set of a territory: its id plus 6 for 1..33, else 7.
int32_t GetTerritoryPictureID(int32_t nTerritoryID);
// The flag picture set of an owner nation; -1 for an owner without one.
int32_t WORLD2_FlagSetOfNation(int32_t nNationID);
// The clan picture set of the territory panel for an owner nation (47 for any other).
int32_t WORLD2_ClanPictureOfNation(int32_t nNationID);
