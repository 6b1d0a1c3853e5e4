// The player ids of the tests' two-player network sessions: the host's and the client's.
#pragma once

#include "platform/DirectPlay.h"

inline constexpr DPNID HOST_ID = 1;
inline constexpr DPNID CLIENT_ID = 2;
