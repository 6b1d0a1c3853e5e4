// The visitors of the round: guests wander between nearby castles, new guests arrive at the
// castles of the agent editions, and a castle's guests may take service with its nation: as agents
// sent to the capital (paid for from the capital's treasury) in the agent editions, as generals in
// the messenger editions. The visitors of the player's nation wait for the player to hire them.
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"

#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonEditions.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t NEW_VISITOR_CHANCE = 100;
constexpr int32_t NEW_VISITOR_CHANCE_PER_VISITOR = 10;
constexpr const char* VISITOR_NAME_FOLDER = "data\\cmn";
// Per thousand: how often a guest thinks of taking service, less two for each agent the capital
// already keeps.
constexpr int32_t SERVICE_CHANCE = 100;
constexpr int32_t SERVICE_CHANCE_JUSK = 20;
constexpr int32_t SERVICE_CHANCE_PER_AGENT = 2;
// A castle without a governor hires as a plain clerk would.
constexpr int32_t HIRING_SKILL_WITHOUT_GOVERNOR = 30;
constexpr int32_t AGENT_WAGE = 250;
// The stat a guest must have above this to offer the player his service in the messenger editions.
constexpr int32_t SERVICE_OFFER_STAT = 90;
// Guests of these kinds are the world map's own visitor events: they never take service here.
constexpr int32_t GUEST_KINDS_NEVER_HIRED = 0x1 | 0x8 | 0x40;

int32_t DrawVisitor(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

bool IsPresentVisitor(const CPerson& person, const CCastle& castle)
{
    return person.IsVisitor() && person.m_nAwayState == 0 && person.m_nBaseCityID == castle.m_nCastleID;
}
} // namespace

int32_t CCampaignData::CountCapitalAgents(const CCastle& capital)
{
    int32_t nCount = 0;
    for (const CPerson* pPerson : capital.m_PersonList)
        if (pPerson && pPerson->m_bAlive && pPerson->GetJob() == PERSON_JOB_NINJA &&
            (pPerson->m_dwCategory & PERSON_CATEGORY_RECRUITED) != 0)
            ++nCount;
    return nCount;
}

void CCampaignData::AI_MainVisitors()
{
    WanderVisitors();
    // By id: a castle's guests move on and new ones arrive while the castles are walked.
    std::vector<int32_t> castles;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle)
            castles.push_back(pCastle->m_nCastleID);
    for (int32_t nCastleID : castles)
        if (CCastle* pCastle = FindCastle(nCastleID))
            ProcessCastleVisitors(*pCastle);
}

void CCampaignData::WanderVisitors()
{
    // By id: a wanderer's move changes the castles' person lists.
    std::vector<int32_t> visitors;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_bAlive && pPerson->IsVisitor() && pPerson->GetCastle())
            visitors.push_back(pPerson->GetID());
    for (int32_t nID : visitors)
        if (CPerson* pVisitor = FindPerson(nID))
            pVisitor->WanderToRandomCastle();
}

void CCampaignData::ProcessCastleVisitors(CCastle& castle)
{
    std::vector<int32_t> visitors;
    for (const CPerson* pPerson : castle.m_PersonList)
        if (pPerson && IsPresentVisitor(*pPerson, castle))
            visitors.push_back(pPerson->GetID());
    const int32_t nArrivalChance =
        PERSON_IsMessengerEdition()
            ? 0
            : std::max(0, NEW_VISITOR_CHANCE - NEW_VISITOR_CHANCE_PER_VISITOR * static_cast<int32_t>(visitors.size()));
    if (DrawVisitor(1, 100) <= nArrivalChance)
        if (const CPerson* pNew = castle.CreateRandomPerson(0, nullptr, VISITOR_NAME_FOLDER))
            visitors.insert(visitors.begin(), pNew->GetID());
    CNation* pNation = castle.GetNation();
    CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    if (!pNation || !pNation->GetRulerNoCheck() || !pCapital)
        return;
    const int32_t nServiceChance = (GAME_GetEdition() == EDITION_JUSK ? SERVICE_CHANCE_JUSK : SERVICE_CHANCE) -
                                   SERVICE_CHANCE_PER_AGENT * CountCapitalAgents(*pCapital);
    for (int32_t nID : visitors)
    {
        CPerson* pVisitor = FindPerson(nID);
        if (!pVisitor || !pVisitor->IsAliveAdult() || (pVisitor->m_dwCategory & GUEST_KINDS_NEVER_HIRED) != 0)
            continue;
        if (DrawVisitor(1, 1000) > nServiceChance)
            continue;
        // The player hires his own guests himself: the guest offers him his service.
        if (m_nPlayerNationID != -1 && pVisitor->m_nNationID == m_nPlayerNationID)
            OfferServiceToPlayer(castle, *pCapital, *pVisitor);
        else
            OfferServiceToNation(castle, *pCapital, *pVisitor);
    }
}

void CCampaignData::OfferServiceToPlayer(CCastle& castle, CCastle& capital, CPerson& visitor)
{
    CCampaignInterface* pInterface = GetCampaignInterface();
    if (PERSON_IsMessengerEdition())
    {
        // Only a guest of outstanding gifts who likes the ruler well enough offers himself.
        if (!visitor.HasStatAbove(SERVICE_OFFER_STAT) ||
            DrawVisitor(1, 100) >= visitor.GetRulerAffinity(castle.GetNationID(), castle.m_nCastleID))
            return;
        if (pInterface)
            pInterface->OnGuestOffersService(&visitor, -1);
        return;
    }
    // An agent offers himself where the capital can pay his wage.
    if ((visitor.m_dwCategory & PERSON_CATEGORY_RECRUITED) == 0 || capital.m_Resource.m_nGold < AGENT_WAGE)
        return;
    if (pInterface)
        pInterface->OnGuestOffersService(&visitor, capital.m_Resource.m_nGold);
}

void CCampaignData::OfferServiceToNation(CCastle& castle, CCastle& capital, CPerson& visitor)
{
    const EEdition edition = GAME_GetEdition();
    const CPoint2i noPoint(CCastle::NO_POINT, CCastle::NO_POINT);
    if (PERSON_IsMessengerEdition())
    {
        // Cirn weighs the guest's liking for the ruler before the draw, Bexa and Dolv after it.
        int32_t nAffinity = 0;
        int32_t nDraw = 0;
        if (edition == EDITION_CIRN)
        {
            nAffinity = visitor.GetRulerAffinity(castle.GetNationID(), castle.m_nCastleID);
            nDraw = DrawVisitor(1, 100);
        }
        else
        {
            nDraw = DrawVisitor(1, 100);
            nAffinity = visitor.GetRulerAffinity(castle.GetNationID(), castle.m_nCastleID);
        }
        if (nDraw >= nAffinity)
            return;
        visitor.m_dwJob = PERSON_JOB_GENERAL;
        castle.TransferPerson(&visitor, &capital, noPoint, true, false);
        visitor.m_dwJob = PERSON_JOB_GENERAL;
        visitor.MarkChanged();
        return;
    }
    if ((visitor.m_dwCategory & PERSON_CATEGORY_RECRUITED) == 0)
        return;
    const CPerson* pGovernor = castle.GetGovernor();
    const int32_t nHiringSkill = pGovernor ? pGovernor->m_nPoliticalSkill : HIRING_SKILL_WITHOUT_GOVERNOR;
    if (DrawVisitor(1, 100) >= nHiringSkill || capital.m_Resource.m_nGold < AGENT_WAGE)
        return;
    visitor.m_dwJob = PERSON_JOB_NINJA;
    castle.TransferPerson(&visitor, &capital, noPoint, true, false);
    // Sent off with his posts dropped he would arrive as a general: he arrives as the agent he was
    // hired to be, and no general of the capital.
    visitor.m_dwJob = PERSON_JOB_NINJA;
    capital.m_GeneralList.Remove(&visitor, false);
    visitor.MarkChanged();
    capital.m_Resource.m_nGold -= AGENT_WAGE;
}
