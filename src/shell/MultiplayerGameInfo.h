// The description of a hosted network game, published as the session's data: the program's version
// text, the battle map, the starting gold, two settings of the host screen, the attack time and
// the battle date.
#pragma once

#include "foundation/Date.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"

class CMultiplayerGameInfo
{
public:
    CMultiplayerGameInfo();
    ~CMultiplayerGameInfo();
    CMultiplayerGameInfo(const CMultiplayerGameInfo&) = delete;
    CMultiplayerGameInfo& operator=(const CMultiplayerGameInfo&) = delete;

    // Version 2: version, map name, gold, weather, option, version text, attack time, then the 24
    // bytes of the date as it is held (its version word, year, month, day, hour, minute).
    bool Write(CFileStream& stream);
    // Versions 1 (without attack time and date) and 2; another sets the version word to 0 and fails.
    bool Read(CFileStream& stream);
    DWORD GetPackedSize();
    void PackToBuffer(void* pBuffer, DWORD nSize);
    bool UnpackFromBuffer(const void* pBytes, DWORD nSize);
    void CopyFrom(const CMultiplayerGameInfo& other);

    CDate GetDate() const { return m_date; }
    void SetDate(const CDate& date) { m_date = date; }

    CMyWideString m_versionText;
    int32_t m_nVersion = -1;
    CMyString m_mapName;
    int32_t m_nGold = 5000;
    int32_t m_nWeather = 0;    // 0..4
    int32_t m_nOption = 0;     // 0..1
    int32_t m_nAttackTime = 3; // 0 dawn, 1 morning, 3 afternoon

private:
    CDate m_date;
};
