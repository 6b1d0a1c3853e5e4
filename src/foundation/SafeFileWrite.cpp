#include "foundation/SafeFileWrite.h"

#include "foundation/Log.h"
#include "platform/File.h"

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

bool STREAM_WriteFileSafely(const char* pPath, const std::function<bool(CFileStream&)>& writeRecord)
{
    if (!pPath || !*pPath)
    {
        LOG_Message(200, "Could not save a file without a name.\n");
        return false;
    }
    std::string temporary = STREAM_GetTemporaryName(pPath);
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
