// A nation moves its capital to another of its castles: the ruler, his office holders, his
// children, his consort and the officers of the nation's armies leave the old capital with him,
// the nation's armies take the new capital as their base, and the treasury goes along.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include <algorithm>
#include <vector>

namespace
{
// While this feature is clear an agent follows the court as well.
constexpr DWORD FEATURE_NINJA_BY_CATEGORY = 0x1000000;

bool Holds(const std::vector<CPerson*>& court, const CPerson* pPerson)
{
    return std::find(court.begin(), court.end(), pPerson) != court.end();
}

// Skips null and anyone already present, so a person who holds several offices is moved once.
void Join(std::vector<CPerson*>& court, CPerson* pPerson)
{
    if (pPerson && !Holds(court, pPerson))
        court.push_back(pPerson);
}

bool IsOfficerOf(const CWorldArmyList& armies, const CPerson& person)
{
    for (const CWorldArmy* pArmy : armies)
        if (pArmy && pArmy->m_Officers.FindByID(person.GetID()))
            return true;
    return false;
}
} // namespace

// The castle must belong to this nation, otherwise nothing changes and the result is false. Naming
// the present capital again succeeds without moving anybody.
bool CNation::MoveCapitalTo(CCastle* pCastle)
{
    if (!pCastle || !m_pCampaignData || !m_pCampaignData->FindCastleOfNation(pCastle->m_nCastleID, m_nID))
        return false;
    // Read before m_nCapitalID changes, because afterwards the old capital could no longer be
    // found through it.
    CCastle* pOld = GetCapital();
    m_nCapitalID = pCastle->m_nCastleID;
    if (pOld == pCastle)
        return true;

    std::vector<CPerson*> court;
    Join(court, m_pRuler);
    for (int32_t nOffice = NATION_OFFICE_PRIME_MINISTER; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        Join(court, GetOfficeHolder(nOffice, false));
    // The whole court is gathered before the first person moves, so the transfers below don't
    // alter the old capital's list while it is being searched.
    if (pOld)
        GatherCourt(*pOld, *pCastle, court);

    for (CPerson* pPerson : court)
    {
        // Whoever served in an army of his castle leaves it; the nation's own armies come along.
        CWorldArmy* pArmy =
            pPerson->m_nWorldArmyID != -1 ? m_pCampaignData->FindWorldArmy(pPerson->m_nWorldArmyID) : nullptr;
        if (pArmy && !m_listArmies.Contains(pArmy->GetID()))
            pArmy->RemoveOfficer(pPerson, false);
        // Without an old capital there is no castle to transfer from, and only the ruler is placed
        // in the new one.
        if (pOld)
            pOld->TransferPerson(pPerson, pCastle, CPoint2i(CCastle::NO_POINT, CCastle::NO_POINT), false, false);
        else if (pPerson == m_pRuler)
            pPerson->MoveToCastle(pCastle->m_nCastleID, false, false, true);
        // A person can't keep a unit type that the new capital doesn't offer, so he falls back to
        // type 0.
        if (!pCastle->IsDivTypeAvailable(pPerson->GetUnitType()))
            pPerson->SetUnitType(0);
    }

    // Paths and routes laid before the move are dropped together with the old base. Ids without an
    // army are skipped.
    for (int32_t nArmyID : m_listArmies)
        if (CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(nArmyID))
        {
            pArmy->m_nBaseCastleID = pCastle->m_nCastleID;
            pArmy->m_PathPoints.RemoveAll();
            pArmy->m_PlannedRoute.RemoveAll();
        }
    LogGeneralsWithoutPlace(*pCastle);
    // Government posts are checked again for every nation but the player's, whose appointments are
    // left alone.
    if (m_nID != m_pCampaignData->GetPlayerNationID())
        AI_Check_GovernmentPersonnel(-1);
    if (pOld)
        pCastle->m_Resource.m_nGold = pOld->m_Resource.m_nGold;
    return true;
}

// Adds to the court those in the old capital who follow the ruler. The cases are tried in order
// and the first match decides, so a child of the ruler who also serves in an army is treated as a
// child. Without a ruler the first two cases never apply.
void CNation::GatherCourt(CCastle& oldCapital, CCastle& newCapital, std::vector<CPerson*>& court) const
{
    const CPerson* pRuler = m_pRuler;
    const bool bSpouseStays = GAME_GetEdition() == EDITION_CIRN;
    const bool bAgentsFollow = (g_dwEditionFlags & FEATURE_NINJA_BY_CATEGORY) == 0;
    // Walks a copy of the list, so that changes of post made in the loop can't disturb the
    // iteration.
    for (CPerson* pPerson : CPersonList(oldCapital.m_PersonList))
    {
        if (!pPerson || Holds(court, pPerson))
            continue;
        if (pRuler && pPerson->IsChildOf(pRuler->GetID()))
        {
            Join(court, pPerson);
            // A child who is marked as the ruler's spouse comes along but keeps that position
            // instead of becoming a general.
            if (pPerson->m_dwJob == PERSON_JOB_RULER_SPOUSE)
                continue;
            pPerson->RemoveFromPosts(false);
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            // Removed before being put in front, so the child doesn't stand in the reserve list
            // twice.
            newCapital.m_GeneralList.Remove(pPerson, false);
            newCapital.m_GeneralList.AddFront(pPerson);
        }
        else if (pRuler && pRuler->m_nSpouseID != -1 && pPerson->GetID() == pRuler->m_nSpouseID)
        {
            // In this edition the consort stays behind even as an army officer, because the later
            // cases are no longer tried.
            if (bSpouseStays)
                continue;
            pPerson->m_dwJob = PERSON_JOB_RULER_SPOUSE;
            Join(court, pPerson);
        }
        else if (bAgentsFollow && pPerson->IsNinja())
            Join(court, pPerson);
        else if (FindArmyByOfficer(pPerson->GetID()))
        {
            // An officer who governs the old capital gives up that post before leaving.
            if (oldCapital.GetGovernor() == pPerson)
                oldCapital.SetGovernor(-1);
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            Join(court, pPerson);
        }
    }
}

// Only reports, and changes nothing. A general is named when he is in neither the castle's
// reserves, nor its armies, nor the nation's armies. The campaign data must be present, which
// MoveCapitalTo has checked.
void CNation::LogGeneralsWithoutPlace(const CCastle& capital) const
{
    CWorldArmyList nationArmies;
    for (int32_t nArmyID : m_listArmies)
        if (CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(nArmyID))
            nationArmies.Add(pArmy);
    for (const CPerson* pPerson : capital.m_PersonList)
        if (pPerson && pPerson->m_dwJob == PERSON_JOB_GENERAL && !capital.m_GeneralList.FindByID(pPerson->GetID()) &&
            !IsOfficerOf(capital.m_WorldArmyList, *pPerson) && !IsOfficerOf(nationArmies, *pPerson))
            LOG_Message(100, "Person(id:%d) is a general but isn't in reserves and has no army\n", pPerson->GetID());
}
