// The end of a world army: its food and soldiers go back to a castle, its officers go home and
// serve there, the fallen die, and the campaign deletes the army.
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <vector>

namespace
{
constexpr int32_t DISBAND_NEAREST_TIME = 65;

// Hands all but one of the officer's soldiers to the castle's pool of his division type.
void ReturnSoldiers(CPerson& officer, CCastle& castle)
{
    const int32_t t = officer.m_nUnitType;
    if (officer.m_nTroops <= 1 || t < 0 || t > 8 || t == 5 || t == 7)
        return;
    *castle.m_Resource.GetSoldierCount(t) += officer.m_nTroops - 1;
    officer.SetTroopCount(1);
}
} // namespace

void CWorldArmy::Disband(double dLoss, bool bApplyLoss, int32_t nCause, bool bNearest)
{
    CCampaignData* pCampaign = m_pCampaignData;
    const int32_t nArmyID = m_nArmyID;
    CCastle* pBase = GetBaseCastle();
    if (pBase)
        pBase->m_Resource.m_nSupplies += bApplyLoss ? static_cast<int32_t>((1.0 - dLoss) * m_nSupplies) : m_nSupplies;
    else
        m_nSupplies = 0;
    CCastle* pDestination = pBase;
    if (bNearest && pBase && pBase->m_pCampaignData)
        if (CCastleList* pOwn = pBase->m_pCampaignData->GetNationCastles(pBase->GetNationID()))
            if (CCastle* pNearest = pOwn->FindNearestWithin(m_ptPosition, pBase->GetNationID(), RELATION_MASK_OWN,
                                                            DISBAND_NEAREST_TIME, true))
                pDestination = pNearest;
    const CNation* pNation = GetNation();
    CPersonList leaving;
    std::vector<int32_t> dying;
    for (CPerson* pOfficer : CPersonList(m_Officers))
    {
        if (!pOfficer)
            continue;
        if (bApplyLoss)
            pOfficer->m_nTroops = static_cast<int32_t>((1.0 - dLoss) * pOfficer->m_nTroops);
        if (!pOfficer->m_bAlive || pOfficer->m_nTroops <= 0 || !pBase)
        {
            if (pBase)
                dying.push_back(pOfficer->m_nID);
            else
                leaving.Add(pOfficer);
            continue;
        }
        const bool bLeader = pBase->IsGovernorOrRuler(pOfficer->m_nID) || pOfficer->IsRuler();
        const int32_t nJob = pOfficer->m_dwJob;
        pBase->TransferPerson(pOfficer, bLeader ? pBase : pDestination, m_ptPosition, true, false);
        pOfficer->m_dwJob = nJob;
        pOfficer->MarkChanged();
        const bool bOffice = pNation && pNation->IsOfficeHolder(pOfficer->m_nID);
        if (!pBase->IsGovernorOrRuler(pOfficer->m_nID) && !bOffice)
        {
            if (!pDestination->m_GeneralList.FindByID(pOfficer->m_nID))
                pDestination->m_GeneralList.Add(pOfficer);
            pDestination->AddPresentPerson(pOfficer);
            const CPerson* pLeader = pDestination->FindBestLeader();
            pOfficer->m_nCommanderID = pLeader ? pLeader->m_nID : -1;
            leaving.AddFront(pOfficer);
        }
        else
            leaving.Add(pOfficer);
        ReturnSoldiers(*pOfficer, *pDestination);
    }
    if (pBase)
        for (CPerson* pPerson : pBase->m_PersonList)
            if (pPerson && pPerson->m_nWorldArmyID == nArmyID && !m_Officers.FindByID(pPerson->m_nID))
            {
                pPerson->m_nWorldArmyID = -1;
                pPerson->m_pCommander = nullptr;
            }
    if (leaving.GetCount() == 0 && dying.empty())
    {
        if (pCampaign)
            pCampaign->RemoveWorldArmy(this);
        return;
    }
    // Each removal and each death may delete the army: it is looked up by its id every time.
    auto self = [&]() { return pCampaign ? pCampaign->m_WorldArmyList.FindByID(nArmyID) : this; };
    for (CPerson* pOfficer : leaving)
        if (CWorldArmy* pArmy = self())
            pArmy->RemoveOfficer(pOfficer, true);
    for (int32_t nID : dying)
    {
        CWorldArmy* pArmy = self();
        CPerson* pOfficer = pArmy ? pArmy->m_Officers.FindByID(nID) : nullptr;
        if (!pOfficer)
            continue;
        // Out of the army before he dies: his death may delete him, and the army keeps no trace.
        pArmy->RemoveOfficer(pOfficer, true);
        pOfficer->Kill(nCause, -1, true);
    }
}
