// The integrity check that runs after every load and before every save: it logs what the data should
// never show and mends what it can mend alone: persons missing from their castle's lists, persons of
// another job in a castle's general list, stale army references, governors away from their castle,
// grown-up children still marked as children, special items whose owner is gone. Four passes:
// nations, castles, persons, special items; then the world armies are checked against their base
// castles.
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <map>
#include <string>

namespace
{
// The nation each edition leaves out of the nation pass.
constexpr int32_t UNCHECKED_NATION = 14;
constexpr int32_t UNCHECKED_NATION_BEXA = 8;
// A castle flag word with this bit is reset to the plain value.
constexpr DWORD CASTLE_FLAG_STALE = 0x10000;
constexpr DWORD CASTLE_FLAG_PLAIN = 0x8000;
constexpr int32_t DEFAULT_ITEM_NATION = 1;

bool IsUncheckedNation(int32_t nNationID)
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_CIRN || edition == EDITION_DOLV)
        return nNationID == UNCHECKED_NATION;
    return edition == EDITION_BEXA && nNationID == UNCHECKED_NATION_BEXA;
}

int32_t RulerIDOfNation(const CNation* pNation)
{
    return pNation && pNation->GetRulerNoCheck() ? pNation->GetRulerNoCheck()->GetID() : -1;
}
} // namespace

bool CCampaignData::VerifyIntegrity()
{
    VerifyNations();
    VerifyCastles();
    VerifyPersons();
    CheckPersonsJobPlaces();
    VerifySpecialItems();
    // What the passes leave should hold: every army stands with its officers at its base castle.
    if (!m_WorldArmyList.VerifyBaseCastles())
        LOG_Message(100, "cmpgn:%d: the world armies do not match their base castles\n", m_nCampaignID);
    return true;
}

void CCampaignData::VerifyNations()
{
    std::map<int32_t, std::string> claimed;
    for (CNation* pNation : m_NationList)
    {
        pNation->VacateOfficesOfOtherNations();
        if (IsUncheckedNation(pNation->GetID()))
            continue;
        const int32_t nColor = pNation->m_nColorIndex;
        if (nColor != NATION_COLOR_WHITE)
        {
            const auto it = claimed.find(nColor);
            if (it != claimed.end())
                LOG_Message(100, "Both nations %s and %s in campaign %d have been assigned color %d\n",
                            it->second.c_str(), pNation->m_strName.GetText(), m_nCampaignID, nColor);
            else
                claimed[nColor] = pNation->m_strName.GetStdString();
        }
        // Entries of persons deleted elsewhere leave the list.
        pNation->m_listPersons.Remove(nullptr, false);
    }
}

void CCampaignData::VerifyCastles()
{
    for (CCastle* pCastle : m_CastleList)
    {
        pCastle->m_Resource.m_nSupplies = std::max(pCastle->m_Resource.m_nSupplies, 0);
        // A person who took another job than general (and governor) leaves the general list, as
        // a read of the saved campaign would drop him from it.
        for (CPerson* pPerson : CPersonList(pCastle->m_GeneralList))
            if (pPerson && pPerson->GetJob() != PERSON_JOB_GENERAL && (pPerson->GetJob() & PERSON_JOB_GOVERNOR) == 0)
                pCastle->m_GeneralList.Remove(pPerson, false);
        for (CPerson* pPerson : pCastle->m_PersonList)
            if (pPerson && pPerson->GetJob() == PERSON_JOB_GENERAL &&
                !pCastle->m_GeneralList.FindByID(pPerson->GetID()) && !IsArmyOfficer(*pPerson, nullptr))
                pCastle->m_GeneralList.Add(pPerson);
        if ((pCastle->m_dwFlags & CASTLE_FLAG_STALE) != 0)
            pCastle->m_dwFlags = CASTLE_FLAG_PLAIN;
        if ((pCastle->m_dwFlags2 & CASTLE_FLAG_STALE) != 0)
            pCastle->m_dwFlags2 = CASTLE_FLAG_PLAIN;
        CPerson* pGovernor = pCastle->GetGovernor();
        if (pGovernor && pGovernor->m_pBaseCity && pGovernor->m_pBaseCity != pCastle)
            TransferPerson(*pGovernor, *pCastle, false);
    }
}

void CCampaignData::VerifyPersons()
{
    CPersonList removals;
    // A copy of the list: a person sent elsewhere changes castle lists, never this one.
    std::vector<CPerson*> persons(m_PersonList.begin(), m_PersonList.end());
    for (CPerson* pPerson : persons)
        if (pPerson && pPerson->GetID() != m_nFallenPlayerPersonID)
            VerifyPerson(*pPerson, removals);
    // Out of every list and post of the campaign, then deleted, as the campaign deletes anybody.
    for (CPerson* pPerson : removals)
        DeletePerson(*pPerson);
    removals.Clear(false);
}

void CCampaignData::VerifyPerson(CPerson& person, CPersonList& removals)
{
    const CNation* pNation = FindNation(person.GetNationID());
    const int32_t nRulerID = RulerIDOfNation(pNation);
    const char* pName = person.GetFullName();
    if (person.GetJob() == PERSON_JOB_RULER && nRulerID != person.GetID())
        LOG_Message(100,
                    "cmpgn:%d: person(id:%d, jobid:%d) %s has job flag == ruler, but nation's rulerid == %d (!= "
                    "person's id)\n",
                    m_nCampaignID, person.GetID(), person.GetJob(), pName, nRulerID);
    if (person.m_nSpouseID == 0)
        person.m_nSpouseID = -1;
    // Married to his nation's ruler (a vacant throne matches nobody).
    const bool bRulersSpouse = person.m_nSpouseID != -1 && person.m_nSpouseID == nRulerID;
    if ((person.GetJob() & JOB_CHILD) != 0 && !person.IsChild(true) && !bRulersSpouse)
        VerifyGrownChild(person);
    if (person.m_szPortrait[0] == '\0')
        LOG_Message(100, "Warning: Person id:%d name:%s in campaign:%d has no portrait\n", person.GetID(), pName,
                    m_nCampaignID);
    if (person.GetPopularity() > MAX_POPULARITY)
        LOG_Message(100, "Warning: Person id:%d name:%s in campaign:%d has popularity(%d) > MAX_POPULARITY(%d)\n",
                    person.GetID(), pName, m_nCampaignID, person.GetPopularity(), MAX_POPULARITY);
    if (person.GetJob() == JOB_CHILD && person.IsAdult() && !bRulersSpouse && !person.m_bListed)
        removals.Add(&person);
    else if (person.GetJob() == JOB_CHILD && !person.IsAdult() && person.m_nSpouseID != -1)
        LOG_Message(100, "Person (id:%d, campaign:%d) %s is a child but has a spouse\n", person.GetID(), m_nCampaignID,
                    pName);
    if (CCastle* pCastle = person.m_pBaseCity)
        pCastle->AddPresentPerson(&person);
    if (person.m_nLevel < 1)
        person.m_nLevel = 1;
    if (person.m_nLevelUpPoints < 0)
        person.m_nLevelUpPoints = 0;
    VerifyPersonArmy(person);
}

void CCampaignData::VerifyGrownChild(CPerson& person)
{
    CCastle* pCastle = person.m_pBaseCity;
    const CPerson* pSpouse = FindPerson(person.m_nSpouseID);
    if (pSpouse && pSpouse->m_bAlive && pSpouse->GetJob() == PERSON_JOB_RULER)
    {
        // Married to a ruler: to his castle when he rules another nation, else nothing changes.
        if (pSpouse->GetNationID() != person.GetNationID() && pSpouse->m_pBaseCity)
            TransferPerson(person, *pSpouse->m_pBaseCity, true);
        return;
    }
    person.m_dwJob = PERSON_JOB_GENERAL;
    person.MarkChanged();
    if (pCastle && !pCastle->m_GeneralList.FindByID(person.GetID()) && !IsArmyOfficer(person, pCastle))
        pCastle->m_GeneralList.Add(&person);
}

void CCampaignData::VerifyPersonArmy(CPerson& person)
{
    if (person.m_nWorldArmyID == -1)
        return;
    CWorldArmy* pArmy = m_WorldArmyList.FindByID(person.m_nWorldArmyID);
    if (!pArmy)
    {
        person.m_nWorldArmyID = -1;
        return;
    }
    CCastle* pCastle = person.m_pBaseCity;
    if (!pCastle || pArmy->m_nBaseCastleID == pCastle->m_nCastleID)
        return;
    // Serving an army of another castle: back to his own castle, his job kept. He leaves as any
    // officer leaves, so that the army he commanded names a commander it still has (or none when
    // it is left empty): a commander outside the officers would come back with a saved game.
    const int32_t dwJob = person.GetJob();
    pArmy->RemoveOfficer(&person, false);
    person.m_nWorldArmyID = -1;
    TransferPerson(person, *pCastle, false);
    person.m_dwJob = dwJob;
    person.MarkChanged();
}

void CCampaignData::VerifySpecialItems()
{
    const CNation* pPlayerNation = FindNation(m_nPlayerNationID);
    for (int32_t i = 0; i < m_SpecialItemList.GetCount(); ++i)
    {
        CSpecialItem* pItem = m_SpecialItemList.GetAt(i);
        if (!pItem || pItem->m_nOwnerID == -1)
            continue;
        if (const CPerson* pOwner = FindPerson(pItem->m_nOwnerID))
        {
            pItem->m_nCastleID = pOwner->m_nBaseCityID;
            pItem->m_nNationID = pOwner->GetNationID();
        }
        else if (m_nPlayerNationID == -1)
        {
            const CNation* pNation = FindNation(DEFAULT_ITEM_NATION);
            pItem->m_nOwnerID = -1;
            pItem->m_nNationID = DEFAULT_ITEM_NATION;
            pItem->m_nCastleID = pNation ? pNation->m_nCapitalID : -1;
        }
        else
            pItem->PlaceAtCastle(pPlayerNation ? pPlayerNation->m_nCapitalID : -1);
    }
}

bool CCampaignData::IsArmyOfficer(const CPerson& person, const CCastle* pCastle) const
{
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if ((!pCastle || pArmy->m_nBaseCastleID == pCastle->m_nCastleID) && pArmy->m_Officers.FindByID(person.GetID()))
            return true;
    return false;
}

void CCampaignData::TransferPerson(CPerson& person, CCastle& to, bool bKeepJob)
{
    if (CCastle* pFrom = person.m_pBaseCity)
    {
        pFrom->m_PersonList.Remove(&person, false);
        pFrom->m_GeneralList.Remove(&person, false);
    }
    to.AddPresentPerson(&person);
    person.m_nBaseCityID = to.m_nCastleID;
    person.SetBaseCity(&to);
    if (!bKeepJob && person.GetJob() != PERSON_JOB_GOVERNOR && person.GetJob() != PERSON_JOB_RULER)
        person.m_dwJob = PERSON_JOB_GENERAL;
    if (person.GetJob() == PERSON_JOB_GENERAL && !to.m_GeneralList.FindByID(person.GetID()))
        to.m_GeneralList.Add(&person);
}
