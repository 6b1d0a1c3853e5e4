// A small campaign for the campaign record's tests: two nations with a ruler at each capital, a
// general, a state, a job, a territory and a world army, every object linked as a read campaign is.
#pragma once

#include "campaign/CampaignData.h"
#include "campaign/State.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "castles/Territory.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <cstring>
#include <string>

// Fills in a person by IDs alone; nation, castle and spouse links are resolved later, so a caller
// adding people after FillFixtureCampaign must run SetOwnerPointers and
// ConvertLinkIDsToRealPointers again. The returned pointer lets a test override the defaults.
inline CPerson* AddFixturePerson(CCampaignData& campaign, int32_t nID, int32_t nNationID, int32_t nCastleID,
                                 int32_t dwJob)
{
    CPerson* pPerson = campaign.CreatePerson(nID);
    pPerson->m_nNationID = nNationID;
    pPerson->m_nBaseCityID = nCastleID;
    pPerson->m_dwJob = dwJob;
    // Makes the person 40 in a campaign dated 1550, old enough to be the parent of someone born in
    // 1525.
    pPerson->m_nBirthYear = 1510;
    pPerson->m_bAlive = true;
    pPerson->m_nSpouseID = -1;
    pPerson->m_nWorldArmyID = -1;
    pPerson->m_nStartHonour = 50;
    CPerson::SetText(pPerson->m_szPortrait, "portrait.bmp");
    CPerson::SetText(pPerson->m_szName, ("Person " + std::to_string(nID)).c_str());
    return pPerson;
}

// The nation, its capital and its ruler refer to each other by ID, so nID, nCapital and nRulerID
// must agree across all three objects.
inline void AddFixtureNation(CCampaignData& campaign, int32_t nID, const char* pName, int32_t nColor, int32_t nCapital,
                             int32_t nRulerID)
{
    CNation* pNation = campaign.CreateNation(nID);
    pNation->m_strName = pName;
    pNation->m_nColorIndex = nColor;
    pNation->m_nCapitalID = nCapital;
    // The office holds an ID whose person is only created at the end of this function; linking
    // must therefore wait until afterwards.
    pNation->m_anOfficeLinkIDs[NATION_OFFICE_RULER] = nRulerID;
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = nCapital;
    pCastle->m_strName = (std::string(pName) + " Keep").c_str();
    pCastle->m_nOwnerNationID = nID;
    // Spreads the capitals by nation ID: nation 1 lies at (600, 400), nation 2 at (1200, 800).
    pCastle->m_ptMapPosition = CPoint2i(600 * nID, 400 * nID);
    campaign.AddCastle(pCastle);
    AddFixturePerson(campaign, nRulerID, nID, nCapital, PERSON_JOB_RULER);
}

// The campaign as written by a builder; Relink() makes it the campaign a read gives.
inline void FillFixtureCampaign(CCampaignData& campaign)
{
    campaign.m_nPlayerNationID = 1;
    campaign.m_strCampaignName = "Fixture";
    campaign.m_aCampaignTexts[3][2] = "third entry, third text";
    campaign.m_nRandomSeed = 77;
    campaign.m_dwCampaignFlags = CCampaignData::CAMPAIGN_FLAG_RULER_AGELESS;
    AddFixtureNation(campaign, 1, "Aldmar", 0, 101, 10001);
    AddFixtureNation(campaign, 2, "Brenn", 1, 102, 10002);
    AddFixturePerson(campaign, 10003, 1, 101, PERSON_JOB_GENERAL);
    auto* pState = new CState();
    pState->m_nCastleID = 900;
    // Each slot gets a different value, 10, 11, 12 and so on, so a shifted or swapped slot shows
    // up.
    for (int32_t i = 0; i < CState::VALUE_COUNT; ++i)
        pState->m_anStateValues[i] = 10 + i;
    campaign.m_StateList.Add(pState);
    campaign.CreateTerritory(-1)->m_nCastleID = 101;
    // FindPerson is dereferenced here, so general 10003 must have been added before.
    campaign.CreateJob(*campaign.FindPerson(10003), 0x1, 102, -1);
    CWorldArmy* pArmy = campaign.CreateWorldArmy(-1);
    pArmy->m_nBaseCastleID = 102;
    // Just off castle 102 at (1200, 800), by 30 and 10.
    pArmy->m_ptPosition = CPoint2i(1230, 810);
    // Linking comes last, once every object the IDs name has been added.
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
}
