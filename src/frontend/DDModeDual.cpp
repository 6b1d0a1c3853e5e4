/*
 * Registers, under its class name, a one-picture screen that names the main menu as its next mode
 * whatever message and parameter arrive.
 */
#include "frontend/DDModeDual.h"

#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"

CDDModeDual::CDDModeDual(CDDInterModeData* pRecord) : CDDModeBackdrop(pRecord, MODE_DUAL, DUAL_BACKGROUND_FILE_ID) {}

int32_t CDDModeDual::GetNextMode(UINT, WPARAM) const
{
    return MODE_MENU;
}

namespace
{
CDDMode* BuildDual(CDDInterModeData* pRecord)
{
    return new CDDModeDual(pRecord);
}
const SModeClassRegistration s_dualRegistration("CDDModeDual", BuildDual);
} // namespace
