#include "units/ProjectileList.h"

#include "units/Unit.h"

#include <algorithm>

namespace
{
// Shots come from the thread's store of spent ones, which would otherwise fill only as the first
// volleys land: the battle's first thousands of shots would each ask the heap. The store is given
// its room at once: blocks taken (the store's own first) and handed back.
void FillShotStore(size_t nShots)
{
    if (!PooledAllocation::POOLING)
        return;
    using CShotNodes = PooledAllocation::CFreeNodes<PooledAllocation::RoundedSize(sizeof(CProjectile))>;
    std::vector<void*> blocks(nShots);
    for (void*& pBlock : blocks)
        pBlock = CShotNodes::Take();
    for (void* pBlock : blocks)
        CShotNodes::Give(pBlock);
}
} // namespace

CProjectileList::CProjectileList()
{
    m_aProjectiles.reserve(INITIAL_CAPACITY);
    m_aShooters.reserve(INITIAL_CAPACITY);
    m_aReleased.reserve(INITIAL_CAPACITY);
    FillShotStore(INITIAL_CAPACITY);
}

CProjectileList::~CProjectileList()
{
    RemoveAll();
}

CProjectile* CProjectileList::Add(std::unique_ptr<CProjectile> pProjectile)
{
    if (!pProjectile)
        return nullptr;
    m_aProjectiles.push_back(std::move(pProjectile));
    return m_aProjectiles.back().get();
}

void CProjectileList::StepAll(CProjectileField& field, CProjectileView* pView)
{
    // Indexed: a hit may make a unit fire, which appends to the list; the new ones wait their turn.
    const size_t nCount = m_aProjectiles.size();
    for (size_t i = 0; i < nCount; ++i)
        m_aProjectiles[i]->Step(field);
    RemoveEnded(pView);
}

void CProjectileList::RemoveEnded(CProjectileView* pView)
{
    size_t nKept = 0;
    for (size_t i = 0; i < m_aProjectiles.size(); ++i)
    {
        std::unique_ptr<CProjectile>& pProjectile = m_aProjectiles[i];
        if (pProjectile->IsInFlight())
        {
            if (nKept != i)
                m_aProjectiles[nKept] = std::move(pProjectile);
            ++nKept;
            continue;
        }
        if (CUnit* pShooter = pProjectile->GetShooter())
            pShooter->ForgetProjectile(pProjectile.get());
        if (pView)
            pView->OnProjectileEnded(*pProjectile);
        pProjectile.reset();
    }
    m_aProjectiles.resize(nKept);
}

void CProjectileList::ForgetShooter(const CUnit* pUnit)
{
    for (const std::unique_ptr<CProjectile>& pProjectile : m_aProjectiles)
        if (pProjectile->GetShooter() == pUnit)
            pProjectile->ForgetShooter();
}

void CProjectileList::AddShooter(CUnit* pUnit)
{
    if (pUnit && std::find(m_aShooters.begin(), m_aShooters.end(), pUnit) == m_aShooters.end())
        m_aShooters.push_back(pUnit);
}

void CProjectileList::RemoveShooter(const CUnit* pUnit)
{
    const auto it = std::find(m_aShooters.begin(), m_aShooters.end(), pUnit);
    if (it != m_aShooters.end())
        m_aShooters.erase(it);
}

void CProjectileList::ReleaseReadiedShots(int32_t nWetness)
{
    m_aReleased.clear();
    for (CUnit* pShooter : m_aShooters)
        if (pShooter->StepReadiedShot(nWetness, *this))
            m_aReleased.push_back(pShooter);
    for (CUnit* pShooter : m_aReleased)
    {
        RemoveShooter(pShooter);
        pShooter->DropReadiedProjectile();
    }
}

void CProjectileList::RemoveAll()
{
    for (CUnit* pShooter : m_aShooters)
        pShooter->DropReadiedProjectile();
    m_aShooters.clear();
    for (std::unique_ptr<CProjectile>& pProjectile : m_aProjectiles)
    {
        if (CUnit* pShooter = pProjectile->GetShooter())
            pShooter->ForgetProjectile(pProjectile.get());
        pProjectile.reset();
    }
    m_aProjectiles.clear();
}
