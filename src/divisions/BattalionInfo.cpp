/*
 * Clears the record, also during construction; its pointers are dropped, not deleted.
 */
#include "divisions/BattalionInfo.h"

void CBattalionInfo::Reset()
{
    m_nBattalionType = 0;
    m_nFormationID = -1;
    m_Orientation = COrientation(4, 0);
    m_nUnitCount = -1;
    m_pLeader = nullptr;
    m_pDivision = nullptr;
}
