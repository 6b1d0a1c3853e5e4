// A campaign as a saved game: one campaign in a campaign list of its own. What each nation knows of
// the others (its intelligence) is worked out again every turn and is not part of a save, so a
// saved campaign is written without it; loaded again and played on, it is the campaign never
// saved. The hash of the saved record tells two campaigns apart (a campaign loaded from a save
// has the hash the campaign had when it was saved).
#pragma once

#include "foundation/FileStream.h"

#include <cstdint>

class CCampaignData;

// The saved game's list holding only the campaign, into the stream; false when a write failed.
bool CAMPAIGN_WriteSavedGame(CCampaignData& campaign, CFileStream& stream);
// The first campaign of a saved game's file, given to the caller; null, with a log line, when the
// file does not open or does not read whole.
CCampaignData* CAMPAIGN_ReadSavedGame(const char* pPath);
// True when the file holds a saved game that reads whole (the campaign is read and dropped).
bool CAMPAIGN_IsSavedGameReadable(const char* pPath);
// The hash of the campaign's saved record; 0 when it cannot be written.
uint64_t CAMPAIGN_GetSavedHash(CCampaignData& campaign);
