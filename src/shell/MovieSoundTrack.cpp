#include "shell/MovieSoundTrack.h"

#include "platform/MoviePlayer.h"
#include "shell/SoundX.h"

#include <algorithm>
#include <climits>

namespace
{
// Not in the sound manager's list: the track belongs to its movie.
constexpr int32_t MOVIE_SOUND_ID = -1;

// The movie player's decoded sound as a sound source. A movie is read once, front to back: it
// can be rewound only before its first sample was read.
class CMovieSoundSource : public CSoundSource
{
public:
    explicit CMovieSoundSource(CMoviePlayer& player) : m_player(player) { m_player.EnableSound(true); }
    ~CMovieSoundSource() override { m_player.EnableSound(false); }

    HRESULT Rewind() override { return m_nRead == 0 ? S_OK : SOUND_PLATFORM_FAILURE; }
    HRESULT Read(BYTE* pDestination, DWORD nSize, DWORD* pnRead) override
    {
        DWORD nRead = m_player.ReadSound(pDestination, nSize);
        m_nRead += nRead;
        if (pnRead)
            *pnRead = nRead;
        return S_OK;
    }
    // What was decoded so far: the whole track once it has ended.
    DWORD GetSize() const override { return m_nRead; }
    const SWaveFormat* GetFormat() const override { return m_player.GetSoundFormat(); }
    HRESULT Close() override { return S_OK; }

private:
    CMoviePlayer& m_player;
    DWORD m_nRead = 0;
};
} // namespace

CMovieSoundTrack::CMovieSoundTrack() = default;

CMovieSoundTrack::~CMovieSoundTrack() = default;

bool CMovieSoundTrack::Start(CMoviePlayer& player, CSoundX& sound)
{
    Stop();
    const SWaveFormat* pFormat = player.GetSoundFormat();
    CDirectSound* pDevice = sound.GetDirectSound();
    if (!pFormat || !sound.IsStarted() || !pDevice || !pDevice->HasOutput())
        return false;
    CSound* pSound = nullptr;
    HRESULT hr = sound.CreateStreamingSound(&pSound, MOVIE_SOUND_ID, std::make_unique<CMovieSoundSource>(player),
                                            DSBCAPS_CTRLVOLUME, CSoundManager::GetStreamBlockSize(*pFormat),
                                            SOUND_STREAM_BLOCKS);
    if (FAILED(hr) || !pSound)
        return false;
    m_pSound.reset(pSound);
    // Music switched off still plays, unheard, so that the movie keeps its clock.
    LONG nVolume = sound.IsMusicOn() ? sound.GetMusicVolume() - SOUND_FULL_VOLUME : DSBVOLUME_MIN;
    m_pSound->GetBuffer(0)->SetVolume(std::clamp<LONG>(nVolume, DSBVOLUME_MIN, DSBVOLUME_MAX));
    if (FAILED(m_pSound->Play(0, 0)))
    {
        m_pSound.reset();
        return false;
    }
    return true;
}

void CMovieSoundTrack::Service()
{
    if (m_pSound)
        m_pSound->ServiceStream(false);
}

bool CMovieSoundTrack::IsPlaying() const
{
    return m_pSound && m_pSound->IsPlaying();
}

LONG CMovieSoundTrack::GetPlayedMs() const
{
    if (!m_pSound || !m_pSound->GetSource() || !m_pSound->GetSource()->GetFormat())
        return 0;
    DWORD nBytesPerSecond = m_pSound->GetSource()->GetFormat()->nAvgBytesPerSec;
    if (nBytesPerSecond == 0)
        return 0;
    uint64_t nMs = m_pSound->GetStreamBytesPlayed() * 1000 / nBytesPerSecond;
    return static_cast<LONG>(std::min<uint64_t>(nMs, INT32_MAX));
}

void CMovieSoundTrack::Stop()
{
    m_pSound.reset();
}
