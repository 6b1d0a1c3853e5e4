// The water object of a map whose lake carries waves: one stored terrain object (type bit 0x20)
// over the lake, with its place record holding three lists of wave points: the shore points a
// wave starts from (twice: the second list gives the same extent) and the ring inside the shore
// along which the waves travel, clockwise.
#include "WaterObjectBuilder.h"

#include "battlefield/BattlefieldInfo.h"
#include "battlefield/BattlefieldTerrain.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainObjRecord.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int32_t WAVE_STEP = 96;
// The shore points stand this far inside the water's edge, the ring twice as far.
constexpr int32_t SHORE_INSET = 32;
constexpr int32_t RING_INSET = 96;
// The record number of the water's place, apart from the structures' and the plants'.
constexpr int32_t WATER_RECORD_NUMBER = 4900;

double GroundAt(CAltitudeMap3D& heights, int32_t nWorld, const CPoint2i& pt)
{
    return heights.GetAltitude(CPoint2i(pt.x - nWorld / 2, pt.y - nWorld / 2), true);
}

// Points every step round the rectangle, clockwise from its top-left corner; each faces the way
// given for its side (top, right, bottom, left).
void AddRing(CWaterWaveList& list, const CRect2i& rc, const float afFacing[4], CAltitudeMap3D& heights, int32_t nWorld)
{
    auto add = [&](int32_t x, int32_t y, float fFacing)
    {
        CWaterWave wave;
        wave.m_nID = list.GetCount();
        wave.m_ptPosition = CPoint2i(x, y);
        wave.m_dValueA = GroundAt(heights, nWorld, wave.m_ptPosition);
        wave.m_Facing.SetAngle(fFacing);
        wave.m_dValueB = 0.0;
        list.AddTail(wave);
    };
    for (int32_t x = rc.left; x < rc.right; x += WAVE_STEP)
        add(x, rc.top, afFacing[0]);
    for (int32_t y = rc.top; y < rc.bottom; y += WAVE_STEP)
        add(rc.right, y, afFacing[1]);
    for (int32_t x = rc.right; x > rc.left; x -= WAVE_STEP)
        add(x, rc.bottom, afFacing[2]);
    for (int32_t y = rc.bottom; y > rc.top; y -= WAVE_STEP)
        add(rc.left, y, afFacing[3]);
}
} // namespace

void DT_AddWaterObject(const CRect2i& lakeCells, int32_t nMapCells, CBattlefieldInfo& info)
{
    const int32_t nWorld = nMapCells * DT_BATTLE_MAP_CELL;
    CAltitudeMap3D& heights = info.m_AltitudeMap;
    const CRect2i water(lakeCells.left * DT_BATTLE_MAP_CELL, lakeCells.top * DT_BATTLE_MAP_CELL,
                        (lakeCells.right + 1) * DT_BATTLE_MAP_CELL, (lakeCells.bottom + 1) * DT_BATTLE_MAP_CELL);
    const CPoint2i centre = water.GetCenter();
    // The lake's cells are blocked; the one water level of the battle stands below all the land,
    // so that no open ground counts as wading.
    double dLowest = 1e30;
    for (int32_t y = DT_BATTLE_MAP_CELL / 2; y < nWorld; y += DT_BATTLE_MAP_CELL)
        for (int32_t x = DT_BATTLE_MAP_CELL / 2; x < nWorld; x += DT_BATTLE_MAP_CELL)
            dLowest = std::min(dLowest, GroundAt(heights, nWorld, CPoint2i(x, y)));
    const COrientation facing(360, 0);
    auto* pWater =
        new CTerrain(TERRAIN_BUILT_IN_TYPE, WATER_RECORD_NUMBER + 100, facing, centre, CPoint2i(-1000, -1000));
    pWater->m_dwTypeFlags = CBattlefieldTerrain::TYPE_PLATFORM;
    pWater->m_nMapIndex = WATER_RECORD_NUMBER;
    pWater->m_nHitPoints = -1;
    // The battle reads the level as the ground under the object's point, its height and 640.
    pWater->m_nHeight = static_cast<int32_t>(std::floor(dLowest - GroundAt(heights, nWorld, centre))) - 641;
    auto pRecord = std::make_unique<CTerrainObjRecord>();
    pRecord->m_nNumber = WATER_RECORD_NUMBER;
    pRecord->m_nType = CTerrainObjRecord::TYPE_NONE;
    pRecord->m_ptPosition = centre;
    pRecord->m_Facing = facing;
    // The shore waves face the shore; the ring's points face the way round.
    const float afShore[4] = {0.0f, 90.0f, 180.0f, 270.0f};
    const float afRing[4] = {90.0f, 180.0f, 270.0f, 0.0f};
    const CRect2i shore(water.left + SHORE_INSET, water.top + SHORE_INSET, water.right - SHORE_INSET,
                        water.bottom - SHORE_INSET);
    const CRect2i ring(water.left + RING_INSET, water.top + RING_INSET, water.right - RING_INSET,
                       water.bottom - RING_INSET);
    AddRing(pRecord->m_aWaves[0], shore, afShore, heights, nWorld);
    AddRing(pRecord->m_aWaves[1], shore, afShore, heights, nWorld);
    AddRing(pRecord->m_aWaves[2], ring, afRing, heights, nWorld);
    info.m_TerrainObjRecordList.AddTail(std::move(pRecord));
    info.m_TerrainList.AddTail(pWater);
}
