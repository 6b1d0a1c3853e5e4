#include "battle/Battle.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "units/BattlefieldProjectileField.h"
#include "units/Unit.h"

CBattle::CBattle(CBattleInfo* pSetup)
{
    LOG_Message(50, "Entering CBattle::CBattle\n");
    if (pSetup)
    {
        m_BattleInfo.SetEqualTo(*pSetup);
        // The campaign data and a prebuilt battlefield move with the set-up: one owner at a time.
        pSetup->m_pCampaignData = nullptr;
        pSetup->m_pBattlefield = nullptr;
    }
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    // A playback takes the local army from the replay at its start.
    if (!IsPlayback())
        for (int32_t nSlot = 0; nSlot < MAX_ARMIES; ++nSlot)
        {
            const CPlayer& player = m_BattleInfo.m_aArmies[nSlot].m_Player;
            if (player.IsHuman() && player.IsLocalPlayer())
                m_nLocalArmyIndex = nSlot;
        }
    m_nSetupWeatherKind = GetWeatherKind();
    g_nFrame = 0;
    if (m_BattleInfo.m_pCampaignData)
        m_BattleInfo.m_pCampaignData->m_dwStateFlags |= CCampaignData::STATE_IN_BATTLE;
}

CBattle::~CBattle()
{
    LOG_Message(100, "Entering CBattle::~CBattle()\n");
    Release();
}

void CBattle::Release()
{
    LOG_Message(100, "Entering CBattle::Release()\n");
    if (g_pBattlefield && g_pBattlefield == m_pBattlefield)
        g_pBattlefield = nullptr;
    // Nothing flies once the battle goes: the units would hand new projectiles to a list that dies.
    if (CUnit::GetBattleProjectiles() == &m_Projectiles)
        CUnit::SetBattleProjectiles(nullptr);
    m_Projectiles.RemoveAll();
    m_pProjectileField.reset();
    if (m_bInitStarted)
        CUnit::FreeFiringTables();
    m_ArmyList.Clear(false);
    m_pStrongestArmy = nullptr;
    // The battlefield (and with it the armies and their divisions) goes before the campaign data,
    // whose persons lead the divisions.
    if (m_pBattlefield)
    {
        delete m_pBattlefield;
        m_pBattlefield = nullptr;
        LOG_Message(100, "CBattle::Release() - Done deleting m_pBattlefield\n");
    }
    // A prebuilt battlefield the start never took over.
    delete m_BattleInfo.m_pBattlefield;
    m_BattleInfo.m_pBattlefield = nullptr;
    // The replay record may point at the battle's campaign data while it is written: the battle
    // frees it once.
    if (m_ReplayData.m_pCampaignData == m_BattleInfo.m_pCampaignData)
        m_ReplayData.m_pCampaignData = nullptr;
    // After a normal end the hand-over has taken the campaign data away already.
    if (m_BattleInfo.m_pCampaignData)
    {
        LOG_Message(100, "CBattle::Release() - deleting the campaign data the battle still holds\n");
        delete m_BattleInfo.m_pCampaignData;
        m_BattleInfo.m_pCampaignData = nullptr;
    }
    LOG_Message(100, "Exiting CBattle::Release()\n");
}
