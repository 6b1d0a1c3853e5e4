// The computer's fall-backs and the routines of a world army's role: safe villages and refuge
// castles, castles in revolt, and the targets each role looks for.
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/MoveTimes.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "campaign/WorldArmySupplies.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/TerritoryList.h"
#include "persons/Person.h"

#include <climits>

namespace
{
constexpr double SAFE_TERRITORY_RATIO = 1.25;
constexpr double REFUGE_CASTLE_RATIO = 2.5;
constexpr int32_t CASTLE_ROLE_DEFENCE = 2;
// The same bit as CWorldArmy::UNIT_FLAG_LAND, so a land army whose flags are still those Init gave
// it is treated as near. The role routines test this bit first, and it wins over the others.
constexpr DWORD UNIT_FLAG_ROLE_NEAR = 0x2;
constexpr DWORD UNIT_FLAG_ROLE_CAPITAL = 0x1;
constexpr DWORD UNIT_FLAG_ROLE_FAR = 0x4 | 0x8;
constexpr DWORD UNIT_FLAG_ROLE_WIDE = 0x4000;
constexpr int32_t REVOLT_DEFAULT_TIME = 200;
} // namespace

// Looks for a village the army can reach within nTurns and whose strength ratio for its nation is
// at least 1.25, and heads for the nearest. The target points are written directly, not through
// SetTarget, so m_nTargetCastleID is not touched here.
bool CWorldArmy::SeekSafeTerritory(int32_t nTurns)
{
    // With a territory already in feeding distance the answer is true and the target stays as it
    // is.
    if (FindTerritoryNear(FEEDING_DISTANCE))
        return true;
    if (!m_pArmyCampaign)
        return false;
    CTerritoryList inRange;
    m_pArmyCampaign->GetTerritoryList().CollectInRange(m_ptPosition, inRange, nTurns * TURN_MOVE_TIME,
                                                       TERRITORY_KIND_VILLAGE, -1, 0);
    CTerritoryList safe;
    for (CTerritory* pTerritory : inRange)
        if (pTerritory->GetStrengthRatio(GetNationID(), 2, nullptr, nullptr) >= SAFE_TERRITORY_RATIO)
            safe.Add(pTerritory);
    // No distance limit is needed here, because the list holds only villages within the move time.
    const CTerritory* pNearest = safe.FindNearest(m_ptPosition, TERRITORY_KIND_VILLAGE, INT_MAX, -1, 0);
    if (!pNearest)
        return false;
    m_ptTarget = pNearest->m_ptCenter;
    m_ptDestination = pNearest->m_ptCenter;
    return true;
}

// Picks the nearest own or allied castle within nTurns whose strength ratio is at least 2.5, the
// strictest pass that finds one deciding. A defensive castle with 300 food is found in the second
// pass, and so is preferred to a nearer, non-defensive one with 900, which only the third pass
// admits.
bool CWorldArmy::SeekRefugeCastle(int32_t nTurns)
{
    if (!m_pArmyCampaign)
        return false;
    CCastleList inRange;
    m_pArmyCampaign->GetCastleList().CollectWithinMoveTime(m_ptPosition, &inRange, RELATION_MASK_OWN_OR_ALLY,
                                                           nTurns * TURN_MOVE_TIME, GetNationID());
    CCastleList strong;
    for (CCastle* pCastle : inRange)
        if (pCastle->GetStrengthRatio(2, nullptr, nullptr) >= REFUGE_CASTLE_RATIO)
            strong.Add(pCastle);
    // Three passes widen the candidates: defensive castles with deep stores, with some, any with some.
    CCastleList candidates;
    const struct
    {
        bool bDefensiveOnly;
        int32_t nFood;
    } passes[] = {{true, 500}, {true, 200}, {false, 200}};
    for (const auto& pass : passes)
    {
        // The list is not cleared between passes, as a pass that yields a nearest castle returns
        // at once. The food limit is strict: a castle with exactly 200 never qualifies.
        for (CCastle* pCastle : strong)
            if ((!pass.bDefensiveOnly || (pCastle->m_dwFlags & CASTLE_ROLE_DEFENCE) != 0) &&
                pCastle->m_Resource.m_nSupplies > pass.nFood)
                candidates.Add(pCastle);
        if (const CCastle* pRefuge = candidates.FindNearest(m_ptPosition))
        {
            m_ptTarget = pRefuge->m_ptMapPosition;
            m_ptDestination = pRefuge->m_ptMapPosition;
            return true;
        }
    }
    return false;
}

// Only the nearest gate in feeding distance is considered. If its ratio is 0.5 or less, no other
// gate is tried.
bool CWorldArmy::SeekNearbyTerritory()
{
    if (!m_pArmyCampaign)
        return false;
    const CTerritory* pGate =
        m_pArmyCampaign->GetTerritoryList().FindNearest(m_ptPosition, TERRITORY_KIND_GATE, FEEDING_DISTANCE, -1, 0);
    if (!pGate || pGate->GetStrengthRatio(GetNationID(), 1, nullptr, nullptr) <= 0.5)
        return false;
    m_ptTarget = pGate->m_ptCenter;
    m_ptDestination = pGate->m_ptCenter;
    return true;
}

// The nation's castles are reached through the base castle's campaign, so an army without a base
// castle answers false. The list is narrowed to castles in revolt, then by army strength, then to
// the nearest within nMaxTime.
bool CWorldArmy::MoveToRevoltingCastle(int32_t nMaxTime)
{
    const CCastle* pBase = GetBaseCastle();
    CCastleList* pOwn =
        pBase && pBase->m_pCampaignData ? pBase->m_pCampaignData->GetNationCastles(GetNationID()) : nullptr;
    if (!pOwn)
        return false;
    CCastleList rebelling;
    pOwn->CollectRebelling(&rebelling);
    CCastleList unguarded;
    rebelling.CollectByArmyStrength(&unguarded, true, 1, -1);
    CCastle* pTarget =
        unguarded.FindNearestWithin(m_ptPosition, GetNationID(), RELATION_MASK_OWN_OR_ALLY, nMaxTime, true);
    if (!pTarget)
        return false;
    SetTarget(pTarget->m_ptMapPosition, pTarget);
    return true;
}

namespace
{
// The strength of the enemy armies heading for the castle and of the friendly armies near it.
int32_t HeadingEnemyStrength(const CWorldArmy& army, const CCastle& castle)
{
    int32_t nStrength = 0;
    if (army.m_pCampaignData)
        for (const CWorldArmy* pOther : army.m_pCampaignData->m_WorldArmyList)
            if (pOther && pOther->m_nTargetCastleID == castle.m_nCastleID && pOther->GetNationID() != -1 &&
                castle.m_pCampaignData &&
                castle.m_pCampaignData->GetRelationLevel(pOther->GetNationID(), castle.GetNationID()) == 0)
                nStrength += pOther->GetStrength(true, true);
    return nStrength;
}

// Friendly and hostile, here and in HostileStrength, are seen from the castle's side. For an enemy
// castle the friendly strength is that of its defenders.
int32_t FriendlyStrength(const CCastle& castle)
{
    return castle.m_pCampaignData ? castle.m_pCampaignData->GetNearbyArmyStrength(castle, true) : 0;
}

int32_t HostileStrength(const CCastle& castle)
{
    return castle.m_pCampaignData ? castle.m_pCampaignData->GetNearbyArmyStrength(castle, false) : 0;
}
} // namespace

// Near chances come first: an attack within 1800, a gate close by, a revolt within one turn. Each
// is tried only if the one before it failed. After that a list of castles is built and searched
// within the range that the unit flags allow.
void CWorldArmy::AI_ActRole1()
{
    const CPerson* pCommander = GetCommander();
    if (!pCommander || !m_pArmyCampaign)
        return;
    // Used only for the final search below. The first matching bit decides, and 12 turns hold when
    // none is set.
    int32_t nMaxTurns = 12;
    if (m_dwUnitFlags & UNIT_FLAG_ROLE_NEAR)
        nMaxTurns = 4;
    else if (m_dwUnitFlags & (0x400 | UNIT_FLAG_ROLE_FAR))
        nMaxTurns = 5000;
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_WIDE)
        nMaxTurns = 6;
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_CAPITAL)
        nMaxTurns = 1;
    if (ChooseAttackTarget(&m_pArmyCampaign->GetCastleList(), 1800) || SeekNearbyTerritory() ||
        MoveToRevoltingCastle(TURN_MOVE_TIME))
        return;
    // The nation AI's target nation is not kept here: the campaign's castles are the list.
    CCastleList& castles = m_pArmyCampaign->GetCastleList();
    CCastleList candidates;
    for (CCastle* pCastle : castles)
    {
        const int32_t nLevel = GetRelationLevelOf(pCastle->GetNationID());
        // An enemy castle counts while the armies heading for it are below three times its
        // defenders: 500 against 200 passes, 600 does not. The comparison is strict, so a castle
        // with no defending army near it is left out here.
        if (nLevel == 0 && HeadingEnemyStrength(*this, *pCastle) < 3 * FriendlyStrength(*pCastle))
            candidates.Add(pCastle);
        else if (pCastle->GetNationID() == GetNationID() && HostileStrength(*pCastle) > 250 &&
                 HostileStrength(*pCastle) >= FriendlyStrength(*pCastle) * 50 / (pCommander->m_nLoyalty + 1))
            candidates.Add(pCastle);
    }
    // With no candidate the nearest castle of a nation at war is taken at any distance. If there
    // is none either, the army goes home.
    if (candidates.GetCount() == 0)
    {
        CCastle* pNearest = castles.FindNearestWithin(m_ptPosition, GetNationID(), RELATION_MASK_WAR, INT_MAX, true);
        if (!pNearest)
        {
            MoveToBaseCastle();
            return;
        }
        candidates.Add(pNearest);
    }
    if (!ChooseAttackTarget(&candidates, nMaxTurns * TURN_MOVE_TIME) && !RetreatIfWeak())
        MoveToBaseCastle();
}

// The && chain is a list of fall-backs: each step runs only when the one before gave no order, and
// the army goes to its base castle when all fail. Without a castle list the attack step is
// skipped.
void CWorldArmy::AI_ActRole2()
{
    const CCastle* pBase = GetBaseCastle();
    CCastleList* pOwn =
        pBase && pBase->m_pCampaignData ? pBase->m_pCampaignData->GetNationCastles(GetNationID()) : nullptr;
    if (!(pOwn && ChooseAttackTarget(pOwn, 1800)) && !MoveToRevoltingCastle(800) && !RetreatIfWeak())
        MoveToBaseCastle();
}

// The same chain as AI_ActRole2, but a revolt is answered from up to 3600 away instead of 800.
void CWorldArmy::AI_ActRole4()
{
    const CCastle* pBase = GetBaseCastle();
    CCastleList* pOwn =
        pBase && pBase->m_pCampaignData ? pBase->m_pCampaignData->GetNationCastles(GetNationID()) : nullptr;
    if (!(pOwn && ChooseAttackTarget(pOwn, 1800)) && !MoveToRevoltingCastle(3600) && !RetreatIfWeak())
        MoveToBaseCastle();
}

void CWorldArmy::AI_ActDefault()
{
    CCastle* pBase = GetBaseCastle();
    if (!pBase || !pBase->m_pCampaignData || !m_pArmyCampaign)
        return;
    CCastleCampaign& campaign = *pBase->m_pCampaignData;
    CCastle* pCapital = campaign.GetCastleList().FindByID(campaign.GetNationCapitalID(GetNationID()));
    // The nation AI's own lists are not kept here: those roles look over the campaign's castles.
    CCastleList capitalOnly;
    if (pCapital)
        capitalOnly.Add(pCapital);
    // Only the capital bit, tested last, narrows the search to the capital alone. Without a
    // capital that list is empty, and so are the candidates.
    CCastleList* pList = &m_pArmyCampaign->GetCastleList();
    int32_t nMaxTurns = 12;
    if (m_dwUnitFlags & UNIT_FLAG_ROLE_NEAR)
        nMaxTurns = 4;
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_FAR)
        nMaxTurns = 5000;
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_WIDE)
        nMaxTurns = 6;
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_CAPITAL)
        pList = &capitalOnly, nMaxTurns = 1;
    // Unlike in AI_ActRole1 equality passes, so an enemy castle with no army near it and none
    // heading for it (0 <= 0) is a candidate.
    CCastleList candidates;
    for (CCastle* pCastle : *pList)
        if (GetRelationLevelOf(pCastle->GetNationID()) == 0 &&
            HeadingEnemyStrength(*this, *pCastle) <= 3 * FriendlyStrength(*pCastle))
            candidates.Add(pCastle);
    if (ChooseAttackTarget(&candidates, nMaxTurns * TURN_MOVE_TIME))
        return;
    CCastleList threatened;
    // Drawn from the candidates, so these are castles of nations at war with the army's own.
    candidates.CollectThreatened(&threatened, INT_MAX);
    if (CCastle* pThreatened = threatened.FindNearest(m_ptPosition))
    {
        SetTarget(pThreatened->m_ptMapPosition, pThreatened);
        return;
    }
    if (CCastleList* pOwn = campaign.GetNationCastles(GetNationID()))
    {
        CCastleList rebelling;
        pOwn->CollectRebelling(&rebelling);
        CCastleList unguarded;
        rebelling.CollectByArmyStrength(&unguarded, true, 1, -1);
        // The return belongs to the outer test: when such castles exist but none lies within
        // REVOLT_DEFAULT_TIME, the method ends with the target unchanged.
        if (unguarded.GetCount() > 0)
        {
            if (CCastle* pTarget = unguarded.FindNearestWithin(m_ptPosition, GetNationID(), RELATION_MASK_OWN_OR_ALLY,
                                                               REVOLT_DEFAULT_TIME, true))
                SetTarget(pTarget->m_ptMapPosition, pTarget);
            return;
        }
    }
    // The last resort by role, with the bits tested in the same order as above. An army with none
    // of these bits, or with only the capital bit and no capital, gets no new target.
    if (m_dwUnitFlags & UNIT_FLAG_ROLE_NEAR)
    {
        if (CCastle* pNearest = candidates.FindNearest(m_ptPosition))
            SetTarget(pNearest->m_ptMapPosition, pNearest);
        else
            MoveToBaseCastle();
    }
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_FAR)
        MoveToBaseCastle();
    else if (m_dwUnitFlags & UNIT_FLAG_ROLE_WIDE)
    {
        CCastleList* pOwn = campaign.GetNationCastles(GetNationID());
        CCastleList populous;
        if (pOwn)
        {
            // Worked on as a copy, since sorting and removing would otherwise change the nation's
            // own list.
            populous = *pOwn;
            populous.SortByPopulationDesc();
            // The limit is a fifth of the nation's castles, rounded down: 2 of 12. Below five
            // castles it is 0, which leaves nothing to pick, and the army goes to its base castle.
            while (populous.GetCount() > pOwn->GetCount() / 5)
                populous.Remove(populous.GetAt(populous.GetCount()));
        }
        if (CCastle* pNearest = populous.FindNearest(m_ptPosition))
            SetTarget(pNearest->m_ptMapPosition, pNearest);
        else
            MoveToBaseCastle();
    }
    else if ((m_dwUnitFlags & UNIT_FLAG_ROLE_CAPITAL) && pCapital)
        SetTarget(pCapital->m_ptMapPosition, pCapital);
}
