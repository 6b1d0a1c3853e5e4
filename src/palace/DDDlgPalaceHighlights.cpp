// The rings on the palace's map: around the castles of the chosen nation, around one castle (its
// flag, or its governor's portrait where the map shows one), or around one army. UpdateMapHighlight
// chooses from the tab's state which rings the map shows.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"

namespace
{
// Puts the ring's centre on the sprite's centre.
void HighlightsCentreOn(CDDSprite& ring, const CDDSprite& target)
{
    ring.SetPosition(target.m_nX + (target.m_nWidth - ring.m_nWidth) / 2,
                     target.m_nY + (target.m_nHeight - ring.m_nHeight) / 2, false);
}
} // namespace

void CDDDlgPalace::HighlightNationCastles(const CNation* pNation, bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        CDDSprite* pRing = GetSprite(CASTLE_RING_BASE + pCastle->m_nCastleID);
        if (!pRing)
            continue;
        const bool bMarked = bShow && pNation && pCastle->GetNationID() == pNation->GetID();
        if (const CDDSprite* pFlag = bMarked ? GetSprite(CASTLE_FLAG_BASE + pCastle->m_nCastleID) : nullptr)
            HighlightsCentreOn(*pRing, *pFlag);
        pRing->SetVisible(bMarked);
    }
}

void CDDDlgPalace::HighlightCastle(const CCastle* pCastle, bool bShow, bool bAtPortrait)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CCastle* pOther : pCampaign->GetCastleList())
    {
        CDDSprite* pRing = GetSprite(CASTLE_RING_BASE + pOther->m_nCastleID);
        if (!pRing)
            continue;
        const bool bMarked = bShow && pOther == pCastle;
        const int32_t nTargetID = (bAtPortrait ? MAP_GOVERNOR_PORTRAIT_BASE : CASTLE_FLAG_BASE) + pOther->m_nCastleID;
        // Without a portrait on the map the ring stays where it is.
        if (const CDDSprite* pTarget = bMarked ? GetSprite(nTargetID) : nullptr)
            HighlightsCentreOn(*pRing, *pTarget);
        pRing->SetVisible(bMarked);
    }
}

void CDDDlgPalace::HighlightArmy(const CWorldArmy* pArmy, bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    for (const CWorldArmy* pOther : pCampaign->m_WorldArmyList)
        if (CDDSprite* pRing = GetSprite(ARMY_RING_BASE + pOther->GetID()))
            pRing->SetVisible(bShow && pOther == pArmy);
}

void CDDDlgPalace::UpdateMapHighlight(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    if (!bShow)
    {
        HighlightNationCastles(nullptr, false);
        HighlightArmy(nullptr, false);
        return;
    }
    // The city picked in the table comes first, on the tabs that have one.
    const int32_t nTab = GetCurrentTab();
    const bool bTableTab = nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_CITIES;
    if (const CCastle* pPicked =
            bTableTab && !m_lstPickedCastleIDs.empty() ? pCampaign->FindCastle(m_lstPickedCastleIDs.front()) : nullptr)
    {
        HighlightCastle(pPicked, true, nTab == PALACE_TAB_CITIES);
        HighlightArmy(nullptr, false);
        return;
    }
    const CWorldArmy* pArmy = m_nMapViewMode == 3 && m_lstSelectedArmyIDs.size() == 1
                                  ? pCampaign->m_WorldArmyList.FindByID(m_lstSelectedArmyIDs.front())
                                  : nullptr;
    if (pArmy)
    {
        HighlightArmy(pArmy, true);
        HighlightNationCastles(nullptr, false);
        return;
    }
    HighlightArmy(nullptr, false);
    if (m_nMapViewMode == 0)
        HighlightNationCastles(pCampaign->FindNation(m_nSelectedNationID), true);
    else
        HighlightCastle(pCampaign->FindCastle(m_nMapViewMode == 3 ? m_nArmyCastleID : m_nSelectedCastleID), true,
                        false);
}
