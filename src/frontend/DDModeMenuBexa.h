// The main menu of the Cirn, Bexa and Dolv editions: the background, the six stacked buttons from
// a three-cell sheet (normal, hover, pressed) with their labels, the Ctrl+L, Ctrl+R and W keys,
// and, in Bexa, the animated title.
#pragma once

#include "frontend/DDModeMenu.h"

class CDDModeMenuBexa : public CDDModeMenu
{
public:
    explicit CDDModeMenuBexa(CDDInterModeData* pRecord);
    ~CDDModeMenuBexa() override { Release(); }

    // The music stops before the screens that play their own.
    void SignalModeChange(int32_t nMode) override;
    // Background, buttons, title, music, version texts and the formation set; E_FAIL without the
    // background.
    int32_t Init() override;
    int32_t SpecificAction() override;
    void StepMenuButtons() override { StepStackedButtons(); }
    // Steps the title animation (the frame index lives as long as the process).
    void AnimateTitle();

protected:
    CDDDialog* NewOptionsDialog() override;

private:
    void CreateTitle();
};
