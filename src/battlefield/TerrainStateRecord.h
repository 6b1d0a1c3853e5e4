// One state of a terrain-object type in the terrain-object database: three switches (moving,
// looping, present), six values and up to ten footprint rectangles drawn around the type's
// reference point.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Rect2i.h"

class CTerrainStateRecord
{
public:
    static constexpr int32_t VERSION = 3;
    static constexpr int32_t FOOTPRINT_RECTS = 10;

    CTerrainStateRecord() = default;
    virtual ~CTerrainStateRecord() = default;

    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    // A: the state moves (a state 0 with it animates the object); B: the animation loops;
    // C: the state is present.
    BYTE m_byStateFlagA = 0;
    BYTE m_byStateFlagB = 0;
    BYTE m_byStateFlagC = 0;
    // 1: second value; 2, 3: first and last frame; 4: facing in 8 directions; 5: cover percent;
    // 6: target tilt in degrees.
    int32_t m_nStateValue1 = 100;
    int32_t m_nStateValue2 = 0;
    int32_t m_nStateValue3 = 0;
    int32_t m_nStateValue4 = 1;
    int32_t m_nStateValue5 = 15;
    int32_t m_nStateValue6 = 0;
    CRect2i m_aFootprint[FOOTPRINT_RECTS];
};
