// The orders a nation gives its world armies, in their unit flag words, that several of the
// nation's files give alike: to campaign against the nation's enemies.
#pragma once

#include "platform/WinTypes.h"

inline constexpr DWORD ORDERS_CAMPAIGN = 0x4;
