// What a person advises in the editions whose advisors give tips: a situation advice he has not
// given yet, a tip the player has not been shown, a strategy topic, or the generic text. The tips
// shown are kept in the player's options record across campaigns; the advice he gave in his memory.
#include "persons/AdviceTexts.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonEditions.h"
#include "persons/PersonTalkText.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/NationalIntelligence.h"
#include "shell/OptionsInfo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr DWORD MODE_WORLD_ADVISOR = 0x20000000;
constexpr DWORD MODE_PAGE_DIPLOMACY = 0x2000;
// The highest tip number tried; the keys run from TIPS_01 to TIPS_13, so a change here needs texts
// with matching numbers.
constexpr int32_t SITUATION_TIPS = 13;
const std::string SITUATION = "LOCALTEXT_STD_TALK_A_NATION_SITUATION_";
// Built from SITUATION, so it must stay below it: constants in one source file are initialised in
// the order they are written.
const std::string WEAKER = SITUATION + "MUCH_WEAKER_THAN_ENEMY_AND_";

// One candidate for FirstNew: the situation bits that must be set, and the text key to give then.
// With dwBit 0 the test always passes, which makes the entry unconditional.
struct SAdviceKey
{
    DWORD dwBit;
    // Borrowed, not copied: the string behind it must live until FirstNew returns, so Situation
    // holds its composed keys in named locals.
    const char* pWord;
};

// Without an options record (headless) no tip counts as shown and none is kept.
bool WasShown(int32_t nText)
{
    return g_pOptionsInfo && g_pOptionsInfo->WasTipShown(nText);
}

// The tips of one page in the order they are given, since Page takes the first one not yet shown.
// An unknown page yields an empty list, and Page then goes straight to its closing text.
std::vector<std::string> PageKeys(DWORD dwPage)
{
    const bool bCirn = GAME_GetEdition() == EDITION_CIRN;
    switch (dwPage)
    {
    case MODE_PAGE_DIPLOMACY:
    {
        std::vector<std::string> words = {"MESSENGER_DELAY_ARMY", "MESSENGER_BURN_SUPPLIES"};
        if (bCirn)
            words.push_back("MESSENGER_KILL_MARSHALL");
        for (const char* pWord :
             {"FRIENDLINESS_OTHER", "FRIENDLINESS_HOSTILE_RELATIONS", "TREATY_A_ALLY_B", "TREATY_A_WAR_B",
              "TREATY_JOINT_ATTACK", "TREATY_DECLARE_WAR", "TREATY_BREAKING_ALLIANCE", "FRIENDLINESS_YOU_KILL_PEOPLE"})
            words.push_back(pWord);
        // The prefix is added to this page's words only. MESSENGER_DELAY_ARMY becomes
        // DIPLOMACY_MESSENGER_DELAY_ARMY here, while the other pages spell their keys out in full.
        for (std::string& word : words)
            word = "DIPLOMACY_" + word;
        return words;
    }
    case 0x4000:
        return {"MARRIAGE_INCRASE_FRIENDSHIP", "DIPLOMACY_TREATY_MAKING_ALLIANCE", "MARRIAGE_INCRASE_ABILITY",
                "MARRIAGE_DIVORCE"};
    case 0x8000:
        return {"TRANSFER_TRAVELLING_TIME", "TRANSFER_LEADERSHIP", "TRANSFER_FRONTLINE_CITIES"};
    case 0x10000:
        return {"GOVERNOR_GOVERNING_SKILL", "GOVERNOR_DEMOTE", "GOVERNOR_REBEL",
                "GOVERNOR_REBEL2",          "GOVERNOR_REBEL3", "GOVERNOR_MOVING_CAPITAL"};
    case 0x20000:
        return {"TECH_TREE_INTRO"};
    case 0x40000:
        return {"ITEMS_OBTAIN", "ITEMS_RUMOURS"};
    case 0x80000:
        return {"INFO_ENEMY_GENERAL_SKILL", "INFO_ENEMY_GOVERNOR_LOYALTY"};
    default:
        return {};
    }
}

// The advice of one talk: the terms fresh (not shown to the player) and new to him (fresh and not
// among the advice he gave), and the two ways of giving a key.
class CAdvice
{
public:
    // Both references must outlive this object. What is added to the given list lands directly in
    // the caller's list.
    CAdvice(CPerson& person, CIntList& given) : m_Person(person), m_Given(given) {}

    // The world advisor's bit wins over any page bit, and among pages the lowest bit wins: mode
    // 0x6000 gives the 0x2000 page. The subject matters for situation advice only.
    int32_t Give(DWORD dwSubject, DWORD dwMode)
    {
        if (dwMode & MODE_WORLD_ADVISOR)
            return Situation(dwSubject);
        for (DWORD dwPage : {0x2000u, 0x4000u, 0x8000u, 0x10000u, 0x20000u, 0x40000u, 0x80000u})
            if (dwMode & dwPage)
                return Page(dwPage);
        return Fallback();
    }

private:
    static int32_t Index(const std::string& key) { return PERSON_GetTextIndex(key.c_str()); }
    static bool IsFresh(int32_t nText) { return !WasShown(nText); }
    bool IsNewToHim(int32_t nText) const { return IsFresh(nText) && !m_Given.Contains(nText); }
    // Records the text for the player, so no advisor repeats it until the record is cleared. His
    // own list is left alone, unlike in AsHisAdvice, which blocks the text for this person only.
    static int32_t AsTip(int32_t nText)
    {
        if (g_pOptionsInfo)
            g_pOptionsInfo->AddShownTip(nText);
        return nText;
    }
    int32_t AsHisAdvice(int32_t nText)
    {
        m_Given.Add(nText);
        return nText;
    }
    // A topic of 0 means there is none, as does a person without a campaign; both end in the
    // generic text. Nothing is recorded here.
    int32_t Fallback()
    {
        if (const int32_t nTopic = m_Person.m_pCampaign ? m_Person.m_pCampaign->TakeStrategyTopic() : 0)
            return CPerson::GetStrategyTalkText(nTopic);
        return Index(GENERIC);
    }
    int32_t Closing()
    {
        const int32_t nGeneric = Index(GENERIC);
        return IsFresh(nGeneric) ? nGeneric : Fallback();
    }
    // The first key of the list that is new to him, as his advice; 0 when none is.
    int32_t FirstNew(DWORD dwSubject, std::initializer_list<SAdviceKey> keys)
    {
        // All bits of an entry must be set, and list order is priority. A matching entry he has
        // already given is passed over, so a later one can still be chosen.
        for (const SAdviceKey& key : keys)
            if ((dwSubject & key.dwBit) == key.dwBit)
                if (const int32_t nText = Index(key.pWord); IsNewToHim(nText))
                    return AsHisAdvice(nText);
        return 0;
    }

    // Tries urgent troubles first, then perhaps a general tip, then advice for a weaker nation.
    // Each stage is reached only when the ones before gave nothing.
    int32_t Situation(DWORD dwSubject)
    {
        const std::string danger = SITUATION + "CAPITAL_IN_DANGER", supply = SITUATION + "ARMY_SUPPLY_TOO_LOW",
                          ruler = SITUATION + "RULER_LOW_POPULARITY", loyalty = SITUATION + "PERSONNEL_POOR_LOYALTY";
        if (const int32_t n = FirstNew(dwSubject, {{NATION_SITUATION_CAPITAL_IN_DANGER, danger.c_str()},
                                                   {NATION_SITUATION_ARMY_LOW_SUPPLY, supply.c_str()},
                                                   {NATION_SITUATION_RULER_LOW_POPULARITY, ruler.c_str()},
                                                   {NATION_SITUATION_PERSONNEL_POOR_LOYALTY, loyalty.c_str()}}))
            return n;
        // A draw of 50 or less skips the tips even if some are fresh. Without an options record
        // every tip stays fresh, so a higher draw always gives TIPS_01.
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > 50)
            for (int32_t i = 1; i <= SITUATION_TIPS; ++i)
            {
                // The longest key is the 38-character prefix plus seven such as TIPS_03, 45 in
                // all, so it fits with its terminator. A longer prefix must be checked against
                // this size, as snprintf would cut the key short.
                char szKey[80];
                std::snprintf(szKey, sizeof(szKey), "%sTIPS_%02d", SITUATION.c_str(), i);
                if (const int32_t nText = Index(szKey); IsFresh(nText))
                    return AsTip(nText);
            }
        if ((dwSubject & (NATION_BAND_WEAKER | NATION_BAND_FAR_WEAKER)) == 0)
            return Fallback();
        const std::string potential = WEAKER + "HAVE_ONLY_POTENTIAL_ALLIES";
        if (dwSubject & NATION_SITUATION_HAVE_ALLIES)
        {
            // The last entry has no condition, so a weaker nation with allies gets it once, after
            // the specific ones that apply. When he has given them all, the talk falls back and
            // never reaches the advice below for nations without allies.
            const std::string common = WEAKER + "HAVE_POTENTIAL_COMMON_ENEMY",
                              allied = WEAKER + "ALLIES_ALLIED_WITH_ENEMY", allies = WEAKER + "HAVE_ALLIES";
            if (const int32_t n = FirstNew(dwSubject, {{NATION_SITUATION_HAVE_ONLY_POTENTIAL_ALLIES, potential.c_str()},
                                                       {NATION_SITUATION_HAVE_POTENTIAL_COMMON_ENEMY, common.c_str()},
                                                       {NATION_SITUATION_ALLIES_ALLIED_WITH_ENEMY, allied.c_str()},
                                                       {0, allies.c_str()}}))
                return n;
            return Fallback();
        }
        const std::string marriage = WEAKER + "HAVE_MARRIAGE_CANDIDATE";
        // Either bit is enough to put the marriage text ahead of the potential allies one, which
        // follows in a later talk once he has given the first.
        if (dwSubject & (NATION_SITUATION_HAVE_MARRIAGE_CANDIDATE | NATION_BAND_FAR_WEAKER))
            if (const int32_t n = FirstNew(dwSubject, {{0, marriage.c_str()}}))
                return n;
        if (const int32_t n = FirstNew(dwSubject, {{0, potential.c_str()}}))
            return n;
        return Fallback();
    }

    // Gives one fresh tip per talk. Freshness is judged for the player and not for this person, so
    // different advisors continue the same sequence.
    int32_t Page(DWORD dwPage)
    {
        for (const std::string& word : PageKeys(dwPage))
            if (const int32_t nText = Index("LOCALTEXT_STD_TALK_A_" + word); IsFresh(nText))
                return AsTip(nText);
        if (dwPage != MODE_PAGE_DIPLOMACY)
            return Closing();
        // The diplomacy page's last word: every tip becomes fresh again.
        const int32_t nGeneric = Index(GENERIC);
        if (!IsFresh(nGeneric))
            return Fallback();
        // The record is shared, so this also frees the tips of the other pages and the situation
        // tips. The advice kept in each person's memory is untouched and stays blocked for him.
        if (g_pOptionsInfo)
            g_pOptionsInfo->ClearShownTips();
        return nGeneric;
    }

    CPerson& m_Person;
    CIntList& m_Given;
};
} // namespace

int32_t CPerson::GetAdviceTalkText(DWORD dwSubject, DWORD dwMode)
{
    // The ninja editions' advisors speak of their nation instead.
    if (!PERSON_IsMessengerEdition())
        return GetNationAdviceTalkText(dwSubject, dwMode);
    // The helper lives for this one call; what lasts is his memory list, passed by reference, and
    // the options record.
    return CAdvice(*this, m_Memory.m_lstAdviceGiven).Give(dwSubject, dwMode);
}
