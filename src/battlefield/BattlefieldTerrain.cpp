#include "battlefield/BattlefieldTerrain.h"

#include "battlefield/TerrainFootprints.h"

CRect2i CBattlefieldTerrain::GetFootprintBounds(int32_t nState, int32_t nKind) const
{
    CRect2iList scratch;
    return TERRAIN_ReadFootprintRects(*this, nState, nKind, &scratch).GetBoundingRect();
}
