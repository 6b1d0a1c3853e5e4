// The headless campaign's month, hash, save and summary (see CampaignSim.h).
#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignSaveFile.h"

#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "foundation/SafeFileWrite.h"

#include <algorithm>
#include <vector>

namespace
{
// The usual 64-bit FNV offset basis and prime. Changing either changes every hash, so hashes kept
// from earlier runs would no longer compare.
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;
// Load seeds streams 0 to 2 with consecutive values: a seed of 2026 gives them 2026, 2027 and
// 2028, so no two streams start alike.
constexpr int32_t RANDOM_STREAMS = 3;
} // namespace

uint64_t CAMPAIGNSIM_Hash(const std::vector<BYTE>& bytes)
{
    // The byte is mixed in before the multiplication, which is the FNV-1a order. The product wraps
    // modulo 2^64, and the wrap is part of the hash. Empty input returns the offset unchanged.
    uint64_t nHash = FNV_OFFSET;
    for (BYTE b : bytes)
        nHash = (nHash ^ b) * FNV_PRIME;
    return nHash;
}

CCampaignSim::CCampaignSim() : m_pList(std::make_unique<CCampaignDataList>()) {}

// Defined here and not in the header, where CCampaignDataList is only declared: the unique_ptr
// needs the complete type to delete the list.
CCampaignSim::~CCampaignSim() = default;

bool CCampaignSim::Load(const std::string& listBytes, int32_t nCampaignID, uint32_t nSeed, DWORD dwEditionFlags,
                        bool bMoveCosts)
{
    // Kept for StartNewGame, which hands it to the campaign. The flag words and random streams are
    // set before the list is read, so reading and map building already run under the chosen
    // edition and seed.
    m_nSeed = nSeed;
    g_dwEditionFlags = dwEditionFlags;
    g_dwFeatureFlags = GAME_FEATURE_FLAGS;
    for (int32_t nStream = 0; nStream < RANDOM_STREAMS; ++nStream)
        MATH_SeedRandomStream(nStream, nSeed + static_cast<uint32_t>(nStream));
    CFileStream stream;
    if (!stream.OpenMemoryForRead(listBytes.data(), static_cast<DWORD>(listBytes.size())) || !m_pList->Read(stream))
    {
        std::fprintf(stderr, "the campaign list does not read\n");
        return false;
    }
    // With -1 an empty list gives null instead of dereferencing begin(), and so ends in the same
    // error as an unknown id. The pointer leads into m_pList, so the list must stay as it is for
    // as long as the campaign is used.
    m_pCampaign =
        nCampaignID == -1 ? (m_pList->GetCount() > 0 ? *m_pList->begin() : nullptr) : m_pList->Find(nCampaignID);
    if (!m_pCampaign)
    {
        std::fprintf(stderr, "the list holds no campaign %d\n", nCampaignID);
        return false;
    }
    // Also takes the player out of a saved game that had one. MakePlayers can name one afterwards,
    // so it has to follow Load.
    m_pCampaign->m_nPlayerNationID = -1;
    // The world map's own build of the map structures; without the move costs, the grids' costs
    // alone, so that armies still march over the land.
    if (bMoveCosts && !m_pCampaign->InitMapStructures(nullptr))
    {
        std::fprintf(stderr, "the campaign's map data is missing or damaged (see the log)\n");
        return false;
    }
    // Unlike the branch above, this failure is only reported and Load still succeeds: the campaign
    // runs on without marching armies.
    if (!bMoveCosts && !m_pCampaign->InitPathfinderData())
        std::fprintf(stderr, "the path-map colour map does not read: no army can march\n");
    // Takes the baseline without counting. Without it the first month would be compared with empty
    // sets, and every living person would count as come and every standing war as declared.
    TallyChanges(false);
    return true;
}

bool CCampaignSim::MakePlayers(int32_t nNationID, int32_t nDifficulty)
{
    // -1 passes unchecked, so a difficulty can be set for a campaign without a player's nation.
    if (nNationID != -1 && !m_pCampaign->m_NationList.FindByID(nNationID))
    {
        std::fprintf(stderr, "the campaign holds no nation %d\n", nNationID);
        return false;
    }
    m_pCampaign->MakePlayersCampaign(nNationID, nDifficulty);
    m_nPlayersNationID = nNationID;
    return true;
}

void CCampaignSim::PrintPlayersNation(std::FILE* pOut) const
{
    if (m_nPlayersFallMonth != -1)
        std::fprintf(pOut, "the player's nation %d fell in month %d\n", m_nPlayersNationID, m_nPlayersFallMonth);
    else
        std::fprintf(pOut, "the player's nation %d stands with %d castles after %d months\n", m_nPlayersNationID,
                     m_pCampaign->GetCastleCount(m_nPlayersNationID), m_nMonthsPlayed);
}

void CCampaignSim::StartNewGame()
{
    // The cast keeps the bits, so a seed above INT32_MAX becomes negative: 4294967295 is stored as
    // -1. It is set first so that the preparation already finds it.
    m_pCampaign->m_nRandomSeed = static_cast<int32_t>(m_nSeed);
    m_pCampaign->BeginNewCampaign();
    // The persons the preparation moved or changed are the campaign's start, not its changes.
    TallyChanges(false);
}

int32_t CCampaignSim::CountAlive() const
{
    int32_t nAlive = 0;
    for (const CPerson* pPerson : m_pCampaign->GetPersonList())
        nAlive += pPerson->m_bAlive ? 1 : 0;
    return nAlive;
}

void CCampaignSim::RunMonth()
{
    m_pCampaign->PlayRound();
    // Counted before the check below, so months start at 1: a nation gone after the first round
    // fell in month 1. The test for -1 keeps the first such month.
    ++m_nMonthsPlayed;
    if (m_nPlayersNationID != -1 && m_nPlayersFallMonth == -1 &&
        !m_pCampaign->m_NationList.FindByID(m_nPlayersNationID))
        m_nPlayersFallMonth = m_nMonthsPlayed;
    TallyChanges(true);
}

void CCampaignSim::TallyChanges(bool bCount)
{
    // Each pair is stored lower id first, so a war between nations 7 and 3 is the single entry {3,
    // 7}, whether one or both of them list it.
    std::set<std::pair<int32_t, int32_t>> wars;
    std::set<std::pair<int32_t, int32_t>> alliances;
    for (const CNation* pNation : m_pCampaign->m_NationList)
    {
        for (int32_t nEnemyID : pNation->m_setAtWar)
            wars.insert({std::min(pNation->GetID(), nEnemyID), std::max(pNation->GetID(), nEnemyID)});
        for (int32_t nAllyID : pNation->m_setMilitaryTreaties)
            alliances.insert({std::min(pNation->GetID(), nAllyID), std::max(pNation->GetID(), nAllyID)});
    }
    std::map<int32_t, int32_t> owners;
    for (const CCastle* pCastle : m_pCampaign->m_CastleList)
        owners[pCastle->m_nCastleID] = pCastle->GetNationID();
    std::set<int32_t> living;
    for (const CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson->m_bAlive)
            living.insert(pPerson->GetID());
    // Only the states at two looks are compared. A person who comes and goes between them counts
    // in neither total, and a castle taken and retaken by its owner does not count as taken.
    if (bCount)
    {
        for (int32_t nID : living)
            m_nBorn += m_livingPersonIDs.count(nID) == 0 ? 1 : 0;
        for (int32_t nID : m_livingPersonIDs)
            m_nGone += living.count(nID) == 0 ? 1 : 0;
        for (const auto& pair : wars)
            m_nWarsDeclared += m_wars.count(pair) == 0 ? 1 : 0;
        for (const auto& pair : m_wars)
            if (wars.count(pair) == 0)
            {
                // If {3, 7} is no longer at war and nation 7 has left the nation list, the war
                // counts as ended but not as a peace.
                ++m_nWarsEnded;
                // Both sides still there: the war ended in peace, not with the last castle of one.
                m_nPeaces +=
                    m_pCampaign->m_NationList.FindByID(pair.first) && m_pCampaign->m_NationList.FindByID(pair.second)
                        ? 1
                        : 0;
            }
        for (const auto& pair : alliances)
            m_nAlliancesMade += m_alliances.count(pair) == 0 ? 1 : 0;
        for (const auto& pair : m_alliances)
            m_nAlliancesEnded += alliances.count(pair) == 0 ? 1 : 0;
        for (const auto& [nCastleID, nOwnerID] : owners)
        {
            // A castle absent at the last look has no earlier owner to compare with and is not
            // counted.
            auto found = m_owners.find(nCastleID);
            m_nCastlesTaken += found != m_owners.end() && found->second != nOwnerID ? 1 : 0;
        }
    }
    // Must follow the counting, which still needs the old state. The swaps leave that state in the
    // locals, which free it on return.
    m_wars.swap(wars);
    m_alliances.swap(alliances);
    m_owners.swap(owners);
    m_livingPersonIDs.swap(living);
}

bool CCampaignSim::WriteRecord(CFileStream& stream)
{
    // Copies are set aside in nation list order and put back by position, so the list must not
    // change in between.
    std::vector<CNationalIntelligence> known;
    for (CNation* pNation : m_pCampaign->m_NationList)
    {
        known.push_back(pNation->m_Intelligence);
        pNation->m_Intelligence.Clear();
    }
    // The result is held back so that the intelligence is restored even when the write fails.
    const bool bOk = m_pCampaign->Write(stream);
    size_t i = 0;
    for (CNation* pNation : m_pCampaign->m_NationList)
        pNation->m_Intelligence = known[i++];
    return bOk;
}

uint64_t CCampaignSim::Hash()
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    // 0 stands for a record that could not be written; campaign_sim takes it as a failed run.
    return WriteRecord(stream) ? CAMPAIGNSIM_Hash(stream.GetMemory()) : 0;
}

bool CCampaignSim::Save(const char* pPath)
{
    // The game's own save: what the world map writes into a slot.
    return STREAM_WriteFileSafely(pPath, [this](CFileStream& stream)
                                  { return CAMPAIGN_WriteSavedGame(*m_pCampaign, stream); });
}

void CCampaignSim::PrintSummary(std::FILE* pOut) const
{
    const CCampaignData& campaign = *m_pCampaign;
    std::fprintf(pOut,
                 "%d-%02d: %d nations, %d castles, %d world armies, %d persons alive, %d come and %d gone since "
                 "the start\n",
                 campaign.m_Date.GetYear(), campaign.m_Date.GetMonth() + 1, campaign.m_NationList.GetCount(),
                 campaign.m_CastleList.GetCount(), campaign.m_WorldArmyList.GetCount(), CountAlive(), CountBorn(),
                 CountGone());
    // The wars and alliances standing now come from the last tally, while the line above reads the
    // campaign directly.
    std::fprintf(pOut,
                 "  %d wars declared, %d ended (%d in peace), %d at war now; %d alliances made, %d ended, %d now; "
                 "%d castles changed hands since the start\n",
                 m_nWarsDeclared, m_nWarsEnded, m_nPeaces, static_cast<int32_t>(m_wars.size()), m_nAlliancesMade,
                 m_nAlliancesEnded, static_cast<int32_t>(m_alliances.size()), m_nCastlesTaken);
    PrintMissions(pOut);
    for (const CNation* pNation : campaign.m_NationList)
    {
        // The treasury is the capital's gold; the castles' stores and the nation's technology
        // experience beside it.
        int64_t nGold = 0;
        int64_t nSupplies = 0;
        for (const CCastle* pCastle : campaign.m_CastleList)
            if (pCastle->GetNationID() == pNation->GetID())
            {
                // Gold counts at the capital alone, supplies at every castle: with 500 gold in the
                // capital and 300 in a second castle, the line shows 500.
                nGold += pCastle->m_nCastleID == pNation->m_nCapitalID ? pCastle->m_Resource.m_nGold : 0;
                nSupplies += pCastle->m_Resource.m_nSupplies;
            }
        int32_t nBordering = 0;
        for (const CNation* pOther : campaign.m_NationList)
            nBordering += pOther != pNation && pNation->IsBordering(pOther) ? 1 : 0;
        // The two army figures have separate sources, the campaign's count for the nation and the
        // nation's own list, so a mismatch shows up here.
        std::fprintf(
            pOut,
            "  nation %2d castles %2d armies %2d (own %d) gold %6lld supplies %7lld tech experience %6d borders %d "
            "wars %d allies %d ruler %d\n",
            pNation->GetID(), campaign.GetCastleCount(pNation->GetID()), campaign.GetNationArmyCount(pNation->GetID()),
            pNation->m_listArmies.GetCount(), static_cast<long long>(nGold), static_cast<long long>(nSupplies),
            pNation->m_nTechExperience, nBordering, static_cast<int32_t>(pNation->m_setAtWar.size()),
            static_cast<int32_t>(pNation->m_setMilitaryTreaties.size()), pNation->GetRulerID(false));
    }
}

void CCampaignSim::PrintMissions(std::FILE* pOut) const
{
    // Missions of the year ending now, by kind, and what they did.
    const CDate now = m_pCampaign->m_Date;
    int32_t nCastle = 0, nArmy = 0, nSucceeded = 0, nCaught = 0, nKilled = 0, nAgentsLost = 0, nDamaged = 0;
    for (const CJob* pJob : m_pCampaign->m_JobList)
    {
        // A mission 11 months old still counts, one 12 months old does not.
        if (!pJob || now.GetMonthsSince(pJob->m_dateExecuted) >= 12)
            continue;
        const bool bCastle = (pJob->m_dwMissionType & NINJA_ACTION_CASTLE_MISSION) != 0;
        nCastle += bCastle ? 1 : 0;
        nArmy += bCastle ? 0 : 1;
        const int32_t nKind = pJob->GetResultKind();
        // The result kind is a set of bits, so one mission can count both as succeeded and as
        // caught.
        nSucceeded += (nKind & JOB_MISSION_SUCCEEDED) != 0 ? 1 : 0;
        nCaught += (nKind & JOB_RESULTS_CAUGHT) != 0 ? 1 : 0;
        nDamaged += (pJob->m_dwDamageFlags != 0) ? 1 : 0;
        nKilled += pJob->m_nDefendersKilled;
        // A successful assassination adds one to the defenders killed: with three defenders dead
        // it adds four in all.
        if ((pJob->m_dwMissionType & (NINJA_ACTION_CASTLE_ASSASSINATION | NINJA_ACTION_ARMY_ASSASSINATION)) != 0 &&
            (nKind & JOB_MISSION_SUCCEEDED) != 0)
            ++nKilled;
        // The mission remembers that its agent died: the agent himself is gone from the persons.
        nAgentsLost += pJob->m_bAttackingNinjaKilled ? 1 : 0;
    }
    std::fprintf(pOut,
                 "  missions this year: %d against castles, %d against armies; %d succeeded, %d caught, %d "
                 "damaged, %d killed, %d agents lost (all years: %d)\n",
                 nCastle, nArmy, nSucceeded, nCaught, nDamaged, nKilled, nAgentsLost,
                 m_pCampaign->m_JobList.GetCount());
}
