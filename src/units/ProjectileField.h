// What a projectile needs of the field it flies over: the ground height, the trace of one step of
// flight, the light level and the terrain objects it may set burning. The battle implements it
// over its battlefield and weather; tests implement it with a small fixture.
#pragma once

#include "foundation/Point2i.h"

class CBattlefieldTerrain;
class CUnit;

// What one step of flight meets: a terrain object that stops the shot, else the first unit, else
// nothing.
struct CProjectileMeet
{
    CBattlefieldTerrain* m_pTerrain = nullptr;
    CUnit* m_pUnit = nullptr;
};

class CProjectileField
{
public:
    virtual ~CProjectileField() = default;

    // The ground height at a point, the highest terrain object there included.
    virtual double GetGroundHeight(const CPoint2i& pt) = 0;
    // The segment from ptFrom to ptTo at a height, the shooting unit excluded. Mode 2 (bullets)
    // ignores heights; otherwise a terrain object counts within 150 of the height and a unit
    // within 300.
    virtual CProjectileMeet TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo, const CUnit* pShooter,
                                            double dHeight, int32_t nMode) = 0;
    // The light level of the battle's weather in percent.
    virtual int32_t GetLightLevel() = 0;
    // Raises the burn level of a terrain object.
    virtual void AddTerrainBurn(CBattlefieldTerrain* pTerrain, int32_t nAmount) = 0;
    // Whether the unit's army player counts the terrain object's army as an ally (relation 1).
    virtual bool IsTerrainAllyOf(const CBattlefieldTerrain* pTerrain, const CUnit* pUnit) = 0;
};
