// What a unit asks of its battalion.
#include "divisions/Battalion.h"

const CUnitCommander* CBattalion::GetCommander() const
{
    return m_pDivision && m_pLeader ? m_pDivision->GetCommanderFor(m_pLeader) : nullptr;
}
