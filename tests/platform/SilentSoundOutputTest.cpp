// The sound output of a machine without a sound device (the test machine has none): it takes the
// mix at a device's pace, so that a sound played once ends in about its own length, and it stops
// taking it once closed.
#include "platform/SilentSoundOutput.h"
#include "platform/SoundOutputSdl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace
{
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A quiet mono sound of a fifth of a second, playing once.
class SilentOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_mixer.SetOutputFormat(2, 22050);
        m_voice.pData = std::make_shared<SSoundData>();
        SWaveFormat& f = m_voice.pData->format;
        f.wFormatTag = WAVE_FORMAT_PCM;
        f.nChannels = 1;
        f.nSamplesPerSec = 22050;
        f.wBitsPerSample = 16;
        f.nBlockAlign = 2;
        f.nAvgBytesPerSec = 44100;
        m_voice.pData->bytes.assign(22050 / 5 * 2, 0);
        m_voice.bPlaying = true;
        m_mixer.AddVoice(&m_voice);
    }
    void TearDown() override { m_mixer.RemoveVoice(&m_voice); }

    bool Playing()
    {
        std::lock_guard<std::mutex> lock(m_mixer.GetMutex());
        return m_voice.bPlaying;
    }
    // How long the sound played, waiting ten seconds at most.
    milliseconds WaitForTheEnd(steady_clock::time_point start)
    {
        while (Playing() && steady_clock::now() - start < std::chrono::seconds(10))
            std::this_thread::sleep_for(milliseconds(5));
        return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    }
    // Plays the sound from its start again and says whether anything takes the mix for a while.
    bool TakenAfterwards()
    {
        {
            std::lock_guard<std::mutex> lock(m_mixer.GetMutex());
            m_voice.bPlaying = true;
            m_voice.nFramePos = 0;
        }
        std::this_thread::sleep_for(milliseconds(100));
        std::lock_guard<std::mutex> lock(m_mixer.GetMutex());
        return m_voice.nFramePos != 0;
    }

    CSoundMixer m_mixer;
    SMixVoice m_voice;
};
} // namespace

TEST_F(SilentOutputTest, ASoundPlayedOnceEndsAtADevicesPaceAndNothingIsTakenAfterTheClose)
{
    const auto start = steady_clock::now();
    milliseconds played{};
    {
        CSilentSoundOutput output(&m_mixer);
        played = WaitForTheEnd(start);
    }
    EXPECT_FALSE(Playing());
    // Not all at once: a device takes a fifth of a second of sound in about that time.
    EXPECT_GE(played.count(), 150);
    EXPECT_FALSE(TakenAfterwards());
}

TEST_F(SilentOutputTest, TheProgramsOutputOpensOnAMachineWithoutASoundDevice)
{
    const SSoundOutput* pOutput = PLAT_GetSdlSoundOutput();
    const auto start = steady_clock::now();
    uint32_t nId = pOutput->pOpen(&m_mixer);
    ASSERT_NE(nId, 0u);
    WaitForTheEnd(start);
    EXPECT_FALSE(Playing());
    pOutput->pClose(nId);
    EXPECT_FALSE(TakenAfterwards());
}
