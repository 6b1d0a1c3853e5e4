#include "foundation/SafeFileWrite.h"

#include "foundation/Log.h"
#include "platform/File.h"

#include <atomic>
#include <string>
#include <vector>

namespace
{
bool FailSave(const char* pPath, const std::string& temporary, const char* pWhat)
{
    PLAT_DeleteFile(temporary.c_str());
    LOG_Message(200, "Could not save '%s': %s.\n", pPath, pWhat);
    return false;
}
} // namespace

std::string STREAM_GetTemporaryName(const char* pPath)
{
    return std::string(pPath ? pPath : "") + ".tmp";
}

bool STREAM_WriteTemporaryFile(const char* pPath, const std::string& temporary,
                               const std::function<bool(CFileStream&)>& writeRecord)
{
    CFileStream stream;
    if (!stream.Open(temporary.c_str(), "wb"))
        return FailSave(pPath, temporary, "the temporary file cannot be created");
    // The record is made in memory and goes to the file in one write: written value by value it
    // cost a call to the system per value (a campaign's save made tens of thousands of them).
    CFileStream record;
    bool bWritten = record.OpenMemoryForWrite() && writeRecord && writeRecord(record);
    const std::vector<BYTE>& bytes = record.GetMemory();
    bWritten = bWritten && stream.Write(bytes.data(), static_cast<DWORD>(bytes.size()));
    // On the disk before the rename: a power cut then leaves the old file or the whole new one.
    bool bFlushed = bWritten && stream.Flush();
    bool bClosed = stream.Close() != 0;
    if (!bWritten)
        return FailSave(pPath, temporary, "writing failed");
    if (!bFlushed)
        return FailSave(pPath, temporary, "the file cannot be flushed to the disk");
    if (!bClosed)
        return FailSave(pPath, temporary, "closing failed");
    return true;
}

namespace
{
bool WriteThroughTemporary(const char* pPath, const std::string& temporary,
                           const std::function<bool(CFileStream&)>& writeRecord)
{
    if (!STREAM_WriteTemporaryFile(pPath, temporary, writeRecord))
        return false;
    if (!PLAT_RenameFile(temporary.c_str(), pPath))
        return FailSave(pPath, temporary, "the file cannot be replaced");
    return true;
}

bool HasName(const char* pPath)
{
    if (pPath && *pPath)
        return true;
    LOG_Message(200, "Could not save a file without a name.\n");
    return false;
}
} // namespace

bool STREAM_WriteFileSafely(const char* pPath, const std::function<bool(CFileStream&)>& writeRecord)
{
    return HasName(pPath) && WriteThroughTemporary(pPath, STREAM_GetTemporaryName(pPath), writeRecord);
}

bool STREAM_WriteSharedFileSafely(const char* pPath, const std::function<bool(CFileStream&)>& writeRecord)
{
    static std::atomic<uint32_t> s_nWrites{0};
    if (!HasName(pPath))
        return false;
    const std::string temporary = std::string(pPath) + "." + std::to_string(PLAT_GetProcessID()) + "-" +
                                  std::to_string(s_nWrites.fetch_add(1)) + ".tmp";
    return WriteThroughTemporary(pPath, temporary, writeRecord);
}
