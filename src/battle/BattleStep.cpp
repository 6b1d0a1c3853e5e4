#include "battle/Battle.h"

// Stand-ins until the step lands.
void CBattle::ProcessFrame() {}
void CBattle::ProcessWeather() {}
void CBattle::ProcessProjectiles() {}
void CBattle::ProcessSunsetRetreat() {}
CBattle::EEndSighting CBattle::CheckEnd(DWORD)
{
    return END_NONE;
}
bool CBattle::AreAllHostileArmiesGone() const
{
    return false;
}
bool CBattle::AreAllFriendlyArmiesGone() const
{
    return false;
}
bool CBattle::AreAllHostileArmiesBeaten() const
{
    return false;
}
bool CBattle::IsObjectiveLost() const
{
    return false;
}
void CBattle::FindStrongestArmy() {}
bool CBattle::RecordFormations()
{
    return false;
}
uint64_t CBattle::Hash() const
{
    return 0;
}
