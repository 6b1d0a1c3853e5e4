// The sound device of the program: it is opened for the main window with its output format, and
// makes sounds from WAV files. The game's sound manager (CSoundX) is built on it.
#pragma once

#include "platform/DirectSound.h"
#include "platform/WinWindow.h"
#include "shell/Sound.h"

#include <memory>

// A streaming sound's ring: SOUND_STREAM_BLOCKS blocks of about SOUND_STREAM_BLOCK_MS of sound
// each; one block is refilled while the others play.
constexpr DWORD SOUND_STREAM_BLOCKS = 4;
constexpr DWORD SOUND_STREAM_BLOCK_MS = 500;

class CSoundManager
{
public:
    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // (Re)opens the device and sets its output format. A device that cannot be opened gives the
    // positive status SOUND_PLATFORM_FAILURE, and every later sound creation fails quietly.
    HRESULT Init(HWND hWnd, DWORD dwCoopLevel, DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample);
    HRESULT SetPrimaryFormat(DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample);
    // A sound of nBuffers buffers (the first and duplicates) holding the whole WAV file.
    HRESULT CreateSound(CSound** ppSound, int32_t nId, const char* pWaveFileName, DWORD dwCreationFlags,
                        DWORD nBuffers);
    // The same from a source already opened.
    HRESULT CreateSound(CSound** ppSound, int32_t nId, std::unique_ptr<CSoundSource> pSource, DWORD dwCreationFlags,
                        DWORD nBuffers);
    // A streaming sound of the source: a ring of nBlocks blocks of nBlockSize bytes (a whole
    // number of the format's frames), refilled from the source as it plays (CSound::ServiceStream).
    HRESULT CreateStreamingSound(CSound** ppSound, int32_t nId, std::unique_ptr<CSoundSource> pSource,
                                 DWORD dwCreationFlags, DWORD nBlockSize, DWORD nBlocks);
    // The block size of SOUND_STREAM_BLOCK_MS of sound in the format (at least one frame).
    static DWORD GetStreamBlockSize(const SWaveFormat& format);

    // The device, null before Init (the silent game and tests mix through it).
    CDirectSound* GetDirectSound() const { return m_pDS.get(); }

private:
    std::unique_ptr<CDirectSound> m_pDS;
};
