// The diagnosis of a nation's problems: its castles, armies, people, officials and neighbours are
// condensed into the problem bits of the situation word, which the nation's policies and its
// advisors read until its next turn. Each test raises its bit, withdraws it, or (between its two
// limits) leaves it as it was, so that a problem is not reported and forgotten by turns.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationEditions.h"
#include "nations/NationList.h"
#include "nations/NationSituationBits.h"

#include "persons/Person.h"
#include "persons/PersonList.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <cmath>
#include <vector>

namespace
{
// TestCapital measures hostile strength within this radius in the ordinary editions and within the
// wider FAR_THREAT in Jusk and Yarv.
constexpr int32_t NEAR_THREAT = 300;
constexpr int32_t FAR_THREAT = 1350;
constexpr int32_t REBEL_LOYALTY_LIMIT = 59;
constexpr int32_t FEW_CASTLES = 5;
constexpr int64_t ARMY_BALANCE_FLOOR = 2000;
constexpr int32_t POPULAR_PERSONS = 5;
constexpr int32_t DISLOYAL = 50;
constexpr int32_t MARRIAGE_AGE = 45;
// CollectMostPopularPersons passes over a person who holds even one of these jobs, unless the
// caller asks for officials too.
constexpr DWORD JOBS_OF_OFFICIALS = 0x4740;

// Raises the bit when bRaise holds, else withdraws it when bWithdraw holds, else leaves it.
void Grade(DWORD& dwWord, DWORD dwBit, bool bRaise, bool bWithdraw)
{
    // Raising is asked first and wins where both conditions hold. A caller that passes true for
    // bWithdraw therefore gets a bit that follows bRaise exactly, with no middle range in which
    // the old state survives.
    if (bRaise)
        dwWord |= dwBit;
    else if (bWithdraw)
        dwWord &= ~dwBit;
}

// Keeps the list at most nMax long, most popular first.
void KeepIfPopular(CPersonList& list, CPerson* pPerson, int32_t nMax)
{
    // A full list takes a newcomer only in place of its last entry, and a tie keeps the one
    // already there: against a last entry of popularity 40, a person of 40 is turned away and one
    // of 41 gets in.
    if (list.GetCount() >= nMax)
    {
        CPerson* pLast = list.GetAt(list.GetCount());
        if (!pLast || pPerson->GetPopularity() <= pLast->GetPopularity())
            return;
        list.Remove(pLast, false);
    }
    list.InsertByPopularityDesc(pPerson);
}

// What every test reads: the castles, the office holders, the person in charge's weight.
struct SDiagnosis
{
    SDiagnosis(const CNation& nationIn, CNationCampaign& campaignIn) : nation(nationIn), campaign(campaignIn) {}

    // Both are references, so a diagnosis must not outlive the nation and the campaign it was
    // built from.
    const CNation& nation;
    CNationCampaign& campaign;
    // The weight that scales the limits of the tests. It stays 1.0 except in Jusk and Yarv, where
    // DiagnoseProblems puts in the aggressiveness of the person in charge.
    double w = 1.0;
    SNationCastleFigures figures;
    CIntList castles;
    // Filled only when the nation has a capital. A person holding two of the offices stands here
    // twice and counts twice in the tests.
    std::vector<const CPerson*> officials;
    bool bCapital = false;
};

void TestCapital(const SDiagnosis& d, DWORD& dwWord)
{
    if (!d.bCapital)
    {
        // Without a capital nothing can be in danger, so the bit is withdrawn before m_nCapitalID
        // is used.
        dwWord &= ~NATION_SITUATION_CAPITAL_IN_DANGER;
        return;
    }
    const int32_t nRadius = IsJuskOrYarv() ? FAR_THREAT : NEAR_THREAT;
    const double dThreat =
        static_cast<double>(d.campaign.GetHostileStrengthNear(d.nation, d.nation.m_nCapitalID, nRadius)) * d.w;
    // The two conditions are opposites, so this bit is decided afresh at each diagnosis. A threat
    // exactly equal to the castle's strength is not yet a danger.
    const bool bDanger = dThreat > d.campaign.GetCastleEffectiveStrength(d.nation.m_nCapitalID);
    Grade(dwWord, NATION_SITUATION_CAPITAL_IN_DANGER, bDanger, !bDanger);
}

void TestCastles(const SDiagnosis& d, DWORD& dwWord)
{
    const int32_t k = d.figures.nCastles;
    // A nation without castles has no share of rioting ones; the test keeps the division from zero
    // and leaves the bit as it was.
    if (k > 0)
    {
        const double r = static_cast<double>(d.figures.nRioting) / k;
        // With w = 1.0 and ten castles, four rioting raise the bit, none rioting withdraws it, and
        // two leave it as it stood.
        Grade(dwWord, NATION_SITUATION_MANY_RIOTS, r > 0.3 * d.w, r < 0.1 * d.w);
    }
    const int32_t x = d.figures.nShortOfGold;
    // The third is a whole-number division, and one castle short of gold is never enough. Of 4
    // castles (4 / 3 = 1) two must be short, of 7 castles (7 / 3 = 2) three.
    const bool bPoor = x > k / 3 && x >= 2;
    Grade(dwWord, NATION_SITUATION_INCOME_TOO_LOW, bPoor, !bPoor);
    if (d.figures.nPopulation > 0)
    {
        // Dividing the weighted sum by the population gives the happiness per head, so large
        // castles weigh more than small ones. With w = 0.5, a mean below 25 raises the bit, one
        // above 30 withdraws it, and 27 leaves it alone.
        const double m = d.figures.dWeightedHappiness / static_cast<double>(d.figures.nPopulation);
        Grade(dwWord, NATION_SITUATION_PEOPLE_UNHAPPY, m<50.0 * d.w, m> 60.0 * (1.0 - d.w));
    }
}

void TestLoyalty(const SDiagnosis& d, DWORD& dwWord)
{
    // The capital is judged by its office holders, each other castle by its best leader. A castle
    // without a leader adds nobody, and so does not lower the share of rebels.
    std::vector<const CPerson*> tested;
    for (int32_t nCastleID : d.castles)
    {
        if (nCastleID == d.nation.m_nCapitalID)
            tested.insert(tested.end(), d.officials.begin(), d.officials.end());
        else if (const CPerson* pLeader = d.campaign.GetCastleBestLeader(nCastleID))
            tested.push_back(pLeader);
    }
    int32_t nRebels = 0;
    for (const CPerson* pPerson : tested)
        nRebels += pPerson->DecideToRebel(nullptr, REBEL_LOYALTY_LIMIT, false, true) ? 1 : 0;
    // The check for an empty list comes first to keep the division from zero, and with nobody to
    // test the bit is withdrawn. Of ten persons, four ready to rebel raise it and three do not.
    const bool bPoor = !tested.empty() && static_cast<double>(nRebels) / static_cast<double>(tested.size()) > 0.3;
    Grade(dwWord, NATION_SITUATION_PERSONNEL_POOR_LOYALTY, bPoor, !bPoor);
}

void TestArmyBalance(const SDiagnosis& d, DWORD& dwWord)
{
    // With five castles or fewer the balance between castle troops and field armies is not judged,
    // and both bits are withdrawn.
    if (d.figures.nCastles <= FEW_CASTLES)
    {
        dwWord &= ~(NATION_SITUATION_LOCAL_ARMY_WEAK | NATION_SITUATION_CENTRAL_ARMY_WEAK);
        return;
    }
    const double o = static_cast<double>(d.figures.nCastleArmyStrength);
    const double f = static_cast<double>(d.campaign.GetArmiesStrength(d.nation.m_listArmies));
    // When both sides are this small their ratio says little, so the two bits stay as they were.
    // One side above the floor is enough for the comparison to go on.
    if (f <= ARMY_BALANCE_FLOOR && o <= ARMY_BALANCE_FLOOR)
        return;
    // Here o is the strength in the castles and f that of the nation's armies. With w = 0.5 and o
    // = 2000, the castles count as weak once f passes 3000 and no longer once f is below 2000. The
    // next line weighs the armies in the same way, but by a factor of 5.
    Grade(dwWord, NATION_SITUATION_LOCAL_ARMY_WEAK, 3.0 * o * d.w < f, f < 2.0 * o * (1.0 - d.w));
    Grade(dwWord, NATION_SITUATION_CENTRAL_ARMY_WEAK, 5.0 * f * d.w < o, o < 2.0 * f * (1.0 - d.w));
}

void TestRuler(const SDiagnosis& d, DWORD& dwWord)
{
    const CPerson* pRuler = d.nation.GetRulerNoCheck();
    // Without a ruler only his popularity goes unjudged; the officials are still examined below.
    if (pRuler)
    {
        CPersonList popular;
        // The limit for each castle equals the limit for the whole nation, so five favourites
        // living in one castle are all found. The ruler may be among them and then counts in the
        // average he is measured against.
        d.nation.CollectMostPopularPersons(popular, POPULAR_PERSONS, POPULAR_PERSONS, true, true);
        if (popular.GetCount() > 0)
        {
            int64_t nSum = 0;
            for (const CPerson* pPerson : popular)
                nSum += pPerson->GetPopularity();
            // The average is cut to a whole number before the conversion: a sum of 299 over five
            // persons gives 59.
            const double a = static_cast<double>(nSum / popular.GetCount());
            const double p = pRuler->GetPopularity();
            // DiagnoseProblems runs this test only where w is 1.0. With an average of 60, a ruler
            // at 59 raises the bit and one at 60 withdraws it.
            Grade(dwWord, NATION_SITUATION_RULER_LOW_POPULARITY, p<d.w * a, p>(1.5 - d.w) * a);
        }
    }
    const auto n = static_cast<int32_t>(d.officials.size());
    // Three officials or fewer are too small a circle to judge, and the bit about traitors keeps
    // its former state.
    if (n <= 3)
        return;
    int32_t nLoyalty = 0;
    int32_t nDisloyal = 0;
    for (const CPerson* pPerson : d.officials)
    {
        nLoyalty += pPerson->m_nLoyalty;
        nDisloyal += pPerson->m_nLoyalty < DISLOYAL ? 1 : 0;
    }
    const double a = static_cast<double>(nLoyalty / n);
    const double q = static_cast<double>(nDisloyal) / n;
    const double v = 1.0 - d.w;
    Grade(dwWord, NATION_SITUATION_RULER_SURROUNDED_BY_TRAITOR, a < 50.0 * v || q > 0.7 * v,
          a > 70.0 * v || q < 0.5 * v);
}

void TestNeighbours(const SDiagnosis& d, DWORD& dwWord)
{
    CNationList allies;
    CNationList neutrals;
    CNationList enemies;
    const CNationList& nations = d.campaign.GetNationList();
    nations.CollectByRelationLevel(allies, &d.nation, RELATION_MILITARY_ALLY);
    nations.CollectByRelationLevel(neutrals, &d.nation, RELATION_NEUTRAL);
    nations.CollectByRelationLevel(enemies, &d.nation, RELATION_AT_WAR);
    // With true as the withdrawing condition the bit simply mirrors whether there is an ally; the
    // neutrals below are handled alike.
    Grade(dwWord, NATION_SITUATION_HAVE_ALLIES, allies.GetCount() > 0, true);
    dwWord &= ~NATION_SITUATION_ALLIES_ALLIED_WITH_ENEMY;
    Grade(dwWord, NATION_SITUATION_HAVE_ONLY_POTENTIAL_ALLIES, neutrals.GetCount() > 0, true);
    // If no strongest enemy is found, the bit about a common enemy is left untouched.
    if (const CNation* pStrongest = enemies.FindStrongest(d.nation.m_nID))
    {
        bool bCommon = false;
        for (const CNation* pNeutral : neutrals)
            bCommon = bCommon || pNeutral->GetRelationLevel(pStrongest) == RELATION_FRIEND_OF_ENEMY;
        Grade(dwWord, NATION_SITUATION_HAVE_POTENTIAL_COMMON_ENEMY, bCommon, true);
    }
    // An ally's own ally that is at war with it splits the alliance.
    dwWord &= ~NATION_SITUATION_ALLIES_AT_WAR;
    for (const CNation* pAlly : allies)
        for (int32_t nOtherID : pAlly->m_setMilitaryTreaties)
        {
            // A treaty may name a nation the list does not find; such an id is passed over.
            const CNation* pOther = nations.FindByID(nOtherID);
            if (pOther && pOther->GetRelationLevel(pAlly) == RELATION_AT_WAR)
                dwWord |= NATION_SITUATION_ALLIES_AT_WAR;
        }
}

void TestMarriageCandidate(const SDiagnosis& d, DWORD& dwWord)
{
    // The bit is withdrawn first and raised by the first match, which also ends the search: an
    // adult woman without a spouse (-1), aged 44 at most.
    dwWord &= ~NATION_SITUATION_HAVE_MARRIAGE_CANDIDATE;
    SNationPersonFilter filter;
    filter.bAdultsOnly = true;
    CPersonList persons;
    d.campaign.CollectCastlePersons(d.nation, persons, filter);
    const int32_t nYear = d.campaign.GetCurrentDate().GetYear();
    for (const CPerson* pPerson : persons)
        if (!pPerson->m_bMale && pPerson->m_nSpouseID == -1 && pPerson->GetAge(nYear) < MARRIAGE_AGE)
        {
            dwWord |= NATION_SITUATION_HAVE_MARRIAGE_CANDIDATE;
            return;
        }
}
} // namespace

CPerson* CNation::GetPersonInCharge(bool bIncludeRuler) const
{
    // The null answer has a use: given to DiagnoseProblems, it makes that method hand back the
    // previous word unchanged.
    if (!m_pCampaignData || !HasCapital())
        return nullptr;
    SNationPersonFilter filter;
    filter.bWithVisitors = true;
    filter.bOnlyCapital = true;
    CPersonList persons;
    m_pCampaignData->CollectCastlePersons(*this, persons, filter);
    CPerson* pTaken = nullptr;
    for (CPerson* pPerson : persons)
    {
        if (!pPerson->IsPresentAtCastle(m_nCapitalID, false) || pPerson->IsVisitor() || !pPerson->IsAliveAdult() ||
            pPerson->m_nAwayState != 0 || pPerson->m_dwJob == PERSON_JOB_NINJA ||
            (!bIncludeRuler && (pPerson->m_dwJob & PERSON_JOB_RULER)))
            continue;
        if (!pTaken)
        {
            pTaken = pPerson;
            continue;
        }
        const int32_t nRank = pPerson->GetJobRank();
        const int32_t nTakenRank = pTaken->GetJobRank();
        // A clear lead in rank decides alone; otherwise a rank at least equal must come with more
        // popularity. Against a taken person of rank 20 and popularity 50, rank 31 always wins,
        // while rank 30 needs more than 50. A person of rank 30 and popularity 40 thus loses to
        // him if listed later but keeps the place if listed earlier, so the order of the list
        // matters.
        if (nRank > nTakenRank + 10 || (nRank >= nTakenRank && pPerson->m_nPopularity > pTaken->m_nPopularity))
            pTaken = pPerson;
    }
    return pTaken;
}

void CNation::CollectMostPopularPersons(CPersonList& out, int32_t nMax, int32_t nPerCastle, bool bIncludeOfficials,
                                        bool bIncludeRuler) const
{
    if (!m_pCampaignData)
        return;
    // The choice is made in two rounds, first the best of each castle, then the best of those, so
    // that nPerCastle limits how many one castle can send. The list passed in is not emptied:
    // persons already in it compete for the nMax places.
    CIntList castles;
    m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
    {
        SNationPersonFilter filter;
        filter.bWithVisitors = true;
        filter.nOnlyCastleID = nCastleID;
        CPersonList persons;
        m_pCampaignData->CollectCastlePersons(*this, persons, filter);
        CPersonList picks;
        for (CPerson* pPerson : persons)
            if (pPerson->IsAliveAdult() && (bIncludeOfficials || !(pPerson->m_dwJob & JOBS_OF_OFFICIALS)) &&
                (bIncludeRuler || !(pPerson->m_dwJob & PERSON_JOB_RULER)))
                KeepIfPopular(picks, pPerson, nPerCastle);
        for (CPerson* pPerson : picks)
            KeepIfPopular(out, pPerson, nMax);
    }
}

DWORD CNation::DiagnoseProblems(const CPerson* pInCharge, DWORD dwPrevious) const
{
    LOG_Message(25, "Entering CNation::DiagnoseProblems():\n");
    if (!pInCharge || !m_pCampaignData)
    {
        LOG_Message(25, "Leaving CNation::DiagnoseProblems() (1)\n");
        return dwPrevious;
    }
    SDiagnosis d(*this, *m_pCampaignData);
    d.w = IsJuskOrYarv() ? pInCharge->GetAggressiveness() : 1.0;
    m_pCampaignData->GetCastleFigures(m_nID, d.figures);
    m_pCampaignData->CollectCastleIDsOf(m_nID, d.castles);
    d.bCapital = HasCapital();
    if (d.bCapital)
        for (const CPerson* pHolder : {m_pPrimeMinister, m_pMinister2, m_pMinister3, m_pMinister4, m_pMinister5})
            if (pHolder)
                d.officials.push_back(pHolder);
    // The tests work on a copy of the previous word, which lets a bit between its limits survive
    // and passes on bits that no test touches. The nation is not changed; the caller gets the new
    // word as the result.
    DWORD dwWord = dwPrevious;
    TestCapital(d, dwWord);
    TestCastles(d, dwWord);
    TestLoyalty(d, dwWord);
    TestArmyBalance(d, dwWord);
    // In Jusk and Yarv the bits of these three tests stay as they came in.
    if (!IsJuskOrYarv())
    {
        TestRuler(d, dwWord);
        TestNeighbours(d, dwWord);
        TestMarriageCandidate(d, dwWord);
    }
    LOG_Message(25, "Leaving CNation::DiagnoseProblems() (2)\n");
    return dwWord;
}

// The last parameter has no name and no effect. If nobody is counted the result is 0.0, which a
// caller cannot tell from a true average of zero.
double CNation::GetAverageLoyalty(bool bAdultsOnly, bool bIncludeRulers, bool) const
{
    SNationPersonFilter filter;
    filter.bAdultsOnly = bAdultsOnly;
    CPersonList persons;
    CollectCastlePersons(persons, filter);
    int64_t nTotal = 0;
    int32_t nCount = 0;
    for (const CPerson* pPerson : persons)
    {
        if (!pPerson || (!bIncludeRulers && pPerson->IsRuler()))
            continue;
        nTotal += pPerson->m_nLoyalty;
        ++nCount;
    }
    return nCount > 0 ? static_cast<double>(nTotal) / nCount : 0.0;
}
