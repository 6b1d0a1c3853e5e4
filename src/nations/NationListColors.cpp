// The campaign-wide passes that give every nation of the list a colour and a flag of its own.
#include "nations/NationList.h"

#include "nations/Nation.h"

#include "foundation/FlagWords.h"

#include <deque>

namespace
{
// The flag numbers of the edition's range.
void GetFlagRange(int32_t& nFirst, int32_t& nLast)
{
    const EEdition edition = GAME_GetEdition();
    // Both ends belong to the range: 42 to 62 offers 21 flags, 24 to 60 offers 37.
    const bool bHighRange = edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
    nFirst = bHighRange ? 42 : 24;
    nLast = bHighRange ? 62 : 60;
}

bool IsTaken(const CUIntMap& taken, int32_t nFlag)
{
    // Only the presence of the key counts; the value stored with it is ignored.
    DWORD nValue = 0;
    return taken.Get(static_cast<DWORD>(nFlag), nValue);
}

bool IsOwnFlag(int32_t nFlag)
{
    return nFlag != -1 && nFlag != NATION_FLAG_DEFAULT;
}

// Reads the caller's map instead of asking the nation, so the weakness test in AssignColors uses
// the same figures as the ranking.
int32_t GetStrength(const CUIntMap& strengths, const CNation& nation)
{
    DWORD nValue = 0;
    strengths.Get(static_cast<DWORD>(nation.m_nID), nValue);
    return static_cast<int32_t>(nValue);
}

// The smallest colour of the free set that is not used; -1 when all are.
int32_t FindFreeColor(const CIntSet& freeColors, const CIntSet& used)
{
    for (int32_t nColor : freeColors)
        if (!used.Contains(nColor))
            return nColor;
    return -1;
}
} // namespace

void CNationList::AssignColors(const CUIntMap& strengths, bool bByColor, const CIntSet& freeColors)
{
    // The ranking: the claims in order; beyond the number of free colours the last ones go white.
    CNationList ranking;
    std::vector<CNation*> overflow;
    for (CNation* pNation : m_nations)
    {
        ranking.InsertByColourClaim(pNation, strengths, bByColor);
        // The ranking never outgrows the free colours: each insertion beyond that drops the lowest
        // claim. With two colours and claims 5, 9, 7 ranked by value alone, the list goes 5, then
        // 9 5, then 9 7 5, and 5 is dropped.
        if (ranking.GetCount() > static_cast<int32_t>(freeColors.size()))
        {
            overflow.push_back(ranking.m_nations.back());
            ranking.m_nations.pop_back();
        }
    }
    for (CNation* pNation : overflow)
        pNation->m_nColorIndex = NATION_COLOR_WHITE;

    CIntSet used;
    // Marked as used from the start, so white is never handed out below as a second choice or a
    // free colour.
    used.insert(NATION_COLOR_WHITE);
    std::deque<CNation*> waiting;
    for (CNation* pNation : ranking)
    {
        const int32_t nColor = pNation->m_nColorIndex;
        // In ranking order, the first holder of a colour keeps it, even one outside the free set.
        // Later holders wait, those with a second choice in the free set ahead of the others.
        if (nColor != -1 && nColor != NATION_COLOR_WHITE && !used.Contains(nColor))
            used.insert(nColor);
        else if (freeColors.Contains(pNation->m_nAltColorIndex))
            waiting.push_front(pNation);
        else
            waiting.push_back(pNation);
    }
    for (CNation* pNation : waiting)
    {
        // Both limits must be missed: strength 9999 with 2 castles turns white, but 9999 with 3
        // castles or 10000 with none goes on.
        if (GetStrength(strengths, *pNation) < MIN_STRENGTH_FOR_COLOR &&
            pNation->GetCastleCount() < MIN_CASTLES_FOR_COLOR)
        {
            pNation->m_nColorIndex = NATION_COLOR_WHITE;
            continue;
        }
        if (freeColors.Contains(pNation->m_nAltColorIndex) && !used.Contains(pNation->m_nAltColorIndex))
        {
            pNation->m_nColorIndex = pNation->m_nAltColorIndex;
            used.insert(pNation->m_nAltColorIndex);
        }
        if (pNation->m_nColorIndex == -1 || pNation->m_nColorIndex == NATION_COLOR_WHITE)
        {
            const int32_t nFree = FindFreeColor(freeColors, used);
            // When all free colours are used, the nation keeps the -1 or white it came with.
            if (nFree != -1)
            {
                pNation->m_nColorIndex = nFree;
                used.insert(nFree);
            }
        }
    }
}

void CNationList::AssignFlags(const CUIntMap& strengths)
{
    // The ranking is finished before any flag changes, because the claim order itself looks at the
    // nations' present flags.
    CNationList ranking;
    for (CNation* pNation : m_nations)
        ranking.InsertByFlagClaim(pNation, strengths);
    CUIntMap taken;
    for (CNation* pNation : ranking)
    {
        const int32_t nFlag = ChooseFlag(*pNation, taken);
        pNation->m_nNationFlagID = nFlag;
        // Recorded before the next nation chooses, so a lower claim cannot take the same flag from
        // the range.
        taken.Set(static_cast<DWORD>(nFlag), 1);
    }
}

int32_t CNationList::ChooseFlag(const CNation& nation, const CUIntMap& taken)
{
    // A nation's own flag need not lie in the edition's range; the range limits only the random
    // draw.
    if (IsOwnFlag(nation.m_nNationFlagID) && !IsTaken(taken, nation.m_nNationFlagID))
        return nation.m_nNationFlagID;
    if (IsOwnFlag(nation.m_nAltNationFlagID) && !IsTaken(taken, nation.m_nAltNationFlagID))
        return nation.m_nAltNationFlagID;
    int32_t nFirst = 0;
    int32_t nLast = 0;
    GetFlagRange(nFirst, nLast);
    CIntList free;
    for (int32_t nFlag = nFirst; nFlag <= nLast; ++nFlag)
        if (!IsTaken(taken, nFlag))
            free.Add(nFlag);
    // The default flag is returned without a look at taken, so several nations can share it once
    // the range is used up.
    return free.IsEmpty() ? NATION_FLAG_DEFAULT : free.GetRandom();
}
