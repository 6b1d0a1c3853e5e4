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

    int32_t GetCount() const { return static_cast<int32_t>(m_aProjectiles.size()); }
    bool IsEmpty() const { return m_aProjectiles.empty(); }
    CProjectile* GetAt(int32_t i) const { return m_aProjectiles[static_cast<size_t>(i)].get(); }

private:
    std::vector<std::unique_ptr<CProjectile>> m_aProjectiles;
};
