#include "foundation/SysHooks.h"

#include "foundation/SysTimer.h"

void SYS_Assert(bool, const char*, int) {}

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
