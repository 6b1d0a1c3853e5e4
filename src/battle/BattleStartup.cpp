#include "battle/Battle.h"

// Stand-ins until the start-up lands.
bool CBattle::Init()
{
    return false;
}
void CBattle::SetSeed(DWORD dwSeed)
{
    m_dwRandomSeed = dwSeed;
    m_bSeedGiven = true;
}
bool CBattle::InitBattlefield()
{
    return true;
}
bool CBattle::InitTime()
{
    return true;
}
bool CBattle::InitWeather()
{
    return true;
}
bool CBattle::InitArmyData()
{
    return true;
}
void CBattle::InitMisc() {}
void CBattle::SettleArmies() {}
int32_t CBattle::GetObserverArmyIndex() const
{
    return m_nLocalArmyIndex;
}
void CBattle::PostBattleStartMessages() {}
bool CBattle::AreCastleDefencesIntact()
{
    return false;
}
