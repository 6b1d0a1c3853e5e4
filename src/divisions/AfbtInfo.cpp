#include "divisions/AfbtInfo.h"

#include "campaign/CampaignData.h"

#include <algorithm>
#include <iterator>
#include <mutex>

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
    // records, and the campaign data is the record's own.
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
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
}
