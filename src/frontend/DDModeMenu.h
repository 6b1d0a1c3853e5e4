// The main menu: six buttons that come in one after the other, the version and notice texts, and
// the menu music. Choosing a button sends the buttons away again and, once all are gone, carries
// out the item: a mode change or a dialog (options). This is the part every edition's menu
// shares; the edition's menu builds the screen and moves its buttons.
//
// The Bexa-family and Yarv menus share one layout idea, a stack of six plain sprites that slide up
// from the bottom edge, with the battle-map prompt (Ctrl+L) and the replay picker (Ctrl+R); that
// machinery lives here too, driven by the edition's SStackedMenuLayout. The Jusk menu slides a
// panel of command buttons in from the left and uses only the shared message handling.
//
// An item, key or dialog result whose screen or dialog is not part of the program does nothing
// (greyed buttons, a log line for keys), so the menu never leads to a screen that cannot be built.
#pragma once

#include "frontend/MenuInfo.h"
#include "shell/DDMode.h"

#include <vector>

class CDDDlgFileSelection;
class CDDDlgUserInput;
class CDDDlgLoadGame;

// The menu items (m_nChosenItem).
constexpr int32_t MENU_ITEM_NONE = -1;
constexpr int32_t MENU_ITEM_NEW_CAMPAIGN = 0;
constexpr int32_t MENU_ITEM_LOAD = 1;
constexpr int32_t MENU_ITEM_OPTIONS = 2;
constexpr int32_t MENU_ITEM_CREDITS = 4;
constexpr int32_t MENU_ITEM_EXIT = 6;
constexpr int32_t MENU_ITEM_MULTIPLAYER = 7;

constexpr int32_t MENU_BUTTON_COUNT = 6;
constexpr int32_t MENU_NO_BUTTON = 6;
// Buttons of the stacked menus rest below this line and leave through the bottom edge.
constexpr int32_t MENU_BUTTON_X = 290;
constexpr int32_t MENU_BUTTON_TOP = 419;
constexpr int32_t MENU_BUTTON_OUT_Y = 768;
constexpr int32_t MENU_BUTTON_STEP = 55;      // pixels per frame
constexpr DWORD MENU_BUTTON_STAGGER_MS = 200; // between two buttons
constexpr int32_t MENU_BUTTON_IMAGE_SET = 5;
constexpr int32_t MENU_MUSIC_SOUND_ID = 40;
constexpr int32_t MENU_HOVER_SOUND_ID = 21;
constexpr int32_t MENU_FORMATION_FILE_ID = 3727;
// Scene ids of the version texts.
constexpr int32_t MENU_TEXT_ANCHOR = 14;
constexpr int32_t MENU_TEXT_NOTICE = 15;
constexpr int32_t MENU_TEXT_VERSION = 16;
// The battle-map prompt takes at most eight characters (m_szEntry holds the terminator too).
constexpr int32_t MENU_ENTRY_SIZE = 9;

// What tells the Bexa-family and Yarv menus apart.
struct SStackedMenuLayout
{
    int32_t nButtonX = MENU_BUTTON_X;
    CPoint2i labelAtRest;
    CPoint2i labelPressed;
    const char* apLabelTags[MENU_BUTTON_COUNT] = {};
    // Button i rests at nRestTop + i x (cell height - nRestOverlap).
    int32_t nRestTop = MENU_BUTTON_TOP;
    int32_t nRestOverlap = 0;
    // The battle-map prompt: its text tag, its entry-bar picture (under the edition's root
    // folder, or a path of its own) and the screen a confirmed number leads to.
    const char* pPromptTag = nullptr;
    const char* pEntryBarImage = nullptr;
    bool bEntryBarUnderEditionRoot = true;
    int32_t nPromptMode = 0;
    // W leads into a world-map game.
    bool bWorldMapKey = false;
    // T leads into the tournament.
    bool bTournamentKey = false;
    // Ctrl+S asks for the mission a mission series begins at (an empty entry: the first), then opens
    // its debriefing.
    bool bMissionKey = false;
};

class CDDModeMenu : public CDDMode
{
public:
    explicit CDDModeMenu(CDDInterModeData* pRecord);
    ~CDDModeMenu() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    // The stacked menus' own handling first (see HandleStackedMessage), then hover (command buttons
    // only), clicks on buttons, Ctrl and Shift, M for multiplayer.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // Options closed: the buttons come back. The prompt and the replay picker of the stacked menus:
    // their results. Ctrl and Shift count as released afterwards (the dialog may have had the
    // key-up).
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    // The load dialog closed: a chosen game opens on the world map, else the buttons come back.
    void CloseLoadDialog(CDDDlgLoadGame& dialog);
    int32_t HandleEscMenuClosing(CDDDialog* pEscMenu) override;
    void Release() override;
    // Makes every base army formation's slots name division formations the set has, and writes
    // the set back; false when the file could not be read or written.
    virtual bool UpdateFormationSetFile();
    // Moves the buttons one frame; carries out the chosen item once they have arrived or left.
    virtual void StepMenuButtons() = 0;

    // Each starts the slide-out towards its item; an item that is not available is ignored.
    void SelectNewCampaign() { SelectItem(MENU_ITEM_NEW_CAMPAIGN); }
    void SelectLoad() { SelectItem(MENU_ITEM_LOAD); }
    void SelectOptions() { SelectItem(MENU_ITEM_OPTIONS); }
    void SelectCredits() { SelectItem(MENU_ITEM_CREDITS); }
    void SelectExit() { SelectItem(MENU_ITEM_EXIT); }
    void SelectMultiplayer() { SelectItem(MENU_ITEM_MULTIPLAYER); }

    bool AreButtonsOut() const;
    // Stacked menus: every existing button at or above its rest height.
    bool AreButtonsInPlace() const;
    int32_t GetButtonCellHeight() const;
    // Whether the program has the screen or dialog the item leads to.
    static bool IsItemAvailable(int32_t nItem);
    // Whether the program holds the screen the edition builds for the mode number.
    static bool IsModeAvailable(int32_t nMode);
    // The item of a button (0-5), MENU_ITEM_NONE for others.
    static int32_t GetButtonItem(int32_t nButton);

    DWORD m_dwSlideStartTime = 0;
    BYTE m_bSlidingIn = 1;
    int32_t m_nChosenItem = MENU_ITEM_NONE;
    BYTE m_bFinishSoundPlayed = 0;
    int32_t m_nHoveredButton = MENU_NO_BUTTON;
    BYTE m_bCtrlDown = 0;
    BYTE m_bShiftDown = 0;
    char m_szEntry[MENU_ENTRY_SIZE] = {};
    int32_t m_nQuickBattleMap = -1;
    // The screen the open number prompt leads to.
    int32_t m_nPromptMode = -1;
    CMenuInfo m_MenuInfo;

protected:
    // The edition's options dialog, opened when the options item is carried out.
    virtual CDDDialog* NewOptionsDialog() = 0;

    void SelectItem(int32_t nItem);
    // Carries out the item: a mode change or the options dialog; nothing for items without one.
    void CarryOutItem(int32_t nItem);
    // Stores the edition's version text in the options, writes the options file and shows the
    // version and notice texts at the bottom right.
    void CreateVersionTexts();
    // The entry work every menu shares after its scene: the network handler, the host list, the
    // version texts, the formation set and the slide's start time.
    void FinishInit();
    void SlideIn();
    void DeleteScene();

    // The stacked menus (m_pStack set by the edition's constructor).
    int32_t GetButtonRestY(int32_t nButton) const;
    // The scene with its background, image set 5 and the six buttons below the screen, each with
    // its label (greyed when its item is not available); false without the background.
    bool CreateStackedScene();
    // The menu music, the shared entry work and the pointer; returns Init's result.
    int32_t FinishStackedInit();
    void StepStackedButtons();
    // The stacked menus' own message handling; true when the message must go no further (a key
    // or click while the buttons move), with the result to return.
    bool HandleStackedMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& nResult);
    // Steps a title animation's frame index (which lives as long as the process): one entry on
    // every second frame, the last entry held for 80 frames, then back to the first.
    void StepTitle(int32_t& nIndex);
    // Shows a title frame on a title sprite (null: nothing).
    static void ShowTitleFrame(CDDSprite* pSprite, int32_t nFrame);

    const SStackedMenuLayout* m_pStack = nullptr;
    // The title animation of the stacked menus (the Jusk menu has none).
    int32_t m_nTitleFrameCount = 0;
    std::vector<int32_t> m_aTitleFrames;
    int32_t m_nTitleHoldCount = 0;

private:
    void ShowButtonLooks(CDDSprite* pHit, int32_t nColumn, const CPoint2i& labelOffset);
    void HoverCommandButtons(const CPoint2i& point);
    // The number prompt, whose confirmed number leads to the mode: a battle map's number (the quick
    // battle) or a mission's (the debriefing that begins a mission series).
    void OpenBattleMapPrompt(int32_t nMode);
    void OpenReplayPicker();
    void EnterWorldMap();
    void EnterTournament();
    // The debriefing's payload of a new mission series (null without a start list).
    CDDInterModeDataObj* NewMissionSeries() const;
    void CloseBattleMapPrompt(const CDDDlgUserInput& prompt);
    // The message that the typed battle cannot be built; the menu stays.
    void ShowQuickBattleRefusal(const char* pTag);
    void CloseReplayPicker(const CDDDlgFileSelection& picker);
};

// The version text of the edition in force: "v 1.1", "v 1.0" or "v 1.21".
const char16_t* MENU_GetVersionText();
