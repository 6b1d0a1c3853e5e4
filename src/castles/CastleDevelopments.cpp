// A castle's developments: buildings ordered with supplies, finished after their build time, looked
// up by type and removed again. The resource block counts the finished and the pending ones by type.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleDevelopmentTypes.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <algorithm>
#include <vector>

namespace
{
// The types whose finished developments the resource block counts.
bool HasBuiltCounter(int32_t nType)
{
    // These are the types that have a price in GetDevelopmentPrice. UpdateDevelopments and
    // RemoveDevelopment both ask here, so a new type has to be added or it finishes without being
    // counted.
    switch (nType)
    {
    case 1:
    case 3:
    case 4:
    case 8:
    case 9:
    case 12:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

bool IsDevelopment(const CTerritory* pTerritory)
{
    // Null entries in the list are passed over here, so the loops that use this test need no check
    // of their own.
    return pTerritory && pTerritory->MatchesKind(TERRITORY_KIND_DEVELOPMENT);
}
} // namespace

CTerritory* CCastle::FindDevelopment(int32_t nType) const
{
    // The first match in list order wins, finished or not. If a castle has two of a type, the
    // progress, level and value getters describe only the first.
    for (CTerritory* pDevelopment : m_lstDevelopments)
        if (IsDevelopment(pDevelopment) && pDevelopment->m_nDevelopmentType == nType)
            return pDevelopment;
    return nullptr;
}

int32_t CCastle::GetDevelopmentProgress(int32_t nType) const
{
    const CTerritory* pDevelopment = FindDevelopment(nType);
    // 0 stands both for no such development and for one just begun.
    return pDevelopment ? pDevelopment->m_nProgress : 0;
}

int32_t CCastle::GetDevelopmentLevel(int32_t nType) const
{
    const CTerritory* pDevelopment = FindDevelopment(nType);
    return pDevelopment ? pDevelopment->m_nLevel : 0;
}

int32_t CCastle::GetDevelopmentValue(int32_t nType) const
{
    const CTerritory* pDevelopment = FindDevelopment(nType);
    return pDevelopment ? pDevelopment->m_nValue1 : 0;
}

int32_t CCastle::GetDevelopmentTarget(int32_t nType) const
{
    const CTerritory* pDevelopment = FindDevelopment(nType);
    // The same value as GetDevelopmentValue, but held back until the building is finished.
    return pDevelopment && pDevelopment->m_nProgress >= DEVELOPMENT_FINISHED ? pDevelopment->m_nValue1 : 0;
}

int32_t CCastle::GetTotalDevelopmentLevel() const
{
    int64_t nSum = 0;
    // Only types 0 to 9 are added up, each with the level of its first development; types 12 to 14
    // do not count.
    for (int32_t nType = 0; nType <= 9; ++nType)
        nSum += GetDevelopmentLevel(nType);
    return static_cast<int32_t>(std::clamp<int64_t>(nSum, INT32_MIN, INT32_MAX));
}

double CCastle::GetDevelopmentFactor(int32_t)
{
    // Only the first record whose kind is exactly a development decides, whatever the type asked.
    CTerritory* pFirst = nullptr;
    for (CTerritory* pDevelopment : m_lstDevelopments)
        if (pDevelopment && pDevelopment->m_dwKindFlags == TERRITORY_KIND_DEVELOPMENT)
        {
            pFirst = pDevelopment;
            break;
        }
    if (!pFirst)
        return 1.0;
    const EEdition edition = GAME_GetEdition();
    // In these editions an unfinished building brings the factor down to 0 until its progress
    // reaches 100.
    if (edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV)
        return pFirst->m_nProgress < DEVELOPMENT_FINISHED ? 0.0 : 1.0;
    // In the other editions the factor stays 1, but the call has a side effect: it cuts the
    // record's second value down to its limit, which is why the method is not const.
    pFirst->m_nValue2 = std::min(pFirst->m_nValue2, pFirst->m_nValue2Limit);
    return 1.0;
}

CTerritory* CCastle::StartDevelopment(int32_t nType, const CDate& start, int32_t nCost, int32_t nSlot)
{
    // Both refusals come before supplies are touched, so a failed start costs nothing. A cost
    // equal to the supplies is still accepted.
    if (nCost > m_Resource.m_nSupplies || !m_pCampaignData)
        return nullptr;
    CTerritory* pDevelopment = m_pCampaignData->CreateTerritory(-1);
    if (!pDevelopment)
        return nullptr;
    m_Resource.m_nSupplies -= nCost;
    pDevelopment->m_bUnderConstruction = true;
    pDevelopment->m_Date = start;
    pDevelopment->m_dwKindFlags |= TERRITORY_KIND_DEVELOPMENT;
    pDevelopment->m_nProgress = 0;
    pDevelopment->m_nAmount = 100;
    // A default of 3 months, which SetDevelopmentBuildMonths raises to 6 for types 1 to 14. That
    // call reads the type, so it has to come after the type is set.
    pDevelopment->m_nBuildMonths = 3;
    pDevelopment->m_nDevelopmentType = nType;
    pDevelopment->m_nCastleID = m_nCastleID;
    pDevelopment->m_nSubID = nSlot;
    pDevelopment->m_ptCenter = GetDevelopmentSlotPosition(nSlot);
    SetDevelopmentBuildMonths(*pDevelopment);
    m_lstDevelopments.Add(pDevelopment);
    // The type indexes the pending counters, hence the range check; a type outside them is still
    // built, only not counted as pending.
    if (nType >= 0 && nType < CCastleResource::SLOT_COUNT)
        ++m_Resource.m_anPending[nType];
    return pDevelopment;
}

void CCastle::UpdateDevelopments()
{
    if (!m_pCampaignData)
        return;
    // Progress is worked out anew from the start date, not added up per call, so a second call in
    // the same month changes nothing and a missed month is caught up.
    const CDate now = m_pCampaignData->GetCurrentDate();
    for (CTerritory* pDevelopment : m_lstDevelopments)
    {
        // The construction flag makes sure a building is counted as built only once; finished ones
        // are skipped from then on.
        if (!IsDevelopment(pDevelopment) || !pDevelopment->m_bUnderConstruction)
            continue;
        // A build time of 0 or less (a damaged record) counts as finished at once.
        if (pDevelopment->m_nProgress < DEVELOPMENT_FINISHED)
            pDevelopment->m_nProgress = pDevelopment->m_nBuildMonths > 0 ? now.GetMonthsSince(pDevelopment->m_Date) *
                                                                               100 / pDevelopment->m_nBuildMonths
                                                                         : DEVELOPMENT_FINISHED;
        // With a build time of 6 months, 5 months give 500 / 6 = 83 and the building waits; the
        // sixth gives 100 and it is finished.
        if (pDevelopment->m_nProgress < DEVELOPMENT_FINISHED)
            continue;
        const int32_t nType = pDevelopment->m_nDevelopmentType;
        if (HasBuiltCounter(nType))
        {
            // The building moves from the pending count, raised by StartDevelopment, to the built
            // count.
            ++m_Resource.m_anBuilt[nType];
            --m_Resource.m_anPending[nType];
            // The market count stands for the built markets when a saved campaign is restored.
            if (nType == DEVELOPMENT_MARKET)
                ++m_Resource.m_nMarketCount;
        }
        else
            LOG_Message(100, "UpdateDevelopments: development type %d has no counter.", nType);
        // Cleared for a type without a counter too, so its message is logged once and not at every
        // update.
        pDevelopment->m_bUnderConstruction = false;
    }
}

// Meant for finished buildings, as it lowers the built count; DestroyDevelopment handles those
// under construction itself. Returns 1 if one was removed, otherwise 0.
int32_t CCastle::RemoveDevelopment(int32_t nSlot)
{
    for (CTerritory* pDevelopment : m_lstDevelopments)
    {
        if (!IsDevelopment(pDevelopment) || pDevelopment->m_nSubID != nSlot)
            continue;
        const int32_t nType = pDevelopment->m_nDevelopmentType;
        if (!HasBuiltCounter(nType))
        {
            LOG_Message(100, "RemoveDevelopment: development type %d has no counter.", nType);
            // A development without a counter stays in the list and the search goes on, so the
            // result is 0 unless another one shares the slot.
            continue;
        }
        // Both counts of a market go down, so that they stay equal.
        --m_Resource.m_anBuilt[nType];
        if (nType == DEVELOPMENT_MARKET)
            --m_Resource.m_nMarketCount;
        // The record leaves the list before the campaign deletes it, so the list holds no pointer
        // to a deleted record. The return follows at once because the list being walked has
        // changed.
        m_lstDevelopments.Remove(pDevelopment);
        if (m_pCampaignData)
            m_pCampaignData->DeleteTerritory(pDevelopment);
        return 1;
    }
    return 0;
}

int32_t CCastle::GetFreeDevelopmentSlot() const
{
    std::vector<int32_t> taken;
    // Buildings under construction hold their slot as well.
    for (const CTerritory* pDevelopment : m_lstDevelopments)
        if (IsDevelopment(pDevelopment))
            taken.push_back(pDevelopment->m_nSubID);
    const int32_t nCount = GetDevelopmentSlotCount();
    // The lowest free slot wins: with 0, 1 and 3 taken the answer is 2. A castle without slots, or
    // with all of them taken, gets -1.
    for (int32_t i = 0; i < nCount; ++i)
        if (std::find(taken.begin(), taken.end(), i) == taken.end())
            return i;
    return -1;
}

void CCastle::RestoreDevelopmentProgress()
{
    for (int32_t nType : {1, 3, 5, 6, 4})
    {
        // Markets are restored from their own count, the other types from the built counters.
        // FindDevelopment returns the first of a type, so at most one record per type is set to
        // 100.
        const int32_t nBuilt = nType == DEVELOPMENT_MARKET ? m_Resource.m_nMarketCount : m_Resource.m_anBuilt[nType];
        CTerritory* pDevelopment = FindDevelopment(nType);
        if (nBuilt > 0 && pDevelopment)
            pDevelopment->m_nProgress = DEVELOPMENT_FINISHED;
    }
}

CTerritory* CCastle::FindDevelopmentInSlot(int32_t nSlot) const
{
    for (CTerritory* pDevelopment : m_lstDevelopments)
        if (IsDevelopment(pDevelopment) && pDevelopment->m_nSubID == nSlot)
            return pDevelopment;
    return nullptr;
}

CTerritory* CCastle::OrderDevelopment(int32_t nType, int32_t nSlot, bool bFree)
{
    // The slot must exist and be empty, and a building still under construction fills it. The slot
    // count is 0 outside the Cirn edition, so there every order is refused.
    if (!m_pCampaignData || nSlot < 0 || nSlot >= GetMaxDevelopments() || FindDevelopmentInSlot(nSlot))
        return nullptr;
    // A free order passes a cost of 0 but goes through the same steps, build time included.
    return StartDevelopment(nType, m_pCampaignData->GetCurrentDate(), bFree ? 0 : GetDevelopmentPrice(nType), nSlot);
}

bool CCastle::DestroyDevelopment(int32_t nSlot)
{
    CTerritory* pDevelopment = FindDevelopmentInSlot(nSlot);
    if (!pDevelopment)
        return false;
    // Finished buildings take the other path because they are held in the built counters, and for
    // markets in the market count too.
    if (!pDevelopment->m_bUnderConstruction)
        return RemoveDevelopment(nSlot) != 0;
    // A building still under construction counts as pending, not yet as built.
    const int32_t nType = pDevelopment->m_nDevelopmentType;
    // The check above zero keeps the pending count from going negative. The supplies paid for the
    // building are not given back.
    if (nType >= 0 && nType < CCastleResource::SLOT_COUNT && m_Resource.m_anPending[nType] > 0)
        --m_Resource.m_anPending[nType];
    m_lstDevelopments.Remove(pDevelopment);
    if (m_pCampaignData)
        m_pCampaignData->DeleteTerritory(pDevelopment);
    return true;
}
