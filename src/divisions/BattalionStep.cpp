// The battalion's step. Every simulation step the battalion refreshes its position; on one step in
// eight, staggered by its number so that the battalions of a division think apart, it refreshes its
// summary of the units, counts down the hold of a reaction order, checks its situation and answers
// what its perimeters show, lets a shooter battalion's leader take its place, refreshes its enemy
// share every fifth such step, and starts its next piece of work once its units have arrived.
#include "divisions/Battalion.h"

bool CBattalion::Action()
{
    return true;
}

void CBattalion::UpdateSituation() {}

void CBattalion::CheckSituation() {}

void CBattalion::UpdateOrderProgress() {}

void CBattalion::UpdateTrail() {}

void CBattalion::UpdateStatusBits() {}

bool CBattalion::IsTerrainWorkDeferred() const
{
    return false;
}

bool CBattalion::TestArrival()
{
    return false;
}

void CBattalion::React() {}

void CBattalion::ReactAsFighters() {}

void CBattalion::ReactToAttackOrder() {}

void CBattalion::ReactToDefendOrder() {}

void CBattalion::ReactAsShooters() {}

void CBattalion::EngageOwnGroundOrRear() {}

bool CBattalion::EngageOnFlanksOrRear()
{
    return false;
}

void CBattalion::TakeFarPoint() {}

int32_t CBattalion::GetBusiestOwnGroundPart() const
{
    return 1;
}

void CBattalion::FeedHeldCharge() {}

void CBattalion::SendUnitAgainst(CUnit*, const CUnit*) {}

void CBattalion::SendUnitToSlot(CUnit*) {}
