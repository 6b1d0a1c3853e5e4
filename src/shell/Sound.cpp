/*
 * Plays sounds through DirectSound buffers, either from buffers filled once or as a stream through
 * one ring that is refilled block by block from its source. For a stream, Play starts the ring and
 * ServiceStream must then be called again and again, answering the notify event's signals with
 * RefillStream. The write offset, the last play position and the count of bytes played tie the
 * source to the ring, and RestartStream sets them back together with the ring's contents.
 * CSoundList looks sounds up by id and removes them.
 */
#include "shell/Sound.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace
{
// A buffer that keeps answering "lost" is given up after this many restores, not waited for forever.
constexpr int MAX_RESTORE_ATTEMPTS = 100;
} // namespace

CSound::CSound(std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers, DWORD nBufferSize,
               std::unique_ptr<CSoundSource> pReader, int32_t nId)
    : m_apBuffers(std::move(apBuffers)), m_nBufferSize(nBufferSize), m_pReader(std::move(pReader)), m_nId(nId)
{
    // Filled without repeating, so a sound shorter than the buffer is followed by silence.
    if (!m_apBuffers.empty())
        FillBuffer(m_apBuffers[0].get(), false);
    for (auto& pBuffer : m_apBuffers)
        if (pBuffer)
            pBuffer->SetCurrentPosition(0);
}

CSound::CSound(std::unique_ptr<CDirectSoundBuffer> pRing, DWORD nRingSize, DWORD nNotifySize,
               std::unique_ptr<CSignalEvent> pNotifyEvent, std::unique_ptr<CSoundSource> pReader, int32_t nId)
    : m_pNotifyEvent(std::move(pNotifyEvent)), m_nBufferSize(nRingSize), m_pReader(std::move(pReader)), m_nId(nId),
      m_nNotifySize(nNotifySize)
{
    // The ring must be in the list before RestartStream, which fetches it as buffer 0. The notify
    // event must exist as well, because the restart resets it.
    m_apBuffers.push_back(std::move(pRing));
    RestartStream();
}

CSound::~CSound()
{
    // Clearing here releases the buffers while the notify event still exists, since members are
    // destroyed only after this body.
    m_apBuffers.clear();
    if (m_pReader)
        m_pReader->Close();
}

CDirectSoundBuffer* CSound::GetBuffer(DWORD nIndex) const
{
    return nIndex < m_apBuffers.size() ? m_apBuffers[nIndex].get() : nullptr;
}

CDirectSoundBuffer* CSound::FindIdleBuffer()
{
    if (m_apBuffers.empty())
        return nullptr;
    for (const auto& pBuffer : m_apBuffers)
    {
        DWORD dwStatus = 0;
        if (pBuffer && SUCCEEDED(pBuffer->GetStatus(&dwStatus)) && !(dwStatus & DSBSTATUS_PLAYING))
            return pBuffer.get();
    }
    // With no idle buffer the busy ones are taken in turn: of three, the calls get 0, 1, 2 and
    // then 0 again.
    CDirectSoundBuffer* pTaken = m_apBuffers[m_nNextTakenBuffer % m_apBuffers.size()].get();
    m_nNextTakenBuffer = (m_nNextTakenBuffer + 1) % m_apBuffers.size();
    return pTaken;
}

// Gives 1, a success code, when the buffer was not lost, so only pbRestored tells whether its
// contents are gone. Restoring brings back the memory but not the sound data; the caller must fill
// it again.
HRESULT CSound::RestoreLostBuffer(CDirectSoundBuffer* pBuffer, bool* pbRestored)
{
    if (!pBuffer)
        return CO_E_NOTINITIALIZED;
    if (pbRestored)
        *pbRestored = false;
    DWORD dwStatus = 0;
    if (FAILED(pBuffer->GetStatus(&dwStatus)))
        return SOUND_PLATFORM_FAILURE;
    if (!(dwStatus & DSBSTATUS_BUFFERLOST))
        return 1;
    for (int nAttempt = 0; nAttempt < MAX_RESTORE_ATTEMPTS; ++nAttempt)
    {
        // A round that finds the buffer still lost sleeps 10 ms, so 100 rounds hold the calling
        // thread for about a second.
        if (pBuffer->Restore() == DSERR_BUFFERLOST)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (SUCCEEDED(pBuffer->Restore()))
        {
            if (pbRestored)
                *pbRestored = true;
            return S_OK;
        }
    }
    return SOUND_PLATFORM_FAILURE;
}

BYTE CSound::GetSilence() const
{
    const SWaveFormat* pFormat = m_pReader ? m_pReader->GetFormat() : nullptr;
    // 8-bit samples are unsigned with their middle at 128, wider ones are signed around 0.
    return pFormat && pFormat->wBitsPerSample == 8 ? 128 : 0;
}

// Looped, a 100-byte source asked for 250 bytes gives 100, 100 and 50 with a rewind between them,
// and the next call goes on from byte 50. Not looped, it returns 100 and the caller fills the
// rest.
DWORD CSound::ReadLooping(BYTE* pDestination, DWORD nBytes, bool bLooped)
{
    DWORD nFilled = 0;
    bool bJustRewound = false;
    for (;;)
    {
        DWORD nRead = 0;
        m_pReader->Read(pDestination + nFilled, nBytes - nFilled, &nRead);
        nFilled += nRead;
        // A source that gives nothing even from its start would repeat for ever.
        if (nFilled >= nBytes || !bLooped || (nRead == 0 && bJustRewound))
            return nFilled;
        bJustRewound = SUCCEEDED(m_pReader->Rewind());
        if (!bJustRewound)
            return nFilled;
    }
}

HRESULT CSound::FillBuffer(CDirectSoundBuffer* pBuffer, bool bRepeatIfShort)
{
    if (!pBuffer || !m_pReader)
        return CO_E_NOTINITIALIZED;
    // A lost buffer cannot be locked, so it is restored first.
    RestoreLostBuffer(pBuffer, nullptr);
    void* pLocked = nullptr;
    DWORD nLocked = 0;
    if (FAILED(pBuffer->Lock(0, m_nBufferSize, &pLocked, &nLocked, nullptr, nullptr, 0)))
        return SOUND_PLATFORM_FAILURE;
    BYTE* pBytes = static_cast<BYTE*>(pLocked);
    m_pReader->Rewind();
    DWORD nFilled = ReadLooping(pBytes, nLocked, bRepeatIfShort);
    if (nFilled < nLocked)
        memset(pBytes + nFilled, GetSilence(), nLocked - nFilled);
    pBuffer->Unlock(pLocked, nLocked, nullptr, 0);
    return S_OK;
}

HRESULT CSound::Play(DWORD nPriority, DWORD dwFlags)
{
    if (m_apBuffers.empty())
        return CO_E_NOTINITIALIZED;
    if (IsStream())
    {
        m_bStreamLooping = (dwFlags & DSBPLAY_LOOPING) != 0;
        // Contents just laid down by RestartStream are played as they are. After a stop the stream
        // begins again from its start, and while it is playing only the looping flag changes.
        if (!IsPlaying() && !m_bStreamFresh)
            RestartStream();
        m_bStreamFresh = false;
        // The ring always loops on the device; the refills decide what it plays.
        return m_apBuffers[0]->Play(0, nPriority, DSBPLAY_LOOPING);
    }
    CDirectSoundBuffer* pBuffer = FindIdleBuffer();
    if (!pBuffer)
        return SOUND_PLATFORM_FAILURE;
    bool bRestored = false;
    RestoreLostBuffer(pBuffer, &bRestored);
    if (bRestored)
    {
        FillBuffer(pBuffer, false);
        Rewind();
    }
    return pBuffer->Play(0, nPriority, dwFlags);
}

HRESULT CSound::Stop()
{
    // Results are joined by OR: one failure makes the whole a failure, though two different codes
    // may merge into one that names neither.
    HRESULT hr = S_OK;
    for (auto& pBuffer : m_apBuffers)
        if (pBuffer)
            hr |= pBuffer->Stop();
    return hr;
}

HRESULT CSound::Rewind()
{
    if (IsStream())
    {
        RestartStream(); // a stream rewinds its source, not only its ring
        return S_OK;
    }
    HRESULT hr = S_OK;
    for (auto& pBuffer : m_apBuffers)
        if (pBuffer)
            hr |= pBuffer->SetCurrentPosition(0);
    return hr;
}

bool CSound::IsPlaying() const
{
    for (const auto& pBuffer : m_apBuffers)
    {
        DWORD dwStatus = 0;
        if (pBuffer && SUCCEEDED(pBuffer->GetStatus(&dwStatus)) && (dwStatus & DSBSTATUS_PLAYING))
            return true;
    }
    return false;
}

int32_t CSound::GetPlayPercent() const
{
    if (IsStream())
    {
        DWORD nSize = m_pReader ? m_pReader->GetSize() : 0;
        // The remainder brings a looping stream back into one pass: 500 bytes played of a 200-byte
        // source give 100 * 100 / 200 = 50. Exactly one full pass reads as 0.
        return nSize ? static_cast<int32_t>(GetStreamBytesPlayed() % nSize * 100 / nSize) : 0;
    }
    if (m_apBuffers.empty() || !m_apBuffers[0] || m_nBufferSize == 0)
        return 0;
    DWORD nPlay = 0;
    m_apBuffers[0]->GetCurrentPosition(&nPlay, nullptr);
    // Widened first, since a position above about 42 million would overflow 32 bits when
    // multiplied by 100.
    return static_cast<int32_t>(static_cast<uint64_t>(nPlay) * 100 / m_nBufferSize);
}

// ---- streaming ----

void CSound::RestartStream()
{
    CDirectSoundBuffer* pRing = GetBuffer(0);
    if (!pRing || !m_pReader)
        return;
    FillBuffer(pRing, m_bStreamLooping);
    pRing->SetCurrentPosition(0);
    // The ring is full and plays from 0, so the first block to be refilled is the first one
    // played.
    m_nNextWriteOffset = 0;
    m_nLastPlayPosition = 0;
    m_nBytesPlayed = 0;
    m_bFillWithSilence = false;
    m_bStreamFresh = true;
    // Signals left from the earlier run would bring refills over blocks not yet played.
    m_pNotifyEvent->Reset();
}

DWORD CSound::BytesPlayedSince(DWORD nLastPosition, DWORD nPosition) const
{
    // In a ring of 1000 bytes, going from 900 to 100 counts 1000 - 900 + 100 = 200. Whole laps
    // between the two positions cannot be seen, so it must be asked at least once per lap.
    return nPosition >= nLastPosition ? nPosition - nLastPosition : m_nBufferSize - nLastPosition + nPosition;
}

uint64_t CSound::GetStreamBytesPlayed() const
{
    CDirectSoundBuffer* pRing = GetBuffer(0);
    DWORD nPosition = m_nLastPlayPosition;
    if (!IsStream() || !pRing || FAILED(pRing->GetCurrentPosition(&nPosition, nullptr)))
        return m_nBytesPlayed;
    // Adds the way played since the last refill without storing it; only RefillStream moves the
    // count on.
    return m_nBytesPlayed + BytesPlayedSince(m_nLastPlayPosition, nPosition);
}

HRESULT CSound::RefillStream(bool bLooped)
{
    CDirectSoundBuffer* pRing = GetBuffer(0);
    if (!IsStream() || !pRing || !m_pReader || m_nNotifySize == 0)
        return CO_E_NOTINITIALIZED;
    bool bRestored = false;
    RestoreLostBuffer(pRing, &bRestored);
    if (bRestored)
    {
        RestartStream();
        return S_OK;
    }
    void* pPart1 = nullptr;
    void* pPart2 = nullptr;
    DWORD nPart1 = 0, nPart2 = 0;
    if (FAILED(pRing->Lock(m_nNextWriteOffset, m_nNotifySize, &pPart1, &nPart1, &pPart2, &nPart2, 0)))
        return SOUND_PLATFORM_FAILURE;
    if (nPart2 != 0)
    {
        pRing->Unlock(pPart1, nPart1, pPart2, nPart2);
        return E_UNEXPECTED; // blocks divide the ring: a block never wraps
    }
    BYTE* pBytes = static_cast<BYTE*>(pPart1);
    // Once the source has run out, later blocks are silence and the reader is left alone until
    // RestartStream clears the flag.
    DWORD nFilled = m_bFillWithSilence ? 0 : ReadLooping(pBytes, nPart1, bLooped);
    if (nFilled < nPart1)
    {
        memset(pBytes + nFilled, GetSilence(), nPart1 - nFilled);
        m_bFillWithSilence = true;
    }
    pRing->Unlock(pPart1, nPart1, nullptr, 0);

    DWORD nPosition = m_nLastPlayPosition;
    if (SUCCEEDED(pRing->GetCurrentPosition(&nPosition, nullptr)))
    {
        m_nBytesPlayed += BytesPlayedSince(m_nLastPlayPosition, nPosition);
        m_nLastPlayPosition = nPosition;
    }
    // The ring loops on the device and would never end by itself. Blocks are filled ahead of
    // playing, so the stop waits until the played count reaches the source's size and the tail has
    // been heard.
    if (m_bFillWithSilence && m_nBytesPlayed >= m_pReader->GetSize())
        pRing->Stop();
    // With a ring of 4000 and blocks of 1000 the offsets run 0, 1000, 2000, 3000 and back to 0.
    m_nNextWriteOffset = (m_nNextWriteOffset + nPart1) % m_nBufferSize;
    return S_OK;
}

int32_t CSound::ServiceStream(bool bLooped)
{
    if (!IsStream())
        return 0;
    // At most one refill per block of the ring: more would write over what is still to play.
    int32_t nRefills = 0;
    int32_t nBlocks = m_nNotifySize ? static_cast<int32_t>(m_nBufferSize / m_nNotifySize) : 0;
    while (nRefills < nBlocks && m_pNotifyEvent->Wait(0))
    {
        if (FAILED(RefillStream(bLooped)))
            break;
        ++nRefills;
    }
    if (nRefills == nBlocks)
        m_pNotifyEvent->Reset(); // the ring was lapped while nobody refilled: older signals are stale
    return nRefills;
}

CSound* CSoundList::Find(int32_t nId) const
{
    for (const auto& pSound : m_apSounds)
        if (pSound->GetId() == nId)
            return pSound.get();
    return nullptr;
}

void CSoundList::Delete(CSound* pSound)
{
    for (auto it = m_apSounds.begin(); it != m_apSounds.end(); ++it)
        if (it->get() == pSound)
        {
            // The list gives up the sound here, so pointers got from Find must not be used
            // afterwards. The loop must end at once because the erase invalidates its iterator; a
            // pointer not in the list changes nothing.
            m_apSounds.erase(it);
            return;
        }
}
