// The main menu's own record of its game type; never handed to another screen.
#pragma once

#include "shell/DDInterModeData.h"

class CMenuInfo : public CDDInterModeDataObj
{
public:
    // 3: games are missions (a loaded game goes to the mission screen); else world-map campaigns.
    int32_t m_nGameType = -1;
};
