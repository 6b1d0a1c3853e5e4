/*
 * Decides which personnel actions apply to a person and turns the nation's numeric answers into
 * outcome flags. Execute and Fire find the nation of the castle where the person is based, let it
 * act, and pass its answer to the matching Take method. The flags are only ever set, never
 * cleared, so one object serves one pop-up.
 */
#include "campaigndialogs/GeneralInfoActions.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

CGeneralInfoActions::CGeneralInfoActions(CCampaignData* pCampaign, bool bMultiPlay)
    : m_pCampaign(pCampaign), m_bMultiPlay(bMultiPlay)
{
}

bool CGeneralInfoActions::IsRuler(const CPerson& person) const
{
    // The commander alone decides here, so a network game needs neither a nation nor a campaign
    // for this test.
    if (m_bMultiPlay)
        return person.m_nCommanderID == -1;
    const CNation* pNation = person.GetNation();
    const CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    return pRuler && pRuler->GetID() == person.GetID();
}

bool CGeneralInfoActions::IsOwnNation(const CPerson& person) const
{
    if (m_bMultiPlay)
        return true;
    const CNation* pNation = person.GetNation();
    const CNation* pPlayers = m_pCampaign ? m_pCampaign->FindNation(m_pCampaign->m_nPlayerNationID) : nullptr;
    return pNation && pPlayers && pNation->m_nID == pPlayers->m_nID;
}

bool CGeneralInfoActions::TakeDismissalAnswer(int32_t nAnswer)
{
    if (nAnswer == 0)
        m_Outcome.bFired = true;
    else if (nAnswer == 1)
        m_Outcome.bRebelled = true;
    else
        return false;
    return true;
}

// The codes differ from those of a dismissal: 1 means sent away here but rebelled there, so an
// answer must go to the method for its own action.
bool CGeneralInfoActions::TakeExecutionAnswer(int32_t nAnswer)
{
    switch (nAnswer)
    {
    case 0:
        m_Outcome.bExecuted = true;
        return true;
    case 1:
        m_Outcome.bSentAway = true;
        return true;
    case 2:
        m_Outcome.bRebelled = true;
        return true;
    default:
        return false;
    }
}

// Looks the ruler up by ID in the campaign; null without a campaign or a player's nation, which
// both callers allow for.
CPerson* CGeneralInfoActions::GetPlayersRuler() const
{
    const CNation* pPlayers = m_pCampaign ? m_pCampaign->FindNation(m_pCampaign->m_nPlayerNationID) : nullptr;
    return pPlayers ? m_pCampaign->FindPerson(pPlayers->GetRulerID(false)) : nullptr;
}

CNation* CGeneralInfoActions::GetNationOfCastle(const CPerson& person) const
{
    CCastle* pCastle = m_pCampaign ? m_pCampaign->FindCastle(person.m_nBaseCityID) : nullptr;
    return pCastle ? pCastle->GetNation() : nullptr;
}

bool CGeneralInfoActions::Execute(CPerson& person)
{
    CNation* pNation = GetNationOfCastle(person);
    if (!pNation)
        return false;
    const CPerson* pRuler = GetPlayersRuler();
    // Without a ruler, -1 is passed in place of his ID. The person is not touched after this call,
    // because he may no longer exist.
    return TakeExecutionAnswer(pNation->ExecutePerson(&person, pRuler ? pRuler->GetID() : -1));
}

bool CGeneralInfoActions::Fire(CPerson& person)
{
    CNation* pNation = GetNationOfCastle(person);
    if (!pNation)
        return false;
    // This comes after the nation check, so a person without a castle's nation keeps the marriage,
    // and before the dismissal, while the person is still there to give his ID.
    EndRulersMarriageTo(person);
    return TakeDismissalAnswer(pNation->DismissPerson(&person, GetPlayersRuler()));
}

void CGeneralInfoActions::EndRulersMarriageTo(const CPerson& person)
{
    // Only the ruler's side of the marriage is cleared here, and only if he is married to this
    // very person.
    if (CPerson* pRuler = GetPlayersRuler(); pRuler && pRuler->m_nSpouseID == person.GetID())
        pRuler->SetSpouseID(-1);
}

bool CGeneralInfoActions::ConfirmRetire()
{
    m_Outcome.bRetire = true;
    return true;
}
