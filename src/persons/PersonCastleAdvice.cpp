// The advice of the ninja editions' advisors on the castle where they are: the castle's own
// diagnosis picks the problem (unless one is asked about), and the castle's taxes, food, happiness,
// buildings and the ministers who answer for them pick what to do about it. A problem with nothing
// to be done passes on to the next; with none left he turns to the campaign's strategy topics.
#include "persons/AdviceTexts.h"
#include "persons/CastleStanceBits.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonTalkText.h"

#include "castles/CastleSituationBits.h"

#include <string>
#include <utility>

namespace
{
// Turns the figures of one castle into the key of an advice text. CPerson::GetCastleAdviceTalkText
// fetches the figures and settles the subject, AdviceFor goes through the subject's problem bits
// in a fixed order, and a helper for the problem runs its own tests, where the first that holds
// decides. An empty key travels back up as "nothing to advise" and lets the next problem, or in
// the end a strategy topic, have its turn. The helpers keep no state, so the order of the tests is
// the whole of the priority.
constexpr double CASTLE_ADVICE_HIGH_TAX = 0.15;
constexpr double WELL_FED = 0.9;
// Measures happiness and also the advisor's charisma. Both comparisons are strict: at a happiness
// of exactly 50 the income advice will not raise the tax, and no helper asks for more security on
// that account.
constexpr int32_t CONTENT = 50;
constexpr double FULL_BUDGET = 0.9;
// Below this a change of philosophy is worth advising; above it the spiritual advice looks at the
// library's budget instead. A factor of exactly 1.25 leads to neither.
constexpr double PHILOSOPHY_GOOD = 1.25;
constexpr double WEAK_MINISTRY = 0.5;
constexpr int32_t MASTER_POLITICIAN = 90;
const std::string CASTLE_ADVICE = "LOCALTEXT_CMN_TALK_A_CASTLE_";

using SFigures = SCastleAdviceFigures;

// The key of an advice on the castle; an empty key is no advice.
std::string Castle(const std::string& word)
{
    return CASTLE_ADVICE + word;
}

// The first of the two ministers who is no master of politics and less able than the advisor:
// his replacement is the advice; none when neither is.
std::string ReplaceMinister(const CPerson& adviser, const CPerson* pFirst, const char* pFirstWord,
                            const CPerson* pSecond, const char* pSecondWord)
{
    // The pairs are tried in the order given, so the prime minister comes before the specialist.
    // With an advisor of skill 80, a first minister of 85 is passed over and a second of 70 is
    // named. With an advisor of 95, a minister of 90 still stays, being no longer below
    // MASTER_POLITICIAN. A null minister is skipped.
    for (const auto& [pMinister, pWord] : {std::make_pair(pFirst, pFirstWord), std::make_pair(pSecond, pSecondWord)})
        if (pMinister && pMinister->m_nPoliticalSkill < MASTER_POLITICIAN &&
            pMinister->m_nPoliticalSkill < adviser.m_nPoliticalSkill)
            return Castle(std::string(pWord) + (pMinister->m_bMale ? "" : "_FEMALE"));
    return {};
}

std::string FoodAdvice(const SFigures& f, double dNationalTax)
{
    // The higher of two high taxes is blamed: local 0.20 against national 0.18 lowers the local
    // tax, while 0.20 against 0.25, or two equal rates, falls to the national test below.
    if (f.dLocalTax > CASTLE_ADVICE_HIGH_TAX && f.dLocalTax > dNationalTax)
        return Castle("REDUCE_LOCAL_TAX");
    if (dNationalTax > CASTLE_ADVICE_HIGH_TAX)
        return Castle("REDUCE_NATIONAL_TAX");
    if (!f.bSecure)
        return Castle("INCREASE_SECURITY_ARMY");
    if (f.abLacking[SFigures::LIBRARY])
        return Castle("BUILD_LIBRARY_FOR_PRODUCTION");
    // With taxes, security and library in order and the philosophy already good, the key is empty
    // and AdviceFor goes on to the next problem.
    return f.dPhilosophyFactor < PHILOSOPHY_GOOD ? Castle("CHANGE_PHILOSOPHY_FOR_PRODUCTION") : std::string();
}

// Every path gives a key, so an income problem ends the search in AdviceFor. More tax is advised
// only where the people are both well fed and content.
std::string IncomeAdvice(const CPerson& adviser, const SFigures& f)
{
    if (f.dFoodRatio > WELL_FED && f.nHappiness > CONTENT)
        return Castle("INCREASE_LOCAL_TAX");
    // Gold has to exceed the cost; a castle with exactly the price of a market is told to save.
    if (f.abLacking[SFigures::MARKET])
        return Castle(f.nGold > f.nMarketCost ? "BUILD_MARKET" : "REDUCE_EXPENSE");
    // A weak ministry is dealt with before the market's budget. When neither minister can be
    // replaced the advice is trade, whatever that budget is.
    if (f.dEconomyFactor < WEAK_MINISTRY)
    {
        const std::string key =
            ReplaceMinister(adviser, f.pPrimeMinister, "ASK_REPLACE_PM", f.pEconomyMinister, "ASK_REPLACE_EM");
        return key.empty() ? Castle("INCREASE_TRADE") : key;
    }
    return Castle(f.adBudgetRatio[SFigures::MARKET] < FULL_BUDGET ? "INCREASE_MARKET_BUDGET" : "INCREASE_TRADE");
}

std::string EntertainmentAdvice(const CPerson& adviser, const SFigures& f)
{
    if (f.abLacking[SFigures::ARENA])
        return Castle("BUILD_ARENA");
    if (f.adBudgetRatio[SFigures::ARENA] < FULL_BUDGET)
        return Castle("INCREASE_ARENA_BUDGET");
    // The philosophy is brought up only by an advisor with charisma above 50 or in a castle with
    // the far-defence stance. A lacking library is then asked for before the change itself.
    if ((adviser.m_nCharisma > CONTENT || (f.dwStance & STANCE_FAR_DEFENCE)) && f.dPhilosophyFactor < PHILOSOPHY_GOOD)
        return Castle(f.abLacking[SFigures::LIBRARY] ? "BUILD_LIBRARY_FOR_SPIRITUAL"
                                                     : "CHANGE_PHILOSOPHY_FOR_SPIRITUAL");
    return f.nHappiness < CONTENT ? Castle("INCREASE_SECURITY_ARMY") : std::string();
}

std::string SpiritualAdvice(const SFigures& f)
{
    if (f.abLacking[SFigures::LIBRARY])
        return Castle("BUILD_LIBRARY_FOR_SPIRITUAL");
    // With the library's budget at 0.8, a factor of 1.3 asks for more budget, but 1.1 asks for a
    // new philosophy, unless the castle has the attack stance.
    if (f.dPhilosophyFactor > PHILOSOPHY_GOOD && f.adBudgetRatio[SFigures::LIBRARY] < FULL_BUDGET)
        return Castle("INCREASE_LIBRARY_BUDGET");
    if (!(f.dwStance & STANCE_ATTACK) && f.dPhilosophyFactor < PHILOSOPHY_GOOD)
        return Castle("CHANGE_PHILOSOPHY_FOR_SPIRITUAL");
    return f.nHappiness < CONTENT ? Castle("INCREASE_SECURITY_ARMY") : std::string();
}

std::string CultureAdvice(const CPerson& adviser, const SFigures& f)
{
    if (f.abLacking[SFigures::LIBRARY])
        return Castle("BUILD_LIBRARY_FOR_CULTURE");
    if (f.adBudgetRatio[SFigures::LIBRARY] < FULL_BUDGET)
        return Castle("INCREASE_LIBRARY_BUDGET");
    // The result may be empty, when both ministers are missing or good enough; the trade problem
    // can then still be answered.
    if (f.dCultureFactor < WEAK_MINISTRY)
        return ReplaceMinister(adviser, f.pPrimeMinister, "ASK_REPLACE_PM", f.pCultureMinister, "ASK_REPLACE_CM");
    return {};
}

std::string TradeAdvice(const SFigures& f)
{
    // Unlike the income advice, this does not weigh the castle's gold against the market's cost.
    if (f.abLacking[SFigures::MARKET])
        return Castle("BUILD_MARKET");
    return Castle(f.adBudgetRatio[SFigures::MARKET] < FULL_BUDGET ? "INCREASE_MARKET_BUDGET" : "INCREASE_TRADE");
}

// The advice for the problems of the word, the first that gives one.
std::string AdviceFor(const CPerson& adviser, const SFigures& f, DWORD dwSubject, double dNationalTax)
{
    // The order of the tests ranks the problems when the word holds several bits. Food,
    // entertainment, spiritual and culture can come back empty and pass on; the others return at
    // once and hide whatever stands below them.
    std::string key;
    if ((dwSubject & CASTLE_SITUATION_PEOPLE_NEED_FOOD) && !(key = FoodAdvice(f, dNationalTax)).empty())
        return key;
    if (dwSubject & CASTLE_SITUATION_ARMY_SUPPLY_TOO_LOW)
        return Castle("INCREASE_SUPPLY");
    if (dwSubject & CASTLE_SITUATION_ARMY_RESERVE_TOO_LOW)
        return Castle("INCREASE_RESERVE");
    if (dwSubject & CASTLE_SITUATION_NEED_TO_PAY_SALARY)
        return Castle(f.dFoodRatio > WELL_FED ? "INCREASE_LOCAL_TAX" : "ASK_AID_FROM_CAPITAL");
    if (dwSubject & CASTLE_SITUATION_INCOME_TOO_LOW)
        return IncomeAdvice(adviser, f);
    if ((dwSubject & CASTLE_SITUATION_PEOPLE_NEED_ENTERTAINMENT) && !(key = EntertainmentAdvice(adviser, f)).empty())
        return key;
    if ((dwSubject & CASTLE_SITUATION_PEOPLE_NEED_SPIRITUAL) && !(key = SpiritualAdvice(f)).empty())
        return key;
    if ((dwSubject & CASTLE_SITUATION_CULTURE_TOO_LOW) && !(key = CultureAdvice(adviser, f)).empty())
        return key;
    if (dwSubject & CASTLE_SITUATION_TRADE_TOO_LOW)
        return TradeAdvice(f);
    return {};
}
} // namespace

int32_t CPerson::GetCastleAdviceTalkText(DWORD dwSubject, DWORD dwMode) const
{
    SFigures figures;
    const CNation* pNation = GetNation();
    // The order guards the call: the figures are asked for only with a campaign and a nation, and
    // are read below only when this is true.
    const bool bAtCastle = m_pCampaign && pNation && m_pCampaign->GetCastleAdviceFigures(*this, figures);
    if (bAtCastle)
    {
        // A subject given by the caller is used as it is, even if the castle's own diagnosis does
        // not show that problem.
        if (dwSubject == 0)
            dwSubject = SelectTalkSubject(figures.dwProblems, dwMode);
        const std::string key = AdviceFor(*this, figures, dwSubject, m_pCampaign->GetNationalTax(*pNation));
        if (!key.empty())
            return PERSON_GetTextIndex(key.c_str());
    }
    // Taking a topic removes it from the campaign's queue, so this must stay behind the castle's
    // advice, or topics would be used up without being spoken. A 0 means an empty queue and leads
    // to the generic text.
    if (const int32_t nTopic = m_pCampaign ? m_pCampaign->TakeStrategyTopic() : 0)
        return GetStrategyTalkText(nTopic);
    return PERSON_GetTextIndex(GENERIC);
}
