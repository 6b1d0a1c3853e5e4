// The Esc menu: a panel slides down from the top, the entries (load, save, options, main menu)
// slide in from the right and a return tab comes into view at the right edge. An entry slides the
// menu away and opens its dialog as a child, after which the menu comes back; the main menu asks
// first. The menu never changes the mode itself: the mode's Esc-menu closing reads what it
// recorded (CEscMenuResult).
#pragma once

#include "shell/DDMode.h"
#include "ui/DDDialog.h"

class CDDDlgEscMenu : public CDDDialog, public CEscMenuResult
{
public:
    // The chosen entry.
    static constexpr int32_t SELECT_NONE = -1;
    static constexpr int32_t SELECT_SAVE = 0;
    static constexpr int32_t SELECT_LOAD = 1;
    static constexpr int32_t SELECT_OPTIONS = 2;
    static constexpr int32_t SELECT_CLOSE = 3;
    static constexpr int32_t SELECT_MAIN_MENU = 4;
    static constexpr int32_t SELECT_RETURN = 5;

    CDDDlgEscMenu(bool bSaveAllowed, bool bLoadAllowed, void* pOwner);
    ~CDDDlgEscMenu() override;

    HRESULT UpdateRollover() override;
    // One frame of the menu's movement.
    virtual void UpdateAnimation() = 0;

    bool WantsMainMenu() const override { return m_bReturnToMainMenu != 0; }
    CDDInterModeDataObj* TakeLoadedCampaign() override;
    CDDInterModeDataObj* TakeLoadedMission() override;

    BYTE m_bReturnToMainMenu = 0;
    BYTE m_bFinishSoundPlayed = 0;
    int32_t m_nLoadKind = 1;
    DWORD m_dwStateTime = 0;
    DWORD m_dwTabTime = 0;
    BYTE m_bOpening = 1;
    int32_t m_nSelection = SELECT_NONE;
    void* m_pOwner = nullptr;
    CDDInterModeDataObj* m_pLoadedGame = nullptr;
    CDDInterModeDataObj* m_pLoadedMission = nullptr;
    BYTE m_bSaveAllowed = 0;
    BYTE m_bLoadAllowed = 0;
    CPoint2i m_ptPanel;
    CPoint2i m_ptFirstEntry;
    BYTE m_bShown = 0;

protected:
    void ResetStateTime();
};

// The menu of the Cirn, Bexa and Dolv editions.
class CDDDlgEscMenuBexa : public CDDDlgEscMenu
{
public:
    static constexpr int32_t PANEL_ID = 0;
    static constexpr int32_t TAB_ID = 1;
    static constexpr int32_t SAVE_ID = 2;
    static constexpr int32_t LOAD_ID = 3;
    static constexpr int32_t OPTIONS_ID = 4;
    static constexpr int32_t MAIN_MENU_ID = 5;
    static constexpr int32_t CONTEXT_BATTLE = 4;
    static constexpr int32_t SLIDE_MS = 700;
    static constexpr int32_t ENTRY_STEP = 75;

    CDDDlgEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext);

    HRESULT Init() override;
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void UpdateAnimation() override;
    // Every existing entry stands at or beyond the right edge.
    bool AreEntriesOffScreen() const;
    // The screen's width the menu works with: the display's in a battle, else 1024.
    int32_t GetScreenWidth() const;
    // The index of the main-menu question's text.
    static int32_t GetMainMenuQuestionIndex();

    BYTE m_bSlidePanel = 1;
    BYTE m_bSlideIn = 1;
    void* m_pCampaignData = nullptr;
    int32_t m_nContext = 0;
    int32_t m_nEntriesRestX = 0;

private:
    bool IsEntryAllowed(int32_t nID) const;
    void CarryOutSelection();
    void AskMainMenu();
    void MoveEntries(bool bIn, int32_t nElapsed);
};

// The Esc-menu builder of the mode framework for the Cirn, Bexa and Dolv editions' menu; the
// screen layers register it (GAME_RegisterEscMenuClass) under "CDDDlgEscMenuBexa".
CDDDialog* DLG_BuildEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind);
