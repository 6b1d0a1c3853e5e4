// One player of the network lobby, and the list of players kept in ascending order key.
#pragma once

#include "foundation/FileStream.h"
#include "platform/DirectPlay.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class CMultiPlayerInfo
{
public:
    CMultiPlayerInfo();
    ~CMultiPlayerInfo();
    CMultiPlayerInfo(const CMultiPlayerInfo&) = delete;
    CMultiPlayerInfo& operator=(const CMultiPlayerInfo&) = delete;

    // Version 2: version, DirectPlay id, value, side, colour, flag (1 byte), order key, army, use
    // count, nation. The session's player information is not written.
    bool Write(CFileStream& stream);
    // Versions 1 (without the nation) and 2.
    bool Read(CFileStream& stream);
    // Id, value, side, colour, flag, order key and nation.
    void CopyFrom(const CMultiPlayerInfo& other);

    // A copy of the player's session information (name, data, flags); the name is null without one.
    void SetPlayerInfo(const SDPNPlayerInfo* pInfo);
    bool HasPlayerInfo() const { return m_bHasPlayerInfo; }
    const WCHAR* GetName() const { return m_bHasPlayerInfo ? m_playerName.c_str() : nullptr; }
    DWORD GetPlayerFlags() const { return m_dwPlayerFlags; }
    const std::vector<BYTE>& GetPlayerData() const { return m_playerData; }

    int32_t m_nVersion = 2;
    DPNID m_dpnid = static_cast<DPNID>(-1);
    int32_t m_nValue = 9;
    int32_t m_nSide = 0;
    int32_t m_nColour = -1;
    bool m_bFlag = false;
    int32_t m_nOrderKey = -1;
    int32_t m_nArmy = -1;
    int32_t m_nUseCount = 1;
    int32_t m_nNation = 12;

private:
    bool m_bHasPlayerInfo = false;
    std::u16string m_playerName;
    std::vector<BYTE> m_playerData;
    DWORD m_dwPlayerFlags = 0;
};

// Players in ascending order key (equal keys keep their arrival order). Whether the list deletes
// its records is its holder's choice: the lobby's lists own theirs, the set-up record's refer.
class CMultiPlayerInfoList
{
public:
    explicit CMultiPlayerInfoList(bool bOwnsRecords = true) : m_bOwnsRecords(bOwnsRecords) {}
    virtual ~CMultiPlayerInfoList();
    CMultiPlayerInfoList(const CMultiPlayerInfoList&) = delete;
    CMultiPlayerInfoList& operator=(const CMultiPlayerInfoList&) = delete;

    // Empties the list, deleting the records when bDelete is set.
    void Clear(bool bDelete);
    void InsertSorted(CMultiPlayerInfo* pRecord);
    // Appends the other list's record pointers.
    void AppendAll(const CMultiPlayerInfoList& other);
    // Takes the record out (not deleted); false when absent.
    bool Remove(CMultiPlayerInfo* pRecord);
    int32_t GetCount() const { return static_cast<int32_t>(m_apRecords.size()); }
    std::list<CMultiPlayerInfo*>::const_iterator begin() const { return m_apRecords.begin(); }
    std::list<CMultiPlayerInfo*>::const_iterator end() const { return m_apRecords.end(); }

    // Version 1: version, count, every record.
    bool Write(CFileStream& stream);
    // Appends a new record for each record read; only version 1.
    bool Read(CFileStream& stream);
    DWORD GetPackedSize();
    void PackToBuffer(void* pBuffer, DWORD nSize);
    bool UnpackFromBuffer(const void* pBytes, DWORD nSize);

    int32_t m_nVersion = 1;

private:
    std::list<CMultiPlayerInfo*> m_apRecords;
    bool m_bOwnsRecords = true;
};
