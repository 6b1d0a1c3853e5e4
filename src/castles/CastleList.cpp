/*
 * Keeps castle pointers in one vector and answers questions about them by plain scans in list
 * order, so that order settles ties, positions and which castles a limited collection takes. The
 * adding methods refuse null, which lets the loops dereference each entry unchecked. Integer
 * totals add up in 64 bits or in double and are narrowed once, at the end. The collecting methods
 * add to the caller's list without emptying it first, and walk a copy so that the caller may pass
 * this same list. Sums over campaign figures ask each castle's own campaign and count 0 where
 * there is none.
 */
#include "castles/CastleList.h"

#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"
#include "castles/CastleCampaign.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The owning list must call RemoveAll(true) before it goes away; destroying the vector frees only
// the pointers.
CCastleList::~CCastleList() = default;

bool CCastleList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CCastleList::Read() - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nCount = 0;
    // The count is checked against the smallest possible castle record before the loop, so a
    // damaged count cannot start a long run of allocations.
    if (!STREAM_ReadCount(stream, nCount, CCastle::MIN_RECORD_BYTES, "CCastleList"))
        return false;
    // The castles stay in owning pointers until the last one has been read. A failure at castle 3
    // of 5 destroys the three made so far and leaves m_lstCastles untouched.
    std::vector<std::unique_ptr<CCastle>> read;
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<CCastle>());
        if (!read.back()->Read(stream))
        {
            LOG_Message(100, "CCastleList::Read() - castle %d of %d does not read\n", i + 1, nCount);
            return false;
        }
    }
    // Ownership passes to the raw pointers only here, after every record succeeded. The list is
    // not cleared first, so reading into a filled list extends it.
    for (auto& pCastle : read)
        m_lstCastles.push_back(pCastle.release());
    return true;
}

bool CCastleList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION) && stream.WriteValue(GetCount());
    // After the first refused write, the && skips the remaining castles, so nothing more goes to
    // the stream.
    for (CCastle* pCastle : m_lstCastles)
        bOk = bOk && pCastle->Write(stream);
    return bOk;
}

void CCastleList::RemoveAll(bool bDeleteCastles)
{
    // With true this list must own its castles and hold each of them once, since a second entry
    // would be deleted again. Other lists that still hold these pointers are left dangling, so
    // they have to be emptied too.
    if (bDeleteCastles)
        for (CCastle* pCastle : m_lstCastles)
            delete pCastle;
    m_lstCastles.clear();
}

void CCastleList::Add(CCastle* pCastle)
{
    if (pCastle)
        m_lstCastles.push_back(pCastle);
}

// The scan makes each call linear in the list's length; Add skips it and allows duplicates.
void CCastleList::AddUnique(CCastle* pCastle)
{
    if (pCastle && !Contains(pCastle))
        m_lstCastles.push_back(pCastle);
}

void CCastleList::Remove(CCastle* pCastle)
{
    // Every entry of the castle goes, not just the first; a castle that is not listed, or null,
    // changes nothing. The castle itself is not destroyed.
    std::erase(m_lstCastles, pCastle);
}

void CCastleList::RemoveAllIn(const CCastleList& other)
{
    // The copy allows the list to be passed to itself, which then empties it; Remove would
    // otherwise erase from the vector being walked.
    const std::vector<CCastle*> copy = other.m_lstCastles;
    for (CCastle* pCastle : copy)
        Remove(pCastle);
}

void CCastleList::AppendAll(const CCastleList& other)
{
    // Appending a list to itself doubles it. Without the copy, the push_back in Add could
    // reallocate the vector under the loop.
    const std::vector<CCastle*> copy = other.m_lstCastles;
    for (CCastle* pCastle : copy)
        Add(pCastle);
}

CCastleList& CCastleList::CopyFrom(const CCastleList& other)
{
    // Copying a list onto itself has to be skipped, because the clear below would empty the source
    // as well. Only pointers are copied, and the castles listed before are dropped without being
    // deleted.
    if (this != &other)
    {
        m_lstCastles.clear();
        AppendAll(other);
    }
    return *this;
}

bool CCastleList::Contains(const CCastle* pCastle) const
{
    return std::find(m_lstCastles.begin(), m_lstCastles.end(), pCastle) != m_lstCastles.end();
}

// Nation -1 selects every castle in the finders and totals that use this. CollectOfNation does not
// use it and compares the nation directly.
bool CCastleList::IsSelected(const CCastle& castle, int32_t nNationID) const
{
    return nNationID == -1 || castle.GetNationID() == nNationID;
}

CCastle* CCastleList::FindByID(int32_t nCastleID) const
{
    for (CCastle* pCastle : m_lstCastles)
        if (pCastle->m_nCastleID == nCastleID)
            return pCastle;
    return nullptr;
}

CCastle* CCastleList::GetAt(int32_t nPosition) const
{
    if (nPosition < 1 || nPosition > GetCount())
        return nullptr;
    return m_lstCastles[static_cast<size_t>(nPosition - 1)];
}

// The last castle is followed by the first: in A, B, C the next after C is A. A list of one castle
// returns that castle itself.
CCastle* CCastleList::GetNextWrapped(const CCastle* pCastle) const
{
    const auto it = std::find(m_lstCastles.begin(), m_lstCastles.end(), pCastle);
    if (it == m_lstCastles.end())
        return nullptr;
    return std::next(it) == m_lstCastles.end() ? m_lstCastles.front() : *std::next(it);
}

CCastle* CCastleList::GetPrevWrapped(const CCastle* pCastle) const
{
    const auto it = std::find(m_lstCastles.begin(), m_lstCastles.end(), pCastle);
    if (it == m_lstCastles.end())
        return nullptr;
    return it == m_lstCastles.begin() ? m_lstCastles.back() : *std::prev(it);
}

CCastle* CCastleList::FindCapitalOf(int32_t nNationID) const
{
    // Nation -1 is ruled out before the lookup, so castles without a nation never yield a capital.
    // Castles without a campaign are skipped.
    for (CCastle* pCastle : m_lstCastles)
        if (pCastle->m_pCampaignData && nNationID != -1 &&
            pCastle->m_pCampaignData->GetNationCapitalID(nNationID) == pCastle->m_nCastleID)
            return pCastle;
    return nullptr;
}

CCastle* CCastleList::FindMostPopulous(int32_t nNationID) const
{
    CCastle* pBest = nullptr;
    for (CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID) &&
            (!pBest || pCastle->m_Resource.m_nPopulation > pBest->m_Resource.m_nPopulation))
            pBest = pCastle;
    return pBest;
}

CCastle* CCastleList::FindNearest(const CPoint2i& pt) const
{
    CCastle* pBest = nullptr;
    int32_t nBest = 0;
    for (CCastle* pCastle : m_lstCastles)
    {
        if (pCastle->m_bFlag3)
            continue;
        const int32_t nTime = pCastle->GetMoveTimeTo(*pCastle, pt);
        // The test for a null pBest takes the first eligible castle whatever its time; the 0 in
        // nBest is never compared.
        if (!pBest || nTime < nBest)
        {
            pBest = pCastle;
            nBest = nTime;
        }
    }
    return pBest;
}

CCastle* CCastleList::FindNearestWithin(const CPoint2i& pt, int32_t nNationID, int32_t nRelationMask,
                                        int32_t nMaxDistance, bool bMoveTime) const
{
    CCastle* pBest = nullptr;
    int32_t nBest = 0;
    for (CCastle* pCastle : m_lstCastles)
    {
        const int32_t nDistance =
            bMoveTime ? pCastle->GetMoveTimeTo(*pCastle, pt) : MATH_RoundedDistance(pCastle->GetMapPoint(), pt);
        // The limit is inclusive: with a maximum of 10, a castle at 10 still counts. Its unit
        // follows bMoveTime, so callers must pass a time or a map distance to match.
        if (nDistance > nMaxDistance)
            continue;
        int32_t nOutMask = 0;
        // With nation -1 the relation mask is ignored and every castle in range qualifies.
        if (nNationID != -1 && !pCastle->MatchesRelation(nNationID, nRelationMask, nOutMask, -1))
            continue;
        if (!pBest || nDistance <= nBest)
        {
            pBest = pCastle;
            nBest = nDistance;
        }
    }
    return pBest;
}

namespace
{
// A castle's figure from its campaign; 0 without one.
template <class TFigure> int32_t CampaignFigure(const CCastle& castle, TFigure figure)
{
    return castle.m_pCampaignData ? figure(*castle.m_pCampaignData, castle) : 0;
}

// The same three-part sum is the key of criterion 8 in CastleListSort.cpp; change both together,
// or the total and the sort order will disagree.
int32_t CastleScore(const CCastleCampaign& campaign, const CCastle& castle)
{
    return campaign.GetPrestige(castle) + campaign.GetMilitaryPower(castle) + campaign.GetSupplyScore(castle);
}
} // namespace

int32_t CCastleList::GetTotalMilitaryPower() const
{
    // The sum is 64 bits wide so that many large castles cannot overflow it before the clamp to 32
    // bits.
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        nSum += CampaignFigure(*pCastle, [](const CCastleCampaign& c, const CCastle& castle)
                               { return c.GetMilitaryPower(castle); });
    return CASTLE_ClampToInt(nSum);
}

int32_t CCastleList::GetTotalSupplyScore() const
{
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        nSum += CampaignFigure(*pCastle, [](const CCastleCampaign& c, const CCastle& castle)
                               { return c.GetSupplyScore(castle); });
    return CASTLE_ClampToInt(nSum);
}

int32_t CCastleList::GetTotalPrestige() const
{
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        nSum += CampaignFigure(*pCastle,
                               [](const CCastleCampaign& c, const CCastle& castle) { return c.GetPrestige(castle); });
    return CASTLE_ClampToInt(nSum);
}

int32_t CCastleList::GetTotalCastleScore() const
{
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        nSum += CampaignFigure(*pCastle, CastleScore);
    return CASTLE_ClampToInt(nSum);
}

int32_t CCastleList::GetTotalSoldiers() const
{
    return GetTotalForces(true);
}

int32_t CCastleList::GetTotalPopulation(int32_t nNationID) const
{
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            nSum += pCastle->m_Resource.m_nPopulation;
    return CASTLE_ClampToInt(nSum);
}

// Each castle weighs by its population: 1000 people at order 80 and 3000 at order 40 give 200000 /
// 4000 = 50, not the plain mean of 60.
double CCastleList::GetAverageOrder(int32_t nNationID) const
{
    double dWeighted = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            dWeighted += static_cast<double>(pCastle->m_Resource.m_nPopulation) * pCastle->m_nOrder;
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    return nPopulation > 0 ? dWeighted / nPopulation : 0.0;
}

// Divides the stored wealth by the population and refreshes nothing, unlike
// GetAverageIncomePerHead.
double CCastleList::GetIncomePerHead(int32_t nNationID) const
{
    double dWealth = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            dWealth += pCastle->m_nWealth;
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    return nPopulation > 0 ? dWealth / nPopulation : 0.0;
}

double CCastleList::GetAverageIncomePerHead(int32_t nNationID) const
{
    double dIncome = 0.0;
    for (CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            dIncome += std::trunc(pCastle->RefreshIncomePerHead() * pCastle->GetPopulation());
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    return nPopulation > 0 ? dIncome / nPopulation : 0.0;
}

int32_t CCastleList::GetAverageUnrest(int32_t nNationID) const
{
    double dWeighted = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (IsSelected(*pCastle, nNationID))
            dWeighted += static_cast<double>(pCastle->m_Resource.m_nPopulation) * pCastle->m_nUnrest;
    const int32_t nPopulation = GetTotalPopulation(nNationID);
    // A weighted sum of 0 or less gives 0, so the result is never negative. For example, 1000
    // people at unrest 10 and 3000 at 5 give 6.25, rounded to 6.
    return dWeighted <= 0.0 || nPopulation <= 0 ? 0 : MATH_Round(dWeighted / nPopulation);
}

int32_t CCastleList::GetTotalBaseOutputType3(bool bAll) const
{
    double dSum = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (bAll || !pCastle->HasNoDevelopments())
            dSum += pCastle->m_Resource.m_dBaseOutput3;
    // Truncation happens once, after the sum, so the castles' fractions add up: 10.6 and 10.6 give
    // 21, not 20.
    return MATH_TruncateToInt(dSum);
}

int32_t CCastleList::GetTotalBaseOutputType2(bool bAll) const
{
    double dSum = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (bAll || !pCastle->HasNoDevelopments())
            dSum += pCastle->m_Resource.m_dBaseOutput2;
    return MATH_TruncateToInt(dSum);
}

int32_t CCastleList::GetTotalBaseOutputFoot(bool bAll) const
{
    double dSum = 0.0;
    for (const CCastle* pCastle : m_lstCastles)
        if (bAll || !pCastle->HasNoDevelopments())
            dSum += pCastle->m_Resource.m_dBaseOutput4 + pCastle->m_Resource.m_dBaseOutput1 +
                    pCastle->m_Resource.m_dBaseOutput0;
    return MATH_TruncateToInt(dSum);
}

// GetTotalSoldiers is this total with bAll true.
int32_t CCastleList::GetTotalForces(bool bAll) const
{
    int64_t nSum = 0;
    for (const CCastle* pCastle : m_lstCastles)
        if (bAll || !pCastle->HasNoDevelopments())
            nSum += pCastle->GetTotalSoldiers();
    return CASTLE_ClampToInt(nSum);
}

void CCastleList::LowerOrder(int32_t nAmount)
{
    // Order stops at 0: order 30 lowered by 50 loses only 30. A negative amount raises order, up
    // to 100: order 30 with -90 would reach 120 and is cut to 100.
    for (CCastle* pCastle : m_lstCastles)
        pCastle->m_nOrder = CASTLE_ClampToInt(
            std::min<int64_t>(int64_t{pCastle->m_nOrder} - std::min(nAmount, pCastle->m_nOrder), 100));
}

void CCastleList::CollectOfNation(int32_t nNationID, CCastleList* pOut) const
{
    if (!pOut)
        return;
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
        if (pCastle->GetNationID() == nNationID)
            pOut->InsertSortedByIDDesc(pCastle);
}

void CCastleList::CollectWithinMoveTime(const CPoint2i& pt, CCastleList* pOut, int32_t nRelationMask, int32_t nMaxTime,
                                        int32_t nNationID) const
{
    if (!pOut)
        return;
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
    {
        int32_t nOutMask = 0;
        if (pCastle->GetMoveTimeTo(*pCastle, pt) <= nMaxTime &&
            (nNationID == -1 || pCastle->MatchesRelation(nNationID, nRelationMask, nOutMask, -1)))
            pOut->Add(pCastle);
    }
}

void CCastleList::CollectRebelling(CCastleList* pOut) const
{
    if (!pOut)
        return;
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
        if (pCastle->m_bInRevolt)
            pOut->Add(pCastle);
}

void CCastleList::CollectByArmyStrength(CCastleList* pOut, bool bFriendly, int32_t nMax, int32_t nMin) const
{
    if (!pOut)
        return;
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
    {
        const int32_t nStrength = CampaignFigure(*pCastle, [bFriendly](const CCastleCampaign& c, const CCastle& castle)
                                                 { return c.GetNearbyArmyStrength(castle, bFriendly); });
        // Both bounds are exclusive and the maximum comes first in the parameters. A castle
        // without a campaign has strength 0 and so qualifies only when nMin is negative and nMax
        // positive.
        if (nStrength > nMin && nStrength < nMax)
            pOut->Add(pCastle);
    }
}

void CCastleList::CollectThreatened(CCastleList* pOut, int32_t nMaxCount) const
{
    if (!pOut)
        return;
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
    {
        // Castles are taken in list order until the count runs out, so the result is the first
        // ones found and not the most endangered.
        if (nMaxCount <= 0)
            break;
        if (!pCastle->m_pCampaignData)
            continue;
        const int32_t h = pCastle->m_pCampaignData->GetNearbyArmyStrength(*pCastle, false);
        if (h <= 0)
            continue;
        const int32_t f = pCastle->m_pCampaignData->GetNearbyArmyStrength(*pCastle, true);
        // h is above 0, so the share is a number.
        const double dShare = static_cast<double>(f) / (static_cast<double>(h) + f);
        // With 100 hostile and 300 friendly the share is exactly 0.75 and passes the first test.
        // The castle is still collected at a population of 40000, which asks for 400, but not at
        // 20000, which asks for 200.
        if (dShare < 0.75 || f < pCastle->m_Resource.m_nPopulation / 100)
        {
            pOut->Add(pCastle);
            --nMaxCount;
        }
    }
}

void CCastleList::SelectByCriterion(int32_t nCriterion, CCastleList* pOut, int32_t nCount) const
{
    // This list's first n castles stay (in criterion order); every later one leaves out.
    if (!pOut)
        return;
    // The copy fixes this list's own order before any sorting, since that order decides who stays
    // even when pOut is this list.
    const std::vector<CCastle*> copy = m_lstCastles;
    for (CCastle* pCastle : copy)
        pOut->Add(pCastle);
    pOut->SortBy(nCriterion);
    // The cut follows this list's order and not the criterion. With castles A, B, C of order 10,
    // 50, 90 and a count of 2, C is removed and B, A remain. A negative count is treated as 0;
    // cast directly to size_t it would become huge and remove nothing.
    for (size_t i = static_cast<size_t>(std::max(nCount, 0)); i < copy.size(); ++i)
        pOut->Remove(copy[i]);
}
