// The battle of an engagement the player commanded has been fought: its outcome, as the
// after-battle screen brings it back, closes the engagement that waited for it.
#include "campaign/CampaignData.h"

#include "campaign/BattleReport.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
constexpr int32_t CAUSE_BATTLE = 9;

// The first id of the list that names nobody of the campaign, or -1 when all are known (-1 entries
// stand for an unknown commander and are passed over).
int32_t FirstUnknownPerson(const CCampaignData& campaign, const std::vector<int32_t>& ids)
{
    for (int32_t nID : ids)
        if (nID != -1 && !campaign.FindPerson(nID))
            return nID;
    return -1;
}

double LossOf(int32_t nBefore, int32_t nAfter)
{
    return nBefore > 0 ? std::clamp(static_cast<double>(nBefore - nAfter) / nBefore, 0.0, 1.0) : 0.0;
}
} // namespace

bool CCampaignData::ApplyEngagementBattleOutcome(const SEngagementOutcome& outcome)
{
    const CPendingEngagement e = m_PendingEngagement;
    m_PendingEngagement.Clear();
    if (!e.IsPending())
    {
        LOG_Message(100, "CCampaignData::ApplyEngagementBattleOutcome - no engagement waits for a battle: refused\n");
        return false;
    }
    if (outcome.nCastleID != e.m_nCastleID || (e.m_nCastleID != -1 && !FindCastle(e.m_nCastleID)))
    {
        LOG_Message(100,
                    "CCampaignData::ApplyEngagementBattleOutcome - castle %d of the battle, %d of the engagement: "
                    "refused\n",
                    outcome.nCastleID, e.m_nCastleID);
        return false;
    }
    for (const std::vector<int32_t>* pIDs : {&e.m_AttackerIDs, &e.m_DefenderIDs})
        for (int32_t nID : *pIDs)
            if (!m_WorldArmyList.FindByID(nID))
            {
                LOG_Message(100, "CCampaignData::ApplyEngagementBattleOutcome - army %d is gone: refused\n", nID);
                return false;
            }
    for (const std::vector<int32_t>* pIDs :
         {&outcome.ownCommanderIDs, &outcome.enemyCommanderIDs, &outcome.killedCaptiveIDs, &outcome.hiredCaptiveIDs})
        if (const int32_t nID = FirstUnknownPerson(*this, *pIDs); nID != -1)
        {
            LOG_Message(100, "CCampaignData::ApplyEngagementBattleOutcome - person %d is unknown: refused\n", nID);
            return false;
        }

    CWorldArmyList attackers;
    CWorldArmyList defenders;
    for (int32_t nID : e.m_AttackerIDs)
        attackers.Add(m_WorldArmyList.FindByID(nID));
    for (int32_t nID : e.m_DefenderIDs)
        defenders.Add(m_WorldArmyList.FindByID(nID));
    const bool bPlayerAttacks =
        std::any_of(attackers.begin(), attackers.end(),
                    [this](const CWorldArmy* p) { return p->GetNationID() == m_nPlayerNationID; });
    const bool bAttackersWon = bPlayerAttacks == outcome.bPlayerWon;
    const int32_t nAttackerNationID = attackers.GetFirst()->GetNationID();

    // The battle left its losses in the officers' troops: each side's share lost since the hand-over.
    int32_t nBeforeA = 0;
    int32_t nBeforeD = 0;
    int32_t nAfterA = 0;
    int32_t nAfterD = 0;
    for (const auto& [nID, nSoldiers] : e.m_mapSoldiersBefore)
    {
        const int32_t nNow = m_WorldArmyList.FindByID(nID)->GetSoldiers(-1);
        (e.IsAttacker(nID) ? nBeforeA : nBeforeD) += nSoldiers;
        (e.IsAttacker(nID) ? nAfterA : nAfterD) += nNow;
    }
    SEngagementFigures figures;
    figures.nCastleID = e.m_nCastleID;
    figures.nDefendingGeneralID = e.m_nDefendingGeneralID;
    figures.nAttackersBefore = nBeforeA;
    figures.nDefendersBefore = nBeforeD;
    figures.nAttackersAfter = nAfterA;
    figures.nDefendersAfter = nAfterD;
    for (const auto& [nID, nSoldiers] : e.m_mapSoldiersBefore)
        figures.losses[nID] = nSoldiers - m_WorldArmyList.FindByID(nID)->GetSoldiers(-1);
    figures.nAttackersSpecialMerit = bPlayerAttacks ? outcome.nPlayerSpecialMerit : outcome.nEnemySpecialMerit;
    figures.nDefendersSpecialMerit = bPlayerAttacks ? outcome.nEnemySpecialMerit : outcome.nPlayerSpecialMerit;
    int32_t nStrengthA = 0;
    int32_t nStrengthD = 0;
    for (const auto& [nID, nStrength] : e.m_mapStrengthBefore)
        (e.IsAttacker(nID) ? nStrengthA : nStrengthD) += nStrength;

    // Officers who fell in the battle, and the captives the player had put to death, die now; the
    // captives he hired serve his nation from his capital.
    std::vector<int32_t> fallen;
    for (const CWorldArmyList* pSide : {&attackers, &defenders})
        for (const CWorldArmy* pArmy : *pSide)
            for (CPerson* pOfficer : pArmy->m_Officers)
                if (pOfficer && !pOfficer->m_bAlive)
                    fallen.push_back(pOfficer->m_nID);
    for (int32_t nID : outcome.killedCaptiveIDs)
        if (CPerson* pCaptive = FindPerson(nID); pCaptive && pCaptive->m_bAlive)
            pCaptive->Kill(CAUSE_BATTLE, -1, true);
    const CNation* pPlayer = FindNation(m_nPlayerNationID);
    CCastle* pCapital = pPlayer ? pPlayer->GetCapital() : nullptr;
    for (int32_t nID : outcome.hiredCaptiveIDs)
        if (CPerson* pHired = FindPerson(nID); pHired && pHired->m_bAlive && pCapital)
        {
            TransferPerson(*pHired, *pCapital, false);
            pHired->SetNationID(m_nPlayerNationID);
        }

    // Before the clean-up: an army disbanded there would take its dead officers with it unmourned.
    for (int32_t nID : fallen)
        if (CPerson* pOfficer = FindPerson(nID))
            pOfficer->Kill(CAUSE_BATTLE, -1, true);
    CWorldArmyTurn turn(*this);
    turn.FinishFoughtEngagement(attackers, defenders, bAttackersWon, LossOf(nBeforeA, nAfterA),
                                LossOf(nBeforeD, nAfterD), std::max(nStrengthA, 1), std::max(nStrengthD, 1), figures);
    // The commander of the first attacking army, when it is still in the field, takes the castle.
    const CWorldArmy* pFirst = m_WorldArmyList.FindByID(e.m_AttackerIDs.front());
    if (CCastle* pCastle = e.m_nCastleID == -1 ? nullptr : FindCastle(e.m_nCastleID); pCastle && bAttackersWon)
        turn.ChangeCityClan(*pCastle, nAttackerNationID, true, false, pFirst ? pFirst->GetCommander() : nullptr);
    LOG_Message(100, "CCampaignData::ApplyEngagementBattleOutcome - the %s won; soldiers %d -> %d and %d -> %d\n",
                bAttackersWon ? "attackers" : "defenders", nBeforeA, nAfterA, nBeforeD, nAfterD);
    return true;
}
