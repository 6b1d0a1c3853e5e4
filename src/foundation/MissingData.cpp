/*
 * Keeps the first missing file reported in two static strings under one mutex, so threads may
 * report and ask at the same time. An empty path string means that nothing has been reported, and
 * both getters rest on that.
 */
#include "foundation/MissingData.h"

#include "foundation/Log.h"

#include <mutex>

namespace
{
// The texts are read on a thread of their own while the window is made.
std::mutex s_mutex;
std::string s_path;
std::string s_what;
} // namespace

void DATA_ReportMissingFile(const char* pPath, const char* pWhat)
{
    const std::string path = pPath ? pPath : "";
    const std::string what = pWhat ? pWhat : "a file";
    LOG_Message(200, "The game cannot go on without %s, the file \"%s\", which is missing or damaged\n", what.c_str(),
                path.c_str());
    // The log line above comes before the lock and the early return, so later reports are logged
    // too though they are not kept.
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_path.empty())
        return;
    // An empty path would read as no report at all, so a placeholder is stored.
    s_path = path.empty() ? "(no name)" : path;
    s_what = what;
}

std::string DATA_GetMissingFile()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_path;
}

std::string DATA_GetMissingFileMessage()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_path.empty())
        return std::string();
    return "The game cannot go on without " + s_what + ", the file \"" + s_path +
           "\", which is missing or damaged. Install the game again, or build its data tree again.";
}

void DATA_ClearMissingFile()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_path.clear();
    s_what.clear();
}
