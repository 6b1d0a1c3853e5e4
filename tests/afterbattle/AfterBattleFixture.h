// What the results screen's tests share: an after-battle record of a battle between the player's
// army (commander 1000 and his division generals) and the computer's (2000 and his), with division
// results at the numbers the test chooses and every person held by the record's campaign data; and
// the screen opened on it through the mode factory, in the data tree's game folder.
#pragma once

#include "frontend/FrontendFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "campaign/CampaignData.h"
#include "divisions/AfbtInfo.h"
#include "persons/Person.h"
#include "worldmap/WorldInfo.h"

#include <vector>

namespace afbt
{
constexpr int32_t OWN_LORD = 1000;
constexpr int32_t ENEMY_LORD = 2000;

inline CPerson* MakeGeneral(CCampaignData* pCampaign, int32_t nID, int32_t nNation, int32_t nUnitType)
{
    auto* pPerson = new CPerson(true);
    pPerson->InitRandom(nID, "data\\cmn", nullptr, nullptr, 9, false, nullptr, 0, -1, nullptr);
    pPerson->m_nID = nID;
    pPerson->m_nNationID = nNation;
    pPerson->m_bAlive = true;
    pPerson->m_nRankPoints = 300;
    pPerson->m_nUnitType = nUnitType;
    pPerson->m_nTroops = 60;
    pCampaign->AddPerson(pPerson);
    return pPerson;
}

// One side: its persons, the generals of the given division numbers and their results.
inline void AddSide(CAfbtInfo& info, CPersonList& persons, int32_t (&aGeneralIDs)[CAfbtInfo::DIVISIONS],
                    CBattleResultsArmy& results, int32_t nLord, int32_t nNation, const std::vector<int32_t>& divisions)
{
    persons.Add(MakeGeneral(info.m_pCampaignData, nLord, nNation, 1));
    int32_t nKilled = 0;
    for (size_t i = 0; i < divisions.size(); ++i)
    {
        const int32_t d = divisions[i];
        CPerson* pGeneral = i == 0 ? persons.GetAt(1)
                                   : MakeGeneral(info.m_pCampaignData, nLord + d, nNation, static_cast<int32_t>(i % 5));
        if (i != 0)
            persons.Add(pGeneral);
        aGeneralIDs[d] = pGeneral->m_nID;
        auto* pResult = new CBattleResultsDiv;
        pResult->m_pCommander = pGeneral;
        pResult->m_nKilled = 10 + d;
        pResult->m_nLost = 2;
        pResult->m_nSurvivors = 50;
        results.m_apDivisionResults[d] = pResult;
        nKilled += pResult->m_nKilled;
    }
    results.m_nKilled = nKilled;
    results.m_nLost = 2 * static_cast<int32_t>(divisions.size());
    results.m_nSurvivors = 50 * static_cast<int32_t>(divisions.size());
}

struct SRecordChoice
{
    int32_t nGameType = 0;
    BYTE bVictory = 1;
    int32_t nMeritScore = 0;
    // Without: the record holds no campaign data (the persons stay with the test).
    bool bCampaign = true;
    std::vector<int32_t> ownDivisions{0, 3, 7};
    std::vector<int32_t> enemyDivisions{0, 1};
};

inline CAfbtInfo* MakeRecord(const SRecordChoice& choice = {})
{
    auto* pInfo = new CAfbtInfo;
    pInfo->m_pCampaignData = new CCampaignData();
    pInfo->m_pCampaignData->m_nPlayerNationID = 1;
    pInfo->m_nGameType = choice.nGameType;
    pInfo->m_bVictory = choice.bVictory;
    pInfo->m_nOwnCommanderID = OWN_LORD;
    pInfo->m_aEnemyCommanderIDs[0] = ENEMY_LORD;
    AddSide(*pInfo, pInfo->m_OwnPersons, pInfo->m_aOwnDivGeneralIDs, pInfo->m_OwnResults, OWN_LORD, 1,
            choice.ownDivisions);
    AddSide(*pInfo, pInfo->m_aEnemyPersons[0], pInfo->m_aEnemyDivGeneralIDs[0], pInfo->m_aEnemyResults[0], ENEMY_LORD,
            2, choice.enemyDivisions);
    pInfo->m_OwnResults.m_nScore = choice.nMeritScore;
    pInfo->m_OwnResults.m_bArmyFlag = choice.bVictory;
    return pInfo;
}

struct AfterBattleTest : FrontendTest
{
    // Persons of a record opened without campaign data.
    std::unique_ptr<CCampaignData> m_pPersonHolder;

    CAfbtInfo* Record(const SRecordChoice& choice = {})
    {
        CAfbtInfo* pInfo = MakeRecord(choice);
        if (!choice.bCampaign)
        {
            m_pPersonHolder.reset(pInfo->m_pCampaignData);
            pInfo->m_pCampaignData = nullptr;
        }
        return pInfo;
    }
    // The screen built by the factory on the record (taken over), as after a battle.
    CDDModeAfbtBexa* Open(CAfbtInfo* pRecord)
    {
        auto* pHandOver = new CDDInterModeData;
        pHandOver->m_nPrevMode = MODE_BTTL3D;
        pHandOver->m_pData = pRecord;
        if (GAME_Init(pHandOver, MODE_AFBT) < 0)
            return nullptr;
        return dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    }
    static CDDInterModeDataObj* HandedOver()
    {
        if (!g_pCurrentMode || !g_pCurrentMode->GetInterModeData())
            return nullptr;
        return g_pCurrentMode->GetInterModeData()->m_pData;
    }
    // A few frames, so that a dialog asked to close has closed.
    void PassFrames(int nFrames)
    {
        for (int i = 0; i < nFrames; ++i)
            Pass(GAME_FRAME_INTERVAL_MS + 1);
    }
    static CDDSprite* Sprite(int32_t nID) { return g_pCurrentMode->GetScene()->GetSprite(nID); }
    static std::u16string Text(int32_t nID)
    {
        const CTextBlock* pText = g_pCurrentMode->GetScene()->GetTextBlock(nID);
        return pText ? pText->GetTextString() : u"<none>";
    }
    void TearDown() override
    {
        FrontendTest::TearDown();
        m_pPersonHolder.reset();
    }
};
} // namespace afbt
