/*
 * Copies a unit-group record and moves it to and from a file stream. Write and Read go through the
 * fields in the same order after a leading version number, so a change to one needs the matching
 * change in the other. Read fills a temporary record and touches this object only once everything
 * has arrived.
 */
#include "units/UnitGroupInfo.h"

#include "foundation/Log.h"

CUnitGroupInfo::CUnitGroupInfo() = default;

CUnitGroupInfo::CUnitGroupInfo(const CUnitGroupInfo& other)
{
    *this = other;
}

CUnitGroupInfo::~CUnitGroupInfo() = default;

CUnitGroupInfo& CUnitGroupInfo::operator=(const CUnitGroupInfo& other)
{
    if (&other == this)
        return *this;
    m_dwFlags = other.m_dwFlags;
    m_lstValues = other.m_lstValues;
    m_nFrameLimit = other.m_nFrameLimit;
    m_lstDivisions = other.m_lstDivisions;
    m_lstPoints = other.m_lstPoints;
    // Set in a step of its own, so the copy does not rely on the list assignment to bring the
    // reference point along.
    m_lstPoints.SetRefPoint(other.m_lstPoints.GetRefPoint());
    return *this;
}

bool CUnitGroupInfo::Write(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    // The &= does not stop at a failure: the later fields are still attempted, and the result is
    // true only if all succeeded.
    bOk &= stream.WriteValue(m_dwFlags);
    bOk &= stream.WriteValue(m_nFrameLimit);
    bOk &= m_lstDivisions.Write(stream);
    bOk &= m_lstPoints.Write(stream);
    bOk &= m_lstValues.Write(stream);
    return bOk;
}

bool CUnitGroupInfo::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != 1 && nVersion != 2)
    {
        LOG_Message(100, "CUnitGroupInfo::Read - unknown version %d\n", nVersion);
        return false;
    }
    // Into a fresh record first, so that a record cut short changes nothing.
    CUnitGroupInfo read;
    bool bOk = stream.ReadValue(read.m_dwFlags) && stream.ReadValue(read.m_nFrameLimit) &&
               read.m_lstDivisions.Read(stream) && read.m_lstPoints.Read(stream);
    // A version 1 record leaves the temporary value list as constructed.
    if (bOk && nVersion == 2)
        bOk = read.m_lstValues.Read(stream);
    if (!bOk)
    {
        LOG_Message(100, "CUnitGroupInfo::Read - the record is cut short\n");
        return false;
    }
    // Flags and frame limit are replaced, while the lists below grow.
    m_dwFlags = read.m_dwFlags;
    m_nFrameLimit = read.m_nFrameLimit;
    m_lstDivisions.Append(read.m_lstDivisions);
    m_lstPoints.Append(read.m_lstPoints);
    m_lstPoints.SetRefPoint(read.m_lstPoints.GetRefPoint());
    m_lstValues.Append(read.m_lstValues);
    return true;
}
