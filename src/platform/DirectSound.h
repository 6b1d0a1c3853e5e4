// Our stand-in for the sound device: a device object with a primary format and secondary buffers
// (volume, pan, duplicates sharing one sample block, play once or looped, stop, status, play
// position, lock and unlock, notification points). The buffers are voices of a CSoundMixer that
// plays through the audio output the program installs (SDL2 audio, SoundOutputSdl.h); without an
// output or an audio device the buffers behave the same and nothing is heard. The device itself
// needs no audio library, so the models and the headless battle link the sound manager without one.
#pragma once

#include "platform/SignalEvent.h"
#include "platform/SoundMixer.h"
#include "platform/WinTypes.h"

#include <memory>
#include <thread>

constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x1;
constexpr DWORD DSBCAPS_CTRLPAN = 0x40;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;
constexpr DWORD DSBCAPS_CTRLPOSITIONNOTIFY = 0x100;

constexpr DWORD DSBSTATUS_PLAYING = 0x1;
constexpr DWORD DSBSTATUS_BUFFERLOST = 0x2;
constexpr DWORD DSBSTATUS_LOOPING = 0x4;

constexpr DWORD DSBPLAY_LOOPING = 0x1;
constexpr DWORD DSSCL_EXCLUSIVE = 3;

constexpr HRESULT DS_NO_VIRTUALIZATION = 0x0878000A;
constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096u);
constexpr HRESULT DSERR_CONTROLUNAVAIL = static_cast<HRESULT>(0x8878001Eu);
constexpr HRESULT DSERR_PRIOLEVELNEEDED = static_cast<HRESULT>(0x88780046u);
constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_GENERIC = E_FAIL;
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);

// A buffer description: creation flags, size in bytes, format (secondary buffers only).
struct SSoundBufferDesc
{
    DWORD dwSize = 36;
    DWORD dwFlags = 0;
    DWORD dwBufferBytes = 0;
    const SWaveFormat* pFormat = nullptr;
};

// A notification point of a buffer: the event is signalled when the play position passes the
// byte at dwOffset.
struct SPositionNotify
{
    DWORD dwOffset = 0;
    CSignalEvent* pEvent = nullptr;
};

class CDirectSound;

// Where a device's mix is heard: opens an output that pulls the mixer's frames (0 when none can be
// opened) and closes what it opened. The output is opened on a thread of its own; before that
// thread ends, the output releases what its library kept for the thread (none when not given).
struct SSoundOutput
{
    uint32_t (*pOpen)(CSoundMixer* pMixer) = nullptr;
    void (*pClose)(uint32_t nOutputId) = nullptr;
    void (*pEndOpeningThread)() = nullptr;
};

class CDirectSoundBuffer
{
public:
    ~CDirectSoundBuffer();
    CDirectSoundBuffer(const CDirectSoundBuffer&) = delete;
    CDirectSoundBuffer& operator=(const CDirectSoundBuffer&) = delete;

    HRESULT GetStatus(DWORD* pStatus);
    // The reserved argument must be 0; priority is accepted and not used.
    HRESULT Play(DWORD nReserved, DWORD nPriority, DWORD dwFlags);
    HRESULT Stop();
    // Positions in bytes from the buffer's start; the write position is the play position.
    HRESULT SetCurrentPosition(DWORD nPosition);
    HRESULT GetCurrentPosition(DWORD* pPlay, DWORD* pWrite);
    HRESULT SetVolume(LONG nVolume);
    HRESULT GetVolume(LONG* pVolume);
    HRESULT SetPan(LONG nPan);
    HRESULT GetPan(LONG* pPan);
    // Primary buffer only: the device's output format.
    HRESULT SetFormat(const SWaveFormat* pFormat);
    // Lends a copy of nBytes from nOffset (wrapping into a second part at the end); Unlock writes
    // the lent bytes back. One lock at a time.
    HRESULT Lock(DWORD nOffset, DWORD nBytes, void** ppPart1, DWORD* pnPart1, void** ppPart2, DWORD* pnPart2,
                 DWORD dwFlags);
    HRESULT Unlock(void* pPart1, DWORD nPart1, void* pPart2, DWORD nPart2);
    HRESULT Restore();
    DWORD GetSize() const;
    // Buffers made with DSBCAPS_CTRLPOSITIONNOTIFY, while stopped: replaces the buffer's
    // notification points (offsets inside the buffer; the events stay the caller's and must
    // outlive the buffer).
    HRESULT SetNotificationPositions(DWORD nCount, const SPositionNotify* pNotifies);

    // The platform loses a buffer's memory: it stops, and reports lost until restored.
    void MarkLost();

private:
    friend class CDirectSound;
    CDirectSoundBuffer(std::shared_ptr<CSoundMixer> pMixer, CDirectSound* pDevice, DWORD dwFlags,
                       std::shared_ptr<SSoundData> pData);

    std::shared_ptr<CSoundMixer> m_pMixer;
    CDirectSound* m_pDevice = nullptr;
    DWORD m_dwFlags = 0;
    SMixVoice m_voice;
    bool m_bLost = false;
    DWORD m_nLockOffset = 0;
    std::vector<BYTE> m_aLockCopy;
    bool m_bLocked = false;
};

class CDirectSound
{
public:
    ~CDirectSound();
    CDirectSound(const CDirectSound&) = delete;
    CDirectSound& operator=(const CDirectSound&) = delete;

    // The device object of the default output; it opens the installed output unless output is
    // switched off (PLAT_SetSoundOutputEnabled). Without an output, or on a machine without audio,
    // the device mixes for nobody. The output opens on a thread of its own (an audio device takes a
    // tenth of a second and more, which start-up spends making its window meanwhile); whatever
    // asks about the output waits for it, and sounds made before it is open play once it is.
    static HRESULT Create(std::unique_ptr<CDirectSound>& pOut);

    HRESULT SetCooperativeLevel(void* pWindow, DWORD dwLevel);
    HRESULT CreateSoundBuffer(const SSoundBufferDesc* pDesc, std::unique_ptr<CDirectSoundBuffer>& pOut);
    HRESULT DuplicateSoundBuffer(CDirectSoundBuffer* pOriginal, std::unique_ptr<CDirectSoundBuffer>& pOut);

    // True when something consumes the mix as it plays: an audio device, or a caller that mixes
    // by hand in step with a clock of its own (SetMixedByHand).
    bool HasOutput() const
    {
        FinishOpening();
        return m_nDeviceId != 0 || m_bMixedByHand;
    }
    // A device without an audio device whose caller consumes the mix (tests of sound in step with
    // pictures).
    void SetMixedByHand(bool bByHand) { m_bMixedByHand = bByHand; }
    // The mix itself, for the silent game and tests: nFrames of the primary format.
    void Mix(int16_t* pOut, DWORD nFrames) { m_pMixer->Mix(pOut, nFrames); }
    CSoundMixer& GetMixer() { return *m_pMixer; }

    void SetOutputFormat(DWORD nChannels, DWORD nSamplesPerSec);

private:
    CDirectSound();
    void OpenOutput();
    void CloseOutput();
    // Waits for the output's opening, when one runs.
    void FinishOpening() const;

    std::shared_ptr<CSoundMixer> m_pMixer;
    const SSoundOutput* m_pOutput = nullptr;
    uint32_t m_nDeviceId = 0;
    bool m_bMixedByHand = false;
    // The opening of the output: it alone writes m_pOutput and m_nDeviceId until it is joined.
    mutable std::thread m_opening;
};

// Switches the audio device off for this process (tests): sound devices created afterwards mix
// only when asked.
void PLAT_SetSoundOutputEnabled(bool bEnabled);
// The output that devices created afterwards play through; null (the start) leaves them silent.
// The output is not owned and must outlive the devices.
void PLAT_SetSoundOutput(const SSoundOutput* pOutput);
