// Troops for a castle's generals: one general's share of a division taken from the castle's stocks,
// and troops bought from a budget for a list of generals.
#include "castles/Castle.h"
#include "castles/CastleArithmetic.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The output category of the division types 0..4.
constexpr int32_t TYPE_CATEGORY[5] = {1, 0, 2, 4, 3};

bool IsDivisionType(int32_t nType)
{
    return nType >= 0 && nType <= 8;
}
} // namespace

// What the castle's stock of a division type may hold when troops come back.
static int32_t ReturnCap(const CCastle& castle, int32_t nType)
{
    if (nType >= 0 && nType <= 4)
        return castle.GetResourceCapacity(TYPE_CATEGORY[nType], true);
    const CCastleResource& block = castle.m_Resource;
    const int32_t anCaps[4] = {block.m_nCapacity5, block.m_nCapacity6, block.m_nCapacity7, block.m_nCapacity8};
    return nType >= 5 && nType <= 8 ? anCaps[nType - 5] : 0;
}

bool CCastle::GiveTroopsToGeneral(CPerson* pPerson, double dShare, int32_t nDivisionType, bool bAcceptPartial)
{
    if (!pPerson || nDivisionType < -1 || nDivisionType > 8)
    {
        LOG_Message(100, "GiveTroopsToGeneral: no division type %d.", nDivisionType);
        return false;
    }
    const int32_t b = pPerson->m_nTroops;
    const int32_t c = pPerson->m_nUnitType;
    // -1 keeps the general's type, so his troops stay with him.
    const int32_t nType = nDivisionType == -1 ? c : nDivisionType;
    if (!IsDivisionType(nType))
    {
        LOG_Message(100, "GiveTroopsToGeneral: no division type %d.", nType);
        return false;
    }
    int32_t* pOldStock = IsDivisionType(c) ? m_Resource.GetSoldierCount(c) : nullptr;
    const int32_t nOldStockBefore = pOldStock ? *pOldStock : 0;
    if (nType != c)
    {
        if (pOldStock)
            *pOldStock = CASTLE_ClampToInt(std::min<int64_t>(int64_t{*pOldStock} + b, ReturnCap(*this, c)));
        else
            LOG_Message(100, "GiveTroopsToGeneral: general of no division type %d.", c);
        pPerson->m_nTroops = 0;
    }
    const int32_t nFull = GetDivisionFullStrength(nType);
    const int32_t o = pPerson->m_nTroops;
    const int32_t m = std::min(std::max(1, static_cast<int32_t>(std::trunc(nFull * dShare))), nFull - o);
    const int32_t nMin = std::min(m, GetMinDivisionSoldiers(nType));
    int32_t* pStock = m_Resource.GetSoldierCount(nType);
    const int32_t t = *pStock;
    if (t >= m)
    {
        *pStock -= m;
        pPerson->m_nTroops = o + m;
        pPerson->m_nUnitType = nType;
        return true;
    }
    if (bAcceptPartial && int64_t{t} + o >= nMin)
    {
        pPerson->m_nTroops = CASTLE_ClampToInt(int64_t{o} + t);
        *pStock = 0;
        pPerson->m_nUnitType = nType;
        return true;
    }
    if (o > 0)
        return true;
    pPerson->m_nTroops = b;
    pPerson->m_nUnitType = c;
    if (pOldStock)
        *pOldStock = nOldStockBefore;
    return false;
}

void CCastle::BuyTroopsForGenerals(CPersonList* pList, int32_t* pBudget, int32_t nMaxPercent, int32_t nCivilization)
{
    if (!pList || !pBudget || pList->GetCount() == 0)
        return;
    const int32_t nCount = pList->GetCount();
    const int64_t nShare = *pBudget / nCount;
    int64_t nBudget = *pBudget;
    std::vector<int64_t> received(static_cast<size_t>(nCount), 0);
    for (int32_t nPass = 0; nPass < 2; ++nPass)
        for (int32_t i = 0; i < nCount; ++i)
        {
            // The list counts its places from 1.
            CPerson* pPerson = pList->GetAt(i + 1);
            if (!pPerson || !IsDivisionType(pPerson->m_nUnitType))
            {
                LOG_Message(100, "BuyTroopsForGenerals: a general without a division type.");
                continue;
            }
            const int32_t u = pPerson->m_nUnitType;
            const int64_t nCost = GetSoldierCost(u, nCivilization);
            const int64_t nFull = GetDivisionFullStrength(u);
            const int64_t nCap = std::max<int64_t>(1, int64_t{nMaxPercent} * nFull / 100);
            // The first pass spends an equal share on each, the second what is left, both within
            // the cap; soldiers of no cost are limited only by room and cap.
            int64_t n = std::min(nFull - pPerson->m_nTroops, nCap - received[static_cast<size_t>(i)]);
            if (nCost > 0)
                n = std::min(n, (nPass == 0 ? nShare : nBudget) / nCost);
            n = std::max<int64_t>(0, n);
            nBudget -= n * nCost;
            pPerson->m_nTroops = CASTLE_ClampToInt(pPerson->m_nTroops + n);
            received[static_cast<size_t>(i)] += n;
        }
    *pBudget = CASTLE_ClampToInt(nBudget);
}

void CCastle::BuyFullTroopsForGenerals(CPersonList* pList, int32_t* pBudget, int32_t nCivilization)
{
    BuyTroopsForGenerals(pList, pBudget, 100, nCivilization);
}

void CCastle::BuyArmyTroops(CPersonList& army, int32_t& nGold, int32_t nPercent, int32_t nCostClass)
{
    BuyTroopsForGenerals(&army, &nGold, nPercent, nCostClass);
}

void CCastle::RefillArmyTroops(CPersonList& army, int32_t nPercent)
{
    for (int32_t nType = 0; nType <= 8; ++nType)
    {
        int32_t* pStock = IsDivisionType(nType) ? m_Resource.GetSoldierCount(nType) : nullptr;
        if (!pStock)
            continue;
        const int32_t nFull = GetDivisionFullStrength(nType);
        const int32_t nCap = std::max(1, static_cast<int32_t>(int64_t{std::max(0, nPercent)} * nFull / 100));
        std::vector<std::pair<CPerson*, int32_t>> takers;
        for (CPerson* pPerson : army)
            if (pPerson && pPerson->m_nUnitType == nType && pPerson->m_nTroops < nFull)
                takers.emplace_back(pPerson, 0);
        // One soldier to each in turn, so that a short stock is shared instead of filling the first.
        for (bool bGiven = true; bGiven && *pStock > 0;)
        {
            bGiven = false;
            for (auto& [pPerson, nTaken] : takers)
                if (*pStock > 0 && nTaken < nCap && pPerson->m_nTroops < nFull)
                {
                    ++pPerson->m_nTroops;
                    ++nTaken;
                    --*pStock;
                    bGiven = true;
                }
        }
    }
}
