// The event database's two tables of named functions: the actions and the preconditions its events
// were written with. The tables are data the campaign keeps and saves; the game carries out an
// event's actions by their codes, not through these records.
#pragma once

#include "campaign/EventRecordText.h"
#include "foundation/StringLists.h"
#include "foundation/TextMaps.h"

#include <map>
#include <memory>

class CActionFnInfo
{
public:
    static constexpr int32_t FLAG_COUNT = 34;
    bool Read(CFileStream& stream);
    // Written as record version 3.
    bool Write(CFileStream& stream);

    int32_t m_nID = -1;
    int32_t m_nRef = -1;
    CMyString m_strName;
    BYTE m_abFlags[FLAG_COUNT] = {};
    CMyString m_strDescription;
    int32_t m_nVersion = 1;
};

class CPrecondFnInfo
{
public:
    static constexpr int32_t FLAG_COUNT = 28;
    static constexpr int32_t MORE_FLAG_COUNT = 6;
    bool Read(CFileStream& stream);
    // Written as record version 3.
    bool Write(CFileStream& stream);

    int32_t m_nID = -1;
    int32_t m_nRef = -1;
    CMyString m_strName;
    BYTE m_abFlags[FLAG_COUNT] = {};
    CMyString m_strDescription;
    BYTE m_abMoreFlags[MORE_FLAG_COUNT] = {};
    int32_t m_nVersion = 1;
};

// Records by key, in ascending key order, owned.
template <class TInfo> class CLongToFnInfoMap
{
public:
    virtual ~CLongToFnInfoMap() = default;
    // A copy of the record under the key; a key held already gets the copy in place of its record.
    void Add(int32_t nKey, const TInfo& info) { m_map[nKey] = std::make_unique<TInfo>(info); }
    TInfo* Find(int32_t nKey) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_map.size()); }
    void Clear() { m_map.clear(); }
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream);

private:
    std::map<int32_t, std::unique_ptr<TInfo>> m_map;
};

class CLongToActionFnInfoMap : public CLongToFnInfoMap<CActionFnInfo>
{
};

class CLongToPrecondFnInfoMap : public CLongToFnInfoMap<CPrecondFnInfo>
{
};

// A table: the functions' names both ways, their names in order and their records.
template <class TInfoMap> class CEventFnTable
{
public:
    // False, with a log line, on a block version other than 1, a broken count, or a record cut
    // short or of a version this game does not know. A name whose id has no record is left out.
    bool Read(CFileStream& stream, const char* pWhat);
    bool Write(CFileStream& stream);
    // The record map is emptied only with the delete switch, as the campaign asks.
    void Clear(bool bDelete);

    int32_t m_nVersion = 1;
    CStrToLongMap m_mapNameToID;
    CLongToStrMap m_mapIDToName;
    CMyStringList m_lstNames;
    TInfoMap m_mapInfo;
    int32_t m_nCurrentID = -1;

private:
    void DropNamesWithoutRecord(const char* pWhat);
};

class CActionFnTable : public CEventFnTable<CLongToActionFnInfoMap>
{
public:
    bool Read(CFileStream& stream) { return CEventFnTable::Read(stream, "action"); }
};

class CPrecondFnTable : public CEventFnTable<CLongToPrecondFnInfoMap>
{
public:
    bool Read(CFileStream& stream) { return CEventFnTable::Read(stream, "precondition"); }
};
