// One sound loaded whole into one or more device buffers (the first and its duplicates, sharing
// its samples), and the list of sounds the sound manager keeps.
#pragma once

#include "platform/DirectSound.h"
#include "shell/WavReader.h"

#include <list>
#include <memory>
#include <vector>

class CSound
{
public:
    // Takes the buffers and the reader; fills the first buffer with the whole sound and sets every
    // buffer to its start.
    CSound(std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers, DWORD nBufferSize,
           std::unique_ptr<CWavReader> pReader, int32_t nId);
    virtual ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    CDirectSoundBuffer* GetBuffer(DWORD nIndex) const;
    // The first buffer that is not playing; when all play, one drawn from the looks' random stream.
    CDirectSoundBuffer* FindIdleBuffer() const;
    // 1 when the buffer was not lost; 0 once restored (*pbRestored set).
    HRESULT RestoreLostBuffer(CDirectSoundBuffer* pBuffer, bool* pbRestored);
    HRESULT FillBuffer(CDirectSoundBuffer* pBuffer, bool bRepeatIfShort);
    HRESULT Play(DWORD nPriority, DWORD dwFlags);
    HRESULT Stop();
    HRESULT Rewind();
    bool IsPlaying() const;
    // The first buffer's play position in percent of its size.
    int32_t GetPlayPercent() const;

    int32_t GetId() const { return m_nId; }
    DWORD GetBufferCount() const { return static_cast<DWORD>(m_apBuffers.size()); }
    DWORD GetBufferSize() const { return m_nBufferSize; }

private:
    std::vector<std::unique_ptr<CDirectSoundBuffer>> m_apBuffers;
    DWORD m_nBufferSize = 0;
    std::unique_ptr<CWavReader> m_pReader;
    int32_t m_nId = 0;
};

// Sounds in the order they were added; deleting the list deletes them.
class CSoundList
{
public:
    CSoundList() = default;
    virtual ~CSoundList() = default;
    CSoundList(const CSoundList&) = delete;
    CSoundList& operator=(const CSoundList&) = delete;

    void Add(std::unique_ptr<CSound> pSound) { m_apSounds.push_back(std::move(pSound)); }
    // The first sound of the id, or null.
    CSound* Find(int32_t nId) const;
    // Deletes the sound when the list holds it.
    void Delete(CSound* pSound);
    void DeleteAll() { m_apSounds.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_apSounds.size()); }
    std::list<std::unique_ptr<CSound>>::const_iterator begin() const { return m_apSounds.begin(); }
    std::list<std::unique_ptr<CSound>>::const_iterator end() const { return m_apSounds.end(); }

private:
    std::list<std::unique_ptr<CSound>> m_apSounds;
};
