// A placeholder screen: one picture, any key or click goes back to the main menu.
#pragma once

#include "frontend/DDModeBackdrop.h"

constexpr int32_t DUAL_BACKGROUND_FILE_ID = 223;

class CDDModeDual : public CDDModeBackdrop
{
public:
    explicit CDDModeDual(CDDInterModeData* pRecord);
    ~CDDModeDual() override { Release(); }

protected:
    int32_t GetNextMode(UINT, WPARAM) const override;
};
