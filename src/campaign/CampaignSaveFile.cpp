/*
 * Saves, loads and hashes a campaign through memory or file streams. Writing and hashing both go
 * through one helper that empties each nation's intelligence for the duration of the write and
 * then restores it, so the live campaign plays on unchanged. Saving and loading borrow a temporary
 * campaign list, which has to let go of the campaign before it is destroyed.
 */
#include "campaign/CampaignSaveFile.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "foundation/Log.h"
#include "nations/Nation.h"

#include <vector>

namespace
{
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

// Runs write with every nation's intelligence put aside, then gives it back.
template <class TWrite> bool WithoutIntelligence(CCampaignData& campaign, TWrite write)
{
    std::vector<CNationalIntelligence> known;
    for (CNation* pNation : campaign.m_NationList)
    {
        known.push_back(pNation->m_Intelligence);
        pNation->m_Intelligence.Clear();
    }
    // The write must neither reorder nor resize the nation list: the copies are handed back by
    // position.
    const bool bOk = write();
    size_t i = 0;
    for (CNation* pNation : campaign.m_NationList)
        pNation->m_Intelligence = known[i++];
    return bOk;
}
} // namespace

bool CAMPAIGN_WriteSavedGame(CCampaignData& campaign, CFileStream& stream)
{
    return WithoutIntelligence(campaign,
                               [&]
                               {
                                   // The list owns what it holds: the campaign is lent and taken back.
                                   CCampaignDataList list;
                                   list.Add(&campaign);
                                   const bool bOk = list.Write(stream);
                                   // Runs after a failed write too, or the list would delete the
                                   // caller's campaign.
                                   list.Remove(campaign.GetCampaignID(), false);
                                   return bOk;
                               });
}

CCampaignData* CAMPAIGN_ReadSavedGame(const char* pPath)
{
    CCampaignDataList list;
    if (!list.ReadFile(pPath) || list.GetCount() < 1)
    {
        LOG_Message(200, "CAMPAIGN_ReadSavedGame - the saved game '%s' does not read\n", pPath ? pPath : "");
        return nullptr;
    }
    CCampaignData* pCampaign = *list.begin();
    // Detached before the list goes out of scope, so the returned pointer stays valid and the
    // caller must delete it.
    list.Remove(pCampaign->GetCampaignID(), false);
    return pCampaign;
}

bool CAMPAIGN_IsSavedGameReadable(const char* pPath)
{
    CCampaignData* pCampaign = CAMPAIGN_ReadSavedGame(pPath);
    delete pCampaign;
    return pCampaign != nullptr;
}

uint64_t CAMPAIGN_GetSavedHash(CCampaignData& campaign)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    if (!WithoutIntelligence(campaign, [&] { return campaign.Write(stream); }))
        return 0;
    uint64_t nHash = FNV_OFFSET;
    // FNV-1a: xor first, then multiply, wrapping at 64 bits; swapping the two changes every hash.
    for (BYTE b : stream.GetMemory())
        nHash = (nHash ^ b) * FNV_PRIME;
    return nHash;
}
