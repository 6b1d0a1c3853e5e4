// The game's services and an OpenGL window of the given size, as the program opens them, for the
// benchmarks that time a screen: the world map's start and its frames.
#pragma once

#include "foundation/FlagWords.h"
#include "foundation/IntList.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/GLRenderer.h"

#include <cstdio>
#include <memory>

inline LRESULT BENCH_WndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

// The renderer, also installed as the game's, over the data tree the caller entered; null (with a
// line on stderr naming the benchmark) when there is no display.
inline std::unique_ptr<CGLRenderer> BENCH_OpenGameWindow(const char* pBenchmark, int32_t nWidth, int32_t nHeight)
{
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    PLAT_ResetMessageQueue();
    GAME_SetFlagWords();
    GAME_InstallUIShellInterface();
    GAME_InitFontFileMaps();
    GAME_InitLocalText();
    auto pRenderer = std::make_unique<CGLRenderer>();
    CIntList depths;
    depths.Add(24);
    if (pRenderer->CreateAppWindow(nullptr, SW_SHOW, BENCH_WndProc, "Cirn", false) != S_OK ||
        pRenderer->CreateDisplay(&depths, nWidth, nHeight, false) != S_OK)
    {
        fprintf(stderr, "%s: no OpenGL window (is there a display?)\n", pBenchmark);
        return nullptr;
    }
    g_pRenderer = pRenderer.get();
    return pRenderer;
}
