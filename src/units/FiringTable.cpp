/*
 * Works out launch angles ahead of time, so that aiming becomes a lookup. Build takes the
 * registered speeds, has BuildRow search the angles for each slope and distance, and has FillReach
 * condense the row into one flag per distance. GetAngle turns real values into indices and hands
 * them to GetEntry. A second Build needs a Free in between, and a speed without a row answers
 * NO_SHOT.
 */
#include "units/FiringTable.h"

#include "foundation/MathHelpers.h"
#include "units/Projectile.h"

#include <climits>

// A call from another thread gets that thread's own table, which is empty until Build runs there.
CFiringTable& CFiringTable::GetBattleTable()
{
    // One battle per thread: two battles on two threads of a test keep their own tables.
    static thread_local CFiringTable table;
    return table;
}

bool CFiringTable::Build(const CIntSet& shotSpeeds)
{
    if (m_bBuilt || shotSpeeds.empty())
        return false;
    // The set is ordered, so the rows are built in speed order whatever the registration order.
    for (int32_t nSpeed : shotSpeeds)
    {
        if (!IsInIndexRange(nSpeed - MIN_SPEED, SPEED_COUNT))
            continue;
        auto pRow = std::make_unique<Row>();
        BuildRow(nSpeed, *pRow);
        auto pReach = std::make_unique<Reach>();
        FillReach(*pRow, *pReach);
        m_aRows[static_cast<size_t>(nSpeed - MIN_SPEED)] = std::move(pRow);
        m_aReaches[static_cast<size_t>(nSpeed - MIN_SPEED)] = std::move(pReach);
    }
    m_bBuilt = true;
    return true;
}

void CFiringTable::BuildRow(int32_t nShotSpeed, Row& row) const
{
    for (int32_t nSlope = 0; nSlope < SLOPE_COUNT; ++nSlope)
    {
        // The ranges depend on speed, angle and slope but not on distance, so 90 estimates per
        // slope serve all its 990 distances.
        int32_t aRanges[ANGLE_COUNT];
        for (int32_t nAngle = 0; nAngle < ANGLE_COUNT; ++nAngle)
            aRanges[nAngle] = CProjectile::EstimateRange(MIN_ANGLE + nAngle, nShotSpeed, MIN_SLOPE + nSlope);
        int8_t* pEntries = row.data() + static_cast<size_t>(nSlope) * DISTANCE_COUNT;
        for (int32_t nDistance = 0; nDistance < DISTANCE_COUNT; ++nDistance)
        {
            // The lowest angle with the least overshoot beyond the distance plus the margin.
            const int32_t nNeeded = MIN_DISTANCE + nDistance + MIN_OVERSHOOT;
            int32_t nBestExcess = INT_MAX;
            int32_t nBestAngle = 0;
            for (int32_t nAngle = 0; nAngle < ANGLE_COUNT; ++nAngle)
            {
                const int32_t nExcess = aRanges[nAngle] - nNeeded;
                // For a distance of 100 the shot needs 103. If angles 10, 11 and 12 reach 101, 105
                // and 109, the excesses are -2, 2 and 6, and 11 wins. The strict comparison keeps
                // the lower angle on a tie.
                if (nExcess >= 0 && nExcess < nBestExcess)
                {
                    nBestExcess = nExcess;
                    nBestAngle = MIN_ANGLE + nAngle;
                }
            }
            // Without a usable angle the excess is still INT_MAX, so one test covers both no shot
            // and a shot too far beyond. NO_SHOT is stored as -90, which no angle in -45..44 can
            // equal.
            pEntries[nDistance] = static_cast<int8_t>(nBestExcess <= MAX_EXCESS ? nBestAngle : NO_SHOT);
        }
    }
}

void CFiringTable::FillReach(const Row& row, Reach& reach)
{
    reach.fill(false);
    for (int32_t nSlope = 0; nSlope < SLOPE_COUNT; ++nSlope)
    {
        const int8_t* pEntries = row.data() + static_cast<size_t>(nSlope) * DISTANCE_COUNT;
        for (int32_t nDistance = 0; nDistance < DISTANCE_COUNT; ++nDistance)
            if (pEntries[nDistance] != static_cast<int8_t>(NO_SHOT))
                reach[static_cast<size_t>(nDistance)] = true;
    }
}

bool CFiringTable::Free()
{
    if (!m_bBuilt)
        return false;
    for (auto& pRow : m_aRows)
        pRow.reset();
    for (auto& pReach : m_aReaches)
        pReach.reset();
    m_bBuilt = false;
    return true;
}

int32_t CFiringTable::GetEntry(int32_t nSpeedIndex, int32_t nSlopeIndex, int32_t nDistanceIndex) const
{
    if (!IsInIndexRange(nSpeedIndex, SPEED_COUNT) || !IsInIndexRange(nSlopeIndex, SLOPE_COUNT) ||
        !IsInIndexRange(nDistanceIndex, DISTANCE_COUNT))
        return NO_SHOT;
    const Row* pRow = m_aRows[static_cast<size_t>(nSpeedIndex)].get();
    if (!pRow)
        return NO_SHOT;
    const int8_t nEntry = (*pRow)[static_cast<size_t>(nSlopeIndex) * DISTANCE_COUNT + nDistanceIndex];
    // The byte 166 reads back as a negative int8; give it as the no-shot code.
    return nEntry == static_cast<int8_t>(NO_SHOT) ? NO_SHOT : nEntry;
}

int32_t CFiringTable::GetAngle(int32_t nShotSpeed, double dDistance, double dSlopeDegrees) const
{
    // Rounding comes before the range check: a slope of 44.6 becomes 45, index 90, and gives
    // NO_SHOT.
    return GetEntry(nShotSpeed - MIN_SPEED, MATH_Round(dSlopeDegrees) - MIN_SLOPE,
                    MATH_Round(dDistance) - MIN_DISTANCE);
}
