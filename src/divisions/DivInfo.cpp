/*
 * Sets the record's start values; the constructor runs it too.
 */
#include "divisions/DivInfo.h"

void CDivInfo::Reset()
{
    m_Facing.SetAngle(0.0f);
    m_pFormation = nullptr;
    m_pGeneral = nullptr;
    m_pArmy = nullptr;
    m_Position = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
}
