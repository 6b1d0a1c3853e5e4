// The faith, the army and the land in the Jusk edition's general events: the religious uprising of
// nation 2 against a ruler who became Christian, the questions of becoming Christian and of letting
// missionaries in, a plundering army, murdered Christians, free trade and hungry peasants; and the
// answers of the questions that belong to no event group. A castle's and a person's religion are
// their philosophy codes (2 the Christians) and the castle's religion shares its philosophy shares.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The two constants are both 2 but mean different things: the first is a philosophy code and share
// index, the second a nation id.
constexpr int32_t FAITH_CHRISTIAN = 2;
constexpr int32_t FAITH_NATION = 2;
constexpr int32_t FAITH_WAR_CAUSE = 23;
constexpr int32_t FAITH_DEFENCE_CAUSE = 24;
// Shares are fractions, so this is nine percent, while FAITH_MURDER_PERCENT below is a whole
// number of percent.
constexpr double FAITH_CONVERSION_SHARE = 0.09;
constexpr int32_t FAITH_CONVERSION_DRAW = 10;
constexpr double FAITH_PROMOTE_WEIGHT = 0.41;
constexpr int32_t FAITH_PROMOTE_MAX_CHANCE = 10;
constexpr int32_t FAITH_MURDER_PERCENT = 5;
constexpr int32_t FAITH_MURDER_AGAIN_DRAW = 5;
// The three ASKED bits belong to JUSK_GENERAL_WORD_1, the next two to JUSK_GENERAL_WORD_2. 0x1
// occurs in both, so a bit tested against the wrong word reads another event's state.
constexpr DWORD FAITH_FLAG_CONVERSION_ASKED = 0x1;
constexpr DWORD FAITH_FLAG_FREE_TRADE_ASKED = 0x8;
constexpr DWORD FAITH_FLAG_MURDER_ASKED = 0x10;
constexpr DWORD FAITH_FLAG_CHRISTIAN = 0x1;
constexpr DWORD FAITH_FLAG_UPRISING = 0x40000;
constexpr int32_t PLUNDER_HONOUR_DRAW = 75;
constexpr int32_t PLUNDER_DRAW = 25;
constexpr int32_t FREE_TRADE_CASTLES = 10;
constexpr int32_t PEASANTS_GOLD = 1000;
constexpr int32_t PEASANTS_MAX_DRAW = 10;

const char* const PLUNDER_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_PLUNDERING_ARMY";
const char* const MURDER_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_CHRISTIANS_MURDERED";
const char* const FREE_TRADE_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_FREE_TRADE";
const char* const PEASANTS_QUESTION = "LOCALTEXT_JUSK_EVENTS_GENERAL_QUESTION_HUNGRY_PEASANTS";

// The person id matters to the plundering question: its answer needs the same id back to find the
// commander. The others leave it at -1.
void FaithAsk(CCampaignData& campaign, int32_t nGroup, const char* pKey, const char* pPicture, int32_t nPersonID = -1)
{
    SStoryEventNotice notice;
    notice.eShow = STORY_SHOW_QUESTION;
    notice.nGroup = nGroup;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    notice.nPersonID = nPersonID;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}

void FaithTell(CCampaignData& campaign, const char* pKey, const char* pPicture)
{
    SStoryEventNotice notice;
    notice.pKey = pKey;
    notice.pPicture = pPicture;
    campaign.GetCampaignInterface()->OnStoryNotice(notice);
}

// A missing person gives -1, which equals no faith used here, so a nation without a ruler simply
// fails the Christian test.
int32_t FaithOf(const CPerson* pPerson)
{
    return pPerson ? pPerson->m_nPhilosophy : -1;
}

// The temple nation and the Christian ruler's nation go to war, the temples first.
void FaithWar(CNation& temples, CNation& nation)
{
    // The second test comes after the first declaration, so if that already put both sides at war,
    // no second declaration is made.
    if (!temples.IsAtWarWithNation(&nation))
        temples.DeclareWar(&nation, FAITH_WAR_CAUSE, 0, nullptr, nullptr);
    if (!nation.IsAtWarWithNation(&temples))
        nation.DeclareWar(&temples, FAITH_DEFENCE_CAUSE, 0, nullptr, nullptr);
}
} // namespace

// Needs both the flag of the conversion and a ruler who is Christian now; a later ruler of another
// faith stops it. An existing war with nation 2 holds it back without using it up.
void CCampaignData::CheckReligiousUprising(CNation& nation)
{
    DWORD& dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    if ((dwFlags & FAITH_FLAG_UPRISING) != 0 || (dwFlags & FAITH_FLAG_CHRISTIAN) == 0 ||
        FaithOf(nation.GetRuler(false)) != FAITH_CHRISTIAN || nation.IsAtWarWith(FAITH_NATION))
        return;
    // Set before nation 2 is looked up, so the uprising is used up even when that nation is gone
    // or is the one being checked.
    dwFlags |= FAITH_FLAG_UPRISING;
    CNation* pTemples = FindNation(FAITH_NATION);
    if (!pTemples || pTemples == &nation)
        return;
    FaithWar(*pTemples, nation);
    FaithTell(*this, "LOCALTEXT_JUSK_EVENTS_GENERAL_INFO_DOSSA_VESHT",
              "images\\wrld\\dlgEvent_bkgnd_DlgDossaVeshtNotHappy.bmp");
}

// Asked once at most, when Christians make up at least 0.09 of the capital and the draw is below
// 10. Only the capital counts here, not the nation's average as in GetPromoteChristianChance.
void CCampaignData::CheckBecomeChristian(CNation& nation, int32_t nDraw)
{
    const CCastle* pCapital = nation.GetCapital();
    const CPerson* pRuler = nation.GetRuler(false);
    if ((m_adwEventFlags[JUSK_GENERAL_WORD_1] & FAITH_FLAG_CONVERSION_ASKED) != 0 ||
        (m_adwEventFlags[JUSK_GENERAL_WORD_2] & JUSK_FLAG_BUDDHIST_NAME) != 0 || !pRuler ||
        FaithOf(pRuler) == FAITH_CHRISTIAN || !pCapital ||
        pCapital->m_adPhilosophyShares[FAITH_CHRISTIAN] < FAITH_CONVERSION_SHARE || nDraw >= FAITH_CONVERSION_DRAW)
        return;
    // Marked when asked, not when answered, so a refusal is not followed by the same question.
    m_adwEventFlags[JUSK_GENERAL_WORD_1] |= FAITH_FLAG_CONVERSION_ASKED;
    FaithAsk(*this, CLAN_EVENT_CATEGORY_GENERAL, JUSK_BECOME_CHRISTIAN_QUESTION,
             "images\\wrld\\dlgEventWithOptions_bkgndBecomeAChristian.BMP");
}

// Returns -1 for never, otherwise a chance from 0 to 10 that the month's draw must stay below. For
// a largest share other than 0, 1 or 2, and neither flag set, the chance is the plain percentage:
// an average share of 0.075 gives 7, and 0.3 is cut to 10.
int32_t CCampaignData::GetPromoteChristianChance(const CNation& nation) const
{
    const double x = nation.GetAverageShare(FAITH_CHRISTIAN);
    const int32_t nMain = nation.GetLargestShareIndex();
    const DWORD dwFlags = m_adwEventFlags[JUSK_GENERAL_WORD_2];
    double dChance = x * 100.0;
    // Missionaries are welcome where few Christians live yet, never among the second faith or
    // once the ruler took a name in the old one.
    if (nMain == FAITH_CHRISTIAN || (dwFlags & FAITH_FLAG_CHRISTIAN) != 0)
    {
        // This branch is tested first, so with the Christian flag set neither a largest share of 1
        // nor the other name leads to -1. An average share of 0.2 gives 0.2 * 0.41 * 100 = 8.2, so
        // 8.
        if (x >= 0.25)
            return -1;
        dChance = x * FAITH_PROMOTE_WEIGHT * 100.0;
    }
    else if (nMain == 1 || (dwFlags & JUSK_FLAG_BUDDHIST_NAME) != 0)
        return -1;
    else if (nMain == 0)
    {
        // The limit is lower here: 0.05 gives 2.05, so 2, and no share below 0.1 gets past 4.
        if (x >= 0.1)
            return -1;
        dChance = x * FAITH_PROMOTE_WEIGHT * 100.0;
    }
    // The cast cuts the fraction off, so a weighted share of 0.02 gives 0.82 and ends as 0, which
    // no draw from 0 up can be below.
    return std::min(static_cast<int32_t>(dChance), FAITH_PROMOTE_MAX_CHANCE);
}

// No flag records the asking, so the question can return in a later month.
void CCampaignData::CheckPromoteChristian(CNation& nation, int32_t nDraw)
{
    const int32_t nChance = GetPromoteChristianChance(nation);
    if (nChance < 0 || nDraw >= nChance)
        return;
    FaithAsk(*this, CLAN_EVENT_CATEGORY_GENERAL, JUSK_PROMOTE_CHRISTIAN_QUESTION,
             "images\\wrld\\dlgEventWithOptions_bkgndPromotingChristian.BMP");
}

// Goes through the nation's armies in list order and asks about the first that plunders, so one
// call raises at most one question.
void CCampaignData::CheckPlunderingArmy(CNation& nation)
{
    const CPerson* pRuler = nation.GetRuler(false);
    for (CWorldArmy* pArmy : m_WorldArmyList)
    {
        if (!pArmy || pArmy->GetNationID() != nation.GetID())
            continue;
        const CPerson* pCommander = pArmy->GetCommander();
        if (!pCommander)
            continue;
        // Drawn for each commanded army before its food is looked at, so moving it would shift the
        // later random numbers. The second draw happens only when all other tests pass. Supply is
        // cut to whole turns: 0.9 counts as none. An honour of 75 or more always holds the
        // commander back, and the ruler himself is exempt.
        const int32_t d = MATH_RandomInRange(1, PLUNDER_HONOUR_DRAW, 0, __FILE__, __LINE__);
        // An army with less than a turn's food takes it from the villages when its commander's
        // honour does not hold him back.
        if (static_cast<int32_t>(pArmy->GetSupplyTurns()) != 0 || d <= pCommander->m_nHonour || pCommander == pRuler ||
            MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) >= PLUNDER_DRAW)
            continue;
        FaithAsk(*this, CLAN_EVENT_CATEGORY_NONE, PLUNDER_QUESTION,
                 "images\\wrld\\dlgEventWithOptions_bkgndExecutePlunderingMarshall.BMP", pCommander->GetID());
        return;
    }
}

// The three questions are tested independently, so one month can bring more than one of them.
void CCampaignData::CheckLandQuestions(CNation& nation, int32_t nDraw)
{
    DWORD& dwAsked = m_adwEventFlags[JUSK_GENERAL_WORD_1];
    // The first time any draw will do; once asked, it returns only on a draw below 5.
    if ((dwAsked & FAITH_FLAG_MURDER_ASKED) == 0 || nDraw < FAITH_MURDER_AGAIN_DRAW)
    {
        CCastleList castles;
        // The list serves only to learn whether there is such a castle; which ones they are is not
        // passed on.
        nation.CollectCastlesByReligionShare(castles, FAITH_CHRISTIAN, FAITH_MURDER_PERCENT);
        if (castles.GetCount() > 0)
        {
            FaithAsk(*this, CLAN_EVENT_CATEGORY_NONE, MURDER_QUESTION,
                     "images\\wrld\\dlgEventWithOptions_bkgndPunishVillagersForChristianMurder.BMP");
            // Set only after a question was put, so a nation without such castles keeps being
            // checked whatever the draw.
            dwAsked |= FAITH_FLAG_MURDER_ASKED;
        }
        castles.RemoveAll(false);
    }
    const int32_t nCastles = nation.GetCastleCount();
    if ((dwAsked & FAITH_FLAG_FREE_TRADE_ASKED) == 0 && nCastles >= FREE_TRADE_CASTLES)
    {
        FaithAsk(*this, CLAN_EVENT_CATEGORY_NONE, FREE_TRADE_QUESTION,
                 "images\\wrld\\dlgEventWithOptions_bkgndAcceptFreeTrade.BMP");
        dwAsked |= FAITH_FLAG_FREE_TRADE_ASKED;
    }
    const CCastle* pCapital = nation.GetCapital();
    // The draw may equal the limit here: with 4 castles a draw of 4 passes and 5 does not, and
    // beyond 10 castles the limit stays 10. The gold asked for is exactly what a yes will cost.
    if (pCapital && pCapital->m_Resource.m_nGold >= PEASANTS_GOLD && nDraw <= std::min(PEASANTS_MAX_DRAW, nCastles))
        FaithAsk(*this, CLAN_EVENT_CATEGORY_NONE, PEASANTS_QUESTION,
                 "images\\wrld\\dlgEventWithOptions_bkgndGivePoorPeasantsGold.BMP");
}

// False means the answer was not handled and nothing was changed or told: another edition, no key,
// no player nation, an unknown question, or a marshal who can no longer be judged.
bool CCampaignData::AnswerJuskQuestion(const char* pQuestionKey, bool bYes, int32_t nPersonID)
{
    CNation* pNation = FindNation(m_nPlayerNationID);
    if (GAME_GetEdition() != EDITION_JUSK || !pQuestionKey || !pNation)
        return false;
    // Within a row the picture comes before the text, while FaithTell takes the text first. All
    // are plain strings, so a swap would compile unnoticed.
    const struct
    {
        const char* pQuestion;
        const char* pYesPicture;
        const char* pYesText;
        const char* pNoPicture;
        const char* pNoText;
    } answers[] = {
        {PLUNDER_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgExecutePlunderingMarshall.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_PLUNDERING_ARMY_YES",
         "images\\wrld\\dlgEvent_bkgnd_DlgDoNotExecutePlunderingMarshall.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_PLUNDERING_ARMY_NO"},
        {MURDER_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgPunishVillagersForChristianMurder.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_CHRISTIANS_MURDERED_YES",
         "images\\wrld\\dlgEvent_bkgnd_DlgDoNotPunishVillagersForChristianMurder.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_CHRISTIANS_MURDERED_NO"},
        {FREE_TRADE_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgAcceptFreeTrade.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_FREE_TRADE_YES",
         "images\\wrld\\dlgEvent_bkgnd_DlgDoNotAcceptFreeTrade.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_FREE_TRADE_NO"},
        {PEASANTS_QUESTION, "images\\wrld\\dlgEvent_bkgnd_DlgGivePoorPeasantsGold.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_HUNGRY_PEASANTS_YES",
         "images\\wrld\\dlgEvent_bkgnd_DlgDoNotGivePoorPeasantsGold.bmp",
         "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_HUNGRY_PEASANTS_NO"},
    };
    // The text is compared, not the pointer, because the caller may hold its own copy of the key.
    const auto it = std::find_if(std::begin(answers), std::end(answers),
                                 [pQuestionKey](const auto& a) { return std::strcmp(a.pQuestion, pQuestionKey) == 0; });
    if (it == std::end(answers))
        return false;
    // Comparing pointers works from here on because the rows were filled from these same
    // constants; a row written with a literal key would miss its branch.
    if (it->pQuestion == PLUNDER_QUESTION)
    {
        // The marshal is judged: put to death, or spared with the plunder kept for his army.
        CPerson* pMarshal = FindPerson(nPersonID);
        // The commander may have gone or become ruler since the question was asked; then neither
        // judgement nor message follows.
        if (!pMarshal || pMarshal->IsRuler())
            return false;
        pNation->JudgePerson(pMarshal, bYes);
    }
    else if (it->pQuestion == MURDER_QUESTION)
        // Punishing the murderers protects the faiths at the people's cost; letting them be drives
        // the Christians out and pleases the people.
        pNation->ApplyShareDecision(bYes);
    else if (it->pQuestion == PEASANTS_QUESTION && bYes)
    {
        // The gold is read anew, since it may have been spent since the question: 1300 becomes
        // 300, and 600 becomes 0 rather than a debt. Without a capital nothing is paid, but the
        // answer is still told.
        if (CCastle* pCapital = pNation->GetCapital())
            pCapital->m_Resource.m_nGold = std::max(0, pCapital->m_Resource.m_nGold - PEASANTS_GOLD);
    }
    // Free trade has no branch above, so its answer does no more here than show this message.
    FaithTell(*this, bYes ? it->pYesText : it->pNoText, bYes ? it->pYesPicture : it->pNoPicture);
    return true;
}
