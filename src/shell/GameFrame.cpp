// One pass of the program: its logic step with the frame limiter and the mode change, drawing and
// presenting one frame, the window procedure, and releasing what the passes used.
#include "foundation/Log.h"
#include "foundation/SysHooks.h"
#include "platform/Direct3D9.h"
#include "platform/DirectDraw.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "shell/DDMode.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MovieWindow.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "shell/TextStartup.h"
#include "ui/FontManager.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cstring>

namespace
{
void ReleaseCurrentMode()
{
    LOG_Message(25, "::GAME_ReleaseCurrentMode() - current mode=%d\n", g_pCurrentMode->m_nModeType);
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
}

// The screen's passes keep to the frame limiter's interval.
bool IsModeFrameLimited()
{
    return g_pCurrentMode->m_nModeType != MODE_BTTL3D && (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

bool IsFrameLimited()
{
    DWORD nSinceAction = g_dwLastLoopTime - g_dwLastActionTime;
    return nSinceAction <= GAME_FRAME_INTERVAL_MS && IsModeFrameLimited();
}

// The movie plays in its own window over the middle of the main window: the picture's rectangle
// of its frame replaces what the screen drew there, in the image buffer the renderer presents;
// a 2-D screen, composed in that buffer, stays visible around it. (A 3-D screen draws past the
// buffer; around its movie the buffer shows black.)
void DrawMovieFrame()
{
    CMovieWindow* pMovie = g_pCurrentMode->GetMovie();
    CMoviePlayer* pPlayer = pMovie ? pMovie->GetPlayer() : nullptr;
    CMyImage* pBuffer = g_pRenderer ? g_pRenderer->GetImageBuffer() : nullptr;
    if (!pPlayer || !pBuffer || !pBuffer->GetPixels() || !pPlayer->GetFrame())
        return;
    DWORD nFormat = pBuffer->GetFormat();
    if (nFormat != IMAGE_FORMAT_B8G8R8 && nFormat != IMAGE_FORMAT_B8G8R8A8)
        return;
    int32_t nBytes = nFormat == IMAGE_FORMAT_B8G8R8 ? 3 : 4;
    if (!g_pRenderer->m_bPresentImageBuffer)
        memset(pBuffer->GetPixels(), 0, static_cast<size_t>(pBuffer->GetPitch()) * pBuffer->GetHeight());
    RECT rc = pPlayer->GetPlacement();
    int32_t nLeft = std::max<int32_t>(rc.left, 0);
    int32_t nTop = std::max<int32_t>(rc.top, 0);
    int32_t nRight = std::min({static_cast<int32_t>(rc.right), pBuffer->GetWidth(), MOVIE_FRAME_WIDTH});
    int32_t nBottom = std::min({static_cast<int32_t>(rc.bottom), pBuffer->GetHeight(), MOVIE_FRAME_HEIGHT});
    const BYTE* pFrame = pPlayer->GetFrame();
    for (int32_t y = nTop; y < nBottom; ++y)
    {
        const BYTE* pSource = pFrame + (static_cast<size_t>(y) * MOVIE_FRAME_WIDTH + nLeft) * 4;
        BYTE* pDest =
            pBuffer->GetPixels() + static_cast<size_t>(y) * pBuffer->GetPitch() + static_cast<size_t>(nLeft) * nBytes;
        for (int32_t x = nLeft; x < nRight; ++x, pSource += 4, pDest += nBytes)
            memcpy(pDest, pSource, static_cast<size_t>(nBytes));
    }
    g_pRenderer->m_bPresentImageBuffer = true;
}

bool IsSwallowedSystemCommand(WPARAM wParam)
{
    return wParam == SC_MAXIMIZE || wParam == SC_SIZE || wParam == SC_MOVE || wParam == SC_MONITORPOWER;
}
} // namespace

int32_t GAME_Action()
{
    LOG_Message(25, "Entering GAME_Action\n");
    if (!g_pCurrentMode)
        return E_FAIL;
    if (IsFrameLimited())
        return 0;
    g_dwLastActionTime = g_dwLastLoopTime;
    if (g_pCurrentMode->m_bModeChangePending)
    {
        CDDInterModeData* pRecord = g_pCurrentMode->m_pInterModeData;
        int32_t nNextMode = pRecord ? pRecord->m_nNextMode : 0;
        if (nNextMode == 0)
        {
            // The quitting screen stays until shutdown releases it.
            PLAT_PostQuitMessage(0);
            delete pRecord;
            g_pCurrentMode->m_pInterModeData = nullptr;
            return 0;
        }
        return GAME_ChangeModes(nNextMode);
    }
    int32_t nResult = g_pCurrentMode->Action();
    return nResult < 0 ? nResult : 0;
}

int32_t GAME_ChangeModes(int32_t nNewMode)
{
    int32_t nOldMode = g_pCurrentMode ? g_pCurrentMode->m_nModeType : 0;
    LOG_Message(25, "::GAME_ChangeModes(old mode:%d, new mode:%d)\n", nOldMode, nNewMode);
    CDDInterModeData* pRecord = nullptr;
    if (g_pCurrentMode)
    {
        pRecord = g_pCurrentMode->TakeInterModeData();
        ReleaseCurrentMode();
    }
    return GAME_InitMode(nNewMode, pRecord);
}

int32_t GAME_SendScene()
{
    LOG_Message(25, "::GAME_SendScene\n");
    if (!g_pCurrentMode)
        return 0;
    if (g_bProfiling)
    {
        Sys_StartTimer("gamedefs::Rendering", 0);
        Sys_StartTimer("gamedefs::SpriteSort", 0);
    }
    g_pCurrentMode->PrepareScene();
    if (g_bProfiling)
        Sys_StopTimer("gamedefs::SpriteSort");
    g_pCurrentMode->Render(); // a screen's drawing trouble does not end the program
    DrawMovieFrame();
    if (g_bProfiling)
        Sys_StopTimer("gamedefs::Rendering");
    if (g_pRenderer)
        g_pRenderer->SendFrame();
    return 0;
}

int32_t GAME_ShowScene()
{
    if (!g_pCurrentMode || !g_pRenderer)
        return 0;
    if (g_bProfiling)
        Sys_StartTimer("gamedefs::Drawing", 0);
    HRESULT hr = g_pRenderer->Present();
    if (g_bProfiling)
        Sys_StopTimer("gamedefs::Drawing");
    if (hr >= 0)
        return 0;
    // The errors only the DirectDraw/Direct3D renderer reports, each with its own recovery.
    if (hr == D3DERR_DEVICELOST)
        return g_pRenderer->RestoreSurfaces();
    LOG_Message(75, "Error flipping surfaces: %s\n", g_pRenderer->ErrorName(hr));
    if (hr == DDERR_SURFACELOST)
        return g_pRenderer->RestoreSurfaces();
    return hr;
}

int32_t GAME_DrawScene()
{
    LOG_Message(25, "::GAME_DrawScene\n");
    if (!g_pCurrentMode)
        return 0;
    GAME_SendScene();
    return GAME_ShowScene();
}

bool GAME_CanStepWhileFrameFills()
{
    // A limited screen's pass may be skipped, and the loop would not know to run it at the top.
    return g_pCurrentMode && g_pRenderer && !g_pCurrentMode->m_bModeChangePending && !IsModeFrameLimited() &&
           g_pCurrentMode->StepsWhileFrameFills();
}

LRESULT GAME_WndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_DESTROY:
        PLAT_PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        g_bAppActive = (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE) ? 0 : 1;
        break;
    case WM_COMMAND:
        if (LOWORD(static_cast<DWORD>(wParam)) == ID_ACCEL_EXIT)
        {
            PLAT_PostMessage(hWnd, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if (IsSwallowedSystemCommand(wParam))
            return 1;
        break;
    default:
        break;
    }
    if (g_pCurrentMode)
        return g_pCurrentMode->HandleMessage(hWnd, nMessage, wParam, lParam);
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

void GAME_Release()
{
    LOG_Message(25, "::GAME_Release\n");
    g_bShuttingDown = 1;
    if (g_pCurrentMode)
    {
        delete g_pCurrentMode->TakeInterModeData();
        ReleaseCurrentMode();
    }
    if (g_pRenderer)
    {
        g_pRenderer->Shutdown();
        delete g_pRenderer;
        g_pRenderer = nullptr;
    }
    FONT_GetManager().ClearFonts();
    GAME_FreeFontFileMaps();
    GAME_FreeLocalText();
    if (g_pSoundManager)
        g_pSoundManager->SetOptions(nullptr); // the sound outlives the record it played by
    delete g_pOptionsInfo;                    // the options are not written at exit
    g_pOptionsInfo = nullptr;
}

CSize2i GAME_GetScreenSize()
{
    if (g_pCurrentMode && g_pCurrentMode->m_nModeType == MODE_BTTL3D && g_ppDisplayModes && g_nDisplayModeIndex >= 0 &&
        g_nDisplayModeIndex < g_nNumDisplayModes)
        return CSize2i(g_ppDisplayModes[g_nDisplayModeIndex]->nWidth, g_ppDisplayModes[g_nDisplayModeIndex]->nHeight);
    return CSize2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
}

CScene* GAME_GetCurrentScene()
{
    return g_pCurrentMode ? g_pCurrentMode->m_pScene : nullptr;
}
