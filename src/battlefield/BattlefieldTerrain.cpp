#include "battlefield/BattlefieldTerrain.h"

#include "battlefield/TerrainFootprints.h"

CRect2i CBattlefieldTerrain::GetFootprintBounds(int32_t nState, int32_t nKind) const
{
    // The gate-roof and cell tests ask for these bounds many times a step: a list the object keeps
    // is read in place, without making a scratch list.
    if (const CRect2iList* pRects = TERRAIN_FindStateFootprintRects(*this, nState, nKind))
        return pRects->GetBoundingRect();
    CRect2iList scratch;
    return TERRAIN_ReadFootprintRects(*this, nState, nKind, &scratch).GetBoundingRect();
}
