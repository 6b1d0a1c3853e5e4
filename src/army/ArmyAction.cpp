#include "army/Army.h"

#include "army/ArmyPlanTests.h"
#include "army/IntelligenceZones.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{
// The centre is kept this far inside the battlefield's edges.
constexpr int32_t CENTRE_MARGIN = 750;
// The engagement level above which the army counts as engaged for the rest of the battle.
constexpr double ENGAGED_LEVEL = 0.05;
constexpr int32_t MAX_THINK_KEY = 1000;
// The morale bonus per unit of the allied-to-hostile ratio, and its decay without command.
constexpr float BONUS_PER_RATIO = 1200.0f;
constexpr double BONUS_DECAY = 0.95;

bool IsOnField(const CDivision* pDivision)
{
    return pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT;
}

// The room of a zone list: a zone in a crowded battle of 8000 units holds a few hundred of them.
constexpr int32_t ZONE_LIST_ROOM = 256;

// One entry of room in the lists of a front zone for this many units of the field.
constexpr int32_t FIELD_UNITS_PER_FRONT_ENTRY = 16;
// The division's front zones, as the battalion's PERIMETER_FRONT.
constexpr int32_t DIVISION_PERIMETER_FRONT = 0;

// How many lists of every division of the battle the AI may hold at once.
constexpr int32_t DIVISION_LIST_ROUNDS = 6;

template <class TOwner> void ReserveListsOf(TOwner& owner, int32_t nRoom)
{
    for (int32_t k = 0; k < TOwner::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
        {
            owner.m_aFriendlyUnits[k][p].Reserve(nRoom);
            owner.m_aHostileUnits[k][p].Reserve(nRoom);
        }
}
// Always inline: the compiler takes a function of prefetches alone for one without effect and drops
// its calls.
template <class TOwner> [[gnu::always_inline]] inline void PrefetchListsOf(const TOwner& owner)
{
    for (int32_t k = 0; k < TOwner::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
        {
            owner.m_aFriendlyUnits[k][p].PrefetchForRefill();
            owner.m_aHostileUnits[k][p].PrefetchForRefill();
        }
}
template <class TOwner> void ReservePerimeterOf(TOwner& owner, int32_t k, int32_t nRoom)
{
    for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
    {
        owner.m_aFriendlyUnits[k][p].Reserve(nRoom);
        owner.m_aHostileUnits[k][p].Reserve(nRoom);
    }
}
} // namespace

bool CArmy::Action()
{
    LOG_Message(75, "Army::Action:Entering\n");
    if (!m_bInBattle)
        return true;
    CalculatePosition();
    CalculateEngLvl();
    m_dLightFactor = m_pBattlefield ? m_pBattlefield->GetWeather().GetLightLevel() / 100.0 : 1.0;
    if (IsAIStep(g_nFrame))
    {
        ++m_nAITick;
        AIMain();
        UpdateMoraleBonus();
    }
    DoDivisionThinking();
    CheckForEnd();
    LOG_Message(75, "Army::Action:Exiting\n");
    return true;
}

bool CArmy::IsAIStep(int32_t nStep) const
{
    return nStep % 4 == m_nArmyIndex && nStep % AI_PERIOD == m_nArmyIndex;
}

void CArmy::DoDivisionThinking()
{
    if (m_ThinkQueue.IsEmpty())
    {
        RefillThinkQueue();
        return;
    }
    CDivision* pDivision = m_ThinkQueue.GetHead(true);
    if (pDivision && !pDivision->m_bEliminated && pDivision->m_bHasBattalionsInField && IsOnField(pDivision))
        UpdateIntelligence(pDivision->m_nDivNo);
}

void CArmy::RefillThinkQueue()
{
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated)
        {
            pDivision->m_nSortKey = 0;
            continue;
        }
        pDivision->m_nSortKey = MATH_RandomInRange(1, MAX_THINK_KEY, 0, __FILE__, __LINE__);
        m_ThinkQueue.InsertByKey(pDivision);
    }
}

void CArmy::CheckForEnd()
{
    if (m_DivList.CountPresent() > 0)
        return;
    m_bAllDivisionsOut = true;
    for (const CDivision* pDivision : m_DivList)
    {
        if (!IsOnField(pDivision))
            continue;
        // The unit's alive flag alone does not do: a leader who ran off the field lives on. An
        // army whose leaders are all out of the fight has lost.
        const CUnit* pLeader = pDivision->FindLeaderUnit(true, false, true);
        if (pLeader && pLeader->IsAble())
            return;
    }
    m_bAIActive = false;
    m_bInBattle = false;
}

CPoint2i CArmy::CalculatePosition()
{
    using CentrePass = bool (*)(const CDivision*);
    static constexpr CentrePass passes[] = {
        [](const CDivision* p)
        { return p->m_bStoreOrderFlag && (p->m_dwStatusFlags & (DIV_STATUS_ENGAGED | DIV_STATUS_AI_HOLD)) == 0; },
        [](const CDivision* p) { return (p->m_dwStatusFlags & DIV_STATUS_ENGAGED) == 0; },
        [](const CDivision*) { return true; },
    };
    int32_t nCount = 0;
    int32_t nPass = 0;
    CPoint2i sumTarget(0, 0);
    CPoint2i sumLead(0, 0);
    const CDivision* pLast = nullptr;
    for (; nPass < 3 && nCount == 0; ++nPass)
    {
        for (const CDivision* pDivision : m_DivList)
        {
            if (pDivision->m_bEliminated || !IsFormationLineDivision(pDivision->m_nDivNo) || !passes[nPass](pDivision))
                continue;
            const CPoint2i target = pDivision->m_Order.GetTargetPoint();
            sumTarget = sumTarget + target;
            sumLead = sumLead + (target - pDivision->GetPosition());
            pLast = pDivision;
            ++nCount;
        }
    }
    if (nCount == 0)
    {
        const CDivision* pGeneral = m_DivList.GetDivision(0, true, false);
        m_ptArmyCentre = pGeneral ? pGeneral->GetPosition() : m_ptPosition;
    }
    else if (nCount == 1)
        m_ptArmyCentre = pLast->GetPosition();
    else
    {
        const CPoint2i meanTarget(sumTarget.x / nCount, sumTarget.y / nCount);
        const CPoint2i meanLead(sumLead.x / nCount, sumLead.y / nCount);
        // nPass is one past the pass that counted.
        if (nPass == 1)
            m_ptPosOffset = meanTarget - m_ptPosition;
        else if (m_Orientation.GetDirection(4) % 2 == 1)
            m_ptPosOffset.x = meanTarget.x - m_ptPosition.x;
        else
            m_ptPosOffset.y = meanTarget.y - m_ptPosition.y;
        m_ptArmyCentre = m_ptPosition + m_ptPosOffset - meanLead;
    }
    if (m_pBattlefield)
        m_ptArmyCentre = MATH_ClampPointToRect(m_pBattlefield->GetWorldRect(), m_ptArmyCentre, CENTRE_MARGIN);
    return m_ptArmyCentre;
}

void CArmy::CalculateEngLvl()
{
    int64_t nWeighted = 0;
    int64_t nUnits = 0;
    for (const CDivision* pDivision : m_DivList)
    {
        if (!IsOnField(pDivision) || pDivision->m_bEliminated || !pDivision->m_bHasBattalionsInField)
            continue;
        const int32_t nCount = pDivision->GetUnitCount(true, true);
        nWeighted += static_cast<int64_t>(pDivision->m_nCrowdingLevel) * nCount;
        nUnits += nCount;
    }
    m_dEngagementLevel = nUnits > 0 ? static_cast<double>(nWeighted) / static_cast<double>(nUnits) : 0.0;
    if (m_dEngagementLevel > ENGAGED_LEVEL)
        m_bEngaged = true;
}

void CArmy::UpdateMoraleBonus()
{
    const int32_t nAllied = CountAlliedUnits(true, true);
    const int32_t nHostile = CountHostileUnits(true, true);
    float fRatio = static_cast<float>(nAllied) / static_cast<float>(nHostile + 1);
    if (fRatio > MAX_FORCE_RATIO)
        fRatio = MAX_FORCE_RATIO;
    const double dFull = static_cast<double>(fRatio * BONUS_PER_RATIO);
    if (IsCommandIntact())
        m_dMoraleBonus = (m_dMoraleFactor + 0.5) * dFull;
    else
        m_dMoraleBonus = std::min((m_dMoraleFactor + 0.5) * BONUS_DECAY * m_dMoraleBonus, dFull);
    if (m_dMoraleBonus > MAX_MORALE_BONUS)
        m_dMoraleBonus = MAX_MORALE_BONUS;
}

int32_t CArmy::CountUnitsOfRelation(int32_t nRelation, bool bAbleOnly, bool bAliveOnly) const
{
    int32_t nTotal = 0;
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        const CArmy* pArmy = m_apArmies[i];
        if (!pArmy || m_Player.m_aRelation[i] != nRelation)
            continue;
        for (const CDivision* pDivision : pArmy->m_DivList)
            nTotal += pDivision->GetUnitCount(bAbleOnly, bAliveOnly);
    }
    return nTotal;
}

int32_t CArmy::CountAlliedUnits(bool bAbleOnly, bool bAliveOnly) const
{
    return CountUnitsOfRelation(CPlayer::RELATION_ALLIED, bAbleOnly, bAliveOnly);
}

int32_t CArmy::CountHostileUnits(bool bAbleOnly, bool bAliveOnly) const
{
    return CountUnitsOfRelation(CPlayer::RELATION_HOSTILE, bAbleOnly, bAliveOnly);
}

bool CArmy::IsCommandIntact() const
{
    // An army without flags (a battle that raised none) has none to lose.
    if (IsFlagFallen(m_apFlags[0]) || IsFlagFallen(m_apFlags[1]))
        return false;
    const CDivision* pGeneral = m_DivList.GetDivision(0, false, false);
    if (!pGeneral)
        return false;
    const CBattalion* pFront = pGeneral->m_BattList.GetBattalion(0, true, true);
    return pFront && pFront->GetFirstUnit(false, true, false);
}

void CArmy::ReserveZoneListRoom()
{
    // No list holds more than the units of the field.
    const int32_t nFieldUnits = m_pBattlefield ? m_pBattlefield->GetUnitList().GetCount() : ZONE_LIST_ROOM;
    const int32_t nRoom = std::min(ZONE_LIST_ROOM, nFieldUnits);
    // The front zones, of the division and of its battalions, fill most where the armies meet: in a
    // battle of some thousands of units, more than the other zones hold (the lists of the front
    // that held more grew in the middle of a battle of 8000).
    const int32_t nFrontRoom = std::clamp(nFieldUnits / FIELD_UNITS_PER_FRONT_ENTRY, nRoom, 2 * nRoom);
    for (CDivision* pDivision : m_DivList)
    {
        ReserveListsOf(*pDivision, nRoom);
        ReservePerimeterOf(*pDivision, DIVISION_PERIMETER_FRONT, nFrontRoom);
        for (CBattalion* pBattalion : pDivision->m_BattList)
        {
            ReserveListsOf(*pBattalion, nRoom);
            ReservePerimeterOf(*pBattalion, CBattalion::PERIMETER_FRONT, nFrontRoom);
            ReservePerimeterOf(*pBattalion, CBattalion::PERIMETER_FAR_FRONT, 2 * nRoom);
        }
    }
}

void CArmy::ReserveDivisionListNodes() const
{
    // The AI's division lists take their nodes from the thread's free nodes, and ask the heap only
    // when more are alive at once than ever before: a list of every division of the battle, a few
    // times over, made and dropped now leaves the free nodes those lists need later.
    CDivList nodes;
    for (int32_t nRound = 0; nRound < DIVISION_LIST_ROUNDS; ++nRound)
        for (const CArmy* pArmy : m_apArmies)
            if (pArmy)
                for (CDivision* pDivision : pArmy->m_DivList)
                    nodes.Add(pDivision);
}

void CArmy::UpdateIntelligence(int32_t nDivNo)
{
    // Runs every step: the divisions covered stand in a fixed array, not a list made each time.
    std::array<CDivision*, MAX_DIVISIONS> aCovered{};
    size_t nCovered = 0;
    if (nDivNo == -1)
    {
        for (CDivision* pDivision : m_DivList)
            if (nCovered < aCovered.size())
                aCovered[nCovered++] = pDivision;
    }
    else if (CDivision* pDivision = m_DivList.GetDivision(nDivNo, true, false))
        aCovered[nCovered++] = pDivision;
    const std::span<CDivision* const> covered(aCovered.data(), nCovered);
    if (covered.empty())
    {
        LOG_Message(75, "[CArmy::UpdateIntelligence] got invalid nDivID:%d\n", nDivNo);
        return;
    }
    // Each list is filled again with about as many units as at the last pass, some twenty-five
    // steps ago in a large battle: its room is asked for now, while the zones are laid and the
    // units near them gathered, not met cold at each unit sorted in.
    for (const CDivision* pDivision : covered)
    {
        if (pDivision->m_bEliminated)
            continue;
        PrefetchListsOf(*pDivision);
        for (const CBattalion* pBattalion : pDivision->m_BattList)
            if (!pBattalion->m_bEliminated)
                PrefetchListsOf(*pBattalion);
    }
    for (CDivision* pDivision : covered)
    {
        if (!pDivision->m_bEliminated)
            pDivision->SetPerimeters(CRect2i());
        if (pDivision->m_bEliminated && nDivNo != -1)
            continue;
        for (CBattalion* pBattalion : pDivision->m_BattList)
            if (!pBattalion->m_bEliminated)
                pBattalion->SetPerimeters(CRect2i());
    }
    if (!m_pBattlefield)
        return;
    // A unit outside every zone is sorted into none: one test against the zones' bounds spares
    // the rest for most units (this runs over every unit of the field every step).
    CIntelligenceZones& zones = SCRATCH_GetList<CIntelligenceZones, SCRATCH_INTELLIGENCE_ZONES>();
    for (CDivision* pDivision : covered)
        zones.AddDivision(*pDivision);
    zones.Index();
    // The units' rectangles are read from the battlefield's copy beside its list, a few contiguous
    // bytes a unit: a battle of several thousand units outgrows the cache, and the walk over them,
    // which turns most units away in a few instructions, would otherwise wait for memory at each
    // (four armies walk the field every step). The units near the zones are gathered first.
    const CBattlefieldUnitList& units = m_pBattlefield->GetUnitList();
    const CRect2i* const pRects = m_pBattlefield->GetUnitRects().data();
    const std::span<const int32_t> nearUnits = zones.GatherNearUnits(pRects, units.GetCount());
    // The units of an army stand together in the field's list: the relation of the last unit's
    // army is asked again only when the army changes.
    const CBattlefieldArmy* pLastArmy = nullptr;
    bool bLastAllied = false;
    // A unit near the zones is read for its class and its army, which share the line of its
    // occupied rectangle, and its life, in the line before (where the battlefield's part of the
    // unit starts): the walk asks for both some units ahead.
    constexpr size_t UNIT_AHEAD = 8;
    const size_t nNear = nearUnits.size();
    for (size_t j = 0; j < nNear; ++j)
    {
        if (j + UNIT_AHEAD < nNear)
        {
            const CBattlefieldUnit* pAhead = units.GetAt(nearUnits[j + UNIT_AHEAD]);
            __builtin_prefetch(pAhead);
            __builtin_prefetch(&pAhead->GetOccupiedRect());
        }
        const int32_t i = nearUnits[j];
        const CRect2i& rcUnit = pRects[i];
        // CRect2i::GetCenter, inline.
        const CPoint2i centre((rcUnit.left + rcUnit.right) >> 1, (rcUnit.top + rcUnit.bottom) >> 1);
        auto* pUnit = CUnit::From(units.GetAt(i));
        if (!pUnit || !pUnit->IsAlive() || pUnit->IsEliminated())
            continue;
        const CBattlefieldArmy* pUnitArmy = pUnit->GetArmy();
        if (pUnitArmy != pLastArmy || !pLastArmy)
        {
            pLastArmy = pUnitArmy;
            bLastAllied = pUnitArmy && pUnitArmy->GetRelation(m_nArmyIndex) == RELATION_ALLIED;
        }
        zones.SortUnitIntoZones(pUnit, centre, bLastAllied);
    }
}
