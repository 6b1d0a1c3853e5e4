/*
 * Shows one picture with the credit sound and leads on to the main menu. CDDModeBackdrop asks the
 * overrides here for the sound's path, its id and the next mode, while the static registration
 * ties the class name to its builder.
 */
#include "frontend/DDModeCredits.h"

#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"

CDDModeCredits::CDDModeCredits(CDDInterModeData* pRecord)
    : CDDModeBackdrop(pRecord, MODE_CREDITS, CREDITS_BACKGROUND_FILE_ID)
{
}

void CDDModeCredits::Release()
{
    // The sound manager can be absent, so the stop is conditional; the scene is deleted either
    // way.
    if (g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(CREDITS_SOUND_ID, true);
    DeleteScene();
}

const char* CDDModeCredits::GetSoundPath() const
{
    return GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_Credit.wav");
}

int32_t CDDModeCredits::GetNextMode(UINT, WPARAM) const
{
    return MODE_MENU;
}

namespace
{
CDDMode* BuildCredits(CDDInterModeData* pRecord)
{
    return new CDDModeCredits(pRecord);
}
const SModeClassRegistration s_creditsRegistration("CDDModeCredits", BuildCredits);
} // namespace
