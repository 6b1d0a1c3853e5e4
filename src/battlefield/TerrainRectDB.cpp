/*
 * Loads and saves the terrain-object types as a versioned binary stream, and builds the state of a
 * placed object from one of them. The database passes the stream to its records in index order,
 * and each record passes it on to its five states; every level checks its own version before
 * reading further. The fields carry no names or lengths, so each Read and its Write must keep the
 * same order. Reading fills records that exist since construction, so a failed read can leave new
 * values beside old ones.
 */
#include "battlefield/TerrainRectDB.h"

#include "battlefield/PointRecords.h"
#include "battlefield/TerrainState.h"
#include "foundation/Log.h"
#include "foundation/Pt2iList.h"

#include <cstring>

namespace
{
bool ReadRect(CFileStream& stream, CRect2i& rect)
{
    return stream.ReadValue(rect.left) && stream.ReadValue(rect.top) && stream.ReadValue(rect.right) &&
           stream.ReadValue(rect.bottom);
}

bool WriteRect(CFileStream& stream, const CRect2i& rect)
{
    return stream.WriteValue(rect.left) && stream.WriteValue(rect.top) && stream.WriteValue(rect.right) &&
           stream.WriteValue(rect.bottom);
}
} // namespace

// --- CTerrainStateRecord ---

bool CTerrainStateRecord::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != VERSION)
    {
        LOG_Message(75, "CTerrainStateRecord::Read() - error: read in invalid version: %d\n", nVersion);
        return false;
    }
    // The value fields are stored in the order 4, 2, 5, 3, 6, 1, not by number; sorting them here
    // would mix up the values of existing files. The chain stops at the first failed read.
    bool bOk = stream.ReadValue(m_byStateFlagA) && stream.ReadValue(m_byStateFlagB) &&
               stream.ReadValue(m_byStateFlagC) && stream.ReadValue(m_nStateValue4) &&
               stream.ReadValue(m_nStateValue2) && stream.ReadValue(m_nStateValue5) &&
               stream.ReadValue(m_nStateValue3) && stream.ReadValue(m_nStateValue6) && stream.ReadValue(m_nStateValue1);
    for (CRect2i& rect : m_aFootprint)
        bOk = bOk && ReadRect(stream, rect);
    return bOk;
}

bool CTerrainStateRecord::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(m_byStateFlagA) && stream.WriteValue(m_byStateFlagB) &&
               stream.WriteValue(m_byStateFlagC) && stream.WriteValue(m_nStateValue4) &&
               stream.WriteValue(m_nStateValue2) && stream.WriteValue(m_nStateValue5) &&
               stream.WriteValue(m_nStateValue3) && stream.WriteValue(m_nStateValue6) &&
               stream.WriteValue(m_nStateValue1);
    // Every rectangle slot is written, used or not, because Read expects the full array and no
    // count is stored.
    for (const CRect2i& rect : m_aFootprint)
        bOk = bOk && WriteRect(stream, rect);
    return bOk;
}

// --- CTerrainRectRecord ---

void CTerrainRectRecord::SetName(const char* szName)
{
    // The whole buffer goes to the file, so it is cleared first to keep the rest of a longer
    // earlier name out. At most 255 characters are copied, which leaves the last byte zero.
    std::memset(m_szName, 0, sizeof(m_szName));
    if (szName)
        std::strncpy(m_szName, szName, NAME_BYTES - 1);
}

bool CTerrainRectRecord::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // One exact version is accepted here, while the database header allows two.
    if (nVersion != VERSION)
    {
        LOG_Message(100, "CTerrainRectRecord::Read() - read in invalid version %d\n", nVersion);
        return false;
    }
    if (!(stream.ReadValue(m_byFlag3) && stream.ReadValue(m_byFlag1) && stream.ReadValue(m_byFlag2) &&
          stream.ReadValue(m_nValue3) && stream.ReadValue(m_nValue1) && stream.ReadValue(m_nValue2) &&
          ReadPoint(stream, m_ptReference) && ReadPoint(stream, m_ptReferenceA) && stream.ReadValue(m_nValue4) &&
          stream.ReadValue(m_nValue5) && stream.ReadValue(m_nTypeValue) && stream.Read(m_szName, NAME_BYTES)))
        return false;
    for (int32_t i = 0; i < STATE_COUNT; ++i)
        if (!m_aStates[i].Read(stream))
        {
            LOG_Message(100, "CTerrainRectRecord::Read() - error reading in state %d\n", i);
            return false;
        }
    if (!(stream.ReadValue(m_anLinkIDs[0]) && stream.ReadValue(m_anLinkIDs[1])))
        return false;
    // Three point lists of the editor, read and dropped.
    for (int32_t i = 0; i < 3; ++i)
    {
        // The lists have to be read although nobody keeps them: the next record starts right
        // behind them.
        CPt2iList dropped;
        if (!dropped.Read(stream))
            return false;
    }
    return true;
}

bool CTerrainRectRecord::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(m_byFlag3) && stream.WriteValue(m_byFlag1) &&
               stream.WriteValue(m_byFlag2) && stream.WriteValue(m_nValue3) && stream.WriteValue(m_nValue1) &&
               stream.WriteValue(m_nValue2) && WritePoint(stream, m_ptReference) &&
               WritePoint(stream, m_ptReferenceA) && stream.WriteValue(m_nValue4) && stream.WriteValue(m_nValue5) &&
               stream.WriteValue(m_nTypeValue) && stream.Write(m_szName, NAME_BYTES);
    for (const CTerrainStateRecord& state : m_aStates)
        bOk = bOk && state.Write(stream);
    bOk = bOk && stream.WriteValue(m_anLinkIDs[0]) && stream.WriteValue(m_anLinkIDs[1]);
    // Three empty lists keep the layout that Read expects. Loading a file and saving it again
    // therefore loses the lists it held.
    const CPt2iList empty;
    for (int32_t i = 0; i < 3; ++i)
        bOk = bOk && empty.Write(stream);
    return bOk;
}

// --- CTerrainRectDB ---

CTerrainRectDB::CTerrainRectDB()
{
    LOG_Message(25, "Entering CTerrainRectDB::CTerrainRectDB\n");
    m_aRecords.reserve(RECORD_COUNT);
    // All records are made up front and later filled in place, so a pointer from GetRecord stays
    // valid across Read for as long as the database lives.
    for (int32_t i = 0; i < RECORD_COUNT; ++i)
    {
        m_aRecords.push_back(std::make_unique<CTerrainRectRecord>(i));
        m_aRecords.back()->m_aStates[0].m_byStateFlagC = 1;
    }
}

CTerrainRectDB::~CTerrainRectDB()
{
    LOG_Message(25, "ctERRAINRectDB::~CTerrainRectDB()");
}

bool CTerrainRectDB::Read(CFileStream& stream)
{
    LOG_Message(25, "Entering CTerrainRectDB::Read\n");
    int32_t nVersion = 0;
    int32_t nCount = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    // Both versions are read in the same way; Write puts out VERSION, which is 4.
    if (nVersion < 3 || nVersion > 4)
    {
        LOG_Message(75, "Unknown version of tom file. (version == %d)\n", nVersion);
        return false;
    }
    if (!stream.ReadValue(nCount))
        return false;
    // A count beyond the table is cut at its end.
    const int32_t nToRead = nCount < 0 ? 0 : (nCount > RECORD_COUNT ? RECORD_COUNT : nCount);
    bool bOk = true;
    // Counts only records read in full: if the record of index 5 fails, the count stays 5.
    m_nCount = 0;
    for (int32_t i = 0; i < nToRead && bOk; ++i)
    {
        if (!m_aRecords[static_cast<size_t>(i)]->Read(stream))
        {
            LOG_Message(100, "ERR_READ_TERR_FILE\n");
            bOk = false;
            break;
        }
        m_nCount = i + 1;
    }
    // Reading may have overwritten the flag the constructor set on state 0, so it is set again,
    // also after a failure and for records the file did not reach.
    for (auto& pRecord : m_aRecords)
        pRecord->m_aStates[0].m_byStateFlagC = 1;
    return bOk;
}

bool CTerrainRectDB::Write(CFileStream& stream, int32_t nCount) const
{
    // A count out of range is refused here, not cut as in Read. A count of 0 is allowed and writes
    // just the header.
    if (nCount < 0 || nCount > RECORD_COUNT)
        return false;
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(nCount);
    for (int32_t i = 0; i < nCount && bOk; ++i)
        bOk = m_aRecords[static_cast<size_t>(i)]->Write(stream);
    return bOk;
}

CTerrainRectRecord* CTerrainRectDB::GetRecord(int32_t nType)
{
    if (nType < 0 || nType >= RECORD_COUNT)
        return nullptr;
    return m_aRecords[static_cast<size_t>(nType)].get();
}

const CTerrainRectRecord* CTerrainRectDB::GetRecord(int32_t nType) const
{
    // The cast only serves to share the range check; the other overload changes nothing.
    return const_cast<CTerrainRectDB*>(this)->GetRecord(nType);
}

// --- CTerrainState ---

CTerrainState::CTerrainState(int32_t nStateIndex, const CPoint2i& position, const CTerrainRectRecord& type)
    : m_nStateIndex(nStateIndex)
{
    // An index outside the five states leaves the other members at their defaults and the
    // footprint empty.
    if (nStateIndex < 0 || nStateIndex >= CTerrainRectRecord::STATE_COUNT)
        return;
    const CTerrainStateRecord& record = type.m_aStates[nStateIndex];
    m_bMoving = record.m_byStateFlagA;
    m_bLoop = record.m_byStateFlagB;
    m_nSecondValue = record.m_nStateValue1;
    m_nFirstFrame = record.m_nStateValue2;
    m_nLastFrame = record.m_nStateValue3;
    m_nFacing8 = record.m_nStateValue4;
    m_nCover = record.m_nStateValue5;
    m_fTilt = static_cast<float>(record.m_nStateValue6);
    // Moves the rectangles from the type's coordinates to the map: with reference (100, 50) and
    // position (1000, 800) the shift is (900, 750), so a left edge of 90 becomes 990.
    const CPoint2i shift = position - type.m_ptReference;
    // An all-zero rectangle marks an unused slot. It is tested before the shift, since afterwards
    // it would look like a real one at the shifted place.
    for (const CRect2i& rect : record.m_aFootprint)
        if (rect != CRect2i(0, 0, 0, 0))
            m_FootprintRects.AddTail(rect.GetOffsetBy(shift));
}
