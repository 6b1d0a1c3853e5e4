// The record a division fills for each battalion it creates and hands to the battalion's
// constructor, which copies what it needs. It owns nothing.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

class CBattalionDivision;
class CPerson;

class CBattalionInfo
{
public:
    CBattalionInfo() { Reset(); }
    virtual ~CBattalionInfo() = default;

    // Type 0, no formation, facing 0, unit count -1, no leader or division; the position stays as
    // it is, since the division sets it for every battalion.
    void Reset();

    COrientation m_Orientation;
    int32_t m_nFormationID = -1;
    CBattalionDivision* m_pDivision = nullptr;
    int32_t m_nBattalionType = 0;
    int32_t m_nUnitCount = -1;
    CPerson* m_pLeader = nullptr;
    CPoint2i m_ptPosition;
};
