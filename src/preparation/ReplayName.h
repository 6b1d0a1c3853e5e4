// The name under which the player has a battle recorded: a plain file name of the replay folder.
#pragma once

#include <cstdint>

constexpr int32_t TCTC_REPLAY_NAME_MAX = 64;

// A name that is not empty, at most 64 characters long, names no folder (no '/', '\\' or ':')
// and holds no "..": only such a name is written into the replay folder.
bool TCTC_IsPlainReplayName(const char* pName);
