// Projectiles flying over a real battlefield: a wall in the line of flight stops the shot before
// it, open ground lets it fly on until it lands.
#include "units/BattlefieldProjectileField.h"
#include "units/Projectile.h"

#include "../battlefield/TerrainFixtures.h"
#include "UnitFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t WALL_LEFT = 1280;

class BattlefieldProjectileFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BATTLE_ResetGlobals();
        MATH_SeedRandomStream(0, 3);
        MakeOpenField(m_field, 200, 200);
    }

    // A wall piece across the line of flight that covers every shot meeting it.
    CTerrain* PlaceWall()
    {
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, 100, COrientation(), CPoint2i(WALL_LEFT + 20, 1000),
                               CPoint2i(-1000, -1000));
        p->m_dwTypeFlags = TERRAIN_STRUCTURE;
        p->LoadStates(nullptr, &m_field);
        for (int32_t i = 0; i < CTerrain::STATE_COUNT; ++i)
            if (CTerrainState* pState = p->GetStateAt(i))
            {
                p->AddFootprintRect(CRect2i(WALL_LEFT, 900, WALL_LEFT + 40, 1100), i);
                pState->m_nCover = 101;
            }
        m_field.AddTerrainObject(p);
        m_field.AddTerrainToCells(p);
        return p;
    }

    // Steps the shot until its flight ends; the number of steps it flew.
    static int32_t Fly(CProjectile& shot, CProjectileField& field)
    {
        int32_t nSteps = 0;
        while (shot.Step(field) && nSteps < 1000)
            ++nSteps;
        return nSteps;
    }

    static CProjectile Shot()
    {
        return CProjectile(CProjectile::KIND_ARROW, 1.5, 100.0, 20, 7, CPoint2i(1, 0), CPoint2i(1000, 1000), nullptr,
                           nullptr);
    }

    CBattlefield m_field;
};
} // namespace

TEST_F(BattlefieldProjectileFieldTest, AShotLandsOnOpenGround)
{
    CBattlefieldProjectileField field(m_field);
    CProjectile shot = Shot();
    EXPECT_GT(Fly(shot, field), 5);
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_GT(shot.GetPosition().x, WALL_LEFT + 40) << "nothing stands in its way";
    EXPECT_GT(field.GetGroundHeight(shot.GetPosition()), shot.m_fHeight);
}

TEST_F(BattlefieldProjectileFieldTest, AWallStopsTheShotBeforeItAndCatchesFire)
{
    const DWORD dwEditions = g_dwEditionFlags;
    g_dwEditionFlags |= 0x700000;
    CTerrain* pWall = PlaceWall();
    pWall->m_nFireLevel = 5;
    CBattlefieldProjectileField field(m_field);
    CProjectile shot = Shot();
    Fly(shot, field);
    g_dwEditionFlags = dwEditions;
    EXPECT_FALSE(shot.IsInFlight());
    // The trace samples each step's segment short of its end, so the shot may reach the wall's
    // edge before it is stopped; it never passes the wall.
    EXPECT_GE(shot.GetPosition().x, WALL_LEFT - 50);
    EXPECT_LT(shot.GetPosition().x, WALL_LEFT + 40);
    EXPECT_GT(shot.m_fHeight, field.GetGroundHeight(shot.GetPosition())) << "stopped in the air, not landed";
    EXPECT_EQ(pWall->GetFireLevel(), 6);
}

TEST_F(BattlefieldProjectileFieldTest, TheFieldReadsTheWeatherAndTheObjectsArmy)
{
    CBattlefieldProjectileField field(m_field);
    m_field.GetWeather().m_Current.m_fLight = 0.37f;
    EXPECT_EQ(field.GetLightLevel(), m_field.GetWeather().GetLightLevel());
    CTerrain* pWall = PlaceWall();
    SUnitOwners owners;
    owners.army.m_nIndex = 2;
    auto pUnit = owners.MakeUnit(1, 4);
    struct SCase
    {
        int32_t nOwnerArmy;
        bool bAlly;
    };
    for (const SCase& c : {SCase{2, true}, SCase{1, false}, SCase{-1, false}, SCase{4, false}})
    {
        pWall->m_nOwnerArmy = c.nOwnerArmy;
        EXPECT_EQ(field.IsTerrainAllyOf(pWall, pUnit.get()), c.bAlly) << c.nOwnerArmy;
    }
    EXPECT_FALSE(field.IsTerrainAllyOf(pWall, nullptr));
}
