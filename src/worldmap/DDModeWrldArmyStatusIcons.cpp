// The small animated icons over a land army that tell what befell it: delayed by the enemy's
// agents, its supplies burnt, false news spread among its men, resupplied, recruits joining. Each
// plays while its counter of turns runs and gives way to the one that matters more.
#include "worldmap/DDModeWrld.h"

#include "campaign/WorldArmy.h"
#include "foundation/SysClock.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
// The icons step a frame at most this often.
constexpr DWORD STATUS_ICON_FRAME_MS = 100;
} // namespace

void CDDModeWrld::AnimateArmyStatusIcon(const CWorldArmy& army, int32_t nSpriteBase, bool bShown)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pIcon = pScene ? pScene->GetSprite(army.GetID() + nSpriteBase) : nullptr;
    if (!pIcon)
        return;
    const DWORD dwNow = SYS_GetTime();
    if (dwNow - static_cast<DWORD>(pIcon->m_nUserData2) < STATUS_ICON_FRAME_MS)
        return;
    if (!bShown)
    {
        pIcon->SetVisible(false);
        return;
    }
    pIcon->m_nUserData2 = static_cast<int32_t>(dwNow);
    const int32_t nColumns = pIcon->GetImageSet() ? std::max(1, pIcon->GetImageSet()->GetColumns()) : 1;
    pIcon->SetCellColumn((pIcon->m_nColumn + 1) % nColumns);
    pIcon->SetVisible(true);
}

void CDDModeWrld::AnimateArmyDelayIcon(const CWorldArmy& army)
{
    AnimateArmyStatusIcon(army, DELAY_ICON_SPRITE_BASE, army.m_nDelayTurns > 0);
}

void CDDModeWrld::AnimateArmyBurnSupplyIcon(const CWorldArmy& army)
{
    AnimateArmyStatusIcon(army, BURN_SUPPLY_ICON_SPRITE_BASE, army.m_nBurnedSuppliesTurns > 0);
}

void CDDModeWrld::AnimateArmyFalseNewsIcon(const CWorldArmy& army)
{
    // A delayed army shows its delay rather than the rumours.
    AnimateArmyStatusIcon(army, FALSE_NEWS_ICON_SPRITE_BASE, army.m_nResupplyCooldown > 0 && army.m_nDelayTurns <= 0);
}

void CDDModeWrld::AnimateArmyResupplyIcon(const CWorldArmy& army)
{
    AnimateArmyStatusIcon(army, RESUPPLY_ICON_SPRITE_BASE,
                          army.m_nResuppliedTurns > 0 && army.m_nBurnedSuppliesTurns <= 0);
}

void CDDModeWrld::AnimateArmyRecruitIcon(const CWorldArmy& army)
{
    AnimateArmyStatusIcon(army, RECRUIT_ICON_SPRITE_BASE, army.m_nRecruitMarker > 0 && army.m_nResuppliedTurns <= 0);
}

void CDDModeWrld::AnimateArmyStatusIcons(const CWorldArmy& army)
{
    AnimateArmyDelayIcon(army);
    AnimateArmyBurnSupplyIcon(army);
    AnimateArmyFalseNewsIcon(army);
    AnimateArmyResupplyIcon(army);
    AnimateArmyRecruitIcon(army);
}
