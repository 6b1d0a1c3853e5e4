/*
 * Builds sound devices and buffers on top of a software mixer: a device owns the link to an
 * installed output, and a buffer with sample data registers its voice with the mixer, which plays
 * from it. Playback calls change that voice under the mixer's mutex. Create starts a thread that
 * opens the output, and it must be joined before the output fields are read or the device goes
 * away. Buffers hold a share of the mixer but only a plain pointer to the device. Duplicates share
 * one sample block, so writing through one changes what the others play.
 */
#include "platform/DirectSound.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
// Atomic because OpenOutput reads both values on the opening thread while another thread may be
// setting them.
std::atomic<bool> g_bSoundOutputEnabled{true};
std::atomic<const SSoundOutput*> g_pSoundOutput{nullptr};
} // namespace

void PLAT_SetSoundOutputEnabled(bool bEnabled)
{
    g_bSoundOutputEnabled = bEnabled;
}

void PLAT_SetSoundOutput(const SSoundOutput* pOutput)
{
    g_pSoundOutput = pOutput;
}

// ---- the device ----

CDirectSound::CDirectSound() : m_pMixer(std::make_shared<CSoundMixer>()) {}

CDirectSound::~CDirectSound()
{
    // Closes the output while m_pMixer still holds the mixer whose plain pointer the output was
    // given. It also joins the opening thread: destroying a std::thread that is still joinable
    // ends the program.
    CloseOutput();
}

HRESULT CDirectSound::Create(std::unique_ptr<CDirectSound>& pOut)
{
    // The answer is S_OK before the opening has a result, so a missing output is never an error
    // here; HasOutput tells later.
    pOut.reset(new CDirectSound());
    CDirectSound* pDevice = pOut.get();
    // The thread captures the device's own address, not pOut, so the caller may move the
    // unique_ptr while the output is still opening.
    pDevice->m_opening = std::thread(
        [pDevice]
        {
            pDevice->OpenOutput();
            const SSoundOutput* pOutput = pDevice->m_pOutput;
            if (pOutput && pOutput->pEndOpeningThread)
                pOutput->pEndOpeningThread();
        });
    return S_OK;
}

void CDirectSound::FinishOpening() const
{
    // The thread is joinable until the first join, so later calls return at once. The join also
    // makes the thread's writes to m_pOutput and m_nDeviceId visible to the caller. An output's
    // pOpen must not come back here through the device, since a thread cannot join itself.
    if (m_opening.joinable())
        m_opening.join();
}

void CDirectSound::OpenOutput()
{
    // The chosen output is kept in m_pOutput so that CloseOutput closes with the same one that
    // opened, even if another has been installed since. A null output leaves the id at 0, which
    // means nothing is open.
    m_pOutput = g_bSoundOutputEnabled ? g_pSoundOutput.load() : nullptr;
    m_nDeviceId = m_pOutput ? m_pOutput->pOpen(m_pMixer.get()) : 0;
}

void CDirectSound::CloseOutput()
{
    FinishOpening();
    if (m_nDeviceId != 0)
        m_pOutput->pClose(m_nDeviceId);
    // Clearing the id makes a second call harmless: after SetOutputFormat has closed the output,
    // the destructor does not close it again.
    m_nDeviceId = 0;
}

void CDirectSound::SetOutputFormat(DWORD nChannels, DWORD nSamplesPerSec)
{
    // The device opened in the mixer's format: setting that format again (start-up does) keeps it
    // open, instead of closing and opening the audio device once more.
    CSoundMixer& mixer = *m_pMixer;
    // A channel count other than 1 compares as stereo, and a rate of 0 never takes this shortcut.
    // It returns without waiting for the opening thread, which matters when start-up sets the same
    // format.
    if (mixer.GetOutputChannels() == (nChannels == 1 ? 1u : 2u) && nSamplesPerSec != 0 &&
        mixer.GetOutputRate() == nSamplesPerSec)
        return;
    FinishOpening();
    // Taken after the join and before CloseOutput resets the id. A device that was silent
    // therefore stays silent and only its mixer changes format.
    bool bReopen = m_nDeviceId != 0;
    CloseOutput();
    // The format changes while no output is pulling frames. OpenOutput then runs on the calling
    // thread and reads the installed output anew, so one switched off in the meantime is not
    // opened again.
    m_pMixer->SetOutputFormat(nChannels, nSamplesPerSec);
    if (bReopen)
        OpenOutput();
}

HRESULT CDirectSound::SetCooperativeLevel(void* /*pWindow*/, DWORD /*dwLevel*/)
{
    return S_OK;
}

HRESULT CDirectSound::CreateSoundBuffer(const SSoundBufferDesc* pDesc, std::unique_ptr<CDirectSoundBuffer>& pOut)
{
    if (!pDesc)
        return DSERR_INVALIDPARAM;
    if (pDesc->dwFlags & DSBCAPS_PRIMARYBUFFER)
    {
        // A primary buffer carries no samples: it is made without data, adds no voice to the
        // mixer, and refuses Play and Lock. Its format is set later through SetFormat.
        if (pDesc->dwBufferBytes != 0 || pDesc->pFormat)
            return DSERR_INVALIDPARAM;
        pOut.reset(new CDirectSoundBuffer(m_pMixer, this, pDesc->dwFlags, nullptr));
        return S_OK;
    }
    const SWaveFormat* pFormat = pDesc->pFormat;
    // Later code relies on these checks: positions are divided by nBlockAlign, and GetSize returns
    // 0 only for a buffer without data.
    if (!pFormat || pDesc->dwBufferBytes == 0 || pFormat->wFormatTag != WAVE_FORMAT_PCM || pFormat->nBlockAlign == 0 ||
        (pFormat->wBitsPerSample != 8 && pFormat->wBitsPerSample != 16) ||
        (pFormat->nChannels != 1 && pFormat->nChannels != 2) || pFormat->nSamplesPerSec == 0)
        return DSERR_INVALIDPARAM;
    auto pData = std::make_shared<SSoundData>();
    pData->format = *pFormat;
    // Eight-bit PCM is unsigned with its middle at 128, while 16-bit PCM is signed with its middle
    // at 0. A new buffer therefore plays as silence until it is filled.
    BYTE bSilence = pFormat->wBitsPerSample == 8 ? 128 : 0;
    pData->bytes.assign(pDesc->dwBufferBytes, bSilence);
    pOut.reset(new CDirectSoundBuffer(m_pMixer, this, pDesc->dwFlags, std::move(pData)));
    return S_OK;
}

HRESULT CDirectSound::DuplicateSoundBuffer(CDirectSoundBuffer* pOriginal, std::unique_ptr<CDirectSoundBuffer>& pOut)
{
    // A primary buffer has no sample block to share, so it cannot be duplicated. The copy takes
    // the original's flags and block; volume, pan, position and notification points are not
    // carried over.
    if (!pOriginal || !pOriginal->m_voice.pData)
        return DSERR_INVALIDPARAM;
    pOut.reset(new CDirectSoundBuffer(m_pMixer, this, pOriginal->m_dwFlags, pOriginal->m_voice.pData));
    return S_OK;
}

// ---- the buffers ----

CDirectSoundBuffer::CDirectSoundBuffer(std::shared_ptr<CSoundMixer> pMixer, CDirectSound* pDevice, DWORD dwFlags,
                                       std::shared_ptr<SSoundData> pData)
    : m_pMixer(std::move(pMixer)), m_pDevice(pDevice), m_dwFlags(dwFlags)
{
    // The data must be in place before AddVoice, which hands the mixer the address of m_voice. The
    // buffer must stay at that address until its destructor removes the voice.
    m_voice.pData = std::move(pData);
    if (m_voice.pData)
        m_pMixer->AddVoice(&m_voice);
}

CDirectSoundBuffer::~CDirectSoundBuffer()
{
    if (m_voice.pData)
        m_pMixer->RemoveVoice(&m_voice);
}

DWORD CDirectSoundBuffer::GetSize() const
{
    return m_voice.pData ? static_cast<DWORD>(m_voice.pData->bytes.size()) : 0;
}

HRESULT CDirectSoundBuffer::GetStatus(DWORD* pStatus)
{
    if (!pStatus)
        return DSERR_INVALIDPARAM;
    // The lock keeps the playing and looping flags from changing between the reads. Looping is
    // reported only together with playing, so a stopped buffer that last looped shows neither bit.
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    DWORD dwStatus = 0;
    if (m_voice.bPlaying)
        dwStatus |= DSBSTATUS_PLAYING | (m_voice.bLooping ? DSBSTATUS_LOOPING : 0);
    if (m_bLost)
        dwStatus |= DSBSTATUS_BUFFERLOST;
    *pStatus = dwStatus;
    return S_OK;
}

HRESULT CDirectSoundBuffer::Play(DWORD nReserved, DWORD /*nPriority*/, DWORD dwFlags)
{
    if (nReserved != 0 || !m_voice.pData)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    if (m_bLost)
        return DSERR_BUFFERLOST;
    // The position is left alone: Play resumes where Stop left off, and on a buffer already
    // playing it only changes the looping. To start from the top, call SetCurrentPosition(0)
    // first.
    m_voice.bLooping = (dwFlags & DSBPLAY_LOOPING) != 0;
    m_voice.bPlaying = true;
    return S_OK;
}

HRESULT CDirectSoundBuffer::Stop()
{
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    m_voice.bPlaying = false;
    return S_OK;
}

HRESULT CDirectSoundBuffer::SetCurrentPosition(DWORD nPosition)
{
    if (!m_voice.pData)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    // A position equal to the size is accepted and stands for the end of the data.
    if (nPosition > m_voice.pData->bytes.size())
        return DSERR_INVALIDPARAM;
    // The whole frame number sits above 16 low bits, which are cleared here. With 4-byte frames,
    // byte 10 becomes frame 2, stored as 131072, and GetCurrentPosition then reports byte 8.
    m_voice.nFramePos = static_cast<uint64_t>(nPosition / m_voice.pData->format.nBlockAlign) << 16;
    return S_OK;
}

HRESULT CDirectSoundBuffer::GetCurrentPosition(DWORD* pPlay, DWORD* pWrite)
{
    if (!m_voice.pData)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    uint64_t nBytes = (m_voice.nFramePos >> 16) * m_voice.pData->format.nBlockAlign;
    // Limited to the buffer's size, so a voice that has run past its last frame reports the end.
    DWORD nPosition = static_cast<DWORD>(std::min<uint64_t>(nBytes, m_voice.pData->bytes.size()));
    if (pPlay)
        *pPlay = nPosition;
    if (pWrite)
        *pWrite = nPosition;
    return S_OK;
}

HRESULT CDirectSoundBuffer::SetVolume(LONG nVolume)
{
    // The control flag is tested before the range, so a buffer made without volume control answers
    // DSERR_CONTROLUNAVAIL whatever the value. SetPan keeps the same order.
    if (!(m_dwFlags & DSBCAPS_CTRLVOLUME))
        return DSERR_CONTROLUNAVAIL;
    if (nVolume < DSBVOLUME_MIN || nVolume > DSBVOLUME_MAX)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    m_voice.nVolume = nVolume;
    return S_OK;
}

HRESULT CDirectSoundBuffer::GetVolume(LONG* pVolume)
{
    if (!pVolume)
        return DSERR_INVALIDPARAM;
    if (!(m_dwFlags & DSBCAPS_CTRLVOLUME))
        return DSERR_CONTROLUNAVAIL;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    *pVolume = m_voice.nVolume;
    return S_OK;
}

HRESULT CDirectSoundBuffer::SetPan(LONG nPan)
{
    if (!(m_dwFlags & DSBCAPS_CTRLPAN))
        return DSERR_CONTROLUNAVAIL;
    if (nPan < DSBPAN_LEFT || nPan > DSBPAN_RIGHT)
        return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    m_voice.nPan = nPan;
    return S_OK;
}

HRESULT CDirectSoundBuffer::GetPan(LONG* pPan)
{
    if (!pPan)
        return DSERR_INVALIDPARAM;
    if (!(m_dwFlags & DSBCAPS_CTRLPAN))
        return DSERR_CONTROLUNAVAIL;
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    *pPan = m_voice.nPan;
    return S_OK;
}

HRESULT CDirectSoundBuffer::SetFormat(const SWaveFormat* pFormat)
{
    if (!(m_dwFlags & DSBCAPS_PRIMARYBUFFER) || !pFormat || pFormat->wFormatTag != WAVE_FORMAT_PCM ||
        (pFormat->nChannels != 1 && pFormat->nChannels != 2) || pFormat->nSamplesPerSec == 0)
        return DSERR_INVALIDPARAM;
    // Reached through the plain device pointer, so the device must still exist. The mixer's mutex
    // is not held here, because the call may wait for the opening thread and close the output.
    m_pDevice->SetOutputFormat(pFormat->nChannels, pFormat->nSamplesPerSec);
    return S_OK;
}

HRESULT CDirectSoundBuffer::Lock(DWORD nOffset, DWORD nBytes, void** ppPart1, DWORD* pnPart1, void** ppPart2,
                                 DWORD* pnPart2, DWORD /*dwFlags*/)
{
    DWORD nSize = GetSize();
    if (!ppPart1 || !pnPart1 || m_bLocked || nSize == 0 || nOffset >= nSize || nBytes == 0 || nBytes > nSize)
        return DSERR_INVALIDPARAM;
    if (m_bLost)
        return DSERR_BUFFERLOST;
    // The part up to the buffer's end comes first and the rest wraps to the start. In a 100-byte
    // buffer, 50 bytes from offset 80 give parts of 20 and 30.
    DWORD nFirst = std::min(nBytes, nSize - nOffset);
    DWORD nSecond = nBytes - nFirst;
    if (nSecond && (!ppPart2 || !pnPart2))
        return DSERR_INVALIDPARAM;
    {
        std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
        const std::vector<BYTE>& bytes = m_voice.pData->bytes;
        // Both parts lie back to back in one copy, so the mixer can go on playing the old samples
        // while the caller writes, and the mutex is held only for the copying.
        m_aLockCopy.assign(bytes.begin() + nOffset, bytes.begin() + nOffset + nFirst);
        m_aLockCopy.insert(m_aLockCopy.end(), bytes.begin(), bytes.begin() + nSecond);
    }
    m_nLockOffset = nOffset;
    m_bLocked = true;
    *ppPart1 = m_aLockCopy.data();
    *pnPart1 = nFirst;
    if (ppPart2)
        *ppPart2 = nSecond ? m_aLockCopy.data() + nFirst : nullptr;
    if (pnPart2)
        *pnPart2 = nSecond;
    return S_OK;
}

HRESULT CDirectSoundBuffer::Unlock(void* pPart1, DWORD nPart1, void* /*pPart2*/, DWORD nPart2)
{
    // The first pointer must be the one Lock gave. The second is ignored, because its bytes are
    // taken right after the first nPart1 of the copy; when there is a second part, nPart1 must be
    // the length Lock returned. A refused call leaves the buffer locked.
    if (!m_bLocked || pPart1 != m_aLockCopy.data() || static_cast<size_t>(nPart1) + nPart2 > m_aLockCopy.size())
        return DSERR_INVALIDPARAM;
    {
        std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
        std::vector<BYTE>& bytes = m_voice.pData->bytes;
        std::copy(m_aLockCopy.begin(), m_aLockCopy.begin() + nPart1, bytes.begin() + m_nLockOffset);
        std::copy(m_aLockCopy.begin() + nPart1, m_aLockCopy.begin() + nPart1 + nPart2, bytes.begin());
    }
    m_bLocked = false;
    m_aLockCopy.clear();
    return S_OK;
}

HRESULT CDirectSoundBuffer::Restore()
{
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    // Only the mark is cleared: the samples were never dropped, and the buffer stays stopped until
    // Play is called.
    m_bLost = false;
    return S_OK;
}

HRESULT CDirectSoundBuffer::SetNotificationPositions(DWORD nCount, const SPositionNotify* pNotifies)
{
    if (!(m_dwFlags & DSBCAPS_CTRLPOSITIONNOTIFY))
        return DSERR_CONTROLUNAVAIL;
    if (!m_voice.pData || (nCount && !pNotifies))
        return DSERR_INVALIDPARAM;
    DWORD nSize = GetSize();
    WORD nBlockAlign = m_voice.pData->format.nBlockAlign;
    // The new list is built aside, so one bad entry returns with the old points untouched. A count
    // of 0 clears them.
    std::vector<SMixNotify> aNotifies;
    for (DWORD i = 0; i < nCount; ++i)
    {
        if (pNotifies[i].dwOffset >= nSize || !pNotifies[i].pEvent || nBlockAlign == 0)
            return DSERR_INVALIDPARAM;
        // Points are kept in whole frames, rounded down: with 4-byte frames, byte 1026 becomes
        // frame 256.
        aNotifies.push_back({pNotifies[i].dwOffset / nBlockAlign, pNotifies[i].pEvent});
    }
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    if (m_voice.bPlaying)
        return DSERR_INVALIDCALL;
    m_voice.aNotifies = std::move(aNotifies);
    return S_OK;
}

void CDirectSoundBuffer::MarkLost()
{
    std::lock_guard<std::mutex> lock(m_pMixer->GetMutex());
    m_bLost = true;
    m_voice.bPlaying = false;
}
