// The projectiles in flight of one battle, in the order they were fired. The list owns them: it
// steps them once per simulation step, and removes and deletes those whose flight has ended,
// clearing the shooter's handle first. Units keep only that handle and delete nothing.
#pragma once

#include "units/Projectile.h"

#include <memory>
#include <vector>

class CProjectileField;

// What the view does with the projectiles the step ends (releases their mesh instances); the
// headless battle passes none.
class CProjectileView
{
public:
    virtual ~CProjectileView() = default;
    virtual void OnProjectileEnded(const CProjectile& projectile) = 0;
};

class CProjectileList
{
public:
    // Room for this many projectiles is kept from the start, so that a battle's steps do not
    // allocate.
    static constexpr size_t INITIAL_CAPACITY = 4096;

    CProjectileList();
    virtual ~CProjectileList();
    CProjectileList(const CProjectileList&) = delete;
    CProjectileList& operator=(const CProjectileList&) = delete;

    // Takes the projectile and appends it; returns it (null for none).
    CProjectile* Add(std::unique_ptr<CProjectile> pProjectile);
    // One simulation step of every projectile in list order, then the removal of the ended ones.
    void StepAll(CProjectileField& field, CProjectileView* pView = nullptr);
    // Removes and deletes the projectiles whose flight has ended.
    void RemoveEnded(CProjectileView* pView = nullptr);
    // The unit leaves the battle: its projectiles fly on without a shooter.
    void ForgetShooter(const CUnit* pUnit);
    void RemoveAll();

    // The shooters with a readied shot, in the order they readied it. A unit joins once and leaves
    // when its shot is launched or dropped; it is not owned.
    void AddShooter(CUnit* pUnit);
    void RemoveShooter(const CUnit* pUnit);
    int32_t GetShooterCount() const { return static_cast<int32_t>(m_aShooters.size()); }
    CUnit* GetShooterAt(int32_t i) const { return m_aShooters[static_cast<size_t>(i)]; }
    // Once a step, before the flights: every shooter at its release frame looses its shot when
    // reloaded (into this list) and holds the frame before it when not; those whose animation left
    // the firing ranges lose their shot. The wetness is the precipitation x 100.
    void ReleaseReadiedShots(int32_t nWetness);

    int32_t GetCount() const { return static_cast<int32_t>(m_aProjectiles.size()); }
    bool IsEmpty() const { return m_aProjectiles.empty(); }
    CProjectile* GetAt(int32_t i) const { return m_aProjectiles[static_cast<size_t>(i)].get(); }

private:
    std::vector<std::unique_ptr<CProjectile>> m_aProjectiles;
    std::vector<CUnit*> m_aShooters;
    // The step's release list, kept for its room.
    std::vector<CUnit*> m_aReleased;
};
