// The player's commands on the battle screen without a window: synthetic window messages and key
// states, with what lies under the cursor given by the test, drive the handlers over a real battle
// of the data tree (army 0 commanded by the local player) and the screen's kind of scene. They
// check the key map (pace, speed, wheel), the camera (keys, edges, restriction, bookmarks), the
// selection (hot keys, clicks, boxes), the order records of both buttons' press, move and release
// sequences and of the order and stance keys, the special abilities' sub-menu, ring and dispatch,
// Esc, and that a playback takes no order input.
#include "army/Army.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/RealBattle.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainState.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Rect2iList.h"
#include "persons/Person.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "shell/Cursors.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/NullRenderer.h"
#include "ui/RenderObj.h"
#include "ui/UiFixtures.h"
#include "units/Unit.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Fixed so that each test starts from the same battle and its expected places and orders can be
// repeated.
constexpr DWORD SEED = 777;
// The key states the handlers poll. They are separate from the WM_KEYDOWN and WM_KEYUP messages
// the tests send: Key() changes nothing here, and filling this set sends no message. A test must
// feed the channel that the command under test reads.
std::set<int> s_heldKeys;
// The key state source is a plain function without a context argument, which is why the set it
// reads stands at namespace scope and not in the fixture.
bool HeldKey(int nKey)
{
    return s_heldKeys.count(nKey) != 0;
}

// Stands in for the battle screen: it answers the input's questions from plain fields and records
// each request in order, so tests can check what was asked for, how often and in what sequence.
class CTestHost : public CBattleInputHost
{
public:
    CBattle* GetInputBattle() const override { return pBattle; }
    C3DScrollScene* GetInputScene() const override { return pScene; }
    CPoint2i GetMousePoint() const override { return mouse; }
    int32_t GetStepsPerPass() const override { return nSteps; }
    // The range 1 to 10 is enforced here, in the host. The pace test therefore checks that the
    // keys ask for one step more or less, while this clamp sets the ends.
    void SetStepsPerPass(int32_t n) override { nSteps = std::clamp(n, 1, 10); }
    DWORD GetStepInterval() const override { return dwInterval; }
    // Stored without a clamp, so the limits of 20 and 150 that the pace test sees are those of the
    // input handler itself.
    void SetStepInterval(DWORD dw) override { dwInterval = dw; }
    void PlayBattleSound(int32_t nSoundID) override { sounds.push_back(nSoundID); }
    void SetCursorStyle(int32_t nStyle) override { nCursor = nStyle; }
    void OpenDivisionInfo(CUnit* pUnit) override { infoUnits.push_back(pUnit); }
    void OpenHelp() override { ++nHelpOpened; }
    void ShowPortraitIcons(bool bShow) override { portraitIcons.push_back(bShow); }
    void ShowMoraleBalanceBar(bool bShow) override { moraleBar.push_back(bShow); }
    void OpenPauseDialog() override { ++nPauses; }

    CBattle* pBattle = nullptr;
    std::vector<CUnit*> infoUnits;
    int32_t nHelpOpened = 0;
    std::vector<bool> portraitIcons;
    std::vector<bool> moraleBar;
    int32_t nPauses = 0;
    C3DScrollScene* pScene = nullptr;
    // An inner point of the 1024 by 768 screen, away from every edge, so that the camera does not
    // scroll unless a test moves the mouse.
    CPoint2i mouse{512, 300};
    int32_t nSteps = 1;
    DWORD dwInterval = 20;
    std::vector<int32_t> sounds;
    int32_t nCursor = -1;
};

// The ground under the cursor is a fixed point per screen point the test names.
class CTestPicker : public CBattlePicker
{
public:
    CPoint2i GetGroundPoint(CPoint2i ptScreen) override
    {
        // The first matching screen point wins. Points not listed map to ten times their
        // coordinates, so (300, 200) lies over field point (3000, 2000), and directions on the
        // screen keep their angle on the field.
        for (const auto& [screen, field] : grounds)
            if (screen == ptScreen)
                return field;
        return CPoint2i(ptScreen.x * 10, ptScreen.y * 10);
    }
    // The cursor's place is ignored: the same billboard lies under every point until the test
    // changes nBillboard. Moving away from a soldier therefore means setting it to -1 as well as
    // moving the mouse.
    int32_t GetBillboardID(CPoint2i) override { return nBillboard; }
    bool GetSpriteAt(CPoint2i, SPickedSprite& out) override
    {
        // The sprite is copied out even when there is none under the cursor; the return value
        // decides whether it counts.
        out = sprite;
        return bSprite;
    }
    // A unit is in the box when its division number is listed, whatever the rectangle and
    // whichever army it belongs to. The drag in a test is there for the handler's own logic, not
    // to hit anything.
    bool IsUnitInBox(const CUnit& unit, const CRect2i&) override { return boxed.count(unit.GetDivisionNo()) != 0; }
    bool GetMiniMapFieldPoint(CPoint2i, CPoint2i& ptField) override
    {
        ptField = miniMapPoint;
        // A field point is reported as hit just when the sprite under the cursor is the minimap,
        // so a test has to set both bSprite and the minimap's id.
        return bSprite && sprite.nID == CDDModeBattle3DInput::MINIMAP_SPRITE_ID;
    }

    std::vector<std::pair<CPoint2i, CPoint2i>> grounds;
    int32_t nBillboard = -1;
    bool bSprite = false;
    SPickedSprite sprite;
    std::set<int32_t> boxed;
    CPoint2i miniMapPoint{0, 0};
};

// Every test gets a freshly started battle, a scene without real drawing, and an input object
// wired to the recording host and the scripted picker. Tests send messages through the helpers and
// then read the pending orders, the selection, the scene or the host's records.
class BattleInputTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        // The set is global and keeps keys from the test before, so it is emptied before anything
        // polls it.
        s_heldKeys.clear();
        PLAT_SetKeyStateSource(HeldKey);
        SBattleSetupChoice choice;
        choice.nDivisions = 10;
        choice.nLocalArmy = 0;
        // Called after the defaults are filled in and before the battle starts, so that a derived
        // fixture can override any of them.
        Choose(choice);
        ASSERT_TRUE(m_Battle.Start(choice, SEED)) << m_Battle.GetBattle().GetStartError();
        m_Renderer.CreateDisplay(nullptr, 1024, 768, false);
        m_pScene = std::make_unique<C3DScrollScene>(&m_Renderer);
        const int32_t w = Battle().GetBattlefield()->GetWidth(), h = Battle().GetBattlefield()->GetHeight();
        // The field is centred on the scene's origin. The right side is w - w / 2 and not w / 2,
        // which keeps the full width when w is odd: a width of 5 runs from -2 to 3.
        m_pScene->m_rcField = CRect2i(-w / 2, -h / 2, w - w / 2, h - h / 2);
        // A distance inside the bound camera's range of 80 to 95, leaving room to zoom both ways.
        m_pScene->m_nZoom = 85;
        m_pScene->UpdateCamera();
        m_Host.pBattle = &Battle();
        m_Host.pScene = m_pScene.get();
        // The host must already know the battle and the scene at this point, because the input
        // reaches both through it.
        m_pInput = std::make_unique<CDDModeBattle3DInput>(m_Host, m_Picker);
        m_pInput->Init();
    }
    // A fixture of another battle changes the set-up here.
    virtual void Choose(SBattleSetupChoice& /*choice*/) {}
    void TearDown() override
    {
        // The input goes first, while the battle, scene, host and picker it works with still
        // exist.
        m_pInput.reset();
        PLAT_SetKeyStateSource(nullptr);
        // The frame counter is a global that outlives the fixture, so the next battle must not
        // start with this one's count.
        g_nFrame = 0;
    }
    CBattle& Battle() { return m_Battle.GetBattle(); }
    // The division is dereferenced without a check, so the number must be one the local army has:
    // 0 to 9 here, 0 and 1 in the castle battle.
    CDivision& Division(int32_t nDivNo) { return *Battle().GetLocalArmy()->GetDivision(nDivNo, false); }
    void Send(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        m_pInput->HandleMessage(nMessage, wParam, lParam);
    }
    // The step through unsigned char stops a character above 127 from being sign-extended into a
    // huge wParam.
    void Char(char c) { Send(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c))); }
    void Key(int nKey)
    {
        // Sends a full stroke but leaves the polled key states alone. To combine it with a
        // modifier, send that key's own message or put it into s_heldKeys, depending on where the
        // command looks for it.
        Send(WM_KEYDOWN, static_cast<WPARAM>(nKey));
        Send(WM_KEYUP, static_cast<WPARAM>(nKey));
    }
    void MoveTo(CPoint2i point)
    {
        // The host's mouse point is changed before the message goes out, so that code asking the
        // host and code reading lParam see the same place.
        m_Host.mouse = point;
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    void Press(UINT nDown, CPoint2i point, WPARAM wKeys = 0)
    {
        // A press is preceded by a move to its point, so hover handling runs first, as with a real
        // mouse. The key flags travel with the button message alone; the move carries none.
        MoveTo(point);
        Send(nDown, wKeys, MAKELPARAM(point.x, point.y));
    }
    // The billboard id of the first living unit of the division of the army.
    int32_t UnitBillboard(int32_t nArmy, int32_t nDivNo)
    {
        // The id packs four numbers: army 1, division 2, battalion 1, unit 3 gives 2000 + 160 + 20
        // + 3 = 2183. The factors leave room for 20 units in a battalion, 4 battalions in a
        // division and 25 divisions in an army before ids overlap.
        CDivision* pDivision = Battle().GetArmy(nArmy)->GetDivision(nDivNo, false);
        for (CBattalion* pBattalion : pDivision->m_BattList)
            for (CUnit* pUnit : pBattalion->m_Units)
                if (pUnit->IsAlive())
                    return nArmy * 2000 + nDivNo * 80 + pUnit->GetBattalionNo() * 20 + pUnit->GetUnitNo();
        // The same value the picker uses for no billboard, so a division without a living soldier
        // looks like empty ground to the handlers.
        return -1;
    }
    // Holds copies of an order's values, so records taken before ClearPending can still be read
    // after the battle's list is deleted.
    struct SRecord
    {
        int32_t nDivNo;
        int32_t nType;
        int32_t nActionType;
        CPoint2i target;
        float fFacing;
    };
    // Reads the list without emptying it. Call ClearPending between two steps of a test, or the
    // earlier orders are counted again.
    std::vector<SRecord> Pending()
    {
        std::vector<SRecord> records;
        for (const COrderInformation* pRecord : Battle().m_PendingOrderList)
        {
            const COrder& order = *pRecord->GetOrder();
            records.push_back(
                {pRecord->m_nDivNo, order.m_nType, order.m_nActionType, order.m_ptTarget, order.m_Facing.GetAngle()});
        }
        return records;
    }
    // No battle frame runs in between, so orders cleared here are dropped before they are carried
    // out.
    void ClearPending() { Battle().m_PendingOrderList.DeleteAll(true); }
    // The order of the numbers matters to callers: divisions added later come last.
    std::vector<int32_t> Selected() { return m_pInput->GetSelectedDivisions(); }

    // The declaration order sets the lifetimes. Members are destroyed from the last to the first,
    // so the input goes before the host and picker it refers to, and the scene before its
    // renderer.
    CRealBattle m_Battle;
    CNullRenderer m_Renderer;
    std::unique_ptr<C3DScrollScene> m_pScene;
    CTestHost m_Host;
    CTestPicker m_Picker;
    std::unique_ptr<CDDModeBattle3DInput> m_pInput;
};
} // namespace

TEST(BattleInputTables, WheelNotchesZoomBySteps)
{
    // A notch is 120 units in the high word of wParam, and a negative one wraps there as two's
    // complement. The table fits 2.25 steps a notch with the fraction dropped: 3 notches give
    // 6.75, so 6, and 4 give exactly 9.
    const std::pair<int32_t, int32_t> cases[] = {{1, 2}, {-1, -2}, {2, 4}, {3, 6}, {4, 9}, {0, 0}};
    for (const auto& [nNotches, nDelta] : cases)
        EXPECT_EQ(CDDModeBattle3DInput::GetWheelZoomDelta(MAKEWPARAM(0, static_cast<WORD>(nNotches * 120))), nDelta)
            << nNotches;
}

TEST(BattleInputTables, AbilityMenuItemsPositionsAndRings)
{
    // An item's sprite id is 22357 plus the number of its ability bit: 0x1 is bit 0 and gives
    // 22357, 0x2 gives 22358, and 0x10000 is bit 16 and gives 22373.
    EXPECT_EQ(CDDModeBattle3DInput::CollectAbilityItems(0x1 | 0x2 | 0x10000),
              (std::vector<int32_t>{22357, 22358, 22373}));
    // Abilities outside the menu's mask (0x400..0x4000) are never listed.
    EXPECT_EQ(CDDModeBattle3DInput::CollectAbilityItems(0x400 | 0x4000 | 0x8000), (std::vector<int32_t>{22372}));
    // The menu opens 154 pixels left of the button, 900 - 154 = 746, and at the button's height
    // while it fits above 609. The edition's shift then moves the items right by 12 pixels, or by
    // 30 in the Yarv edition.
    const CPoint2i corner = CDDModeBattle3DInput::GetSubOrderMenuPosition(CPoint2i(900, 300), 3, 609);
    EXPECT_EQ(corner, CPoint2i(746, 300));
    EXPECT_EQ(corner.x + CDDModeBattle3DInput::GetSubOrderMenuShift(EDITION_CIRN), 758);
    EXPECT_EQ(corner.x + CDDModeBattle3DInput::GetSubOrderMenuShift(EDITION_BEXA), 758);
    EXPECT_EQ(corner.x + CDDModeBattle3DInput::GetSubOrderMenuShift(EDITION_YARV), 776);
    // Four items from a button 50 pixels above the field view's bottom grow upward by 63.
    EXPECT_EQ(CDDModeBattle3DInput::GetSubOrderMenuPosition(CPoint2i(900, 559), 4, 609).y, 559 - 63);
    // The count starts at 10 and grows by one for each full 50 of radius, up to 36: 600 gives 10 +
    // 12 = 22, 1300 gives 10 + 26 = 36, and 9000 stays at 36.
    const std::pair<int32_t, int32_t> counts[] = {{0, 10}, {49, 10}, {50, 11}, {600, 22}, {1300, 36}, {9000, 36}};
    for (const auto& [nRadius, nCount] : counts)
        EXPECT_EQ(CDDModeBattle3DInput::GetAbilityRingCount(nRadius), nCount) << nRadius;
    // Three of these abilities share type 6410, the wind and the bits 0x200 and 0x8000. The bits
    // 0x2 and 0x10000 have a type each, and the last two rows share 6408.
    const std::pair<DWORD, int32_t> types[] = {{0x2, 6409},     {0x1, 6410},  {0x200, 6410}, {0x8000, 6410},
                                               {0x10000, 6411}, {0x10, 6408}, {0x80, 6408}};
    for (const auto& [dwAbility, nType] : types)
        EXPECT_EQ(CDDModeBattle3DInput::GetAbilityRingType(dwAbility), nType) << dwAbility;
}

TEST_F(BattleInputTest, KeysChangeThePaceAndTheSpeedWithinTheirLimits)
{
    Key(VK_PRIOR);
    EXPECT_EQ(m_Host.dwInterval, 20u) << "Page Up stops at 20";
    // Thirteen strokes of Page Down lead from 20 to 150 in tens. Checking each stop catches a
    // wrong step size as well as a wrong limit.
    for (DWORD dwExpected = 30; dwExpected <= 150; dwExpected += 10)
    {
        Key(VK_NEXT);
        EXPECT_EQ(m_Host.dwInterval, dwExpected);
    }
    Key(VK_NEXT);
    EXPECT_EQ(m_Host.dwInterval, 150u) << "Page Down stops at 150";
    Key(VK_PRIOR);
    EXPECT_EQ(m_Host.dwInterval, 140u);
    // Twelve strokes are more than the nine needed to get from 1 to 10, so both loops run into the
    // end of the range.
    for (int i = 0; i < 12; ++i)
        Char('P');
    EXPECT_EQ(m_Host.nSteps, 10);
    for (int i = 0; i < 12; ++i)
        Char('p');
    EXPECT_EQ(m_Host.nSteps, 1);
    // A network battle keeps its pace.
    Battle().m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    Char('P');
    EXPECT_EQ(m_Host.nSteps, 1);
    // Put back to an ordinary battle so that the rest of the test does not depend on network
    // rules.
    Battle().m_BattleInfo.m_nBattleKind = 0;
    // The wheel zooms, and the numpad keys step, within the distance limits.
    m_pScene->m_nZoom = 85;
    // 360 is three notches, worth 6 steps: 85 becomes 91. The numpad keys step by 5, so '+' would
    // reach 96 and stops at the limit of 95, and '-' then leads to 90.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 360));
    EXPECT_EQ(m_pScene->m_nZoom, 91);
    Key(VK_ADD);
    EXPECT_EQ(m_pScene->m_nZoom, 95);
    Key(VK_SUBTRACT);
    EXPECT_EQ(m_pScene->m_nZoom, 90);
}

TEST_F(BattleInputTest, ArrowKeysAndEdgesScrollTurnAndTiltOncePerInterval)
{
    // One pass of the camera keys: what is held, where the mouse is, and how far the centre should
    // move and the view should turn.
    struct SCase
    {
        const char* szName;
        std::set<int> keys;
        CPoint2i mouse;
        CPoint2i moved;
        float fTurn;
    };
    // A pass scrolls by 50 or turns by 3 degrees, and Shift doubles either. Ctrl changes scrolling
    // into turning, for the screen edge as well as for the arrow keys.
    const SCase cases[] = {
        {"right", {VK_RIGHT}, CPoint2i(512, 300), CPoint2i(50, 0), 0.0f},
        {"shift right", {VK_RIGHT, VK_SHIFT}, CPoint2i(512, 300), CPoint2i(100, 0), 0.0f},
        {"left and right cancel", {VK_RIGHT, VK_LEFT}, CPoint2i(512, 300), CPoint2i(0, 0), 0.0f},
        {"up", {VK_UP}, CPoint2i(512, 300), CPoint2i(0, -50), 0.0f},
        {"ctrl left turns", {VK_LEFT, VK_CONTROL}, CPoint2i(512, 300), CPoint2i(0, 0), -3.0f},
        {"ctrl shift left turns more", {VK_LEFT, VK_CONTROL, VK_SHIFT}, CPoint2i(512, 300), CPoint2i(0, 0), -6.0f},
        {"mouse at the left edge", {}, CPoint2i(0, 300), CPoint2i(-50, 0), 0.0f},
        {"mouse at the left edge with ctrl", {VK_CONTROL}, CPoint2i(0, 300), CPoint2i(0, 0), -3.0f},
    };
    // The clock moves on by 100 for each case, more than the scroll interval, so that no case is
    // swallowed because of the one before.
    DWORD dwNow = 1000;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        COrientation north;
        // View and centre start from zero in every case, since both otherwise carry over from the
        // case before.
        m_pScene->SetViewOrientation(north);
        m_pScene->m_ptCentre = CPoint2i(0, 0);
        MoveTo(c.mouse);
        s_heldKeys = c.keys;
        m_pInput->ProcessCameraKeys(dwNow += 100);
        EXPECT_EQ(m_pScene->m_ptCentre, c.moved);
        // The expected turn goes through COrientation too, so that -3 degrees is brought into the
        // same range of angles as the scene's value before the two are compared.
        COrientation expected;
        expected.SetAngle(c.fTurn);
        EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), expected.GetAngle(), 0.01f);
    }
    // Within the scroll interval a second pass does nothing.
    m_pScene->SetViewOrientation(COrientation());
    // With an interval of 50, the pass 10 later comes too early. The centre then stays at 50 and
    // does not reach 100.
    m_pInput->m_nScrollSpeed = 50;
    s_heldKeys = {VK_DOWN};
    MoveTo(CPoint2i(512, 300));
    m_pScene->m_ptCentre = CPoint2i(0, 0);
    m_pInput->ProcessCameraKeys(dwNow += 100);
    m_pInput->ProcessCameraKeys(dwNow + 10);
    EXPECT_EQ(m_pScene->m_ptCentre, CPoint2i(0, 50));
}

TEST_F(BattleInputTest, TheRestrictionKeepsTheCameraOffTheSideTheArmyFaces)
{
    CArmy& army = *Battle().GetLocalArmy();
    const CRect2i area = army.GetBoundingRect();
    // The margin is a fifth of the battlefield's height, rounded down. It widens the allowed area
    // at the army's back and, still measured by the height, at its left side. The faced side gets
    // no margin.
    const int32_t c = static_cast<int32_t>(std::floor(0.2 * Battle().GetBattlefield()->GetHeight()));
    // The sides checked below depend on this facing: south makes the bottom the faced side and the
    // top the back. With another facing the expectations would test the wrong edges.
    ASSERT_EQ(army.m_Orientation.GetDirection(8), 4) << "army 0 faces south in the fixture";
    const int32_t x = (area.left + area.right) / 2, y = (area.top + area.bottom) / 2;
    EXPECT_TRUE(m_pInput->IsCameraTargetAllowed(CPoint2i(x, y), false));
    EXPECT_TRUE(m_pInput->IsCameraTargetAllowed(CPoint2i(x, area.top - c), false));
    EXPECT_FALSE(m_pInput->IsCameraTargetAllowed(CPoint2i(x, area.top - c - 1), false));
    EXPECT_TRUE(m_pInput->IsCameraTargetAllowed(CPoint2i(area.left - c, y), false));
    EXPECT_FALSE(m_pInput->IsCameraTargetAllowed(CPoint2i(x, area.bottom + 1), false)) << "the faced side";
    // 'V' switches it on: the keys then refuse a scroll beyond the faced side.
    Char('V');
    ASSERT_TRUE(m_pInput->m_bCameraRestricted);
    // The scene's centre counts from the middle of the field, while the army's rectangle counts
    // from the field's corner. Adding the top left of m_rcField, which is about minus half the
    // size, converts one into the other.
    m_pScene->m_ptCentre = CPoint2i(x, area.bottom) + m_pScene->m_rcField.GetTopLeft();
    s_heldKeys = {VK_DOWN};
    // Scrolling down would pass the faced side, so the target stays exactly where it was. The
    // scroll up that follows moves it by 50, which shows that just the forbidden direction is
    // blocked.
    m_pInput->ProcessCameraKeys(5000);
    EXPECT_EQ(m_pInput->GetCameraTarget(), CPoint2i(x, area.bottom));
    s_heldKeys = {VK_UP};
    m_pInput->ProcessCameraKeys(6000);
    EXPECT_EQ(m_pInput->GetCameraTarget(), CPoint2i(x, area.bottom - 50));
}

TEST_F(BattleInputTest, BookmarksStoreRecallAndResetTheSideViews)
{
    // The stored view differs in place, distance and angle from the one set before the recall, so
    // a recall that forgets one of the three shows.
    m_pScene->m_ptCentre = CPoint2i(123, 456);
    m_pScene->m_nZoom = 90;
    m_pScene->SetViewOrientation(COrientation(360, 77));
    // The number keys look up Ctrl and Shift in the polled key states here. A digit stands for the
    // slot one below it: '3' stores slot 2 and '6' stores slot 5.
    s_heldKeys = {VK_CONTROL};
    Key('3');
    s_heldKeys = {VK_CONTROL};
    Key('6');
    m_pScene->m_ptCentre = CPoint2i(0, 0);
    m_pScene->m_nZoom = 82;
    m_pScene->SetViewOrientation(COrientation(360, 10));
    s_heldKeys = {VK_SHIFT};
    Key('3');
    EXPECT_EQ(m_pScene->m_ptCentre, CPoint2i(123, 456));
    EXPECT_EQ(m_pScene->m_nZoom, 90);
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), 77.0f, 0.01f);
    // Ctrl+9 puts the four side views back in slots 0 to 3; slot 5 keeps its view.
    s_heldKeys = {VK_CONTROL};
    // Ctrl with '9' resets and stores nothing, so slot 2 loses the view stored above while slot 5
    // lies outside the range that is reset.
    Key('9');
    s_heldKeys = {VK_SHIFT};
    Key('3');
    const float fArmy = Battle().GetLocalArmy()->m_Orientation.GetAngle();
    COrientation expected;
    // Slot 2 holds one of the four side views: the army's own facing turned back by 90 degrees, at
    // the scene's minimum zoom.
    expected.SetAngle(fArmy - 90.0f);
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), expected.GetAngle(), 0.01f);
    EXPECT_EQ(m_pScene->m_nZoom, static_cast<int32_t>(m_pScene->m_fMinZoom));
    Key('6');
    EXPECT_EQ(m_pScene->m_ptCentre, CPoint2i(123, 456));
    // Shift+9 is the plain hot key 8.
    s_heldKeys = {VK_SHIFT};
    Key('9');
    EXPECT_EQ(Selected(), (std::vector<int32_t>{m_pInput->m_anDivHotKeys[8]}));
}

TEST_F(BattleInputTest, HotKeysSelectAloneAndCentreOrAddWithCtrlSeen)
{
    // The selections expected below are written for hot keys that follow the division numbers;
    // this checks the first of them.
    ASSERT_EQ(m_pInput->m_anDivHotKeys[0], 0);
    Key('1');
    EXPECT_EQ(Selected(), (std::vector<int32_t>{0}));
    const CPoint2i centred = m_pScene->m_ptCentre;
    // A Ctrl key-down seen whose key-up was lost: '2' adds division 1 and the camera stays.
    Send(WM_KEYDOWN, VK_CONTROL);
    // Ctrl is known here from its message alone, while the polled state says it is up. That makes
    // '2' add to the selection; in the bookmark test, with Ctrl held in the polled state, a digit
    // stores the view.
    Key('2');
    EXPECT_EQ(Selected(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(m_pScene->m_ptCentre, centred);
    Send(WM_KEYUP, VK_CONTROL);
    Key('3');
    // After the Ctrl release is seen, a hot key replaces the whole selection again and moves the
    // camera, as '1' did.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    EXPECT_NE(m_pScene->m_ptCentre, centred);
    // An eliminated division's hot key does nothing.
    Division(3).m_bEliminated = true;
    Key('4');
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
}

TEST_F(BattleInputTest, ClicksAndBoxesSelectDivisions)
{
    // A click on a soldier of division 2 selects it alone.
    m_Picker.nBillboard = UnitBillboard(0, 2);
    Press(WM_LBUTTONDOWN, CPoint2i(400, 400));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(400, 400));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    // An enemy soldier selects nothing; the press starts a box, a plain click clears the selection,
    // but not with Ctrl.
    m_Picker.nBillboard = UnitBillboard(1, 0);
    // With Ctrl the box that started on the enemy closes without a hit and leaves the selection
    // alone, so that a slip while adding divisions does not lose the ones already chosen.
    Press(WM_LBUTTONDOWN, CPoint2i(400, 400), MK_CONTROL);
    Send(WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(400, 400));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    Press(WM_LBUTTONDOWN, CPoint2i(400, 400));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(400, 400));
    EXPECT_TRUE(Selected().empty());
    // A box over soldiers of divisions 4 and 5 selects both; with Shift another box adds 1.
    m_Picker.nBillboard = -1;
    // Billboards are off from here on, so the press starts a box and does not pick a soldier. The
    // picker then reports soldiers of the listed divisions as lying inside it.
    m_Picker.boxed = {4, 5};
    Press(WM_LBUTTONDOWN, CPoint2i(100, 100));
    MoveTo(CPoint2i(300, 250));
    EXPECT_EQ(m_pScene->GetSelectionRect().right, 300.0f) << "the scene draws the box";
    Send(WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
    std::vector<int32_t> selected = Selected();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<int32_t>{4, 5})) << "in the army's order";
    // The rectangle is emptied at the release, so that no old box remains for the scene or for the
    // next press.
    EXPECT_EQ(m_pInput->m_rcSelection, CRect2i(0, 0, 0, 0));
    m_Picker.boxed = {1};
    Press(WM_LBUTTONDOWN, CPoint2i(100, 100), MK_SHIFT);
    // This box is dragged up and to the left, so the release point lies before the press point on
    // both axes, and it must still select.
    MoveTo(CPoint2i(50, 20));
    Send(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(50, 20));
    EXPECT_EQ(Selected().size(), 3u);
    // Shift keeps the earlier choice and puts the newly boxed division behind it, hence three
    // divisions with 1 as the last.
    EXPECT_EQ(Selected().back(), 1);
    m_Picker.boxed = {1};
    Press(WM_LBUTTONDOWN, CPoint2i(100, 100));
    MoveTo(CPoint2i(50, 20));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(50, 20));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1}));
    EXPECT_EQ(m_pInput->m_nCursorFlags & CDDModeBattle3DInput::CURSOR_FLAG_SELECTION, 1u);
}

TEST_F(BattleInputTest, ARightDragOrdersTheSelectionToThePointFacingTheDrag)
{
    // The two points differ in x alone, so the drag has a plain direction that is unlikely to
    // match the division's own facing by chance.
    const CPoint2i a(3000, 4000), b(3500, 4000);
    m_Picker.grounds = {{CPoint2i(500, 400), a}, {CPoint2i(700, 400), b}};
    // Without a selection the right button centres the camera and orders nothing.
    const CPoint2i before = m_pScene->m_ptCentre;
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    EXPECT_TRUE(Pending().empty());
    EXPECT_NE(m_pScene->m_ptCentre, before);
    // A true last argument makes the division the whole selection; false, as used further down,
    // adds it to the ones already chosen.
    m_pInput->SelectDivision(1, true, true);
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    EXPECT_TRUE(m_pInput->m_bDestMarkerShown);
    MoveTo(CPoint2i(700, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(700, 400));
    std::vector<SRecord> records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nDivNo, 1);
    // An order given by the right button has the type ORDER_SPECIAL. The press fixes the target;
    // the release point adds nothing but the facing.
    EXPECT_EQ(records[0].nType, ORDER_SPECIAL);
    EXPECT_EQ(records[0].target, a);
    EXPECT_NEAR(records[0].fFacing, COrientation::COrientationFromPoints(a, b).GetAngle(), 0.01f);
    EXPECT_FALSE(m_pInput->m_bDestMarkerShown);
    ClearPending();
    // Released where it went down: the division faces from where it stands toward the point.
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    // Without a drag the two points are the same and give no direction, so the line from the
    // division's present place to the target is used.
    EXPECT_NEAR(records[0].fFacing, COrientation::COrientationFromPoints(Division(1).GetPosition(), a).GetAngle(),
                0.01f);
    ClearPending();
    // Two divisions keep their layout; with Alt at the release both go to the point.
    m_pInput->SelectDivision(2, true, false);
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    records = Pending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].target, records[1].target);
    ClearPending();
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    // Alt is read at the release: it is not held yet when the button goes down. Both divisions
    // then get the press point itself and not a place of their own beside it.
    s_heldKeys = {VK_MENU};
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    records = Pending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].target, a);
    EXPECT_EQ(records[1].target, a);
    // Esc during a drag takes the order back.
    ClearPending();
    s_heldKeys.clear();
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    // Esc reports that it had something to cancel. The release that still follows must not bring
    // the order back, which is why the button-up is sent after it.
    EXPECT_TRUE(m_pInput->HandleEscKey());
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(m_pInput->HandleEscKey()) << "nothing left to cancel: the Esc menu's turn";
}

namespace
{
// The same input on a map with a castle, for orders that involve wall pieces.
class BattleInputCastleTest : public BattleInputTest
{
protected:
    void Choose(SBattleSetupChoice& choice) override
    {
        choice.szMap = "bttl_data_TerrainData_Cirn_C10";
        choice.nBattlefieldID = 10;
        // 96 times 64 makes 6144. Just two divisions take part here, so division numbers in these
        // tests must be 0 or 1.
        choice.nMapSize = 96 * 64;
        choice.nDivisions = 2;
    }
    // The castles of the data tree are built of straight pieces, whose footprint fills their
    // bounds. The first piece is shaped into a corner (an L of two rectangles), and a point in the
    // open corner, which the structure look-up finds on the piece by its bounds, is given.
    bool ShapeACornerPiece(CPoint2i& ptBeside, CRect2iList& rects)
    {
        for (CBattlefieldTerrain* pEntry : Battle().GetBattlefield()->GetTerrainObjects())
        {
            // Entries of another kind, terrain that is no wall and walls without a current state
            // all end with a null state and are passed over, as are pieces whose footprint is not
            // a single rectangle.
            auto* pWall = dynamic_cast<CTerrain*>(pEntry);
            CTerrainState* pState = pWall && pWall->IsWall() ? pWall->GetStateAt(pWall->GetCurrentState()) : nullptr;
            if (!pState || pState->m_FootprintRects.GetCount() != 1)
                continue;
            // Copied out before the list is emptied, because both new rectangles are cut from
            // these bounds.
            const CRect2i full = pState->m_FootprintRects.GetBoundingRect();
            const int32_t nMiddle = (full.top + full.bottom) / 2;
            pState->m_FootprintRects.RemoveAll();
            // The upper half keeps the full width and the lower half just the left third. Bounds
            // of 90 by 60 become 90 by 30 above 30 by 30, and the point at (86, 56) lies in the
            // open corner, inside the bounds but on neither rectangle.
            pState->m_FootprintRects.AddTail(CRect2i(full.left, full.top, full.right, nMiddle));
            pState->m_FootprintRects.AddTail(CRect2i(full.left, nMiddle, full.left + full.Width() / 3, full.bottom));
            ptBeside = CPoint2i(full.right - 4, full.bottom - 4);
            rects.RemoveAll();
            pWall->GetCurrentFootprint(rects);
            // The first suitable piece decides. The result is true when the look-up names this
            // very wall for the point while the point is off its footprint, which is the situation
            // the test needs.
            return m_pInput->FindStructureAt(ptBeside) == pWall && !rects.ContainsPoint(ptBeside, true);
        }
        return false;
    }
};
} // namespace

TEST_F(BattleInputCastleTest, ARightDragBesideAWallSendsTheSelectionOntoTheWallItself)
{
    CPoint2i beside;
    CRect2iList rects;
    ASSERT_TRUE(ShapeACornerPiece(beside, rects));
    // The expected target is worked out from the wall's rectangles alone. The two checks that
    // follow make sure that it differs from the clicked point and really lies on the wall, so the
    // test cannot pass without a correction.
    const CPoint2i onWall = rects.GetClosestPoint(beside);
    ASSERT_NE(onWall, beside);
    ASSERT_TRUE(rects.ContainsPoint(onWall, true));
    m_Picker.grounds = {{CPoint2i(500, 400), beside}, {CPoint2i(600, 400), CPoint2i(10, 10)}};
    m_pInput->SelectDivision(0, true, true);
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    std::vector<SRecord> records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].target, onWall);
    ClearPending();
    // Open ground keeps the point under the cursor.
    ASSERT_EQ(m_pInput->FindStructureAt(CPoint2i(10, 10)), nullptr);
    Press(WM_RBUTTONDOWN, CPoint2i(600, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(600, 400));
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].target, CPoint2i(10, 10));
}

TEST_F(BattleInputTest, CtrlWithTheRightButtonShowsTheSoldiersOrThePortraitsDivisionAndOrdersNothing)
{
    m_pInput->SelectDivision(1, true, true);
    // At one of the player's soldiers, and at an enemy soldier (whose press began a target drag).
    for (const int32_t nArmy : {0, 1})
    {
        // The same division number is used for both armies, so the army part of the billboard id
        // is what tells the two soldiers apart.
        m_Picker.nBillboard = UnitBillboard(nArmy, 2);
        CUnit* pUnit = m_pInput->FindUnitOfBillboard(m_Picker.nBillboard);
        ASSERT_NE(pUnit, nullptr);
        m_Host.infoUnits.clear();
        // Ctrl goes with both the press and the release. For the enemy soldier the press has
        // already begun an order, so the release has to show him and also take down the marker and
        // the facing drag.
        Press(WM_RBUTTONDOWN, CPoint2i(500, 400), MK_CONTROL);
        Send(WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(500, 400));
        EXPECT_EQ(m_Host.infoUnits, (std::vector<CUnit*>{pUnit})) << nArmy;
        EXPECT_TRUE(Pending().empty()) << nArmy;
        EXPECT_FALSE(m_pInput->m_bDestMarkerShown) << nArmy;
        EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bDraggingFacing) << nArmy;
    }
    // At a portrait or its wounded marker: the division's leader.
    m_Picker.nBillboard = -1;
    m_Picker.bSprite = true;
    for (const int32_t nSprite :
         {CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST + 3, CDDModeBattle3DInput::WOUNDED_MARKER_FIRST + 3})
    {
        // Portraits and wounded markers are numbered by division from their first id, so both
        // sprites lead to division 3.
        m_Picker.sprite.nID = nSprite;
        m_Host.infoUnits.clear();
        Press(WM_RBUTTONDOWN, CPoint2i(500, 700), MK_CONTROL);
        Send(WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(500, 700));
        ASSERT_EQ(m_Host.infoUnits.size(), 1u) << nSprite;
        EXPECT_EQ(m_Host.infoUnits[0], Division(3).GetLeaderUnit(false, true, true));
    }
    // Without Ctrl the portrait shows nothing.
    m_Host.infoUnits.clear();
    Press(WM_RBUTTONDOWN, CPoint2i(500, 700));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 700));
    EXPECT_TRUE(m_Host.infoUnits.empty());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(BattleInputTest, TheMinimapAndShiftOrderAtOnce)
{
    m_pInput->SelectDivision(3, true, true);
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = CDDModeBattle3DInput::MINIMAP_SPRITE_ID;
    // Differs from what the ground look-up gives for the same cursor, (600, 600), so the expected
    // target proves that the minimap's point was used.
    m_Picker.miniMapPoint = CPoint2i(2000, 2500);
    Press(WM_RBUTTONDOWN, CPoint2i(60, 60));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(60, 60));
    std::vector<SRecord> records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].target, CPoint2i(2000, 2500));
    EXPECT_EQ(records[0].nActionType, ORDER_SPECIAL);
    ClearPending();
    // Shift with the right button on an enemy soldier charges where he stands.
    m_Picker.bSprite = false;
    m_Picker.nBillboard = UnitBillboard(1, 2);
    const CUnit* pEnemy = m_pInput->FindUnitOfBillboard(m_Picker.nBillboard);
    ASSERT_NE(pEnemy, nullptr);
    Press(WM_RBUTTONDOWN, CPoint2i(600, 300), MK_SHIFT);
    // The record is read before any button-up has been sent: with Shift the order is given by the
    // press itself.
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nType, ORDER_CHARGE);
    // The target is the soldier's own position and not the ground under the cursor, which would be
    // (6000, 3000).
    EXPECT_EQ(records[0].target, pEnemy->GetPosition());
    EXPECT_EQ(m_Host.sounds, (std::vector<int32_t>{CDDModeBattle3DInput::SOUND_CHARGE}));
}

TEST_F(BattleInputTest, OrderKeysArmAndTheLeftButtonGivesTargetAndFacing)
{
    const CPoint2i a(2500, 3000), b(2700, 3000);
    m_Picker.grounds = {{CPoint2i(500, 400), a}, {CPoint2i(700, 400), b}};
    // Without a selection an order key does nothing, not even a sound.
    Char('a');
    // The key is dropped before the click sound is played, so silence is part of what is checked.
    EXPECT_TRUE(m_Host.sounds.empty());
    EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bAwaitingTarget);
    m_pInput->SelectDivision(0, true, true);
    // One armed order from key to record: the press is made at the same point each time, and the
    // release point decides how the facing is found.
    struct SCase
    {
        char cKey;
        CPoint2i release;
        int32_t nType;
        int32_t nSound;
        float fFacing;
    };
    // Can be worked out once for all cases: no battle frame is run in this test, so the division
    // stays where it is.
    const float fFromDivision = COrientation::COrientationFromPoints(Division(0).GetPosition(), a).GetAngle();
    // Letters work in both cases. A release at the press point faces the division along its way to
    // the target; the one at (700, 400) faces it from a toward b.
    const SCase cases[] = {
        {'m', CPoint2i(500, 400), ORDER_MOVE, 31, fFromDivision},
        {'M', CPoint2i(700, 400), ORDER_MOVE, 31, COrientation::COrientationFromPoints(a, b).GetAngle()},
        {'c', CPoint2i(500, 400), ORDER_CHARGE, 25, fFromDivision},
        {'d', CPoint2i(500, 400), ORDER_DEFEND, 29, fFromDivision},
        {'A', CPoint2i(500, 400), ORDER_ATTACK, 27, fFromDivision},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.cKey);
        ClearPending();
        // Sounds and records add up over the cases, so both are emptied before the key is sent.
        m_Host.sounds.clear();
        Char(c.cKey);
        EXPECT_EQ(m_Host.sounds, (std::vector<int32_t>{c.nSound}));
        Press(WM_LBUTTONDOWN, CPoint2i(500, 400));
        MoveTo(c.release);
        Send(WM_LBUTTONUP, 0, MAKELPARAM(c.release.x, c.release.y));
        const std::vector<SRecord> records = Pending();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].nType, c.nType);
        EXPECT_EQ(records[0].target, a);
        EXPECT_NEAR(records[0].fFacing, c.fFacing, 0.01f);
        EXPECT_EQ(Selected(), (std::vector<int32_t>{0})) << "the target click keeps the selection";
    }
    // With Move waiting, a press on a HUD sprite takes the request back.
    ClearPending();
    Char('m');
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = 500;
    // The overlay flag marks the sprite as part of the HUD. A click on it must not be taken as a
    // target on the field behind it.
    m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
    Press(WM_LBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(500, 400));
    EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bAwaitingTarget);
    EXPECT_TRUE(Pending().empty());
    m_Picker.bSprite = false;
    // 'G' regroups and 'S' stops at once; 'Y' gives a waiting order where the division stands.
    Char('g');
    Char('s');
    Char('M');
    Char('y');
    const std::vector<SRecord> records = Pending();
    // Four keys give three records: 'M' alone just waits, and 'Y' completes it with the division's
    // own position in place of a click.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].nType, ORDER_REGROUP);
    EXPECT_EQ(records[1].nType, ORDER_SPECIAL);
    EXPECT_EQ(records[1].target, Division(0).GetPosition());
    EXPECT_EQ(records[2].nType, ORDER_MOVE);
    EXPECT_EQ(records[2].target, Division(0).GetPosition());
}

TEST_F(BattleInputTest, StanceKeysAndAbilityItemsBecomeRecordsAndReachTheReplay)
{
    // Recording has to be on for the replay list, counted further down, to be filled.
    Battle().m_BattleInfo.m_bRecordReplay = 1;
    m_pInput->SelectDivision(1, true, true);
    m_pInput->SelectDivision(2, true, false);
    Char('w');
    Char('E');
    Char('q');
    std::vector<SRecord> records = Pending();
    // Three stances for two selected divisions make six records. 'w' gives 0x2, 'E' gives 0x200
    // and 'q' gives 0x80, so the sequence of three appears once for each division.
    ASSERT_EQ(records.size(), 6u);
    // The pending list keeps them by division, then in the order they were given.
    const int32_t stances[] = {0x2, 0x200, 0x80, 0x2, 0x200, 0x80};
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].nType, ORDER_SPECIAL);
        EXPECT_EQ(records[i].nActionType, stances[i]);
    }
    EXPECT_EQ(Battle().m_ReplayData.m_lstOrderInfo.GetCount(), 6) << "stances are recorded like buttons";
    ClearPending();
    // The morale item with one division selected: its general's ability as a record, then the
    // selection is dropped.
    m_pInput->SelectDivision(1, true, true);
    m_Picker.bSprite = true;
    // Item 22361 is 22357 + 4 and so stands for bit 4, which is the 0x10 expected in the record's
    // action type.
    m_Picker.sprite.nID = 22361;
    m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
    MoveTo(CPoint2i(800, 600));
    // A release without a press is enough to choose a menu item; the item is taken from what lies
    // under the cursor at that moment.
    Send(WM_LBUTTONUP, 0, MAKELPARAM(800, 600));
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nType, ORDER_USE_ABILITY);
    EXPECT_EQ(records[0].nActionType, 0x10);
    EXPECT_TRUE(Selected().empty());
    ClearPending();
    // The wind: the item arms the direction, a press and release on the field blow it there.
    m_pInput->SelectDivision(1, true, true);
    m_Picker.sprite.nID = 22357;
    Send(WM_LBUTTONUP, 0, MAKELPARAM(800, 600));
    EXPECT_TRUE(m_pInput->m_bAbilityDirectionMode);
    EXPECT_TRUE(Pending().empty());
    m_Picker.bSprite = false;
    // The picker maps the drag to ten times its screen points, from (3000, 3000) to (3000, 2000),
    // which is the line the expected facing is worked out from.
    Press(WM_LBUTTONDOWN, CPoint2i(300, 300));
    MoveTo(CPoint2i(300, 200));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(300, 200));
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nActionType, 0x1);
    EXPECT_NEAR(records[0].fFacing,
                COrientation::COrientationFromPoints(CPoint2i(3000, 3000), CPoint2i(3000, 2000)).GetAngle(), 1.0f)
        << "the wind blows the way the arrow was dragged";
    EXPECT_FALSE(m_pInput->m_bAbilityDirectionMode);
    // The unnamed item 16 hands nothing to the division.
    ClearPending();
    m_pInput->SelectDivision(1, true, true);
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = 22372;
    Send(WM_LBUTTONUP, 0, MAKELPARAM(800, 600));
    EXPECT_TRUE(Pending().empty());
}

TEST_F(BattleInputTest, HoveringAnAbilityItemShowsItsRingWhichWidens)
{
    m_pInput->SelectDivision(1, true, true);
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = 22361;
    // A move alone is sent: hovering over the item is enough to show the ring, and no button is
    // involved.
    MoveTo(CPoint2i(800, 600));
    ASSERT_TRUE(m_pInput->IsSpecialAbilitiesRadiusVisible());
    EXPECT_EQ(m_pInput->m_nRingCount, 11) << "a fresh ring has 10, the first pass widens it";
    const int32_t nRadius = m_pInput->m_nRingRadius;
    EXPECT_EQ(nRadius, Division(1).GetAbilityRange(0x10));
    // A hundred passes are far more than the 26 it takes to grow from 10 to the largest count of
    // 36, so the ring is complete whatever the ability's range.
    for (int i = 0; i < 100; ++i)
        m_pInput->UpdateSpecialAbilitiesBillboards();
    EXPECT_EQ(m_pInput->m_nRingCount, CDDModeBattle3DInput::GetAbilityRingCount(nRadius));
    // Esc takes down the ring and reports it as handled, so a hovered item also counts as
    // something to cancel.
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->IsSpecialAbilitiesRadiusVisible());
}

TEST_F(BattleInputTest, APlaybackIgnoresEveryOrderInputButNotTheCameraOrTheSpeed)
{
    Battle().m_BattleInfo.m_bPlayReplay = 1;
    // A direct call still selects during a playback. Without it, the missing orders below could be
    // explained by an empty selection.
    m_pInput->SelectDivision(1, true, true);
    for (char c : {'m', 's', 'w', 'g', 'y'})
        Char(c);
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    MoveTo(CPoint2i(600, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(600, 400));
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400), MK_SHIFT);
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(m_pInput->m_bDestMarkerShown);
    // The pace and the camera do not change the course of the battle, so they stay open to someone
    // watching a playback.
    Char('P');
    EXPECT_EQ(m_Host.nSteps, 2);
    s_heldKeys = {VK_RIGHT};
    const CPoint2i before = m_pScene->m_ptCentre;
    m_pInput->ProcessCameraKeys(9000);
    EXPECT_NE(m_pScene->m_ptCentre, before);
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}

TEST_F(BattleInputTest, F1AndTheHelpButtonOpenTheHelpAlsoDuringAPlayback)
{
    for (const bool bPlayback : {false, true})
    {
        // Both rounds run the same steps, so the playback flag is the one difference between them.
        Battle().m_BattleInfo.m_bPlayReplay = bPlayback ? 1 : 0;
        m_Host.nHelpOpened = 0;
        Key(VK_F1);
        EXPECT_EQ(m_Host.nHelpOpened, 1) << bPlayback;
        m_Picker.bSprite = true;
        // Sprite 14 is the help button. It is reached by press and release like the other HUD
        // buttons and must leave no order behind.
        m_Picker.sprite.nID = 14;
        m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
        Press(WM_LBUTTONDOWN, CPoint2i(900, 700));
        Send(WM_LBUTTONUP, 0, MAKELPARAM(900, 700));
        m_Picker.bSprite = false;
        EXPECT_EQ(m_Host.nHelpOpened, 2) << bPlayback;
        EXPECT_TRUE(Pending().empty());
    }
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}

TEST_F(BattleInputTest, TheOrderButtonsArmWaitOrIssueAndTheArmyButtonsOrderTheArmy)
{
    const CPoint2i a(2600, 3100);
    m_Picker.grounds = {{CPoint2i(500, 400), a}};
    m_pInput->SelectDivision(2, true, true);
    // Presses and releases a HUD button, then clears the sprite, so that the next click of the
    // test reaches the field and not the button again.
    const auto pressButton = [&](int32_t nID)
    {
        m_Picker.bSprite = true;
        m_Picker.sprite.nID = nID;
        m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
        Press(WM_LBUTTONDOWN, CPoint2i(900, 700));
        Send(WM_LBUTTONUP, 0, MAKELPARAM(900, 700));
        m_Picker.bSprite = false;
    };
    // Move (123) waits for the target click.
    pressButton(123);
    EXPECT_TRUE(m_pInput->GetOrders().m_DivOrderRequest.m_bAwaitingTarget);
    EXPECT_EQ(m_Host.sounds, (std::vector<int32_t>{31}));
    Press(WM_LBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(500, 400));
    std::vector<SRecord> records = Pending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].nType, ORDER_MOVE);
    EXPECT_EQ(records[0].target, a);
    ClearPending();
    // Regroup (128) is issued at the release with the division's own point; stop (130) at once.
    pressButton(128);
    pressButton(130);
    records = Pending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].nType, ORDER_REGROUP);
    EXPECT_EQ(records[1].nType, ORDER_SPECIAL);
    EXPECT_EQ(records[1].target, Division(2).GetPosition());
    ClearPending();
    // The army's left button (7) moves the whole army: one army-wide record.
    pressButton(7);
    records = Pending();
    ASSERT_EQ(records.size(), 1u);
    // Division number -1 marks a record for the whole army, in contrast to the records above,
    // which carry the number of the selected division.
    EXPECT_EQ(records[0].nDivNo, -1);
    EXPECT_EQ(records[0].nType, 5);
    // Without a selection the division buttons do nothing.
    ClearPending();
    m_pInput->DeselectAllDivisions();
    m_Host.sounds.clear();
    pressButton(124);
    EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bAwaitingTarget);
    EXPECT_TRUE(m_Host.sounds.empty());
}

TEST(BattleInputTables, TheCursorFollowsTheFirstBitOfItsTable)
{
    // In each row with several bits the highest one decides: an edge comes before the drag, the
    // target and the selection. No bits give the plain pointer, and 0x2000 has no entry, so -1
    // comes back.
    const std::pair<DWORD, int32_t> cases[] = {
        {0, CURSOR_STYLE_POINTER_2},
        {0x1, CURSOR_STYLE_DESTINATION},
        {0x2 | 0x1, CURSOR_STYLE_DESTINATION_2},
        {0x8 | 0x1, CURSOR_STYLE_TARGET_2},
        {0x10 | 0x8, CURSOR_STYLE_POINTER_2},
        {0x20 | 0x10 | 0x1, CURSOR_STYLE_SCROLL_TOP},
        {0x1000, CURSOR_STYLE_SCROLL_TOPRIGHT},
        {0x400 | 0x1, CURSOR_STYLE_SCROLL_BOTTOMRIGHT},
        {0x2000, -1},
    };
    for (const auto& [dwFlags, nStyle] : cases)
        EXPECT_EQ(CDDModeBattle3DInput::GetCursorStyleForFlags(dwFlags), nStyle) << dwFlags;
}

TEST_F(BattleInputTest, TheCursorShowsTheEdgesTheSelectionAndTheDrag)
{
    // A corner gives its own flag and not those of its two sides. The row at y = 1 shows that the
    // top edge is wider than a single pixel row.
    const std::pair<CPoint2i, DWORD> edges[] = {
        {CPoint2i(0, 0), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_TOPLEFT},
        {CPoint2i(0, 767), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_BOTTOMLEFT},
        {CPoint2i(1023, 767), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_BOTTOMRIGHT},
        {CPoint2i(1023, 0), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_TOPRIGHT},
        {CPoint2i(0, 300), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_LEFT},
        {CPoint2i(1023, 300), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_RIGHT},
        {CPoint2i(500, 1), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_TOP},
        {CPoint2i(500, 767), CDDModeBattle3DInput::CURSOR_FLAG_EDGE_BOTTOM},
        {CPoint2i(500, 300), 0},
    };
    for (const auto& [point, dwEdge] : edges)
    {
        MoveTo(point);
        // Called directly, without a pass, so the flags are checked apart from scrolling and the
        // choice of cursor.
        m_pInput->UpdateScrollEdgeFlags();
        EXPECT_EQ(m_pInput->m_nCursorFlags & CDDModeBattle3DInput::CURSOR_FLAG_EDGES, dwEdge)
            << point.x << "," << point.y;
    }
    // Each pass gets a later time; the cursor style reaches the host through OnPass and not
    // through the mouse messages.
    DWORD dwNow = 1000;
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_POINTER_2);
    m_pInput->SelectDivision(1, true, true);
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION);
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION_2);
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION);
}

TEST_F(BattleInputTest, TheIKeyHidesAndShowsThePortraitIconsInTurn)
{
    // The icons start out shown, so the first stroke hides them. The host must hear of each change
    // once, in order, which is why the whole list is compared.
    Char('I');
    EXPECT_FALSE(m_pInput->m_bPortraitIconsShown);
    Char('i');
    EXPECT_TRUE(m_pInput->m_bPortraitIconsShown);
    EXPECT_EQ(m_Host.portraitIcons, (std::vector<bool>{false, true}));
}

TEST_F(BattleInputTest, ThePauseKeyPausesABattleButNotANetworkBattle)
{
    Key(VK_PAUSE);
    EXPECT_EQ(m_Host.nPauses, 1);
    Battle().m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    Key(VK_PAUSE);
    EXPECT_EQ(m_Host.nPauses, 1) << "a network battle is not paused by one side";
}

TEST_F(BattleInputTest, TheMoraleBarGoesAndComesBackWithTheOrderPanels)
{
    // The two characters are not the same toggle: the backslash switches the panels off and the
    // bar switches them on, and the host is told about the morale bar both times.
    Char('\\');
    EXPECT_FALSE(m_pInput->AreHudPanelsOn());
    Char('|');
    EXPECT_TRUE(m_pInput->AreHudPanelsOn());
    EXPECT_EQ(m_Host.moraleBar, (std::vector<bool>{false, true}));
}

TEST_F(BattleInputTest, TheTargetCrossGoesWhenTheCursorLeavesTheEnemy)
{
    DWORD dwNow = 1000;
    const int32_t nEnemy = UnitBillboard(1, 0);
    // A division without living soldiers would give -1, and the test would then run over empty
    // ground.
    ASSERT_GE(nEnemy, 0);
    // Over an enemy without a selection: the plain pointer.
    m_Picker.nBillboard = nEnemy;
    MoveTo(CPoint2i(500, 400));
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_POINTER_2);
    m_pInput->SelectDivision(1, true, true);
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_TARGET);
    // A right click on him aims at him; the cross stays while the cursor does.
    Press(WM_RBUTTONDOWN, CPoint2i(500, 400));
    Send(WM_RBUTTONUP, 0, MAKELPARAM(500, 400));
    m_pInput->OnPass(dwNow += 50);
    // After the right click the aimed style replaces the plain target style although the button is
    // already up, so it follows from the order just given and not from a drag.
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_TARGET_2);
    // Away from him the selection's cursor comes back, and without a selection the pointer.
    m_Picker.nBillboard = -1;
    MoveTo(CPoint2i(600, 400));
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION);
    // The low four bits cover selection, drag and target. Just the selection may be left, so a
    // target bit that lingers shows here even if the cursor style looks right.
    EXPECT_EQ(m_pInput->m_nCursorFlags & 0xF, CDDModeBattle3DInput::CURSOR_FLAG_SELECTION);
    m_pInput->DeselectAllDivisions();
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_POINTER_2);
    // A soldier of his own army, or an enemy the player hardly makes out, is no target.
    m_pInput->SelectDivision(1, true, true);
    m_Picker.nBillboard = UnitBillboard(0, 2);
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION);
    m_Picker.nBillboard = nEnemy;
    CUnit* pEnemy = m_pInput->FindUnitOfBillboard(nEnemy);
    ASSERT_NE(pEnemy, nullptr);
    // The same soldier is a target or not by his visibility alone: 0.4 is too little and 1.0 is
    // enough, while army, billboard and cursor stay as they were.
    pEnemy->m_fVisibility = 0.4f;
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_DESTINATION);
    pEnemy->m_fVisibility = 1.0f;
    m_pInput->OnPass(dwNow += 50);
    EXPECT_EQ(m_Host.nCursor, CURSOR_STYLE_TARGET);
}

// The HUD's buttons as the panels make them: plain sprites of the ids the commands test (the army
// retreat button 10 belongs to the basic layout alone).
class BattleInputPanelsTest : public BattleInputTest
{
protected:
    void SetUp() override
    {
        BattleInputTest::SetUp();
        // A failed assertion in the base set-up returns from that function alone. Without this
        // check the code below would go on with a scene and an input that may not exist.
        if (HasFatalFailure())
            return;
        CDDImageSet* pSet = MakeSolidSet(9000, 1, 1, 20, 20);
        m_pScene->m_ImageSets.AddTail(pSet);
        // The x places merely spread the sprites out, 123 landing at 1230 % 1000 = 230. Clicks do
        // not depend on them, since the picker names the sprite.
        for (int32_t nID : {5, 6, 7, 8, 9, 11, 12, 14, 15, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132})
            m_pScene->NewSprite2(pSet, nID, 10 * nID % 1000, 700, 1);
        // The stance buttons light in their column 1, one at a time.
        CDDImageSet* pStanceSet = MakeSolidSet(9001, 1, 3, 20, 20);
        m_pScene->m_ImageSets.AddTail(pStanceSet);
        for (int32_t nID : {133, 134, 135})
            m_pScene->AddButtonToGroup(m_pScene->NewCmb1(pStanceSet, nID, 10 * nID % 1000, 700, 1), 0);
        // The ability menu is placed beside this button, so its position is fixed here for the
        // coordinates that the menu test works out.
        m_pScene->GetSprite(132)->SetPosition(900, 300, false);
        // The menu's items start hidden; they are to be seen just while the menu is open.
        for (int32_t nID = 22357; nID <= 22378; ++nID)
            m_pScene->NewSprite2(pSet, nID, 0, 0, 1)->SetVisible(false);
        // Comes last because it sets which of the sprites made above are visible, according to an
        // empty selection.
        m_pInput->RefreshOrderPanels();
    }
    // The sprite must have been made by the set-up, as the look-up's result is used without a
    // check.
    bool Shown(int32_t nID) { return m_pScene->GetSprite(nID)->IsVisible(); }
};

TEST_F(BattleInputPanelsTest, ThePanelsFollowTheSelectionAndTheSwitch)
{
    EXPECT_TRUE(Shown(5));
    EXPECT_TRUE(Shown(15));
    EXPECT_FALSE(Shown(123));
    // The general of division 1 has a battle skill ready: the abilities' button shows too.
    Division(1).GetGeneral()->m_dwAbilities = 0x2;
    m_pInput->SelectDivision(1, true, true);
    EXPECT_FALSE(Shown(5));
    EXPECT_FALSE(Shown(15));
    for (int32_t nID : {123, 124, 126, 128, 129, 130, 131, 132, 133, 134, 135})
        EXPECT_TRUE(Shown(nID)) << nID;
    EXPECT_FALSE(Shown(125)) << "attack has no button of its own here";
    EXPECT_FALSE(Shown(127));
    // The switch hides the panels of both kinds. The selection changes while they are off, and
    // switching on again shows the buttons that fit the new selection and not those hidden before.
    Char('\\');
    EXPECT_FALSE(Shown(123));
    EXPECT_FALSE(Shown(5));
    m_pInput->DeselectAllDivisions();
    Char('|');
    EXPECT_TRUE(Shown(5));
    EXPECT_FALSE(Shown(123));
    // A playback shows no army buttons.
    Battle().m_BattleInfo.m_bPlayReplay = 1;
    m_pInput->RefreshOrderPanels();
    EXPECT_FALSE(Shown(5));
    EXPECT_TRUE(Shown(15));
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}

TEST_F(BattleInputPanelsTest, TheStanceButtonOfTheSelectionsSharedStanceLights)
{
    // Collects the ids of all lit stance buttons, so a second one lit by mistake is caught as well
    // as a missing one.
    auto lit = [&]
    {
        std::vector<int32_t> ids;
        for (int32_t nID : {133, 134, 135})
            if (dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(nID))->IsActive())
                ids.push_back(nID);
        return ids;
    };
    // The current order's action type is the division's stance.
    const struct
    {
        int32_t anStances[2];
        std::vector<int32_t> lit;
    } cases[] = {
        {{0x2, 0x2}, {133}}, {{0x200, 0x200}, {134}}, {{0x80, 0x80}, {135}},
        {{0x2, 0x200}, {}},  {{0x80, -1}, {}},        {{0x10, 0x10}, {}},
    };
    for (const auto& c : cases)
    {
        m_pInput->DeselectAllDivisions();
        // The stances are written before the divisions are selected, because selecting is what
        // brings the buttons up to date in this test.
        Division(1).m_Order.m_nActionType = c.anStances[0];
        Division(2).m_Order.m_nActionType = c.anStances[1];
        m_pInput->SelectDivision(1, true, true);
        m_pInput->SelectDivision(2, true, false);
        EXPECT_EQ(lit(), c.lit) << c.anStances[0] << " " << c.anStances[1];
    }
    // One division alone shows its own stance, and the light moves with the selection.
    Division(1).m_Order.m_nActionType = 0x200;
    m_pInput->SelectDivision(1, true, true);
    EXPECT_EQ(lit(), (std::vector<int32_t>{134}));
    Division(2).m_Order.m_nActionType = 0x80;
    m_pInput->SelectDivision(2, true, true);
    EXPECT_EQ(lit(), (std::vector<int32_t>{135}));
}

TEST_F(BattleInputPanelsTest, TheAbilitiesButtonShowsForOneDivisionWhoseGeneralHasASkillReady)
{
    CPerson& general = *Division(1).GetGeneral();
    const struct
    {
        // The first row meets every condition, and most of the later ones break a single one of
        // them. The second row has a timer of -3, which shows that a value below zero counts as
        // ready like zero does.
        const char* szCase;
        int32_t nAbilities;
        int32_t nTimer;
        bool bAlive;
        bool bEliminated;
        bool bInField;
        bool bSecondDivision;
        bool bShown;
    } cases[] = {
        {"a skill of the menu, ready", 0x2, 0, true, false, true, false, true},
        {"the lowest and highest bits of the menu", 0x1 | 0x10000, -3, true, false, true, false, true},
        {"no skill of the menu", 0x400 | 0x4000, 0, true, false, true, false, false},
        {"the skill recharging", 0x2, 5, true, false, true, false, false},
        {"the general dead", 0x2, 0, false, false, true, false, false},
        {"the division eliminated", 0x2, 0, true, true, true, false, false},
        {"no battalion in the field", 0x2, 0, true, false, false, false, false},
        {"two divisions selected", 0x2, 0, true, false, true, true, false},
    };
    for (const auto& c : cases)
    {
        // All the fields are written in every round, so that no case inherits a dead general or an
        // eliminated division from the one before.
        general.m_dwAbilities = c.nAbilities;
        general.m_nSkillTimer2 = c.nTimer;
        general.m_bAlive = c.bAlive;
        Division(1).m_bEliminated = c.bEliminated;
        Division(1).m_bHasBattalionsInField = c.bInField;
        m_pInput->SelectDivision(1, true, true);
        if (c.bSecondDivision)
            m_pInput->SelectDivision(2, true, false);
        EXPECT_EQ(Shown(132), c.bShown) << c.szCase;
        // The next round changes the general's facts with nothing selected, and its own selection
        // then works the button's state out afresh.
        m_pInput->DeselectAllDivisions();
    }
}

TEST_F(BattleInputPanelsTest, TheAbilityButtonOpensTheGeneralsMenuBesideIt)
{
    Division(1).GetGeneral()->m_dwAbilities = 0x1 | 0x2 | 0x10000;
    m_pInput->SelectDivision(1, true, true);
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = 132;
    m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
    Press(WM_LBUTTONDOWN, CPoint2i(905, 305));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(905, 305));
    ASSERT_TRUE(m_pInput->m_bSubOrderMenuShown);
    // Rows are 21 pixels apart, and just the abilities the general has take one: 22373 stands
    // third at 300 + 2 * 21 = 342, with no gaps for the items between.
    const std::pair<int32_t, int32_t> items[] = {{22357, 300}, {22358, 321}, {22373, 342}};
    for (const auto& [nID, y] : items)
    {
        EXPECT_TRUE(Shown(nID)) << nID;
        // The button's x of 900, less 154 for the menu, plus 12 for the edition's shift, makes
        // 758.
        EXPECT_EQ(m_pScene->GetSprite(nID)->GetPosition(), CPoint2i(900 - 154 + 12, y)) << nID;
    }
    EXPECT_FALSE(Shown(22361)) << "the general has no morale ability";
    // A release elsewhere closes it.
    m_Picker.bSprite = false;
    Press(WM_LBUTTONDOWN, CPoint2i(400, 300));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(400, 300));
    EXPECT_FALSE(m_pInput->m_bSubOrderMenuShown);
    EXPECT_FALSE(Shown(22357));
}

TEST_F(BattleInputPanelsTest, EscHidesLeftMarkersAndClosesTheAbilityChoiceBeforeTheMenuMayOpen)
{
    // Markers still on the ground with no order waiting for them.
    m_pInput->ShowDestinationMarker(true);
    // The return value tells the caller whether Esc was used up. True keeps the Esc menu closed,
    // so each thing left open costs one stroke before the menu's turn comes.
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->m_bDestMarkerShown);
    EXPECT_FALSE(m_pInput->HandleEscKey()) << "nothing left: the Esc menu's turn";
    // The general's ability menu, open beside its button.
    Division(1).GetGeneral()->m_dwAbilities = 0x1 | 0x2;
    m_pInput->SelectDivision(1, true, true);
    m_pInput->ShowSubOrderMenu(true, CDDModeBattle3DInput::ABILITY_BUTTON_ID);
    ASSERT_TRUE(m_pInput->m_bSubOrderMenuShown);
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->m_bSubOrderMenuShown);
    EXPECT_FALSE(Shown(22357));
    EXPECT_FALSE(Shown(22358));
    EXPECT_FALSE(m_pInput->HandleEscKey()) << "the menu closed: the Esc menu's turn";
    // The wind taken from the menu waits for its direction: Esc gives it up.
    m_pInput->ShowSubOrderMenu(true, CDDModeBattle3DInput::ABILITY_BUTTON_ID);
    m_Picker.bSprite = true;
    m_Picker.sprite.nID = 22357;
    m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
    Press(WM_LBUTTONDOWN, CPoint2i(760, 300));
    // The choice closes one state and opens another: the menu gives way to waiting for a
    // direction, and Esc has to end that too without making a record.
    Send(WM_LBUTTONUP, 0, MAKELPARAM(760, 300));
    ASSERT_TRUE(m_pInput->m_bAbilityDirectionMode);
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->m_bAbilityDirectionMode);
    EXPECT_FALSE(m_pInput->HandleEscKey());
    EXPECT_TRUE(Pending().empty()) << "nothing was ordered";
}

TEST_F(BattleInputTest, MiddleDragPresetsNumpadAndViewSwitches)
{
    // A drag across the whole width turns the view by 180 degrees, to the right decreasing it.
    m_pScene->SetViewOrientation(COrientation(360, 100));
    m_pScene->m_fTilt = 18.0f;
    // The turn is measured against the screen's width: from 1000 to 488 is 512 of 1024 pixels,
    // half of 180 degrees, so 100 becomes 190.
    Send(WM_MBUTTONDOWN, 0, MAKELPARAM(1000, 400));
    MoveTo(CPoint2i(488, 400));
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), 190.0f, 0.01f);
    MoveTo(CPoint2i(488, 400 - 76));
    // The tilt is measured against the height, 50 degrees for all 768 pixels: 76 pixels upward add
    // about 4.9 degrees.
    EXPECT_NEAR(m_pScene->m_fTilt, 18.0f + 76.0f * 50.0f / 768.0f, 0.01f);
    Send(WM_MBUTTONUP);
    MoveTo(CPoint2i(100, 100));
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), 190.0f, 0.01f) << "the drag ended with the button";
    // F3 frees the camera: the wheel reaches 0 and 100; F4 binds it to 80..95 at the next change.
    Key(VK_F3);
    // Four notches are worth 9 steps, so thirty messages ask for 270, more than the whole range,
    // and the result is the limit itself.
    for (int i = 0; i < 30; ++i)
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-4 * 120)));
    EXPECT_EQ(m_pScene->m_nZoom, 0);
    for (int i = 0; i < 30; ++i)
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 4 * 120));
    EXPECT_EQ(m_pScene->m_nZoom, 100);
    Key(VK_F4);
    // F4 leaves the distance at 100. The next notch, although it points further up, brings it back
    // to the upper limit of 95.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120));
    EXPECT_EQ(m_pScene->m_nZoom, 95);
    // The numpad: Ctrl '-' the nearest, Shift '+' the default distance (81).
    Send(WM_KEYDOWN, VK_CONTROL);
    // The numpad keys take Ctrl and Shift from their key messages, so s_heldKeys stays out of it
    // here. The modifier is released before the next step, or it would change that stroke too.
    Key(VK_SUBTRACT);
    Send(WM_KEYUP, VK_CONTROL);
    EXPECT_EQ(m_pScene->m_nZoom, 80);
    Send(WM_KEYDOWN, VK_SHIFT);
    Key(VK_ADD);
    Send(WM_KEYUP, VK_SHIFT);
    EXPECT_EQ(m_pScene->m_nZoom, 81);
    // '/' hides the minimap; ':' hides the soldiers and switches the minimap back.
    ASSERT_TRUE(m_pInput->m_bMiniMapShown);
    Char('/');
    EXPECT_FALSE(m_pInput->m_bMiniMapShown);
    Char(':');
    EXPECT_TRUE(m_pInput->m_bMiniMapShown);
    EXPECT_FALSE(m_pInput->m_bAllUnitsVisible);
    Char(';');
    EXPECT_TRUE(m_pInput->m_bAllUnitsVisible);
    // ',' and '.' turn the view by two degrees.
    Char(',');
    // Continues from the 190 degrees the drag left: ',' leads to 188, and two strokes of '>' lead
    // to 192. The shifted character does the same as the plain one.
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), 188.0f, 0.01f);
    Char('>');
    Char('>');
    EXPECT_NEAR(m_pScene->m_orientation.GetAngle(), 192.0f, 0.01f);
}

TEST(BattleInputTables, EachDivisionButtonStandsForItsOrderType)
{
    // Types exist for buttons 125 and 127 too, although the panel test shows them hidden. 131, the
    // formation button, has a value of its own outside the order types, and buttons that give no
    // division order return -1.
    const std::pair<int32_t, int32_t> cases[] = {{123, ORDER_MOVE},
                                                 {124, ORDER_CHARGE},
                                                 {125, ORDER_ATTACK},
                                                 {126, ORDER_STAND_GUARD},
                                                 {127, ORDER_DEFEND},
                                                 {128, ORDER_REGROUP},
                                                 {129, ORDER_RETREAT},
                                                 {130, ORDER_SPECIAL},
                                                 {131, 0x10000},
                                                 {122, -1},
                                                 {132, -1},
                                                 {5, -1}};
    for (const auto& [nButton, nType] : cases)
        EXPECT_EQ(CDDModeBattle3DInput::GetDivOrderTypeForButton(nButton), nType) << nButton;
}

TEST_F(BattleInputTest, RandomEventsGiveNoRetreatAndNothingToUnselectedDivisions)
{
    // The counts are taken before any event runs, so that a single draw from one of the battle's
    // three streams would show at the end.
    int32_t anDraws[3] = {};
    for (int32_t nStream = 0; nStream < 3; ++nStream)
        anDraws[nStream] = MATH_GetRandomStream(nStream).GetDraws();
    // Without a selection only the army's events make records: one army-wide record each, of a
    // kind the player's army buttons know.
    int32_t nArmyEvents = 0;
    for (int i = 0; i < 60; ++i)
    {
        ClearPending();
        m_pInput->RunRandomEvent();
        for (const SRecord& record : Pending())
        {
            EXPECT_EQ(record.nDivNo, -1) << "a division event ordered an unselected division";
            EXPECT_TRUE(record.nType == 0 || (record.nType >= 3 && record.nType <= 7) || record.nType == 10)
                << record.nType;
            ++nArmyEvents;
        }
    }
    // The bounds are wide on purpose, since which event comes up is random: they catch a share
    // that is far from half, not a small drift.
    EXPECT_GT(nArmyEvents, 10);
    EXPECT_LT(nArmyEvents, 50) << "about half the events are the army's";

    // With every division selected the division events order them all, never to retreat.
    for (int32_t nDivNo = 0; nDivNo < 10; ++nDivNo)
        m_pInput->GetSelection().SelectDivision(nDivNo, true, false);
    // Army-wide records still turn up in this part and are skipped by their division number, so
    // just orders to divisions are counted and checked for a retreat.
    int32_t nDivisionRecords = 0;
    for (int i = 0; i < 60; ++i)
    {
        ClearPending();
        m_pInput->RunRandomEvent();
        for (const SRecord& record : Pending())
            if (record.nDivNo >= 0)
            {
                EXPECT_NE(record.nType, ORDER_RETREAT);
                ++nDivisionRecords;
            }
    }
    EXPECT_GT(nDivisionRecords, 0);
    // The battle's own streams are left alone: a replay of these orders plays back the same.
    for (int32_t nStream = 0; nStream < 3; ++nStream)
        EXPECT_EQ(MATH_GetRandomStream(nStream).GetDraws(), anDraws[nStream]) << nStream;
}

// The formation panels under the mouse, on the panels' sprites made as the screen makes them.
class BattleInputFormationTest : public BattleInputPanelsTest
{
protected:
    void SetUp() override
    {
        BattleInputPanelsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Uses the image set that the panels' set-up registered under this number, so that set-up
        // has to run first.
        CDDImageSet* pSet = m_pScene->m_ImageSets.GetImageSet(9000);
        for (CFormationOrderPanel* pPanel : {&m_pInput->m_ArmyFormationPanel, &m_pInput->m_DivFormationPanel})
        {
            const CFormationOrderPanel::SIds& ids = pPanel->GetIds();
            // Relies on each panel's ids forming one unbroken run from the border to the
            // previous-page button, with the squares between them.
            for (int32_t nID = ids.nBorderSpriteID; nID <= ids.nPrevPageSpriteID; ++nID)
                m_pScene->NewSprite2(pSet, nID, 0, 0, 1)->SetVisible(false);
            // The border decides what counts as a press outside. Click's default point (700, 200)
            // lies within it, and (100, 600), used to close the panel, does not.
            pPanel->m_rcBorder = CRect2i(600, 100, 900, 400);
        }
        const CFormationSet& set = Battle().m_LocalHumanPlayerFormationSet;
        // The ids come from the player's own formation set, so the tests hold no fixed formation
        // numbers and follow the data.
        for (const CDivFormation* pFormation : set.m_DivFormations)
            m_DivIDs.push_back(pFormation->m_nID);
        CArmyFormationList regular(false);
        set.m_ArmyFormations.GetRegularFormations(regular);
        for (const CArmyFormation* pFormation : regular)
            m_ArmyIDs.push_back(pFormation->m_nID);
        // Two are needed so that a division can be given a formation other than its present one.
        ASSERT_GE(m_DivIDs.size(), 2u);
        ASSERT_FALSE(m_ArmyIDs.empty());
        m_pInput->m_DivFormationPanel.SetFormations(m_DivIDs);
        m_pInput->m_ArmyFormationPanel.SetFormations(m_ArmyIDs);
    }
    void Click(int32_t nSpriteID, CPoint2i at = CPoint2i(700, 200))
    {
        // A negative id stands for a click beside every sprite. The sprite is cleared afterwards,
        // as lingering it would cover the field in later steps.
        m_Picker.bSprite = nSpriteID >= 0;
        m_Picker.sprite.nID = nSpriteID;
        m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
        Press(WM_LBUTTONDOWN, at);
        Send(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        m_Picker.bSprite = false;
    }
    // Pending records are carried out by the battle's frames and not by the click, so a test must
    // run some before it looks at the result.
    void RunSteps(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            Battle().ProcessFrame();
    }
    std::vector<int32_t> m_DivIDs;
    std::vector<int32_t> m_ArmyIDs;
};

TEST_F(BattleInputFormationTest, ASquareOfTheDivisionPanelChangesTheSelectionsFormation)
{
    m_pInput->SelectDivision(2, true, true);
    const int32_t nOld = Division(2).GetFormationID();
    // Looks for a formation that differs from the current one; otherwise the order would change
    // nothing and the final check would prove nothing.
    const auto other = std::find_if(m_DivIDs.begin(), m_DivIDs.end(), [&](int32_t id) { return id != nOld; });
    ASSERT_NE(other, m_DivIDs.end());
    // A formation's square is numbered by its place in the list given to the panel, not by the
    // formation's id.
    const int32_t nSquare =
        CFormationOrderPanel::DIV_IDS.nSquareSpriteBase + static_cast<int32_t>(other - m_DivIDs.begin());
    // The formation button opens the panel; its release keeps it open with the order waiting.
    Click(131);
    EXPECT_TRUE(m_pInput->m_DivFormationPanel.m_bShown);
    EXPECT_TRUE(Shown(CFormationOrderPanel::DIV_IDS.nBorderSpriteID));
    EXPECT_EQ(Shown(nSquare), nSquare - CFormationOrderPanel::DIV_IDS.nSquareSpriteBase < 16);
    EXPECT_TRUE(Pending().empty());
    // A square released over gives one record: the division keeps its order, in the new formation.
    m_pInput->m_DivFormationPanel.m_nFormPage = (nSquare - CFormationOrderPanel::DIV_IDS.nSquareSpriteBase) / 16;
    Click(nSquare);
    EXPECT_FALSE(m_pInput->m_DivFormationPanel.m_bShown);
    EXPECT_FALSE(Shown(CFormationOrderPanel::DIV_IDS.nBorderSpriteID));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2})) << "the click on the square keeps the selection";
    ASSERT_EQ(Battle().m_PendingOrderList.GetCount(), 1);
    const COrder& order = *(*Battle().m_PendingOrderList.begin())->GetOrder();
    EXPECT_EQ(order.m_nFormationID, *other);
    // The division's present order type is kept in the record: changing the formation must not
    // stop or redirect it.
    EXPECT_EQ(order.m_nType, Division(2).m_Order.m_nType);
    // The record runs at its step: the division takes the formation.
    RunSteps(4);
    EXPECT_EQ(Division(2).GetFormationID(), *other);
}

TEST_F(BattleInputFormationTest, PressesElsewhereCloseThePanelsAndPagesTurn)
{
    m_pInput->SelectDivision(1, true, true);
    Click(131);
    ASSERT_TRUE(m_pInput->m_DivFormationPanel.m_bShown);
    // A press outside the border closes it and ends the formation order.
    Click(-1, CPoint2i(100, 600));
    EXPECT_FALSE(m_pInput->m_DivFormationPanel.m_bShown);
    EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bFormationPending);
    EXPECT_TRUE(Pending().empty());
    // With 20 formations two pages: the page buttons turn them, wrapping, and show their squares.
    std::vector<int32_t> many(20, m_DivIDs[0]);
    m_pInput->m_DivFormationPanel.SetFormations(many);
    m_pInput->SelectDivision(1, true, true);
    Click(131);
    const CFormationOrderPanel::SIds& ids = CFormationOrderPanel::DIV_IDS;
    EXPECT_TRUE(Shown(ids.nNextPageSpriteID));
    EXPECT_TRUE(Shown(ids.nSquareSpriteBase + 14));
    Click(ids.nNextPageSpriteID);
    EXPECT_EQ(m_pInput->m_DivFormationPanel.m_nFormPage, 1);
    EXPECT_FALSE(Shown(ids.nSquareSpriteBase + 14));
    EXPECT_TRUE(Shown(ids.nSquareSpriteBase + 15));
    Click(ids.nNextPageSpriteID);
    // With two pages, next from the last leads to the first and previous from the first leads to
    // the last. The panel stays open and no record is made, as the page buttons choose nothing.
    EXPECT_EQ(m_pInput->m_DivFormationPanel.m_nFormPage, 0);
    Click(ids.nPrevPageSpriteID);
    EXPECT_EQ(m_pInput->m_DivFormationPanel.m_nFormPage, 1);
    EXPECT_TRUE(m_pInput->m_DivFormationPanel.m_bShown);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(BattleInputFormationTest, EscClosesAnOpenFormationPanelBeforeTheMenuMayOpen)
{
    m_pInput->SelectDivision(1, true, true);
    Click(131);
    ASSERT_TRUE(m_pInput->m_DivFormationPanel.m_bShown);
    // One stroke closes the panel and drops the pending formation order together, so that the next
    // one finds nothing left and may open the menu.
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->m_DivFormationPanel.m_bShown);
    EXPECT_FALSE(Shown(CFormationOrderPanel::DIV_IDS.nBorderSpriteID));
    EXPECT_FALSE(m_pInput->GetOrders().m_DivOrderRequest.m_bFormationPending);
    EXPECT_FALSE(m_pInput->HandleEscKey()) << "nothing open any more: the Esc menu's turn";
    // The army's buttons show while no division is selected, so the selection is dropped before
    // the second panel is tried.
    m_pInput->DeselectAllDivisions();
    Click(CDDModeBattle3DInput::ARMY_FORMATION_BUTTON_ID);
    ASSERT_TRUE(m_pInput->m_ArmyFormationPanel.m_bShown);
    EXPECT_TRUE(m_pInput->HandleEscKey());
    EXPECT_FALSE(m_pInput->m_ArmyFormationPanel.m_bShown);
    EXPECT_FALSE(Shown(CFormationOrderPanel::ARMY_IDS.nBorderSpriteID));
    EXPECT_TRUE(Pending().empty());
}

TEST_F(BattleInputFormationTest, TheArmyPanelFormsTheArmyUpAroundItsPoint)
{
    // Takes the last regular formation, whose square is the base plus the count minus one. It has
    // to lie on the first page, hence the check for fewer than 16.
    const int32_t nFormation = m_ArmyIDs.back();
    const int32_t nSquare =
        CFormationOrderPanel::ARMY_IDS.nSquareSpriteBase + static_cast<int32_t>(m_ArmyIDs.size()) - 1;
    ASSERT_LT(m_ArmyIDs.size(), 16u);
    Click(CDDModeBattle3DInput::ARMY_FORMATION_BUTTON_ID);
    EXPECT_TRUE(m_pInput->m_ArmyFormationPanel.m_bShown);
    EXPECT_TRUE(Shown(nSquare));
    Click(nSquare);
    EXPECT_FALSE(m_pInput->m_ArmyFormationPanel.m_bShown);
    ASSERT_EQ(Battle().m_PendingOrderList.GetCount(), 1);
    const COrderInformation& record = **Battle().m_PendingOrderList.begin();
    EXPECT_EQ(record.m_nDivNo, -1);
    EXPECT_EQ(record.GetOrder()->m_nType, CDDModeBattle3DInput::ARMY_FORMATION_ORDER);
    EXPECT_EQ(record.GetOrder()->m_nFormationID, nFormation);
    // The army forms up around its own position, so the point of the click has no part in the
    // record.
    EXPECT_EQ(record.GetOrder()->m_ptTarget, Battle().GetLocalArmy()->m_ptPosition);
    // At its step every division of the army's slots gets the slot's division formation.
    RunSteps(4);
    const CArmyFormation* pFormation =
        Battle().m_LocalHumanPlayerFormationSet.m_ArmyFormations.GetFormation(nFormation);
    ASSERT_NE(pFormation, nullptr);
    // Slot 0 belongs to division 0: the army formation names a division formation for each slot,
    // and the division's order carries it after the frames have run.
    EXPECT_EQ(Division(0).m_Order.m_nFormationID, pFormation->m_anSlotValueA[0]);
    // A playback makes no record from the panels.
    Battle().m_BattleInfo.m_bPlayReplay = 1;
    Click(CDDModeBattle3DInput::ARMY_FORMATION_BUTTON_ID);
    EXPECT_FALSE(m_pInput->m_ArmyFormationPanel.m_bShown);
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}

TEST_F(BattleInputTest, APortraitClickSelectsItsDivisionAloneOrWithCtrlAddsAndAgainDeselects)
{
    // The key flags go with both the press and the release, because a portrait click is judged
    // with the modifiers that came in the messages.
    const auto clickPortrait = [&](int32_t nSpriteID, WPARAM wKeys)
    {
        m_Picker.bSprite = true;
        m_Picker.sprite.nID = nSpriteID;
        m_Picker.sprite.dwFlags = RENDER_FLAG_OVERLAY;
        Press(WM_LBUTTONDOWN, CPoint2i(200, 700), wKeys);
        Send(WM_LBUTTONUP, wKeys, MAKELPARAM(200, 700));
        m_Picker.bSprite = false;
    };
    // Starts from a division other than the one clicked, so the result shows that a plain click
    // replaces the selection and does not add to it.
    m_pInput->SelectDivision(4, true, true);
    const CPoint2i before = m_pInput->GetCameraTarget();
    clickPortrait(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST + 2, 0);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    EXPECT_NE(m_pInput->GetCameraTarget(), before) << "the camera goes to the division chosen alone";
    // Taken after the camera has moved to division 2, as the mark against which the Ctrl click
    // must leave it still.
    const CPoint2i atTwo = m_pInput->GetCameraTarget();
    // Ctrl adds without moving the camera; the dead marker stands for its portrait.
    clickPortrait(CDDModeBattle3DInput::DEAD_MARKER_FIRST + 3, MK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(m_pInput->GetCameraTarget(), atTwo);
    // The portrait of a selected division deselects it.
    clickPortrait(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST + 3, MK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(Pending().empty()) << "choosing is no order";
    // A playback lets nobody choose by portrait.
    Battle().m_BattleInfo.m_bPlayReplay = 1;
    // Division 5 is not selected, so either selecting it or replacing the present choice would
    // show in the result.
    clickPortrait(CDDModeBattle3DInput::PORTRAIT_SPRITE_FIRST + 5, 0);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    Battle().m_BattleInfo.m_bPlayReplay = 0;
}
