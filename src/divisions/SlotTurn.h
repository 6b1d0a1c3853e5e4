// The turn of a formation's slots to one facing, its cosine and sine worked out once for all the
// slots placed by it: a group lays out every unit or battalion by the same facing. A slot turned
// here lands exactly where CPoint2i::Rotate, by the facing's angle in radians and y not flipped,
// puts it.
#pragma once

#include "foundation/MathHelpers.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

#include <bit>
#include <cmath>
#include <cstdint>

class CSlotTurn
{
public:
    // The turn to facing 0, by which nothing turns.
    CSlotTurn() = default;
    explicit CSlotTurn(const COrientation& facing) { TurnTo(facing.GetAngle()); }

    // The turn to this facing: worked out again only when its angle is not the last one's (bit for
    // bit), so that a turn kept across slots or steps follows a facing that changes meanwhile.
    const CSlotTurn& Follow(const COrientation& facing)
    {
        if (std::bit_cast<uint32_t>(facing.GetAngle()) != std::bit_cast<uint32_t>(m_fDegrees))
            TurnTo(facing.GetAngle());
        return *this;
    }

    CPoint2i Turn(const CPoint2i& point) const
    {
        const double dX = point.x;
        const double dY = point.y;
        return CPoint2i(MATH_Round(dX * m_dCos - dY * m_dSin), MATH_Round(dY * m_dCos + dX * m_dSin));
    }

private:
    static constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;

    void TurnTo(float fDegrees)
    {
        const double dRadians = fDegrees * RADIANS_PER_DEGREE;
        m_fDegrees = fDegrees;
        m_dCos = std::cos(dRadians);
        m_dSin = std::sin(dRadians);
    }

    float m_fDegrees = 0.0f;
    double m_dCos = 1.0;
    double m_dSin = 0.0;
};
