// A declaration of war and everything it drags along: the nations that liked or lately allied the
// declarer think less of it, a strong nation falling on a weak one alarms its neighbours, every
// treaty between the two ends without counting as broken, their allies choose a side, and the
// player hears of it.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/Treaty.h"

#include "persons/Person.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"

#include <vector>

namespace
{
constexpr int32_t BREAK_FOR_WAR = 20;
constexpr int32_t DECLARATION_ARMY_AT_GATES_MOVE_TIME = 98;
constexpr int32_t NEIGHBOUR_MASK = 0x5f;

// The friendliness third nations lose toward a declarer who breaks faith.
int32_t GetBreachPenalty(const CNation& self, const CNation& target, bool bAllied)
{
    int32_t nPen = bAllied ? -35 : -10;
    const CNationCampaign* pCampaign = self.GetCampaign();
    if (!pCampaign || self.m_nID != pCampaign->GetPlayerNationID())
        return nPen;
    CIntList castles;
    pCampaign->CollectCastleIDsOf(target.m_nID, castles);
    for (int32_t nCastleID : castles)
        if (pCampaign->HasArmyNear(self.m_nID, nCastleID, DECLARATION_ARMY_AT_GATES_MOVE_TIME))
            return nPen - 25;
    return nPen;
}

// A strong nation falling on a weak one: its neighbours side against it and close ranks.
void AlarmNeighbours(CNation& self, const CNation& target)
{
    CNationList neighbours;
    self.CollectNeighbourNations(neighbours, NEIGHBOUR_MASK);
    for (CNation* pNeighbour : neighbours)
    {
        if (pNeighbour != &target && pNeighbour->IsAtWarWithNation(&target))
        {
            self.AdjustFriendliness(pNeighbour, 10, FRIEND_CAUSE_COMMON_ENEMY);
            continue;
        }
        const int32_t f = pNeighbour->GetFriendliness(&self);
        if (pNeighbour != &self && f < 75 && !self.HasMilitaryTreatyWith(pNeighbour))
            self.AdjustFriendliness(pNeighbour, (f - 74) / 4, FRIEND_CAUSE_COMMON_ENEMY);
    }
    std::vector<bool> served(static_cast<size_t>(neighbours.GetCount()), false);
    for (CNation* pDrawn : neighbours)
    {
        if (pDrawn == &self)
            continue;
        int32_t n = 0;
        for (CNation* pNeighbour : neighbours)
        {
            const size_t i = static_cast<size_t>(n++);
            if (served[i] || pNeighbour == pDrawn || pNeighbour->GetFriendliness(pDrawn) <= 15 ||
                pNeighbour->IsAtWarWithNation(pDrawn))
                continue;
            pNeighbour->AdjustFriendliness(pDrawn, 15, FRIEND_CAUSE_COMMON_ENEMY);
            served[i] = true;
        }
    }
}

// Every treaty of one side toward the other ends; a war is no broken faith.
void EndTreatiesToward(CNation& self, CNation& other)
{
    self.BreakMilitaryTreaty(&other, BREAK_FOR_WAR, nullptr, true);
    self.BreakTradeTreaty(&other, nullptr, true);
    self.BreakPoliticalTreaty(&other, nullptr, true);
    self.m_setBrokenMilitaryTreaties.erase(other.m_nID);
    self.m_setBrokenPoliticalTreaties.erase(other.m_nID);
    self.m_setBrokenTradeTreaties.erase(other.m_nID);
    self.m_mapFriendliness.Set(static_cast<DWORD>(other.m_nID), 0);
}

// Allies of the declarer bound to the target too keep the side they would rather fight for.
void AlliesChooseSides(CNation& self, CNation& target)
{
    const CNationCampaign* pCampaign = self.GetCampaign();
    if (!pCampaign)
        return;
    CNationList allies;
    pCampaign->GetNationList().CollectByRelationLevel(allies, &self, RELATION_MILITARY_ALLY);
    for (CNation* pAlly : allies)
    {
        if (!pAlly->HasMilitaryTreatyWith(&target))
            continue;
        const bool bWithSelf = pAlly->GetChanceToDeclareWar(&target) > pAlly->GetChanceToDeclareWar(&self);
        CNation& dropped = bWithSelf ? target : self;
        CNation& kept = bWithSelf ? self : target;
        pAlly->BreakMilitaryTreaty(&dropped, BREAK_FOR_WAR, nullptr, true);
        pAlly->AdjustFriendliness(&dropped, -10, FRIEND_CAUSE_WAR_SIDE_TAKEN);
        pAlly->AdjustFriendliness(&kept, 25, FRIEND_CAUSE_WAR_SIDE_TAKEN);
    }
}

void ForgetRulerFriendship(const CNation& a, const CNation& b)
{
    CPerson* pRulerA = a.GetRulerNoCheck();
    CPerson* pRulerB = b.GetRulerNoCheck();
    if (!pRulerA || !pRulerB)
        return;
    LIST_Remove(pRulerB->m_Memory.m_lstFriendIDs, pRulerA->m_nID);
    LIST_Remove(pRulerA->m_Memory.m_lstFriendIDs, pRulerB->m_nID);
}
} // namespace

void CNation::DeclareWar(CNation* pTarget, int32_t nReason, int32_t /*nUnused*/, bool* pChanged, CNation* pDeclarer)
{
    LOG_Message(25, "Entering CNation::DeclareWar():\n");
    if (!pTarget || pTarget == this || pTarget->m_setAtWar.Contains(m_nID) || m_setAtWar.Contains(pTarget->m_nID))
    {
        LOG_Message(25, "Leaving CNation::DeclareWar()\n");
        return;
    }
    CNation& declarer = pDeclarer ? *pDeclarer : *this;
    CNation& victim = &declarer == this ? *pTarget : *this;
    const bool bAllied = declarer.SignedMilitaryTreatyWithin(&victim, 2);
    const bool bFriendly = declarer.IsFriendlyToID(victim.m_nID);
    const int32_t nPen = GetBreachPenalty(*this, *pTarget, bAllied);
    if (pChanged)
        *pChanged = false;
    if ((bAllied || bFriendly) && m_pCampaignData)
    {
        for (CNation* pNation : m_pCampaignData->GetNationList())
            if (pNation != &declarer)
                pNation->AdjustFriendliness(&declarer, nPen, FRIEND_CAUSE_WAR_DECLARED);
        if (pChanged)
            *pChanged = true;
    }
    if (static_cast<int64_t>(GetMilitaryPower()) > 3 * static_cast<int64_t>(pTarget->GetMilitaryPower()))
        AlarmNeighbours(*this, *pTarget);
    EndTreatiesToward(*this, *pTarget);
    EndTreatiesToward(*pTarget, *this);
    pTarget->m_setAtWar.insert(m_nID);
    m_setAtWar.insert(pTarget->m_nID);
    AlliesChooseSides(*this, *pTarget);
    if (m_pCampaignData && !pTarget->IsComputerControlled())
        m_pCampaignData->GetPendingNotices().AddDeclarationOfWar(m_nID, pTarget->m_nID, nReason, true);
    ForgetRulerFriendship(*this, *pTarget);
    LOG_Message(25, "Leaving CNation::DeclareWar()\n");
}
