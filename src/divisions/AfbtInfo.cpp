#include "divisions/AfbtInfo.h"

#include "campaign/CampaignData.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace
{
// Emptied, then refilled with the other list's divisions: the lists are views.
void CopyDivisions(CDivList& target, const CDivList& source)
{
    if (&target == &source)
        return;
    target.Clear();
    target.AppendList(source);
}

// A free-standing copy of the person through his stored record. Building a person draws the
// default stream, which belongs to the battle: its state is put back as it stood.
std::unique_ptr<CPerson> CopyPerson(CPerson& person)
{
    CFileStream out;
    if (!out.OpenMemoryForWrite() || !person.Write(out))
        return nullptr;
    const std::vector<BYTE> bytes = out.GetMemory();
    const CRandStream saved = MATH_GetRandomStream(0);
    auto pCopy = std::make_unique<CPerson>(true);
    MATH_GetRandomStream(0) = saved;
    CFileStream in;
    if (!in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())) || !pCopy->Read(in))
        return nullptr;
    pCopy->SetCampaign(nullptr);
    return pCopy;
}

// Which persons a record may name once the battle is gone, and the copies of the others, made once
// per person. The sets are looked up by address only, never walked.
class CPersonKeeper
{
public:
    CPersonKeeper(const CCampaignData* pCampaign, CPersonList& owned) : m_Owned(owned)
    {
        if (pCampaign)
            m_Lasting.insert(pCampaign->GetPersonList().begin(), pCampaign->GetPersonList().end());
        m_Lasting.insert(owned.begin(), owned.end());
    }
    // The person itself when he lasts, else his copy; null when he could not be copied.
    CPerson* Keep(CPerson* pPerson)
    {
        if (!pPerson || m_Lasting.count(pPerson))
            return pPerson;
        if (auto it = m_Copies.find(pPerson); it != m_Copies.end())
            return it->second;
        std::unique_ptr<CPerson> pCopy = CopyPerson(*pPerson);
        if (!pCopy)
        {
            LOG_Message(100, "CAfbtInfo: person %d could not be copied for the results\n", pPerson->m_nID);
            m_bFailed = true;
        }
        CPerson* pKept = pCopy.release();
        if (pKept)
        {
            m_Owned.Add(pKept);
            m_Lasting.insert(pKept);
        }
        m_Copies.emplace(pPerson, pKept);
        return pKept;
    }
    void Keep(CPersonList& list)
    {
        const std::vector<CPerson*> entries(list.begin(), list.end());
        list.Clear(false);
        for (CPerson* pPerson : entries)
            if (CPerson* pKept = Keep(pPerson))
                list.Add(pKept);
    }
    void Keep(CBattleResultsArmy& results)
    {
        results.m_pCommander = Keep(results.m_pCommander);
        for (CBattleResultsDiv* pDivision : results.m_apDivisionResults)
        {
            if (!pDivision)
                continue;
            pDivision->m_pCommander = Keep(pDivision->m_pCommander);
            for (CBattleResults* pBattalion : pDivision->m_apBattalionResults)
                if (pBattalion)
                    pBattalion->m_pCommander = Keep(pBattalion->m_pCommander);
        }
    }
    bool Failed() const { return m_bFailed; }

private:
    CPersonList& m_Owned;
    std::set<const CPerson*> m_Lasting;
    std::map<const CPerson*, CPerson*> m_Copies;
    bool m_bFailed = false;
};
} // namespace

CAfbtInfo::CAfbtInfo()
{
    std::fill(std::begin(m_aOwnDivGeneralIDs), std::end(m_aOwnDivGeneralIDs), -1);
    for (int32_t k = 0; k < SLOTS; ++k)
    {
        std::fill(std::begin(m_aAllyDivGeneralIDs[k]), std::end(m_aAllyDivGeneralIDs[k]), -1);
        std::fill(std::begin(m_aEnemyDivGeneralIDs[k]), std::end(m_aEnemyDivGeneralIDs[k]), -1);
    }
}

CAfbtInfo::~CAfbtInfo()
{
    // The members go in reverse order by themselves; the results records delete their division
    // records, and the campaign data and the owned persons are the record's own.
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
    m_lstOwnedPersons.Clear(true);
}

void CAfbtInfo::SetEqualTo(CAfbtInfo& other)
{
    if (&other == this)
        return;
    m_bVictory = other.m_bVictory;
    m_nGameType = other.m_nGameType;
    m_nOwnCommanderID = other.m_nOwnCommanderID;
    m_nPersonListFileID = other.m_nPersonListFileID;
    m_OwnResults.SetEqualTo(other.m_OwnResults);
    m_OwnPersons.CopyFrom(other.m_OwnPersons);
    CopyDivisions(m_OwnDivisions, other.m_OwnDivisions);
    for (int32_t k = 0; k < SLOTS; ++k)
    {
        m_aAllyCommanderIDs[k] = other.m_aAllyCommanderIDs[k];
        m_aEnemyCommanderIDs[k] = other.m_aEnemyCommanderIDs[k];
        m_aAllyResults[k].SetEqualTo(other.m_aAllyResults[k]);
        m_aEnemyResults[k].SetEqualTo(other.m_aEnemyResults[k]);
        m_aAllyPersons[k].CopyFrom(other.m_aAllyPersons[k]);
        m_aEnemyPersons[k].CopyFrom(other.m_aEnemyPersons[k]);
        std::copy(std::begin(other.m_aAllyDivGeneralIDs[k]), std::end(other.m_aAllyDivGeneralIDs[k]),
                  m_aAllyDivGeneralIDs[k]);
        std::copy(std::begin(other.m_aEnemyDivGeneralIDs[k]), std::end(other.m_aEnemyDivGeneralIDs[k]),
                  m_aEnemyDivGeneralIDs[k]);
        CopyDivisions(m_aAllyDivisions[k], other.m_aAllyDivisions[k]);
        CopyDivisions(m_aEnemyDivisions[k], other.m_aEnemyDivisions[k]);
        m_aNationColor[k] = other.m_aNationColor[k];
        m_aLordID[k] = other.m_aLordID[k];
    }
    std::copy(std::begin(other.m_aOwnDivGeneralIDs), std::end(other.m_aOwnDivGeneralIDs), m_aOwnDivGeneralIDs);
    m_nEngagementParam1 = other.m_nEngagementParam1;
    m_nEngagementParam2 = other.m_nEngagementParam2;
    m_nCastleID = other.m_nCastleID;
    m_nEngagementParam3 = other.m_nEngagementParam3;
    {
        std::lock_guard<std::recursive_mutex> lock(m_MultiSetupInfo.GetLock());
        m_MultiSetupInfo.CopyFrom(other.m_MultiSetupInfo);
    }
    // Campaign data of our own that the other does not hold would be lost with the pointer.
    if (m_pCampaignData != other.m_pCampaignData)
        delete m_pCampaignData;
    m_pCampaignData = other.m_pCampaignData;
    // The same for owned persons: ours that the other does not own are freed, then we own his.
    const std::set<const CPerson*> othersOwned(other.m_lstOwnedPersons.begin(), other.m_lstOwnedPersons.end());
    for (CPerson* pPerson : std::vector<CPerson*>(m_lstOwnedPersons.begin(), m_lstOwnedPersons.end()))
        if (!othersOwned.count(pPerson))
            delete pPerson;
    m_lstOwnedPersons.CopyFrom(other.m_lstOwnedPersons);
    m_mapArmyStrength = other.m_mapArmyStrength;
    m_mapArmySoldiers = other.m_mapArmySoldiers;
    m_nWorldArmyExtra = other.m_nWorldArmyExtra;
}

void CAfbtInfo::ReleaseMovedRecords()
{
    m_OwnResults.ReleaseDivisionResults();
    for (int32_t k = 0; k < SLOTS; ++k)
    {
        m_aAllyResults[k].ReleaseDivisionResults();
        m_aEnemyResults[k].ReleaseDivisionResults();
    }
    m_pCampaignData = nullptr;
    m_lstOwnedPersons.Clear(false);
}

bool CAfbtInfo::KeepPersonsBeyondBattle()
{
    CPersonKeeper keeper(m_pCampaignData, m_lstOwnedPersons);
    keeper.Keep(m_OwnPersons);
    keeper.Keep(m_OwnResults);
    for (int32_t k = 0; k < SLOTS; ++k)
    {
        keeper.Keep(m_aAllyPersons[k]);
        keeper.Keep(m_aEnemyPersons[k]);
        keeper.Keep(m_aAllyResults[k]);
        keeper.Keep(m_aEnemyResults[k]);
    }
    return !keeper.Failed();
}

void CAfbtInfo::ForgetDivisions()
{
    m_OwnDivisions.Clear();
    for (int32_t k = 0; k < SLOTS; ++k)
    {
        m_aAllyDivisions[k].Clear();
        m_aEnemyDivisions[k].Clear();
    }
}
