// The decorations of a general's portrait on the Yarv edition's preparation screen: his reward
// stars, the royal-family mark and the bar of his division's strength (these two outside a network
// game only), and the grade icon of his unit type. Their ids follow the general's record, not the
// person, so that one person's icons never stand in for another's.
#include "preparation/DDModeTctcYarv.h"

#include "castles/Castle.h"
#include "persons/Person.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/GradeIcon.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t YARV_ICON_SET_UNIT_TYPES = 2105;
constexpr int32_t YARV_ICON_SET_STARS = 2109;
constexpr int32_t YARV_ICON_SET_STRENGTH = 2138;
constexpr int32_t YARV_ICON_DEPTH = 1;
constexpr int32_t YARV_BAR_DEPTH = 2;
constexpr int32_t YARV_MAX_STARS = 5;
const CPoint2i YARV_STARS_AT(5, 72);
const CPoint2i YARV_UNIT_TYPE_AT(54, 92);
constexpr int32_t YARV_BAR_ABOVE_BOTTOM = 29;

} // namespace

void CDDModeTctcYarv::UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool)
{
    if (!pPortrait || !pPerson || !pPortrait->IsVisible() || !m_pScene || nEntry < 0 || nEntry >= ROSTER_SIZE)
        return;
    auto icon = [this, pPortrait](int32_t nSet, int32_t nID, const CPoint2i& at, int32_t nDepth)
    {
        CDDSprite* pIcon = m_pScene->GetSprite(nID);
        return pIcon ? pIcon : m_pScene->NewSlaveSprite1(pPortrait, nSet, nID, at.x, at.y, nDepth);
    };
    if (const int32_t nStars = pPerson->GetRewardStars(); nStars > 0)
        if (CDDSprite* pStars = icon(YARV_ICON_SET_STARS, STARS_BASE + nEntry, YARV_STARS_AT, YARV_ICON_DEPTH))
            pStars->SetCellColumn(std::min(nStars, YARV_MAX_STARS) - 1);
    const int32_t nType = pPerson->GetUnitType();
    if (m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK)
    {
        AddFamilyIcon(*pPortrait, *pPerson, nEntry);
        const CPoint2i barAt(2, pPortrait->m_nHeight - YARV_BAR_ABOVE_BOTTOM);
        if (CDDSprite* pBar = icon(YARV_ICON_SET_STRENGTH, STRENGTH_BASE + nEntry, barAt, YARV_BAR_DEPTH))
        {
            pBar->SetCellColumn(0);
            pBar->SetCellRow(StrengthBarRow(pPerson->GetUnitTroopCount(nType), CCastle::GetDivisionFullStrength(nType),
                                            pBar->GetImageSet()->GetRows()));
        }
    }
    if (pPerson->IsGeneralWithUnit())
        if (CDDSprite* pGrade =
                icon(YARV_ICON_SET_UNIT_TYPES, UNIT_TYPE_BASE + nEntry, YARV_UNIT_TYPE_AT, YARV_ICON_DEPTH))
        {
            const CPoint2i cell = GAME_GetGradeIconCell(nType, pPerson->GetDivisionTypeSkill(nType));
            pGrade->SetCellColumn(std::min(cell.x, pGrade->GetImageSet()->GetColumns() - 1));
            pGrade->SetCellRow(std::min(cell.y, pGrade->GetImageSet()->GetRows() - 1));
        }
}
