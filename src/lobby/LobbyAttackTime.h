// The attack time of a network battle: dawn, morning or afternoon, as the host screen's button
// cycles them, with the hour each sets and the text that names it on the join screen.
#pragma once

#include "platform/WinTypes.h"

enum ELobbyAttackTime : int32_t
{
    LOBBY_ATTACK_DAWN = 0,
    LOBBY_ATTACK_MORNING = 1,
    LOBBY_ATTACK_AFTERNOON = 3,
};

class CLobbyAttackTime
{
public:
    // The button's next time: dawn, morning, afternoon, dawn again; any other value gives dawn.
    static int32_t GetNext(int32_t nTime);
    // The hour of the battle's date: an hour before sunrise, an hour after it, or 13; -1 for a
    // time the button never sets.
    static int32_t GetHour(int32_t nTime, int32_t nSunriseHour);
};

// The text index that names an attack time: 0 3689, 1 3690, 2 3691, any other 3692.
int32_t GAME_GetAttackTimeTextIndex(int32_t nAttackTime);
