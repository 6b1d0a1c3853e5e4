// The campaign menu of the Bexa edition: one confirmation screen with a difficulty choice instead
// of campaign panels. Its panels come in one after the other (the back panel drops from above, the
// lower one rises, the left one slides in from the left, the front one and the controls fade in);
// OK starts the edition's campaign at once on the world map, played by its nation, at the chosen
// difficulty. Return leads back to the main menu, Esc to the Esc menu.
#pragma once

#include "frontend/DDModeCMenu.h"

class CDDRolloverCmdBtn;

// Scene ids (the Return button is CMENU_SPRITE_RETURN).
constexpr int32_t CMENU_BEXA_SPRITE_OK = 5;
constexpr int32_t CMENU_BEXA_SPRITE_BACK_PANEL = 11;
constexpr int32_t CMENU_BEXA_SPRITE_LOWER_PANEL = 12;
constexpr int32_t CMENU_BEXA_SPRITE_LEFT_PANEL = 13;
constexpr int32_t CMENU_BEXA_SPRITE_FRONT_PANEL = 14;
constexpr int32_t CMENU_BEXA_SPRITE_BACKDROP = 15;
constexpr int32_t CMENU_BEXA_SPRITE_HARD = 16;
constexpr int32_t CMENU_BEXA_SPRITE_NORMAL = 17;
constexpr int32_t CMENU_BEXA_TEXT_OK = 13;
constexpr int32_t CMENU_BEXA_TEXT_HARD = 16;
constexpr int32_t CMENU_BEXA_TEXT_NORMAL = 17;
constexpr int32_t CMENU_BEXA_TEXT_TITLE = 18;
// The nation the edition's campaign is played by.
constexpr int32_t CMENU_BEXA_NATION = 12;
// Where the entry animation brings its panels to rest.
constexpr int32_t CMENU_BEXA_LOWER_REST_Y = 470;
constexpr int32_t CMENU_BEXA_LEFT_REST_X = 170;

class CDDModeCMenuBexa : public CDDModeCMenu
{
public:
    explicit CDDModeCMenuBexa(CDDInterModeData* pRecord);

    // Only the world map and the main menu are reached from here; the world map gets the start
    // campaign at the chosen difficulty, unless a loaded game already fills the record.
    void SignalModeChange(int32_t nMode) override;
    // Without the background: E_FAIL.
    int32_t Init() override;
    // The entry animation, then the shared work.
    int32_t SpecificAction() override;
    // Hover, presses, the difficulty and OK, then the shared handling.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // The screen plays no movie of its own; one that ends leads to the world map.
    int32_t HandleMovieFinished() override;
    // Return and Esc act on the next frame; nothing slides away.
    void UpdatePopUp() override;

    bool m_bOkClicked = false;
    bool m_bMovieStarted = false;
    CDDRolloverCmdBtn* m_pOkButton = nullptr; // the scene's
    int32_t m_nDifficulty = 2;
    // The four steps of the entry animation, done.
    bool m_bBackPanelDown = false;
    bool m_bLowerPanelUp = false;
    bool m_bLeftPanelIn = false;
    bool m_bFrontPanelShown = false;

private:
    void CreatePanels();
    void AnimateEntry();
    void DropBackPanel();
    void RaiseLowerPanel();
    void SlideLeftPanel();
    void FadeInFront();
};
