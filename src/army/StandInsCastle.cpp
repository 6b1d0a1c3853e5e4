// Do-nothing bodies of the castle behaviours until they are written.
#include "army/Army.h"

// Returns at once, leaving the army and its divisions unchanged.
void CArmy::DoCastleAssault() {}
void CArmy::DoCastleAssaultYarvCirn() {}
void CArmy::AssaultTerrainObject(CDivision*, CTerrain*, int32_t) {}
void CArmy::AssaultWall(CDivision*, CTerrain*, int32_t) {}
CTerrain* CArmy::ChooseWallToAssault(CPoint2i, int32_t, CDivision*)
{
    // Null for every division and point, so callers must cope with no wall.
    return nullptr;
}
void CArmy::DoCastleDefence() {}
void CArmy::DoCastleDefenceYarvCirn() {}
void CArmy::DefendTerrainObject(CDivision*, CTerrain*, int32_t) {}
CDivision* CArmy::FindStrongestEnemyAtStructure(bool, bool) const
{
    // Null whatever the two flags, never a division.
    return nullptr;
}
