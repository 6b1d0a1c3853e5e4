// Streamed music: a WAV several times longer than the streaming ring plays every one of its
// samples, in order, through the mixer while the ring is refilled frame by frame; it loops when
// asked, stops at its end or when stopped, and holds only the ring in memory.
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"

#include "support/TempFolder.h"
#include "support/TestWav.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int32_t MUSIC_ID = 40;        // menu music: not a looped id
constexpr int32_t LOOPED_MUSIC_ID = 39; // intro music: a looped id
constexpr DWORD RATE = 22050;           // the mixer's own rate, so samples pass unchanged
// The ring of 22050 Hz 16-bit mono: four blocks of half a second.
constexpr DWORD RING_FRAMES = SOUND_STREAM_BLOCKS * RATE * SOUND_STREAM_BLOCK_MS / 1000;

// Samples that differ from their neighbours, so that a block played twice or skipped shows.
std::vector<int16_t> Ramp(size_t nCount)
{
    std::vector<int16_t> a(nCount);
    for (size_t i = 0; i < nCount; ++i)
        a[i] = static_cast<int16_t>(static_cast<int32_t>(i * 7 % 30011) - 15000);
    return a;
}

class SoundStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PLAT_SetSoundOutputEnabled(false);
        ASSERT_EQ(m_sound.Init(nullptr, true), S_OK);
        m_sound.SetOptions(&m_options);
    }

    CSound* Load(int32_t nId, const std::vector<int16_t>& samples)
    {
        std::string name = "music" + std::to_string(nId) + ".wav";
        m_folder.WriteBytes(name, TEST_MakeWav(1, RATE, 16, TEST_Samples16(samples)));
        return m_sound.NewSound(name.c_str(), nId);
    }

    // The left channel of nFrames mixed in slices of a few hundred frames, the game's frame
    // service (Update) running between slices as the main loop runs it between mixes.
    std::vector<int16_t> Play(DWORD nFrames)
    {
        std::vector<int16_t> left;
        std::vector<int16_t> slice;
        for (DWORD nDone = 0; nDone < nFrames;)
        {
            DWORD n = std::min<DWORD>(700, nFrames - nDone);
            slice.assign(n * 2, 0);
            m_sound.GetDirectSound()->Mix(slice.data(), n);
            for (DWORD i = 0; i < n; ++i)
                left.push_back(slice[i * 2]);
            m_sound.Update();
            nDone += n;
        }
        return left;
    }

    CTempFolder m_folder;
    COptionsInfo m_options;
    CSoundX m_sound;
};

std::vector<int16_t> Slice(const std::vector<int16_t>& a, size_t nFrom, size_t nCount)
{
    return std::vector<int16_t>(a.begin() + static_cast<ptrdiff_t>(nFrom),
                                a.begin() + static_cast<ptrdiff_t>(nFrom + nCount));
}
} // namespace

TEST_F(SoundStreamTest, LongMusicPlaysEverySampleOfItsFileAndStopsAtItsEnd)
{
    std::vector<int16_t> samples = Ramp(RING_FRAMES * 5 / 2 + 123);
    CSound* pSound = Load(MUSIC_ID, samples);
    ASSERT_NE(pSound, nullptr);
    ASSERT_TRUE(pSound->IsStream());
    // Memory: the ring, not the file.
    EXPECT_EQ(pSound->GetBufferSize(), RING_FRAMES * 2);
    EXPECT_EQ(pSound->GetBuffer(0)->GetSize(), RING_FRAMES * 2);
    EXPECT_LT(pSound->GetBufferSize(), samples.size() * 2);

    ASSERT_TRUE(m_sound.Play(MUSIC_ID, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    std::vector<int16_t> played = Play(static_cast<DWORD>(samples.size()));
    ASSERT_EQ(played, samples);
    EXPECT_EQ(pSound->GetStreamBytesPlayed(), samples.size() * 2);
    // After the end: silence, and the ring stops within one block.
    std::vector<int16_t> after = Play(RING_FRAMES / 2);
    EXPECT_EQ(after, std::vector<int16_t>(after.size(), 0));
    EXPECT_FALSE(pSound->IsPlaying());
}

TEST_F(SoundStreamTest, StreamsLoopWhenAskedOrWhenTheirIdLoops)
{
    std::vector<int16_t> samples = Ramp(RING_FRAMES + RING_FRAMES / 3 + 5);
    for (int32_t nId : {MUSIC_ID, LOOPED_MUSIC_ID})
    {
        SCOPED_TRACE(nId);
        ASSERT_NE(Load(nId, samples), nullptr);
        // The menu music is asked to loop; the intro music loops because its id does.
        ASSERT_TRUE(m_sound.Play(nId, nId == MUSIC_ID ? DSBPLAY_LOOPING : 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
        std::vector<int16_t> played = Play(static_cast<DWORD>(samples.size() * 3 + 100));
        for (size_t nLap = 0; nLap < 3; ++nLap)
            ASSERT_EQ(Slice(played, nLap * samples.size(), samples.size()), samples) << "lap " << nLap;
        EXPECT_EQ(Slice(played, samples.size() * 3, 100), Slice(samples, 0, 100));
        EXPECT_TRUE(m_sound.GetSounds().Find(nId)->IsPlaying());
        m_sound.StopAndFreeSound(nId, true);
    }
}

TEST_F(SoundStreamTest, AStoppedStreamIsSilentAndStartsAgainFromItsBeginning)
{
    std::vector<int16_t> samples = Ramp(RING_FRAMES * 2);
    CSound* pSound = Load(MUSIC_ID, samples);
    ASSERT_TRUE(pSound && pSound->IsStream());
    m_sound.Play(MUSIC_ID, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    std::vector<int16_t> first = Play(RING_FRAMES + 1000); // past the first refills
    EXPECT_EQ(first, Slice(samples, 0, first.size()));
    m_sound.StopAndFreeSound(LOOPED_MUSIC_ID, false); // another id: nothing happens
    pSound->Stop();
    EXPECT_FALSE(pSound->IsPlaying());
    std::vector<int16_t> stopped = Play(3000);
    EXPECT_EQ(stopped, std::vector<int16_t>(stopped.size(), 0));
    m_sound.Play(MUSIC_ID, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    std::vector<int16_t> again = Play(RING_FRAMES + 1000);
    EXPECT_EQ(again, Slice(samples, 0, again.size()));

    // The music volume of the options reaches the stream as it does any sound.
    m_sound.SetVolumes(10000, 10000, 8000);
    LONG nVolume = 0;
    pSound->GetBuffer(0)->GetVolume(&nVolume);
    EXPECT_EQ(nVolume, -2000);
    m_sound.FreeAllSounds();
    m_sound.Update(); // nothing is left to refill
}

TEST_F(SoundStreamTest, ShortMusicAndEffectsAreHeldWhole)
{
    // Music no longer than the ring, and a long effect (effects must start at once).
    CSound* pShort = Load(MUSIC_ID, Ramp(RING_FRAMES));
    CSound* pEffect = Load(21, Ramp(RING_FRAMES * 3));
    ASSERT_TRUE(pShort && pEffect);
    EXPECT_FALSE(pShort->IsStream());
    EXPECT_EQ(pShort->GetBufferSize(), RING_FRAMES * 2);
    EXPECT_FALSE(pEffect->IsStream());
    EXPECT_EQ(pEffect->GetBufferSize(), RING_FRAMES * 3 * 2);
}

TEST_F(SoundStreamTest, ALostRingIsRefilledFromTheStart)
{
    std::vector<int16_t> samples = Ramp(RING_FRAMES * 2);
    CSound* pSound = Load(MUSIC_ID, samples);
    ASSERT_TRUE(pSound && pSound->IsStream());
    m_sound.Play(MUSIC_ID, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    Play(RING_FRAMES / 2 + 10);
    pSound->GetBuffer(0)->MarkLost();
    EXPECT_EQ(pSound->RefillStream(false), S_OK);
    EXPECT_EQ(pSound->GetStreamBytesPlayed(), 0u);
    m_sound.Play(MUSIC_ID, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    std::vector<int16_t> again = Play(RING_FRAMES + 10);
    EXPECT_EQ(again, Slice(samples, 0, again.size()));
}

TEST_F(SoundStreamTest, ASoundLoadedUnderAnIdInUseReplacesTheOldOne)
{
    CSound* pFirst = Load(MUSIC_ID, Ramp(100));
    ASSERT_NE(pFirst, nullptr);
    m_folder.WriteBytes("other.wav", TEST_MakeWav(1, RATE, 16, TEST_Samples16(Ramp(200))));
    CSound* pSecond = m_sound.NewSound("other.wav", MUSIC_ID);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(m_sound.GetSounds().Find(MUSIC_ID), pSecond) << "the id names the sound loaded last";
    EXPECT_EQ(m_sound.GetSounds().GetCount(), 1);
    m_sound.StopAndFreeSound(MUSIC_ID, true);
    EXPECT_EQ(m_sound.GetSounds().Find(MUSIC_ID), nullptr) << "freed, the id holds nothing";
}
