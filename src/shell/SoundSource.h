// Where a sound's samples come from: a WAV file (CWavReader) or a movie's sound track. A sound
// loaded whole reads its source once; a streaming sound reads it block by block as it plays.
#pragma once

#include "platform/SoundMixer.h"
#include "platform/WinTypes.h"

class CSoundSource
{
public:
    CSoundSource() = default;
    virtual ~CSoundSource() = default;
    CSoundSource(const CSoundSource&) = delete;
    CSoundSource& operator=(const CSoundSource&) = delete;

    // Back to the first sample.
    virtual HRESULT Rewind() = 0;
    // Copies min(nSize, bytes left) bytes; *pnRead says how many.
    virtual HRESULT Read(BYTE* pDestination, DWORD nSize, DWORD* pnRead) = 0;
    // The sample data's size in bytes; for a source still decoding, what it has given so far.
    virtual DWORD GetSize() const = 0;
    // Null until a format is known.
    virtual const SWaveFormat* GetFormat() const = 0;
    virtual HRESULT Close() = 0;
};
