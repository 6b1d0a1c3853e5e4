// The credits: one picture and the credit sound until the player presses a key or clicks, then
// back to the main menu.
#pragma once

#include "frontend/DDModeBackdrop.h"

constexpr int32_t CREDITS_BACKGROUND_FILE_ID = 221;
constexpr int32_t CREDITS_SOUND_ID = 23;

class CDDModeCredits : public CDDModeBackdrop
{
public:
    explicit CDDModeCredits(CDDInterModeData* pRecord);
    ~CDDModeCredits() override { Release(); }
    // Leaving the credits stops the credit sound.
    void Release() override;

protected:
    const char* GetSoundPath() const override;
    int32_t GetSoundId() const override { return CREDITS_SOUND_ID; }
    int32_t GetNextMode(UINT, WPARAM) const override;
};
