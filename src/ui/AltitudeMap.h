// The height map of a battlefield as the battlefield sees it: the ground height at a field point,
// the size of one height cell, loading and saving. This base holds only whether it was loaded and
// gives neutral answers; the 3-D engine's height map samples a height picture.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinTypes.h"

class CFileStream;

class CAltitudeMap
{
public:
    static constexpr int32_t VERSION = 1;

    CAltitudeMap() = default;
    virtual void Clear();
    // The base loads nothing and counts as loaded, whatever the path.
    virtual bool LoadData(const char* pPath);
    virtual float GetAltitude(CPoint2i ptField, bool bInterpolate);
    // Two yes-or-no questions about a field point that no map of the program answers with yes.
    virtual bool TestPoint(CPoint2i ptField);
    virtual bool TestPoint2(CPoint2i ptField);
    virtual float GetCellSize();
    // Version 1, then the loaded flag; an unknown version fails after its version word and leaves
    // the map as it was.
    virtual bool Read(CFileStream& stream);
    virtual void Write(CFileStream& stream);
    virtual ~CAltitudeMap();

    bool IsLoaded() const { return m_bLoaded; }

protected:
    bool m_bLoaded = false;
};
