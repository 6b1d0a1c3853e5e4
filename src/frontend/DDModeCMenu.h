// The campaign menu, where a new game is begun: three panels slide down from the top edge, the
// player picks one (a campaign in the flagged editions, a clan in the edition without a flag), the
// panels slide up again and the screen asks for the mission briefing with the chosen campaign.
// Return leads back to the main menu, Esc to the Esc menu, each once the panels have left. This is
// the part every edition's campaign menu shares; the edition's menu builds the scene and moves
// the panels.
#pragma once

#include "frontend/CampaignInfo.h"
#include "shell/DDMode.h"

class CDDCmdBtn;

// What the menu does once its panels have left (m_nPendingAction).
constexpr int32_t CMENU_ACTION_NONE = -1;
constexpr int32_t CMENU_ACTION_MAIN_MENU = 0;
constexpr int32_t CMENU_ACTION_BRIEFING = 1;
constexpr int32_t CMENU_ACTION_ESC_MENU = 2;

constexpr int32_t CMENU_PANEL_COUNT = 3;
// Scene ids.
constexpr int32_t CMENU_SPRITE_RETURN = 0;
constexpr int32_t CMENU_SPRITE_FIRST_PANEL = 1;     // panels 1 to 3
constexpr int32_t CMENU_SPRITE_FIRST_OK = 5;        // their OK buttons (edition without a flag)
constexpr int32_t CMENU_SPRITE_DESCRIPTION_BOX = 9; // flagged editions
constexpr int32_t CMENU_TEXT_DESCRIPTION = 8;
constexpr int32_t CMENU_TEXT_RETURN_LABEL = 9;
// The panels rest with their top edge here; they come in one pixel per millisecond.
constexpr int32_t CMENU_PANEL_REST_Y = 26;
constexpr DWORD CMENU_CLOSING_MS = 700;
constexpr int32_t CMENU_ARRIVAL_SOUND_ID = 19;

class CDDModeCMenu : public CDDMode
{
public:
    // Takes the game type of the main menu's record; the record is deleted.
    explicit CDDModeCMenu(CDDInterModeData* pRecord);
    ~CDDModeCMenu() override;

    void SignalModeChange(int32_t nMode) override;
    int32_t SpecificAction() override;
    // Esc, and a release of the left button on a panel (or a pressed OK) or on Return.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // The panels come down again when the Esc menu closes without leaving the screen.
    int32_t HandleEscMenuClosing(CDDDialog* pEscMenu) override;
    void Release() override;
    // Slides the panels and carries out the pending action once they have all come to rest.
    virtual void UpdatePopUp() = 0;

    // The panels leave, upwards, in at most 700 ms.
    void StartClosing();
    // Stores the briefing's payload (see the .cpp) in the hand-over record.
    void BuildHandOverData();

    CDDCmdBtn* m_pReturnButton = nullptr; // the scene's
    DWORD m_dwPopUpStartTime = 0;
    DWORD m_adwPanelDuration[CMENU_PANEL_COUNT] = {1000, 2000, 3000};
    bool m_bOpening = true;
    int32_t m_nPendingAction = CMENU_ACTION_NONE;
    bool m_abArrivalSoundPlayed[CMENU_PANEL_COUNT] = {};
    CCampaignInfo m_Info;
    int32_t m_nChosenNation = -1;
    int32_t m_nChosenCampaign = -1;

protected:
    // The pending action every edition's menu carries out: the main menu, or the Esc menu (whose
    // closing re-arms the menu); any other is the edition's own.
    void CarryOutPendingAction();
    // The panel (flagged editions) or OK button (the others) of the choice n (1 to 3).
    static int32_t GetChoiceSpriteID(int32_t n);
    // Panels (or OK buttons) back to their normal look.
    void ShowChoicesNormal();
    void DeleteScene();
};
