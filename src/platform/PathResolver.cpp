/*
 * Resolves a path one component at a time: each component is tried as spelled first, and only when
 * that spelling is absent is its folder searched for a name that differs in ASCII case. Folder
 * listings sit in one process-wide map, which lookups and clearing reach under the same mutex. The
 * first component without a match ends the disk lookups, and the rest are appended as given.
 */
#include "platform/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <mutex>
#include <vector>

namespace
{
struct SFolderListing
{
    std::vector<std::string> aNames;
};

std::mutex g_cacheLock;
std::map<std::string, SFolderListing> g_folderCache;

char AsciiLower(char c)
{
    // Only A to Z are folded, whatever the locale, so any other byte of a name, such as part of a
    // UTF-8 letter, must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow a final link, so a link counts as present even when its target is
    // missing.
    return lstat(path.c_str(), &st) == 0;
}

SFolderListing ReadFolder(const std::string& folder)
{
    SFolderListing listing;
    // An empty folder is the start of a relative path, hence the current directory; one that
    // cannot be opened gives an empty listing, which reads as no match.
    DIR* pDir = opendir(folder.empty() ? "." : folder.c_str());
    if (!pDir)
        return listing;
    while (dirent* pEntry = readdir(pDir))
        listing.aNames.emplace_back(pEntry->d_name);
    closedir(pDir);
    return listing;
}

bool FindInListing(const SFolderListing& listing, const std::string& name, std::string& found)
{
    for (const std::string& candidate : listing.aNames)
        if (EqualsNoCase(candidate, name))
        {
            found = candidate;
            return true;
        }
    return false;
}

// The name on disk of one component of the folder, or false when none matches.
bool MatchComponent(const std::string& folder, const std::string& name, std::string& found)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    auto it = g_folderCache.find(folder);
    if (it != g_folderCache.end() && FindInListing(it->second, name, found))
        return true;
    // A miss may be a file made since the folder was listed: read the folder again.
    SFolderListing& listing = g_folderCache[folder];
    listing = ReadFolder(folder);
    return FindInListing(listing, name, found);
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
} // namespace

std::string PLAT_ResolvePath(const char* pPath)
{
    if (!pPath)
        return std::string();
    std::string path(pPath);
    for (char& c : path)
        if (c == '\\')
            c = '/';

    std::string resolved;
    size_t pos = 0;
    if (!path.empty() && path[0] == '/')
    {
        resolved = "/";
        pos = 1;
    }
    bool bOnDisk = true; // once a component is missing, the rest cannot exist either
    while (pos <= path.size())
    {
        // For "ab/c" end is 2, then 4, and pos becomes 3, then 5, which passes the size and stops
        // the loop. Doubled or trailing slashes give empty names, which are skipped.
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty())
            continue;
        // Dot components are kept for the system to interpret, since folding "a/.." away would
        // change the meaning when "a" is a link.
        if (name == "." || name == "..")
        {
            resolved = Join(resolved, name);
            continue;
        }
        std::string candidate = Join(resolved, name);
        if (bOnDisk && !Exists(candidate))
        {
            std::string found;
            if (MatchComponent(resolved, name, found))
                candidate = Join(resolved, found);
            else
                bOnDisk = false;
        }
        resolved = candidate;
    }
    // The loop drops a trailing slash, so it is put back here, but not doubled when the result is
    // just "/".
    if (!path.empty() && path.back() == '/' && !resolved.empty() && resolved.back() != '/')
        resolved += '/';
    return resolved;
}

void PLAT_ClearPathCache()
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_folderCache.clear();
}
