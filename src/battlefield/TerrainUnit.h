// What the terrain objects, the battlefield's fire duties and the battle flags read and change of a
// unit beyond its place on the grid: whether it lives and can act, what it carries or holds, how it
// moves, its burning, and its battalion's morale. The battle's unit class implements it.
#pragma once

#include "battlefield/BattlefieldUnit.h"
#include "foundation/Orientation.h"
#include "foundation/Vector2d.h"

class CFireObj;
class CTerrain;

class CTerrainUnit : public CBattlefieldUnit
{
public:
    // Bits of the action-flag word: the unit is raising a ladder (1) or climbing one (2).
    static constexpr DWORD ACTION_RAISING = 0x2;
    static constexpr DWORD ACTION_CLIMBING = 0x4;
    // Unit flags that keep a unit out of a falling fire.
    static constexpr DWORD UNIT_FLAGS_FIREPROOF = 0x30;

    CTerrainUnit() { m_eUnitClass = CLASS_TERRAIN_UNIT; }
    // The unit as a terrain unit, or null (what a cast would give, without the cast's cost).
    static CTerrainUnit* From(CBattlefieldUnit* pUnit)
    {
        return pUnit && pUnit->GetUnitClass() != CLASS_FIELD_UNIT ? static_cast<CTerrainUnit*>(pUnit) : nullptr;
    }

    virtual bool IsAlive() const = 0;
    virtual int32_t GetHealth() const = 0;
    // Alive, active and with health: counted near walls, gates, towers and ladders.
    virtual bool IsAble() const = 0;
    // Held in place by the enemy (a carrier that is held drops what it carries).
    virtual bool IsHeld() const = 0;
    virtual float GetOpacity() const = 0;
    virtual CPoint2i GetPrevPosition() const = 0;
    virtual COrientation GetFacing() const = 0;
    virtual double GetAltitude() const = 0;
    virtual CVector2d GetVelocity() const = 0;
    virtual CVector2d GetPrevVelocity() const = 0;
    virtual DWORD GetActionFlags() const = 0;
    // The object the unit uses (a ladder it carries); cleared when the object lets it go.
    virtual CTerrain* GetUsedObject() const = 0;
    virtual void SetUsedObject(CTerrain* pObject) = 0;

    virtual void AddBurnLevel(int32_t nAmount) = 0;
    // Told once per step in which a fire reaches the unit: the fire's owner is the one who hurts it,
    // and the fire's place the one it is pushed away from.
    virtual void OnFire(const CFireObj& fire) = 0;

    virtual bool IsEngaged() const = 0;
    // The threat level of the unit's battalion (0 without one).
    virtual float GetBattalionThreat() const = 0;
    virtual void SetCloseToEnemies(bool bClose) = 0;

    // The unit belongs to a division (messages name the division's general).
    virtual bool HasDivision() const = 0;
    // The unit's battalion gains morale and counts one more captured flag.
    virtual void CreditFlagCapture(int32_t nMorale) = 0;
};
