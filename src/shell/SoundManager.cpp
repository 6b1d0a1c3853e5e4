#include "shell/SoundManager.h"

CSoundManager::CSoundManager() = default;

CSoundManager::~CSoundManager() = default;

HRESULT CSoundManager::Init(HWND hWnd, DWORD dwCoopLevel, DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample)
{
    m_pDS.reset();
    if (FAILED(CDirectSound::Create(m_pDS)) || !m_pDS)
    {
        m_pDS.reset();
        return SOUND_PLATFORM_FAILURE;
    }
    if (FAILED(m_pDS->SetCooperativeLevel(hWnd, dwCoopLevel)))
        return SOUND_PLATFORM_FAILURE;
    SetPrimaryFormat(nChannels, nSamplesPerSec, nBitsPerSample);
    return S_OK;
}

HRESULT CSoundManager::SetPrimaryFormat(DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample)
{
    if (!m_pDS)
        return CO_E_NOTINITIALIZED;
    SSoundBufferDesc desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
    std::unique_ptr<CDirectSoundBuffer> pPrimary;
    if (FAILED(m_pDS->CreateSoundBuffer(&desc, pPrimary)))
        return SOUND_PLATFORM_FAILURE;
    SWaveFormat format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(nChannels);
    format.nSamplesPerSec = nSamplesPerSec;
    format.wBitsPerSample = static_cast<WORD>(nBitsPerSample);
    format.nBlockAlign = static_cast<WORD>(nBitsPerSample / 8 * nChannels);
    format.nAvgBytesPerSec = nSamplesPerSec * format.nBlockAlign;
    if (FAILED(pPrimary->SetFormat(&format)))
        return SOUND_PLATFORM_FAILURE;
    return S_OK;
}

HRESULT CSoundManager::CreateSound(CSound** ppSound, int32_t nId, const char* pWaveFileName, DWORD dwCreationFlags,
                                   DWORD nBuffers)
{
    if (!m_pDS)
        return CO_E_NOTINITIALIZED;
    if (!pWaveFileName || !ppSound || nBuffers == 0)
        return E_INVALIDARG;
    auto pReader = std::make_unique<CWavReader>();
    pReader->Open(pWaveFileName);
    if (pReader->GetSize() == 0 || !pReader->GetFormat())
        return E_FAIL;

    SSoundBufferDesc desc;
    desc.dwFlags = dwCreationFlags;
    desc.dwBufferBytes = pReader->GetSize();
    desc.pFormat = pReader->GetFormat();
    std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers(nBuffers);
    HRESULT hr = m_pDS->CreateSoundBuffer(&desc, apBuffers[0]);
    if (FAILED(hr))
        return hr;
    for (DWORD i = 1; i < nBuffers; ++i)
    {
        HRESULT hrDup = m_pDS->DuplicateSoundBuffer(apBuffers[0].get(), apBuffers[i]);
        if (FAILED(hrDup))
            return hrDup;
    }
    *ppSound = new CSound(std::move(apBuffers), desc.dwBufferBytes, std::move(pReader), nId);
    return hr;
}
