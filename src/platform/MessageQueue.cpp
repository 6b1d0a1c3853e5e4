/*
 * Keeps one queue of messages, fed by posted messages and by SDL events that the translator turns
 * into messages. A peek first drains SDL's events into the queue, then serves the front, and only
 * with an empty queue a posted quit. Getting a message is peeking and waiting in turn. The caller
 * then offers the message to the accelerators and, if none took it, dispatches it.
 */
#include "platform/MessageQueue.h"

#include "platform/EventTranslator.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"

#include <SDL.h>

#include <deque>
#include <memory>
#include <vector>

struct SPlatAccelTable
{
    std::vector<ACCEL> aEntries;
};

namespace
{
std::deque<MSG> s_aQueue;
// A quit is a flag and not a queue entry, so even messages posted after it come out first.
bool s_bQuitPosted = false;
int s_nQuitCode = 0;
CEventTranslator s_Translator;
// Owns the tables for the rest of the run; handles point to the tables themselves, so they stay
// valid when the vector grows.
std::vector<std::unique_ptr<SPlatAccelTable>> s_aAccelTables;

HWND WindowOfEvent(const SDL_Event& event)
{
    uint32_t nWindowId = 0;
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        nWindowId = event.key.windowID;
        break;
    case SDL_TEXTINPUT:
        nWindowId = event.text.windowID;
        break;
    case SDL_MOUSEMOTION:
        nWindowId = event.motion.windowID;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        nWindowId = event.button.windowID;
        break;
    case SDL_MOUSEWHEEL:
        nWindowId = event.wheel.windowID;
        break;
    case SDL_WINDOWEVENT:
        nWindowId = event.window.windowID;
        break;
    default:
        break;
    }
    // Events without a window number, or with one that no longer finds a window, go to the main
    // window.
    HWND hWnd = nWindowId ? PLAT_FindWindowBySDLId(nWindowId) : nullptr;
    return hWnd ? hWnd : PLAT_GetMainWindow();
}

void PumpEvents()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        PLAT_QueueEvent(event);
}

bool MakeQuitMessage(MSG* pMsg)
{
    *pMsg = MSG();
    pMsg->message = WM_QUIT;
    pMsg->wParam = static_cast<WPARAM>(s_nQuitCode);
    return true;
}
} // namespace

void PLAT_QueueEvent(const SDL_Event& event)
{
    std::vector<MSG> aMessages;
    // One event may give several messages; they are appended together, so nothing gets between
    // them.
    s_Translator.Translate(event, WindowOfEvent(event), aMessages);
    s_aQueue.insert(s_aQueue.end(), aMessages.begin(), aMessages.end());
}

BOOL PLAT_PeekMessage(MSG* pMsg, UINT nRemove)
{
    PumpEvents();
    if (!s_aQueue.empty())
    {
        *pMsg = s_aQueue.front();
        // Without PM_REMOVE the same message is returned again by the next peek.
        if (nRemove & PM_REMOVE)
            s_aQueue.pop_front();
        return TRUE;
    }
    if (!s_bQuitPosted)
        return FALSE;
    MakeQuitMessage(pMsg);
    if (nRemove & PM_REMOVE)
        s_bQuitPosted = false;
    return TRUE;
}

BOOL PLAT_GetMessage(MSG* pMsg)
{
    // The wait promises an event, not a message, so the queue is looked at again after it.
    while (!PLAT_PeekMessage(pMsg, PM_REMOVE))
        PLAT_WaitMessage();
    return pMsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PLAT_WaitMessage()
{
    if (!s_aQueue.empty() || s_bQuitPosted || !SDL_WasInit(SDL_INIT_VIDEO))
        return TRUE;
    // The event stays in SDL's queue; the next peek translates it.
    SDL_WaitEvent(nullptr);
    return TRUE;
}

BOOL PLAT_PostMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // A null window is accepted: the message is queued, but dispatching it does nothing.
    if (hWnd && !PLAT_IsWindow(hWnd))
        return FALSE;
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = nMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = SDL_GetTicks();
    s_aQueue.push_back(msg);
    return TRUE;
}

void PLAT_PostQuitMessage(int nExitCode)
{
    s_bQuitPosted = true;
    // A second call before the quit is taken still gives one WM_QUIT, with the later code.
    s_nQuitCode = nExitCode;
}

BOOL PLAT_TranslateMessage(const MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    UINT n = pMsg->message;
    return (n == WM_KEYDOWN || n == WM_KEYUP || n == WM_SYSKEYDOWN || n == WM_SYSKEYUP) ? TRUE : FALSE;
}

LRESULT PLAT_DispatchMessage(const MSG* pMsg)
{
    if (!pMsg || !pMsg->hwnd)
        return 0;
    return PLAT_SendMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
}

void PLAT_ResetMessageQueue()
{
    // Accelerator tables and recorded key states are left as they are.
    s_aQueue.clear();
    s_bQuitPosted = false;
    s_nQuitCode = 0;
    s_Translator.Reset();
}

HACCEL PLAT_CreateAcceleratorTable(const ACCEL* pEntries, int nEntries)
{
    if (!pEntries || nEntries <= 0)
        return nullptr;
    auto pTable = std::make_unique<SPlatAccelTable>();
    pTable->aEntries.assign(pEntries, pEntries + nEntries);
    s_aAccelTables.push_back(std::move(pTable));
    return s_aAccelTables.back().get();
}

HACCEL PLAT_LoadAccelerators(HINSTANCE, int nResource)
{
    if (nResource != IDR_ACCELERATOR)
        return nullptr;
    // Built at the first request; later requests get the same handle.
    static HACCEL s_hProgramTable = nullptr;
    if (!s_hProgramTable)
    {
        static const ACCEL s_aEntries[] = {{FVIRTKEY | FALT, 'X', ID_ACCEL_EXIT}};
        s_hProgramTable = PLAT_CreateAcceleratorTable(s_aEntries, 1);
    }
    return s_hProgramTable;
}

int PLAT_TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg)
{
    if (!hAccel || !pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return 0;
    // Alt is read from the message itself, Ctrl and Shift from the key state at the time of this
    // call.
    bool bAlt = (pMsg->lParam & KF_ALTDOWN_BIT) != 0;
    bool bCtrl = (PLAT_GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool bShift = (PLAT_GetKeyState(VK_SHIFT) & 0x8000) != 0;
    for (const ACCEL& entry : hAccel->aEntries)
    {
        if (!(entry.fVirt & FVIRTKEY) || entry.key != pMsg->wParam)
            continue;
        // Modifiers must match exactly: Alt+Shift+X does not trigger an entry for Alt+X.
        if (bAlt != ((entry.fVirt & FALT) != 0) || bCtrl != ((entry.fVirt & FCONTROL) != 0) ||
            bShift != ((entry.fVirt & FSHIFT) != 0))
            continue;
        // Command 40001 gives wParam 0x00019C41: high word 1, low word 0x9C41.
        PLAT_SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}
