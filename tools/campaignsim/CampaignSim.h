// The headless campaign: a campaign of a campaign list (the start list or a saved game) runs month
// by month with every nation computer-controlled, as the world map would run it without a screen:
// every castle's production and military step and its raising of armies, then the date with its
// births, comings of age and deaths and the nations' turns, each nation's armies marching and
// fighting in its place. The run prints a summary per year and hashes the campaign's state,
// and can save the campaign as a campaign list that it (and the game) reads again.
#pragma once

#include "foundation/FileStream.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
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
    // dwEditionFlags selects the edition whose rules run (its persons die of old age or not). With
    // bMoveCosts the campaign builds its map structures as the world map does (grids, highway
    // graphs, move-cost tables and ports, from the working folder's data tree: run it from the game
    // folder), and a campaign whose map data is missing or damaged does not load; without, the
    // grids take their cell costs from the path-map colour map when it is there, and every castle
    // stands at move time 0 from every other.
    bool Load(const std::string& listBytes, int32_t nCampaignID, uint32_t nSeed, DWORD dwEditionFlags,
              bool bMoveCosts = false);
    // A campaign of the start list begins as the world map begins a new campaign: the edition's
    // preparation of its persons (and in the Yarv edition its date and starting generals), and the
    // load's seed becomes the campaign's seed value, from which its months draw. A saved game is
    // not prepared again and goes on with its own seed value.
    void StartNewGame();
    // A campaign of the start list made a player's before it starts, as the briefing makes it: the
    // nation (-1: none, every nation the computer's) takes no orders but ends its turns, and the
    // difficulty (1 easy, 2 normal, 3 hard) holds. False, with a line, when the campaign holds no
    // such nation.
    bool MakePlayers(int32_t nNationID, int32_t nDifficulty);
    // The month in which the player's nation lost its last castle; -1 while it stands.
    int32_t GetPlayersFallMonth() const { return m_nPlayersFallMonth; }
    // "the player's nation <id> stands with <n> castles after <m> months" or "... fell in month <m>".
    void PrintPlayersNation(std::FILE* pOut) const;
    // One month of the campaign.
    void RunMonth();
    // A 64-bit FNV-1a hash of the campaign's record as it would be saved (what a nation knows is
    // rebuilt at its turns and is not part of it).
    uint64_t Hash();
    // The record as a campaign list of this one campaign; false when a write failed.
    bool Save(const char* pPath);
    // The date, the counts of nations, castles, world armies and living persons, the persons come
    // and gone since the load; then one line per nation: castles, armies, the gold of its capital
    // (its treasury), the supplies of its castles, its technology experience, bordering nations,
    // wars, military allies and ruler.
    void PrintSummary(std::FILE* pOut) const;
    // The missions carried out in the twelve months up to now: their kinds and outcomes.
    void PrintMissions(std::FILE* pOut) const;

    CCampaignData* GetCampaign() const { return m_pCampaign; }
    // The wars between two nations begun and ended since the load, each pair counted once however
    // many sides declared it; and the castles that changed owner (counted at the month's end).
    int32_t GetWarsDeclared() const { return m_nWarsDeclared; }
    int32_t GetWarsEnded() const { return m_nWarsEnded; }
    int32_t GetPeaces() const { return m_nPeaces; }
    int32_t GetCastlesTaken() const { return m_nCastlesTaken; }
    // The military alliances between two nations signed and ended since the load, each pair
    // counted once (an alliance ends when it is broken or with the last castle of one side).
    int32_t GetAlliancesMade() const { return m_nAlliancesMade; }
    int32_t GetAlliancesEnded() const { return m_nAlliancesEnded; }
    // The persons who came into the campaign since the load (born, or arrived as guests or new
    // generals), and every person who left it since (died, or was taken out), counted at each
    // month's end.
    int32_t CountBorn() const { return m_nBorn; }
    int32_t CountGone() const { return m_nGone; }
    int32_t CountAlive() const;

private:
    // The record with the intelligence cleared; the campaign keeps what it knows.
    bool WriteRecord(CFileStream& stream);

    std::unique_ptr<CCampaignDataList> m_pList;
    CCampaignData* m_pCampaign = nullptr;
    // The living persons at the last month's end, to count the come and the gone.
    std::set<int32_t> m_livingPersonIDs;
    int32_t m_nBorn = 0;
    int32_t m_nGone = 0;
    uint32_t m_nSeed = 0;
    int32_t m_nPlayersNationID = -1;
    int32_t m_nPlayersFallMonth = -1;
    int32_t m_nMonthsPlayed = 0;
    // The pairs of nations at war (lower id first) and each castle's owner at the last month's end.
    std::set<std::pair<int32_t, int32_t>> m_wars;
    std::set<std::pair<int32_t, int32_t>> m_alliances;
    std::map<int32_t, int32_t> m_owners;
    int32_t m_nWarsDeclared = 0;
    int32_t m_nWarsEnded = 0;
    int32_t m_nPeaces = 0;
    int32_t m_nCastlesTaken = 0;
    int32_t m_nAlliancesMade = 0;
    int32_t m_nAlliancesEnded = 0;
    // Counts what changed since the last look and remembers what stands now.
    void TallyChanges(bool bCount);
};

// The FNV-1a hash of bytes.
uint64_t CAMPAIGNSIM_Hash(const std::vector<BYTE>& bytes);
