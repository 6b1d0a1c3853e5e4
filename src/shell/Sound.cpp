#include "shell/Sound.h"

#include "foundation/RandStream.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace
{
// A buffer that keeps answering "lost" is given up after this many restores, not waited for forever.
constexpr int MAX_RESTORE_ATTEMPTS = 100;
} // namespace

CSound::CSound(std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers, DWORD nBufferSize,
               std::unique_ptr<CWavReader> pReader, int32_t nId)
    : m_apBuffers(std::move(apBuffers)), m_nBufferSize(nBufferSize), m_pReader(std::move(pReader)), m_nId(nId)
{
    if (!m_apBuffers.empty())
        FillBuffer(m_apBuffers[0].get(), false);
    for (auto& pBuffer : m_apBuffers)
        if (pBuffer)
            pBuffer->SetCurrentPosition(0);
}

CSound::~CSound()
{
    m_apBuffers.clear();
    if (m_pReader)
        m_pReader->Close();
}

CDirectSoundBuffer* CSound::GetBuffer(DWORD nIndex) const
{
    return nIndex < m_apBuffers.size() ? m_apBuffers[nIndex].get() : nullptr;
}

CDirectSoundBuffer* CSound::FindIdleBuffer() const
{
    if (m_apBuffers.empty())
        return nullptr;
    for (const auto& pBuffer : m_apBuffers)
    {
        DWORD dwStatus = 0;
        if (pBuffer && SUCCEEDED(pBuffer->GetStatus(&dwStatus)) && !(dwStatus & DSBSTATUS_PLAYING))
            return pBuffer.get();
    }
    int32_t nCount = static_cast<int32_t>(m_apBuffers.size());
    return m_apBuffers[MATH_RandomInRange(0, nCount - 1, 1, __FILE__, __LINE__)].get();
}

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

HRESULT CSound::FillBuffer(CDirectSoundBuffer* pBuffer, bool bRepeatIfShort)
{
    if (!pBuffer || !m_pReader)
        return CO_E_NOTINITIALIZED;
    RestoreLostBuffer(pBuffer, nullptr);
    void* pLocked = nullptr;
    DWORD nLocked = 0;
    if (FAILED(pBuffer->Lock(0, m_nBufferSize, &pLocked, &nLocked, nullptr, nullptr, 0)))
        return SOUND_PLATFORM_FAILURE;
    BYTE* pBytes = static_cast<BYTE*>(pLocked);
    const SWaveFormat* pFormat = m_pReader->GetFormat();
    BYTE bSilence = pFormat && pFormat->wBitsPerSample == 8 ? 128 : 0;
    m_pReader->Rewind();
    DWORD nRead = 0;
    m_pReader->Read(pBytes, nLocked, &nRead);
    if (nRead == 0)
        memset(pBytes, bSilence, nLocked);
    else if (nRead < nLocked)
    {
        if (bRepeatIfShort)
        {
            DWORD nFilled = nRead;
            while (nFilled < nLocked)
            {
                m_pReader->Rewind();
                DWORD nMore = 0;
                m_pReader->Read(pBytes + nFilled, nLocked - nFilled, &nMore);
                if (nMore == 0)
                    break; // nothing more to repeat: leave the rest silent
                nFilled += nMore;
            }
            if (nFilled < nLocked)
                memset(pBytes + nFilled, bSilence, nLocked - nFilled);
        }
        else
            memset(pBytes + nRead, bSilence, nLocked - nRead);
    }
    pBuffer->Unlock(pLocked, nLocked, nullptr, 0);
    return S_OK;
}

HRESULT CSound::Play(DWORD nPriority, DWORD dwFlags)
{
    if (m_apBuffers.empty())
        return CO_E_NOTINITIALIZED;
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
    HRESULT hr = S_OK;
    for (auto& pBuffer : m_apBuffers)
        if (pBuffer)
            hr |= pBuffer->Stop();
    return hr;
}

HRESULT CSound::Rewind()
{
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
    if (m_apBuffers.empty() || !m_apBuffers[0] || m_nBufferSize == 0)
        return 0;
    DWORD nPlay = 0;
    m_apBuffers[0]->GetCurrentPosition(&nPlay, nullptr);
    return static_cast<int32_t>(static_cast<uint64_t>(nPlay) * 100 / m_nBufferSize);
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
            m_apSounds.erase(it);
            return;
        }
}
