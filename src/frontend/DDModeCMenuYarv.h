// The campaign menu of the mission series: instead of campaign panels one confirmation screen
// with a difficulty choice (normal or hard). Its pieces fade in; OK fades a backdrop over them,
// plays the mission-series movie and, when the movie ends, asks for the mission briefing with the
// start campaign at the chosen difficulty. Return leads back to the main menu, Esc to the Esc menu.
#pragma once

#include "frontend/DDModeCMenu.h"

class CDDRolloverCmdBtn;

// Scene ids (the Return button is CMENU_SPRITE_RETURN).
constexpr int32_t CMENU_YARV_SPRITE_OK = 5;
constexpr int32_t CMENU_YARV_SPRITE_BACK_PANEL = 11;
constexpr int32_t CMENU_YARV_SPRITE_BACKDROP = 12;
constexpr int32_t CMENU_YARV_SPRITE_HARD = 13;
constexpr int32_t CMENU_YARV_SPRITE_NORMAL = 14;
constexpr int32_t CMENU_YARV_TEXT_OK = 13;
constexpr int32_t CMENU_YARV_TEXT_HARD = 16;
constexpr int32_t CMENU_YARV_TEXT_NORMAL = 17;
constexpr int32_t CMENU_YARV_TEXT_TITLE = 18;
// The movie of the mission series in the edition's file catalogue.
constexpr int32_t CMENU_YARV_MOVIE_FILE_ID = 4;
// The nation the mission series is played by.
constexpr int32_t CMENU_YARV_MISSION_NATION = 1;

class CDDModeCMenuYarv : public CDDModeCMenu
{
public:
    explicit CDDModeCMenuYarv(CDDInterModeData* pRecord);

    // The briefing gets the start campaign at the chosen difficulty, unless a loaded game already
    // fills the record; the main menu gets nothing.
    void SignalModeChange(int32_t nMode) override;
    // Without the background: E_FAIL.
    int32_t Init() override;
    // The fades and the movie, then the shared work.
    int32_t SpecificAction() override;
    // Hover, presses, the difficulty and OK, then the shared handling.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // The movie over (or not to be had): on to the briefing.
    int32_t HandleMovieFinished() override;
    // Return and Esc act on the next frame; nothing slides.
    void UpdatePopUp() override;

    bool m_bOkClicked = false;
    bool m_bMovieStarted = false;
    CDDRolloverCmdBtn* m_pOkButton = nullptr; // the scene's
    int32_t m_nDifficulty = 2;

private:
    void CreateBackdrop();
    void FadeInPieces();
    void FadeInBackdrop();
    void ChooseDifficulty(int32_t nDifficulty);
};
