#include "units/FiringTable.h"
#include "units/Projectile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{
// The range of a shot written out step by step, as the flight rules give it: speeds per tenth of a
// second, five sub-steps per step, the vertical speed falling 0.5886 per step, in single precision.
int32_t ReferenceRange(int32_t nAngle, int32_t nSpeed, int32_t nSlope)
{
    const float fRad = static_cast<float>((nAngle + 360) % 360) * 0.017453292519943295f;
    const float fSlopeRad = static_cast<float>((nSlope + 360) % 360) * 0.017453292519943295f;
    const float fStepX = 5.0f * (std::cos(fRad) * static_cast<float>(nSpeed) * 0.1f);
    float fV = std::sin(fRad) * static_cast<float>(nSpeed) * 0.1f;
    float fX = 0.0f;
    float fH = 0.0f;
    do
    {
        fX += fStepX;
        fH += 5.0f * fV;
        if (fH < std::tan(fSlopeRad) * fX)
            break;
        fV -= 0.5886f;
    } while (true);
    return static_cast<int32_t>(std::floor(fX + 0.5f));
}

// The best launch angle for a target by trying every angle: the least overshoot of at least 3,
// the lower angle on a tie, none when the overshoot passes 150.
int32_t BruteForceAngle(int32_t nSpeed, int32_t nSlope, int32_t nDistance)
{
    int32_t nBestExcess = INT_MAX;
    int32_t nBestAngle = CFiringTable::NO_SHOT;
    for (int32_t nAngle = -45; nAngle <= 44; ++nAngle)
    {
        const int32_t nExcess = ReferenceRange(nAngle, nSpeed, nSlope) - nDistance - 3;
        if (nExcess >= 0 && nExcess < nBestExcess)
        {
            nBestExcess = nExcess;
            nBestAngle = nAngle;
        }
    }
    return nBestExcess <= 150 ? nBestAngle : CFiringTable::NO_SHOT;
}

CIntSet SpeedSet(std::initializer_list<int32_t> speeds)
{
    CIntSet set;
    for (int32_t n : speeds)
        set.insert(n);
    return set;
}

class FiringTableTest : public ::testing::Test
{
protected:
    void TearDown() override { m_Table.Free(); }
    CFiringTable m_Table;
};
} // namespace

TEST(ProjectileRangeTest, MatchesTheStepByStepFlightOnASample)
{
    for (int32_t nSpeed : {70, 90, 135, 180, 299})
        for (int32_t nAngle = -45; nAngle <= 44; nAngle += 7)
            for (int32_t nSlope = -45; nSlope <= 44; nSlope += 11)
                EXPECT_EQ(CProjectile::EstimateRange(nAngle, nSpeed, nSlope), ReferenceRange(nAngle, nSpeed, nSlope))
                    << nAngle << " " << nSpeed << " " << nSlope;
}

TEST(ProjectileRangeTest, LevelShotAndSteeperShotsFlyFurther)
{
    // Speed 100 level over level ground: still on the line after the first step of 50, below it
    // after the second.
    EXPECT_EQ(CProjectile::EstimateRange(0, 100, 0), 100);
    EXPECT_LT(CProjectile::EstimateRange(10, 135, 0), CProjectile::EstimateRange(30, 135, 0));
    // Uphill targets shorten the range, downhill ones lengthen it.
    EXPECT_LT(CProjectile::EstimateRange(30, 135, 20), CProjectile::EstimateRange(30, 135, 0));
    EXPECT_GT(CProjectile::EstimateRange(30, 135, -20), CProjectile::EstimateRange(30, 135, 0));
    // Angles are taken modulo a full turn.
    EXPECT_EQ(CProjectile::EstimateRange(-10, 135, 5), CProjectile::EstimateRange(350, 135, 365));
}

TEST_F(FiringTableTest, EntriesMatchABruteForceSearchOnASampleOfSpeedsSlopesAndDistances)
{
    ASSERT_TRUE(m_Table.Build(SpeedSet({90, 135, 250})));
    int32_t nShots = 0;
    for (int32_t nSpeed : {90, 135, 250})
        for (int32_t nSlope = -45; nSlope <= 44; nSlope += 9)
            for (int32_t nDistance = 10; nDistance <= 999; nDistance += 37)
            {
                const int32_t nExpected = BruteForceAngle(nSpeed, nSlope, nDistance);
                nShots += nExpected != CFiringTable::NO_SHOT;
                EXPECT_EQ(m_Table.GetEntry(nSpeed - 70, nSlope + 45, nDistance - 10), nExpected)
                    << nSpeed << " " << nSlope << " " << nDistance;
            }
    // The sample holds both answers.
    EXPECT_GT(nShots, 100);
    EXPECT_EQ(m_Table.GetEntry(135 - 70, 44 + 45, 999 - 10), CFiringTable::NO_SHOT);
}

TEST_F(FiringTableTest, LevelTargetAt500GetsTheLowestAngleThatLandsJustBeyond)
{
    ASSERT_TRUE(m_Table.Build(SpeedSet({135})));
    const int32_t nAngle = m_Table.GetAngle(135, 500.0, 0.0);
    ASSERT_NE(nAngle, CFiringTable::NO_SHOT);
    const int32_t nExcess = CProjectile::EstimateRange(nAngle, 135, 0) - 503;
    EXPECT_GE(nExcess, 0);
    EXPECT_LE(nExcess, 150);
    for (int32_t nOther = -45; nOther <= 44; ++nOther)
    {
        const int32_t nOtherExcess = CProjectile::EstimateRange(nOther, 135, 0) - 503;
        if (nOtherExcess >= 0)
        {
            EXPECT_TRUE(nOtherExcess > nExcess || (nOtherExcess == nExcess && nOther >= nAngle)) << nOther;
        }
    }
}

TEST_F(FiringTableTest, OnlyRegisteredSpeedsHaveShotsAndOutOfRangeQueriesHaveNone)
{
    ASSERT_TRUE(m_Table.Build(SpeedSet({135})));
    for (int32_t nSpeed : {70, 134, 136, 299})
        for (int32_t nDistance : {10, 300, 999})
            EXPECT_EQ(m_Table.GetEntry(nSpeed - 70, 45, nDistance - 10), CFiringTable::NO_SHOT) << nSpeed;
    EXPECT_NE(m_Table.GetAngle(135, 300.0, 0.0), CFiringTable::NO_SHOT);
    // Distance index below 0 or past 989, slope past 44 after rounding, speeds off the table.
    EXPECT_EQ(m_Table.GetAngle(135, 5.0, 0.0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetAngle(135, 999.6, 0.0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetAngle(135, 300.0, 44.5), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetAngle(135, 300.0, -45.6), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetAngle(69, 300.0, 0.0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetAngle(300, 300.0, 0.0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetEntry(-1, 0, 0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetEntry(0, 90, 0), CFiringTable::NO_SHOT);
    EXPECT_EQ(m_Table.GetEntry(0, 0, 990), CFiringTable::NO_SHOT);
}

// The reach answers for every slope at once: a shot at some slope exactly where it says so, for
// distances on both sides of the table's span, halves rounding either way, and speeds without a row.
TEST_F(FiringTableTest, ReachSaysWhetherAnySlopeHasAShot)
{
    ASSERT_TRUE(m_Table.Build(SpeedSet({90, 250})));
    int32_t nWithShot = 0;
    for (int32_t nSpeed : {89, 90, 250, 251})
        for (int32_t nTenths = 0; nTenths <= 10200; nTenths += 5)
        {
            const double dDistance = nTenths / 10.0;
            bool bAnySlope = false;
            for (int32_t nSlope = -46; nSlope <= 45 && !bAnySlope; ++nSlope)
                bAnySlope = m_Table.GetAngle(nSpeed, dDistance, nSlope) != CFiringTable::NO_SHOT;
            EXPECT_EQ(m_Table.HasShotAt(nSpeed, dDistance), bAnySlope) << nSpeed << " " << dDistance;
            nWithShot += bAnySlope;
        }
    // Both rows shoot over the table's whole span (some slope reaches every distance), and nothing
    // beyond it.
    EXPECT_EQ(nWithShot, 2 * 1980);
    EXPECT_TRUE(m_Table.Free());
    EXPECT_FALSE(m_Table.HasShotAt(90, 300.0));
}

TEST_F(FiringTableTest, BuildOnceUntilFreedAndRefuseAnEmptySet)
{
    EXPECT_FALSE(m_Table.Free());
    EXPECT_FALSE(m_Table.Build(CIntSet()));
    EXPECT_FALSE(m_Table.IsBuilt());
    // A speed outside the table is skipped; the build still counts.
    EXPECT_TRUE(m_Table.Build(SpeedSet({90, 500})));
    EXPECT_FALSE(m_Table.Build(SpeedSet({135})));
    EXPECT_EQ(m_Table.GetAngle(135, 300.0, 0.0), CFiringTable::NO_SHOT);
    EXPECT_TRUE(m_Table.Free());
    EXPECT_FALSE(m_Table.Free());
    EXPECT_EQ(m_Table.GetAngle(90, 300.0, 0.0), CFiringTable::NO_SHOT);
    EXPECT_TRUE(m_Table.Build(SpeedSet({135})));
    EXPECT_NE(m_Table.GetAngle(135, 300.0, 0.0), CFiringTable::NO_SHOT);
}

TEST(FiringTableFlightTimeTest, StepsOverDistanceBySpeed)
{
    struct Case
    {
        double dDistance;
        int32_t nSpeed;
        int32_t nSteps;
    };
    // Speed 180 over 350 is 3.4999999 with the single-precision factors, just below one half.
    const Case aCases[] = {{350.0, 90, 7}, {350.0, 180, 3}, {0.0, 135, 0}, {100.0, 90, 2}, {1000.0, 299, 6}};
    for (const Case& c : aCases)
        EXPECT_EQ(CFiringTable::GetFlightTime(c.dDistance, c.nSpeed), c.nSteps) << c.dDistance << " " << c.nSpeed;
}
