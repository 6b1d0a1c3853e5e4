// The stone army's stone: once the nation has learned the ability, its ruler's army may set a
// stone across the land where it stands, away from the gates, villages and castles. The stone is a
// territory of the campaign (saved with it); the map draws it.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

bool CCampaignData::CanArmySetStone(const CWorldArmy& army) const
{
    const CNation* pNation = m_NationList.FindByID(army.GetNationID());
    const CPerson* pCommander = army.GetCommander();
    return pNation && pCommander && pCommander->IsRuler() &&
           (pNation->m_dwLearnedAbilities & NATION_ABILITY_STONE_ARMY) != 0 &&
           (pNation->m_dwActiveAbilities & NATION_ABILITY_STONE_ARMY) == 0;
}

bool CCampaignData::IsStoneSpotFree(const CPoint2i& point) const
{
    // A stone is set across the land: on the water it would lie where no army marches.
    if (m_InfluenceMap.IsWaterAt(m_PathMapInfo.WorldToCell(point)))
        return false;
    const int64_t nLimit = int64_t{STONE_KEEP_OFF_RANGE} * STONE_KEEP_OFF_RANGE;
    auto tooNear = [&](const CPoint2i& other)
    {
        const int64_t dx = int64_t{other.x} - point.x;
        const int64_t dy = int64_t{other.y} - point.y;
        return dx * dx + dy * dy < nLimit;
    };
    for (const CTerritory* pTerritory : m_TerritoryList)
        if (pTerritory && pTerritory->MatchesKind(TERRITORY_KIND_GATE | TERRITORY_KIND_VILLAGE) &&
            tooNear(pTerritory->m_ptCenter))
            return false;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle && tooNear(pCastle->GetMapPoint()))
            return false;
    return true;
}

CCampaignData::EStonePlacing CCampaignData::SetArmyStone(const CWorldArmy& army, CTerritory** ppStone)
{
    if (!CanArmySetStone(army))
        return EStonePlacing::NotReady;
    const CPoint2i at = army.GetPosition(true);
    if (!IsStoneSpotFree(at))
        return EStonePlacing::TooNearAPlace;
    CTerritory* pStone = CreateTerritory(-1);
    pStone->m_dwKindFlags |= TERRITORY_KIND_STONE;
    pStone->m_ptCenter = at;
    pStone->m_ptPoint = at;
    pStone->m_nNationID = army.GetNationID();
    if (CNation* pNation = m_NationList.FindByID(army.GetNationID()))
        pNation->m_dwActiveAbilities |= NATION_ABILITY_STONE_ARMY;
    LOG_Message(200, "CCampaignData::SetArmyStone(): army %d set stone %d at (%d, %d)\n", army.GetID(),
                pStone->m_nTerritoryID, at.x, at.y);
    if (ppStone)
        *ppStone = pStone;
    return EStonePlacing::Placed;
}
