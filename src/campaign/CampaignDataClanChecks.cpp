// The first and the second clan's story of the Jusk edition: for the player ruling nation 9, the
// heir of nation 10 taken hostage and sent back, the second warning of nation 10's army and two
// marriages; for the player ruling nation 22, the seaport, the alliance against nation 12, two
// adoptions and the quarrel over the succession. Each question is asked once (its flag set when
// asked, whatever the answer); the answers are CampaignDataJuskAnswers.cpp's and
// CampaignDataClanAnswersNo.cpp's.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonList.h"

namespace
{
// The five bits ending in ASKED are kept in STORY_WORD_1 and are set when the question is put,
// before any answer is known.
constexpr DWORD HESK_FLAG_CAPTURE_ASKED = 0x01;
constexpr DWORD HESK_FLAG_RETURN_ASKED = 0x02;
constexpr DWORD HESK_FLAG_WARNING_ASKED = 0x08;
constexpr DWORD HESK_FLAG_FIRST_MARRIAGE_ASKED = 0x10;
constexpr DWORD HESK_FLAG_SECOND_MARRIAGE_ASKED = 0x20;
// This one belongs to STORY_WORD_2, where a refusal puts it, so sharing the value 0x02 with
// HESK_FLAG_RETURN_ASKED does no harm.
constexpr DWORD HESK_FLAG_NOT_RETURNED = 0x02;
// These bits overlap the Hesk ones in the same word: 0x08 is the seaport here and the warning
// there. The two stories must therefore not run in one campaign, or one would silence the other's
// questions.
constexpr DWORD ULVRETH_FLAG_SEAPORT_ASKED = 0x08;
constexpr DWORD ULVRETH_FLAG_ALLIANCE_ASKED = 0x10;
constexpr DWORD ULVRETH_FLAG_FIRST_ADOPTION_ASKED = 0x20;
// Unlike the three above, this is kept in STORY_WORD_2.
constexpr DWORD ULVRETH_FLAG_SECOND_ADOPTION_ASKED = 0x80;
// A marriage is offered when the month's draw is at least this (71 in 100).
constexpr int32_t HESK_MARRIAGE_DRAW = 30;
constexpr int32_t ULVRETH_SEAPORT_GOLD = 1000;
constexpr int32_t ULVRETH_ADOPTION_FRIENDLINESS = 70;
constexpr int32_t ULVRETH_HEIR_LOYALTY = 25;
constexpr int32_t ULVRETH_QUARREL_CAUSE = 8;

bool ClanPersonAlive(const CPerson* pPerson)
{
    return pPerson && pPerson->m_bAlive;
}

// Compares ids, not pointers. A missing nation or person is never a match, so callers may pass
// lookups straight in.
bool ClanRulerIs(const CNation* pNation, const CPerson* pPerson)
{
    return pNation && pPerson && pNation->GetRulerID(false) == pPerson->GetID();
}

// The marriage check answers with a set of flags, so only the allowing bit is tested and others
// may stand beside it.
bool ClanMarriageAllowed(const CPerson* pGroom, const CPerson* pBride)
{
    return pGroom && pBride && (pGroom->CheckMarriage(pBride) & MARRIAGE_ALLOWED) != 0;
}

bool OfNation(const CPerson* pPerson, const CNation* pNation)
{
    return pPerson && pNation && pPerson->GetNationID() == pNation->GetID();
}

// Only puts the question; the answer arrives later through the answer methods. The group is the
// category AnswerEventQuestionNo chooses its table by, and the key must equal that table's text
// exactly, or the answer finds no row.
void ClanQuestion(CCampaignData& campaign, int32_t nGroup, const char* pKey, const char* pPicture)
{
    SStoryEventNotice notice;
    notice.eShow = STORY_SHOW_QUESTION;
    notice.nGroup = nGroup;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}
} // namespace

// Tests the five questions in turn and puts each one whose conditions hold, so a single call can
// ask several. The player's nation is taken to be this clan without a check of its id, which the
// caller must see to.
void CCampaignData::CheckForHeskClanEvents()
{
    LOG_Message(100, "Entering CCampaignData::CheckForHeskClanEvents()\n");
    // While events are suspended nothing is drawn and no bit is set, so no question is lost and
    // the next call can still ask it.
    if (GetCampaignInterface()->AreEventsSuspended())
    {
        LOG_Message(100, "Exiting CCampaignData::CheckForHeskClanEvents()\n");
        return;
    }
    CNation* pNation = FindNation(m_nPlayerNationID);
    const CNation* pGorvessan = FindNation(10);
    const CNation* pVorsk = FindNation(8);
    const CNation* pDrovan = FindNation(6);
    const CPerson* pLord = FindPerson(126);
    const CPerson* pZelmarith = FindPerson(192);
    const CPerson* pThyrel = FindPerson(525);
    const CPerson* pHeir = FindPerson(242);
    const CPerson* pHeirsFather = FindPerson(526);
    const CPerson* pVorskLord = FindPerson(109);
    const CPerson* pYsmerel = FindPerson(524);
    const CPerson* pGorvessanLord = FindPerson(266);
    const CPerson* pCassimor = FindPerson(100);
    // One draw serves the warning and both marriages, so they are not independent. A draw of 25
    // with a war tally of 40 allows the warning but no marriage; a draw of 80 allows a marriage,
    // but the warning only with a tally above 80.
    const int32_t nDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
    // A reference, so that each question's bit goes straight into the campaign. The other word is
    // copied below, so an answer that changes it during this call counts only from the next one.
    DWORD& dwAsked = m_adwEventFlags[STORY_WORD_1];
    const DWORD dwDone = m_adwEventFlags[STORY_WORD_2];
    const int32_t nYear = GetCurrentYear();
    const bool bAtWarWithGorvessan = pNation && pGorvessan && pNation->IsAtWarWithNation(pGorvessan);
    // When this holds, the heir, his father, the lord and both nations are known to exist. The
    // questions below read the heir's fields without a test of their own, so it must stay ahead of
    // those reads in their conditions.
    const bool bHostageStory = ClanPersonAlive(pLord) && ClanPersonAlive(pHeir) && ClanPersonAlive(pHeirsFather) &&
                               bAtWarWithGorvessan && ClanRulerIs(pNation, pLord);
    const auto ask = [&](DWORD dwBit, const char* pKey, const char* pPicture)
    {
        // The bit is set before the screen is told, so a check started from within the notice
        // would not ask again.
        dwAsked |= dwBit;
        ClanQuestion(*this, CLAN_EVENT_CATEGORY_HESK, pKey, pPicture);
    };
    // Both end years count. The heir must also still be recorded as this father's son.
    if ((dwAsked & HESK_FLAG_CAPTURE_ASKED) == 0 && nYear >= 1548 && nYear <= 1550 && bHostageStory &&
        pHeir->m_nFatherID == pHeirsFather->GetID())
        ask(HESK_FLAG_CAPTURE_ASKED, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CAPTURING_PELLOVRASK_PIRVALESK",
            "images\\wrld\\dlgEventWithOptions_bkgndCapturingPellovrask.BMP");
    const CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    // Needs the capture carried out and the return not yet refused, with the heir kept at the
    // player's capital. If he is based elsewhere or the capital is lost, the question waits until
    // 1556 is over.
    if ((dwAsked & HESK_FLAG_RETURN_ASKED) == 0 && (dwDone & HESK_FLAG_CAPTURED) != 0 &&
        (dwDone & HESK_FLAG_NOT_RETURNED) == 0 && nYear >= 1549 && nYear <= 1556 && bHostageStory && pCapital &&
        pHeir->m_nBaseCityID == pCapital->m_nCastleID)
        ask(HESK_FLAG_RETURN_ASKED, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_RETURNING_PELLOVRASK_PIRVALESK",
            "images\\wrld\\dlgEventWithOptions_bkgndReturningPellovrask.BMP");
    // No date: the warning comes once nation 10's war against this clan has grown heavy enough.
    if (pGorvessanLord && pGorvessanLord->FindWorldArmy() && (dwAsked & HESK_FLAG_WARNING_ASKED) == 0 &&
        nDraw < m_nClanWarTally)
        ask(HESK_FLAG_WARNING_ASKED, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_SECOND_WARNIING_OF_DORVELSK_ARMY",
            "images\\wrld\\dlgEventWithOptions_bkgndSecondDorvelskWarning.BMP");
    // Offered only while it could bring something new: no military treaty between the two nations
    // yet, and both lords alive and ruling.
    if ((dwAsked & HESK_FLAG_FIRST_MARRIAGE_ASKED) == 0 && nYear >= 1553 && pVorsk &&
        ClanMarriageAllowed(pZelmarith, pYsmerel) && ClanPersonAlive(pLord) && ClanPersonAlive(pVorskLord) && pNation &&
        !pNation->HasMilitaryTreatyWith(pVorsk) && ClanRulerIs(pNation, pLord) && ClanRulerIs(pVorsk, pVorskLord) &&
        nDraw >= HESK_MARRIAGE_DRAW)
        ask(HESK_FLAG_FIRST_MARRIAGE_ASKED, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_ZELMARITH_MARRIED_YSMEREL",
            "images\\wrld\\dlgEventWithOptions_bkgndZelmarithMarriage.BMP");
    // War possible or already running both serve, as a nation already being fought may not be open
    // to a new declaration. Unlike the first marriage, no particular lord has to rule.
    if ((dwAsked & HESK_FLAG_SECOND_MARRIAGE_ASKED) == 0 && nYear >= 1564 && pDrovan &&
        ClanMarriageAllowed(pCassimor, pThyrel) && pNation &&
        (pNation->CanDeclareWarOn(pDrovan) || pNation->IsAtWarWithNation(pDrovan)) && nDraw >= HESK_MARRIAGE_DRAW)
        ask(HESK_FLAG_SECOND_MARRIAGE_ASKED, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CASSIMOR_MARRIED_THYREL",
            "images\\wrld\\dlgEventWithOptions_bkgndCassimorMarriage.BMP");
    LOG_Message(100, "Exiting CCampaignData::CheckForHeskClanEvents()\n");
}

// Works as the Hesk check does, but without a draw: each question comes at the first call in which
// its conditions hold. It too takes the player's nation as the clan without a check.
void CCampaignData::CheckForUlvrethClanEvents()
{
    LOG_Message(100, "Entering CCampaignData::CheckForUlvrethClanEvents()\n");
    if (GetCampaignInterface()->AreEventsSuspended())
    {
        LOG_Message(100, "Exiting CCampaignData::CheckForUlvrethClanEvents()\n");
        return;
    }
    CNation* pNation = FindNation(m_nPlayerNationID);
    CNation* pThrosk = FindNation(11);
    const CNation* pVarosa = FindNation(12);
    const CPerson* pWystrevan = FindPerson(293);
    const CPerson* pWystrolek = FindPerson(505);
    DWORD& dwAsked = m_adwEventFlags[STORY_WORD_1];
    // A reference here, unlike in the Hesk check, because the second adoption and the quarrel set
    // their bits in this word.
    DWORD& dwDone = m_adwEventFlags[STORY_WORD_2];
    const int32_t nYear = GetCurrentYear();
    // The word is passed along with the bit, since the questions of this clan are spread over both
    // words.
    const auto ask = [&](DWORD& dwWord, DWORD dwBit, const char* pKey, const char* pPicture)
    {
        dwWord |= dwBit;
        ClanQuestion(*this, CLAN_EVENT_CATEGORY_ULVRETH, pKey, pPicture);
    };
    const CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    // The gold is only looked at, not spent. Exactly 1000 in the capital is enough.
    if ((dwAsked & ULVRETH_FLAG_SEAPORT_ASKED) == 0 && nYear >= 1562 && pCapital &&
        pCapital->m_Resource.m_nGold >= ULVRETH_SEAPORT_GOLD)
        ask(dwAsked, ULVRETH_FLAG_SEAPORT_ASKED,
            "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_REVITALIZING_SEAPORT_PEMBERLOSK",
            "images\\wrld\\dlgEventWithOptions_bkgndRevitalizingSeaport.BMP");
    // Throsk must be weaker than its enemy and weaker than the player. With powers of 400 for
    // Throsk, 900 for Varosa and 600 for the player the question comes; with 300 for the player it
    // does not.
    if ((dwAsked & ULVRETH_FLAG_ALLIANCE_ASKED) == 0 && nYear >= 1569 && nYear <= 1572 && pNation && pVarosa &&
        pThrosk && pWystrevan && pWystrevan->IsAdult() && pVarosa->IsAtWarWithNation(pThrosk) &&
        pThrosk->GetMilitaryPower() < pVarosa->GetMilitaryPower() &&
        pThrosk->GetMilitaryPower() < pNation->GetMilitaryPower())
        ask(dwAsked, ULVRETH_FLAG_ALLIANCE_ASKED,
            "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ALLY_WITH_THROSK_AGAINTS_VAROSA",
            "images\\wrld\\dlgEventWithOptions_bkgndAllyWithThroskAgainstVarosa.BMP");
    // Depends on the alliance having been asked, whatever the answer. As that bit is set just
    // above, both questions can come in one call. Friendliness must exceed 70; exactly 70 is not
    // enough.
    if ((dwAsked & ULVRETH_FLAG_FIRST_ADOPTION_ASKED) == 0 && (dwAsked & ULVRETH_FLAG_ALLIANCE_ASKED) != 0 &&
        nYear >= 1570 && pNation && pThrosk && pNation->GetFriendliness(pThrosk) > ULVRETH_ADOPTION_FRIENDLINESS &&
        ClanPersonAlive(pWystrevan) && OfNation(pWystrevan, pNation))
        ask(dwAsked, ULVRETH_FLAG_FIRST_ADOPTION_ASKED, "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_WYSTREVAN",
            "images\\wrld\\dlgEventWithOptions_bkgndAdoptWystrevan.BMP");
    if ((dwDone & ULVRETH_FLAG_SECOND_ADOPTION_ASKED) == 0 && nYear >= 1564 && OfNation(pWystrolek, pNation))
        ask(dwDone, ULVRETH_FLAG_SECOND_ADOPTION_ASKED,
            "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_ADOPT_ULVRETH_WYSTROLEK",
            "images\\wrld\\dlgEventWithOptions_bkgndAdoptWystrolek.BMP");
    const CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    // The quarrel needs a son of the old lord on the throne and Wystrevan still in the clan. It is
    // announced and not asked, so it has no answer to wait for.
    if ((dwDone & STORY_FLAG_SUCCESSION_QUARREL) == 0 && pRuler && pRuler->m_nFatherID == ULVRETH_OLD_LORD &&
        OfNation(pWystrevan, pNation))
    {
        // Set before the attempt, so the quarrel is tried once even if RaiseRivalHeir finds no one
        // to measure by and returns false.
        dwDone |= STORY_FLAG_SUCCESSION_QUARREL;
        if (RaiseRivalHeir(*pNation, true))
        {
            SStoryEventNotice notice;
            notice.nGroup = CLAN_EVENT_CATEGORY_VAROSA;
            notice.pKey = "LOCALTEXT_JUSK_EVENTS_ULVRETH_INFO_SUCCESSOR_CONFLICT";
            notice.pPicture = "images\\wrld\\dlgEventWithOptions_bkgnd_Choice11.BMP";
            GetCampaignInterface()->OnStoryNotice(notice);
        }
    }
    LOG_Message(100, "Exiting CCampaignData::CheckForUlvrethClanEvents()\n");
}

// Sets a brother against the ruler and shakes the governors, in their loyalty or their
// satisfaction as the caller chooses. True means that the governors were shaken, even when no
// rival heir was found.
bool CCampaignData::RaiseRivalHeir(CNation& nation, bool bGovernorsLoyalty)
{
    CPersonList popular;
    nation.CollectMostPopularPersons(popular, 1, 1, true, true);
    const CPerson* pMostPopular = popular.GetAt(1);
    // Without a most popular person there is no measure for the heir, so nothing at all is
    // changed.
    if (!pMostPopular)
        return false;
    // The old lord's son who does not rule takes the people's favour and stands against his brother.
    CPerson* pHeir = nullptr;
    // The order of the ids decides: 293 is taken if he qualifies, and 505 only otherwise.
    for (int32_t nID : {293, 505})
        if (CPerson* pSon = FindPerson(nID);
            !pHeir && OfNation(pSon, &nation) && pSon->m_nFatherID == ULVRETH_OLD_LORD && !pSon->IsRuler())
            pHeir = pSon;
    if (pHeir)
    {
        // The heir is raised level with the most popular person, not above, and his loyalty is set
        // outright, whatever it was before.
        pHeir->m_nPopularity = pMostPopular->m_nPopularity;
        pHeir->m_nLoyalty = ULVRETH_HEIR_LOYALTY;
    }
    CPersonList governors;
    nation.CollectGovernors(governors);
    // The heir's loyalty is already set by now. If he is a governor himself, he loses from the new
    // 25 like the others.
    for (CPerson* pGovernor : governors)
    {
        if (!pGovernor)
            continue;
        // The less honour, the greater the loss. Honour 80 costs 20 loyalty or 10 satisfaction; at
        // 75 the halves are cut to whole numbers, so satisfaction falls by 12; at 100 nothing is
        // lost.
        if (bGovernorsLoyalty)
            pGovernor->AdjustLoyalty(-(100 - pGovernor->m_nHonour));
        else
            pGovernor->AdjustSatisfaction(-((100 - pGovernor->m_nHonour) / 2), ULVRETH_QUARREL_CAUSE);
    }
    return true;
}
