#include "army/Army.h"

bool CArmy::Action()
{
    return true;
}

CPoint2i CArmy::CalculatePosition()
{
    return m_ptArmyCentre;
}

void CArmy::CalculateEngLvl() {}

void CArmy::UpdateMoraleBonus() {}

int32_t CArmy::CountAlliedUnits(bool bAbleOnly, bool bAliveOnly) const
{
    (void)bAbleOnly, (void)bAliveOnly;
    return 0;
}

int32_t CArmy::CountHostileUnits(bool bAbleOnly, bool bAliveOnly) const
{
    (void)bAbleOnly, (void)bAliveOnly;
    return 0;
}

bool CArmy::IsCommandIntact() const
{
    return false;
}

void CArmy::UpdateIntelligence(int32_t nDivNo)
{
    (void)nDivNo;
}
