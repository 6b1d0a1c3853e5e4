// A new campaign is taken from the campaign start list, and made the player's: his nation, the
// difficulty and the castles' starting values. The campaign menu, the briefing and the main menu's
// shortcut into the world map take their campaigns this way.
#pragma once

#include <cstdint>

class CCampaignData;

// The start list under the edition's data root.
const char* FRONTEND_GetStartListPath();
// Reads the start list for the one id and takes that campaign out of it (the caller owns it);
// null, with a log line, when the list does not read or lacks the id.
CCampaignData* FRONTEND_TakeStartCampaign(int32_t nCampaignID);
// The player's nation (chosen and current; no longer the computer's), the difficulty (1 easy,
// 2 normal, 3 hard) and every castle's starting rating (a draw of 60 to 100 from the default
// stream) and ratios (one half each).
void FRONTEND_PrepareNewCampaign(CCampaignData& campaign, int32_t nNationID, int32_t nDifficulty);
// The seed value of a campaign a player starts, from which all its months' draws follow: read from
// the clock, so that no two campaigns started at different times draw alike (the start list's
// stored value would give every new campaign the same world). A saved game keeps its own.
uint32_t FRONTEND_NewCampaignSeed();
// The clock the seed is read from (nanoseconds); null restores the system clock. Tests set one
// of their own, so that what they start draws the same on every run.
using NewCampaignClock = uint64_t (*)();
void FRONTEND_SetNewCampaignClock(NewCampaignClock pClock);
// Every castle's starting rating and ratios alone.
void FRONTEND_RateStartCastles(CCampaignData& campaign);
