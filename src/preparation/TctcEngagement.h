// The preparation screen's record of an engagement the player commands on the world map (see
// TctcEngagement.cpp; the world map finds the builder through its registration).
#pragma once

#include "preparation/TctcEngagementRecord.h"
