// The main menu of the edition without an edition flag: a panel that slides in from the left in
// 800 ms whatever the frame rate, with six command buttons on it that light up (with a click sound)
// under the pointer. No music, no title and no Ctrl or W keys; M still chooses multiplayer.
#pragma once

#include "frontend/DDModeMenu.h"

constexpr int32_t MENU_JUSK_PANEL_SPRITE = 7;
constexpr int32_t MENU_JUSK_PANEL_X = 0;
constexpr int32_t MENU_JUSK_PANEL_Y = 12;
constexpr DWORD MENU_JUSK_SLIDE_MS = 800;
// Buttons stand this far right of the panel's left edge once it moves.
constexpr int32_t MENU_JUSK_BUTTON_DX = 112;
constexpr int32_t MENU_JUSK_FINISH_SOUND_ID = 19;

class CDDModeMenuJusk : public CDDModeMenu
{
public:
    explicit CDDModeMenuJusk(CDDInterModeData* pRecord);
    ~CDDModeMenuJusk() override { Release(); }

    // Background, panel and buttons, version texts and the formation set; E_FAIL without the
    // background.
    int32_t Init() override;
    // Options closed: the panel comes in again from the left.
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    // The panel's place from the time since the slide began; the finish sound once it arrives.
    void StepMenuButtons() override;

protected:
    CDDDialog* NewOptionsDialog() override;

private:
    void CreateButtons(CDDSprite* pPanel);
    void PlaceButtons(int32_t nPanelX);
};
