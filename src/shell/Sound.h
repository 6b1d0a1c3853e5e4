// One sound in device buffers, and the list of sounds the sound manager keeps. A sound is either
// loaded whole into one or more buffers (the first and its duplicates, sharing its samples), or
// streamed: one ring buffer of a few blocks that is refilled from the source block by block as it
// plays, so that a long piece of music holds only the ring in memory.
#pragma once

#include "platform/DirectSound.h"
#include "platform/SignalEvent.h"
#include "shell/SoundSource.h"
#include "shell/WavReader.h"

#include <list>
#include <memory>
#include <vector>

class CSound
{
public:
    // A sound loaded whole: takes the buffers and the source; fills the first buffer with the
    // whole sound and sets every buffer to its start.
    CSound(std::vector<std::unique_ptr<CDirectSoundBuffer>> apBuffers, DWORD nBufferSize,
           std::unique_ptr<CSoundSource> pReader, int32_t nId);
    // A streaming sound: the ring buffer (its size a whole number of blocks of nNotifySize bytes,
    // a notification at the end of each block signalling pNotifyEvent); filled with the source's
    // start.
    CSound(std::unique_ptr<CDirectSoundBuffer> pRing, DWORD nRingSize, DWORD nNotifySize,
           std::unique_ptr<CSignalEvent> pNotifyEvent, std::unique_ptr<CSoundSource> pReader, int32_t nId);
    virtual ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    CDirectSoundBuffer* GetBuffer(DWORD nIndex) const;
    // The first buffer that is not playing; when all play, the buffers are taken over in turn.
    // No random stream is drawn: whether a buffer has finished depends on the wall clock, and a
    // draw here would move a battle's shared stream differently on two network peers.
    CDirectSoundBuffer* FindIdleBuffer();
    // 1 when the buffer was not lost; 0 once restored (*pbRestored set).
    HRESULT RestoreLostBuffer(CDirectSoundBuffer* pBuffer, bool* pbRestored);
    HRESULT FillBuffer(CDirectSoundBuffer* pBuffer, bool bRepeatIfShort);
    // A streaming sound that is not playing starts from the source's start (its ring loops on
    // the device; dwFlags says whether the source loops); one that plays goes on.
    HRESULT Play(DWORD nPriority, DWORD dwFlags);
    HRESULT Stop();
    HRESULT Rewind();
    bool IsPlaying() const;
    // The first buffer's play position in percent of its size; for a stream, the part of the
    // source played.
    int32_t GetPlayPercent() const;

    // Streaming: writes the next block of the ring from the source (looping it when bLooped,
    // else silence after its end) and stops the ring once the whole source has been played.
    HRESULT RefillStream(bool bLooped);
    // Refills one block for each notification passed since the last call; the number refilled.
    int32_t ServiceStream(bool bLooped);
    bool IsStream() const { return m_pNotifyEvent != nullptr; }
    // Whether the last Play asked for the source to loop.
    bool IsStreamLooping() const { return m_bStreamLooping; }
    // Bytes of the source played since the stream started (counting loops), up to the play
    // position now.
    uint64_t GetStreamBytesPlayed() const;
    CSoundSource* GetSource() const { return m_pReader.get(); }

    int32_t GetId() const { return m_nId; }
    DWORD GetBufferCount() const { return static_cast<DWORD>(m_apBuffers.size()); }
    DWORD GetBufferSize() const { return m_nBufferSize; }

private:
    // The ring filled again from the source's start, at its start, nothing played yet.
    void RestartStream();
    BYTE GetSilence() const;
    // Fills nBytes from the source, from its start again each time it runs out when bLooped;
    // otherwise what the source lacks is left to the caller. The bytes written.
    DWORD ReadLooping(BYTE* pDestination, DWORD nBytes, bool bLooped);
    DWORD BytesPlayedSince(DWORD nLastPosition, DWORD nPosition) const;

    // The event is declared first so that it outlives the buffers that signal it.
    std::unique_ptr<CSignalEvent> m_pNotifyEvent;
    std::vector<std::unique_ptr<CDirectSoundBuffer>> m_apBuffers;
    DWORD m_nBufferSize = 0;
    std::unique_ptr<CSoundSource> m_pReader;
    int32_t m_nId = 0;
    // The buffer taken over next when every buffer plays.
    size_t m_nNextTakenBuffer = 0;
    // Streaming state.
    DWORD m_nLastPlayPosition = 0;
    uint64_t m_nBytesPlayed = 0;
    DWORD m_nNotifySize = 0;
    DWORD m_nNextWriteOffset = 0;
    bool m_bFillWithSilence = false;
    bool m_bStreamLooping = false;
    // The ring holds the source's start and nothing of it has been played: the next Play need not
    // read it again (a source such as a movie's sound cannot be read twice).
    bool m_bStreamFresh = false;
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
