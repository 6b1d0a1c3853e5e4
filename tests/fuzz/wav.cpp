// fuzz-libs: shell
// WAV files: a file that opens gives its data whole, and plays through sound buffers of its format
// as the sound manager makes them (a buffer and a duplicate, filled, played and mixed).
#include "FuzzInput.h"
#include "platform/DirectSound.h"
#include "shell/Sound.h"
#include "shell/WavReader.h"

namespace
{
CDirectSound& Device()
{
    static std::unique_ptr<CDirectSound> s_pDevice = []
    {
        PLAT_SetSoundOutputEnabled(false);
        std::unique_ptr<CDirectSound> pDevice;
        CDirectSound::Create(pDevice);
        return pDevice;
    }();
    return *s_pDevice;
}

// The data chunk read in pieces, twice: every byte it promised is there.
void ReadAllData(CWavReader& reader)
{
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        reader.Rewind();
        BYTE buffer[97];
        DWORD nTotal = 0, nRead = 0;
        while (reader.Read(buffer, sizeof(buffer), &nRead) == S_OK && nRead)
            nTotal += nRead;
        if (nTotal != reader.GetSize())
            __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    auto pReader = std::make_unique<CWavReader>();
    if (pReader->OpenMemory(pData, static_cast<DWORD>(nSize)) != S_OK)
        return 0;
    ReadAllData(*pReader);
    if (pReader->GetSize() == 0 || !pReader->GetFormat())
        return 0;
    SSoundBufferDesc desc;
    desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    desc.dwBufferBytes = pReader->GetSize();
    desc.pFormat = pReader->GetFormat();
    std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers(2);
    if (FAILED(Device().CreateSoundBuffer(&desc, apBuffers[0])) ||
        FAILED(Device().DuplicateSoundBuffer(apBuffers[0].get(), apBuffers[1])))
        return 0;
    CSound sound(std::move(apBuffers), desc.dwBufferBytes, std::move(pReader), 1);
    sound.Play(0, DSBPLAY_LOOPING);
    sound.GetBuffer(1)->SetPan(-3000);
    sound.GetBuffer(1)->Play(0, 0, 0);
    int16_t mix[2 * 300];
    Device().Mix(mix, 300);
    sound.GetPlayPercent();
    sound.FillBuffer(sound.GetBuffer(1), true);
    sound.Stop();
    return 0;
}
