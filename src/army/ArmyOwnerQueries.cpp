// What the divisions, battalions, units, flags and the battlefield ask of the army.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "battlefield/TerrainList.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "divisions/LeaderReach.h"
#include "foundation/Pt2iList.h"
#include "foundation/ScratchList.h"
#include "persons/Person.h"

#include <utility>

namespace
{
// The message of the army's list about a division (the general's ability messages among them).
constexpr int32_t MESSAGE_ABOUT_DIVISION = 46;
// The points the thread's pool holds free once the armies take the field: the places a battalion
// spreads over on a castle's walks, copied until every unit has one, come to some hundreds.
constexpr int32_t POINT_NODES_STOCKED = 4096;
} // namespace

// An index outside 0 to MAX_ARMIES - 1, such as -1, gives 0 instead of a read outside the table,
// so callers cannot tell a bad index from a stored 0.
int32_t CArmy::GetRelation(int32_t nArmyIndex) const
{
    return nArmyIndex >= 0 && nArmyIndex < MAX_ARMIES ? m_Player.m_aRelation[nArmyIndex] : 0;
}

CPoint2i CArmy::GetCheckpoint() const
{
    return m_ptCheckpoint;
}

void CArmy::SetCheckpoint(const CPoint2i& pt)
{
    m_ptCheckpoint = pt;
}

bool CArmy::HasDivisionCommandedBy(const CPerson* pPerson) const
{
    // Without this test a null person would match a division whose m_pGeneral is null, and the
    // answer would be true.
    if (!pPerson)
        return false;
    for (const CDivision* pDivision : m_DivList)
        if (pDivision->m_pGeneral == pPerson)
            return true;
    return false;
}

// The vectors are not cleared here. Each division in the list, eliminated or not, is asked to add
// its own members in turn.
void CArmy::CollectMembers(std::vector<CDivision*>& divisions, std::vector<CBattalion*>& battalions,
                           std::vector<CBattlefieldUnit*>& units) const
{
    for (CDivision* pDivision : m_DivList)
        pDivision->CollectMembers(divisions, battalions, units);
}

CUnit* CArmy::GetGeneralUnit() const
{
    return GetGeneralUnit(false);
}

void CArmy::AdjustMorale(int32_t nDelta)
{
    AdjustMorale(nDelta, true);
}

// The units' and the flags' messages join the army's own. Their subject is stored as the whole
// object it is part of (the division, the unit), which is what the screen reads back.
void CArmy::PostPopupMessage(int32_t nMessageID, const CUnitDivision* pAbout)
{
    // The cast to void through dynamic_cast gives the address of the complete object, which can
    // differ from pAbout when CUnitDivision is one of several bases. A plain conversion would keep
    // the base's address, and casting it back to the full type would then go wrong. Null stays
    // null.
    PostPopupMessage(nMessageID, const_cast<void*>(dynamic_cast<const void*>(pAbout)));
}

// Null means either a bad index or an empty slot, so the result must be tested before use.
const CBattalionArmy* CArmy::GetBattleArmy(int32_t nArmyIndex) const
{
    return nArmyIndex >= 0 && nArmyIndex < MAX_ARMIES ? m_apArmies[nArmyIndex] : nullptr;
}

CRect2i CArmy::GetZoneRect(int32_t nZone) const
{
    return nZone >= 0 && nZone < ZONE_RECT_COUNT ? m_aZoneRects[nZone] : CRect2i();
}

void CArmy::OnDivisionEliminated(CDivision* pDivision)
{
    MarkDivisionEliminated(pDivision);
}

// Reads the same three counters that SpendEvent lowers. An event outside the switch has nothing
// left, so it gives 0.
int32_t CArmy::GetEventsLeft(EBattleEvent event) const
{
    switch (event)
    {
    case EVENT_RALLY:
        return m_nLeaderRallyUses;
    case EVENT_BREAK:
        return m_nBreakUses;
    case EVENT_FALL_BACK:
        return m_nMoraleLossUses;
    }
    return 0;
}

// Takes one use off with no floor: a counter at 0 becomes -1. Ask GetEventsLeft before spending.
// An event without a case changes nothing.
void CArmy::SpendEvent(EBattleEvent event)
{
    switch (event)
    {
    case EVENT_RALLY:
        --m_nLeaderRallyUses;
        break;
    case EVENT_BREAK:
        --m_nBreakUses;
        break;
    case EVENT_FALL_BACK:
        --m_nMoraleLossUses;
        break;
    }
}

int32_t CArmy::GetHostileDivisionCount() const
{
    int32_t nCount = 0;
    // The slot is tested first because the relation table can name an army that is not on the
    // field. The whole length of each hostile list counts, with no test here for arrival or
    // elimination.
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
        if (m_apArmies[i] && GetRelation(i) == RELATION_HOSTILE)
            nCount += m_apArmies[i]->m_DivList.GetCount();
    return nCount;
}

int32_t CArmy::GetLightLevel() const
{
    // Adding 0.5 before the cut to an integer rounds to the nearest percent. A factor of 0.29
    // times 100 comes out just under 29 in binary and would be cut to 28; with the half added it
    // gives 29. This holds for factors that are not negative.
    return static_cast<int32_t>(m_dLightFactor * 100.0 + 0.5);
}

int32_t CArmy::GetInitialBehaviour(int32_t nDivNo) const
{
    // The battle screen applies the set-up's behaviours itself.
    (void)nDivNo;
    return -1;
}

void CArmy::AdjustEnemyDivisionMoraleInRect(const CRect2i& rc, int32_t nAmount)
{
    // Works in two passes: the enemies are gathered first, then narrowed to the rectangle. The
    // amount is handed on with its sign, so a blow is a negative number.
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    // Only divisions still in action feel the blow.
    CDivList near;
    enemies.CollectInRect(near, rc, true, 0);
    for (CDivision* pDivision : near)
        pDivision->AdjustMorale(nAmount);
}

void CArmy::PostPopupMessage(int32_t nMessage, const CTerrainUnit* pAbout)
{
    PostPopupMessage(nMessage, const_cast<void*>(dynamic_cast<const void*>(pAbout)));
}

CTerrainUnit* CArmy::GetDivisionGeneralOf(const CTerrainUnit* pUnit) const
{
    // The cast gives null both for a null unit and for a terrain unit that is no CUnit, and either
    // way there is no general to return.
    const auto* pOwnUnit = dynamic_cast<const CUnit*>(pUnit);
    if (!pOwnUnit)
        return nullptr;
    // The number is looked up in this army's own list, so the unit must belong to this army.
    // Another army's unit would find the division that merely shares its number.
    const CDivision* pDivision = m_DivList.GetDivision(pOwnUnit->m_nDivisionNo, false, false);
    return pDivision ? pDivision->FindLeaderUnit() : nullptr;
}

DWORD CArmy::GetGeneralNationAbilityFlags() const
{
    // The general's abilities are read through division number 0. A missing division or commander
    // gives 0, a word with no flag set.
    const CDivision* pDivision = m_DivList.GetDivision(0, false, false);
    const CPerson* pGeneral = pDivision ? pDivision->m_pGeneral : nullptr;
    const CUnitCommander* pCommander = pDivision ? pDivision->GetCommanderFor(pGeneral) : nullptr;
    return pCommander ? pCommander->GetNationAbilityFlags() : 0;
}

void CArmy::CollectEnemyLeaderUnitsWithinRadius(const CPoint2i& point, int32_t nRadius, CUnitList& out) const
{
    // The enemies' divisions that have arrived, in the order GetEnemyDivisions lists them, walked
    // without that list: every engaging battalion asks this every step.
    const uint64_t nReach = LeaderReachOf(nRadius);
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        // The index is within range by the loop, so the table is read directly. Leaders are added
        // to out, which is not emptied here.
        if (m_Player.m_aRelation[i] != CPlayer::RELATION_HOSTILE || !m_apArmies[i])
            continue;
        for (const CDivision* pDivision : m_apArmies[i]->m_DivList)
            if (pDivision && pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT)
                InsertLeaderWithinReach(*pDivision, point, nReach, out);
    }
}

void CArmy::PostDivisionPopupMessage(CDivision* pDivision, DWORD dwAbilityBit, int32_t nMessageIndex)
{
    // With no ability bit the index is itself the message number; otherwise it travels as the
    // second parameter of the general message. Index 12 with bit 0 posts message 12, while index
    // 12 with bit 4 posts message 46 with parameters 4 and 12.
    if (dwAbilityBit == 0)
    {
        PostPopupMessage(nMessageIndex, static_cast<void*>(pDivision));
        return;
    }
    QueuePopup(MESSAGE_ABOUT_DIVISION, pDivision, CPopupMsgDataSet::SHOW_AT_ONCE, static_cast<int32_t>(dwAbilityBit),
               nMessageIndex);
}

void CArmy::QueuePopup(int32_t nMessageID, void* pSubject, int32_t nShowFrame, int32_t nParam1, int32_t nParam2)
{
    // A spare record from the stock is used first, which saves an allocation in battle.
    CPopupMsgDataSet* pRecord = m_PopupMsgList.MoveFirstFrom(m_PopupStock);
    // With no spare and a full queue, the first queued record is taken again and its message is
    // lost. This keeps the queue from growing without end when messages are posted faster than
    // they are removed.
    if (!pRecord && m_PopupMsgList.GetCount() >= MAX_QUEUED_POPUPS)
        pRecord = m_PopupMsgList.MoveFirstFrom(m_PopupMsgList);
    // No spare, but the queue is below its limit: only this case allocates.
    if (!pRecord)
    {
        m_PopupMsgList.Add(
            new CPopupMsgDataSet(nMessageID, pSubject, 0, nShowFrame, nParam1, nParam2, CPoint2i(), CPoint2i()));
        return;
    }
    // A reused record still holds its former message, so every field the constructor call above
    // sets is written again. A field added to one branch must be added to the other.
    pRecord->m_pSubject = pSubject;
    pRecord->m_nMessageID = nMessageID;
    pRecord->m_nShowFrame = nShowFrame;
    pRecord->m_nParam0 = 0;
    pRecord->m_nParam1 = nParam1;
    pRecord->m_nParam2 = nParam2;
    pRecord->m_ptParam0 = CPoint2i();
    pRecord->m_ptParam1 = CPoint2i();
}

namespace
{
// The unnamed argument only lets the compiler deduce the slots. The fold calls SCRATCH_GetList
// once for each slot and drops the result, since the call itself is what prepares the list.
template <class TList, int32_t... nSlots> void StockScratchLists(std::integer_sequence<int32_t, nSlots...> /*slots*/)
{
    (static_cast<void>(SCRATCH_GetList<TList, nSlots>()), ...);
}
} // namespace

// Type and slot together pick the list, so a slot must stand under the very type its users ask
// for; under another type a different list would be stocked. Call this on the thread that will use
// the points, as their free stack belongs to the thread.
void SCRATCH_StockLists()
{
    // Every slot that holds a list of units, by the list's type.
    StockScratchLists<CBattlefieldUnitList>(
        std::integer_sequence<int32_t, SCRATCH_BALANCE_ALLIED, SCRATCH_BALANCE_OTHER, SCRATCH_ENEMY_AHEAD,
                              SCRATCH_ENEMY_IN_REACH, SCRATCH_EVASION_ALLIED, SCRATCH_EVASION_OTHERS,
                              SCRATCH_FLAG_WATCH, SCRATCH_FOOTPRINT_OTHER, SCRATCH_FOOTPRINT_OWN, SCRATCH_FRONT_ALLIED,
                              SCRATCH_GIVE_WAY_ALLIED, SCRATCH_GIVE_WAY_OTHERS, SCRATCH_HOSTILES_IN_RECT,
                              SCRATCH_LADDER_GATHERED, SCRATCH_NEAR_ALLIED, SCRATCH_NEAR_OTHER, SCRATCH_NEIGHBOURS,
                              SCRATCH_REGROUP_ALLIED, SCRATCH_REGROUP_HOSTILE, SCRATCH_SHOOTER_WATCH,
                              SCRATCH_STRUCTURE_OTHER, SCRATCH_STRUCTURE_OWN, SCRATCH_TARGET_OTHER, SCRATCH_TARGET_OWN,
                              SCRATCH_WALK_BACK_BOX>{});
    StockScratchLists<CUnitList>(
        std::integer_sequence<int32_t, SCRATCH_CHARGERS, SCRATCH_ENEMY_LEADERS, SCRATCH_FOCUS_TARGETS, SCRATCH_FOLLOW,
                              SCRATCH_GENERAL_ATTACKERS, SCRATCH_GATE_ASSAULT, SCRATCH_GATE_NEAR,
                              SCRATCH_LEADER_ATTACKERS, SCRATCH_OWN_GROUND_HOSTILES, SCRATCH_SHOT_CANDIDATES,
                              SCRATCH_WALK_BACK_UNITS>{});
    // Every slot that holds a list of the battlefield's terrain objects.
    StockScratchLists<CBattlefieldTerrainList>(
        std::integer_sequence<int32_t, SCRATCH_ASSAULT_WALLS_FOUND, SCRATCH_FREE_GROUND_OBJECTS, SCRATCH_GATE_ROOFS,
                              SCRATCH_GROUND_UNDER, SCRATCH_PLAN_WALLS, SCRATCH_SPREAD_OBJECTS, SCRATCH_SPREAD_WALLS,
                              SCRATCH_TERRAIN_MET, SCRATCH_WALL_PIECES_FOUND, SCRATCH_WALL_PIECES_ORDERED,
                              SCRATCH_WALL_PIECES_PLANNED, SCRATCH_WALL_TARGET_WALLS, SCRATCH_WALLS_AT_POINT,
                              SCRATCH_CLIMB_WALLS, SCRATCH_LADDER_WALLS>{});
    // A list of points made and dropped leaves its nodes on the thread's free stack, for the lists
    // of places and routes.
    {
        // All the points must be alive together: adding and dropping them one by one would keep
        // reusing the same node. The inner block ends the list's life here, which frees the nodes.
        CPt2iList points;
        for (int32_t i = 0; i < POINT_NODES_STOCKED; ++i)
            points.AddTail(CPoint2i());
    }
    // The raised ladders a battalion at a wall weighs, with the attackers each still takes.
    StockScratchLists<SScratchVector<std::pair<CTerrain*, int32_t>>>(
        std::integer_sequence<int32_t, SCRATCH_ASSAULTED_OBJECTS>{});
    StockScratchLists<CTerrainList>(
        std::integer_sequence<int32_t, SCRATCH_ASSAULT_FALLEN, SCRATCH_ASSAULT_GARRISONED, SCRATCH_ASSAULT_STANDING,
                              SCRATCH_ASSAULT_UNGARRISONED, SCRATCH_ASSAULT_WALL_CHOICES, SCRATCH_ASSAULT_WALLS,
                              SCRATCH_CASTLE_SPECIALS, SCRATCH_CASTLE_STRUCTURES, SCRATCH_CASTLE_WALLS,
                              SCRATCH_CLIMB_WALL_VIEW, SCRATCH_DEFENCE_CONTESTED, SCRATCH_DEFENCE_QUIET,
                              SCRATCH_NEAREST_SPECIALS, SCRATCH_OPEN_GROUND_TERRAIN, SCRATCH_STRONGEST_SPECIALS,
                              SCRATCH_TERRAIN_AHEAD, SCRATCH_TERRAIN_NEAREST, SCRATCH_TERRAIN_TARGET_NEAR,
                              SCRATCH_TERRAIN_TARGET_VIEW>{});
}

void CArmy::StockPopupRecords()
{
    for (CDivision* pDivision : m_DivList)
        pDivision->StockFallenCommanderRecord();
    // Queued records count toward the limit, so stock and queue together are filled up to
    // MAX_QUEUED_POPUPS and a repeated call adds nothing more. With 3 queued and none spare, it
    // makes MAX_QUEUED_POPUPS - 3. The placeholder values are overwritten by QueuePopup.
    for (int32_t i = m_PopupStock.GetCount() + m_PopupMsgList.GetCount(); i < MAX_QUEUED_POPUPS; ++i)
        m_PopupStock.Add(new CPopupMsgDataSet(0, nullptr, 0, -1, -1, -1, CPoint2i(), CPoint2i()));
}

double CArmy::GetMoraleRatio() const
{
    // A starting morale of 0 or less counts as unchanged, 1.0, which avoids a division by zero.
    // The cast comes before the division to keep the fraction: 45 of 60 gives 0.75.
    return m_nStartMorale > 0 ? static_cast<double>(GetAverageMorale()) / m_nStartMorale : 1.0;
}

void CArmy::OnObjectCollected(CPerson* pGeneral, int32_t nResultCode, int32_t nArg)
{
    (void)pGeneral, (void)nResultCode, (void)nArg;
}

// The lowest matching index wins, and -1 means none. GetBattleArmy and GetRelation accept that -1,
// giving null and 0.
int32_t CArmy::GetLocalHumanArmyIndex() const
{
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
        if (m_apArmies[i] && m_apArmies[i]->IsLocalHumanArmy())
            return i;
    return -1;
}

void CArmy::PostArrivalMessage(int32_t nMessageID, CPerson* pPerson)
{
    // The untyped subject here is a CPerson, not a division or unit, so whoever reads the message
    // must know its type from the message number.
    PostPopupMessage(nMessageID, static_cast<void*>(pPerson));
}
