/*
 * Runs a folder search as a snapshot: the first call reads the whole folder, keeps the matching
 * names sorted, and reports the first one. Later calls step through that list, so files added
 * afterwards are not seen, while sizes and times are read afresh for each result. The search
 * object belongs to the caller until PLAT_FindClose frees it.
 */
#include "platform/FolderSearch.h"

#include "platform/FileTimes.h"
#include "platform/PathResolver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

struct SPlatFind
{
    std::string folder;
    std::vector<std::string> names;
    // Index of the name the next call reports; the search is over when it reaches the size of the
    // list.
    size_t nNext = 0;
};

namespace
{
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Iterative wildcard match with one back-tracking point per '*', linear in practice.
bool Match(const char* pName, const char* pPattern)
{
    // pStar is the last '*' met and pResume the place in the name where its run currently ends. On
    // a mismatch the run grows by one character and matching restarts behind the star. With "*b"
    // and "abcb", the 'b' at index 1 matches first, the leftover 'c' forces a retry, and the last
    // 'b' completes the match.
    const char* pStar = nullptr;
    const char* pResume = nullptr;
    while (*pName)
    {
        if (*pPattern == '*')
        {
            pStar = pPattern++;
            pResume = pName;
        }
        else if (*pPattern == '?' || (*pPattern && Lower(*pPattern) == Lower(*pName)))
        {
            ++pPattern;
            ++pName;
        }
        else if (pStar)
        {
            pPattern = pStar + 1;
            pName = ++pResume;
        }
        else
            return false;
    }
    // The name is used up; stars left in the pattern can stand for nothing, anything else means no
    // match.
    while (*pPattern == '*')
        ++pPattern;
    return *pPattern == '\0';
}

// Resets the whole record first, so when stat fails the caller still gets the name, with
// attributes and size zero.
void Fill(const SPlatFind& find, const std::string& name, WIN32_FIND_DATAA* pData)
{
    *pData = WIN32_FIND_DATAA();
    std::strncpy(pData->cFileName, name.c_str(), MAX_PATH - 1);
    struct stat st;
    std::string path = find.folder.empty() ? name : find.folder + "/" + name;
    if (stat(path.c_str(), &st) != 0)
        return;
    pData->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    uint64_t nSize = static_cast<uint64_t>(st.st_size);
    // The size is split into two 32-bit halves: 5 GiB gives high 1 and low 0x40000000.
    pData->nFileSizeHigh = static_cast<DWORD>(nSize >> 32);
    pData->nFileSizeLow = static_cast<DWORD>(nSize);
    pData->ftLastWriteTime = ToFileTime(st.st_mtim);
    pData->ftLastAccessTime = ToFileTime(st.st_atim);
    pData->ftCreationTime = ToFileTime(st.st_ctim);
}
} // namespace

bool PLAT_MatchesPattern(const char* pName, const char* pPattern)
{
    return pName && pPattern && Match(pName, pPattern);
}

HFINDFILE PLAT_FindFirstFile(const char* pPattern, WIN32_FIND_DATAA* pData)
{
    if (!pPattern || !pData)
        return INVALID_FIND_HANDLE;
    std::string pattern(pPattern);
    // Either slash separates the folder: "data\*.txt" searches "data" for "*.txt". Without one,
    // the current directory is searched.
    size_t nCut = pattern.find_last_of("\\/");
    std::string folderPart = nCut == std::string::npos ? std::string() : pattern.substr(0, nCut);
    std::string namePattern = nCut == std::string::npos ? pattern : pattern.substr(nCut + 1);

    auto* pFind = new SPlatFind;
    pFind->folder = folderPart.empty() ? std::string() : PLAT_ResolvePath(folderPart.c_str());
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields no entries and ends in the
    // empty case below.
    for (const auto& entry : std::filesystem::directory_iterator(pFind->folder.empty() ? "." : pFind->folder, ec))
    {
        std::string name = entry.path().filename().string();
        if (Match(name.c_str(), namePattern.c_str()))
            pFind->names.push_back(name);
    }
    // Directory order is unspecified, so sorting makes results repeatable. The comparison is by
    // byte, which puts "B" before "a".
    std::sort(pFind->names.begin(), pFind->names.end());
    if (pFind->names.empty())
    {
        delete pFind;
        return INVALID_FIND_HANDLE;
    }
    Fill(*pFind, pFind->names[0], pData);
    pFind->nNext = 1;
    return pFind;
}

BOOL PLAT_FindNextFile(HFINDFILE hFind, WIN32_FIND_DATAA* pData)
{
    if (!hFind || hFind == INVALID_FIND_HANDLE || !pData || hFind->nNext >= hFind->names.size())
        return FALSE;
    Fill(*hFind, hFind->names[hFind->nNext++], pData);
    return TRUE;
}

BOOL PLAT_FindClose(HFINDFILE hFind)
{
    if (!hFind || hFind == INVALID_FIND_HANDLE)
        return FALSE;
    delete hFind;
    return TRUE;
}
