/*
 * Moves soldiers between a general and a castle's stock held as a copy in the model. The strength
 * ratio is set once, at construction, and drags leave it alone, so each type switch aims at the
 * opening strength rather than the current count. Both operations find their stock entry through
 * GetInvArrayIndex.
 */
#include "campaigndialogs/RecruitmentStock.h"

#include "castles/Castle.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The division type of each stock entry.
constexpr int32_t ENTRY_TYPES[CRecruitmentStock::STOCK_ENTRIES] = {1, 0, 4, 2, 3, 8};
} // namespace

CRecruitmentStock::CRecruitmentStock(int32_t nType, int32_t nCount, const Stock& stock, StrengthFn fullStrength)
    : m_nType(nType), m_nCount(nCount), m_Stock(stock), m_FullStrength(std::move(fullStrength))
{
    const int32_t nFull = m_FullStrength(nType);
    m_dStrengthRatio = nFull > 0 ? double(nCount) / nFull : 0.0;
}

CRecruitmentStock CRecruitmentStock::ForCastleRules(int32_t nType, int32_t nCount, const Stock& stock)
{
    return CRecruitmentStock(nType, nCount, stock, [](int32_t t) { return CCastle::GetDivisionFullStrength(t); });
}

int32_t CRecruitmentStock::GetInvArrayIndex(int32_t nType)
{
    for (int32_t i = 0; i < STOCK_ENTRIES; ++i)
        if (ENTRY_TYPES[i] == nType)
            return i;
    // The fallback keeps the result a valid array index, so soldiers of an unlisted type are
    // counted in entry 0.
    LOG_Message(100, "CDDDlgRecruitment::GetInvArrayIndex:  div type specified not part of array.");
    return 0;
}

int32_t CRecruitmentStock::GetDivTypeOfIndex(int32_t nIndex)
{
    return nIndex >= 0 && nIndex < STOCK_ENTRIES ? ENTRY_TYPES[nIndex] : ENTRY_TYPES[0];
}

void CRecruitmentStock::DragTo(int32_t n)
{
    int32_t& nStock = m_Stock[static_cast<size_t>(GetInvArrayIndex(m_nType))];
    // The soldiers he holds count as available too. With 30 in stock, 20 held and a full strength
    // of 40, a drag to 45 takes 40 and leaves 10. The lower bound of 1 keeps the clamp's limits in
    // order.
    const int32_t nMost = std::max(1, std::min(m_FullStrength(m_nType), nStock + m_nCount));
    const int32_t nTaken = std::clamp(n, 1, nMost);
    nStock += m_nCount - nTaken;
    m_nCount = nTaken;
}

void CRecruitmentStock::SwitchDivType(int32_t nType)
{
    // He keeps one soldier of a type he leaves, except of the two kinds that are not kept apart.
    const int32_t nReturned = m_nType == 6 || m_nType == 8 ? m_nCount : std::max(0, m_nCount - 1);
    // Returned before anything is taken, so a switch to a type sharing this entry can draw on them
    // again. It must also run while m_nType is still the old type.
    m_Stock[static_cast<size_t>(GetInvArrayIndex(m_nType))] += nReturned;
    const int32_t nFull = std::max(1, m_FullStrength(nType));
    const int32_t nWanted = std::clamp(static_cast<int32_t>(std::floor(nFull * m_dStrengthRatio + 0.5)), 1, nFull);
    int32_t& nStock = m_Stock[static_cast<size_t>(GetInvArrayIndex(nType))];
    // One soldier comes free, so the stock supplies one fewer: a ratio of 0.5 and a full strength
    // of 60 want 30 and take 29. With only 10 in stock he ends up with 11.
    const int32_t nTaken = std::clamp(nWanted - 1, 0, std::max(0, nStock));
    nStock -= nTaken;
    m_nCount = nTaken + 1;
    m_nType = nType;
}
