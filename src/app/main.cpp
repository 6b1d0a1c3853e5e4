// The program's entry: start-up, main loop and shutdown live in the shell. The program is heard
// through SDL2 audio; the sound layer itself needs no audio library (the headless battle has none).
#include "platform/SoundOutputSdl.h"
#include "shell/Game.h"

int main(int argc, char** argv)
{
    PLAT_SetSoundOutput(PLAT_GetSdlSoundOutput());
    return GAME_Main(argc, argv);
}
