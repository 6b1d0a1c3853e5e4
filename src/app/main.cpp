// The program's entry: start-up, main loop and shutdown live in the shell.
#include "shell/Game.h"

int main(int argc, char** argv)
{
    return GAME_Main(argc, argv);
}
