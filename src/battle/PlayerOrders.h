// The one road from the player's commands to the battle: the issue operations turn a complete
// order request into order records for the selected divisions, the local army or the friendly
// army, each with the execution step of an order made now, and hand them to the battle, which
// routes them to the pending list or the network frame and copies them into a recorded replay.
// Stance changes, the army buttons and the generals' special abilities are records too, so
// nothing a player does escapes the replay or the peer. During a playback the battle takes none.
#pragma once

#include "battle/OrderRequests.h"
#include "foundation/Vector2f.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <vector>

class CArmy;
class CBattle;
class COrder;

class CPlayerOrders
{
public:
    // The special-ability bits the player may use: wind to paralyze, and heal.
    static constexpr DWORD USABLE_ABILITY_BITS = 0x103FF;
    // The wind's direction components are kept within this.
    static constexpr float WIND_DIRECTION_LIMIT = 100000.0f;
    // A retreat goes this many battlefield heights away; a regroup looks this far for its point.
    static constexpr int32_t RETREAT_HEIGHTS = 2;
    static constexpr int32_t REGROUP_DISTANCE = 400;
    // The army move buttons' offsets for an army facing south (types 3 to 6).
    static constexpr int32_t ARMY_MOVE_OFFSET = 10000;
    static constexpr int32_t ARMY_ORDER_FORWARD = 3;
    static constexpr int32_t ARMY_ORDER_MORALE = 9;
    // No target, as a per-division order without its own point carries it.
    static constexpr int32_t UNSET_COORDINATE = -999999999;

    explicit CPlayerOrders(CBattle& battle) : m_Battle(battle) {}

    // The records of the division request for each selected division of the local army (a number
    // the army lacks is skipped); the request is reset. bKeepLayout keeps the selection's layout
    // around the target when more than one division is selected.
    void IssueDivisionOrders(const std::vector<int32_t>& selection, bool bKeepLayout);
    // One army-wide record for the local army (or the friendly army) from its request; reset.
    void IssueArmyOrder();
    void IssueFriendArmyOrder();
    // The army command buttons: types 3 to 6 move the army by their offset, 7 halts, 8 retreats,
    // 9 beats the morale drum. Other types make no record.
    void IssueArmyButtonOrder(int32_t nType);
    // Each selected division keeps its current order with the stance as its action type.
    void IssueStanceOrders(const std::vector<int32_t>& selection, int32_t nStance);
    // The general of the division uses the ability at the point (wind: in the direction) at the
    // record's step. False, no record, for a bit that is not a usable single ability, or a division
    // the local army lacks.
    bool IssueAbilityOrder(int32_t nDivNo, DWORD dwBit, CPoint2i point, CVector2f direction);

    // The facing of a target given without a drag: one division looks from where it stands to the
    // target (keeps its facing when it stands on it); several take the army's facing.
    COrientation GetDefaultFacing(const std::vector<int32_t>& selection, CPoint2i target) const;
    // The mean position (integer division) and facing angle of the selected divisions the army has.
    bool GetSelectionCentre(const std::vector<int32_t>& selection, CPoint2i& centre, float& fMeanAngle) const;

    // A record of the order for the army and division (-1: army-wide) at the step of an order made
    // now, handed to the battle (which owns it from then on).
    void Submit(int32_t nArmyIndex, int32_t nDivNo, COrder* pOrder);
    CArmy* GetLocalArmy() const;

    CDivOrderRequest m_DivOrderRequest;
    CArmyOrderRequest m_ArmyOrderRequest;
    CFriendArmyOrderRequest m_FriendArmyOrderRequest;
    // The friendly army: the first computer army allied to the local one (-1: none, and none in a
    // battle without a local army). It shows its generals beside the player's and takes his
    // army-wide commands.
    int32_t FindFriendArmyIndex() const;
    int32_t m_nFriendArmyIndex = -1;
    // The Yarv, Bexa and Cirn rules; without them (Jusk) a kept layout turns with the new facing
    // and a formation change keeps only the type of each division's order.
    bool m_bFlaggedEdition = true;

private:
    // Per-division targets: retreat and regroup.
    void IssuePerDivisionOrders(const std::vector<int32_t>& selection);
    void IssueSharedTargetOrders(const std::vector<int32_t>& selection, bool bKeepLayout);

    CBattle& m_Battle;
};
