// A nation's turn: at its start the nation rebuilds what it knows, records its people, lets its
// officials' honour follow the ruler's and lets its friendliness toward every nation drift with
// treaties and the ruler's charisma; then the AI's passes run in their fixed order.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationEditions.h"
#include "nations/NationList.h"

#include "persons/Person.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <cstdlib>
#include <vector>

namespace
{
// The number of readings kept; the oldest goes when a thirteenth is added.
constexpr int32_t POPULATION_HISTORY = 12;

// Draws in this file go through here, so the place handed to the generator is this one line,
// whichever caller drew.
int32_t DrawForTurn(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// Friendliness moves a step toward the middle.
void DriftStep(CNation& self, CNation& other)
{
    // Exactly 50 counts as the low side and gets +1, so the step is never zero.
    self.AdjustFriendliness(&other, self.GetFriendliness(&other) > 50 ? -1 : 1, FRIEND_CAUSE_DRIFT);
}

// The changes run in sequence, and later draws compare against the friendliness as the earlier
// changes left it, so reordering them alters the outcome.
void DriftToward(CNation& self, CNation& other)
{
    // Marriages between the ruling families draw the nations together, and grieve them at war.
    const int32_t nTies = self.CountMarriageTiesWith(&other);
    // The sign of the marriage term hangs on this branch: two ties give +10 in peace and -20 in
    // war.
    if (!self.IsAtWarWithNation(&other))
    {
        if (self.GetRelationLevel(&other) == RELATION_FRIEND_OF_ENEMY && DrawForTurn(1, 100) < 50)
            self.AdjustFriendliness(&other, -5, FRIEND_CAUSE_HOSTILE_ACT);
        if (DrawForTurn(1, 100) < 50)
            DriftStep(self, other);
        if (nTies > 0)
            self.AdjustFriendliness(&other, 5 * nTies, FRIEND_CAUSE_MARRIAGE);
    }
    else if (nTies > 0)
        self.AdjustFriendliness(&other, -10 * nTies, FRIEND_CAUSE_MARRIAGE);
    // In peace this is a second, separate chance, so a pair can take two steps toward the middle
    // in one turn; at war it is the only one.
    if (DrawForTurn(1, 100) < 50)
        DriftStep(self, other);
    // Without a ruler no charisma speaks for the nation.
    const CPerson* pRuler = self.GetRulerNoCheck();
    if (pRuler && DrawForTurn(1, 100) < pRuler->m_nCharisma)
        self.AdjustFriendliness(&other, 1, FRIEND_CAUSE_RULER_CHARISMA);
    if (self.HasMilitaryTreatyWith(&other))
    {
        // When IsJuskOrYarv() is false the alliance gives +1 without a draw. Otherwise the gain is
        // +3 but must be won: at friendliness 50 a draw of 49 passes and 50 fails, and the
        // negative low bound leaves a chance even at 0.
        if (!IsJuskOrYarv())
            self.AdjustFriendliness(&other, 1, FRIEND_CAUSE_ALLIANCE);
        else if (DrawForTurn(-25, 100) < self.GetFriendliness(&other))
            self.AdjustFriendliness(&other, 3, FRIEND_CAUSE_ALLIANCE);
    }
    // The low bound sets how easily a treaty pays off: at friendliness 0 the draws below zero
    // pass, and the trade range reaches further down than this one.
    if (self.HasPoliticalTreatyWith(&other) && DrawForTurn(-35, 100) < self.GetFriendliness(&other))
        self.AdjustFriendliness(&other, 2, FRIEND_CAUSE_POLITICAL_TIES);
    if (self.HasTradeTreatyWith(&other) && DrawForTurn(-45, 100) < self.GetFriendliness(&other))
        self.AdjustFriendliness(&other, 1, FRIEND_CAUSE_TRADE_TIES);
}
} // namespace

void CNation::UpdateIntelligence()
{
    // Must come first, because the loop below adds to the strength table and would otherwise pile
    // this turn's sums on the last ones. Without a campaign the reset values stand.
    m_Intelligence.Reset();
    if (!m_pCampaignData)
        return;
    const int64_t nNearStrength = GatherArmyIntelligence();
    auto& anPower = m_Intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER];
    anPower[RELATION_SELF] = m_pCampaignData->GetMilitaryPowerOf(m_nID);
    for (const CNation* pOther : m_pCampaignData->GetNationList())
    {
        if (pOther == this)
            continue;
        const int32_t nPower = m_pCampaignData->GetMilitaryPowerOf(pOther->m_nID);
        // A tie keeps the nation that came first in the list. A nation of power 0 never displaces
        // the starting 0, so the ID stays 0 when no other nation has any power.
        if (nPower > m_Intelligence.m_nMaxOtherPower)
        {
            m_Intelligence.m_nMaxOtherPower = nPower;
            m_Intelligence.m_nMaxOtherPowerNationID = pOther->m_nID;
        }
        if (nPower < m_Intelligence.m_nMinOtherPower)
        {
            m_Intelligence.m_nMinOtherPower = nPower;
            m_Intelligence.m_nMinOtherPowerNationID = pOther->m_nID;
        }
        // Added in 64 bits and capped, so that 2000000000 + 500000000 is stored as 2147483647
        // instead of overflowing.
        const int64_t nSum = int64_t{anPower[GetRelationLevel(pOther)]} + nPower;
        anPower[GetRelationLevel(pOther)] = nSum > 2147483647 ? 2147483647 : static_cast<int32_t>(nSum);
        AddNearArmyStrength(nNearStrength, pOther);
    }
    // The castles' defence and leader ratings are not summed: the blend weighs the power alone.
    m_Intelligence.Blend(1.5, 1.0, 0.5);
    // Runs after the loop because it reads the sums. Depth 5 also weighs friends and the enemies'
    // friends; without a ruler, depth 1 compares own power with the enemies' alone, unscaled.
    if (m_pRuler)
        m_Intelligence.Assess(5, m_pRuler->GetAggressiveness());
    else
        m_Intelligence.Assess(1, 1.0);
}

void CNation::StartTurn()
{
    // Done before the early return, so the knowledge is refreshed in each edition. It also sums by
    // the relation levels that hold before this turn's drift.
    UpdateIntelligence();
    if (GAME_GetEdition() == EDITION_BEXA || !m_pCampaignData)
        return;
    CIntList& history = m_AIData.m_listPopulationHistory;
    history.Add(GetPopulation());
    if (history.GetCount() > POPULATION_HISTORY)
    {
        CIntList kept;
        // With 13 readings the excess is 1: the first is passed over and the other 12 are copied
        // in their old order.
        int32_t nSkip = history.GetCount() - POPULATION_HISTORY;
        for (int32_t nPopulation : history)
            if (nSkip-- <= 0)
                kept.Add(nPopulation);
        history = kept;
    }
    DriftOfficialsHonour();
    if (m_pCampaignData->GetCurrentDate().GetMonth() == 0)
        m_bVisitedEmperor = false;
    for (CNation* pOther : m_pCampaignData->GetNationList())
        if (pOther && pOther != this)
            DriftToward(*this, *pOther);
}

void CNation::DriftOfficialsHonour()
{
    // Without a ruler there is no example to follow.
    if (!m_pRuler || !m_pCampaignData)
        return;
    // Someone who both governs a castle and holds an office is listed twice and so draws twice.
    std::vector<CPerson*> persons;
    CIntList castles;
    m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
        if (CPerson* pGovernor = m_pCampaignData->GetCastleGovernor(nCastleID))
            persons.push_back(pGovernor);
    for (int32_t nOffice = NATION_OFFICE_PRIME_MINISTER; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        if (CPerson* pHolder = GetOfficeHolder(nOffice, false))
            persons.push_back(pHolder);
    const int32_t x = m_pRuler->m_nHonour - 50;
    for (CPerson* pPerson : persons)
    {
        // The further the ruler's honour lies from 50, the likelier a change: honour 80 gives 30,
        // so draws of 1 to 30 out of 500 pass. At 50 no draw passes, and x is therefore never 0
        // below.
        if (pPerson == m_pRuler || DrawForTurn(1, 500) > std::abs(x))
            continue;
        const int32_t h = pPerson->m_nHonour;
        // Honour at 10 or below, or 90 or above, no longer moves here. Between them resistance
        // grows with the distance from 50: at 80, draws up to 900 out of 8100 block the change; at
        // 50 none do.
        if (h <= 10 || h >= 90 || DrawForTurn(1, 8100) <= (50 - h) * (50 - h))
            continue;
        pPerson->AdjustHonour(x > 0 ? 1 : -1);
    }
}

void CNation::AI_Main(bool bForce)
{
    LOG_Message(25, "Entering CNation::AI_Main:\n");
    if (m_pCampaignData)
        m_AIData.NewTurn(m_pCampaignData->GetCurrentDate());
    if (m_nOffensiveTurns > 0)
        --m_nOffensiveTurns;
    AI_DefineFrontLineAndInnerCities();
    // Forcing runs these passes for a nation that is not computer controlled, yet raising the
    // national army below still depends on computer control alone.
    if (m_bComputerControlled || bForce)
    {
        AI_VisitingEmperor();
        AI_Check_GovernmentPersonnel(-1);
        AI_LearnAbilities();
        AI_SetNationPolicy();
        AI_PlanMissions();
    }
    // The word goes in as well as out, so the diagnosis receives the strength band that Assess
    // stored at the turn's start.
    m_Intelligence.m_dwSituationFlags = DiagnoseProblems(GetPersonInCharge(true), m_Intelligence.m_dwSituationFlags);
    AI_SetCastlePolicy(bForce);
    if (m_bComputerControlled)
        AI_RaiseNationArmy();
    AI_DeployArmies();
    LOG_Message(25, "Leaving CNation::AI_Main\n");
}
