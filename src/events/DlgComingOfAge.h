// A child of the player's nation came of age: the ruler's son or daughter, or another young person
// of the nation, with his or her picture and name.
#pragma once

#include "events/DDDlgClickableImage.h"

#include <string>

class CCampaignData;

class CDlgComingOfAge : public CDDDlgClickableImage
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    // The plain layout's name line; its portrait's marks take the image sets from this id on.
    static constexpr int32_t TEXT_NAME = 104;
    static constexpr int32_t PLAIN_ICON_BASE = 2;

    CDlgComingOfAge(CPerson* pPerson, CCampaignData& campaign);
    // "SON" or "DAUGHTER" for a child of the nation's ruler (by the father, else the mother),
    // "GENERIC" for anyone else.
    static const char* GetTagSuffix(const CPerson& person, const CCampaignData& campaign);

private:
    void BuildPlainLayout(const CCampaignData& campaign);
};
