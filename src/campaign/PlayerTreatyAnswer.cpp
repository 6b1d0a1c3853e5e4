/*
 * Turns the player's yes or no to an offer into changes in the campaign. The parties are looked up
 * from the ids in the offer, and the answer then goes to the treaty or the marriage branch; a
 * refused treaty is simply noted with the offering nation. If a party is missing, or both sides
 * are the same nation, the outcome is empty and nothing changes. Nothing is displayed here: the
 * text keys and the changed-relations flag go back to the caller.
 */
#include "campaign/PlayerTreatyAnswer.h"

#include "campaign/CampaignData.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

namespace
{
std::string EditionKey(const char* pName)
{
    return GAME_MakeTextKey(pName, false);
}

// The two nations' friendliness is one value held on both sides: it moves once, and each nation
// remembers the marriage as the cause.
void AdjustFriendlinessBothWays(CNation& first, CNation& second, int32_t nAmount, const CDate& today)
{
    // Only this call moves the shared value. The second nation gets just the remembered cause,
    // because adjusting from its side as well would count a change of -10 twice.
    first.AdjustFriendliness(&second, nAmount, FRIEND_CAUSE_MARRIAGE);
    second.m_AIData.m_CauseEffects.Add(FRIEND_CAUSE_MARRIAGE, second.GetID(), first.GetID(), nAmount, today, today);
}
} // namespace

STreatyAnswerOutcome CPlayerTreatyAnswer::Answer(const STreatyOffer& offer, bool bYes)
{
    // For a marriage the nations come from the man and the woman as they stand now, not from the
    // nation ids in the offer.
    if (offer.nType == TREATY_OFFER_MARRIAGE)
    {
        CPerson* pMan = m_Campaign.FindPerson(offer.nManID);
        CPerson* pWoman = m_Campaign.FindPerson(offer.nWomanID);
        CNation* pManNation = pMan ? m_Campaign.FindNation(pMan->m_nNationID) : nullptr;
        CNation* pWomanNation = pWoman ? m_Campaign.FindNation(pWoman->m_nNationID) : nullptr;
        if (!pManNation || !pWomanNation || pManNation == pWomanNation)
            return {};
        return bYes ? AcceptMarriage(*pMan, *pWoman, *pManNation, *pWomanNation)
                    : RefuseMarriage(*pManNation, *pWomanNation);
    }
    CNation* pOffering = m_Campaign.FindNation(offer.nFromNationID);
    CNation* pOffered = m_Campaign.FindNation(offer.nToNationID);
    if (!pOffering || !pOffered || pOffering == pOffered)
        return {};
    if (bYes)
        return AcceptTreaty(offer, *pOffering, *pOffered);
    // Every refusal is remembered, a second one as a second entry: the offering nation's diplomacy
    // weighs how often it was turned away.
    pOffering->m_AIData.m_listRecentRefusals.Add(pOffered->GetID());
    return {};
}

STreatyAnswerOutcome CPlayerTreatyAnswer::AcceptTreaty(const STreatyOffer& offer, CNation& offering, CNation& offered)
{
    // The player's yes holds: the treaty is signed for certain, with the envoy who brought it.
    constexpr double CERTAIN = 1.0;
    CPerson* pEnvoy = m_Campaign.FindPerson(offer.nMinisterID);
    bool bSigned = false;
    switch (offer.nType)
    {
    case TREATY_OFFER_MILITARY:
        bSigned = offering.SignMilitaryTreaty(&offered, MILITARY_OFFER_CAUSE, CERTAIN, pEnvoy, 0.0, true);
        break;
    case TREATY_OFFER_POLITICAL:
        bSigned = offering.SignPoliticalTreaty(&offered, CERTAIN, pEnvoy);
        break;
    case TREATY_OFFER_TRADE:
        bSigned = offering.SignTradeTreaty(&offered, CERTAIN, pEnvoy);
        break;
    case TREATY_OFFER_PEACE:
        bSigned = offering.SignPeace(&offered, PEACE_OFFER_REASON, pEnvoy, CERTAIN, 0.0);
        break;
    // An offer of another type signs nothing and returns an outcome without changes.
    default:
        break;
    }
    STreatyAnswerOutcome outcome;
    // The flag follows what the signing returned, so a treaty that was not signed reports no
    // change.
    outcome.bRelationsChanged = bSigned;
    return outcome;
}

STreatyAnswerOutcome CPlayerTreatyAnswer::AcceptMarriage(CPerson& man, CPerson& woman, CNation& manNation,
                                                         CNation& womanNation)
{
    // What the houses were to each other before the wedding decides what the wedding brings.
    const int32_t nRelation = womanNation.GetRelationFlag(&manNation);
    woman.Marry(&man);
    STreatyAnswerOutcome outcome;
    outcome.bRelationsChanged = true;
    outcome.resultKeys = {EditionKey("PALACE_MARRIAGEMODE_MARRIAGE_SUCCESSFUL"),
                          EditionKey("PALACE_MARRIAGEMODE_FRIENDLINESS_INCREASED")};
    // The relation is a set of bits, and war is tested before alliance. War leads to peace, an
    // existing alliance only gains friendliness and adds no third text, and any other relation
    // becomes a military alliance, signed from each side in turn.
    if (nRelation & (1 << RELATION_AT_WAR))
    {
        outcome.resultKeys.push_back(EditionKey("PALACE_MARRIAGEMODE_PEACE_OFFER_ACCEPTED"));
        manNation.SignPeace(&womanNation, MARRIAGE_PEACE_REASON, nullptr, 1.0, 0.0);
    }
    else if (nRelation & (1 << RELATION_MILITARY_ALLY))
    {
        AdjustFriendlinessBothWays(manNation, womanNation, MARRIAGE_ALLY_BONUS, m_Campaign.GetCurrentDate());
    }
    else
    {
        outcome.resultKeys.push_back(EditionKey("PALACE_MARRIAGEMODE_ALLIANCE_FORMED"));
        manNation.SignMilitaryTreaty(&womanNation, MARRIAGE_ALLIANCE_CAUSE, 1.0, nullptr, 0.0, false);
        womanNation.SignMilitaryTreaty(&manNation, MARRIAGE_ALLIANCE_CAUSE, 1.0, nullptr, 0.0, false);
    }
    return outcome;
}

STreatyAnswerOutcome CPlayerTreatyAnswer::RefuseMarriage(CNation& manNation, CNation& womanNation)
{
    // The refused house is the computer's, the refusing one the player's.
    const bool bManIsPlayers = manNation.GetID() == m_Campaign.m_nPlayerNationID;
    CNation& refused = bManIsPlayers ? womanNation : manNation;
    CNation& refusing = bManIsPlayers ? manNation : womanNation;
    AdjustFriendlinessBothWays(refused, refusing, MARRIAGE_REFUSAL_PENALTY, m_Campaign.GetCurrentDate());
    STreatyAnswerOutcome outcome;
    // The penalty has already been applied when the threshold is tested. With the full 10 points
    // taken off, a friendliness of 49 falls to 39 and brings war, while 50 falls to 40 and does
    // not. Nations already at war get no second declaration and no text.
    if (refused.GetFriendliness(&refusing) < MARRIAGE_REFUSAL_WAR_BELOW && !refused.IsAtWarWithNation(&refusing))
    {
        refused.DeclareWar(&refusing, MARRIAGE_REFUSAL_WAR_CAUSE, 0, nullptr, nullptr);
        outcome.resultKeys.push_back("LOCALTEXT_STD_PALACE_MARRIAGEMODE_OTHER_NATION_DECLARES_WAR");
        outcome.bRelationsChanged = true;
    }
    // The refusal is remembered whether or not war followed, in the same list as refused treaties.
    refused.m_AIData.m_listRecentRefusals.Add(refusing.GetID());
    return outcome;
}
