/*
 * Brings a campaign to its start values, makes and numbers its objects and ties them back to it.
 * The Create methods share one path: settle a free id, raise the recorded highest id where one is
 * kept, set the back pointer, then append to the list that Reset(true) later deletes from. Reset
 * serves both the constructor and the destructor, so it has to work on an empty campaign as well
 * as a full one. The random draws here depend on m_nRandomSeed alone, while SetDifficulty reaches
 * outside the campaign into the program-wide g_dwEditionFlags.
 */
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/CampaignRound.h"
#include "campaign/State.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "castles/Territory.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
constexpr int32_t START_YEAR = 1548;
constexpr int32_t START_YEAR_BEXA = 1542;
// The program flags that difficulties 1 and 3 set; the castles' output rules read them.
constexpr DWORD DIFFICULTY_FLAG_EASY = 0x8;
constexpr DWORD DIFFICULTY_FLAG_HARD = 0x4;
constexpr int32_t ADVICE_TOPICS = 14;
// SeededRandomInRange and ShuffleAdviceOrder share this stream; each seeds it right before
// drawing, so neither depends on where the other left it.
constexpr int32_t SEEDED_STREAM = 2;

// Null entries are skipped. The map is not emptied first, so entries it already holds stay unless
// an object of the same id replaces them.
template <class TList, class TObject, class TKey>
void FillIDMap(const TList& list, std::map<int32_t, TObject*>& map, TKey key)
{
    for (TObject* pObject : list)
        if (pObject)
            map[key(*pObject)] = pObject;
}
} // namespace

CCampaignData::CCampaignData(int32_t nCampaignID)
{
    // The lists are still empty, so there is nothing to delete. Reset does not touch
    // m_nCampaignID, which is why the id is set separately.
    Reset(false);
    m_nCampaignID = nCampaignID;
}

CCampaignData::~CCampaignData()
{
    Reset(true);
    // Reset leaves the map nodes alone, so they outlive a reset and are deleted only here.
    m_MapNodeList.DeleteAll(true);
}

void CCampaignData::Reset(bool bDelete)
{
    // A sink that was merely lent to the campaign is forgotten below but not deleted, since its
    // lender still owns it.
    if (m_pCampaignInterface && m_bOwnsCampaignInterface && bDelete)
        delete m_pCampaignInterface;
    m_pCampaignInterface = nullptr;
    m_bOwnsCampaignInterface = false;
    m_Date = CDate(GAME_GetEdition() == EDITION_BEXA ? START_YEAR_BEXA : START_YEAR, 0, 1, 0, 0);
    m_nPlayerNationID = m_nCurrentNationID = -1;
    // CreatePerson counts up from here, so the first person made without a requested id gets
    // 10001, clear of the scenario's own ids.
    m_nHighestPersonID = FIRST_PERSON_ID;
    m_nHighestNationID = m_nHighestTerritoryID = -1;
    // The cell index's lists are views on the armies: they go first.
    ClearArmyCellIndex();
    m_CastleList.RemoveAll(bDelete);
    m_PersonList.Clear(bDelete);
    m_NationList.Clear(bDelete);
    m_StateList.DeleteAll(bDelete);
    m_TerritoryList.DeleteAll(bDelete);
    m_JobList.Clear(bDelete);
    m_SpecialItemList.Clear(bDelete);
    m_EventDB.Clear(bDelete);
    m_WorldArmyList.DeleteAll(bDelete);
    m_HistoryList.Clear(bDelete);
    // The notices waiting for the player (declarations of war) are the campaign's own.
    m_TreatyList.DeleteAll(bDelete);
    // This list only refers to persons and does not own them, so it is cleared with false even
    // when bDelete is true; deleting through it could free a person twice.
    m_DeadPersonList.Clear(false);
    m_strCampaignName = CMyString();
    m_strCampaignDescription = CMyString();
    for (auto& entry : m_aCampaignTexts)
        for (CMyString& text : entry)
            text = CMyString();
    m_mapFreedNationColors.Clear();
    m_TerritoryList2.DeleteAll(bDelete);
    // A save older than these fields leaves them as a new campaign has them.
    m_nSpecialCheatFlags = 0;
    m_nBodyDoubleEndYear = -1;
}

CPerson* CCampaignData::CreatePerson(int32_t nID)
{
    // A taken id, or one at or below the highest when the list holds larger ones, gives the next.
    const int32_t nLargest = m_PersonList.GetHighestIDOfNation(-1);
    if (nID == -1)
        nID = m_nHighestPersonID + 1;
    // AddPerson does not raise m_nHighestPersonID, so the list itself has to be consulted. With a
    // recorded highest of 10000 and a largest listed id of 10007, a request for -1 first becomes
    // 10001 and then 10008.
    if (nLargest > m_nHighestPersonID || m_PersonList.FindByID(nID))
        nID = std::max(nLargest, m_nHighestPersonID) + 1;
    m_nHighestPersonID = std::max(m_nHighestPersonID, nID);
    auto* pPerson = new CPerson(true);
    pPerson->m_nID = nID;
    pPerson->SetCampaign(this);
    m_PersonList.Add(pPerson);
    return pPerson;
}

CNation* CCampaignData::CreateNation(int32_t nID)
{
    // The recorded highest counts as well as the list, so the id of a removed nation is not handed
    // out again by default: with 5 recorded and 3 the largest still listed, the next id is 6. A
    // caller may still ask for 4 or 5 by number.
    const int32_t nNext = std::max(m_nHighestNationID, m_NationList.GetHighestID(-1)) + 1;
    if (nID == -1 || m_NationList.FindByID(nID))
        nID = nNext;
    m_nHighestNationID = std::max(m_nHighestNationID, nID);
    auto* pNation = new CNation();
    pNation->m_nID = nID;
    pNation->SetCampaign(this);
    m_NationList.Add(pNation);
    return pNation;
}

CTerritory* CCampaignData::CreateTerritory(int32_t nID)
{
    // Same rule as for nations: the recorded highest keeps the ids of deleted territories from
    // coming back unasked.
    const int32_t nNext = std::max(m_nHighestTerritoryID, m_TerritoryList.GetHighestID()) + 1;
    if (nID == -1 || m_TerritoryList.FindByID(nID))
        nID = nNext;
    m_nHighestTerritoryID = std::max(m_nHighestTerritoryID, nID);
    auto* pTerritory = new CTerritory();
    pTerritory->m_nTerritoryID = nID;
    pTerritory->m_pCampaignData = this;
    m_TerritoryList.Add(pTerritory);
    return pTerritory;
}

CJob* CCampaignData::CreateJob(const CPerson& person, DWORD dwMissionType, int32_t nTargetID, int32_t nID)
{
    // No highest job id is recorded, so the next id comes from the list alone, and the number of a
    // removed last job can be given again.
    if (nID == -1 || m_JobList.FindByID(nID))
        nID = m_JobList.GetHighestID() + 1;
    auto* pJob = new CJob(person.GetID(), dwMissionType, nTargetID);
    pJob->m_nID = nID;
    pJob->m_pCampaignData = this;
    m_JobList.Add(pJob);
    return pJob;
}

void CCampaignData::AddCastle(CCastle* pCastle)
{
    if (!pCastle)
        return;
    pCastle->SetCampaignData(this);
    m_CastleList.Add(pCastle);
}

CPerson* CCampaignData::FindPerson(int32_t nID) const
{
    return m_PersonList.FindByID(nID);
}

void CCampaignData::AddPerson(CPerson* pPerson)
{
    if (!pPerson)
        return;
    pPerson->SetCampaign(this);
    m_PersonList.Add(pPerson);
}

void CCampaignData::BuildCastleIDMap(std::map<int32_t, CCastle*>& map) const
{
    FillIDMap(m_CastleList, map, [](const CCastle& castle) { return castle.m_nCastleID; });
}

void CCampaignData::BuildPersonIDMap(std::map<int32_t, CPerson*>& map) const
{
    FillIDMap(m_PersonList, map, [](const CPerson& person) { return person.GetID(); });
}

void CCampaignData::BuildNationIDMap(std::map<int32_t, CNation*>& map) const
{
    FillIDMap(m_NationList, map, [](const CNation& nation) { return nation.GetID(); });
}

void CCampaignData::BuildTerritoryIDMap(std::map<int32_t, CTerritory*>& map) const
{
    FillIDMap(m_TerritoryList, map, [](const CTerritory& territory) { return territory.m_nTerritoryID; });
}

void CCampaignData::BuildHistoryIDMap(std::map<int32_t, CHistoryRecord*>& map) const
{
    // History records are counted from 1, unlike the special items, whose loop starts at 0.
    for (int32_t n = 1; n <= m_HistoryList.GetCount(); ++n)
        if (CHistoryRecord* pRecord = m_HistoryList.GetAt(n))
            map[pRecord->m_nID] = pRecord;
}

void CCampaignData::BuildWorldArmyIDMap(std::map<int32_t, CWorldArmy*>& map) const
{
    FillIDMap(m_WorldArmyList, map, [](const CWorldArmy& army) { return army.m_nArmyID; });
}

void CCampaignData::BuildSpecialItemIDMap(std::map<int32_t, CSpecialItem*>& map) const
{
    // An item is known by its type.
    for (int32_t i = 0; i < m_SpecialItemList.GetCount(); ++i)
        if (CSpecialItem* pItem = m_SpecialItemList.GetAt(i))
            map[pItem->m_nType] = pItem;
}

void CCampaignData::BuildJobIDMap(std::map<int32_t, CJob*>& map) const
{
    FillIDMap(m_JobList, map, [](const CJob& job) { return job.m_nID; });
}

int32_t CCampaignData::SeededRandomInRange(int32_t nMin, int32_t nMax)
{
    // Seeding before every draw makes the result repeatable: while m_nRandomSeed stays the same,
    // the same range gives the same number, so successive calls are not independent draws.
    MATH_SeedRandomStream(SEEDED_STREAM, static_cast<DWORD>(m_nRandomSeed));
    return MATH_RandomInRange(nMin, nMax, SEEDED_STREAM, __FILE__, __LINE__);
}

int32_t CCampaignData::SetDifficulty(int32_t nValue)
{
    m_nDifficulty = nValue;
    // The flags say this campaign's level only: a campaign begun after another of another level
    // does not keep the one before's.
    g_dwEditionFlags &= ~(DIFFICULTY_FLAG_EASY | DIFFICULTY_FLAG_HARD);
    // Any level other than 1 or 3 leaves both flags cleared.
    if (nValue == 1)
        g_dwEditionFlags |= DIFFICULTY_FLAG_EASY;
    else if (nValue == 3)
        g_dwEditionFlags |= DIFFICULTY_FLAG_HARD;
    return nValue;
}

void CCampaignData::SetOwnerPointers()
{
    for (CPerson* pPerson : m_PersonList)
        pPerson->SetCampaign(this);
    for (CNation* pNation : m_NationList)
        pNation->SetCampaign(this);
    for (int32_t i = 0; i < m_SpecialItemList.GetCount(); ++i)
        if (CSpecialItem* pItem = m_SpecialItemList.GetAt(i))
            pItem->m_pCampaign = this;
    for (CWorldArmy* pArmy : m_WorldArmyList)
        pArmy->m_pCampaignData = this;
    for (CState* pState : m_StateList)
        pState->m_pStateCampaign = this;
    for (CJob* pJob : m_JobList)
        pJob->m_pCampaignData = this;
    // Castles and territories get their pointers in this call, which is why they have no loop
    // above.
    SetCastleCampaignPointers();
}

void CCampaignData::ShuffleAdviceOrder()
{
    std::vector<int32_t> topics;
    for (int32_t n = 1; n <= ADVICE_TOPICS; ++n)
        topics.push_back(n);
    // The campaign's own stream from its seed, so that loading a campaign draws nothing from the
    // streams a battle or the world map's turn uses.
    MATH_SeedRandomStream(SEEDED_STREAM, static_cast<DWORD>(m_nRandomSeed));
    // Only the missing places are filled: a queue that already holds 14 topics stays as it is, and
    // one holding 10 gets four more.
    while (!topics.empty() && m_AdviceOrder.GetCount() < ADVICE_TOPICS)
    {
        const int32_t k =
            MATH_RandomInRange(0, static_cast<int32_t>(topics.size()) - 1, SEEDED_STREAM, __FILE__, __LINE__);
        m_AdviceOrder.Add(topics[static_cast<size_t>(k)]);
        // Removing the drawn topic keeps it from being drawn twice in this pass. From 1, 2, 3 a k
        // of 1 takes 2 and leaves 1, 3.
        topics.erase(topics.begin() + k);
    }
}

int32_t CCampaignData::TakeStrategyTopic()
{
    int32_t nTopic = 0;
    // Positions count from 1. An empty queue gives 0, which cannot be mistaken for a topic because
    // they run from 1 to 14; the queue is not refilled here.
    if (!m_AdviceOrder.GetAt(1, nTopic))
        return 0;
    CIntList rest;
    bool bFront = true;
    // The front entry is dropped by position, not by value, so an equal number further back would
    // stay. A queue of 5, 9, 2 returns 5 and keeps 9, 2 in that order.
    for (int32_t n : m_AdviceOrder)
    {
        if (!bFront)
            rest.Add(n);
        bFront = false;
    }
    m_AdviceOrder = rest;
    return nTopic;
}
