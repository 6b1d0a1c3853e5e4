// The armies' camps: every army that does not hold the castle pitches its camp behind its first
// division as the battle starts, on the side away from where it faces. A camp is a terrain object
// of the battle (the battlefield owns it) that stands on the field for the whole battle; the
// screen gives it its tent mesh by the army's facing. The holders of a castle live inside its walls
// and pitch none.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"

#include <algorithm>

namespace
{
// How far behind an army facing straight south or north its camp stands.
constexpr int32_t CAMP_DEPTH = 80;
} // namespace

CPoint2i CBattle::GetCampOffset(int32_t nDirection8)
{
    if (nDirection8 == 0)
        return CPoint2i(0, CAMP_DEPTH);
    if (nDirection8 == 4)
        return CPoint2i(0, -CAMP_DEPTH);
    return CPoint2i(0, 0);
}

int32_t CBattle::GetNextTerrainID() const
{
    int32_t nHighest = 0;
    for (const CBattlefieldTerrain* pEntry : m_pBattlefield->GetTerrainObjects())
        if (const auto* pObject = dynamic_cast<const CTerrain*>(pEntry))
            nHighest = std::max(nHighest, pObject->m_nID);
    return nHighest + 1;
}

void CBattle::CreateCamps()
{
    if (!m_pBattlefield || GAME_GetEdition() == EDITION_YARV)
        return;
    const bool bCastleMap = m_pBattlefield->IsCastleMap();
    for (CArmy* pArmy : m_ArmyList)
    {
        const CDivision* pDivision = pArmy->GetDivision(0, false);
        if (!pDivision || (bCastleMap && pArmy->IsDefenderSide()))
            continue;
        const CPoint2i at = pDivision->GetPosition() + GetCampOffset(pArmy->m_Orientation.GetDirection(8));
        auto* pCamp = new CTerrain(TERRAIN_BUILT_IN_TYPE, GetNextTerrainID(), pArmy->m_Orientation, at, at);
        pCamp->m_dwTypeFlags = TERRAIN_CAMP;
        pCamp->CreateStates(nullptr, m_pBattlefield);
        pCamp->m_nOwnerArmy = pArmy->m_nArmyIndex;
        m_pBattlefield->AddTerrainObject(pCamp);
    }
}
