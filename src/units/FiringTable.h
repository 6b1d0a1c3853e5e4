// The battle's firing table: for every registered shot speed, every slope of the line to the target
// (-45..44 degrees) and every distance (10..999), the lowest launch angle whose shot lands a little
// beyond the target. Aiming then costs three index computations and one byte read.
//
// One table per battle: the battle builds it from the shot speeds of its units once they all exist
// and frees it when it is released. Units never free it.
#pragma once

#include "foundation/IntSet.h"
#include "foundation/MathHelpers.h"
#include "platform/WinTypes.h"

#include <array>
#include <memory>

class CFiringTable
{
public:
    static constexpr int32_t MIN_SPEED = 70;
    static constexpr int32_t SPEED_COUNT = 230;
    static constexpr int32_t MIN_SLOPE = -45;
    static constexpr int32_t SLOPE_COUNT = 90;
    static constexpr int32_t MIN_DISTANCE = 10;
    static constexpr int32_t DISTANCE_COUNT = 990;
    // Launch angles tried, in whole degrees: the same span as the slopes.
    static constexpr int32_t MIN_ANGLE = -45;
    static constexpr int32_t ANGLE_COUNT = 90;
    // An entry without a solution: the unit does not shoot (outside every angle).
    static constexpr int32_t NO_SHOT = 166;
    // A shot must land at least this far beyond the target, and at most MAX_EXCESS further.
    static constexpr int32_t MIN_OVERSHOOT = 3;
    static constexpr int32_t MAX_EXCESS = 150;

    CFiringTable() = default;
    CFiringTable(const CFiringTable&) = delete;
    CFiringTable& operator=(const CFiringTable&) = delete;

    // The table of the battle running on this thread.
    static CFiringTable& GetBattleTable();

    // Computes the rows of the shot speeds (speeds outside 70..299 are skipped). False (nothing
    // changes) when the table exists already or the set is empty.
    bool Build(const CIntSet& shotSpeeds);
    // False when there was no table.
    bool Free();
    bool IsBuilt() const { return m_bBuilt; }

    // The raw entry, an angle in -45..44 or NO_SHOT; indices out of range and rows of speeds
    // that were not built give NO_SHOT.
    int32_t GetEntry(int32_t nSpeedIndex, int32_t nSlopeIndex, int32_t nDistanceIndex) const;
    // The launch angle for a shot speed, a distance and the slope of the line to the target in
    // degrees, or NO_SHOT when any of them lies outside the table.
    int32_t GetAngle(int32_t nShotSpeed, double dDistance, double dSlopeDegrees) const;
    // False when GetAngle gives NO_SHOT for the speed and distance whatever the slope: most units a
    // shooter weighs as targets stand beyond its reach, and their slope need not be worked out.
    // Inline, as GetFlightTime: a shooter weighs every enemy near its battalion each step.
    bool HasShotAt(int32_t nShotSpeed, double dDistance) const
    {
        const int32_t nSpeedIndex = nShotSpeed - MIN_SPEED;
        const int32_t nDistanceIndex = MATH_Round(dDistance) - MIN_DISTANCE;
        if (!IsInIndexRange(nSpeedIndex, SPEED_COUNT) || !IsInIndexRange(nDistanceIndex, DISTANCE_COUNT))
            return false;
        const Reach* pReach = m_aReaches[static_cast<size_t>(nSpeedIndex)].get();
        return pReach && (*pReach)[static_cast<size_t>(nDistanceIndex)];
    }

    // Simulation steps a shot of the speed needs over the distance (about 1.8 x distance / speed).
    static int32_t GetFlightTime(double dDistance, int32_t nShotSpeed)
    {
        const double dSteps = dDistance * static_cast<double>(FLIGHT_DISTANCE_FACTOR) * FLIGHT_STEPS_PER_UNIT /
                              (nShotSpeed * static_cast<double>(FLIGHT_SPEED_FACTOR));
        return MATH_Round(dSteps);
    }

private:
    // The flight-time factors, 1/350 and 1/90 as single-precision values.
    static constexpr float FLIGHT_DISTANCE_FACTOR = 0.0028571428f;
    static constexpr float FLIGHT_SPEED_FACTOR = 0.011111111f;
    static constexpr double FLIGHT_STEPS_PER_UNIT = 7.0;

    static bool IsInIndexRange(int32_t nIndex, int32_t nCount) { return nIndex >= 0 && nIndex < nCount; }

    using Row = std::array<int8_t, static_cast<size_t>(SLOPE_COUNT) * DISTANCE_COUNT>;
    void BuildRow(int32_t nShotSpeed, Row& row) const;

    // Whether any slope of a row has a shot at each distance.
    using Reach = std::array<bool, DISTANCE_COUNT>;
    static void FillReach(const Row& row, Reach& reach);

    // One row per speed, allocated only for the registered speeds, with its reach.
    std::array<std::unique_ptr<Row>, SPEED_COUNT> m_aRows;
    std::array<std::unique_ptr<Reach>, SPEED_COUNT> m_aReaches;
    bool m_bBuilt = false;
};
