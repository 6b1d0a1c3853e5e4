/*
 * Mixes the registered voices into one block of 16-bit output. Mix holds the mutex for the whole
 * block, lets MixVoice add each playing voice to a float accumulator, then rounds and clamps the
 * sums. MixVoice resamples by stepping a fixed-point position through the voice's data, and
 * reports the frames it passes to SignalPassed. The mixer keeps plain pointers, so a voice must be
 * removed before it is destroyed.
 */
#include "platform/SoundMixer.h"

#include "platform/SignalEvent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Positions carry 16 fraction bits: frame 1.5 is stored as 98304.
constexpr int FRACTION_BITS = 16;

// One sample of channel c of frame f as a float in the 16-bit range.
float ReadSample(const SSoundData& data, uint64_t nFrame, DWORD nChannel)
{
    const SWaveFormat& fmt = data.format;
    size_t nOffset = static_cast<size_t>(nFrame) * fmt.nBlockAlign;
    if (fmt.wBitsPerSample == 8)
    {
        size_t i = nOffset + nChannel;
        // 8-bit samples are unsigned around 128: byte 0 gives -32768, 128 gives 0 and 255 gives
        // 32512. A read past the data is silence.
        return i < data.bytes.size() ? (static_cast<float>(data.bytes[i]) - 128.0f) * 256.0f : 0.0f;
    }
    size_t i = nOffset + nChannel * 2;
    if (i + 1 >= data.bytes.size())
        return 0.0f;
    int16_t s = static_cast<int16_t>(data.bytes[i] | (data.bytes[i + 1] << 8));
    return static_cast<float>(s);
}

// A one-shot voice that ran out stops and goes back to its start, ready to play again.
void StopAtEnd(SMixVoice& voice)
{
    voice.bPlaying = false;
    voice.nFramePos = 0;
}

bool IsPlayableFormat(const SWaveFormat& fmt)
{
    // The block size must match the channels and bits, 4 for 16-bit stereo; this also keeps the
    // divisor in MixVoice from being zero.
    return fmt.wFormatTag == WAVE_FORMAT_PCM && (fmt.wBitsPerSample == 8 || fmt.wBitsPerSample == 16) &&
           (fmt.nChannels == 1 || fmt.nChannels == 2) && fmt.nSamplesPerSec > 0 &&
           fmt.nBlockAlign == fmt.nChannels * fmt.wBitsPerSample / 8;
}
} // namespace

float CSoundMixer::GainForVolume(LONG nVolume)
{
    if (nVolume <= DSBVOLUME_MIN)
        return 0.0f;
    if (nVolume >= DSBVOLUME_MAX)
        return 1.0f;
    // 2000 units are a factor of ten: -2000 gives 0.1 and -600 about 0.5.
    return static_cast<float>(std::pow(10.0, nVolume / 2000.0));
}

void CSoundMixer::SetOutputFormat(DWORD nChannels, DWORD nSamplesPerSec)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nChannels = nChannels == 1 ? 1 : 2;
    m_nSamplesPerSec = nSamplesPerSec ? nSamplesPerSec : 22050;
}

void CSoundMixer::AddVoice(SMixVoice* pVoice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_apVoices.push_back(pVoice);
}

void CSoundMixer::RemoveVoice(SMixVoice* pVoice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_apVoices.erase(std::remove(m_apVoices.begin(), m_apVoices.end(), pVoice), m_apVoices.end());
}

void CSoundMixer::Mix(int16_t* pOut, DWORD nFrames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t nSamples = static_cast<size_t>(nFrames) * m_nChannels;
    m_aAccumulator.assign(nSamples, 0.0f);
    for (SMixVoice* pVoice : m_apVoices)
        if (pVoice->bPlaying)
            MixVoice(*pVoice, m_aAccumulator.data(), nFrames);
    for (size_t i = 0; i < nSamples; ++i)
    {
        float v = std::nearbyint(m_aAccumulator[i]);
        pOut[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
    }
}

void CSoundMixer::MixVoice(SMixVoice& voice, float* pAccumulator, DWORD nFrames)
{
    if (!voice.pData || !IsPlayableFormat(voice.pData->format))
    {
        voice.bPlaying = false;
        return;
    }
    const SSoundData& data = *voice.pData;
    uint64_t nTotalFrames = data.bytes.size() / data.format.nBlockAlign;
    if (nTotalFrames == 0)
    {
        voice.bPlaying = false;
        return;
    }
    uint64_t nEnd = nTotalFrames << FRACTION_BITS;
    // Source frames per output frame: 11025 Hz into 22050 Hz gives 32768, half a frame, so each
    // source frame is heard twice.
    uint64_t nStep = (static_cast<uint64_t>(data.format.nSamplesPerSec) << FRACTION_BITS) / m_nSamplesPerSec;
    float fGain = GainForVolume(voice.nVolume);
    // Pan only quietens the far side: at -2000 the right gain is multiplied by 0.1 and the left
    // stays whole.
    float fLeft = fGain * (voice.nPan > 0 ? GainForVolume(-voice.nPan) : 1.0f);
    float fRight = fGain * (voice.nPan < 0 ? GainForVolume(voice.nPan) : 1.0f);

    for (DWORD f = 0; f < nFrames; ++f)
    {
        if (voice.nFramePos >= nEnd)
        {
            if (!voice.bLooping)
            {
                StopAtEnd(voice);
                return;
            }
            // The remainder keeps the overshoot past the end, so a loop does not drift in time.
            voice.nFramePos %= nEnd;
        }
        uint64_t nFrame = voice.nFramePos >> FRACTION_BITS;
        float fL = ReadSample(data, nFrame, 0);
        float fR = data.format.nChannels == 2 ? ReadSample(data, nFrame, 1) : fL;
        if (m_nChannels == 2)
        {
            pAccumulator[f * 2] += fL * fLeft;
            pAccumulator[f * 2 + 1] += fR * fRight;
        }
        else
            pAccumulator[f] += (fL * fLeft + fR * fRight) * 0.5f;
        voice.nFramePos += nStep;
        // A step that stays inside one frame gives an empty range, so slow resampling does not
        // signal a point twice.
        if (!voice.aNotifies.empty())
            SignalPassed(voice, nFrame, voice.nFramePos >> FRACTION_BITS);
    }
    // A voice that ends exactly with the block stops now, not at the next Mix.
    if (!voice.bLooping && voice.nFramePos >= nEnd)
        StopAtEnd(voice);
}

// Frames nFromFrame up to (not including) nToFrame were just played.
void CSoundMixer::SignalPassed(const SMixVoice& voice, uint64_t nFromFrame, uint64_t nToFrame)
{
    // Runs under the mixer's mutex, and Signal takes the event's own inside it: mixer first, event
    // second.
    for (const SMixNotify& notify : voice.aNotifies)
        if (notify.pEvent && notify.nFrame >= nFromFrame && notify.nFrame < nToFrame)
            notify.pEvent->Signal();
}
