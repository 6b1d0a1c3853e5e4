/*
 * Checks the sound device sample by sample without audio hardware. Most tests switch the output
 * off and pull the mix themselves, so they decide exactly how many frames have been played when
 * they look at status, position or signals. The others install a fake output, either to record
 * opening and closing or to hold the opening back while sounds are started. The installed output
 * and its on/off switch are shared by the whole program, so the tests that change them end with no
 * output installed and the switch off.
 */
#include "platform/DirectSound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Derives the two dependent fields: Pcm(2, 22050, 16) has 2 * 16 / 8 = 4 bytes a frame and 88200
// bytes a second.
SWaveFormat Pcm(WORD nChannels, DWORD nRate, WORD nBits)
{
    SWaveFormat f;
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = nChannels;
    f.nSamplesPerSec = nRate;
    f.wBitsPerSample = nBits;
    f.nBlockAlign = static_cast<WORD>(nChannels * nBits / 8);
    f.nAvgBytesPerSec = nRate * f.nBlockAlign;
    return f;
}

class SoundMixer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This must come before Create: a device made while an installed output is on opens it,
        // and that output could then pull frames which the test means to count itself.
        PLAT_SetSoundOutputEnabled(false);
        ASSERT_EQ(CDirectSound::Create(m_pDevice), S_OK);
        ASSERT_FALSE(m_pDevice->HasOutput());
    }

    // Makes a buffer of exactly the size of the bytes and fills it. By default it has volume
    // control only, which the tests of missing controls rely on.
    std::unique_ptr<CDirectSoundBuffer> MakeBuffer(const SWaveFormat& fmt, const std::vector<BYTE>& bytes,
                                                   DWORD dwFlags = DSBCAPS_CTRLVOLUME)
    {
        SSoundBufferDesc desc;
        desc.dwFlags = dwFlags;
        desc.dwBufferBytes = static_cast<DWORD>(bytes.size());
        desc.pFormat = &fmt;
        std::unique_ptr<CDirectSoundBuffer> pBuffer;
        EXPECT_EQ(m_pDevice->CreateSoundBuffer(&desc, pBuffer), S_OK);
        void *p1 = nullptr, *p2 = nullptr;
        DWORD n1 = 0, n2 = 0;
        // A lock from offset 0 over the whole length does not wrap, so it comes as one piece and
        // only p1 needs filling; the second piece is just handed back to Unlock.
        EXPECT_EQ(pBuffer->Lock(0, desc.dwBufferBytes, &p1, &n1, &p2, &n2, 0), S_OK);
        memcpy(p1, bytes.data(), n1);
        EXPECT_EQ(pBuffer->Unlock(p1, n1, p2, n2), S_OK);
        return pBuffer;
    }

    // Two values a frame, left and right. The 1234 put in beforehand shows up in a comparison if
    // the mixer leaves a value unwritten instead of setting it to silence.
    std::vector<int16_t> Mix(DWORD nFrames)
    {
        std::vector<int16_t> out(nFrames * 2, 1234);
        m_pDevice->Mix(out.data(), nFrames);
        return out;
    }

    std::unique_ptr<CDirectSound> m_pDevice;
};

// Low byte first, as PCM data is stored: -20000 is 0xB1E0 and becomes E0, B1.
std::vector<BYTE> Samples16(std::initializer_list<int16_t> values)
{
    std::vector<BYTE> bytes;
    for (int16_t v : values)
    {
        bytes.push_back(static_cast<BYTE>(v & 0xFF));
        bytes.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
    }
    return bytes;
}
} // namespace

TEST_F(SoundMixer, OneShotPlaysAtItsVolumeAndStopsAtItsEnd)
{
    auto pBuffer = MakeBuffer(Pcm(1, 22050, 16), Samples16({10000, -20000, 30000}));
    EXPECT_EQ(Mix(2), std::vector<int16_t>(4, 0)) << "nothing plays before Play";

    // Volume is in hundredths of a decibel, so -2000 is -20 dB, a factor of 0.1: 10000 becomes
    // 1000.
    ASSERT_EQ(pBuffer->SetVolume(-2000), S_OK); // a tenth
    ASSERT_EQ(pBuffer->Play(0, 0, 0), S_OK);
    DWORD dwStatus = 0;
    pBuffer->GetStatus(&dwStatus);
    EXPECT_EQ(dwStatus, DSBSTATUS_PLAYING);
    // The mono sound goes to both sides; the fourth frame lies past its end and is silent.
    EXPECT_EQ(Mix(4), (std::vector<int16_t>{1000, 1000, -2000, -2000, 3000, 3000, 0, 0}));
    pBuffer->GetStatus(&dwStatus);
    EXPECT_EQ(dwStatus, 0u) << "a one-shot stops at its end";
    // Starts at 99 so that the 0 expected below must have been written by the call.
    DWORD nPlay = 99;
    pBuffer->GetCurrentPosition(&nPlay, nullptr);
    EXPECT_EQ(nPlay, 0u) << "and starts over when played again";
}

TEST_F(SoundMixer, LoopsWrapAndVoicesAddUpAndClip)
{
    auto pLoop = MakeBuffer(Pcm(2, 22050, 16), Samples16({100, -100, 200, -200}));
    auto pLoud = MakeBuffer(Pcm(1, 22050, 16), Samples16({32700, 32700, 32700}));
    ASSERT_EQ(pLoop->Play(0, 0, DSBPLAY_LOOPING), S_OK);
    ASSERT_EQ(pLoud->Play(0, 0, 0), S_OK);
    // Frame 0 is 100 + 32700, clipped to 32767, and -100 + 32700 = 32600. The loop is back at its
    // first frame in frame 2. pLoud ends after three frames, which leaves the loop alone in the
    // last two.
    EXPECT_EQ(Mix(5), (std::vector<int16_t>{32767, 32600, 32767, 32500, 32767, 32600, 200, -200, 100, -100}));
    DWORD dwStatus = 0;
    pLoop->GetStatus(&dwStatus);
    EXPECT_EQ(dwStatus, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    pLoop->Stop();
    EXPECT_EQ(Mix(1), (std::vector<int16_t>{0, 0}));
    DWORD nPlay = 0;
    pLoop->GetCurrentPosition(&nPlay, nullptr);
    // Positions are in bytes: five frames into a loop of two is frame 1, and a frame has 4 bytes.
    // The Mix after Stop has not moved it.
    EXPECT_EQ(nPlay, 4u) << "a stopped buffer keeps its place";
}

TEST_F(SoundMixer, EightBitSilenceResamplingAndSilentVolume)
{
    // 8-bit samples are unsigned around 128; an 11025 Hz sound gives every frame twice at 22050 Hz.
    auto pBuffer = MakeBuffer(Pcm(1, 11025, 8), {128, 192, 64});
    pBuffer->Play(0, 0, 0);
    // An 8-bit sample becomes (value - 128) * 256, so 192 gives 16384 and 64 gives -16384. Three
    // source frames fill six output frames and the seventh is silent.
    EXPECT_EQ(Mix(7),
              (std::vector<int16_t>{0, 0, 0, 0, 16384, 16384, 16384, 16384, -16384, -16384, -16384, -16384, 0, 0}));

    pBuffer->SetVolume(DSBVOLUME_MIN);
    pBuffer->Play(0, 0, DSBPLAY_LOOPING);
    EXPECT_EQ(Mix(3), std::vector<int16_t>(6, 0));
    // 0 is full volume; a buffer can only be made quieter, so a value above it is refused.
    EXPECT_EQ(pBuffer->SetVolume(1), DSERR_INVALIDPARAM);
}

TEST_F(SoundMixer, DuplicatesShareSamplesAndControlsAreChecked)
{
    auto pFirst = MakeBuffer(Pcm(1, 22050, 16), Samples16({1000, 2000}));
    std::unique_ptr<CDirectSoundBuffer> pCopy;
    ASSERT_EQ(m_pDevice->DuplicateSoundBuffer(pFirst.get(), pCopy), S_OK);
    pFirst->Play(0, 0, 0);
    // Byte 2 is the second 16-bit frame. The copy has a play position of its own: frame 0 mixes
    // 1000 + 2000, and in frame 1 the copy has ended and 2000 remains.
    pCopy->SetCurrentPosition(2);
    pCopy->Play(0, 0, 0);
    EXPECT_EQ(Mix(2), (std::vector<int16_t>{3000, 3000, 2000, 2000}));

    EXPECT_EQ(pFirst->SetPan(100), DSERR_CONTROLUNAVAIL) << "made with volume control only";
    auto pPlain = MakeBuffer(Pcm(1, 22050, 16), Samples16({1}), 0);
    EXPECT_EQ(pPlain->SetVolume(-100), DSERR_CONTROLUNAVAIL);
    auto pPanned = MakeBuffer(Pcm(1, 22050, 16), Samples16({10000}), DSBCAPS_CTRLPAN);
    ASSERT_EQ(pPanned->SetPan(2000), S_OK); // right: the left side falls to a tenth
    pPanned->Play(0, 0, 0);
    // pFirst and pCopy have run out by now, so pPanned is alone in the mix.
    EXPECT_EQ(Mix(1), (std::vector<int16_t>{1000, 10000}));

    // A lost buffer reports only that state and refuses to play until Restore.
    pFirst->MarkLost();
    DWORD dwStatus = 0;
    pFirst->GetStatus(&dwStatus);
    EXPECT_EQ(dwStatus, DSBSTATUS_BUFFERLOST);
    EXPECT_EQ(pFirst->Play(0, 0, 0), DSERR_BUFFERLOST);
    EXPECT_EQ(pFirst->Restore(), S_OK);
    EXPECT_EQ(pFirst->Play(0, 0, 0), S_OK);

    SSoundBufferDesc bad;
    bad.dwBufferBytes = 4;
    std::unique_ptr<CDirectSoundBuffer> pNone;
    EXPECT_EQ(m_pDevice->CreateSoundBuffer(&bad, pNone), DSERR_INVALIDPARAM) << "no format";
}

namespace
{
// An audio output that records what the devices ask of it.
struct SRecordingOutput
{
    // Static, because SSoundOutput is filled with plain functions that carry no object.
    static inline CSoundMixer* s_pOpenedMixer = nullptr;
    static inline std::vector<uint32_t> s_aClosed;

    static uint32_t Open(CSoundMixer* pMixer)
    {
        s_pOpenedMixer = pMixer;
        // The id that Close must be given back, which is how the test recognises its own output.
        return 7;
    }
    static void Close(uint32_t nOutputId) { s_aClosed.push_back(nOutputId); }
};

bool CreateHasOutput()
{
    std::unique_ptr<CDirectSound> pDevice;
    EXPECT_EQ(CDirectSound::Create(pDevice), S_OK);
    return pDevice->HasOutput();
}
} // namespace

TEST(SoundOutput, DevicesPlayThroughTheInstalledOutputOnlyWhileOutputIsOn)
{
    // A local object, so it is taken out again with PLAT_SetSoundOutput(nullptr) before the test
    // returns.
    const SSoundOutput output{SRecordingOutput::Open, SRecordingOutput::Close};
    PLAT_SetSoundOutput(&output);
    PLAT_SetSoundOutputEnabled(true);
    {
        std::unique_ptr<CDirectSound> pDevice;
        ASSERT_EQ(CDirectSound::Create(pDevice), S_OK);
        EXPECT_TRUE(pDevice->HasOutput());
        // Read only after HasOutput, which waits until a background opening has finished and set
        // the pointer.
        EXPECT_EQ(SRecordingOutput::s_pOpenedMixer, &pDevice->GetMixer());
        pDevice->SetOutputFormat(1, 11025);
        EXPECT_EQ(SRecordingOutput::s_aClosed, std::vector<uint32_t>{7}) << "a new format reopens the output";
        EXPECT_TRUE(pDevice->HasOutput());
    }
    EXPECT_EQ(SRecordingOutput::s_aClosed, (std::vector<uint32_t>{7, 7})) << "the device closes what it opened";

    // The two conditions are tried one at a time: first an installed output switched off, then the
    // switch on with no output installed.
    PLAT_SetSoundOutputEnabled(false);
    EXPECT_FALSE(CreateHasOutput());
    PLAT_SetSoundOutput(nullptr);
    PLAT_SetSoundOutputEnabled(true);
    EXPECT_FALSE(CreateHasOutput()) << "without an installed output the device mixes for nobody";
    PLAT_SetSoundOutputEnabled(false);
}

TEST_F(SoundMixer, NotificationPointsAreSignalledOncePerPassing)
{
    // Four frames of 16-bit mono, points at the last byte of each half.
    auto pRing =
        MakeBuffer(Pcm(1, 22050, 16), Samples16({1, 2, 3, 4}), DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY);
    CSignalEvent first, second;
    SPositionNotify points[] = {{3, &first}, {7, &second}};
    ASSERT_EQ(pRing->SetNotificationPositions(2, points), S_OK);
    pRing->Play(0, 0, DSBPLAY_LOOPING);
    // One frame plays bytes 0 and 1, short of the first point at byte 3.
    Mix(1);
    EXPECT_FALSE(first.Wait(0)) << "frame 1 (bytes 2 and 3) is not played yet";
    Mix(1);
    EXPECT_TRUE(first.Wait(0));
    EXPECT_FALSE(first.Wait(0)) << "one passing, one signal";
    // Ten frames complete three laps in all. The first point's signal from lap one was taken by
    // Wait, which leaves laps two and three; the second point was passed in all three.
    Mix(2 + 4 * 2); // the rest of the first lap and two laps more
    EXPECT_EQ(first.GetPendingCount(), 2u);
    EXPECT_EQ(second.GetPendingCount(), 3u) << "the signals of points passed meanwhile are all kept";
    second.Reset();
    EXPECT_FALSE(second.Wait(0));

    EXPECT_EQ(pRing->SetNotificationPositions(2, points), DSERR_INVALIDCALL) << "only while stopped";
    pRing->Stop();
    // The buffer has bytes 0 to 7, so 8 is the first offset outside it.
    SPositionNotify outside[] = {{8, &first}};
    EXPECT_EQ(pRing->SetNotificationPositions(1, outside), DSERR_INVALIDPARAM);
    auto pPlain = MakeBuffer(Pcm(1, 22050, 16), Samples16({1, 2}));
    // Point 7 is outside this 4-byte buffer too, but the missing control is what gets reported.
    EXPECT_EQ(pPlain->SetNotificationPositions(2, points), DSERR_CONTROLUNAVAIL);
}

namespace
{
// An audio output whose opening waits (up to two seconds) for the test to let it go, then pulls the
// first block of the mix as a device's first callback would.
struct SHeldOutput
{
    // Atomic, as the test sets it while the opening thread polls it. The plain fields below are
    // read by the test only after HasOutput has waited for the opening.
    static inline std::atomic<bool> s_bLetGo{false};
    static inline bool s_bWasLetGo = false;
    static inline std::thread::id s_openingThread;
    static inline std::vector<int16_t> s_aFirstBlock;
    static inline int s_nClosed = 0;

    static uint32_t Open(CSoundMixer* pMixer)
    {
        // The wait is bounded so that a Create which opened the output on its caller's thread
        // would fail the s_bWasLetGo check instead of hanging the test.
        for (int i = 0; i < 2000 && !s_bLetGo; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        s_bWasLetGo = s_bLetGo;
        s_openingThread = std::this_thread::get_id();
        s_aFirstBlock.assign(6, 1234);
        pMixer->Mix(s_aFirstBlock.data(), 3);
        return 5;
    }
    static void Close(uint32_t) { ++s_nClosed; }
};
} // namespace

// Start-up makes its window while the audio device opens: the device is made at once, its sounds
// can be made and started meanwhile, and the first of them plays when the output opens.
TEST_F(SoundMixer, TheOutputOpensBesideItsCallerAndTheFirstSoundPlaysWhenItIsOpen)
{
    const SSoundOutput output{SHeldOutput::Open, SHeldOutput::Close};
    PLAT_SetSoundOutput(&output);
    PLAT_SetSoundOutputEnabled(true);
    // Replaces the silent device from SetUp, so MakeBuffer now works on the one with the held
    // output.
    ASSERT_EQ(CDirectSound::Create(m_pDevice), S_OK);
    auto pBuffer = MakeBuffer(Pcm(1, 22050, 16), Samples16({1000, -2000, 3000}));
    ASSERT_EQ(pBuffer->Play(0, 0, 0), S_OK);
    // Set only after Play, so the sound is already started when Open pulls its first block.
    SHeldOutput::s_bLetGo = true;

    EXPECT_TRUE(m_pDevice->HasOutput()) << "asking about the output waits for its opening";
    EXPECT_TRUE(SHeldOutput::s_bWasLetGo) << "Create waited for the output instead of opening it beside";
    EXPECT_NE(SHeldOutput::s_openingThread, std::this_thread::get_id());
    EXPECT_EQ(SHeldOutput::s_aFirstBlock, (std::vector<int16_t>{1000, 1000, -2000, -2000, 3000, 3000}));
    m_pDevice->SetOutputFormat(2, 22050);
    EXPECT_EQ(SHeldOutput::s_nClosed, 0) << "setting the format it opened in keeps the output open";
    pBuffer.reset();
    // Destroying the device is what closes the output, so it is done here, before the count is
    // checked and the output taken out.
    m_pDevice.reset();
    EXPECT_EQ(SHeldOutput::s_nClosed, 1);
    PLAT_SetSoundOutput(nullptr);
    PLAT_SetSoundOutputEnabled(false);
}
