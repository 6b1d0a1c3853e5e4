// The requests about a third nation that the player's messenger carries to another court.
#include "campaign/TreatyOptionRequest.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/Person.h"

namespace
{
// The cause a treaty made at a third nation's asking is recorded with, and the war's reason.
constexpr int32_t REQUEST_TREATY_CAUSE = 14;
constexpr int32_t REQUEST_WAR_REASON = 27;
constexpr int32_t RELATION_MILITARY_TREATY_FLAG = 16;

// What the court says when it refuses, by its reason: its diplomat outwitted the messenger, it has
// no wish to fight, its ruler dislikes the player, or it likes the third nation better.
struct SRequestRefusal
{
    const char* pSpeechTag;
    ERequestSpeaker eSpeaker;
};
constexpr SRequestRefusal REQUEST_REFUSALS[] = {
    {"LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_ADVISOR_SPEECH_LOW_INT_MESSENGER",
     ERequestSpeaker::CourtDiplomat},
    {"LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_ADVISOR_SPEECH_HARD_TARGET", ERequestSpeaker::CourtDiplomat},
    {"LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_RULER_SPEECH_RULER_HATES_YOU", ERequestSpeaker::CourtRuler},
    {"LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_ADVISOR_SPEECH_NATION_FRIENDLINESS",
     ERequestSpeaker::CourtDiplomat},
};
// A refusal against a certain chance (the one draw in a hundred) has no reason of its own: the
// court's diplomat says it will not be drawn in.
constexpr int32_t REQUEST_REFUSAL_WITHOUT_REASON = 1;
constexpr const char* REQUEST_NOT_MADE_SPEECH =
    "LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_ADVISOR_SPEECH_HARD_TARGET";

const char* RequestRefusedTag(ETreatyOptionRequest eKind)
{
    switch (eKind)
    {
    case ETreatyOptionRequest::Ally:
        return "LOCALTEXT_PALACE_REQUEST_ALLY_REFUSED";
    case ETreatyOptionRequest::DeclareWar:
        return "LOCALTEXT_PALACE_REQUEST_WAR_REFUSED";
    case ETreatyOptionRequest::JointAttack:
        break;
    }
    return "LOCALTEXT_PALACE_REQUEST_ATTACK_REFUSED";
}
} // namespace

bool CTreatyOptionRequest::IsJointAttackFull(const CNation& player) const
{
    return player.m_JointAttack.m_nTargetID != -1 &&
           player.m_JointAttack.m_listMemberIDs.GetCount() >= JOINT_ATTACK_MEMBERS_MAX;
}

void CTreatyOptionRequest::CollectThirdNations(ETreatyOptionRequest eKind, const CNation& player, const CNation& asked,
                                               CNationList& out) const
{
    out.Clear(false);
    if (eKind == ETreatyOptionRequest::JointAttack && player.m_JointAttack.m_nTargetID != -1)
    {
        // The player already leads an attack: the court may only be asked to join it.
        CNation* pTarget = m_Campaign.FindNation(player.m_JointAttack.m_nTargetID);
        if (pTarget && pTarget != &asked)
            out.Add(pTarget);
        return;
    }
    for (CNation* pNation : m_Campaign.GetNationList())
    {
        if (!pNation || pNation == &player || pNation == &asked || pNation->GetID() < 0)
            continue;
        if (eKind == ETreatyOptionRequest::Ally &&
            (pNation->GetRelationFlag(&asked) & RELATION_MILITARY_TREATY_FLAG) != 0)
            continue;
        if (eKind == ETreatyOptionRequest::DeclareWar && asked.IsAtWarWithNation(pNation))
            continue;
        out.Add(pNation);
    }
    out.SortByStrengthDesc();
    if (eKind == ETreatyOptionRequest::JointAttack)
        while (out.GetCount() > JOINT_ATTACK_LIST_MAX)
        {
            CIntList last;
            last.Add(out.GetAt(out.GetCount())->GetID());
            out.RemoveByIDs(last);
        }
}

STreatyOptionOutcome CTreatyOptionRequest::Carry(ETreatyOptionRequest eKind, CNation& player, CNation& asked,
                                                 CNation* pThird, CPerson* pMessenger)
{
    STreatyOptionOutcome outcome;
    if (pThird)
    {
        outcome.nChance = asked.GetTreatyOptionRequestChance(&player, pMessenger, pThird, static_cast<int32_t>(eKind),
                                                             &outcome.nReason, 0, nullptr);
        outcome.nDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
        // A certain chance still fails on the last draw of a hundred.
        if (outcome.nChance > outcome.nDraw)
            Grant(eKind, player, asked, *pThird, pMessenger, outcome);
        else
            Refuse(eKind, asked, outcome);
    }
    if (pMessenger)
        SendMessengerHome(*pMessenger, asked);
    return outcome;
}

void CTreatyOptionRequest::Grant(ETreatyOptionRequest eKind, CNation& player, CNation& asked, CNation& third,
                                 CPerson* pMessenger, STreatyOptionOutcome& outcome)
{
    outcome.eSpeaker = ERequestSpeaker::Messenger;
    outcome.pSpeaker = pMessenger;
    switch (eKind)
    {
    case ETreatyOptionRequest::Ally:
        // The court agreed to offer it; the third nation's own answer decides the treaty.
        outcome.bGranted = asked.SignMilitaryTreaty(&third, REQUEST_TREATY_CAUSE, -1.0, nullptr, 0.0, false);
        outcome.pResultTag =
            outcome.bGranted ? "LOCALTEXT_PALACE_REQUEST_ALLY_MADE" : "LOCALTEXT_PALACE_REQUEST_ALLY_REFUSED";
        outcome.pSpeechTag = outcome.bGranted ? "LOCALTEXT_STD_TREATY_OPTION_REQUEST_ALLY_SUCC_MESSENGER_SPEECH"
                                              : REQUEST_NOT_MADE_SPEECH;
        break;
    case ETreatyOptionRequest::DeclareWar:
        asked.DeclareWar(&third, REQUEST_WAR_REASON, 0, nullptr, nullptr);
        outcome.bGranted = true;
        outcome.pResultTag = "LOCALTEXT_PALACE_REQUEST_WAR_DECLARED";
        outcome.pSpeechTag = "LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_SUCC_MESSENGER_SPEECH";
        break;
    case ETreatyOptionRequest::JointAttack:
        outcome.bGranted = player.SignJointAttack(&asked, 1.0, pMessenger, &third);
        outcome.pResultTag =
            outcome.bGranted ? "LOCALTEXT_PALACE_REQUEST_ATTACK_JOINED" : "LOCALTEXT_PALACE_REQUEST_ATTACK_NOT_JOINED";
        outcome.pSpeechTag = outcome.bGranted ? "LOCALTEXT_STD_TREATY_JOINT_MILITARY_ATTACK_SUCC_MESSENGER_SPEECH"
                                              : REQUEST_NOT_MADE_SPEECH;
        break;
    }
    outcome.bNotMade = !outcome.bGranted;
}

void CTreatyOptionRequest::Refuse(ETreatyOptionRequest eKind, CNation& asked, STreatyOptionOutcome& outcome)
{
    const int32_t nReason =
        outcome.nReason >= 0 && outcome.nReason < 4 ? outcome.nReason : REQUEST_REFUSAL_WITHOUT_REASON;
    const SRequestRefusal& refusal = REQUEST_REFUSALS[nReason];
    outcome.pResultTag = RequestRefusedTag(eKind);
    outcome.pSpeechTag = refusal.pSpeechTag;
    outcome.eSpeaker = refusal.eSpeaker;
    outcome.pSpeaker =
        refusal.eSpeaker == ERequestSpeaker::CourtRuler ? asked.GetRuler(false) : asked.PickMessenger(true, true);
}

void CTreatyOptionRequest::SendMessengerHome(CPerson& messenger, const CNation& asked)
{
    CCastle* pHome = m_Campaign.FindCastle(messenger.m_nBaseCityID);
    const CCastle* pCourt = m_Campaign.FindCastle(asked.m_nCapitalID);
    if (!pHome || !pCourt)
        return;
    // The road home keeps his post: a messenger is no general of the court he visited.
    const int32_t nJob = messenger.GetJob();
    pHome->TransferPerson(&messenger, pHome, pCourt->GetMapPoint(), true, false);
    messenger.SetJob(nJob, true);
}
