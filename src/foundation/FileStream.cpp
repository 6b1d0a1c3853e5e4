/*
 * Reads and writes bytes and terminated strings through one interface, over either a platform file
 * handle or a byte vector. m_eMemoryMode picks the path wherever bytes or positions are involved.
 * A file opened for reading is loaded whole if its size allows, and then runs on the memory path
 * while its handle stays open. String writers end in Write and string readers in ScanTerminated,
 * so terminators are part of the stored data. An open call has to come first; opening again closes
 * what was open before.
 */
#include "foundation/FileStream.h"

#include "foundation/WideFormat.h"
#include "platform/File.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
constexpr DWORD SCAN_CHUNK_BYTES = 256;

// Copies a scanned string into a caller's buffer of n units; false when it does not fit.
template <class TChar> bool CopyScanned(const std::vector<BYTE>& units, TChar* pBuffer, DWORD nBufferChars)
{
    if (!pBuffer || nBufferChars == 0)
        return false;
    size_t nChars = units.size() / sizeof(TChar); // terminator included
    // The count includes the terminator: "Purple" needs 7 units. A buffer of 4 gets "Pur" plus a
    // terminator, and the result is false.
    bool bFits = nChars <= nBufferChars;
    size_t nCopy = bFits ? nChars : nBufferChars - 1;
    memcpy(pBuffer, units.data(), nCopy * sizeof(TChar));
    if (!bFits)
        pBuffer[nCopy] = 0;
    return bFits;
}
} // namespace

CFileStream::CFileStream() = default;

CFileStream::~CFileStream()
{
    // Null and INVALID_HANDLE_VALUE both mean that no file is open; a failed Open leaves the
    // latter behind.
    if (m_hFile && m_hFile != INVALID_HANDLE_VALUE)
        PLAT_CloseFile(m_hFile);
    m_hFile = nullptr;
}

bool CFileStream::Open(const char* pPath, const char* pMode)
{
    if (IsOpen())
        Close();
    m_eMemoryMode = MEMORY_NONE;
    if (!pMode)
        return false;
    EFileOpenMode eMode;
    // The mode must match exactly, so "r" alone fails. The forms with a leading "t" act like the
    // plain ones.
    if (strcmp(pMode, "rb") == 0 || strcmp(pMode, "trb") == 0)
        eMode = FILEOPEN_READ_EXISTING;
    else if (strcmp(pMode, "wb") == 0 || strcmp(pMode, "twb") == 0)
        eMode = FILEOPEN_WRITE_CREATE;
    else
        return false;
    m_hFile = PLAT_OpenFile(pPath, eMode);
    if (m_hFile == INVALID_HANDLE_VALUE)
        return false;
    // Buffering may fail without failing Open; reads then go to the handle.
    if (eMode == FILEOPEN_READ_EXISTING)
        BufferWholeFile();
    return true;
}

void CFileStream::BufferWholeFile()
{
    const int64_t nSize = PLAT_GetFileSize(m_hFile);
    // Returning before the mode is set leaves the stream on the handle path.
    if (nSize < 0 || nSize > MAX_BUFFERED_FILE_BYTES)
        return;
    m_aMemory.resize(static_cast<size_t>(nSize));
    DWORD nRead = 0;
    // An empty file skips the read but still becomes a memory stream, one with nothing in it.
    if (nSize > 0 && (!PLAT_ReadFile(m_hFile, m_aMemory.data(), static_cast<DWORD>(nSize), &nRead) || nRead != nSize))
    {
        // Read it as it comes instead.
        m_aMemory.clear();
        // The failed read may have moved the file pointer, and later reads must begin at the first
        // byte.
        PLAT_SeekFile(m_hFile, 0, FILESEEK_BEGIN);
        return;
    }
    m_nMemoryPos = 0;
    m_eMemoryMode = MEMORY_READ;
    // Tells a buffered file from a stream given by OpenMemoryForRead: Close frees the bytes of the
    // first kind, and GetFileTime answers for it.
    m_bFileInMemory = true;
}

bool CFileStream::OpenMemoryForWrite()
{
    Close();
    // Close keeps the bytes of a plain memory stream, so the old contents are dropped here.
    m_aMemory.clear();
    m_nMemoryPos = 0;
    m_eMemoryMode = MEMORY_WRITE;
    return true;
}

bool CFileStream::OpenMemoryForRead(const void* pData, DWORD nSize)
{
    Close();
    // Null is accepted only with size 0. Close has already run, so a refusal leaves the stream
    // closed.
    if (!pData && nSize)
        return false;
    const BYTE* p = static_cast<const BYTE*>(pData);
    // The bytes are copied, so the caller may release pData after the call. It must not point into
    // this stream's own vector.
    m_aMemory.assign(p, p + nSize);
    m_nMemoryPos = 0;
    m_eMemoryMode = MEMORY_READ;
    return true;
}

int CFileStream::Close()
{
    int nResult = 0;
    if (m_hFile && m_hFile != INVALID_HANDLE_VALUE)
        nResult = PLAT_CloseFile(m_hFile) ? 1 : 0;
    m_hFile = nullptr;
    // A memory stream reports 1, and so does a buffered file, whatever closing its handle
    // returned. 0 means that nothing was open or that closing an unbuffered file failed.
    if (m_eMemoryMode != MEMORY_NONE)
        nResult = 1;
    m_eMemoryMode = MEMORY_NONE;
    m_nMemoryPos = 0;
    if (m_bFileInMemory)
    {
        m_aMemory.clear();
        // clear alone would keep the capacity of what may be a large file.
        m_aMemory.shrink_to_fit();
        m_bFileInMemory = false;
    }
    return nResult;
}

bool CFileStream::Flush()
{
    return m_hFile && m_hFile != INVALID_HANDLE_VALUE && PLAT_FlushFile(m_hFile);
}

bool CFileStream::IsOpen() const
{
    return m_eMemoryMode != MEMORY_NONE || (m_hFile && m_hFile != INVALID_HANDLE_VALUE);
}

DWORD CFileStream::GetSize()
{
    if (m_eMemoryMode != MEMORY_NONE)
        return static_cast<DWORD>(m_aMemory.size());
    int64_t nSize = PLAT_GetFileSize(m_hFile);
    return nSize < 0 ? 0xFFFFFFFFu : static_cast<DWORD>(nSize);
}

DWORD CFileStream::GetPosition()
{
    if (m_eMemoryMode != MEMORY_NONE)
        return m_nMemoryPos;
    // Moving by 0 from the current place changes nothing and returns the position.
    int64_t nPos = PLAT_SeekFile(m_hFile, 0, FILESEEK_CURRENT);
    return nPos < 0 ? INVALID_SET_FILE_POINTER : static_cast<DWORD>(nPos);
}

bool CFileStream::ReadMemory(void* pBuffer, DWORD nBytes)
{
    if (m_eMemoryMode != MEMORY_READ || (!pBuffer && nBytes))
        return false;
    // MoveTo allows positions past the end, where the plain subtraction would wrap to a huge
    // count.
    DWORD nLeft = m_nMemoryPos < m_aMemory.size() ? static_cast<DWORD>(m_aMemory.size()) - m_nMemoryPos : 0;
    DWORD nMove = nBytes < nLeft ? nBytes : nLeft;
    if (nMove)
        memcpy(pBuffer, m_aMemory.data() + m_nMemoryPos, nMove);
    // A short read still delivers what there is: with 10 bytes held, position 8 and 4 wanted, 2
    // are copied, the position becomes 10 and the result is false.
    m_nMemoryPos += nMove;
    return nMove == nBytes;
}

bool CFileStream::WriteMemory(const void* pBuffer, DWORD nBytes)
{
    if (m_eMemoryMode != MEMORY_WRITE || (!pBuffer && nBytes))
        return false;
    size_t nEnd = static_cast<size_t>(m_nMemoryPos) + nBytes;
    // Positions are DWORDs, so a write that would end beyond their range is refused before the
    // buffer changes.
    if (nEnd > 0xFFFFFFFFu)
        return false;
    // The vector only grows. Writing 2 bytes at position 4 of 10 replaces those two and keeps the
    // tail; writing past the end leaves a gap filled with zeros.
    if (m_aMemory.size() < nEnd)
        m_aMemory.resize(nEnd);
    if (nBytes)
        memcpy(m_aMemory.data() + m_nMemoryPos, pBuffer, nBytes);
    m_nMemoryPos = static_cast<DWORD>(nEnd);
    return true;
}

bool CFileStream::Read(void* pBuffer, DWORD nBytes)
{
    if (m_eMemoryMode != MEMORY_NONE)
        return ReadMemory(pBuffer, nBytes);
    DWORD nRead = 0;
    // Fewer bytes than asked for count as failure, although the file pointer has moved on.
    return PLAT_ReadFile(m_hFile, pBuffer, nBytes, &nRead) && nRead == nBytes;
}

bool CFileStream::Write(const void* pBuffer, DWORD nBytes)
{
    if (m_eMemoryMode != MEMORY_NONE)
        return WriteMemory(pBuffer, nBytes);
    DWORD nWritten = 0;
    return PLAT_WriteFile(m_hFile, pBuffer, nBytes, &nWritten) && nWritten == nBytes;
}

bool CFileStream::WriteF(const char* pFormat, ...)
{
    if (!pFormat)
        return false;
    // Formatted to its full length, never into a fixed buffer: a long text is written whole.
    va_list args;
    va_start(args, pFormat);
    va_list argsCopy;
    // The measuring pass uses up args, so the second pass needs its own copy, made beforehand.
    va_copy(argsCopy, args);
    int nLength = vsnprintf(nullptr, 0, pFormat, args);
    va_end(args);
    if (nLength < 0)
    {
        va_end(argsCopy);
        return false;
    }
    std::vector<char> text(static_cast<size_t>(nLength) + 1);
    vsnprintf(text.data(), text.size(), pFormat, argsCopy);
    va_end(argsCopy);
    // The size includes the terminator, which ReadString looks for: "ab" is written as 3 bytes.
    return Write(text.data(), static_cast<DWORD>(text.size()));
}

bool CFileStream::WriteWF(const WCHAR* pFormat, ...)
{
    if (!pFormat)
        return false;
    va_list args;
    va_start(args, pFormat);
    std::u16string text = STR_FormatWideV(pFormat, args);
    va_end(args);
    return WriteWString(text.c_str());
}

bool CFileStream::WriteString(const char* pText)
{
    // Null is stored as an empty string, so the field still has its terminator and the fields
    // after it stay in step.
    if (!pText)
        pText = "";
    return Write(pText, static_cast<DWORD>(strlen(pText) + 1));
}

bool CFileStream::WriteWString(const WCHAR* pText)
{
    if (!pText)
        pText = u"";
    return Write(pText, static_cast<DWORD>((STR_WideLength(pText) + 1) * sizeof(WCHAR)));
}

// Collects units up to and including the first zero unit and leaves the position just past it.
// nUnitSize must be 1 or 2. On false, units may hold a partial string, which the callers discard.
bool CFileStream::ScanTerminated(DWORD nUnitSize, std::vector<BYTE>& units)
{
    units.clear();
    if (m_eMemoryMode == MEMORY_READ)
    {
        // Stepping by whole units matters for wide text: in the bytes 41 00 00 00 the terminator
        // starts at offset 2, while a bytewise search would find two zeros at offset 1.
        for (size_t pos = m_nMemoryPos; pos + nUnitSize <= m_aMemory.size(); pos += nUnitSize)
        {
            bool bZero = m_aMemory[pos] == 0 && (nUnitSize == 1 || m_aMemory[pos + 1] == 0);
            if (bZero)
            {
                units.assign(m_aMemory.begin() + m_nMemoryPos, m_aMemory.begin() + pos + nUnitSize);
                m_nMemoryPos = static_cast<DWORD>(pos + nUnitSize);
                return true;
            }
        }
        // A string without a terminator uses up the rest of the data.
        m_nMemoryPos = static_cast<DWORD>(m_aMemory.size());
        return false;
    }
    if (m_eMemoryMode != MEMORY_NONE)
        return false;

    // Read in chunks, then step the file pointer back to just past the terminator.
    BYTE chunk[SCAN_CHUNK_BYTES];
    for (;;)
    {
        DWORD nRead = 0;
        if (!PLAT_ReadFile(m_hFile, chunk, SCAN_CHUNK_BYTES, &nRead) || nRead == 0)
            return false;
        // Leaves out half a wide unit at the end. A full chunk has an even length, so this happens
        // only on a short read, after which the scan ends anyway.
        DWORD nWhole = nRead - nRead % nUnitSize;
        for (DWORD i = 0; i < nWhole; i += nUnitSize)
        {
            bool bZero = chunk[i] == 0 && (nUnitSize == 1 || chunk[i + 1] == 0);
            if (bZero)
            {
                units.insert(units.end(), chunk, chunk + i + nUnitSize);
                // If a narrow string ends at index 9 of a 256-byte chunk, 246 bytes were read too
                // far, and the pointer goes back by that many.
                int64_t nBack = static_cast<int64_t>(nRead) - (i + nUnitSize);
                return PLAT_SeekFile(m_hFile, -nBack, FILESEEK_CURRENT) >= 0;
            }
        }
        units.insert(units.end(), chunk, chunk + nWhole);
        if (nRead < SCAN_CHUNK_BYTES)
            return false; // the file ended before the terminator
    }
}

bool CFileStream::ReadString(char* pBuffer, DWORD nBufferChars)
{
    std::vector<BYTE> units;
    if (!ScanTerminated(1, units))
    {
        // The caller gets an empty text, not what the buffer held before.
        if (pBuffer && nBufferChars)
            pBuffer[0] = '\0';
        return false;
    }
    // The scan has already passed the whole string, so the next field is read correctly even when
    // this one was cut to fit.
    return CopyScanned(units, pBuffer, nBufferChars);
}

bool CFileStream::ReadWString(WCHAR* pBuffer, DWORD nBufferChars)
{
    std::vector<BYTE> units;
    if (!ScanTerminated(2, units))
    {
        if (pBuffer && nBufferChars)
            pBuffer[0] = 0;
        return false;
    }
    return CopyScanned(units, pBuffer, nBufferChars);
}

bool CFileStream::ReadString(std::string& text)
{
    std::vector<BYTE> units;
    bool bOk = ScanTerminated(1, units);
    // Drops the terminator, or everything if none was found.
    text.assign(reinterpret_cast<const char*>(units.data()), bOk ? units.size() - 1 : 0);
    return bOk;
}

bool CFileStream::ReadWString(std::u16string& text)
{
    std::vector<BYTE> units;
    bool bOk = ScanTerminated(2, units);
    text.clear();
    if (bOk)
    {
        // 6 bytes make 3 units, of which the last is the terminator, leaving 2 characters.
        text.resize(units.size() / 2 - 1);
        memcpy(text.data(), units.data(), text.size() * 2);
    }
    return bOk;
}

DWORD CFileStream::MoveTo(int64_t nPosition)
{
    // The highest DWORD is the error value, so the last position allowed is one below it.
    if (nPosition < 0 || nPosition > 0xFFFFFFFEll)
        return INVALID_SET_FILE_POINTER;
    if (m_eMemoryMode != MEMORY_NONE)
    {
        // Not limited to the size held: beyond the end, reads get nothing and writes extend the
        // data.
        m_nMemoryPos = static_cast<DWORD>(nPosition);
        return m_nMemoryPos;
    }
    int64_t nPos = PLAT_SeekFile(m_hFile, nPosition, FILESEEK_BEGIN);
    return nPos < 0 ? INVALID_SET_FILE_POINTER : static_cast<DWORD>(nPos);
}

DWORD CFileStream::Seek(DWORD nOffset)
{
    return MoveTo(nOffset);
}

DWORD CFileStream::Skip(LONG nDistance)
{
    DWORD nHere = GetPosition();
    if (nHere == INVALID_SET_FILE_POINTER)
        return INVALID_SET_FILE_POINTER;
    // Added in 64 bits, so a skip of -10 from position 4 gives -6, which MoveTo refuses without
    // moving.
    return MoveTo(static_cast<int64_t>(nHere) + nDistance);
}

bool CFileStream::GetFileTime(FILETIME* pCreation, FILETIME* pLastAccess, FILETIME* pLastWrite)
{
    // A file read into memory keeps its handle open for this.
    if (m_eMemoryMode != MEMORY_NONE && !m_bFileInMemory)
        return false;
    return PLAT_GetFileTimes(m_hFile, pCreation, pLastAccess, pLastWrite);
}
