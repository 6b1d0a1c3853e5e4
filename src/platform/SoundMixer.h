// The mixer behind the sound device: every secondary buffer is a voice; the mixer adds the playing
// voices, each at its volume and pan, into the device's 16-bit output. It needs no device: tests
// and the silent game call Mix themselves.
#pragma once

#include "platform/WinTypes.h"

class CSignalEvent;

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A PCM wave format: the sixteen bytes of the format chunk, then the size of the extra bytes.
struct SWaveFormat
{
    WORD wFormatTag = 0;
    WORD nChannels = 0;
    DWORD nSamplesPerSec = 0;
    DWORD nAvgBytesPerSec = 0;
    WORD nBlockAlign = 0;
    WORD wBitsPerSample = 0;
    WORD cbSize = 0;
};

constexpr WORD WAVE_FORMAT_PCM = 1;

// Volumes and pans in hundredths of a decibel.
constexpr LONG DSBVOLUME_MIN = -10000;
constexpr LONG DSBVOLUME_MAX = 0;
constexpr LONG DSBPAN_LEFT = -10000;
constexpr LONG DSBPAN_RIGHT = 10000;

// The sample bytes of one sound and their format, shared by a buffer and its duplicates.
struct SSoundData
{
    SWaveFormat format;
    std::vector<BYTE> bytes;
};

// A point of a buffer whose passing the mixer signals: the frame at that byte offset has been
// played.
struct SMixNotify
{
    uint64_t nFrame = 0;
    CSignalEvent* pEvent = nullptr;
};

// The playing state of one secondary buffer.
struct SMixVoice
{
    std::shared_ptr<SSoundData> pData;
    LONG nVolume = DSBVOLUME_MAX;
    LONG nPan = 0;
    bool bPlaying = false;
    bool bLooping = false;
    // Play position in frames of the voice's own format, with 16 fraction bits for resampling.
    uint64_t nFramePos = 0;
    // Points signalled as the play position passes them (streaming buffers).
    std::vector<SMixNotify> aNotifies;
};

class CSoundMixer
{
public:
    // Output channels (1 or 2) and rate; the output is always signed 16-bit.
    void SetOutputFormat(DWORD nChannels, DWORD nSamplesPerSec);
    DWORD GetOutputChannels() const { return m_nChannels; }
    DWORD GetOutputRate() const { return m_nSamplesPerSec; }

    void AddVoice(SMixVoice* pVoice);
    void RemoveVoice(SMixVoice* pVoice);

    // Mixes nFrames frames of every playing voice into pOut (nFrames x channels samples), which is
    // overwritten. Voices advance; a voice that is not looped stops at its end.
    void Mix(int16_t* pOut, DWORD nFrames);

    // Guards the voices against the device's audio thread.
    std::mutex& GetMutex() { return m_mutex; }

    // The linear gain of a volume in hundredths of a decibel: 0 at -10000 and below, 1 at 0.
    static float GainForVolume(LONG nVolume);

private:
    void MixVoice(SMixVoice& voice, float* pAccumulator, DWORD nFrames);
    static void SignalPassed(const SMixVoice& voice, uint64_t nFromFrame, uint64_t nToFrame);

    std::mutex m_mutex;
    std::vector<SMixVoice*> m_apVoices;
    std::vector<float> m_aAccumulator;
    DWORD m_nChannels = 2;
    DWORD m_nSamplesPerSec = 22050;
};
