// One state of a placed terrain object: its footprint in battlefield coordinates, the animation's
// frame range, cover, and the angles the mesh turns to with their speeds. Built from a type's
// state record and the object's position, or from the built-in table of a kind.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2iList.h"

class CTerrainRectRecord;

class CTerrainState
{
public:
    CTerrainState() = default;
    // The state record nStateIndex of the type, its footprint moved by position - reference.
    CTerrainState(int32_t nStateIndex, const CPoint2i& position, const CTerrainRectRecord& type);
    virtual ~CTerrainState() = default;

    int32_t m_nStateIndex = 0;
    int32_t m_nCurrent = -1;
    CRect2iList m_FootprintRects;
    int32_t m_nFirstFrame = 0;
    int32_t m_nLastFrame = 0;
    BYTE m_bLoop = 0;
    BYTE m_bMoving = 0;
    int32_t m_nCover = 0;
    int32_t m_nSecondValue = 0;
    int32_t m_nFacing8 = 0;
    float m_fTilt = 0.0f;
    float m_fHeading = 0.0f;
    float m_fRoll = 0.0f;
    int32_t m_nTiltSpeed = 0;
    int32_t m_nHeadingSpeed = 0;
    int32_t m_nRollSpeed = 0;
};
