// What the world-map screen tests share: the screen built through the mode factory from the
// briefing's record, as the game builds it, over a background a little larger than the view (the
// tree's own picture is the whole world; a smaller one keeps the tests quick), for a player who has
// seen the world map's help pages (a test that wants them clears the flag).
#pragma once

#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "shell/OptionsInfo.h"
#include "worldmap/DDModeWrld.h"

inline constexpr const char* WORLD_TEST_BACKGROUND = "Cirn\\images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp";
// The view is 1024 x 613: the field's edges are near.
inline constexpr int32_t WORLD_TEST_FIELD_WIDTH = 1324;
inline constexpr int32_t WORLD_TEST_FIELD_HEIGHT = 813;
// The second campaign of the start list, begun by its fifth nation on Normal.
inline constexpr int32_t WORLD_TEST_CAMPAIGN = 2;
inline constexpr int32_t WORLD_TEST_NATION = 5;

struct WorldMapTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        AddPicture(WORLD_TEST_BACKGROUND, WORLD_TEST_FIELD_WIDTH, WORLD_TEST_FIELD_HEIGHT, 0x9CD3A3);
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    }

    // The start campaign read afresh and made the nation's, as the briefing's start makes it, for
    // a player who has read the warning of his old ruler (the sample's rulers are past 45 at its
    // start; a test that wants the warning clears the flag).
    static CCampaignData* StartCampaign()
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WORLD_TEST_CAMPAIGN);
        if (pCampaign)
        {
            FRONTEND_PrepareNewCampaign(*pCampaign, WORLD_TEST_NATION, 2);
            pCampaign->m_bOldAgeWarningShown = true;
        }
        return pCampaign;
    }
    // The briefing's hand-over record.
    static CDDInterModeData* NewCampaignRecord()
    {
        CCampaignData* pCampaign = StartCampaign();
        if (!pCampaign)
            return nullptr;
        return Record(CWorldInfo::NewCampaign(pCampaign, WORLD_TEST_CAMPAIGN));
    }
    static CDDInterModeData* Record(CWorldInfo* pInfo)
    {
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        return pRecord;
    }
    static CDDModeWrld* WorldMap() { return dynamic_cast<CDDModeWrld*>(g_pCurrentMode); }
    // A new campaign's map as a player finds it once past its opening: the help pages of the map
    // and its palace read, the opening notices put away.
    CDDModeWrld* OpenQuietCampaign()
    {
        for (int32_t nPage : {1, 6, 7, 8, 9, 10, 11, 12})
            g_pOptionsInfo->m_abHelpShown[nPage] = 1;
        CDDModeWrld* pMap = Open(NewCampaignRecord());
        if (!pMap)
            return nullptr;
        for (CDDDialog* pDialog : pMap->m_DialogQueue)
            delete pDialog;
        pMap->m_DialogQueue.clear();
        return pMap;
    }
    // The screen before goes as a mode change takes it.
    CDDModeWrld* Open(CDDInterModeData* pRecord)
    {
        if (g_pCurrentMode)
        {
            delete g_pCurrentMode->TakeInterModeData();
            delete g_pCurrentMode;
            g_pCurrentMode = nullptr;
        }
        GAME_InitMode(MODE_WRLD, pRecord);
        return WorldMap();
    }
};
