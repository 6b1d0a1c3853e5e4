// A unit's animation ranges, the stepping of its frame once per simulation step, and its optional
// marker and overlay sprites.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "units/AnimRangeSet.h"
#include "units/UnitSprite.h"

#include <cstring>

void CUnit::SetAnimationRanges()
{
    SetAnimationRangesOf(m_nUnitType);
}

void CUnit::SetAnimationRangesOf(int32_t nUnitType)
{
    m_bAnimFlag = false;
    const CAnimRangeSet* pSet = CAnimRangeSet::Choose(nUnitType, GetCivilization(), g_dwEditionFlags);
    if (!pSet)
        return;
    static_assert(sizeof(m_aAnimRanges) == sizeof(pSet->m_aRanges));
    std::memcpy(m_aAnimRanges, pSet->m_aRanges, sizeof(m_aAnimRanges));
    m_nAnimFramesPerDir = pSet->m_nFramesPerDir;
    m_bAnimFlag = pSet->m_bFlag;
}

namespace
{
// Out of line: the frame of a falling unit asks the ground's altitude, and with it in the step's
// path every walking unit's frame would pay for the saved registers of that call.
[[gnu::noinline]] void PlayFallingFrame(CUnit& unit, int32_t nFirst, int32_t nLast)
{
    CAnimRangeSet::Fall fall;
    fall.m_dGround =
        unit.m_pBattlefield ? unit.m_pBattlefield->GetAltitude(unit.m_ptPosition, true, true, &unit, 1) : 0.0;
    fall.m_dAltitude = unit.m_fAltitude;
    CAnimRangeSet::PlayFrame(unit.m_aAnimRanges, nFirst, nLast, &fall, g_dwEditionFlags, &unit.m_nAnimFrame,
                             &unit.m_nAnimHold);
}
} // namespace

void CUnit::PlayAnimation(int32_t nFirst, int32_t nLast)
{
    if ((m_dwState & STATE_FALLS) != 0)
    {
        PlayFallingFrame(*this, nFirst, nLast);
        return;
    }
    CAnimRangeSet::PlayFrame(m_aAnimRanges, nFirst, nLast, nullptr, g_dwEditionFlags, &m_nAnimFrame, &m_nAnimHold);
}

void CUnit::ShowSprite(bool bSelected)
{
    if (m_pSprite)
        m_pSprite->SetCellColumn(bSelected ? CUnitSprite::COLUMN_SELECTED : CUnitSprite::COLUMN_NORMAL);
    m_bMarkerShown = bSelected;
}

void CUnit::UpdateSprite()
{
    if (!m_pSprite)
        return;
    const bool bOnField = m_bAlive && m_pBattlefield && m_pBattlefield->GetWorldRect().Contains(m_ptPosition);
    m_pSprite->SetFieldPosition(m_ptPosition);
    m_pSprite->Show(bOnField, m_fVisibility);
}

void CUnit::HideSprites()
{
    if (m_pOverlaySprite)
        m_pOverlaySprite->SetFieldPosition(CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
    if (m_pSprite)
        m_pSprite->SetCellColumn(CUnitSprite::COLUMN_NORMAL);
}
