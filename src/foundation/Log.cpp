#include "foundation/Log.h"
#include "foundation/LogRestart.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace
{
FILE* g_pLogFile = nullptr;
// The process's own output stream, when the log goes there: written to, never closed here.
bool g_bBorrowedStream = false;
bool g_bCloseRegistered = false;
// Battles on two threads of one test log side by side: the file is opened, written and closed
// under this lock (recursive: opening writes the first lines), and each thread formats its lines
// in a buffer of its own.
std::recursive_mutex g_logLock;
// Large enough for the longest line the program writes (the command-line usage text);
// longer lines are cut, never overrun.
thread_local char g_szLogBuffer[8192];
char g_szDumpFileName[256];
// The file the log is open on, to begin it anew.
char g_szLogFileName[256];

void FormatLocalTime(char* pOut, size_t nOut, const char* pFormat)
{
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    if (strftime(pOut, nOut, pFormat, &local) == 0)
        pOut[0] = '\0';
}

// The lines that open every log, and the close at the program's end.
HRESULT LogOpened()
{
    if (!g_bCloseRegistered)
    {
        atexit(LOG_Close);
        g_bCloseRegistered = true;
    }
    LOG_Message(100, "*** Log File Opened ***\n");
    LOG_WriteTime(100);
    return S_OK;
}
} // namespace

HRESULT LOG_Open(const char* pFileName)
{
    std::lock_guard<std::recursive_mutex> lock(g_logLock);
    LOG_Close();
    if (!pFileName)
        return E_FAIL;
    // The process's own error or standard output is written as it stands: opened anew for writing
    // it would empty the file the caller sends it to, even one he appends to ("2>>file").
    const bool bErrorOutput = strcmp(pFileName, "/dev/stderr") == 0;
    const bool bStandardOutput = strcmp(pFileName, "/dev/stdout") == 0;
    g_bBorrowedStream = bErrorOutput || bStandardOutput;
    g_pLogFile = bErrorOutput ? stderr : bStandardOutput ? stdout : fopen(pFileName, "w");
    if (!g_pLogFile)
        return E_FAIL;
    snprintf(g_szLogFileName, sizeof(g_szLogFileName), "%s", pFileName);
    return LogOpened();
}

HRESULT LOG_Message(DWORD nLevel, const char* pFormat, ...)
{
    if (nLevel < LogDetail::g_nThreshold)
        return S_OK;
    if (!pFormat)
        return E_FAIL;
    std::lock_guard<std::recursive_mutex> lock(g_logLock);
    if (!g_pLogFile && FAILED(LOG_Open("result.txt")))
        return E_FAIL;
    va_list args;
    va_start(args, pFormat);
    vsnprintf(g_szLogBuffer, sizeof(g_szLogBuffer), pFormat, args);
    va_end(args);
    fputs(g_szLogBuffer, g_pLogFile);
    fflush(g_pLogFile);
    return S_OK;
}

void LOG_WriteTime(DWORD nLevel)
{
    char szTime[128];
    FormatLocalTime(szTime, sizeof(szTime), "Time: %c %p \n");
    LOG_Message(nLevel, "%s", szTime);
}

void LOG_Close()
{
    std::lock_guard<std::recursive_mutex> lock(g_logLock);
    if (!g_pLogFile)
        return;
    char szLine[128];
    FormatLocalTime(szLine, sizeof(szLine), "\n\n****************** Log file closed %c %p\n\n");
    LOG_Message(100, "%s", szLine);
    if (g_bBorrowedStream)
        fflush(g_pLogFile);
    else
        fclose(g_pLogFile);
    g_pLogFile = nullptr;
    g_bBorrowedStream = false;
}

void LOG_Restart()
{
    std::lock_guard<std::recursive_mutex> lock(g_logLock);
    if (!g_pLogFile || g_bBorrowedStream)
        return;
    char szName[sizeof(g_szLogFileName)];
    memcpy(szName, g_szLogFileName, sizeof(szName));
    LOG_Close();
    LOG_Open(szName);
}

void LOG_SetDumpFileName(const char* pFileName)
{
    memset(g_szDumpFileName, 0, sizeof(g_szDumpFileName));
    if (pFileName)
        strncpy(g_szDumpFileName, pFileName, sizeof(g_szDumpFileName) - 1);
}

const char* LOG_GetDumpFileName()
{
    return g_szDumpFileName;
}

void LOG_SetThreshold(DWORD nLevel)
{
    LogDetail::g_nThreshold = nLevel;
}
