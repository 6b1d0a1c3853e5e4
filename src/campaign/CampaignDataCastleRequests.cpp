// What the castles ask of the campaign when persons and armies come and go, and when a nation
// loses its capital or its last castle.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/Region.h"

#include <unordered_map>

CPerson* CCampaignData::CreateCampaignPerson(int32_t nPersonID)
{
    return CreatePerson(nPersonID);
}

void CCampaignData::DeleteCampaignPerson(CPerson& person)
{
    DeletePerson(person);
}

CWorldArmy* CCampaignData::CreateWorldArmy()
{
    return CreateWorldArmy(-1);
}

void CCampaignData::DeleteWorldArmy(CWorldArmy& army)
{
    RemoveWorldArmy(&army);
}

CWorldArmy* CCampaignData::FindWorldArmy(int32_t nArmyID) const
{
    return m_WorldArmyList.FindByID(nArmyID);
}

void CCampaignData::CollectArmiesInRange(int32_t nNationID, int32_t nRelationMask, int32_t nMaxMoveTime,
                                         const CPoint2i& pt, CWorldArmyList& out) const
{
    m_WorldArmyList.CollectInRange(&out, nRelationMask, FindNation(nNationID), CWorldArmy::KIND_LAND, nMaxMoveTime, pt);
}

void CCampaignData::CollectNationArmies(int32_t nNationID, CWorldArmyList& out) const
{
    const CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return;
    for (int32_t nArmyID : pNation->m_listArmies)
        if (CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID))
            out.Add(pArmy);
}

void CCampaignData::VerifyCampaignIntegrity()
{
    VerifyIntegrity();
}

void CCampaignData::CollectNationTerritories(int32_t nNationID, CTerritoryList& out) const
{
    m_TerritoryList.CollectByOwner(nNationID, out);
}

void CCampaignData::AdjustNationFriendliness(int32_t nNationID, int32_t nTowardNationID, int32_t nAmount, DWORD dwCause)
{
    CNation* pNation = FindNation(nNationID);
    CNation* pToward = FindNation(nTowardNationID);
    if (pNation && pToward)
        pNation->AdjustFriendliness(pToward, nAmount, dwCause);
}

void CCampaignData::RemoveNation(int32_t nNationID, int32_t nConquerorID)
{
    if (CNation* pNation = FindNation(nNationID))
        RemoveNation(pNation, FindNation(nConquerorID));
}

// The capital moves with its court; the ruler, when he is still elsewhere (a capital already
// named, or none to leave), goes there at once.
void CCampaignData::MoveNationCapital(int32_t nNationID, int32_t nCastleID)
{
    CNation* pNation = FindNation(nNationID);
    CCastle* pCastle = FindCastle(nCastleID);
    if (!pNation || !pCastle)
        return;
    if (!pNation->MoveCapitalTo(pCastle))
        pNation->m_nCapitalID = nCastleID;
    if (CPerson* pRuler = pNation->GetRulerNoCheck(); pRuler && pRuler->m_nBaseCityID != nCastleID)
        pRuler->MoveToCastle(nCastleID, false, false, true);
}

void CCampaignData::NotePersonCaptured(CPerson& person)
{
    GetCampaignInterface()->OnPersonCaptured(&person);
}

// Castles record no region of origin: those born there take the home region of the castle's
// civilization, so that they are named from its culture's list.
bool CCampaignData::GetCastleInfo(const CCastle& castle, SPersonCastleInfo& info) const
{
    info.nID = castle.m_nCastleID;
    info.nNationID = castle.GetNationID();
    info.nRegionID = CRegion::GetHomeRegionOfCulture(castle.m_nCivilization);
    info.nCulture = castle.m_nCivilization;
    info.nSpecialUnitID = castle.m_nSpecialUnitID;
    for (int i = 0; i < 3; ++i)
        info.adPhilosophyShares[i] = castle.m_adPhilosophyShares[i];
    info.name = castle.GetName();
    return true;
}

// Kept as the link step builds them on loading, in the campaign's order of persons, so that a
// saved campaign reads back as it was.
void CCampaignData::OnPersonNationChanged(CPerson& person, int32_t nOldNationID)
{
    if (CNation* pOld = FindNation(nOldNationID))
        pOld->m_listPersons.Remove(&person, false);
    CNation* pNew = FindNation(person.GetNationID());
    if (!pNew || pNew->m_listPersons.FindByID(person.GetID()))
        return;
    // He goes after the nation's persons who come before him in the campaign. The nation's list is
    // looked up by id once (the first of an id, as its own search finds it): a castle that fills
    // its armies makes many new persons in one month, each asking this of lists of hundreds.
    std::unordered_map<int32_t, const CPerson*> listed;
    listed.reserve(static_cast<size_t>(pNew->m_listPersons.GetCount()));
    for (const CPerson* pListed : pNew->m_listPersons)
        listed.emplace(pListed->GetID(), pListed);
    int32_t nAt = 0;
    for (const CPerson* pPerson : m_PersonList)
    {
        if (pPerson == &person)
            break;
        if (!pPerson)
            continue;
        const auto found = listed.find(pPerson->GetID());
        nAt += found != listed.end() && found->second == pPerson ? 1 : 0;
    }
    pNew->m_listPersons.InsertAt(nAt, &person);
}

int32_t CCampaignData::GetPortNodeID(int32_t nCastleID) const
{
    for (const CWrldMapNode* pNode : m_MapNodeList)
        if (pNode && pNode->m_nLinkedID == nCastleID)
            return pNode->m_nNodeID;
    return -1;
}
