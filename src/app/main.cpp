// The program's entry: start-up, main loop and shutdown live in the shell; until the first screen
// exists, the program opens its log in the game folder and reports what it holds.
#include "foundation/Log.h"
#include "foundation/SysClock.h"

#include <cstdio>

int main(int, char**)
{
    DWORD nStart = SYS_GetTime();
    if (FAILED(LOG_Open("result.txt")))
        fprintf(stderr, "The log \"result.txt\" cannot be created in the game folder.\n");
    printf("Cirn: the engine foundation is in place (files, log, clock); no screen exists yet.\n");
    printf("Started in %u ms.\n", SYS_GetTime() - nStart);
    LOG_Close();
    return 0;
}
