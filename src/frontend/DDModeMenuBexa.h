// The main menu of the Cirn, Bexa and Dolv editions: the background, the six buttons from a
// three-cell sheet (normal, hover, pressed) with their labels, and, in Bexa, the animated title.
#pragma once

#include "frontend/DDModeMenu.h"

#include <vector>

class CDDModeMenuBexa : public CDDModeMenu
{
public:
    explicit CDDModeMenuBexa(CDDInterModeData* pRecord);
    ~CDDModeMenuBexa() override { Release(); }

    void SignalModeChange(int32_t nMode) override;
    // Background, buttons, title, music, version texts and the formation set; E_FAIL without the
    // background.
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void StepMenuButtons() override;
    // Steps the title animation (the frame index lives as long as the process).
    void AnimateTitle();

    bool AreButtonsInPlace() const;
    int32_t GetButtonCellHeight() const;

    int32_t m_nTitleFrameCount = 0;
    std::vector<int32_t> m_aTitleFrames;
    int32_t m_nTitleHoldCount = 0;

private:
    void CreateButtons();
    void CreateTitle();
    // Every button in its normal look with its label at rest, and the hovered one highlighted.
    void ShowButtonLooks(CDDSprite* pHit, int32_t nColumn, const CPoint2i& labelOffset);
};
