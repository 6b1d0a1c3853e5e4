// A child was born to the player's ruler: the newborn's picture and name.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CCampaignData;

class CDlgBabyBorn : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    static constexpr int32_t TEXT_NAME = 101;

    CDlgBabyBorn(CPerson* pBaby, CCampaignData& campaign);
};
