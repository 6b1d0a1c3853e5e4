// A person's portrait as the campaign's dialogs show it: the picture labelled with his name and
// his marks (reward stars, the ruler's family, the grade of his troops). The event dialogs draw it
// and register it at start-up, so that the screens beneath them (the battle's pop-ups and panels)
// show the same card. Without it a screen shows the plain labelled picture.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CDDDialog;
class CDDSprite;
class CPerson;

// The marks' image sets take the ids from nIconSetBase on, their sprites from nIconSpriteBase on.
// Returns the portrait, null when it could not be made.
using PersonPortraitCardBuilder = CDDSprite* (*)(CDDDialog& dialog, CPerson& person, const CPoint2i& point,
                                                 int32_t nPortraitSetID, int32_t nPortraitSpriteID,
                                                 int32_t nIconSetBase, int32_t nIconSpriteBase);

void DLG_RegisterPersonPortraitCard(PersonPortraitCardBuilder pBuilder);
// Null while none is registered.
PersonPortraitCardBuilder DLG_GetPersonPortraitCardBuilder();

struct SPersonPortraitCardRegistration
{
    explicit SPersonPortraitCardRegistration(PersonPortraitCardBuilder pBuilder)
    {
        DLG_RegisterPersonPortraitCard(pBuilder);
    }
};
