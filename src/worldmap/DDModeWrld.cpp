#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

CDDModeWrld::CDDModeWrld(CDDInterModeData* pRecord)
{
    SetModeType(MODE_WRLD);
    if (!pRecord)
        return;
    // The record's payload is copied, and the campaign it carries is the screen's from now on.
    if (auto* pInfo = dynamic_cast<CWorldInfo*>(pRecord->m_pData))
    {
        m_WorldInfo.CopyFrom(*pInfo);
        pInfo->DisownCampaign();
    }
    else if (pRecord->m_pData)
        LOG_Message(100, "CDDModeWrld - the hand-over record holds no world-map entry\n");
    delete pRecord;
}

CDDModeWrld::~CDDModeWrld()
{
    Release();
}

void CDDModeWrld::Release()
{
    DeleteQueuedDialogs();
    if (m_pCampaignData && m_pCampaignData->GetCampaignInterface() == this)
        m_pCampaignData->SetCampaignInterface(nullptr, false);
    // A campaign that the screen never took from its copy of the payload is its all the same.
    CCampaignData* pHanded = m_WorldInfo.GetCampaign();
    if (pHanded != m_pCampaignData)
        delete pHanded;
    m_WorldInfo.Clear();
    m_WorldInfo.m_pCampaign = nullptr;
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
    // The scene deletes the dialog it shows.
    delete m_pScene;
    m_pScene = nullptr;
    m_pDialog = nullptr;
}

void CDDModeWrld::DeleteQueuedDialogs()
{
    for (CDDDialog* pDialog : m_DialogQueue)
        delete pDialog;
    m_DialogQueue.clear();
    for (const auto& waiting : m_CastleEventDialogs)
        delete waiting.second;
    m_CastleEventDialogs.clear();
}

CDDScrollScene* CDDModeWrld::GetScrollScene() const
{
    return dynamic_cast<CDDScrollScene*>(m_pScene);
}

int32_t CDDModeWrld::GetPlayerNationID() const
{
    return m_pCampaignData ? m_pCampaignData->m_nPlayerNationID : -1;
}

int32_t CDDModeWrld::GetCurrentNationID() const
{
    return m_pCampaignData ? m_pCampaignData->m_nCurrentNationID : -1;
}

CDDSprite* CDDModeWrld::GetMapSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                            bool bIncludeParent) const
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return nullptr;
    CDDSprite* pMark = pScene->GetSprite(INFLUENCE_AREA_SPRITE);
    const bool bMarkShown = pMark && pMark->IsVisible();
    if (bMarkShown)
        pMark->SetVisible(false);
    CDDSprite* pHit = pScene->GetSpriteAtPoint(point, bIgnoreTransparency, bIncludeChildren, bIncludeParent);
    if (bMarkShown)
        pMark->SetVisible(true);
    return pHit;
}

CPoint2i CDDModeWrld::GetMiniMapSize() const
{
    return GAME_GetEdition() == EDITION_DOLV ? CPoint2i(521, 150) : CPoint2i(218, 156);
}

// The campaign's news: the notices are queued in DDModeWrldEventQueue.cpp.
void CDDModeWrld::OnWorldArmyRemoved(CWorldArmy* pArmy)
{
    if (pArmy == m_pMovingArmy)
        m_pMovingArmy = nullptr;
    TellPalaceArmyRemoved(pArmy);
    // Nothing of a disbanded or beaten army stays on the map.
    if (pArmy)
        RemoveArmySprites(*pArmy);
}

namespace
{
CDDMode* BuildWrld(CDDInterModeData* pRecord)
{
    return new CDDModeWrld(pRecord);
}
SModeClassRegistration s_registration("CDDModeWrld", BuildWrld);
} // namespace
