/*
 * Builds, copies and frees the records that carry an entry into the two world maps. The type
 * decides which sub-record is filled and, in the first record, where its campaign pointer sits, so
 * type and pointers must change together. Sub-records belong to their record and are duplicated on
 * copying, while a campaign is only pointed to. Just the first record can own one, through a flag
 * its builders set.
 */
#include "worldmap/WorldInfo.h"

#include "campaign/CampaignData.h"

CWorldInfo::~CWorldInfo()
{
    // The campaign has to go before the clearing, because finding it needs the type and the holder
    // that the clearing resets.
    if (m_bOwnsCampaign)
        delete GetCampaign();
    Clear();
}

CWorldInfo* CWorldInfo::NewCampaign(CCampaignData* pCampaign, int32_t nCampaignID)
{
    auto* pInfo = new CWorldInfo();
    pInfo->m_nType = TYPE_NEW_CAMPAIGN;
    pInfo->m_nCampaignID = nCampaignID;
    pInfo->m_pNewCampaign = new SCampaignHolder{pCampaign};
    pInfo->m_bOwnsCampaign = pCampaign != nullptr;
    return pInfo;
}

CWorldInfo* CWorldInfo::AfterBattle(CCampaignData* pCampaign, CWorldBattleResult* pResult)
{
    auto* pInfo = new CWorldInfo();
    pInfo->m_nType = TYPE_AFTER_BATTLE;
    pInfo->m_pCampaign = pCampaign;
    // The record takes the result over and deletes it later. A null result becomes an empty one,
    // so the world map finds a result in each record built here.
    pInfo->m_pBattleResult = pResult ? pResult : new CWorldBattleResult();
    pInfo->m_bOwnsCampaign = pCampaign != nullptr;
    return pInfo;
}

CWorldInfo* CWorldInfo::LoadCampaign(int32_t nFileID, int32_t nCampaignID)
{
    auto* pInfo = new CWorldInfo();
    pInfo->m_nType = TYPE_LOAD;
    pInfo->m_nCampaignID = nCampaignID;
    // No campaign exists yet for this entry, so the ownership flag stays false.
    pInfo->m_pLoadRequest = new SLoadRequest{-1, nFileID};
    return pInfo;
}

CWorldInfo* CWorldInfo::ContinueCampaign(CCampaignData* pCampaign, int32_t nCampaignID)
{
    auto* pInfo = new CWorldInfo();
    pInfo->m_nType = TYPE_CONTINUE;
    pInfo->m_nCampaignID = nCampaignID;
    pInfo->m_pContinueCampaign = new SCampaignHolder{pCampaign};
    pInfo->m_bOwnsCampaign = pCampaign != nullptr;
    return pInfo;
}

void CWorldInfo::Clear()
{
    delete m_pBattleResult;
    m_pBattleResult = nullptr;
    delete m_pNewCampaign;
    m_pNewCampaign = nullptr;
    delete m_pContinueCampaign;
    m_pContinueCampaign = nullptr;
    delete m_pLoadRequest;
    m_pLoadRequest = nullptr;
    m_nType = TYPE_NONE;
    m_bOwnsCampaign = false;
}

void CWorldInfo::CopyFrom(const CWorldInfo& source)
{
    // The source must be a different record, since clearing comes first and would empty it.
    // Clearing also drops the ownership flag, which is not copied, so original and copy cannot
    // both free one campaign.
    Clear();
    m_nType = source.m_nType;
    m_nCampaignID = source.m_nCampaignID;
    m_pCampaign = source.m_pCampaign;
    // A record built by hand may lack the sub-record its type needs: the copy then has none either.
    switch (m_nType)
    {
    case TYPE_NEW_CAMPAIGN:
        if (source.m_pNewCampaign)
            m_pNewCampaign = new SCampaignHolder(*source.m_pNewCampaign);
        break;
    case TYPE_AFTER_BATTLE:
        if (source.m_pBattleResult)
        {
            m_pBattleResult = new CWorldBattleResult();
            *m_pBattleResult = *source.m_pBattleResult;
        }
        break;
    case TYPE_LOAD:
        if (source.m_pLoadRequest)
            m_pLoadRequest = new SLoadRequest(*source.m_pLoadRequest);
        break;
    case TYPE_CONTINUE:
        if (source.m_pContinueCampaign)
            m_pContinueCampaign = new SCampaignHolder(*source.m_pContinueCampaign);
        break;
    default:
        break;
    }
}

CCampaignData* CWorldInfo::GetCampaign() const
{
    // New and continued campaigns sit in a holder that may be missing, but a fought one sits
    // directly in the record. A load entry gives null even if that direct pointer is set.
    switch (m_nType)
    {
    case TYPE_NEW_CAMPAIGN:
        return m_pNewCampaign ? m_pNewCampaign->m_pCampaign : nullptr;
    case TYPE_AFTER_BATTLE:
        return m_pCampaign;
    case TYPE_CONTINUE:
        return m_pContinueCampaign ? m_pContinueCampaign->m_pCampaign : nullptr;
    default:
        return nullptr;
    }
}

CWorld2Info::~CWorld2Info()
{
    Clear();
}

void CWorld2Info::Clear()
{
    delete m_pBattleResult;
    m_pBattleResult = nullptr;
    delete m_pIntValue;
    m_pIntValue = nullptr;
    delete m_pLoadRequest;
    m_pLoadRequest = nullptr;
    // A cleared record has type 1, while a fresh one has 0. The campaign pointer, the values and
    // the lists keep their contents.
    m_nType = 1;
}

void CWorld2Info::CopyFrom(const CWorld2Info& source)
{
    Clear();
    m_nType = source.m_nType;
    m_pCampaign = source.m_pCampaign;
    // Types 2, 3 and 4 each bring one sub-record. Type 5, for example, copies the campaign pointer
    // and the plain values but allocates nothing.
    if (m_nType == 2 && source.m_pIntValue)
        m_pIntValue = new int32_t(*source.m_pIntValue);
    else if (m_nType == 3 && source.m_pBattleResult)
    {
        m_pBattleResult = new CWorldBattleResult();
        *m_pBattleResult = *source.m_pBattleResult;
    }
    else if (m_nType == 4 && source.m_pLoadRequest)
        m_pLoadRequest = new SLoadRequest(*source.m_pLoadRequest);
    m_nValue1 = source.m_nValue1;
    m_nValue2 = source.m_nValue2;
    m_IntList1 = source.m_IntList1;
    m_IntList2 = source.m_IntList2;
    m_bFlag = source.m_bFlag;
    m_nStartValue = source.m_nStartValue;
}
