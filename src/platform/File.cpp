/*
 * Wraps POSIX file descriptors in heap-allocated handles: opening makes one, the handle calls test
 * it through IsOpen, and closing frees it, so a handle must not be used after that. Reads and
 * writes loop until the full count is moved, since one system call may move less. Calls that take
 * a path resolve it first and need no handle.
 */
#include "platform/File.h"

#include "platform/FileTimes.h"
#include "platform/PathResolver.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct SPlatFile
{
    int fd = -1;
};

namespace
{
// Rejects both null and INVALID_HANDLE_VALUE before the descriptor is looked at, because neither
// points to a real object.
bool IsOpen(HANDLE hFile)
{
    return hFile && hFile != INVALID_HANDLE_VALUE && hFile->fd >= 0;
}
} // namespace

HANDLE PLAT_OpenFile(const char* pPath, EFileOpenMode eMode)
{
    if (!pPath)
        return INVALID_HANDLE_VALUE;
    std::string path = PLAT_ResolvePath(pPath);
    int flags = (eMode == FILEOPEN_READ_EXISTING) ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
    // Close-on-exec keeps the descriptor out of programs this process starts. The mode 0644
    // matters only when the file is created, and the umask can narrow it.
    int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        return INVALID_HANDLE_VALUE;
    struct stat st;
    // A directory opens without error for reading, so it is turned away here.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = new SPlatFile;
    h->fd = fd;
    return h;
}

bool PLAT_CloseFile(HANDLE hFile)
{
    if (!IsOpen(hFile))
        return false;
    bool bOk = close(hFile->fd) == 0;
    // The handle is freed even when close reports an error; the result only tells the caller about
    // it.
    delete hFile;
    return bOk;
}

bool PLAT_ReadFile(HANDLE hFile, void* pBuffer, DWORD nBytes, DWORD* pnRead)
{
    if (pnRead)
        *pnRead = 0;
    // A null buffer is accepted only for a count of zero, which then succeeds without a system
    // call.
    if (!IsOpen(hFile) || (!pBuffer && nBytes))
        return false;
    DWORD nDone = 0;
    auto* p = static_cast<char*>(pBuffer);
    while (nDone < nBytes)
    {
        ssize_t n = read(hFile->fd, p + nDone, nBytes - nDone);
        // A signal interrupted the call before any byte moved, so the same request is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        // On an error the count stays 0, even if earlier passes filled part of the buffer.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        nDone += static_cast<DWORD>(n);
    }
    if (pnRead)
        *pnRead = nDone;
    return true;
}

bool PLAT_WriteFile(HANDLE hFile, const void* pBuffer, DWORD nBytes, DWORD* pnWritten)
{
    if (pnWritten)
        *pnWritten = 0;
    if (!IsOpen(hFile) || (!pBuffer && nBytes))
        return false;
    DWORD nDone = 0;
    auto* p = static_cast<const char*>(pBuffer);
    while (nDone < nBytes)
    {
        ssize_t n = write(hFile->fd, p + nDone, nBytes - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        nDone += static_cast<DWORD>(n);
    }
    // Unlike a failed read, a failed write reports how much got through: with 60 of 100 bytes
    // written the count is 60 and the result false.
    if (pnWritten)
        *pnWritten = nDone;
    return nDone == nBytes;
}

bool PLAT_FlushFile(HANDLE hFile)
{
    return IsOpen(hFile) && fsync(hFile->fd) == 0;
}

int64_t PLAT_SeekFile(HANDLE hFile, int64_t nDistance, EFileSeekOrigin eOrigin)
{
    if (!IsOpen(hFile))
        return -1;
    // From the end, a negative distance moves back into the file: -10 in a file of 100 bytes gives
    // position 90.
    int whence = eOrigin == FILESEEK_BEGIN ? SEEK_SET : (eOrigin == FILESEEK_CURRENT ? SEEK_CUR : SEEK_END);
    off_t pos = lseek(hFile->fd, static_cast<off_t>(nDistance), whence);
    return pos < 0 ? -1 : static_cast<int64_t>(pos);
}

int64_t PLAT_GetFileSize(HANDLE hFile)
{
    struct stat st;
    if (!IsOpen(hFile) || fstat(hFile->fd, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

bool PLAT_GetFileTimes(HANDLE hFile, FILETIME* pCreation, FILETIME* pLastAccess, FILETIME* pLastWrite)
{
    struct stat st;
    if (!IsOpen(hFile) || fstat(hFile->fd, &st) != 0)
        return false;
    if (pCreation)
        *pCreation = ToFileTime(st.st_ctim);
    if (pLastAccess)
        *pLastAccess = ToFileTime(st.st_atim);
    if (pLastWrite)
        *pLastWrite = ToFileTime(st.st_mtim);
    return true;
}

bool PLAT_DeleteFile(const char* pPath)
{
    if (!pPath)
        return false;
    return unlink(PLAT_ResolvePath(pPath).c_str()) == 0;
}

bool PLAT_RenameFile(const char* pFrom, const char* pTo)
{
    if (!pFrom || !pTo)
        return false;
    return rename(PLAT_ResolvePath(pFrom).c_str(), PLAT_ResolvePath(pTo).c_str()) == 0;
}

uint32_t PLAT_GetProcessID()
{
    return static_cast<uint32_t>(getpid());
}

bool PLAT_FileExists(const char* pPath)
{
    struct stat st;
    // Only regular files count; a directory of that name gives false.
    return pPath && stat(PLAT_ResolvePath(pPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
