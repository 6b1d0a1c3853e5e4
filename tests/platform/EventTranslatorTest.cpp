// SDL events in, window messages out: numbers, parameter packing and order.
#include "platform/EventTranslator.h"
#include "platform/KeyState.h"
#include "platform/MessageQueue.h"
#include "platform/VirtualKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace
{
HWND const s_hWnd = nullptr;

// Everything not set here stays zero, the scancode included, so a translation can rest only on the
// key symbol, the modifier mask and the repeat flag.
SDL_Event KeyEvent(bool bDown, SDL_Keycode nKey, Uint16 nMod = KMOD_NONE, bool bRepeat = false)
{
    SDL_Event e{};
    e.type = bDown ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = bRepeat ? 1 : 0;
    e.key.keysym.sym = nKey;
    e.key.keysym.mod = nMod;
    return e;
}

// The copy stops one byte short of the array and the event starts zeroed, so the text ends in a
// zero byte even when pText is too long. A longer text is cut by bytes, which can split a UTF-8
// sequence.
SDL_Event TextEvent(const char* pText)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    strncpy(e.text.text, pText, sizeof(e.text.text) - 1);
    return e;
}

// The time is part of the event, so the double-click tests set the gap between presses by number
// and need no waiting.
SDL_Event ButtonEvent(bool bDown, Uint8 nButton, int x, int y, Uint32 nTime)
{
    SDL_Event e{};
    e.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = nButton;
    e.button.x = x;
    e.button.y = y;
    e.button.timestamp = nTime;
    return e;
}

SDL_Event WindowEvent(Uint8 nEvent, int nData1 = 0, int nData2 = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = nEvent;
    e.window.data1 = nData1;
    e.window.data2 = nData2;
    return e;
}

// Key states, the key state source and the message queue are reached through free functions and
// outlast a test, so they are put back around each one. The translator is a member, and googletest
// builds a new fixture for each test, so its click history starts empty.
class EventTranslatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PLAT_ClearKeyStates();
        PLAT_SetKeyStateSource(nullptr);
        PLAT_ResetMessageQueue();
    }
    // A source left installed would go on answering key queries in later tests of the same
    // process.
    void TearDown() override
    {
        PLAT_SetKeyStateSource(nullptr);
        PLAT_ClearKeyStates();
    }
    // The vector is new on each call but the translator is not: a second Feed in the same test
    // goes on from the keys, buttons and clicks of the first.
    std::vector<MSG> Feed(std::initializer_list<SDL_Event> events)
    {
        std::vector<MSG> aOut;
        for (const SDL_Event& e : events)
            m_Translator.Translate(e, s_hWnd, aOut);
        return aOut;
    }
    CEventTranslator m_Translator;
};

struct SExpected
{
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
};

// The window handle and the time of a message are not compared. A wrong count returns from this
// helper before the loop, so the index below stays in range, but the calling test carries on.
void ExpectMessages(const std::vector<MSG>& aGot, std::initializer_list<SExpected> expected)
{
    ASSERT_EQ(aGot.size(), expected.size());
    size_t i = 0;
    for (const SExpected& e : expected)
    {
        EXPECT_EQ(aGot[i].message, e.nMessage) << "message " << i;
        EXPECT_EQ(aGot[i].wParam, e.wParam) << "message " << i;
        EXPECT_EQ(aGot[i].lParam, e.lParam) << "message " << i;
        ++i;
    }
}
} // namespace

// The character comes from the text event, not from the key press: the repeated key-down has no
// text event behind it and so gives no second WM_CHAR. In the key-up's 0xC0000001, bit 31 says the
// key is going up, bit 30 that it was down before, and the low word is a repeat count of 1.
TEST_F(EventTranslatorTest, TypedLetterGivesKeyDownCharAndKeyUp)
{
    auto aGot = Feed(
        {KeyEvent(true, SDLK_a), TextEvent("a"), KeyEvent(true, SDLK_a, KMOD_NONE, true), KeyEvent(false, SDLK_a)});
    ExpectMessages(aGot, {{WM_KEYDOWN, 'A', 1},
                          {WM_CHAR, 'a', 1},
                          {WM_KEYDOWN, 'A', 1 | KF_REPEAT_BIT},
                          {WM_KEYUP, 'A', static_cast<LPARAM>(0xC0000001u)}});
}

TEST_F(EventTranslatorTest, VirtualKeyCodes)
{
    struct SCase
    {
        SDL_Keycode nKey;
        int nVirtKey;
    };
    // SDL names letter keys by their lower-case character and Windows by the upper-case one, so
    // 'z' (122) must become 'Z' (90), while '7' is the same number in both. Left and right
    // modifiers fall together into one code, and a key without a counterpart in the mapping gives
    // 0.
    const SCase aCases[] = {{SDLK_z, 'Z'},
                            {SDLK_7, '7'},
                            {SDLK_ESCAPE, VK_ESCAPE},
                            {SDLK_F1, VK_F1},
                            {SDLK_F7, VK_F7},
                            {SDLK_LEFT, VK_LEFT},
                            {SDLK_PAGEUP, VK_PRIOR},
                            {SDLK_PAGEDOWN, VK_NEXT},
                            {SDLK_KP_PLUS, VK_ADD},
                            {SDLK_KP_MINUS, VK_SUBTRACT},
                            {SDLK_KP_5, VK_NUMPAD0 + 5},
                            {SDLK_RSHIFT, VK_SHIFT},
                            {SDLK_LCTRL, VK_CONTROL},
                            {SDLK_RETURN, VK_RETURN},
                            {SDLK_MINUS, VK_OEM_MINUS},
                            {SDLK_APPLICATION, 0}};
    for (const SCase& c : aCases)
        EXPECT_EQ(PLAT_VirtualKeyFromSDL(c.nKey), c.nVirtKey) << SDL_GetKeyName(c.nKey);
}

// No text event is fed here, so these characters have to come from the key-down itself, directly
// behind it. Ctrl with a letter gives the letter's place in the alphabet: T is the 20th, hence 20.
// No Ctrl press is fed either, so the event's modifier mask must be enough. The arrow key makes no
// character but carries the extended bit.
TEST_F(EventTranslatorTest, ControlKeysMakeTheirCharacters)
{
    auto aGot = Feed({KeyEvent(true, SDLK_RETURN), KeyEvent(true, SDLK_BACKSPACE), KeyEvent(true, SDLK_ESCAPE),
                      KeyEvent(true, SDLK_t, KMOD_LCTRL), KeyEvent(true, SDLK_UP)});
    ExpectMessages(aGot, {{WM_KEYDOWN, VK_RETURN, 1},
                          {WM_CHAR, 13, 1},
                          {WM_KEYDOWN, VK_BACK, 1},
                          {WM_CHAR, 8, 1},
                          {WM_KEYDOWN, VK_ESCAPE, 1},
                          {WM_CHAR, 27, 1},
                          {WM_KEYDOWN, 'T', 1},
                          {WM_CHAR, 20, 1},
                          {WM_KEYDOWN, VK_UP, 1 | KF_EXTENDED_BIT}});
}

// One text event gives one WM_CHAR per code point, not per byte: the 8 bytes here split 2 + 3 + 3
// into U+00E9, U+20AC and U+4E2D.
TEST_F(EventTranslatorTest, TextBecomesAnsiCharacters)
{
    // e-acute is Latin-1, the euro sign is the code page's 0x80, a CJK character has no code.
    auto aGot = Feed({TextEvent("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD")});
    ExpectMessages(aGot, {{WM_CHAR, 0xE9, 1}, {WM_CHAR, 0x80, 1}, {WM_CHAR, '?', 1}});
}

// Five events give four messages, because text typed while Alt is down is dropped. X goes up with
// Alt still held, so bit 29 is added to 0xC0000001 and makes 0xE0000001. Alt's own release comes
// as a plain WM_KEYUP without that bit.
TEST_F(EventTranslatorTest, AltXIsTheExitAccelerator)
{
    auto aGot = Feed({KeyEvent(true, SDLK_LALT, KMOD_LALT), KeyEvent(true, SDLK_x, KMOD_LALT), TextEvent("x"),
                      KeyEvent(false, SDLK_x, KMOD_LALT), KeyEvent(false, SDLK_LALT)});
    ExpectMessages(aGot, {{WM_SYSKEYDOWN, VK_MENU, 1 | KF_ALTDOWN_BIT},
                          {WM_SYSKEYDOWN, 'X', 1 | KF_ALTDOWN_BIT},
                          {WM_SYSKEYUP, 'X', static_cast<LPARAM>(0xE0000001u)},
                          {WM_KEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u)}});

    HACCEL hAccel = PLAT_LoadAccelerators(nullptr, IDR_ACCELERATOR);
    ASSERT_NE(hAccel, nullptr);
    // An id with no accelerator table gives null, not an empty table.
    EXPECT_EQ(PLAT_LoadAccelerators(nullptr, 101), nullptr);
    // The indices follow the list above: 0 is Alt going down, 1 is X going down, 2 is X going up.
    // Only the second of them may trigger the command.
    EXPECT_NE(PLAT_TranslateAccelerator(nullptr, hAccel, &aGot[1]), 0);
    EXPECT_EQ(PLAT_TranslateAccelerator(nullptr, hAccel, &aGot[0]), 0); // Alt alone
    EXPECT_EQ(PLAT_TranslateAccelerator(nullptr, hAccel, &aGot[2]), 0); // a key-up

    // X without Alt, and Ctrl+Alt+X, are no accelerator.
    auto aPlain = Feed({KeyEvent(true, SDLK_x)});
    EXPECT_EQ(PLAT_TranslateAccelerator(nullptr, hAccel, &aPlain[0]), 0);
    // With Ctrl held as well, Alt no longer makes a system key, so X arrives as WM_KEYDOWN. Ctrl's
    // own press gives a single message, which puts X at index 1.
    auto aCtrlAlt = Feed({KeyEvent(true, SDLK_LCTRL, KMOD_LCTRL), KeyEvent(true, SDLK_x, KMOD_LCTRL | KMOD_LALT)});
    EXPECT_EQ(aCtrlAlt[1].message, WM_KEYDOWN);
    EXPECT_EQ(PLAT_TranslateAccelerator(nullptr, hAccel, &aCtrlAlt[1]), 0);
}

// The second press is 200 ms after the first and one pixel off, so WM_LBUTTONDBLCLK takes the
// place of its WM_LBUTTONDOWN and does not follow it. The third comes only 100 ms later at the
// same spot, yet is a plain press: a double click uses up the click before it. The button flag
// shows the state after the event, so it is set on a press and gone on the release.
TEST_F(EventTranslatorTest, DoubleClickComesInTheSystemOrder)
{
    LPARAM lAt = MAKELPARAM(100, 200);
    auto aGot =
        Feed({ButtonEvent(true, SDL_BUTTON_LEFT, 100, 200, 1000), ButtonEvent(false, SDL_BUTTON_LEFT, 100, 200, 1060),
              ButtonEvent(true, SDL_BUTTON_LEFT, 101, 199, 1200), ButtonEvent(false, SDL_BUTTON_LEFT, 101, 199, 1260),
              // A third press right after a double click starts a new pair.
              ButtonEvent(true, SDL_BUTTON_LEFT, 101, 199, 1300), ButtonEvent(false, SDL_BUTTON_LEFT, 101, 199, 1350)});
    LPARAM lNear = MAKELPARAM(101, 199);
    ExpectMessages(aGot, {{WM_LBUTTONDOWN, MK_LBUTTON, lAt},
                          {WM_LBUTTONUP, 0, lAt},
                          {WM_LBUTTONDBLCLK, MK_LBUTTON, lNear},
                          {WM_LBUTTONUP, 0, lNear},
                          {WM_LBUTTONDOWN, MK_LBUTTON, lNear},
                          {WM_LBUTTONUP, 0, lNear}});
}

// The first press is at (10, 10) at time 1000, and the cases sit on both sides of each limit. A
// gap of 500 ms still counts and 501 does not; 2 pixels count and 3 do not. The gap runs from
// press to press: measured from the release at 1001, the press at 1501 would be only 500 ms away.
TEST_F(EventTranslatorTest, SecondPressThatIsNoDoubleClick)
{
    struct SCase
    {
        const char* pWhy;
        Uint8 nSecondButton;
        int x;
        Uint32 nTime;
        UINT nExpected;
    };
    const SCase aCases[] = {
        {"in time and place", SDL_BUTTON_RIGHT, 12, 1500, WM_RBUTTONDBLCLK},
        {"too late", SDL_BUTTON_RIGHT, 10, 1501, WM_RBUTTONDOWN},
        {"too far", SDL_BUTTON_RIGHT, 13, 1100, WM_RBUTTONDOWN},
        {"other button", SDL_BUTTON_LEFT, 10, 1100, WM_LBUTTONDOWN},
    };
    for (const SCase& c : aCases)
    {
        // A new translator for each case keeps the click of the case before from pairing with this
        // one.
        CEventTranslator translator;
        std::vector<MSG> aOut;
        translator.Translate(ButtonEvent(true, SDL_BUTTON_RIGHT, 10, 10, 1000), s_hWnd, aOut);
        translator.Translate(ButtonEvent(false, SDL_BUTTON_RIGHT, 10, 10, 1001), s_hWnd, aOut);
        translator.Translate(ButtonEvent(true, c.nSecondButton, c.x, 10, c.nTime), s_hWnd, aOut);
        ASSERT_EQ(aOut.size(), 3u);
        EXPECT_EQ(aOut[2].message, c.nExpected) << c.pWhy;
        // The last press is never released, and held buttons live in the shared key state, so the
        // next case would start with one down.
        PLAT_ClearKeyStates();
    }
}

// Shift is reported by the installed source alone, with no key event, and still has to show up as
// MK_SHIFT. The wheel events set no position, so their messages carry the last one known from the
// mouse move.
TEST_F(EventTranslatorTest, MouseMessagesCarryButtonsKeysAndSignedPosition)
{
    PLAT_SetKeyStateSource([](int nVirtKey) { return nVirtKey == VK_SHIFT; });
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = -5;
    move.motion.y = 767;
    SDL_Event wheelUp{};
    wheelUp.type = SDL_MOUSEWHEEL;
    wheelUp.wheel.y = 1;
    // Both wheel events have y = 1; the flipped direction alone turns the second into -120. One
    // notch is 120.
    SDL_Event wheelDown = wheelUp;
    wheelDown.wheel.y = 1;
    wheelDown.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto aGot = Feed({ButtonEvent(true, SDL_BUTTON_RIGHT, 3, 4, 10), move, wheelUp, wheelDown,
                      ButtonEvent(false, SDL_BUTTON_RIGHT, 3, 4, 20)});
    // A negative coordinate is packed into 16 bits: -5 is stored as 0xFFFB, which read back
    // without its sign would be 65531.
    LPARAM lMove = MAKELPARAM(-5, 767);
    ExpectMessages(aGot, {{WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(3, 4)},
                          {WM_MOUSEMOVE, MK_RBUTTON | MK_SHIFT, lMove},
                          {WM_MOUSEWHEEL, MAKEWPARAM(MK_RBUTTON | MK_SHIFT, 120), lMove},
                          {WM_MOUSEWHEEL, MAKEWPARAM(MK_RBUTTON | MK_SHIFT, -120), lMove},
                          {WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(3, 4)}});
    EXPECT_EQ(GET_X_LPARAM(aGot[1].lParam), -5);
    EXPECT_EQ(GET_Y_LPARAM(aGot[1].lParam), 767);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(aGot[3].wParam), -120);
}

// Gaining focus gives WM_ACTIVATEAPP before WM_ACTIVATE and losing it gives them the other way
// round. The two focus events make two messages each and the quit makes none, so eight events give
// nine messages.
TEST_F(EventTranslatorTest, WindowEvents)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto aGot = Feed({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768),
                      WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                      WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_EXPOSED),
                      WindowEvent(SDL_WINDOWEVENT_CLOSE), quit});
    // Without a window the session's quit request has no one to close.
    ExpectMessages(aGot, {{WM_SIZE, SIZE_MINIMIZED, 0},
                          {WM_SIZE, SIZE_RESTORED, MAKELPARAM(1024, 768)},
                          {WM_SIZE, SIZE_MAXHIDE, 0},
                          {WM_ACTIVATEAPP, TRUE, 0},
                          {WM_ACTIVATE, WA_ACTIVE, 0},
                          {WM_ACTIVATE, WA_INACTIVE, 0},
                          {WM_ACTIVATEAPP, FALSE, 0},
                          {WM_PAINT, 0, 0},
                          {WM_CLOSE, 0, 0}});
}

// Fed events alone set the key state here. After the focus is lost the releases would go to
// another window, so held keys and buttons have to be let go at once or they would stay down.
TEST_F(EventTranslatorTest, KeyStateFollowsTheMessagesAndLosingFocusReleasesAll)
{
    Feed({KeyEvent(true, SDLK_LSHIFT, KMOD_LSHIFT), ButtonEvent(true, SDL_BUTTON_LEFT, 0, 0, 5)});
    // The state is a signed 16-bit value whose top bit means held. The cast lets it compare as
    // 0x8000, not as a negative number, and the exact match also says that the low bit is clear.
    EXPECT_EQ(static_cast<uint16_t>(PLAT_GetAsyncKeyState(VK_SHIFT)), 0x8000);
    EXPECT_EQ(static_cast<uint16_t>(PLAT_GetKeyState(VK_LBUTTON)), 0x8000);
    EXPECT_EQ(PLAT_GetAsyncKeyState(VK_CONTROL), 0);
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(PLAT_GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(PLAT_GetAsyncKeyState(VK_LBUTTON), 0);
    // Once a source is installed it counts too: no message has pressed Ctrl, yet it reads as held.
    PLAT_SetKeyStateSource([](int nVirtKey) { return nVirtKey == VK_CONTROL; });
    EXPECT_NE(PLAT_GetAsyncKeyState(VK_CONTROL), 0);
    // A code outside the key range reads as not held.
    EXPECT_EQ(PLAT_GetAsyncKeyState(-1), 0);
}

// The quit is posted before the key event and still comes out after it: it waits until nothing
// else is queued. The posted message and the SDL event keep the order in which they were put in.
TEST_F(EventTranslatorTest, QueueKeepsOrderAndQuitComesLast)
{
    MSG msg;
    EXPECT_FALSE(PLAT_PeekMessage(&msg, PM_REMOVE));
    PLAT_PostMessage(nullptr, WM_USER, 7, 8);
    PLAT_PostQuitMessage(3);
    PLAT_QueueEvent(KeyEvent(true, SDLK_SPACE));
    // Peeking with PM_NOREMOVE leaves the message in place, so the PLAT_GetMessage that follows
    // returns the same one.
    ASSERT_TRUE(PLAT_PeekMessage(&msg, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PLAT_GetMessage(&msg));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.lParam, 8);
    ASSERT_TRUE(PLAT_GetMessage(&msg));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_SPACE));
    // False marks the quit, not an empty queue: the message is filled in and wParam holds the exit
    // code. The quit is handed out once, so the peek after it finds nothing.
    EXPECT_FALSE(PLAT_GetMessage(&msg));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PLAT_PeekMessage(&msg, PM_REMOVE));
    // A handle that is no window takes no messages.
    EXPECT_FALSE(PLAT_PostMessage(reinterpret_cast<HWND>(&msg), WM_USER, 0, 0));
}
