// The one binary file class: every data file, saved game, options record, replay and network record
// is read and written through it. Over a file of the platform layer, or over a byte buffer in memory
// for records that travel (see RecordPacking.h). A file opened for reading is read whole at the
// open (the readers take it value by value, and a call to the system per value made loading a
// battle map slow); one too large for that is read as it comes. Writing is unbuffered.
//
// Encodings: integers 4-byte little-endian, flags one byte (0 or 1), reals at their declared width,
// narrow strings zero-terminated, wide strings UTF-16LE with a zero unit; no length prefixes.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <type_traits>
#include <vector>

static_assert(sizeof(float) == 4 && sizeof(double) == 8, "records store IEEE floats and doubles");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "records are little-endian, as this machine");

class CFileStream
{
public:
    CFileStream();
    virtual ~CFileStream();
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    // pMode is "rb", "wb" (truncates), "trb" or "twb" (the same for temporary files).
    bool Open(const char* pPath, const char* pMode);
    // An empty buffer to write into, or a copy of bytes to read from.
    bool OpenMemoryForWrite();
    bool OpenMemoryForRead(const void* pData, DWORD nSize);
    // What a memory stream holds.
    const std::vector<BYTE>& GetMemory() const { return m_aMemory; }

    int Close();
    // Puts what was written to a file on the disk; false for a memory stream or a closed one, and
    // when the file cannot be synchronised.
    bool Flush();
    bool IsOpen() const;

    // Low 32 bits of the size.
    DWORD GetSize();
    DWORD GetPosition();
    // True only when all n bytes moved; a short read still delivers what it got.
    bool Read(void* pBuffer, DWORD nBytes);
    bool Write(const void* pBuffer, DWORD nBytes);

    // printf-formatted text followed by its terminator (one zero byte; one zero unit for wide).
    bool WriteF(const char* pFormat, ...) __attribute__((format(printf, 2, 3)));
    bool WriteWF(const WCHAR* pFormat, ...);
    // A text written verbatim with its terminator: what WriteF("%s", text) writes.
    bool WriteString(const char* pText);
    bool WriteWString(const WCHAR* pText);

    // One zero-terminated string, terminator included, into a buffer of nBufferChars characters.
    // False when the file ends before the terminator or the string does not fit (the buffer then
    // holds the part that fits, terminated, and the file pointer is past the string's terminator).
    bool ReadString(char* pBuffer, DWORD nBufferChars);
    bool ReadWString(WCHAR* pBuffer, DWORD nBufferChars);
    bool ReadString(std::string& text);
    bool ReadWString(std::u16string& text);

    // The new position, or INVALID_SET_FILE_POINTER when the move fails.
    DWORD Seek(DWORD nOffset);
    DWORD Skip(LONG nDistance);

    bool GetFileTime(FILETIME* pCreation, FILETIME* pLastAccess, FILETIME* pLastWrite);

    // Values at their declared width; flags as one byte.
    template <class T> bool ReadValue(T& value)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        if constexpr (std::is_same_v<T, bool>)
        {
            BYTE b = 0;
            bool bOk = Read(&b, 1);
            value = b != 0;
            return bOk;
        }
        else
            return Read(&value, sizeof(T));
    }
    template <class T> bool WriteValue(const T& value)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        if constexpr (std::is_same_v<T, bool>)
        {
            BYTE b = value ? 1 : 0;
            return Write(&b, 1);
        }
        else
            return Write(&value, sizeof(T));
    }

private:
    enum EMemoryMode
    {
        MEMORY_NONE,
        MEMORY_READ,
        MEMORY_WRITE,
    };

    // Finds the next terminator of nUnitSize-byte units; units holds the string with its
    // terminator and the file pointer ends just past it. False at the end of the file.
    bool ScanTerminated(DWORD nUnitSize, std::vector<BYTE>& units);
    bool ReadMemory(void* pBuffer, DWORD nBytes);
    bool WriteMemory(const void* pBuffer, DWORD nBytes);
    DWORD MoveTo(int64_t nPosition);
    // Reads the open file into the memory buffer and reads from there on; the file stays open.
    void BufferWholeFile();
    static constexpr int64_t MAX_BUFFERED_FILE_BYTES = 256ll * 1024 * 1024;

    HANDLE m_hFile = nullptr;
    EMemoryMode m_eMemoryMode = MEMORY_NONE;
    std::vector<BYTE> m_aMemory;
    DWORD m_nMemoryPos = 0;
    // The memory buffer holds a file opened for reading.
    bool m_bFileInMemory = false;
};
