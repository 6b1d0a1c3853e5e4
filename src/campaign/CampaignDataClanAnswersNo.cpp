// The player's No to the story questions of the Jusk edition: what refusing costs or brings in the
// clans' stories (the general events' questions and most of the second clan's change nothing on a
// No). Each answer is carried out here and its answer's notice told to the screen.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "castles/Castle.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace
{
constexpr DWORD NO_FRIENDLINESS_CAUSE = 128;
constexpr DWORD NO_ALLIANCE_CAUSE = 1;
constexpr int32_t NO_WAR_CAUSE = 22;
constexpr DWORD NO_NEUTRALITY_CAUSE = 0x8000;
constexpr DWORD VAROSA_FLAG_BODY_DOUBLE_REFUSED = 0x4;
// Kept in STORY_WORD_2. CheckForHeskClanEvents tests the same bit there under the name
// HESK_FLAG_NOT_RETURNED, so the two values must stay equal.
constexpr DWORD HESK_FLAG_RETURN_REFUSED = 0x2;
constexpr DWORD HESK_FLAG_WARNING_REFUSED = 0x10;

// One row of an answer table: the question's key to look up, what refusing does, and the picture
// and text shown afterwards. The effect is called without a test, and calling an empty
// std::function throws, so a refusal without consequences still needs an empty lambda.
struct SNoAnswer
{
    const char* pQuestion;
    const char* pPicture;
    const char* pAnswer;
    std::function<void()> effect;
};

// Finds the row for a question, carries out its effect and tells the screen. The rows' effects
// refer to locals of the calling method, which works because they run before this returns. A null
// or unknown key gives false, with nothing changed and nothing shown.
bool NoAnswerOf(CCampaignData& campaign, const char* pKey, const SNoAnswer* pBegin, const SNoAnswer* pEnd)
{
    // Keys are compared by their text, since the same key may reach here through a different
    // pointer.
    const SNoAnswer* pFound =
        std::find_if(pBegin, pEnd, [pKey](const SNoAnswer& a) { return pKey && std::strcmp(a.pQuestion, pKey) == 0; });
    if (pFound == pEnd)
        return false;
    // The effect comes before the notice, so the screen is told when the campaign has already
    // changed.
    pFound->effect();
    SStoryEventNotice notice;
    notice.pPicture = pFound->pPicture;
    notice.pKey = pFound->pAnswer;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
    return true;
}

// Adds the same signed amount to each nation's view of the other. Despite the name, a positive
// amount raises friendliness: -30 cools both sides, while 70 warms them. When either nation is
// missing, neither side changes.
void LowerFriendlinessBothWays(CNation* pFirst, CNation* pSecond, int32_t nAmount, DWORD dwCause)
{
    if (!pFirst || !pSecond)
        return;
    pFirst->AdjustFriendliness(pSecond, nAmount, dwCause);
    pSecond->AdjustFriendliness(pFirst, nAmount, dwCause);
}
} // namespace

// Sends a refusal to the table of its story. False means that nothing was done: another edition,
// an unknown category, or a key the table does not have.
bool CCampaignData::AnswerEventQuestionNo(int32_t nCategory, const char* pQuestionKey)
{
    if (GAME_GetEdition() != EDITION_JUSK)
        return false;
    if (nCategory == CLAN_EVENT_CATEGORY_VAROSA)
        return AnswerVarosaClanNo(pQuestionKey);
    if (nCategory == CLAN_EVENT_CATEGORY_HESK)
        return AnswerHeskClanNo(pQuestionKey);
    if (nCategory == CLAN_EVENT_CATEGORY_ULVRETH)
        return AnswerUlvrethClanNo(pQuestionKey);
    if (nCategory == CLAN_EVENT_CATEGORY_GENERAL)
        return AnswerGeneralEventNo(pQuestionKey);
    return false;
}

bool CCampaignData::AnswerGeneralEventNo(const char* pQuestionKey)
{
    // A refused faith or name changes nothing; the player hears how it was taken.
    const SNoAnswer answers[] = {
        {JUSK_BECOME_CHRISTIAN_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgRefusedChristian.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_BECOME_CHRISTIAN_NO", [] {}},
        {JUSK_PROMOTE_CHRISTIAN_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgRefusedChristianMissionary.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_PROMOTE_CHRISTIAN_NO", [] {}},
        {JUSK_BUDDHIST_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgRefusedBuddhistName.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_CHANGE_BUDDIST_NAME_NO", [] {}},
    };
    return NoAnswerOf(*this, pQuestionKey, std::begin(answers), std::end(answers));
}

bool CCampaignData::AnswerUlvrethClanNo(const char* pQuestionKey)
{
    // Three of these four refusals change nothing and are listed so that their notice is still
    // shown; without a row the question would count as unanswered.
    const SNoAnswer answers[] = {
        {"LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_REVITALIZING_SEAPORT_PEMBERLOSK",
         "images\\wrld\\dlgEvent_bkgnd_DlgUlvrethNoSeaport.bmp",
         "LOCALTEXT_JUSK_EVENTS_ULVRETH_ANSWER_REVITALIZING_SEAPORT_PEMBERLOSK_NO", [] {}},
        {"LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ALLY_WITH_THROSK_AGAINTS_VAROSA",
         "images\\wrld\\dlgEvent_bkgnd_DlgUlvrethNoAlliance.bmp",
         "LOCALTEXT_JUSK_EVENTS_ULVRETH_ANSWER_ALLY_WITH_THROSK_AGAINTS_VAROSA_NO",
         [&]
         {
             // The nations are known by their names here: the clan that stayed out keeps to its own.
             CNation* pWystrevan = m_NationList.FindByName("Wystrevan");
             CNation* pThrosk = m_NationList.FindByName("Throsk");
             CNation* pVarosa = m_NationList.FindByName("Varosa");
             // Without the clan itself nothing can change, but the answer's notice still follows,
             // because the effect does not report back.
             if (!pWystrevan)
                 return;
             // Only this clan's own view moves, up by 10 here and down by 10 below; the other
             // nations' views of it stay as they are. Each is tested alone, so one missing nation
             // does not stop the other change.
             if (pVarosa)
                 pWystrevan->AdjustFriendliness(pVarosa, 10, NO_NEUTRALITY_CAUSE);
             if (pThrosk)
                 pWystrevan->AdjustFriendliness(pThrosk, -10, NO_NEUTRALITY_CAUSE);
         }},
        {"LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_WYSTREVAN",
         "images\\wrld\\dlgEvent_bkgnd_DlgUlvrethNoAdoption.bmp",
         "LOCALTEXT_JUSK_EVENTS_ULVRETH_ANSWER_ADOPT_WYSTREVAN_NO", [] {}},
        {"LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_ULVRETH_WYSTROLEK",
         "images\\wrld\\dlgEvent_bkgnd_DlgUlvrethNoAdoption.bmp",
         "LOCALTEXT_JUSK_EVENTS_ULVRETH_ANSWER_ADOPT_ULVRETH_WYSTROLEK_NO", [] {}},
    };
    return NoAnswerOf(*this, pQuestionKey, std::begin(answers), std::end(answers));
}

// The nations are looked up once, ahead of the table, and the effects use them by reference. Any
// of them may be null in a running campaign, so each effect tests the ones it needs.
bool CCampaignData::AnswerVarosaClanNo(const char* pQuestionKey)
{
    CNation* pGorvessan = FindNation(10);
    CNation* pThrosk = FindNation(11);
    CNation* pVarosa = FindNation(12);
    CNation* pUlvreth = FindNation(22);
    const SNoAnswer answers[] = {
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_TRELVAMUND_REBEL", "images\\wrld\\dlgEvent_bkgnd_DlgVarosaNoKill.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_TRELVAMUND_REBEL_NO",
         [&]
         {
             CCastle* pCapital = pGorvessan ? pGorvessan->GetCapital() : nullptr;
             CPerson* pSonInLaw = FindPerson(339);
             CPerson* pBride = FindPerson(528);
             // All or nothing: without the capital or either of the couple, nobody moves and the
             // ruler gains no virtue.
             if (!pCapital || !pSonInLaw || !pBride)
                 return;
             // The couple goes over to nation 10, each keeping his place among its persons.
             SendPersonToCastle(*pSonInLaw, *pCapital);
             SendPersonToCastle(*pBride, *pCapital);
             // Sparing them earns the player's ruler 10 virtue.
             AdjustPlayerRulerVirtue(10);
         }},
        {VAROSA_BODY_DOUBLE_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaThiefFree.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_BODY_DOUBLE_NO",
         [&] { m_adwEventFlags[STORY_WORD_2] |= VAROSA_FLAG_BODY_DOUBLE_REFUSED; }},
        {VAROSA_SICKNESS_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaSickDied.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_SICKNESS_RETURN_TO_CAPITAL_NO",
         // He stays in the field; the campaign keeps no span of years to shorten.
         [] {}},
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_ALLIED_WITH_THROSK_AND_DORVELSK",
         "images\\wrld\\dlgEvent_bkgnd_DlgVarosaNoAlliance.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_ALLIED_WITH_THROSK_AND_DORVELSK_NO",
         [&]
         {
             // All three nations must exist, or neither pair is touched.
             if (!pGorvessan || !pVarosa || !pThrosk)
                 return;
             // Varosa and each of the two would-be allies fall out by 30 in both directions,
             // making four changes in all. What Gorvessan and Throsk think of each other is left
             // alone.
             LowerFriendlinessBothWays(pGorvessan, pVarosa, -30, NO_ALLIANCE_CAUSE);
             LowerFriendlinessBothWays(pThrosk, pVarosa, -30, NO_ALLIANCE_CAUSE);
         }},
        {VAROSA_USE_BODY_DOUBLE_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgVarosaNoBodyDouble.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_USE_BODY_DOUBLE_NO",
         [&]
         {
             if (pVarosa)
                 pVarosa->HalveMembersAttribute(0.0);
         }},
        {"LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_CHOOSE_ALLY_BETWEEN_THROSK_AND_DROMVEL",
         "images\\wrld\\dlgEvent_bkgnd_DlgVarosaAllyWithThrosk.bmp",
         "LOCALTEXT_JUSK_EVENTS_VAROSA_ANSWER_CHOOSE_ALLY_BETWEEN_THROSK_AND_DROMVEL_NO",
         [&]
         {
             // A No to this question is a choice and not a plain refusal: it sides with Throsk, so
             // it signs treaties and raises friendliness.
             if (!pVarosa || !pUlvreth || !pThrosk)
                 return;
             // Each nation signs on its own side, hence the pair taken in both orders. A side that
             // already counts the other as its ally is skipped, so an existing treaty is not
             // signed over.
             for (auto [pA, pB] : {std::pair{pVarosa, pThrosk}, std::pair{pThrosk, pVarosa}})
                 if (!pA->IsMilitaryAlly(pB))
                     pA->SignMilitaryTreaty(pB, 15, 1.0, nullptr, 0.0, false);
             // Here the helper raises: Throsk and Varosa gain 70 towards each other, while Ulvreth
             // and Varosa lose 30.
             LowerFriendlinessBothWays(pThrosk, pVarosa, 70, 0x400);
             LowerFriendlinessBothWays(pUlvreth, pVarosa, -30, 0x400);
         }},
    };
    return NoAnswerOf(*this, pQuestionKey, std::begin(answers), std::end(answers));
}

// Answers for nation 9. As in AnswerVarosaClanNo, the nations may be null and the effects test
// them when they run.
bool CCampaignData::AnswerHeskClanNo(const char* pQuestionKey)
{
    CNation* pHesk = FindNation(9);
    CNation* pGorvessan = FindNation(10);
    const SNoAnswer answers[] = {
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CAPTURING_PELLOVRASK_PIRVALESK",
         "images\\wrld\\dlgEvent_bkgnd_DlgHeskNoCapture.bmp",
         "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_CAPTURING_PELLOVRASK_PIRVALESK_NO", [&] { AdjustPlayerRulerVirtue(5); }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_RETURNING_PELLOVRASK_PIRVALESK",
         "images\\wrld\\dlgEvent_bkgnd_DlgHeskNoReturn.bmp",
         "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_RETURNING_PELLOVRASK_PIRVALESK_NO",
         [&]
         {
             // Set before anything else and whatever nations remain, as it is what stops
             // CheckForHeskClanEvents from asking for the heir's return once more.
             m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_RETURN_REFUSED;
             // CheckForHeskClanEvents asks only while these two are at war, so a new declaration
             // is made only if that war has ended before the answer.
             if (pGorvessan && pHesk && !pGorvessan->IsAtWarWithNation(pHesk))
                 pGorvessan->DeclareWar(pHesk, NO_WAR_CAUSE, 0, nullptr, nullptr);
             // The hostage may have died before the answer; killing him is skipped then, but the
             // rest of the effect still applies.
             if (CPerson* pHeir = FindPerson(242); pHeir && pHeir->m_bAlive)
                 pHeir->Kill(KILL_CAUSE_CAPTIVE, -1, true);
             AdjustPlayerRulerVirtue(15);
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_SECOND_WARNIING_OF_DORVELSK_ARMY",
         "images\\wrld\\dlgEvent_bkgnd_DlgHeskNoWarning.bmp",
         "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_SECOND_WARNIING_OF_DORVELSK_ARMY_NO",
         [&]
         {
             // The refusal is recorded even when the clan itself is gone; only the loss below
             // needs the nation.
             m_adwEventFlags[STORY_WORD_2] |= HESK_FLAG_WARNING_REFUSED;
             if (!pHesk)
                 return;
             CPersonList persons;
             CollectCastlePersons(*pHesk, persons, SNationPersonFilter());
             // Each person collected from the clan's castles loses 10 of this value, but it does
             // not fall below 1: 45 becomes 35, and 8 becomes 1.
             for (CPerson* pPerson : persons)
                 if (pPerson)
                     pPerson->m_tblAttributes.m_nBaseValue5 = std::max(1, pPerson->m_tblAttributes.m_nBaseValue5 - 10);
         }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_ZELMARITH_MARRIED_YSMEREL",
         "images\\wrld\\dlgEvent_bkgnd_DlgHeskNoMarriage.bmp",
         "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_ZELMARITH_MARRIED_YSMEREL_NO",
         [&] { LowerFriendlinessBothWays(FindNation(8), pHesk, -50, NO_FRIENDLINESS_CAUSE); }},
        {"LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CASSIMOR_MARRIED_THYREL",
         "images\\wrld\\dlgEvent_bkgnd_DlgHeskNoMarriage.bmp",
         "LOCALTEXT_JUSK_EVENTS_HESK_ANSWER_CASSIMOR_MARRIED_THYREL_NO",
         [&]
         {
             // This marriage costs the same 50 both ways as the other one, here with nation 6.
             LowerFriendlinessBothWays(FindNation(6), pHesk, -50, NO_FRIENDLINESS_CAUSE);
             // Stands apart from the friendliness above: person 203 gains loyalty even when nation
             // 6 no longer exists.
             if (CPerson* pRival = FindPerson(203))
                 pRival->AdjustLoyalty(100);
         }},
    };
    return NoAnswerOf(*this, pQuestionKey, std::begin(answers), std::end(answers));
}
