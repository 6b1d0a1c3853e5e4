// The release-build assertion and the profiling hooks: called everywhere with their full
// arguments, and doing nothing in this build.
#pragma once

class CSysTimer;

// Inline: the random draws and other steps of the battle ask it many times a step, and a call to
// a function that does nothing still costs the call.
inline void SYS_Assert(bool /*bCondition*/, const char* /*pSourceFile*/, int /*nLine*/) {}
int Sys_StartTimer(const char* pSectionName, int nFlag);
void Sys_StopTimer(const char* pSectionName);
// The registry's timer of that name; null while there is no registry (always, in this build).
CSysTimer* Sys_GetTimer(const char* pTimerName);
