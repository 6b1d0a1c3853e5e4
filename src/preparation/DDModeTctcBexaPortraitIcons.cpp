// The status icons on a general's portrait in the preparation screen's strip: his reward stars, the
// royal-family mark, the bar of his division's strength coloured by the army's morale, his health
// and fatigue, and the grade icon of his unit type. They are the portrait's children, made once and
// only changed afterwards.
#include "preparation/DDModeTctcBexa.h"

#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/EditionPaths.h"
#include "shell/GradeIcon.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

#include <algorithm>
#include <cmath>

namespace
{
// Image sets of the icons.
constexpr int32_t SET_UNIT_TYPES = 2105;
constexpr int32_t SET_REWARD_STARS = 2109;
constexpr int32_t SET_RULER = 2112;
constexpr int32_t SET_SPOUSE = 2113;
constexpr int32_t SET_CHILD = 2114;
constexpr int32_t SET_FAMILY = 2115;
constexpr int32_t SET_STRENGTH_BAR = 2138;
constexpr int32_t SET_HEALTH_BAR = 2140;
constexpr int32_t SET_FATIGUE_BAR = 2142;
// The icons' sprite ids are the person's id plus these.
constexpr int32_t STARS_OFFSET = 154192;
constexpr int32_t RULER_OFFSET = 254225;
constexpr int32_t SPOUSE_OFFSET = 304228;
constexpr int32_t CHILD_OFFSET = 354231;
constexpr int32_t FAMILY_OFFSET = 404234;
constexpr int32_t STRENGTH_OFFSET = 455377;
constexpr int32_t HEALTH_OFFSET = 555383;
constexpr int32_t FATIGUE_OFFSET = 655389;
constexpr int32_t UNIT_TYPE_OFFSET = 54132;
constexpr int32_t BAR_DEPTH = 2;
constexpr int32_t ICON_DEPTH = 1;
constexpr int32_t MAX_STARS = 5;

struct SIconSet
{
    int32_t nSet;
    const char* pFile;
    int32_t nRows, nColumns;
};
// As the pictures of the data tree are cut.
const SIconSet ICON_SETS[] = {
    {SET_UNIT_TYPES, "images\\cmn\\cmn_unit_types.bmp", 5, 4},
    {SET_REWARD_STARS, "images\\cmn\\cmn_icon_GoldRewardStar.bmp", 1, 5},
    {CDDModeTctc::SET_REWARD_BADGE, "images\\cmn\\cmn_icon_MiniGoldRewardStar.bmp", 5, 1},
    {SET_RULER, "images\\cmn\\cmn_icon_bigRuler.bmp", 1, 1},
    {SET_SPOUSE, "images\\cmn\\cmn_icon_bigSpouse.bmp", 1, 1},
    {SET_CHILD, "images\\cmn\\cmn_icon_bigChild.bmp", 1, 1},
    {SET_FAMILY, "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp", 1, 1},
    {SET_STRENGTH_BAR, "images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp", 30, 5},
    {SET_HEALTH_BAR, "images\\bttl\\interface\\bttl_icon_IfcHealthBar.bmp", 1, 20},
    {SET_FATIGUE_BAR, "images\\bttl\\interface\\bttl_icon_IfcFatigueBar.BMP", 29, 1},
};

// The morale's grade: 0 from 80 up, one more for every 20 below, 4 under 20.
int32_t MoraleColumn(double dMorale)
{
    if (dMorale < 20)
        return 4;
    if (dMorale < 40)
        return 3;
    if (dMorale < 60)
        return 2;
    return dMorale < 80 ? 1 : 0;
}

} // namespace

int32_t CDDModeTctcBexa::StrengthBarRow(int32_t nTroops, int32_t nFull, int32_t nRows)
{
    // A full division shows the first row, an empty one the last.
    const double dShare = nFull > 0 ? std::min(1.0, static_cast<double>(nTroops) / nFull) : 0.0;
    return nRows - static_cast<int32_t>(std::lround(dShare * (nRows - 1))) - 1;
}

void CDDModeTctcBexa::LoadPortraitIconSets()
{
    for (const SIconSet& set : ICON_SETS)
    {
        if ((set.nSet == SET_HEALTH_BAR || set.nSet == SET_FATIGUE_BAR) && !m_pLayout->bHealthBars)
            continue;
        const int32_t nRows = set.nSet == SET_STRENGTH_BAR ? m_pLayout->nStrengthBarRows : set.nRows;
        m_pScene->NewImageSet(GAME_GetEditionPath(set.pFile), set.nSet, nRows, set.nColumns, nullptr, true);
    }
}

void CDDModeTctcBexa::UpdatePortraitIcons(CDDSprite* pPortrait, int32_t, CPerson* pPerson, bool)
{
    if (!pPortrait || !pPerson || !pPortrait->IsVisible() || !m_pScene)
        return;
    const int32_t nBase = pPerson->GetID();
    const int32_t h = pPortrait->m_nHeight;
    const bool bBexaFamily = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
    // Made once under its id, then reused.
    auto icon = [this, pPortrait](int32_t nSet, int32_t nID, const CPoint2i& at, int32_t nDepth)
    {
        CDDSprite* pIcon = m_pScene->GetSprite(nID);
        return pIcon ? pIcon : m_pScene->NewSlaveSprite1(pPortrait, nSet, nID, at.x, at.y, nDepth);
    };
    if (const int32_t nStars = pPerson->GetRewardStars(); nStars > 0)
        if (CDDSprite* pStars = icon(SET_REWARD_STARS, nBase + STARS_OFFSET, CPoint2i(5, 72), ICON_DEPTH))
            pStars->SetCellColumn(std::min(nStars, MAX_STARS) - 1);
    if (m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK)
        AddFamilyIcon(*pPortrait, *pPerson, nBase);
    const int32_t nType = pPerson->GetUnitType();
    if (CDDSprite* pBar = icon(SET_STRENGTH_BAR, nBase + STRENGTH_OFFSET,
                               bBexaFamily ? CPoint2i(25, h - 23) : CPoint2i(0, h - 29), BAR_DEPTH))
    {
        // The person keeps no morale of his own: his army's shows.
        const CWorldArmy* pArmy = pPerson->FindWorldArmy();
        pBar->SetCellColumn(bBexaFamily && pArmy ? MoraleColumn(pArmy->GetMorale()) : 0);
        pBar->SetCellRow(StrengthBarRow(pPerson->GetUnitTroopCount(nType), CCastle::GetDivisionFullStrength(nType),
                                        pBar->GetImageSet()->GetRows()));
    }
    if (CDDSprite* pHealth = icon(SET_HEALTH_BAR, nBase + HEALTH_OFFSET, CPoint2i(1, 24), BAR_DEPTH))
        pHealth->SetCellColumn(0);
    if (bBexaFamily)
        if (CDDSprite* pFatigue = icon(SET_FATIGUE_BAR, nBase + FATIGUE_OFFSET, CPoint2i(25, h - 19), BAR_DEPTH))
            pFatigue->SetCellRow(0);
    if (pPerson->IsGeneralWithUnit())
        if (CDDSprite* pGrade = icon(SET_UNIT_TYPES, nBase + UNIT_TYPE_OFFSET,
                                     bBexaFamily ? CPoint2i(-4, 104) : CPoint2i(54, 92), ICON_DEPTH))
        {
            const CPoint2i cell = GAME_GetGradeIconCell(nType, pPerson->GetDivisionTypeSkill(nType));
            // The picture has a column for each kind these editions' generals lead: any other kind
            // shows the last column rather than a cell the picture lacks.
            pGrade->SetCellColumn(std::min(cell.x, pGrade->GetImageSet()->GetColumns() - 1));
            pGrade->SetCellRow(std::min(cell.y, pGrade->GetImageSet()->GetRows() - 1));
        }
}

void CDDModeTctcBexa::AddFamilyIcon(CDDSprite& portrait, const CPerson& person, int32_t nBase)
{
    int32_t nSet = -1, nID = -1;
    switch (CNation::GetRulerFamilyTie(person, person.GetNation()))
    {
    case CNation::FAMILY_TIE_RULER:
        nSet = SET_RULER;
        nID = nBase + RULER_OFFSET;
        break;
    case CNation::FAMILY_TIE_SPOUSE:
        nSet = SET_SPOUSE;
        nID = nBase + SPOUSE_OFFSET;
        break;
    case CNation::FAMILY_TIE_CHILD:
        nSet = SET_CHILD;
        nID = nBase + CHILD_OFFSET;
        break;
    case CNation::FAMILY_TIE_OTHER:
        nSet = SET_FAMILY;
        nID = nBase + FAMILY_OFFSET;
        break;
    case CNation::FAMILY_TIE_NONE:
        break;
    }
    if (nSet != -1 && !m_pScene->GetSprite(nID))
        m_pScene->NewSlaveSprite1(&portrait, nSet, nID, 2, 2, ICON_DEPTH);
}
