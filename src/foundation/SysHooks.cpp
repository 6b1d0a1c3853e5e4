/*
 * Leaves the section timing calls empty and looks timers up in the registry when one is installed.
 */
#include "foundation/SysHooks.h"

#include "foundation/SysTimer.h"

int Sys_StartTimer(const char*, int)
{
    return 0;
}

void Sys_StopTimer(const char*) {}

CSysTimer* Sys_GetTimer(const char* pTimerName)
{
    CSysTimerRegistry* pRegistry = CSysTimerRegistry::GetInstance();
    return pRegistry ? pRegistry->Find(pTimerName) : nullptr;
}
