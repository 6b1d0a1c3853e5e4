/*
 * Checks the flight of a projectile without hits: its speeds, the move of one step, landing, range
 * and flight phase. Move advances the shot and compares its height with the ground, and Step also
 * makes one trace through the field. Because the fixture's default meeting is empty, the ground
 * alone ends these flights.
 */
#include "units/Projectile.h"

#include "ProjectileFieldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Takes elevation, speed and height, whereas the constructor wants height, speed and elevation;
// mixing them up would still compile.
CProjectile MakeShot(int32_t nElevation, double dSpeed, double dHeight, const CPoint2i& direction = CPoint2i(1, 0))
{
    return CProjectile(CProjectile::KIND_ARROW, dHeight, dSpeed, nElevation, 7, direction, CPoint2i(100, 100), nullptr,
                       nullptr);
}
} // namespace

TEST(ProjectileFlightTest, LevelShotOfSpeed100)
{
    CProjectile shot = MakeShot(0, 100.0, 10.0, CPoint2i(3, 4));
    EXPECT_DOUBLE_EQ(shot.m_fVSpeed, 0.0);
    EXPECT_DOUBLE_EQ(shot.m_fHSpeed, 10.0);
    // The direction gives just the bearing. Its length of 5 is divided out and the step is 50
    // units long at this speed, so (3, 4) becomes (30, 40).
    EXPECT_EQ(shot.GetStep(), CPoint2i(30, 40));
    EXPECT_TRUE(shot.m_bInFlight);
    EXPECT_EQ(shot.m_nMeshID, -1);
    EXPECT_FALSE(shot.m_bInScene);

    CFixtureProjectileField field;
    EXPECT_TRUE(shot.Move(field));
    // The height changes by the vertical speed from before the step, which was 0, and only then
    // does gravity lower that speed. The first drop thus comes with the second step: 5 x -0.5886 =
    // -2.943.
    EXPECT_DOUBLE_EQ(shot.m_fHeight, 10.0);
    EXPECT_DOUBLE_EQ(shot.m_fVSpeed, -0.5886);
    EXPECT_EQ(shot.GetPosition(), CPoint2i(130, 140));
}

TEST(ProjectileFlightTest, ElevationIsTakenModuloAFullTurn)
{
    const CProjectile below = MakeShot(-30, 200.0, 0.0);
    const CProjectile turned = MakeShot(330, 200.0, 0.0);
    EXPECT_DOUBLE_EQ(below.m_fVSpeed, turned.m_fVSpeed);
    // 200 x 0.1 x sin(-30 degrees) gives -10.
    EXPECT_NEAR(below.m_fVSpeed, -10.0, 1e-9);
    EXPECT_NEAR(below.m_fHSpeed, 200.0 * 0.1 * std::cos(30.0 * 0.017453292519943295), 1e-12);
}

TEST(ProjectileFlightTest, KeepsFlyingAtGroundHeightAndLandsWhenTheGroundIsHigher)
{
    CFixtureProjectileField field;
    field.m_dGround = 10.0;
    // Level at the ground's height: equal heights are no landing.
    CProjectile shot = MakeShot(0, 100.0, 10.0);
    EXPECT_TRUE(shot.Move(field));
    // The next point (100 + 2 x 50) lies on a rise of 12; the shot is now 10 - 2.943 high.
    field.m_aRaised.push_back({CRect2i(190, 90, 210, 110), 12.0});
    // The height of 7.057 is compared with the ground at the new point, not the old one, and the
    // shot comes to rest there.
    EXPECT_FALSE(shot.Move(field));
    EXPECT_FALSE(shot.m_bInFlight);
    EXPECT_EQ(shot.GetPosition(), CPoint2i(200, 100));
    // A finished projectile does nothing more.
    EXPECT_FALSE(shot.Move(field));
    EXPECT_FALSE(shot.Step(field));
    EXPECT_EQ(shot.GetPosition(), CPoint2i(200, 100));
    EXPECT_EQ(field.m_nTraces, 0);
}

TEST(ProjectileFlightTest, FlightFollowsTheRangeEstimateOnFlatGround)
{
    // Fired along the x axis over flat ground, the shot lands where the range estimate says.
    for (int32_t nElevation : {5, 20, 40})
    {
        CFixtureProjectileField field;
        CProjectile shot = MakeShot(nElevation, 150.0, 0.0);
        int32_t nSteps = 0;
        // The limit of 1000 keeps a shot that never lands from hanging the test.
        while (shot.Step(field) && nSteps < 1000)
            ++nSteps;
        const int32_t nTravelled = shot.GetPosition().x - 100;
        const int32_t nEstimate = CProjectile::EstimateRange(nElevation, 150, 0);
        // Whole-unit steps against the estimate's real ones.
        EXPECT_NEAR(nTravelled, nEstimate, nSteps + 2) << nElevation;
        // The step that lands returns false and is not counted in nSteps, but it makes a trace
        // too.
        EXPECT_EQ(field.m_nTraces, nSteps + 1);
    }
}

TEST(ProjectileFlightTest, FlightPhaseByVerticalAgainstHorizontalSpeed)
{
    // Elevation 0 at speed 100 gives a horizontal speed of 10, so the borders lie at 3.3 and -3.3.
    // The lower one still counts as level.
    CProjectile shot = MakeShot(0, 100.0, 0.0);
    struct Case
    {
        double dVSpeed;
        int32_t nPhase;
    };
    // The border at 0.33 x the horizontal speed is climbing.
    const Case aCases[] = {{0.33 * 10.0, CProjectile::PHASE_CLIMBING},
                           {5.0, CProjectile::PHASE_CLIMBING},
                           {0.0, CProjectile::PHASE_LEVEL},
                           {-0.33 * 10.0, CProjectile::PHASE_LEVEL},
                           {-3.31, CProjectile::PHASE_FALLING},
                           {-8.0, CProjectile::PHASE_FALLING}};
    for (const Case& c : aCases)
    {
        shot.m_fVSpeed = c.dVSpeed;
        EXPECT_EQ(shot.GetPitchClass(), c.nPhase) << c.dVSpeed;
    }
}
