// A nation whose capital fell: the castles whose leaders waver may go over to the conqueror with
// it, the most populous castle that stays becomes the capital, and the court moves there at once.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <vector>

namespace
{
// The conqueror's pull on the leaders of a fallen capital's nation: the bonus a governor sees,
// none for a castle's best leader, and what each passes to his decision.
constexpr float GOVERNOR_PULL = 0.5f;
constexpr float LEADER_PULL = 0.0f;
constexpr int32_t JOIN_ARGUMENT = 50;

int32_t DrawCapitalFall()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

// In these editions the ruler's spouse stays behind when the court leaves a fallen capital.
bool SpouseStaysBehind()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV;
}
} // namespace

bool CCampaignData::IsDoubtfulAfterFall(const CCastle& castle, const CPerson* pConquerorRuler) const
{
    if (const CPerson* pGovernor = castle.GetGovernor())
        return pGovernor->GetChancesToJoinRebel(pConquerorRuler, JOIN_ARGUMENT, GOVERNOR_PULL) >= DrawCapitalFall();
    if (const CPerson* pLeader = castle.FindBestLeader())
        return pLeader->GetChancesToJoinRebel(pConquerorRuler, JOIN_ARGUMENT, LEADER_PULL) >= DrawCapitalFall();
    return true;
}

bool CCampaignData::DefectsAfterFall(const CCastle& castle, const CPerson* pConquerorRuler, int32_t nRebelPower,
                                     int32_t nLoyalPower) const
{
    const CPerson* pLeader = castle.GetGovernor();
    if (!pLeader)
        pLeader = castle.FindBestLeader();
    return !pLeader || pLeader->DecideToJoinRebel(pConquerorRuler, nRebelPower, nLoyalPower, JOIN_ARGUMENT);
}

CCastle* CCampaignData::ChooseNewCapital(int32_t nNationID, int32_t nConquerorID)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return nullptr;
    const int32_t nFallenID = pNation->m_nCapitalID;
    CCastle* pFallen = FindCastleOfNation(nFallenID, nNationID);
    const CPerson* pConquerorRuler = GetNationRuler(nConquerorID, false);
    CCastleList doubtful;
    CCastleList safe;
    for (CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            (pCastle == pFallen || IsDoubtfulAfterFall(*pCastle, pConquerorRuler) ? doubtful : safe).Add(pCastle);
    CCastleList conqueror;
    for (CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nConquerorID && nConquerorID != -1)
            conqueror.Add(pCastle);
    const int32_t nDoubtfulPower = doubtful.GetTotalMilitaryPower();
    const int32_t nRebelPower = conqueror.GetTotalMilitaryPower() + nDoubtfulPower;
    const int32_t nLoyalPower = safe.GetTotalMilitaryPower();
    // The fallen capital is weighed last and only when nobody governs it; it stays out of the
    // choice whatever its leader decides.
    CCastleList remaining(safe);
    for (CCastle* pCastle : doubtful)
        if (pCastle != pFallen && !DefectsAfterFall(*pCastle, pConquerorRuler, nRebelPower, nLoyalPower))
            remaining.Add(pCastle);
    if (pFallen && !pFallen->GetGovernor() && pFallen->FindBestLeader())
        DefectsAfterFall(*pFallen, pConquerorRuler, nRebelPower, nLoyalPower);
    CCastle* pCapital = remaining.FindMostPopulous(nNationID);
    if (!pCapital)
        return nullptr;
    LOG_Message(100, "Nation %d lost its capital %d to nation %d; its new capital is %d\n", nNationID, nFallenID,
                nConquerorID, pCapital->m_nCastleID);
    pNation->m_nCapitalID = pCapital->m_nCastleID;
    if (pFallen)
        MoveCourtAfterFall(*pNation, *pFallen, *pCapital);
    else
        MoveNationCapital(nNationID, pCapital->m_nCastleID);
    // The computer fills the governorships the court's move left empty; the player does so himself.
    if (nNationID != GetPlayerNationID())
        pNation->AI_Check_GovernmentPersonnel(-1);
    return pCapital;
}

void CCampaignData::MoveCourtAfterFall(CNation& nation, CCastle& fallen, CCastle& capital)
{
    // The court by id: the moves change the castles' lists while it is gathered.
    std::vector<int32_t> court;
    auto join = [&court](const CPerson* pPerson)
    {
        if (pPerson && std::find(court.begin(), court.end(), pPerson->GetID()) == court.end())
            court.push_back(pPerson->GetID());
    };
    const CPerson* pRuler = nation.GetRulerNoCheck();
    join(pRuler);
    for (int32_t nOffice = NATION_OFFICE_PRIME_MINISTER; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        join(nation.GetOfficeHolder(nOffice, false));
    for (CPerson* pPerson : CPersonList(fallen.m_PersonList))
    {
        if (!pPerson || std::find(court.begin(), court.end(), pPerson->GetID()) != court.end())
            continue;
        if (pRuler && pPerson->GetID() == pRuler->m_nSpouseID)
        {
            if (SpouseStaysBehind())
                continue;
            pPerson->m_dwJob = PERSON_JOB_RULER_SPOUSE;
            join(pPerson);
        }
        else if (nation.FindArmyByOfficer(pPerson->GetID()))
        {
            if (fallen.GetGovernor() == pPerson)
                fallen.SetGovernor(-1);
            pPerson->m_dwJob = PERSON_JOB_GENERAL;
            join(pPerson);
        }
    }
    if (CPerson* pGovernor = capital.GetGovernor())
    {
        capital.SetGovernor(-1);
        pGovernor->m_dwJob = PERSON_JOB_GENERAL;
        capital.AssignGeneral(pGovernor);
    }
    for (int32_t nID : court)
    {
        CPerson* pPerson = FindPerson(nID);
        if (!pPerson)
            continue;
        pPerson->MoveToCastle(capital.m_nCastleID, false, false, true);
        if (!capital.IsDivTypeAvailable(pPerson->GetUnitType()))
            pPerson->SetUnitType(0);
    }
    for (int32_t nArmyID : nation.m_listArmies)
        if (CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID))
        {
            pArmy->m_nBaseCastleID = capital.m_nCastleID;
            pArmy->m_PathPoints.RemoveAll();
            pArmy->m_PlannedRoute.RemoveAll();
        }
}

void CCampaignData::NoteConquest(int32_t nCastleID, int32_t nOldNationID, int32_t nConquerorID)
{
    // The Jusk edition's siege: the castle whose fall, while the besieged clan is at war with its
    // enemy, turns the clan on that enemy.
    constexpr int32_t JUSK_SIEGE_CASTLE_ID = 30;
    constexpr int32_t JUSK_BESIEGED_NATION_ID = 12;
    constexpr int32_t JUSK_BESIEGER_NATION_ID = 22;
    CNation* pConqueror = FindNation(nConquerorID);
    if (!pConqueror)
        return;
    if (CNation* pOld = FindNation(nOldNationID))
        pOld->LeaveJointAttackOnAttack(pConqueror);
    if (GAME_GetEdition() != EDITION_JUSK || nCastleID != JUSK_SIEGE_CASTLE_ID)
        return;
    CNation* pBesieged = FindNation(JUSK_BESIEGED_NATION_ID);
    const CNation* pBesieger = FindNation(JUSK_BESIEGER_NATION_ID);
    if (pBesieged && pBesieger && pBesieged->IsAtWarWithNation(pBesieger))
        pBesieged->LeaveJointAttackOnAttack(pBesieger);
}
