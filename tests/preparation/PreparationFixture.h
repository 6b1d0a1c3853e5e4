// What the preparation screen's tests share: a tactics record of a quick battle on a field map of
// the data tree, the player's army (slot 0, human) against the computer's (slot 1), each a
// commander with his followers, all persons held by the record's campaign data; and the screen
// opened on it through the mode factory, in the data tree's game folder.
#pragma once

#include "frontend/FrontendFixture.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "dialogs/DlgHelp.h"
#include "divisions/BattleInfo.h"
#include "persons/Person.h"
#include "preparation/DDModeTctcBexa.h"
#include "preparation/TctcInfo.h"
#include "shell/OptionsInfo.h"
#include "units/Player.h"

#include <memory>

namespace prep
{
constexpr const char* MAP = "bttl_data_TerrainData_Cirn_F5";
constexpr int32_t OWN_LORD = 1000;
constexpr int32_t ENEMY_LORD = 2000;
constexpr int32_t LOCAL_PLAYER = 100;

struct SArmyChoice
{
    int32_t nFollowers = 12;
    // The unit type of every follower; -1 cycles through 0 to 4.
    int32_t nUnitType = -1;
};

inline CPerson* MakeGeneral(CCampaignData& campaign, int32_t nID, int32_t nLordID, int32_t nUnitType)
{
    auto* pPerson = new CPerson(true);
    pPerson->InitRandom(nID, "data\\cmn", nullptr, nullptr, 9, false, nullptr, 0, -1, nullptr);
    pPerson->m_nID = nID;
    pPerson->m_nCommanderID = nLordID;
    pPerson->m_bAlive = true;
    pPerson->m_nBirthYear = 1000;
    pPerson->m_nRankPoints = 300;
    pPerson->m_nUnitType = nUnitType;
    pPerson->m_nTroops = 60;
    campaign.AddPerson(pPerson);
    return pPerson;
}

inline void AddArmy(CTctcInfo& record, int32_t nSlot, int32_t nLordID, int32_t nEdge, float fFacing, bool bHuman,
                    const SArmyChoice& choice)
{
    record.m_aLordID[nSlot] = nLordID;
    record.m_aDeploymentEdge[nSlot] = nEdge;
    record.m_aArmyFacing[nSlot].SetAngle(fFacing);
    record.m_aNationID[nSlot] = 1 + nSlot;
    record.m_aCivilization[nSlot] = 9;
    record.m_aMorale[nSlot] = 70;
    record.m_aNationColor[nSlot] = nSlot;
    CPlayer& player = record.m_PlayerSet.m_aPlayers[nSlot];
    player.m_nSlot = nSlot;
    player.m_eType = bHuman ? CPlayer::PLAYER_HUMAN : CPlayer::PLAYER_COMPUTER;
    player.m_nPlayerID = bHuman ? LOCAL_PLAYER : LOCAL_PLAYER + 1 + nSlot;
    for (int32_t i = 0; i < 2; ++i)
        player.m_aRelation[i] = i == nSlot ? CPlayer::RELATION_ALLIED : CPlayer::RELATION_HOSTILE;
    // The army the world map would have sent: the lord and his followers.
    CWorldArmy* pArmy = record.m_pCampaignData->CreateWorldArmy(-1);
    pArmy->AddOfficer(MakeGeneral(*record.m_pCampaignData, nLordID, -1, 1), true, false);
    for (int32_t k = 1; k <= choice.nFollowers; ++k)
        pArmy->AddOfficer(MakeGeneral(*record.m_pCampaignData, nLordID + k, nLordID,
                                      choice.nUnitType >= 0 ? choice.nUnitType : k % 5),
                          false, false);
}

// The own army in the south facing north (edge 4), the enemy in the north facing south (edge 0).
inline CTctcInfo* MakeRecord(const SArmyChoice& own = {}, const SArmyChoice& enemy = {})
{
    g_nLocalPlayerID = LOCAL_PLAYER;
    auto* pRecord = new CTctcInfo;
    pRecord->m_nNumArmies = 2;
    pRecord->m_nGameType = 0;
    pRecord->m_nBattleMapID = -1;
    pRecord->m_nWeather = 0;
    pRecord->m_strBattleMapName.SetText(MAP);
    pRecord->m_pCampaignData = new CCampaignData();
    pRecord->m_pCampaignData->m_nPlayerNationID = 1;
    AddArmy(*pRecord, 0, OWN_LORD, 4, 0.0f, true, own);
    AddArmy(*pRecord, 1, ENEMY_LORD, 0, 180.0f, false, enemy);
    return pRecord;
}

struct PreparationTest : FrontendTest
{
    // The screen built by the factory on the record (taken over), as from the main menu; its
    // first-visit help pages put away, as the player does at once.
    CDDModeTctcBexa* Open(CTctcInfo* pRecord)
    {
        CDDModeTctcBexa* pScreen = OpenFirstTime(pRecord);
        if (pScreen && dynamic_cast<CDlgHelp*>(pScreen->GetDialog()))
            pScreen->CloseDialog();
        return pScreen;
    }
    // The same, with whatever the screen opened at its start still open.
    CDDModeTctcBexa* OpenFirstTime(CTctcInfo* pRecord)
    {
        auto* pHandOver = new CDDInterModeData;
        pHandOver->m_nPrevMode = MODE_MENU;
        pHandOver->m_pData = pRecord;
        if (GAME_Init(pHandOver, MODE_TCTC) < 0)
            return nullptr;
        // The battle this screen leads to is not the player's first: its help pages stay closed.
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
        return dynamic_cast<CDDModeTctcBexa*>(g_pCurrentMode);
    }
    // The battle set-up the screen handed over, when it asked for the battle.
    static CBattleInfo* HandedOver()
    {
        if (!g_pCurrentMode || !g_pCurrentMode->GetInterModeData())
            return nullptr;
        return dynamic_cast<CBattleInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    }
    // What the screen handed over, released: the battle that would have taken it never opens.
    static void ForgetHandOver()
    {
        if (CBattleInfo* pInfo = HandedOver())
        {
            delete pInfo->m_pCampaignData;
            pInfo->m_pCampaignData = nullptr;
            delete pInfo->m_pBattlefield;
            pInfo->m_pBattlefield = nullptr;
        }
    }
    // The screen put away, with whatever it handed over, so that the next opens in its place.
    static void CloseScreen()
    {
        ForgetHandOver();
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
};
} // namespace prep
