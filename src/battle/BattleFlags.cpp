// The armies' flags planted at the start: two for every army, before the armies settle on the
// ground and before the first AI step. A defender stands its flags on the battle map's flag
// points when the map has them; every other army lets the army place them behind its general.
// The flags are terrain objects of the battlefield (it owns them); the army only remembers them.
//
// The screen gives every planted flag its map record and its mesh (kind 1001, the flag meshes and
// textures of the edition) once this start has run: it finds them in each army's m_apFlags. The
// battle itself needs neither.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "foundation/Log.h"

namespace
{
// The flag types of the terrain object database by civilization; any other civilization has 500.
constexpr int32_t DEFAULT_FLAG_TYPE = 500;
// A flag point of the battle map that the map does not carry.
const CPoint2i NO_MAP_FLAG_POINT(-1, -1);
} // namespace

int32_t CBattle::GetFlagTypeID(int32_t nCivilization)
{
    switch (nCivilization)
    {
    case 2:
        return 501;
    case 3:
        return 503;
    case 4:
        return 502;
    case 9:
        return 504;
    default:
        return DEFAULT_FLAG_TYPE;
    }
}

CPoint2i CBattle::GetFlagPoint(const CArmy& army, int32_t nFlagIndex) const
{
    const CPoint2i none(CArmy::NO_POSITION, CArmy::NO_POSITION);
    if (!army.IsDefenderSide() || !m_pBattlefield)
        return none;
    const CBattlefieldInfo& map = m_pBattlefield->GetBattlefieldInfo();
    const CPoint2i stored = nFlagIndex == 0 ? map.m_Point0 : map.m_Point1;
    if (stored == NO_MAP_FLAG_POINT)
        return none;
    // The map stores absolute points; the flag stands relative to the battle area's corner.
    const CRect2i area = m_pBattlefield->GetWorldRect();
    return CPoint2i(stored.x - area.left, stored.y - area.top);
}

void CBattle::InitFlags()
{
    if (!m_pBattlefield)
        return;
    for (CArmy* pArmy : m_ArmyList)
        PlantArmyFlags(*pArmy);
}

void CBattle::PlantArmyFlags(CArmy& army)
{
    const int32_t nType = GetFlagTypeID(army.m_eCivilization);
    const CTerrainRectRecord* pRecord = m_TerrainObjDB.GetRecord(nType);
    if (!pRecord)
        LOG_Message(75, "CBattle::InitFlags - the terrain object database has no flag type %d\n", nType);
    for (int32_t nIndex = 0; nIndex < CArmy::FLAGS_PER_ARMY; ++nIndex)
    {
        CFlag* pFlag = army.CreateFlag(nType, nIndex, GetFlagPoint(army, nIndex));
        if (!pFlag)
            continue;
        pFlag->m_dwTypeFlags = TERRAIN_BANNER;
        // The states of the flag's database type; from then on it is an object of the battle's own
        // kind, which no map record describes.
        pFlag->CreateStates(pRecord, m_pBattlefield);
        pFlag->m_nTypeID = TERRAIN_BUILT_IN_TYPE;
        m_pBattlefield->AddTerrainObject(pFlag);
        // The army's point is where its flags stand: after both, flag 1's.
        army.m_ptArmyPoint = pFlag->GetPosition();
    }
}
