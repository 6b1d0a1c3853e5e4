// The advice of the ninja editions' advisors: on his nation's situation he speaks plainly, from
// the problem in front of him and his own character; on anything else he turns to the campaign's
// strategy topics or says what everybody says.
#include "persons/AdviceTexts.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/PersonTalkText.h"

#include "nations/NationSituationBits.h"

#include <string>

namespace
{
constexpr DWORD MODE_NATION_ADVICE = 0x2;
constexpr DWORD MODE_CASTLE_ADVICE = 0x4;
constexpr DWORD MODE_MINISTER = 0x80 | 0x40 | 0x20;
constexpr double NATION_ADVICE_HIGH_TAX = 0.05;
// The popular persons he weighs: at most five, at most three of a castle.
constexpr int32_t POPULAR_WEIGHED = 5;
constexpr int32_t POPULAR_PER_CASTLE = 3;
const std::string NATION_ADVICE = "LOCALTEXT_CMN_TALK_A_";

int32_t Nation(const char* pWord)
{
    return PERSON_GetTextIndex((NATION_ADVICE + pWord).c_str());
}

// The strategy topic the campaign has waiting, else what everybody says.
int32_t Fallback(const CPerson& person)
{
    if (const int32_t nTopic = person.m_pCampaign ? person.m_pCampaign->TakeStrategyTopic() : 0)
        return CPerson::GetStrategyTalkText(nTopic);
    return PERSON_GetTextIndex(GENERIC);
}

// A ruler of little popularity: lead an army in war, else, for an advisor of little honour, rid
// him of the least loyal of the popular persons when that one is no more loyal than the advisor.
int32_t RulerPopularityAdvice(const CPerson& person, const CNation& nation)
{
    if (person.m_pCampaign->IsNationAtWar(nation))
        return Nation("ASK_RULE_TO_LEAD_AN_ARMY");
    if (person.m_nHonour >= 50)
        return Nation("GENETIC");
    CPersonList popular;
    person.m_pCampaign->CollectMostPopularPersons(nation, POPULAR_WEIGHED, POPULAR_PER_CASTLE, popular);
    popular.SortByLoyaltyDesc();
    const CPerson* pRival = popular.GetAt(popular.GetCount());
    if (!pRival || pRival->m_nLoyalty > person.m_nLoyalty)
        return Nation("GENETIC");
    return Nation(pRival->m_bMale ? "KILL_THE_POPULAR_GUY" : "KILL_THE_POPULAR_FEMALE");
}

int32_t NationAdvice(const CPerson& person, const CNation& nation, DWORD dwSubject, DWORD dwMode)
{
    const double dTax = person.m_pCampaign->GetNationalTax(nation);
    if ((dwSubject & NATION_SITUATION_CAPITAL_IN_DANGER) && person.m_nIntelligence > 30)
        return Nation("CALL_LOCAL_ARMIES_TO_HELP_CAPITAL");
    if (dwSubject & NATION_SITUATION_MANY_RIOTS)
        return Nation("SEND_ARMIES_TO_STOP_REVOLTING");
    if (dwSubject & NATION_SITUATION_ARMY_LOW_SUPPLY)
        return Nation("INCREASE_ARMY_SUPPLIES");
    if (dwSubject & NATION_SITUATION_PERSONNEL_POOR_LOYALTY)
    {
        if (person.m_nCharisma < 50 && person.m_nIntelligence < 50)
            return Nation("EXECUTE_UNLOYAL_PERSONS");
        return Nation(person.m_nHonour < 50 ? "GIVE_GIFT_FOR_TEMP_LOYALTY" : "TRY_TO_SATISFY_PERSONNEL_DEMANDS");
    }
    if (dwSubject & NATION_SITUATION_INCOME_TOO_LOW)
    {
        if (person.m_nIntelligence < 30)
            return Nation("INCREASE_BUDGET_IN_MARKET");
        return Nation(person.m_nCharisma > 50 && dTax > NATION_ADVICE_HIGH_TAX ? "REDUCE_NATIONAL_TAX"
                                                                               : "LEAVE_GOLD_FOR_PEOPLE_TO_INVEST");
    }
    if (dwSubject & NATION_SITUATION_LOCAL_ARMY_WEAK)
        return Nation(person.m_nIntelligence < 50 && dTax > NATION_ADVICE_HIGH_TAX ? "REDUCE_NATIONAL_TAX"
                                                                                   : "ASK_CASTLES_TO_BUILD_MORE_ARMY");
    if (dwSubject & NATION_SITUATION_CENTRAL_ARMY_WEAK)
    {
        const bool bBuild = person.m_pCampaign->NeedsImperialArmies(nation, person.GetAggressiveness());
        return Nation(bBuild ? "BUILD_MORE_IMPERIAL_ARMIES" : "RAISE_NATIONAL_TAX");
    }
    if (dwSubject & (NATION_SITUATION_PARTY_TOO_POWERFUL | NATION_SITUATION_PARTY_HAS_CONFLICT))
        return Nation("GENETIC");
    if (dwSubject & NATION_SITUATION_PEOPLE_UNHAPPY)
    {
        if (person.m_nAmbition < 50)
            return Nation("MAKE_MORE_ARENA");
        return Nation(person.m_nTrait6 > 50 ? "CHANGE_TO_A_HAPPIER_PHILOSOPHY" : "ASK_CASTLES_TO_BUILD_MORE_ARMY");
    }
    if (dwSubject & NATION_SITUATION_RULER_LOW_POPULARITY)
        return RulerPopularityAdvice(person, nation);
    if (dwSubject & NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR)
        return Nation("EXECUTE_UNLOYAL_PALACE_PERSONNEL");
    // A minister with nothing pressing turns to the strategy the campaign has waiting.
    if ((dwMode & MODE_MINISTER) && person.m_pCampaign)
        if (const int32_t nTopic = person.m_pCampaign->TakeStrategyTopic())
            return CPerson::GetStrategyTalkText(nTopic);
    return Nation("GENETIC");
}
} // namespace

int32_t CPerson::GetNationAdviceTalkText(DWORD dwSubject, DWORD dwMode) const
{
    const CNation* pNation = GetNation();
    // A child, or the ruler's own spouse, gives no advice.
    if (!pNation || IsChild(true) || m_nSpouseID == m_pCampaign->GetRulerID(*pNation))
        return 0;
    if (dwMode & MODE_NATION_ADVICE)
        return NationAdvice(*this, *pNation, dwSubject, dwMode);
    if (dwMode & MODE_CASTLE_ADVICE)
        return GetCastleAdviceTalkText(dwSubject, dwMode);
    return Fallback(*this);
}
