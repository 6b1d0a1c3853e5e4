// The mission briefing's payload lives with the campaign records, so that the results screens,
// which sit below the briefing, can hand a mission series back to it.
#pragma once

#include "campaign/MissionInfo.h"
