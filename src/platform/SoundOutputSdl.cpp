#include "platform/SoundOutputSdl.h"

#include "platform/SdlStartLock.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace
{
void SDLCALL AudioCallback(void* pUserData, Uint8* pStream, int nLength)
{
    auto* pMixer = static_cast<CSoundMixer*>(pUserData);
    DWORD nFrames = static_cast<DWORD>(nLength) / (2 * pMixer->GetOutputChannels());
    pMixer->Mix(reinterpret_cast<int16_t*>(pStream), nFrames);
}

// Opens the default audio device; when the machine has none, SDL's silent driver, which still
// consumes the mix in real time so that one-shot sounds end.
uint32_t OpenAudioDevice(CSoundMixer* pMixer)
{
    SDL_AudioSpec wanted;
    memset(&wanted, 0, sizeof(wanted));
    wanted.freq = static_cast<int>(pMixer->GetOutputRate());
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(pMixer->GetOutputChannels());
    wanted.samples = 1024;
    wanted.callback = AudioCallback;
    wanted.userdata = pMixer;
    {
        std::lock_guard<std::mutex> lock(PLAT_GetSdlStartLock());
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            if (SDL_AudioInit("dummy") != 0)
                return 0;
        }
    }
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0)
    {
        std::lock_guard<std::mutex> lock(PLAT_GetSdlStartLock());
        if (SDL_AudioInit("dummy") == 0)
            id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (id != 0)
        SDL_PauseAudioDevice(id, 0);
    return id;
}

void CloseAudioDevice(uint32_t nOutputId)
{
    SDL_CloseAudioDevice(nOutputId);
}

// SDL keeps an error text and other storage for every thread that calls it; a thread it did not
// start must give them back itself before it ends.
void EndOpeningThread()
{
    SDL_TLSCleanup();
}

const SSoundOutput s_sdlOutput{OpenAudioDevice, CloseAudioDevice, EndOpeningThread};
} // namespace

const SSoundOutput* PLAT_GetSdlSoundOutput()
{
    return &s_sdlOutput;
}
