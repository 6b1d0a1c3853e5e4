// After a campaign record is read its objects name each other by id: here the ids become pointers,
// the grids are set up when no map has done so, and what the record does not hold is rebuilt (each
// castle's persons present, the armies' officers, rulers' reign records, the cell index).
#include "campaign/CampaignData.h"

#include "campaign/CampaignDataCodes.h"
#include "campaign/State.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"

#include <cmath>

namespace
{
// The set-up of the land and sea grids when no map gave them: cost mode, strict bounds, the map
// parameter, and the extra costs of the editions with a messenger (Cirn, Bexa, Dolv).
constexpr int32_t GRID_COST_MODE = 2;
constexpr int32_t GRID_STRICT_BOUNDS = 1;
constexpr int32_t GRID_MAP_PARAM = 36;
// Both extra costs of the land grid take this value; the sea grid gets 0.0 in every edition.
constexpr double GRID_EXTRA_COST = 60.0;

// The job flags a person may hold, one at a time.
constexpr int32_t KNOWN_JOBS = 0x47FF;

// True when exactly one known flag is set. dwJob & (dwJob - 1) clears the lowest set bit, so
// 0x0003 leaves 0x0002 and fails, while 0x0800 is a single bit but lies outside 0x47FF and fails
// too. Zero also fails, so a person without a job goes on to MendPersonJobs.
bool IsJobConsistent(const CPerson& person)
{
    const int32_t dwJob = person.GetJob();
    return dwJob != 0 && (dwJob & (dwJob - 1)) == 0 && (dwJob & ~KNOWN_JOBS) == 0;
}

template <class TSet, class TMap> void EraseUnknownIDs(TSet& set, const TMap& known)
{
    // erase returns the iterator after the removed element, so the loop never advances one that
    // has become invalid.
    for (auto it = set.begin(); it != set.end();)
        it = known.count(*it) == 0 ? set.erase(it) : std::next(it);
}

// The counterpart for maps: an entry stays or goes by its key, whatever its value.
template <class TMap, class TKnown> void EraseUnknownKeys(TMap& map, const TKnown& known)
{
    for (auto it = map.begin(); it != map.end();)
        it = known.count(it->first) == 0 ? map.erase(it) : std::next(it);
}

int32_t RoundHundredths(double dValue)
{
    return static_cast<int32_t>(std::floor(dValue * 100.0 + 0.5));
}
} // namespace

// The steps build on each other. The id maps come first, then the objects' own links, since later
// steps follow base cities and rulers as pointers. The grids must be set up before the armies are
// entered in the cell index, and the officers collected before MendPersonJobs asks who serves in
// an army.
void CCampaignData::ConvertLinkIDsToRealPointers()
{
    std::map<int32_t, CWorldArmy*> armies;
    std::map<int32_t, CPerson*> persons;
    std::map<int32_t, CCastle*> castles;
    std::map<int32_t, CHistoryRecord*> history;
    std::map<int32_t, CNation*> nations;
    std::map<int32_t, CTerritory*> territories;
    std::map<int32_t, CJob*> jobs;
    BuildWorldArmyIDMap(armies);
    BuildPersonIDMap(persons);
    BuildCastleIDMap(castles);
    BuildHistoryIDMap(history);
    BuildNationIDMap(nations);
    BuildTerritoryIDMap(territories);
    BuildJobIDMap(jobs);
    for (CPerson* pPerson : m_PersonList)
    {
        // An id that no castle has gives a null base city, which PlacePersonsInCastles and
        // MendPersonJobs test for.
        const auto it = castles.find(pPerson->m_nBaseCityID);
        pPerson->SetBaseCity(it != castles.end() ? it->second : nullptr);
        pPerson->m_lstHistoryRefs.ConvertLinkIDsToRealPointers(history);
    }
    for (CWorldArmy* pArmy : m_WorldArmyList)
        pArmy->ConvertLinkIDsToRealPointers(persons);
    for (CCastle* pCastle : m_CastleList)
        pCastle->ConvertLinkIDsToRealPointers(persons, nations, territories);
    for (CState* pState : m_StateList)
        pState->ConvertLinkIDsToRealPointers(persons, nations, territories);
    // The rulers' jobs as read: the nation's own link gives its office holders their jobs again.
    std::map<int32_t, int32_t> rulerJobs;
    for (CNation* pNation : m_NationList)
    {
        const auto it = persons.find(pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER]);
        if (it != persons.end())
            rulerJobs[it->first] = it->second->GetJob();
        pNation->ConvertLinkIDsToRealPointers(persons);
    }
    // The persons' own nation ids complete the nations' lists; the lookup by id keeps a person
    // already listed from being added twice.
    for (CPerson* pPerson : m_PersonList)
        if (CNation* pNation = FindNation(pPerson->GetNationID());
            pNation && !pNation->m_listPersons.FindByID(pPerson->GetID()))
            pNation->m_listPersons.Add(pPerson);
    SetUpGrids();
    CollectArmyOfficers();
    PlacePersonsInCastles();
    for (CCastle* pCastle : m_CastleList)
        pCastle->RestoreDevelopmentProgress();
    LinkNations(rulerJobs);
    LinkWorldArmies();
    MendPersonJobs();
    RestoreMissionRecords(jobs);
    // An order that is already there is kept.
    if (m_AdviceOrder.IsEmpty())
        ShuffleAdviceOrder();
}

namespace
{
// Call it only after Init, which gives the grid the size that the table follows.
void AllocateNearbyCells(CPathMapInformation& grid)
{
    CNearbyVertexTable& table = grid.GetNearbyVertices();
    table.Free();
    table.Allocate(&grid);
}
} // namespace

// May be called repeatedly, as InitMapStructures and InitPathfinderData do. Each grid is tested by
// itself, so one that has a size keeps its contents and only a missing one is set up.
void CCampaignData::SetUpGrids()
{
    const EEdition edition = GAME_GetEdition();
    const bool bMessengers = edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
    const double dExtra = bMessengers ? GRID_EXTRA_COST : 0.0;
    // A grid set up here gets its nearby-cell table, one entry per cell, for the world map to fill.
    if (m_PathMapInfo.GetGridSize().cx <= 0)
    {
        m_PathMapInfo.Init(WORLD_WIDTH, WORLD_HEIGHT, CELL_WIDTH, CELL_HEIGHT, GRID_COST_MODE, GRID_STRICT_BOUNDS,
                           GRID_MAP_PARAM, nullptr, dExtra, dExtra);
        AllocateNearbyCells(m_PathMapInfo);
    }
    if (m_SeaPathMap.GetGridSize().cx <= 0)
    {
        m_SeaPathMap.Init(WORLD_WIDTH, WORLD_HEIGHT, CELL_WIDTH, CELL_HEIGHT, GRID_COST_MODE, GRID_STRICT_BOUNDS,
                          GRID_MAP_PARAM, nullptr, 0.0, 0.0);
        AllocateNearbyCells(m_SeaPathMap);
    }
    if (!m_TerrainMapInfo.HasCells())
        m_TerrainMapInfo.Init(WORLD_WIDTH, WORLD_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
}

void CCampaignData::CollectArmyOfficers()
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
    {
        // Officers already present are kept as they are. An army without a positive commander id
        // is skipped, or it would gather every person whose own commander field holds that same
        // value.
        if (pArmy->m_Officers.GetCount() > 0 || pArmy->m_nCommanderID <= 0)
            continue;
        // With commander 12 this takes person 12 himself and everyone whose commander id is 12.
        for (CPerson* pPerson : m_PersonList)
            if (pPerson->GetID() == pArmy->m_nCommanderID || pPerson->m_nCommanderID == pArmy->m_nCommanderID)
                pArmy->m_Officers.InsertSortedByJobRank(pPerson);
    }
}

void CCampaignData::PlacePersonsInCastles()
{
    for (CPerson* pPerson : m_PersonList)
    {
        // The category is cleared before the person is handed to his castle, so the castle
        // receives him in his final state.
        if (!pPerson->HasValidCategory() && pPerson->GetJob() == PERSON_JOB_NINJA)
            pPerson->ClearCategory();
        if (pPerson->m_pBaseCity)
            pPerson->m_pBaseCity->AddPresentPerson(pPerson);
    }
}

// Needs the office links converted, since the ruler is fetched through them, and rulerJobs filled
// before that conversion, keyed by person id.
void CCampaignData::LinkNations(const std::map<int32_t, int32_t>& rulerJobs)
{
    std::map<int32_t, CNation*> nations;
    BuildNationIDMap(nations);
    for (CNation* pNation : m_NationList)
    {
        pNation->m_bComputerControlled = pNation->GetID() != m_nPlayerNationID;
        if (CPerson* pRuler = pNation->GetRulerNoCheck())
        {
            const auto it = rulerJobs.find(pRuler->GetID());
            const int32_t dwJobRead = it != rulerJobs.end() ? it->second : pRuler->GetJob();
            // Both jobs are tested because converting the nation's links may already have
            // corrected the current one. A ruler read as a general is then still logged, with the
            // job that was read, though the assignment below changes nothing.
            if (dwJobRead != PERSON_JOB_RULER || pRuler->GetJob() != PERSON_JOB_RULER)
            {
                LOG_Message(100,
                            "Person(id%d, campaignid:%d) %s is the ruler but his job id was set to something "
                            "else (%d)\n",
                            pRuler->GetID(), m_nCampaignID, pRuler->GetFullName(), dwJobRead);
                pRuler->m_dwJob = PERSON_JOB_RULER;
            }
            AddMissingReignRecord(*pNation, *pRuler);
        }
        pNation->m_Intelligence.Reset();
        // Wars, treaties and treaty dates are all checked against the same nations, so an id 7
        // without a nation 7 disappears from the sets and the date maps alike.
        EraseUnknownIDs(pNation->m_setAtWar, nations);
        EraseUnknownIDs(pNation->m_setMilitaryTreaties, nations);
        EraseUnknownIDs(pNation->m_setPoliticalTreaties, nations);
        EraseUnknownIDs(pNation->m_setTradeTreaties, nations);
        EraseUnknownKeys(pNation->m_mapMilitaryTreatyDates, nations);
        EraseUnknownKeys(pNation->m_mapPoliticalTreatyDates, nations);
        EraseUnknownKeys(pNation->m_mapTradeTreatyDates, nations);
    }
}

// One record naming the nation is enough, so a second call adds nothing: the new record carries
// the nation's id and is found by the loop.
void CCampaignData::AddMissingReignRecord(CNation& nation, CPerson& ruler)
{
    // GetAt counts from 1, so the last valid position is the count itself.
    for (int32_t n = 1; n <= ruler.m_lstHistoryRefs.GetCount(); ++n)
    {
        const CHistoryRecord* pRecord = ruler.m_lstHistoryRefs.GetAt(n);
        if (pRecord && pRecord->m_nNationID == nation.GetID())
            return;
    }
    auto* pRecord = new CHistoryRecord();
    // The id is taken before the record joins the list; one above the highest cannot clash with an
    // id in use there.
    pRecord->m_nID = m_HistoryList.GetHighestID() + 1;
    // The reign opens at the campaign's present date, matching the present ratings that
    // SetReignOpening stores.
    pRecord->m_dateStart = m_Date;
    SetReignOpening(*pRecord, nation, ruler);
    m_HistoryList.AddTail(pRecord);
    // Both lists hold the same object, so a change made through one is seen through the other.
    ruler.m_lstHistoryRefs.AddTail(pRecord);
}

// The three ratings are kept as whole hundredths, so 0.875 is stored as 88; the population is
// stored unscaled.
void CCampaignData::SetReignOpening(CHistoryRecord& record, const CNation& nation, const CPerson& ruler)
{
    record.m_anReign[CHistoryRecord::REIGN_CASTLE_VALUE_AT_START] = RoundHundredths(nation.GetCastleValueRatio());
    record.m_anReign[CHistoryRecord::REIGN_ECONOMY_AT_START] = RoundHundredths(nation.GetEconomyRating());
    record.m_anReign[CHistoryRecord::REIGN_HAPPINESS_AT_START] = RoundHundredths(nation.GetHappinessRating());
    record.m_anReign[CHistoryRecord::REIGN_POPULATION_AT_START] = nation.GetPopulation();
    record.m_nPersonID = ruler.GetID();
    record.m_nNationID = nation.GetID();
}

void CCampaignData::LinkWorldArmies()
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
    {
        // The army points at a grid that is a member of this campaign, so the pointer is good only
        // while the campaign lives.
        pArmy->m_pPathMap = pArmy->IsFleet() ? &m_SeaPathMap : &m_PathMapInfo;
        AddArmyToCellIndex(pArmy, -1);
        // A castle's own armies are in its list; national armies are counted by their nation.
        CCastle* pBase = FindCastle(pArmy->m_nBaseCastleID);
        // The Contains test keeps an army that the castle already lists from being entered twice.
        // A base id without a castle leaves the army in no castle's list.
        if (pBase && !pArmy->m_bNationalArmy && !pBase->m_WorldArmyList.Contains(pArmy))
            pBase->m_WorldArmyList.InsertSortedByID(pArmy);
    }
}

// Only persons whose job fails IsJobConsistent are touched. A child is stripped of his posts and
// given the child's job. For others the general flag is tested as a bit, since the job may hold
// several flags at once; such a general who serves in no army is put back among his castle's
// generals, and his job value stays as it was.
void CCampaignData::MendPersonJobs()
{
    for (CPerson* pPerson : m_PersonList)
    {
        if (IsJobConsistent(*pPerson))
            continue;
        CCastle* pCastle = pPerson->m_pBaseCity;
        if (pPerson->IsChild(true))
        {
            // A child holds no post: out of his castle's generals and any army.
            if (pCastle)
                pCastle->m_GeneralList.Remove(pPerson, false);
            // All armies are searched, as the officer lists were filled by commander id without
            // regard to age.
            for (CWorldArmy* pArmy : m_WorldArmyList)
                pArmy->m_Officers.Remove(pPerson, false);
            pPerson->m_dwJob = JOB_CHILD;
            pPerson->MarkChanged();
        }
        else if ((pPerson->GetJob() & PERSON_JOB_GENERAL) != 0 && pCastle && !IsArmyOfficer(*pPerson, pCastle) &&
                 !pCastle->m_GeneralList.FindByID(pPerson->GetID()))
            pCastle->m_GeneralList.Add(pPerson);
    }
}
