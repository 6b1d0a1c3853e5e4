// Whether the running edition is Jusk or Yarv, whose nations follow rules of their own: in the
// diagnosis of their situation and in the friendliness between allies.
#pragma once

#include "foundation/FlagWords.h"

inline bool IsJuskOrYarv()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_JUSK || edition == EDITION_YARV;
}
