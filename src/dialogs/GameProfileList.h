// The player profiles the saved games are kept under. The program works with one profile only:
// the list is written once (the ".gpl" file) and never read back, and the current profile number
// is always 1.
//
// File record: int32 version 1, int32 count, int32 current profile, then per profile its int32
// number and its name as a zero-terminated narrow text; little-endian, no magic number.
#pragma once

#include "foundation/MyString.h"

#include <list>
#include <memory>

class CFileStream;

constexpr int32_t GAME_PROFILE_LIST_VERSION = 1;
constexpr int32_t GAME_PROFILE_MAX = 10;

class CGameProfile
{
public:
    CGameProfile(int32_t nNumber, const CMyString& strName);
    ~CGameProfile();

    // The number, then the name; true when every byte was written.
    bool Write(CFileStream& stream);

    int32_t m_nNumber = 0; // 1-based position in the list when it was added
    CMyString m_strName;
};

class CGameProfileList
{
public:
    CGameProfileList();
    ~CGameProfileList();
    CGameProfileList(const CGameProfileList&) = delete;
    CGameProfileList& operator=(const CGameProfileList&) = delete;

    // Deletes the profiles when asked (otherwise only forgets them), then empties the list.
    void DeleteAll(bool bDeleteProfiles);
    // A profile numbered count + 1; refused (false, nothing kept) once ten are held.
    bool Add(const CMyString& strName);
    // The whole record; true when every byte was written.
    bool Write(CFileStream& stream);
    int32_t GetCurrentProfileNumber() const { return 1; }
    int32_t GetCount() const { return m_nCount; }
    const CGameProfile* GetAt(int32_t nIndex) const;

    int32_t m_nCurrentProfile = -1;

private:
    std::list<CGameProfile*> m_profiles; // owned
    int32_t m_nCount = 0;
};
