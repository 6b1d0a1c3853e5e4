/*
 * Sends the closing backdrop on to MODE_QUIT, whichever message ended it, and registers a builder
 * so that the factory can make the screen by class name.
 */
#include "frontend/DDModeExit.h"

#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"

CDDModeExit::CDDModeExit(CDDInterModeData* pRecord) : CDDModeBackdrop(pRecord, MODE_EXIT, EXIT_BACKGROUND_FILE_ID) {}

int32_t CDDModeExit::GetNextMode(UINT, WPARAM) const
{
    return MODE_QUIT;
}

namespace
{
CDDMode* BuildExit(CDDInterModeData* pRecord)
{
    return new CDDModeExit(pRecord);
}
const SModeClassRegistration s_exitRegistration("CDDModeExit", BuildExit);
} // namespace
