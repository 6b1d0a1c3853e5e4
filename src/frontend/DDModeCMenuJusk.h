// The campaign menu of the Cirn and Dolv editions and of the edition without a flag. The flagged
// editions show three campaign panels (normal, highlighted, pressed) and, in a box at the bottom,
// the description of the campaign under the mouse; the edition without a flag shows three clan
// panels, each with its title and an OK button.
#pragma once

#include "frontend/DDModeCMenu.h"

class CDDModeCMenuJusk : public CDDModeCMenu
{
public:
    explicit CDDModeCMenuJusk(CDDInterModeData* pRecord) : CDDModeCMenu(pRecord) {}

    // Asking for the briefing builds its payload, unless a loaded game already fills the record.
    void SignalModeChange(int32_t nMode) override;
    // Without the background: E_FAIL.
    int32_t Init() override;
    // The description under the mouse and the pressed looks, then the shared handling.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void UpdatePopUp() override;

    // The description tag of the panel under the mouse (0: none, 1 to 3).
    static const char* GetDescriptionTag(int32_t nPanel);

private:
    void CreateReturnButton(bool bFlagged);
    void CreateDescription();
    void CreatePanels(bool bFlagged);
    void ShowDescription(int32_t nPanel);
    // Moves one panel a frame; true when it is at rest.
    bool StepPanel(int32_t n, DWORD dwElapsed);
};
