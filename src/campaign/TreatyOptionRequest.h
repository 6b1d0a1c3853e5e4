// What the player's messenger asks of another nation's court about a third nation: that it ally
// with the third, declare war on it, or join the player's joint attack on it. The court's
// willingness is the nation's own rule (CNation::GetTreatyOptionRequestChance); this class lists the
// nations the player may name, draws the court's answer, carries a granted request out through the
// nations' treaty and war operations, tells which text and which speaker report it, and sends the
// messenger home from the court's capital. The palace asks through it; nothing here draws.
#pragma once

#include "platform/WinTypes.h"

class CCampaignData;
class CNation;
class CNationList;
class CPerson;

enum class ETreatyOptionRequest : int32_t
{
    DeclareWar = 0,
    JointAttack = 1,
    Ally = 2,
};

// Who speaks the answer: the player's messenger, the court's own diplomat, or its ruler.
enum class ERequestSpeaker : int32_t
{
    Messenger,
    CourtDiplomat,
    CourtRuler,
};

struct STreatyOptionOutcome
{
    bool bGranted = false;
    // The court agreed but the treaty or attack could not be made (a treaty already stood).
    bool bNotMade = false;
    int32_t nChance = 0;
    int32_t nDraw = 0;
    // The refusal's reason (0 outwitted, 1 no wish to fight, 2 dislikes the player, 3 likes the
    // third better); -1 when the chance was certain.
    int32_t nReason = -1;
    // The result's own line and the speech of the person who reports it.
    const char* pResultTag = nullptr;
    const char* pSpeechTag = nullptr;
    ERequestSpeaker eSpeaker = ERequestSpeaker::Messenger;
    CPerson* pSpeaker = nullptr;
};

class CTreatyOptionRequest
{
public:
    // The joint-attack list names at most this many nations; past this many members an attack
    // takes no more.
    static constexpr int32_t JOINT_ATTACK_LIST_MAX = 12;
    static constexpr int32_t JOINT_ATTACK_MEMBERS_MAX = 3;

    explicit CTreatyOptionRequest(CCampaignData& campaign) : m_Campaign(campaign) {}

    // The nations the player may name to the asked court, strongest first. For a joint attack while
    // the player already leads one, its target alone (nothing when the asked court is that target).
    void CollectThirdNations(ETreatyOptionRequest eKind, const CNation& player, const CNation& asked,
                             CNationList& out) const;
    // The player's joint attack is full: the list offers its target only, to be told so.
    bool IsJointAttackFull(const CNation& player) const;

    // The court weighs the request; granted, it is carried out. The messenger then travels home
    // from the court's capital (his post kept). A missing third nation decides nothing but still
    // sends him home.
    STreatyOptionOutcome Carry(ETreatyOptionRequest eKind, CNation& player, CNation& asked, CNation* pThird,
                               CPerson* pMessenger);
    // The messenger's road home from the asked nation's capital; his post is the same on arrival.
    void SendMessengerHome(CPerson& messenger, const CNation& asked);

private:
    void Grant(ETreatyOptionRequest eKind, CNation& player, CNation& asked, CNation& third, CPerson* pMessenger,
               STreatyOptionOutcome& outcome);
    void Refuse(ETreatyOptionRequest eKind, CNation& asked, STreatyOptionOutcome& outcome);

    CCampaignData& m_Campaign;
};
