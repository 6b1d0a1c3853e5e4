/*
 * Stores one side's three formation lists as a single versioned record, in a stream or a memory
 * buffer. Read and Write must keep the same list order: battalions, divisions, armies.
 */
#include "divisions/FormationSet.h"

#include "foundation/Log.h"
#include "foundation/RecordPacking.h"

CFormationSet::~CFormationSet()
{
    DeleteAll();
}

void CFormationSet::DeleteAll()
{
    m_BattFormations.DeleteAll(true);
    m_DivFormations.DeleteAll(true);
    m_ArmyFormations.DeleteAll(true);
}

bool CFormationSet::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= m_BattFormations.Write(stream);
    bOk &= m_DivFormations.Write(stream);
    bOk &= m_ArmyFormations.Write(stream);
    return bOk;
}

bool CFormationSet::Read(CFileStream& stream)
{
    // Emptied before the version is checked, so a refused version leaves no old formations behind.
    DeleteAll();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CFormationSet::Read() - the set ends before its version\n");
        return false;
    }
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(75, "CFormationSet::Read() - invalid version %d", nVersion);
        return false;
    }
    bool bOk = m_BattFormations.Read(stream);
    // The && skips the remaining lists once one fails, because the stream position is then
    // unknown.
    bOk = bOk && m_DivFormations.Read(stream);
    bOk = bOk && m_ArmyFormations.Read(stream);
    if (!bOk)
    {
        LOG_Message(100, "CFormationSet::Read() - a formation list did not read whole\n");
        // Lists that did read whole are dropped as well, so the set is either complete or empty.
        DeleteAll();
    }
    return bOk;
}

int32_t CFormationSet::GetSerializedSize()
{
    return static_cast<int32_t>(STREAM_GetPackedSize(*this));
}

void CFormationSet::WriteToBuffer(void* pBuffer, DWORD nSize)
{
    STREAM_PackToBuffer(*this, pBuffer, nSize);
}

bool CFormationSet::ReadFromBuffer(const void* pBuffer, DWORD nSize)
{
    return STREAM_UnpackFromBuffer(*this, pBuffer, nSize);
}
