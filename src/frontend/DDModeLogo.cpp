/*
 * Plays the logo movie on entry and asks for the main menu when the movie reports its end; a
 * static registration lets the factory build the screen by name.
 */
#include "frontend/DDModeLogo.h"

#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"

CDDModeLogo::CDDModeLogo(CDDInterModeData* pRecord)
{
    delete pRecord; // the logo needs nothing from the screen before it
    SetModeType(MODE_LOGO);
}

int32_t CDDModeLogo::Init()
{
    PlayMovie(LOGO_MOVIE_FILE_ID, true);
    return 0;
}

int32_t CDDModeLogo::HandleMovieFinished()
{
    SignalModeChange(MODE_MENU);
    return 0;
}

namespace
{
CDDMode* BuildLogo(CDDInterModeData* pRecord)
{
    return new CDDModeLogo(pRecord);
}
const SModeClassRegistration s_logoRegistration("CDDModeLogo", BuildLogo);
} // namespace
