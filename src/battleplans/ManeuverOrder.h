// The rows of the maneuver tables: for each army formation type, which division goes where and
// through which order primitive. A row names the division, an offset (a across the army's front,
// positive toward band 5; b along the facing as CArmy::GetFacingOffset turns it) from the
// division's own formation slot, and the primitive with its values in the primitive's parameter
// order. Some rows hold only at some AI levels or plan variants, or only when some divisions of the
// part are present (checked once, before the first row). CArmy::RunManeuverTable walks a table.
#pragma once

#include "army/Army.h"

#include <cstdint>
#include <span>

// The order primitives the tables use.
enum class EManeuverPrimitive : int32_t
{
    POSITION,              // CArmy::PositionDivisionAt
    ADVANCE,               // CArmy::AdvanceDivisionTo
    POSITION_OR_FALL_BACK, // CArmy::PositionDivisionOrFallBack
    ORDER_TO_POINT,        // CArmy::OrderDivisionToPoint, ungated, with the fixed values below
    INTERCEPT              // CArmy::InterceptEnemyDivision of a remembered hostile division
};

// A primitive and its values. anRange holds the ranges in the primitive's parameter order: the
// range of PositionDivisionAt; near, engage and search of AdvanceDivisionTo; search, engage and near
// of PositionDivisionOrFallBack. nHeading is a heading code (quarter turns for PositionDivisionAt,
// eighths for PositionDivisionOrFallBack) or, for AdvanceDivisionTo, degrees.
struct SManeuverPrimitive
{
    EManeuverPrimitive eKind = EManeuverPrimitive::POSITION;
    int32_t nMode = 0;
    int32_t anRange[3] = {0, 0, 0};
    int32_t nHeading = 0;
    int32_t nOrderType = 0;
    bool bFormationByType = false;

    bool operator==(const SManeuverPrimitive&) const = default;
};

// The fixed values of the ungated point order: the AI hold mark, the army's facing, 500 steps of
// hold and a scatter of 20.
constexpr int32_t MANEUVER_POINT_ORDER_TYPE = 2;
constexpr int32_t MANEUVER_POINT_FACING_CODE = 0;
constexpr int32_t MANEUVER_POINT_HOLD_STEPS = 500;
constexpr int32_t MANEUVER_POINT_SCATTER = 20;
// The stand-off and facing code of an interception.
constexpr int32_t MANEUVER_INTERCEPT_STAND_OFF = 300;
constexpr int32_t MANEUVER_INTERCEPT_FACING_CODE = 0;

// The army's state a row may depend on.
enum class EManeuverWhen : int32_t
{
    ALWAYS,
    AI_LEVEL_ABOVE_1,
    AI_LEVEL_1_OR_BELOW,
    PLAN_VARIANT_1,
    PLAN_VARIANT_2,
    PLAN_VARIANT_NOT_1
};

// Which divisions (bit n for division n) must be present for a row: all of one set, none of
// another, at least one of a third, and not all of a fourth. Empty sets ask nothing.
struct SDivisionPresence
{
    uint32_t dwAllPresent = 0;
    uint32_t dwAllAbsent = 0;
    uint32_t dwAnyPresent = 0;
    uint32_t dwNotAllPresent = 0;

    constexpr bool IsMetBy(uint32_t dwPresent) const
    {
        return (dwPresent & dwAllPresent) == dwAllPresent && (dwPresent & dwAllAbsent) == 0 &&
               (dwAnyPresent == 0 || (dwPresent & dwAnyPresent) != 0) &&
               (dwNotAllPresent == 0 || (dwPresent & dwNotAllPresent) != dwNotAllPresent);
    }
};

// One row of a maneuver table.
struct SManeuverOrder
{
    int32_t nFormationType = 0;
    int32_t nDivNo = 0;
    int32_t a = 0;
    int32_t b = 0;
    SManeuverPrimitive primitive;
    EManeuverWhen eWhen = EManeuverWhen::ALWAYS;
    SDivisionPresence presence;
    // Above 0: the division intercepts the wing's remembered hostile division with this order type,
    // and the primitive is the fallback for when the wing has none.
    int32_t nInterceptOrderType = 0;

    constexpr SManeuverOrder When(EManeuverWhen eState) const
    {
        SManeuverOrder order = *this;
        order.eWhen = eState;
        return order;
    }
    constexpr SManeuverOrder If(SDivisionPresence condition) const
    {
        SManeuverOrder order = *this;
        order.presence = condition;
        return order;
    }
    constexpr SManeuverOrder Intercepting(int32_t nOrderType) const
    {
        SManeuverOrder order = *this;
        order.nInterceptOrderType = nOrderType;
        return order;
    }
};

struct CArmy::SManeuverTable
{
    std::span<const SManeuverOrder> rows;
};

// One row resolved for the army: the division, its point, the primitive; for an interception the
// hostile division and the inner and outer areas as well.
struct CArmy::SManeuverCall
{
    CDivision* pDivision = nullptr;
    CPoint2i target;
    SManeuverPrimitive primitive;
    CDivision* pEnemy = nullptr;
    CRect2i inner;
    CRect2i outer;
};

// The notation the tables are written in, close to the way they are read: Row(type, division, a, b,
// primitive), the primitives P, A, H and O, and the division sets of the presence conditions.
namespace maneuver_rows
{
constexpr SManeuverOrder Row(int32_t nType, int32_t nDivNo, int32_t a, int32_t b, SManeuverPrimitive primitive)
{
    SManeuverOrder order;
    order.nFormationType = nType;
    order.nDivNo = nDivNo;
    order.a = a;
    order.b = b;
    order.primitive = primitive;
    return order;
}

// PositionDivisionAt: side mode, range, heading code, order type, formation by order type.
constexpr SManeuverPrimitive P(int32_t nSide, int32_t nRange, int32_t nHeadingCode, int32_t nOrderType, int32_t nByType)
{
    return {EManeuverPrimitive::POSITION, nSide, {nRange, 0, 0}, nHeadingCode, nOrderType, nByType != 0};
}

// AdvanceDivisionTo: direction mode, near / engage / search ranges, heading, order type, flag.
constexpr SManeuverPrimitive A(int32_t nMode, int32_t nNear, int32_t nEngage, int32_t nSearch, int32_t nHeading,
                               int32_t nOrderType, int32_t nByType)
{
    return {EManeuverPrimitive::ADVANCE, nMode, {nNear, nEngage, nSearch}, nHeading, nOrderType, nByType != 0};
}

// PositionDivisionOrFallBack: side mode, search / engage / near ranges, heading code, order type, flag.
constexpr SManeuverPrimitive H(int32_t nSide, int32_t nSearch, int32_t nEngage, int32_t nNear, int32_t nHeadingCode,
                               int32_t nOrderType, int32_t nByType)
{
    return {EManeuverPrimitive::POSITION_OR_FALL_BACK,
            nSide,
            {nSearch, nEngage, nNear},
            nHeadingCode,
            nOrderType,
            nByType != 0};
}

// OrderDivisionToPoint with the fixed values above.
constexpr SManeuverPrimitive O()
{
    return {EManeuverPrimitive::ORDER_TO_POINT, 0,    {0, 0, 0}, MANEUVER_POINT_FACING_CODE,
            MANEUVER_POINT_ORDER_TYPE,          false};
}

template <class... TDivNo> constexpr uint32_t Divisions(TDivNo... nDivNo)
{
    return ((1u << nDivNo) | ...);
}

template <class... TDivNo> constexpr SDivisionPresence AllPresent(TDivNo... nDivNo)
{
    return {Divisions(nDivNo...), 0, 0, 0};
}

template <class... TDivNo> constexpr SDivisionPresence AllAbsent(TDivNo... nDivNo)
{
    return {0, Divisions(nDivNo...), 0, 0};
}

template <class... TDivNo> constexpr SDivisionPresence AnyPresent(TDivNo... nDivNo)
{
    return {0, 0, Divisions(nDivNo...), 0};
}

template <class... TDivNo> constexpr SDivisionPresence NotAllPresent(TDivNo... nDivNo)
{
    return {0, 0, 0, Divisions(nDivNo...)};
}

// All of the first set present and none of the second (sets made with Divisions).
constexpr SDivisionPresence PresentAndAbsent(uint32_t dwPresent, uint32_t dwAbsent)
{
    return {dwPresent, dwAbsent, 0, 0};
}
} // namespace maneuver_rows
