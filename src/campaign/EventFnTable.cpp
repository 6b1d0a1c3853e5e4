/*
 * Reads and writes the tables of named functions, with one template serving both actions and
 * preconditions. A table block holds its version, the current id, the two name maps, the name list
 * and last the record map, which reads pairs of key and record. Once all of these are in, names
 * and ids without a record are dropped from the two maps, a step that needs the records to be
 * there already. A read that fails leaves the table without names and records.
 */
#include "campaign/EventFnTable.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <vector>

namespace
{
// The newest record version has three uses: it is what Write stores, the highest version accepted,
// and the first one with counted texts. Raising it alone would make NameBytes and DescriptionBytes
// treat version 3 records as fixed fields.
constexpr int32_t FN_INFO_WRITE_VERSION = 3;
constexpr int32_t TABLE_VERSION = 1;

// The action record keeps its flags in three runs: the first run, the description, then flags 8,
// 9, 24 and 25, and from version 2 on flags 32 and 33.
constexpr int ACTION_FIRST_RUN[] = {0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                    16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31};
constexpr int ACTION_SECOND_RUN[] = {8, 9, 24, 25};
// Together the runs name each index from 0 to 33 once: 28 + 4 + 2 = FLAG_COUNT. An index missing
// from them would be neither read nor saved.
constexpr int ACTION_THIRD_RUN[] = {32, 33};

// Takes one byte per flag in the order of the index list, not of the array. The indices are not
// checked against the array, so they must stay below its FLAG_COUNT.
template <size_t N> bool ReadFlags(CFileStream& stream, BYTE* pFlags, const int (&indices)[N])
{
    for (int nIndex : indices)
        if (!stream.ReadValue(pFlags[nIndex]))
            return false;
    return true;
}

template <size_t N> bool WriteFlags(CFileStream& stream, const BYTE* pFlags, const int (&indices)[N])
{
    for (int nIndex : indices)
        if (!stream.WriteValue(pFlags[nIndex]))
            return false;
    return true;
}

bool ReadBytes(CFileStream& stream, BYTE* pBytes, DWORD nCount)
{
    return stream.Read(pBytes, nCount);
}

bool IsKnownInfoVersion(int32_t nVersion)
{
    return nVersion >= 1 && nVersion <= FN_INFO_WRITE_VERSION;
}

// Records before version 3 kept their name and description in fixed fields.
DWORD NameBytes(int32_t nVersion)
{
    return nVersion < FN_INFO_WRITE_VERSION ? EVENT_FIXED_TEXT_BYTES : 0;
}

// Version 2 gives 514 and version 3 gives 0, which makes EVENT_ReadText take a counted text.
DWORD DescriptionBytes(int32_t nVersion)
{
    return nVersion < FN_INFO_WRITE_VERSION ? EVENT_FIXED_DESCRIPTION_BYTES : 0;
}
} // namespace

bool CActionFnInfo::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion) || !IsKnownInfoVersion(m_nVersion))
        return false;
    bool bOk = stream.ReadValue(m_nID) && stream.ReadValue(m_nRef) &&
               EVENT_ReadText(stream, m_strName, NameBytes(m_nVersion)) &&
               ReadFlags(stream, m_abFlags, ACTION_FIRST_RUN) &&
               EVENT_ReadText(stream, m_strDescription, DescriptionBytes(m_nVersion)) &&
               ReadFlags(stream, m_abFlags, ACTION_SECOND_RUN);
    // A version 1 record ends before flags 32 and 33. Reading them anyway would eat the first
    // bytes of what follows; left alone, they keep the 0 a new record starts with.
    if (m_nVersion >= 2)
        bOk = bOk && ReadFlags(stream, m_abFlags, ACTION_THIRD_RUN);
    return bOk;
}

bool CActionFnInfo::Write(CFileStream& stream)
{
    // The version goes first on the stream and has to fit the layout below, with counted texts and
    // all three runs, whatever version the record was read from.
    m_nVersion = FN_INFO_WRITE_VERSION;
    return stream.WriteValue(m_nVersion) && stream.WriteValue(m_nID) && stream.WriteValue(m_nRef) &&
           m_strName.Write(stream) && WriteFlags(stream, m_abFlags, ACTION_FIRST_RUN) &&
           m_strDescription.Write(stream) && WriteFlags(stream, m_abFlags, ACTION_SECOND_RUN) &&
           WriteFlags(stream, m_abFlags, ACTION_THIRD_RUN);
}

bool CPrecondFnInfo::Read(CFileStream& stream)
{
    if (!stream.ReadValue(m_nVersion) || !IsKnownInfoVersion(m_nVersion))
        return false;
    // The first records had four of the later six flags.
    const DWORD nMoreFlags = m_nVersion == 1 ? 4 : MORE_FLAG_COUNT;
    // Unlike the action record, the 28 flags lie here in one block in array order. With version 1
    // the last two of m_abMoreFlags are not touched and stay 0 in a new record.
    return stream.ReadValue(m_nID) && stream.ReadValue(m_nRef) &&
           EVENT_ReadText(stream, m_strName, NameBytes(m_nVersion)) && ReadBytes(stream, m_abFlags, FLAG_COUNT) &&
           EVENT_ReadText(stream, m_strDescription, DescriptionBytes(m_nVersion)) &&
           ReadBytes(stream, m_abMoreFlags, nMoreFlags);
}

bool CPrecondFnInfo::Write(CFileStream& stream)
{
    m_nVersion = FN_INFO_WRITE_VERSION;
    return stream.WriteValue(m_nVersion) && stream.WriteValue(m_nID) && stream.WriteValue(m_nRef) &&
           m_strName.Write(stream) && stream.Write(m_abFlags, FLAG_COUNT) && m_strDescription.Write(stream) &&
           stream.Write(m_abMoreFlags, MORE_FLAG_COUNT);
}

// The map keeps ownership of the record. The pointer is dead after Clear, or after an Add under
// the same key.
template <class TInfo> TInfo* CLongToFnInfoMap<TInfo>::Find(int32_t nKey) const
{
    auto it = m_map.find(nKey);
    return it == m_map.end() ? nullptr : it->second.get();
}

// Adds to what the map already holds and keeps the records read before a failure; the table's Read
// empties the map before and after for that reason.
template <class TInfo> bool CLongToFnInfoMap<TInfo>::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nVersion) || nVersion != TABLE_VERSION ||
        !STREAM_ReadCount(stream, nCount, 8, "event function records"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        int32_t nKey = 0;
        // A new record for each turn, so flags an older version lacks start at 0 instead of
        // keeping the previous record's values.
        TInfo info;
        if (!stream.ReadValue(nKey) || !info.Read(stream))
        {
            LOG_Message(100, "CEventDB - function record %d of %d is cut short or of version %d\n", i, nCount,
                        info.m_nVersion);
            return false;
        }
        // Stored under the key from the stream, which is not compared with the record's own m_nID.
        // If a key comes twice, the later record wins and GetCount falls below nCount.
        Add(nKey, info);
    }
    return true;
}

template <class TInfo> bool CLongToFnInfoMap<TInfo>::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(TABLE_VERSION) && stream.WriteValue(GetCount());
    for (auto& [nKey, pInfo] : m_map)
        bOk = bOk && stream.WriteValue(nKey) && pInfo->Write(stream);
    return bOk;
}

template <class TInfoMap> bool CEventFnTable<TInfoMap>::Read(CFileStream& stream, const char* pWhat)
{
    // Emptied with the delete switch because the record map's Read only adds.
    Clear(true);
    if (!stream.ReadValue(m_nVersion) || m_nVersion != TABLE_VERSION)
    {
        LOG_Message(100, "CEventDB::Read - the %s table is not of version 1\n", pWhat);
        return false;
    }
    if (!stream.ReadValue(m_nCurrentID) || !m_mapNameToID.Read(stream) || !m_mapIDToName.Read(stream) ||
        !m_lstNames.Read(stream) || !m_mapInfo.Read(stream))
    {
        LOG_Message(100, "CEventDB::Read - the %s table is broken\n", pWhat);
        Clear(true);
        return false;
    }
    DropNamesWithoutRecord(pWhat);
    return true;
}

// Collects the survivors first and then refills each map, so neither is changed while it is being
// walked. If a name points to id 7 and no record has key 7, the name is logged and dropped.
// m_lstNames is not filtered.
template <class TInfoMap> void CEventFnTable<TInfoMap>::DropNamesWithoutRecord(const char* pWhat)
{
    std::vector<std::pair<std::string, int32_t>> kept;
    for (const auto& [name, nID] : m_mapNameToID)
        if (m_mapInfo.Find(nID))
            kept.emplace_back(name, nID);
        else
            LOG_Message(100, "CEventDB::Read - the %s '%s' names id %d, which has no record\n", pWhat, name.c_str(),
                        nID);
    m_mapNameToID.Clear();
    for (const auto& [name, nID] : kept)
        m_mapNameToID.Set(name.c_str(), nID);
    // The id-to-name map was read on its own and may hold ids the other map lacks, so it gets its
    // own pass.
    CLongToStrMap idToName;
    for (const auto& [nID, name] : m_mapIDToName)
        if (m_mapInfo.Find(nID))
            idToName.Set(nID, name.c_str());
        else
            LOG_Message(100, "CEventDB::Read - the %s id %d has no record\n", pWhat, nID);
    m_mapIDToName.Clear();
    for (const auto& [nID, name] : idToName)
        m_mapIDToName.Set(nID, name.c_str());
}

template <class TInfoMap> bool CEventFnTable<TInfoMap>::Write(CFileStream& stream)
{
    return stream.WriteValue(m_nVersion) && stream.WriteValue(m_nCurrentID) && m_mapNameToID.Write(stream) &&
           m_mapIDToName.Write(stream) && m_lstNames.Write(stream) && m_mapInfo.Write(stream);
}

template <class TInfoMap> void CEventFnTable<TInfoMap>::Clear(bool bDelete)
{
    m_mapNameToID.Clear();
    m_mapIDToName.Clear();
    m_lstNames.Clear();
    // Without the switch, the records can still be found by key although their names are gone.
    if (bDelete)
        m_mapInfo.Clear();
    m_nCurrentID = -1;
}

// The template bodies are in this source alone, so a table for another record type needs its own
// instantiations here to link.
template class CLongToFnInfoMap<CActionFnInfo>;
template class CLongToFnInfoMap<CPrecondFnInfo>;
template class CEventFnTable<CLongToActionFnInfoMap>;
template class CEventFnTable<CLongToPrecondFnInfoMap>;
