/*
 * Takes a start campaign out of the master list, passes its setup on to the campaign object, and
 * derives a seed from a replaceable clock. The steps are independent calls: preparing a campaign
 * here does not seed it, so the caller has to fetch the seed and apply it.
 */
#include "frontend/NewCampaign.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "foundation/IntSet.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"

#include <chrono>

namespace
{
uint64_t SystemClock()
{
    // A test run that stopped the calendar starts the same campaign every time.
    if (SYS_IsCalendarReplaced())
        return SYS_GetCalendarSeconds();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

NewCampaignClock s_pClock = &SystemClock;
} // namespace

uint32_t FRONTEND_NewCampaignSeed()
{
    // Both halves of the time count, so that campaigns started a second or a moment apart differ.
    const uint64_t nNow = s_pClock();
    // The upper half is folded into the lower before the cut to 32 bits: 0x100000002 gives 2 ^ 1 =
    // 3.
    return static_cast<uint32_t>(nNow ^ (nNow >> 32));
}

void FRONTEND_SetNewCampaignClock(NewCampaignClock pClock)
{
    s_pClock = pClock ? pClock : &SystemClock;
}

const char* FRONTEND_GetStartListPath()
{
    return GAME_GetEditionPath("data\\wrld\\wrld_data_CampaignStartMasterList.ste");
}

CCampaignData* FRONTEND_TakeStartCampaign(int32_t nCampaignID)
{
    CIntSet wanted;
    wanted.insert(nCampaignID);
    CCampaignDataList list;
    const std::string path = FRONTEND_GetStartListPath();
    if (!list.ReadFile(path.c_str(), &wanted))
    {
        LOG_Message(100, "The campaign start list %s does not read\n", path.c_str());
        return nullptr;
    }
    CCampaignData* pCampaign = list.Find(nCampaignID);
    if (!pCampaign)
    {
        LOG_Message(100, "The campaign start list holds no campaign %d\n", nCampaignID);
        return nullptr;
    }
    // Passing false detaches the campaign without deleting it. Skipping this step would let the
    // list, destroyed on return, free the object the caller is about to own.
    list.Remove(nCampaignID, false); // the list deletes the others
    return pCampaign;
}

void FRONTEND_PrepareNewCampaign(CCampaignData& campaign, int32_t nNationID, int32_t nDifficulty)
{
    campaign.MakePlayersCampaign(nNationID, nDifficulty);
}

void FRONTEND_RateStartCastles(CCampaignData& campaign)
{
    campaign.RateStartCastles();
}
