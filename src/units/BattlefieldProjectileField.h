// The field the battle's projectiles fly over: the battlefield's ground and terrain objects, its
// trace of a step of flight and the light level of its weather.
#pragma once

#include "units/ProjectileField.h"

class CBattlefield;

class CBattlefieldProjectileField : public CProjectileField
{
public:
    explicit CBattlefieldProjectileField(CBattlefield& battlefield) : m_Battlefield(battlefield) {}

    double GetGroundHeight(const CPoint2i& pt) override;
    CProjectileMeet TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo, const CUnit* pShooter, double dHeight,
                                    int32_t nMode) override;
    int32_t GetLightLevel() override;
    void AddTerrainBurn(CBattlefieldTerrain* pTerrain, int32_t nAmount) override;
    bool IsTerrainAllyOf(const CBattlefieldTerrain* pTerrain, const CUnit* pUnit) override;

private:
    CBattlefield& m_Battlefield;
};
