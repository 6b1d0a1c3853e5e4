#include "foundation/SafeFileWrite.h"

#include "foundation/Log.h"
#include "platform/File.h"

#include <atomic>
#include <string>

namespace
{
bool Fail(const char* pPath, const std::string& temporary, const char* pWhat)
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

namespace
{
bool WriteThroughTemporary(const char* pPath, const std::string& temporary,
                           const std::function<bool(CFileStream&)>& writeRecord)
{
    CFileStream stream;
    if (!stream.Open(temporary.c_str(), "wb"))
        return Fail(pPath, temporary, "the temporary file cannot be created");
    bool bWritten = writeRecord && writeRecord(stream);
    // On the disk before the rename: a power cut then leaves the old file or the whole new one.
    bool bFlushed = bWritten && stream.Flush();
    bool bClosed = stream.Close() != 0;
    if (!bWritten)
        return Fail(pPath, temporary, "writing failed");
    if (!bFlushed)
        return Fail(pPath, temporary, "the file cannot be flushed to the disk");
    if (!bClosed)
        return Fail(pPath, temporary, "closing failed");
    if (!PLAT_RenameFile(temporary.c_str(), pPath))
        return Fail(pPath, temporary, "the file cannot be replaced");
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
