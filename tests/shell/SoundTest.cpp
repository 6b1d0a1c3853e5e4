/*
 * Tests the sound manager and its WAV reader without audible output. The fixture writes small WAV
 * files into a temporary folder, loads them under sound ids, and pulls frames out of the mixer by
 * hand, so play positions depend on the frames mixed and not on a clock. Results are read from the
 * mixed samples, from the buffer volumes or from the manager's counters and lists. Volumes are
 * asked for on a scale up to 10000 and stored as hundredths of a decibel below full, so 8000
 * becomes -2000. The tests outside the fixture cover start-up: a manager left unstarted and the
 * choice of battle music by edition.
 */
#include "foundation/RandStream.h"
#include "shell/FileCatalogue.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"

#include "support/EditionScope.h"
#include "support/TempFolder.h"
#include "support/TestWav.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The last three parameters let a test bend the header: a format chunk of another size, another
// format tag, or chunks placed ahead of the format.
std::string MakeWav(WORD nChannels, DWORD nRate, WORD nBits, const std::string& data, DWORD fmtSize = 16,
                    WORD wTag = WAVE_FORMAT_PCM, const std::string& before = "")
{
    return TEST_MakeWav(nChannels, nRate, nBits, data, fmtSize, wTag, before);
}

std::string Samples16(std::initializer_list<int16_t> values)
{
    return TEST_Samples16(values);
}

// A 16-bit mono sound of n equal samples.
std::string Flat(size_t nSamples, int16_t nValue)
{
    std::string s;
    for (size_t i = 0; i < nSamples; ++i)
        TEST_Put16(s, static_cast<uint16_t>(nValue));
    return s;
}

class SoundTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes the test framework skip the test body, so the tests can use
    // m_sound without checking that it started.
    void SetUp() override
    {
        PLAT_SetSoundOutputEnabled(false);
        ASSERT_EQ(m_sound.Init(nullptr, true), S_OK);
        ASSERT_TRUE(m_sound.IsStarted());
        m_sound.SetOptions(&m_options); // the record that owns the volumes
    }

    // The file is named after the id, so loading an id twice overwrites its file. The manager
    // keeps the sound; the pointer returned is for looking only, and is null when loading fails.
    CSound* Load(int32_t nId, const std::string& wav)
    {
        std::string name = "s" + std::to_string(nId) + ".wav";
        m_folder.WriteBytes(name, wav);
        return m_sound.NewSound(name.c_str(), nId);
    }

    // Each frame gives two samples, left then right, and moves every playing buffer on, so a call
    // made only to pass time changes later results as well.
    std::vector<int16_t> Mix(DWORD nFrames)
    {
        std::vector<int16_t> out(nFrames * 2);
        m_sound.GetDirectSound()->Mix(out.data(), nFrames);
        return out;
    }

    // Works only for an id that is loaded, since the result of Find is used unchecked. The
    // starting 1 lies outside DirectSound's range of -10000 to 0, so a call that sets nothing
    // shows up.
    LONG VolumeOf(int32_t nId)
    {
        LONG n = 1;
        m_sound.GetSounds().Find(nId)->GetBuffer(0)->GetVolume(&n);
        return n;
    }

    // Members are destroyed in reverse order: the manager goes first, while the options it points
    // to and the folder with its files still exist.
    CTempFolder m_folder;
    COptionsInfo m_options;
    CSoundX m_sound;
};
} // namespace

TEST_F(SoundTest, KnownWavMixesAtKnownVolume)
{
    ASSERT_NE(Load(21, MakeWav(1, 22050, 16, Samples16({10000, -20000, 30000, 20}))), nullptr);
    m_sound.SetVolumes(8000, 8000, 10000);
    ASSERT_TRUE(m_sound.Play(21, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    EXPECT_EQ(VolumeOf(21), -2000);
    // -2000 is 20 dB down, a factor of 0.1, so 10000 mixes to 1000 and 20 to 2. The mono sample
    // goes to both sides, and the fifth frame lies past the end.
    EXPECT_EQ(Mix(5), (std::vector<int16_t>{1000, 1000, -2000, -2000, 3000, 3000, 2, 2, 0, 0}));

    // Stereo 8-bit: samples around 128, each channel on its side.
    std::string data8 = {static_cast<char>(192), static_cast<char>(64)};
    ASSERT_NE(Load(20, MakeWav(2, 22050, 8, data8)), nullptr);
    m_sound.SetVolumes(10000, 10000, 10000);
    ASSERT_TRUE(m_sound.Play(20, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    // An 8-bit sample widens as (value - 128) * 256: 192 gives 16384 and 64 gives -16384.
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{16384, -16384, 0, 0}));
}

TEST_F(SoundTest, BrokenWavFilesGiveNoSound)
{
    // The offsets follow the RIFF layout: "WAVE" stands at 8, the format chunk's fields start at
    // 20 and, at 16 bytes, end at 36. In the last case the chunk has 18 bytes, and the "d" at 36
    // makes its extra size 100, far more than the two bytes there are.
    struct SCase
    {
        const char* pWhat;
        std::string bytes;
    } cases[] = {
        {"short format chunk", MakeWav(1, 22050, 16, Flat(4, 1), 14)},
        {"no RIFF", "RIFX" + MakeWav(1, 22050, 16, Flat(4, 1)).substr(4)},
        {"not WAVE", MakeWav(1, 22050, 16, Flat(4, 1)).replace(8, 4, "AVI ")},
        {"no data chunk", MakeWav(1, 22050, 16, "").substr(0, 36)},
        {"empty data", MakeWav(1, 22050, 16, "")},
        {"cut in the header", MakeWav(1, 22050, 16, Flat(4, 1)).substr(0, 20)},
        {"extra bytes beyond the format chunk", MakeWav(1, 22050, 16, Flat(4, 1), 18, 2).replace(36, 1, "d")},
    };
    for (const SCase& c : cases)
    {
        m_folder.WriteBytes("bad.wav", c.bytes);
        CSound* pSound = nullptr;
        EXPECT_EQ(m_sound.CreateSound(&pSound, 5, "bad.wav", DSBCAPS_CTRLVOLUME, 1), E_FAIL) << c.pWhat;
        EXPECT_EQ(pSound, nullptr);
    }
    CSound* pSound = nullptr;
    EXPECT_EQ(m_sound.CreateSound(&pSound, 5, "missing.wav", DSBCAPS_CTRLVOLUME, 1), E_FAIL);
    EXPECT_EQ(m_sound.CreateSound(&pSound, 5, nullptr, DSBCAPS_CTRLVOLUME, 1), E_INVALIDARG);
    EXPECT_EQ(m_sound.NewSound(std::string(300, 'a').c_str(), 5), nullptr) << "paths of 256 characters or more";

    // Other chunks before the format, and a data chunk that claims more than the file holds.
    std::string wav = MakeWav(1, 22050, 16, Flat(3, 7), 16, WAVE_FORMAT_PCM, std::string("LIST\x03\0\0\0abc\0", 12));
    // The file ends with the four-byte data size and three samples, so ten bytes from the end is
    // the size word. It now claims 65535 bytes, and the reader must settle for the 6 that are
    // there. The LIST chunk in front has an odd size, 3, so its padding byte has to be skipped
    // too.
    wav.replace(wav.size() - 10, 4, std::string("\xFF\xFF\x00\x00", 4));
    CWavReader reader;
    // The file does not exist yet; the failed open must leave the reader fit for the second one.
    ASSERT_EQ(reader.Open(m_folder.File("x.wav").c_str()), SOUND_PLATFORM_FAILURE);
    m_folder.WriteBytes("x.wav", wav);
    ASSERT_EQ(reader.Open("x.wav"), S_OK);
    EXPECT_EQ(reader.GetSize(), 6u);
    EXPECT_EQ(reader.GetFormat()->nChannels, 1);
}

TEST_F(SoundTest, CategoryVolumesSwitchesAndRestarts)
{
    Load(47, MakeWav(1, 22050, 16, Flat(100, 100)));
    Load(52, MakeWav(1, 22050, 16, Flat(100, 100)));
    Load(19, MakeWav(1, 22050, 16, Flat(100, 100)));
    // The third value is the music volume, as 47 and 52 show below.
    m_sound.SetVolumes(9000, 9000, 8000);
    ASSERT_TRUE(m_sound.Play(47, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    ASSERT_TRUE(m_sound.Play(52, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i()));
    EXPECT_EQ(VolumeOf(47), -2000) << "47 is music";
    EXPECT_EQ(VolumeOf(52), -1000) << "52 is an effect";

    // A playing one-shot asked again no louder keeps playing where it is.
    ASSERT_TRUE(m_sound.Play(19, 0, 9000, 10000, CPoint2i()));
    // Half of the 100 frames, so the position reads 50 %. The second request is quieter, and the
    // buffer keeps the -1000 of the first.
    Mix(50);
    EXPECT_TRUE(m_sound.Play(19, 0, 8000, 10000, CPoint2i()));
    EXPECT_EQ(m_sound.GetSounds().Find(19)->GetPlayPercent(), 50);
    EXPECT_EQ(VolumeOf(19), -1000);
    // Past 86 % it starts over, and stays loaded and playing.
    Mix(40);
    // 90 % has been played by now, so this request restarts the sound and its own volume of 8000
    // takes effect.
    EXPECT_TRUE(m_sound.Play(19, 0, 8000, 10000, CPoint2i()));
    EXPECT_EQ(m_sound.GetSounds().Find(19)->GetPlayPercent(), 0);
    EXPECT_TRUE(m_sound.GetSounds().Find(19)->IsPlaying());
    EXPECT_EQ(VolumeOf(19), -2000);

    // With the effects off, effects play silent; the stored volume comes back with them.
    m_sound.EnableEffects(false);
    EXPECT_EQ(m_sound.GetEffectsVolume(), 9000);
    EXPECT_EQ(VolumeOf(19), -10000) << "a playing effect is silenced";
    // Stopped first, so that the next Play has to start the effect afresh while effects are off.
    m_sound.GetSounds().Find(52)->Stop();
    m_sound.Play(52, 0, SOUND_CATEGORY_VOLUME, 10000, CPoint2i());
    EXPECT_EQ(VolumeOf(52), -10000);
    EXPECT_EQ(m_sound.GetLoopVolume(11), -10000);
    EXPECT_EQ(VolumeOf(47), -2000) << "music goes on";
    m_sound.EnableEffects(true);
    // Switching back gives the effects volume of 9000, not the 8000 that 19 was last asked to play
    // at.
    EXPECT_EQ(VolumeOf(19), -1000);
    m_sound.EnableMusic(false);
    EXPECT_EQ(VolumeOf(47), -10000);
    EXPECT_EQ(m_sound.GetMusicVolume(), 8000);
    m_sound.EnableMusic(true);
    EXPECT_EQ(VolumeOf(47), -2000);

    EXPECT_EQ(CSoundX::GetVolumeForLevel(1), 8200);
    EXPECT_EQ(CSoundX::GetVolumeForLevel2(10), 10000);
    EXPECT_FALSE(m_sound.Play(99, 0, 10000, 10000, CPoint2i())) << "no such sound";
}

TEST_F(SoundTest, CountedLoopsTakeTheFirstFreeCounterAndFade)
{
    for (int32_t nId : {1, 2, 3, 4, 5, 6, 7, 8})
        Load(nId, MakeWav(1, 22050, 16, Flat(10, 50)));
    // Ids 1 to 4 share their requests: each goes to the first of the four counters that is still
    // 0, so five requests for 1 fill all four and the fifth is dropped.
    EXPECT_TRUE(m_sound.RequestLoop(1, CPoint2i()));
    EXPECT_TRUE(m_sound.RequestLoop(1, CPoint2i()));
    EXPECT_TRUE(m_sound.RequestLoop(1, CPoint2i()));
    EXPECT_EQ(m_sound.GetRequestCounter(1), 1);
    EXPECT_EQ(m_sound.GetRequestCounter(2), 1);
    EXPECT_EQ(m_sound.GetRequestCounter(3), 1) << "1 and 2 busy: counted on 3";
    m_sound.RequestLoop(1, CPoint2i());
    m_sound.RequestLoop(1, CPoint2i());
    EXPECT_EQ(m_sound.GetRequestCounter(4), 1);
    EXPECT_EQ(m_sound.GetRequestCounter(1), 1) << "all four busy: nothing counted";
    EXPECT_FALSE(m_sound.RequestLoop(20, CPoint2i()));

    m_sound.RequestLoop(5, CPoint2i());
    // A rifle request sets its counter to 10, where an arrow request counts 1.
    EXPECT_EQ(m_sound.GetRequestCounter(5), 10);
    // The update decides what is audible before it lowers the counters, which is why 1 is audible
    // here although its counter is already 0 afterwards.
    m_sound.UpdateLoopSounds();
    EXPECT_TRUE(m_sound.IsLoopAudible(1));
    EXPECT_TRUE(m_sound.IsLoopAudible(5));
    EXPECT_TRUE(m_sound.GetSounds().Find(5)->IsPlaying());
    EXPECT_EQ(m_sound.GetRequestCounter(1), 0) << "arrows start from 0 every step";
    EXPECT_EQ(m_sound.GetRequestCounter(5), 9) << "rifles fade by one";
    // Takes the rifle counter from 9 to 1. The tenth update brings it to 0, and only the eleventh
    // finds it at 0 and silences the loop.
    for (int i = 0; i < 8; ++i)
        m_sound.UpdateLoopSounds();
    EXPECT_TRUE(m_sound.IsLoopAudible(5)) << "a single shot stays audible for several steps";
    EXPECT_FALSE(m_sound.IsLoopAudible(1));
    m_sound.UpdateLoopSounds();
    EXPECT_EQ(m_sound.GetRequestCounter(5), 0);
    m_sound.UpdateLoopSounds();
    EXPECT_FALSE(m_sound.IsLoopAudible(5));
}

// A battle sound at a point: a looped one (arrows, rifles) is counted as a request of this pass
// and starts nothing by itself; any other starts at once.
TEST_F(SoundTest, ABattleSoundAtAPointIsRequestedWhenLoopedAndPlayedOtherwise)
{
    Load(1, MakeWav(1, 22050, 16, Flat(10, 50)));
    Load(30, MakeWav(1, 22050, 16, Flat(10, 50)));
    // These two checks guard the premise: should either id change its kind, the test stops here
    // and does not blame PlayAt.
    ASSERT_TRUE(CSoundX::IsLoopedId(1));
    ASSERT_FALSE(CSoundX::IsLoopedId(30));
    EXPECT_TRUE(m_sound.PlayAt(1, CPoint2i()));
    EXPECT_EQ(m_sound.GetRequestCounter(1), 1);
    EXPECT_FALSE(m_sound.GetSounds().Find(1)->IsPlaying()) << "a loop waits for the pass's update";
    EXPECT_TRUE(m_sound.PlayAt(30, CPoint2i()));
    EXPECT_TRUE(m_sound.GetSounds().Find(30)->IsPlaying());
    EXPECT_FALSE(m_sound.PlayAt(31, CPoint2i())) << "no such sound";
}

TEST_F(SoundTest, RegionsAndDistanceSoftenBattleSounds)
{
    // Region 2 is set before region 1, so the result for the shared corner (500, 500) shows that
    // the id decides and not the order of the calls.
    m_sound.SetRegion(2, CRect2i(500, 0, 1000, 500));
    m_sound.SetRegion(1, CRect2i(0, 0, 500, 500));
    m_sound.SetRegion(3, CRect2i(0, 5000, 500, 5500));
    EXPECT_EQ(m_sound.FindRegion(CPoint2i(500, 500)), 1) << "edges included; the lower id wins";
    EXPECT_EQ(m_sound.FindRegion(CPoint2i(1000, 500)), 2);
    EXPECT_EQ(m_sound.FindRegion(CPoint2i(1001, 0)), -1);

    Load(52, MakeWav(1, 22050, 16, Flat(10, 50)));
    Load(11, MakeWav(1, 22050, 16, Flat(10, 50)));
    EXPECT_FALSE(m_sound.Play(52, 0, 10000, 10000, CPoint2i(-5, -5))) << "outside every region nothing plays";
    EXPECT_FALSE(m_sound.RequestLoop(11, CPoint2i(-5, -5)));

    // The camera's x and z are measured against the map's x and y. It starts over the middle of
    // region 1, and the middle of region 3, (250, 5250), is 5000 away.
    CVector3f camera(250.0f, 0.0f, 250.0f);
    m_sound.SetCamera(&camera);
    m_sound.SetOrigin(CPoint2i(0, 0));
    EXPECT_DOUBLE_EQ(m_sound.GetPositionFactor(52), 1.0) << "no request yet";
    ASSERT_TRUE(m_sound.Play(52, 0, 10000, 10000, CPoint2i(100, 5100)));
    EXPECT_DOUBLE_EQ(m_sound.GetPositionFactor(52), 0.8) << "5000 units away";
    EXPECT_EQ(VolumeOf(52), -2000);
    // The manager holds a pointer to the camera, so moving it changes the answer with no new
    // SetCamera. The middle of region 3 is now 1450 away.
    camera = CVector3f(250.0f, 0.0f, 3800.0f);
    EXPECT_DOUBLE_EQ(m_sound.GetPositionFactor(52), 0.96);
    // This adds region 1 to the regions where 52 was asked for. Its middle is 3550 away, farther
    // than that of region 3, so the factor does not change.
    m_sound.Play(52, 0, 10000, 10000, CPoint2i(100, 100));
    EXPECT_DOUBLE_EQ(m_sound.GetPositionFactor(52), 0.96) << "the nearest region counts";

    // Wind by the camera height; a loop's regions are forgotten when it falls silent.
    Load(32, MakeWav(1, 22050, 16, Flat(10, 50)));
    camera.y = 450.0f;
    m_sound.RequestLoop(32, CPoint2i());
    // 10000 taken at 0.85 is 8500, which is stored as -1500.
    EXPECT_EQ(m_sound.GetLoopVolume(32), static_cast<int32_t>(100 * 10000 * 0.85 / 100) - 10000);
    // The camera is a local variable while the manager belongs to the fixture and outlives it, so
    // the pointer is taken back before the test returns.
    m_sound.SetCamera(nullptr);
    m_sound.FreeAllSounds();
    EXPECT_EQ(m_sound.GetSounds().GetCount(), 0);
    // The point lay in region 1, so freeing all sounds forgets the regions as well.
    EXPECT_EQ(m_sound.FindRegion(CPoint2i(1, 1)), -1);
}

TEST_F(SoundTest, BattleMusicPlaysThePoolsInShuffledOrder)
{
    m_sound.UpdateBattleMusic(0);
    EXPECT_EQ(m_sound.GetSounds().GetCount(), 0) << "no gate list: nothing";

    m_sound.BuildMusicPools(0);
    m_sound.BuildMusicPools(1);
    EXPECT_EQ(m_sound.GetMusicGateList().GetCount(), 15);
    std::vector<int32_t> pool0(m_sound.GetMusicPool(0).begin(), m_sound.GetMusicPool(0).end());
    // The pool is shuffled, so only its sorted contents can be compared.
    std::sort(pool0.begin(), pool0.end());
    EXPECT_EQ(pool0, (std::vector<int32_t>{53, 59, 62, 67}));
    EXPECT_EQ(m_sound.GetMusicPool(2).GetCount(), 1);
    EXPECT_EQ(m_sound.GetMusicPool(4).GetCount(), 15);

    // Only the first track of pool 0 has a path: the others are skipped.
    int32_t nFirst = 0, nSecond = 0;
    // Which ids come first changes with the shuffle, so they are read from the pool, and the path
    // is then given to whichever track the first update will pick.
    m_sound.GetMusicPool(0).GetAt(1, nFirst);
    m_sound.GetMusicPool(0).GetAt(2, nSecond);
    m_folder.WriteBytes("track.wav", MakeWav(1, 22050, 16, Flat(4, 50)));
    m_sound.SetTrackPath(nFirst, "track.wav");
    m_sound.UpdateBattleMusic(0);
    ASSERT_NE(m_sound.GetSounds().Find(nFirst), nullptr);
    EXPECT_TRUE(m_sound.GetSounds().Find(nFirst)->IsPlaying());
    m_sound.UpdateBattleMusic(0);
    EXPECT_EQ(m_sound.GetSounds().GetCount(), 1) << "still playing: nothing new";
    // The track has four frames, so ten carry it past its end. The next update then frees it and
    // moves on to the second entry.
    Mix(10);
    m_sound.UpdateBattleMusic(0);
    EXPECT_EQ(m_sound.GetSounds().Find(nFirst), nullptr) << "a finished track is unloaded";
    EXPECT_EQ(m_sound.GetSounds().Find(nSecond), nullptr) << "no path: skipped";
}

TEST(SoundSilent, UnstartedManagerAnswersFalse)
{
    CTempFolder folder;
    CSoundX sound;
    EXPECT_EQ(sound.Init(nullptr, false), S_OK);
    EXPECT_FALSE(sound.IsStarted());
    EXPECT_EQ(sound.NewSound("none.wav", 1), nullptr);
    EXPECT_FALSE(sound.Play(1, 0, 10000, 10000, CPoint2i()));
    // Without a started device the new volumes are ignored and the default of 10000 stays. The two
    // updates after it have nothing to check but that they return.
    sound.SetVolumes(1, 1, 1);
    EXPECT_EQ(sound.GetEffectsVolume(), 10000);
    sound.UpdateLoopSounds();
    sound.Update();
    EXPECT_STREQ(CSoundX::GetErrorName(E_FAIL), "DSERR_GENERIC");
    EXPECT_STREQ(CSoundX::GetErrorName(123), "UNKNOWN DS ERROR");
}

TEST_F(SoundTest, LostBufferIsRestoredAndRefilledBeforeItPlays)
{
    m_folder.WriteBytes("two.wav", MakeWav(1, 22050, 16, Samples16({100, 200, 300, 400})));
    CSound* pSound = nullptr;
    ASSERT_EQ(m_sound.CreateSound(&pSound, 7, "two.wav", DSBCAPS_CTRLVOLUME, 2), S_OK);
    // A sound from CreateSound belongs to the caller, unlike one from NewSound. As a local owner
    // it is freed while the fixture's manager still exists.
    std::unique_ptr<CSound> pOwned(pSound);
    ASSERT_EQ(pSound->GetBufferCount(), 2u);
    ASSERT_EQ(pSound->Play(0, 0), S_OK);
    ASSERT_EQ(pSound->Play(0, 0), S_OK) << "the duplicate plays beside the first";
    // Both buffers stand at their first sample, and 100 + 100 mixes to 200.
    EXPECT_EQ(Mix(1), (std::vector<int16_t>{200, 200}));
    ASSERT_EQ(pSound->Play(0, 0), S_OK) << "all busy: one of them is taken";
    pSound->Stop();

    pSound->GetBuffer(0)->MarkLost();
    // Four bytes are two 16-bit mono samples, so this buffer would go on at 300 if it were not
    // rewound.
    pSound->GetBuffer(1)->SetCurrentPosition(4);
    ASSERT_EQ(pSound->Play(0, 0), S_OK);
    EXPECT_EQ(pSound->GetPlayPercent(), 0);
    DWORD nPlay = 9;
    pSound->GetBuffer(1)->GetCurrentPosition(&nPlay, nullptr);
    EXPECT_EQ(nPlay, 0u) << "the other buffers are rewound too";
    // 100 and 200, not their doubles: the first buffer has its samples back and it alone is
    // playing.
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{100, 100, 200, 200}));
    EXPECT_EQ(pSound->GetBuffer(2), nullptr);
}

// Whether a buffer has finished playing depends on the wall clock, which differs between two
// network peers; taking over a busy buffer must leave every random stream of the battle alone, or
// the two battles go apart.
TEST_F(SoundTest, TakingOverABusyBufferDrawsNoRandomStream)
{
    m_folder.WriteBytes("busy.wav", MakeWav(1, 22050, 16, Flat(4000, 300)));
    CSound* pSound = nullptr;
    ASSERT_EQ(m_sound.CreateSound(&pSound, 8, "busy.wav", DSBCAPS_CTRLVOLUME, 2), S_OK);
    std::unique_ptr<CSound> pOwned(pSound);
    MATH_SeedRandomStream(0, 77);
    MATH_SeedRandomStream(1, 77);
    const DWORD nState0 = MATH_GetRandomStream(0).GetState();
    const DWORD nState1 = MATH_GetRandomStream(1).GetState();
    const int32_t nCalls = MATH_GetRandomCallCount();
    // No frame is mixed in between, so the first two plays occupy both buffers and the last three
    // each have to take over a busy one.
    for (int32_t i = 0; i < 5; ++i)
        ASSERT_EQ(pSound->Play(0, 0), S_OK) << "play " << i;
    EXPECT_TRUE(pSound->IsPlaying());
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), nState0);
    EXPECT_EQ(MATH_GetRandomStream(1).GetState(), nState1);
    EXPECT_EQ(MATH_GetRandomStream(1).GetDraws(), 0);
    EXPECT_EQ(MATH_GetRandomCallCount(), nCalls);
}

TEST_F(SoundTest, SoundByFileIdLoadsTheCataloguePath)
{
    // 7064 is the first wind loop; the catalogue gives it under the edition's root folder.
    std::string path = FILE_GetFileName(7064);
    ASSERT_FALSE(path.empty());
    // The folder helper gets forward slashes, because on some platforms a backslash is an ordinary
    // character in a file name and the subfolders would not be made. The manager looks up the path
    // again from the file id.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    m_folder.WriteBytes(path, MakeWav(1, 22050, 16, Flat(64, 1000)));
    EXPECT_NE(m_sound.NewSoundFromFileId(7064, 64), nullptr);
    EXPECT_EQ(m_sound.NewSoundFromFileId(999999, 65), nullptr) << "an unknown id names no file";
}

TEST(SoundEdition, StartUpTakesTheRunningEditionForTheBattleMusic)
{
    PLAT_SetSoundOutputEnabled(false);
    struct SCase
    {
        const char* pEdition;
        DWORD dwFlags;
        bool bPools; // pools of the own editions, else one gate list
    };
    for (const SCase& c :
         {SCase{"Cirn", GAME_EDITION_FLAGS, true}, SCase{"Yarv", EDITION_FLAG_YARV, true},
          SCase{"Bexa", EDITION_FLAG_BEXA, true}, SCase{"Dolv", EDITION_FLAG_DOLV, false}, SCase{"Jusk", 0, false}})
    {
        SCOPED_TRACE(c.pEdition);
        // The edition must be in force before Init, which is where the manager takes it over; the
        // scope ends with each pass of the loop.
        CEditionScope edition(c.dwFlags);
        CSoundX sound;
        ASSERT_EQ(sound.Init(nullptr, true), S_OK);
        EXPECT_EQ(sound.GetEditionFlags(), c.dwFlags);
        sound.BuildMusicPools(1);
        // The same call fills either the pools or the gate list: with pools, pool 4 holds 15
        // tracks and the gate list none, and otherwise the reverse.
        EXPECT_EQ(sound.GetMusicPool(4).GetCount(), c.bPools ? 15 : 0);
        EXPECT_EQ(sound.GetMusicGateList().GetCount(), c.bPools ? 0 : 15);
    }

    CEditionScope dolv(EDITION_FLAG_DOLV);
    CSoundX silent;
    ASSERT_EQ(silent.Init(nullptr, false), S_OK);
    EXPECT_EQ(silent.GetEditionFlags(), EDITION_FLAG_DOLV) << "an unstarted manager knows its edition too";
}
