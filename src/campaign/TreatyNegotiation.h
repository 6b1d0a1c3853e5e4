// A nation's negotiator before another nation: which proposals the two nations' standing allows,
// the warning a declaration of war carries, and what the other nation answers and what each answer
// changes in both nations. The treaty dialog of the world map only asks the player; the answer and
// its effects are this model's, as for any nation that proposes.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

class CCampaignData;
class CNation;
class CNationList;
class CPerson;

enum class ETreatyProposal : int32_t
{
    MakePeace = 1,
    DeclareWar,
    BreakMilitary,
    JointAttack,
    SignMilitary,
};

enum class ETreatyResult : int32_t
{
    None = 0,
    PeaceMade,
    PeaceRefused,
    NotEnoughGold,
    WarDeclared,
    MilitaryBroken,
    MilitarySigned,
    MilitaryRefused,
    JointAttackSigned,
    JointAttackNotSigned,
    JointAttackRefused,
    // The Yarv and Jusk nations name their price for peace first (nGoldAsked); the player pays it
    // or goes without.
    GoldRequested,
};

// Which confirmation a declaration of war asks with.
enum class EWarWarning : int32_t
{
    Plain = 0,
    RecentTreaty,
    Friendship,
};

struct STreatyOutcome
{
    ETreatyResult eResult = ETreatyResult::None;
    bool bAgreementReached = false;
    // The envoy test after a refusal or a breach: kept by the other nation, or home again.
    bool bEnvoyLost = false;
    bool bEnvoyReturns = false;
    int32_t nGoldPaid = 0;
    int32_t nGoldAsked = 0;
    // The friendliness the other nation lost by refusing a joint attack (0 otherwise).
    int32_t nFriendlinessLoss = 0;
    // The other nation's messenger who brings its answer; -1 when it has nobody at home.
    int32_t nMessengerID = -1;
};

class CTreatyNegotiation
{
public:
    // A treaty younger than this makes a declaration of war warn of it.
    static constexpr int32_t RECENT_TREATY_YEARS = 2;
    // The joint attack's chooser lists at most this many targets, the strongest.
    static constexpr int32_t MAX_JOINT_ATTACK_TARGETS = 10;
    // The causes the nations' records keep for each act.
    static constexpr int32_t CAUSE_PEACE_OFFER = 5;
    static constexpr int32_t CAUSE_WAR_DECLARED = 27;
    static constexpr int32_t CAUSE_MILITARY_BROKEN = 21;
    static constexpr int32_t CAUSE_MILITARY_WITH_JOINT_ATTACK = 12;
    static constexpr int32_t CAUSE_MILITARY_OFFER = 14;
    // The mark of a ruler who may lead joint attacks (his treaties are certain).
    static constexpr int32_t COORDINATED_ATTACK_MARK = 1;

    explicit CTreatyNegotiation(CCampaignData& campaign);

    // The proposals own may make to other, in the order they are offered: peace or war, then
    // breaking or signing the military treaty, then the joint attack. Nothing for one nation.
    std::vector<ETreatyProposal> CollectProposals(const CNation& own, const CNation& other) const;
    // The nations at war with own, strongest first, at most MAX_JOINT_ATTACK_TARGETS.
    void CollectJointAttackTargets(const CNation& own, CNationList& out) const;
    EWarWarning GetWarWarning(const CNation& own, const CNation& other) const;
    // Some army of the other nation (its own or its castles') stands on own's territory.
    bool HasArmyOnTerritoryOf(const CNation& own, const CNation& other) const;
    static bool CarriesCoordinatedAttackMark(const CNation& nation);

    // Own proposes to other through the negotiator (may be null): the other nation answers and the
    // answer's effects are made. A proposal the nations' standing does not allow changes nothing
    // and gives ETreatyResult::None; a joint attack needs its target.
    STreatyOutcome Propose(CNation& own, CNation& other, ETreatyProposal proposal, CPerson* pNegotiator,
                           CNation* pTarget);
    // The player pays the price the other nation asked for peace (after GoldRequested): the price
    // is reckoned again, and a capital that cannot pay it makes no peace; paid, the other nation
    // is bound to it.
    STreatyOutcome PayForPeace(CNation& own, CNation& other, CPerson* pNegotiator);

private:
    STreatyOutcome ProposePeace(CNation& own, CNation& other, CPerson* pNegotiator);
    // Peace made: the war ends on both sides and own's capital pays the price.
    STreatyOutcome MakePeace(CNation& own, CNation& other, int32_t nPrice);
    STreatyOutcome ProposeWar(CNation& own, CNation& other, CPerson* pNegotiator);
    STreatyOutcome ProposeBreak(CNation& own, CNation& other, CPerson* pNegotiator);
    STreatyOutcome ProposeMilitary(CNation& own, CNation& other, CPerson* pNegotiator);
    STreatyOutcome ProposeJointAttack(CNation& own, CNation& other, CPerson* pNegotiator, CNation* pTarget);
    // After a refusal or a breach the other nation may keep the envoy.
    void TestEnvoy(const CNation& own, const CNation& other, const CPerson* pNegotiator, STreatyOutcome& outcome) const;

    CCampaignData& m_Campaign;
};
