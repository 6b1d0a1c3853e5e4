/*
 * Opens a WAV from disk or memory, checks its RIFF header, and walks the chunk list once for the
 * format and once for the sample data. Both open calls reset the old state first, and a failed
 * parse closes the stream, so later reads and rewinds are refused. After a successful open the
 * stream stands on the first sample byte, and a count of bytes left keeps reads inside the data
 * chunk.
 */
#include "shell/WavReader.h"

#include <algorithm>

namespace
{
constexpr DWORD FourCC(char a, char b, char c, char d)
{
    // The first character lands in the low byte, as a little-endian DWORD read from the file has
    // it: "RIFF" becomes 0x46464952.
    return static_cast<DWORD>(static_cast<BYTE>(a)) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 8) |
           (static_cast<DWORD>(static_cast<BYTE>(c)) << 16) | (static_cast<DWORD>(static_cast<BYTE>(d)) << 24);
}

constexpr DWORD RIFF_ID = FourCC('R', 'I', 'F', 'F');
constexpr DWORD WAVE_ID = FourCC('W', 'A', 'V', 'E');
constexpr DWORD FMT_ID = FourCC('f', 'm', 't', ' ');
constexpr DWORD DATA_ID = FourCC('d', 'a', 't', 'a');
} // namespace

CWavReader::CWavReader() = default;

CWavReader::~CWavReader()
{
    Close();
}

HRESULT CWavReader::Open(const char* pFileName)
{
    if (!pFileName)
        return E_INVALIDARG;
    Reset();
    if (!m_file.Open(pFileName, "rb"))
        return SOUND_PLATFORM_FAILURE;
    return ReadChunks();
}

HRESULT CWavReader::OpenMemory(const void* pData, DWORD nSize)
{
    Reset();
    if (!m_file.OpenMemoryForRead(pData, nSize))
        return SOUND_PLATFORM_FAILURE;
    return ReadChunks();
}

void CWavReader::Reset()
{
    Close();
    m_bHasFormat = false;
    m_aFormatExtra.clear();
    m_nDataSize = 0;
    m_nBytesLeft = 0;
}

HRESULT CWavReader::ReadChunks()
{
    if (!ReadFormat() || !FindDataChunk())
    {
        Fail();
        return SOUND_PLATFORM_FAILURE;
    }
    return S_OK;
}

void CWavReader::Fail()
{
    // The format flag stays as it is, so GetFormat still answers when only the data chunk was
    // missing.
    m_file.Close();
    m_nDataSize = 0;
    m_nBytesLeft = 0;
}

// On success the stream is left just behind the chunk's size word, so callers read its data
// without another seek.
bool CWavReader::FindChunk(DWORD ckid, DWORD nStart, DWORD nEnd, SRiffChunk& chunk)
{
    DWORD nPos = nStart;
    // Testing nEnd first keeps the unsigned nEnd - 8 from wrapping on a tiny file.
    while (nEnd >= 8 && nPos <= nEnd - 8)
    {
        if (m_file.Seek(nPos) == INVALID_SET_FILE_POINTER)
            return false;
        DWORD id = 0, size = 0;
        if (!m_file.ReadValue(id) || !m_file.ReadValue(size))
            return false;
        if (id == ckid)
        {
            chunk.ckid = id;
            chunk.cksize = size;
            chunk.dwDataOffset = nPos + 8;
            return true;
        }
        // Odd sizes carry a pad byte: a chunk at 36 of size 5 puts the next at 36 + 8 + 5 + 1 =
        // 50. The 64-bit sum keeps a huge size from wrapping back to an earlier position and
        // looping.
        uint64_t nNext = static_cast<uint64_t>(nPos) + 8 + size + (size & 1);
        if (nNext > nEnd)
            return false;
        nPos = static_cast<DWORD>(nNext);
    }
    return false;
}

bool CWavReader::ReadFormat()
{
    DWORD nFileSize = m_file.GetSize();
    m_riffChunk = SRiffChunk();
    if (!m_file.ReadValue(m_riffChunk.ckid) || !m_file.ReadValue(m_riffChunk.cksize) ||
        !m_file.ReadValue(m_riffChunk.fccType) || m_riffChunk.ckid != RIFF_ID || m_riffChunk.fccType != WAVE_ID)
        return false;
    m_riffChunk.dwDataOffset = 8;
    // A RIFF size beyond the file is trusted only as far as the file goes.
    DWORD nRiffEnd = static_cast<DWORD>(std::min<uint64_t>(uint64_t(8) + m_riffChunk.cksize, nFileSize));
    SRiffChunk fmt;
    if (!FindChunk(FMT_ID, 12, nRiffEnd, fmt) || fmt.cksize < 16)
        return false;
    if (!m_file.ReadValue(m_format.wFormatTag) || !m_file.ReadValue(m_format.nChannels) ||
        !m_file.ReadValue(m_format.nSamplesPerSec) || !m_file.ReadValue(m_format.nAvgBytesPerSec) ||
        !m_file.ReadValue(m_format.nBlockAlign) || !m_file.ReadValue(m_format.wBitsPerSample))
        return false;
    // PCM formats may end after the 16 bytes read so far, so the extra-size word is read for other
    // formats only.
    m_format.cbSize = 0;
    if (m_format.wFormatTag != WAVE_FORMAT_PCM)
    {
        WORD nExtra = 0;
        // 18 is the 16 fixed bytes plus this size word; 22 extra bytes therefore need a chunk of
        // at least 40.
        if (!m_file.ReadValue(nExtra) || uint64_t(18) + nExtra > fmt.cksize)
            return false;
        m_aFormatExtra.resize(nExtra);
        if (nExtra && !m_file.Read(m_aFormatExtra.data(), nExtra))
        {
            m_aFormatExtra.clear();
            return false;
        }
        m_format.cbSize = nExtra;
    }
    m_bHasFormat = true;
    return true;
}

bool CWavReader::FindDataChunk()
{
    DWORD nFileSize = m_file.GetSize();
    DWORD nRiffEnd = static_cast<DWORD>(std::min<uint64_t>(uint64_t(8) + m_riffChunk.cksize, nFileSize));
    // The search restarts at offset 12, behind the form type, so the data chunk may also stand
    // before the format.
    if (!FindChunk(DATA_ID, m_riffChunk.dwDataOffset + 4, nRiffEnd, m_dataChunk))
        return false;
    // A data chunk that claims more than the file holds gives what is there.
    m_nDataSize = std::min(m_dataChunk.cksize, nFileSize - m_dataChunk.dwDataOffset);
    m_nBytesLeft = m_nDataSize;
    return true;
}

HRESULT CWavReader::Rewind()
{
    if (!m_file.IsOpen() || m_file.Seek(m_dataChunk.dwDataOffset) == INVALID_SET_FILE_POINTER)
        return SOUND_PLATFORM_FAILURE;
    m_nBytesLeft = m_nDataSize;
    return S_OK;
}

HRESULT CWavReader::Read(BYTE* pDestination, DWORD nSize, DWORD* pnRead)
{
    if (pnRead)
        *pnRead = 0;
    if (!pDestination || !m_file.IsOpen())
        return SOUND_PLATFORM_FAILURE;
    DWORD nWanted = std::min(nSize, m_nBytesLeft);
    DWORD nBefore = m_file.GetPosition();
    bool bOk = m_file.Read(pDestination, nWanted);
    // After a failed read the distance the stream moved tells how many bytes arrived, which keeps
    // m_nBytesLeft in step with the position.
    DWORD nRead = bOk ? nWanted : m_file.GetPosition() - nBefore;
    m_nBytesLeft -= nRead;
    if (pnRead)
        *pnRead = nRead;
    return bOk ? S_OK : SOUND_PLATFORM_FAILURE;
}

HRESULT CWavReader::Close()
{
    // Sizes and format survive a close; Reset is what clears them.
    if (m_file.IsOpen())
        m_file.Close();
    return S_OK;
}
