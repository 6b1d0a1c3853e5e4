// An arrow or bullet in flight: a ballistic path over the battlefield in simulation steps, tested
// on each step against the units and terrain objects it passes. A hit on a unit is a draw against
// the light level, so shots in poor light miss more often; friends are hit only in melee.
//
// Ownership: the battle's projectile list owns every projectile in flight and deletes it once its
// flight has ended; the shooter keeps only a handle, which the list clears then.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/PooledAllocator.h"

class CUnitBattalion;
class CBattlefieldTerrain;
class CProjectileField;
class CProjectileList;
class CUnit;

class CProjectile
{
public:
    static constexpr int32_t KIND_OTHER = 0;
    static constexpr int32_t KIND_ARROW = 1;
    static constexpr int32_t KIND_BULLET = 2;
    static constexpr int32_t PHASE_CLIMBING = 0;
    static constexpr int32_t PHASE_FALLING = 1;
    static constexpr int32_t PHASE_LEVEL = 2;
    // Time per step, sub-steps per step, gravity and its scale: the vertical speed falls by
    // 0.1 x 9.81 x 0.6 each step.
    static constexpr double STEP_TIME = 0.1;
    static constexpr int32_t SUB_STEPS = 5;
    static constexpr double FALL_PER_STEP = 0.5886;
    static constexpr float FALL_PER_STEP_F = 0.5886f;

    CProjectile(int32_t nKind, double dStartHeight, double dSpeed, int32_t nElevation, int32_t nStrength,
                const CPoint2i& direction, const CPoint2i& startPos, CUnit* pShooter,
                CBattlefieldTerrain* pShooterTerrain);
    virtual ~CProjectile() = default;
    CProjectile(const CProjectile&) = delete;
    CProjectile& operator=(const CProjectile&) = delete;

    // Shots come from the thread's store of spent ones: the archers loose hundreds a second and
    // each lands within a few seconds. (Under the address sanitizer each is the heap's own.)
    static void* operator new(size_t nBytes)
    {
        if (PooledAllocation::POOLING && nBytes == sizeof(CProjectile))
            return PooledAllocation::CFreeNodes<PooledAllocation::RoundedSize(sizeof(CProjectile))>::Take();
        return ::operator new(nBytes);
    }
    static void operator delete(void* p, size_t nBytes) noexcept
    {
        if (PooledAllocation::POOLING && p && nBytes == sizeof(CProjectile))
            PooledAllocation::CFreeNodes<PooledAllocation::RoundedSize(sizeof(CProjectile))>::Give(p);
        else
            ::operator delete(p);
    }

    // One simulation step: the hit test, then the move; false once the flight has ended.
    bool Step(CProjectileField& field);
    bool Move(CProjectileField& field);
    // True when the projectile met something that stopped it (it is then no longer in flight).
    bool TestHit(CProjectileField& field, bool bCheckFriends);

    int32_t GetPitchClass() const;
    // The shooting unit's battalion (null for a terrain shooter).
    CUnitBattalion* GetShooterBattalion() const;
    CPoint2i GetPosition() const { return m_ptPos; }
    CPoint2i GetStep() const { return m_ptStep; }
    bool IsInFlight() const { return m_bInFlight; }
    CUnit* GetShooter() const { return m_pShooter; }
    // The shooter left the battle: the projectile flies on without it.
    void ForgetShooter() { m_pShooter = nullptr; }

    // The horizontal distance at which a shot at the elevation and speed drops below the straight
    // line rising from the start at the slope (whole degrees), simulated in single precision.
    static int32_t EstimateRange(int32_t nElevation, int32_t nSpeed, int32_t nSlope);

    int32_t m_nMeshID = -1;
    bool m_bInFlight = true;
    CPoint2i m_ptStep = CPoint2i(0, 0);
    double m_fVSpeed = 0.0;
    double m_fHSpeed = 0.0;
    int32_t m_nStrength = 0;
    double m_fHeight = 0.0;
    int32_t m_eKind = KIND_OTHER;
    CPoint2i m_ptPos = CPoint2i(0, 0);
    CUnit* m_pShooter = nullptr;                      // not owned
    CBattlefieldTerrain* m_pShooterTerrain = nullptr; // not owned
    bool m_bInScene = false;
    // While the shot waits, readied, for its release: the list whose shooters hold its unit.
    CProjectileList* m_pAwaitingList = nullptr; // not owned

private:
    // The trace mode of the shooter: 1 arrows of type-6 units, 2 bullets of type-9 units, else 0.
    int32_t GetTraceMode() const;
    bool TestUnitHit(CProjectileField& field, CUnit* pUnit, int32_t nLight, bool bCheckFriends);
    bool IsFriendOf(CProjectileField& field, const CUnit* pUnit, bool bCheckFriends) const;
};
