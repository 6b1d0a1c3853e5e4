// The point at the middle of a sprite on the screen: where a test clicks or drops on it.
#pragma once

#include "ui/DDSprite.h"

inline CPoint2i Centre(const CDDSprite* pSprite)
{
    return pSprite->GetRect().GetCenter();
}
