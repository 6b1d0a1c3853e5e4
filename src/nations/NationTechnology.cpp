// The nation's technology tree, as the palace and the AI learn it, and the ruler's visit to the
// emperor.
#include "nations/Nation.h"

#include "nations/NationCampaign.h"

#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// The cost of each position of a group of six.
constexpr int32_t anPositionCosts[NATION_ABILITY_GROUP_SIZE] = {2, 5, 6, 3, 7, 9};
// The first ability of each chain, by the draw 1..6 that starts the tree.
constexpr DWORD adwFirstAbilities[] = {NATION_ABILITY_WATCH_TOWER,      NATION_ABILITY_FOREIGN_POLICY,
                                       NATION_ABILITY_SUPPLY_WAGON,     NATION_ABILITY_FIX_MOUNTAIN_ROADS,
                                       NATION_ABILITY_BATTLE_FORMATION, NATION_ABILITY_7_STAR_TEMPLE};
constexpr DWORD LEARNABLE_MASK = (1u << NATION_ABILITY_COUNT) - 1;

// The positions (1-based) that a number of available points allows, and the draw they need.
struct SAllowed
{
    int32_t nMinPoints;
    int32_t anPositions[NATION_ABILITY_GROUP_SIZE];
    int32_t nCount;
    int32_t nThreshold;
};
constexpr SAllowed aAllowed[] = {
    {10, {1, 2, 3, 4, 5, 6}, 6, 70}, {7, {1, 2, 3, 4, 5}, 5, 70}, {6, {1, 2, 3, 4}, 4, 70},
    {5, {1, 2, 4}, 3, 70},           {3, {1, 4}, 2, 70},          {2, {1}, 1, 80},
};
} // namespace

int32_t CNation::GetEarnedTechPoints(bool bFine) const
{
    const int32_t nPoints = bFine ? std::min(m_nTechExperience / TECH_EXPERIENCE_PER_FINE_POINT, MAX_FINE_TECH_POINTS)
                                  : std::min(m_nTechExperience / TECH_EXPERIENCE_PER_POINT, MAX_TECH_POINTS);
    return std::max(nPoints, 0);
}

int32_t CNation::GetAbilityCost(int32_t nBit)
{
    if (nBit < 0 || nBit >= NATION_ABILITY_COUNT)
        return 0;
    return anPositionCosts[nBit % NATION_ABILITY_GROUP_SIZE];
}

int32_t CNation::GetSpentTechPoints() const
{
    int32_t nSpent = 0;
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
        if (m_dwLearnedAbilities & (1u << nBit))
            nSpent += GetAbilityCost(nBit);
    return nSpent;
}

void CNation::AddTechExperience(int32_t nAmount)
{
    // Castles share their contributions; a nation without castles (which no castle asks for) takes
    // the amount whole rather than dividing by nothing.
    const int32_t nCastles = std::max(GetCastleCount(), 1);
    const int64_t nNew = static_cast<int64_t>(m_nTechExperience) + nAmount / nCastles;
    m_nTechExperience = static_cast<int32_t>(std::clamp<int64_t>(nNew, 0, MAX_TECH_EXPERIENCE));
}

void CNation::AI_LearnAbilities()
{
    const int32_t nAvailable = GetEarnedTechPoints(false) - GetSpentTechPoints();
    if (nAvailable >= 3 && (m_dwLearnedAbilities & LEARNABLE_MASK) == 0)
    {
        const int32_t r = MATH_RandomInRange(1, 6, 0, __FILE__, __LINE__);
        AddLearnedAbility(adwFirstAbilities[r - 1]);
        return;
    }
    for (const SAllowed& allowed : aAllowed)
    {
        if (nAvailable < allowed.nMinPoints)
            continue;
        for (int32_t nGroup = 0; nGroup < NATION_ABILITY_COUNT / NATION_ABILITY_GROUP_SIZE; ++nGroup)
            LearnInGroup(nGroup, allowed.anPositions, allowed.nCount, allowed.nThreshold);
        return;
    }
}

void CNation::LearnInGroup(int32_t nGroup, const int32_t* anPositions, int32_t nPositions, int32_t nThreshold)
{
    const int32_t nFirstBit = nGroup * NATION_ABILITY_GROUP_SIZE;
    const DWORD dwGroupMask = ((1u << NATION_ABILITY_GROUP_SIZE) - 1) << nFirstBit;
    // A chain is taken up only once it has been begun.
    if ((m_dwLearnedAbilities & dwGroupMask) == 0)
        return;
    for (int32_t i = 0; i < nPositions; ++i)
    {
        const DWORD dwBit = 1u << (nFirstBit + anPositions[i] - 1);
        if (m_dwLearnedAbilities & dwBit)
            continue;
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > nThreshold)
        {
            AddLearnedAbility(dwBit);
            return;
        }
    }
}

void CNation::AI_VisitingEmperor()
{
    int32_t nGold = 0;
    if (!m_pCampaignData || m_bVisitedEmperor || !GetCapitalGold(nGold) || nGold <= 2000)
        return;
    if (m_pCampaignData->GetCurrentDate().GetMonth() == 3)
        VisitEmperor(1000);
}

bool CNation::VisitEmperor(int32_t nGold)
{
    int32_t nHeld = 0;
    if (!GetCapitalGold(nHeld))
        return false;
    // The capital pays what it has.
    const int64_t nLeft = std::clamp<int64_t>(static_cast<int64_t>(nHeld) - nGold, 0, 2147483647);
    m_pCampaignData->SetCastleGold(m_nCapitalID, static_cast<int32_t>(nLeft));
    const int32_t t = m_pCampaignData->GetMoveTurnsBetween(EMPEROR_CASTLE_ID, m_nCapitalID);
    const int32_t d = m_pCampaignData->SeededRandomInRange(-20, 250);
    if (d > 3 * static_cast<int64_t>(t) || d == 100)
    {
        m_nImperialFavour = std::min(m_nImperialFavour + 3, 100);
        m_bVisitedEmperor = true;
        return true;
    }
    return false;
}

int32_t CNation::GetAbilityBranch(int32_t nBit)
{
    if (nBit < 0 || nBit >= NATION_ABILITY_COUNT)
        return -1;
    return nBit / NATION_ABILITY_BRANCH_SIZE;
}

int32_t CNation::GetChosenBranch() const
{
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
        if (m_dwLearnedAbilities & (1u << nBit))
            return GetAbilityBranch(nBit);
    return -1;
}

ETechLearning CNation::LearnAbility(int32_t nBit)
{
    const int32_t nBranch = GetAbilityBranch(nBit);
    if (nBranch < 0)
        return ETechLearning::NoSuchAbility;
    const DWORD dwBit = 1u << nBit;
    if (m_dwLearnedAbilities & dwBit)
        return ETechLearning::AlreadyLearned;
    const int32_t nChosen = GetChosenBranch();
    if (nChosen != -1 && nChosen != nBranch)
        return ETechLearning::BranchClosed;
    if (GetEarnedTechPoints(false) - GetSpentTechPoints() < GetAbilityCost(nBit))
        return ETechLearning::NotEnoughPoints;
    // The first ability chooses the branch, which the tree remembers by the cleared mark.
    m_dwLearnedAbilities &= ~static_cast<DWORD>(NATION_ABILITY_NONE_BOUGHT);
    AddLearnedAbility(dwBit);
    return ETechLearning::Learned;
}

void CNation::AddLearnedAbility(DWORD dwBit)
{
    m_dwLearnedAbilities |= dwBit;
    // The stone army is in effect only once an army has built its delay terrain on the map.
    m_dwActiveAbilities |= dwBit & ~static_cast<DWORD>(NATION_ABILITY_STONE_ARMY);
}
