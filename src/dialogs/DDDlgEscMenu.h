// The Esc menu: a panel slides down from the top, the entries (load, save, options, main menu)
// slide in from the right and a return tab comes into view at the right edge. An entry slides the
// menu away and opens its dialog as a child, after which the menu comes back; the main menu asks
// first. The menu never changes the mode itself: the mode's Esc-menu closing reads what it
// recorded (CEscMenuResult).
#pragma once

#include "shell/DDMode.h"
#include "ui/DDDialog.h"

#include <vector>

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
    // Acts on the chosen entry once the menu has moved out of the way: opens the options as a
    // child, records the main menu or closes; the entries without a dialog bring the menu back.
    void CarryOutSelection();
    // The options dialog of the menu's edition.
    virtual CDDDialog* MakeOptions() const = 0;
    // The save and load dialogs the save and load entries open.
    CDDDialog* MakeSaveDialog() const;
    CDDDialog* MakeLoadDialog() const;
    // A load dialog that closed with a game chosen: its record is taken (a mission's for load kind
    // 3, else a campaign's) and the menu closes. False for any other dialog.
    bool TakeLoadResult(CDDDialog* pChild);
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

    // An entry of the menu from the top: its sprite, label tag, label ids and when it starts to
    // slide in after the state change (ms).
    struct SEntry
    {
        int32_t nID;
        const char* pTag;
        int32_t nActiveLabelID;
        int32_t nInactiveLabelID;
        int32_t nStartMs;
    };

    HRESULT Init() override;
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void UpdateAnimation() override;
    // Every existing entry stands at or beyond the right edge.
    bool AreEntriesOffScreen() const;
    // The screen's width the menu works with: the display's in a battle, else 1024.
    int32_t GetScreenWidth() const;
    // The index of the main-menu question's text.
    int32_t GetMainMenuQuestionIndex() const;

    BYTE m_bSlidePanel = 1;
    BYTE m_bSlideIn = 1;
    void* m_pCampaignData = nullptr;
    int32_t m_nContext = 0;
    int32_t m_nEntriesRestX = 0;

protected:
    // For a variant: builds the base without running Init (the variant's constructor runs it).
    CDDDlgEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext, bool bInit);
    // The variant's entries, its first entry's point, its return tab's label, its main-menu
    // question and the options dialog it opens.
    virtual std::vector<SEntry> GetEntries() const;
    virtual CPoint2i GetFirstEntryPoint() const { return CPoint2i(362, 20); }
    virtual const char* GetTabLabelTag() const { return "LOCALTEXT_Bexa_BUTTON_LABEL_RETURN_TO_GAME"; }
    virtual const char* GetQuestionTag() const { return "LOCALTEXT_Bexa_ESCMENU_CONFIRM_RETURN_TO_MAIN_MENU"; }
    virtual CDDDialog* MakeQuestion(const CPoint2i& position) const;
    CDDDialog* MakeOptions() const override;

private:
    bool IsEntryAllowed(int32_t nID) const;
    void AskMainMenu();
    void MoveEntries(bool bIn, int32_t nElapsed);
    int32_t GetEntryStartMs(int32_t nID) const;
};

// The Yarv edition's menu: the Bexa menu with only the options and main-menu entries.
class CDDDlgEscMenuYarv : public CDDDlgEscMenuBexa
{
public:
    CDDDlgEscMenuYarv(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext);

protected:
    std::vector<SEntry> GetEntries() const override;
    CPoint2i GetFirstEntryPoint() const override { return CPoint2i(362, 189); }
    const char* GetTabLabelTag() const override { return "LOCALTEXT_Yarv_BUTTON_LABEL_RETURN_TO_GAME"; }
    const char* GetQuestionTag() const override { return "LOCALTEXT_Jusk_ESCMENU_CONFIRM_RETURN_TO_MAIN_MENU"; }
    CDDDialog* MakeQuestion(const CPoint2i& position) const override;
    CDDDialog* MakeOptions() const override;
};

// The menu of the edition without a flag (and of the mission screen): a panel that slides down
// with its four entries and a return button on it; the entries act as soon as they are pressed.
class CDDDlgEscMenuJusk : public CDDDlgEscMenu
{
public:
    static constexpr int32_t PANEL_ID = 0;
    static constexpr int32_t RETURN_ID = 1;
    static constexpr int32_t SAVE_ID = 2;
    static constexpr int32_t LOAD_ID = 3;
    static constexpr int32_t OPTIONS_ID = 4;
    static constexpr int32_t MAIN_MENU_ID = 5;
    static constexpr int32_t SLIDE_MS = 700;

    CDDDlgEscMenuJusk(bool bSaveAllowed, bool bLoadAllowed, void* pOwner);

    HRESULT Init() override;
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
    void UpdateAnimation() override;

protected:
    CDDDialog* MakeOptions() const override;

private:
    bool IsEntryAllowed(int32_t nID) const;
    void Choose(int32_t nSelection);
};

// The Esc-menu builders of the mode framework, one per variant; the screen layers register them
// (GAME_RegisterEscMenuClass) under the variants' class names.
CDDDialog* DLG_BuildEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind);
CDDDialog* DLG_BuildEscMenuYarv(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind);
CDDDialog* DLG_BuildEscMenuJusk(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind);
