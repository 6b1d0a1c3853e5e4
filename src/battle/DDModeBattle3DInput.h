// The player's command of the battle on the battle screen: the window messages and the keyboard,
// both mouse buttons, the selection of divisions (click, box, hot key), the order requests they
// fill, the special abilities' sub-menu and range ring, the destination marker, and the camera
// (keys, screen edges, middle drag, wheel, bookmarks, restriction). Every command reaches the
// battle as an order record through CPlayerOrders; during a playback order input is ignored while
// the camera, the selection for viewing and the speed keys still work.
//
// What lies under the cursor comes from a picker, so that tests give the handlers their own scene.
#pragma once

#include "battle/DivisionSelection.h"
#include "battle/FormationOrderPanel.h"
#include "battle/PlayerOrders.h"
#include "foundation/Edition.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "platform/WinWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class C3DScrollScene;
class CDDImageSet;
class CBattle;
class CDivision;
class CMeshInst;
class CTerrain;
class CUnit;

// What the handlers need of the screen that holds them.
class CBattleInputHost
{
public:
    virtual ~CBattleInputHost() = default;
    virtual CBattle* GetInputBattle() const = 0;
    // Null: the camera and the sprites are left alone.
    virtual C3DScrollScene* GetInputScene() const = 0;
    // The last mouse position of the screen, in screen pixels.
    virtual CPoint2i GetMousePoint() const = 0;
    virtual int32_t GetStepsPerPass() const = 0;
    virtual void SetStepsPerPass(int32_t nSteps) = 0;
    virtual DWORD GetStepInterval() const = 0;
    virtual void SetStepInterval(DWORD dwInterval) = 0;
    virtual void PlayBattleSound(int32_t nSoundID) = 0;
    virtual void SetCursorStyle(int32_t nStyle) = 0;
    // Asks the player before a retreat; false when no question can be asked (the retreat then
    // goes at the button's release).
    virtual bool AskRetreat() { return false; }
    // The panel's menu button: the Esc menu.
    virtual void OpenMenu() {}
    // Ctrl with the right button at a soldier or a portrait: the panel of the soldier's division.
    virtual void OpenDivisionInfo(CUnit* pUnit) = 0;
    // F1 and the panel's help button: the battle's help pages.
    virtual void OpenHelp() = 0;
    // The Pause key outside a network battle: the battle stands still until a key or a click.
    virtual void OpenPauseDialog() = 0;
    // 'I': the icons over the generals' portraits shown or hidden.
    virtual void ShowPortraitIcons(bool bShow) = 0;
    // '\': the morale balance bar goes and comes back with the order panels.
    virtual void ShowMoraleBalanceBar(bool bShow) = 0;
    // The camera-views button: the army overview view of the battle's start, taken afresh.
    virtual void ShowArmyOverviewView() {}
};

// A sprite under the cursor: its id (-1 for none given) and render flags.
struct SPickedSprite
{
    int32_t nID = -1;
    DWORD dwFlags = 0;
};

// What lies under a screen point.
class CBattlePicker
{
public:
    virtual ~CBattlePicker() = default;
    // The battlefield point of the ground under the point.
    virtual CPoint2i GetGroundPoint(CPoint2i ptScreen) = 0;
    // The id of the billboard under the point; -1 when none.
    virtual int32_t GetBillboardID(CPoint2i ptScreen) = 0;
    // The topmost visible sprite under the point; false when none.
    virtual bool GetSpriteAt(CPoint2i ptScreen, SPickedSprite& sprite) = 0;
    // Whether the unit lies inside the selection box dragged on the screen.
    virtual bool IsUnitInBox(const CUnit& unit, const CRect2i& rcBox) = 0;
    // The battlefield point of a point of the minimap; false when the point is not on it.
    virtual bool GetMiniMapFieldPoint(CPoint2i ptScreen, CPoint2i& ptField) = 0;
};

// The picker of the battle screen's own scene.
class CScenePicker : public CBattlePicker
{
public:
    explicit CScenePicker(C3DScrollScene* pScene) : m_pScene(pScene) {}
    CPoint2i GetGroundPoint(CPoint2i ptScreen) override;
    int32_t GetBillboardID(CPoint2i ptScreen) override;
    bool GetSpriteAt(CPoint2i ptScreen, SPickedSprite& sprite) override;
    bool IsUnitInBox(const CUnit& unit, const CRect2i& rcBox) override;
    bool GetMiniMapFieldPoint(CPoint2i ptScreen, CPoint2i& ptField) override;

private:
    C3DScrollScene* m_pScene = nullptr; // not owned
};

// A camera view kept under a number key.
struct SCameraView
{
    CPoint2i ptTarget{0, 0};
    int32_t nDistance = 0;
    COrientation orientation;
};

class CDDModeBattle3DInput
{
public:
    // --- Ids and values of the screen ---
    static constexpr int32_t HOT_KEY_COUNT = 12;
    static constexpr int32_t CAMERA_VIEW_COUNT = 8;
    static constexpr int32_t UNIT_BILLBOARD_LIMIT = 20000;
    static constexpr int32_t MINIMAP_SPRITE_ID = 301;
    static constexpr int32_t END_BUTTON_ID = 4;
    static constexpr int32_t ABILITY_ITEM_BASE = 22356;
    static constexpr int32_t ABILITY_ITEM_FIRST = 22357;
    static constexpr int32_t ABILITY_ITEM_LAST = 22373;
    // The items that share the menu's look, the stance items among them.
    static constexpr int32_t ABILITY_ITEM_LAST_SHARED = 22378;
    static constexpr int32_t ABILITY_BUTTON_ID = 132;
    // The items' two looks: opening to the left of the button, or to its right.
    static constexpr int32_t SUBMENU_LEFT_SET_ID = 854;
    static constexpr int32_t SUBMENU_RIGHT_SET_ID = 855;
    static constexpr int32_t ABILITY_ITEM_HEIGHT = 21;
    static constexpr int32_t ABILITY_MENU_OFFSET = 154;
    static constexpr DWORD ABILITY_MENU_MASK = 0x183FF;
    static constexpr int32_t ABILITY_RING_FIRST_ID = 80007;
    static constexpr int32_t ABILITY_RING_MAX = 36;
    static constexpr int32_t DEST_MARKER_TOP_ID = 45113;
    static constexpr int32_t DEST_MARKER_BOTTOM_ID = 45114;
    static constexpr int32_t WIND_MARKER_TOP_ID = 45115;
    static constexpr int32_t WIND_MARKER_BOTTOM_ID = 45116;
    static constexpr int32_t MARKER_LIFT = 20;
    // Cursor state bits: a selection, a target being dragged, an enemy under the cursor, an enemy
    // aimed at by a right press.
    static constexpr DWORD CURSOR_FLAG_SELECTION = 0x1;
    static constexpr DWORD CURSOR_FLAG_DRAG = 0x2;
    static constexpr DWORD CURSOR_FLAG_TARGET = 0x4;
    static constexpr DWORD CURSOR_FLAG_ENEMY = 0x8;
    static constexpr DWORD CURSOR_FLAG_HUD = 0x10;
    // The mouse at an edge or corner of the screen: top, top-left, left, bottom-left, bottom,
    // bottom-right, right, top-right.
    static constexpr DWORD CURSOR_FLAG_EDGE_TOP = 0x20;
    static constexpr DWORD CURSOR_FLAG_EDGE_TOPLEFT = 0x40;
    static constexpr DWORD CURSOR_FLAG_EDGE_LEFT = 0x80;
    static constexpr DWORD CURSOR_FLAG_EDGE_BOTTOMLEFT = 0x100;
    static constexpr DWORD CURSOR_FLAG_EDGE_BOTTOM = 0x200;
    static constexpr DWORD CURSOR_FLAG_EDGE_BOTTOMRIGHT = 0x400;
    static constexpr DWORD CURSOR_FLAG_EDGE_RIGHT = 0x800;
    static constexpr DWORD CURSOR_FLAG_EDGE_TOPRIGHT = 0x1000;
    static constexpr DWORD CURSOR_FLAG_EDGES = 0x1FE0;
    // The step interval's limits and step in milliseconds.
    static constexpr DWORD MIN_STEP_INTERVAL = 20;
    static constexpr DWORD MAX_STEP_INTERVAL = 150;
    static constexpr DWORD STEP_INTERVAL_STEP = 10;
    // The battle cries of the order keys.
    static constexpr int32_t SOUND_CHARGE = 25;
    static constexpr int32_t SOUND_REGROUP = 26;
    static constexpr int32_t SOUND_ATTACK = 27;
    static constexpr int32_t SOUND_STAND = 28;
    static constexpr int32_t SOUND_DEFEND = 29;
    static constexpr int32_t SOUND_RETREAT = 30;
    static constexpr int32_t SOUND_MOVE = 31;
    // Stances (action types) of the stance keys.
    static constexpr int32_t STANCE_AGGRESSIVE = 0x2;
    static constexpr int32_t STANCE_DEFENSIVE = 0x200;
    static constexpr int32_t STANCE_HOLD = 0x80;

    CDDModeBattle3DInput(CBattleInputHost& host, CBattlePicker& picker);

    // Fills the hot keys with the local army's divisions, the camera's distance copies, the
    // default bookmarks; after the scene is built.
    void Init();
    // A window message; true when the battle screen took it (the base's handling runs anyway).
    bool HandleMessage(UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The Esc key's battle chain: cancels a waiting order, hides the target markers, closes the
    // ability menu, hides the range ring or closes an open formation panel; false when there is nothing to cancel (the
    // Esc menu's turn).
    bool HandleEscKey();
    // The player confirmed the retreat question: every selected division retreats to a point of
    // its own.
    void IssueConfirmedRetreat();

    // --- Keyboard (DDModeBattle3DInput.cpp) ---
    void OnKeyDown(WPARAM wParam);
    void OnKeyUp(WPARAM wParam);
    void OnChar(WPARAM wParam);
    void OnMouseWheel(WPARAM wParam);
    // The hot key k (0..11): its division alone, the camera over it; with Ctrl seen added.
    void SelectHotKey(int32_t k);
    // The camera distance change of a wheel message.
    static int32_t GetWheelZoomDelta(WPARAM wParam);

    // --- Mouse (DDModeBattle3DMouse.cpp) ---
    void OnMouseMove(WPARAM wParam);
    void OnLButtonDown(WPARAM wParam);
    void OnLButtonUp(WPARAM wParam);
    void OnRButtonDown(WPARAM wParam);
    void OnShiftRButtonDown(WPARAM wParam);
    void OnRButtonUp(WPARAM wParam);
    // A right click with nothing to order: the camera looks at the ground clicked.
    void CentreViewAtClick();
    // The unit of a billboard id (army x 2000 + division x 80 + battalion x 20 + unit); null for
    // another id or a unit that is gone.
    CUnit* FindUnitOfBillboard(int32_t nID) const;
    // The structure with the highest top at the battlefield point; null on open ground.
    CTerrain* FindStructureAt(CPoint2i ptField) const;
    // The point itself, or, when the structure there is a wall, the point of the wall's footprint
    // nearest to it.
    CPoint2i SnapToWallOutline(CPoint2i ptField) const;
    // A division order button (123 to 132) pressed with a selection: its order waits for a target,
    // waits for the release (regroup, retreat, formation) or is issued at once (stop).
    void PressDivisionButton(int32_t nButtonID);
    // The portraits of the player's divisions (149 + n) and their wounded (250 + n) and dead
    // (275 + n) markers: a press selects or deselects division n.
    static constexpr int32_t PORTRAIT_SPRITE_FIRST = 149;
    static constexpr int32_t WOUNDED_MARKER_FIRST = 250;
    static constexpr int32_t DEAD_MARKER_FIRST = 275;
    static constexpr int32_t PORTRAIT_SPAN = 25;
    // The reinforcements' arrows on the minimap (20314 + division number).
    static constexpr int32_t REINFORCEMENT_MARKER_FIRST = 20314;
    // The division of a portrait or marker sprite; -1 for another sprite.
    static int32_t GetPortraitDivision(int32_t nSpriteID);
    void PressPortrait(int32_t nSpriteID, WPARAM wParam);
    static void DecodeUnitBillboardId(int32_t nID, int32_t& nArmy, int32_t& nDivNo, int32_t& nBattNo, int32_t& nUnitNo);

    // --- Selection and orders ---
    void SelectDivision(int32_t nDivNo, bool bSelect, bool bExclusive);
    void DeselectAllDivisions();
    void IssueDivisionOrders(bool bKeepLayout);
    void CancelDivOrderRequest();
    // The local army's or the friendly army's army-wide request given up.
    void CancelArmyOrderRequest();
    void CancelFriendArmyOrderRequest();
    // The army-wide request with the flag set, the local army's first; null when neither has it.
    COrderRequest* FindArmyRequest(BYTE COrderRequest::*pFlag);
    // The release of an army-wide request's facing drag: the facing toward the cursor, then issued.
    void FinishArmyFacingDrag(COrderRequest& request);
    // The division request's target and facing without a drag, then issued at once.
    void IssueAtTarget(CPoint2i ptTarget, int32_t nType, int32_t nActionType, bool bKeepLayout);
    // An order key: arms an order that waits for a target, or issues one at once.
    void ArmOrder(int32_t nType, int32_t nSound);
    void IssueAtOnce(int32_t nType, int32_t nSound, bool bPerDivision, bool bStayInPlace);
    void IssueStanceOrders(int32_t nStance);
    // 'Y': the waiting order at the selected divisions' own place.
    void IssueWaitingOrderInPlace();

    // --- Order panels (DDModeBattle3DPanels.cpp) ---
    void RefreshOrderPanels();
    void ShowArmyOrderButtons();
    void HideArmyOrderButtons();
    void ShowDivisionOrderButtons();
    void HideDivisionOrderButtons();
    // The stance button of the stance the selected divisions share lights; none when they differ.
    void HighlightStanceButton();
    int32_t GetSelectionStance() const;
    // The special-abilities button: one selected division whose general has a skill ready.
    bool IsAbilityButtonShown() const;
    // '\': the panels off, or on again as the selection asks.
    void ToggleHudPanels();
    bool AreHudPanelsOn() const { return m_bHudPanelsOn; }

    // --- Camera and cursor (DDModeBattle3DCamera.cpp) ---
    // The per-pass work: the cursor follows the state, the camera the keys and the edges.
    void OnPass(DWORD dwNow);
    // The mouse's edge and corner bits of the cursor state.
    void UpdateScrollEdgeFlags();
    // The target bits from the soldier under the cursor, and the selection bits from the selection.
    void UpdateTargetCursorFlags();
    // The cursor chosen for the state, which becomes the state it was chosen for.
    void UpdateCursorStyle();
    // The cursor of the state: the first of its bits, in the cursor table's order; -1 leaves it.
    static int32_t GetCursorStyleForFlags(DWORD dwFlags);
    void ProcessCameraKeys(DWORD dwNow);
    void DragCamera();
    bool IsCameraTargetAllowed(CPoint2i point, bool bScreenPoint);
    void StoreCameraView(int32_t nSlot);
    void RecallCameraView(int32_t nSlot);
    void ResetCameraViews();
    float GetDefaultCameraDistance() const;
    // The camera looks at the battlefield point (its own coordinates).
    void CentreOnField(CPoint2i ptField);
    // The scene's camera target in battlefield coordinates.
    CPoint2i GetCameraTarget() const;
    // The camera buttons: the five zoom steps (137 to 141) and the four compass views (142 to 145)
    // act at the release of the one pressed; the camera-views button shows the army overview.
    static constexpr int32_t CAMERA_BUTTON_FIRST = 137;
    static constexpr int32_t CAMERA_BUTTON_LAST = 145;
    static constexpr int32_t COMPASS_BUTTON_FIRST = 142;
    static constexpr int32_t CAMERA_VIEWS_BUTTON_ID = 22344;
    // A press on a camera button or the camera-views button lights it; false for another sprite.
    bool PressCameraButton(int32_t nSpriteID);
    void OnCameraButton();
    void OnResetCameraButton();

    // --- Sub-menus, abilities and markers (DDModeBattle3DAbilities.cpp) ---
    // The ability items (22356 + k) the general's ability bits list, in ascending k.
    static std::vector<int32_t> CollectAbilityItems(DWORD dwAbilityFlags);
    // Where the menu of n items beside a button at (x, y) starts, with the field view's bottom;
    // the x of the first item's corner moves toward the button by the edition's step.
    static CPoint2i GetSubOrderMenuPosition(CPoint2i ptButton, int32_t nItems, int32_t nFieldBottom);
    static int32_t GetSubOrderMenuShift(EEdition edition);
    // Shows the ability items of the first selected division's general beside the button, or hides
    // every item.
    void ShowSubOrderMenu(bool bShow, int32_t nButtonID);
    // The items' look of the side (loaded into the scene once).
    static CDDImageSet* GetSubmenuImageSet(C3DScrollScene& scene, bool bRight);
    // Every item of the menus takes the look of the side.
    void SetSubOrderMenuSide(bool bRight);
    // Closes the ability sub-menu unless the click keeps it.
    void HideOrderSubMenus(bool bKeep);
    // The ability menu is open, or an ability taken from it waits for its direction.
    bool IsSpecialAbilityChoiceOpen() const { return m_bSubOrderMenuShown || m_bAbilityDirectionMode; }
    // Closes the ability menu and gives up the ability taken from it.
    void CloseSpecialAbilityChoice();
    // The screen area above the HUD bar ends this far above the screen's bottom.
    static constexpr int32_t HUD_BAR_HEIGHT = 159;
    // The marker (the destination marker's or the wind arrow's top id) turns to look at the
    // battlefield point.
    void TurnMarkerToward(int32_t nMarkerID, CPoint2i ptField);
    // The wind's direction arrow: shown under the cursor, or hidden (which ends the direction mode).
    void ShowAbilityDirectionArrow(bool bShow);
    // The wind's arrow on the ground under the cursor.
    void PlaceAbilityDirectionArrow();
    // The billboards of a range ring of the radius (at most 36) and their type for the ability.
    static int32_t GetAbilityRingCount(int32_t nRadius);
    static int32_t GetAbilityRingType(DWORD dwAbility);
    // The general of the division uses the ability at the point (wind: in the direction), as an
    // order record; false when the ability is not one to use.
    bool UseSpecialAbility(DWORD dwAbility, CDivision* pDivision, CPoint2i point, CVector2f direction);
    void ShowSpecialAbilityRadius(bool bShow, DWORD dwAbility, CPoint2i centre, int32_t nRadius);
    bool IsSpecialAbilitiesRadiusVisible() const { return m_bRingShown; }
    // Widens the ring toward its radius; per pass.
    void UpdateSpecialAbilitiesBillboards();
    void ShowDestinationMarker(bool bShow);
    // Both meshes of the marker (destination or wind arrow, by its top id) under the cursor, on the
    // ground there.
    void PlaceDestinationMarker(int32_t nMarkerID = DEST_MARKER_TOP_ID);

    // --- Formation-order panels (DDModeBattle3DFormationPanels.cpp) ---
    // The army order of a new army formation and the army formation button.
    static constexpr int32_t ARMY_FORMATION_ORDER = 10;
    static constexpr int32_t ARMY_FORMATION_BUTTON_ID = 12;
    void ShowArmyFormationPanel();
    void HideArmyFormationPanel();
    void ShowDivFormationPanel();
    // Also ends the division request's waiting formation order.
    void HideDivFormationPanel();
    // Turns to the page (wrapping); a panel of one page only shows.
    void ShowArmyFormationPage(int32_t nPage);
    void ShowDivFormationPage(int32_t nPage);
    // The army formation button pressed: the army panel opens for the army's formation order.
    void PressArmyFormationButton();
    // A chosen square: the army forms up around its point, or the selected divisions change
    // formation where they stand (the edition without a flag waits for a target instead).
    void ChooseArmyFormation(int32_t nFormationID);
    void ChooseDivFormation(int32_t nFormationID);
    CFormationOrderPanel m_ArmyFormationPanel{CFormationOrderPanel::ARMY_IDS};
    CFormationOrderPanel m_DivFormationPanel{CFormationOrderPanel::DIV_IDS};

    // --- Random events (DDModeBattle3DRandomEvents.cpp) ---
    // Every this many steps, while the switch is on, the player's army gets an order nobody gave.
    static constexpr int32_t RANDOM_EVENT_STEPS = 100;
    // The division order type of a division order button (123 to 131); -1 for another id.
    static int32_t GetDivOrderTypeForButton(int32_t nButtonID);
    // One event: a random order for the selected divisions (a drawn division that is not
    // selected makes none) or for the whole army, issued as the buttons issue theirs. The draws
    // come from the input's own generator, never from the battle's streams, so that a recorded
    // battle plays back to the same hash.
    void RunRandomEvent();
    // A number in [nLow, nHigh] from the events' generator.
    int32_t DrawEventNumber(int32_t nLow, int32_t nHigh);
    bool m_bRandomEventsOn = false;
    DWORD m_dwEventSeed = 1;

    // --- State (read by the screen and the tests) ---
    CPlayerOrders& GetOrders() { return m_Orders; }
    CDivisionSelection& GetSelection() { return m_Selection; }
    const std::vector<int32_t>& GetSelectedDivisions() const { return m_Selection.GetSelectedDivisions(); }
    bool IsPlayback() const;
    CBattle& GetBattle() const { return *m_Host.GetInputBattle(); }

    bool m_bFlaggedEdition = true;
    bool m_bCtrlDown = false;
    // Edge scrolling waits for the first mouse move: before it the position means nothing.
    bool m_bMouseSeen = false;
    bool m_bShiftDown = false;
    std::array<int32_t, HOT_KEY_COUNT> m_anDivHotKeys{};
    bool m_bCameraRestricted = false;
    bool m_bMiniMapShown = true;
    bool m_bAllUnitsVisible = true;
    bool m_bPortraitIconsShown = true;
    bool m_bHudPanelsOn = true;
    int32_t m_nMiddleDragX = -1000;
    int32_t m_nMiddleDragY = -1000;
    DWORD m_dwLastCameraKeyTime = 0;
    int32_t m_nScrollSpeed = 0;
    // Left, right, top, bottom.
    std::array<int32_t, 4> m_rcScrollEdges{1, 1023, 1, 767};
    float m_fMaxCameraDist = 95.0f;
    float m_fMinCameraDist = 80.0f;
    CPoint2i m_ptMiniMapDragStart{-1000, -1000};
    // The camera button pressed, handled at the release; -1 none.
    int32_t m_nPressedButtonID = -1;
    bool m_bFormationSquareClicked = false;
    DWORD m_nCursorFlags = 0;
    // The state the cursor was last chosen for; never a state, so the first pass chooses.
    DWORD m_nPrevCursorFlags = 0xFFFFFFFF;
    bool m_bDestMarkerShown = false;
    DWORD m_nHoveredAbility = 0;
    bool m_bSubOrderMenuShown = false;
    bool m_bAbilityDirectionMode = false;
    bool m_bAbilityDirectionClicked = false;
    // Where the press put the wind's arrow down (battlefield point).
    CPoint2i m_ptAbilityArrow{0, 0};
    std::array<SCameraView, CAMERA_VIEW_COUNT> m_aCameraViews{};
    // The dragged selection box in screen pixels; all zero: none.
    CRect2i m_rcSelection{0, 0, 0, 0};
    // The range ring.
    bool m_bRingShown = false;
    DWORD m_dwRingAbility = 0;
    CPoint2i m_ptRingCentre{0, 0};
    int32_t m_nRingRadius = 0;
    int32_t m_nRingCurrentRadius = 0;
    int32_t m_nRingCount = 0;

private:
    bool IsShiftHeld() const;
    bool IsCtrlHeld() const;
    C3DScrollScene* Scene() const { return m_Host.GetInputScene(); }
    CPoint2i Mouse() const { return m_Host.GetMousePoint(); }
    void SetCursorFlags(DWORD dwClear, DWORD dwSet) { m_nCursorFlags = (m_nCursorFlags & ~dwClear) | dwSet; }
    // The selection box: its end follows the mouse; the boxed divisions of the local army.
    void UpdateSelectionBox();
    void CollectBoxedDivisions(std::vector<int32_t>& boxed);
    void ShowMiniMap(bool bShow);
    void SetAllUnitsVisibility(bool bVisible);
    // The left press on the field while the division request waits for a target.
    void TakeTargetPress();
    // The left release that ends a facing drag.
    void FinishFacingDrag();
    void SetSelectionBox(const CRect2i& rc);
    void SetSpriteVisible(int32_t nID, bool bVisible);
    void ShowFormationPanel(CFormationOrderPanel& panel, bool bShow);
    void ShowFormationPage(CFormationOrderPanel& panel, int32_t nPage);
    // The press: a panel pressed outside its border closes; an entry of a page shown is marked.
    void PressFormationPanels(bool bSprite, int32_t nSpriteID);
    // The release over the marked entry turns the page or gives the square's formation (-1
    // otherwise); released elsewhere the panel closes.
    int32_t ReleaseFormationPanel(CFormationOrderPanel& panel, bool bSprite, int32_t nSpriteID);
    void ReleaseFormationPanels(bool bSprite, int32_t nSpriteID);

    CBattleInputHost& m_Host;
    CBattlePicker& m_Picker;
    CPlayerOrders m_Orders;
    CDivisionSelection m_Selection;
};
