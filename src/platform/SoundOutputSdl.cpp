#include "platform/SoundOutputSdl.h"

#include "platform/SdlStartLock.h"
#include "platform/SilentSoundOutput.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <map>
#include <memory>

namespace
{
void SDLCALL AudioCallback(void* pUserData, Uint8* pStream, int nLength)
{
    auto* pMixer = static_cast<CSoundMixer*>(pUserData);
    DWORD nFrames = static_cast<DWORD>(nLength) / (2 * pMixer->GetOutputChannels());
    pMixer->Mix(reinterpret_cast<int16_t*>(pStream), nFrames);
}

// The silent outputs open, by the numbers handed out for them (apart from SDL's own, which are
// small).
constexpr uint32_t SILENT_OUTPUT_FIRST_ID = 0x80000000u;
std::mutex s_silentMutex;
std::map<uint32_t, std::unique_ptr<CSilentSoundOutput>> s_silentOutputs;
uint32_t s_nNextSilentId = SILENT_OUTPUT_FIRST_ID;

uint32_t OpenSilentOutput(CSoundMixer* pMixer)
{
    std::lock_guard<std::mutex> lock(s_silentMutex);
    uint32_t nId = s_nNextSilentId++;
    if (s_nNextSilentId == 0)
        s_nNextSilentId = SILENT_OUTPUT_FIRST_ID;
    s_silentOutputs[nId] = std::make_unique<CSilentSoundOutput>(pMixer);
    return nId;
}

// Opens the default audio device; when the machine has none, a silent output, which still takes
// the mix in real time so that one-shot sounds end. (SDL's own silent driver would do, but
// changing to it stops the driver tried first, and SDL's sound-card watch then takes up to a
// tenth of a second to end: the start of the game waited for it.)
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
    bool bStarted = false;
    {
        std::lock_guard<std::mutex> lock(PLAT_GetSdlStartLock());
        bStarted = SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    SDL_AudioDeviceID id = bStarted ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (id == 0)
        return OpenSilentOutput(pMixer);
    SDL_PauseAudioDevice(id, 0);
    return id;
}

void CloseAudioDevice(uint32_t nOutputId)
{
    if (nOutputId < SILENT_OUTPUT_FIRST_ID)
    {
        SDL_CloseAudioDevice(nOutputId);
        return;
    }
    std::unique_ptr<CSilentSoundOutput> pOutput;
    {
        std::lock_guard<std::mutex> lock(s_silentMutex);
        auto it = s_silentOutputs.find(nOutputId);
        if (it == s_silentOutputs.end())
            return;
        pOutput = std::move(it->second);
        s_silentOutputs.erase(it);
    }
    // Stopped outside the lock: its last block of the mix may still be in hand.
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
