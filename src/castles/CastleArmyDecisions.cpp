// What a computer castle does with its world armies in a turn: whether it raises a land army now,
// how many soldiers it keeps back when it does, and its army step in its nation's turn, which sends
// its computer-led armies at the enemy castle it targets or lets them choose for themselves, and
// sends home those that stand idle at home while the nation is at peace.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"

#include <vector>

namespace
{
// A castle keeps half its soldiers at home when it raises an army, so that it can still raise a
// garrison when it is attacked.
constexpr double KEPT_FRACTION = 0.5;
// The move time of a point the castle's move-cost table does not reach.
constexpr int32_t UNREACHED_MOVE_TIME = 0xFFFF * 60;
constexpr int32_t MAX_LAND_ARMIES = 3;
constexpr int32_t CASTLEDECIDE_MAX_FLEETS = 4;
} // namespace

bool CCastle::AI_WantsLandArmy(bool bAtWarOnly, bool /*bUnused*/) const
{
    if (!m_pNation || !m_pCampaignData || !IsComputerControlled())
        return false;
    if (m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND) >= MAX_LAND_ARMIES)
        return false;
    if (bAtWarOnly && m_pNation->m_setAtWar.empty())
        return false;
    // Only a castle with an enemy castle to march on by land sends armies out: one across the sea
    // keeps its soldiers at home.
    if (bAtWarOnly && !FindAttackTarget())
        return false;
    return CanRaiseArmy(m_nArmyTypeCode, KEPT_FRACTION, 0);
}

bool CCastle::AI_WantsFleet(bool bAtWarOnly) const
{
    if (!m_pNation || !m_pCampaignData || !IsComputerControlled())
        return false;
    if (m_WorldArmyList.CountOfKind(CWorldArmy::KIND_FLEET) >= CASTLEDECIDE_MAX_FLEETS)
        return false;
    if (bAtWarOnly && m_pNation->m_setAtWar.empty())
        return false;
    return HasFleetReady();
}

int32_t CCastle::GetArmySizeToRaise(int32_t nKind) const
{
    if (nKind == CWorldArmy::KIND_FLEET)
        return static_cast<int32_t>(m_Resource.m_nSoldiers8 * KEPT_FRACTION);
    if (nKind != CWorldArmy::KIND_LAND)
        return 0;
    // The soldiers kept back: the army takes the other half.
    return static_cast<int32_t>(GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, false, false, false, false) * KEPT_FRACTION);
}

CCastle* CCastle::FindAttackTarget() const
{
    if (!m_pNation || !m_pCampaignData || m_pNation->m_setAtWar.empty())
        return nullptr;
    // The castle the policy named while its nation is still an enemy, else the enemy castle nearest
    // by move time, the nearer in a straight line among equals; none across the sea.
    if (CCastle* pNamed = m_pCampaignData->GetCastleList().FindByID(m_nTargetID))
        if (pNamed != this && m_pNation->IsAtWarWith(pNamed->GetNationID()))
            return pNamed;
    CCastle* pBest = nullptr;
    int32_t nBestTime = UNREACHED_MOVE_TIME;
    uint64_t nBestDistance = 0;
    for (CCastle* pOther : m_pCampaignData->GetCastleList())
    {
        if (pOther == this || !m_pNation->IsAtWarWith(pOther->GetNationID()))
            continue;
        const int32_t nTime = pOther->GetMoveTimeFrom(*this);
        const uint64_t nDistance = MATH_SquaredDistance(m_ptMapPosition, pOther->m_ptMapPosition);
        if (nTime < nBestTime || (pBest && nTime == nBestTime && nDistance < nBestDistance))
        {
            pBest = pOther;
            nBestTime = nTime;
            nBestDistance = nDistance;
        }
    }
    return pBest;
}

void CCastle::DeployArmies()
{
    if (!m_pNation || !m_pCampaignData)
        return;
    CCastle* pTarget = FindAttackTarget();
    m_nTargetID = pTarget ? pTarget->m_nCastleID : -1;
    // The armies by id: disbanding one takes it out of the list being walked.
    std::vector<int32_t> ids;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy && pArmy->m_bComputerControlled && pArmy->m_nKind == CWorldArmy::KIND_LAND)
            ids.push_back(pArmy->GetID());
    for (int32_t nArmyID : ids)
    {
        CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
        if (!pArmy)
            continue;
        if (pTarget)
        {
            // An army that just broke camp waits a turn for its orders. A castle on ground no army
            // can enter is approached at the nearest open ground beside it.
            const bool bEnterable = !pArmy->m_pPathMap || pArmy->m_pPathMap->IsPassableWorld(pTarget->m_ptMapPosition);
            if (bEnterable || !pArmy->MoveNextToCastle(pTarget))
                pArmy->MoveToCastle(pTarget);
            continue;
        }
        pArmy->AI_ChooseAction();
        const bool bIdleAtHome = pArmy->IsNearCastle(this, 1) && pArmy->m_ptDestination == pArmy->m_ptPosition;
        if (bIdleAtHome && m_pNation->m_setAtWar.empty())
            pArmy->Disband(0.0, false, 0, false);
    }
}
