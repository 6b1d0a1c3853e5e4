// The computer nations' diplomacy in the round (see NationDiplomacyTurn.h).
#include "campaign/NationDiplomacyTurn.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"

#include "nations/Job.h"
#include "nations/Nation.h"
#include "nations/Treaty.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr int32_t RESULT_DECLARE_WAR = 5;
constexpr int32_t CAUSE_TREATY_OFFERED = 2;
constexpr int32_t TITLE_RANK_HIGHEST = 1;
constexpr int32_t TREATY_KIND_MILITARY = 1;
constexpr int32_t TREATY_KIND_POLITICAL = 2;
constexpr int32_t TREATY_KIND_TRADE = 3;
// The program's feature that lets a computer ruler without children get an heir.
constexpr DWORD FEATURE_RULER_HEIRS = 0x8;
constexpr int32_t HEIR_AGE = 30;
constexpr int32_t HEIR_CHANCE = 30;

int32_t DrawForDiplomacy(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

bool AtWarBothWays(const CNation& a, const CNation& b)
{
    return a.IsAtWarWithNation(&b) && b.IsAtWarWithNation(&a);
}
} // namespace

CNationDiplomacyTurn::CNationDiplomacyTurn(CCampaignData& campaign) : m_Campaign(campaign) {}

void CNationDiplomacyTurn::AI_MainNations(int32_t nNationID)
{
    LOG_Message(25, "Entering CDDModeWrld::AI_MainNations:\n");
    // The nations as they stand: a step never walks a list that it changes.
    std::vector<int32_t> ids;
    for (const CNation* pNation : m_Campaign.m_NationList)
        if (nNationID == -1 || pNation->GetID() == nNationID)
            ids.push_back(pNation->GetID());
    for (int32_t nID : ids)
        if (CNation* pNation = m_Campaign.FindNation(nID))
            pNation->UpdateTurnStatistics();
    std::vector<const CJob*> missions;
    for (int32_t nID : ids)
    {
        CNation* pNation = m_Campaign.FindNation(nID);
        if (!pNation)
            continue;
        pNation->m_bComputerControlled = nID != m_Campaign.m_nPlayerNationID;
        if (pNation->IsComputerControlled() && DrawForDiplomacy(1, 100) < FOREIGN_POLICY_CHANCE)
            ForeignPolicy(*pNation);
        pNation->AI_Main(false);
        const CJob* pMission = pNation->m_pMissionThisTurn;
        if (pMission && m_Campaign.m_nPlayerNationID != -1 &&
            pMission->GetTargetNationID() == m_Campaign.m_nPlayerNationID)
            missions.push_back(pMission);
        if (m_Campaign.m_Date.GetMonth() == 0)
            GiveRewards(*pNation);
        CheckJointAttack(*pNation);
    }
    for (const CJob* pMission : missions)
    {
        SDiplomacyNotice notice;
        notice.nKind = DIPLOMACY_NOTICE_AGENT_MISSION;
        notice.pJob = pMission;
        Tell(notice);
    }
    LOG_Message(25, "Leaving CDDModeWrld::AI_MainNations\n");
}

void CNationDiplomacyTurn::ForeignPolicy(CNation& nation)
{
    CNation* pPlayer = m_Campaign.FindNation(m_Campaign.m_nPlayerNationID);
    int32_t nReason = 0;
    const int32_t nType = nation.AI_SetForeignPolicy(false, &nReason);
    if (nType == RESULT_DECLARE_WAR)
        nation.DeclareWar(pPlayer, nReason, 0, nullptr, nullptr);
    else if (nType != 0)
        OfferTreatyToPlayer(nType, nation, pPlayer, nReason);
    if (m_Campaign.m_Date.GetMonth() == 0)
        AI_ProvideRulerHeir(nation);
    ReportWarDeclarations();
    if (!pPlayer || !nation.IsAtWarWithNation(pPlayer))
        ReportBrokenTreaties(nation);
    nation.m_setBrokenPoliticalTreaties.clear();
    nation.m_setBrokenTradeTreaties.clear();
    nation.m_setBrokenMilitaryTreaties.clear();
}

void CNationDiplomacyTurn::ReportWarDeclarations()
{
    const int32_t nPlayerID = m_Campaign.m_nPlayerNationID;
    CTreatyList& records = m_Campaign.m_TreatyList;
    for (int32_t i = 1; i <= records.GetCount(); ++i)
    {
        const CTreaty* pRecord = records.GetAt(i);
        int32_t nOtherID = -1;
        if (pRecord->m_nFromNationID == nPlayerID)
            nOtherID = pRecord->m_nToNationID;
        else if (pRecord->m_nToNationID == nPlayerID)
            nOtherID = pRecord->m_nFromNationID;
        if (nOtherID == -1 || !m_Campaign.FindNation(nOtherID))
            continue;
        SDiplomacyNotice notice;
        notice.nKind = DIPLOMACY_NOTICE_WAR_DECLARED;
        notice.nNationID = pRecord->m_nFromNationID;
        notice.nOtherNationID = pRecord->m_nToNationID;
        notice.nReason = pRecord->m_nReason;
        Tell(notice);
    }
    // The screen keeps what it shows: every record, told or naming neither side, is dropped here.
    records.DeleteAll(true);
}

void CNationDiplomacyTurn::ReportBrokenTreaties(CNation& nation)
{
    const CNation* pPlayer = m_Campaign.FindNation(m_Campaign.m_nPlayerNationID);
    if (!pPlayer)
        return;
    const int32_t nPlayerID = pPlayer->GetID();
    const bool bMilitary = nation.m_setBrokenMilitaryTreaties.Contains(nPlayerID);
    const bool bPolitical = nation.m_setBrokenPoliticalTreaties.Contains(nPlayerID);
    const bool bTrade = nation.m_setBrokenTradeTreaties.Contains(nPlayerID);
    // A kind counts when its treaty is gone; the notice lists every kind broken this turn.
    const bool bCounts = (bMilitary && !nation.IsMilitaryAlly(pPlayer)) ||
                         (bPolitical && !nation.HasPoliticalTreatyWith(pPlayer)) ||
                         (bTrade && !nation.HasTradeTreatyWith(pPlayer));
    if (!bCounts)
        return;
    SDiplomacyNotice notice;
    notice.nKind = DIPLOMACY_NOTICE_TREATIES_BROKEN;
    notice.nNationID = nation.GetID();
    notice.nOtherNationID = nPlayerID;
    if (bMilitary)
        notice.kinds.Add(TREATY_KIND_MILITARY);
    if (bPolitical)
        notice.kinds.Add(TREATY_KIND_POLITICAL);
    if (bTrade)
        notice.kinds.Add(TREATY_KIND_TRADE);
    Tell(notice);
}

void CNationDiplomacyTurn::GiveRewards(CNation& nation)
{
    if (nation.IsComputerControlled())
    {
        nation.AI_GiveCivilRewards();
        return;
    }
    const int32_t nRewards = nation.m_nRewardPoints / POINTS_PER_REWARD;
    if (nRewards <= 0)
        return;
    SDiplomacyNotice notice;
    notice.nKind = DIPLOMACY_NOTICE_REWARDS_DUE;
    notice.nNationID = nation.GetID();
    notice.nCount = nRewards;
    Tell(notice);
}

void CNationDiplomacyTurn::CheckJointAttack(CNation& nation)
{
    const int32_t nPartnerID = nation.m_JointAttack.m_nOrganizerID;
    if (nPartnerID == -1 || nPartnerID == nation.GetID())
        return;
    CNation* pPartner = m_Campaign.FindNation(nPartnerID);
    const int32_t nMonthsLeft =
        JOINT_ATTACK_MONTHS - m_Campaign.m_Date.GetMonthsSince(nation.m_JointAttack.m_dateSigned);
    nation.m_JointAttack.m_nDuration = nMonthsLeft;
    if (pPartner)
        pPartner->m_JointAttack.m_nDuration =
            JOINT_ATTACK_MONTHS - m_Campaign.m_Date.GetMonthsSince(pPartner->m_JointAttack.m_dateSigned);
    if (nMonthsLeft > 0)
        return;
    if (pPartner && nation.IsComputerControlled() && IsPlayer(*pPartner))
    {
        SDiplomacyNotice notice;
        notice.nKind = DIPLOMACY_NOTICE_JOINT_ATTACK_ENDED;
        notice.nNationID = nation.GetID();
        const int32_t nTargetID = nation.m_JointAttack.m_nTargetID;
        notice.nOtherNationID = m_Campaign.FindNation(nTargetID) ? nTargetID : -1;
        Tell(notice);
    }
    nation.EndJointAttack(pPartner, nation.GetPrimeMinister(false));
}

void CNationDiplomacyTurn::OfferTreatyToPlayer(int32_t nType, CNation& offering, CNation* pPlayer, int32_t nReason)
{
    if (!pPlayer || nType == TREATY_OFFER_NOTHING || nType == RESULT_DECLARE_WAR)
        return;
    if (nType != TREATY_OFFER_MILITARY && nType != TREATY_OFFER_POLITICAL && nType != TREATY_OFFER_TRADE &&
        nType != TREATY_OFFER_PEACE && nType != TREATY_OFFER_MARRIAGE)
        return;
    STreatyOffer offer;
    offer.nType = nType;
    offer.nFromNationID = offering.GetID();
    offer.nToNationID = pPlayer->GetID();
    offer.nReason = nReason;
    offer.nMinisterID = offering.GetPrimeMinisterID(false);
    if (nType == TREATY_OFFER_MARRIAGE)
    {
        CPersonList couple;
        offering.AI_ProposeMarriage(pPlayer, couple);
        const CPerson* pFirst = couple.GetAt(1);
        const CPerson* pSecond = couple.GetAt(2);
        // Without one person of each sex there is nothing to offer.
        if (!pFirst || !pSecond || (pFirst->m_bMale != 0) == (pSecond->m_bMale != 0))
            return;
        offer.nManID = pFirst->m_bMale ? pFirst->GetID() : pSecond->GetID();
        offer.nWomanID = pFirst->m_bMale ? pSecond->GetID() : pFirst->GetID();
    }
    if (m_Campaign.GetCampaignInterface()->OnTreatyOffer(offer))
        AnswerTreatyOffer(offer, false, true);
}

void CNationDiplomacyTurn::AnswerTreatyOffer(const STreatyOffer& offer, bool bAccepted, bool bByComputer)
{
    CNation* pFrom = m_Campaign.FindNation(offer.nFromNationID);
    CNation* pTo = m_Campaign.FindNation(offer.nToNationID);
    if (!pFrom || !pTo || pFrom == pTo)
        return;
    if (!bByComputer && !bAccepted)
    {
        // A refused offer is not made again soon.
        if (!pFrom->m_AIData.m_listRecentRefusals.Contains(pTo->GetID()))
            pFrom->m_AIData.m_listRecentRefusals.Add(pTo->GetID());
        return;
    }
    // The player's yes always holds; the computer weighs the offer as it weighs any other.
    const double dChance = bByComputer ? -1.0 : 1.0;
    CPerson* pMinister = m_Campaign.FindPerson(offer.nMinisterID);
    switch (offer.nType)
    {
    case TREATY_OFFER_MILITARY:
        pTo->SignMilitaryTreaty(pFrom, CAUSE_TREATY_OFFERED, dChance, pMinister, 0.0,
                                pFrom->GetRulerNoCheck() &&
                                    pFrom->GetRulerNoCheck()->m_nTitleRank == TITLE_RANK_HIGHEST);
        break;
    case TREATY_OFFER_POLITICAL:
        pTo->SignPoliticalTreaty(pFrom, dChance, pMinister);
        break;
    case TREATY_OFFER_TRADE:
        pTo->SignTradeTreaty(pFrom, dChance, pMinister);
        break;
    case TREATY_OFFER_PEACE:
        pTo->SignPeace(pFrom, offer.nReason, pMinister, dChance, 0.0);
        break;
    case TREATY_OFFER_MARRIAGE:
        pTo->SignMarriageAlliance(pFrom, dChance, nullptr, m_Campaign.FindPerson(offer.nManID),
                                  m_Campaign.FindPerson(offer.nWomanID), 0.0);
        break;
    default:
        break;
    }
}

void CNationDiplomacyTurn::AI_ProvideRulerHeir(CNation& nation)
{
    CPerson* pRuler = nation.GetRuler(true);
    if (!pRuler)
        return;
    const int32_t nThreshold = HEIR_AGE + DrawForDiplomacy(-2, 0);
    CPersonList family;
    nation.CollectRulerFamily(false, 0, family, false, true, false);
    std::vector<CPerson*> children;
    for (CPerson* pMember : family)
        if (pMember && pMember->IsChildOf(pRuler->GetID()) && pMember->GetAge() >= 0)
            children.push_back(pMember);
    const int32_t nAge = pRuler->GetAge();
    const bool bWanted =
        (children.empty() && nAge >= nThreshold) || (pRuler->IsAdult() && DrawForDiplomacy(1, 100) <= HEIR_CHANCE);
    const CPerson* pSpouse = m_Campaign.FindPerson(pRuler->m_nSpouseID);
    // Only a ruler with a living spouse has the child; the heir feature is off in the game.
    if (bWanted && (g_dwFeatureFlags & FEATURE_RULER_HEIRS) && pSpouse && pSpouse->m_bAlive)
    {
        pRuler->CreateChild(std::max(0, nAge - nThreshold - DrawForDiplomacy(0, 2)));
        return;
    }
    const int32_t nRulerPopularity = pRuler->GetPopularity();
    const int32_t nCap = static_cast<int32_t>(std::lround(0.9 * nRulerPopularity));
    for (CPerson* pChild : children)
    {
        const int32_t nGain = static_cast<int32_t>(std::lround(DrawForDiplomacy(2, 4) / 100.0 * nRulerPopularity));
        // The gain never takes a child above the cap, nor lowers one who stands above it already.
        pChild->m_nPopularity = std::max(pChild->m_nPopularity, std::min(pChild->m_nPopularity + nGain, nCap));
    }
}

void CNationDiplomacyTurn::AI_CheckForArmiesInNationsTerritory(int32_t nNationID)
{
    LOG_Message(25, "Entering CDDModeWrld::AI_CheckForArmiesInNationsTerritory:\n");
    CNation* pNation = m_Campaign.FindNation(nNationID);
    if (!pNation)
        return;
    CWorldArmyList armies;
    m_Campaign.CollectNationArmies(nNationID, armies);
    m_Campaign.CollectCastleArmies(nNationID, armies);
    // The positions first: a war declared on the way changes nothing of where the armies stand.
    std::vector<int32_t> owners;
    for (int32_t i = 1; i <= armies.GetCount(); ++i)
        if (const CWorldArmy* pArmy = armies.GetAt(i))
        {
            const CCastle* pCastle = m_Campaign.FindCastle(m_Campaign.GetCastleAt(pArmy->m_ptPosition));
            owners.push_back(pCastle ? pCastle->GetNationID() : -1);
        }
    std::set<int32_t> reacted;
    for (int32_t nOwnerID : owners)
    {
        if (nOwnerID == -1 || nOwnerID == nNationID || !reacted.insert(nOwnerID).second)
            continue;
        CNation* pOwner = m_Campaign.FindNation(nOwnerID);
        pNation = m_Campaign.FindNation(nNationID);
        if (pOwner && pNation)
            ReactToTrespass(*pOwner, *pNation);
    }
    LOG_Message(25, "Leaving CDDModeWrld::AI_CheckForArmiesInNationsTerritory\n");
}

void CNationDiplomacyTurn::ReactToTrespass(CNation& owner, CNation& trespasser)
{
    SDiplomacyNotice notice;
    notice.nNationID = owner.GetID();
    notice.nOtherNationID = trespasser.GetID();
    if (owner.GetFriendliness(&trespasser) >= TRESPASS_WAR_BELOW)
    {
        if (AtWarBothWays(owner, trespasser) || owner.IsMilitaryAlly(&trespasser))
            return;
        owner.AdjustFriendliness(&trespasser, TRESPASS_FRIENDLINESS_LOSS, FRIEND_CAUSE_ARMY_IN_TERRITORY);
        notice.nKind = DIPLOMACY_NOTICE_ARMY_IN_TERRITORY;
        if (IsPlayer(trespasser))
            Tell(notice);
        return;
    }
    if (AtWarBothWays(owner, trespasser))
        return;
    // The trespasser is the one other nations blame.
    bool bOthersUpset = false;
    owner.DeclareWar(&trespasser, WAR_REASON_TRESPASSING, 0, &bOthersUpset, &trespasser);
    if (!IsPlayer(trespasser))
        return;
    CTreatyList& records = m_Campaign.m_TreatyList;
    CTreatyList kept;
    std::vector<CTreaty*> told;
    for (int32_t i = 1; i <= records.GetCount(); ++i)
    {
        CTreaty* pRecord = records.GetAt(i);
        if (pRecord->m_nFromNationID == owner.GetID())
            told.push_back(pRecord);
        else
            kept.Add(pRecord);
    }
    records.DeleteAll(false);
    for (CTreaty* pRecord : told)
    {
        SDiplomacyNotice war;
        war.nKind = DIPLOMACY_NOTICE_WAR_DECLARED;
        war.nNationID = pRecord->m_nFromNationID;
        war.nOtherNationID = pRecord->m_nToNationID;
        war.nReason = pRecord->m_nReason;
        Tell(war);
        delete pRecord;
    }
    for (int32_t i = 1; i <= kept.GetCount(); ++i)
        records.Add(kept.GetAt(i));
    kept.DeleteAll(false);
    if (bOthersUpset)
    {
        notice.nKind = DIPLOMACY_NOTICE_OTHERS_UPSET;
        Tell(notice);
    }
}

void CNationDiplomacyTurn::Tell(const SDiplomacyNotice& notice)
{
    m_Campaign.GetCampaignInterface()->OnDiplomacyNotice(notice);
}

bool CNationDiplomacyTurn::IsPlayer(const CNation& nation) const
{
    return nation.GetID() == m_Campaign.m_nPlayerNationID;
}
