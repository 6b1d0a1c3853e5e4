// The campaign's month, as the world map's end of turn plays it and the headless campaign with it:
// the persons on the road come a month nearer, the castles produce and spend, guests wander and
// take service, the persons live their month, the castles decide (armies, buildings), in July
// rulers may rise at court, every nation takes its turn with its armies; then the date moves on
// with the persons' yearly events (births of the persons made ahead of time, children coming of
// age, deaths of old age) between two integrity checks, the persons' event cooldowns run down and
// one disloyal leader may rise.
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"

#include <vector>

namespace
{
constexpr int32_t COMING_OF_AGE = 15;
// The person who becomes an agent when he comes of age, and the one whom old age takes early.
constexpr int32_t PERSON_BECOMES_AGENT = 623;
constexpr int32_t PERSON_DIES_EARLY = 126;
constexpr int32_t DIES_EARLY_AFTER_AGE = 40;
constexpr int32_t DIES_EARLY_CHANCE = 90;
constexpr int32_t OLD_AGE_FROM = 55;
constexpr DWORD CAMPAIGN_FLAG_PLAYER_RULER_SPARED = 0x100;
constexpr int32_t KILL_CAUSE_REMOVED = 0;
constexpr int32_t KILL_CAUSE_OLD_AGE = 7;
// The campaign's streams: the game's draws, the looks', the seeded draws.
constexpr int32_t MONTH_RANDOM_STREAMS = 3;
// The step of the seed value from month to month.
constexpr uint32_t SEED_MULTIPLIER = 1103515245u;
constexpr uint32_t SEED_INCREMENT = 12345u;

// The ruler id of the person's nation; -1 when he has none.
int32_t RulerIDOfPersonsNation(const CPerson& person)
{
    CPersonCampaign* pCampaign = person.GetCampaign();
    const CNation* pNation = pCampaign ? pCampaign->GetNationOfPerson(person) : nullptr;
    return pNation ? pCampaign->GetRulerID(*pNation) : -1;
}

int32_t DrawMonthly(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// The persons of the list as they stand now: a step that kills never walks the list it changes.
std::vector<CPerson*> Snapshot(const CPersonList& list)
{
    std::vector<CPerson*> persons;
    for (CPerson* pPerson : list)
        if (pPerson)
            persons.push_back(pPerson);
    return persons;
}
} // namespace

void CCampaignData::AdvanceMonth()
{
    // The month begins and ends on a campaign as a load would leave it, so that a campaign saved at
    // any month's end goes on as the one never saved.
    VerifyIntegrity();
    m_Date.IncrementMonth();
    ProcessBirths();
    ProcessComingOfAge();
    ProcessNaturalDeaths();
    VerifyIntegrity();
}

void CCampaignData::AI_MainProductionAndSpending()
{
    CountDownAbsences();
    ProcessCastlesEconomy();
    AI_MainVisitors();
    AI_MainNationsWantingToJoinOthers();
    AI_MainPeople();
    AI_MainCastles();
    AI_MainCheckForEmperorVisit();
}

void CCampaignData::AI_MainCastles()
{
    for (CCastle* pCastle : m_CastleList)
        pCastle->ProcessTurnMilitary(0);
    CWorldArmyTurn(*this).RaiseCastleArmies();
    for (CCastle* pCastle : m_CastleList)
        StartCastleDevelopments(*pCastle);
}

void CCampaignData::CountDownAbsences()
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_nAwayState > 0)
            --pPerson->m_nAwayState;
}

void CCampaignData::CountDownEventCooldowns()
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_nEventCooldown > 0)
            --pPerson->m_nEventCooldown;
}

void CCampaignData::SeedMonthStreams()
{
    // The seed value moves on once a month, as the world map moves it on with its frames, and the
    // month's draws follow from it alone: a campaign read from its save draws what it would have
    // drawn had it never been saved.
    const uint32_t nSeed = static_cast<uint32_t>(m_nRandomSeed) * SEED_MULTIPLIER + SEED_INCREMENT;
    m_nRandomSeed = static_cast<int32_t>(nSeed);
    for (int32_t nStream = 0; nStream < MONTH_RANDOM_STREAMS; ++nStream)
        MATH_SeedRandomStream(nStream, nSeed + static_cast<uint32_t>(nStream));
}

void CCampaignData::AdvanceMonths(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        AdvanceMonth();
}

void CCampaignData::ProcessBirths()
{
    if (m_Date.GetMonth() != 0)
        return;
    const int32_t nYear = m_Date.GetYear();
    // Newborns whose parents are not of the ruling family are taken out again, the last found first.
    std::vector<int32_t> removed;
    for (CPerson* pNewborn : Snapshot(m_PersonList))
    {
        if (nYear - pNewborn->m_nBirthYear != 0)
            continue;
        const CPerson* pParent = pNewborn->m_nFatherID != -1 ? FindPerson(pNewborn->m_nFatherID) : nullptr;
        if (!pParent && pNewborn->m_nMotherID != -1)
            pParent = FindPerson(pNewborn->m_nMotherID);
        const int32_t nRulerID = RulerIDOfPersonsNation(*pNewborn);
        const bool bRulersChild = pNewborn->IsChildOf(nRulerID);
        if (bRulersChild || (pParent && pParent->IsChildOf(nRulerID)))
        {
            // The ruler's check looks at his children's ages as if this one were not born yet.
            ++pNewborn->m_nBirthYear;
            CPerson* pRuler = FindPerson(nRulerID);
            const bool bBorn = !pRuler || pRuler->CheckForNewChild();
            if (!bBorn && bRulersChild)
                continue;
            --pNewborn->m_nBirthYear;
            GetCampaignInterface()->OnBabyBorn(pNewborn);
        }
        else if (pParent)
            removed.insert(removed.begin(), pNewborn->m_nID);
        else
            GetCampaignInterface()->OnBabyBorn(pNewborn);
    }
    for (int32_t nID : removed)
        if (CPerson* pPerson = FindPerson(nID))
        {
            pPerson->Kill(KILL_CAUSE_REMOVED, -1, true);
            // Without the person rules' world the kill leaves him where he is: the campaign takes
            // him out itself, out of every list the month's closing check reads.
            if (CPerson* pLeft = FindPerson(nID))
                DeletePerson(*pLeft);
        }
}

void CCampaignData::ProcessComingOfAge()
{
    const int32_t nYear = m_Date.GetYear();
    for (CPerson* pPerson : Snapshot(m_PersonList))
    {
        // Only a spouse who is the ruler keeps a grown child at court: no spouse and no ruler (both
        // -1) are no match.
        const bool bWedToRuler = pPerson->m_nSpouseID != -1 && pPerson->m_nSpouseID == RulerIDOfPersonsNation(*pPerson);
        if (!pPerson->IsAdult() || pPerson->m_dwJob != JOB_CHILD || bWedToRuler)
            continue;
        const int32_t nAge = nYear - pPerson->m_nBirthYear;
        if (nAge != COMING_OF_AGE)
            LOG_Message(100, "Person id%d has come of age at age %d. Job:%d. Notes:%s\n", pPerson->m_nID, nAge,
                        pPerson->m_dwJob, pPerson->m_szNotes);
        if (pPerson->m_nID == PERSON_BECOMES_AGENT)
        {
            pPerson->m_dwJob = PERSON_JOB_NINJA;
            pPerson->m_nAwayState = 0;
            pPerson->MarkChanged();
        }
        else
        {
            if (pPerson->m_nUnitType == -1)
                pPerson->m_nUnitType = 0;
            if (CCastle* pCastle = pPerson->GetCastle())
                pCastle->AssignGeneral(pPerson);
        }
        GetCampaignInterface()->OnPersonComingOfAge(pPerson);
    }
}

void CCampaignData::ProcessNaturalDeaths()
{
    const int32_t nYear = m_Date.GetYear();
    const bool bCirn = GAME_GetEdition() == EDITION_CIRN;
    std::vector<int32_t> dying;
    for (CPerson* pPerson : Snapshot(m_PersonList))
    {
        // The dead kept in the list (a player's fallen ruler) do not die again.
        if (!pPerson->m_bAlive)
            continue;
        const int32_t nAge = nYear - pPerson->m_nBirthYear;
        if (pPerson->m_nID == PERSON_DIES_EARLY && nAge > DIES_EARLY_AFTER_AGE &&
            DrawMonthly(1, 100) < DIES_EARLY_CHANCE)
        {
            dying.insert(dying.begin(), pPerson->m_nID);
            continue;
        }
        if ((m_dwCampaignFlags & CAMPAIGN_FLAG_PLAYER_RULER_SPARED) != 0 && m_nPlayerNationID != -1 &&
            pPerson->m_nNationID == m_nPlayerNationID && RulerIDOfPersonsNation(*pPerson) == pPerson->m_nID)
            continue;
        if (bCirn)
            continue;
        const int64_t d = nAge - OLD_AGE_FROM;
        if (d <= 0)
            continue;
        const int64_t q = d * d * 10000 / 1600;
        const int64_t t = q * q / 10000;
        if (DrawMonthly(1, 10000) <= t)
            dying.insert(dying.begin(), pPerson->m_nID);
    }
    for (int32_t nID : dying)
        if (CPerson* pPerson = FindPerson(nID))
            pPerson->Kill(KILL_CAUSE_OLD_AGE, -1, true);
}
