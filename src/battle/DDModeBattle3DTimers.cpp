// The battle's frame-rate figures: the time between the battle's passes goes to the profiling
// timer of its name (the screen installs a registry for it when the program has none), and every
// fifth step the current, average and lowest rates are read from it into hidden text blocks, where a
// developer's view (or a benchmark) finds them. Nothing here touches the battle.
#include "battle/DDModeBattle3D.h"

#include "engine3d/3DScrollScene.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/SysHooks.h"
#include "foundation/SysTimer.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
void SetFpsText(C3DScrollScene* pScene, int32_t nId, const char* szFormat, float fValue)
{
    if (!pScene)
        return;
    char szText[64];
    std::snprintf(szText, sizeof(szText), szFormat, static_cast<double>(fValue));
    const std::string text(szText);
    const std::u16string wide(text.begin(), text.end());
    CTextBlock* pBlock = pScene->GetTextBlock(nId);
    if (!pBlock)
        pBlock = pScene->NewTextBlockFromText(nId, CDDModeBattle3D::CLOCK_FONT_ID, wide.c_str(), CPoint2i(0, 0));
    if (!pBlock)
        return;
    pBlock->SetText(wide);
    pBlock->SetVisible(false);
}
} // namespace

void CDDModeBattle3D::StartPassTimer()
{
    if (!CSysTimerRegistry::GetInstance())
    {
        m_pTimerRegistry = std::make_unique<CSysTimerRegistry>();
        CSysTimerRegistry::SetInstance(m_pTimerRegistry.get());
    }
    CSysTimerRegistry::GetInstance()->Add(PASS_TIMER_NAME);
}

void CDDModeBattle3D::StopPassTimer()
{
    if (m_pTimerRegistry && CSysTimerRegistry::GetInstance() == m_pTimerRegistry.get())
        CSysTimerRegistry::SetInstance(nullptr);
    m_pTimerRegistry.reset();
}

void CDDModeBattle3D::MeasurePass(DWORD dwNow)
{
    CSysTimer* pTimer = Sys_GetTimer(PASS_TIMER_NAME);
    if (pTimer && m_dwPreviousPassTime != 0)
        pTimer->AddFrame(dwNow - m_dwPreviousPassTime);
    m_dwPreviousPassTime = dwNow;
}

void CDDModeBattle3D::UpdateTimerVars()
{
    LOG_Message(25, "Entering CDDModeBattle3D::UpdateTimerVars()\n");
    const CSysTimer* pTimer = Sys_GetTimer(PASS_TIMER_NAME);
    if (g_nFrame % FPS_STEPS != 0 || !pTimer)
        return;
    m_fCurrentFPS = pTimer->GetCurrentFPS();
    m_fAverageFPS = pTimer->GetAverageFPS();
    // The lowest of the readings that measured a pass (before the second pass there is none).
    if (m_fCurrentFPS > 0.0f)
        m_fMinFPS = m_fMinFPS > 0.0f ? std::min(m_fMinFPS, m_fCurrentFPS) : m_fCurrentFPS;
    SetFpsText(m_p3DScene, FPS_TEXT_FIRST_ID, "Current FPS: %f", m_fCurrentFPS);
    SetFpsText(m_p3DScene, FPS_TEXT_FIRST_ID + 1, "Average FPS: %f", m_fAverageFPS);
    SetFpsText(m_p3DScene, FPS_TEXT_FIRST_ID + 2, "Min FPS: %f", m_fMinFPS);
}
