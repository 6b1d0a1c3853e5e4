// What the castles and territories of a campaign ask of it: the nations by id, the influence map's
// move costs and routes, the economy's national totals, and the person rules a castle applies.
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"
#include "campaign/IntClamp.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/MathHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// The nation's wealth stays within these bounds.
// An intelligence record: the spy bit of its flags, and the kinds of report it may hold.
constexpr DWORD REPORT_FLAG_SPY = 0x1;
constexpr DWORD REPORT_KINDS = 0x2 | 0x4 | 0x8;
} // namespace

// An unknown nation counts as not computer controlled, so callers need no check of the id first.
bool CCampaignData::IsNationComputerControlled(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation && pNation->IsComputerControlled();
}

double CCampaignData::GetNationalTaxRate(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->m_dNationalTax : 0.0;
}

// Only the first nation is checked here. The other is handed on as found, null included, and an
// unknown first nation gives RELATION_NONE.
int32_t CCampaignData::GetRelationLevel(int32_t nNationID, int32_t nOtherNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetRelationLevel(FindNation(nOtherNationID)) : RELATION_NONE;
}

bool CCampaignData::IsFriendOfEnemy(int32_t nNationID, int32_t nOtherNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    const CNation* pOther = FindNation(nOtherNationID);
    return pNation && pOther && pNation->IsFriendOfEnemy(pOther);
}

double CCampaignData::GetRulerPoliticalFactor(int32_t nNationID, int32_t nCategory) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetRulerPoliticalFactor(nCategory) : 0.0;
}

CPerson* CCampaignData::GetNationRuler(int32_t nNationID, bool bOnlyAvailable) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetRuler(bOnlyAvailable) : nullptr;
}

int32_t CCampaignData::GetPrimeMinisterID(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->GetPrimeMinisterID(false) : -1;
}

// Returns a list that belongs to this campaign and is kept between calls, so the caller must not
// delete it. An unknown nation gives null, while a nation without castles gives an empty list.
CCastleList* CCampaignData::GetNationCastles(int32_t nNationID)
{
    if (!FindNation(nNationID))
        return nullptr;
    // The first request for a nation makes an empty slot. The list sits behind a unique_ptr, so
    // its address stays the same when other nations are added to the map.
    std::unique_ptr<CCastleList>& pList = m_mapNationCastles[nNationID];
    if (!pList)
        pList = std::make_unique<CCastleList>();
    // Owners change during a turn, so the view is checked against the castles' owners; it is made
    // again only when they differ, so that a caller walking it is not disturbed by another asking.
    CCastleList owned;
    m_CastleList.CollectOfNation(nNationID, &owned);
    // Equal counts plus every owned castle found in the view mean the same set, whatever the
    // order. A view of castles 3 and 5 against owners' castles 3 and 7 has equal counts, but the
    // search for 7 fails and the view is made again. Positions in these lists start at 1.
    bool bSame = owned.GetCount() == pList->GetCount();
    for (int32_t i = 1; bSame && i <= owned.GetCount(); ++i)
        bSame = pList->FindByID(owned.GetAt(i)->m_nCastleID) == owned.GetAt(i);
    if (!bSame)
    {
        // The same list object is refilled, so pointers handed out earlier show the new owners
        // too. A loop still walking it at that moment would be disturbed.
        pList->RemoveAll(false);
        pList->AppendAll(owned);
    }
    return pList.get();
}

int32_t CCampaignData::GetMoveCost(int32_t nCastleID, const CPoint2i& ptTarget) const
{
    return m_InfluenceMap.GetMoveCost(nCastleID, m_PathMapInfo.WorldToCell(ptTarget));
}

int32_t CCampaignData::GetCastleAt(const CPoint2i& ptPoint) const
{
    return m_InfluenceMap.GetCastleIDAt(m_PathMapInfo.WorldToCell(ptPoint), false);
}

int32_t CCampaignData::GetPrestige(const CCastle& castle) const
{
    return castle.GetPrestige();
}

int32_t CCampaignData::GetSupplyScore(const CCastle& castle) const
{
    return castle.GetSupplyScore();
}

// The first term is widened to 64 bits so that the whole sum is taken without overflow before it
// is clamped to 32 bits.
int32_t CCampaignData::GetProduction(const CCastle& castle, int32_t nCategory) const
{
    return ClampToInt(int64_t{castle.GetOutput(nCategory)} + castle.GetOutputWithGovernor(nCategory) +
                      castle.GetDevelopmentBonus(nCategory));
}

void CCampaignData::ChangeCastleOwner(CCastle& castle, int32_t nNationID, double dLossFraction, bool bConquest)
{
    castle.ChangeOwnerNation(FindNation(nNationID), dLossFraction, bConquest);
}

DWORD CCampaignData::GetNationAbilities(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    return pNation ? pNation->m_dwActiveAbilities : 0;
}

bool CCampaignData::HasTradeTreaty(int32_t nNationID, int32_t nOtherNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    const CNation* pOther = FindNation(nOtherNationID);
    return pNation && pOther && pNation->HasTradeTreatyWith(pOther);
}

// Adds up the income of the nation's castles in 64 bits and clamps once at the end, so a large
// intermediate sum cannot wrap. An unknown nation yields 0.
int32_t CCampaignData::GetNationIncomeEstimate(int32_t nNationID, bool bWithTrade, double dFactor) const
{
    const CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return 0;
    int64_t nTotal = 0;
    for (CCastle* pCastle : m_CastleList)
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        if (pCastle->m_nCastleID != pNation->m_nCapitalID)
        {
            // Castles other than the capital work out their own income, with trade and the factor
            // passed on to them.
            nTotal += pCastle->GetTaxIncome(bWithTrade, dFactor);
            continue;
        }
        // The capital's own income answers with this estimate, so its share is taken here directly.
        pCastle->RefreshIncomePerHead();
        // Uses the income per head refreshed just above, so the order matters. With 0.5 per head,
        // 1001 people and factor 1.0 the product 500.5 is cut to 500. A market level of 20 and a
        // local tax rate of 0.1 then give (20 + 500) * 0.1 = 52.
        const double dHeads = std::trunc(pCastle->m_Resource.m_dIncomePerHead * pCastle->GetPopulation() * dFactor);
        nTotal += MATH_Round((pCastle->GetDevelopmentLevel(DEVELOPMENT_MARKET) + dHeads) * pCastle->m_dLocalTaxRate);
        // The capital's trade income is added whole, neither taxed nor scaled by dFactor.
        if (bWithTrade)
            nTotal += pCastle->GetTotalTradeIncome();
    }
    return ClampToInt(nTotal);
}

// Books an amount to the nation's income of the turn and to its running treasury tally. A negative
// tally means none has been started, and the first booking then starts it from the capital's gold.
// With a tally of -1, capital gold 500 and an amount of 200 it becomes 700; a further 100 makes
// 800, and the gold passed with that call is ignored.
void CCampaignData::AddNationIncome(int32_t nNationID, int32_t nAmount, int32_t nCapitalGold)
{
    // Without this check the map access below would create totals for a nation that does not
    // exist.
    if (!FindNation(nNationID))
        return;
    SNationTurnTotals& totals = m_mapNationTurnTotals[nNationID];
    totals.nIncome = ClampToInt(int64_t{totals.nIncome} + nAmount);
    if (totals.nTreasuryTally < 0)
        totals.nTreasuryTally = nCapitalGold;
    totals.nTreasuryTally = ClampToInt(int64_t{totals.nTreasuryTally} + nAmount);
}

void CCampaignData::AddNationWealth(int32_t nNationID, int32_t nChange)
{
    // The nation's wealth is its technology experience (0..180000, shared out over its castles),
    // kept with the nation so that it buys abilities and survives a save.
    if (CNation* pNation = FindNation(nNationID))
        pNation->AddTechExperience(nChange);
}

void CCampaignData::DeleteTerritory(CTerritory* pTerritory)
{
    // A territory whose id is not in the campaign's list is neither removed nor deleted, so it
    // stays with whoever made it. A null pointer is ignored as well.
    if (!pTerritory || !m_TerritoryList.Contains(pTerritory->m_nTerritoryID))
        return;
    // Taken out of the list before it is deleted, so the list does not keep a pointer to freed
    // memory. The caller's own pointer is dead after this.
    m_TerritoryList.Remove(pTerritory);
    delete pTerritory;
}

// Fills the route in world points running from the first castle to the second. It is emptied
// first, so a false result for an unknown castle or a missing way leaves it empty rather than
// stale.
bool CCampaignData::GetCityRoute(int32_t nCastleID, int32_t nOtherCastleID, std::vector<CPoint2i>& route) const
{
    route.clear();
    int32_t i = m_InfluenceMap.GetCityIndex(nCastleID);
    int32_t j = m_InfluenceMap.GetCityIndex(nOtherCastleID);
    if (i < 0 || j < 0)
        return false;
    // The table keeps each pair once, under the lower city index, as that city's flood walked it:
    // from the higher city's cell back to the lower's.
    const bool bFromLower = i < j;
    // For city indices 2 and 5 the stored way runs from 5 to 2. Asked from 2 to 5 it is reversed
    // after the copy; asked from 5 to 2 the indices are swapped for the lookup and the way is used
    // as stored.
    if (!bFromLower)
        std::swap(i, j);
    for (int32_t nCell : m_InfluenceMap.GetRoute(i, j))
        route.push_back(m_PathMapInfo.IndexToWorld(nCell));
    if (bFromLower)
        std::reverse(route.begin(), route.end());
    return !route.empty();
}

// Each step is rounded by itself, so a caller adding up many steps also adds up their rounding.
int32_t CCampaignData::GetStepMoveCost(const CPoint2i& from, const CPoint2i& to) const
{
    return MATH_Round(m_PathMapInfo.GetMoveCost(m_PathMapInfo.WorldToCell(from), m_PathMapInfo.WorldToCell(to)));
}

int32_t CCampaignData::GetPathCellWidth() const
{
    return m_PathMapInfo.GetCellSize().cx;
}

double CCampaignData::GetUnitTypeStrength(const CPerson& person, int32_t nDivisionType, int32_t nSoldiers) const
{
    return person.GetUnitTypeStrength(nDivisionType, nSoldiers);
}

// Unlike GetUnitTypeStrength, this has a floor: soldiers worth 0.4 count as 1.0, while zero or a
// negative number of soldiers gives 0.0.
double CCampaignData::GetTroopStrength(const CPerson& person, int32_t nKind, int32_t nSoldiers) const
{
    // Any soldiers at all count for at least 1.
    return nSoldiers > 0 ? std::max(person.GetUnitTypeStrength(nKind, nSoldiers), 1.0) : 0.0;
}

void CCampaignData::AdjustPopularity(CPerson& person, int32_t nChange, int32_t nCause)
{
    // The file and line passed on are those of this call, not of whoever asked for the change.
    person.AdjustPopularity(nChange, nCause, __FILE__, __LINE__);
}

void CCampaignData::AdjustHonour(CPerson& person, int32_t nChange)
{
    person.AdjustHonour(nChange);
}

int32_t CCampaignData::GetMerit(const CPerson& person) const
{
    return person.GetMeritPoints();
}

void CCampaignData::SetBraveryPoints(CPerson& person, int32_t nPoints)
{
    person.m_nRankPoints = nPoints;
}

// Finds who speaks for the nation at its capital by walking the persons there once and keeping the
// best so far. Gives null when the nation is unknown, does not hold its capital, or has nobody
// suitable there.
CPerson* CCampaignData::GetPersonInCharge(int32_t nNationID) const
{
    const CNation* pNation = FindNation(nNationID);
    const CCastle* pCapital = pNation ? FindCastleOfNation(pNation->m_nCapitalID, nNationID) : nullptr;
    if (!pCapital)
        return nullptr;
    CPerson* pBest = nullptr;
    for (CPerson* pPerson : pCapital->m_PersonList)
    {
        // Visitors, the absent, the dead, the under-age and ninjas are passed over before any
        // comparison.
        if (!pPerson || !pPerson->IsPresentAtCastle(pCapital->m_nCastleID, false) || pPerson->IsVisitor() ||
            !pPerson->IsAliveAdult() || pPerson->m_nAwayState != 0 || pPerson->GetJob() == PERSON_JOB_NINJA)
            continue;
        if (!pBest)
        {
            pBest = pPerson;
            continue;
        }
        const int32_t nRank = pPerson->GetJobRank();
        const int32_t nBestRank = pBest->GetJobRank();
        // Rank alone wins only by more than 10; otherwise an equal or higher rank must also be
        // more popular. Against a best of rank 50 and popularity 60, rank 58 with popularity 40
        // loses, rank 61 wins whatever its popularity, and rank 50 with popularity 61 wins. A
        // lower rank does not win, and full ties keep the earlier person, so list order can
        // matter.
        if (nRank > nBestRank + 10 || (nRank >= nBestRank && pPerson->m_nPopularity > pBest->m_nPopularity))
            pBest = pPerson;
    }
    return pBest;
}

// Adds a person once, judged by id. One whose id is already listed is left untouched, and its
// campaign pointer is not set here.
void CCampaignData::AddCampaignPerson(CPerson& person)
{
    if (!m_PersonList.FindByID(person.GetID()))
    {
        person.SetCampaign(this);
        m_PersonList.Add(&person);
    }
}

CPerson* CCampaignData::GetNationOfficeHolder(int32_t nNationID, int32_t nOffice) const
{
    const CNation* pNation = FindNation(nNationID);
    // The office number is checked before it is passed on, so an office out of range gives null
    // just as an unknown nation does.
    return pNation && nOffice >= 0 && nOffice < NATION_OFFICE_COUNT ? pNation->GetOfficeHolder(nOffice, false)
                                                                    : nullptr;
}

// Puts a ruler in place, or leaves the nation without one when given null. The former ruler's job
// is not changed here.
void CCampaignData::SetNationRuler(int32_t nNationID, CPerson* pRuler)
{
    CNation* pNation = FindNation(nNationID);
    if (!pNation)
        return;
    pNation->m_pRuler = pRuler;
    // The office link is reset in both cases, so no earlier holder stays linked beside the new
    // ruler pointer.
    pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] = -1;
    if (pRuler)
    {
        pRuler->m_dwJob = PERSON_JOB_RULER;
        AddMissingReignRecord(*pNation, *pRuler);
        MarkPersonChanged(*pRuler);
    }
}

// Gives each castle, territory and army in the lists its pointer back to this campaign. Objects
// added afterwards are not covered until it runs again, and the lists must hold no null entries.
void CCampaignData::SetCastleCampaignPointers()
{
    for (CCastle* pCastle : m_CastleList)
        pCastle->SetCampaignData(this);
    for (CTerritory* pTerritory : m_TerritoryList)
        pTerritory->m_pCampaignData = this;
    for (CWorldArmy* pArmy : m_WorldArmyList)
        pArmy->m_pArmyCampaign = this;
}

// Looks through the agent's jobs for a spy mission against this castle that brought at least one
// of the report kinds. The age limit is exclusive: a report three months old is fresh for nMonths
// 4 but not for 3. Job ids no longer in the job list are skipped.
bool CCampaignData::HasFreshSpyReport(const CPerson& agent, int32_t nCastleID, int32_t nMonths) const
{
    for (int32_t nJobID : agent.m_lstJobs)
    {
        const CJob* pJob = m_JobList.FindByID(nJobID);
        if (pJob && pJob->m_nTargetID == nCastleID && (pJob->m_dwMissionType & REPORT_FLAG_SPY) != 0 &&
            (static_cast<DWORD>(pJob->m_dwResultType) & REPORT_KINDS) != 0 &&
            m_Date.GetMonthsSince(pJob->m_dateExecuted) < nMonths)
            return true;
    }
    return false;
}

// Takes the first of the agent's jobs that still exists, in list order and not by date. When there
// is none, dwFlags and date keep what the caller put in them.
bool CCampaignData::GetFirstIntelligenceRecord(const CPerson& agent, DWORD& dwFlags, CDate& date) const
{
    for (int32_t nJobID : agent.m_lstJobs)
        if (const CJob* pJob = m_JobList.FindByID(nJobID))
        {
            dwFlags = pJob->m_dwMissionType;
            date = pJob->m_dateExecuted;
            return true;
        }
    return false;
}
