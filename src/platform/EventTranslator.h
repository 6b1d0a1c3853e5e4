// Turns the input and window events of SDL into the window messages the program handles, with
// their numbers and parameter packing: key down/up (system keys while Alt is held), characters,
// mouse moves, buttons with double clicks, the wheel, size, activation, paint and close.
#pragma once

#include "platform/WinWindow.h"

#include <vector>

union SDL_Event;

// Double clicks: a second press of the same button within this time and distance of the first.
constexpr DWORD PLAT_DOUBLE_CLICK_TIME = 500;
constexpr int PLAT_DOUBLE_CLICK_HALF_WIDTH = 2;

class CEventTranslator
{
public:
    // Appends the messages, for hWnd, that one event makes (none for events the program ignores).
    // Keys and buttons are recorded in the key state as they pass.
    void Translate(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    // Forgets held buttons and the last click.
    void Reset();

private:
    void TranslateKey(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    void TranslateText(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    void TranslateButton(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    void TranslateWheel(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    void TranslateWindow(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut);
    bool IsDoubleClick(int nButton, DWORD nTime, int x, int y) const;
    WPARAM MouseKeyFlags() const;
    void Append(std::vector<MSG>& aOut, HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, DWORD nTime) const;

    WPARAM m_nButtons = 0; // MK_ flags of the buttons held
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    // The last press, for double clicks; a press that made a double click starts no new one.
    int m_nLastButton = -1;
    DWORD m_nLastClickTime = 0;
    int m_nLastClickX = 0;
    int m_nLastClickY = 0;
};

// The virtual-key code of an SDL key code; 0 for keys the program has no code for.
int PLAT_VirtualKeyFromSDL(int32_t nKeyCode);
