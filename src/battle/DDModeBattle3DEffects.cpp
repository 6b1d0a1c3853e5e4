// The battle screen's passing looks: made once the scene stands, aged after every step of the
// battle and placed every pass, by the effect view (DDModeBattle3DEffectView.cpp). The options' switches
// say which are made; none of them changes the battle.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DEffectView.h"

#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "shell/OptionsInfo.h"

void CDDModeBattle3D::InitEffectLooks()
{
    if (!m_p3DScene || !m_pBattle || !m_pBattle->GetBattlefield())
        return;
    m_pEffectView = std::make_unique<CDDModeBattle3DEffectView>(*m_p3DScene, m_EffectPools);
    m_pEffectView->LoadPictures();
    ApplyEffectSwitches();
}

void CDDModeBattle3D::ApplyEffectSwitches()
{
    if (!m_pEffectView)
        return;
    const bool bDust = !g_pOptionsInfo || g_pOptionsInfo->m_bDust != 0;
    const bool bFire = !g_pOptionsInfo || g_pOptionsInfo->m_bFire != 0;
    const bool bFog = !g_pOptionsInfo || g_pOptionsInfo->m_bFog != 0;
    m_pEffectView->SetSwitches(bDust, bFire, bFog);
}

void CDDModeBattle3D::ProcessEffectLooks()
{
    if (m_pEffectView)
        m_pEffectView->ProcessStep(*m_pBattle->GetBattlefield(),
                                   m_pBattle->GetBattlefield()->GetBattlefieldInfo().m_nWeatherMode);
}

void CDDModeBattle3D::UpdateEffectLooks()
{
    if (m_pEffectView)
        m_pEffectView->UpdatePass(*m_pBattle->GetBattlefield(), m_pBattle->GetProjectiles());
}
