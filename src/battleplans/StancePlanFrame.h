// What the stance-driven plans of formation types 3, 7 and 10 share: the three hostile divisions
// found at the start of every call (nearest in the centre, the targets of the two wings), the
// assault group and the three columns the stance sorts the divisions into, the army's facing as one
// of four directions, the slot points of the army formation and the three orders the plans give.
// Nothing is kept between calls: a frame lives for one call of one plan.
#pragma once

#include "army/Army.h"

#include <span>

class CStancePlanFrame
{
public:
    // The lists of a plan: the divisions sent at the target, the centre column (1, 4, 8), the wing
    // of bands 0-1 (2, 5, 9) and the wing of bands 4-5 (3, 6, 10). Views: they own nothing.
    enum EGroup
    {
        ASSAULT,
        CENTRE,
        WING01,
        WING45,
        GROUP_COUNT
    };
    // Which of the hostile divisions a stance aims at.
    enum ETarget
    {
        TARGET_NONE,
        TARGET_CENTRE,
        TARGET_BANDS01,
        TARGET_BANDS45,
        // The wing target of bands 0-1, else that of bands 4-5, else the centre one.
        TARGET_BANDS01_ELSE_45_ELSE_CENTRE,
        // The wing target of bands 4-5, else the centre one.
        TARGET_BANDS45_ELSE_CENTRE,
        // The strongest hostile division in the army's own half.
        TARGET_STRONGEST_IN_OWN_HALF
    };
    // A stance's lists: the divisions (up to five, 0 ends a list) each list takes, in this order.
    struct SGroupRow
    {
        int32_t nStance;
        ETarget target;
        int32_t anDivisions[GROUP_COUNT][5];
    };
    // When the assault group runs short: two divisions taken over from the lists that hold them.
    struct SReinforcement
    {
        int32_t nStance;
        int32_t nFirst;
        EGroup firstFrom;
        int32_t nSecond;
        EGroup secondFrom;
    };
    // One move of a column's k-th division toward a slot point: AdvanceDivisionTo with the mode,
    // the near, engage and search ranges, the heading in degrees and the order type.
    struct SSlotMove
    {
        int32_t nSlot;
        int32_t a;
        int32_t b;
        int32_t nMode;
        int32_t nNear;
        int32_t nEngage;
        int32_t nSearch;
        int32_t nHeading;
        int32_t nOrderType;
    };

    // A stance value the plans handle as the defending stance.
    static constexpr int32_t STANCE_DEFEND_ALIKE = 0x800;
    // The facing directions: toward decreasing y, increasing x, increasing y, decreasing x.
    static constexpr int32_t FACING_UP = 0;
    static constexpr int32_t FACING_RIGHT = 1;
    static constexpr int32_t FACING_DOWN = 2;
    static constexpr int32_t FACING_LEFT = 3;

    // Runs the three target queries.
    explicit CStancePlanFrame(CArmy& army);
    CStancePlanFrame(const CStancePlanFrame&) = delete;
    CStancePlanFrame& operator=(const CStancePlanFrame&) = delete;

    // Stances 0x1 (nothing), 0x2 (the stance plan and the all-out attack) and, when bEngageNearest,
    // 0x1000 (every division at its nearest enemy): true when the stance was one of them.
    bool HandleCommonStance(bool bEngageNearest);
    // Picks the plan's target.
    void SetTarget(ETarget target) { m_pTarget = SelectTarget(target); }
    // Fills the lists and picks the target of the stance's row; a defending stance hands the
    // shared deployment step an empty pool, so its lists stay empty.
    void FillGroups(const SGroupRow& row);
    // Two divisions into the assault group when it holds fewer than two that are not eliminated.
    void Reinforce(const SReinforcement& reinforcement);
    // The assault group front first along the army's facing.
    void SortAssaultFrontFirst();
    // Whether the plan has something to send at something.
    bool HasAssault() const { return m_pTarget && !m_aGroups[ASSAULT].IsEmpty(); }

    // S(n; a, b): slot n of the formation in force, turned to the army's facing, placed at the
    // army's position, moved by the facing offset (a, b).
    CPoint2i GetSlotPoint(int32_t nSlot, int32_t a = 0, int32_t b = 0) const;
    // The division formation the formation in force gives the slot, imposed on the division.
    void ImposeSlotFormation(CDivision* pDivision, int32_t nSlot);
    int32_t GetFacingDirection() const { return m_nFacingDirection; }

    // O(p): toward the point as a stand-ground order, scattered by 50, held 100 steps.
    void OrderToPoint(CDivision* pDivision, const CPoint2i& point);
    // D(t): at the plan's target.
    void AttackTarget(CDivision* pDivision, int32_t nOrderType);
    // The k-th division of the list takes the k-th move; divisions beyond the moves take none.
    void MoveToSlots(EGroup group, std::span<const SSlotMove> moves);
    void MoveToSlot(CDivision* pDivision, const SSlotMove& move);

    CDivList& GetGroup(EGroup group) { return m_aGroups[group]; }
    CDivision* GetTarget() const { return m_pTarget; }
    // The target's position.
    CPoint2i GetTargetPoint() const;
    CArmy& GetArmy() const { return m_Army; }

    // The row of the stance, null when the table has none.
    template <class TRow, size_t N> static const TRow* FindRow(const TRow (&rows)[N], int32_t nStance)
    {
        for (const TRow& row : rows)
            if (row.nStance == nStance)
                return &row;
        return nullptr;
    }

private:
    CDivision* SelectTarget(ETarget target) const;

    CArmy& m_Army;
    CDivision* m_pCentreTarget = nullptr;
    CDivision* m_pTarget01 = nullptr;
    CDivision* m_pTarget45 = nullptr;
    CDivision* m_pTarget = nullptr;
    int32_t m_nFacingDirection = FACING_UP;
    CDivList m_aGroups[GROUP_COUNT];
};
