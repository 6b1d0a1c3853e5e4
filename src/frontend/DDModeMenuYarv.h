// The main menu of the Yarv edition: the stacked menu with its own button places and label tags,
// games that are missions (game type 3), a four-part title whose frames step together, and the
// battle-map prompt leading to the mission debriefing. No world-map key.
#pragma once

#include "frontend/DDModeMenu.h"

// The title's sprites 10 to 13 (image sets 6 to 9).
constexpr int32_t MENU_YARV_TITLE_FIRST_SPRITE = 10;
constexpr int32_t MENU_YARV_TITLE_PARTS = 4;

class CDDModeMenuYarv : public CDDModeMenu
{
public:
    explicit CDDModeMenuYarv(CDDInterModeData* pRecord);
    ~CDDModeMenuYarv() override { Release(); }

    // The music stops before the exit screen, the debriefing and the tournament.
    void SignalModeChange(int32_t nMode) override;
    // As the Bexa menu without the random seed; E_FAIL without the background.
    int32_t Init() override;
    int32_t SpecificAction() override;
    void StepMenuButtons() override { StepStackedButtons(); }
    // Shows the current frame on the four title parts, then steps the process-wide index.
    void AnimateTitle();
    // The process-wide frame index (the title carries on from one visit to the next).
    static int32_t GetTitleFrameIndex();

protected:
    CDDDialog* NewOptionsDialog() override;

private:
    void CreateTitle();
};
