/*
 * Turns SDL events into window messages, appended to the caller's list in the order they should be
 * handled. Translate picks a handler by event type, and the handlers build their messages through
 * Append, which stamps each with the last known mouse position. The translator remembers that
 * position, the held buttons and the last click, while key states live in a table shared through
 * PLAT_RecordKeyState and PLAT_GetKeyState. Events must be fed in the order they happened, since
 * modifiers, wheel positions and double clicks depend on earlier ones. One event may give no
 * message, one or several.
 */
#include "platform/EventTranslator.h"

#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace
{
// One row of the lookup table. Several SDL keys may lead to one virtual key, as both Shift keys
// do, so the table cannot be read backwards to a single SDL key.
struct SKeyCode
{
    SDL_Keycode nKey;
    int nVirtKey;
};

// Keys whose SDL code is not their character code.
constexpr SKeyCode s_aKeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// Keys on the extended part of the keyboard (bit 24 of the key messages' lParam).
bool IsExtendedKey(SDL_Keycode nKey)
{
    // Tested on the SDL code because the virtual key has lost the difference: right Ctrl and left
    // Ctrl both become VK_CONTROL, and keypad Enter and the main Enter both become VK_RETURN.
    switch (nKey)
    {
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_END:
    case SDLK_HOME:
    case SDLK_LEFT:
    case SDLK_UP:
    case SDLK_RIGHT:
    case SDLK_DOWN:
    case SDLK_INSERT:
    case SDLK_DELETE:
    case SDLK_RCTRL:
    case SDLK_RALT:
    case SDLK_KP_DIVIDE:
    case SDLK_KP_ENTER:
        return true;
    default:
        return false;
    }
}

// The character a key-down makes by itself (text keys arrive as text events instead).
int ControlCharacter(int nVirtKey, bool bCtrl)
{
    switch (nVirtKey)
    {
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    default:
        break;
    }
    // Ctrl with a letter gives the control codes 1 to 26: for C, 67 - 65 + 1 = 3. The result 0
    // means that the key makes no character of its own.
    if (bCtrl && nVirtKey >= 'A' && nVirtKey <= 'Z')
        return nVirtKey - 'A' + 1;
    return 0;
}

// The ANSI (Windows-1252) character of a code point; '?' when the code page has none.
int AnsiCharacter(uint32_t nCodePoint)
{
    // The code page's characters 0x80-0x9F that are not Latin-1 (zero: undefined).
    static constexpr uint16_t s_aHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // ASCII and the upper part of Latin-1 have the same numbers in both sets and need no search.
    if (nCodePoint < 0x80 || (nCodePoint >= 0xA0 && nCodePoint < 0x100))
        return static_cast<int>(nCodePoint);
    // The index gives the character: the euro sign 0x20AC is at 0 and becomes 0x80, the trade mark
    // sign 0x2122 is at 25 and becomes 0x99. The test for zero keeps undefined slots from
    // matching.
    for (int i = 0; i < 32; ++i)
        if (s_aHigh[i] != 0 && s_aHigh[i] == nCodePoint)
            return 0x80 + i;
    return '?';
}

// Decodes one UTF-8 sequence; advances the position; 0xFFFD for a broken one.
uint32_t NextCodePoint(const unsigned char*& p)
{
    unsigned char c = *p++;
    // The lead byte tells how many bytes follow. A byte from 0x80 to 0xBF cannot lead, so it is
    // used up alone and reported as broken.
    int nMore = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && nMore == 0)
        return 0xFFFD;
    // The mask drops the length bits of the lead byte. For the bytes C3 A9, 0xC3 & 0x1F is 3, and
    // 3 << 6 | 0x29 gives 0xE9, an e with an acute accent.
    uint32_t n = nMore == 0 ? c : (c & (0x3F >> nMore));
    for (int i = 0; i < nMore; ++i)
    {
        // The byte that breaks a sequence is not used up, so decoding goes on from it. The closing
        // zero of a string fails this test too, which keeps a cut-off sequence from reading past
        // the end.
        if ((*p & 0xC0) != 0x80)
            return 0xFFFD;
        n = (n << 6) | (*p++ & 0x3F);
    }
    return n;
}

bool IsDown(int nVirtKey)
{
    // The 0x8000 bit is the "held down" part of the state; other bits, such as a lock key's
    // toggle, are masked out.
    return (PLAT_GetKeyState(nVirtKey) & 0x8000) != 0;
}

// Mouse positions come in window coordinates; a window that shows its drawing area scaled takes
// them back to the area's own.
POINT DrawingAreaPoint(HWND hWnd, int x, int y)
{
    // Without a letter box the window shows its area unscaled, and the coordinates pass through
    // unchanged.
    CLetterBox box;
    if (PLAT_GetWindowLetterBox(hWnd, &box))
        return box.OutputToPicture(x, y);
    POINT pt;
    pt.x = x;
    pt.y = y;
    return pt;
}
} // namespace

int PLAT_VirtualKeyFromSDL(int32_t nKeyCode)
{
    // SDL names letter keys by their lower-case characters and virtual keys use the upper-case
    // ones, so 97 for a becomes 65. Digits have the same code in both.
    if (nKeyCode >= SDLK_a && nKeyCode <= SDLK_z)
        return nKeyCode - SDLK_a + 'A';
    if (nKeyCode >= SDLK_0 && nKeyCode <= SDLK_9)
        return nKeyCode;
    if (nKeyCode >= SDLK_F1 && nKeyCode <= SDLK_F12)
        return VK_F1 + (nKeyCode - SDLK_F1);
    // SDL numbers the keypad digits 1 to 9 in a row with 0 after them, so 0 cannot be part of this
    // run and has its own row in the table.
    if (nKeyCode >= SDLK_KP_1 && nKeyCode <= SDLK_KP_9)
        return VK_NUMPAD0 + 1 + (nKeyCode - SDLK_KP_1);
    for (const SKeyCode& entry : s_aKeyTable)
        if (entry.nKey == nKeyCode)
            return entry.nVirtKey;
    // TranslateKey takes 0 as an unknown key and drops the event.
    return 0;
}

void CEventTranslator::Reset()
{
    // Forgets held buttons and the pending click, but keeps the mouse position and does not touch
    // the shared key states. No SDL button is numbered -1, so the next press cannot count as a
    // double click.
    m_nButtons = 0;
    m_nLastButton = -1;
}

void CEventTranslator::Append(std::vector<MSG>& aOut, HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                              DWORD nTime) const
{
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = nMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = nTime;
    // Key, text and window messages carry this position as well, so a mouse handler must store the
    // new position before it appends.
    msg.pt.x = m_nMouseX;
    msg.pt.y = m_nMouseY;
    aOut.push_back(msg);
}

WPARAM CEventTranslator::MouseKeyFlags() const
{
    // m_nButtons already holds MK_ flags, so it is the starting value; Shift and Ctrl come from
    // the shared key table. Callers update m_nButtons first so that the message shows the state
    // after the event.
    WPARAM nFlags = m_nButtons;
    if (IsDown(VK_SHIFT))
        nFlags |= MK_SHIFT;
    if (IsDown(VK_CONTROL))
        nFlags |= MK_CONTROL;
    return nFlags;
}

void CEventTranslator::Translate(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event, hWnd, aOut);
        break;
    case SDL_TEXTINPUT:
        TranslateText(event, hWnd, aOut);
        break;
    case SDL_MOUSEMOTION:
    {
        POINT pt = DrawingAreaPoint(hWnd, event.motion.x, event.motion.y);
        m_nMouseX = pt.x;
        m_nMouseY = pt.y;
        Append(aOut, hWnd, WM_MOUSEMOVE, MouseKeyFlags(), MAKELPARAM(m_nMouseX, m_nMouseY), event.motion.timestamp);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event, hWnd, aOut);
        break;
    case SDL_MOUSEWHEEL:
        TranslateWheel(event, hWnd, aOut);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event, hWnd, aOut);
        break;
    case SDL_QUIT:
        // The session or a signal asks the program to end: the window is asked to close.
        if (hWnd)
            Append(aOut, hWnd, WM_CLOSE, 0, 0, event.quit.timestamp);
        break;
    default:
        break;
    }
}

void CEventTranslator::TranslateKey(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    const SDL_KeyboardEvent& key = event.key;
    int nVirtKey = PLAT_VirtualKeyFromSDL(key.keysym.sym);
    if (nVirtKey == 0)
        return;
    bool bDown = event.type == SDL_KEYDOWN;
    // The press of Alt itself counts as Alt held, whether or not SDL's modifier state includes it
    // yet, so it goes out as WM_SYSKEYDOWN.
    bool bAlt = (key.keysym.mod & KMOD_ALT) != 0 || (bDown && nVirtKey == VK_MENU);
    bool bCtrl = (key.keysym.mod & KMOD_CTRL) != 0;
    // With Alt held (and no Ctrl), and for F10, keys go to the system: the accelerators see them,
    // the screens' key handlers do not.
    bool bSystem = (bAlt && !bCtrl) || nVirtKey == VK_F10;

    // The low part of lParam is the repeat count, 1 for each event. An auto-repeated key arrives
    // as several messages and not as one with a higher count.
    LPARAM lParam = 1;
    if (IsExtendedKey(key.keysym.sym))
        lParam |= KF_EXTENDED_BIT;
    if (bAlt)
        lParam |= KF_ALTDOWN_BIT;
    // A key going up was down before, so a release carries both bits. A press carries the repeat
    // bit only when SDL reports auto-repeat.
    if (!bDown)
        lParam |= KF_REPEAT_BIT | KF_UP_BIT;
    else if (key.repeat)
        lParam |= KF_REPEAT_BIT;

    // Recorded before the messages are built, because TranslateText and the mouse handlers read
    // the table for later events. Keys sent to the system are recorded as well.
    PLAT_RecordKeyState(nVirtKey, bDown);
    UINT nMessage = bDown ? (bSystem ? WM_SYSKEYDOWN : WM_KEYDOWN) : (bSystem ? WM_SYSKEYUP : WM_KEYUP);
    Append(aOut, hWnd, nMessage, static_cast<WPARAM>(nVirtKey), lParam, key.timestamp);

    // The character follows its key-down, as message handlers expect: Ctrl+C gives WM_KEYDOWN with
    // 67 and then WM_CHAR with 3. System keys and releases make none.
    int nChar = bDown && !bSystem ? ControlCharacter(nVirtKey, bCtrl) : 0;
    if (nChar != 0)
        Append(aOut, hWnd, WM_CHAR, static_cast<WPARAM>(nChar), lParam, key.timestamp);
}

void CEventTranslator::TranslateText(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    // Text typed with Alt held belongs to the accelerators, which took its key-down already.
    if (IsDown(VK_MENU) && !IsDown(VK_CONTROL))
        return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(event.text.text);
    const unsigned char* pEnd = p + SDL_strlen(event.text.text);
    // One event may hold several characters, and each becomes a WM_CHAR of its own. The loop ends
    // by the byte length, since a character may take up to four bytes.
    while (p < pEnd)
    {
        uint32_t nCodePoint = NextCodePoint(p);
        // Control characters come with their key-downs.
        if (nCodePoint < 0x20 || nCodePoint == 0x7F)
            continue;
        // A character outside the code page, or a broken sequence, still gives one message, with a
        // question mark.
        Append(aOut, hWnd, WM_CHAR, static_cast<WPARAM>(AnsiCharacter(nCodePoint)), 1, event.text.timestamp);
    }
}

bool CEventTranslator::IsDoubleClick(int nButton, DWORD nTime, int x, int y) const
{
    // The times are unsigned, so the difference stays right when the millisecond counter wraps:
    // from 0xFFFFFF00 to 0x40 is 320. Time and distance limits are inclusive, and the distance is
    // measured on each axis separately.
    return nButton == m_nLastButton && nTime - m_nLastClickTime <= PLAT_DOUBLE_CLICK_TIME &&
           std::abs(x - m_nLastClickX) <= PLAT_DOUBLE_CLICK_HALF_WIDTH &&
           std::abs(y - m_nLastClickY) <= PLAT_DOUBLE_CLICK_HALF_WIDTH;
}

void CEventTranslator::TranslateButton(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    const SDL_MouseButtonEvent& button = event.button;
    UINT nDown = 0;
    WPARAM nFlag = 0;
    int nVirtKey = 0;
    switch (button.button)
    {
    case SDL_BUTTON_LEFT:
        nDown = WM_LBUTTONDOWN;
        nFlag = MK_LBUTTON;
        nVirtKey = VK_LBUTTON;
        break;
    case SDL_BUTTON_RIGHT:
        nDown = WM_RBUTTONDOWN;
        nFlag = MK_RBUTTON;
        nVirtKey = VK_RBUTTON;
        break;
    case SDL_BUTTON_MIDDLE:
        nDown = WM_MBUTTONDOWN;
        nFlag = MK_MBUTTON;
        nVirtKey = VK_MBUTTON;
        break;
    default:
        // Other buttons leave before any state changes: no message, no flag and no new mouse
        // position.
        return;
    }
    POINT pt = DrawingAreaPoint(hWnd, button.x, button.y);
    // Stored in the drawing area's coordinates, the same ones the click distance is measured in,
    // so scaling does not mix two units.
    m_nMouseX = pt.x;
    m_nMouseY = pt.y;
    LPARAM lParam = MAKELPARAM(pt.x, pt.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
    {
        m_nButtons |= nFlag;
        PLAT_RecordKeyState(nVirtKey, true);
        // Down, up, double click, up: the second press of a pair is the double click.
        UINT nMessage = nDown;
        if (IsDoubleClick(button.button, button.timestamp, pt.x, pt.y))
        {
            // The messages of a button are numbered down, up, double click, so for the left one
            // 0x201 leads to 0x203 here and to 0x202 for the release below.
            nMessage = nDown + 2;
            // The pair is used up, so a third quick press starts a new pair and is not a second
            // double click.
            m_nLastButton = -1;
        }
        else
        {
            m_nLastButton = button.button;
            m_nLastClickTime = button.timestamp;
            m_nLastClickX = pt.x;
            m_nLastClickY = pt.y;
        }
        Append(aOut, hWnd, nMessage, MouseKeyFlags(), lParam, button.timestamp);
    }
    else
    {
        // Cleared before MouseKeyFlags is called: a release does not list its own button as held,
        // whereas a press does.
        m_nButtons &= ~nFlag;
        PLAT_RecordKeyState(nVirtKey, false);
        Append(aOut, hWnd, nDown + 1, MouseKeyFlags(), lParam, button.timestamp);
    }
}

void CEventTranslator::TranslateWheel(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    int nNotches = event.wheel.y;
    // With flipped scrolling SDL reports the opposite sign, which is turned back here. A purely
    // sideways movement has a y of 0 and gives no message.
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        nNotches = -nNotches;
    if (nNotches == 0)
        return;
    // The signed distance goes into the high word and the held keys into the low word: two notches
    // towards the user give -240.
    WPARAM wParam = MAKEWPARAM(static_cast<int>(MouseKeyFlags()), nNotches * WHEEL_DELTA);
    Append(aOut, hWnd, WM_MOUSEWHEEL, wParam, MAKELPARAM(m_nMouseX, m_nMouseY), event.wheel.timestamp);
}

void CEventTranslator::TranslateWindow(const SDL_Event& event, HWND hWnd, std::vector<MSG>& aOut)
{
    const SDL_WindowEvent& window = event.window;
    DWORD nTime = window.timestamp;
    RECT rc;
    // The current client size serves the shown, restored and maximized messages, whose SDL events
    // do not bring a size.
    PLAT_GetClientRect(hWnd, &rc);
    LPARAM lClientSize = MAKELPARAM(rc.right, rc.bottom);
    switch (window.event)
    {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        Append(aOut, hWnd, WM_SIZE, SIZE_RESTORED, lClientSize, nTime);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A window that shows its drawing area scaled keeps the area's size.
        if (!PLAT_GetWindowLetterBox(hWnd, nullptr))
            lClientSize = MAKELPARAM(window.data1, window.data2);
        Append(aOut, hWnd, WM_SIZE, SIZE_RESTORED, lClientSize, nTime);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        Append(aOut, hWnd, WM_SIZE, SIZE_MAXIMIZED, lClientSize, nTime);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // A minimized or hidden window reports a size of 0 by 0, so a WM_SIZE handler must look at
        // wParam before using the size.
        Append(aOut, hWnd, WM_SIZE, SIZE_MINIMIZED, 0, nTime);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        Append(aOut, hWnd, WM_SIZE, SIZE_MAXHIDE, 0, nTime);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Append(aOut, hWnd, WM_PAINT, 0, 0, nTime);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // On gaining focus the program is activated before its window; on losing it the window is
        // deactivated first and the program last.
        Append(aOut, hWnd, WM_ACTIVATEAPP, TRUE, 0, nTime);
        Append(aOut, hWnd, WM_ACTIVATE, WA_ACTIVE, 0, nTime);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys released elsewhere never come back as key-ups.
        PLAT_ClearKeyStates();
        // Button releases outside the window may not arrive either, and a flag left set would show
        // as a held button in every later mouse message.
        m_nButtons = 0;
        Append(aOut, hWnd, WM_ACTIVATE, WA_INACTIVE, 0, nTime);
        Append(aOut, hWnd, WM_ACTIVATEAPP, FALSE, 0, nTime);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // This only asks for the close, with the same message SDL_QUIT gives; what follows is up
        // to the window's handler.
        Append(aOut, hWnd, WM_CLOSE, 0, 0, nTime);
        break;
    default:
        break;
    }
}
