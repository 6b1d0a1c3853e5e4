// The program's entry: start-up, main loop and shutdown live in the shell. The program is heard
// through SDL2 audio; the sound layer itself needs no audio library (the headless battle has none).
#include "campaigndialogs/PersonNameLookup.h"
#include "platform/SoundOutputSdl.h"
#include "shell/Game.h"

int main(int argc, char** argv)
{
    PLAT_SetSoundOutput(PLAT_GetSdlSoundOutput());
    // The persons' names come from the name texts the data tree wrote.
    GAME_InstallPersonNameLookup();
    return GAME_Main(argc, argv);
}
