#include "battlefield/BattlefieldTerrain.h"

CRect2i CBattlefieldTerrain::GetFootprintBounds(int32_t nState, int32_t nKind) const
{
    CRect2iList rects;
    GetFootprintRects(&rects, nState, nKind);
    return rects.GetBoundingRect();
}
