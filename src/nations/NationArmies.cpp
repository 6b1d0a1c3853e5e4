// The nation's armies at the end of its turn. The nation's own armies (not those of its castles)
// take their orders from the person in charge: the ones nearest the capital guard it or its
// region, the rest go on campaign; a dull person in charge gives them all the same orders. Then
// each chooses its move, and every castle sends its own armies on their way.
#include "nations/ArmyOrderBits.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "campaign/WorldArmy.h"
#include "persons/Person.h"

#include "foundation/MathHelpers.h"

#include <vector>

namespace
{
constexpr DWORD ORDERS_HOME_GUARD = 0x1;
constexpr DWORD ORDERS_REGIONAL = 0x2;
constexpr DWORD ORDERS_KEPT = 0x10000;
// The orders that a nation may hand out again: every kind of target it gives.
constexpr DWORD ORDERS_REASSIGNABLE = 0xC00F;
constexpr DWORD POLICY_FEW_HOME_GUARDS = 0x10;
constexpr DWORD POLICY_FEW_REGIONALS = 0x100;
constexpr DWORD POLICY_REGIONAL_AT_WAR = 0x2000;
// A person in charge this dull cannot tell one army's task from another's.
constexpr int32_t DULL_INTELLIGENCE = 35;
constexpr int32_t MAX_NATION_ARMIES = 3;
// The national army the officials call for: the capital can spare the men, keeping 700 and the
// speaker's daring share, while the nation's own armies total less than this strength.
constexpr int32_t WEAK_NATION_ARMIES = 2500;
constexpr int32_t RAISING_RESERVE = 700;

// The candidate nearest the point (squared map distance, the first of equals), taken out of the list.
CWorldArmy* TakeNearest(std::vector<CWorldArmy*>& candidates, const CPoint2i& point)
{
    if (candidates.empty())
        return nullptr;
    size_t nBest = 0;
    for (size_t i = 1; i < candidates.size(); ++i)
        if (MATH_SquaredDistance(candidates[i]->m_ptPosition, point) <
            MATH_SquaredDistance(candidates[nBest]->m_ptPosition, point))
            nBest = i;
    CWorldArmy* pArmy = candidates[nBest];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(nBest));
    return pArmy;
}
} // namespace

void CNation::AI_DeployArmies()
{
    if (!m_pCampaignData)
        return;
    AI_CommandArmies();
    // The castles as they stand: a deployment may disband armies, never castles.
    CIntList castles;
    m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
        m_pCampaignData->DeployCastleArmies(nCastleID);
}

void CNation::AI_CommandArmies()
{
    if (!m_pCampaignData)
        return;
    AI_OrderNationArmies();
    // By id: an army that disbands while choosing leaves the nation's list.
    const CIntList armies = m_listArmies;
    for (int32_t nArmyID : armies)
        if (CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(nArmyID))
            if (pArmy->m_bComputerControlled)
                pArmy->AI_ChooseAction();
}

void CNation::AI_OrderNationArmies()
{
    if (!m_pCampaignData || m_listArmies.GetCount() == 0)
        return;
    std::vector<CWorldArmy*> armies;
    for (int32_t nArmyID : m_listArmies)
        if (CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(nArmyID))
            armies.push_back(pArmy);
    const CPerson* pInCharge = GetPersonInCharge(true);
    if (!pInCharge || pInCharge->GetIntelligence(false) <= DULL_INTELLIGENCE)
    {
        const DWORD dwOrders =
            m_setAtWar.empty() || (m_dwPolicyFlags & POLICY_REGIONAL_AT_WAR) != 0 ? ORDERS_REGIONAL : ORDERS_CAMPAIGN;
        for (CWorldArmy* pArmy : armies)
            if ((pArmy->m_dwUnitFlags & ORDERS_KEPT) == 0)
                pArmy->m_dwUnitFlags = dwOrders;
        return;
    }
    int32_t nHomeGuards = (m_dwPolicyFlags & (POLICY_FEW_HOME_GUARDS | POLICY_FEW_REGIONALS)) != 0 ? 1 : 2;
    int32_t nRegionals =
        (m_dwPolicyFlags & POLICY_FEW_HOME_GUARDS) != 0 && (m_dwPolicyFlags & POLICY_FEW_REGIONALS) != 0 ? 0 : 2;
    std::vector<CWorldArmy*> candidates;
    for (CWorldArmy* pArmy : armies)
    {
        nHomeGuards -= (pArmy->m_dwUnitFlags & ORDERS_HOME_GUARD) != 0 ? 1 : 0;
        nRegionals -= (pArmy->m_dwUnitFlags & ORDERS_REGIONAL) != 0 ? 1 : 0;
        if (pArmy->m_nKind == CWorldArmy::KIND_LAND && (pArmy->m_dwUnitFlags & ORDERS_REASSIGNABLE) != 0 &&
            (pArmy->m_dwUnitFlags & ORDERS_KEPT) == 0)
            candidates.push_back(pArmy);
    }
    CPoint2i capital;
    if (!m_pCampaignData->GetCastleMapPoint(m_nCapitalID, capital) || candidates.empty())
        return;
    for (; nHomeGuards > 0 && !candidates.empty(); --nHomeGuards)
        TakeNearest(candidates, capital)->m_dwUnitFlags = ORDERS_HOME_GUARD;
    for (; nRegionals > 0 && !candidates.empty(); --nRegionals)
        TakeNearest(candidates, capital)->m_dwUnitFlags = ORDERS_REGIONAL;
    while (CWorldArmy* pArmy = TakeNearest(candidates, capital))
        pArmy->m_dwUnitFlags = ORDERS_CAMPAIGN;
}

CWorldArmy* CNation::RaiseCapitalArmy(int32_t nArmyTypeCode, int32_t nKeepBack)
{
    if (!m_pCampaignData || m_listArmies.GetCount() >= MAX_NATION_ARMIES || !HasCapital())
        return nullptr;
    CWorldArmy* pArmy = m_pCampaignData->RaiseNationalArmy(m_nCapitalID, nArmyTypeCode, MAX_NATION_ARMIES, nKeepBack);
    if (pArmy)
        m_listArmies.Add(pArmy->GetID());
    return pArmy;
}

void CNation::AI_RaiseNationArmy()
{
    if (!m_pCampaignData || m_setAtWar.empty() || !HasCapital())
        return;
    const CPerson* pInCharge = GetPersonInCharge(true);
    const double dKept = pInCharge ? pInCharge->GetAggressiveness() : 1.0;
    if (m_pCampaignData->GetArmiesStrength(m_listArmies) >= WEAK_NATION_ARMIES ||
        !m_pCampaignData->CanCastleRaiseArmy(m_nCapitalID, m_nArmyType, dKept, RAISING_RESERVE))
        return;
    RaiseCapitalArmy(m_nArmyType, RAISING_RESERVE);
}
