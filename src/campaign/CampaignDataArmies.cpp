// The campaign's world armies: creation and removal, and the index of the armies standing in each
// cell of the land grid, which the world map asks many times a frame (clicks, drawing,
// engagements) and whose order the player cycles through when armies share a cell.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"

#include "foundation/Log.h"

#include <memory>

CWorldArmy* CCampaignData::CreateWorldArmy(int32_t nArmyID)
{
    if (nArmyID == -1)
        nArmyID = m_WorldArmyList.GetHighestID() + 1;
    else if (m_WorldArmyList.FindByID(nArmyID))
    {
        // Two armies of one id would answer each other's look-ups and links.
        LOG_Message(100, "CCampaignData::CreateWorldArmy - army %d exists already\n", nArmyID);
        return nullptr;
    }
    auto* pArmy = new CWorldArmy();
    pArmy->m_nArmyID = nArmyID;
    pArmy->m_pCampaignData = this;
    pArmy->m_pArmyCampaign = this;
    m_WorldArmyList.Add(pArmy);
    return pArmy;
}

bool CCampaignData::RemoveWorldArmy(CWorldArmy* pArmy)
{
    if (!pArmy || !m_WorldArmyList.Contains(pArmy) || pArmy->m_Officers.GetCount() > 0)
    {
        LOG_Message(100, "CCampaignData::RemoveWorldArmy - army %d is not the campaign's or still has officers\n",
                    pArmy ? pArmy->m_nArmyID : -1);
        return false;
    }
    if (m_pCampaignInterface)
        m_pCampaignInterface->OnWorldArmyRemoved(pArmy);
    // Its cell on the land grid, whatever grid it moves on, as the index was told.
    const CPoint2i cell = m_PathMapInfo.WorldToCell(pArmy->m_ptPosition);
    const bool bLandGrid = m_PathMapInfo.GetGridSize().cx > 0;
    RemoveArmyFromCellIndex(pArmy, bLandGrid ? m_PathMapInfo.CellToIndex(cell) : -1);
    // No castle keeps a view of an army that is gone.
    for (CCastle* pCastle : m_CastleList)
        pCastle->m_WorldArmyList.Remove(pArmy, false);
    // Nor any nation: a later army given the same id must not pass for the nation's own.
    m_NationList.RemoveArmyFromAll(pArmy->m_nArmyID);
    m_WorldArmyList.Remove(pArmy, true);
    return true;
}

int32_t CCampaignData::GetArmyCellIndex(const CWorldArmy* pArmy) const
{
    const CPathMapInformation* pGrid = pArmy && pArmy->m_pPathMap ? pArmy->m_pPathMap : &m_PathMapInfo;
    if (!pArmy || pGrid->GetGridSize().cx <= 0 || pGrid->GetGridSize().cy <= 0)
        return -1;
    return pGrid->CellToIndex(pGrid->WorldToCell(pArmy->m_ptPosition));
}

void CCampaignData::AddArmyToCellIndex(CWorldArmy* pArmy, int32_t nCell)
{
    if (!pArmy)
        return;
    if (nCell == -1)
        nCell = GetArmyCellIndex(pArmy);
    if (nCell == -1)
        return;
    std::unique_ptr<CWorldArmyList>& pList = m_mapArmiesByCell[nCell];
    if (!pList)
        pList = std::make_unique<CWorldArmyList>();
    if (!pList->Contains(pArmy))
        pList->Add(pArmy);
}

void CCampaignData::RemoveArmyFromCellIndex(CWorldArmy* pArmy, int32_t nCell)
{
    if (!pArmy)
        return;
    if (nCell == -1)
        nCell = GetArmyCellIndex(pArmy);
    auto found = m_mapArmiesByCell.find(nCell);
    if (found != m_mapArmiesByCell.end())
    {
        found->second->Remove(pArmy, false);
        if (found->second->IsEmpty())
            m_mapArmiesByCell.erase(found);
        return;
    }
    // The army moved since it was entered: it is taken out wherever its id stands. Cells emptied
    // this way keep their (empty) entry, as the lookups treat an empty entry as no armies.
    for (auto& [nIndexCell, pList] : m_mapArmiesByCell)
        while (CWorldArmy* pSameID = pList->FindByID(pArmy->m_nArmyID))
            pList->Remove(pSameID, false);
}

bool CCampaignData::GetArmiesInCell(int32_t nCell, CWorldArmyList& out) const
{
    auto found = m_mapArmiesByCell.find(nCell);
    if (found == m_mapArmiesByCell.end() || found->second->IsEmpty())
        return false;
    out.AppendAll(*found->second);
    if (out.HasDuplicateIDs())
        out.RemoveDuplicateIDs();
    return true;
}

void CCampaignData::CycleArmiesInCell(int32_t nCell, CWorldArmy* pTarget, bool bBackwards)
{
    auto found = m_mapArmiesByCell.find(nCell);
    if (found == m_mapArmiesByCell.end())
        return;
    CWorldArmyList& list = *found->second;
    if (!pTarget && !bBackwards)
    {
        list.RotateFirstToEnd();
        return;
    }
    if (!pTarget)
        pTarget = list.GetLast();
    // A target that is not in the cell would rotate forever.
    if (!pTarget || !list.Contains(pTarget))
        return;
    while (list.GetFirst() != pTarget)
        list.RotateFirstToEnd();
}

void CCampaignData::ClearArmyCellIndex()
{
    m_mapArmiesByCell.clear();
}

void CCampaignData::SetCampaignInterface(CCampaignInterface* pInterface, bool bOwned)
{
    if (m_pCampaignInterface && m_bOwnsCampaignInterface && m_pCampaignInterface != pInterface)
        delete m_pCampaignInterface;
    m_pCampaignInterface = pInterface;
    m_bOwnsCampaignInterface = bOwned && pInterface;
}

CCampaignInterface* CCampaignData::GetCampaignInterface()
{
    if (!m_pCampaignInterface)
        SetCampaignInterface(new CEmptyCampaignInterface(), true);
    return m_pCampaignInterface;
}

CWorldArmy* CCampaignData::FindIdleArmyOfNation(int32_t nNationID) const
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy->GetNationID() == nNationID && !pArmy->m_bMovedThisTurn)
            return pArmy;
    return nullptr;
}
