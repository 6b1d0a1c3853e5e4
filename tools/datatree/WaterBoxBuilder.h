// The water boxes of a battle map: its rivers, lakes and moats as the textured surfaces the
// battle's 3-D scene draws over the ground.
#pragma once

#include "BattleMapGenerator.h"

#include <string>

class CBattlefieldInfo;

// The pictures the water boxes name, in the edition's terrain folder: open water, and the
// shallower water of a ford.
constexpr const char* DT_WATER_TEXTURE = "bttl_tex_Water.bmp";
constexpr const char* DT_FORD_TEXTURE = "bttl_tex_WaterFord.bmp";
// World units across which the water's picture repeats once.
constexpr float DT_WATER_TEXTURE_SPAN = 256.0f;
// How far a surface lies at least above the ground it covers (the ground's mesh and the altitude
// map, from the map's middle): less, and far off the ground's depth would win over the water's.
constexpr float DT_WATER_LIFT = 4.0f;

// Appends the map's water boxes: over each rectangle of its water (then of its fords, drawn over
// it) tiles of one surface that follows the ground under it and stands just over it. The ground's
// heights must be made first.
void DT_AddWaterBoxes(const SMapFeatures& features, int32_t nMapCells, CBattlefieldInfo& info);
