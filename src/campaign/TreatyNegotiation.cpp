// A negotiator's proposals and the other nation's answers (see TreatyNegotiation.h).
#include "campaign/TreatyNegotiation.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Nation.h"
#include "nations/NationEditions.h"
#include "nations/NationList.h"
#include "nations/TreatyTypes.h"
#include "persons/Person.h"

#include "foundation/RandStream.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t NEGOTIATION_MASK_AT_WAR = 1;
} // namespace

CTreatyNegotiation::CTreatyNegotiation(CCampaignData& campaign) : m_Campaign(campaign) {}

// The mark is read from the ruler's title rank, so it goes with the ruler and not with the nation;
// a nation without a ruler carries none.
bool CTreatyNegotiation::CarriesCoordinatedAttackMark(const CNation& nation)
{
    const CPerson* pRuler = nation.GetRulerNoCheck();
    return pRuler && pRuler->m_nTitleRank == COORDINATED_ATTACK_MARK;
}

// Propose checks against this same list, so a condition changed here changes both what is offered
// and what is accepted. Two unallied nations at peace give DeclareWar, then SignMilitary. Allies
// at peace with each other give DeclareWar and BreakMilitary, and JointAttack as well when own's
// ruler carries the mark and own has an enemy.
std::vector<ETreatyProposal> CTreatyNegotiation::CollectProposals(const CNation& own, const CNation& other) const
{
    std::vector<ETreatyProposal> proposals;
    if (&own == &other)
        return proposals;
    // Both directions are asked because each nation keeps its own record of its wars, and the two
    // may differ.
    const bool bOwnAtWar = own.IsAtWarWithNation(&other);
    const bool bOtherAtWar = other.IsAtWarWithNation(&own);
    // A war that only one side wages leaves neither peace nor war to propose, nor a treaty.
    if (bOwnAtWar && bOtherAtWar)
        proposals.push_back(ETreatyProposal::MakePeace);
    else if (!bOwnAtWar && !bOtherAtWar)
        proposals.push_back(ETreatyProposal::DeclareWar);
    if (own.IsMilitaryAlly(&other))
    {
        proposals.push_back(ETreatyProposal::BreakMilitary);
        CNationList targets;
        CollectJointAttackTargets(own, targets);
        if (CarriesCoordinatedAttackMark(own) && targets.GetCount() > 0)
            proposals.push_back(ETreatyProposal::JointAttack);
    }
    else if (!bOwnAtWar && !bOtherAtWar)
        proposals.push_back(ETreatyProposal::SignMilitary);
    return proposals;
}

void CTreatyNegotiation::CollectJointAttackTargets(const CNation& own, CNationList& out) const
{
    m_Campaign.m_NationList.CollectByRelation(out, &own, NEGOTIATION_MASK_AT_WAR);
    // The sort must come before the cut, or the nations kept would not be the strongest. The lists
    // count from 1: of 13 enemies, places 1 to 10 stay and 11 to 13 drop out, while a list of 4 is
    // kept whole.
    out.SortByStrengthDesc();
    CNationList kept;
    for (int32_t i = 1; i <= out.GetCount() && i <= MAX_JOINT_ATTACK_TARGETS; ++i)
        kept.Add(out.GetAt(i));
    out = kept;
}

// The armies are other's but the territory test is own's; swapping the two would ask about own's
// armies abroad instead.
bool CTreatyNegotiation::HasArmyOnTerritoryOf(const CNation& own, const CNation& other) const
{
    CWorldArmyList armies;
    m_Campaign.CollectNationArmies(other.GetID(), armies);
    m_Campaign.CollectCastleArmies(other.GetID(), armies);
    for (int32_t i = 1; i <= armies.GetCount(); ++i)
    {
        const CWorldArmy* pArmy = armies.GetAt(i);
        if (pArmy && own.IsArmyOnOwnTerritory(*pArmy))
            return true;
    }
    return false;
}

// The first reason that holds wins: a friendly nation with a recent treaty gives RecentTreaty, not
// Friendship. An ally's army on own's land does not cut the checks short, so war on an ally can
// still bring a warning.
EWarWarning CTreatyNegotiation::GetWarWarning(const CNation& own, const CNation& other) const
{
    // An army of the other nation on own's land is reason enough: no warning holds the player back.
    if (!own.IsMilitaryAlly(&other) && HasArmyOnTerritoryOf(own, other))
        return EWarWarning::Plain;
    if (own.HasRecentTreatyWith(&other, RECENT_TREATY_YEARS))
        return EWarWarning::RecentTreaty;
    if (own.IsFriendlyTo(&other))
        return EWarWarning::Friendship;
    return EWarWarning::Plain;
}

STreatyOutcome CTreatyNegotiation::Propose(CNation& own, CNation& other, ETreatyProposal proposal, CPerson* pNegotiator,
                                           CNation* pTarget)
{
    // The standing is checked again here, whatever the caller offered, and a proposal that is not
    // allowed ends before a messenger is picked or anything changes.
    const std::vector<ETreatyProposal> allowed = CollectProposals(own, other);
    if (std::find(allowed.begin(), allowed.end(), proposal) == allowed.end())
        return STreatyOutcome{};
    // The other nation chooses who brings its answer before it answers.
    const CPerson* pMessenger = other.PickMessenger(true, true);
    STreatyOutcome outcome;
    switch (proposal)
    {
    case ETreatyProposal::MakePeace:
        outcome = ProposePeace(own, other, pNegotiator);
        break;
    case ETreatyProposal::DeclareWar:
        outcome = ProposeWar(own, other, pNegotiator);
        break;
    case ETreatyProposal::BreakMilitary:
        outcome = ProposeBreak(own, other, pNegotiator);
        break;
    case ETreatyProposal::SignMilitary:
        outcome = ProposeMilitary(own, other, pNegotiator);
        break;
    case ETreatyProposal::JointAttack:
        outcome = ProposeJointAttack(own, other, pNegotiator, pTarget);
        break;
    }
    // Set after the switch because each case replaces the whole outcome; an ID stored earlier
    // would be lost.
    outcome.nMessengerID = pMessenger ? pMessenger->GetID() : -1;
    return outcome;
}

STreatyOutcome CTreatyNegotiation::ProposePeace(CNation& own, CNation& other, CPerson* pNegotiator)
{
    STreatyOutcome outcome;
    const int32_t nPrice = other.GetPeaceCost(&own);
    const double dChance =
        2.0 * other.GetChanceOfSigningTreatySuccessfully(&own, TREATY_TYPE_PEACE, own.GetRuler(true), 0.0, nullptr);
    // The doubled chance becomes a whole percentage: 0.25 gives 50, so draws 1 to 50 accept, and
    // from 0.5 upwards every draw does. The draw is made for all nations although only the Jusk
    // and Yarv branch reads it; moving it in there would change how many random numbers the others
    // use.
    const bool bDrawAccepts =
        MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= static_cast<int32_t>(std::trunc(dChance * 100.0));
    if (IsJuskOrYarv())
    {
        // These nations decide by the draw, then name their price; the player pays it or not.
        if (!bDrawAccepts)
        {
            outcome.eResult = ETreatyResult::PeaceRefused;
            TestEnvoy(own, other, pNegotiator, outcome);
            return outcome;
        }
        if (nPrice > 0)
        {
            // Nothing is signed or paid yet: the war goes on until PayForPeace is called, and the
            // envoy is not tested.
            outcome.eResult = ETreatyResult::GoldRequested;
            outcome.nGoldAsked = nPrice;
            return outcome;
        }
        other.SignPeace(&own, CAUSE_PEACE_OFFER, pNegotiator, 1.0, 0.0);
        return MakePeace(own, other, nPrice);
    }
    int32_t nGold = 0;
    // The price is paid from the capital: a capital that cannot pay it makes no peace (and goes
    // into no debt).
    if (!m_Campaign.GetCastleGold(m_Campaign.GetNationCapitalID(own.GetID()), nGold) || nGold < nPrice)
    {
        // Returned before SignPeace, so other is never asked and the envoy runs no risk. With a
        // price of 300, 299 gold ends here and 300 goes on; a failed reading of the gold counts as
        // too little.
        outcome.eResult = ETreatyResult::NotEnoughGold;
        return outcome;
    }
    // The other nations weigh the offer themselves.
    if (!other.SignPeace(&own, CAUSE_PEACE_OFFER, pNegotiator, -1.0, 0.0))
    {
        outcome.eResult = ETreatyResult::PeaceRefused;
        TestEnvoy(own, other, pNegotiator, outcome);
        return outcome;
    }
    return MakePeace(own, other, nPrice);
}

// Unlike Propose, this does not check the nations' standing, so call it only after GoldRequested.
STreatyOutcome CTreatyNegotiation::PayForPeace(CNation& own, CNation& other, CPerson* pNegotiator)
{
    // The other nation chooses again who brings its word.
    const CPerson* pMessenger = other.PickMessenger(true, true);
    STreatyOutcome outcome;
    // Read once, so the sum compared with the capital's gold is also the sum MakePeace takes.
    const int32_t nPrice = other.GetPeaceCost(&own);
    int32_t nGold = 0;
    if (!m_Campaign.GetCastleGold(m_Campaign.GetNationCapitalID(own.GetID()), nGold) || nGold < nPrice)
        outcome.eResult = ETreatyResult::NotEnoughGold;
    // Paid, the peace is sure.
    else if (other.SignPeace(&own, CAUSE_PEACE_OFFER, pNegotiator, 1.0, 0.0))
        outcome = MakePeace(own, other, nPrice);
    else
        outcome.eResult = ETreatyResult::PeaceRefused;
    outcome.nMessengerID = pMessenger ? pMessenger->GetID() : -1;
    return outcome;
}

// The capital's gold is not checked here; a caller with a price above zero must have done so
// first.
STreatyOutcome CTreatyNegotiation::MakePeace(CNation& own, CNation& other, int32_t nPrice)
{
    STreatyOutcome outcome;
    // Both entries must go: with one left, the war would stand on one side only, and
    // CollectProposals then offers neither peace nor war.
    own.m_setAtWar.erase(other.GetID());
    other.m_setAtWar.erase(own.GetID());
    m_Campaign.AdjustCapitalGold(own.GetID(), -nPrice);
    outcome.eResult = ETreatyResult::PeaceMade;
    outcome.bAgreementReached = true;
    outcome.nGoldPaid = nPrice;
    return outcome;
}

STreatyOutcome CTreatyNegotiation::ProposeWar(CNation& own, CNation& other, CPerson* pNegotiator)
{
    STreatyOutcome outcome;
    bool bReport = false;
    own.DeclareWar(&other, CAUSE_WAR_DECLARED, 0, &bReport, nullptr);
    outcome.eResult = ETreatyResult::WarDeclared;
    // Here the flag means that the act was carried out; other has no say in it.
    outcome.bAgreementReached = true;
    // The envoy is tested after the declaration, so the roll is made with the war already
    // declared.
    TestEnvoy(own, other, pNegotiator, outcome);
    return outcome;
}

STreatyOutcome CTreatyNegotiation::ProposeBreak(CNation& own, CNation& other, CPerson* pNegotiator)
{
    STreatyOutcome outcome;
    // The break must come before the two erases below, which clear what it leaves to be told as
    // news.
    own.BreakMilitaryTreaty(&other, CAUSE_MILITARY_BROKEN, pNegotiator, true);
    outcome.eResult = ETreatyResult::MilitaryBroken;
    outcome.bAgreementReached = true;
    TestEnvoy(own, other, pNegotiator, outcome);
    // The break was told face to face: neither nation hears of it again as news.
    own.m_setBrokenMilitaryTreaties.erase(other.GetID());
    other.m_setBrokenMilitaryTreaties.erase(own.GetID());
    return outcome;
}

STreatyOutcome CTreatyNegotiation::ProposeMilitary(CNation& own, CNation& other, CPerson* pNegotiator)
{
    STreatyOutcome outcome;
    // The mark settles three things at once: the recorded cause, a chance of 1.0 in place of -1.0,
    // and the last argument of the signing.
    const bool bMark = CarriesCoordinatedAttackMark(own);
    const bool bSigned = own.SignMilitaryTreaty(&other, bMark ? CAUSE_MILITARY_WITH_JOINT_ATTACK : CAUSE_MILITARY_OFFER,
                                                bMark ? 1.0 : -1.0, pNegotiator, 0.0, bMark);
    if (bSigned)
    {
        outcome.eResult = ETreatyResult::MilitarySigned;
        outcome.bAgreementReached = true;
        // A signed treaty puts the envoy to no test, so he returns, if one was sent.
        outcome.bEnvoyReturns = pNegotiator != nullptr;
        return outcome;
    }
    outcome.eResult = ETreatyResult::MilitaryRefused;
    TestEnvoy(own, other, pNegotiator, outcome);
    return outcome;
}

STreatyOutcome CTreatyNegotiation::ProposeJointAttack(CNation& own, CNation& other, CPerson* pNegotiator,
                                                      CNation* pTarget)
{
    STreatyOutcome outcome;
    CNationList targets;
    CollectJointAttackTargets(own, targets);
    // The target must be on the shortened list: an enemy in eleventh place gives
    // ETreatyResult::None, just as a null target does.
    if (!pTarget || !targets.FindByID(pTarget->GetID()))
        return outcome;
    int32_t nGoldDemand = 0;
    int32_t nLoss = 0;
    if (!other.AgreesToJointAttack(&own, pTarget, &nGoldDemand, &nLoss))
    {
        outcome.eResult = ETreatyResult::JointAttackRefused;
        // The sign is turned to report a loss as a positive number: a change of -5 becomes 5.
        outcome.nFriendlinessLoss = -nLoss;
        return outcome;
    }
    // A target the partner already marches on cannot be signed for again.
    const bool bSigned = own.SignJointAttack(&other, 1.0, pNegotiator, pTarget);
    outcome.eResult = bSigned ? ETreatyResult::JointAttackSigned : ETreatyResult::JointAttackNotSigned;
    outcome.bAgreementReached = bSigned;
    return outcome;
}

// With a negotiator exactly one of the two flags is set; without one both stay false, so a reader
// must not take "not lost" for "returns".
void CTreatyNegotiation::TestEnvoy(const CNation& own, const CNation& other, const CPerson* pNegotiator,
                                   STreatyOutcome& outcome) const
{
    if (!pNegotiator)
        return;
    if (other.RollEnvoyLoss(&own, pNegotiator))
        outcome.bEnvoyLost = true;
    else
        outcome.bEnvoyReturns = true;
}
