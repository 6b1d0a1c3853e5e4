/*
 * Maps an attack time to its successor, its hour and its text number, with a fallback for unknown
 * values.
 */
#include "lobby/LobbyAttackTime.h"

int32_t CLobbyAttackTime::GetNext(int32_t nTime)
{
    switch (nTime)
    {
    case LOBBY_ATTACK_DAWN:
        return LOBBY_ATTACK_MORNING;
    case LOBBY_ATTACK_MORNING:
        return LOBBY_ATTACK_AFTERNOON;
    // Afternoon wraps round to dawn, as does any unknown value.
    default:
        return LOBBY_ATTACK_DAWN;
    }
}

int32_t CLobbyAttackTime::GetHour(int32_t nTime, int32_t nSunriseHour)
{
    // With sunrise at 6, dawn gives 5 and morning 7, while afternoon stays at 13 whatever the
    // sunrise.
    switch (nTime)
    {
    case LOBBY_ATTACK_DAWN:
        return nSunriseHour - 1;
    case LOBBY_ATTACK_MORNING:
        return nSunriseHour + 1;
    case LOBBY_ATTACK_AFTERNOON:
        return 13;
    default:
        return -1;
    }
}

int32_t GAME_GetAttackTimeTextIndex(int32_t nAttackTime)
{
    switch (nAttackTime)
    {
    case 0:
        return 3689;
    case 1:
        return 3690;
    case 2:
        return 3691;
    default:
        return 3692;
    }
}
