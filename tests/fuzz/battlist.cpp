// fuzz-libs: models
// The battalion list's searches over battalions anywhere in the int range (the set-up record a
// division fills has no file of its own): the nearest battalion must be strictly within the radius
// and no other battalion may be nearer.
#include "divisions/BattList.h"
#include "FuzzInput.h"
#include "divisions/Battalion.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Builds battalions from ten-byte records, asks the list for the one nearest to a query point, and
// checks the answer by measuring every battalion that is not eliminated. The vector owns the
// battalions and is declared before the list, so it outlives the list's raw pointers.
long double SquaredDistance(const CPoint2i& a, const CPoint2i& b)
{
    // Widened before subtracting: INT_MAX minus INT_MIN is 4294967295, too large for an int, and
    // two such squares summed exceed 64 bits.
    long double dx = static_cast<long double>(a.x) - b.x;
    long double dy = static_cast<long double>(a.y) - b.y;
    return dx * dx + dy * dy;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    constexpr size_t RECORD = 10;
    if (nSize < 12)
        return 0;
    int32_t anQuery[3];
    memcpy(anQuery, pData, sizeof(anQuery));
    const CPoint2i point(anQuery[0], anQuery[1]);
    const int32_t nRadius = anQuery[2];
    std::vector<std::unique_ptr<CBattalion>> battalions;
    CBattList list;
    // A trailing part record is ignored: 35 bytes give two battalions and leave 3 over.
    for (size_t nAt = 12; nAt + RECORD <= nSize; nAt += RECORD)
    {
        auto pBattalion = std::make_unique<CBattalion>();
        int32_t anPosition[2];
        memcpy(anPosition, pData + nAt, sizeof(anPosition));
        pBattalion->m_ptPosition = CPoint2i(anPosition[0], anPosition[1]);
        pBattalion->m_nBattalionNo = pData[nAt + 8] % 4;
        pBattalion->m_bEliminated = pData[nAt + 9] & 1;
        pBattalion->m_bHolding = pData[nAt + 9] & 2;
        list.AddTail(pBattalion.get());
        battalions.push_back(std::move(pBattalion));
    }
    CBattalion* pNearest = list.GetNearestBattalion(point, true, nRadius);
    const long double radiusSquared = static_cast<long double>(nRadius) * nRadius;
    for (const auto& pBattalion : battalions)
    {
        if (pBattalion->m_bEliminated)
            continue;
        long double distance = SquaredDistance(pBattalion->GetPosition(), point);
        // The sign is tested apart, since a radius of -5 would square to 25.
        bool bWithin = nRadius >= 0 && distance < radiusSquared;
        // Only a strictly nearer battalion traps, so either of two at equal distance may be
        // returned.
        if (bWithin && (!pNearest || distance < SquaredDistance(pNearest->GetPosition(), point)))
            __builtin_trap();
    }
    if (pNearest && (pNearest->m_bEliminated || !(SquaredDistance(pNearest->GetPosition(), point) < radiusSquared)))
        __builtin_trap();
    // Numbers 0 to 3 match the % 4 above, so lookups can hit.
    for (int32_t n = 0; n < 4; ++n)
        list.GetBattalion(n, pData[0] & 1, pData[0] & 2);
    list.TakeNearestBattalion(point, nRadius);
    return 0;
}
