// The battle animations over an army on the map: after an engagement an officer's cheer lifting a
// beaten army's morale plays as two sprites (behind and before the army) stepping a frame every
// 150 ms until their last frame. The armies are kept by id, so that one beaten away or disbanded
// while it plays simply drops out of the list.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "foundation/SysClock.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
constexpr DWORD BATTLE_ANIMATION_FRAME_MS = 150;
constexpr int32_t SECOND_BATTLE_UPPER_SPRITE_BASE = 1524400;
constexpr int32_t SECOND_BATTLE_LOWER_SPRITE_BASE = 1534401;

enum class EBattleFrame
{
    Missing,
    Done,
    Playing
};

// One step of a battle sprite: done at its last frame when the animations end after one cycle,
// else the next frame once 150 ms have passed since the last.
EBattleFrame StepBattleSprite(CDDSprite* pSprite, bool bEndAtLastFrame, DWORD dwNow)
{
    if (!pSprite)
        return EBattleFrame::Missing;
    const int32_t nColumns = pSprite->GetImageSet() ? std::max(1, pSprite->GetImageSet()->GetColumns()) : 1;
    if (pSprite->m_nColumn + 1 >= nColumns && bEndAtLastFrame)
    {
        pSprite->SetVisible(false);
        return EBattleFrame::Done;
    }
    if (dwNow - static_cast<DWORD>(pSprite->m_nUserData2) >= BATTLE_ANIMATION_FRAME_MS)
    {
        pSprite->m_nUserData2 = static_cast<int32_t>(dwNow);
        pSprite->SetCellColumn((pSprite->m_nColumn + 1) % nColumns);
        pSprite->SetVisible(true);
    }
    return EBattleFrame::Playing;
}

} // namespace

void CDDModeWrld::StartArmyBattleAnimation(const CWorldArmy& army)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    const int32_t a = army.GetID();
    // The animation starts at its first frame, whatever an earlier one left.
    for (int32_t nBase : {MORALE_UPPER_SPRITE_BASE, MORALE_LOWER_SPRITE_BASE})
        if (CDDSprite* pSprite = pScene->GetSprite(a + nBase))
        {
            pSprite->SetCellColumn(0);
            pSprite->m_nUserData2 = 0;
            pSprite->SetVisible(true);
        }
    if (std::find(m_AnimatedArmies.begin(), m_AnimatedArmies.end(), a) == m_AnimatedArmies.end())
        m_AnimatedArmies.push_back(a);
}

void CDDModeWrld::AnimateArmyBattleSprites(CWorldArmy* pArmy)
{
    CDDScrollScene* pScene = GetScrollScene();
    const auto it =
        pArmy ? std::find(m_AnimatedArmies.begin(), m_AnimatedArmies.end(), pArmy->GetID()) : m_AnimatedArmies.end();
    if (!pScene || it == m_AnimatedArmies.end())
        return;
    const DWORD dwNow = SYS_GetTime();
    const int32_t a = pArmy->GetID();
    const EBattleFrame upper =
        StepBattleSprite(pScene->GetSprite(a + MORALE_UPPER_SPRITE_BASE), m_bStopArmyAnimations, dwNow);
    const EBattleFrame lower =
        StepBattleSprite(pScene->GetSprite(a + MORALE_LOWER_SPRITE_BASE), m_bStopArmyAnimations, dwNow);
    // The army leaves the list when its second sprite is missing or done, or when it plays on
    // while the first one has ended.
    if (lower != EBattleFrame::Playing || upper != EBattleFrame::Playing)
        m_AnimatedArmies.erase(it);
}

void CDDModeWrld::AnimateArmyBattleSprites2(CWorldArmy* pArmy)
{
    CDDScrollScene* pScene = GetScrollScene();
    const auto it =
        pArmy ? std::find(m_AnimatedArmies2.begin(), m_AnimatedArmies2.end(), pArmy->GetID()) : m_AnimatedArmies2.end();
    if (!pScene || it == m_AnimatedArmies2.end())
        return;
    const DWORD dwNow = SYS_GetTime();
    const int32_t a = pArmy->GetID();
    // These end at their last frame whatever the switch says.
    const EBattleFrame upper = StepBattleSprite(pScene->GetSprite(a + SECOND_BATTLE_UPPER_SPRITE_BASE), true, dwNow);
    const EBattleFrame lower = StepBattleSprite(pScene->GetSprite(a + SECOND_BATTLE_LOWER_SPRITE_BASE), true, dwNow);
    if (lower != EBattleFrame::Playing || upper != EBattleFrame::Playing)
        m_AnimatedArmies2.erase(it);
}

void CDDModeWrld::AnimateBattleArmies()
{
    if (!m_pCampaignData)
        return;
    // Copies: an animation that ends takes its army out of the list.
    for (int32_t nArmyID : std::vector<int32_t>(m_AnimatedArmies))
    {
        CWorldArmy* pArmy = m_pCampaignData->m_WorldArmyList.FindByID(nArmyID);
        if (!pArmy)
            std::erase(m_AnimatedArmies, nArmyID);
        AnimateArmyBattleSprites(pArmy);
    }
    for (int32_t nArmyID : std::vector<int32_t>(m_AnimatedArmies2))
    {
        CWorldArmy* pArmy = m_pCampaignData->m_WorldArmyList.FindByID(nArmyID);
        if (!pArmy)
            std::erase(m_AnimatedArmies2, nArmyID);
        AnimateArmyBattleSprites2(pArmy);
    }
}
