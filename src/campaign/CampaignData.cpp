#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"

#include "foundation/Log.h"
#include "persons/Person.h"

CCampaignData::CCampaignData(int32_t nValue) : m_nPlayerNationID(nValue) {}

CCampaignData::~CCampaignData()
{
    ClearArmyCellIndex();
    m_WorldArmyList.DeleteAll(true);
    SetCampaignInterface(nullptr, false);
    m_PersonList.Clear(true);
}

bool CCampaignData::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    for (int32_t nValue : {m_nPlayerNationID, m_nGameFlowValue, m_nMissionNumber})
        bOk &= stream.WriteValue(nValue);
    bOk &= stream.WriteValue(m_dwStateFlags);
    bOk &= stream.WriteValue(m_dwCampaignFlags);
    bOk &= m_CurrentDate.Write(stream);
    bOk &= stream.WriteValue(m_bLastBattleAtCastle);
    bOk &= stream.WriteValue(m_nLastBattleNationSideB);
    bOk &= stream.WriteValue(m_nLastBattleNationSideA);
    bOk &= stream.WriteValue(m_bLastBattleLocalArmyOnField);
    bOk &= m_PersonList.Write(stream, false);
    return bOk;
}

bool CCampaignData::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "CCampaignData::Read - unknown version %d\n", nVersion);
        return false;
    }
    // Into a fresh record, so that a record that fails leaves this one as it was.
    CCampaignData read;
    if (!read.ReadFields(stream))
    {
        LOG_Message(100, "CCampaignData::Read - the record does not read whole\n");
        return false;
    }
    TakeOver(read);
    return true;
}

bool CCampaignData::ReadFields(CFileStream& stream)
{
    bool bOk = true;
    for (int32_t* pValue : {&m_nPlayerNationID, &m_nGameFlowValue, &m_nMissionNumber})
        bOk = bOk && stream.ReadValue(*pValue);
    bOk = bOk && stream.ReadValue(m_dwStateFlags) && stream.ReadValue(m_dwCampaignFlags);
    bOk = bOk && m_CurrentDate.Read(stream);
    bOk = bOk && stream.ReadValue(m_bLastBattleAtCastle) && stream.ReadValue(m_nLastBattleNationSideB) &&
          stream.ReadValue(m_nLastBattleNationSideA) && stream.ReadValue(m_bLastBattleLocalArmyOnField);
    return bOk && m_PersonList.Read(stream, false);
}

void CCampaignData::TakeOver(CCampaignData& other)
{
    m_nPlayerNationID = other.m_nPlayerNationID;
    m_nGameFlowValue = other.m_nGameFlowValue;
    m_nMissionNumber = other.m_nMissionNumber;
    m_dwStateFlags = other.m_dwStateFlags;
    m_dwCampaignFlags = other.m_dwCampaignFlags;
    m_CurrentDate = other.m_CurrentDate;
    m_bLastBattleAtCastle = other.m_bLastBattleAtCastle;
    m_bLastBattleLocalArmyOnField = other.m_bLastBattleLocalArmyOnField;
    m_nLastBattleNationSideA = other.m_nLastBattleNationSideA;
    m_nLastBattleNationSideB = other.m_nLastBattleNationSideB;
    m_PersonList.Clear(true);
    m_PersonList.CopyFrom(other.m_PersonList);
    other.m_PersonList.Clear(false);
}

CPerson* CCampaignData::FindPerson(int32_t nID) const
{
    return m_PersonList.FindByID(nID);
}

void CCampaignData::AddPerson(CPerson* pPerson)
{
    if (pPerson)
        m_PersonList.Add(pPerson);
}
