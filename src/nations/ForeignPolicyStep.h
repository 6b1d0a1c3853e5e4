// One foreign-policy step of a computer nation: it picks its target enemy, then within a budget of
// three acts tries joint attacks, wars of expansion and for its allies, peace, treaties and a war
// at random, in a fixed order of passes. Toward the player's nation it acts only through the
// world map: it returns the offer or the declaration instead of carrying it out.
#pragma once

#include "nations/NationList.h"

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

class CNation;
class CNationCampaign;
class CPerson;

class CForeignPolicyStep
{
public:
    // The results for the world map.
    static constexpr int32_t RESULT_NONE = 0;
    static constexpr int32_t RESULT_OFFER_ALLIANCE = 1;
    static constexpr int32_t RESULT_OFFER_PEACE = 4;
    static constexpr int32_t RESULT_DECLARE_WAR = 5;
    static constexpr int32_t RESULT_OFFER_MARRIAGE = 7;

    // The nation must have a campaign and a ruler.
    CForeignPolicyStep(CNation& self, CNationCampaign& campaign, bool bDirect, int32_t* pOut);
    int32_t Run();

private:
    // Each pass returns true when the step ends there, with m_nResult.
    void CollectAllies();
    void ChooseTargetEnemy();
    bool JointAttacks();
    bool Expansion();
    bool HelpAllies();
    bool Peace();
    bool WillingNeighbours();
    bool TreatiesWith(CNationList candidates);
    bool PolicyTreaties();
    bool NearTreaties();
    bool WarsForAllies(bool& bGoOn);
    bool RandomWar();

    // War on the nation: toward the player the step ends with the declaration for the world map;
    // otherwise the nation declares it and the step goes on.
    bool War(CNation* pTarget, int32_t nReason);
    // Walks the list from its back for a nation to fall upon, with the expansion limit's draw.
    bool WalkForExpansion(const CNationList& list, bool& bDeclared);
    // A marriage offered in place of a treaty: the player's nation is asked (the step ends); with a
    // computer nation the families are matched and the marriage is tried at once.
    bool OfferMarriage(CNation* pOther);
    bool EndWith(int32_t nResult, int32_t nOut);
    bool TowardPlayer(const CNation* pNation) const;
    bool IsAmongFirstThree() const;
    // Both nations hold castles and none of them is within a border's reach of the other's: a war
    // between them is never fought, and the weaker side may ask for peace as an outmatched one.
    bool IsOutOfReach(const CNation& enemy) const;
    int32_t CountWars() const;
    double GetBoldnessThreshold() const;
    void RemoveRecentRefusals(CNationList& list) const;
    // The nation of the capital nearest to this nation's among the list; null without capitals.
    CNation* FindNearestCapital(const CNationList& list) const;
    // A's bordering nations at war with A.
    void CollectEnemiesOfAlly(const CNation& ally, CNationList& out) const;

    CNation& m_self;
    CNationCampaign& m_campaign;
    CPerson* m_pRuler = nullptr;
    CNation* m_pPlayer = nullptr;
    bool m_bDirect = false;
    int32_t* m_pOut = nullptr;
    int32_t m_nResult = RESULT_NONE;
    int32_t m_nActs = 3;
    bool m_bDominantEnemy = false;
    CNationList m_friendsOfEnemies;
    CNationList m_allies;
    int32_t m_nOwnPower = 0;
    int32_t m_nAlliedPower = 0;
    CNationList m_ranked;
    CNationList m_neighbours;
    CNationList m_openNeighbours;
    int32_t m_nExpansionLimit = 0;
    CPoint2i m_capitalPoint;
    bool m_bHasCapitalPoint = false;
};
