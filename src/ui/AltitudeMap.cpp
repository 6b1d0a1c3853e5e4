/*
 * Neutral base for a battlefield height map: flat ground at height 0, cells of 10 and a single
 * loaded flag as its state. Write and Read must keep the same order, version word first, then the
 * flag.
 */
#include "ui/AltitudeMap.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"

void CAltitudeMap::Clear()
{
    m_bLoaded = false;
}

bool CAltitudeMap::LoadData(const char*)
{
    m_bLoaded = true;
    return true;
}

float CAltitudeMap::GetAltitude(CPoint2i, bool)
{
    return 0.0f;
}

bool CAltitudeMap::TestPoint(CPoint2i)
{
    return false;
}

bool CAltitudeMap::TestPoint2(CPoint2i)
{
    return false;
}

float CAltitudeMap::GetCellSize()
{
    return 10.0f;
}

bool CAltitudeMap::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != VERSION)
    {
        // A record this program does not know must not pass for a good one.
        SYS_Assert(false, __FILE__, __LINE__);
        LOG_Message(100, "CAltitudeMap::Read - unknown version %d\n", nVersion);
        return false;
    }
    // Reached only for a matching version, so a rejected record never touches the flag.
    return stream.ReadValue(m_bLoaded);
}

void CAltitudeMap::Write(CFileStream& stream)
{
    stream.WriteValue(VERSION);
    stream.WriteValue(m_bLoaded);
}

CAltitudeMap::~CAltitudeMap()
{
    m_bLoaded = false;
}
