// The billboards of the battle map's own objects (trees, bushes and the like standing on the field):
// which billboard type a database type's picture loads as, which billboard an object shows through,
// and where the picture's reference point puts it. The screen (DDModeBattle3DTerrainIcons.cpp) makes
// and places them; the tests check the numbers.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>

namespace BTTL3D
{
// The billboard type of a database type's picture, and the texture it is loaded as.
constexpr int32_t TERRAIN_ICON_TYPE_BASE = 2404;
constexpr int32_t TERRAIN_ICON_TEXTURES_PER_TYPE = 1500;
// Billboard ids from the object's id: banners (type bits 0x1000 or 0x1000000) take a run of their own.
constexpr int32_t TERRAIN_ICON_ID_OFFSET = 40003;
constexpr int32_t TERRAIN_BANNER_ICON_ID_OFFSET = 150600;

int32_t GetTerrainIconTypeId(int32_t nRecordIndex);
int32_t GetTerrainIconBillboardId(int32_t nObjectId, DWORD dwTypeFlags);
// The picture under the edition's data root: "images\bttl\terrain\bttl_icon_<name>.bmp".
std::string GetTerrainIconPicture(const char* szName);
// The type's reference point is the picture's foot, measured from its top left downwards: the
// picture is drawn that far left of the object's point and reaches that far above it.
CPoint2i GetTerrainIconPivot(const CPoint2i& reference, int32_t nCellHeight);
// The picture's column that an object's current image shows, within the type's columns.
int32_t GetTerrainIconColumn(int32_t nFrame, int32_t nColumns);
} // namespace BTTL3D
