// What a person says: the subject he picks from his nation's or castle's problems, his small talk,
// his complaints and the strategy topics. Every text is a key of the local texts, looked up through
// the installed lookup.
#include "persons/CastleStanceBits.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonTalkText.h"
#include "persons/PersonWorld.h"

#include "castles/CastleSituationBits.h"
#include "nations/NationSituationBits.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <initializer_list>
#include <string>

namespace
{
// Stands in until a lookup is installed, so asking for a text works without local texts and gives
// index 0.
int32_t HeadlessTextIndex(const char*)
{
    return 0;
}

PFN_PERSON_TEXT_INDEX g_pfnTextIndex = HeadlessTextIndex;

// Modes are bits and may be combined. Nation is tested before castle, and castle before ninja and
// personal. The military, economy, culture and office bits narrow the nation mode and have no
// effect without it.
constexpr DWORD MODE_NATION = 0x2;
constexpr DWORD MODE_CASTLE = 0x4;
constexpr DWORD MODE_NINJA = 0x1;
constexpr DWORD MODE_PERSONAL = 0x200;
constexpr DWORD MODE_MILITARY = 0x80;
constexpr DWORD MODE_ECONOMY = 0x40;
constexpr DWORD MODE_CULTURE = 0x20;
constexpr DWORD MODE_OFFICE2 = 0x800;

// Ties one situation bit to the text key that voices it.
struct STalkKey
{
    DWORD dwBit;
    const char* pKey;
};

// The nation questions by their subject bit.
const char* NationQuestion(DWORD dwBit)
{
    // Compares the whole value, so it takes exactly one bit; a mask of several falls to the
    // default. Callers therefore pass bits from their own lists, never the subject itself.
    switch (dwBit)
    {
    case NATION_SITUATION_CAPITAL_IN_DANGER:
        return "LOCALTEXT_CMN_TALK_Q_CAPITAL_IN_DANGER";
    case NATION_SITUATION_MANY_RIOTS:
        return "LOCALTEXT_CMN_TALK_Q_MANY_RIOTS";
    case NATION_SITUATION_ARMY_LOW_SUPPLY:
        return "LOCALTEXT_CMN_TALK_Q_ARMY_LOW_SUPPLY";
    case NATION_SITUATION_PERSONNEL_POOR_LOYALTY:
        return "LOCALTEXT_CMN_TALK_Q_PERSONNEL_POOR_LOYALTY";
    case NATION_SITUATION_INCOME_TOO_LOW:
        return "LOCALTEXT_CMN_TALK_Q_INCOME_TOO_LOW";
    case NATION_SITUATION_LOCAL_ARMY_WEAK:
        return "LOCALTEXT_CMN_TALK_Q_LOCAL_ARMY_WEAK";
    case NATION_SITUATION_CENTRAL_ARMY_WEAK:
        return "LOCALTEXT_CMN_TALK_Q_CENTRAL_ARMY_WEAK";
    case NATION_SITUATION_PARTY_TOO_POWERFUL:
        return "LOCALTEXT_CMN_TALK_Q_PARTY_TOO_POWERFUL";
    case NATION_SITUATION_PARTY_HAS_CONFLICT:
        return "LOCALTEXT_CMN_TALK_Q_PARTY_HAS_CONFLICT";
    case NATION_SITUATION_PEOPLE_UNHAPPY:
        return "LOCALTEXT_CMN_TALK_Q_PEOPLE_UNHAPPY";
    case NATION_SITUATION_RULER_LOW_POPULARITY:
        return "LOCALTEXT_CMN_TALK_Q_RULER_LOW_POPULARITY";
    case NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR:
        return "LOCALTEXT_CMN_TALK_Q_RULER_SURROUNDED_BY_TRAITOR";
    case NATION_SITUATION_RULER_NO_SUCCESSOR:
        return "LOCALTEXT_CMN_TALK_Q_RULER_NO_SUCCESSOR";
    default:
        return nullptr;
    }
}

// Searched from the top, so the order decides which question is asked when the subject holds
// several of these bits.
const STalkKey CASTLE_QUESTIONS[] = {
    {CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW, "LOCALTEXT_CMN_TALK_Q_CASTLE_ARMY_SUPPLY_TOO_LOW"},
    {CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW, "LOCALTEXT_CMN_TALK_Q_CASTLE_ARMY_RESERVE_TOO_LOW"},
    {CASTLE_SITUATION_PERSONNEL_POOR_LOYALTY, "LOCALTEXT_CMN_TALK_Q_CASTLE_PERSONNEL_POOR_LOYALTY"},
    {CASTLE_SITUATION_INCOME_TOO_LOW, "LOCALTEXT_CMN_TALK_Q_CASTLE_INCOME_TOO_LOW"},
    {CASTLE_SITUATION_NEED_TO_PAY_SALARY, "LOCALTEXT_CMN_TALK_Q_CASTLE_NEED_TO_PAY_SALARY"},
    {CASTLE_SITUATION_PEOPLE_NEED_FOOD, "LOCALTEXT_CMN_TALK_Q_CASTLE_PEOPLE_NEED_FOOD"},
    {CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT, "LOCALTEXT_CMN_TALK_Q_CASTLE_PEOPLE_NEED_ENTERTAINMENT"},
    {CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL, "LOCALTEXT_CMN_TALK_Q_CASTLE_PEOPLE_NEED_SPIRITUAL"},
    {CASTLE_SITUATION_CULTURE_TOO_LOW, "LOCALTEXT_CMN_TALK_Q_CASTLE_CULTURE_TOO_LOW"},
    {CASTLE_SITUATION_TRADE_TOO_LOW, "LOCALTEXT_CMN_TALK_Q_CASTLE_TRADE_TOO_LOW"},
};

// Topic n uses entry n - 1, and the word is appended to the strategy prefix to make the key. A
// longer table needs the upper limit of 14 in GetStrategyTalkText raised with it.
const char* const STRATEGY_WORDS[] = {
    "BTTL_HQ",
    "BTTL_NUMBERS",
    "REBELS_SELF_GOVERNING",
    "REBELS_STRONG_IMPERIAL_ARMY",
    "BTTL_CHAIN_OF_COMMAND",
    "BTTL_MORALE",
    "BTTL_LAND",
    "BTTL_TRICKY",
    "BTTL_DIVISION_TYPES",
    "DIPLOMACY",
    "ASSASSIN",
    "RIOTING_REDUCE_TAXES",
    "RIOTING_HOST_FESTIVAL",
    "RIOTING_USE_ARMY",
};

// Entry for culture code minus one, for codes 1 to 9. Codes 6 and 9 share a text.
const char* const CULTURE_KEYS[] = {
    "LOCALTEXT_CMN_TALK_GENERAL_QUESMIR",   "LOCALTEXT_CMN_TALK_GENERAL_BELVASKOR",
    "LOCALTEXT_CMN_TALK_GENERAL_MALVORRA",  "LOCALTEXT_CMN_TALK_GENERAL_HALVENNA",
    "LOCALTEXT_CMN_TALK_GENERAL_KESSOLAN",  "LOCALTEXT_CMN_TALK_GENERAL_DROVAINE",
    "LOCALTEXT_CMN_TALK_GENERAL_OSTRAGUND", "LOCALTEXT_CMN_TALK_GENERAL_VORSK",
    "LOCALTEXT_CMN_TALK_GENERAL_DROVAINE",
};

// The fallback of personal talk, and the answer when no mode bit applies.
const char* const GOOD_DAY = "LOCALTEXT_CMN_TALK_Q_PERSONAL_GOOD_DAY";
// The fallback where a castle or ninja talk finds no problem to raise, and for a castle philosophy
// without a text.
const char* const GENETIC = "LOCALTEXT_CMN_TALK_A_GENETIC";
// The nation's problems in the order a person raises them, the gravest first.
constexpr std::initializer_list<DWORD> NATION_TALK_ORDER = {
    NATION_SITUATION_CAPITAL_IN_DANGER,    NATION_SITUATION_MANY_RIOTS,
    NATION_SITUATION_ARMY_LOW_SUPPLY,      NATION_SITUATION_PERSONNEL_POOR_LOYALTY,
    NATION_SITUATION_INCOME_TOO_LOW,       NATION_SITUATION_LOCAL_ARMY_WEAK,
    NATION_SITUATION_CENTRAL_ARMY_WEAK,    NATION_SITUATION_PARTY_TOO_POWERFUL,
    NATION_SITUATION_PARTY_HAS_CONFLICT,   NATION_SITUATION_PEOPLE_UNHAPPY,
    NATION_SITUATION_RULER_LOW_POPULARITY, NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR,
    NATION_SITUATION_RULER_NO_SUCCESSOR};

int32_t DrawForTalk(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// The first bit of the list that the subject holds, as its nation question; 0 (no text) for none.
int32_t AskFirst(DWORD dwSubject, std::initializer_list<DWORD> bits, const char* pNone)
{
    // The list's order decides, not the value of the bits: put a graver problem further forward to
    // have it asked first.
    for (DWORD dwBit : bits)
        if (dwSubject & dwBit)
            return PERSON_GetTextIndex(NationQuestion(dwBit));
    // With no fallback key the lookup is not called at all, so the result is 0 whatever lookup is
    // installed.
    return pNone ? PERSON_GetTextIndex(pNone) : 0;
}

// Reduces a subject to one bit by the list's order. If it holds none of them it comes back whole,
// so bits the list does not know, or 0, pass through unchanged.
DWORD FirstHeld(DWORD dwSubject, std::initializer_list<DWORD> bits)
{
    for (DWORD dwBit : bits)
        if (dwSubject & dwBit)
            return dwBit;
    return dwSubject;
}
} // namespace

void PERSON_SetTextIndexLookup(PFN_PERSON_TEXT_INDEX pfnLookup)
{
    g_pfnTextIndex = pfnLookup ? pfnLookup : HeadlessTextIndex;
}

int32_t PERSON_GetTextIndex(const char* pKey)
{
    // A null key becomes an empty one, so an installed lookup need not expect null. This also
    // covers NationQuestion's null for a bit without a question.
    return g_pfnTextIndex(pKey ? pKey : "");
}

// Narrows the nation's or castle's problems to the one worth raising. For a castle the order
// follows its stance, though unpaid salaries come first in all four lists. Any other mode returns
// the subject untouched.
DWORD CPerson::SelectTalkSubject(DWORD dwSubject, DWORD dwMode) const
{
    if (dwMode & MODE_NATION)
        return FirstHeld(dwSubject, NATION_TALK_ORDER);
    if (!(dwMode & MODE_CASTLE))
        return dwSubject;
    const CPersonWorld* pWorld = GetWorld();
    // Without a world or a base city no stance is set, which leads to the general order at the
    // end.
    const DWORD dwStance = pWorld && m_pBaseCity ? pWorld->GetCastleStateFlags(m_nBaseCityID) : 0;
    // The stances are tested in turn, so attack wins if several are set. Army supply and reserves
    // come before the people's needs here: low supply together with hunger yields supply, where
    // the other three orders yield food.
    if (dwStance & STANCE_ATTACK)
        return FirstHeld(dwSubject, {CASTLE_SITUATION_NEED_TO_PAY_SALARY, CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW,
                                     CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW, CASTLE_SITUATION_PEOPLE_NEED_FOOD,
                                     CASTLE_SITUATION_INCOME_TOO_LOW, CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT,
                                     CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL});
    // The people's needs come before income, and the army's wants last.
    if (dwStance & STANCE_FAR_DEFENCE)
        return FirstHeld(dwSubject, {CASTLE_SITUATION_NEED_TO_PAY_SALARY, CASTLE_SITUATION_PEOPLE_NEED_FOOD,
                                     CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT, CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL,
                                     CASTLE_SITUATION_INCOME_TOO_LOW, CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW,
                                     CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW});
    // Differs from the far defence in one place: income moves up ahead of the people's needs.
    if (dwStance & STANCE_DEFENCE)
        return FirstHeld(dwSubject, {CASTLE_SITUATION_NEED_TO_PAY_SALARY, CASTLE_SITUATION_INCOME_TOO_LOW,
                                     CASTLE_SITUATION_PEOPLE_NEED_FOOD, CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT,
                                     CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL, CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW,
                                     CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW});
    // Without a stance army and people alternate: food, supply, income, entertainment, reserves,
    // then spiritual needs.
    return FirstHeld(dwSubject, {CASTLE_SITUATION_NEED_TO_PAY_SALARY, CASTLE_SITUATION_PEOPLE_NEED_FOOD,
                                 CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW, CASTLE_SITUATION_INCOME_TOO_LOW,
                                 CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT, CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW,
                                 CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL});
}

int32_t CPerson::GetSmallTalkText(DWORD dwSubject, DWORD dwMode) const
{
    // Age is judged before the mode, so a child talks as a child whatever he is asked about. From
    // 15 on the tests below apply, as they do for a birth year still to come, which gives a
    // negative age.
    const int32_t nAge = GetCurrentYear() - m_nBirthYear;
    if (nAge >= 0 && nAge <= 3)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_BABY_INFANT");
    if (nAge >= 4 && nAge <= 12)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_BABY_NON_TEEN");
    if (nAge == 13 || nAge == 14)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_BABY_TEEN");
    const CPersonWorld* pWorld = GetWorld();
    const CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    // The ruler's spouse draws one of five numbered texts and raises no problems. The temporary
    // string lives until the whole call ends, so the pointer stays valid during the lookup.
    if (pRuler && m_nSpouseID == pRuler->m_nID)
        return PERSON_GetTextIndex(("LOCALTEXT_CMN_TALK_SPOUSE_" + std::to_string(DrawForTalk(1, 5))).c_str());
    if (dwMode & MODE_NATION)
    {
        // Each office raises only problems of its own field and gets 0 when there are none, even
        // if the nation has others.
        if (dwMode & MODE_MILITARY)
            return AskFirst(dwSubject,
                            {NATION_SITUATION_CAPITAL_IN_DANGER, NATION_SITUATION_MANY_RIOTS,
                             NATION_SITUATION_ARMY_LOW_SUPPLY, NATION_SITUATION_CENTRAL_ARMY_WEAK,
                             NATION_SITUATION_LOCAL_ARMY_WEAK},
                            nullptr);
        if (dwMode & MODE_ECONOMY)
            return AskFirst(dwSubject, {NATION_SITUATION_INCOME_TOO_LOW}, nullptr);
        if (dwMode & MODE_CULTURE)
            return AskFirst(dwSubject, {NATION_SITUATION_PEOPLE_UNHAPPY, NATION_SITUATION_RULER_LOW_POPULARITY},
                            nullptr);
        if (dwMode & MODE_OFFICE2)
            return AskFirst(dwSubject,
                            {NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR, NATION_SITUATION_RULER_NO_SUCCESSOR,
                             NATION_SITUATION_PERSONNEL_POOR_LOYALTY},
                            nullptr);
        if (dwMode & MODE_PERSONAL)
            return GetPersonalTalkText();
        // No office bit is set here, so every field is open, in a fixed order that differs from
        // NATION_TALK_ORDER: loyalty of the personnel comes last instead of fourth, for example.
        return AskFirst(dwSubject,
                        {NATION_SITUATION_CAPITAL_IN_DANGER, NATION_SITUATION_MANY_RIOTS,
                         NATION_SITUATION_ARMY_LOW_SUPPLY, NATION_SITUATION_CENTRAL_ARMY_WEAK,
                         NATION_SITUATION_LOCAL_ARMY_WEAK, NATION_SITUATION_INCOME_TOO_LOW,
                         NATION_SITUATION_PEOPLE_UNHAPPY, NATION_SITUATION_RULER_LOW_POPULARITY,
                         NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR, NATION_SITUATION_RULER_NO_SUCCESSOR,
                         NATION_SITUATION_PERSONNEL_POOR_LOYALTY},
                        nullptr);
    }
    if (dwMode & MODE_CASTLE)
    {
        for (const STalkKey& key : CASTLE_QUESTIONS)
            if (dwSubject & key.dwBit)
                return PERSON_GetTextIndex(key.pKey);
        return PERSON_GetTextIndex(GENETIC);
    }
    // A ninja may raise any of the nation's problems, and falls back on a text where the nation
    // mode would give 0.
    if (dwMode & MODE_NINJA)
        return AskFirst(dwSubject, NATION_TALK_ORDER, GENETIC);
    if (dwMode & MODE_PERSONAL)
        return GetPersonalTalkText();
    return PERSON_GetTextIndex(GOOD_DAY);
}

int32_t CPerson::GetPersonalTalkText() const
{
    // Draws 1 to 9 pick from this table, so its length, the bounds of the draw and the tests for
    // 10 and 11 belong together. The first entry is an empty key, and the lookup decides what that
    // yields.
    static const char* const KEYS[] = {
        "",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_AT_YOUR_SERVICE",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_BORING",
        GOOD_DAY,
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_YES",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_HOST_FESTIVAL",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_FROWN",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_POWERFUL",
        "LOCALTEXT_CMN_TALK_Q_PERSONAL_NOTHING_NEW",
    };
    const int32_t r = DrawForTalk(1, 12);
    if (r <= 9)
        return PERSON_GetTextIndex(KEYS[r - 1]);
    // The culture code is checked before it indexes the table; codes outside 1 to 9 get the
    // ordinary greeting.
    if (r == 10)
        return PERSON_GetTextIndex(m_nCulture >= 1 && m_nCulture <= 9 ? CULTURE_KEYS[m_nCulture - 1] : GOOD_DAY);
    const CPersonWorld* pWorld = GetWorld();
    if (r == 11)
    {
        static const char* const PHILOSOPHIES[] = {"LOCALTEXT_CMN_TALK_PHILOSOPHY_SHINTOISM",
                                                   "LOCALTEXT_CMN_TALK_PHILOSOPHY_AGRAGARIANISM",
                                                   "LOCALTEXT_CMN_TALK_PHILOSOPHY_CHRISTIAN"};
        // -1 marks that there is no castle to ask, and the range test below turns it into the
        // fallback along with unknown codes.
        const int32_t nCode = pWorld && m_pBaseCity ? pWorld->GetCastlePhilosophy(m_nBaseCityID) : -1;
        return PERSON_GetTextIndex(nCode >= 0 && nCode <= 2 ? PHILOSOPHIES[nCode] : GENETIC);
    }
    // What is left, a draw of 12, is talk about the ruler.
    const CPerson* pRuler = pWorld ? pWorld->GetRuler(m_nNationID, false) : nullptr;
    if (!pRuler)
        return PERSON_GetTextIndex(GOOD_DAY);
    // Tested before the age, so an unmarried ruler over 60 is still teased for being single.
    if (pRuler->m_nSpouseID <= 0)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_Q_PERSONAL_HAVING_FUN_BEING_SINGLE");
    if (GetCurrentYear() - pRuler->m_nBirthYear > 60)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_Q_PERSONAL_WATCH_THE_WEATHER");
    return PERSON_GetTextIndex(GOOD_DAY);
}

// Picks one complaint by this order, which is not that of the bit values: 0x10000000 stands before
// 0x20 and before 0x200000 to 0x8000000. Flags of 0x10000020 thus give 0x10000000. No flag gives
// 0.
DWORD CPerson::SelectComplaint(DWORD dwComplaints)
{
    for (DWORD dwBit : {0x1u,      0x2u,       0x4u,       0x8u,       0x10u,       0x40u,   0x80u,     0x100u,
                        0x200u,    0x400u,     0x800u,     0x1000u,    0x2000u,     0x4000u, 0x8000u,   0x10000u,
                        0x20000u,  0x40000u,   0x80000u,   0x100000u,  0x10000000u, 0x20u,   0x200000u, 0x400000u,
                        0x800000u, 0x1000000u, 0x2000000u, 0x4000000u, 0x8000000u})
        if (dwComplaints & dwBit)
            return dwBit;
    return 0;
}

int32_t CPerson::GetComplaintText(DWORD dwComplaint)
{
    // True when none of the masked edition bits is set; it chooses between the two sets of keys
    // below.
    const bool bJusk = (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
    DWORD dwRecorded = dwComplaint;
    const char* pKey = nullptr;
    // Tested by bit rather than by value, so a mask of several complaints works too: 0x200000 goes
    // before 0x800, and that before 0x10000000.
    if (dwComplaint & 0x200000)
    {
        dwRecorded = 0x200000;
        pKey = bJusk ? "LOCALTEXT_Jusk_EVENTS_GENERAL_INFO_EVIL_FACTOR_COMPLAIN"
                     : "LOCALTEXT_STD_EVENTS_GENERAL_INFO_EVIL_FACTOR_COMPLAIN";
    }
    else if (dwComplaint & 0x800)
    {
        dwRecorded = 0x800;
        pKey = bJusk ? "LOCALTEXT_Jusk_CMN_TALK_C_NOT_ENOUGH_REWARD" : "LOCALTEXT_STD_TALK_C_NOT_ENOUGH_REWARD";
    }
    else if (dwComplaint & 0x10000000)
    {
        dwRecorded = 0x10000000;
        pKey = bJusk ? "LOCALTEXT_CMN_TALK_C_WEAK_RULER" : "LOCALTEXT_STD_TALK_C_WEAK_RULER";
    }
    else
        pKey = bJusk ? "LOCALTEXT_Jusk_CMN_TALK_C_GENETIC_COMPLAIN" : "LOCALTEXT_STD_TALK_C_GENERIC_COMPLAIN";
    // Asking for the text also records the complaint as voiced, so call this only when it is
    // really spoken. A complaint with its own text is recorded as that single bit; with the
    // general text the whole value is recorded.
    m_Memory.AddVoicedComplaint(static_cast<int32_t>(dwRecorded));
    return PERSON_GetTextIndex(pKey);
}

int32_t CPerson::GetStrategyTalkText(int32_t nTopic)
{
    // Topics count from 1. Anything outside the table gets a text of its own instead of an index
    // out of range.
    if (nTopic < 1 || nTopic > 14)
        return PERSON_GetTextIndex("LOCALTEXT_CMN_TALK_Q_PERSONAL__BACK_TO_WORK");
    return PERSON_GetTextIndex((std::string("LOCALTEXT_CMN_TALK_STRATEGY_") + STRATEGY_WORDS[nTopic - 1]).c_str());
}
