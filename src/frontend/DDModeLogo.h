// The first screen of an ordinary start: the logo movie, then the main menu.
#pragma once

#include "shell/DDMode.h"

class CDDModeLogo : public CDDMode
{
public:
    explicit CDDModeLogo(CDDInterModeData* pRecord);
    ~CDDModeLogo() override { Release(); }

    // Starts the movie; a movie that cannot start ends at once, so the menu follows directly.
    int32_t Init() override;
    // No scene and no buttons: nothing to update while the movie runs.
    int32_t SpecificAction() override { return 0; }
    // The movie ended, was clicked away or stopped by Esc.
    int32_t HandleMovieFinished() override;
    void Release() override {}
};

// The file id of the logo movie.
constexpr int32_t LOGO_MOVIE_FILE_ID = 3;
