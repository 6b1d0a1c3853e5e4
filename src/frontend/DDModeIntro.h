// The intro: a title picture with a caption and the version line, the intro music, and any key or
// click leads to the main menu. On entry it warns when the renderer has no hardware acceleration,
// stores the version "1.00" in the options file, and makes the player-profile file on a first start.
// No screen asks for it by number: it shows only when mode 2 is requested.
#pragma once

#include "shell/DDMode.h"

constexpr const char* INTRO_BACKGROUND = "images\\intro\\intro_bkgnd.bmp";
constexpr const char* INTRO_MUSIC = "Sound\\intro\\music\\track1.wav";
constexpr int32_t INTRO_MUSIC_SOUND_ID = 39;
constexpr int32_t INTRO_PROFILE_FILE_ID = 6;
constexpr int32_t INTRO_TEXT_CAPTION = 0;
constexpr int32_t INTRO_TEXT_VERSION = 1;
constexpr const char16_t* INTRO_VERSION = u"1.00";
constexpr const char* INTRO_NO_ACCELERATION_CAPTION = "WARNING: No OpenGL Drivers Found";
constexpr const char* INTRO_NO_ACCELERATION_TEXT =
    "WARNING:  No OpenGL drivers found.\nThis will severely limit the speed of the game on your system.\n"
    "Please check with your hardware vendor for new drivers.";

class CDDModeIntro : public CDDMode
{
public:
    explicit CDDModeIntro(CDDInterModeData* pRecord);
    ~CDDModeIntro() override;

    // E_FAIL without the background picture (after the warning, if any).
    int32_t Init() override;
    // A key, a character or a left click asks for the main menu (only the first request counts).
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    // Deletes the scene and frees every sound.
    void Release() override;

private:
    void CreateTexts();
    // A one-profile list named "default" when the profile file is missing; an existing file is
    // left as it is, and an edition whose catalogue names no profile file gets none.
    static void CreateProfileFile();
    static void PlayMusic();
};
