// How a battalion engages: the gates that let it, the answers to hostiles in its perimeters, and the
// attacks on the enemy's flags, general and division leaders.
#include "divisions/Battalion.h"

#include "units/Unit.h"

bool CBattalion::CanEngage() const
{
    return false;
}

bool CBattalion::ActionAllowsEngaging() const
{
    return false;
}

bool CBattalion::MayEngageUnderDivisionOrder() const
{
    return false;
}

int32_t CBattalion::GetBusiestPart(int32_t) const
{
    return 1;
}

void CBattalion::EngageInFront()
{
}

void CBattalion::EngageOnLeft()
{
}

void CBattalion::EngageOnRight()
{
}

void CBattalion::EngageAtRear()
{
}

void CBattalion::EngageOnOwnGround()
{
}

bool CBattalion::AttackEnemyFlags()
{
    return false;
}

bool CBattalion::AttackEnemyGeneral()
{
    return false;
}

bool CBattalion::AttackEnemyLeaders()
{
    return false;
}
