/*
 * A one-picture screen whose only logic is choosing the next mode from the message received.
 */
#include "frontend/DDModeDMenu.h"

#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"

CDDModeDMenu::CDDModeDMenu(CDDInterModeData* pRecord) : CDDModeBackdrop(pRecord, MODE_DMENU, DMENU_BACKGROUND_FILE_ID)
{
}

int32_t CDDModeDMenu::GetNextMode(UINT nMessage, WPARAM wParam) const
{
    // Windows sends WM_KEYDOWN ahead of the WM_CHAR it produces. Without this -1 the key press of
    // 'q' would already ask for MODE_TCTC.
    if (nMessage == WM_KEYDOWN)
        return -1;
    if (nMessage == WM_CHAR && wParam == 'q')
        return MODE_QUIT;
    return MODE_TCTC;
}

namespace
{
CDDMode* BuildDMenu(CDDInterModeData* pRecord)
{
    return new CDDModeDMenu(pRecord);
}
const SModeClassRegistration s_dMenuRegistration("CDDModeDMenu", BuildDMenu);
} // namespace
