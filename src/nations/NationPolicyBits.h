// The bits of a nation's policy word that several of the nation's files read.
#pragma once

#include "platform/WinTypes.h"

// A joint attack under way.
inline constexpr DWORD POLICY_JOINT_ATTACK = 0x80000;
inline constexpr DWORD POLICY_WARLIKE = 0x100;
