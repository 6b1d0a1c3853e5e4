// The battle's own resolution: the options choose a display mode for the battle; when it is not
// the menus' 1024 x 768 the screen makes the display again at that size for the battle and back at
// 1024 x 768 when it goes. A screen without the mode shows the picture scaled, as the menus do.
#include "battle/DDModeBattle3D.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "platform/MessageQueue.h"
#include "platform/WindowPlacement.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

CPoint2i CDDModeBattle3D::GetBattleDisplaySize()
{
    if (g_ppDisplayModes && g_nDisplayModeIndex >= 0 && g_nDisplayModeIndex < g_nNumDisplayModes &&
        g_ppDisplayModes[g_nDisplayModeIndex] && g_ppDisplayModes[g_nDisplayModeIndex]->nWidth > 0 &&
        g_ppDisplayModes[g_nDisplayModeIndex]->nHeight > 0)
        return CPoint2i(g_ppDisplayModes[g_nDisplayModeIndex]->nWidth, g_ppDisplayModes[g_nDisplayModeIndex]->nHeight);
    return CPoint2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
}

bool CDDModeBattle3D::NeedsDisplayChange(const CPoint2i& size)
{
    // Either side that differs asks for the change (a mode of the menus' width but another height too).
    return size.x != GAME_SCREEN_WIDTH || size.y != GAME_SCREEN_HEIGHT;
}

bool CDDModeBattle3D::ChangeDisplay(const CPoint2i& size)
{
    if (!g_pRenderer)
        return false;
    // A display made again has a new context: the textures of the screen before are let go first,
    // so that no name of the old context is bound in the new one.
    g_pRenderer->DeleteAllTextures(true);
    CIntList depths;
    for (int32_t nDepth : {24, 32, 16})
        depths.Add(nDepth);
    if (FAILED(g_pRenderer->CreateDisplay(&depths, size.x, size.y, true)))
    {
        LOG_Message(200, "Renderer init failed. \nExiting program.\n");
        return false;
    }
    PLAT_MoveWindowTo(g_pRenderer->GetWindow(), 0, 0);
    return true;
}

bool CDDModeBattle3D::EnterBattleDisplay()
{
    const CPoint2i size = GetBattleDisplaySize();
    if (!NeedsDisplayChange(size))
        return true;
    m_bDisplayChanged = true;
    return ChangeDisplay(size);
}

void CDDModeBattle3D::LeaveBattleDisplay()
{
    // When the program ends (Alt+X in battle) the renderer is shut down next: there is no menu to
    // show, and a display made again at that moment fails.
    if (!m_bDisplayChanged || g_bShuttingDown)
        return;
    m_bDisplayChanged = false;
    // Without a display the menus cannot be shown: the program ends.
    if (!ChangeDisplay(CPoint2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)))
        PLAT_PostQuitMessage(1);
}
