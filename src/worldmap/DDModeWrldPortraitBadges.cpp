// The badges on a person's portrait on the world map's panels: how many reward stars he has
// earned, what kind of office he holds, where he stands in his ruler's family (shown for the
// player's own armies only), the gauge of his loyalty and popularity, and the grade of his unit,
// which waits hidden until asked for. Which of the first three are drawn is switched by the feature
// word; each badge is made once, as a child of the portrait, so it moves and shows with it.
#include "worldmap/DDModeWrld.h"

#include "campaign/WorldArmy.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/EditionPaths.h"
#include "shell/GradeIcon.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/PersonGauge.h"

#include <algorithm>

namespace
{
constexpr DWORD BADGE_SWITCH_STARS = 0x1;
constexpr DWORD BADGE_SWITCH_TYPE = 0x2;
constexpr DWORD BADGE_SWITCH_FAMILY = 0x4;
constexpr int32_t BADGE_RULER_JOB = 16;
constexpr int32_t BADGE_MOST_STARS = 5;
constexpr int32_t BADGE_GRADE_SET = 203087;
constexpr int32_t BADGE_TYPE_SET = 203088;
constexpr int32_t BADGE_STARS_SET = 203089;
constexpr int32_t BADGE_GAUGE_SET = 203090;
// The family badges' image sets follow their sprite bases' order: kin, spouse, child, relative.
constexpr int32_t BADGE_FAMILY_SETS[] = {203091, 203092, 203093, 203094};

// The badge as a child of the portrait, made when the scene lacks it; it shows with the portrait.
CDDSprite* BadgeOn(CDDScrollScene& scene, CDDSprite& portrait, int32_t nSetID, int32_t nID, const CPoint2i& at,
                   int32_t nDepthDelta)
{
    CDDSprite* pBadge = scene.GetSprite(nID);
    if (!pBadge)
        pBadge = scene.NewOverlaySlaveSprite1(&portrait, nSetID, nID, at.x, at.y, nDepthDelta);
    if (pBadge)
        pBadge->SetVisible(portrait.IsVisible());
    return pBadge;
}
} // namespace

int32_t CDDModeWrld::GetFamilyBadgeBase(const CPerson& person) const
{
    if (person.GetJob() == BADGE_RULER_JOB)
        return BADGE_KIN_SPRITE_BASE;
    const CNation* pNation = person.GetNation();
    if (!pNation)
        return -1;
    CPersonList family;
    pNation->CollectRulerFamily(false, 0, family, true, true, true);
    if (!family.FindByID(person.GetID()))
        return -1;
    const CPerson* pRuler = pNation->GetRulerNoCheck();
    if (!pRuler)
        return BADGE_RELATIVE_SPRITE_BASE;
    if (pRuler->m_nSpouseID == person.GetID())
        return BADGE_SPOUSE_SPRITE_BASE;
    return person.IsChildOf(pRuler->GetID()) ? BADGE_CHILD_SPRITE_BASE : BADGE_RELATIVE_SPRITE_BASE;
}

void CDDModeWrld::AddPortraitBadges(CDDSprite* pPortrait, CPerson& person, bool bGauge)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !pPortrait)
    {
        LOG_Message(100, "CDDModeWrld::AddPortraitBadges - no portrait to add badges to\n");
        return;
    }
    const int32_t p = person.GetID();
    const int32_t nStars = person.GetRewardStars();
    if ((g_dwFeatureFlags & BADGE_SWITCH_STARS) && nStars > 0)
        if (CDDSprite* pStars =
                BadgeOn(*pScene, *pPortrait, BADGE_STARS_SET, p + BADGE_STARS_SPRITE_BASE, CPoint2i(14, 77), 1))
            pStars->SetCellColumn(std::min(nStars, BADGE_MOST_STARS) - 1);
    if (g_dwFeatureFlags & BADGE_SWITCH_TYPE)
        if (CDDSprite* pType =
                BadgeOn(*pScene, *pPortrait, BADGE_TYPE_SET, p + BADGE_TYPE_SPRITE_BASE, CPoint2i(46, 3), 1))
            pType->SetCellColumn(GAME_GetPersonTypeIndex(person.GetJob()));
    const CWorldArmy* pSelected = GetSelectedArmy();
    if ((g_dwFeatureFlags & BADGE_SWITCH_FAMILY) && pSelected && pSelected->GetNationID() == GetPlayerNationID())
    {
        const int32_t nBase = GetFamilyBadgeBase(person);
        if (nBase >= 0)
        {
            const int32_t nKind = (nBase - BADGE_KIN_SPRITE_BASE) / (BADGE_SPOUSE_SPRITE_BASE - BADGE_KIN_SPRITE_BASE);
            BadgeOn(*pScene, *pPortrait, BADGE_FAMILY_SETS[nKind], p + nBase, CPoint2i(2, 2), 1);
        }
    }
    if (bGauge)
        GAME_SetPersonGaugeSprite(
            &person, BadgeOn(*pScene, *pPortrait, BADGE_GAUGE_SET, p + BADGE_GAUGE_SPRITE_BASE, CPoint2i(0, 6), -2));
    if (!person.IsGeneralWithUnit())
        return;
    const int32_t nKind = person.GetUnitType();
    if (CDDSprite* pGrade =
            BadgeOn(*pScene, *pPortrait, BADGE_GRADE_SET, p + BADGE_GRADE_SPRITE_BASE, CPoint2i(-10, -23), 1))
    {
        const CPoint2i cell = GAME_GetGradeIconCell(nKind, person.GetDivisionTypeSkill(nKind));
        pGrade->SetCellColumn(cell.x);
        pGrade->SetCellRow(cell.y);
        pGrade->m_bIndependent = true;
        pGrade->SetVisible(false);
    }
}
