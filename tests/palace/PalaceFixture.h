// What the palace tests share: the start campaign's world map as a player finds it once past its
// opening, and the palace opened over it with the P key, as he opens it.
//     struct MyPalaceTest : PalaceFixture { void SetUp() override { PalaceFixture::SetUp(); ... } };
// The window tests start the real game instead (GAME_Init) through PALACE_TEST_OpenWindowMap.
#pragma once

#include "worldmap/WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/Game.h"
#include "shell/OptionsInfo.h"
#include "worldmap/DDModeWrld.h"

#include <gtest/gtest.h>

// The palace's own help pages, besides the world map's.
inline constexpr int32_t PALACE_TEST_HELP_PAGES[] = {1, 6, 7, 8, 9, 10, 11, 12};

inline void PALACE_TEST_MarkHelpRead(bool bWorldMap)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    if (bWorldMap)
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    for (int32_t nPage : PALACE_TEST_HELP_PAGES)
        g_pOptionsInfo->m_abHelpShown[nPage] = 1;
}

// The world map of the start list's campaign begun by the nation on Normal, started as the game
// starts it, with its opening notices put away. The start reads the options afresh: with
// bPalaceHelpRead the palace's help pages are marked read again, without it they open with the
// palace as they do for a new player. Null when the game did not start.
inline CDDModeWrld* PALACE_TEST_OpenWindowMap(int32_t nCampaign, int32_t nNation, bool bPalaceHelpRead)
{
    PALACE_TEST_MarkHelpRead(true);
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(nCampaign);
    if (!pCampaign)
        return nullptr;
    FRONTEND_PrepareNewCampaign(*pCampaign, nNation, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, nCampaign);
    if (GAME_Init(pRecord, MODE_WRLD) < 0)
        return nullptr;
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    if (!pMap)
        return nullptr;
    for (CDDDialog* pDialog : pMap->m_DialogQueue)
        delete pDialog;
    pMap->m_DialogQueue.clear();
    while (pMap->GetDialog())
        pMap->CloseDialog();
    if (bPalaceHelpRead)
        PALACE_TEST_MarkHelpRead(false);
    return pMap;
}

// Grown persons made the ruler's children until his family (himself included) counts nMembers:
// first his nation's own, then others brought into it. False when the campaign has too few.
inline bool PALACE_TEST_GrowRulerFamily(CCampaignData& campaign, CNation& nation, int32_t nMembers)
{
    CPersonList family;
    nation.CollectRulerFamily(true, 0, family, false, false, false);
    const CPerson* pRuler = nation.GetRulerNoCheck();
    int32_t nCount = family.GetCount();
    for (const bool bOwn : {true, false})
        for (CPerson* pPerson : campaign.GetPersonList())
            if (nCount < nMembers && pRuler && pPerson != pRuler && !family.FindByID(pPerson->GetID()) &&
                pPerson->IsAliveAdult() && !pPerson->IsRuler() && pPerson->GetID() != pRuler->m_nSpouseID &&
                (pPerson->GetNationID() == nation.GetID()) == bOwn)
            {
                pPerson->m_nNationID = nation.GetID();
                pPerson->m_nFatherID = pRuler->GetID();
                family.Add(pPerson);
                ++nCount;
            }
    return nCount >= nMembers;
}

// The quiet campaign's map with the pointer over it, and the palace opened on it with P.
struct PalaceFixture : WorldMapTest
{
    // The map alone, for a test that changes it before the palace opens.
    CDDModeWrld* OpenQuietMap()
    {
        m_pMap = OpenQuietCampaign();
        if (!m_pMap)
            return nullptr;
        m_pData = m_pMap->GetCampaignData();
        Send(WM_MOUSEMOVE, 0, At(500, 300));
        return m_pMap;
    }
    CDDDlgPalace* OpenPalaceWithKey()
    {
        Send(WM_CHAR, 'p', 0);
        m_pPalace = dynamic_cast<CDDDlgPalace*>(m_pMap->GetDialog());
        return m_pPalace;
    }
    CDDDlgPalace* OpenQuietPalace() { return OpenQuietMap() ? OpenPalaceWithKey() : nullptr; }
    // The palace as a new player first opens it: none of its help pages read yet.
    CDDDlgPalace* OpenPalaceUnread()
    {
        if (!OpenQuietMap())
            return nullptr;
        for (int32_t nPage : PALACE_TEST_HELP_PAGES)
            g_pOptionsInfo->m_abHelpShown[nPage] = 0;
        return OpenPalaceWithKey();
    }

    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pData = nullptr;
    CDDDlgPalace* m_pPalace = nullptr;
};
