// Stance choice: which stance a computer army fights under, from the sector tallies, its
// commander's aggressiveness and its plan mode, and the role word that each division gets for it.
#include "army/Army.h"

void CArmy::UpdateStance() {}
void CArmy::SwitchToStancePlan() {}
int32_t CArmy::ChooseStance()
{
    return STANCE_NONE;
}
int32_t CArmy::ChooseStanceEarly()
{
    return STANCE_NONE;
}
void CArmy::ApplyStance(int32_t nStance)
{
    (void)nStance;
}
int32_t CArmy::GetReserveCount(int32_t nStance, int32_t nAvailable)
{
    return (void)nStance, (void)nAvailable, 0;
}
bool CArmy::GetStanceGroupSizes(int32_t nStance, int32_t nAvailable, int32_t e01, int32_t e23, int32_t e45,
                                int32_t anSizes[3])
{
    (void)nStance, (void)nAvailable, (void)e01, (void)e23, (void)e45;
    anSizes[0] = anSizes[1] = anSizes[2] = 0;
    return false;
}
int32_t CArmy::GetEnemyDivisionCount() const
{
    return 0;
}
bool CArmy::HasAttackObjective() const
{
    return true;
}
float CArmy::GetGeneralAggressiveness() const
{
    return 0.5f;
}
bool CArmy::HasPendingReinforcements() const
{
    return false;
}
void CArmy::GetMainDivisions(CDivList& out, bool bLivingOnly, bool bInclude7And11, bool bInclude0) const
{
    (void)out, (void)bLivingOnly, (void)bInclude7And11, (void)bInclude0;
}
void CArmy::GetReinforcementsFirstWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const
{
    (void)out, (void)bLivingOnly, (void)bEnteredOnly, (void)bAlsoWaiting;
}
void CArmy::GetReinforcementsSecondWave(CDivList& out, bool bLivingOnly, bool bEnteredOnly, bool bAlsoWaiting) const
{
    (void)out, (void)bLivingOnly, (void)bEnteredOnly, (void)bAlsoWaiting;
}
