// The third clan's story of the Jusk edition, for the player ruling nation 12: the body double
// after the lord's death, the alliance of three and the marriage of the lord's daughter, the rebel
// son-in-law, the thief, the sick lord's return from the field, the secret of the death coming out,
// and the rival sons' choice of an ally. Each question is asked once (its flag set when asked);
// the Yes answers are CampaignDataJuskAnswers.cpp's.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"

namespace
{
// Each call walks the story conditions in a fixed order, and several can fire in one call because
// none ends the walk. Progress lives in two event flag words: a bit is set just before its
// question or notice goes to the interface, so later calls pass over it. Bits set early in a call
// count for the tests below them. The rival sons' choice comes last, in its own method, and founds
// a nation before asking.
constexpr int32_t CLAN_THIEF_YEAR = 1549;
// Compared with a strict less-than against a draw from 1 to 100: 9 passes, 10 does not.
constexpr int32_t CLAN_THIEF_DRAW = 10;
constexpr int32_t CLAN_ALLIANCE_FIRST_YEAR = 1553;
constexpr int32_t CLAN_ALLIANCE_LAST_YEAR = 1558;
constexpr int32_t CLAN_SICKNESS_AGE = 50;
constexpr int32_t CLAN_SICKNESS_LAST_MONTH = 3;
constexpr int32_t CLAN_REBEL_LOYALTY_LIMIT = 100;
// The alliance and rebel bits belong to the first flag word, the marriage and choice bits to the
// second; testing a bit in the other word would read a different flag.
constexpr DWORD VAROSA_FLAG_ALLIANCE_ASKED = 0x20;
constexpr DWORD VAROSA_FLAG_REBEL_ASKED = 0x4;
constexpr DWORD VAROSA_FLAG_MARRIAGE_PLANNED = 0x1;
constexpr DWORD VAROSA_FLAG_CHOICE_ASKED = 0x80;

// Null counts as false, so the results of FindPerson can be passed in unchecked.
bool ClanAliveRuler(const CPerson* pPerson)
{
    return pPerson && pPerson->m_bAlive && pPerson->IsRuler();
}

bool ClanAlive(const CPerson* pPerson)
{
    return pPerson && pPerson->m_bAlive;
}

// Only hands the notice to the interface; no answer comes back here, so callers must set their
// flag and change any state themselves.
void ClanAsk(CCampaignData& campaign, const char* pKey, const char* pPicture,
             EStoryEventShow eShow = STORY_SHOW_QUESTION)
{
    SStoryEventNotice notice;
    notice.eShow = eShow;
    notice.nGroup = CLAN_EVENT_CATEGORY_VAROSA;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}
} // namespace

void CCampaignData::CheckForVarosaClanEvents()
{
    LOG_Message(100, "Entering CCampaignData::CheckForVarosaClanEvents()\n");
    if (GetCampaignInterface()->AreEventsSuspended())
    {
        LOG_Message(100, "Exiting CCampaignData::CheckForVarosaClanEvents()\n");
        return;
    }
    CNation* pNation = FindNation(m_nPlayerNationID);
    CNation* pGorvessan = FindNation(10);
    CNation* pThrosk = FindNation(11);
    CNation* pUlvreth = FindNation(22);
    CPerson* pGorvessanLord = FindPerson(266);
    CPerson* pRivalA = FindPerson(293);
    CPerson* pLord = FindPerson(312);
    CPerson* pSonInLaw = FindPerson(339);
    CPerson* pRivalB = FindPerson(505);
    CPerson* pBride = FindPerson(528);
    // Drawn before any condition is tested, so every call that gets past the suspension check
    // takes one number from the random stream, whether or not the thief can appear.
    const int32_t nDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    // References, not copies: the bits set below go straight into the flag words that are saved
    // with the campaign.
    DWORD& dwFirst = m_adwEventFlags[STORY_WORD_1];
    DWORD& dwSecond = m_adwEventFlags[STORY_WORD_2];
    const int32_t nYear = GetCurrentYear();

    // Tests that person 312 is no longer found at all; a lord who is still found, even with
    // m_bAlive false, does not raise this question.
    if ((dwSecond & CLAN_FLAG_RETURNED) != 0 && !pLord && (dwFirst & VAROSA_FLAG_USE_BODY_DOUBLE_ASKED) == 0)
    {
        dwFirst |= VAROSA_FLAG_USE_BODY_DOUBLE_ASKED;
        ClanAsk(*this, VAROSA_USE_BODY_DOUBLE_QUESTION, "images\\wrld\\dlgEventWithOptions_bkgndUseBodyDouble.BMP");
    }
    // All three pairs are checked in both directions, and a nation that is not found makes the
    // result false.
    const bool bNoTreaties = pNation && pThrosk && pGorvessan && !pNation->HasMilitaryTreatyWith(pThrosk) &&
                             !pThrosk->HasMilitaryTreatyWith(pNation) && !pNation->HasMilitaryTreatyWith(pGorvessan) &&
                             !pGorvessan->HasMilitaryTreatyWith(pNation) &&
                             !pThrosk->HasMilitaryTreatyWith(pGorvessan) && !pGorvessan->HasMilitaryTreatyWith(pThrosk);
    // Both end years count, so 1553 and 1558 pass and 1559 does not. The planned marriage blocks
    // the question as well as its own flag.
    if ((dwFirst & VAROSA_FLAG_ALLIANCE_ASKED) == 0 && (dwSecond & VAROSA_FLAG_MARRIAGE_PLANNED) == 0 && bNoTreaties &&
        pSonInLaw && pBride && pSonInLaw->CheckMarriage(pBride) == MARRIAGE_ALLOWED && ClanAliveRuler(pLord) &&
        ClanAliveRuler(pGorvessanLord) && nYear >= CLAN_ALLIANCE_FIRST_YEAR && nYear <= CLAN_ALLIANCE_LAST_YEAR)
    {
        dwFirst |= VAROSA_FLAG_ALLIANCE_ASKED;
        dwSecond |= VAROSA_FLAG_MARRIAGE_PLANNED;
        ClanAsk(*this, "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_ALLIED_WITH_THROSK_AND_DORVELSK",
                "images\\wrld\\dlgEventWithOptions_bkgnTreaties.BMP");
    }
    // The planned flag may have been set just above in this same call, but that is not enough: the
    // son-in-law's spouse must already be the bride.
    if ((dwFirst & VAROSA_FLAG_REBEL_ASKED) == 0 && (dwSecond & VAROSA_FLAG_MARRIAGE_PLANNED) != 0 &&
        ClanAlive(pSonInLaw) && ClanAlive(pBride) && ClanAliveRuler(pLord) && ClanAliveRuler(pGorvessanLord) &&
        pNation && !pNation->HasMilitaryTreatyWith(pGorvessan) && pSonInLaw->m_nSpouseID == pBride->GetID())
    {
        dwFirst |= VAROSA_FLAG_REBEL_ASKED;
        ClanAsk(*this, "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_TRELVAMUND_REBEL",
                "images\\wrld\\dlgEventWithOptions_bkgndTrelvamundRebel.BMP");
    }
    if ((dwFirst & VAROSA_FLAG_BODY_DOUBLE_ASKED) == 0 && pNation && ClanAliveRuler(pLord) &&
        nYear >= CLAN_THIEF_YEAR && nDraw < CLAN_THIEF_DRAW)
    {
        dwFirst |= VAROSA_FLAG_BODY_DOUBLE_ASKED;
        ClanAsk(*this, VAROSA_BODY_DOUBLE_QUESTION, "images\\wrld\\dlgEventWithOptions_bkgnVarosaThiefFound.BMP");
    }
    const int32_t nMonth = m_Date.GetMonth();
    if ((dwFirst & VAROSA_FLAG_SICKNESS_ASKED) == 0 && pLord && pLord->GetAge() >= CLAN_SICKNESS_AGE &&
        pLord->IsRuler() && pLord->IsWorldArmyCommander() && nMonth >= 1 && nMonth <= CLAN_SICKNESS_LAST_MONTH)
    {
        dwFirst |= VAROSA_FLAG_SICKNESS_ASKED;
        ClanAsk(*this, VAROSA_SICKNESS_QUESTION, "images\\wrld\\dlgEventWithOptions_bkgndVarosaSickness.BMP");
    }
    // The year must equal the stored one exactly. The flag keeps the remaining calls of that year
    // from halving the members' attribute again.
    if ((dwSecond & VAROSA_FLAG_BODY_DOUBLE_USED) != 0 && (dwSecond & VAROSA_FLAG_DEATH_KNOWN) == 0 &&
        nYear == m_nBodyDoubleEndYear)
    {
        dwSecond |= VAROSA_FLAG_DEATH_KNOWN;
        if (pNation)
            pNation->HalveMembersAttribute(0.0);
        ClanAsk(*this, "LOCALTEXT_JUSK_EVENTS_VAROSA_INFO_DULVARNEK_DEATH",
                "images\\wrld\\dlgEventWithOptions_bkgnVarosaDeathNews2.BMP", STORY_SHOW_NOTICE);
    }
    CheckRivalSonsChoice(pNation, pThrosk, pUlvreth, pRivalA, pRivalB);
    LOG_Message(100, "Exiting CCampaignData::CheckForVarosaClanEvents()\n");
}

void CCampaignData::CheckRivalSonsChoice(CNation* pNation, CNation* pThrosk, CNation* pUlvreth, CPerson* pRivalA,
                                         CPerson* pRivalB)
{
    DWORD& dwSecond = m_adwEventFlags[STORY_WORD_2];
    // Both rivals must still belong to nation 22, and the player must be a military ally of nation
    // 11.
    if ((dwSecond & VAROSA_FLAG_CHOICE_ASKED) != 0 || (dwSecond & STORY_FLAG_RIVAL_SONS_RISE) == 0 || !pNation ||
        !pThrosk || !pUlvreth || !pRivalA || !pRivalB || pRivalA->GetNationID() != pUlvreth->GetID() ||
        pRivalB->GetNationID() != pUlvreth->GetID() || !pNation->IsMilitaryAlly(pThrosk))
        return;
    // One of the two rules nation 22; the other, able to rise, founds his own.
    CPerson* pRebel = nullptr;
    if (pRivalB->IsRuler() && pRivalA->IsAbleToRebel(CLAN_REBEL_LOYALTY_LIMIT))
        pRebel = pRivalA;
    else if (pRivalA->IsRuler() && pRivalB->IsAbleToRebel(CLAN_REBEL_LOYALTY_LIMIT))
        pRebel = pRivalB;
    // No flag is set on this way out, so a later call tries again once one rival rules and the
    // other can rebel.
    if (!pRebel)
        return;
    dwSecond |= VAROSA_FLAG_CHOICE_ASKED;
    // The rebel's nation exists before the question is shown, whatever the player then answers.
    CreateANewNationWithRuler(*pRebel);
    ClanAsk(*this, "LOCALTEXT_JUSK_EVENTS_VAROSA_QUESTION_CHOOSE_ALLY_BETWEEN_THROSK_AND_DROMVEL",
            "images\\wrld\\dlgEventWithOptions_bkgndAllyWithThroskOrUlvreth.BMP");
}
