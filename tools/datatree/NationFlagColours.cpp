/*
 * Maps flag numbers to colour indexes read from the campaign source, then looks up their RGB
 * values.
 */
#include "NationFlagColours.h"

#include "CampaignSource.h"

#include <string>

std::map<int, int> DT_ReadFlagColours(const CBuildContext& context)
{
    std::map<int, int> colours;
    SSource source;
    std::string error;
    // An unreadable source leaves the map empty; out-of-range colours are skipped because
    // DT_FlagRgb indexes the table unchecked.
    if (DT_ReadCampaignSource(context.Source("wrld/campaigns.txt"), source, error))
        for (const SNationSource& nation : source.nations)
            if (nation.nColor >= 0 && nation.nColor < NUM_NATION_COLORS)
                colours[nation.nID] = nation.nColor;
    return colours;
}

uint32_t DT_FlagRgb(const std::map<int, int>& colours, int nFlag)
{
    auto it = colours.find(nFlag);
    // The second modulo keeps negative numbers in range: -1 gives the last index.
    return NATION_RGB[it != colours.end() ? it->second
                                          : (nFlag % NUM_NATION_COLORS + NUM_NATION_COLORS) % NUM_NATION_COLORS];
}
