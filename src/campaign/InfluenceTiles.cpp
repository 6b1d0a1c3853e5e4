// The influence overlay's tiles, reckoned from the campaign's castle areas and terrain.
#include "campaign/InfluenceTiles.h"

#include "campaign/WrldInfluenceMap.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "nations/NationList.h"

std::map<int32_t, int32_t> CInfluenceTiles::GetRelationRows(const CNationList& nations, const CNation* pPlayer)
{
    std::map<int32_t, int32_t> rows;
    for (const CNation* pNation : nations)
    {
        int32_t nRow = ROW_OTHER;
        if (pPlayer && pNation->GetID() == pPlayer->GetID())
            nRow = ROW_FRIEND;
        else if (pPlayer && pPlayer->IsAtWarWith(pNation->GetID()))
            nRow = ROW_ENEMY;
        else if (pPlayer && pPlayer->HasMilitaryTreatyWith(pNation))
            nRow = ROW_FRIEND;
        rows[pNation->GetID()] = nRow;
    }
    return rows;
}

int32_t CInfluenceTiles::GetCellNation(const CWrldInfluenceMap& map, const CPoint2i& cell) const
{
    const auto it = m_CastleNations.find(map.GetCastleIDAt(cell, false));
    return it != m_CastleNations.end() ? it->second : -1;
}

int32_t CInfluenceTiles::GetBorders(const CWrldInfluenceMap& map, const CPoint2i& cell, int32_t nNationID) const
{
    struct SSide
    {
        CPoint2i offset;
        int32_t nFlag;
    };
    static constexpr SSide SIDES[] = {{CPoint2i(-1, 0), BORDER_LEFT},
                                      {CPoint2i(0, -1), BORDER_UP},
                                      {CPoint2i(1, 0), BORDER_RIGHT},
                                      {CPoint2i(0, 1), BORDER_DOWN}};
    int32_t nBorders = 0;
    for (const SSide& side : SIDES)
    {
        // Beyond the map's edge lies the cell's own land: the castle is found at the clamped point
        // and no terrain is there, so no border is drawn along the edge.
        const CPoint2i next = cell + side.offset;
        if (GetCellNation(map, next) != nNationID || IsWaterCode(map.GetTerrainAt(next)))
            nBorders |= side.nFlag;
    }
    return nBorders;
}

bool CInfluenceTiles::Build(const CWrldInfluenceMap& map, const std::function<int32_t(int32_t)>& nationOf,
                            const std::map<int32_t, int32_t>& rows)
{
    const CPathMapInformation* pGrid = map.GetPathMap();
    if (!pGrid || pGrid->GetGridSize().cx <= 0 || pGrid->GetGridSize().cy <= 0)
        return false;
    m_nColumns = pGrid->GetGridSize().cx;
    m_nRows = pGrid->GetGridSize().cy;
    m_CastleNations.clear();
    for (int32_t nCity = 0; nCity < map.GetCityCount(); ++nCity)
        if (const SWrldCity* pCity = map.GetCity(nCity))
            m_CastleNations[pCity->nCastleID] = nationOf(pCity->nCastleID);
    m_Tiles.assign(static_cast<size_t>(m_nColumns) * m_nRows, STile());
    int32_t nRow = ROW_OTHER;
    for (int32_t x = 0; x < m_nColumns; ++x)
        for (int32_t y = 0; y < m_nRows; ++y)
        {
            const CPoint2i cell(x, y);
            const int32_t nNationID = GetCellNation(map, cell);
            if (const auto it = rows.find(nNationID); it != rows.end())
                nRow = it->second;
            STile& tile = m_Tiles[static_cast<size_t>(x) * m_nRows + y];
            if (IsWaterCode(map.GetTerrainAt(cell)))
                tile = STile{ROW_WATER, 0};
            else
                tile = STile{nRow, GetBorders(map, cell, nNationID)};
        }
    return true;
}

CInfluenceTiles::STile CInfluenceTiles::GetTile(const CPoint2i& cell) const
{
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_nColumns || cell.y >= m_nRows)
        return STile();
    return m_Tiles[static_cast<size_t>(cell.x) * m_nRows + cell.y];
}
