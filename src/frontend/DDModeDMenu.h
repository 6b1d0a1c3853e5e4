// A placeholder screen: 'q' ends the program, any other character or a left click asks for the
// deployment screen (keys that make no character do nothing).
#pragma once

#include "frontend/DDModeBackdrop.h"

constexpr int32_t DMENU_BACKGROUND_FILE_ID = 247;

class CDDModeDMenu : public CDDModeBackdrop
{
public:
    explicit CDDModeDMenu(CDDInterModeData* pRecord);
    ~CDDModeDMenu() override { Release(); }

protected:
    int32_t GetNextMode(UINT nMessage, WPARAM wParam) const override;
};
