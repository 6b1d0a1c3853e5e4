// Markers of scripted battles that a commander meets: special items to pick up and checkpoints to
// reach in order.
#include "units/Unit.h"

bool CUnit::CheckTerrainPickups()
{
    return false;
}

bool CUnit::ReachCheckpoint(CTerrain* pMarker, const char* szName)
{
    (void)pMarker, (void)szName;
    return false;
}

bool CUnit::PickUpSpecialItem(CTerrain* pMarker, const char* szName)
{
    (void)pMarker, (void)szName;
    return false;
}

bool CUnit::NoteNextCheckpoint(const char* szName)
{
    (void)szName;
    return false;
}
