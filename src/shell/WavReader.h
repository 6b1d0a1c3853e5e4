// Reads the sample data of a WAV file through the file stream: the RIFF form "WAVE" with its
// "fmt " and "data" chunks. The reader keeps the format and serves the data chunk from its start.
#pragma once

#include "foundation/FileStream.h"
#include "platform/SoundMixer.h"
#include "shell/SoundSource.h"

#include <vector>

// What the sound layer answers for a failed call of the platform underneath: a positive status
// that its callers take for success, so that a machine without sound runs silently.
constexpr HRESULT SOUND_PLATFORM_FAILURE = 4;

// One chunk of a RIFF file: its id, size, form type (RIFF only) and where its data begins.
struct SRiffChunk
{
    DWORD ckid = 0;
    DWORD cksize = 0;
    DWORD fccType = 0;
    DWORD dwDataOffset = 0;
    DWORD dwFlags = 0;
};

class CWavReader : public CSoundSource
{
public:
    CWavReader();
    ~CWavReader() override;

    // S_OK when the file holds a format and a data chunk; E_INVALIDARG for a null name;
    // SOUND_PLATFORM_FAILURE when the file cannot be opened or read as a WAV (the data size then
    // stays 0).
    HRESULT Open(const char* pFileName);
    // The same over a copy of a file's bytes held in memory.
    HRESULT OpenMemory(const void* pData, DWORD nSize);
    // Back to the start of the data chunk.
    HRESULT Rewind() override;
    // Copies min(nSize, bytes left) bytes.
    HRESULT Read(BYTE* pDestination, DWORD nSize, DWORD* pnRead) override;
    DWORD GetSize() const override { return m_nDataSize; }
    // Null until a format was read.
    const SWaveFormat* GetFormat() const override { return m_bHasFormat ? &m_format : nullptr; }
    const std::vector<BYTE>& GetFormatExtra() const { return m_aFormatExtra; }
    HRESULT Close() override;

private:
    void Reset();
    // The format and the data chunk of the file just opened.
    HRESULT ReadChunks();
    bool ReadFormat();
    bool FindDataChunk();
    // Looks for the chunk id among the chunks from nStart up to nEnd (even-padded as RIFF is).
    bool FindChunk(DWORD ckid, DWORD nStart, DWORD nEnd, SRiffChunk& chunk);
    void Fail();

    CFileStream m_file;
    SRiffChunk m_dataChunk;
    SRiffChunk m_riffChunk;
    DWORD m_nDataSize = 0;
    DWORD m_nBytesLeft = 0;
    SWaveFormat m_format;
    std::vector<BYTE> m_aFormatExtra;
    bool m_bHasFormat = false;
};
