// The hand-over record with which an army creates a division: its starting formation, general,
// facing and position, and the army itself. The division's constructor copies what it needs; the
// record owns nothing and is thrown away afterwards.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"

class CDivisionArmy;
class CDivFormation;
class CPerson;

class CDivInfo
{
public:
    CDivInfo() { Reset(); }
    virtual ~CDivInfo() = default;

    // Facing 0 degrees, no formation, general or army, position (-1000, -1000).
    void Reset();

    CDivFormation* m_pFormation = nullptr;
    CPerson* m_pGeneral = nullptr;
    COrientation m_Facing;
    CPoint2i m_Position;
    CDivisionArmy* m_pArmy = nullptr;
};
