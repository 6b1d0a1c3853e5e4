// Signing treaties and joint attacks. Each act is one draw against a chance: success binds the
// two nations and rewards the ruler and the messenger who brought it about; failure costs
// friendliness with the other nation and some of their popularity.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/NationPolicyBits.h"
#include "nations/TreatyTypes.h"
#include "nations/WarReasons.h"

#include "persons/HistoryList.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"

#include "foundation/Log.h"
#include "foundation/RandStream.h"

#include <cmath>

namespace
{
// Stored as the duration of a new joint attack for both organizer and partner.
constexpr int32_t JOINT_ATTACK_MONTHS = 12;
// Upper bound for the member list that the organizer fills; the organizer's own id is not added to
// it when signing.
constexpr int32_t JOINT_ATTACK_MEMBERS = 3;
constexpr int32_t REASON_RULER_CALLS_JOINT_ATTACK = 34;
constexpr int32_t BREAK_FOR_NEW_ALLY = 16;
constexpr int32_t CAUSE_ALLY_OF_ALLY = 12;
constexpr int32_t REASON_PEACE_FOR_ALLY = 4;
constexpr int32_t REASON_PEACE_BY_MARRIAGE = 3;
constexpr int32_t CAUSE_MARRIAGE_ALLIANCE = 11;

// What sets one kind of treaty apart from the others.
struct STreatyKind
{
    // Passed to the chance calculation, and compared to tell the military treaty from the other
    // two.
    int32_t nType;
    // Pointers to members let SignTreaty write the right set and date map of whichever nation it
    // is given.
    CIntSet CNation::*pTreaties;
    std::map<int32_t, CDate> CNation::*pDates;
    // Added to the signer's friendliness toward the other nation on success; nPenalty takes its
    // place on failure.
    int32_t nFriendliness;
    // Index into the reign counters of the ruler's history record.
    int32_t nReignValue;
    int32_t nPopularity;
    int32_t nBoldness;
    int32_t nPenalty;
    // Negative factors for scaling popularity after a refusal. The player's is the harsher one in
    // each of the three treaties, for example -0.03 against -0.008 for a military one.
    double dPlayerFactor;
    double dComputerFactor;
};

// A marriage alliance borrows the penalty, factors and rewards of this entry, so changing them
// here changes marriages too.
const STreatyKind MILITARY_TREATY = {1,
                                     &CNation::m_setMilitaryTreaties,
                                     &CNation::m_mapMilitaryTreatyDates,
                                     10,
                                     CHistoryRecord::REIGN_MILITARY_TREATIES_SIGNED,
                                     18,
                                     2,
                                     -15,
                                     -0.03,
                                     -0.008};
const STreatyKind POLITICAL_TREATY = {2,
                                      &CNation::m_setPoliticalTreaties,
                                      &CNation::m_mapPoliticalTreatyDates,
                                      5,
                                      CHistoryRecord::REIGN_POLITICAL_TREATIES_SIGNED,
                                      9,
                                      1,
                                      -10,
                                      -0.02,
                                      -0.006};
const STreatyKind TRADE_TREATY = {3,
                                  &CNation::m_setTradeTreaties,
                                  &CNation::m_mapTradeTreatyDates,
                                  3,
                                  CHistoryRecord::REIGN_TRADE_TREATIES_SIGNED,
                                  3,
                                  1,
                                  -3,
                                  -0.01,
                                  -0.003};

// Both ends can be drawn, which Succeeds relies on: 1 to 100 gives a hundred equal cases.
int32_t DrawForTreaty(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// Without a campaign there is no calendar, so a fixed date stands in and the treaty maps still get
// an entry.
CDate Today(const CNation& nation)
{
    return nation.GetCampaign() ? nation.GetCampaign()->GetCurrentDate() : CDate(1, 0, 1, 0, 0);
}

// Popularity and start popularity are raised by the same amount. A missing ruler or messenger is
// skipped, so callers pass their pointers unchecked.
void RewardForTreaty(CPerson* pPerson, int32_t nPopularity, int32_t nBoldness)
{
    if (!pPerson)
        return;
    pPerson->AdjustPopularity(nPopularity, POPULARITY_CAUSE_DIPLOMACY, __FILE__, __LINE__);
    pPerson->m_nStartPopularity += nPopularity;
    pPerson->AdjustBoldness(nBoldness);
}

// A failed offer shames the person; a bold one may lose some of his boldness.
void ShameForRefusedTreaty(CPerson* pPerson, double dFactor, int32_t nBoldnessDraw)
{
    if (!pPerson)
        return;
    pPerson->ScalePopularity(dFactor, POPULARITY_CAUSE_DIPLOMACY, __FILE__, __LINE__);
    // A boldness of 60 loses a point on draws 1 to 59, so 59 times in 500 with the usual range. At
    // 35 or less nothing is lost, but the draw comes first and still uses up a random number.
    if (DrawForTreaty(1, nBoldnessDraw) < pPerson->m_nBoldness && pPerson->m_nBoldness > 35)
        pPerson->AdjustBoldness(-1);
}

// The count goes to the ruler's latest record for this nation. Without a ruler or such a record
// the treaty simply goes uncounted.
void CountInReign(const CNation& nation, int32_t nReignValue)
{
    const CPerson* pRuler = nation.GetRulerNoCheck();
    if (!pRuler)
        return;
    if (CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(nation.m_nID))
        ++pReign->m_anReign[nReignValue];
}

// The chance is cut to whole percent: 0.35 wins on draws 1 to 35, 0.565 on 1 to 56. Anything from
// 1.0 up always wins and anything below 0.01 never does, so callers need not clamp their sums.
bool Succeeds(double dChance)
{
    return DrawForTreaty(1, 100) <= static_cast<int32_t>(std::trunc(dChance * 100.0));
}
} // namespace

// The shared course of the three treaties; the military one adds its own steps around it.
static bool SignTreaty(CNation& self, CNation& other, const STreatyKind& kind, double dChance, CPerson* pMessenger,
                       double dBonus, CNationList& dropped)
{
    // A negative chance asks for it to be worked out here; a caller that has already decided
    // passes 1.0. The dropped list is filled only on the path through the calculation, so it stays
    // empty for a given chance or a willing partner.
    if (dChance < 0.0)
    {
        if (other.IsWillingToAlly(&self))
            dChance = 1.0;
        else
        {
            // This call also fills the list of allies that would have to go, which
            // SignMilitaryTreaty breaks with afterwards.
            const double dTerm = self.GetChanceOfSigningMilitaryTreatyOverOtherAllies(&other, dropped);
            const bool bMilitary = kind.nType == MILITARY_TREATY.nType;
            // For a military treaty the allies' term counts even when negative, and the bonus is
            // added. Political and trade treaties ignore the bonus and take the term only when it
            // helps: a term of -0.85 leaves their chance as it was.
            dChance = self.GetChanceOfSigningTreatySuccessfully(&other, kind.nType, pMessenger,
                                                                bMilitary ? dBonus : 0.0, nullptr) +
                      (bMilitary || dTerm > 0.0 ? dTerm : 0.0);
        }
    }
    // A refusal changes only the asking side: its friendliness, its ruler and its messenger. The
    // list is emptied so that no old ally is dropped for a treaty that never came about.
    if (!Succeeds(dChance))
    {
        self.AdjustFriendliness(&other, kind.nPenalty, FRIEND_CAUSE_DIPLOMACY);
        const double dFactor = self.IsComputerControlled() ? kind.dComputerFactor : kind.dPlayerFactor;
        ShameForRefusedTreaty(self.GetRulerNoCheck(), dFactor, 500);
        ShameForRefusedTreaty(pMessenger, dFactor, 500);
        dropped.Clear(false);
        return false;
    }
    (self.*kind.pTreaties).insert(other.m_nID);
    (self.*kind.pDates)[other.m_nID] = Today(self);
    // Only one side is bound at this point. Each caller then has the other nation sign back, which
    // fills in the second set and date.
    self.AdjustFriendliness(&other, kind.nFriendliness, FRIEND_CAUSE_DIPLOMACY);
    return true;
}

// Both nations run this, so each ruler is rewarded and each reign counted. The signing back passes
// no messenger, so only the one who carried the offer gains.
static void RewardSigning(CNation& self, const STreatyKind& kind, CPerson* pMessenger)
{
    CountInReign(self, kind.nReignValue);
    RewardForTreaty(self.GetRulerNoCheck(), kind.nPopularity, kind.nBoldness);
    RewardForTreaty(pMessenger, kind.nPopularity, kind.nBoldness);
}

bool CNation::SignMilitaryTreaty(CNation* pOther, int32_t nCause, double dChance, CPerson* pMessenger, double dBonus,
                                 bool bBringAllies)
{
    // Refusing a treaty already held is also what ends the signing back and forth, since the
    // second nation finds its partner's set filled. War is read from the other nation's set.
    if (!pOther || pOther == this || pOther->m_setAtWar.Contains(m_nID) ||
        m_setMilitaryTreaties.Contains(pOther->m_nID))
        return false;
    CNationList dropped;
    if (!SignTreaty(*this, *pOther, MILITARY_TREATY, dChance, pMessenger, dBonus, dropped))
        return false;
    // Old allies go only after the new treaty is won, and with notice, so third nations may hear
    // of the break.
    for (CNation* pDropped : dropped)
        BreakMilitaryTreaty(pDropped, BREAK_FOR_NEW_ALLY, nullptr, true);
    // The chance of 1.0 makes the partner's draw certain, and the final false keeps its call from
    // bringing in allies of its own.
    if (!pOther->m_setMilitaryTreaties.Contains(m_nID))
        pOther->SignMilitaryTreaty(this, nCause, 1.0, nullptr, 0.0, false);
    RewardSigning(*this, MILITARY_TREATY, pMessenger);
    if (bBringAllies && m_pCampaignData)
    {
        CNationList allies;
        // The partner's allies are gathered after signing, when this nation may be among them,
        // hence the skip in the loop.
        m_pCampaignData->GetNationList().CollectByRelation(allies, pOther, 1 << RELATION_MILITARY_ALLY);
        for (CNation* pAlly : allies)
        {
            if (pAlly == this)
                continue;
            // Peace has to come first, because SignMilitaryTreaty refuses while this nation counts
            // the ally as an enemy.
            if (pAlly->IsAtWarWithNation(this))
                pAlly->SignPeace(this, REASON_PEACE_FOR_ALLY, nullptr, 1.0, 0.0);
            // Allies of the ally's allies are not brought in: with false here the alliance spreads
            // by one step only.
            pAlly->SignMilitaryTreaty(this, CAUSE_ALLY_OF_ALLY, 1.0, nullptr, 0.0, false);
        }
    }
    return true;
}

bool CNation::SignPoliticalTreaty(CNation* pOther, double dChance, CPerson* pMessenger)
{
    // The same guards as for the military treaty; the check for a treaty already held stops the
    // signing back.
    if (!pOther || pOther == this || pOther->m_setAtWar.Contains(m_nID) ||
        m_setPoliticalTreaties.Contains(pOther->m_nID))
        return false;
    CNationList dropped;
    if (!SignTreaty(*this, *pOther, POLITICAL_TREATY, dChance, pMessenger, 0.0, dropped))
        return false;
    // The partner signs back with certainty and without a messenger. No allies are dropped or
    // brought along.
    if (!pOther->m_setPoliticalTreaties.Contains(m_nID))
        pOther->SignPoliticalTreaty(this, 1.0, nullptr);
    RewardSigning(*this, POLITICAL_TREATY, pMessenger);
    return true;
}

bool CNation::SignTradeTreaty(CNation* pOther, double dChance, CPerson* pMessenger)
{
    // War with the other nation or an existing trade treaty rules this out before any draw, so
    // such a call costs no friendliness or popularity.
    if (!pOther || pOther == this || pOther->m_setAtWar.Contains(m_nID) || m_setTradeTreaties.Contains(pOther->m_nID))
        return false;
    CNationList dropped;
    if (!SignTreaty(*this, *pOther, TRADE_TREATY, dChance, pMessenger, 0.0, dropped))
        return false;
    // By now this nation's own set names the partner, so the partner's call does not come back
    // here again.
    if (!pOther->m_setTradeTreaties.Contains(m_nID))
        pOther->SignTradeTreaty(this, 1.0, nullptr);
    RewardSigning(*this, TRADE_TREATY, pMessenger);
    return true;
}

bool CNation::SignJointAttack(CNation* pPartner, double dChance, CPerson* pMessenger, CNation* pTarget)
{
    // A partner already aiming at this very target is turned down without a draw or penalty.
    if (!pPartner || !pTarget || pPartner == this || pPartner->m_JointAttack.m_nTargetID == pTarget->m_nID)
        return false;
    // As with the treaties, a negative chance means that it is calculated here.
    if (dChance < 0.0)
        dChance = GetChanceOfSigningTreatySuccessfully(pPartner, 6, pMessenger, 0.0, nullptr);
    if (!Succeeds(dChance))
    {
        AdjustFriendliness(pPartner, -5, FRIEND_CAUSE_DIPLOMACY);
        const double dFactor = IsComputerControlled() ? -0.01 : -0.05;
        // The ruler's boldness is drawn against 100 and the messenger's against 500, so at equal
        // boldness the ruler is about five times as likely to lose a point.
        ShameForRefusedTreaty(m_pRuler, dFactor, 100);
        ShameForRefusedTreaty(pMessenger, dFactor, 500);
        LOG_Message(25, "Leaving CNation::SignJointAttack(), return false\n");
        return false;
    }
    m_setTradeTreaties.insert(pPartner->m_nID);
    m_mapTradeTreatyDates[pPartner->m_nID] = Today(*this);
    AdjustFriendliness(pPartner, 10, FRIEND_CAUSE_DIPLOMACY);
    RewardForTreaty(m_pRuler, 30, 1);
    RewardForTreaty(pMessenger, 30, 1);
    m_JointAttack.m_dateSigned = Today(*this);
    m_JointAttack.m_nOrganizerID = m_nID;
    m_JointAttack.m_nTargetID = pTarget->m_nID;
    m_JointAttack.m_nDuration = JOINT_ATTACK_MONTHS;
    // A partner already listed is not added twice, and a full list stays as it is.
    if (!m_JointAttack.m_listMemberIDs.Contains(pPartner->m_nID) &&
        m_JointAttack.m_listMemberIDs.GetCount() < JOINT_ATTACK_MEMBERS)
        m_JointAttack.m_listMemberIDs.Add(pPartner->m_nID);
    // The partner leaves its former joint attack before the new values are written. Leaving resets
    // its record, and takes its id off the former organizer's list while the old organizer id is
    // still known.
    if (pPartner->m_JointAttack.m_nTargetID != -1 && m_pCampaignData)
        if (CNation* pOrganizer = m_pCampaignData->GetNationList().FindByID(pPartner->m_JointAttack.m_nOrganizerID))
            pPartner->LeaveJointAttack(pOrganizer);
    pPartner->m_JointAttack.m_dateSigned = m_JointAttack.m_dateSigned;
    pPartner->m_JointAttack.m_nOrganizerID = m_nID;
    pPartner->m_JointAttack.m_nTargetID = pTarget->m_nID;
    pPartner->m_JointAttack.m_nDuration = m_JointAttack.m_nDuration;
    // The partner receives its own copy of the list, so later changes must be made to each
    // nation's record, as LeaveJointAttack does.
    pPartner->m_JointAttack.m_listMemberIDs = m_JointAttack.m_listMemberIDs;
    // Only a computer nation is steered by the policy bit and the target enemy; ClearJointAttack
    // takes both back.
    if (pPartner->IsComputerControlled())
    {
        pPartner->m_dwPolicyFlags |= POLICY_JOINT_ATTACK;
        pPartner->m_Intelligence.m_nTargetEnemyID = pTarget->m_nID;
    }
    const bool bHighRuler = m_pRuler && m_pRuler->m_nTitleRank == 1;
    // The partner goes to war at once. The title rank of this nation's ruler changes only the
    // reason given.
    pPartner->DeclareWar(pTarget, bHighRuler ? REASON_RULER_CALLS_JOINT_ATTACK : REASON_ALLY_CALLS_JOINT_ATTACK, 0,
                         nullptr, nullptr);
    return true;
}

bool CNation::SignMarriageAlliance(CNation* pOther, double dChance, CPerson* pMessenger, CPerson* pMan, CPerson* pWoman,
                                   double dBonus)
{
    // A marriage needs both partners and another nation to bind.
    if (!pOther || pOther == this || !pMan || !pWoman)
        return false;
    // Taken before the wedding, so the outcome below follows the relation the two nations had when
    // the offer was made.
    const int32_t nRelation = GetRelationFlag(pOther);
    if (dChance < 0.0)
    {
        // The spouse from this nation is the one whose charisma sets the base chance, for example
        // 40 giving 0.4.
        const CPerson* pOwn = pMan->m_nNationID == m_nID ? pMan : pWoman;
        dChance = pOther->IsWillingToAlly(this)
                      ? 1.0
                      : GetChanceOfSigningTreatySuccessfully(pOther, TREATY_TYPE_MARRIAGE, pMessenger, dBonus, pOwn);
    }
    // A refusal costs as much as a refused military treaty, and nobody is married.
    if (!Succeeds(dChance))
    {
        AdjustFriendliness(pOther, MILITARY_TREATY.nPenalty, FRIEND_CAUSE_DIPLOMACY);
        const double dFactor = IsComputerControlled() ? MILITARY_TREATY.dComputerFactor : MILITARY_TREATY.dPlayerFactor;
        ShameForRefusedTreaty(m_pRuler, dFactor, 500);
        ShameForRefusedTreaty(pMessenger, dFactor, 500);
        return false;
    }
    pMan->Marry(pWoman);
    // The marriage deepens an alliance, ends a war, or makes the two nations allies.
    if (nRelation & (1 << RELATION_MILITARY_ALLY))
        AdjustFriendliness(pOther, 10, FRIEND_CAUSE_MARRIAGE);
    else if (nRelation & (1 << RELATION_AT_WAR))
        pOther->SignPeace(this, REASON_PEACE_BY_MARRIAGE, nullptr, 1.0, 0.0);
    else
        pOther->SignMilitaryTreaty(this, CAUSE_MARRIAGE_ALLIANCE, 1.0, nullptr, 0.0, false);
    // Where the marriage also founds an alliance, this comes on top of the reward that
    // SignMilitaryTreaty gives this ruler. The messenger is rewarded only here, since the calls
    // above pass none.
    RewardForTreaty(m_pRuler, MILITARY_TREATY.nPopularity, MILITARY_TREATY.nBoldness);
    RewardForTreaty(pMessenger, MILITARY_TREATY.nPopularity, MILITARY_TREATY.nBoldness);
    return true;
}
