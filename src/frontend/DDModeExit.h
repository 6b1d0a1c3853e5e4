// The exit screen: the closing picture and sound until the player presses a key or clicks, then
// the program ends. The sound is left to play out.
#pragma once

#include "frontend/DDModeBackdrop.h"

constexpr int32_t EXIT_BACKGROUND_FILE_ID = 221;
constexpr int32_t EXIT_SOUND_ID = 22;

class CDDModeExit : public CDDModeBackdrop
{
public:
    explicit CDDModeExit(CDDInterModeData* pRecord);
    ~CDDModeExit() override { Release(); }

protected:
    const char* GetSoundPath() const override { return "sound\\cmn\\effects\\cmnl_sfx_ExitGame.wav"; }
    int32_t GetSoundId() const override { return EXIT_SOUND_ID; }
    int32_t GetNextMode(UINT, WPARAM) const override;
};
