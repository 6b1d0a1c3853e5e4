/*
 * Opens the sound device and turns sample sources into CSound objects, held whole in one or more
 * buffers or streamed through a ring. Init has to come first: without a device the other calls
 * that need one return CO_E_NOTINITIALIZED. Buffers, event and source stay in unique_ptrs until a
 * CSound takes them over, so an early return frees them, while the finished CSound is handed out
 * as a raw pointer that the caller must own.
 */
#include "shell/SoundManager.h"

#include <algorithm>

CSoundManager::CSoundManager() = default;

CSoundManager::~CSoundManager() = default;

HRESULT CSoundManager::Init(HWND hWnd, DWORD dwCoopLevel, DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample)
{
    // The old device is released before a new one is requested, and a failed Create leaves the
    // pointer null.
    m_pDS.reset();
    if (FAILED(CDirectSound::Create(m_pDS)) || !m_pDS)
    {
        m_pDS.reset();
        return SOUND_PLATFORM_FAILURE;
    }
    if (FAILED(m_pDS->SetCooperativeLevel(hWnd, dwCoopLevel)))
        return SOUND_PLATFORM_FAILURE;
    // The result is dropped on purpose of the flow: a refused output format does not make Init
    // fail.
    SetPrimaryFormat(nChannels, nSamplesPerSec, nBitsPerSample);
    return S_OK;
}

HRESULT CSoundManager::SetPrimaryFormat(DWORD nChannels, DWORD nSamplesPerSec, DWORD nBitsPerSample)
{
    if (!m_pDS)
        return CO_E_NOTINITIALIZED;
    SSoundBufferDesc desc;
    // DirectSound wants a primary buffer described without size or format; the format follows
    // through SetFormat.
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
    std::unique_ptr<CDirectSoundBuffer> pPrimary;
    if (FAILED(m_pDS->CreateSoundBuffer(&desc, pPrimary)))
        return SOUND_PLATFORM_FAILURE;
    SWaveFormat format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(nChannels);
    format.nSamplesPerSec = nSamplesPerSec;
    format.wBitsPerSample = static_cast<WORD>(nBitsPerSample);
    // Bytes per frame: 16 bits and 2 channels give 16 / 8 * 2 = 4, so 22050 frames a second make
    // 88200 bytes.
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
    // The result of Open is not looked at; the overload below refuses a reader without bytes or
    // format.
    pReader->Open(pWaveFileName);
    return CreateSound(ppSound, nId, std::move(pReader), dwCreationFlags, nBuffers);
}

HRESULT CSoundManager::CreateSound(CSound** ppSound, int32_t nId, std::unique_ptr<CSoundSource> pSource,
                                   DWORD dwCreationFlags, DWORD nBuffers)
{
    if (!m_pDS)
        return CO_E_NOTINITIALIZED;
    if (!pSource || !ppSound || nBuffers == 0)
        return E_INVALIDARG;
    if (pSource->GetSize() == 0 || !pSource->GetFormat())
        return E_FAIL;

    SSoundBufferDesc desc;
    desc.dwFlags = dwCreationFlags;
    // Size and format are read before the source is moved into the CSound, and the format pointer
    // belongs to the source.
    desc.dwBufferBytes = pSource->GetSize();
    desc.pFormat = pSource->GetFormat();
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
    *ppSound = new CSound(std::move(apBuffers), desc.dwBufferBytes, std::move(pSource), nId);
    return hr;
}

DWORD CSoundManager::GetStreamBlockSize(const SWaveFormat& format)
{
    DWORD nFrameBytes = std::max<DWORD>(format.nBlockAlign, 1);
    // At 11025 Hz with 4-byte frames, 500 ms is 22050 bytes, cut to 5512 whole frames or 22048
    // bytes.
    uint64_t nBytes = static_cast<uint64_t>(format.nSamplesPerSec) * nFrameBytes * SOUND_STREAM_BLOCK_MS / 1000;
    return static_cast<DWORD>(std::max<uint64_t>(nBytes / nFrameBytes, 1) * nFrameBytes);
}

HRESULT CSoundManager::CreateStreamingSound(CSound** ppSound, int32_t nId, std::unique_ptr<CSoundSource> pSource,
                                            DWORD dwCreationFlags, DWORD nBlockSize, DWORD nBlocks)
{
    if (!m_pDS)
        return CO_E_NOTINITIALIZED;
    if (!pSource || !ppSound || nBlockSize == 0 || nBlocks == 0 || !pSource->GetFormat())
        return E_INVALIDARG;
    const SWaveFormat* pFormat = pSource->GetFormat();
    // The product is taken in 64 bits so that an oversized ring is refused here and the 32-bit
    // multiplication below cannot wrap.
    if (pFormat->nBlockAlign == 0 || nBlockSize % pFormat->nBlockAlign != 0 ||
        static_cast<uint64_t>(nBlockSize) * nBlocks > UINT32_MAX / 2)
        return E_INVALIDARG;

    SSoundBufferDesc desc;
    desc.dwFlags = dwCreationFlags | DSBCAPS_CTRLPOSITIONNOTIFY;
    desc.dwBufferBytes = nBlockSize * nBlocks;
    desc.pFormat = pFormat;
    std::unique_ptr<CDirectSoundBuffer> pRing;
    HRESULT hr = m_pDS->CreateSoundBuffer(&desc, pRing);
    if (FAILED(hr))
        return hr;
    // One notification at the last byte of each block: the block has been played and may be
    // written again.
    auto pEvent = std::make_unique<CSignalEvent>();
    std::vector<SPositionNotify> aNotifies(nBlocks);
    // Four blocks of 44100 bytes notify at 44099, 88199, 132299 and 176399. Moving pEvent into the
    // CSound later keeps the event's address, so these pointers stay valid.
    for (DWORD i = 0; i < nBlocks; ++i)
        aNotifies[i] = {i * nBlockSize + nBlockSize - 1, pEvent.get()};
    HRESULT hrNotify = pRing->SetNotificationPositions(nBlocks, aNotifies.data());
    if (FAILED(hrNotify))
        return hrNotify;
    *ppSound = new CSound(std::move(pRing), desc.dwBufferBytes, nBlockSize, std::move(pEvent), std::move(pSource), nId);
    return hr;
}
