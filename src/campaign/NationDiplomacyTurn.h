// The computer nations' diplomacy in a nation's place in the round, as the world map plays it and
// the headless campaign with it: now and then a computer nation's foreign policy (its offers and
// wars toward the player's nation, the treaties it broke, the yearly care for its ruler's heirs),
// every turn its AI, its January rewards, the end of its joint attack after a year and the report
// of its agents' missions against the player; and after a nation's armies moved, every other
// nation's answer to those of its armies that stand in its territory: a nation that dislikes the
// trespasser goes to war with it, any other thinks less of it.
#pragma once

#include "campaign/DiplomacyNotice.h"

#include "platform/WinTypes.h"

#include <vector>

class CCampaignData;
class CNation;

class CNationDiplomacyTurn
{
public:
    // One turn in four on average a computer nation takes its foreign-policy step.
    static constexpr int32_t FOREIGN_POLICY_CHANCE = 25;
    // Below this friendliness a nation answers armies in its territory with war.
    static constexpr int32_t TRESPASS_WAR_BELOW = 20;
    static constexpr int32_t TRESPASS_FRIENDLINESS_LOSS = -10;
    static constexpr int32_t WAR_REASON_TRESPASSING = 26;
    // The months a joint attack lasts.
    static constexpr int32_t JOINT_ATTACK_MONTHS = 12;
    static constexpr int32_t POINTS_PER_REWARD = 100;

    explicit CNationDiplomacyTurn(CCampaignData& campaign);

    // The step of the nation of the id, or of every nation for -1.
    void AI_MainNations(int32_t nNationID);
    // Every other nation answers the nation's armies that stand in its territory.
    void AI_CheckForArmiesInNationsTerritory(int32_t nNationID);
    // A computer nation's offer to the player's nation: the screen asks him, or, headless, the
    // player's nation answers as a computer nation would.
    void OfferTreatyToPlayer(int32_t nType, CNation& offering, CNation* pPlayer, int32_t nReason);
    // The player's answer to an offer (or the computer's in his place, bByComputer).
    void AnswerTreatyOffer(const STreatyOffer& offer, bool bAccepted, bool bByComputer);
    // January, on a computer nation's foreign-policy turn: an heir for a ruler who has none (only
    // with the program's heir feature), else the ruler's children grow in popularity.
    void AI_ProvideRulerHeir(CNation& nation);

private:
    void ForeignPolicy(CNation& nation);
    // The declarations of war concerning the player's nation, told and then dropped.
    void ReportWarDeclarations();
    void ReportBrokenTreaties(CNation& nation);
    void GiveRewards(CNation& nation);
    void CheckJointAttack(CNation& nation);
    // One nation's answer to the trespasser's army.
    void ReactToTrespass(CNation& owner, CNation& trespasser);
    void Tell(const SDiplomacyNotice& notice);
    bool IsPlayer(const CNation& nation) const;

    CCampaignData& m_Campaign;
};
