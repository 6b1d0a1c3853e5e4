/*
 * Keeps up to ten numbered profiles and writes them as one record. The list owns its profiles
 * through raw pointers, and m_nCount has to follow every change of the list, since numbering, the
 * limit and GetAt rely on it.
 */
#include "dialogs/GameProfileList.h"

#include "foundation/FileStream.h"

#include <iterator>

CGameProfile::CGameProfile(int32_t nNumber, const CMyString& strName) : m_nNumber(nNumber), m_strName(strName) {}

CGameProfile::~CGameProfile() = default;

bool CGameProfile::Write(CFileStream& stream)
{
    // Both results are taken before they are combined, so the name is attempted even when the
    // number failed.
    bool bNumber = stream.WriteValue(m_nNumber);
    bool bName = m_strName.Write(stream);
    return bNumber && bName;
}

CGameProfileList::CGameProfileList() = default;

CGameProfileList::~CGameProfileList()
{
    DeleteAll(true);
}

void CGameProfileList::DeleteAll(bool bDeleteProfiles)
{
    if (bDeleteProfiles)
        for (CGameProfile* pProfile : m_profiles)
            delete pProfile;
    m_profiles.clear();
    m_nCount = 0;
}

bool CGameProfileList::Add(const CMyString& strName)
{
    if (m_nCount >= GAME_PROFILE_MAX)
        return false;
    // Numbered before the count rises: the first profile gets 1, the tenth 10.
    m_profiles.push_back(new CGameProfile(m_nCount + 1, strName));
    ++m_nCount;
    return true;
}

bool CGameProfileList::Write(CFileStream& stream)
{
    // Every field is attempted, so a short write is reported rather than called success.
    bool bOk = stream.WriteValue(GAME_PROFILE_LIST_VERSION);
    // The write stands left of the && so that an earlier failure does not skip it.
    bOk = stream.WriteValue(m_nCount) && bOk;
    bOk = stream.WriteValue(m_nCurrentProfile) && bOk;
    for (CGameProfile* pProfile : m_profiles)
        bOk = pProfile->Write(stream) && bOk;
    return bOk;
}

const CGameProfile* CGameProfileList::GetAt(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    auto it = m_profiles.begin();
    std::advance(it, nIndex);
    return *it;
}
