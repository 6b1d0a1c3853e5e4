// What an engagement leaves behind besides its losses: the nations' battle tallies, the rulers'
// records (engagements won and lost, and for a castle engagement of the player's whether the castle
// changed hands, held or beat off the attack), the report the player is shown of an engagement his armies took part in,
// and the lift a beaten army's officer with the morale ability gives it.
#include "campaign/WorldArmyTurn.h"

#include "campaign/BattleReport.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "units/UnitType.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr int32_t TRAIT_MORALE_ABILITY = 0x20000000;
// A beaten army's morale is lifted only while it is below this, and never above the ceiling.
constexpr int32_t MORALE_BOOST_BELOW = 45;
constexpr int32_t MORALE_BOOST_CEILING = 75;
constexpr int32_t MORALE_BOOST_COOLDOWN_ROUNDS = 10;

// The three engagement counters a reign keeps for each castle.
enum ECastleCounter : int32_t
{
    // These values index the second dimension of m_anCastleCounters, so renumbering them would mix
    // up counts already kept. This one is raised for both the taker and the loser of a castle, so
    // alone it does not tell a gain from a loss.
    CASTLE_CHANGED_HANDS = 0,
    CASTLE_HELD = 1,
    CASTLE_ATTACK_FAILED = 2,
};

// The record of the present reign over the nation: its ruler's latest for it; null without one.
CHistoryRecord* ReignOf(CCampaignData& campaign, int32_t nNationID)
{
    // Each step may come up empty: an unknown nation, a nation without a ruler, a ruler without a
    // record for it. The callers test for null and then count nothing.
    const CNation* pNation = campaign.FindNation(nNationID);
    const CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    return pRuler ? pRuler->m_lstHistoryRefs.FindLatestForNation(nNationID) : nullptr;
}

void CountForCastle(CCampaignData& campaign, int32_t nNationID, int32_t nCastleID, ECastleCounter eCounter)
{
    // A reign keeps counters for the castles of the first ids only.
    if (nCastleID < 0 || nCastleID >= CHistoryRecord::CASTLES)
        return;
    if (CHistoryRecord* pReign = ReignOf(campaign, nNationID))
        ++pReign->m_anCastleCounters[nCastleID][eCounter];
}

// Sorts a copy, because the order of the callers' lists has a meaning: the first army names the
// side's leading nation in the tallies and the castle count.
std::vector<int32_t> StrongestFirst(const CWorldArmyList& side)
{
    CWorldArmyList sorted(side);
    sorted.SortByStrength();
    std::vector<int32_t> ids;
    for (const CWorldArmy* pArmy : sorted)
        ids.push_back(pArmy->GetID());
    return ids;
}

int32_t InReportUnits(int32_t nSoldiers)
{
    // Each call rounds its own figure, so the rounded losses of single armies may not add up to
    // the difference between a side's rounded totals.
    return static_cast<int32_t>(std::lround(nSoldiers / UNIT_GetDefaultFactor()));
}
} // namespace

// Adds one engagement won or lost to the present reign of each nation taking part, however many
// armies it brought. The set spans both sides and the attackers are walked first, so a nation with
// armies on both is counted as an attacker only.
void CWorldArmyTurn::CountEngagementOutcome(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon)
{
    std::set<int32_t> counted;
    for (const CWorldArmyList* pSide : {&attackers, &defenders})
    {
        // True for the attackers when bWon is true and for the defenders when it is false: after a
        // lost attack the defenders give false == false.
        const bool bWinners = (pSide == &attackers) == bWon;
        for (const CWorldArmy* pArmy : *pSide)
        {
            const int32_t nNationID = pArmy->GetNationID();
            if (!counted.insert(nNationID).second)
                continue;
            if (CHistoryRecord* pReign = ReignOf(m_Campaign, nNationID))
                ++pReign->m_anReign[bWinners ? CHistoryRecord::REIGN_ENGAGEMENTS_WON
                                             : CHistoryRecord::REIGN_ENGAGEMENTS_LOST];
        }
    }
}

void CWorldArmyTurn::RecordEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon,
                                      const SEngagementFigures& figures)
{
    CountBattleTallies(attackers, defenders, figures);
    ReportEngagement(attackers, defenders, bWon, figures);
}

void CWorldArmyTurn::CountBattleTallies(const CWorldArmyList& attackers, const CWorldArmyList& defenders,
                                        const SEngagementFigures& figures)
{
    for (const CWorldArmyList* pSide : {&attackers, &defenders})
    {
        const CWorldArmyList& other = pSide == &attackers ? defenders : attackers;
        // A side is led by the nation of its first army. If the side is empty or the nation
        // unknown, the tallies that would go to that leader are skipped.
        CNation* pOtherLeader = other.IsEmpty() ? nullptr : m_Campaign.FindNation(other.GetFirst()->GetNationID());
        // The side's special merits are its leading nation's, and count against the other's.
        const int32_t nMerit = pSide == &attackers ? figures.nAttackersSpecialMerit : figures.nDefendersSpecialMerit;
        if (CNation* pLeader = pSide->IsEmpty() ? nullptr : m_Campaign.FindNation(pSide->GetFirst()->GetNationID()))
            pLeader->m_anBattleTallies[CNation::TALLY_SPECIAL_MERIT] += nMerit;
        if (pOtherLeader)
            pOtherLeader->m_anBattleTallies[CNation::TALLY_SPECIAL_MERITS_AGAINST] += nMerit;
        for (const CWorldArmy* pArmy : *pSide)
        {
            // An army missing from the losses lost nothing, and a negative figure counts as 0 so
            // that it cannot shrink a tally.
            const auto found = figures.losses.find(pArmy->GetID());
            const int32_t nLost = found == figures.losses.end() ? 0 : std::max(0, InReportUnits(found->second));
            if (CNation* pNation = m_Campaign.FindNation(pArmy->GetNationID()))
                pNation->m_anBattleTallies[CNation::TALLY_UNITS_LOST] += nLost;
            // Kills go to the opposing leader alone, while the losses above are booked to each
            // army's own nation.
            if (pOtherLeader)
                pOtherLeader->m_anBattleTallies[CNation::TALLY_UNITS_KILLED] += nLost;
        }
    }
}

void CWorldArmyTurn::ReportEngagement(const CWorldArmyList& attackers, const CWorldArmyList& defenders, bool bWon,
                                      const SEngagementFigures& figures)
{
    const int32_t nPlayerID = m_Campaign.m_nPlayerNationID;
    // A player with armies on both sides is reported as the attacker.
    const bool bPlayerAttacks = attackers.ContainsNation(nPlayerID);
    if (!bPlayerAttacks && !defenders.ContainsNation(nPlayerID))
        return;
    // The GetFirst calls below need an army on each side.
    if (attackers.IsEmpty() || defenders.IsEmpty())
        return;
    const CWorldArmyList& own = bPlayerAttacks ? attackers : defenders;
    const CWorldArmyList& other = bPlayerAttacks ? defenders : attackers;
    SBattleReport report;
    // bWon speaks for the attackers, so a failed attack on a defending player gives false ==
    // false, his victory.
    report.bPlayerSideWon = bPlayerAttacks == bWon;
    report.bFought = figures.bFought;
    report.bNaval = attackers.GetFirst()->IsOnWater();
    report.nCastleID = figures.nCastleID;
    report.nDefendingGeneralID = figures.nDefendingGeneralID;
    report.playerSideIDs = StrongestFirst(own);
    report.otherSideIDs = StrongestFirst(other);
    report.losses = figures.losses;
    // dRatio belongs to the attackers and dInverse to the defenders; they swap places when the
    // player defends, as do the soldier counts below.
    report.dPlayerRatio = bPlayerAttacks ? figures.dRatio : figures.dInverse;
    report.dOtherRatio = bPlayerAttacks ? figures.dInverse : figures.dRatio;
    const int32_t nAttackersBefore = InReportUnits(figures.nAttackersBefore);
    const int32_t nDefendersBefore = InReportUnits(figures.nDefendersBefore);
    const int32_t nAttackersAfter = InReportUnits(figures.nAttackersAfter);
    const int32_t nDefendersAfter = InReportUnits(figures.nDefendersAfter);
    report.nPlayerBefore = bPlayerAttacks ? nAttackersBefore : nDefendersBefore;
    report.nOtherBefore = bPlayerAttacks ? nDefendersBefore : nAttackersBefore;
    report.nPlayerAfter = bPlayerAttacks ? nAttackersAfter : nDefendersAfter;
    report.nOtherAfter = bPlayerAttacks ? nDefendersAfter : nAttackersAfter;
    report.nPictureFileID = SBattleReport::PictureFor(report.bPlayerSideWon, figures.nCastleID != -1);
    // Comes before the report is handed on, because it reads the castle's present owner. Each side
    // is represented by the nation of its first army.
    CountCastleEngagement(report, bPlayerAttacks, own.GetFirst()->GetNationID(), other.GetFirst()->GetNationID());
    m_Campaign.GetCampaignInterface()->OnBattleReport(report);
}

void CWorldArmyTurn::CountCastleEngagement(const SBattleReport& report, bool bPlayerAttacked, int32_t nOwnNationID,
                                           int32_t nOtherNationID)
{
    const CCastle* pCastle = report.nCastleID == -1 ? nullptr : m_Campaign.FindCastle(report.nCastleID);
    if (!pCastle)
        return;
    // The castle's owner before it changes hands (the campaign goes on after the report).
    const int32_t nOwnerID = pCastle->GetNationID();
    const int32_t nCastleID = report.nCastleID;
    const auto count = [&](int32_t nNationID, ECastleCounter eCounter)
    { CountForCastle(m_Campaign, nNationID, nCastleID, eCounter); };
    // When the player attacks, the opposing count goes to the castle's owner, even if the
    // defending armies belong to another nation; when he defends, it goes to the nation of the
    // first attacking army.
    if (bPlayerAttacked && report.bPlayerSideWon)
    {
        count(nOwnNationID, CASTLE_CHANGED_HANDS);
        count(nOwnerID, CASTLE_CHANGED_HANDS);
    }
    else if (bPlayerAttacked)
    {
        count(nOwnNationID, CASTLE_ATTACK_FAILED);
        count(nOwnerID, CASTLE_HELD);
    }
    else if (report.bPlayerSideWon)
    {
        count(nOwnNationID, CASTLE_HELD);
        count(nOtherNationID, CASTLE_ATTACK_FAILED);
    }
    else
    {
        count(nOwnNationID, CASTLE_CHANGED_HANDS);
        count(nOtherNationID, CASTLE_CHANGED_HANDS);
    }
}

void CWorldArmyTurn::TryMoraleBoost(CWorldArmy* pArmy)
{
    if (!pArmy || pArmy->GetMorale() >= MORALE_BOOST_BELOW)
        return;
    CPerson* pBooster = nullptr;
    // The first ready officer in list order is used; others with the ability keep their cooldown
    // at 0 for a later call.
    for (CPerson* pOfficer : pArmy->m_Officers)
        if (pOfficer && pOfficer->m_nEventCooldown == 0 && (pOfficer->GetTraitFlags() & TRAIT_MORALE_ABILITY) != 0)
        {
            pBooster = pOfficer;
            break;
        }
    if (!pBooster)
        return;
    const int32_t nMorale = pArmy->GetMorale();
    // Asks for one and a half times the present morale, limited to what is missing to the ceiling.
    // From 20 that is min(30, 55) = 30, making 50; from 40 it is min(60, 35) = 35, making 75. The
    // limit takes over above 30.
    pArmy->AddMorale(std::min(static_cast<int32_t>(nMorale * 1.5), MORALE_BOOST_CEILING - nMorale));
    pBooster->m_nEventCooldown += MORALE_BOOST_COOLDOWN_ROUNDS;
    m_Campaign.GetCampaignInterface()->OnMoraleBoost(pArmy, pBooster);
}
