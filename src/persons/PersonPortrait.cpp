// The portrait of a person: a base bitmap drawn at random from the folder of his culture, sex and
// mood (or of the children, or of the guests), and the path the screens load.
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonCultures.h"
#include "platform/FolderSearch.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
// Size variants beside each base bitmap; guests' battle pictures count as base bitmaps.
const char* const PERSON_VARIANTS[] = {"small", "medium", "tiny", "mini", "bttl"};
const char* const GUEST_VARIANTS[] = {"small", "medium", "tiny", "mini"};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(tolower(static_cast<unsigned char>(c))); });
    return text;
}

template <size_t N> bool IsVariant(const char* pName, const char* const (&variants)[N])
{
    std::string lower = Lower(pName);
    return std::any_of(std::begin(variants), std::end(variants),
                       [&](const char* p) { return lower.find(p) != std::string::npos; });
}

// The base bitmaps that match a pattern, in the order the folder search gives them.
template <size_t N> std::vector<std::string> ListBaseBitmaps(const char* pPattern, const char* const (&variants)[N])
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HFINDFILE hFind = PLAT_FindFirstFile(pPattern, &data);
    if (hFind == INVALID_FIND_HANDLE)
        return names;
    do
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !IsVariant(data.cFileName, variants))
            names.push_back(data.cFileName);
    while (PLAT_FindNextFile(hFind, &data));
    PLAT_FindClose(hFind);
    return names;
}

constexpr std::chrono::seconds FOLDER_SETTLED(2);

// A folder's base bitmaps as last listed, and the folder's time then.
struct SListedFolder
{
    std::filesystem::file_time_type changed;
    std::vector<std::string> names;
};

// Listing the portrait folder on the disk for every new person made the months in which a campaign
// raises many generals slow. A folder is listed again only when its time changed (a file came or
// went); each thread keeps its own lists, as two campaigns may run side by side.
template <size_t N> std::vector<std::string> FindBaseBitmaps(const char* pPattern, const char* const (&variants)[N])
{
    thread_local std::map<std::string, SListedFolder> t_folders;
    // The folder alone is resolved: the resolver lists a folder again for a name it does not find,
    // as the pattern's last part is.
    const std::string pattern = pPattern;
    const size_t nSlash = pattern.find_last_of('\\');
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(
        PLAT_ResolvePath(nSlash == std::string::npos ? "." : pattern.substr(0, nSlash).c_str()), ec);
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(folder, ec);
    if (ec)
        return ListBaseBitmaps(pPattern, variants);
    // A folder changed a moment ago may change again within the same tick of the disk's clock,
    // which its time would not show: it is listed each time until it has been still a while.
    if (std::filesystem::file_time_type::clock::now() - changed < FOLDER_SETTLED)
        return ListBaseBitmaps(pPattern, variants);
    const std::string key = folder.string() + "|" + pPattern + "|" + std::to_string(N);
    const auto found = t_folders.find(key);
    if (found != t_folders.end() && found->second.changed == changed)
        return found->second.names;
    SListedFolder& listed = t_folders[key];
    listed.changed = changed;
    listed.names = ListBaseBitmaps(pPattern, variants);
    return listed.names;
}

// A root given by the caller is followed by a backslash; the edition's root ends in one already.
std::string RootPrefix(const char* pRoot)
{
    return pRoot ? std::string(pRoot) + "\\" : std::string(GAME_GetEditionDir());
}

std::string DefaultPortrait(const std::string& prefix, int32_t n)
{
    char relative[128];
    snprintf(relative, sizeof(relative), PORTRAIT_DEFAULT_FORMAT, n);
    return prefix + relative;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// A portrait path a saved game or the network peer gave that would reach outside the game folder:
// from the root, with a drive, or through a ".." step.
bool LeavesGameFolder(const std::string& path)
{
    if (!path.empty() && (path[0] == '\\' || path[0] == '/'))
        return true;
    if (path.find(':') != std::string::npos)
        return true;
    size_t nStart = 0;
    while (nStart <= path.size())
    {
        size_t nEnd = path.find_first_of("\\/", nStart);
        if (nEnd == std::string::npos)
            nEnd = path.size();
        if (path.compare(nStart, nEnd - nStart, "..") == 0)
            return true;
        nStart = nEnd + 1;
    }
    return false;
}
} // namespace

void CPerson::ChoosePortrait(const char* pRoot, bool bChild, bool bRulerChild)
{
    if (pRoot && !*pRoot)
        pRoot = nullptr;
    const std::string prefix = RootPrefix(pRoot), edition = GAME_GetEditionDir();
    const std::string culture = PERSON_GetPortraitCultureFolder(m_nCulture), sex = PERSON_GetSexFolder(m_bMale != 0);
    std::string mood = PORTRAIT_MOOD_HAPPY;
    auto pattern = [&]
    {
        return bChild ? prefix + PORTRAIT_FOLDER + culture + "\\children\\" + sex + "\\*.bmp"
                      : prefix + PORTRAIT_FOLDER + culture + "\\" + sex + "\\" + mood + "\\*.bmp";
    };
    if (!bChild)
    {
        CNation* pNation = GetNation();
        if (pNation && m_nFatherID != -1)
        {
            if (m_nTitleRank == 47)
                m_nTitleRank = 42;
            // Only a son: a daughter of the ruler keeps the friendly mood.
            if (m_bMale && (m_pCampaign->GetRulerID(*pNation) == m_nFatherID || bRulerChild))
                mood = PORTRAIT_MOOD_RULER_CHILD;
        }
        else if (bRulerChild)
            mood = PORTRAIT_MOOD_RULER_CHILD;
    }
    SetText(m_szPortrait, pattern().c_str());
    std::vector<std::string> names = FindBaseBitmaps(m_szPortrait, PERSON_VARIANTS);
    if (names.empty())
    {
        if (!bChild)
        {
            mood = PORTRAIT_MOOD_HAPPY;
            SetText(m_szPortrait, pattern().c_str());
            names = FindBaseBitmaps(m_szPortrait, PERSON_VARIANTS);
        }
        if (names.empty())
            return SetText(m_szPortrait, DefaultPortrait(edition, 0).c_str());
    }
    int32_t k = MATH_RandomInRange(1, static_cast<int32_t>(names.size()), 0, __FILE__, __LINE__);
    const std::string& file = names[static_cast<size_t>(k - 1)];
    // The stored path always begins with the edition's root, whichever root was searched.
    std::string path = bChild ? edition + PORTRAIT_FOLDER + culture + "\\children\\" + sex + "\\" + file
                              : edition + PORTRAIT_FOLDER + culture + "\\" + sex + "\\" + mood + "\\" + file;
    SetText(m_szPortrait, path.c_str());
}

void CPerson::ChooseGuestPortrait(const char* pRoot)
{
    if (pRoot && !*pRoot)
        pRoot = nullptr;
    const std::string prefix = RootPrefix(pRoot), sex = PERSON_GetSexFolder(m_bMale != 0);
    const std::string folder = prefix + PORTRAIT_FOLDER + PORTRAIT_GUEST_FOLDER + "\\" + sex + "\\";
    SetText(m_szPortrait, (folder + "*.bmp").c_str());
    std::vector<std::string> names = FindBaseBitmaps(m_szPortrait, GUEST_VARIANTS);
    if (names.empty())
    {
        int32_t n = MATH_RandomInRange(1, PORTRAIT_NUM_GUEST_DEFAULTS, 0, __FILE__, __LINE__);
        return SetText(m_szPortrait, DefaultPortrait(prefix, n).c_str());
    }
    int32_t k = MATH_RandomInRange(1, static_cast<int32_t>(names.size()), 0, __FILE__, __LINE__);
    SetText(m_szPortrait, (folder + names[static_cast<size_t>(k - 1)]).c_str());
}

const char* CPerson::GetPortraitFileName(bool bChildIcon)
{
    const std::string edition = GAME_GetEditionDir();
    std::string path = m_szPortrait;
    if (path.empty() || LeavesGameFolder(path))
        path = DefaultPortrait(edition, 0);
    else if (!edition.empty() && !StartsWithNoCase(path, edition))
        path = edition + path;
    SetText(m_szPortrait, path.c_str());
    if (m_pCampaign && IsChild(true) && bChildIcon)
    {
        thread_local char s_szChild[PORTRAIT_SIZE];
        CopyText(s_szChild, sizeof(s_szChild), (edition + PORTRAIT_CHILD_DEFAULT).c_str());
        return s_szChild;
    }
    // A stored size variant turns back into its base bitmap.
    const std::string lower = Lower(m_szPortrait);
    for (const char* pWord : {"tiny", "mini", "bttl"})
    {
        size_t nAt = lower.find(pWord);
        if (nAt == std::string::npos)
            continue;
        SetText(m_szPortrait, (std::string(m_szPortrait, nAt) + ".bmp").c_str());
        break;
    }
    return m_szPortrait;
}
