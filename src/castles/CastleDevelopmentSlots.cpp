// The development slots of the Cirn edition's castles (how many, where each stands on the world map
// and in the city panel), the developments' prices and the computer's weighted choice of a type.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

namespace
{
struct SSlotOffset
{
    int32_t x;
    int32_t y;
};

struct SSlotLayout
{
    int32_t nCount;
    SSlotOffset aOffsets[9];
};

// World-map offsets by castle id 1..29, slot 0 first.
constexpr SSlotLayout SLOT_LAYOUTS[29] = {
    {9, {{-120, -80}, {-60, -80}, {60, -80}, {180, -80}, {-120, -40}, {120, -40}, {-180, 0}, {120, 40}, {-180, 80}}},
    {9, {{-60, -80}, {120, -80}, {-240, -40}, {-120, -40}, {-180, 0}, {120, 0}, {240, 0}, {-120, 40}, {180, 40}}},
    {3, {{-120, -80}, {-120, 80}, {120, 80}}},
    {8, {{-60, -80}, {-180, -40}, {180, 0}, {-180, 40}, {-120, 80}, {60, 80}, {-240, 120}, {120, 120}}},
    {7, {{-240, -80}, {-120, -80}, {-180, 0}, {180, 40}, {60, 80}, {-240, 120}, {240, 120}}},
    {7, {{-120, -80}, {-180, -40}, {180, -40}, {-180, 40}, {-60, 80}, {120, 80}, {60, 120}}},
    {4, {{-120, -80}, {120, -40}, {-120, 80}, {60, 80}}},
    {4, {{-240, -40}, {-120, -40}, {180, 0}, {-180, 40}}},
    {4, {{-60, -80}, {120, -40}, {-120, 40}, {120, 40}}},
    {3, {{180, 0}, {180, 80}, {120, 120}}},
    {3, {{-120, -80}, {180, -80}, {-120, 80}}},
    {8, {{-120, -80}, {60, -80}, {240, -80}, {180, 0}, {-120, 80}, {-240, 120}, {0, 120}, {120, 120}}},
    {7, {{-60, -80}, {60, -80}, {120, -40}, {-180, 0}, {180, 0}, {120, 40}, {0, 120}}},
    {3, {{-120, 80}, {120, 80}, {60, 120}}},
    {5, {{-60, -80}, {60, -80}, {120, -80}, {-240, -40}, {-180, 0}}},
    {6, {{-60, -80}, {60, -80}, {180, -40}, {120, 40}, {240, 40}, {180, 120}}},
    {3, {{60, -80}, {-120, 40}, {180, 40}}},
    {4, {{120, -40}, {180, 0}, {120, 40}, {60, 120}}},
    {6, {{-60, -80}, {-240, -40}, {120, 40}, {-120, 80}, {60, 120}, {180, 120}}},
    {8, {{-120, -80}, {180, -40}, {-180, 0}, {120, 40}, {240, 40}, {-240, 80}, {60, 120}, {180, 120}}},
    {6, {{180, -40}, {-120, 0}, {-180, 40}, {120, 40}, {-60, 80}, {60, 80}}},
    {4, {{0, -80}, {120, -80}, {-120, 0}, {180, 0}}},
    {3, {{-60, -80}, {60, -80}, {180, -40}}},
    {5, {{0, -80}, {-120, -40}, {120, -40}, {-180, 0}, {-120, 40}}},
    {4, {{-180, 0}, {-180, 80}, {-60, 80}, {120, 80}}},
    {4, {{-180, 40}, {180, 40}, {120, 80}, {0, 120}}},
    {8, {{-180, -80}, {-60, -80}, {240, 0}, {120, 40}, {-240, 80}, {-120, 80}, {-180, 120}, {180, 120}}},
    {0, {}},
    {3, {{-180, -40}, {-120, 0}, {180, 0}}},
};

constexpr int32_t CASTLE_COUNT = 29;
// A slot outside a castle's range, and a castle without a table.
constexpr SSlotOffset OUTSIDE_SLOT = {100, 100};
constexpr SSlotOffset NO_LAYOUT = {0, 0};
// The panel's grid: the point of the castle, and the map grid's steps of 60 by 40 drawn as 38 by 24.
constexpr SSlotOffset PANEL_ORIGIN = {209, 245};

// Development type weights in percent, types 1..14, by the castle's role.
constexpr int32_t ROLE_WEIGHTS[4][14] = {
    {20, 0, 0, 30, 0, 0, 0, 10, 20, 0, 0, 10, 5, 5},   // role bit 1
    {20, 0, 0, 5, 0, 0, 0, 30, 5, 0, 0, 5, 5, 30},     // role bit 2
    {5, 0, 0, 5, 0, 0, 0, 50, 5, 0, 0, 15, 10, 10},    // role bit 4
    {15, 0, 0, 10, 0, 0, 0, 30, 15, 0, 0, 10, 10, 10}, // no role
};

// The layout of a castle id; null for castle 28 (no slots) and ids outside 1..29.
const SSlotLayout* FindLayout(int32_t nCastleID)
{
    if (nCastleID < 1 || nCastleID > CASTLE_COUNT || SLOT_LAYOUTS[nCastleID - 1].nCount == 0)
        return nullptr;
    return &SLOT_LAYOUTS[nCastleID - 1];
}

// The offset of a slot into out; false outside the layout's slots.
bool GetOffset(const SSlotLayout& layout, int32_t nSlot, SSlotOffset& out)
{
    if (nSlot < 0 || nSlot >= layout.nCount)
        return false;
    out = layout.aOffsets[nSlot];
    return true;
}
} // namespace

int32_t CCastle::GetDevelopmentSlotCount() const
{
    const SSlotLayout* pLayout = FindLayout(m_nCastleID);
    return GAME_GetEdition() == EDITION_CIRN && pLayout ? pLayout->nCount : 0;
}

CPoint2i CCastle::GetDevelopmentSlotPosition(int32_t nSlot) const
{
    const SSlotLayout* pLayout = FindLayout(m_nCastleID);
    SSlotOffset offset{};
    if (!pLayout)
        return CPoint2i(NO_LAYOUT.x, NO_LAYOUT.y);
    if (!GetOffset(*pLayout, nSlot, offset))
        return CPoint2i(OUTSIDE_SLOT.x, OUTSIDE_SLOT.y);
    return CPoint2i(CASTLE_ClampToInt(int64_t{m_ptMapPosition.x} + offset.x),
                    CASTLE_ClampToInt(int64_t{m_ptMapPosition.y} + offset.y));
}

CPoint2i CCastle::GetDevelopmentSlotPanelPosition(const CCastle& castle, int32_t nSlot)
{
    const SSlotLayout* pLayout = FindLayout(castle.m_nCastleID);
    SSlotOffset offset{};
    if (!pLayout)
        return CPoint2i(NO_LAYOUT.x, NO_LAYOUT.y);
    if (!GetOffset(*pLayout, nSlot, offset))
        return CPoint2i(OUTSIDE_SLOT.x, OUTSIDE_SLOT.y);
    return CPoint2i(PANEL_ORIGIN.x + offset.x / 60 * 38, PANEL_ORIGIN.y + offset.y / 40 * 24);
}

int32_t CCastle::GetDevelopmentMonthlyPrice(int32_t nType)
{
    constexpr int32_t anPrices[7] = {100, 300, 300, 300, 200, 300, 800};
    return nType >= 1 && nType <= 7 ? anPrices[nType - 1] : 0;
}

int32_t CCastle::GetDevelopmentPrice(int32_t nType)
{
    constexpr int32_t anPrices[14] = {3000, 0, 3000, 3000, 0, 0, 0, 3000, 3000, 0, 0, 3000, 3000, 3000};
    return nType >= 1 && nType <= 14 ? anPrices[nType - 1] : 0;
}

void CCastle::SetDevelopmentBuildMonths(CTerritory& development)
{
    if (development.m_nDevelopmentType >= 1 && development.m_nDevelopmentType <= 14)
        development.m_nBuildMonths = 6;
}

int32_t CCastle::ChooseDevelopmentType() const
{
    const EEdition edition = GAME_GetEdition();
    if (edition != EDITION_CIRN && edition != EDITION_BEXA && edition != EDITION_DOLV)
        return 1;
    int32_t nRole = 3;
    if ((m_dwFlags & 1) != 0)
        nRole = 0;
    else if ((m_dwFlags & 2) != 0)
        nRole = 1;
    else if ((m_dwFlags & 4) != 0)
        nRole = 2;
    int32_t nRoll = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    for (int32_t nType = 1; nType <= 14; ++nType)
    {
        const int32_t nWeight = ROLE_WEIGHTS[nRole][nType - 1];
        if (nRoll < nWeight)
            return nType;
        nRoll -= nWeight;
    }
    return 8;
}
