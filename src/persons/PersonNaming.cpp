// The names of a person: the draw from the name lists, the short name, the name keys of the name
// texts, the display names and the renaming event's steps.
#include "foundation/FlagWords.h"
#include "persons/NameListFile.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonCultures.h"
#include "persons/PersonList.h"
#include "persons/PersonNameText.h"
#include "persons/Region.h"

#include <cstdio>
#include <string>

namespace
{
// The feature word's bit: name keys without the campaign's id.
constexpr DWORD FEATURE_KEYS_WITHOUT_CAMPAIGN = 0x20;
constexpr int32_t SHORT_NAME_LENGTH = 7;
constexpr size_t DISPLAY_NAME_BUFFER = 772;
constexpr size_t LOCALIZED_NAME_BUFFER = 257;
// Renaming goes down the family tree; a tree that loops in broken data must still end.
constexpr int32_t MAX_RENAME_DEPTH = 64;

const char* MakeKey(char* pBuffer, size_t nSize, int32_t nNumber, const char* pCode, const CPerson& person)
{
    if (g_dwFeatureFlags & FEATURE_KEYS_WITHOUT_CAMPAIGN)
        snprintf(pBuffer, nSize, "%d%s0", nNumber, pCode);
    else
    {
        int32_t nCampaignID = person.m_pCampaign ? person.m_pCampaign->GetCampaignID() : 0;
        snprintf(pBuffer, nSize, "%d%s%d", nNumber, pCode, nCampaignID);
    }
    return pBuffer;
}

bool ContainsUnknown(const std::u16string& text)
{
    return text.find(u"Unknown") != std::u16string::npos;
}

bool IsListedKeyEdition(EEdition edition)
{
    return edition == EDITION_BEXA || edition == EDITION_YARV || edition == EDITION_CIRN;
}

// Calls fn for every person of the campaign whose father he is and who serves his nation, in the
// campaign's order.
template <class TFn> void ForEachChildInNation(const CPerson& person, TFn fn)
{
    const CPersonList* pPersons = person.m_pCampaign ? person.m_pCampaign->GetPersons() : nullptr;
    if (!pPersons)
        return;
    for (int32_t i = 1; i <= pPersons->GetCount(); ++i)
    {
        CPerson* pChild = pPersons->GetAt(i);
        if (pChild && pChild != &person && pChild->m_nFatherID == person.m_nID &&
            pChild->m_nNationID == person.m_nNationID)
            fn(*pChild);
    }
}

thread_local int32_t t_nRenameDepth = 0;

struct SRenameDepth
{
    SRenameDepth() { ++t_nRenameDepth; }
    ~SRenameDepth() { --t_nRenameDepth; }
    bool TooDeep() const { return t_nRenameDepth > MAX_RENAME_DEPTH; }
};

// The name list of a culture row: its file, and whether it names by three names.
bool ChooseCultureList(int32_t nCulture, std::string& file, bool& bThreeNames, int32_t& nNameListCulture)
{
    file = PERSON_GetCultureNameListFile(nCulture);
    if (file.empty())
        return false;
    bThreeNames = nCulture == PERSON_THREE_NAME_CULTURE;
    nNameListCulture = nCulture;
    return true;
}

bool OpenNameList(CNameListFile& list, const char* pDataFolder, const std::string& file)
{
    std::string folder = pDataFolder ? pDataFolder : "";
    return list.Open((folder + "\\" + file).c_str()) || list.Open((folder + "\\data\\" + file).c_str());
}
} // namespace

bool CPerson::GenerateName(CCastle* pBirthCastle, const char* pDataFolder, const CPerson* pFather, int32_t nCulture)
{
    std::string file;
    bool bThreeNames = false;
    SPersonCastleInfo castle;
    bool bCastleKnown = pBirthCastle && m_pCampaign && m_pCampaign->GetCastleInfo(*pBirthCastle, castle);
    if (pFather)
    {
        if (!ChooseCultureList(pFather->m_nCulture, file, bThreeNames, m_nNameListCulture))
            return false;
    }
    else if (pBirthCastle)
        file = CRegion::GetNameListFile(m_nRegionID, bThreeNames, m_nNameListCulture);
    else if (!ChooseCultureList(nCulture, file, bThreeNames, m_nNameListCulture))
        return false;
    CNameListFile list;
    if (file.empty() || !OpenNameList(list, pDataFolder, file))
        return false;

    const bool bMale = m_bMale != 0;
    std::string name;
    // A section without names ends the naming at once: what is not drawn yet stays as it was.
    auto draw = [&](const char* pMale, const char* pFemale, bool bReject, char* pTarget, size_t nSize)
    {
        CNameListFile::EDraw result = list.Draw(bMale ? pMale : pFemale, bReject, name);
        if (result == CNameListFile::DRAW_NAME)
            CopyText(pTarget, nSize, name.c_str());
        return result != CNameListFile::DRAW_EMPTY;
    };
    if (bThreeNames)
    {
        if (!draw(NAMELIST_PERSONAL_MALE, NAMELIST_PERSONAL_FEMALE, false, m_szPersonalName, TEXT_SIZE))
            return true;
        if (!bMale)
        {
            SetCommonName(m_szPersonalName);
            MakeShortName();
        }
        if (pFather)
            SetFamilyName(pFather->m_szFamilyName);
        else if (!draw(NAMELIST_FAMILY_MALE, NAMELIST_FAMILY_FEMALE, false, m_szFamilyName, TEXT_SIZE))
            return true;
        if (bMale)
        {
            CNameListFile::EDraw result = list.Draw(NAMELIST_OTHER_MALE, false, name);
            if (result == CNameListFile::DRAW_EMPTY)
                return true;
            if (result == CNameListFile::DRAW_NAME)
            {
                SetCommonName(name.c_str());
                SetOtherName(name.c_str());
                MakeShortName();
            }
        }
    }
    else
    {
        if (!draw(NAMELIST_PERSONAL_MALE, NAMELIST_PERSONAL_FEMALE, true, m_szPersonalName, TEXT_SIZE))
            return true;
        SetCommonName(m_szPersonalName);
        MakeShortName();
        if (pFather)
            SetFamilyName(pFather->m_szFamilyName);
        else if (m_nCulture == 5 || m_nCulture == 6 || m_nCulture == 9)
        {
            if (!draw(NAMELIST_FAMILY_MALE, NAMELIST_FAMILY_FEMALE, true, m_szFamilyName, TEXT_SIZE))
                return true;
        }
    }

    // The full name, by the pattern of the list and the person's culture.
    std::string full;
    if (bThreeNames && bMale)
        full = std::string(m_szPersonalName) + " " + m_szFamilyName + " " + m_szOtherName;
    else if (bThreeNames)
    {
        // A woman is called by her family and her other name; the lists give women no other name,
        // and without one every daughter of a house would be named the house alone ("Linmir "), so
        // her own name stands in its place until she is given one.
        const char* pSecond = m_szOtherName[0] != '\0' ? m_szOtherName : m_szPersonalName;
        full = std::string(m_szFamilyName) + " " + pSecond;
    }
    else if (m_nCulture == 5)
        full = std::string(m_szPersonalName) + " " + m_szFamilyName;
    else if (m_nCulture == 6 || m_nCulture == 9)
    {
        full = std::string(m_szFamilyName) + " " + m_szPersonalName;
        SetCommonName(full.c_str());
    }
    else if (bCastleKnown && !castle.name.empty())
        full = std::string(m_szCommonName) + " of " + castle.name;
    else
        return true;
    SetText(m_szName, full.c_str());
    return true;
}

void CPerson::MakeShortName()
{
    std::string common = m_szCommonName;
    if (static_cast<int32_t>(common.size()) <= SHORT_NAME_LENGTH)
        m_strShortName.SetText(common.c_str());
    else
        m_strShortName.SetText((common.substr(0, SHORT_NAME_LENGTH - 1) + ".").c_str());
}

const char* CPerson::GetNameTextKey() const
{
    thread_local char s_szKey[64];
    return MakeKey(s_szKey, sizeof(s_szKey), m_nTextID > 0 ? m_nTextID : m_nID, "06", *this);
}

const char* CPerson::GetCampaignEndNameKey() const
{
    thread_local char s_szKey[64];
    return MakeKey(s_szKey, sizeof(s_szKey), m_nTextID != -1 ? m_nTextID : m_nID, "01", *this);
}

const char* CPerson::GetOtherNameKey() const
{
    thread_local char s_szKey[64];
    return MakeKey(s_szKey, sizeof(s_szKey), m_nTextID != -1 ? m_nTextID : m_nID, "03", *this);
}

const char* CPerson::GetCommonNameKey() const
{
    thread_local char s_szKey[64];
    return MakeKey(s_szKey, sizeof(s_szKey), m_nTextID != -1 ? m_nTextID : m_nID, "04", *this);
}

const char* CPerson::GetShortNameKey() const
{
    thread_local char s_szKey[64];
    return MakeKey(s_szKey, sizeof(s_szKey), m_nTextID != -1 ? m_nTextID : m_nID, "05", *this);
}

const WCHAR* CPerson::GetName()
{
    const bool bWorkedOutEachCall = (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0;
    std::u16string cached = m_wstrName.GetText();
    if (!cached.empty() && !bWorkedOutEachCall && !ContainsUnknown(cached))
        return m_wstrName.GetText();

    const EEdition edition = GAME_GetEdition();
    WCHAR buffer[DISPLAY_NAME_BUFFER] = {};
    bool bFirstTried = false;
    if (!bWorkedOutEachCall && m_strShortName.GetLength() <= SHORT_NAME_LENGTH)
    {
        const char* pText = (m_bListed && IsListedKeyEdition(edition)) ? GetShortNameKey() : m_strShortName.GetText();
        PERSON_GetNameText(pText, this, buffer, DISPLAY_NAME_BUFFER);
        bFirstTried = true;
    }
    std::u16string text = buffer;
    if (!bFirstTried || ContainsUnknown(text))
    {
        WCHAR second[DISPLAY_NAME_BUFFER] = {};
        bool bKey = (m_bListed && (edition == EDITION_BEXA || edition == EDITION_CIRN)) || edition == EDITION_YARV;
        PERSON_GetNameText(bKey ? GetCommonNameKey() : m_szCommonName, this, second, DISPLAY_NAME_BUFFER);
        // The Yarv edition asks by key for every person, but only the listed ones have texts under
        // their keys: a person made during the campaign is called by his own name instead.
        if (bKey && !m_bListed && ContainsUnknown(second))
        {
            second[0] = 0;
            PERSON_GetNameText(m_szCommonName, this, second, DISPLAY_NAME_BUFFER);
        }
        text = second;
        if (bWorkedOutEachCall)
        {
            // The blank nearest the cut goes, so that two short words keep more of the second.
            for (int32_t i = std::min<int32_t>(SHORT_NAME_LENGTH, static_cast<int32_t>(text.size()) - 1); i >= 0; --i)
                if (text[static_cast<size_t>(i)] == u' ')
                {
                    text.erase(static_cast<size_t>(i), 1);
                    if (static_cast<int32_t>(text.size()) > SHORT_NAME_LENGTH)
                        text[SHORT_NAME_LENGTH - 1] = u'.';
                    break;
                }
        }
        else if (static_cast<int32_t>(text.size()) > SHORT_NAME_LENGTH)
            text[SHORT_NAME_LENGTH - 1] = u'.';
    }
    if (static_cast<int32_t>(text.size()) > SHORT_NAME_LENGTH)
        text.resize(SHORT_NAME_LENGTH);
    m_wstrName.SetText(text.c_str());
    return m_wstrName.GetText();
}

const WCHAR* CPerson::GetLocalizedName()
{
    thread_local WCHAR s_szName[LOCALIZED_NAME_BUFFER];
    s_szName[0] = 0;
    if (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS)
    {
        std::u16string name = GetName();
        name.resize(std::min(name.size(), LOCALIZED_NAME_BUFFER - 1));
        std::copy(name.begin(), name.end(), s_szName);
        s_szName[name.size()] = 0;
        return s_szName;
    }
    bool bKey = m_bListed && IsListedKeyEdition(GAME_GetEdition());
    PERSON_GetNameText(bKey ? GetNameTextKey() : m_szName, this, s_szName, LOCALIZED_NAME_BUFFER);
    return s_szName;
}

void CPerson::ApplyNewFamilyName(bool bWithDescendants)
{
    SRenameDepth depth;
    if (depth.TooDeep())
        return;
    SetOtherName(m_szName);
    SetFamilyName(m_szNewFamilyName);
    SetText(m_szName, (std::string(m_szFamilyName) + " " + m_szPersonalName).c_str());
    ApplyNewShortName(bWithDescendants);
    SetCommonName(m_szName);
    if (bWithDescendants)
        ForEachChildInNation(*this, [](CPerson& child) { child.ApplyNewFamilyName(true); });
}

void CPerson::ApplyNewPersonalName()
{
    SetOtherName(m_szName);
    SetPersonalName(m_szNewPersonalName);
    SetText(m_szName, (std::string(m_szFamilyName) + " " + m_szPersonalName).c_str());
    SetCommonName(m_szName);
}

void CPerson::ApplyNewShortName(bool bWithDescendants)
{
    SRenameDepth depth;
    if (depth.TooDeep())
        return;
    m_strShortName.SetText(m_strText.GetText());
    if (bWithDescendants)
        ForEachChildInNation(*this, [](CPerson& child) { child.ApplyNewShortName(true); });
}
