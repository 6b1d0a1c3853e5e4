// The main menu: six buttons that slide up from the bottom edge one after the other, the version
// and notice texts, and the menu music. Choosing a button slides the buttons down again and, once
// all are off the screen, carries out the item. This is the part every edition's menu shares; the
// edition's menu builds the screen and moves the buttons.
//
// An item whose screen or dialog is not part of the program is greyed out and chosen by nothing,
// so the menu never leads to a screen that cannot be built.
#pragma once

#include "frontend/MenuInfo.h"
#include "shell/DDMode.h"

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
// Buttons rest below this line and leave through the bottom edge.
constexpr int32_t MENU_BUTTON_X = 290;
constexpr int32_t MENU_BUTTON_TOP = 419;
constexpr int32_t MENU_BUTTON_OUT_Y = 768;
constexpr int32_t MENU_BUTTON_STEP = 55;        // pixels per frame
constexpr DWORD MENU_BUTTON_STAGGER_MS = 200;   // between two buttons
constexpr int32_t MENU_BUTTON_IMAGE_SET = 5;
constexpr int32_t MENU_MUSIC_SOUND_ID = 40;
constexpr int32_t MENU_FORMATION_FILE_ID = 3727;
// Scene ids of the version texts.
constexpr int32_t MENU_TEXT_ANCHOR = 14;
constexpr int32_t MENU_TEXT_NOTICE = 15;
constexpr int32_t MENU_TEXT_VERSION = 16;

class CDDModeMenu : public CDDMode
{
public:
    explicit CDDModeMenu(CDDInterModeData* pRecord);
    ~CDDModeMenu() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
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
    // Whether the program has the screen or dialog the item leads to.
    static bool IsItemAvailable(int32_t nItem);
    // The item of a button (0-5), MENU_ITEM_NONE for others.
    static int32_t GetButtonItem(int32_t nButton);

    DWORD m_dwSlideStartTime = 0;
    BYTE m_bSlidingIn = 1;
    int32_t m_nChosenItem = MENU_ITEM_NONE;
    BYTE m_bFinishSoundPlayed = 0;
    int32_t m_nHoveredButton = MENU_NO_BUTTON;
    BYTE m_bCtrlDown = 0;
    BYTE m_bShiftDown = 0;
    char m_szEntry[9] = {};
    int32_t m_nQuickBattleMap = -1;
    CMenuInfo m_MenuInfo;

protected:
    void SelectItem(int32_t nItem);
    // Carries out the item: a mode change, or nothing for items without a screen.
    void CarryOutItem(int32_t nItem);
    // Stores the edition's version text in the options, writes the options file and shows the
    // version and notice texts at the bottom right.
    void CreateVersionTexts();
    void SlideIn();
    void DeleteScene();
};

// The version text of the edition in force: "v 1.1", "v 1.0" or "v 1.21".
const char16_t* MENU_GetVersionText();
