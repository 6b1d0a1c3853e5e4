// The player's answer to a computer nation's offer, as his treaty or marriage dialog gives it: a yes
// signs the treaty for certain (the offering nation with his), a no is remembered by the offering
// nation; a marriage's answer binds or estranges the two houses, and what came of it is told to the
// player in a list of texts.
#pragma once

#include "campaign/DiplomacyNotice.h"

#include <string>
#include <vector>

class CCampaignData;
class CNation;
class CPerson;

struct STreatyAnswerOutcome
{
    // The text keys of the result shown to the player, in order; empty when nothing is shown.
    std::vector<std::string> resultKeys;
    // A treaty was signed or a war declared: the influence shown on the map changed.
    bool bRelationsChanged = false;
};

class CPlayerTreatyAnswer
{
public:
    // The marriage's cost in friendliness when it is refused, and the friendliness below which the
    // refused nation goes to war over it.
    static constexpr int32_t MARRIAGE_REFUSAL_PENALTY = -10;
    static constexpr int32_t MARRIAGE_REFUSAL_WAR_BELOW = 40;
    // A marriage's gain in friendliness between allies.
    static constexpr int32_t MARRIAGE_ALLY_BONUS = 10;
    // The causes the treaties signed on the player's answer are recorded under.
    static constexpr int32_t MILITARY_OFFER_CAUSE = 14;
    static constexpr int32_t PEACE_OFFER_REASON = 5;
    static constexpr int32_t MARRIAGE_PEACE_REASON = 3;
    static constexpr int32_t MARRIAGE_ALLIANCE_CAUSE = 11;
    static constexpr int32_t MARRIAGE_REFUSAL_WAR_CAUSE = 0x1c;

    explicit CPlayerTreatyAnswer(CCampaignData& campaign) : m_Campaign(campaign) {}

    STreatyAnswerOutcome Answer(const STreatyOffer& offer, bool bYes);

private:
    STreatyAnswerOutcome AcceptTreaty(const STreatyOffer& offer, CNation& offering, CNation& offered);
    STreatyAnswerOutcome AcceptMarriage(CPerson& man, CPerson& woman, CNation& manNation, CNation& womanNation);
    STreatyAnswerOutcome RefuseMarriage(CNation& manNation, CNation& womanNation);

    CCampaignData& m_Campaign;
};
