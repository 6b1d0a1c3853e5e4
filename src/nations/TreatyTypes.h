// The types of treaty one nation offers another, as the chance of signing one weighs them.
#pragma once

#include <cstdint>

enum ETreatyType : int32_t
{
    TREATY_TYPE_NONE = 0,
    TREATY_TYPE_MILITARY = 1,
    TREATY_TYPE_POLITICAL = 2,
    TREATY_TYPE_TRADE = 3,
    TREATY_TYPE_PEACE = 4,
    TREATY_TYPE_UNUSED = 5,
    TREATY_TYPE_JOINT_ATTACK = 6,
    TREATY_TYPE_MARRIAGE = 7,
};
