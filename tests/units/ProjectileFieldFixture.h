// A field for projectile tests: flat ground at a height, with raised squares, a fixed light level
// and whatever the next trace should meet.
#pragma once

#include "foundation/Rect2i.h"
#include "units/ProjectileField.h"

#include <vector>

// Answers come from public members that a test sets beforehand, and the calls leave their
// arguments in other members for the test to check.
class CFixtureProjectileField : public CProjectileField
{
public:
    struct Raised
    {
        CRect2i m_rc;
        double m_dHeight;
    };

    double GetGroundHeight(const CPoint2i& pt) override
    {
        // Where rises overlap, the first one added wins, not the highest.
        for (const Raised& raised : m_aRaised)
            if (raised.m_rc.Contains(pt))
                return raised.m_dHeight;
        return m_dGround;
    }
    // The path is ignored: m_Meet is returned on each trace until the test changes it, even if the
    // shot is nowhere near that object.
    CProjectileMeet TraceProjectile(const CPoint2i&, const CPoint2i&, const CUnit* pShooter, double,
                                    int32_t nMode) override
    {
        ++m_nTraces;
        m_nLastMode = nMode;
        m_pLastShooter = pShooter;
        return m_Meet;
    }
    int32_t GetLightLevel() override { return m_nLight; }
    void AddTerrainBurn(CBattlefieldTerrain* pTerrain, int32_t nAmount) override
    {
        m_pBurnt = pTerrain;
        // Amounts add up over calls, while m_pBurnt keeps just the last terrain.
        m_nBurn += nAmount;
    }
    bool IsTerrainAllyOf(const CBattlefieldTerrain*, const CUnit*) override { return m_bTerrainAlly; }

    double m_dGround = 0.0;
    std::vector<Raised> m_aRaised;
    int32_t m_nLight = 100;
    CProjectileMeet m_Meet;
    bool m_bTerrainAlly = false;
    int32_t m_nTraces = 0;
    // Stays -1 until the first trace, so an untouched field differs from mode 0.
    int32_t m_nLastMode = -1;
    const CUnit* m_pLastShooter = nullptr;
    CBattlefieldTerrain* m_pBurnt = nullptr;
    int32_t m_nBurn = 0;
};
