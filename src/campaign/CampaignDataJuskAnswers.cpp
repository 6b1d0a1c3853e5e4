// The player's Yes to the story questions of the Jusk edition: the general events' Buddhist name,
// the third clan's questions (the rebel son-in-law, the sick lord's return, the thief, the
// alliances, the body double) and the first clan's (the captured and the returned heir, the two
// warnings of nation 10's army, the two marriages). Each answer is carried out here and its
// answer's notice told to the screen; the screen only passes the question on.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace
{
// Bounds for the virtue changed by AdjustPlayerRulerVirtue and the morale changed by RaiseMorale.
// The Buddhist name's gain in virtue is added without them.
constexpr int32_t ANSWER_MIN_TRAIT = 1;
constexpr int32_t ANSWER_MAX_TRAIT = 99;
constexpr int32_t ANSWER_ALLY_FRIENDLINESS = 70;
// Used beyond the weddings: nation 2 and the player's nation gain it both ways after the Buddhist
// name, and nation 2's feeling drops by it after the ruler's conversion. A change here moves those
// answers too.
constexpr int32_t ANSWER_MARRIAGE_FRIENDLINESS = 50;
constexpr DWORD ANSWER_STORY_CAUSE = 0x400;
constexpr DWORD ANSWER_MARRIAGE_CAUSE = 1;
constexpr int32_t ANSWER_TREATY_CAUSE = 15;
constexpr int32_t ANSWER_BODY_DOUBLE_YEARS = 3;
constexpr int32_t ANSWER_BUDDHIST_VIRTUE = 20;
constexpr int32_t ANSWER_DISBAND_REASON = 9;
// Serves both as the ruler's m_nPhilosophy value and as the index of the Christian share in a
// castle's m_adPhilosophyShares, so the two numberings have to stay the same.
constexpr int32_t ANSWER_CHRISTIAN = 2;
constexpr int32_t ANSWER_FAITH_WAR_CAUSE = 23;
constexpr int32_t ANSWER_FAITH_DEFENCE_CAUSE = 24;
constexpr DWORD ANSWER_FAITH_CAUSE = 0x80;
// The missionaries' gain in a castle's Christian share and in its output factor.
constexpr double ANSWER_MISSION_SHARE = 0.05;
constexpr double ANSWER_MISSION_OUTPUT = 0.05;
// Nation 9's army against nation 10: its army type, at most three armies of 24 divisions.
constexpr int32_t ANSWER_WARNING_ARMY_TYPE = 25635;
constexpr int32_t ANSWER_WARNING_MAX_ARMIES = 3;
constexpr int32_t ANSWER_WARNING_MAX_DIVISIONS = 24;

// A null pKey matches no question, so the answer tables can be searched without a check first.
// pQuestion goes straight to strcmp and must not be null.
bool AnswerIs(const char* pKey, const char* pQuestion)
{
    return pKey && std::strcmp(pKey, pQuestion) == 0;
}

// Sets just the picture and the text; the other fields keep the defaults of SStoryEventNotice. An
// answer that must name a castle fills its own notice, as AnswerPromoteChristianYes does.
void TellAnswer(CCampaignData& campaign, const char* pPicture, const char* pKey)
{
    SStoryEventNotice notice;
    notice.pPicture = pPicture;
    notice.pKey = pKey;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}

// Both enter each other's friend list.
void MakeFriends(CPerson* pFirst, CPerson* pSecond)
{
    // Either person may be missing, so callers pass the result of FindPerson on unchecked.
    if (!pFirst || !pSecond)
        return;
    CIntList& first = pFirst->GetMemory().m_lstFriendIDs;
    CIntList& second = pSecond->GetMemory().m_lstFriendIDs;
    // The two lists are looked at separately: an id already there is not entered twice, and a
    // friendship known to one side alone is completed on the other.
    if (!first.Contains(pSecond->GetID()))
        first.Add(pSecond->GetID());
    if (!second.Contains(pFirst->GetID()))
        second.Add(pFirst->GetID());
}

// Works on the persons CollectCastlePersons gathers for the nation with a default filter. A
// missing nation changes nothing.
void RaiseMorale(CCampaignData& campaign, const CNation* pNation, int32_t nAmount)
{
    if (!pNation)
        return;
    CPersonList persons;
    campaign.CollectCastlePersons(*pNation, persons, SNationPersonFilter());
    for (CPerson* pPerson : persons)
        if (pPerson)
        {
            int32_t& nMorale = pPerson->m_tblAttributes.m_nBaseValue5;
            // With a raise of 10, a morale of 60 becomes 70, while 95 stops at 99.
            nMorale = std::clamp(nMorale + nAmount, ANSWER_MIN_TRAIT, ANSWER_MAX_TRAIT);
        }
}

// Runs the same steps twice with the roles exchanged, because a treaty and a friendliness are each
// handled from one nation's side. An existing alliance skips the signing but not the friendliness,
// which is added in both directions on every call.
void SignTreatyBothWays(CNation& first, CNation& second, int32_t nFriendliness, DWORD dwCause)
{
    for (auto [pA, pB] : {std::pair{&first, &second}, std::pair{&second, &first}})
    {
        if (!pA->IsMilitaryAlly(pB))
            pA->SignMilitaryTreaty(pB, ANSWER_TREATY_CAUSE, 1.0, nullptr, 0.0, false);
        pA->AdjustFriendliness(pB, nFriendliness, dwCause);
    }
}
} // namespace

// Hands the key to the handler of its event group. The clan groups are open to the Jusk edition
// alone; the general group goes through in any edition because AnswerGeneralEventYes tests the
// edition itself. False means that no handler knew the question and nothing was changed.
bool CCampaignData::AnswerEventQuestionYes(int32_t nGroup, const char* pQuestionKey)
{
    LOG_Message(100, "Entering CCampaignData::AnswerEventQuestionYes()\n");
    bool bAnswered = false;
    if (nGroup == CLAN_EVENT_CATEGORY_GENERAL)
        bAnswered = AnswerGeneralEventYes(pQuestionKey);
    else if (GAME_GetEdition() == EDITION_JUSK && nGroup == CLAN_EVENT_CATEGORY_VAROSA)
        bAnswered = AnswerVarosaClanYes(pQuestionKey);
    else if (GAME_GetEdition() == EDITION_JUSK && nGroup == CLAN_EVENT_CATEGORY_HESK)
        bAnswered = AnswerHeskClanYes(pQuestionKey);
    LOG_Message(100, "Exiting CCampaignData::AnswerEventQuestionYes()\n");
    return bAnswered;
}

// The nation and its ruler may both be missing. The flag is still set and the notice still told
// then; just the effects on the missing one are left out.
bool CCampaignData::AnswerGeneralEventYes(const char* pQuestionKey)
{
    CNation* pNation = FindNation(m_nPlayerNationID);
    CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    if (GAME_GetEdition() != EDITION_JUSK)
        return false;
    if (AnswerIs(pQuestionKey, JUSK_BECOME_CHRISTIAN_QUESTION))
        return AnswerBecomeChristianYes(pNation, pRuler);
    if (AnswerIs(pQuestionKey, JUSK_PROMOTE_CHRISTIAN_QUESTION))
        return AnswerPromoteChristianYes(pNation);
    if (!AnswerIs(pQuestionKey, JUSK_BUDDHIST_QUESTION))
        return false;
    // CheckBuddhistName looks at this flag as well as at the one it sets when asking, so the
    // question does not come up again after a Yes.
    m_adwEventFlags[JUSK_GENERAL_WORD_2] |= JUSK_FLAG_BUDDHIST_NAME;
    if (pRuler)
    {
        pRuler->PickRandomGivenName(CMyString());
        // The new name lifts his virtue past the usual bounds.
        pRuler->m_nVirtue += ANSWER_BUDDHIST_VIRTUE;
    }
    // No test that the two nations differ is needed: CheckBuddhistName puts this question to
    // nations 9, 12 and 22 only, never to nation 2.
    if (CNation* pTemple = FindNation(2); pTemple && pNation)
    {
        pTemple->AdjustFriendliness(pNation, ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_MARRIAGE_CAUSE);
        pNation->AdjustFriendliness(pTemple, ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_MARRIAGE_CAUSE);
    }
    TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgAdoptedBuddhistName.bmp",
               "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_CHANGE_BUDDIST_NAME_YES");
    return true;
}

// The flag and the ruler's faith come first, then the quarrel with nation 2. The notice is told
// last because its text depends on whether a war broke out.
bool CCampaignData::AnswerBecomeChristianYes(CNation* pNation, CPerson* pRuler)
{
    m_adwEventFlags[JUSK_GENERAL_WORD_2] |= JUSK_FLAG_CHRISTIAN_RULER;
    if (pRuler)
        pRuler->m_nPhilosophy = ANSWER_CHRISTIAN;
    const char* pText = "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_BECOME_CHRISTIAN_YES";
    // The temples of nation 2 take the conversion as an insult and go to war over it.
    if (CNation* pTemples = FindNation(2); pTemples && pNation && pTemples != pNation)
    {
        // A war already being fought is not declared again and the plain text stays, but the
        // friendliness below still falls.
        if (!pTemples->IsAtWarWithNation(pNation))
        {
            // Each side declares for itself with its own cause: 23 for nation 2, which takes
            // offence, and 24 for the player's nation, which defends itself.
            pTemples->DeclareWar(pNation, ANSWER_FAITH_WAR_CAUSE, 0, nullptr, nullptr);
            pNation->DeclareWar(pTemples, ANSWER_FAITH_DEFENCE_CAUSE, 0, nullptr, nullptr);
            pText = "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_BECOME_CHRISTIAN_YES_SELVATRIK";
        }
        // One direction only: nation 2 thinks 50 less of the player's nation, whose own feeling
        // towards nation 2 is not touched here.
        pTemples->AdjustFriendliness(pNation, -ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_FAITH_CAUSE);
    }
    TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgBecameChristian.bmp", pText);
    return true;
}

bool CCampaignData::AnswerPromoteChristianYes(CNation* pNation)
{
    CCastleList castles;
    if (pNation)
        m_CastleList.CollectOfNation(pNation->GetID(), &castles);
    castles.SortByPhilosophyAsc();
    CCastle* pTarget = castles.GetAt(1);
    // Empties the local list only. pTarget is used below, so the castles themselves must outlive
    // this call; the false is what keeps them.
    castles.RemoveAll(false);
    // The missionaries settle in one castle: its Christians gain five in a hundred of its people,
    // the other two faiths losing half as much each, and its output a twentieth.
    if (pTarget)
    {
        double* adShares = pTarget->m_adPhilosophyShares;
        // Shares of 0.50, 0.30 and 0.20 become 0.475, 0.275 and 0.25. Each is bounded by itself:
        // another faith's share of 0.01 stops at 0 while the Christians still gain their full
        // 0.05.
        adShares[ANSWER_CHRISTIAN] = std::min(1.0, adShares[ANSWER_CHRISTIAN] + ANSWER_MISSION_SHARE);
        for (int32_t nFaith : {0, 1})
            adShares[nFaith] = std::max(0.0, adShares[nFaith] - ANSWER_MISSION_SHARE / 2.0);
        // An addition, not a percentage: a factor of 1.20 goes to 1.25. HoldOutputFactor has to
        // follow so that it works on the new value.
        pTarget->m_dOutputFactor += ANSWER_MISSION_OUTPUT;
        pTarget->HoldOutputFactor();
    }
    // Filled here and not through TellAnswer, since this notice also carries a second text and the
    // id of the chosen castle, or -1 when there is none.
    SStoryEventNotice notice;
    notice.pPicture = "images\\wrld\\dlgEvent_bkgnd_DlgAcceptChristianMissionary.bmp";
    notice.pKey = "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_PROMOTE_CHRISTIAN_YES";
    notice.pSecondKey = "LOCALTEXT_JUSK_DLGCONFIRMDEVABILITY_TARGET_CASTLE";
    notice.nCastleID = pTarget ? pTarget->m_nCastleID : -1;
    GetCampaignInterface()->OnStoryNotice(notice);
    return true;
}

// Acts from the first nation's side: the friendliness rises by 70 towards the second and not back.
// A caller wanting a mutual alliance calls it again with the nations exchanged.
void CCampaignData::AllyNations(CNation& first, CNation& second)
{
    // A war is ended before the treaty is signed, so that the two do not become allies while still
    // fighting. SignTreatyBothWays has no such step.
    if (first.IsAtWarWithNation(&second))
        first.SignPeace(&second, 1, nullptr, 1.0, 0.0);
    if (!first.IsMilitaryAlly(&second))
        first.SignMilitaryTreaty(&second, ANSWER_TREATY_CAUSE, 1.0, nullptr, 0.0, false);
    first.AdjustFriendliness(&second, ANSWER_ALLY_FRIENDLINESS, ANSWER_STORY_CAUSE);
}

// The result is clamped to 1 to 99, so a loss of 10 takes a virtue of 8 to 1. It also ends an
// excess left by the Buddhist name: 95 raised to 115 there falls to 99 at the next loss of 2, not
// to 113. Without a ruler nothing happens.
void CCampaignData::AdjustPlayerRulerVirtue(int32_t nAmount)
{
    const CNation* pNation = FindNation(m_nPlayerNationID);
    if (CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr)
        pRuler->m_nVirtue = std::clamp(pRuler->m_nVirtue + nAmount, ANSWER_MIN_TRAIT, ANSWER_MAX_TRAIT);
}

// The person joins whichever nation holds the castle. TransferPerson moves him between the
// castles' lists but does not change his nation, so that is set here. His job is kept: without the
// true, TransferPerson would make a general of anyone but a governor or ruler.
void CCampaignData::SendPersonToCastle(CPerson& person, CCastle& castle)
{
    person.SetNationID(castle.GetNationID());
    TransferPerson(person, castle, true);
    person.MarkChanged();
}

// Pairs each question with the function that carries out its Yes, finds the pair by the exact key
// and runs that one alone. The functions capture the locals by reference, which holds because they
// are run before this method returns. To add a question, add an entry to the table.
bool CCampaignData::AnswerVarosaClanYes(const char* pQuestionKey)
{
    // Any of these lookups may come back null in a running campaign, so each answer tests the ones
    // it uses.
    CNation* pGorvessan = FindNation(10);
    CNation* pThrosk = FindNation(11);
    CNation* pVarosa = FindNation(12);
    CNation* pUlvreth = FindNation(22);
    CPerson* pSonInLaw = FindPerson(339);
    CPerson* pBride = FindPerson(528);
    const struct
    {
        const char* pQuestion;
        std::function<void()> answer;
    } answers[] = {
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_TRELVAMUND_REBEL",
         [&]
         {
             // Both deaths and the loss of virtue go together: if either person is no longer
             // found, neither is killed and the ruler pays nothing.
             if (pSonInLaw && pBride)
             {
                 pSonInLaw->Kill(KILL_CAUSE_FORMER_RULER, -1, true);
                 pBride->Kill(KILL_CAUSE_FORMER_RULER, -1, true);
                 AdjustPlayerRulerVirtue(-10);
             }
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgKillTrelvamund.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_TRELVAMUND_REBEL_YES");
         }},
        {VAROSA_SICKNESS_QUESTION,
         [&]
         {
             const CPerson* pLord = FindPerson(312);
             // The army is found through person 312, wherever it stands. If he is gone or serves
             // in none, just the notice is told. The loss is 0.0 here, against 0.05 when nation
             // 10's armies are broken up.
             if (CWorldArmy* pArmy = pLord ? pLord->FindWorldArmy() : nullptr)
                 pArmy->Disband(0.0, false, ANSWER_DISBAND_REASON, false);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaSickAndArmyReturnHome.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_SICKNESS_RETURN_TO_CAPITAL_YES");
         }},
        {VAROSA_BODY_DOUBLE_QUESTION,
         [&]
         {
             AdjustPlayerRulerVirtue(-2);
             TellAnswer(*this, "images\\wrld\\dlgEventWithOptions_bkgnVarosaThiefExecuted.BMP",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_BODY_DOUBLE_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_ALLIED_WITH_THROSK_AND_DORVELSK",
         [&]
         {
             if (pGorvessan && pVarosa && pThrosk)
             {
                 // Set only when all three nations still exist, together with the treaties it
                 // stands for.
                 m_adwEventFlags[STORY_WORD_2] |= VAROSA_FLAG_ALLIED;
                 // Goes through the six ordered pairs of the three nations, since AllyNations
                 // raises the friendliness in one direction per call.
                 for (CNation* pA : {pGorvessan, pVarosa, pThrosk})
                     for (CNation* pB : {pGorvessan, pVarosa, pThrosk})
                         if (pA != pB)
                             AllyNations(*pA, *pB);
             }
             TellAnswer(*this, "images\\wrld\\dorvelsk_alliance_result_y.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_ALLIED_WITH_THROSK_AND_DORVELSK_YES");
             TellAnswer(*this, "images\\wrld\\dlgEventWithOptions_bkgnVarosaMarrige.BMP",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_INFO_TRELVAMUND_MARRIED_ZEVRINNE");
             if (pSonInLaw && pBride)
                 pSonInLaw->Marry(pBride);
         }},
        {VAROSA_USE_BODY_DOUBLE_QUESTION,
         [&]
         {
             m_adwEventFlags[STORY_WORD_2] |= VAROSA_FLAG_BODY_DOUBLE_USED;
             // The end year is stored, not a countdown: a Yes in 1560 gives 1563.
             m_nBodyDoubleEndYear = GetCurrentYear() + ANSWER_BODY_DOUBLE_YEARS;
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgUseBodyDouble.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_USE_BODY_DOUBLE_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_THROSK_COME_BACK_FOR_ALLIANCE",
         [&]
         {
             if (pVarosa && pThrosk)
                 SignTreatyBothWays(*pVarosa, *pThrosk, ANSWER_ALLY_FRIENDLINESS, ANSWER_STORY_CAUSE);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaAllyWithThrosk.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_THROSK_COME_BACK_FOR_ALLIANCE_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_CHOOSE_ALLY_BETWEEN_THROSK_AND_DROMVEL",
         [&]
         {
             // The choice needs all three nations. With one of them gone neither the treaty nor
             // the 30 points of ill feeling on each side takes effect.
             if (pVarosa && pUlvreth && pThrosk)
             {
                 SignTreatyBothWays(*pVarosa, *pUlvreth, ANSWER_ALLY_FRIENDLINESS, ANSWER_STORY_CAUSE);
                 pThrosk->AdjustFriendliness(pVarosa, -30, ANSWER_STORY_CAUSE);
                 pVarosa->AdjustFriendliness(pThrosk, -30, ANSWER_STORY_CAUSE);
             }
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaAllyWithUlvreth.bmp",
                        "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_CHOOSE_ALLY_BETWEEN_THROSK_AND_DROMVEL_YES");
         }},
    };
    const auto it =
        std::find_if(std::begin(answers), std::end(answers),
                     [pQuestionKey](const auto& answer) { return AnswerIs(pQuestionKey, answer.pQuestion); });
    // An unknown or null key leaves the campaign untouched, and the false travels back through
    // AnswerEventQuestionYes.
    if (it == std::end(answers))
        return false;
    it->answer();
    return true;
}

// Built like AnswerVarosaClanYes. Note that pNation is the player's nation while pHesk is nation 9
// by its fixed id; most answers work on the fixed ids.
bool CCampaignData::AnswerHeskClanYes(const char* pQuestionKey)
{
    CNation* pNation = FindNation(m_nPlayerNationID);
    CNation* pHesk = FindNation(9);
    CNation* pGorvessan = FindNation(10);
    CPerson* pHeir = FindPerson(242);
    CPerson* pZelmarith = FindPerson(192);
    const struct
    {
        const char* pQuestion;
        std::function<void()> answer;
    } answers[] = {
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CAPTURING_PELLOVRASK_PIRVALESK",
         [&]
         {
             m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_CAPTURED;
             // The heir changes nation along with his castle, as SendPersonToCastle gives him the
             // nation of the capital's holder. Without a capital or an heir he stays where he is,
             // but the flag and the loss of virtue stand.
             if (CCastle* pCapital = pHesk ? pHesk->GetCapital() : nullptr; pCapital && pHeir)
                 SendPersonToCastle(*pHeir, *pCapital);
             AdjustPlayerRulerVirtue(-5);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgCapturedPellovraskPirvalusk.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_CAPTURING_PELLOVRASK_PIRVALESK_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_RETURNING_PELLOVRASK_PIRVALESK",
         [&]
         {
             m_adwEventFlags[STORY_WORD_2] |= CLAN_FLAG_RETURNED;
             CCastle* pHome = nullptr;
             // The order of the ids is the order of preference, and the first castle nation 10
             // still holds wins: with 14 lost and 15 and 16 held, he goes to 15. If all three are
             // lost, nation 10's capital takes him in.
             for (int32_t nCastleID : {14, 15, 16})
                 if (CCastle* pCastle = FindCastleOfNation(nCastleID, 10); pCastle && !pHome)
                     pHome = pCastle;
             if (!pHome && pGorvessan)
                 pHome = pGorvessan->GetCapital();
             if (pHeir && pHome)
                 SendPersonToCastle(*pHeir, *pHome);
             MakeFriends(pHeir, pZelmarith);
             AdjustPlayerRulerVirtue(-15);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgReturnPellovraskPirvalusk.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_RETURNING_PELLOVRASK_PIRVALESK_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_FIRST_WARNIING_OF_DORVELSK_ARMY",
         [&]
         {
             RaiseMorale(*this, pHesk, 10);
             CCastle* pCapital = pHesk ? pHesk->GetCapital() : nullptr;
             CCastle* pTarget = pGorvessan ? pGorvessan->GetCapital() : nullptr;
             CWorldArmyTurn turn(*this);
             // No army is raised without a capital, and the result is tested again below before a
             // target is set.
             CWorldArmy* pArmy =
                 pCapital ? turn.RaiseLandArmy(*pCapital, ANSWER_WARNING_ARMY_TYPE, ANSWER_WARNING_MAX_ARMIES,
                                               ANSWER_WARNING_MAX_DIVISIONS, 0, false)
                          : nullptr;
             // Nation 10's capital gives both the point on the map and the castle to attack. If
             // nation 10 has none, the raised army gets no target here.
             if (pArmy && pTarget)
                 pArmy->SetTarget(pTarget->GetMapPoint(), pTarget);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgAttackFirstDorvelskWarning.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_FIRST_WARNIING_OF_DORVELSK_ARMY_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_SECOND_WARNIING_OF_DORVELSK_ARMY",
         [&]
         {
             RaiseMorale(*this, pHesk, 20);
             if (pGorvessan)
             {
                 // The same end as in CheckGreatBattle: nation 10's armies are disbanded with a
                 // loss of 0.05 and its lord, person 266, is killed with the captive cause if he
                 // still lives.
                 DisbandArmiesOfNation(10, 0.05);
                 if (CPerson* pLord = FindPerson(266); pLord && pLord->m_bAlive)
                     pLord->Kill(KILL_CAUSE_CAPTIVE, -1, true);
             }
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgAttackSecondDorvelskWarning.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_SECOND_WARNIING_OF_DORVELSK_ARMY_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_ZELMARITH_MARRIED_YSMEREL",
         [&]
         {
             m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_ZELMARITH_MARRIED;
             CPerson* pAlly = FindPerson(109);
             if (CPerson* pBride = FindPerson(524); pZelmarith && pBride)
                 pZelmarith->Marry(pBride);
             MakeFriends(pAlly, pZelmarith);
             // The treaty is between the nations the two men serve now, not fixed ones, so it
             // follows a man who has changed sides. If both serve the same nation there is nothing
             // to sign.
             CNation* pFirst = pZelmarith ? FindNation(pZelmarith->GetNationID()) : nullptr;
             CNation* pSecond = pAlly ? FindNation(pAlly->GetNationID()) : nullptr;
             // The friendliness is 0 because this step is for the treaty; the wedding's gain of 50
             // goes to nations 9 and 8 below, whomever the two men serve.
             if (pFirst && pSecond && pFirst != pSecond)
                 SignTreatyBothWays(*pFirst, *pSecond, 0, ANSWER_MARRIAGE_CAUSE);
             if (CNation* pVorsk = FindNation(8); pHesk && pVorsk)
             {
                 pHesk->AdjustFriendliness(pVorsk, ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_MARRIAGE_CAUSE);
                 pVorsk->AdjustFriendliness(pHesk, ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_MARRIAGE_CAUSE);
             }
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgZelmarithMarriedYsmerel.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_ZELMARITH_MARRIED_YSMEREL_YES");
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CASSIMOR_MARRIED_THYREL",
         [&]
         {
             m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_CASSIMOR_MARRIED;
             // The player may himself lead nation 6, and a nation must not sign a treaty with
             // itself.
             if (CNation* pDrovan = FindNation(6); pNation && pDrovan && pNation != pDrovan)
                 SignTreatyBothWays(*pNation, *pDrovan, ANSWER_MARRIAGE_FRIENDLINESS, ANSWER_MARRIAGE_CAUSE);
             CPerson* pCassimor = FindPerson(100);
             MakeFriends(pCassimor, pZelmarith);
             if (CPerson* pBride = FindPerson(525); pCassimor && pBride)
                 pCassimor->Marry(pBride);
             // Person 203 loses his loyalty even if the wedding above could not take place.
             if (CPerson* pRival = FindPerson(203))
                 pRival->AdjustLoyalty(-30);
             TellAnswer(*this, "images\\wrld\\dlgEvent_bkgnd_DlgCassimorMarriedThyrel.bmp",
                        "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_CASSIMOR_MARRIED_THYREL_YES");
         }},
    };
    const auto it =
        std::find_if(std::begin(answers), std::end(answers),
                     [pQuestionKey](const auto& answer) { return AnswerIs(pQuestionKey, answer.pQuestion); });
    if (it == std::end(answers))
        return false;
    it->answer();
    return true;
}
