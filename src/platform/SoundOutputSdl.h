// The sound devices' output through SDL2 audio. The program installs it at start
// (PLAT_SetSoundOutput); programs without it, such as the headless battle, stay silent.
#pragma once

#include "platform/DirectSound.h"

const SSoundOutput* PLAT_GetSdlSoundOutput();
