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

bool CDDModeWrld::AnimateArmyStatusIcon(const CWorldArmy& army, int32_t nSpriteBase, bool bShown)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pIcon = pScene ? pScene->GetSprite(army.GetID() + nSpriteBase) : nullptr;
    if (!pIcon)
        return false;
    const DWORD dwNow = SYS_GetTime();
    if (dwNow - static_cast<DWORD>(pIcon->m_nUserData2) < STATUS_ICON_FRAME_MS)
        return false;
    if (!bShown)
    {
        pIcon->SetVisible(false);
        return false;
    }
    pIcon->m_nUserData2 = static_cast<int32_t>(dwNow);
    const int32_t nColumns = pIcon->GetImageSet() ? std::max(1, pIcon->GetImageSet()->GetColumns()) : 1;
    pIcon->SetCellColumn((pIcon->m_nColumn + 1) % nColumns);
    pIcon->SetVisible(true);
    return pIcon->m_nColumn == nColumns - 1;
}

void CDDModeWrld::AnimateArmyDelayIcon(CWorldArmy& army)
{
    AnimateArmyStatusIcon(army, DELAY_ICON_SPRITE_BASE, army.m_nDelayTurns > 0);
}

// The burnt-supply, resupply and recruit news each last as many plays of their icon as the
// counter says, so that a later piece of news can take the army's place above it.
void CDDModeWrld::AnimateArmyBurnSupplyIcon(CWorldArmy& army)
{
    if (AnimateArmyStatusIcon(army, BURN_SUPPLY_ICON_SPRITE_BASE, army.m_nBurnedSuppliesTurns > 0))
        --army.m_nBurnedSuppliesTurns;
}

void CDDModeWrld::AnimateArmyFalseNewsIcon(CWorldArmy& army)
{
    // A delayed army shows its delay rather than the rumours.
    AnimateArmyStatusIcon(army, FALSE_NEWS_ICON_SPRITE_BASE, army.m_nResupplyCooldown > 0 && army.m_nDelayTurns <= 0);
}

void CDDModeWrld::AnimateArmyResupplyIcon(CWorldArmy& army)
{
    if (AnimateArmyStatusIcon(army, RESUPPLY_ICON_SPRITE_BASE,
                              army.m_nResuppliedTurns > 0 && army.m_nBurnedSuppliesTurns <= 0))
        --army.m_nResuppliedTurns;
}

void CDDModeWrld::AnimateArmyRecruitIcon(CWorldArmy& army)
{
    if (AnimateArmyStatusIcon(army, RECRUIT_ICON_SPRITE_BASE,
                              army.m_nRecruitMarker > 0 && army.m_nResuppliedTurns <= 0))
        --army.m_nRecruitMarker;
}

void CDDModeWrld::AnimateArmyStatusIcons(CWorldArmy& army)
{
    AnimateArmyDelayIcon(army);
    AnimateArmyBurnSupplyIcon(army);
    AnimateArmyFalseNewsIcon(army);
    AnimateArmyResupplyIcon(army);
    AnimateArmyRecruitIcon(army);
}
