// The description a saved game's slot shows (Load and Save dialogs, the campaign load screen): the
// real date and time of the save, the nation's flag, name and colour, the ruler's portrait and
// name, the campaign date and the mission. The world map and the mission series' briefing both
// save through it, so that their slots read alike. Each edition words the campaign date its own
// way: the Bexa family "AD1204", the Yarv edition the same with its own era words, the edition
// without a flag "AD1204,May".
#pragma once

#include <cstdint>
#include <string>

class CCampaignData;
class CSavedGameSlotInfo;

// Fills the description for the campaign as the nation of the id plays it, named pSlotName.
void WRLD_FillSlotInfo(CSavedGameSlotInfo& info, CCampaignData& campaign, int32_t nPlayerNationID,
                       const char* pSlotName);
// The campaign date as the running edition's slots show it.
std::u16string WRLD_GetSlotCampaignDate(int32_t nYear, int32_t nMonth);
