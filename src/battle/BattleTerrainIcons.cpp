/*
 * Stateless helpers that turn a terrain object's record, flags and frame into billboard numbers
 * and a picture path.
 */
#include "battle/BattleTerrainIcons.h"

#include "battlefield/Terrain.h"

namespace BTTL3D
{
int32_t GetTerrainIconTypeId(int32_t nRecordIndex)
{
    return nRecordIndex + TERRAIN_ICON_TYPE_BASE;
}

int32_t GetTerrainIconBillboardId(int32_t nObjectId, DWORD dwTypeFlags)
{
    // The runs stay apart while object ids lie in 0..110596.
    return nObjectId + ((dwTypeFlags & (TERRAIN_BANNER | TERRAIN_CARRIED_BANNER)) != 0 ? TERRAIN_BANNER_ICON_ID_OFFSET
                                                                                       : TERRAIN_ICON_ID_OFFSET);
}

std::string GetTerrainIconPicture(const char* szName)
{
    return std::string("images\\bttl\\terrain\\bttl_icon_") + (szName ? szName : "") + ".bmp";
}

CPoint2i GetTerrainIconPivot(const CPoint2i& reference, int32_t nCellHeight)
{
    // Reference (10, 50) in a 64-high cell gives (-10, -14).
    return CPoint2i(-reference.x, reference.y - nCellHeight);
}

int32_t GetTerrainIconColumn(int32_t nFrame, int32_t nColumns)
{
    // Keeps the remainder below from a zero divisor or a negative column.
    if (nColumns <= 1 || nFrame <= 0)
        return 0;
    return nFrame % nColumns;
}
} // namespace BTTL3D
