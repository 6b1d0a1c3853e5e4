// The headless campaign: a campaign of a campaign list (the start list or a saved game) runs month
// by month with every nation computer-controlled, as the world map would run it without a screen:
// the date with its births, comings of age and deaths and the nations' turns, then every castle's
// production and military step. The run prints a summary per year and hashes the campaign's state,
// and can save the campaign as a campaign list that it (and the game) reads again.
#pragma once

#include "foundation/FileStream.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class CCampaignData;
class CCampaignDataList;

class CCampaignSim
{
public:
    CCampaignSim();
    ~CCampaignSim();
    CCampaignSim(const CCampaignSim&) = delete;
    CCampaignSim& operator=(const CCampaignSim&) = delete;

    // Reads the campaign list from the bytes and keeps the campaign of the id (-1: the first), every
    // nation computer-controlled. This thread's random streams and flag words start from the seed,
    // so that two simulations of one seed run alike on two threads. False, with a line on the error
    // output, when the list does not read or holds no such campaign.
    bool Load(const std::string& listBytes, int32_t nCampaignID, uint32_t nSeed);
    // One month of the campaign.
    void RunMonth();
    // A 64-bit FNV-1a hash of the campaign's record as it would be saved (what a nation knows is
    // rebuilt at its turns and is not part of it).
    uint64_t Hash();
    // The record as a campaign list of this one campaign; false when a write failed.
    bool Save(const char* pPath);
    // One line per nation: castles, armies, persons, gold of its castles, wars and treaties.
    void PrintSummary(std::FILE* pOut) const;

    CCampaignData* GetCampaign() const { return m_pCampaign; }

private:
    // The record with the intelligence cleared; the campaign keeps what it knows.
    bool WriteRecord(CFileStream& stream);

    std::unique_ptr<CCampaignDataList> m_pList;
    CCampaignData* m_pCampaign = nullptr;
};

// The FNV-1a hash of bytes.
uint64_t CAMPAIGNSIM_Hash(const std::vector<BYTE>& bytes);
